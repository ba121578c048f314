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
// left out), in the folders' order; a file that cannot be read adds no row
// and one line to *errors. A file unchanged since an earlier pass gives the
// rows that pass read.
QList<CompanyListRow> ReadCompanyFiles(const QStringList &folders, QStringList *errors = nullptr,
                                       ReadCounts *counts = nullptr);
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
