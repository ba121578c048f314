#include "common/Db.h"
#include "common/DbFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QThread>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlRecord>
#include <QtSql/QSqlResult>
#include <sqlite3.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

#include "common/SaveNotice.h"

#include "common/Settings.h"
#include "common/modFormat.h"

namespace {

QHash<QString, int> &savepointDepth()
{
    // Each connection is used on the one thread that made it (a background
    // read makes its own), so each thread keeps the figures of its own.
    static thread_local QHash<QString, int> depth;
    return depth;
}

// Rows each connection had changed when its outermost transaction began: a
// commit that changed more gives the save notice.
QHash<QString, int> &changesAtBegin()
{
    static thread_local QHash<QString, int> changes;
    return changes;
}

DbError errorFrom(const QSqlError &e, const QString &context = {})
{
    bool ok = false;
    int n = e.nativeErrorCode().toInt(&ok);
    if (!ok)
        n = static_cast<int>(e.type());
    if ((n & 0xff) == SQLITE_BUSY)
        return DbError(n, DbError::busyText());
    QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    if (!context.isEmpty())
        text += QStringLiteral(" (") + context + QStringLiteral(")");
    return DbError(n, text);
}

void accessLikeFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const auto *v = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
    const QString pattern = QString::fromUtf8(p ? p : "");
    const QString value = QString::fromUtf8(v ? v : "");
    sqlite3_result_int(ctx, DbPattern::matches(pattern, value) ? 1 : 0);
}

// PLAINNUMBER(x): a number as the screens write it plainly ("1500", "1500.5"),
// where SQLite's own cast writes "1500.0"; searches by amount match on it.
// NULL stays NULL.
void plainNumberFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    char buffer[40];
    const int n = PlainNumberChars(sqlite3_value_double(argv[0]), buffer);
    sqlite3_result_text(ctx, buffer, n, SQLITE_TRANSIENT);
}

}  // namespace

DbError::DbError(int number, const QString &text)
    : std::runtime_error(text.toStdString()), m_number(number), m_text(text)
{
}

QString DbError::busyText()
{
    return QStringLiteral("The company's books are busy with another program or counter; try again");
}

QString DbError::busyTextOnThisComputer()
{
    return QStringLiteral("The company's books are busy with another program or counter on this computer; try again");
}

bool DbError::isBusyText(const QString &text)
{
    return text == busyText() || text == busyTextOnThisComputer();
}

void Db::setBusyWaitMs(int ms) const
{
    m_wait.timeoutMs = ms;
    DbWaitMarked(handle(), &m_wait);
}

int DbBusyTimeoutMs()
{
    // Read only where the installation has its settings file: a database
    // opened before the program folder exists must not create one.
    int seconds = 10;
    if (QFileInfo::exists(Settings::filePath())) {
        bool ok = false;
        const double v = Settings::value(QStringLiteral("Database/BusyTimeoutSeconds"), 10).toDouble(&ok);
        if (ok && v >= 0 && v <= 3600)
            return static_cast<int>(v * 1000);
    }
    return seconds * 1000;
}

struct Db::StatementCache {
    QHash<QByteArray, sqlite3_stmt *> statements;
    QHash<QString, QSqlQuery> writes;     // execKept's, by their text
    QHash<QString, sqlite3_stmt *> kept;  // execKept's and rowsKept's on the engine
    ~StatementCache()
    {
        for (sqlite3_stmt *st : std::as_const(statements))
            sqlite3_finalize(st);
        for (sqlite3_stmt *st : std::as_const(kept))
            sqlite3_finalize(st);
    }
};

// The statement of a kept write or read, prepared at its first use; null
// when it can't be prepared, which the driver's own preparing then reports.
sqlite3_stmt *Db::keptStatement(const QString &sql) const
{
    if (!m_statements)
        m_statements = std::make_shared<StatementCache>();
    QHash<QString, sqlite3_stmt *> &kept = m_statements->kept;
    const auto it = kept.constFind(sql);
    if (it != kept.cend())
        return it.value();
    sqlite3 *h = handle();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *st = nullptr;
    if (!h || sqlite3_prepare_v3(h, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK ||
        !st) {
        sqlite3_finalize(st);
        return nullptr;
    }
    // The texts a program runs this way are few; a caller making a new one
    // each time must not grow the cache without end.
    if (kept.size() >= 256) {
        for (sqlite3_stmt *old : std::as_const(kept))
            sqlite3_finalize(old);
        kept.clear();
    }
    kept.insert(sql, st);
    return st;
}

bool Db::bindAsWritten(sqlite3_stmt *st, int at, const QVariant &v)
{
    if (!v.isValid())
        return sqlite3_bind_null(st, at) == SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::QString: {
        // Null or not, text binds as text: '' for none.
        const QByteArray utf8 = v.toString().toUtf8();
        return sqlite3_bind_text(st, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        if (v.isNull() || bytes.isNull())
            return sqlite3_bind_null(st, at) == SQLITE_OK;
        return sqlite3_bind_blob(st, at, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        if (v.isNull())
            return sqlite3_bind_null(st, at) == SQLITE_OK;
        return sqlite3_bind_int64(st, at, v.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
        if (v.isNull())
            return sqlite3_bind_null(st, at) == SQLITE_OK;
        return sqlite3_bind_double(st, at, v.toDouble()) == SQLITE_OK;
    case QMetaType::Nullptr:
        return sqlite3_bind_null(st, at) == SQLITE_OK;
    default:
        return false;
    }
}

namespace {
// Binds every value of a kept statement; false (and nothing left bound)
// when a value is not bound here, or the count is not the statement's,
// which the driver's path then binds or reports.
bool bindKept(sqlite3_stmt *st, const QVariantList &params)
{
    bool bound = sqlite3_bind_parameter_count(st) == params.size();
    for (int i = 0; bound && i < params.size(); ++i)
        bound = Db::bindAsWritten(st, i + 1, params.at(i));
    if (!bound)
        sqlite3_clear_bindings(st);
    return bound;
}
}  // namespace

void Db::failedKept(sqlite3_stmt *st, int code, const QString &sql) const
{
    sqlite3 *h = sqlite3_db_handle(st);
    const QString text = QString::fromUtf8(sqlite3_errmsg(h));
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    const DbError e = (code & 0xff) == SQLITE_BUSY ? DbError(code, DbError::busyText())
                                                   : DbError(code, text + QStringLiteral(" (") + sql + QStringLiteral(")"));
    failed(e, code);
}

QList<QVariantList> Db::rowsKept(const QString &sql, const QVariantList &params) const
{
    QList<QVariantList> rows;
    sqlite3_stmt *st = keptStatement(sql);
    if (!st || !sqlite3_stmt_readonly(st) || !bindKept(st, params)) {
        QSqlQuery q = query(sql, params);
        const int n = q.record().count();
        while (q.next()) {
            QVariantList row;
            row.reserve(n);
            for (int c = 0; c < n; ++c)
                row << q.value(c);
            rows << row;
        }
        return rows;
    }
    const int n = sqlite3_column_count(st);
    int rc;
    while ((rc = step(st)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(n);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                row << QVariant(qint64(sqlite3_column_int64(st, c)));
                break;
            case SQLITE_FLOAT:
                row << QVariant(sqlite3_column_double(st, c));
                break;
            case SQLITE_TEXT:
                row << QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)),
                                                  sqlite3_column_bytes(st, c)));
                break;
            case SQLITE_BLOB: {
                const auto *b = static_cast<const char *>(sqlite3_column_blob(st, c));
                row << QVariant(QByteArray(b ? b : "", sqlite3_column_bytes(st, c)));
                break;
            }
            default:
                // As the driver gives it: a null text, which a write of the
                // value stores as '' (see DbValue::text).
                row << QVariant(QMetaType::fromType<QString>());
                break;
            }
        }
        rows << row;
    }
    if (rc != SQLITE_DONE)
        failedKept(st, sqlite3_reset(st), sql);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rows;
}

