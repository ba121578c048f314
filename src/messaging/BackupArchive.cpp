#include "messaging/BackupArchive.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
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

#include "common/Db.h"
#include "common/LazyLibraries.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "company/modCompanyPaths.h"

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

// The online backup of SQLite: a snapshot of every committed page (an
// earlier release's log included) while other connections keep the file
// open; the copy is then made a plain rollback-journal file, so it stands
// alone in the archive. The file is held by the program's one descriptor of
// it while the engine reads it, and a journal a killed save left beside it
// is played back first.
void consistentCopy(const QString &from, const QString &to, const Progress &progress)
{
    const DbFileHold hold(from);
    Db::PlayBackJournal(from, DbBusyTimeoutMs());
    sqlite3 *src = nullptr;
    sqlite3 *dst = nullptr;
    auto closeBoth = [&] {
        if (src)
            sqlite3_close(src);
        if (dst)
            sqlite3_close(dst);
    };
    if (sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const QString err = src ? QString::fromUtf8(sqlite3_errmsg(src)) : QString();
        closeBoth();
        throw BackupError(QStringLiteral("The company file cannot be read: ") + err);
    }
    DbWaitForLocks(src, DbBusyTimeoutMs());
    QFile::remove(to);
    if (sqlite3_open_v2(QFile::encodeName(to).constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        closeBoth();
        throw BackupError(QStringLiteral("The working copy cannot be made in ") + QFileInfo(to).absolutePath());
    }
    sqlite3_backup *b = sqlite3_backup_init(dst, "main", src, "main");
    if (!b) {
        const QString err = QString::fromUtf8(sqlite3_errmsg(dst));
        closeBoth();
        throw BackupError(QStringLiteral("The company file cannot be copied: ") + err);
    }
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_backup_step(b, 2048);
        const int total = sqlite3_backup_pagecount(b);
        if (total > 0)
            report(progress, 35 * (total - sqlite3_backup_remaining(b)) / total);
    } while (rc == SQLITE_OK);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
        const QString err = QString::fromUtf8(sqlite3_errstr(rc));
        closeBoth();
        throw BackupError(QStringLiteral("The company file cannot be copied: ") + err);
    }
    sqlite3_exec(dst, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    closeBoth();
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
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
        throw BackupError(QStringLiteral("The working folder cannot be made in ") + ProgramFolder::path(QStringLiteral("Temp")));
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
