#pragma once
// Finding the company databases under a data folder: the breadth-first walk
// of every folder below it and the list rows read from each company file's
// own Company and FinancialYear rows. The company list and the company picker
// both list what lies on disk, never the catalogue; rows of files unchanged
// since they were last read come from the list's cache (CompanyListCache).

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct CompanyListRow {
    QString companyName;
    QString dbFile;   // folder + "/Razidudiru12.mdb"
    QString folder;
    QString city;
    QString address;   // Address
    QString yearText;  // "dd-MM-yyyy To dd-MM-yyyy" (empty without a year row)
    QString gstin;     // DutyType
    QString pan;       // ITPAN
    QString state;     // EnableSED
    QString stateCode; // SubName
    QString bank;      // Stockist
    QString add12, add14, add15, add16;
    double hiddenId = 0;  // BEDRate (empty counts as 0)
    QDate startDate, endDate;
    QString sortYear;  // "yyyy" of the first day
    // A company file that could not be read (damaged, not a database): what
    // is wrong with it. Its row names the folder (companyName is the
    // folder's name) and nothing else; empty for a file that was read.
    QString unreadable;
    // A company file that was busy when the list read it (a restore, or
    // another program holding it to itself) and had not been read before:
    // its row names the folder and nothing else, and offers no restore.
    bool busy = false;
    // A company file beside which a save that was killed left its journal,
    // which this list could not play back (a folder it can't write), and
    // had not been read before: the books are whole once the journal is
    // played back, which the next opening for work does. Its row names the
    // folder and nothing else, opens, and offers no restore.
    bool leftMidSave = false;
    // Books left in the middle of a save that could not be read here at all
    // (no private copy could be made of them): why, in the program's words.
    QString notReadHere;
    // The GST status column: "GST Return :  " ... "AUDIT :  " ..., or empty.
    QString gstStatusText() const;
    QString startText() const;  // first day as "dd-MM-yyyy"
};

