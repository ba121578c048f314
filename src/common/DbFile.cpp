// The program's rules for its database files, beside the connection of Db
// that follows them: the one descriptor the program keeps of each file and
// the open mark it carries (DbFileHold), the wait for another program's lock
// and who holds it, the file at the name and the books' identity in the
// header, the check of every commit, the journal a killed save left played
// back, the earlier release's log shared or refused, the engine's pages
// read afresh before a write or a read where the file changed unseen, and
// the spans of the engine's read lock watched for a file written over
// beneath a read.

#include "common/DbFile.h"

#include "common/Db.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtSql/QSqlQuery>
#include <sqlite3.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// How often a waiter tries the lock again: every `least` to twice that
// (the jitter keeps two waiters from meeting at every try).
struct BusyPace {
    qint64 leastNs;
};
// Any handle's wait, and a write's once it has waited a while.
constexpr BusyPace kEveryMs{1000000};
// A write of a connection in its first moments of waiting: another
// program's save that lets it go first polls for it to take the lock, so it
// tries often until then.
constexpr BusyPace kWriteFirstMoments{200000};
constexpr qint64 kFirstMomentsNs = 20000000;
// A read of a connection: a save keeps a reader out only while it commits,
// and a reader that comes back at once holds the file again as the next
// save is about to commit, which then waits for the whole of the read; the
// reader gains little by it.
constexpr BusyPace kRead{4000000};

// Tries again at the pace given until the timeout has passed since the
// first refusal. A program that saves back to back leaves the lock free
// only for moments between its saves; a waiter that sleeps ever longer
// between its tries, as the engine's own wait does, wakes up while the lock
// is held again and is refused at the end of its wait.
int busyWaitAt(qint64 timeoutMs, int count, BusyPace (*pace)(qint64 waitedNs, const void *), const void *who)
{
    const qint64 timeoutNs = timeoutMs * 1000000;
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
    const qint64 least = pace(now - t_busySince, who).leastNs;
    const qint64 sleepNs = std::min<qint64>(left, least + qint64(t_busyJitter % quint32(least)));
    const timespec ts{time_t(sleepNs / 1000000000), long(sleepNs % 1000000000)};
    ::nanosleep(&ts, nullptr);
    return 1;
}

int shortBusyWait(void *timeout, int count)
{
    return busyWaitAt(qint64(reinterpret_cast<quintptr>(timeout)), count,
                      [](qint64, const void *) { return kEveryMs; }, nullptr);
}

// The program's marks on a file are shared locks of single bytes in the page
// the engine keeps free for its own locks, beyond the bytes it locks: one
// says "open here", the one beside it "a program waits for the lock", and
// the next "a connection of this release may have the file in the log's
// mode" (from its opening until it has taken the file into the rollback
// journal). The earlier release takes the open mark too, and never the
// third: it is what tells an opener of this release, which takes the file
// out of the log in a moment, from an earlier release that keeps it there.
// The fourth says "open here by a program that numbers the documents a shop
// issues in one series" (this release); held with the open mark, taken
// before it and let go after it. Every earlier release holds the open mark
// without it.
constexpr off_t kOpenMarkByte = 0x40000000 + 0x300;
constexpr off_t kWaitMarkByte = 0x40000000 + 0x301;
constexpr off_t kLogMarkByte = 0x40000000 + 0x302;
constexpr off_t kSeriesMarkByte = 0x40000000 + 0x303;

// Sets or lets go a mark (F_OFD_SETLK: 0 or -1), or tells whether another
// descriptor holds a lock that `type` would meet (F_OFD_GETLK: 1 or 0).
int markLock(int fd, off_t byte, short type, int cmd)
{
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = byte;
    l.l_len = 1;
    const int rc = ::fcntl(fd, cmd, &l);
    return rc == 0 && cmd == F_OFD_GETLK ? (l.l_type == F_UNLCK ? 0 : 1) : rc;
}

int waitMarkLock(int fd, short type, int cmd)
{
    return markLock(fd, kWaitMarkByte, type, cmd);
}

int openMarkLock(int fd, short type, int cmd)
{
    return markLock(fd, kOpenMarkByte, type, cmd);
}

int logMarkLock(int fd, short type, int cmd)
{
    return markLock(fd, kLogMarkByte, type, cmd);
}

int seriesMarkLock(int fd, short type, int cmd)
{
    return markLock(fd, kSeriesMarkByte, type, cmd);
}

