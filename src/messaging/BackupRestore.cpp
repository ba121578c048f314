#include "messaging/BackupRestore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <archive.h>
#include <archive_entry.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "common/Db.h"
#include "common/LazyLibraries.h"
#include "common/ProgramFolder.h"
#include "common/UpgradeDatabase.h"
#include "company/modCompanyPaths.h"
#include "company/modCompanyScan.h"
#include "company/modCreateCompany.h"
#include "common/globals.h"
#include "printing/ReportDesigns.h"

namespace BackupRestore {

namespace backup_restore_detail {

CompanyIdentity readIdentity(const QString &dbFile);

QString sysError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The name's stamp ("..._20250605_090700" or "..._20250605_090700-2").
QDateTime stampOf(const QString &baseName)
{
    static const QRegularExpression stamp(QStringLiteral("_(\\d{8}_\\d{6})(?:-\\d+)?$"));
    const QRegularExpressionMatch m = stamp.match(baseName);
    if (!m.hasMatch())
        return {};
    return QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd_HHmmss"));
}

// The archive as a backup of this program writes it: one entry, a plain
// file with a bare name ending ".mdb", within the bound. The zip's central
// directory is read, so nothing is unpacked here.
void inspectArchive(const QString &path, qint64 cap)
{
    archive *a = archive_read_new();
    struct Closer {
        archive *a;
        ~Closer() { archive_read_free(a); }
    } closer{a};
    archive_read_support_format_zip_seekable(a);
    if (archive_read_open_filename(a, QFile::encodeName(path).constData(), 1 << 16) != ARCHIVE_OK)
        throw BackupError(QStringLiteral("The backup is damaged or is not a backup archive, so nothing was restored: ") + path);
    // Only plain files, by what the zip's own directory says of each entry.
    BackupArchive::CheckPlainEntries(path);
    archive_entry *e = nullptr;
    int entries = 0;
    for (;;) {
        const int rc = archive_read_next_header(a, &e);
        if (rc == ARCHIVE_EOF)
            break;
        if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN)
            throw BackupError(QStringLiteral("The backup is damaged, so nothing was restored: ") + path);
        const char *utf8 = archive_entry_pathname_utf8(e);
        const QString name = QString::fromUtf8(utf8 ? utf8 : archive_entry_pathname(e));
        // The books first; after them, only the shop's report designs.
        const bool designs = name == QLatin1String(BackupArchive::kDesignsEntry);
        if (++entries > 2 || (entries == 2) != designs)
            throw BackupError(QStringLiteral("The archive holds more than one file: it is not a backup of one company's "
                                             "books, so nothing was restored: ") +
                              path);
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.')) ||
            !name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) || archive_entry_filetype(e) != AE_IFREG ||
            archive_entry_symlink(e) || archive_entry_hardlink(e))
            throw BackupError(QStringLiteral("The archive does not hold a company file, so nothing was restored: ") + path);
        if (archive_entry_size_is_set(e) && archive_entry_size(e) > cap)
            throw BackupError(QStringLiteral("The backup's copy is larger than %1 MiB, so nothing was restored: %2")
                                  .arg(cap / (1024 * 1024))
                                  .arg(path));
        archive_read_data_skip(a);
    }
    if (entries == 0)
        throw BackupError(QStringLiteral("The archive holds no copy of the books, so nothing was restored: ") + path);
}

const QString kInUse = QStringLiteral("The books are in use by another counter or program: close the company there "
                                      "first. Nothing was restored: ");

