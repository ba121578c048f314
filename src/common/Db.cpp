#include "common/Db.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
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
#include <fcntl.h>
#include <map>
#include <algorithm>
#include <mutex>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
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

namespace {

// The wait of one lock asked for, on the thread that asks: the engine calls
// the handler with count 0 at the first refusal of each lock it asks for.
thread_local qint64 t_busySince = 0;
thread_local quint32 t_busyJitter = 0;

qint64 monotonicNs()
{
    timespec ts {};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Tries again every 1 to 2 ms (the jitter keeps two waiters from meeting at
// every try) until the timeout has passed since the first refusal. A program
// that saves back to back leaves the lock free only for moments between its
// saves; a waiter that sleeps ever longer between its tries, as the engine's
// own wait does, wakes up while the lock is held again and is refused at the
// end of its wait.
int shortBusyWait(void *timeout, int count)
{
    const qint64 timeoutNs = qint64(reinterpret_cast<quintptr>(timeout)) * 1000000;
    const qint64 now = monotonicNs();
    if (count == 0)
        t_busySince = now;
    const qint64 left = t_busySince + timeoutNs - now;
    if (left <= 0)
        return 0;
    if (t_busyJitter == 0)
        t_busyJitter = QRandomGenerator::global()->generate() | 1;
    t_busyJitter ^= t_busyJitter << 13;
    t_busyJitter ^= t_busyJitter >> 17;
    t_busyJitter ^= t_busyJitter << 5;
    const qint64 sleepNs = std::min<qint64>(left, 1000000 + qint64(t_busyJitter % 1000000));
    const timespec ts{time_t(sleepNs / 1000000000), long(sleepNs % 1000000000)};
    ::nanosleep(&ts, nullptr);
    return 1;
}

// Network file systems, where a lock's holder may be on any computer.
bool onNetworkFileSystem(int fd)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0)
        return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x65735546:  // FUSE (sshfs and others)
    case 0x01021997:  // 9P
    case 0x00C36400:  // Ceph
    case 0x01161970:  // GFS2
    case 0x7461636F:  // OCFS2
    case 0x5346414F:  // AFS
    case 0x6B414653:  // kAFS
    case 0x73757245:  // Coda
    case 0x0BD00BD0:  // Lustre
    case 0x47504653:  // GPFS
        return true;
    default:
        return false;
    }
}

// Whether the engine's lock on the file is held by another program of this
// computer: the file is on a local disk and the holder of the lock bytes
// (the pending, reserved and shared bytes) is a process here, not the
// server of a folder this computer shares with others.
bool lockHeldOnThisComputer(int fd)
{
    if (fd < 0 || onNetworkFileSystem(fd))
        return false;
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0x40000000;
    l.l_len = 2 + 510;
    if (::fcntl(fd, F_GETLK, &l) != 0 || l.l_type == F_UNLCK || l.l_pid <= 0)
        return false;
    QFile comm(QStringLiteral("/proc/%1/comm").arg(l.l_pid));
    if (comm.open(QIODevice::ReadOnly)) {
        const QByteArray name = comm.readAll().trimmed();
        if (name == "smbd" || name == "nfsd" || name == "lockd" || name.startsWith("ksmbd"))
            return false;
    }
    return true;
}

}  // namespace

void DbWaitForLocks(sqlite3 *handle, int timeoutMs)
{
    if (!handle)
        return;
    if (timeoutMs <= 0)
        sqlite3_busy_handler(handle, nullptr, nullptr);
    else
        sqlite3_busy_handler(handle, &shortBusyWait, reinterpret_cast<void *>(quintptr(timeoutMs)));
}

QString DbBusyTextFor(const QString &path, int fd)
{
    if (fd >= 0)
        return lockHeldOnThisComputer(fd) ? DbError::busyTextOnThisComputer() : DbError::busyText();
    // Asked on the program's one descriptor of the file, never on one
    // opened and closed beside the engine's.
    const DbFileHold hold(path);
    return hold.held() && lockHeldOnThisComputer(hold.descriptor()) ? DbError::busyTextOnThisComputer()
                                                                    : DbError::busyText();
}

void Db::setBusyWaitMs(int ms) const
{
    DbWaitForLocks(handle(), ms);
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
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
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

Db::FileId Db::idOf(const QString &path)
{
    FileId id;
    struct stat st {};
    if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        id.known = true;
        id.dev = quint64(st.st_dev);
        id.ino = quint64(st.st_ino);
    }
    return id;
}

