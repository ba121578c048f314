#pragma once
// The balance sheet as plain functions over the company database: the
// liabilities and assets lines as at a date (each section a group line with
// its total and the accounts under it), the closing stock, the period's net
// result (a line of its own, or carried into the capital accounts in the
// Final layout), the difference in opening balances and both totals; the
// Final mark kept in Company.ON20; where a line drills down to; the print
// staging and the workbook.
//
// Balances come from the balance service (openings by side, main books, on
// or before the date) in one grouped query, the sections filtering them in
// memory; nothing is stored. Opening stock, closing stock and the gross
// result are the trading account's (FinalAccounts). The net result covers
// the year up to the date, whatever the From date, so the sheet balances
// for any period. Amounts are "0.00" texts; debit balances are positive on
// the assets side, credit balances on the liabilities side.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

#include "finals/FinalAccounts.h"

class Db;

namespace BalanceSheet {

// The fore colour of a column of a line: the list's own (black), dark red
// (RGB 128, 0, 0) or red (RGB 255, 0, 0).
enum class Colour { List, DarkRed, Red };

// One line of either list: id, caption, sub-amount, amount and kind columns.
struct Line {
    QString id = QStringLiteral("0"), caption, sub, amount, kind;
    Colour captionColour = Colour::List, amountColour = Colour::List;
};

struct Request {
    QDate from, to;
    bool final = false;  // the net result carried into the capital accounts
    // The stock methods as the window read them when it opened.
    FinalAccounts::Methods methods;
};

struct Sheet {
    QList<Line> liabilities, assets;
    QString liabilitiesTotal = QStringLiteral("0"), assetsTotal = QStringLiteral("0");
    // Debit openings less credit openings, the year's opening stock counted
    // as a debit opening (in place of the stock-in-hand accounts' own
    // openings, which the sheet does not show); the caption of the difference
    // label ("Diff. In Op. Bal : 1000.00"), empty when there is none.
    double openingDifference = 0;
    QString differenceCaption;
    // The net result, debit positive (a profit negative), rounded to the
    // paisa, and as the plain number the capital ledger is handed.
    double netResult = 0;
    QString netResultText = QStringLiteral("0");
    double closingStock = 0;
    // The message naming a stock method without a rule (counted 0), or empty.
    QString unruledMessage;
};

// Group numbers the sections go by.
inline constexpr qint64 kCapitalGroup = 1;
inline constexpr qint64 kCurrentLiabilitiesGroup = 3;
inline constexpr qint64 kFixedAssetsGroup = 4;
inline constexpr qint64 kProfitLossGroup = 9;
inline constexpr qint64 kSundryDebtorsGroup = 16;
inline constexpr qint64 kSundryCreditorsGroup = 17;

// Fixed captions.
inline const char *const kClosingStock = "Closing Stock";
inline const char *const kNetProfit = "Net Profit for the Period";
inline const char *const kNetLoss = "Net Loss for the Period";
inline const char *const kAdvanceFromCustomers = "Advance From Customers";
inline const char *const kAdvanceToSuppliers = "Advance to Suplliers";
inline const char *const kAnnexureCaption = "     (As Per Annexure)";
inline const char *const kDifferenceCaption = "Differcence In Op. Bal";

// The whole sheet. Throws DbError (and what the stock valuation throws).
Sheet Load(const Db &db, const Request &request);

// The net result of the year up to the date: the indirect groups' openings
// and main-book entries plus the given gross result of the same span, debit
// positive, rounded to the paisa. Throws DbError.
double NetResult(const Db &db, const Request &request, double grossResult);
// The trading account's gross result over the year up to the To date (the
// opening stock at the year's first day, the closing stock at To).
FinalAccounts::Gross YearGross(const Db &db, const Request &request);

// The "0.00" total of a list's amount column ("0" for an empty list).
QString ListTotal(const QList<Line> &lines);

// The Final mark: Company.ON20 is 1.
bool ReadFinalMark(const Db &db);
// Stores the mark in Company.ON20 (1 or 0). Throws DbError.
void StoreFinalMark(const Db &db, bool final);

// ---- drill-down ---------------------------------------------------------------

enum class Side { Liabilities, Assets };
enum class Action { Open, Master };  // double-click or Enter; F1

struct DrillTarget {
    enum class Kind { None, CapitalLedger, Ledger, Group, AccountMaster, GroupMaster } kind = Kind::None;
    qint64 id = 0;
    QString caption;  // the group's caption, for the group window
};
DrillTarget DrillOf(Side side, const Line &line, Action action);
// The net result as the capital ledger takes it: the plain number of the
// text, "0" for an empty one.
QString CapitalLedgerResult(const QString &netResultText);

// ---- print and workbook -----------------------------------------------------

inline const char *const kSheetLayout = "BalanceSheet.rpt";

// Empties Printing and stages one row per line position, assets and
// liabilities side by side, with both totals, "BALANCE SHEET AS ON :- " and
// the date, and the company header. Gives the rows staged. Throws DbError /
// ReportError.
int StageSheet(const Db &catalog, const Db &company, const QList<Line> &liabilities, const QList<Line> &assets,
               const QString &liabilitiesTotal, const QString &assetsTotal, const QDate &to);

// The workbook: company name, its address and city, "BALANCE SHEET FROM ..
// To ..", the headings and the lines of both lists side by side. Throws
// std::runtime_error / DbError.
void WriteSheetWorkbook(const QString &path, const QString &companyName, const Db &company,
                        const QList<Line> &liabilities, const QList<Line> &assets, const QDate &from, const QDate &to);

}  // namespace BalanceSheet