// Keeps every other connection out of a company file for as long as it is
// held: the engine's own exclusive lock on the file, taken once no other
// program has the books open (every program holds the books' open mark
// while it has them open; an idle connection of the rollback journal holds
// no lock of the engine's). While it is held, no connection can begin to
// read the file. A journal a killed save left is played back, and an
// earlier release's log folded in, when it is taken. The file is held by
// the program's one descriptor of it from before the engine opens it until
// after the engine closes it.
class BooksLock {
public:
    ~BooksLock()
    {
        if (m_c)
            sqlite3_close(m_c);
        m_hold.reset();
    }
    // Takes the lock on the file. A file the engine can't read at all (the
    // damage a restore is for) has no log to fold in and no reader: nothing
    // is held then. Throws BackupError when the file is in use.
    void take(const QString &file)
    {
        m_hold = std::make_unique<DbFileHold>(file);
        if (Db::OpenElsewhere(file))
            throw BackupError(kInUse + file);
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &m_c, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            release();
            return;
        }
        // Closed once the backup's copy has the file's name: the log the
        // name then leads to is no longer this file's, and must stay.
        int keep = 1;
        sqlite3_file_control(m_c, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
        DbWaitForLocks(m_c, 1500);
        sqlite3_exec(m_c, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        const int rc = sqlite3_exec(m_c, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        const int code = rc & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            throw BackupError(kInUse + file);
        if (rc != SQLITE_OK) {
            release();
            return;
        }
        sqlite3_exec(m_c, "COMMIT", nullptr, nullptr, nullptr);
        int log = 0, done = 0;
        const int ck = sqlite3_wal_checkpoint_v2(m_c, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &log, &done);
        if ((ck & 0xff) == SQLITE_BUSY)
            throw BackupError(kInUse + file);
        if (ck != SQLITE_OK)
            throw BackupError(QStringLiteral("The books' log could not be written into them (%1), so nothing was restored: %2")
                                  .arg(QString::fromUtf8(sqlite3_errmsg(m_c)), file));
    }
    bool held() const { return m_c != nullptr; }
    // A copy of the held file's bytes, read through the program's own
    // descriptor of it.
    bool copyTo(const QString &path) const { return m_hold && m_hold->copyTo(path); }

private:
    void release()
    {
        sqlite3_close(m_c);
        m_c = nullptr;
    }
    sqlite3 *m_c = nullptr;
    std::unique_ptr<DbFileHold> m_hold;
};

// A name in the folder that no file has yet.
QString freeName(const QString &folder, const QString &stem)
{
    const QDir dir(folder);
    QString path = dir.filePath(stem + QStringLiteral(".mdb"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(stem + QStringLiteral("-%1.mdb").arg(n));
    return path;
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

const char *const kCompanions[] = {"-wal", "-shm", "-journal"};

void removeWithCompanions(const QString &file)
{
    QFile::remove(file);
    for (const char *suffix : kCompanions)
        QFile::remove(file + QLatin1String(suffix));
}

// The copies a restore kept aside of the company file in its folder, newest
// first (their names carry the moment: "<name>_before_restore_<yyyyMMdd_HHmmss>").
QStringList keptAsideCopies(const QString &folder, const QString &baseName)
{
    const QString stem = baseName + QStringLiteral("_before_restore_");
    QStringList out;
    for (const QFileInfo &f : QDir(folder).entryInfoList({stem + QStringLiteral("*.mdb")}, QDir::Files | QDir::NoSymLinks))
        if (stampOf(f.completeBaseName()).isValid())
            out << f.absoluteFilePath();
    std::sort(out.begin(), out.end(), [](const QString &x, const QString &y) {
        const QString a = QFileInfo(x).completeBaseName(), b = QFileInfo(y).completeBaseName();
        const QDateTime ta = stampOf(a), tb = stampOf(b);
        if (ta != tb)
            return ta > tb;
        return a.size() != b.size() ? a.size() > b.size() : a > b;  // "-2" after the first of its second
    });
    return out;
}

// The company file a folder's name leads to: the file itself, or where its
// link leads (the link stays as it is).
QString realCompanyFile(const QString &named)
{
    const QFileInfo f(named);
    if (!f.isSymLink())
        return named;
    const QString real = f.canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(f.symLinkTarget()) : real;
}

// The tables every company's books hold, whichever release made them: those
// the company layout makes, less those the upgrade adds to files made before
// them (which the next opening adds to a restored older file).
const QStringList &booksTables()
{
    static const QStringList tables = [] {
        Db layout(QStringLiteral("backup-restore-layout"));
        layout.open(QStringLiteral(":memory:"), true);
        layout.execScript(ProgramFolder::SchemaScript(QStringLiteral("company")));
        QStringList out = layout.tables();
        for (const QString &t : TablesTheUpgradeAdds())
            out.removeAll(t);
        return out;
    }();
    return tables;
}

// The report designs a backup carries, unpacked into the working folder
// and checked before anything is restored: an SQLite file that passes its
// check and holds the designs' two tables. Empty for a backup without them
// (those of earlier releases). Throws BackupError.
class CarriedDesigns {
public:
    CarriedDesigns(const QString &archive, qint64 cap)
    {
        const QString work = ProgramFolder::WorkFolder(QStringLiteral("Restore"));
        if (work.isEmpty())
            throw BackupError(QStringLiteral("The backup %1 can't be read here: %2 to unpack it into.")
                                  .arg(archive, ProgramFolder::NoWorkFolderText()));
        m_path = work + QStringLiteral("/designs.mdb");
        removeWithCompanions(m_path);
        if (!BackupArchive::ExtractDesigns(archive, m_path, cap)) {
            m_path.clear();
            return;
        }
        const QString damaged = QStringLiteral("The report designs in the backup are damaged, so nothing was restored: ") + archive;
        try {
            Db db(QStringLiteral("backup-restore-designs-check"));
            db.open(m_path, false, true);
            QSqlQuery check = db.query(QStringLiteral("PRAGMA quick_check"));
            if (!check.next() || check.value(0).toString() != QLatin1String("ok") ||
                !db.tableExists(QStringLiteral("ByProducts")) || !db.tableExists(QStringLiteral("RawMaterial")))
                throw BackupError(damaged);
        } catch (const DbError &) {
            throw BackupError(damaged);
        }
    }
    ~CarriedDesigns()
    {
        if (!m_path.isEmpty())
            removeWithCompanions(m_path);
    }
    // Merges them into the program folder's designs once the books are in
    // place, in one transaction there: a failure leaves those designs as
    // they were and is told with the restore, which stands.
    void mergeInto(Outcome &out) const
    {
        if (m_path.isEmpty())
            return;
        try {
            Db from(QStringLiteral("backup-restore-designs-from"));
            from.open(m_path, false, true);
            if (gReportDesignDb.isOpen()) {
                out.designs = ReportDesigns::MergeReportDesigns(gReportDesignDb, from);
            } else {
                BackupArchive::LayOutDesignsFile();
                Db into(QStringLiteral("backup-restore-designs-into"));
                into.open(BackupArchive::DesignsFile());
                out.designs = ReportDesigns::MergeReportDesigns(into, from);
            }
            out.designsCarried = true;
        } catch (const std::exception &e) {
            out.designsProblem = QStringLiteral("The report designs in the backup could not be added to %1 (%2).")
                                     .arg(BackupArchive::DesignsFile(), QString::fromUtf8(e.what()));
        }
    }

private:
    QString m_path;
};

}  // namespace backup_restore_detail

QList<BackupFile> ListBackups(const QString &folder, bool nested)
{
    using namespace backup_restore_detail;
    QList<BackupFile> out;
    if (folder.trimmed().isEmpty())
        return out;
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.zip")}, QDir::Files | QDir::NoSymLinks | QDir::Readable, QDir::Name);
    for (const QFileInfo &f : files) {
        BackupFile b;
        b.path = f.absoluteFilePath();
        b.fileName = f.fileName();
        b.madeAt = MadeAt(b.path);
        b.size = f.size();
        out << b;
    }
    // The program's Backup folder holds a folder of backups per company and
    // year: for a company whose books can't say which it is, those of all.
    if (out.isEmpty() && !nested) {
        for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
            out << ListBackups(sub.absoluteFilePath(), true);
    }
    std::stable_sort(out.begin(), out.end(), [](const BackupFile &x, const BackupFile &y) { return x.madeAt > y.madeAt; });
    return out;
}

QDateTime MadeAt(const QString &archivePath)
{
    using backup_restore_detail::stampOf;
    QString entry;
    QDateTime entryTime;
    const bool read = BackupArchive::FirstEntry(archivePath, &entry, &entryTime);
    if (read) {
        const QDateTime stamped = stampOf(QFileInfo(entry).completeBaseName());
        if (stamped.isValid())
            return stamped;
    }
    const QFileInfo f(archivePath);
    const QDateTime named = stampOf(f.completeBaseName());
    if (named.isValid())
        return named;
    // A zip's entry without a time of its own reads as the first day of 1980.
    if (read && entryTime.isValid() && entryTime > QDateTime(QDate(1980, 1, 2), QTime(0, 0)))
        return entryTime;
    return f.lastModified();
}

QString SizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024)
        return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
    if (bytes >= 1024)
        return QString::number((bytes + 512) / 1024) + QStringLiteral(" KB");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

CompanyIdentity ReadIdentity(const QString &dbFile)
{
    try {
        return backup_restore_detail::readIdentity(dbFile);
    } catch (const BackupError &) {
        // Books a killed save left with a journal this program can't play
        // back (their folder can't be written) are read from a private copy
        // with the save played back; their own journal stays as it is.
        if (!CompanyScan::PrivateCopyOfBooks::JournalBeside(dbFile))
            throw;
        const CompanyScan::PrivateCopyOfBooks copy(dbFile);
        // Whole books are never called damaged: where no copy can be made
        // here, that is what is said.
        if (copy.path().isEmpty()) {
            if (copy.why().isEmpty())
                throw;
            throw BackupError(copy.why());
        }
        try {
            return backup_restore_detail::readIdentity(copy.path());
        } catch (const BackupError &) {
        }
        throw;
    }
}

CompanyIdentity backup_restore_detail::readIdentity(const QString &dbFile)
{
    static QAtomicInteger<int> serial;
    CompanyIdentity id;
    Db db(QStringLiteral("backup-restore-identity-%1").arg(serial.fetchAndAddRelaxed(1)));
    const QString notBooks = QStringLiteral("The file is not a copy of the books: ") + dbFile;
    try {
        db.open(dbFile, false, true);
        QSqlQuery check = db.query(QStringLiteral("PRAGMA quick_check"));
        if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
            throw BackupError(QStringLiteral("The copy of the books is damaged: ") + dbFile);
        check.finish();
        // Two rows of the right name and year are not books.
        QStringList have = db.tables();
        for (QString &t : have)
            t = t.toLower();
        for (const QString &t : backup_restore_detail::booksTables())
            if (!have.contains(t.toLower()))
                throw BackupError(notBooks);
        QSqlQuery c = db.query(QStringLiteral("SELECT * FROM Company ORDER BY rowid LIMIT 1"));
        if (!c.next())
            throw BackupError(notBooks);
        const QSqlRecord r = c.record();
        auto text = [&](const char *column) {
            const int i = r.indexOf(QLatin1String(column));
            return i < 0 || c.value(i).isNull() ? QString() : c.value(i).toString();
        };
        id.name = text("CompanyName");
        id.gstin = text("DutyType");
        QSqlQuery fy = db.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear ORDER BY rowid LIMIT 1"));
        if (fy.next())
            id.yearCode = CompanyScan::YearCode(DbValue::fromStoredDate(fy.value(0)), DbValue::fromStoredDate(fy.value(1)));
    } catch (const DbError &) {
        throw BackupError(QStringLiteral("The file is damaged or is not a database: ") + dbFile);
    }
    if (id.name.trimmed().isEmpty())
        throw BackupError(notBooks);
    return id;
}

CompanyIdentity ArchiveIdentity(const QString &archive)
try {
    using namespace backup_restore_detail;
    const qint64 cap = BackupArchive::DefaultMaxExtractBytes();
    inspectArchive(archive, cap);
    const QString work = ProgramFolder::WorkFolder(QStringLiteral("Restore"));
    if (work.isEmpty())
        throw BackupError(QStringLiteral("The backup %1 can't be read here: %2 to unpack it into.")
                              .arg(archive, ProgramFolder::NoWorkFolderText()));
    const QString copy = work + QStringLiteral("/identity.mdb");
    struct Remove {
        QString path;
        ~Remove() { removeWithCompanions(path); }
    } remove{copy};
    try {
        BackupArchive::ExtractFirstEntry(archive, copy, cap);
        return ReadIdentity(copy);
    } catch (const BackupError &) {
        throw BackupError(QStringLiteral("The backup is damaged or is not a copy of the books: ") + archive);
    }
} catch (const LibraryError &e) {
    throw BackupError(e.text() + QStringLiteral("\nThe backup could not be read: ") + archive);
}

bool SameCompany(const CompanyIdentity &copy, const CompanyIdentity &company)
{
    if (copy.yearCode != company.yearCode)
        return false;
    if (copy.name.trimmed().compare(company.name.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    return !copy.gstin.trimmed().isEmpty() && copy.gstin.trimmed().compare(company.gstin.trimmed(), Qt::CaseInsensitive) == 0;
}

namespace {

// The restore of Restore; a backup already unpacked and read (a copy of it
// whose books are the expected ones) is moved beside the company file
// rather than unpacked again.
Outcome restoreInto(const QString &archivePath, const QString &companyFolder, const CompanyIdentity &expected,
                    const QString &openFile, const QDateTime &at, const QString &unpacked)
try {
    using namespace backup_restore_detail;
    Outcome out;
    out.archive = QFileInfo(archivePath).absoluteFilePath();
    const QString folder = QDir::cleanPath(QFileInfo(companyFolder).absoluteFilePath());
    if (!QFileInfo(folder).isDir())
        throw BackupError(QStringLiteral("The company's folder is not there, so nothing was restored: ") + folder);
    // A company file that is a link is restored where the link leads: the
    // copy, the kept-aside books and the rename all beside the real file.
    const QString target = realCompanyFile(CompanyPaths::CompanyFile(folder));
    const QString realFolder = QFileInfo(target).absolutePath();
    const QString dbName = QFileInfo(target).fileName();
    out.restored = target;
    if (!QFileInfo(realFolder).isDir())
        throw BackupError(QStringLiteral("The folder of the company's books is not there, so nothing was restored: ") +
                          realFolder);
    if (!QFileInfo::exists(out.archive))
        throw BackupError(QStringLiteral("The backup is not there: ") + out.archive);
    if (!openFile.isEmpty() && (QFileInfo(openFile).absoluteFilePath() == QFileInfo(target).absoluteFilePath() ||
                                realCompanyFile(QFileInfo(openFile).absoluteFilePath()) == target))
        throw BackupError(QStringLiteral("These books are open in this program: leave the company first. "
                                         "Nothing was restored: ") +
                          target);

    const qint64 cap = BackupArchive::DefaultMaxExtractBytes();
    inspectArchive(out.archive, cap);

    // Held from here until the backup's copy has the file's name: no other
    // connection has the books open meanwhile, nor can begin to.
    BooksLock lock;
    const bool hadFile = QFileInfo::exists(target);
    if (hadFile)
        lock.take(target);
    // What an earlier restore that was killed left here goes first. With the
    // lock held, no other restore of these books is running.
    CompanyScan::RemoveRestoreLeftovers(realFolder, dbName, 0);

    // The copy is unpacked beside the company file, so the last step is a
    // rename on one file system.
    const QString copy = QDir(realFolder).filePath(CompanyScan::RestoreCopyName(dbName));
    struct CopyGuard {
        QString path;
        bool keep = false;
        ~CopyGuard()
        {
            if (!keep)
                removeWithCompanions(path);
        }
    } guard{copy};
    CompanyIdentity found = expected;
    // One on another file system than the company's is unpacked here after all.
    const bool moved =
        !unpacked.isEmpty() && ::rename(QFile::encodeName(unpacked).constData(), QFile::encodeName(copy).constData()) == 0;
    if (!moved) {
        try {
            BackupArchive::ExtractFirstEntry(out.archive, copy, cap);
        } catch (const BackupError &e) {
            throw BackupError(QStringLiteral("The backup is damaged or is not a copy of the books, so nothing was restored: ") +
                              out.archive + QStringLiteral("\n") + e.text());
        }
        try {
            found = ReadIdentity(copy);
        } catch (const BackupError &e) {
            const bool notBooks = e.text().contains(QStringLiteral("is not a copy of the books"));
            throw BackupError((notBooks ? QStringLiteral("The backup is not a copy of the books, so nothing was restored: ")
                                        : QStringLiteral("The backup is damaged or is not a copy of the books, so nothing was "
                                                         "restored: ")) +
                              out.archive);
        }
    }
    // Reading the copy may have made its log and shared memory: the copy is
    // whole without them.
    for (const char *suffix : kCompanions)
        QFile::remove(copy + QLatin1String(suffix));
    if (!SameCompany(found, expected))
        throw BackupError(QStringLiteral("The backup holds the books of %1 (F.Y code %2), not of %3 (F.Y code %4), "
                                         "so nothing was restored: %5")
                              .arg(found.name, found.yearCode.isEmpty() ? QStringLiteral("none") : found.yearCode,
                                   expected.name, expected.yearCode, out.archive));
    const CarriedDesigns designs(out.archive, cap);

    QStringList movedCompanions;
    const QString baseName = QFileInfo(target).completeBaseName();
    if (hadFile) {
        const QString aside = freeName(realFolder, baseName + QStringLiteral("_before_restore_") +
                                                       at.toString(QStringLiteral("yyyyMMdd_HHmmss")));
        // A second name for the same file: the company file stays whole
        // under its own name until the rename below replaces it.
        if (::link(QFile::encodeName(target).constData(), QFile::encodeName(aside).constData()) != 0) {
            if (!lock.copyTo(aside) || QFileInfo(aside).size() != QFileInfo(target).size()) {
                QFile::remove(aside);
                throw BackupError(QStringLiteral("The books could not be kept aside as %1 (%2), so nothing was restored")
                                      .arg(aside, sysError()));
            }
        }
        out.keptAside = aside;
        // What SQLite keeps beside the file belongs to the old books. With
        // the lock held, their log is folded in and empty, and the shared
        // memory no one's: both go. Beside books the engine can't read they
        // are kept with them.
        for (const char *suffix : kCompanions) {
            const QString from = target + QLatin1String(suffix);
            if (!QFileInfo::exists(from))
                continue;
            if (lock.held() && QString::fromLatin1(suffix) != QLatin1String("-journal") && QFile::remove(from))
                continue;
            const QString to = aside + QLatin1String(suffix);
            if (!QFile::rename(from, to)) {
                for (const QString &m : movedCompanions)
                    QFile::rename(aside + m, target + m);
                QFile::remove(aside);
                out.keptAside.clear();
                throw BackupError(QStringLiteral("The file %1 could not be kept aside, so nothing was restored").arg(from));
            }
            movedCompanions << QLatin1String(suffix);
        }
    }
    if (::rename(QFile::encodeName(copy).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString why = sysError();
        for (const QString &m : movedCompanions)
            QFile::rename(out.keptAside + m, target + m);
        if (!out.keptAside.isEmpty())
            QFile::remove(out.keptAside);
        throw BackupError(QStringLiteral("The books could not be put in place as %1 (%2), so nothing was restored").arg(target, why));
    }
    guard.keep = true;
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    syncFolder(realFolder);
    // Kept-aside copies are bounded: the one just made stays whatever its
    // name says (this counter's clock may be behind the names of the others,
    // set back or behind another counter's on a shared folder), and the
    // newest of the others by their names fill the rest.
    const QString justMade = QFileInfo(out.keptAside).absoluteFilePath();
    qsizetype kept = out.keptAside.isEmpty() ? 0 : 1;
    for (const QString &aside : keptAsideCopies(realFolder, baseName)) {
        if (!out.keptAside.isEmpty() && QFileInfo(aside).absoluteFilePath() == justMade)
            continue;
        if (kept < kKeptAsideCopies)
            ++kept;
        else
            removeWithCompanions(aside);
    }
    designs.mergeInto(out);
    return out;
} catch (const LibraryError &e) {
    throw BackupError(e.text() + QStringLiteral("\nNothing was restored: ") + archivePath);
}

}  // namespace

Outcome Restore(const QString &archivePath, const QString &companyFolder, const CompanyIdentity &expected,
                const QString &openFile, const QDateTime &at)
{
    return restoreInto(archivePath, companyFolder, expected, openFile, at, QString());
}

QString FindCompanyFolder(const QString &dataFolder, const CompanyIdentity &company)
{
    using namespace backup_restore_detail;
    if (dataFolder.isEmpty() || !QFileInfo(dataFolder).isDir())
        return {};
    QString walkError;
    const QStringList folders = CompanyScan::WalkFolders(dataFolder, &walkError);
    // A journal a killed save left is played back on the way, and those
    // books read whole.
    QList<CompanyListRow> unread;
    for (const CompanyListRow &r : CompanyScan::ReadCompanyFiles(folders, nullptr, nullptr, &unread)) {
        const CompanyIdentity listed{r.companyName, r.gstin, CompanyScan::YearCode(r.startDate, r.endDate)};
        if (SameCompany(company, listed))
            return r.folder;
    }
    // Books that could not be read just now may be this company's: a new
    // company made beside them would be the same books twice.
    for (const CompanyListRow &r : unread) {
        if (r.busy)
            throw BackupError(kInUse + r.dbFile);
        if (r.leftMidSave)
            throw BackupError(QStringLiteral("The books %1 were left in the middle of a save that this program can't finish "
                                             "(their folder can't be written): open the company on the counter that can, "
                                             "then restore again. Nothing was restored.")
                                  .arg(r.dbFile));
    }
    if (!unread.isEmpty())
        throw BackupError(QStringLiteral("The books %1 can't be read (%2) and may be the books of this backup: restore them "
                                         "from their row of the company list, or move their folder out of %3 first. "
                                         "Nothing was restored.")
                              .arg(unread.front().dbFile, unread.front().unreadable, dataFolder));
    if (!walkError.isEmpty())
        throw BackupError(walkError + QStringLiteral("\nThe books of this backup may be in that folder. Nothing was restored."));
    return {};
}

UnpackedBackup::UnpackedBackup(const QString &archivePath, const QString &dataPathText)
try : m_archive(QFileInfo(archivePath).absoluteFilePath()), m_dataPathText(dataPathText) {
    using namespace backup_restore_detail;
    if (!QFileInfo(m_archive).isFile())
        throw BackupError(QStringLiteral("The backup is not there: ") + m_archive);
    m_dataFolder = CompanyPaths::ResolveDataFolder(dataPathText);
    if (!QFileInfo(m_dataFolder).isDir())
        throw BackupError(QStringLiteral("The data folder is not there, so nothing was restored: ") + m_dataFolder);
    const qint64 cap = BackupArchive::DefaultMaxExtractBytes();
    inspectArchive(m_archive, cap);

    // Unpacked and checked in a hidden folder of the data folder, so the
    // last step is one rename on one file system; the company list passes
    // such folders by, and a killed restore leaves none a company.
    // What a killed restore or creation left there goes first, as the
    // restore into a company's folder removes its copy.
    CreateCompany::RemoveStaleWorkFolders(m_dataFolder);
    m_work = std::make_unique<QTemporaryDir>(CreateCompany::NewCompanyWorkFolder(m_dataFolder));
    if (!m_work->isValid())
        throw BackupError(QStringLiteral("No folder could be made in %1, so nothing was restored").arg(m_dataFolder));
    m_inUse = std::make_unique<CreateCompany::WorkFolderInUse>(m_work->path());
    const QString copy = CompanyPaths::CompanyFile(m_work->path());
    try {
        BackupArchive::ExtractFirstEntry(m_archive, copy, cap);
        m_found = ReadIdentity(copy);
    } catch (const BackupError &) {
        throw BackupError(QStringLiteral("The backup is damaged or is not a copy of the books, so nothing was restored: ") +
                          m_archive);
    }
    // Reading the copy may have made its log and shared memory: the copy is
    // whole without them.
    for (const char *suffix : kCompanions)
        QFile::remove(copy + QLatin1String(suffix));
    m_folder = FindCompanyFolder(m_dataFolder, m_found);
} catch (const LibraryError &e) {
    throw BackupError(e.text() + QStringLiteral("\nNothing was restored: ") + archivePath);
}

UnpackedBackup::~UnpackedBackup() = default;

Outcome UnpackedBackup::restore(const QString &openFile, const QDateTime &at)
try {
    using namespace backup_restore_detail;
    if (!m_work)
        throw BackupError(QStringLiteral("The backup was restored already: ") + m_archive);
    const std::unique_ptr<QTemporaryDir> work = std::move(m_work);
    const QString copy = CompanyPaths::CompanyFile(work->path());
    // The data path as it is now: a company of these books made meanwhile
    // (another counter's restore) is not made again beside it.
    const QString existing = FindCompanyFolder(m_dataFolder, m_found);
    if (existing != m_folder)
        throw BackupError(QStringLiteral("The companies of %1 changed since the backup was read: pick it again. Nothing "
                                         "was restored: %2")
                              .arg(m_dataFolder, m_archive));
    // The books of a company the data path holds go into its folder, the
    // books there now kept aside as for any restore.
    if (!existing.isEmpty())
        return restoreInto(m_archive, existing, m_found, openFile, at, copy);

    CreateCompany::Input in;
    {
        Db db(QStringLiteral("backup-restore-new-company"));
        try {
            db.open(copy, false, true);
            QSqlQuery c = db.query(QStringLiteral("SELECT * FROM Company ORDER BY rowid LIMIT 1"));
            if (c.next()) {
                const QSqlRecord r = c.record();
                auto text = [&](const char *column) {
                    const int i = r.indexOf(QLatin1String(column));
                    return i < 0 || c.value(i).isNull() ? QString() : c.value(i).toString();
                };
                in.companyName = text("CompanyName");
                in.dealsIn = text("DealsIn");
                in.address = text("Address");
                in.address2 = text("Address2");
                in.city = text("City");
                in.phone = text("phone");
                in.mobile = text("mobile");
                in.email = text("email");
                in.website = text("Website");
                in.tinNo = text("TINNo");
                in.cstNo = text("CSTNo");
                in.itPan = text("ITPAN");
            }
            QSqlQuery fy = db.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear ORDER BY rowid LIMIT 1"));
            if (fy.next()) {
                in.startDate = DbValue::fromStoredDate(fy.value(0));
                in.endDate = DbValue::fromStoredDate(fy.value(1));
            }
        } catch (const DbError &) {
            throw BackupError(QStringLiteral("The backup is damaged or is not a copy of the books, so nothing was restored: ") +
                              m_archive);
        }
    }
    for (const char *suffix : kCompanions)
        QFile::remove(copy + QLatin1String(suffix));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    const CarriedDesigns designs(m_archive, BackupArchive::DefaultMaxExtractBytes());
    Outcome out;
    out.archive = m_archive;
    out.newCompany = true;
    try {
        const CreateCompany::Result placed = CreateCompany::PlaceNewCompany(*work, m_dataPathText, in);
        out.restored = CompanyPaths::CompanyFile(placed.folder);
    } catch (const DbError &e) {
        throw BackupError(QStringLiteral("The books could not be put in place in %1 (%2), so nothing was restored")
                              .arg(m_dataFolder, e.text()));
    }
    syncFolder(m_dataFolder);
    designs.mergeInto(out);
    return out;
} catch (const LibraryError &e) {
    throw BackupError(e.text() + QStringLiteral("\nNothing was restored: ") + m_archive);
}

Outcome RestoreAsItsCompany(const QString &archivePath, const QString &dataPathText, const QString &openFile,
                            const QDateTime &at)
{
    UnpackedBackup backup(archivePath, dataPathText);
    return backup.restore(openFile, at);
}

}  // namespace BackupRestore
