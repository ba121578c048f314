#pragma once
// Bringing a company's books back from one of its backup archives (those
// BackupArchive::Make writes): the backups a folder holds, what a company
// file says it is, and the restore itself, which changes nothing unless the
// whole of it succeeds:
//   1. the archive is looked at: one plain entry of the books, a bare file
//      name, within the size bound (BackupArchive::DefaultMaxExtractBytes),
//      and after it at most the shop's report designs (kDesignsEntry);
//   2. its copy is extracted beside the company file under a hidden name;
//   3. the copy must open as an SQLite file that passes its own check, hold
//      the tables every release's company file has had (those the upgrade
//      adds come with the next opening, as for any older file) and be the
//      books of the same company and year;
//   4. the current company file is kept aside under a dated name in its
//      folder (its write-ahead log folded in first; books open elsewhere are
//      refused, and none can open them until step 5 is done);
//   5. the copy is renamed over the company file, in one step; of the
//      copies kept aside, the one just made and the newest others, up to
//      kKeptAsideCopies, stay;
//   6. the report designs the backup carries (checked before step 4) are
//      merged into the program folder's, keeping every design there.
// A company file that is a link is restored where the link leads. Any
// refusal or failure throws BackupError naming the files, and leaves the
// company file as it was and no copy behind; what a killed restore left is
// removed by the next. The restore window and the tests call these
// functions.

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>

#include "messaging/BackupArchive.h"
#include "printing/ReportDesigns.h"

class QTemporaryDir;
namespace CreateCompany {
class WorkFolderInUse;
}

namespace BackupRestore {

struct BackupFile {
    QString path;      // absolute
    QString fileName;
    QDateTime madeAt;  // MadeAt
    qint64 size = 0;   // bytes
};
// The backups in a folder, newest first: its plain "*.zip" files (no links,
// no folders, no half-written ".part" files). A folder without any gives
// those of the folders in it (not nested): the program's Backup folder
// holds one per company and year. A missing folder gives none.
QList<BackupFile> ListBackups(const QString &folder, bool nested = false);
// When a backup was made, which a copy of it (onto another computer, a pen
// drive) keeps: the "yyyyMMdd_HHmmss" its books' entry is named with, else
// that of the archive's name, else the time the archive gives the entry; the
// archive file's own time (its copy's) only when none says.
QDateTime MadeAt(const QString &archive);
// "1.4 MB", "820 KB", "512 bytes".
QString SizeText(qint64 bytes);

// What a company file says it is.
struct CompanyIdentity {
    QString name;      // its Company row's CompanyName
    QString gstin;     // its Company row's DutyType
    QString yearCode;  // its first FinancialYear row, "2526"
};
// Reads a company file read-only; throws BackupError when the file does not
// open as an SQLite file, fails SQLite's quick check, lacks a table that
// every release's company file has had ("is not a copy of the books") or
// holds no company.
CompanyIdentity ReadIdentity(const QString &dbFile);
// What the copy in a backup archive says it is (unpacked into the working
// folder and removed again): for books that can't say which company they
// are. Throws BackupError.
CompanyIdentity ArchiveIdentity(const QString &archive);
// Whether the copy is the books of the company: the same year, and the same
// name (letter case and outer blanks aside) or, for a company renamed
// since, the same GSTIN.
bool SameCompany(const CompanyIdentity &copy, const CompanyIdentity &company);

struct Outcome {
    QString archive;     // the backup restored
    QString restored;    // the company file now holding the backup's books
    QString keptAside;   // where the books it held before are; empty when there was no file
    bool newCompany = false;  // restored as a company this program folder had not
    // The shop's report designs the backup carried, merged into the program
    // folder's (ReportDesigns::MergeReportDesigns); a backup of an earlier
    // release carries none.
    bool designsCarried = false;
    ReportDesigns::DesignMerge designs;
    QString designsProblem;  // the books are restored, the designs not: why
};
// How many copies of the books restores keep aside in the company's
// folder: after a restore, older ones are removed.
inline constexpr int kKeptAsideCopies = 3;

// Restores the archive as the company file of companyFolder, for the
// company expected. openFile is the company file this program has open
// (empty for none): the books open here are not replaced under it. The
// books are refused while any other connection has them open (another
// window's, another program's, another counter's), and none can open them
// until the copy is in place. A company file that is a link is restored
// where it leads. at names the file kept aside. Throws BackupError.
Outcome Restore(const QString &archive, const QString &companyFolder, const CompanyIdentity &expected,
                const QString &openFile, const QDateTime &at);

// The company folder of the data folder whose books are the company's (the
// same year, and the same name or GSTIN: SameCompany); empty for none. A
// journal a killed save left beside books is played back and they are read.
// Books that can't be read just now (another counter holds them, a save
// left in the middle that can't be finished here, damage) or a folder that
// can't be looked into may be the company's: BackupError names them, rather
// than none being found and the books made a company twice.
QString FindCompanyFolder(const QString &dataFolder, const CompanyIdentity &company);

// A backup to restore as the company and year it holds (RestoreAsItsCompany),
// unpacked once into a work folder of the data folder and read there: what
// it holds and where it goes are known before the restore is asked for, and
// the restore puts that copy in place. Nothing is left of it once the
// object goes. Throws BackupError.
class UnpackedBackup {
public:
    UnpackedBackup(const QString &archive, const QString &dataPathText);
    ~UnpackedBackup();
    UnpackedBackup(const UnpackedBackup &) = delete;
    UnpackedBackup &operator=(const UnpackedBackup &) = delete;
    const CompanyIdentity &identity() const { return m_found; }
    // The company folder whose books it restores; empty: a new company.
    const QString &companyFolder() const { return m_folder; }
    const QString &dataFolder() const { return m_dataFolder; }
    // The restore, once. Refused when the data path no longer gives the
    // company folder named above. Throws BackupError.
    Outcome restore(const QString &openFile, const QDateTime &at);

private:
    QString m_archive, m_dataPathText, m_dataFolder, m_folder;
    CompanyIdentity m_found;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<CreateCompany::WorkFolderInUse> m_inUse;
};

// Restores the archive as the company and year it holds, for a program
// folder that may know neither (a new computer): into the company folder of
// the data path that holds those books (Restore, with its refusals), else
// as a new company: the copy is unpacked and checked in a work folder of
// the data folder, which then becomes the next "Data <n>" in one rename
// and gets its catalogue row. Nothing is left of a refused or failed
// restore. Throws BackupError.
Outcome RestoreAsItsCompany(const QString &archive, const QString &dataPathText, const QString &openFile,
                            const QDateTime &at);

}  // namespace BackupRestore
