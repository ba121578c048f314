/*
 * Computes the trading account, the profit and loss account and the stock figures they rest on.
 * PeriodBalances() gives one signed figure per account, debit positive and credit negative;
 * GrossResult() adds the opening stock and takes off the closing stock, so a positive result is a
 * loss and a negative one a profit. TradingAccount() and ProfitLoss() fetch the balances once and
 * use them for both the rows and the results. The stock methods are chosen by the texts in the
 * request, and one without a rule is flagged instead of failing. The rest serves the drill-down
 * from a row and the twelve month-end stock figures.
 */
#include "finals/FinalAccounts.h"

#include <QtSql/QSqlQuery>
#include <algorithm>
#include <cmath>

#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "common/modUpdateMasterBalance.h"

namespace FinalAccounts {

namespace final_accounts_detail {

// Trading debit side, credit side, and all four.
const QList<qint64> kTradingDebitGroups{22, 24};
const QList<qint64> kTradingCreditGroups{23, 26};
// Must stay the union of the debit and credit lists: TradingAccount() lists rows from those two,
// while tradingSum() adds up this one. A group missing here would show a row that the gross result
// ignores.
const QList<qint64> kTradingGroups{22, 23, 24, 26};
constexpr qint64 kProfitLossGroup = 9;

// Builds the marks for an IN list, for example "?,?,?,?" for 4. The count must match the values
// bound by idParams().
QString placeholders(int n)
{
    QStringList q;
    for (int i = 0; i < n; ++i)
        q << QStringLiteral("?");
    return q.join(QLatin1Char(','));
}

QVariantList idParams(const QList<qint64> &ids)
{
    QVariantList p;
    for (qint64 id : ids)
        p << id;
    return p;
}

// SQL's sum() over no rows is NULL, not 0, so an empty table or group has to be turned into 0
// here.
double sumOrZero(const QVariant &v)
{
    return v.isNull() || !v.isValid() ? 0.0 : v.toDouble();
}

struct AccountSum {
    qint64 id = 0;
    QString name;
    double balance = 0;  // OpBal1 + main-book lines of the period
};

// The accounts of the groups (and their sub-groups by the group table), each
// with its opening and its period's main-book sum.
QList<AccountSum> accountSums(const Db &db, const QHash<qint64, double> &balances, const QString &accountFilter,
                              const QVariantList &filterParams, const QString &order)
{
    // An account missing from the balances comes back with 0. The filter may refer to the account
    // table only by its alias a.
    QSqlQuery q = db.query(QStringLiteral("SELECT a.AccountID, a.AccountName FROM Account a WHERE %1 ORDER BY %2")
                               .arg(accountFilter, order),
                           filterParams);
    QList<AccountSum> out;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        out.append({id, q.value(1).toString(), balances.value(id)});
    }
    return out;
}

// Takes the accounts placed directly in the groups and those one level below. An account that
// meets both conditions still comes once, since a single SELECT tests them.
QList<AccountSum> tradingSideSums(const Db &db, const QHash<qint64, double> &balances, const QList<qint64> &groups)
{
    const QString ph = placeholders(int(groups.size()));
    QVariantList p = idParams(groups);
    // The filter uses the list of marks twice, so the ids have to be bound twice.
    p += idParams(groups);
    return accountSums(db, balances,
                       QStringLiteral("a.AccountsGroupID IN (%1) OR a.AccountsGroupID IN (SELECT AccountsGroupID "
                                      "FROM AccountsGroup WHERE UnderGroupID IN (%1))")
                           .arg(ph),
                       p, QStringLiteral("a.AccountID"));
}

// The trading figure: the openings and main-book lines of the period of the
// accounts of the trading groups and their sub-groups. A line's stored group
// is always its account's (the account master's save rewrites the copies of
// every line), so the sum is taken over the accounts' balances.
double tradingSum(const Db &db, const QHash<qint64, double> &balances)
{
    double sum = 0;
    for (const AccountSum &a : tradingSideSums(db, balances, kTradingGroups))
        sum += a.balance;
    return Round15(sum);
}

// Sum of the batch values, in BatchID order; a method without a computation
// stops the sum.
double allBatchesValue(const Db &db, const QDate &date, const QString &position, const QString &method)
{
    const QHash<qint64, QString> values = ValueAllBatches(db, date, position, method);
    // A hash gives its keys in no fixed order, and a floating-point sum can change in its last
    // digits with the order. Sorting makes repeated runs give the same total.
    QList<qint64> ids = values.keys();
    std::sort(ids.begin(), ids.end());
    double sum = 0;
    for (qint64 id : ids) {
        const QString &v = values.value(id);
        double x = 0;
        if (v.isEmpty() || !TryParseNumber(v, &x))
            throw ValuationMethodError(method);
        sum += x;
    }
    return Round15(sum);
}

double itemsOpeningValue(const Db &db)
{
    return sumOrZero(db.scalar(QStringLiteral("SELECT sum(OpStockValue) FROM Items")));
}

double stockInHandOpening(const Db &db)
{
    return sumOrZero(db.scalar(QStringLiteral("SELECT sum(OpBal1) FROM Account WHERE AccountsGroupID IN (%1)")
                                   .arg(placeholders(int(StockInHandGroups().size()))),
                               idParams(StockInHandGroups())));
}

double inventoryTaxable(const Db &db, const QString &kind)
{
    return sumOrZero(
        db.scalar(QStringLiteral("SELECT sum(TaxableAmt) FROM Inventory WHERE TransactionType IN (?)"), {kind}));
}

// Completes the sentence begun in UnruledMethodsMessage(): an empty method "is not set", an
// unknown one is quoted.
QString methodWords(const QString &method)
{
    return method.isEmpty() ? QStringLiteral("is not set") : QStringLiteral("\"%1\" has no rule").arg(method);
}

// The "Opening Stock" / "Closing Stock" amount as the trading account writes
// it: the engine's sum as a plain number, the other methods in "0.00".
QString tradingStockText(const StockFigure &f)
{
    return f.method == kAutomatic && f.ruled ? PlainNumber(f.value) : Format2(f.value);
}

double amountOf(const QString &text)
{
    return Val(text);
}

}  // namespace final_accounts_detail

