#pragma once
// Creating a company: the next free number, its "Data <n>" folder in the data
// path with a copy of the template, the firm's own rows (Company, its first
// FinancialYear, the super user, the state of the cash account and three
// options) and the catalogue row. Built in a hidden temporary folder and
// registered last, so a failure leaves no half-made company behind.

#include <QtCore/QDate>
#include <QtCore/QString>

class QTemporaryDir;

namespace CreateCompany {

struct Input {
    QString companyName, address, address2, city, pincode;
    QString countryEntry = QStringLiteral("India   {91}");
    int countryIndex = 95;
    QString state, stateCode, district;
    QString mobile, phone, email, website;
    QString gstNo, tinNo, itPan, cstNo, dlNo1, dlNo2, dealsIn;
    QString taxSystem = QStringLiteral("GST");
    QDate startDate, endDate;
    QString installedBy, installedByMobile, bankDetails;
    QString userName = QStringLiteral("1");
    QString password;
};

// The first check that fails: its message and the field to focus
// ("txtCompanyName", "cboState", "txtStateCode", "txtPassword"), or empty.
struct Refusal {
    QString message;
    QString field;
};
Refusal Check(const Input &input);

struct Result {
    qint64 companyId = 0;
    QString folder;
    QString cataloguePath;
};
// The pattern of a work folder in the data folder where a company file is
// made whole before it is put in place (the company list passes it by):
// ".new-company-<computer>-<process id>-XXXXXX", the data folder being
// shared by the counters of a shop.
QString NewCompanyWorkFolder(const QString &dataFolder);
// Marks a work folder as in use for as long as it lives: a lock on a file
// of the folder (kWorkFolderMark), which the system lets go when the
// process ends, however it ends (a process killed and not yet reaped, or
// another process given its id, holds none). Taken right after the folder
// is made; PlaceNewCompany removes the file before the folder becomes a
// company's.
class WorkFolderInUse {
public:
    explicit WorkFolderInUse(const QString &folder);
    ~WorkFolderInUse();
    WorkFolderInUse(const WorkFolderInUse &) = delete;
    WorkFolderInUse &operator=(const WorkFolderInUse &) = delete;

private:
    int m_fd = -1;
};
inline constexpr const char *kWorkFolderMark = ".in-use";
// Removes from the data folder the work folders a creation or restore that
// was killed left: this computer's whose mark no one holds (those without a
// mark, of an earlier release or not yet marked, when the process named in
// them no longer runs), and those of another computer or of an earlier
// release (which carry no id) once untouched for
// kForeignWorkFolderAgeSeconds and unmarked. A folder another running
// creation or restore marks stays. Run at every start and before every
// restore as a new company. Gives the folders removed.
int RemoveStaleWorkFolders(const QString &dataFolder);
inline constexpr qint64 kForeignWorkFolderAgeSeconds = 24 * 60 * 60;
// Puts the work folder, holding a whole company file, in place as the next
// company of the data path: it becomes "Data <n>" in one rename and the
// catalogue gets the company's row (the catalogue fields of the input). A
// failure leaves neither; the work folder is then still the caller's.
// Throws DbError.
Result PlaceNewCompany(QTemporaryDir &work, const QString &dataPathText, const Input &input);

// Creates the company in the data path named by the text ("Data" = program
// folder's Data). Throws DbError / std::runtime_error; nothing is left then.
// On success no company is open: the new one is opened from the company list.
Result Create(const Input &input, const QString &dataPathText);

// The proposed financial year for a day: 1 April to 31 March around it.
void DefaultYear(const QDate &today, QDate *start, QDate *end);
// The day a financial year starting on the date closes: twelve months on,
// less a day (01-04-2025 -> 31-03-2026).
QDate YearEnd(const QDate &start);
// "abc traders" -> "Abc Traders"; a name in capitals stays as typed.
QString ProperCaseName(const QString &name);

}  // namespace CreateCompany