bool Db::fileStillAtPath() const
{
    return !m_file.known || idOf(m_path) == m_file;
}

void Db::throwReplaced() const
{
    throw DbError(kReplacedFileError,
                  QStringLiteral("The books were restored or replaced since they were opened here: %1 is no longer the "
                                 "file this program has open, so nothing was saved. Close the company and open it again.")
                      .arg(m_replaced.isEmpty() ? m_path : m_replaced));
}

void Db::refuseWriteIfLetGo() const
{
    if (!m_replaced.isEmpty())
        throwReplaced();
}

void Db::refuseWriteIfReplaced() const
{
    refuseWriteIfLetGo();
    if (fileStillAtPath())
        return;
    letGo();
    throwReplaced();
}

namespace {

// The byte of the file whose shared lock says "open here". It lies in the
// page the engine keeps free for its own locks, beyond the bytes it locks.
constexpr off_t kOpenMarkByte = 0x40000000 + 0x300;

int openMarkLock(int fd, short type, int cmd)
{
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = kOpenMarkByte;
    l.l_len = 1;
    const int rc = ::fcntl(fd, cmd, &l);
    return rc == 0 && cmd == F_OFD_GETLK ? (l.l_type == F_UNLCK ? 0 : 1) : rc;
}

// The files the program holds, by device and inode: one descriptor each and
// the number of its holders. A descriptor opened of a name that meanwhile
// led to a file held already stays open with that file until it is let go.
struct HeldFile {
    int fd = -1;
    int holders = 0;
    int connections = 0;  // the holders that are connections of Db
    std::vector<int> spare;
};
using HeldKey = std::pair<quint64, quint64>;

// Never destroyed: a connection held by an object of static storage (the
// open company's) lets its file go after every such registry would have
// gone at the program's exit.
std::mutex &heldMutex()
{
    static auto *m = new std::mutex;
    return *m;
}

std::map<HeldKey, HeldFile> &heldFiles()
{
    static auto *files = new std::map<HeldKey, HeldFile>;
    return *files;
}

// What the check of a commit reads of the file's header: whether it is a
// database at all, the engine's count of the changes committed to it and
// the identity of its books.
struct Header {
    bool database = false;
    bool log = false;  // kept in the log's mode: its commits go into the log, not the header
    quint32 changes = 0, identity = 0;
};

quint32 bigEndian32(const unsigned char *b)
{
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

Header readHeader(int fd)
{
    Header h;
    unsigned char b[100];
    if (fd < 0 || ::pread(fd, b, sizeof b, 0) != ssize_t(sizeof b) || std::memcmp(b, "SQLite format 3", 16) != 0)
        return h;
    h.database = true;
    h.log = b[18] == 2 || b[19] == 2;
    h.changes = bigEndian32(b + 24);
    h.identity = bigEndian32(b + 68);
    return h;
}

quint32 newIdentity(quint32 besides)
{
    quint32 id = 0;
    while (id == 0 || id == besides)
        id = QRandomGenerator::system()->generate();
    return id;
}

}  // namespace

void GiveDatabaseBytesNewIdentity(QByteArray &bytes)
{
    if (bytes.size() < 100 || std::memcmp(bytes.constData(), "SQLite format 3", 16) != 0)
        return;
    const quint32 id = newIdentity(bigEndian32(reinterpret_cast<const unsigned char *>(bytes.constData()) + 68));
    for (int i = 0; i < 4; ++i)
        bytes[68 + i] = char((id >> (24 - 8 * i)) & 0xff);
}

DbFileHold::DbFileHold(const QString &path, bool connection)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    std::lock_guard<std::mutex> lock(heldMutex());
    auto &files = heldFiles();
    auto it = files.find({quint64(st.st_dev), quint64(st.st_ino)});
    if (it == files.end()) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat at {};
        if (::fstat(fd, &at) != 0) {
            // Never the case for an open descriptor; it stays open rather
            // than risk closing one of a file held.
            return;
        }
        const HeldKey key{quint64(at.st_dev), quint64(at.st_ino)};
        it = files.find(key);
        if (it != files.end()) {
            it->second.spare.push_back(fd);
        } else {
            it = files.emplace(key, HeldFile{fd, 0, {}}).first;
            openMarkLock(fd, F_RDLCK, F_OFD_SETLK);
        }
    }
    ++it->second.holders;
    if (connection)
        ++it->second.connections;
    m_connection = connection;
    m_fd = it->second.fd;
    m_dev = it->first.first;
    m_ino = it->first.second;
}

