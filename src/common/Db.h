#pragma once
// The one way the program reaches a database: a named Qt SQL connection over
// an SQLite file, bound queries only, max-plus-one keys and an RAII
// transaction. Errors come back as DbError exceptions carrying the engine's
// number and text, which windows turn into the usual "Error " message.

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVariantList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <initializer_list>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

class DbError : public std::runtime_error {
public:
    DbError(int number, const QString &text);
    int number() const { return m_number; }
    QString text() const { return m_text; }
    // Another program held the file's write lock for longer than the busy
    // timeout. The text is then the plain busy message, shown without a number.
    bool busy() const { return (m_number & 0xff) == 5; }
    static QString busyText();

private:
    int m_number;
    QString m_text;
};

class Db {
public:
    Db() = default;
    explicit Db(QString connectionName) : m_name(std::move(connectionName)) {}
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;
    ~Db();

    // Opens (or creates, with create = true) the SQLite file. Throws DbError
    // when the file is missing and create is false, or cannot be opened.
    // A writer waits for another program's write up to the busy timeout
    // (setting Database/BusyTimeoutSeconds, 10 s when unset) before failing.
    void open(const QString &path, bool create = false, bool readOnly = false);
    // The busy timeout the next open() gives the connection, in milliseconds,
    // for a file that is only a convenience and is left rather than waited
    // for (0: no wait at all); negative, the default: DbBusyTimeoutMs().
    void setBusyTimeoutMs(int ms) { m_busyTimeoutMs = ms; }
    void close();
    bool isOpen() const;
    // Whether the file at the connection's path (links followed) is still
    // the file it opened: a restore, or another tool, may have put another
    // file in its place, which a write of this connection would never reach.
    bool fileStillAtPath() const;
    // Refuses (DbError kReplacedFileError) a write on a connection whose
    // file was replaced under it; one look at the path.
    // A connection that finds its file replaced lets the file and its log go
    // at once (its own last saves folded in first): from then on every use
    // of it fails with the same error, until it is closed or opened again.
    // A file overwritten in place (the same file cut and written anew by a
    // copy) is refused the same way.
    void refuseWriteIfReplaced() const;
    static constexpr int kReplacedFileError = 1032;

    // How the engine keeps a transaction's pages until they are in the file.
    // Wal: a log beside the file whose index lives in memory the processes
    // of one computer share, folded into the file after each save so that
    // between saves it holds nothing the file lacks. Rollback: the engine's
    // rollback journal, gone after each save; the books of a folder that
    // other computers may open (a network file system) are kept this way by
    // every counter, and so are those of a folder marked so beside the file
    // (SharedFolderMark), whichever computer opens them.
    enum class JournalMode { Wal, Rollback };
    JournalMode journalMode() const { return m_journal; }
    // The file system type (statfs's magic number) of the folder holding a
    // file; 0 when it can't be read. A test may put another answer in place.
    static quint64 FileSystemTypeOf(const QString &path);
    using FileSystemTypeReader = quint64 (*)(const QString &path);
    static void SetFileSystemTypeReader(FileSystemTypeReader reader);
    // Whether a folder on a file system of this type may be opened by more
    // than one computer at once (network and cluster file systems).
    static bool SharedByComputers(quint64 fileSystemType);
    // The mark a counter on a network folder leaves beside the company file:
    // every counter of the folder, the computer holding it included, then
    // keeps the books with the rollback journal.
    static QString SharedFolderMark(const QString &path);
    // Whether another connection (of any program or computer that honours
    // the books' open mark) has the file open; used before the file is put
    // aside. The mark is a shared lock every connection holds on a byte of
    // the file beyond the engine's own.
    static bool OpenElsewhere(const QString &path);
    static constexpr int kSharedFolderError = 1033;
    bool isReadOnly() const { return m_readOnly; }
    QString path() const { return m_path; }
    QString connectionName() const { return m_name; }
    QSqlDatabase database() const;
    sqlite3 *handle() const;

    // Runs one statement with positional (?) parameters, returning the
    // positioned-before-first query. Throws DbError on failure, and at a step
    // of a read that a write of the connection ended (see DbTransaction).
    QSqlQuery query(const QString &sql, const QVariantList &params = {}) const;
    // Runs a statement that returns no rows; gives the number of rows changed.
    qint64 exec(const QString &sql, const QVariantList &params = {}) const;
    // The same for a write run many times over on this connection (each line
    // of a voucher): it is prepared once and kept until the connection
    // closes. Preparing a write on a table with triggers compiles the
    // triggers too, which costs more than the write. Throws DbError.
    qint64 execKept(const QString &sql, const QVariantList &params = {}) const;
    // First column of the first row, or an invalid QVariant when no row.
    QVariant scalar(const QString &sql, const QVariantList &params = {}) const;
    // Runs a whole script (several statements) as SQLite reads it.
    void execScript(const QString &script) const;

    // New key: the column's maximum plus one (1 for an empty table).
    qint64 NextIdMaxPlusOne(const QString &table, const QString &column) const;

    bool tableExists(const QString &table) const;
    bool columnExists(const QString &table, const QString &column) const;
    QStringList tables() const;
    QStringList columns(const QString &table) const;

    int schemaVersion() const;
    void setSchemaVersion(int version) const;

