#pragma once
// The trading account and the profit and loss account of a period, with the
// stock figures they stand on: the opening stock by the opening method, the
// closing stock by the closing method, and the one gross result both windows
// (and the balance sheet) carry. Plain functions over a company database; the
// windows gather a Request and show what comes back, tests call them directly.
//
// Sums count main-book ledger lines only (ON5 0 or empty) and add each
// account's signed opening OpBal1; a balance is debit positive. The trading
// groups are 22 (purchase), 23 (sale), 24 (direct expenses) and 26 (direct
// incomes) with the groups directly under them; the profit and loss accounts
// are those of the other groups directly under group 9.
//
// A method text is compared exactly (whole text, case included). A method
// without a rule is reported back (StockFigure::ruled false) and counts 0;
// a stock valuation method the engine does not compute throws
// ValuationMethodError (from modTradingAccount.h); a database failure throws
// DbError.

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <array>
#include <optional>

class Db;

namespace FinalAccounts {

// Opening stock methods (Options.BillFooter1) and closing stock methods
// (Options.ClosingStockValuation) that have a rule.
inline const QString kItemsOpeningValue = QStringLiteral("Items Opening Value");
inline const QString kManual = QStringLiteral("Manual");
inline const QString kAutomatic = QStringLiteral("Automatic");
inline const QString kGPRatioWise = QStringLiteral("GP Ratio Wise");

bool OpeningMethodHasRule(const QString &method);
bool ClosingMethodHasRule(const QString &method);

struct Request {
    QDate from, to;
    QString openingMethod;    // Options.BillFooter1
    QString closingMethod;    // Options.ClosingStockValuation
    QString valuationMethod;  // the stock valuation method ("Automatic" stock)
};

struct Methods {
    QString opening, closing, valuation;
};
// The company's three method texts from Options (the last row read; empty
// texts when the table has no row or a column is Null). Throws DbError.
Methods ReadMethods(const Db &db);
// A request for the period with the given methods.
Request MakeRequest(const QDate &from, const QDate &to, const Methods &methods);

struct StockFigure {
    QString method;      // the method text used
    bool ruled = true;   // false: the method has no rule; value is 0
    double value = 0;
};

// Opening stock of the period: "Items Opening Value" the items' opening
// values; "Manual" the signed openings of the stock-in-hand accounts (groups
// 15 and 31); "Automatic" every batch valued at the From date, movements
// before it (position "from").
StockFigure OpeningStock(const Db &db, const Request &request);
// Closing stock at the To date: "Automatic" every batch valued with the
// movements up to and including To; "Manual" the ClosingStock figure of To's
// month (no row: 0); "GP Ratio Wise" the titles of TradingSettings (GPRatioWise).
StockFigure ClosingStock(const Db &db, const Request &request);

struct Gross {
    double trading = 0;  // openings plus the period's main-book entries of the trading groups
    StockFigure opening, closing;
    double result = 0;   // trading + opening - closing: below 0 a gross profit, above 0 a loss
};
// Every account's opening (OpBal1) plus its main-book lines from From to To,
// by the balance service (its books rule and month sums). Throws DbError.
QHash<qint64, double> PeriodBalances(const Db &db, const Request &request);
// The sum of the given balances over the accounts the filter (over Account)
// selects.
double SumOfAccounts(const Db &db, const QHash<qint64, double> &balances, const QString &accountFilter,
                     const QVariantList &params);
// The gross result of the period, the same for the trading account, the
// profit and loss account and the balance sheet: the period balances of the
// accounts of the trading groups and their sub-groups, with the stock.
Gross GrossResult(const Db &db, const Request &request);
Gross GrossResult(const Db &db, const Request &request, const QHash<qint64, double> &periodBalances);

// ---- The stock figures one by one ----

// The ClosingStock figure of a calendar month (1..12); 0 when no row.
double ManualClosingStock(const Db &db, int month);

// The account groups of the stock-in-hand accounts (15 and 31): the accounts
// whose openings are the stock itself where it is valued "Manual".
const QList<qint64> &StockInHandGroups();

// One title of the gross-profit-ratio closing stock.
struct GPTitle {
    qint64 titleId = 0;
    QString titleName;
    double left = 0, right = 0;  // sums of the magnitudes of the left and right balances
    double ratio = 0;            // GPRatio of the title's last left row (by account name)
    double share = 0;            // right x ratio / 100, to two decimals
    double value = 0;            // left + share - right, to two decimals
};
// Every title of TradingSettings (by TitleID, then TitleName), each account's
// balance taken as on the To date (OpBal1 plus the lines of both books on or
// before it). Writes nothing.
QList<GPTitle> GPRatioTitles(const Db &db, const QDate &to);
double GPRatioWise(const Db &db, const QDate &to);

// The stock by the average purchase rate, without dates: each batch's
// quantity (OpStock plus all its movements) at the rate of its purchase
// lines (taxable value over quantity, to two decimals; a value without a
// quantity gives rate 0), each product to two decimals.
double OpeningNetPurchaseStock(const Db &db);
// Opening stock (by the opening method; a method without a rule takes the
// items' opening values) plus the purchases' taxable value less the sales'.
double PurchaseSaleClosingStock(const Db &db, const Request &request);
// The purchases' taxable value less the sales', each first rounded to whole
// rupees (halves to even).
double PurchaseLessSales(const Db &db);

// ---- The two accounts ----

// One line of a side: "0" as account id in a computed row.
struct Line {
    QString accountId;
    QString name;
    QString amount;
};

inline const QString kOpeningStockRow = QStringLiteral("Opening Stock");
inline const QString kClosingStockRow = QStringLiteral("Closing Stock");
inline const QString kGrossProfitRow = QStringLiteral("Gross Profit for the Period");
inline const QString kGrossLossRow = QStringLiteral("Gross Loss for the Period");
inline const QString kNetProfitRow = QStringLiteral("Net Profit for the Period");
inline const QString kNetLossRow = QStringLiteral("Net Loss for the Period");

struct Statement {
    QList<Line> left, right;  // Lv1 (debit) and Lv2 (credit)
    QString totalDr, totalCr;
    QDate from, to;           // the period the lists were drawn up for
    Gross gross;
    double net = 0;           // profit and loss only: below 0 a net profit
    // One message for the methods without a rule (empty when none).
    QString unruledMessage;
};

// The trading account: opening stock, the purchase and direct expense
// accounts ("#,##0.00", zero balances left out) and a gross profit on the
// left; the sale and direct income accounts (negated), the closing stock
// (when the method has a rule) and a gross loss on the right. The totals are
// written with Indian digit grouping.
Statement TradingAccount(const Db &db, const Request &request);
// The profit and loss account: the gross result first (a loss on the left,
// a profit, zero included, on the right), the accounts by name on the side of
// their balance's sign, then the net result (a profit on the left, a loss,
// zero included, on the right). Every amount with Indian digit grouping.
Statement ProfitLoss(const Db &db, const Request &request);

// ---- Drill-down ----

enum class DrillTarget { Nothing, Ledger, ClosingStockWindow, StockReport };
// What a line opens: a double-click (doubleClick true) or Enter, on the
// right list (Lv2) or the left, in the trading window (trading true) or the
// profit and loss window. A computed row (account id reading 0) opens no
// ledger; in the trading window a double-click on "Closing Stock" opens the
// closing stock values under "Manual" and the stock report under "Automatic".
DrillTarget DrillDown(const Line &line, bool rightList, bool doubleClick, bool trading, const QString &closingMethod);
// The account of a name (letter case ignored), the first found.
std::optional<qint64> AccountIdByName(const Db &db, const QString &name);

// The message naming the methods of a request that have no rule (empty when
// both have one).
QString UnruledMethodsMessage(const Request &request);

// ---- Month-end closing stock figures ----

// The boxes of the closing stock window in calendar order: index 0 is
// January (Month 1) ... index 11 December (Month 12).
using MonthFigures = std::array<std::optional<double>, 12>;
using MonthTexts = std::array<QString, 12>;
QString MonthName(int month);  // "January" .. "December"

// The stored figure of each month (a Null value reads 0; a month without a
// row has no value). Throws DbError.
MonthFigures ReadClosingStockValues(const Db &db);
// The number a month box holds: blanks are ignored, digit-grouping commas
// accepted ("12,500" is 12500), an empty box is 0. False when the box holds
// something else.
bool ParseClosingStockFigure(const QString &text, double *value);
// Writes all twelve figures in one transaction, adding a missing month's row.
// A box that holds no number refuses the whole update: the result names its
// month and nothing is written. Gives the empty text on success. Throws
// DbError (nothing written).
QString UpdateClosingStockValues(const Db &db, const MonthTexts &texts);

}  // namespace FinalAccounts