// Whether the waiting connection holds the file's write lock already (it
// waits to commit, for the readers to let the file go).
bool holdsWriteLock(const DbBusyWait *w)
{
    return w->handle && sqlite3_txn_state(w->handle, "main") == SQLITE_TXN_WRITE;
}

int markedBusyWait(void *p, int count)
{
    auto *w = static_cast<DbBusyWait *>(p);
    // A write that holds the write lock already and waits to commit takes
    // no turn from anyone.
    if (count == 0 && w->writing && w->fd >= 0 && !w->marked && !holdsWriteLock(w))
        w->marked = waitMarkLock(w->fd, F_RDLCK, F_OFD_SETLK) == 0;
    const int more = busyWaitAt(w->timeoutMs, count, [](qint64 waitedNs, const void *p) {
        // A write waits for the lock, or commits and waits for the readers
        // to let the file go.
        const auto *wait = static_cast<const DbBusyWait *>(p);
        if (!wait->writing && !holdsWriteLock(wait))
            return kRead;
        return waitedNs < kFirstMomentsNs ? kWriteFirstMoments : kEveryMs;
    }, w);
    if (!more)
        DbEndWait(w);
    return more;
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

void DbWaitMarked(sqlite3 *handle, DbBusyWait *wait)
{
    if (!handle)
        return;
    wait->handle = handle;
    if (wait->timeoutMs <= 0)
        sqlite3_busy_handler(handle, nullptr, nullptr);
    else
        sqlite3_busy_handler(handle, &markedBusyWait, wait);
}

void DbEndWait(DbBusyWait *wait)
{
    if (!wait->marked)
        return;
    wait->marked = false;
    if (wait->fd >= 0)
        waitMarkLock(wait->fd, F_UNLCK, F_OFD_SETLK);
}

void DbLetWaiterFirst(int fd)
{
    if (fd < 0)
        return;
    for (int i = 0; i < 25 && waitMarkLock(fd, F_WRLCK, F_OFD_GETLK) == 1; ++i) {
        const timespec ts{0, 200000};
        ::nanosleep(&ts, nullptr);
    }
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

// The files the program holds, by device and inode: one descriptor each and
// the number of its holders. A descriptor opened of a name that meanwhile
// led to a file held already stays open with that file until it is let go.
struct HeldFile {
    int fd = -1;
    int holders = 0;
    int connections = 0;  // the holders that are connections of Db
    int mayKeepLog = 0;   // the connections that hold the log mark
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

DbFileHold::DbFileHold(const QString &path, bool connection) : DbFileHold(path, connection, connection) {}

DbFileHold::DbFileHold(const QString &path, bool connection, bool mayKeepLog)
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
            it = files.emplace(key, HeldFile{fd, 0, 0, 0, {}}).first;
            seriesMarkLock(fd, F_RDLCK, F_OFD_SETLK);
            openMarkLock(fd, F_RDLCK, F_OFD_SETLK);
        }
    }
    ++it->second.holders;
    if (connection)
        ++it->second.connections;
    if (mayKeepLog && it->second.mayKeepLog++ == 0)
        logMarkLock(it->second.fd, F_RDLCK, F_OFD_SETLK);
    m_connection = connection;
    m_mayKeepLog = mayKeepLog;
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
    if (m_mayKeepLog && --it->second.mayKeepLog == 0 && it->second.holders > 1)
        logMarkLock(it->second.fd, F_UNLCK, F_OFD_SETLK);
    if (--it->second.holders > 0)
        return;
    for (const int fd : it->second.spare)
        ::close(fd);
    // The open mark goes first: no moment shows it without the series mark.
    openMarkLock(it->second.fd, F_UNLCK, F_OFD_SETLK);
    ::close(it->second.fd);
    files.erase(it);
}

