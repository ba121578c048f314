#pragma once
// The one way the program reaches a database: a named Qt SQL connection over
// an SQLite file, bound queries only, max-plus-one keys and an RAII
// transaction. Errors come back as DbError exceptions carrying the engine's
// number and text, which windows turn into the usual "Error " message. The
// rules it keeps for the file (its one descriptor, the books' identity and
// the check of every commit, the journals, the wait for another program's
// lock) are DbFile.h's, and are defined in DbFile.cpp.

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVariantList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "common/DbFile.h"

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
    // The plain busy message where the other holder is not known to be on
    // this computer (a network folder, or another connection of this
    // program), and where it is: a program of this computer holds the
    // engine's lock on a file of a local disk.
    static QString busyText();
    static QString busyTextOnThisComputer();
    // Either of the two.
    static bool isBusyText(const QString &text);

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
    // Every file is kept with the engine's rollback journal: between saves
    // nothing lies beside it, and the file's own change counter tells the
    // engine when another file's pages lie at the name. A file in the log's
    // mode (an earlier release's) is taken into it at its first writable
    // open, its log played back first; that needs every other connection
    // gone. Another program holding it in the log's mode on this computer
    // (an earlier release, which keeps its program folder's files so for as
    // long as it runs) shares it safely through the engine's shared memory:
    // the file is opened in the log's mode as found, and taken into the
    // rollback journal as the last connection here closes, when no other
    // program holds it. On a network folder the log can't be shared: an
    // earlier release holding it refuses the open at once, and counters of
    // this release opening it together take turns for up to the busy
    // timeout (kLogInUseError either way).
    // A read-only open lets the engine play back a journal a killed save
    // left (PlayBackJournal).
    void open(const QString &path, bool create = false, bool readOnly = false);
    // The busy timeout the next open() gives the connection, in milliseconds,
    // for a file that is only a convenience and is left rather than waited
    // for (0: no wait at all); negative, the default: DbBusyTimeoutMs().
    void setBusyTimeoutMs(int ms) { m_busyTimeoutMs = ms; }
    // The wait for another's lock of the open connection from now on (see
    // DbWaitForLocks); used instead of the engine's PRAGMA busy_timeout,
    // whose wait starves beside a program saving back to back.
    void setBusyWaitMs(int ms) const;
    // Before a save takes the lock: another program waiting for it goes
    // first (see DbLetWaiterFirst). No look at a file not held.
    void letWaiterFirst() const { DbLetWaiterFirst(m_wait.fd); }
    void close();
    bool isOpen() const;
    // Whether the file at the connection's path (links followed) is still
    // the file it opened: a restore, or another tool, may have put another
    // file in its place, which a write of this connection would never reach.
    bool fileStillAtPath() const;
    // Refuses (DbError kReplacedFileError) a write on a connection whose
    // file was replaced under it; one look at the path.
    // A connection that finds its file replaced lets it go at once: from
    // then on every use of it fails with the same error, until it is closed
    // or opened again. Every commit of the connection, in a transaction or
    // a statement alone, meets the same check by what is in the file (see
    // identity()), and so does a read that finds the file damaged.
    void refuseWriteIfReplaced() const;
    static constexpr int kReplacedFileError = 1032;
    // The books are kept by an older release's log on another counter and
    // could not be taken into the rollback journal within the busy timeout.
    static constexpr int kLogInUseError = 1033;
    // Files under the folder are taken for a network folder's (for tests;
    // empty: none).
    static void SetNetworkFolderForTests(const QString &folder);
    // A pause after a switch into the rollback journal was refused on a
    // network folder, before the opener looks at who holds the file (for
    // tests, to widen the moment another opener of this release lets it go;
    // 0: none).
    static void SetRefusedSwitchPauseForTests(int ms);

    // The identity of the books in the file, kept in the header's
    // application id: given when a file is first opened for writing without
    // one, and anew to a file copied to make new books (giveNewIdentity()).
    // With the header's change counter it tells this file from another put
    // at the name: a commit is refused when the file at the path has another
    // identity, or counts fewer changes than this connection last saw.
    quint32 identity() const { return m_identity; }
    void giveNewIdentity() const;

    // Whether another connection -- of this program, of another program on
    // this computer, or of one on another computer whose locks reach the
    // file -- has the file open; used before the file is put aside. The mark is a shared lock every program holds, for as long as
    // it uses the file, on a byte of the file beyond the engine's own; it is
    // held and asked on the program's one descriptor of the file (see
    // DbFileHold), never one opened and closed beside the engine's.
    static bool OpenElsewhere(const QString &path);
    // Whether a program of an earlier release has the file open: another
    // program holds the open mark, which every release takes, and none holds
    // the mark this release takes beside it. Which earlier release can't be
    // seen: those up to e586c28 number credit notes and sale returns apart
    // from the orders and sales, so they print numbers this release's series
    // carries; c8ab728d numbers them in the series but holds no mark of its
    // own either. The marks are shared locks, of which only whether another
    // program holds one can be seen: where a program of this release has the
    // file open too, an earlier one beside it can't be told, and this says no.
    bool earlierReleaseBeside() const;
    // The same, for a notice given once: true only where this ask finds an
    // earlier release beside and no ask since the file was opened, or since
    // an ask that found none, did.
    bool earlierReleaseNewlyBeside() const;
    // A journal left beside the file by a save that was killed is the
    // engine's to play back: a connection that may write opens the file,
    // reads it (which plays the journal back) and closes, writing nothing
    // of its own. Nothing happens when no journal lies beside the file, or
    // where the folder can't be written.
    static void PlayBackJournal(const QString &path, int busyTimeoutMs);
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
    // A read run on every save (a line's account, the sums of a voucher):
    // prepared once and kept on the connection like execKept's writes, and
    // read to its end at once, so it leaves no read open. The values are
    // the engine's as query() gives them: a whole number as qint64, a real
    // as double, text as QString, a blob as QByteArray; NULL as a null
    // QString, which is still valid (a row was there). Throws DbError. Only
    // for a read: anything else is run by query().
    QList<QVariantList> rowsKept(const QString &sql, const QVariantList &params = {}) const;
    // The first column of rowsKept's first row; an invalid QVariant when no row.
    QVariant scalarKept(const QString &sql, const QVariantList &params = {}) const;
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

    // Steps a statement of the connection on the engine: every statement
    // stepped on the engine itself, outside query(), goes through here. A
    // step that waited for another's lock lets its wait's mark go once it
    // has the lock, and a read that begins notes what the file is as the
    // engine reads it (see beforeWrite()), its pages read afresh where the
    // file changed unseen; a read that ends over a file written over
    // beneath it throws (kWrittenOverUnderReadError). The engine's result
    // code.
    int step(sqlite3_stmt *st) const;
    // The engine's error of a statement of the connection that could not be
    // prepared (or stepped) on the engine itself, as a DbError: preparing
    // reads the file's layout, and a file written over beneath that read is
    // said so, as step() says it.
    [[noreturn]] void throwEngineError() const;

    // A write refused because a read of the connection was still open over
    // pages of the file that another program wrote over meanwhile (a copy
    // put in place while the read stepped): nothing was saved.
    static constexpr int kChangedUnderReadError = 1034;
    // A read ended because another program wrote over the file beneath it
    // (a copy put in place while it read): what it read may be of two
    // files, and is not given; read again, it reads the file at the name.
    static constexpr int kWrittenOverUnderReadError = 1035;

    // Binds a value on a statement of the connection as every write of
    // query(), exec() and execKept() binds it (text never NULL, see
    // DbValue::text); false, with nothing bound, for a value the driver
    // binds by a rule of its own (a date, a time, ...).
    static bool bindAsWritten(sqlite3_stmt *st, int at, const QVariant &v);