QVariant Db::scalarKept(const QString &sql, const QVariantList &params) const
{
    const QList<QVariantList> rows = rowsKept(sql, params);
    return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
}

sqlite3_stmt *Db::cachedStatement(const QByteArray &sql) const
{
    sqlite3 *h = handle();
    if (!h)
        throw DbError(0, QStringLiteral("The database is not open."));
    if (!m_statements)
        m_statements = std::make_shared<StatementCache>();
    const auto it = m_statements->statements.constFind(sql);
    if (it != m_statements->statements.cend())
        return it.value();
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v3(h, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
        throw DbError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
    m_statements->statements.insert(sql, st);
    return st;
}

Db::~Db()
{
    // Global handles outlive the application object; by then the SQL plugin
    // may be gone, and the process is ending anyway. The kept writes belong
    // to the plugin too: they are left to the process's end, unreleased.
    if (m_self)
        *m_self = nullptr;
    if (QCoreApplication::instance())
        close();
    else if (m_statements)
        new QHash<QString, QSqlQuery>(std::move(m_statements->writes));
}

namespace {
// The engine's count of the memory it holds takes a lock on every allocation,
// a seventh of what reading a file's schema costs (the company list reads
// every file's); nothing here asks for the count or sets a heap limit. It can
// only be turned off before the engine's first connection, which is made here.
void switchOffMemoryCount()
{
    static const bool once = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)once;
}
}  // namespace

// A statement of the connection failed: a commit the check refused, or a
// file read as damaged that is no longer the one open here, is the replaced
// file's error; anything else is the engine's own.
void Db::failed(const DbError &error, int code) const
{
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY && !m_commitRefused)
        throw DbError(code, m_hold && m_hold->held() ? DbBusyTextFor(m_path, m_hold->descriptor()) : DbError::busyText());
    if (m_commitRefused || ((primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) && !fileIsStillOurs())) {
        // A file that is no database while another program still writes
        // it (a copy being put in place) is not yet what it will be: the
        // read says so, and the connection stays, its next write checked.
        if (!m_commitRefused)
            refuseReadIfBeingWrittenOver(code);
        letGo();
        throwReplaced();
    }
    // A read failing over a file written over beneath it fails for that.
    if (isOpen())
        readEnded(handle(), nullptr, code);
    // A write the file system refused (the disk full, a limit on the size
    // of a file): the engine has undone the transaction, and says so only
    // as "disk I/O error"; the reason is the system's.
    sqlite3 *h = (primary == SQLITE_FULL || primary == SQLITE_IOERR) && isOpen() ? handle() : nullptr;
    if (h) {
        const int extended = sqlite3_extended_errcode(h);
        const int os = sqlite3_system_errno(h);
        const QString why = os != 0 ? QString::fromLocal8Bit(std::strerror(os)) : QString::fromUtf8(sqlite3_errstr(extended));
        if (extended != SQLITE_IOERR_READ && extended != SQLITE_IOERR_SHORT_READ)
            throw DbError(code, QStringLiteral("The books could not be written into their file (%1), so what was being "
                                               "saved was not kept; the books hold every save made before it: %2")
                                    .arg(why, m_path));
        throw DbError(code, error.text() + QStringLiteral(" (") + why + QStringLiteral(")"));
    }
    throw error;
}

void Db::open(const QString &path, bool create, bool readOnly)
{
    switchOffMemoryCount();
    m_busyUsed = m_busyTimeoutMs >= 0 ? m_busyTimeoutMs : DbBusyTimeoutMs();
    if (readOnly)
        PlayBackJournal(path, m_busyUsed);
    QElapsedTimer waited;
    waited.start();
    // A file replaced while it was being opened (a restore renaming the
    // backup's copy into place) leaves the connection on the file that went:
    // it is opened again, on the file the name holds now.
    int tries = 0;
    // An opener for writing carries the mark that it may have the file in
    // the log's mode from before the engine opens the file until the file is
    // in the rollback journal, across every try: another counter of this
    // release opening it at once, whose switch this one's holding of the
    // file refused, must find the mark while this one still tries, also
    // between its tries, or it takes this one for an earlier release.
    const std::unique_ptr<DbFileHold> opening = readOnly ? nullptr : std::make_unique<DbFileHold>(path, false, true);
    for (int replaced = 0;;) {
        const FileId before = idOf(path);
        if (!openOnce(path, create, readOnly)) {
            // Still in the log's mode on a network folder: another counter
            // of this release is opening it too. Each opener lets go and
            // tries again after a moment of its own, so that one of two
            // opening at once takes it.
            close();
            if (waited.elapsed() >= m_busyUsed)
                throw DbFile::LogInUse(path);
            // The wait grows with each try, so that openers that keep
            // meeting each other spread out.
            ++tries;
            QThread::msleep(10 + QRandomGenerator::global()->bounded(40 * std::min(tries, 10)));
            continue;
        }
        const FileId after = idOf(path);
        if (!before.known || before == after || replaced >= 2)
            return;
        ++replaced;
        close();
    }
}