    // A statement kept prepared on this connection, for a reader that runs
    // often and small, where preparing would cost more than the read. The
    // caller resets it after use; all are finalised when the connection
    // closes. Throws DbError.
    sqlite3_stmt *cachedStatement(const QByteArray &sql) const;

private:
    struct StatementCache;
    mutable std::shared_ptr<StatementCache> m_statements;
    void configure();
    void chooseJournal();
    void afterSave() const;
    void letGo() const;
    void refuseWriteIfOverwritten(bool failedToBegin = false) const;
    friend class DbTransaction;
    [[noreturn]] void throwReplaced() const;
    QString m_name;
    QString m_path;
    bool m_readOnly = false;
    int m_busyTimeoutMs = -1;
    // The device and inode of the file opened and of its write-ahead log, as
    // they were when it opened (known = false: not a file, not looked at).
    struct FileId {
        bool known = false;
        quint64 dev = 0, ino = 0;
        bool operator==(const FileId &o) const { return known == o.known && dev == o.dev && ino == o.ino; }
    };
    static FileId idOf(const QString &path);
    QString logPath() const;
    void openOnce(const QString &path, bool create, bool readOnly);
    FileId m_file, m_log;
    JournalMode m_journal = JournalMode::Wal;
    // The file as the last save here left it (size and time of change) and the
    // engine's count of changes it saw then: a file changed since while no
    // connection changed the books was written over by another tool.
    struct Written {
        bool known = false;
        qint64 size = 0, mtimeNs = 0;
        unsigned dataVersion = 0;
    };
    mutable Written m_written;
    mutable bool m_logHoldsSaves = false;  // a save's pages not yet folded in
    mutable QString m_replaced;            // the path of a file let go as replaced
    int m_openMark = -1;                   // the descriptor holding the open mark
    int m_busyUsed = 0;                    // the busy timeout the connection was given, ms
};

// The busy timeout in milliseconds that open() gives every connection.
int DbBusyTimeoutMs();

// Begins a transaction on construction; rolls back on destruction unless
// commit() was called. The outermost one takes the file's write lock before
// anything is read (BEGIN IMMEDIATE), so every number proposed and every
// duplicate checked inside it stays true until the commit, even with another
// program writing the same file; it waits up to the busy timeout for that
// program and then throws a busy DbError. Nested use on one connection joins
// the outer one through savepoints, so a helper that saves a master can run
// inside a voucher's transaction.
//
// A read of the connection left open when the write begins (a query whose
// rows were not read to the end, still in scope) holds a read transaction,
// and SQLite gives such a connection no busy wait: the write would be
// refused as busy at once while another counter writes. The outermost begin
// therefore ends every read still open on the connection when the lock is
// not free, and then waits like every other writer. The engine would give
// an ended read its rows again from the first; a query of Db::query so ended
// throws a DbError at its next step instead (run again with exec(), it reads
// anew). A test may refuse such a begin outright (SetOpenReadsRefused, on in
// every test program), to show that a writer leaves no read open.
class DbTransaction {
public:
    explicit DbTransaction(const Db &db);
    ~DbTransaction();
    DbTransaction(const DbTransaction &) = delete;
    DbTransaction &operator=(const DbTransaction &) = delete;
    void commit();

    // With on, an outermost begin on a connection with a read still open
    // throws a DbError naming the read (for tests; off in the program).
    static void SetOpenReadsRefused(bool on);
    static bool OpenReadsRefused();
    // The statements of the connection still in the middle of a read, as
    // their SQL text.
    static QStringList OpenReads(const Db &db);

private:
    void beginWrite(sqlite3 *h);
    const Db &m_db;
    QString m_savepoint;  // empty for the outermost transaction
    bool m_done = false;
};

namespace DbValue {
// Text written to the database is never NULL: an absent text is stored as ''
// so that filters treat empty and missing alike.
QVariant text(const QString &s);
// SQL fragment that reads a text column with NULL taken as ''.
QString textColumn(const QString &column);

// Dates are stored as ISO text (yyyy-MM-dd), which sorts and compares as dates.
QString toIsoDate(const QDate &d);
QVariant isoDate(const QDate &d);             // NULL for an invalid date
QString toIsoDateTime(const QDateTime &dt);  // yyyy-MM-dd HH:mm:ss
// Reads a stored date: ISO first, then the older text forms the books may
// hold (dd-MMM-yy, dd-MM-yyyy, dd/MM/yyyy). An unreadable value gives QDate().
QDate fromStoredDate(const QVariant &v);
QDateTime fromStoredDateTime(const QVariant &v);
}  // namespace DbValue

namespace DbPattern {
// Turns a pattern of the Windows engine's language (*, ?, #, [..], [!..],
// case-insensitive) into a regular expression. Used by the SQL function
// ACCESSLIKE(pattern, value) that every connection registers.
QString toRegex(const QString &accessPattern);
bool matches(const QString &accessPattern, const QString &value);
// Escapes user text so it is matched literally by ACCESSLIKE: exact, or as a
// prefix with prefix(text) + "*".
QString literal(const QString &text);
QString prefix(const QString &text);
// Escapes user text for SQLite's LIKE ... ESCAPE '\' (prefix search: append %).
QString likeLiteral(const QString &text);
}  // namespace DbPattern
