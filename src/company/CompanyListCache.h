#pragma once
// The rows the company list reads from each company file, kept in a small
// database of the program folder (CompanyListCache.db), so that the list
// does not parse the whole schema of every company file at each opening and
// each start. An entry is keyed by the file's path and carries the identity
// of the file, of its write-ahead log and of its rollback journal (device,
// inode, size and modification time in nanoseconds, and the file's change
// time) as they stood just before the rows were read. It is used only while
// all of that still holds, so every writer -- a save, a new year, a restore,
// another counter or program -- is seen without telling the cache. An entry
// whose file times are not safely older (two seconds) than its read is not
// trusted either: a write in the same tick of the file system's clock leaves
// the times as they were.
//
// The cache is a convenience: a missing, older, unreadable or corrupt cache
// file is made anew, and whatever fails there, the list reads the files.

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <memory>

struct CompanyListRow;
class Db;

namespace CompanyListCache {

// The cache file: the program folder's CompanyListCache.db.
QString FilePath();

// What is known of a company file at one moment.
struct FileState {
    bool valid = false;     // false when a part could not be looked at
    QByteArray identity;    // the file's, its log's and its journal's stat
    qint64 newestNs = 0;    // the latest modification or change time among them
    qint64 takenNs = 0;     // the real clock when the state was taken
};
// Takes the state of a company file; taken before its rows are read.
FileState Stat(const QString &file);

// One pass of the list over the cache: the stored entries are loaded once,
// looked up per file, and the changes written in one transaction by save().
// Nothing here throws.
class Session {
public:
    Session();
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // The rows kept for the file, when its entry still describes it (the
    // rows carry only what was read from the file).
    bool find(const QString &file, const FileState &state, QList<CompanyListRow> *rows);
    // Keeps rows just read from the file, under the state taken before.
    void store(const QString &file, const FileState &state, const QList<CompanyListRow> &rows);
    // The rows last read from the file, whatever has changed since: for a
    // file that can't be read just now (busy), not for one that is damaged.
    bool lastRead(const QString &file, QList<CompanyListRow> *rows);
    // The file could not be read: its entry goes.
    void forget(const QString &file);
    // Writes what changed, and drops entries of files that no longer exist.
    void save();

private:
    struct Entry {
        QByteArray identity;
        qint64 readAtNs = 0;
        QByteArray rows;
    };
    std::unique_ptr<Db> m_db;
    QHash<QString, Entry> m_entries;
    QHash<QString, Entry> m_changed;
    QSet<QString> m_forgotten, m_seen;
};

// Test hook: how much older than their read the file times must be for an
// entry to be trusted (2000 ms; a negative value restores that).
void SetRacyMarginForTests(qint64 ms);

}  // namespace CompanyListCache