bool Db::openOnce(const QString &path, bool create, bool readOnly)
{
    close();
    if (m_name.isEmpty())
        m_name = QStringLiteral("db-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    if (!create && !QFileInfo::exists(path))
        throw DbError(3024, QStringLiteral("Could not find file '%1'.").arg(path));
    {
        // The handle is let go before anything below may close the
        // connection: a connection removed while a handle to it lives is
        // left in use (a file that turns out not to be a database).
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyUsed);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) {
            DbError err = errorFrom(db.lastError(), path);
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            throw err;
        }
    }
    m_path = path;
    m_readOnly = readOnly;
    try {
        // The engine has the file open now, and holds no lock on it yet.
        m_hold = std::make_unique<DbFileHold>(path, true);
        m_earlierSeen = false;
        if (m_hold->held()) {
            m_file.known = true;
            m_file.dev = m_hold->device();
            m_file.ino = m_hold->inode();
            DbFile::WatchLockSpans(handle(), m_hold->descriptor());
        }
        configure();
        m_wait = DbBusyWait{m_busyUsed, m_hold->held() ? m_hold->descriptor() : -1, false};
        DbWaitMarked(handle(), &m_wait);
        if (!readOnly) {
            // A file that is not a database fails here rather than later.
            scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            switch (useRollbackJournal()) {
            case Journal::Rollback:
            case Journal::KeptInLog:
                break;
            case Journal::TryAgain:
                return false;
            case Journal::Refused:
                throw DbFile::LogInUse(path);
            }
        }
        takeIdentity();
        if (sqlite3 *h = handle())
            sqlite3_commit_hook(h, &Db::commitHook, this);
    } catch (...) {
        close();
        throw;
    }
    return true;
}

