/*
 * Runs one SQL statement directly on the SQLite handle taken from Db and hands out the cells of
 * the current row. The constructor prepares and binds, next() steps through Db, and the destructor
 * finalizes. Cells are to be read only after next() has returned true, and the Db must outlive the
 * reader, which keeps a reference to it.
 */
#include "common/DbRowReader.h"

#include "common/Db.h"

#include <QtCore/QDate>
#include <sqlite3.h>

DbRowReader::DbRowReader(const Db &db, const QString &sql, const QVariantList &params) : m_db(db), m_handle(db.handle())
{
    if (!m_handle)
        throw DbError(0, QStringLiteral("No database"));
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &m_st, nullptr) != SQLITE_OK)
        m_db.throwEngineError();
    // SQLite counts parameters from 1, hence i + 1; its columns count from 0, so the cell readers
    // pass theirs unchanged.
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params.at(i);
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(m_st, i + 1);
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            rc = sqlite3_bind_double(m_st, i + 1, v.toDouble());
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt ||
                   v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::Bool) {
            rc = sqlite3_bind_int64(m_st, i + 1, v.toLongLong());
        } else {
            const QString s = v.typeId() == QMetaType::QDate ? DbValue::toIsoDate(v.toDate()) : v.toString();
            // The length is in bytes, two for each UTF-16 unit: "abc" passes 6. SQLITE_TRANSIENT
            // makes SQLite copy the text, as s is gone before the first step.
            rc = sqlite3_bind_text16(m_st, i + 1, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            // Taken before finalize, which may change the handle's error. The finalize is needed
            // because the destructor does not run for a constructor that throws.
            const DbError e(sqlite3_errcode(m_handle), QString::fromUtf8(sqlite3_errmsg(m_handle)));
            sqlite3_finalize(m_st);
            throw e;
        }
    }
}

DbRowReader::~DbRowReader()
{
    sqlite3_finalize(m_st);
}

bool DbRowReader::next()
{
    const int rc = m_db.step(m_st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw DbError(sqlite3_errcode(m_handle), QString::fromUtf8(sqlite3_errmsg(m_handle)));
}

bool DbRowReader::isNull(int column) const
{
    return sqlite3_column_type(m_st, column) == SQLITE_NULL;
}

QString DbRowReader::text(int column) const
{
    const auto *u = static_cast<const char16_t *>(sqlite3_column_text16(m_st, column));
    return u ? QString::fromUtf16(u, sqlite3_column_bytes16(m_st, column) / 2) : QString();
}

// Calling text() on the same cell converts it to UTF-16 and ends this view. Ask isNull() or type()
// first: SQLite leaves the type undefined after a conversion.
QByteArrayView DbRowReader::utf8(int column) const
{
    const auto *u = reinterpret_cast<const char *>(sqlite3_column_text(m_st, column));
    return u ? QByteArrayView(u, sqlite3_column_bytes(m_st, column)) : QByteArrayView();
}

int DbRowReader::type(int column) const
{
    return sqlite3_column_type(m_st, column);
}

double DbRowReader::number(int column) const
{
    return sqlite3_column_double(m_st, column);
}

qint64 DbRowReader::whole(int column) const
{
    return sqlite3_column_int64(m_st, column);
}
