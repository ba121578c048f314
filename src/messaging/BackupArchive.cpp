#include "messaging/BackupArchive.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>
#include <QtSql/QSqlQuery>

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

#include "common/Db.h"
#include "common/LazyLibraries.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "company/modCompanyPaths.h"
#include "company/modCompanyScan.h"

BackupError::BackupError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}

namespace BackupArchive {

namespace backup_archive_detail {

StepHook &hook()
{
    static StepHook h;
    return h;
}

void step(Step s)
{
    if (hook())
        hook()(s);
}

void report(const Progress &progress, int percent)
{
    if (progress)
        progress(percent);
}

// The engine's answer in the program's words: what the shop can do about it.
QString copyFailure(int rc, const QString &from)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("The company file was kept busy by another counter's saves for longer than the %1 a "
                              "save waits, so no backup was made; back up again once the other counters have saved: %2")
            .arg(std::max(DbBusyTimeoutMs(), 1000) <= 1000 ? QStringLiteral("second")
                                                          : QStringLiteral("%1 seconds").arg(std::max(DbBusyTimeoutMs(), 1000) / 1000.0))
            .arg(from);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("The company file is damaged, so no backup was made of it: ") + from;
    case SQLITE_FULL:
        return QStringLiteral("The working folder's disk is full, so no backup was made: ") +
               ProgramFolder::path(QStringLiteral("Temp"));
    case SQLITE_NOMEM:
        return QStringLiteral("The computer ran out of memory while copying the company file, so no backup was made: ") + from;
    default:
        return QStringLiteral("The company file could not be read from the disk, so no backup was made: ") + from;
    }
}

// One step of the copy holds a reader's lock on the file: a save on another
// counter, whose commit waits for every reader to let go, waits for no more
// than one step (a megabyte of pages) and the pause after it.
constexpr int kStepPages = 256;
constexpr int kRetryPauseUs = 2000;

// Reads the held file once through the program's own descriptor, without
// any lock of the engine's: its pages are then in the system's cache, and
// the engine's copy of them holds its read for as long as a copy in memory
// takes, not as long as the disk.
void readIntoCache(const DbFileHold &hold)
{
    if (!hold.held())
        return;
    std::vector<char> buf(1 << 20);
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(hold.descriptor(), buf.data(), buf.size(), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        at += n;
    }
}

