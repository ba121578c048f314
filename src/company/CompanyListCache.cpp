#include "company/CompanyListCache.h"

#include <QtCore/QAtomicInteger>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlQuery>

#include <sqlite3.h>
#include <sys/stat.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "company/modCompanyScan.h"

namespace CompanyListCache {

namespace {

// Raised when the stored form of the entries changes: an older cache is
// emptied and made anew.
constexpr int kFormat = 1;
constexpr qint64 kRacyMarginMs = 2000;
qint64 g_racyMarginMs = kRacyMarginMs;

qint64 nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

qint64 ns(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// One part of the identity; false when the part exists but cannot be looked
// at. A log or journal that is missing or empty holds nothing, and counts as
// missing: a reader of a file whose writers have all closed makes an empty
// log, which must not make the entry it is about to write out of date. The
// change time (which a restore that sets the modification time back still
// moves) is taken of the database file only: SQLite hands a log or journal
// it opens back to the file's owner when it runs as root, which moves that
// file's change time at every read.
bool addPart(const QString &path, bool databaseFile, FileState *state)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return false;
        state->identity += "-;";
        return true;
    }
    if (!databaseFile && st.st_size == 0) {
        state->identity += "-;";
        return true;
    }
    const qint64 modified = ns(st.st_mtim), changed = databaseFile ? ns(st.st_ctim) : 0;
    state->identity += QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino)) + ':' +
                       QByteArray::number(qint64(st.st_size)) + ':' + QByteArray::number(modified) + ':' +
                       QByteArray::number(changed) + ';';
    state->newestNs = std::max({state->newestNs, modified, changed});
    return true;
}

// The rows as stored: only what was read from the file; the paths and the
// texts made from the dates are added by the reader.
QByteArray packRows(const QList<CompanyListRow> &rows)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << quint32(rows.size());
    for (const CompanyListRow &r : rows)
        s << r.companyName << r.city << r.address << r.gstin << r.pan << r.state << r.stateCode << r.bank << r.add12
          << r.add14 << r.add15 << r.add16 << r.hiddenId << r.startDate << r.endDate;
    return out;
}

bool unpackRows(const QByteArray &in, QList<CompanyListRow> *rows)
{
    QDataStream s(in);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 count = 0;
    s >> count;
    // Each row takes far more than 16 bytes; a larger count is damage.
    if (s.status() != QDataStream::Ok || count > quint32(in.size() / 16))
        return false;
    QList<CompanyListRow> out;
    out.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        CompanyListRow r;
        s >> r.companyName >> r.city >> r.address >> r.gstin >> r.pan >> r.state >> r.stateCode >> r.bank >> r.add12 >>
            r.add14 >> r.add15 >> r.add16 >> r.hiddenId >> r.startDate >> r.endDate;
        out << r;
    }
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return false;
    *rows = std::move(out);
    return true;
}

void removeFiles(const QString &file)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(file + QLatin1String(suffix));
}

const char *const kCreateTable = "CREATE TABLE CompanyFile (Path TEXT NOT NULL PRIMARY KEY, Identity BLOB NOT NULL, "
                                 "ReadAt INTEGER NOT NULL, Rows BLOB NOT NULL)";

// Lays out a cache file that is still empty (just made, or made anew): in
// the rollback journal's mode every Db file is kept in, with its table,
// without waiting for the disk. Opened through Db, an empty file would be
// laid out by a write of its own with a full sync before any setting of the
// connection applies. Whatever fails here is left to the open that follows.
void makeEmpty(const QString &file)
{
    struct stat st {};
    const QByteArray path = QFile::encodeName(file);
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0)
        return;
    sqlite3 *h = nullptr;
    if (sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        const QByteArray script = QByteArray("PRAGMA synchronous=OFF; BEGIN IMMEDIATE; ") +
                                  kCreateTable + "; PRAGMA user_version=" + QByteArray::number(kFormat) + "; COMMIT;";
        sqlite3_exec(h, script.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(h);
}

// Opens the cache, making it (anew) when missing, older or damaged. Throws
// DbError when it cannot be had at all.
std::unique_ptr<Db> openCache()
{
    static QAtomicInteger<int> serial;
    const QString file = FilePath();
    for (int attempt = 0;; ++attempt) {
        auto db = std::make_unique<Db>(QStringLiteral("company-list-cache-%1").arg(serial.fetchAndAddRelaxed(1)));
        try {
            // It holds every company's name, address and tax numbers: made
            // owner-only before the engine makes it (its journal takes its
            // mode), as the program folder's other files.
            ProgramFolder::MakeOwnerOnlyFile(file);
            // One an earlier version left open to others is closed now.
            for (const char *suffix : {"", "-wal", "-shm"}) {
                struct stat st {};
                const QByteArray part = QFile::encodeName(file + QLatin1String(suffix));
                if (::stat(part.constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077))
                    ::chmod(part.constData(), 0600);
            }
            makeEmpty(file);
            // A cache another program holds (locked, or being written) is
            // not waited for at all while it is opened: the list reads the
            // files instead.
            db->setBusyTimeoutMs(0);
            db->open(file, true);
            // Another counter writing its entries is never waited for long.
            db->setBusyWaitMs(250);
            // Written without waiting for the disk: a pass that writes
            // entries (the first of a program folder, one after files
            // changed) waited for it at every sync of the cache, on a busy
            // disk longer than the reading of the files. A cache that a
            // crash of the machine leaves damaged is made anew, and an entry
            // left older than its file does not describe the file: it is
            // read again.
            db->exec(QStringLiteral("PRAGMA synchronous=OFF"));
            db->exec(QStringLiteral("PRAGMA mmap_size=0"));
            if (db->schemaVersion() != kFormat) {
                DbTransaction t(*db);
                db->exec(QStringLiteral("DROP TABLE IF EXISTS CompanyFile"));
                db->exec(QLatin1String(kCreateTable));
                db->setSchemaVersion(kFormat);
                t.commit();
            }
            return db;
        } catch (const DbError &e) {
            db.reset();
            // A busy cache is left to the counter that holds it; anything
            // else (not a database, damaged, unreadable) is made anew once.
            if (e.busy() || attempt > 0)
                throw;
            removeFiles(file);
        }
    }
}

}  // namespace

