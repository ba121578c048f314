#pragma once
// The account workbook of the address book: its 50-column layout, the
// exports of every account or of the ticked ones (with opening, closing or
// no balances), the PFMS vendor sheet, and the three imports (new accounts,
// overwrite of existing accounts by id, opening bills). Every import runs in
// one transaction: a row that cannot be stored rolls the whole import back
// and is reported with its row and column. Rows that cannot make a sound
// account are skipped and counted.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <optional>

class Db;

namespace AddressBookWorkbook {

// The 50 headers of the account workbook, column 1 first.
const QStringList &Headers();
// The 22 headers of the PFMS vendor sheet.
const QStringList &PfmsHeaders();

enum class BalanceChoice { Opening, Closing, None };

// One sheet row: the value of each column (1-based index i at i-1). Text is
// a QString, numbers double, dates QDate; an invalid QVariant leaves the
// cell empty.
using SheetRow = QList<QVariant>;

// The data rows of an export. ids empty with all = true: every account in
// ascending AccountID; otherwise the accounts of the ids in that order (an id
// without an account adds no row). With Closing, each exported account's
// cached balance is brought up to date first (one grouped query). A balance
// goes out as its amount without sign and its side "D" or "C".
QList<SheetRow> AccountRows(const Db &db, bool all, const QList<qint64> &ids, BalanceChoice balance);
QList<SheetRow> PfmsRows(const Db &db, const QList<qint64> &ids, bool country = true);

// Writes the rows under their headers. The account workbook's "Account
// Name", "Group Name" and "Party Type" headers are red with white bold type;
// the PFMS headers are red or yellow with borders and the columns fitted.
// Throws std::runtime_error.
void WriteAccountWorkbook(const QString &path, const QList<SheetRow> &rows);
void WritePfmsWorkbook(const QString &path, const QList<SheetRow> &rows, bool headers = true);

// A path in the program's Temp folder for a new workbook.
QString TempWorkbookPath(const QString &stem);

// ---- imports --------------------------------------------------------------

// The side of a balance or bill: "D", "Dr", "Dr." / "C", "Cr", "Cr." in any
// case give "D" / "C"; anything else gives no value.
std::optional<QString> ReadSide(const QString &text);

struct ImportResult {
    bool ok = false;
    int lastRow = 0;   // the last row read
    int stored = 0;    // accounts or bills written
    int skipped = 0;   // rows passed over
    QString error;     // a failure: which row and column, and why
    QString message() const;
};

// New accounts from rows 2 .. lastRow of the first sheet.
ImportResult ImportNewAccounts(const Db &db, const QString &path, int lastRow);
// Rows 2 .. lastRow written over the accounts of their column 47 ids.
ImportResult ImportOverwrite(const Db &db, const QString &path, int lastRow);
// Opening bills from row 1 down to the first row without a name.
ImportResult ImportBills(const Db &db, const QString &path);

// The first RefID of imported opening bills: above every voucher id, since
// readers match bills and their payments by RefID alone.
constexpr qint64 kImportedRefBase = 1000000000000LL;

}  // namespace AddressBookWorkbook