// The online backup of SQLite: a snapshot of every committed page (an
// earlier release's log included) while other connections keep the file
// open; the copy is then made a plain rollback-journal file, so it stands
// alone in the archive. The file is held by the program's one descriptor of
// it while the engine reads it, and a journal a killed save left beside it
// is played back first.
//
// With the rollback journal a reader keeps every other counter's commit
// waiting, and a commit made between two steps starts the copy again from
// its first page. So the copy goes in short steps, each tried again after a
// short pause while a save holds the file; once another counter's save has
// made it start again, the pages are read into the system's cache without
// any lock (through the held descriptor) and the whole copy is taken within
// one read, which then lasts as long as copying pages from memory: saves
// coming one after another can't keep the backup from finishing, and each
// waits only that long.
void consistentCopy(const QString &from, const QString &to, const Progress &progress)
{
    const DbFileHold hold(from);
    Db::PlayBackJournal(from, DbBusyTimeoutMs());
    sqlite3 *src = nullptr;
    sqlite3 *dst = nullptr;
    sqlite3_backup *b = nullptr;
    bool reading = false;
    auto closeAll = [&] {
        if (b)
            sqlite3_backup_finish(b);
        b = nullptr;
        if (reading)
            sqlite3_exec(src, "COMMIT", nullptr, nullptr, nullptr);
        reading = false;
        if (src)
            sqlite3_close(src);
        if (dst)
            sqlite3_close(dst);
        src = dst = nullptr;
    };
    auto fail = [&](const QString &text) {
        closeAll();
        QFile::remove(to);
        throw BackupError(text);
    };
    if (sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        fail(QStringLiteral("The company file cannot be read, so no backup was made: ") + from);
    // No busy handler of the engine's: a lock another counter holds is
    // waited for here, in short pauses, for as long as the busy timeout.
    sqlite3_busy_timeout(src, 0);
    QFile::remove(to);
    if (sqlite3_open_v2(QFile::encodeName(to).constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        fail(QStringLiteral("The working copy cannot be made in ") + QFileInfo(to).absolutePath());
    // The working copy needs no journal nor syncs of its own: a failure
    // removes it, and the archive made of it is synced and read back.
    sqlite3_exec(dst, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    b = sqlite3_backup_init(dst, "main", src, "main");
    if (!b)
        fail(QStringLiteral("The working copy cannot be made in ") + QFileInfo(to).absolutePath());

    QElapsedTimer waiting;  // since the copy last got on
    waiting.start();
    const qint64 bound = std::max(DbBusyTimeoutMs(), 1000);
    int lastRemaining = -1;
    for (;;) {
        const int rc = sqlite3_backup_step(b, kStepPages);
        const int code = rc & 0xff;
        if (code == SQLITE_DONE)
            break;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
            if (waiting.elapsed() > bound)
                fail(copyFailure(rc, from));
            ::usleep(kRetryPauseUs);
            continue;
        }
        if (code != SQLITE_OK && CompanyScan::PrivateCopyOfBooks::RefusedForJournal(from, rc)) {
            // Books a killed save left with a journal this program can't
            // play back (their folder can't be written): backed up from a
            // private copy with the save played back, as the company list
            // reads them; their own journal stays as it is.
            closeAll();
            QFile::remove(to);
            const CompanyScan::PrivateCopyOfBooks copy(from);
            if (copy.path().isEmpty())
                throw BackupError(copy.why().isEmpty() ? copyFailure(rc, from)
                                                       : copy.why() + QStringLiteral(" No backup was made of them."));
            consistentCopy(copy.path(), to, progress);
            return;
        }
        if (code != SQLITE_OK)
            fail(copyFailure(rc, from));
        waiting.restart();
        const int total = sqlite3_backup_pagecount(b);
        const int remaining = sqlite3_backup_remaining(b);
        if (total > 0)
            report(progress, 35 * (total - remaining) / total);
        if (reading || lastRemaining < 0 || remaining <= lastRemaining) {
            lastRemaining = remaining;
            continue;
        }
        // Started again by another counter's save: the rest within one read.
        readIntoCache(hold);
        for (;;) {
            const int r = sqlite3_exec(src, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
            if (r == SQLITE_OK)
                break;
            sqlite3_exec(src, "ROLLBACK", nullptr, nullptr, nullptr);
            const int c = r & 0xff;
            if ((c != SQLITE_BUSY && c != SQLITE_LOCKED) || waiting.elapsed() > bound)
                fail(copyFailure(r, from));
            ::usleep(kRetryPauseUs);
        }
        reading = true;
    }
    sqlite3_backup_finish(b);
    b = nullptr;
    if (reading)
        sqlite3_exec(src, "COMMIT", nullptr, nullptr, nullptr);
    reading = false;
    sqlite3_exec(dst, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    closeAll();
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

struct CentralEntry {
    QByteArray name;
    quint32 madeOn = 0;      // the system that wrote it: 3 Unix, 19 macOS
    quint32 attributes = 0;  // for those two, the file's mode in the high half
    QDateTime time;          // the entry's time as the zip's own fields give it (local, 2 s)
};

// The first entries of an archive as its zip's central directory records
// them (at most 16, within a megabyte of the directory). Read with plain file
// reads: it needs no library. Throws BackupError for an archive whose
// directory can't be found.
QList<CentralEntry> centralEntries(const QString &path)
{
    QFile f(path);
    const QString damaged = QStringLiteral("The archive is damaged (its list of files can't be read), so nothing was restored: ") + path;
    if (!f.open(QIODevice::ReadOnly))
        throw BackupError(QStringLiteral("The archive cannot be opened: ") + path);
    const qint64 size = f.size();
    // The end record lies in the last 64 KiB (its comment's bound) and 22 bytes.
    const qint64 tailSize = std::min<qint64>(size, 65535 + 22);
    if (tailSize < 22 || !f.seek(size - tailSize))
        throw BackupError(damaged);
    const QByteArray tail = f.read(tailSize);
    auto u16 = [](const QByteArray &b, qsizetype at) {
        return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8;
    };
    auto u32 = [&](const QByteArray &b, qsizetype at) { return u16(b, at) | u16(b, at + 2) << 16; };
    auto u64 = [&](const QByteArray &b, qsizetype at) { return quint64(u32(b, at)) | quint64(u32(b, at + 4)) << 32; };
    qsizetype end = -1;
    for (qsizetype at = tail.size() - 22; at >= 0 && end < 0; --at)
        if (tail.at(at) == 'P' && tail.at(at + 1) == 'K' && tail.at(at + 2) == 5 && tail.at(at + 3) == 6)
            end = at;
    if (end < 0)
        throw BackupError(damaged);
    quint64 count = u16(tail, end + 10);
    quint64 dirSize = u32(tail, end + 12);
    quint64 dirAt = u32(tail, end + 16);
    if (count == 0xffff || dirSize == 0xffffffffu || dirAt == 0xffffffffu) {
        // A zip64 archive: its own end record, found through its locator.
        const qint64 locatorAt = size - tailSize + end - 20;
        if (locatorAt < 0 || !f.seek(locatorAt))
            throw BackupError(damaged);
        const QByteArray locator = f.read(20);
        if (locator.size() != 20 || !locator.startsWith(QByteArrayView("PK\x06\x07", 4)) || !f.seek(qint64(u64(locator, 8))))
            throw BackupError(damaged);
        const QByteArray record = f.read(56);
        if (record.size() != 56 || !record.startsWith(QByteArrayView("PK\x06\x06", 4)))
            throw BackupError(damaged);
        count = u64(record, 32);
        dirSize = u64(record, 40);
        dirAt = u64(record, 48);
    }
    if (dirAt > quint64(size) || !f.seek(qint64(dirAt)))
        throw BackupError(damaged);
    const QByteArray dir = f.read(qint64(std::min<quint64>(dirSize, 1 << 20)));
    QList<CentralEntry> out;
    qsizetype at = 0;
    for (quint64 n = 0; n < std::min<quint64>(count, 16); ++n) {
        if (at + 46 > dir.size() || !dir.mid(at, 4).startsWith(QByteArrayView("PK\x01\x02", 4)))
            throw BackupError(damaged);
        CentralEntry e;
        e.madeOn = u16(dir, at + 4) >> 8;
        const quint32 dosTime = u16(dir, at + 12), dosDate = u16(dir, at + 14);
        e.time = QDateTime(QDate(1980 + int(dosDate >> 9), int((dosDate >> 5) & 15), int(dosDate & 31)),
                           QTime(int(dosTime >> 11), int((dosTime >> 5) & 63), int(dosTime & 31) * 2));
        const qsizetype nameLength = u16(dir, at + 28);
        e.attributes = u32(dir, at + 38);
        e.name = dir.mid(at + 46, nameLength);
        at += 46 + nameLength + u16(dir, at + 30) + u16(dir, at + 32);
        out << e;
    }
    return out;
}

// The kind of each entry as the zip's central directory records it. The
// archive library passes most kinds on, but gives an entry marked as a pipe
// as a plain file, so the rule that only plain files are taken is kept on
// what the archive itself says. Empty when every entry is a plain file;
// else what the first other one is. Throws BackupError.
QString firstEntryNotPlain(const QString &path)
{
    for (const CentralEntry &e : centralEntries(path)) {
        const quint32 type = (e.madeOn == 3 || e.madeOn == 19) ? (e.attributes >> 16) & 0170000 : 0;
        const QString shown = QString::fromUtf8(e.name);
        // The folder mark of the zip's own attributes, whichever system wrote it.
        if ((e.attributes & 0x10) || e.name.endsWith('/') || type == 0040000)
            return QStringLiteral("%1 is a folder").arg(shown);
        switch (type) {
        case 0:
        case 0100000:
            continue;
        case 0120000:
            return QStringLiteral("%1 is a link").arg(shown);
        case 0010000:
            return QStringLiteral("%1 is a pipe").arg(shown);
        case 0020000:
        case 0060000:
            return QStringLiteral("%1 is a device").arg(shown);
        case 0140000:
            return QStringLiteral("%1 is a socket").arg(shown);
        default:
            return QStringLiteral("%1 is of no known kind").arg(shown);
        }
    }
    return {};
}

QString archiveError(archive *a)
{
    const char *e = archive_error_string(a);
    return e ? QString::fromUtf8(e) : QStringLiteral("unknown error");
}

struct Entry {
    QString file, name;
};

void zipFiles(const QList<Entry> &entries, const QString &zipPath, const Progress &progress)
{
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    // Fast deflate: a company file shrinks to a fraction at level 1 already,
    // and a shop leaving its books should not wait for the last percent.
    archive_write_set_options(a, "zip:compression-level=1");
    if (archive_write_open_filename(a, QFile::encodeName(zipPath).constData()) != ARCHIVE_OK) {
        const QString err = archiveError(a);
        archive_write_free(a);
        throw BackupError(QStringLiteral("The archive cannot be written: ") + err);
    }
    qint64 total = 0, done = 0;
    for (const Entry &en : entries)
        total += QFileInfo(en.file).size();
    bool ok = true;
    QString err;
    QByteArray buf(1 << 20, Qt::Uninitialized);
    for (const Entry &en : entries) {
        QFile in(en.file);
        if (!in.open(QIODevice::ReadOnly)) {
            archive_write_free(a);
            throw BackupError(QStringLiteral("The working copy cannot be read: ") + in.errorString());
        }
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname_utf8(e, en.name.toUtf8().constData());
        archive_entry_set_size(e, in.size());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0600);
        archive_entry_set_mtime(e, QFileInfo(en.file).lastModified().toSecsSinceEpoch(), 0);
        ok = archive_write_header(a, e) == ARCHIVE_OK;
        archive_entry_free(e);
        while (ok) {
            const qint64 n = in.read(buf.data(), buf.size());
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            if (archive_write_data(a, buf.constData(), static_cast<size_t>(n)) != n) {
                ok = false;
                break;
            }
            done += n;
            if (total > 0)
                report(progress, 35 + int(45 * done / total));
        }
        if (!ok)
            break;
    }
    if (!ok)
        err = archiveError(a);
    if (archive_write_close(a) != ARCHIVE_OK && ok) {
        ok = false;
        err = archiveError(a);
    }
    archive_write_free(a);
    if (!ok)
        throw BackupError(QStringLiteral("The archive cannot be written: ") + err);
}

// A name in the folder that no file has yet.
QString freeName(const QString &folder, const QString &baseName)
{
    const QDir dir(folder);
    QString path = dir.filePath(baseName + QStringLiteral(".zip"));
    for (int n = 2; QFileInfo::exists(path) || QFileInfo::exists(path + QStringLiteral(".part")); ++n)
        path = dir.filePath(baseName + QStringLiteral("-%1.zip").arg(n));
    return path;
}

// A file's or a folder's writes on the disk: false when they can't be.
bool onDisk(const QString &path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return synced;
}

// Moves the finished archive into the folder without replacing anything: a
// rename on one file system, else a copy under a ".part" name renamed when
// complete. The archive is on the disk before it takes its name, and the
// name with it before the backup is reported made: a power cut afterwards
// leaves the whole backup, never an empty file under its name.
QString moveInto(const QString &zip, const QString &folder, const QString &baseName)
{
    const QString target = freeName(folder, baseName);
    if (!onDisk(zip, false))
        throw BackupError(QStringLiteral("The archive cannot be written: ") + zip);
    if (QFile::rename(zip, target)) {
        onDisk(folder, true);
        return target;
    }
    const QString part = target + QStringLiteral(".part");
    if (!QFile::copy(zip, part) || !onDisk(part, false)) {
        QFile::remove(part);
        throw BackupError(QStringLiteral("The archive cannot be written into ") + folder);
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        throw BackupError(QStringLiteral("The archive cannot be written into ") + folder);
    }
    onDisk(folder, true);
    QFile::remove(zip);
    return target;
}

// Reads every entry's data back (the zip reader checks each CRC) and
// compares the entries, in order, with the working copies.
void readBack(const QString &zipPath, const QList<Entry> &expected)
{
    archive *a = archive_read_new();
    archive_read_support_format_zip(a);
    if (archive_read_open_filename(a, QFile::encodeName(zipPath).constData(), 1 << 20) != ARCHIVE_OK) {
        const QString err = archiveError(a);
        archive_read_free(a);
        throw BackupError(QStringLiteral("The archive cannot be read back: ") + err);
    }
    archive_entry *e = nullptr;
    int entries = 0;
    QString problem;
    while (problem.isEmpty()) {
        const int rc = archive_read_next_header(a, &e);
        if (rc == ARCHIVE_EOF)
            break;
        if (rc != ARCHIVE_OK) {
            problem = archiveError(a);
            break;
        }
        const qsizetype at = entries++;
        if (at >= expected.size() ||
            QString::fromUtf8(archive_entry_pathname_utf8(e) ? archive_entry_pathname_utf8(e) : archive_entry_pathname(e)) !=
                expected[at].name) {
            problem = QStringLiteral("unexpected entry");
            break;
        }
        const qint64 expectedSize = QFileInfo(expected[at].file).size();
        qint64 size = 0;
        const void *block = nullptr;
        size_t len = 0;
        la_int64_t offset = 0;
        int r;
        while ((r = archive_read_data_block(a, &block, &len, &offset)) == ARCHIVE_OK)
            size = std::max<qint64>(size, offset + static_cast<qint64>(len));
        if (r != ARCHIVE_EOF)
            problem = archiveError(a);
        else if (size != expectedSize)
            problem = QStringLiteral("the archive's copy is incomplete");
    }
    archive_read_free(a);
    if (problem.isEmpty() && entries != expected.size())
        problem = QStringLiteral("the archive holds no copy");
    if (!problem.isEmpty())
        throw BackupError(QStringLiteral("The archive cannot be read back: ") + problem);
}

}  // namespace backup_archive_detail

QString NamePart(const QString &companyName) { return ProgramFolder::BackupNamePart(companyName); }

QString BaseName(const QString &companyName, const QString &yearCode, const QDateTime &at)
{
    QString b = NamePart(companyName);
    if (!yearCode.isEmpty())
        b += QLatin1Char('_') + ProgramFolder::SafeFileName(yearCode);
    return b + QLatin1Char('_') + at.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

QString DefaultFolder(const QString &companyNameText, const QString &yearCode)
{
    return ProgramFolder::CompanyBackupFolder(companyNameText, yearCode);
}

QString ConfiguredFolder(const Db &catalog)
{
    QSqlQuery q = catalog.query(QStringLiteral("SELECT BackupPath FROM Path ORDER BY rowid LIMIT 1"));
    if (!q.next())
        return {};
    return q.value(0).toString().trimmed();
}

void SetStepHook(StepHook hook)
{
    backup_archive_detail::hook() = std::move(hook);
}

QString DesignsFile()
{
    return ProgramFolder::path(QStringLiteral("Customize/Query Manager.mdb"));
}

bool LayOutDesignsFile()
{
    const QString file = DesignsFile();
    if (QFileInfo::exists(file))
        return true;
    ProgramFolder::MakeOwnerOnlyDir(QFileInfo(file).absolutePath());
    return ProgramFolder::CopyWholeFile(ProgramFolder::path(QLatin1String(CompanyPaths::kTemplateFile)), file,
                                        QFile::ReadOwner | QFile::WriteOwner);
}

QString Make(const QString &databaseFile, const QString &baseName, const QString &folder, const Progress &progress,
             const QString &designsFile)
{
    using namespace backup_archive_detail;
    step(Step::Folder);
    const QString target = QDir::cleanPath(folder);
    if (target.isEmpty() || !ProgramFolder::MakeOwnerOnlyDir(target) || !QFileInfo(target).isDir() ||
        !QFileInfo(target).isWritable())
        throw BackupError(QStringLiteral("The backup folder cannot be made or written: ") + folder);
    // The plain copy of the books is made in this process's working
    // folder: a run killed part-way leaves it there for the next start to
    // remove, never loose in Temp.
    const QString work = ProgramFolder::WorkFolder(QStringLiteral("Backup"));
    if (work.isEmpty())
        throw BackupError(QStringLiteral("No backup was made: ") + ProgramFolder::NoWorkFolderText() +
                          QStringLiteral(" to copy the books into."));
    const QString stem = QDir(work).filePath(baseName);
    const QString copy = stem + QStringLiteral(".mdb");
    const QString zip = stem + QStringLiteral(".zip.part");
    const QString designs = stem + QStringLiteral(".designs");
    QString archivePath;
    try {
        step(Step::Copy);
        consistentCopy(databaseFile, copy, progress);
        QList<Entry> entries{{copy, baseName + QStringLiteral(".mdb")}};
        if (!designsFile.isEmpty() && QFileInfo(designsFile).isFile()) {
            consistentCopy(designsFile, designs, {});
            entries.append({designs, QLatin1String(kDesignsEntry)});
        }
        step(Step::Zip);
        zipFiles(entries, zip, progress);
        step(Step::Move);
        archivePath = moveInto(zip, target, baseName);
        QFile::setPermissions(archivePath, QFile::ReadOwner | QFile::WriteOwner);
        report(progress, 85);
        step(Step::ReadBack);
        readBack(archivePath, entries);
        report(progress, 95);
    } catch (const std::exception &e) {
        QFile::remove(copy);
        QFile::remove(designs);
        QFile::remove(zip);
        QDir().rmdir(work);  // only when no other run of this process uses it
        if (!archivePath.isEmpty())
            QFile::remove(archivePath);
        if (const auto *b = dynamic_cast<const BackupError *>(&e))
            throw *b;
        throw BackupError(QString::fromUtf8(e.what()));
    }
    QFile::remove(copy);
    QFile::remove(designs);
    QDir().rmdir(work);
    return archivePath;
}

void StampLastBackup(const Db &catalog, const QDateTime &at)
{
    DbTransaction t(catalog);
    catalog.exec(QStringLiteral("UPDATE Path SET OD1 = ?"), {DbValue::toIsoDateTime(at)});
    t.commit();
}

bool FirstEntry(const QString &archivePath, QString *name, QDateTime *time)
{
    try {
        const QList<backup_archive_detail::CentralEntry> entries = backup_archive_detail::centralEntries(archivePath);
        if (entries.isEmpty())
            return false;
        *name = QString::fromUtf8(entries.front().name);
        *time = entries.front().time;
        return true;
    } catch (const BackupError &) {
        return false;
    }
}

void CheckPlainEntries(const QString &archivePath)
{
    const QString what = backup_archive_detail::firstEntryNotPlain(archivePath);
    if (!what.isEmpty())
        throw BackupError(QStringLiteral("The archive's entry %1, not a plain file, so nothing was restored: %2").arg(what, archivePath));
}

qint64 DefaultMaxExtractBytes()
{
    bool ok = false;
    const qint64 mib = Settings::value(QStringLiteral("Backup/MaxExtractMiB"), 1024).toLongLong(&ok);
    return (ok && mib > 0 && mib <= 1024 * 1024 ? mib : 1024) * 1024 * 1024;
}

namespace backup_archive_detail {
bool extractEntry(const QString &archivePath, const QString &toFile, qint64 maxBytes, const QString &name);
}

void ExtractFirstEntry(const QString &archivePath, const QString &toFile, qint64 maxBytes)
{
    backup_archive_detail::extractEntry(archivePath, toFile, maxBytes, QString());
}

bool ExtractDesigns(const QString &archivePath, const QString &toFile, qint64 maxBytes)
{
    return backup_archive_detail::extractEntry(archivePath, toFile, maxBytes, QLatin1String(kDesignsEntry));
}

// The entry of that name after the first (the first entry for no name) to
// the file; false when the archive has none of that name.
bool backup_archive_detail::extractEntry(const QString &archivePath, const QString &toFile, qint64 maxBytes,
                                         const QString &name)
try {
    using backup_archive_detail::archiveError;
    const qint64 cap = maxBytes > 0 ? maxBytes : DefaultMaxExtractBytes();
    archive *a = archive_read_new();
    struct Closer {
        archive *a;
        ~Closer() { archive_read_free(a); }
    } closer{a};
    archive_read_support_format_zip(a);
    if (archive_read_open_filename(a, QFile::encodeName(archivePath).constData(), 1 << 20) != ARCHIVE_OK)
        throw BackupError(QStringLiteral("The archive cannot be opened: ") + archivePath);
    CheckPlainEntries(archivePath);
    archive_entry *e = nullptr;
    if (archive_read_next_header(a, &e) != ARCHIVE_OK)
        throw BackupError(QStringLiteral("The archive holds no copy: ") + archivePath);
    if (!name.isEmpty()) {
        // Never the first entry, the books: the entries after it are
        // looked at by name, within a bound on their number.
        bool found = false;
        for (int seen = 0; !found && seen < 8; ++seen) {
            const int rc = archive_read_next_header(a, &e);
            if (rc == ARCHIVE_EOF)
                return false;
            if (rc != ARCHIVE_OK)
                throw BackupError(QStringLiteral("The archive is damaged (%1): %2").arg(archiveError(a), archivePath));
            const char *utf8 = archive_entry_pathname_utf8(e);
            found = QString::fromUtf8(utf8 ? utf8 : archive_entry_pathname(e)) == name;
        }
        if (!found)
            return false;
    }
    // Only a plain file is a copy of the books: a link, a folder or a device
    // entry would point the restore elsewhere or give nothing.
    if (archive_entry_filetype(e) != AE_IFREG || archive_entry_symlink(e) || archive_entry_hardlink(e))
        throw BackupError(QStringLiteral("The archive's entry is not a plain file, so nothing was restored: ") + archivePath);
    if (archive_entry_size_is_set(e) && archive_entry_size(e) > cap)
        throw BackupError(QStringLiteral("The archive's copy is larger than %1 MiB, so nothing was restored: %2")
                              .arg(cap / (1024 * 1024))
                              .arg(archivePath));

    // Written under a temporary name beside the target and renamed over it
    // only when whole: a kill or a damaged archive leaves the target as it
    // was.
    // QTemporaryFile makes it owner-only, and removes it unless renamed.
    const QFileInfo target(toFile);
    QTemporaryFile out(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!out.open())
        throw BackupError(QStringLiteral("The copy cannot be written: %1 (%2)").arg(toFile, out.errorString()));
    QByteArray buf(1 << 20, Qt::Uninitialized);
    QByteArray head;
    qint64 total = 0;
    la_ssize_t n;
    while ((n = archive_read_data(a, buf.data(), buf.size())) > 0) {
        total += n;
        if (total > cap)
            throw BackupError(QStringLiteral("The archive's copy unpacks to more than %1 MiB, so nothing was restored: %2")
                                  .arg(cap / (1024 * 1024))
                                  .arg(archivePath));
        if (head.size() < 16)
            head += buf.left(int(std::min<la_ssize_t>(n, 16 - head.size())));
        if (out.write(buf.constData(), n) != n)
            throw BackupError(QStringLiteral("The copy cannot be written: %1 (%2)").arg(toFile, out.errorString()));
    }
    if (n < 0)
        throw BackupError(QStringLiteral("The archive is damaged (%1), so nothing was restored: %2").arg(archiveError(a), archivePath));
    // A company file is an SQLite database: an empty or text entry is none.
    if (!head.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        throw BackupError(QStringLiteral("The archive's entry is not a company file, so nothing was restored: ") + archivePath);
    if (!out.flush() || ::fsync(out.handle()) != 0)
        throw BackupError(QStringLiteral("The copy cannot be written: %1 (%2)").arg(toFile, out.errorString()));
    if (::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        throw BackupError(QStringLiteral("The copy cannot be written: %1 (%2)").arg(toFile, QString::fromLocal8Bit(std::strerror(errno))));
    out.setAutoRemove(false);
    return true;
} catch (const LibraryError &e) {
    throw BackupError(e.text() + QStringLiteral("\nNothing was unpacked: ") + archivePath);
}

}  // namespace BackupArchive
