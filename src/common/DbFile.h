#pragma once
// The program's rules for its database files, which every connection of Db
// follows (see Db.h): the one descriptor of each file, the wait for another
// program's lock, the books' identity given to a copy, and the helpers of
// the connection's checks.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

struct sqlite3;
class Db;
class DbError;

// The bytes of a database file laid out as a copy (of an image or of another
// file) given an identity of their own, as a file opened for writing without
// one is given at its first opening, which would write and sync the file
// there. Bytes that are no database file are left as they are.
void GiveDatabaseBytesNewIdentity(QByteArray &bytes);

// Gives a handle of the engine the program's wait for another program's
// lock, up to timeoutMs (0: none): it tries again every 1 to 2 ms, where the
// engine's own wait sleeps longer and longer between its tries and so, beside
// a program that saves back to back, wakes only while the other holds the
// lock again. Every connection of Db has it; a handle opened on the engine
// directly (a backup's, the company list's) is given it by this.
void DbWaitForLocks(sqlite3 *handle, int timeoutMs);

// The wait of a connection of Db: as DbWaitForLocks, and while a write of
// it waits for the file's write lock it holds a mark on the file (a shared
// lock of a byte beyond the engine's, on the program's one descriptor fd)
// that says "a program waits to write". A writer of this release about to
// take the lock lets a program that holds the mark go first
// (DbLetWaiterFirst), so that two programs saving back to back take turns.
// A read that waits sets no mark: a save gives way to no reader, which
// gains nothing by it (a reader shares the lock with the save, and waits
// only for its commit).
struct DbBusyWait {
    int timeoutMs = 0;
    int fd = -1;
    bool writing = false;  // a write of the connection is taking the lock
    bool marked = false;
    sqlite3 *handle = nullptr;  // the connection's, given by DbWaitMarked
};
void DbWaitMarked(sqlite3 *handle, DbBusyWait *wait);
// The mark let go once the statement that waited has the lock or gave up.
void DbEndWait(DbBusyWait *wait);
// Before a write takes the file's lock: while another program waits to
// write, the write waits a moment (at most 5 ms) for it to take its turn.
void DbLetWaiterFirst(int fd);

// What the file held by the descriptor is as the engine's pages of it were
// last known to match it: the header's count of changes, and the file's own
// state (its size and times of change). A copy of the same books with as
// many saves, written over the file in place, counts the same changes,
// which is all the engine looks at; its size or times tell it apart.
struct DbFileState {
    bool known = false;
    quint32 changes = 0;
    qint64 size = 0, changedNs = 0, modifiedNs = 0;
    qint64 notedNs = 0;  // the system's clock as the state was read
    quint64 device = 0, inode = 0;  // the file looked at
    quint32 identity = 0;  // the books' identity in the header
    bool log = false;      // kept in the log's mode (its commits are not in the header)
    bool sameFileAs(const DbFileState &o) const
    {
        return known && o.known && changes == o.changes && size == o.size && changedNs == o.changedNs &&
               modifiedNs == o.modifiedNs;
    }
    // Whether a change of the file after this state was read gives it
    // another time of change. A file system that keeps finer times than
    // seconds gives every change a later time; one that keeps whole seconds
    // (ext2 with small inodes, a USB stick's, some shares'; two seconds on
    // some) gives a change in the second of the last one the same time, so
    // the times tell only once that second was over when the state was read.
    bool timesTell() const { return changedNs % 1000000000 != 0 || notedNs >= changedNs + 2000000000; }
    // The file as it was when `noted` was read, as far as its header and
    // times can tell: where they can't, it may have changed.
    bool unchangedSince(const DbFileState &noted) const { return sameFileAs(noted) && noted.timesTell(); }
};
// The state of the file now. Where its size and times are those of `known`,
// a state read when its times tell (see timesTell()), nothing changed it
// since, and its header is not read again.
DbFileState DbFileStateOf(int fd, const DbFileState *known = nullptr);

// The busy message for the file (see DbError::busyTextOnThisComputer), asked
// on the descriptor fd of the file when one is given.
QString DbBusyTextFor(const QString &path, int fd = -1);