private:
    struct StatementCache;
    mutable std::shared_ptr<StatementCache> m_statements;
    sqlite3_stmt *keptStatement(const QString &sql) const;
    [[noreturn]] void failedKept(sqlite3_stmt *st, int code, const QString &sql) const;
    void configure();
    enum class Journal { Rollback, KeptInLog, TryAgain, Refused };
    Journal useRollbackJournal();
    void leaveLogIfAlone();
    void takeIdentity();
    void afterSave() const;
    // Before a write takes the file's lock (a transaction's begin, a write
    // alone, a script): the pages the engine keeps of the file are let go
    // when the file changed since they were read in a way the engine can't
    // tell; a write while a read of the connection is still open over pages
    // of a file written over since is refused.
    void beforeWrite(sqlite3 *h) const;
    // What the file is as the engine's pages of it are, noted when the
    // engine read the file anew or committed to it since last noted.
    void notePages(sqlite3 *h, bool always = false) const;
    // A read of the connection that begins its read of the file (no
    // transaction of the connection open): before its first step the
    // engine's pages are let go where the file changed in a way the engine
    // can't tell (a copy with as many saves), or may have (times that
    // can't tell). As the engine lets the file's read lock go, a file no
    // longer as it was when the lock was taken was written over beneath the
    // read (see DbFile::WatchLockSpans): the read that ended or failed so
    // gives kWrittenOverUnderReadError instead of what it read.
    bool opensRead(sqlite3 *h, sqlite3_stmt *st) const;
    DbFileState beforeRead(sqlite3 *h) const;
    // A read that failed gives its engine's code: a file written over
    // meanwhile is told from a damaged one (see DbFile::WrittenOverAtError).
    void readEnded(sqlite3 *h, sqlite3_stmt *st = nullptr, int failedWith = 0) const;
    [[noreturn]] void throwWrittenOverUnderRead() const;
    // Throws kWrittenOverUnderReadError where a read failed with the
    // engine's code over a file that is no database now and that another
    // program is still writing (see DbFile::WrittenOverAtError).
    void refuseReadIfBeingWrittenOver(int code) const;
    void readAnew(sqlite3 *h) const;
    void letGo() const;
    void refuseWriteIfNotOurs() const;
    // Refuses a write on a connection that let its replaced file go; no look
    // at the file.
    void refuseWriteIfLetGo() const;
    bool fileIsStillOurs() const;
    [[noreturn]] void failed(const DbError &error, int code) const;
    static int commitHook(void *self);
    friend class DbTransaction;
    friend struct DbWriteTurn;
    friend struct DbReadCheck;
    friend class DbReadNote;
    [[noreturn]] void throwReplaced() const;
    QString m_name;
    QString m_path;
    bool m_readOnly = false;
    int m_busyTimeoutMs = -1;
    // The device and inode of the file opened, as it was when it opened
    // (known = false: not a file, not looked at).
    struct FileId {
        bool known = false;
        quint64 dev = 0, ino = 0;
        bool operator==(const FileId &o) const { return known == o.known && dev == o.dev && ino == o.ino; }
    };
    static FileId idOf(const QString &path);
    bool openOnce(const QString &path, bool create, bool readOnly);
    FileId m_file;
    std::unique_ptr<DbFileHold> m_hold;     // the program's descriptor of the file
    mutable quint32 m_identity = 0;         // the books' identity, as the header gave it
    mutable quint32 m_newIdentity = 0;      // one being given, until its commit
    mutable quint32 m_seenChanges = 0;      // the header's change counter as last seen here
    mutable bool m_commitRefused = false;   // the commit hook found another file at the name
    mutable QString m_replaced;             // the path of a file let go as replaced
    int m_busyUsed = 0;                     // the busy timeout the connection was given, ms
    bool m_inLog = false;                   // kept in an earlier release's log beside another program here
    mutable bool m_earlierSeen = false;     // the last ask of earlierReleaseNewlyBeside found one
    mutable DbBusyWait m_wait;              // the wait for another's lock, and its mark
    mutable DbFileState m_pagesOf;          // the file as the engine's pages of it were read
    mutable unsigned m_pagesVersion = 0;    // the engine's data version as m_pagesOf was noted
    mutable std::shared_ptr<const Db *> m_self;  // this, for the reads of query() (null once gone)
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