void Db::configure()
{
    sqlite3 *h = handle();
    if (h) {
        sqlite3_create_function_v2(h, "ACCESSLIKE", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   accessLikeFunction, nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(h, "PLAINNUMBER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   plainNumberFunction, nullptr, nullptr, nullptr);
    }
    QSqlQuery q(database());
    // FULL keeps a saved voucher through a power cut. The test programs turn
    // it down through the environment, as durability is not what they test.
    static const QByteArray sync = qgetenv("GARNAVO_SQLITE_SYNCHRONOUS");
    q.exec(QStringLiteral("PRAGMA synchronous=") +
           (sync == "OFF" || sync == "NORMAL" ? QString::fromLatin1(sync) : QStringLiteral("FULL")));
    q.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    // No memory map of the file: a file another tool cuts and writes anew in
    // place (a copy over it) would end the program at its next read of a page
    // past the new end, where a read of the file gives the engine an error.
    q.exec(QStringLiteral("PRAGMA mmap_size=0"));
    // Temporary tables keep the engine's default place: held in memory, the
    // temporary tree of a grouped read (a party's months) took half as long
    // again, and the ledger's triggers keep no statement journal that would
    // want them there.
    // A writer that changes more pages than the page cache holds (a year of
    // vouchers saved or rewritten in one transaction) spills them to the
    // file and reads them back; 2 MiB, the engine's default, holds the pages
    // of a few hundred lines of a large file. The cache grows only as it is
    // used.
    q.exec(QStringLiteral("PRAGMA cache_size=-32768"));
}

void Db::close()
{
    m_statements.reset();
    try {
        leaveLogIfAlone();
    } catch (const DbError &) {
    }
    m_inLog = false;
    m_replaced.clear();
    m_commitRefused = false;
    m_identity = m_newIdentity = m_seenChanges = 0;
    m_pagesOf = DbFileState();
    m_pagesVersion = 0;
    m_file = FileId();
    if (!m_name.isEmpty() && QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
        savepointDepth().remove(m_name);
    }
    // The engine has let the file go: the program's descriptor of it may go
    // too, when no other holder of this program uses the file.
    DbEndWait(&m_wait);
    m_wait = DbBusyWait();
    m_hold.reset();
    m_path.clear();
    m_readOnly = false;
}

bool Db::isOpen() const
{
    return !m_name.isEmpty() && QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Db::database() const
{
    // A commit the check refused on the engine's own handle (a writer of
    // its own statements) lets the file go at the next use.
    if (m_commitRefused) {
        letGo();
        throwReplaced();
    }
    if (!isOpen()) {
        if (!m_replaced.isEmpty())
            throwReplaced();
        throw DbError(3420, QStringLiteral("Object invalid or no longer set."));
    }
    return QSqlDatabase::database(m_name, false);
}

sqlite3 *Db::handle() const
{
    QVariant v = database().driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(v.constData());
    return nullptr;
}

// The check of what a read of the connection meets of its file (see
// Db::opensRead), for the reads the driver steps (query()'s) as for those
// of step().
struct DbReadCheck {
    static bool opens(const Db &db, sqlite3 *h, sqlite3_stmt *st) { return db.opensRead(h, st); }
    static void before(const Db &db, sqlite3 *h) { db.beforeRead(h); }
    static void ended(const Db &db, sqlite3 *h, int failedWith = 0) { db.readEnded(h, nullptr, failedWith); }
};

namespace {

bool g_refuseOpenReads = false;

// The statements of the connection stepped at least once and neither run to
// their end nor reset: each holds the connection's read transaction open.
std::vector<sqlite3_stmt *> readsInProgress(sqlite3 *h, sqlite3_stmt *besides = nullptr)
{
    std::vector<sqlite3_stmt *> out;
    for (sqlite3_stmt *st = sqlite3_next_stmt(h, nullptr); st; st = sqlite3_next_stmt(h, st))
        if (st != besides && sqlite3_stmt_busy(st))
            out.push_back(st);
    return out;
}

QString statementText(sqlite3_stmt *st)
{
    const char *sql = sqlite3_sql(st);
    return QString::fromUtf8(sql ? sql : "").simplified().left(300);
}

DbError openReadError(sqlite3_stmt *read)
{
    // Said on the error stream too: a window that catches the error would
    // otherwise hide which read was left open.
    qWarning("A write began while a read of the connection was still open: %s", qPrintable(statementText(read)));
    return DbError(SQLITE_MISUSE, QStringLiteral("A write began while a read of the connection was still open: %1")
                                      .arg(statementText(read)));
}

// The engine's statement of a result of the SQLite driver.
sqlite3_stmt *statementIn(const QSqlResult *r)
{
    const QVariant v = r ? r->handle() : QVariant();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3_stmt*") == 0)
        return *static_cast<sqlite3_stmt *const *>(v.constData());
    return nullptr;
}

sqlite3_stmt *statementOf(const QSqlQuery &q)
{
    return statementIn(q.result());
}

// The result of every query made by Db::query: the driver's own result,
// which does the work, and a mark set when a write of the connection ended
// the read before it was read to the end. A read so ended throws at its next
// step instead of starting again from its first row, which the engine would
// do. Run again (exec), it reads anew.
class EndableResult : public QSqlResult {
public:
    EndableResult(const QSqlDriver *driver, QSqlResult *inner, std::shared_ptr<const Db *> db)
        : QSqlResult(driver), m_inner(inner), m_db(std::move(db))
    {
        live().insert(this);
    }
    ~EndableResult() override
    {
        live().remove(this);
        delete m_inner;
    }
    EndableResult(const EndableResult &) = delete;
    EndableResult &operator=(const EndableResult &) = delete;

    QVariant handle() const override { return m_inner->handle(); }
    // The read of this statement, if a live result of Db::query holds it.
    static EndableResult *holding(sqlite3_stmt *st)
    {
        for (EndableResult *r : std::as_const(live()))
            if (statementIn(r->m_inner) == st)
                return r;
        return nullptr;
    }
    void end(const QString &sql) { m_endedRead = sql; }

protected:
    // The driver's result is reached through the access every result has to
    // its own kind (the members are protected in QSqlResult).
    struct Inner : QSqlResult {
        static QVariant of_data(QSqlResult *r, int i) { return (r->*&Inner::data)(i); }
        static bool of_isNull(QSqlResult *r, int i) { return (r->*&Inner::isNull)(i); }
        static bool of_reset(QSqlResult *r, const QString &q) { return (r->*&Inner::reset)(q); }
        static bool of_fetch(QSqlResult *r, int i) { return (r->*&Inner::fetch)(i); }
        static bool of_fetchNext(QSqlResult *r) { return (r->*&Inner::fetchNext)(); }
        static bool of_fetchPrevious(QSqlResult *r) { return (r->*&Inner::fetchPrevious)(); }
        static bool of_fetchFirst(QSqlResult *r) { return (r->*&Inner::fetchFirst)(); }
        static bool of_fetchLast(QSqlResult *r) { return (r->*&Inner::fetchLast)(); }
        static int of_size(QSqlResult *r) { return (r->*&Inner::size)(); }
        static int of_numRowsAffected(QSqlResult *r) { return (r->*&Inner::numRowsAffected)(); }
        static QSqlRecord of_record(const QSqlResult *r) { return (r->*&Inner::record)(); }
        static QVariant of_lastInsertId(const QSqlResult *r) { return (r->*&Inner::lastInsertId)(); }
        static bool of_exec(QSqlResult *r) { return (r->*&Inner::exec)(); }
        static bool of_savePrepare(QSqlResult *r, const QString &q) { return (r->*&Inner::savePrepare)(q); }
        static bool of_prepare(QSqlResult *r, const QString &q) { return (r->*&Inner::prepare)(q); }
        static void of_bindValue(QSqlResult *r, int pos, const QVariant &v, QSql::ParamType t)
        {
            void (QSqlResult::*f)(int, const QVariant &, QSql::ParamType) = &Inner::bindValue;
            (r->*f)(pos, v, t);
        }
        static void of_bindName(QSqlResult *r, const QString &name, const QVariant &v, QSql::ParamType t)
        {
            void (QSqlResult::*f)(const QString &, const QVariant &, QSql::ParamType) = &Inner::bindValue;
            (r->*f)(name, v, t);
        }
        static void of_resetBindCount(QSqlResult *r) { (r->*&Inner::resetBindCount)(); }
        static void of_setForwardOnly(QSqlResult *r, bool on) { (r->*&Inner::setForwardOnly)(on); }
        static void of_setPolicy(QSqlResult *r, QSql::NumericalPrecisionPolicy p)
        {
            (r->*&Inner::setNumericalPrecisionPolicy)(p);
        }
        static void of_detachFromResultSet(QSqlResult *r) { (r->*&Inner::detachFromResultSet)(); }
        static bool of_nextResult(QSqlResult *r) { return (r->*&Inner::nextResult)(); }
        static bool of_execBatch(QSqlResult *r, bool arrayBind) { return (r->*&Inner::execBatch)(arrayBind); }
        static void of_setActive(QSqlResult *r, bool on) { (r->*&Inner::setActive)(on); }
        static void of_setAt(QSqlResult *r, int at) { (r->*&Inner::setAt)(at); }
        static void of_setLastError(QSqlResult *r, const QSqlError &e) { (r->*&Inner::setLastError)(e); }
        static int of_at(const QSqlResult *r) { return (r->*&Inner::at)(); }
        static bool of_isActive(const QSqlResult *r) { return (r->*&Inner::isActive)(); }
        static bool of_isSelect(const QSqlResult *r) { return (r->*&Inner::isSelect)(); }
        static QSqlError of_lastError(const QSqlResult *r) { return (r->*&Inner::lastError)(); }
    };

    QVariant data(int i) override { return Inner::of_data(m_inner, i); }
    bool isNull(int i) override { return Inner::of_isNull(m_inner, i); }
    bool reset(const QString &sql) override
    {
        m_endedRead.clear();
        Inner::of_setLastError(m_inner, QSqlError());
        return ran(Inner::of_reset(m_inner, sql));
    }
    bool savePrepare(const QString &sql) override
    {
        m_endedRead.clear();
        QSqlResult::setQuery(sql);
        return ran(Inner::of_savePrepare(m_inner, sql));
    }
    bool prepare(const QString &sql) override { return ran(Inner::of_prepare(m_inner, sql)); }
    bool exec() override
    {
        m_endedRead.clear();
        Inner::of_resetBindCount(m_inner);
        Inner::of_setLastError(m_inner, QSqlError());
        return ran(Inner::of_exec(m_inner));
    }
    void bindValue(int pos, const QVariant &v, QSql::ParamType t) override { Inner::of_bindValue(m_inner, pos, v, t); }
    void bindValue(const QString &name, const QVariant &v, QSql::ParamType t) override
    {
        Inner::of_bindName(m_inner, name, v, t);
    }
    bool fetch(int i) override { return stepped(Inner::of_fetch(steppable(), i)); }
    bool fetchNext() override { return stepped(Inner::of_fetchNext(steppable())); }
    bool fetchPrevious() override { return stepped(Inner::of_fetchPrevious(steppable())); }
    bool fetchFirst() override { return stepped(Inner::of_fetchFirst(steppable())); }
    bool fetchLast() override { return stepped(Inner::of_fetchLast(steppable())); }
    int size() override { return Inner::of_size(m_inner); }
    int numRowsAffected() override { return Inner::of_numRowsAffected(m_inner); }
    QSqlRecord record() const override { return Inner::of_record(m_inner); }
    QVariant lastInsertId() const override { return Inner::of_lastInsertId(m_inner); }
    void setForwardOnly(bool on) override
    {
        QSqlResult::setForwardOnly(on);
        Inner::of_setForwardOnly(m_inner, on);
    }
    void setNumericalPrecisionPolicy(QSql::NumericalPrecisionPolicy p) override
    {
        QSqlResult::setNumericalPrecisionPolicy(p);
        Inner::of_setPolicy(m_inner, p);
    }
    // QSqlQuery::finish: the driver's result lets its statement go.
    void detachFromResultSet() override
    {
        Inner::of_setLastError(m_inner, QSqlError());
        Inner::of_setAt(m_inner, QSql::BeforeFirstRow);
        Inner::of_detachFromResultSet(m_inner);
        Inner::of_setActive(m_inner, false);
    }
    bool nextResult() override { return ran(Inner::of_nextResult(m_inner)); }
    bool execBatch(bool arrayBind) override { return ran(Inner::of_execBatch(m_inner, arrayBind)); }

private:
    static QSet<EndableResult *> &live()
    {
        static thread_local QSet<EndableResult *> results;
        return results;
    }
    // The driver's result, for a step of a read that no write has ended.
    QSqlResult *steppable() const
    {
        if (!m_endedRead.isEmpty())
            throw DbError(SQLITE_ABORT, QStringLiteral("A read was ended by a write of its connection before it was read "
                                                       "to the end, and would start again from its first row: %1")
                                            .arg(m_endedRead));
        return m_inner;
    }
    bool ran(bool ok)
    {
        QSqlResult::setActive(Inner::of_isActive(m_inner));
        QSqlResult::setSelect(Inner::of_isSelect(m_inner));
        QSqlResult::setAt(Inner::of_at(m_inner));
        QSqlResult::setLastError(Inner::of_lastError(m_inner));
        return ok;
    }
    bool stepped(bool ok)
    {
        QSqlResult::setAt(Inner::of_at(m_inner));
        if (!ok) {
            const QSqlError e = Inner::of_lastError(m_inner);
            QSqlResult::setLastError(e);
            // The read's last step: the connection's read of the file may
            // end with it.
            sqlite3_stmt *st = statementIn(m_inner);
            if (st && m_db && *m_db)
                DbReadCheck::ended(**m_db, sqlite3_db_handle(st),
                                   e.type() == QSqlError::NoError ? 0 : e.nativeErrorCode().toInt());
        }
        return ok;
    }
    QSqlResult *m_inner;
    QString m_endedRead;
    std::shared_ptr<const Db *> m_db;
};

// Ends a read still open on the connection so that a write can wait for the
// lock: its statement is reset, and a read of Db::query is marked so that its
// next step fails.
void endRead(sqlite3_stmt *st)
{
    const QString sql = statementText(st);
    qWarning("A write waited for the lock by ending a read still open: %s", qPrintable(sql));
    if (EndableResult *r = EndableResult::holding(st))
        r->end(sql);
    sqlite3_reset(st);
}

}  // namespace

int Db::step(sqlite3_stmt *st) const
{
    const bool begins = !sqlite3_stmt_busy(st);
    sqlite3 *h = sqlite3_db_handle(st);
    if (begins && opensRead(h, st))
        beforeRead(h);
    const int rc = sqlite3_step(st);
    if (m_wait.marked)
        DbEndWait(&m_wait);
    if (begins)
        notePages(h);
    // The engine lets its read lock go as the connection's read ends.
    if (rc != SQLITE_ROW)
        readEnded(h, st, rc);
    return rc;
}

void Db::notePages(sqlite3 *h, bool always) const
{
    if (!h || !m_hold || !m_hold->held() || m_inLog)
        return;
    const unsigned version = DbFile::PagesVersion(h);
    if (!always && m_pagesOf.known && version == m_pagesVersion)
        return;
    m_pagesOf = DbFileStateOf(m_hold->descriptor());
    m_pagesVersion = version;
}

// The engine reads the file's count of changes as a read begins and keeps
// its pages while the count is the one it saw. Since the pages were noted
// (m_pagesOf, at the engine's data version m_pagesVersion) the file either
// is as it was, or counts other changes, which the engine tells itself at
// the write's lock, or counts the same with another size or time of change:
// a copy with as many saves written over it in place, whose pages the
// engine would take for its own (they are let go), or looks the same where
// its times can't tell (a file system of whole seconds, in the second of
// its last change), when it may be such a copy (they are let go too). A
// read of the connection still open keeps the engine from looking at the
// file again at all: a write then goes on only over the file as its pages
// were read, and is refused where the file was written over under the read
// (another's commit can't land while the read holds the file). Where the
// pages were read anew and not noted, or the times can't tell, they are let
// go, and reads still open are ended first, as a write ends them where the
// lock is not free (see DbTransaction).
void Db::beforeWrite(sqlite3 *h) const
{
    if (!m_hold || !m_hold->held() || m_inLog) {
        DbFile::ReadFileAfresh(h);
        return;
    }
    const DbFileState now = DbFileStateOf(m_hold->descriptor(), &m_pagesOf);
    const bool noted = m_pagesOf.known && DbFile::PagesVersion(h) == m_pagesVersion;
    const std::vector<sqlite3_stmt *> open = readsInProgress(h);
    if (!open.empty()) {
        if (noted && now.unchangedSince(m_pagesOf))
            return;
        if (noted && !now.sameFileAs(m_pagesOf))
            throw DbError(kChangedUnderReadError,
                          QStringLiteral("The books' file %1 was written over by another program while this counter was "
                                         "still reading it, so nothing was saved: let the window that reads the books "
                                         "finish, or close it, and save again.")
                              .arg(m_path));
        if (g_refuseOpenReads)
            return;
        for (sqlite3_stmt *st : open)
            endRead(st);
    }
    if (noted && (now.unchangedSince(m_pagesOf) || (now.known && now.changes != m_pagesOf.changes)))
        return;
    DbFile::ReadFileAfresh(h, noted && now.known && !now.sameFileAs(m_pagesOf));
    // What the write reads from now on is the file as it is now.
    m_pagesOf = now;
    m_pagesVersion = DbFile::PagesVersion(h);
}

// A write of the connection about to take the file's lock: the file
// checked as beforeWrite() does, and while it waits for the lock it holds
// the wait mark that lets it go first (see DbBusyWait), until it has it.
struct DbWriteTurn {
    DbBusyWait &wait;
    DbWriteTurn(const Db &db, sqlite3 *h) : wait(db.m_wait)
    {
        db.beforeWrite(h);
        wait.writing = true;
    }
    ~DbWriteTurn()
    {
        wait.writing = false;
        DbEndWait(&wait);
    }
    DbWriteTurn(const DbWriteTurn &) = delete;
    DbWriteTurn &operator=(const DbWriteTurn &) = delete;
    // A statement run by the driver began a read (or took the lock).
    static void readBegan(const Db &db, sqlite3 *h) { db.notePages(h); }
};

namespace {

// Runs a prepared query. A write outside any transaction is a transaction
// of its own, and meets a read left open on the connection as the begin of
// one does (see DbTransaction): refused where a test asks it, and where the
// open read made the engine refuse it at once, run again once the reads
// are ended, with the busy wait.
// `committed` is set when the statement was such a transaction of its own
// and changed rows: a save as much as a DbTransaction's commit. Such a
// write is refused, as a transaction's begin is, when the file at the
// connection's path is no longer the one it has open.
bool runPrepared(const Db &db, QSqlQuery &q, bool &committed)
{
    committed = false;
    sqlite3_stmt *own = statementOf(q);
    sqlite3 *h = own ? sqlite3_db_handle(own) : nullptr;
    const bool writesAlone = h && !sqlite3_stmt_readonly(own) && sqlite3_get_autocommit(h);
    // A BEGIN writes nothing: the transaction it opens checks the file once
    // it holds the lock.
    if (writesAlone && sqlite3_strnicmp(sqlite3_sql(own), "BEGIN", 5) != 0)
        db.refuseWriteIfReplaced();
    if (writesAlone && g_refuseOpenReads) {
        const std::vector<sqlite3_stmt *> open = readsInProgress(h, own);
        if (!open.empty())
            throw openReadError(open.front());
    }
    std::optional<DbWriteTurn> turn;
    if (writesAlone)
        turn.emplace(db, h);
    const int changesBefore = writesAlone ? sqlite3_total_changes(h) : 0;
    const bool begins = own && !writesAlone && !sqlite3_stmt_busy(own);
    // A read that begins the connection's read of the file is checked as
    // Db::step checks one (the driver steps its first row in exec()).
    const auto ran = [&] {
        if (begins && DbReadCheck::opens(db, h, own))
            DbReadCheck::before(db, h);
        if (!q.exec())
            return false;
        committed = writesAlone && sqlite3_get_autocommit(h) && sqlite3_total_changes(h) != changesBefore;
        if (begins)
            DbWriteTurn::readBegan(db, h);
        // A read that gave no row has ended.
        if (begins && !sqlite3_stmt_busy(own))
            DbReadCheck::ended(db, h);
        return true;
    };
    if (ran())
        return true;
    if (!writesAlone || (q.lastError().nativeErrorCode().toInt() & 0xff) != SQLITE_BUSY)
        return false;
    const std::vector<sqlite3_stmt *> open = readsInProgress(h, own);
    if (open.empty())
        return false;
    for (sqlite3_stmt *st : open)
        endRead(st);
    return ran();
}

}  // namespace

namespace {
void bindAll(QSqlQuery &q, const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &p = params.at(i);
        // A null QString binds as '' (see DbValue::text); other nulls stay NULL.
        if (p.typeId() == QMetaType::QString && p.toString().isNull())
            q.bindValue(i, QString(""));
        else
            q.bindValue(i, p);
    }
}
}  // namespace

QSqlQuery Db::query(const QString &sql, const QVariantList &params) const
{
    const QSqlDatabase db = database();
    if (!m_self)
        m_self = std::make_shared<const Db *>(this);
    QSqlQuery q(new EndableResult(db.driver(), db.driver()->createResult(), m_self));
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        // Preparing reads the file's layout.
        readEnded(handle(), nullptr, q.lastError().nativeErrorCode().toInt());
        throw errorFrom(q.lastError(), sql);
    }
    bindAll(q, params);
    bool committed = false;
    const bool ran = runPrepared(*this, q, committed);
    DbEndWait(&m_wait);
    if (!ran) {
        const DbError e = errorFrom(q.lastError(), sql);
        q = QSqlQuery();
        failed(e, e.number());
    }
    if (committed) {
        afterSave();
        SaveNotice::Committed(*this);
    }
    return q;
}

qint64 Db::execKept(const QString &sql, const QVariantList &params) const
{
    // Inside a transaction the write is the transaction's own (its file was
    // checked as it began, its commit is checked by the hook): it is run on
    // the engine, which spares the driver's binding of every value by name.
    sqlite3 *h = handle();
    if (h && sqlite3_get_autocommit(h) == 0) {
        if (sqlite3_stmt *st = keptStatement(sql); st && bindKept(st, params)) {
            int rc;
            while ((rc = step(st)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE)
                failedKept(st, sqlite3_reset(st), sql);
            const qint64 changed = sqlite3_changes64(h);
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            return changed;
        }
    }
    const QSqlDatabase db = database();
    if (!m_statements)
        m_statements = std::make_shared<StatementCache>();
    QHash<QString, QSqlQuery> &writes = m_statements->writes;
    auto it = writes.find(sql);
    if (it == writes.end()) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw errorFrom(q.lastError(), sql);
        // The texts a program writes with are few; a caller making a new
        // one each time must not grow the cache without end.
        if (writes.size() >= 256)
            writes.clear();
        it = writes.insert(sql, q);
    }
    QSqlQuery &q = it.value();
    bindAll(q, params);
    bool committed = false;
    const bool ran = runPrepared(*this, q, committed);
    DbEndWait(&m_wait);
    if (!ran) {
        const DbError e = errorFrom(q.lastError(), sql);
        q.finish();
        failed(e, e.number());
    }
    const qint64 changed = q.numRowsAffected();
    q.finish();
    if (committed) {
        afterSave();
        SaveNotice::Committed(*this);
    }
    return changed;
}

qint64 Db::exec(const QString &sql, const QVariantList &params) const
{
    QSqlQuery q = query(sql, params);
    return q.numRowsAffected();
}

QVariant Db::scalar(const QString &sql, const QVariantList &params) const
{
    QSqlQuery q = query(sql, params);
    if (q.next())
        return q.value(0);
    return {};
}

void Db::execScript(const QString &script) const
{
    sqlite3 *h = handle();
    if (!h)
        throw DbError(-1, QStringLiteral("No SQLite handle"));
    // A script writes as any statement does: never into a file that went.
    if (!m_readOnly)
        refuseWriteIfReplaced();
    std::optional<DbWriteTurn> turn;
    if (!m_readOnly && sqlite3_get_autocommit(h))
        turn.emplace(*this, h);
    const int changesBefore = sqlite3_total_changes(h);
    char *err = nullptr;
    const QByteArray utf8 = script.toUtf8();
    const int rc = sqlite3_exec(h, utf8.constData(), nullptr, nullptr, &err);
    turn.reset();
    DbEndWait(&m_wait);
    if (rc != SQLITE_OK) {
        const int code = sqlite3_errcode(h);
        QString text = QString::fromUtf8(err ? err : "script failed");
        sqlite3_free(err);
        failed(DbError(code, text), code);
    }
    if (!m_readOnly && sqlite3_get_autocommit(h) && sqlite3_total_changes(h) != changesBefore)
        afterSave();
}

static QString quoteIdent(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

qint64 Db::NextIdMaxPlusOne(const QString &table, const QString &column) const
{
    const QVariant v = scalar(QStringLiteral("SELECT coalesce(max(%1), 0) FROM %2")
                                  .arg(quoteIdent(column), quoteIdent(table)));
    return v.toLongLong() + 1;
}

bool Db::tableExists(const QString &table) const
{
    // Asked on every save by the writers of tables an older file may lack.
    return scalarKept(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"),
                      {table})
               .toInt() > 0;
}

bool Db::columnExists(const QString &table, const QString &column) const
{
    for (const QString &c : columns(table))
        if (c.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList Db::tables() const
{
    QStringList out;
    QSqlQuery q = query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList Db::columns(const QString &table) const
{
    QStringList out;
    QSqlQuery q = query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    while (q.next())
        out << q.value(0).toString();
    return out;
}

int Db::schemaVersion() const
{
    return scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

void Db::setSchemaVersion(int version) const
{
    exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

void DbTransaction::SetOpenReadsRefused(bool on)
{
    g_refuseOpenReads = on;
}

bool DbTransaction::OpenReadsRefused()
{
    return g_refuseOpenReads;
}

QStringList DbTransaction::OpenReads(const Db &db)
{
    QStringList out;
    if (sqlite3 *h = db.isOpen() ? db.handle() : nullptr)
        for (sqlite3_stmt *st : readsInProgress(h))
            out << statementText(st);
    return out;
}

DbTransaction::DbTransaction(const Db &db) : m_db(db)
{
    int &depth = savepointDepth()[db.connectionName()];
    // The outermost transaction of a connection that is not already inside
    // one (a script may have opened one by hand) takes the write lock now;
    // a read-only connection has no lock to take.
    sqlite3 *h = depth == 0 ? db.handle() : nullptr;
    const bool outermost = h && sqlite3_get_autocommit(h) != 0;
    ++depth;
    if (!outermost)
        m_savepoint = QStringLiteral("sp%1").arg(depth);
    if (outermost)
        changesAtBegin()[db.connectionName()] = sqlite3_total_changes(h);
    const QString name = db.connectionName();
    try {
        if (outermost && !db.isReadOnly()) {
            // The file is checked once, inside the lock (below); a connection
            // that let a replaced file go says so before it tries.
            db.refuseWriteIfLetGo();
            try {
                const DbWriteTurn turn(db, h);
                db.letWaiterFirst();
                beginWrite(h);
            } catch (const DbError &e) {
                // A file cut and written anew under the connection may read
                // as damaged before anything is written.
                if (!e.busy())
                    db.refuseWriteIfNotOurs();
                throw;
            }
            // Inside the write lock: what this save reads and decides on is
            // read from the books this connection has open.
            db.refuseWriteIfNotOurs();
        } else if (outermost) {
            m_db.exec(QStringLiteral("BEGIN"));
        } else {
            m_db.exec(QStringLiteral("SAVEPOINT ") + m_savepoint);
        }
    } catch (...) {
        // A connection that let its replaced file go keeps no count.
        const auto it = savepointDepth().find(name);
        if (it != savepointDepth().end())
            --*it;
        throw;
    }
}

void DbTransaction::beginWrite(sqlite3 *h)
{
    const std::vector<sqlite3_stmt *> open = readsInProgress(h);
    if (!open.empty() && g_refuseOpenReads)
        throw openReadError(open.front());
    try {
        m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    } catch (const DbError &e) {
        if (!e.busy() || open.empty())
            throw;
    }
    // Refused at once, without the busy wait, because of the open read (or
    // because another counter committed since that read began): the reads
    // end here, and the write waits for the lock as any other.
    // A read of Db::query so ended fails at its next step, loudly.
    for (sqlite3_stmt *st : readsInProgress(h))
        endRead(st);
    m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
}

DbTransaction::~DbTransaction()
{
    if (!m_done) {
        try {
            if (m_savepoint.isEmpty()) {
                m_db.exec(QStringLiteral("ROLLBACK"));
            } else {
                m_db.exec(QStringLiteral("ROLLBACK TO ") + m_savepoint);
                m_db.exec(QStringLiteral("RELEASE ") + m_savepoint);
            }
        } catch (...) {
            // The connection is gone; nothing is left to undo.
        }
        // A connection that let its replaced file go keeps no count.
        const auto it = savepointDepth().find(m_db.connectionName());
        if (it != savepointDepth().end())
            --*it;
    }
}

void DbTransaction::commit()
{
    if (m_done)
        return;
    m_db.exec(m_savepoint.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + m_savepoint);
    m_done = true;
    --savepointDepth()[m_db.connectionName()];
    if (m_savepoint.isEmpty()) {
        sqlite3 *h = m_db.handle();
        const auto began = changesAtBegin().constFind(m_db.connectionName());
        const bool changed = h && began != changesAtBegin().constEnd() && sqlite3_total_changes(h) != *began;
        // A commit that changed no row (a layout, a setting of the file)
        // still moved the file's count of changes on, or its identity. A
        // read-only connection moved nothing.
        if (!m_db.isReadOnly())
            m_db.afterSave();
        if (changed)
            SaveNotice::Committed(m_db);
    }
}

namespace DbValue {

QVariant text(const QString &s)
{
    return s.isNull() ? QVariant(QString("")) : QVariant(s);
}

QString textColumn(const QString &column)
{
    return QStringLiteral("coalesce(%1,'')").arg(column);
}

QString toIsoDate(const QDate &d)
{
    if (!d.isValid())
        return {};
    // Written by hand for the years of four digits: every line a save
    // writes carries its date, and the format's parser costs more than the
    // rest of the line's text.
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return d.toString(QStringLiteral("yyyy-MM-dd"));
    const char16_t text[10] = {char16_t(u'0' + year / 1000),     char16_t(u'0' + year / 100 % 10),
                               char16_t(u'0' + year / 10 % 10),  char16_t(u'0' + year % 10),
                               u'-',                             char16_t(u'0' + month / 10),
                               char16_t(u'0' + month % 10),      u'-',
                               char16_t(u'0' + day / 10),        char16_t(u'0' + day % 10)};
    return QString(reinterpret_cast<const QChar *>(text), 10);
}

QVariant isoDate(const QDate &d)
{
    return d.isValid() ? QVariant(toIsoDate(d)) : QVariant(QMetaType(QMetaType::QString));
}

QString toIsoDateTime(const QDateTime &dt)
{
    return dt.isValid() ? dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QDate fromStoredDate(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return {};
    // The stored form, read without a format parser (lists read a date per row).
    if (s.size() >= 10 && s.at(4) == u'-' && s.at(7) == u'-') {
        int part[3] = {0, 0, 0};
        bool digits = true;
        const int from[3] = {0, 5, 8}, len[3] = {4, 2, 2};
        for (int k = 0; k < 3 && digits; ++k)
            for (int i = 0; i < len[k]; ++i) {
                const QChar ch = s.at(from[k] + i);
                if (!ch.isDigit()) {
                    digits = false;
                    break;
                }
                part[k] = part[k] * 10 + ch.digitValue();
            }
        if (digits && (s.size() == 10 || !s.at(10).isDigit())) {
            const QDate iso(part[0], part[1], part[2]);
            if (iso.isValid())
                return iso;
        }
    }
    QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (d.isValid())
        return d;
    static const char *const forms[] = {"dd-MM-yyyy", "dd/MM/yyyy", "d-M-yyyy", "d/M/yyyy"};
    for (const char *f : forms) {
        d = QDate::fromString(s, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    // dd-MMM-yy with English month names, whatever the locale.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})[-/ ]([A-Za-z]{3})[-/ ](\\d{2}|\\d{4})$"));
    const auto m = re.match(s);
    if (m.hasMatch()) {
        static const QStringList months = {"jan", "feb", "mar", "apr", "may", "jun",
                                           "jul", "aug", "sep", "oct", "nov", "dec"};
        const int month = months.indexOf(m.captured(2).toLower()) + 1;
        int year = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            year += (year < 30) ? 2000 : 1900;
        if (month > 0)
            return QDate(year, month, m.captured(1).toInt());
    }
    return {};
}

QDateTime fromStoredDateTime(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    const QString s = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (dt.isValid())
        return dt;
    const QDate d = fromStoredDate(v);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

}  // namespace DbValue

namespace DbPattern {

QString toRegex(const QString &p)
{
    QString rx = QStringLiteral("^");
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p.at(i);
        if (c == QLatin1Char('*')) {
            rx += QStringLiteral(".*");
        } else if (c == QLatin1Char('?')) {
            rx += QLatin1Char('.');
        } else if (c == QLatin1Char('#')) {
            rx += QStringLiteral("[0-9]");
        } else if (c == QLatin1Char('[')) {
            const int close = p.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0) {
                rx += QStringLiteral("\\[");
                continue;
            }
            QString body = p.mid(i + 1, close - i - 1);
            i = close;
            if (body.size() == 1) {  // [*], [?], [#], [[] are literal characters
                rx += QRegularExpression::escape(body);
                continue;
            }
            QString cls = QStringLiteral("[");
            int j = 0;
            if (body.startsWith(QLatin1Char('!'))) {
                cls += QLatin1Char('^');
                j = 1;
            }
            for (; j < body.size(); ++j) {
                const QChar b = body.at(j);
                if (b == QLatin1Char('-') && j > 0 && j + 1 < body.size())
                    cls += QLatin1Char('-');
                else if (b == QLatin1Char('\\') || b == QLatin1Char('^') || b == QLatin1Char(']') ||
                         b == QLatin1Char('[') || b == QLatin1Char('-'))
                    cls += QLatin1Char('\\') + QString(b);
                else
                    cls += b;
            }
            rx += cls + QLatin1Char(']');
        } else if (c.isHighSurrogate() && i + 1 < p.size() && p.at(i + 1).isLowSurrogate()) {
            // A character beyond the Basic Multilingual Plane is two UTF-16
            // units; escaping each alone would leave half a character.
            rx += QStringLiteral("\\x{%1}").arg(QChar::surrogateToUcs4(c, p.at(i + 1)), 0, 16);
            ++i;
        } else {
            rx += QRegularExpression::escape(QString(c));
        }
    }
    rx += QLatin1Char('$');
    return rx;
}

bool matches(const QString &pattern, const QString &value)
{
    static thread_local QHash<QString, QRegularExpression> cache;
    auto it = cache.find(pattern);
    if (it == cache.end()) {
        if (cache.size() > 256)
            cache.clear();
        it = cache.insert(pattern, QRegularExpression(toRegex(pattern),
                                                      QRegularExpression::CaseInsensitiveOption |
                                                          QRegularExpression::DotMatchesEverythingOption));
    }
    return it->match(value).hasMatch();
}

QString literal(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('['))
            out += QLatin1Char('[') + QString(c) + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

QString prefix(const QString &text)
{
    return literal(text) + QLatin1Char('*');
}

QString likeLiteral(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

}  // namespace DbPattern