// The list is built on the first call, so it can be used before other globals are initialised.
// stockInHandOpening() takes both its marks and its values from it, so a new group needs a change
// only here.
const QList<qint64> &StockInHandGroups()
{
    static const QList<qint64> groups{15, 31};
    return groups;
}

namespace fa_calc = final_accounts_detail;

// Must name the same methods as the branches of OpeningStock(); otherwise the message and the
// figure would contradict each other.
bool OpeningMethodHasRule(const QString &method)
{
    return method == kItemsOpeningValue || method == kManual || method == kAutomatic;
}

// Must match the branches of ClosingStock() in the same way. The accepted methods differ from the
// opening ones: kGPRatioWise is valid only here, kItemsOpeningValue only there.
bool ClosingMethodHasRule(const QString &method)
{
    return method == kAutomatic || method == kManual || method == kGPRatioWise;
}

// The opening method is stored in the column BillFooter1. If Options has several rows the last one
// read wins; if it has none, the methods keep their defaults.
Methods ReadMethods(const Db &db)
{
    Methods m;
    QSqlQuery q = db.query(QStringLiteral("SELECT BillFooter1, ClosingStockValuation, ItemValuationPrice FROM Options"));
    while (q.next()) {
        m.opening = q.value(0).toString();
        m.closing = q.value(1).toString();
        m.valuation = q.value(2).toString();
    }
    return m;
}

Request MakeRequest(const QDate &from, const QDate &to, const Methods &methods)
{
    Request r;
    r.from = from;
    r.to = to;
    r.openingMethod = methods.opening;
    r.closingMethod = methods.closing;
    r.valuationMethod = methods.valuation;
    return r;
}