namespace CompanyScan {

// Every folder under root (root first), level by level, each once. A folder
// that cannot be read ends the walk with *error set; the folders found so far
// are returned. A missing root gives an error and just the root.
QStringList WalkFolders(const QString &root, QString *error = nullptr);
// True when the folder holds a file named exactly "Razidudiru12.mdb".
bool HasCompanyDatabase(const QString &folder);
// A year whose change of financial year has not finished carries this file
// in its folder; it is not listed until the change has registered it.
inline constexpr const char *kPendingYearFile = ".year-change-pending";
bool IsPendingYear(const QString &folder);
// How the rows of a pass were had: files read, files whose rows were kept
// from an earlier read (CompanyListCache) because the file is unchanged.
struct ReadCounts {
    int read = 0;
    int kept = 0;
};
// Reads the company files of the folders (those holding one, pending years
// left out), in the folders' order; a file that cannot be read adds one line
// to *errors or, with unreadable given, a row there instead (see
// CompanyListRow::unreadable). A file unchanged since an earlier pass
// gives the rows that pass read. A file busy just now (held by a restore or
// another program) is waited for no longer than kScanBusyWaitMs, and gives
// the rows last read from it or, never read, a busy row (see
// CompanyListRow::busy): it is no damaged file. A journal a killed save left
// beside a file is played back before the file is read; one that can't be
// (a folder the list can't write) gives the rows last read or a row left in
// the middle of a save (CompanyListRow::leftMidSave). What a restore that was
// killed left beside a company file (kRestoreLeftoverAgeSeconds old) is
// removed on the way.
QList<CompanyListRow> ReadCompanyFiles(const QStringList &folders, QStringList *errors = nullptr,
                                       ReadCounts *counts = nullptr, QList<CompanyListRow> *unreadable = nullptr);

// A private copy of books a killed save left with its journal beside them
// where this program can't play it back (their folder can't be written):
// the journal and then the file copied into a working folder of this
// process, where the engine plays the copy of the journal back into the copy
// of the books. The books and their journal are only read. path() is empty
// when no copy could be made, and why() then says why in the program's
// words; the copy goes with the object.
class PrivateCopyOfBooks {
public:
    explicit PrivateCopyOfBooks(const QString &dbFile);
    ~PrivateCopyOfBooks();
    PrivateCopyOfBooks(const PrivateCopyOfBooks &) = delete;
    PrivateCopyOfBooks &operator=(const PrivateCopyOfBooks &) = delete;
    const QString &path() const { return m_path; }
    const QString &why() const { return m_why; }
    // Whether a journal lies beside the books (where a link leads).
    static bool JournalBeside(const QString &dbFile);
    // Whether the engine refused to read books for a journal it could not
    // play back (an error of reading them, and a journal beside them).
    static bool RefusedForJournal(const QString &dbFile, int errorNumber);

private:
    QString m_folder, m_path, m_why;
};

// How long the list waits for a company file that another connection holds
// to itself before it lists it as busy, and the detail panel before it
// leaves a part out.
inline constexpr int kScanBusyWaitMs = 1000;

// The hidden copy a restore unpacks beside a company file of that name
// (".Razidudiru12.mdb.restoring"), renamed over the file when it is whole.
QString RestoreCopyName(const QString &dbFileName);
// Whether a file of the folder is what a restore of the company file leaves
// while it runs: its copy, the copy's log, shared memory or journal, and the
// temporary the copy is unpacked under ("..Razidudiru12.mdb.restoring.XXXXXX").
bool IsRestoreLeftover(const QString &fileName, const QString &dbFileName);
// Removes from the folder what restores of the company file left there, the
// files at least minAgeSeconds old (0: all). Gives the number removed.
int RemoveRestoreLeftovers(const QString &folder, const QString &dbFileName, qint64 minAgeSeconds);
// How old a restore's leftovers must be before the list removes them: a
// restore running elsewhere leaves its copy untouched for no longer than
// its check of the copy takes.
inline constexpr qint64 kRestoreLeftoverAgeSeconds = 15 * 60;
// Scans every walked folder; unreadable databases are reported through
// *errors (one line each) and skipped.
QList<CompanyListRow> ScanDataFolder(const QString &root, QStringList *errors = nullptr);

// The value of a typed hidden id: the number it begins with (0 when none).
double HiddenIdValue(const QString &text);
// The company list's filters: the search text as a case-insensitive prefix of
// the name, and the hidden id (0: companies whose BEDRate is 0 or empty).
bool PassesFilter(const CompanyListRow &row, const QString &search, double hiddenId);
// Sort orders "CompanyName" (name up), "Year" (latest first), "Folder"
// (folder up); any other text leaves the order unchanged. Stable.
void SortRows(QList<CompanyListRow> &rows, const QString &sortOrder);

}  // namespace CompanyScan

// What the company list's detail panel reads of one company file.
struct CompanyDetail {
    bool yearRead = false;
    QString fyCode;          // "2425"
    bool voucherRead = false;
    QString lastEntry;       // "Last Entry Date :   ..." text
    bool companyRead = false;
    QString advocate;        // Add16
};

namespace CompanyScan {
// Year code of a financial year: two digits of each year ("2425").
QString YearCode(const QDate &start, const QDate &end);
// Reads the detail panel's values; each part is skipped when it fails.
CompanyDetail ReadCompanyDetail(const QString &folder);
}  // namespace CompanyScan

namespace CompanyScan {
// The four GST status fields of a company file's own Company row.
struct CompanyStatus {
    QString returnTime, audit, auditStatus, advocate;  // Add12, Add14, Add15, Add16
};
// The tax practitioners a company file lists (Salesman names, ascending).
QStringList ReadAdvocates(const QString &folder);
CompanyStatus ReadCompanyStatus(const QString &folder);
// Writes the four fields into every Company row of the file. Throws DbError.
void WriteCompanyStatus(const QString &folder, const CompanyStatus &status);
// The first FinancialYear row of a company file. Throws DbError.
void ReadFinancialYear(const QString &folder, QDate *start, QDate *end);
}  // namespace CompanyScan
