#pragma once
// The statements run on a connection while a log lives, with their bound
// values, and the engine's plan of a statement: what a loader asked of the
// engine, for checks of the plans.

#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>
#include <sqlite3.h>
#include <utility>

#include "common/Db.h"

// The statements run on a connection while it lives, with their bound values.
class StatementLog {
public:
    explicit StatementLog(const Db &db) : m_handle(db.handle())
    {
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &StatementLog::onStatement, this);
    }
    ~StatementLog() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    StatementLog(const StatementLog &) = delete;
    StatementLog &operator=(const StatementLog &) = delete;
    QStringList take() { return std::exchange(m_statements, {}); }

private:
    static int onStatement(unsigned, void *self, void *statement, void *)
    {
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
        if (sql) {
            static_cast<StatementLog *>(self)->m_statements << QString::fromUtf8(sql);
            sqlite3_free(sql);
        }
        return 0;
    }
    sqlite3 *m_handle;
    QStringList m_statements;
};

// The steps of the engine's plan for a statement, as EXPLAIN QUERY PLAN
// writes them. Parameters the statement leaves unbound are asked as they are
// (a plan does not depend on their values). Throws DbError when the engine
// can't prepare it.
inline QStringList QueryPlan(const Db &db, const QString &sql)
{
    QStringList plan;
    const QByteArray text = QByteArrayLiteral("EXPLAIN QUERY PLAN ") + sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db.handle()));
        sqlite3_finalize(statement);
        throw DbError(1, message + QStringLiteral(" (") + sql + QLatin1Char(')'));
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
        plan << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
    return plan;
}