QString FilePath()
{
    return ProgramFolder::path(QStringLiteral("CompanyListCache.db"));
}

FileState Stat(const QString &file)
{
    FileState state;
    state.takenNs = nowNs();
    // The engine opens a file reached through a link where the link leads,
    // and keeps its log and journal beside that file: they are looked at
    // there, not beside the link. Only a file that is a link itself is
    // followed (a look at each folder of its path): a linked folder on the
    // way leads to the folder where the log lies beside the file either way.
    QString opened = file;
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || S_ISLNK(st.st_mode)) {
        if (char *real = ::realpath(path.constData(), nullptr)) {
            opened = QFile::decodeName(real);
            ::free(real);
        }
    }
    state.valid = addPart(file, true, &state) && addPart(opened + QStringLiteral("-wal"), false, &state) &&
                  addPart(opened + QStringLiteral("-journal"), false, &state);
    // A file that is not there has nothing to keep.
    state.valid = state.valid && !state.identity.startsWith("-;");
    return state;
}

Session::Session()
{
    try {
        m_db = openCache();
        QSqlQuery q = m_db->query(QStringLiteral("SELECT Path, Identity, ReadAt, Rows FROM CompanyFile"));
        while (q.next())
            m_entries.insert(q.value(0).toString(), {q.value(1).toByteArray(), q.value(2).toLongLong(),
                                                     q.value(3).toByteArray()});
    } catch (const DbError &e) {
        // Damaged beyond its header: made anew at the next pass; this one
        // reads the files. A cache busy with another counter is left to it.
        m_entries.clear();
        if (m_db) {
            m_db.reset();
            if (!e.busy())
                removeFiles(FilePath());
        }
    }
}

Session::~Session() = default;

bool Session::find(const QString &file, const FileState &state, QList<CompanyListRow> *rows)
{
    m_seen.insert(file);
    if (!state.valid)
        return false;
    const auto it = m_entries.constFind(file);
    if (it == m_entries.cend() || it->identity != state.identity)
        return false;
    // The same times and sizes prove nothing when a write may have come in
    // the tick of the read.
    if (state.newestNs >= it->readAtNs - g_racyMarginMs * 1000000)
        return false;
    return unpackRows(it->rows, rows);
}

bool Session::lastRead(const QString &file, QList<CompanyListRow> *rows)
{
    m_seen.insert(file);
    const auto it = m_entries.constFind(file);
    return it != m_entries.cend() && unpackRows(it->rows, rows);
}

void Session::store(const QString &file, const FileState &state, const QList<CompanyListRow> &rows)
{
    m_seen.insert(file);
    if (!m_db || !state.valid)
        return;
    Entry e{state.identity, state.takenNs, packRows(rows)};
    const auto it = m_entries.constFind(file);
    if (it != m_entries.cend() && it->identity == e.identity && it->readAtNs == e.readAtNs && it->rows == e.rows)
        return;
    m_forgotten.remove(file);
    m_changed.insert(file, std::move(e));
}

void Session::forget(const QString &file)
{
    m_seen.insert(file);
    m_changed.remove(file);
    if (m_entries.contains(file))
        m_forgotten.insert(file);
}

void Session::save()
{
    if (!m_db)
        return;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (!m_seen.contains(it.key()) && !QFileInfo::exists(it.key()))
            m_forgotten.insert(it.key());
    if (m_changed.isEmpty() && m_forgotten.isEmpty())
        return;
    try {
        // One transaction, each statement prepared once for every entry.
        DbTransaction t(*m_db);
        for (const QString &file : std::as_const(m_forgotten))
            m_db->execKept(QStringLiteral("DELETE FROM CompanyFile WHERE Path = ?"), {file});
        for (auto it = m_changed.cbegin(); it != m_changed.cend(); ++it)
            m_db->execKept(QStringLiteral("INSERT OR REPLACE INTO CompanyFile (Path, Identity, ReadAt, Rows) "
                                          "VALUES (?, ?, ?, ?)"),
                           {it.key(), it->identity, it->readAtNs, it->rows});
        t.commit();
        for (auto it = m_changed.cbegin(); it != m_changed.cend(); ++it)
            m_entries.insert(it.key(), it.value());
        for (const QString &file : std::as_const(m_forgotten))
            m_entries.remove(file);
        m_changed.clear();
        m_forgotten.clear();
    } catch (const DbError &) {
        // Busy or failing: the entries are simply not kept this time.
    }
}

void SetRacyMarginForTests(qint64 ms)
{
    g_racyMarginMs = ms < 0 ? kRacyMarginMs : ms;
}

}  // namespace CompanyListCache