// Automatic values the batches at the start of the period; the other two methods read stored
// openings and ignore the dates. An unknown method clears ruled and leaves the value untouched. A
// valuation method without a computation throws out of allBatchesValue().
StockFigure OpeningStock(const Db &db, const Request &request)
{
    StockFigure f;
    f.method = request.openingMethod;
    if (request.openingMethod == kItemsOpeningValue)
        f.value = fa_calc::itemsOpeningValue(db);
    else if (request.openingMethod == kManual)
        f.value = fa_calc::stockInHandOpening(db);
    else if (request.openingMethod == kAutomatic)
        f.value = fa_calc::allBatchesValue(db, request.from, QStringLiteral("from"), request.valuationMethod);
    else
        f.ruled = false;
    return f;
}

// The counterpart of OpeningStock() for the end of the period. The manual method uses only the
// month of the end date, so the year makes no difference to it.
StockFigure ClosingStock(const Db &db, const Request &request)
{
    StockFigure f;
    f.method = request.closingMethod;
    if (request.closingMethod == kAutomatic)
        f.value = fa_calc::allBatchesValue(db, request.to, QStringLiteral("end"), request.valuationMethod);
    else if (request.closingMethod == kManual)
        f.value = ManualClosingStock(db, request.to.month());
    else if (request.closingMethod == kGPRatioWise)
        f.value = GPRatioWise(db, request.to);
    else
        f.ruled = false;
    return f;
}

// Gets each account's opening plus its lines within the period by subtracting two running
// balances. With an opening of 100, lines of 40 before the period and 60 in it, the first query
// gives 200, the second 40, and the result is 160.
QHash<qint64, double> PeriodBalances(const Db &db, const Request &r)
{
    using namespace Balance;
    const QList<QPair<qint64, double>> upTo = OfAllAccounts(db, Variant{Opening::Signed, Books::Main, Bound::OnOrBefore}, r.to);
    // Must leave the opening out: it is already in the first query, and subtracting it here would
    // remove it from the result.
    const QList<QPair<qint64, double>> before = OfAllAccounts(db, Variant{Opening::None, Books::Main, Bound::Before}, r.from);
    QHash<qint64, double> out;
    out.reserve(upTo.size());
    for (const auto &[id, b] : upTo)
        out.insert(id, b);
    for (const auto &[id, b] : before)
        if (b != 0)
            out[id] = Round15(out.value(id) - b);
    return out;
}

// Adds up balances already computed, so the filter decides only which accounts count. It is put
// into the SQL as text; values belong in params.
double SumOfAccounts(const Db &db, const QHash<qint64, double> &balances, const QString &accountFilter,
                     const QVariantList &params)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID FROM Account WHERE %1").arg(accountFilter), params);
    double sum = 0;
    while (q.next())
        sum += balances.value(q.value(0).toLongLong());
    return Round15(sum);
}

// Takes the balances from the caller so that the result and the listed rows come from the same
// reading of the books.
Gross GrossResult(const Db &db, const Request &request, const QHash<qint64, double> &balances)
{
    Gross g;
    g.trading = fa_calc::tradingSum(db, balances);
    g.opening = OpeningStock(db, request);
    g.closing = ClosingStock(db, request);
    // For example, debit accounts of 700 and credit accounts of -1000 give a trading sum of -300.
    // With an opening stock of 100 and a closing stock of 250 the result is -300 + 100 - 250 =
    // -450, a gross profit of 450.
    g.result = Round15(g.trading + g.opening.value - g.closing.value);
    return g;
}

Gross GrossResult(const Db &db, const Request &request)
{
    return GrossResult(db, request, PeriodBalances(db, request));
}

// Reads the figures that UpdateClosingStockValues() stores; a month without a row counts 0.
double ManualClosingStock(const Db &db, int month)
{
    return fa_calc::sumOrZero(db.scalar(QStringLiteral("SELECT sum(ClosingStockValue) FROM ClosingStock WHERE Month = ?"), {month}));
}

