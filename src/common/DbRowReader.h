#pragma once
// Reading many rows fast: one prepared statement stepped straight on the
// engine, each cell read in the type the caller wants, without the query
// object's per-cell variants. For lists and statements of tens of thousands
// of rows; everything else reads through Db::query. Parameters are bound as
// their types (whole numbers, reals, text, dates as ISO text, NULL).

#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QVariantList>

class Db;
struct sqlite3_stmt;
struct sqlite3;

class DbRowReader {
public:
    // Prepares and binds; throws DbError.
    DbRowReader(const Db &db, const QString &sql, const QVariantList &params = {});
    ~DbRowReader();
    DbRowReader(const DbRowReader &) = delete;
    DbRowReader &operator=(const DbRowReader &) = delete;

    // The following row; false at the end. Throws DbError.
    bool next();
    bool isNull(int column) const;
    // The cell's storage class as the engine names it (SQLITE_INTEGER,
    // SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL).
    int type(int column) const;
    QString text(int column) const;  // NULL reads as empty text
    // The stored text's UTF-8 bytes, valid until the next step: for telling
    // repeated values apart without making a text of each.
    QByteArrayView utf8(int column) const;
    double number(int column) const; // NULL reads as 0
    qint64 whole(int column) const;  // NULL reads as 0

private:
    const Db &m_db;
    sqlite3 *m_handle = nullptr;
    sqlite3_stmt *m_st = nullptr;
};