// The one descriptor the program keeps of a database file while anything in
// it uses the file: every connection of Db, and every other opening of the
// engine's or look at the bytes (a backup's copy, a restore's lock), holds
// the file by one. Closing any descriptor of a file drops every lock the
// process holds on it, the engine's own included, so a file's descriptor is
// closed only when the last holder lets it go, when the engine holds
// nothing on the file here. It carries the open mark (see Db::OpenElsewhere).
class DbFileHold {
public:
    DbFileHold() = default;
    // Holds the file now at the path (links followed); holds nothing when
    // no file is there. A connection of Db holds it as one (connections()).
    explicit DbFileHold(const QString &path, bool connection = false);
    // A hold that carries the log mark as a connection's does (an opener of
    // the file, for the whole of its tries), without counting as a
    // connection.
    DbFileHold(const QString &path, bool connection, bool mayKeepLog);
    ~DbFileHold();
    DbFileHold(const DbFileHold &) = delete;
    DbFileHold &operator=(const DbFileHold &) = delete;
    bool held() const { return m_fd >= 0; }
    // For reading (pread) only; never closed by the holder.
    int descriptor() const { return m_fd; }
    quint64 device() const { return m_dev; }
    quint64 inode() const { return m_ino; }
    // Copies the held file's bytes into a new file at the path; false (and
    // nothing left there) when that could not be done.
    bool copyTo(const QString &path) const;
    // How many connections of Db in this program have the held file open.
    int connections() const;
    // A connection's hold carries the log mark (a connection of this
    // release may have the file in the log's mode) from its opening; this
    // lets it go once the connection has the file in the rollback journal.
    void keepsNoLog();

private:
    int m_fd = -1;
    bool m_connection = false;
    bool m_mayKeepLog = false;
    quint64 m_dev = 0, m_ino = 0;
};

// What a read made of many reads of its own (a list read a stretch of days
// at a time, a print or a workbook written as it reads, a pass in slices on
// several connections) knows of the file it began on. Another counter's
// saves between two of its reads are the books' own; another program that
// writes over the file without the engine's lock (a copy put in place by
// `cp`, `rsync --inplace`, `dd`) between two of them would leave a list of
// two files, which no read alone sees: every connection of this program to
// the file looks at it as each read's lock is taken (see
// DbFile::WritesOverSeen), and the note compares.
class DbReadNote {
public:
    // Notes the file of the connection, by a read of its own, unless noted
    // already: the first of the reads.
    void begin(const Db &db);
    // Throws DbError(Db::kWrittenOverUnderReadError) where another program
    // wrote over the file since the note, as any connection of this program
    // to it found, or the connection or the name is another file's now;
    // nothing where no note was taken (no file, or not begun).
    void check(const Db &db) const;
    bool taken() const { return m_taken; }

private:
    bool m_taken = false;
    quint64 m_device = 0, m_inode = 0, m_seen = 0;
};

namespace DbFile {
// The refusal of a file an earlier release keeps in the log's mode where
// the log can't be shared (Db::kLogInUseError).
DbError LogInUse(const QString &path);
// Lets go the pages the engine keeps of the connection's file, so that a
// write or a read reads what it needs from the file. Where the file is known
// to have changed beneath the engine (not only possibly), the engine is told
// so as when another program commits: its data version moves on.
void ReadFileAfresh(sqlite3 *h, bool changed = false);
// The engine's count of the times its pages of the file were read anew or
// changed by a commit of the connection (its data version).
unsigned PagesVersion(sqlite3 *h);
// Watches the spans of the engine's lock on the connection's file (the
// program's descriptor of it fd): the file as each read lock is taken and
// let go. Given to a connection as it opens, before the engine locks the file.
void WatchLockSpans(sqlite3 *h, int fd);
// Whether the connection's last read lock was let go over a file no longer
// as it was when the lock was taken, with no write of the connection's
// meanwhile: another program wrote over it beneath the read; or was taken
// on a file that was no database, where this program had read it as one.
// Told once. A read that ended with no failure (endedWhole) lets go of a
// lock taken on no database before it (see WrittenOverAtError).
bool WrittenOverUnderRead(sqlite3 *h, bool endedWhole = false);
// How many times any connection of this program to the connection's file
// found it written over by another program that takes no lock (a copy put
// in place): beneath a read, or between two reads, as the next read's lock
// is taken (see DbReadNote); with the file's device and inode. 0 and no
// file for a connection whose lock is not watched.
quint64 WritesOverSeen(sqlite3 *h, quint64 *device, quint64 *inode);
// A read of the connection failed with the engine's error code: whether
// the file was being written over meanwhile rather than damaged. The file
// is looked at again against what it was as the read's lock was taken; a
// file the engine finds damaged, or that was no database as the lock was
// taken, is watched for a moment more, in which a copy still being written
// changes it. A file that stays as it was is what the engine says it is.
bool WrittenOverAtError(sqlite3 *h, int code);
// The file's times read to the whole second from now on, as a file system
// that keeps no finer times gives them (for tests).
void SetWholeSecondTimesForTests(bool on);
}  // namespace DbFile