// Works out one estimated stock value per title from its Left and Right accounts. A title id
// listed under two names appears twice, each time with all the rows of that id.
QList<GPTitle> GPRatioTitles(const Db &db, const QDate &to)
{
    // These are balances as on the end date over Books::Full, not the period balances over
    // Books::Main used elsewhere, so the two cannot be swapped.
    Balance::Variant asOn;
    asOn.opening = Balance::Opening::Signed;
    asOn.books = Balance::Books::Full;
    asOn.bound = Balance::Bound::OnOrBefore;
    QList<GPTitle> titles;
    QHash<qint64, double> balances;
    QSqlQuery t = db.query(QStringLiteral("SELECT TitleID, TitleName FROM TradingSettings GROUP BY TitleID, TitleName "
                                          "ORDER BY TitleID, TitleName"));
    while (t.next()) {
        GPTitle title;
        title.titleId = t.value(0).toLongLong();
        title.titleName = t.value(1).toString();
        // Every row of the title's id, whatever its name: a name is only how
        // the titles are listed.
        QSqlQuery rows = db.query(QStringLiteral("SELECT AccountID, GPRatio, Side FROM TradingSettings WHERE TitleID = ? "
                                                 "AND Side IN ('Left', 'Right') ORDER BY AccountName"),
                                  {t.value(0)});
        while (rows.next()) {
            // An account named by several titles is summed once.
            const qint64 id = rows.value(0).toLongLong();
            // The cache lives outside the title loop. The iterator has to be read at once, because
            // a later insert may rehash the table and invalidate it.
            auto known = balances.constFind(id);
            if (known == balances.constEnd())
                known = balances.insert(id, Balance::OfAccount(db, id, asOn, to).value_or(0.0));
            const double b = *known;
            // The query lets through only Left and Right, so whatever is not Left is Right. Both
            // sides add absolute balances: an account at -800 counts as 800.
            if (rows.value(2).toString().compare(QLatin1String("Left"), Qt::CaseInsensitive) == 0) {
                // The ratio is taken from Left rows only, and with several of them the last by
                // account name sets it.
                title.ratio = fa_calc::sumOrZero(rows.value(1));
                title.left += std::fabs(b);
            } else {
                title.right += std::fabs(b);
            }
        }
        title.left = Round15(title.left);
        title.right = Round15(title.right);
        // With a left side of 1000, a right side of 800 and a ratio of 25, the share is 800 * 25 /
        // 100 = 200 and the value is 1000 + 200 - 800 = 400.
        title.share = Round2(title.right * title.ratio / 100.0);
        title.value = Round2(title.left + title.share - title.right);
        titles << title;
    }
    return titles;
}

double GPRatioWise(const Db &db, const QDate &to)
{
    double total = 0;
    for (const GPTitle &t : GPRatioTitles(db, to))
        total += t.value;
    return Round15(total);
}

// Values each batch at its average purchase rate. The quantity takes in lines of all transaction
// types, the rate only the Purchase ones. The LEFT JOIN keeps batches without any line, whose
// missing sums then count 0.
double OpeningNetPurchaseStock(const Db &db)
{
    // The lines are summed once by the batch each counts for (a bought line
    // without a batch id counts for its item's first batch, as everywhere).
    QSqlQuery q = db.query(
        QStringLiteral("SELECT b.BatchID, coalesce(b.OpStock, 0) + coalesce(m.qty, 0), m.value, m.quantity FROM Batch b "
                       "LEFT JOIN (SELECT %1 AS lineBatch, sum(i.RDFRate) AS qty, "
                       "sum(CASE WHEN i.TransactionType IN ('Purchase') THEN i.TaxableAmt END) AS value, "
                       "sum(CASE WHEN i.TransactionType IN ('Purchase') THEN i.MarketFeesRate END) AS quantity "
                       "FROM Inventory i GROUP BY lineBatch) m ON m.lineBatch = b.BatchID ORDER BY b.BatchID")
            .arg(ItemBatches::LineBatchSql(QStringLiteral("i"))));
    double total = 0;
    while (q.next()) {
        const double qty = q.value(1).toDouble();
        const double value = fa_calc::sumOrZero(q.value(2)), quantity = fa_calc::sumOrZero(q.value(3));
        // A purchase value without a purchase quantity has no rate: 0.
        const double rate = value == 0 || quantity == 0 ? 0.0 : Round2(value / quantity);
        // Both the rate and the batch value are rounded before adding. A quantity of 15 with
        // purchases of 200 for 30 gives a rate of 6.67 and a value of 100.05, not 100.
        total += Round2(qty * rate);
    }
    return Round15(total);
}

