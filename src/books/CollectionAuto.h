#pragma once
// The auto bill-by-bill report: the customers (or suppliers) with a balance
// as on a date, each followed by what stays open of its opening balance and
// its bills once its payments are set off against them, oldest first. The
// set-off of one party is a pure function; the loader reads the parties and
// all their main-books lines in one pass. Only entries dated on or before the
// as-on date take part, so a party's open items always total its balance;
// an opening on the payment side (a customer's advance) adds to what the
// payments cover. The window gathers its boxes into a Request, shows the
// rows, totals them and prints them through PrintRows.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "printing/ReportPrintPipeline.h"

class Db;

namespace CollectionAuto {

enum class Side { Receivable, Payable };

// Columns of the collection list.
enum Column {
    ColAccountID = 0, ColPartyName = 1, ColCity = 2, ColMobile = 3, ColPartyBalance = 4, ColBillDate = 5,
    ColDays = 6, ColEntry = 7, ColBillNo = 8, ColBillAmount = 9, ColAdjusted = 10, ColOpen = 11, ColumnCount = 17
};

// One main-books posting line of a party.
struct Line {
    QDate date;
    qint64 voucherId = 0;
    QString tranType;
    double amount = 0;   // unsigned
    QString dc;          // "D" or "C"
    double amount1 = 0;  // signed, debit positive
    QString narration;   // OM6
};

struct Party {
    qint64 accountId = 0;
    QString name, city, mobile;
    double opBal = 0;  // unsigned
    QString dc;        // side of the opening
    std::vector<Line> lines;  // in date order, same-date lines by VoucherID
};

enum class RowKind { Party, Opening, Bill };
struct Row {
    RowKind kind = RowKind::Party;
    QStringList cells;  // ColumnCount texts
};

// The party's balance as on the date (debit positive): its signed opening
// plus the lines dated on or before the date.
double BalanceAsOn(const Party &party, const QDate &asOn);

// The rows of one party: nothing when it is not listed (a customer whose
// balance is not a debit, a supplier whose balance is not a credit), else
// its party row and the items still open. Lines after the as-on date are
// left out.
QList<Row> SetOff(const Party &party, Side side, const QDate &asOn);

// The account column a search combo entry names; none for an entry not in
// the fixed table.
std::optional<QString> FilterColumn(const QString &comboEntry);
// The entries of the two search combos.
QStringList SearchEntries(bool firstCombo);

struct Request {
    Side side = Side::Receivable;
    QDate asOn;
    // The parties by the two field searches (prefix, any letter case; an
    // account without a value in a searched column is never taken) ...
    QString field1 = QStringLiteral("City"), text1;
    QString field2 = QStringLiteral("AccountName"), text2;
    // ... or, when byCities, by these cities (an empty name: no city).
    bool byCities = false;
    QStringList cities;
};

// Every party row and open item, party by party in group and name order.
// progress(done, total) is called after each party. Throws DbError (or
// std::invalid_argument for a search entry that names no column).
QList<Row> Load(const Db &company, const Request &request, const std::function<void(int, int)> &progress = {});

// The total still open: the sum of the open column of every row, "0.00";
// "0" for an empty list.
QString Total(const QList<QStringList> &rows);

// The distinct cities of the customers' and suppliers' accounts, in order
// (an account without a city gives one empty entry).
QStringList AllCities(const Db &company);

// The staging rows of the print, one per list row, with each party's address.
QList<ReportPrintPipeline::StageRow> PrintRows(const Db &company, const QList<QStringList> &rows);
// The heading of the print: the date the list was loaded for.
ReportPrintPipeline::StageHeader PrintHeader(const QDate &asOn);
inline const QString kLayout = QStringLiteral("Auto Collection.rpt");

}  // namespace CollectionAuto
