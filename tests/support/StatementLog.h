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
// writes them.
inline QStringList QueryPlan(const Db &db, const QString &sql)
{
    QStringList plan;
    QSqlQuery q = db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    while (q.next())
        plan << q.value(3).toString();
    return plan;
}