// Opening plus purchases less sales: 500 + 2000 - 1800 gives 700. Opening methods other than
// manual and automatic, unknown ones included, fall back to the items' opening value. The
// purchases and sales are sums over the whole Inventory table, whatever the period.
double PurchaseSaleClosingStock(const Db &db, const Request &request)
{
    double opening = 0;
    if (request.openingMethod == kManual || request.openingMethod == kAutomatic)
        opening = OpeningStock(db, request).value;
    else
        opening = fa_calc::itemsOpeningValue(db);
    return Round15(opening + fa_calc::inventoryTaxable(db, QStringLiteral("Purchase")) -
                   fa_calc::inventoryTaxable(db, QStringLiteral("Sale")));
}

// Each sum is rounded to the rupee before the subtraction, which can differ from rounding the
// difference.
double PurchaseLessSales(const Db &db)
{
    return RoundRupee(fa_calc::inventoryTaxable(db, QStringLiteral("Purchase"))) -
           RoundRupee(fa_calc::inventoryTaxable(db, QStringLiteral("Sale")));
}

// Gives one line for each method without a rule and an empty string when both have one; the window
// takes the empty string to mean there is nothing to say.
QString UnruledMethodsMessage(const Request &request)
{
    QStringList parts;
    if (!OpeningMethodHasRule(request.openingMethod))
        parts << QStringLiteral("The opening stock method %1: the opening stock counts 0.")
                     .arg(fa_calc::methodWords(request.openingMethod));
    if (!ClosingMethodHasRule(request.closingMethod))
        parts << QStringLiteral("The closing stock method %1: the closing stock counts 0.")
                     .arg(fa_calc::methodWords(request.closingMethod));
    return parts.join(QLatin1Char('\n'));
}

// Lists the debit and credit groups on their fixed sides, adds the stock rows and puts the gross
// result on the side that needs it. Accounts with a zero balance get no row.
Statement TradingAccount(const Db &db, const Request &request)
{
    Statement s;
    s.from = request.from;
    s.to = request.to;
    const QHash<qint64, double> balances = PeriodBalances(db, request);
    s.gross = GrossResult(db, request, balances);
    s.unruledMessage = UnruledMethodsMessage(request);

    // Rows that stand for no account carry the id "0", which DrillDown() relies on to keep them
    // from opening a ledger.
    s.left.append({QStringLiteral("0"), kOpeningStockRow, fa_calc::tradingStockText(s.gross.opening)});
    for (const fa_calc::AccountSum &a : fa_calc::tradingSideSums(db, balances, fa_calc::kTradingDebitGroups))
        if (a.balance != 0)
            s.left.append({QString::number(a.id), a.name, FormatThousands(a.balance)});
    // Credit balances are negative, so the sign is turned: -1000 shows as 1000. An account of
    // these groups with a debit balance stays on this side and shows as a negative amount.
    for (const fa_calc::AccountSum &a : fa_calc::tradingSideSums(db, balances, fa_calc::kTradingCreditGroups))
        if (a.balance != 0)
            s.right.append({QString::number(a.id), a.name, FormatThousands(-a.balance)});
    // A closing method without a rule takes no closing stock and shows no row.
    if (s.gross.closing.ruled)
        s.right.append({QStringLiteral("0"), kClosingStockRow, fa_calc::tradingStockText(s.gross.closing)});

    // The result balances the sides. With a result of -450, the left has 100 opening, 700 debit
    // accounts and 450 profit, the right 1000 credit accounts and 250 closing stock: 1250 each. A
    // result of exactly 0 adds no row.
    const double g = s.gross.result;
    if (g < 0)
        s.left.append({QStringLiteral("0"), kGrossProfitRow, Format2(-g)});
    else if (g > 0)
        s.right.append({QStringLiteral("0"), kGrossLossRow, Format2(g)});

    // Each step is kept to two decimals, the final figure grouped.
    auto total = [](const QList<Line> &lines) {
        // The totals are read back from the row texts, so they add up the amounts as shown, not
        // the unrounded balances.
        double t = 0;
        for (const Line &l : lines)
            t = Round2(t + fa_calc::amountOf(l.amount));
        return FormatIndianAmount(t);
    };
    s.totalDr = total(s.left);
    s.totalCr = total(s.right);
    return s;
}