DbFileHold::~DbFileHold()
{
    if (m_fd < 0)
        return;
    std::lock_guard<std::mutex> lock(heldMutex());
    auto &files = heldFiles();
    const auto it = files.find({m_dev, m_ino});
    if (it == files.end())
        return;
    if (m_connection)
        --it->second.connections;
    if (--it->second.holders > 0)
        return;
    for (const int fd : it->second.spare)
        ::close(fd);
    ::close(it->second.fd);
    files.erase(it);
}

int DbFileHold::connections() const
{
    if (m_fd < 0)
        return 0;
    std::lock_guard<std::mutex> lock(heldMutex());
    const auto it = heldFiles().find({m_dev, m_ino});
    return it == heldFiles().end() ? 0 : it->second.connections;
}

bool DbFileHold::copyTo(const QString &path) const
{
    if (m_fd < 0)
        return false;
    // Written under a working name and given its own only once whole and on
    // the disk: a copy killed midway never passes for the file. The name is
    // taken by a link, which refuses a name already there, as the copy
    // always has.
    const QByteArray name = QFile::encodeName(path);
    const QByteArray part = name + ".part";
    ::unlink(part.constData());
    const int out = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0)
        return false;
    std::vector<char> buf(1 << 20);
    off_t at = 0;
    bool ok = true;
    for (;;) {
        const ssize_t n = ::pread(m_fd, buf.data(), buf.size(), at);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buf.data() + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            done += w > 0 ? w : 0;
        }
        if (!ok)
            break;
        at += n;
    }
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    ok = ok && ::link(part.constData(), name.constData()) == 0;
    ::unlink(part.constData());
    return ok;
}

bool Db::OpenElsewhere(const QString &path)
{
    // Asked on the program's own descriptor of the file: the mark it holds
    // there is no other program's, and no descriptor of a file this program
    // has open is closed by the asking. A connection of this program that
    // has the file open is one elsewhere too.
    const DbFileHold hold(path);
    return hold.held() && (hold.connections() > 0 || openMarkLock(hold.descriptor(), F_WRLCK, F_OFD_GETLK) == 1);
}

