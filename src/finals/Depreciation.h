#pragma once
// The depreciation of the fixed assets as plain functions over the company
// database: the chart as on a date (every account placed directly in the
// fixed-assets group with its opening, purchases before and from the
// half-year date, sales, the year's depreciation at its own rate, half the
// rate on purchases from the half-year date on, and the written-down
// balance), the column totals, the journal vouchers that book the
// depreciation of chosen rows, the print staging and the workbook.
//
// The chart counts no purchase after the as-on date, so a chart drawn for
// an earlier date never depreciates assets bought later. The journals of one
// posting are written in one transaction through VoucherStore: all of them
// or none, each balanced, the stored balances moved with them.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace Depreciation {

// The eleven columns of the chart, in list order.
enum Column { Id, Account, OpBal, PurchaseBefore, PurchaseAfter, Total, Sold, Net, Rate, DepAmount, Balance, ColumnCount };

struct ChartRow {
    qint64 accountId = 0;
    double signedOpening = 0;  // the opening, debit positive
    QStringList cells;         // ColumnCount texts, as the list shows them
};

// The total boxes, "0.00" sums of the columns ("0" each for an empty chart).
struct Totals {
    QString opValue = QStringLiteral("0"), addition = QStringLiteral("0"), add1 = QStringLiteral("0"),
            total = QStringLiteral("0"), sold = QStringLiteral("0"), net = QStringLiteral("0"),
            depreciation = QStringLiteral("0"), balance = QStringLiteral("0");
};

struct Chart {
    QList<ChartRow> rows;
    Totals totals;
};

// The fixed-assets group whose accounts the chart lists, and the account
// that the depreciation journals debit.
inline constexpr qint64 kFixedAssetsGroup = 4;
inline constexpr qint64 kDepreciationAccount = 18;

// The half-year date of a financial year: 1 October of its first year.
QDate HalfYearDate(const QDate &yearStart);

// The chart as on the date. Throws DbError.
Chart DepreciationChart(const Db &db, const QDate &asOn, const QDate &halfYear);
// The totals of chart rows: the signed openings for "Op. Value", the
// leading numbers of the other columns' texts.
Totals ChartTotals(const QList<ChartRow> &rows);

// The rate chart shown with F2: rate and the assets it applies to.
struct RateLine {
    QString rate, assets;
};
const QList<RateLine> &RateChart();
inline const char *const kRateChartNote1 = "If Any Fixed Assets is Purchase Between 01-10 To 31-03,";
inline const char *const kRateChartNote2 = "Then Deprication Rate is Half Allowed.";

// ---- the journal ------------------------------------------------------------

// One ticked row of the chart as the posting reads it.
struct PostRow {
    int listIndex = 0;  // the row's place in the list
    qint64 accountId = 0;
    QString accountName;  // "Account"
    QString rate;         // "Dep. @"
    QString amount;       // "Dep. Amt"
};
struct Posted {
    int listIndex = 0;
    qint64 voucherId = 0, vchNo = 0;
};

// "Dep @ " and the rate as a plain number ("Dep @ 7.5").
QString Narration(const QString &rate);
// Checks made before any journal is written, each showing its own message
// when it says no: the Add right of the account vouchers, the date inside
// the open year, the journal freeze.
bool PostingAllowed(const QDate &date);
// One journal per row whose amount is above 0 (the others are passed over),
// in row order: the asset credited, account 18 debited with the amount,
// dated on the date, written by the user. All in one transaction. Refuses
// (VoucherStore::VoucherError) when account 18 or an asset is missing; a
// refusal or a database failure leaves no voucher. Gives the vouchers written.
QList<Posted> PostDepreciation(const Db &db, const QList<PostRow> &rows, const QDate &date, const QString &userId,
                               const QString &userName);
// The message after a posting: "2 Entries Posted Sucessfully".
QString PostedMessage(int count);

// ---- print and workbook -----------------------------------------------------

inline const char *const kChartLayout = "depriciationchart.rpt";

// Empties Printing and stages every row whose "Dep. Amt" is above 0, N1 its
// place in the list (from 1), with the totals and the as-on date the chart
// was drawn for. Gives the rows staged. Throws DbError / ReportError.
int StageChart(const Db &catalog, const Db &company, const QList<ChartRow> &rows, const Totals &totals,
               const QDate &asOn);

// The workbook of every row (the id column left out) under the company name
// and "DEPRICATION CHART AS ON " with the as-on date. Throws std::runtime_error.
void WriteChartWorkbook(const QString &path, const QString &companyName, const QList<ChartRow> &rows,
                        const QDate &asOn);

}  // namespace Depreciation