// Brings in the gross result, places each account by the sign of its balance and closes with the
// net result. Unlike in the trading account, an account can change sides from one period to the
// next.
Statement ProfitLoss(const Db &db, const Request &request)
{
    Statement s;
    s.from = request.from;
    s.to = request.to;
    const QHash<qint64, double> balances = PeriodBalances(db, request);
    s.gross = GrossResult(db, request, balances);
    s.unruledMessage = UnruledMethodsMessage(request);

    // The gross result is carried as its "0.00" figure.
    const double g = Round2(s.gross.result);
    // A result of 0 takes the second branch and shows as a gross profit of zero, so this account
    // has a gross row in either case.
    if (g > 0)
        s.left.append({QStringLiteral("0"), kGrossLossRow, FormatIndianAmount(g)});
    else
        s.right.append({QStringLiteral("0"), kGrossProfitRow, FormatIndianAmount(-g)});

    // Accounts of the groups directly under group 9 other than the trading groups.
    QVariantList p{fa_calc::kProfitLossGroup};
    // The order of the values follows the marks in the SQL: first the parent group, then the
    // excluded trading groups.
    p += fa_calc::idParams(fa_calc::kTradingGroups);
    const QString ph = fa_calc::placeholders(int(fa_calc::kTradingGroups.size()));
    for (const fa_calc::AccountSum &a :
         fa_calc::accountSums(db, balances,
                          QStringLiteral("a.AccountsGroupID IN (SELECT AccountsGroupID FROM AccountsGroup WHERE "
                                         "UnderGroupID = ? AND AccountsGroupID NOT IN (%1))")
                              .arg(ph),
                          p, QStringLiteral("a.AccountName"))) {
        // A balance that shows as 0.00 gets no row.
        if (Round2(a.balance) > 0)
            s.left.append({QString::number(a.id), a.name, FormatIndianAmount(a.balance)});
        else if (Round2(a.balance) < 0)
            s.right.append({QString::number(a.id), a.name, FormatIndianAmount(-a.balance)});
    }

    // The net result: the openings and the period's main-book lines of the
    // accounts whose primary group is Profit & Loss, outside the trading
    // groups (a line's stored group is always its account's).
    QVariantList netParams{fa_calc::kProfitLossGroup};
    // Has to repeat the exclusion of the trading groups, since their balances are already inside
    // the gross result.
    netParams += fa_calc::idParams(fa_calc::kTradingGroups);
    // The rows above find their accounts through AccountsGroup, while this sum goes by the
    // UnderGroupID kept on Account itself. Both must pick the same accounts for the two totals to
    // agree.
    const double accounts = SumOfAccounts(
        db, balances,
        QStringLiteral("UnderGroupID = ? AND AccountsGroupID NOT IN (%1) AND AccountsGroupID IN "
                       "(SELECT AccountsGroupID FROM AccountsGroup)")
            .arg(ph),
        netParams);
    // A gross profit of 450 is g = -450; with expenses of 100 the net is -350. The left then shows
    // 100 and a net profit of 350, the right the gross profit of 450. A net of 0 is listed as a
    // loss of zero.
    s.net = Round15(accounts + g);
    if (s.net >= 0)
        s.right.append({QStringLiteral("0"), kNetLossRow, FormatIndianAmount(s.net)});
    else
        s.left.append({QStringLiteral("0"), kNetProfitRow, FormatIndianAmount(-s.net)});

    // Every step grouped; a side without rows keeps "0".
    auto total = [](const QList<Line> &lines) {
        // The left side can be empty, for instance with no gross loss, no debit accounts and a net
        // of 0.
        if (lines.isEmpty())
            return QStringLiteral("0");
        double t = 0;
        for (const Line &l : lines)
            t = Round2(t + ParseNumber(FormatIndianAmount(fa_calc::amountOf(l.amount))));
        return FormatIndianAmount(t);
    };
    s.totalDr = total(s.left);
    s.totalCr = total(s.right);
    return s;
}