void Db::PlayBackJournal(const QString &path, int busyTimeoutMs)
{
    // The engine keeps the journal beside the file a link leads to.
    QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char *real = ::realpath(name.constData(), nullptr)) {
            name = real;
            ::free(real);
        }
    }
    if (::stat((name + "-journal").constData(), &st) != 0)
        return;
    const DbFileHold hold(path);
    if (!hold.held())
        return;
    sqlite3 *h = nullptr;
    if (sqlite3_open_v2(name.constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        DbWaitForLocks(h, busyTimeoutMs);
        // The read's lock is where the engine finds the journal hot (no
        // saving connection holds the file) and plays it back.
        sqlite3_exec(h, "PRAGMA query_only=1; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    sqlite3_close(h);
}

// A commit of the connection, whatever began it, writes only into the file
// this connection has open: the file at the name is still that file, and its
// header says it holds the same books at the same or a later save.
int Db::commitHook(void *self)
{
    const Db *db = static_cast<const Db *>(self);
    if (db->fileIsStillOurs())
        return 0;
    db->m_commitRefused = true;
    return 1;
}

bool Db::fileIsStillOurs() const
{
    if (!m_hold || !m_hold->held())
        return true;
    if (!(idOf(m_path) == m_file))
        return false;
    const Header h = readHeader(m_hold->descriptor());
    if (!h.database)
        return false;
    // In the log's mode the header in the file is the one last folded in:
    // the commits since, this connection's among them, are in the log.
    if (h.log)
        return true;
    if (m_identity != 0 && h.identity != m_identity && (m_newIdentity == 0 || h.identity != m_newIdentity))
        return false;
    return qint32(h.changes - m_seenChanges) >= 0;
}

// After a commit of this connection: the changes it counted are the least
// the file may count from now on.
void Db::afterSave() const
{
    if (!m_hold || !m_hold->held())
        return;
    const Header h = readHeader(m_hold->descriptor());
    if (!h.database)
        return;
    if (h.log)
        return;
    // A connection that met the file in the log's mode, before its books
    // had an identity, takes the one its header carries once back.
    if (m_identity == 0)
        m_identity = h.identity;
    if (m_newIdentity != 0 && h.identity == m_newIdentity)
        m_identity = m_newIdentity;
    if (h.identity == m_identity && qint32(h.changes - m_seenChanges) > 0)
        m_seenChanges = h.changes;
}

void Db::refuseWriteIfNotOurs() const
{
    if (fileIsStillOurs())
        return;
    letGo();
    throwReplaced();
}

// A statement of the connection failed: a commit the check refused, or a
// file read as damaged that is no longer the one open here, is the replaced
// file's error; anything else is the engine's own.
void Db::failed(const DbError &error, int code) const
{
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY && !m_commitRefused)
        throw DbError(code, m_hold && m_hold->held() ? DbBusyTextFor(m_path, m_hold->descriptor()) : DbError::busyText());
    if (m_commitRefused || ((primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) && !fileIsStillOurs())) {
        letGo();
        throwReplaced();
    }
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

void Db::giveNewIdentity() const
{
    const quint32 id = newIdentity(m_identity);
    struct Pending {
        const Db &db;
        ~Pending() { db.m_newIdentity = 0; }
    } pending{*this};
    DbTransaction t(*this);
    m_newIdentity = id;
    exec(QStringLiteral("PRAGMA application_id = %1").arg(qint32(id)));
    t.commit();
}

// The connection lets its file go.
void Db::letGo() const
{
    const QString path = m_path;
    qWarning("The books at %s were replaced while open here; they are let go", qPrintable(path));
    const_cast<Db *>(this)->close();
    m_replaced = path;
}

namespace {
QString &networkFolderForTests()
{
    static QString folder;
    return folder;
}

DbError logInUse(const QString &path)
{
    return DbError(Db::kLogInUseError,
                   QStringLiteral("%1 is kept open with a log beside it by an earlier release of the program on another "
                                  "counter, which counters on other computers can't share: quit the earlier release on "
                                  "every other counter and open it again here.")
                       .arg(path));
}
}  // namespace

void Db::SetNetworkFolderForTests(const QString &folder)
{
    networkFolderForTests() = folder.isEmpty() ? QString() : QDir::cleanPath(folder) + QLatin1Char('/');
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
    for (int replaced = 0;;) {
        const FileId before = idOf(path);
        if (!openOnce(path, create, readOnly)) {
            // Still in the log's mode on a network folder: another counter
            // of this release is opening it too. Each opener lets go and
            // tries again after a moment of its own, so that one of two
            // opening at once takes it.
            close();
            if (waited.elapsed() >= m_busyUsed)
                throw logInUse(path);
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
        if (m_hold->held()) {
            m_file.known = true;
            m_file.dev = m_hold->device();
            m_file.ino = m_hold->inode();
        }
        configure();
        DbWaitForLocks(handle(), m_busyUsed);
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
                throw logInUse(path);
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

// The rollback journal, for every counter on every folder: a counter on a
// network folder needs no memory shared with the others, only the file
// system's locks, and a file at the name is read as itself by the next
// opener, as nothing of another file lies beside it between saves. The
// switch out of the log's mode needs every other connection gone; while
// another program holds the file so, on this computer the file is kept in
// the log's mode as found (the engine's shared memory serves every program
// of one computer), and on a network folder the open is refused, or tried
// again while it is only another opener of this release (it holds the open
// mark, which an earlier release never takes).
Db::Journal Db::useRollbackJournal()
{
    m_inLog = false;
    if (!m_hold || !m_hold->held() || sqlite3_db_readonly(handle(), "main") == 1)
        return Journal::Rollback;
    sqlite3 *h = handle();
    // Refused at once by another's hold: waiting can't end an earlier
    // release's, which lasts as long as it runs.
    DbWaitForLocks(h, 0);
    QSqlQuery q(database());
    const bool rollback = q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) && q.next() &&
                          q.value(0).toString().compare(QStringLiteral("delete"), Qt::CaseInsensitive) == 0;
    q.finish();
    DbWaitForLocks(h, m_busyUsed);
    // A log still beside the file after the switch (made by an opener in the
    // log's mode meanwhile) would take every connection back into the log's
    // mode at its next read: the open is tried again, and that open's switch
    // folds the log in and removes it, or finds the file held in the log.
    const char *main = sqlite3_db_filename(h, "main");
    struct stat st {};
    if (rollback && !(main && *main && ::stat(sqlite3_filename_wal(main), &st) == 0))
        return Journal::Rollback;
    if (rollback)
        return Journal::TryAgain;
    const int fd = m_hold->descriptor();
    const QString &network = networkFolderForTests();
    if (!onNetworkFileSystem(fd) && (network.isEmpty() || !m_path.startsWith(network))) {
        m_inLog = true;
        return Journal::KeptInLog;
    }
    return openMarkLock(fd, F_WRLCK, F_OFD_GETLK) == 1 ? Journal::TryAgain : Journal::Refused;
}

// A connection kept in the log's mode takes the file into the rollback
// journal as it closes, when it is the program's last connection of the
// file and no other program holds it (the switch is refused at once
// otherwise, and the last of them takes it there, or the next opener). A
// file no longer at the name is left alone: the log beside the name may be
// another file's.
void Db::leaveLogIfAlone()
{
    if (!m_inLog || !m_replaced.isEmpty() || !m_hold || !m_hold->held() || m_hold->connections() != 1 ||
        !fileStillAtPath())
        return;
    m_inLog = false;
    sqlite3 *h = isOpen() ? handle() : nullptr;
    if (!h || sqlite3_get_autocommit(h) == 0)
        return;
    DbWaitForLocks(h, 0);
    sqlite3_exec(h, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
}

// The books' identity and the changes the file counts as this connection
// opens it; a file opened for writing without an identity is given one,
// inside the write lock, so that two first openers agree on it.
void Db::takeIdentity()
{
    if (!m_hold || !m_hold->held())
        return;
    Header h = readHeader(m_hold->descriptor());
    // A file kept in the log's mode is given its identity once out of it.
    if (!m_readOnly && !m_inLog && (!h.database || h.identity == 0) && sqlite3_db_readonly(handle(), "main") == 0) {
        exec(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            if (scalar(QStringLiteral("PRAGMA application_id")).toLongLong() == 0)
                exec(QStringLiteral("PRAGMA application_id = %1").arg(qint32(newIdentity(0))));
            exec(QStringLiteral("COMMIT"));
        } catch (...) {
            try {
                exec(QStringLiteral("ROLLBACK"));
            } catch (const DbError &) {
            }
            throw;
        }
        h = readHeader(m_hold->descriptor());
    }
    m_identity = h.identity;
    m_seenChanges = h.changes;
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

namespace {

bool g_refuseOpenReads = false;

// Before a write of the connection reads what it decides on: the pages the
// engine keeps of the file are let go, so that the write reads them from the
// file under its lock. The engine keeps them for as long as the file's count
// of changes is the one it saw, and another file copied over this one in
// place with as many saves since the two parted counts the same: its pages
// would be written back over the copy, mixing the two. Read from the file,
// the books stay whole, the copy with the save. Pages a read still open on
// the connection holds stay.
void readFileAfresh(sqlite3 *h)
{
    sqlite3_db_release_memory(h);
}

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
    EndableResult(const QSqlDriver *driver, QSqlResult *inner) : QSqlResult(driver), m_inner(inner)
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
        if (!ok)
            QSqlResult::setLastError(Inner::of_lastError(m_inner));
        return ok;
    }
    QSqlResult *m_inner;
    QString m_endedRead;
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
    if (writesAlone)
        readFileAfresh(h);
    const int changesBefore = writesAlone ? sqlite3_total_changes(h) : 0;
    const auto ran = [&] {
        if (!q.exec())
            return false;
        committed = writesAlone && sqlite3_get_autocommit(h) && sqlite3_total_changes(h) != changesBefore;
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
    QSqlQuery q(new EndableResult(db.driver(), db.driver()->createResult()));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw errorFrom(q.lastError(), sql);
    bindAll(q, params);
    bool committed = false;
    if (!runPrepared(*this, q, committed)) {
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
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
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
    if (!runPrepared(*this, q, committed)) {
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
    if (!m_readOnly && sqlite3_get_autocommit(h))
        readFileAfresh(h);
    const int changesBefore = sqlite3_total_changes(h);
    char *err = nullptr;
    const QByteArray utf8 = script.toUtf8();
    if (sqlite3_exec(h, utf8.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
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
                readFileAfresh(h);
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