void DbFileHold::keepsNoLog()
{
    if (!m_mayKeepLog)
        return;
    m_mayKeepLog = false;
    std::lock_guard<std::mutex> lock(heldMutex());
    const auto it = heldFiles().find({m_dev, m_ino});
    if (it != heldFiles().end() && --it->second.mayKeepLog == 0)
        logMarkLock(it->second.fd, F_UNLCK, F_OFD_SETLK);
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

bool Db::earlierReleaseBeside() const
{
    if (!m_hold || !m_hold->held())
        return false;
    // Asked on the program's own descriptor, whose marks are no other's.
    const int fd = m_hold->descriptor();
    return openMarkLock(fd, F_WRLCK, F_OFD_GETLK) == 1 && seriesMarkLock(fd, F_WRLCK, F_OFD_GETLK) == 0;
}

bool Db::earlierReleaseNewlyBeside() const
{
    const bool seen = earlierReleaseBeside();
    const bool newly = seen && !m_earlierSeen;
    m_earlierSeen = seen;
    return newly;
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
    notePages(handle());
}

void Db::refuseWriteIfNotOurs() const
{
    if (fileIsStillOurs())
        return;
    letGo();
    throwReplaced();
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
int g_refusedSwitchPauseMs = 0;
}  // namespace

DbError DbFile::LogInUse(const QString &path)
{
    return DbError(Db::kLogInUseError,
                   QStringLiteral("%1 is kept open with a log beside it by an earlier release of the program on another "
                                  "counter, which counters on other computers can't share: quit the earlier release on "
                                  "every other counter and open it again here.")
                       .arg(path));
}

void Db::SetNetworkFolderForTests(const QString &folder)
{
    networkFolderForTests() = folder.isEmpty() ? QString() : QDir::cleanPath(folder) + QLatin1Char('/');
}

void Db::SetRefusedSwitchPauseForTests(int ms)
{
    g_refusedSwitchPauseMs = ms;
}

namespace {
// Removes the empty log at the path under the engine's exclusive lock of the
// connection's file (in the rollback journal); false when the lock is held
// elsewhere or the log is not empty, or still there.
bool removeEmptyLog(sqlite3 *h, const char *wal)
{
    // In the rollback journal the exclusive lock is taken at the BEGIN.
    if (sqlite3_exec(h, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    struct stat st {};
    if (::stat(wal, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
        ::unlink(wal);
    const bool removed = ::stat(wal, &st) != 0;
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    return removed;
}
}  // namespace

// The rollback journal, for every counter on every folder: a counter on a
// network folder needs no memory shared with the others, only the file
// system's locks, and a file at the name is read as itself by the next
// opener, as nothing of another file lies beside it between saves. The
// switch out of the log's mode needs every other connection gone; while
// another program holds the file so, on this computer the file is kept in
// the log's mode as found (the engine's shared memory serves every program
// of one computer), and on a network folder the open is refused, or tried
// again while it may be another opener of this release (one that holds the
// log mark, or the file out of the log since the switch was refused).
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
    DbWaitMarked(h, &m_wait);
    // A log still beside the file after the switch (made by an opener in the
    // log's mode meanwhile) would take every connection back into the log's
    // mode at its next read: the open is tried again, and that open's switch
    // folds the log in and removes it, or finds the file held in the log.
    const char *main = sqlite3_db_filename(h, "main");
    struct stat st {};
    if (rollback && !(main && *main && ::stat(sqlite3_filename_wal(main), &st) == 0)) {
        m_hold->keepsNoLog();
        return Journal::Rollback;
    }
    // An empty log (an opener in the log's mode made it anew as another's
    // switch removed it) is no log to the engine, which neither reads nor
    // removes it: each open would find it there and try again until the
    // busy timeout. It is removed under the engine's exclusive lock, which
    // no connection in the log's mode lets another take.
    if (rollback && st.st_size == 0 && S_ISREG(st.st_mode)) {
        DbWaitForLocks(h, 0);
        const bool removed = removeEmptyLog(h, sqlite3_filename_wal(main));
        DbWaitMarked(h, &m_wait);
        if (removed) {
            m_hold->keepsNoLog();
            return Journal::Rollback;
        }
    }
    if (rollback)
        return Journal::TryAgain;
    const int fd = m_hold->descriptor();
    const QString &network = networkFolderForTests();
    if (!onNetworkFileSystem(fd) && (network.isEmpty() || !m_path.startsWith(network))) {
        m_inLog = true;
        return Journal::KeptInLog;
    }
    if (g_refusedSwitchPauseMs > 0) {
        const timespec ts{time_t(g_refusedSwitchPauseMs / 1000), long(g_refusedSwitchPauseMs % 1000) * 1000000};
        ::nanosleep(&ts, nullptr);
    }
    // Refused at once when no opener of this release may have the file in
    // the log: what holds it there (an earlier release, whose open mark is
    // the same as this release's) does so for as long as it runs.
    if (logMarkLock(fd, F_WRLCK, F_OFD_GETLK) == 1 || !readHeader(fd).log)
        return Journal::TryAgain;
    return Journal::Refused;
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
    // A connection that found the file out of the log (one opened only to
    // read among them) says so: it is no opener to wait for.
    if (h.database && !h.log && !m_inLog)
        m_hold->keepsNoLog();
    notePages(handle(), true);
}

namespace {
bool g_wholeSecondTimes = false;
}  // namespace

void DbFile::SetWholeSecondTimesForTests(bool on)
{
    g_wholeSecondTimes = on;
}

DbFileState DbFileStateOf(int fd, const DbFileState *known)
{
    DbFileState s;
    // The clock first: a change after the look has a time of this moment or later.
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    s.notedNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return s;
    s.size = qint64(st.st_size);
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (g_wholeSecondTimes) {
        s.changedNs -= s.changedNs % 1000000000;
        s.modifiedNs -= s.modifiedNs % 1000000000;
    }
    if (known && known->known && known->size == s.size && known->changedNs == s.changedNs &&
        known->modifiedNs == s.modifiedNs && known->timesTell()) {
        s.known = true;
        s.changes = known->changes;
        s.identity = known->identity;
        s.log = known->log;
        return s;
    }
    const Header h = readHeader(fd);
    // No database (a copy cut midway): its state is not known, the file is.
    s.known = h.database;
    s.changes = h.changes;
    s.identity = h.identity;
    s.log = h.log;
    return s;
}

bool Db::opensRead(sqlite3 *h, sqlite3_stmt *st) const
{
    // A statement that gives rows and writes nothing, with no transaction of
    // the connection open: its first step takes the file's read lock and
    // looks at the header. A transaction's control statements give none.
    return h && m_hold && m_hold->held() && !m_inLog && sqlite3_stmt_readonly(st) && sqlite3_column_count(st) > 0 &&
           sqlite3_txn_state(h, "main") == SQLITE_TXN_NONE;
}

// The engine looks at the file's count of changes as a read begins and
// keeps its pages while the count is the one it saw: where the file counts
// the same with another size or time of change (a copy with as many saves
// put in place), or may have changed in the second of its last change on a
// file system of whole seconds, the pages are let go and read from the file.
DbFileState Db::beforeRead(sqlite3 *h) const
{
    const DbFileState now = DbFileStateOf(m_hold->descriptor(), &m_pagesOf);
    const bool noted = m_pagesOf.known && DbFile::PagesVersion(h) == m_pagesVersion;
    if (noted && (now.unchangedSince(m_pagesOf) || (now.known && now.changes != m_pagesOf.changes)))
        return now;
    DbFile::ReadFileAfresh(h, noted && now.known && !now.sameFileAs(m_pagesOf));
    m_pagesOf = now;
    m_pagesVersion = DbFile::PagesVersion(h);
    return now;
}

namespace {

// What the engine's lock on a connection's file spanned: the file as the
// read lock was taken and as it is let go, looked at on the program's
// descriptor of the file. While the lock is held no commit of any program
// lands, so a file that is not as it was when its read lock was taken, as
// the lock is let go, was written over beneath the read by a program that
// takes no lock (a copy put in place). A span in which the connection wrote
// (its own commit, or a journal it played back) is looked at from its last
// write on.
struct LockSpan {
    int fd = -1;
    quint64 device = 0, inode = 0;  // the file the descriptor held as the watch began
    int level = SQLITE_LOCK_NONE;
    DbFileState atLock;
    DbFileState last;  // the state last read, which spares reading the header again
    bool writtenOver = false;
    // The file as the last read lock was taken, kept after it was let go
    // for the look at a read's error (noted: a lock was taken since the watch began).
    DbFileState lastAtLock;
    bool lockNoted = false;
    bool wrote = false;  // the connection took the write lock since its read lock was taken
    // A read lock was taken on a file that was no database since the last
    // read of the connection ended (a statement's layout read midway
    // through a copy, and read again as the copy went on).
    bool noDatabaseSeen = false;
};

// What the program knows of a file between the spans of its connections'
// locks, by device and inode: the file as the last span of any of them let
// it go (or as its own commit left it), whether it was ever read as a
// database here, and how many times it was found written over. Where the
// next read lock finds the file otherwise than a commit of another program
// leaves it, another program wrote over it between the two reads.
struct FileBetween {
    int connections = 0;  // the watched connections to the file
    DbFileState lastLetGo;
    bool wasDatabase = false;
    quint64 writesOver = 0;
    QByteArray folder;   // the folder a commit's journal lies in, beside the file
    QByteArray journal;  // the journal's name
    bool network = false;
};

std::mutex &spansMutex()
{
    static std::mutex m;
    return m;
}

std::map<const sqlite3_file *, LockSpan> &spans()
{
    static auto *s = new std::map<const sqlite3_file *, LockSpan>;
    return *s;
}

std::map<HeldKey, FileBetween> &betweens()
{
    static auto *b = new std::map<HeldKey, FileBetween>;
    return *b;
}

// Whether a journal lies beside the file: a save in its midst, or one
// killed there that the engine plays back.
bool journalBeside(const FileBetween &between)
{
    struct stat st {};
    return !between.journal.isEmpty() && ::stat(between.journal.constData(), &st) == 0 && st.st_size > 0;
}

// The folder's time of change, as the file's times are read.
qint64 folderChangedNs(const QByteArray &folder)
{
    struct stat st {};
    if (folder.isEmpty() || ::stat(folder.constData(), &st) != 0)
        return -1;
    qint64 ns = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    if (g_wholeSecondTimes)
        ns -= ns % 1000000000;
    return ns;
}

// Whether the file, as a read lock now finds it, is not what the file the
// last read let go became by commits of other programs. Another program's
// commit counts one change more in the header (never fewer, never as many
// with another size or time), keeps the books' identity, and removes its
// journal from the folder after its last write to the file, which gives
// the folder a time of change no earlier than the file's. A copy put in
// place with more saves than the books counts more changes too, but is
// written with no journal: the file's last change is then later than the
// folder's. On a network folder the times are the server's and the
// folder's are kept a while by the client: only the header tells there.
bool writtenOverBetween(const DbFileState &was, const DbFileState &now, const FileBetween &between)
{
    if (!now.known)
        return true;
    if (was.log || now.log)
        return false;  // an earlier release's log: its commits are not in the header
    // The pages of a save killed in its midst, which the engine plays back
    // from its journal before anything is read.
    if (!now.sameFileAs(was) && journalBeside(between))
        return false;
    if (was.identity != 0 && now.identity != was.identity)
        return true;
    const qint32 moved = qint32(now.changes - was.changes);
    if (moved < 0)
        return true;
    if (moved == 0)
        return !now.sameFileAs(was);
    if (between.network)
        return false;
    const qint64 folder = folderChangedNs(between.folder);
    return folder >= 0 && now.changedNs > folder;
}

// The engine's own methods of a kind of file, and the same with the lock's
// taking and letting go watched. Every file of one kind shares its methods.
struct WatchedMethods {
    const sqlite3_io_methods *engine = nullptr;
    sqlite3_io_methods watched {};
};
constexpr int kMethodKinds = 4;
WatchedMethods g_methods[kMethodKinds];

const sqlite3_io_methods *engineMethods(const sqlite3_file *f)
{
    for (const WatchedMethods &m : g_methods)
        if (f->pMethods == &m.watched)
            return m.engine;
    return f->pMethods;
}

LockSpan *spanOf(const sqlite3_file *f)
{
    const std::lock_guard<std::mutex> hold(spansMutex());
    const auto it = spans().find(f);
    return it == spans().end() ? nullptr : &it->second;
}

// The file as the span's read lock is taken, against what it was as the
// last span of the program's connections let it go.
void lockTaken(LockSpan *span)
{
    const std::lock_guard<std::mutex> hold(spansMutex());
    const auto it = betweens().find({span->device, span->inode});
    if (it == betweens().end())
        return;
    FileBetween &b = it->second;
    const DbFileState &now = span->atLock;
    const bool file = now.device == span->device && now.inode == span->inode;
    if (!file)
        return;
    if (!now.known)
        span->noDatabaseSeen = true;
    if (b.wasDatabase && !now.known) {
        // Read as books here, no database now: being written over, and
        // whatever the read gives is not the books.
        span->writtenOver = true;
        ++b.writesOver;
    } else if (b.lastLetGo.known ? writtenOverBetween(b.lastLetGo, now, b) : b.wasDatabase && now.known) {
        // (A file let go as no database that is one again was written
        // over meanwhile.)
        ++b.writesOver;
    }
    if (now.known)
        b.wasDatabase = true;
    b.lastLetGo = now;
}

// The file as a span lets it go: written over beneath the read, or as the
// next read of any connection should find it but for others' commits.
void lockLetGo(const LockSpan &span, const DbFileState &now, bool writtenOver)
{
    if (now.device != span.device || now.inode != span.inode)
        return;
    const std::lock_guard<std::mutex> hold(spansMutex());
    const auto it = betweens().find({span.device, span.inode});
    if (it == betweens().end())
        return;
    if (writtenOver)
        ++it->second.writesOver;
    if (now.known && !writtenOver)
        it->second.wasDatabase = true;
    it->second.lastLetGo = now;
}

int watchedLock(sqlite3_file *f, int level)
{
    const int rc = engineMethods(f)->xLock(f, level);
    LockSpan *span = rc == SQLITE_OK ? spanOf(f) : nullptr;
    if (!span)
        return rc;
    if (span->level == SQLITE_LOCK_NONE && level >= SQLITE_LOCK_SHARED) {
        span->atLock = span->last = DbFileStateOf(span->fd, &span->last);
        span->writtenOver = false;
        span->wrote = false;
        // A descriptor the program let go (a connection left in use after
        // its close) may be another file's now: nothing is told of it.
        if (span->atLock.device != span->device || span->atLock.inode != span->inode) {
            span->atLock = DbFileState();
        } else {
            span->lastAtLock = span->atLock;
            span->lockNoted = true;
            lockTaken(span);
        }
    }
    span->level = std::max(span->level, level);
    if (level > SQLITE_LOCK_SHARED)
        span->wrote = true;
    return rc;
}

int watchedUnlock(sqlite3_file *f, int level)
{
    if (LockSpan *span = spanOf(f)) {
        if (span->level > SQLITE_LOCK_SHARED) {
            // The connection wrote: its own commit's changes are no other
            // program's.
            const DbFileState now = DbFileStateOf(span->fd);
            span->atLock = level == SQLITE_LOCK_SHARED ? now : DbFileState();
            span->last = span->atLock;
            lockLetGo(*span, now, false);
        } else if (level == SQLITE_LOCK_NONE && span->level == SQLITE_LOCK_SHARED && span->atLock.known) {
            const DbFileState now = DbFileStateOf(span->fd, &span->atLock);
            const bool file = now.device == span->device && now.inode == span->inode;
            if (!now.sameFileAs(span->atLock) && file)
                span->writtenOver = true;
            if (file)
                lockLetGo(*span, now, !now.sameFileAs(span->atLock));
        } else if (level == SQLITE_LOCK_NONE && span->level == SQLITE_LOCK_SHARED && span->writtenOver) {
            // Taken on no database: what the file is as it is let go.
            lockLetGo(*span, DbFileStateOf(span->fd), false);
        }
        span->level = std::min(span->level, level);
        if (level == SQLITE_LOCK_NONE)
            span->atLock = DbFileState();
    }
    return engineMethods(f)->xUnlock(f, level);
}

int watchedClose(sqlite3_file *f)
{
    const sqlite3_io_methods *engine = engineMethods(f);
    {
        const std::lock_guard<std::mutex> hold(spansMutex());
        const auto it = spans().find(f);
        if (it != spans().end()) {
            const auto between = betweens().find({it->second.device, it->second.inode});
            // The last connection gone, the device and inode may be another
            // file's next.
            if (between != betweens().end() && --between->second.connections <= 0)
                betweens().erase(between);
            spans().erase(it);
        }
    }
    return engine->xClose(f);
}

sqlite3_file *mainFile(sqlite3 *h)
{
    sqlite3_file *f = nullptr;
    if (!h || sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK)
        return nullptr;
    return f && f->pMethods ? f : nullptr;
}

// The file the engine opened, links followed, whose folder holds its journal.
QByteArray realFileOf(sqlite3 *h)
{
    const char *name = sqlite3_db_filename(h, "main");
    if (!name || !*name)
        return {};
    QByteArray path = name;
    if (char *real = ::realpath(name, nullptr)) {
        path = real;
        ::free(real);
    }
    return path;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

bool sameLook(const DbFileState &a, const DbFileState &b)
{
    return a.known == b.known && a.size == b.size && a.changedNs == b.changedNs && a.modifiedNs == b.modifiedNs &&
           (!a.known || a.changes == b.changes);
}

// How long a file is watched after a read failed over it, and how often.
constexpr int kErrorLookMs = 250;
constexpr int kErrorLookEveryMs = 10;

}  // namespace

void DbFile::WatchLockSpans(sqlite3 *h, int fd)
{
    sqlite3_file *f = mainFile(h);
    if (!f || fd < 0)
        return;
    const QByteArray file = realFileOf(h);
    const bool network = onNetworkFileSystem(fd);
    {
        const std::lock_guard<std::mutex> hold(spansMutex());
        WatchedMethods *kind = nullptr;
        for (WatchedMethods &m : g_methods) {
            if (f->pMethods == &m.watched)
                return;
            if (m.engine == f->pMethods || (!kind && !m.engine))
                kind = &m;
            if (m.engine == f->pMethods)
                break;
        }
        if (!kind)
            return;
        if (!kind->engine) {
            kind->engine = f->pMethods;
            kind->watched = *f->pMethods;
            kind->watched.xLock = &watchedLock;
            kind->watched.xUnlock = &watchedUnlock;
            kind->watched.xClose = &watchedClose;
        }
        LockSpan span;
        span.fd = fd;
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            return;
        span.device = quint64(st.st_dev);
        span.inode = quint64(st.st_ino);
        spans()[f] = span;
        FileBetween &between = betweens()[{span.device, span.inode}];
        ++between.connections;
        between.folder = file.isEmpty() ? QByteArray() : folderOf(file);
        between.journal = file.isEmpty() ? QByteArray() : file + "-journal";
        between.network = network;
        // Only from here on, with no lock of the engine's held yet (the
        // connection has just opened), are its lock's spans watched.
        f->pMethods = &kind->watched;
    }
}

bool DbFile::WrittenOverUnderRead(sqlite3 *h, bool endedWhole)
{
    sqlite3_file *f = mainFile(h);
    LockSpan *span = f ? spanOf(f) : nullptr;
    if (!span)
        return false;
    if (!span->writtenOver) {
        if (endedWhole)
            span->noDatabaseSeen = false;
        return false;
    }
    span->writtenOver = false;
    return true;
}

quint64 DbFile::WritesOverSeen(sqlite3 *h, quint64 *device, quint64 *inode)
{
    *device = *inode = 0;
    sqlite3_file *f = mainFile(h);
    const LockSpan *span = f ? spanOf(f) : nullptr;
    if (!span)
        return 0;
    const std::lock_guard<std::mutex> hold(spansMutex());
    const auto it = betweens().find({span->device, span->inode});
    if (it == betweens().end())
        return 0;
    *device = span->device;
    *inode = span->inode;
    return it->second.writesOver;
}

bool DbFile::WrittenOverAtError(sqlite3 *h, int code)
{
    sqlite3_file *f = mainFile(h);
    LockSpan *span = f ? spanOf(f) : nullptr;
    // A write's failure is the write's (its pages undone by the engine).
    if (!span || !span->lockNoted || span->wrote)
        return false;
    const int primary = code & 0xff;
    const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_IOERR;
    const DbFileState at = span->level >= SQLITE_LOCK_SHARED && span->atLock.known ? span->atLock : span->lastAtLock;
    // A lock taken on no database since the last whole read: the layout
    // the statement was made with may be of a copy cut midway.
    const bool noDatabaseSeen = span->noDatabaseSeen;
    span->noDatabaseSeen = false;
    const bool whole = !damaged && at.known && !noDatabaseSeen;
    const DbFileState now = DbFileStateOf(span->fd);
    if (now.device != span->device || now.inode != span->inode)
        return false;
    // Whether the file changed from one look to the next otherwise than
    // another program's commits change it (see writtenOverBetween); told so.
    const auto writtenOver = [&](const DbFileState &was, const DbFileState &is) {
        const std::lock_guard<std::mutex> hold(spansMutex());
        const auto it = betweens().find({span->device, span->inode});
        if (it == betweens().end())
            return false;
        FileBetween &b = it->second;
        const bool over = (b.wasDatabase && !is.known) ||
                          (!sameLook(was, is) && (!was.known || !is.known || writtenOverBetween(was, is, b)));
        if (over)
            ++b.writesOver;
        return over;
    };
    // Not as it was when the lock was taken.
    if (writtenOver(at, now))
        return true;
    // A whole file the engine found nothing damaged in keeps its error (a
    // table an older file lacks); one found damaged, or that was no
    // database, is watched a moment more, which a copy being written
    // changes.
    if (whole)
        return false;
    for (int waited = 0; waited < kErrorLookMs; waited += kErrorLookEveryMs) {
        const timespec ts{0, long(kErrorLookEveryMs) * 1000000};
        ::nanosleep(&ts, nullptr);
        if (writtenOver(now, DbFileStateOf(span->fd)))
            return true;
    }
    return false;
}

void Db::readEnded(sqlite3 *h, sqlite3_stmt *st, int failedWith) const
{
    if (!m_hold || !m_hold->held())
        return;
    const int primary = failedWith & 0xff;
    const bool failed = failedWith != 0 && primary != SQLITE_ROW && primary != SQLITE_DONE && primary != SQLITE_OK;
    if (!DbFile::WrittenOverUnderRead(h, !failed) && !(failed && !m_inLog && DbFile::WrittenOverAtError(h, failedWith)))
        return;
    if (st)
        sqlite3_reset(st);
    // What the engine read of the copy is let go with the rest.
    readAnew(h);
    throwWrittenOverUnderRead();
}

// After a read over a file written over: the pages the engine keeps of it,
// and the layout it read of it (a layout read midway through a copy may
// lack tables the whole file has, and with the same count of layout
// changes would be kept), are read from the file afresh by the next read.
void Db::readAnew(sqlite3 *h) const
{
    DbFile::ReadFileAfresh(h, true);
    sqlite3_exec(h, "PRAGMA writable_schema=RESET", nullptr, nullptr, nullptr);
    m_pagesOf = DbFileState();
}

void Db::refuseReadIfBeingWrittenOver(int code) const
{
    if (!m_hold || !m_hold->held() || m_inLog || !isOpen() || readHeader(m_hold->descriptor()).database)
        return;
    sqlite3 *h = handle();
    if (!DbFile::WrittenOverAtError(h, code))
        return;
    readAnew(h);
    throwWrittenOverUnderRead();
}

void Db::throwEngineError() const
{
    sqlite3 *h = handle();
    const int code = sqlite3_errcode(h);
    const QString text = QString::fromUtf8(sqlite3_errmsg(h));
    readEnded(h, nullptr, code);
    throw DbError(code, text);
}

void DbReadNote::begin(const Db &db)
{
    if (m_taken)
        return;
    sqlite3 *h = db.handle();
    if (!h || !db.m_hold || !db.m_hold->held() || db.m_inLog)
        return;
    // A read of its own takes the file's read lock: a copy put in place
    // before the first of the reads is found there, and is the file read.
    db.scalarKept(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
    m_seen = DbFile::WritesOverSeen(h, &m_device, &m_inode);
    m_taken = m_device != 0 || m_inode != 0;
}

void DbReadNote::check(const Db &db) const
{
    if (!m_taken)
        return;
    sqlite3 *h = db.handle();
    quint64 device = 0, inode = 0;
    const quint64 seen = h ? DbFile::WritesOverSeen(h, &device, &inode) : 0;
    // The reads opened by the name (Ctrl+End's threads) read the file the
    // name leads to: another moved in its place is another file too.
    struct stat st {};
    const QByteArray name = QFile::encodeName(db.path());
    const bool atName = ::stat(name.constData(), &st) == 0 && quint64(st.st_dev) == m_device &&
                        quint64(st.st_ino) == m_inode;
    if (device == m_device && inode == m_inode && seen == m_seen && atName)
        return;
    db.throwWrittenOverUnderRead();
}

void Db::throwWrittenOverUnderRead() const
{
    throw DbError(kWrittenOverUnderReadError,
                  QStringLiteral("The books' file %1 was written over by another program while this counter was reading "
                                 "it, so what was read is not shown: read it again.")
                      .arg(m_path));
}

// The engine keeps the pages it read of the file for as long as the file's
// count of changes is the one it saw, and another file copied over this one
// in place with as many saves since the two parted counts the same: its
// pages would be written back over the copy, mixing the two. Let go, the
// write reads them from the file under its lock, and the books stay whole,
// the copy with the save; a read reads the copy. Pages a read still open on
// the connection holds stay.
void DbFile::ReadFileAfresh(sqlite3 *h, bool changed)
{
    if (changed)
        sqlite3_file_control(h, "main", SQLITE_FCNTL_RESET_CACHE, nullptr);
    sqlite3_db_release_memory(h);
}

unsigned DbFile::PagesVersion(sqlite3 *h)
{
    unsigned version = 0;
    if (!h || sqlite3_file_control(h, "main", SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK)
        return 0;
    return version;
}