// Decides what a row opens without opening it, so the caller does the work. The closing stock row
// has to be tested first: its id is "0", and the test at the end would turn it away.
DrillTarget DrillDown(const Line &line, bool rightList, bool doubleClick, bool trading, const QString &closingMethod)
{
    if (trading && rightList && doubleClick && line.name == kClosingStockRow) {
        if (closingMethod == kManual)
            return DrillTarget::ClosingStockWindow;
        if (closingMethod == kAutomatic)
            return DrillTarget::StockReport;
        return DrillTarget::Nothing;
    }
    return Val(line.accountId) != 0 ? DrillTarget::Ledger : DrillTarget::Nothing;
}

// The match ignores case, and among equal names the lowest rowid wins. No row gives nullopt,
// whereas a row with a NULL id gives 0, so the caller can tell the two apart.
std::optional<qint64> AccountIdByName(const Db &db, const QString &name)
{
    const QVariant v = db.scalar(
        QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = ? COLLATE NOCASE ORDER BY rowid LIMIT 1"), {name});
    if (!v.isValid())
        return std::nullopt;
    return v.isNull() ? 0 : v.toLongLong();
}

// ---- Month-end closing stock figures ----

QString MonthName(int month)
{
    static const char *const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    // Months run from 1 to 12; any other number gives an empty string and never reaches the array.
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

// Index 0 is January. If a month has several rows the last by rowid is kept, and months outside 1
// to 12 are skipped so that they cannot write past the array.
MonthFigures ReadClosingStockValues(const Db &db)
{
    MonthFigures out;
    QSqlQuery q = db.query(QStringLiteral("SELECT Month, ClosingStockValue FROM ClosingStock ORDER BY rowid"));
    while (q.next()) {
        const int m = q.value(0).toInt();
        if (m >= 1 && m <= 12)
            out[size_t(m - 1)] = fa_calc::sumOrZero(q.value(1));
    }
    return out;
}

// Drops all white space, inner spaces included, so "1 250" is read as 1250. Blank text is a valid
// 0, not an error.
bool ParseClosingStockFigure(const QString &text, double *value)
{
    QString t;
    for (QChar c : text)
        if (!c.isSpace())
            t += c;
    if (t.isEmpty()) {
        *value = 0;
        return true;
    }
    return TryParseNumber(t, value);
}

// Returns an empty string on success, otherwise the message for the first month that cannot be
// read. All twelve texts are parsed before the transaction starts, so one bad entry leaves the
// table as it was.
QString UpdateClosingStockValues(const Db &db, const MonthTexts &texts)
{
    std::array<double, 12> values{};
    // Checked in the window's order, April to March.
    for (int k = 0; k < 12; ++k) {
        // Maps the window's order to calendar months: k = 0 gives 4 (April), k = 8 gives 12 and k
        // = 9 gives 1 (January).
        const int month = (k + 3) % 12 + 1;
        if (!ParseClosingStockFigure(texts[size_t(month - 1)], &values[size_t(month - 1)]))
            return QStringLiteral("The closing stock of %1 is not a number.").arg(MonthName(month));
    }
    DbTransaction tx(db);
    for (int month = 1; month <= 12; ++month) {
        const double v = values[size_t(month - 1)];
        // A count of 0 from the update means the month has no row yet, so one is inserted. This
        // lets an empty table fill itself on the first save.
        if (db.exec(QStringLiteral("UPDATE ClosingStock SET ClosingStockValue = ? WHERE Month = ?"), {v, month}) == 0)
            db.exec(QStringLiteral("INSERT INTO ClosingStock (Month, ClosingStockValue) VALUES (?, ?)"), {month, v});
    }
    // The commit comes after the last month, so the twelve figures are saved as one unit.
    tx.commit();
    return QString();
}

}  // namespace FinalAccounts
