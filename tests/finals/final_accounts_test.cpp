// The trading account, the profit and loss account and the stock figures they
// stand on, over small books: golden lists for each display rule, the
// methods of opening and closing stock, the gross result both accounts share,
// and the month-end closing stock figures.

#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "common/UpgradeDatabase.h"
#include "common/modUpdateMasterBalance.h"
#include "finals/BalanceSheet.h"
#include "common/modTradingAccount.h"
#include "final_accounts_fixture.h"
#include "ui/controls/period/PeriodPanel.h"

namespace final_accounts_test {

using namespace FinalAccounts;
using final_accounts_fixture::amountOf;
using final_accounts_fixture::names;

class FinalAccountsTest : public final_accounts_fixture::FinalBooks {};

// Account rows group by thousands (1,234,567.00) while the totals group by lakhs (12,34,567.00),
// so the same amount is expected in two spellings. The credit balance of Sales shows without its
// sign, because the side already says it.
TEST_F(FinalAccountsTest, TradingRowsUseWesternGroupingAndTotalsIndian)
{
    account(101, "Purchase A", 22, 1234567.0);
    account(201, "Sales", 23, -1234567.0);
    const Statement s = TradingAccount(gCompanyDb, request(kItemsOpeningValue, QString()));
    // The opening stock row stays although there are no items and its value is 0, whereas a
    // closing stock without a method gets no row.
    EXPECT_EQ(names(s.left), (QStringList{kOpeningStockRow, "Purchase A"}));
    EXPECT_EQ(amountOf(s.left, kOpeningStockRow), "0.00");
    EXPECT_EQ(amountOf(s.left, "Purchase A"), "1,234,567.00");
    // No closing method: no closing row; a gross result of 0: no gross row.
    EXPECT_EQ(names(s.right), (QStringList{"Sales"}));
    EXPECT_EQ(amountOf(s.right, "Sales"), "1,234,567.00");
    EXPECT_EQ(s.totalDr, "12,34,567.00");
    EXPECT_EQ(s.totalCr, "12,34,567.00");
    EXPECT_DOUBLE_EQ(s.gross.result, 0.0);
    // The method without a rule is said.
    EXPECT_TRUE(s.unruledMessage.contains("closing stock method is not set")) << s.unruledMessage.toStdString();
    // Only the method that lacks a rule may be named, since the opening method is a valid one.
    EXPECT_FALSE(s.unruledMessage.contains("opening"));
}

// Each account tests one reason for a line to count or not. The period is shorter than the year,
// so dates just outside both ends can be tried: 30 April before From and 1 March after To.
TEST_F(FinalAccountsTest, TradingCountsMainBooksOfThePeriodOnly)
{
    const QDate from(2024, 5, 1), to(2025, 2, 28);
    // The stored opening balance counts in full even though From is a month into the year: 1000 +
    // 500 gives 1,500.00, and the 900 entered before From is not added to it.
    account(101, "Purchase A", 22, 1000.0);
    line(101, QDate(2024, 6, 1), 500);
    line(101, QDate(2024, 6, 2), 700, 1);          // second books
    line(101, QDate(2024, 4, 30), 900);            // before the period
    line(101, QDate(2025, 3, 1), 800);             // after it
    account(102, "Local Buy", 70);                 // a sub-group of purchase
    line(102, QDate(2024, 7, 1), 250.5);
    account(103, "Freight", 24, 100.0);            // nets to exactly 0: no row
    line(103, QDate(2024, 5, 1), -100);
    account(104, "Carriage", 24);                  // only lines that do not count
    line(104, QDate(2024, 8, 1), 300, 1);
    account(201, "Sales", 23);
    line(201, QDate(2024, 9, 1), -3000);
    account(202, "Commission", 26);                // an income with a debit balance
    line(202, QDate(2024, 9, 2), 40);
    account(301, "Rent", 25, 5000.0);              // not a trading account
    const Statement s = TradingAccount(gCompanyDb, request(kItemsOpeningValue, kManual, from, to));
    EXPECT_EQ(names(s.left), (QStringList{kOpeningStockRow, "Purchase A", "Local Buy", kGrossProfitRow}));
    EXPECT_EQ(amountOf(s.left, "Purchase A"), "1,500.00");
    EXPECT_EQ(amountOf(s.left, "Local Buy"), "250.50");
    EXPECT_EQ(names(s.right), (QStringList{"Sales", "Commission", kClosingStockRow}));
    EXPECT_EQ(amountOf(s.right, "Sales"), "3,000.00");
    // An account stays on the side of its group whatever its sign, so a debit balance of 40 in an
    // income group lowers the credit side instead of moving to the debit side.
    EXPECT_EQ(amountOf(s.right, "Commission"), "-40.00");
    EXPECT_EQ(amountOf(s.right, kClosingStockRow), "0.00");  // the template's February figure
    // 1500 + 250.5 - 3000 + 40 = -1209.5: a gross profit.
    EXPECT_DOUBLE_EQ(s.gross.result, -1209.5);
    // The gross row has no grouping commas, unlike the account rows and the totals.
    EXPECT_EQ(amountOf(s.left, kGrossProfitRow), "1209.50");
    // The gross profit balances the sides: 0 + 1500 + 250.5 + 1209.5 on the debit side and 3000 -
    // 40 + 0 on the credit side both give 2960.
    EXPECT_EQ(s.totalDr, "2,960.00");
    EXPECT_EQ(s.totalCr, "2,960.00");
    EXPECT_TRUE(s.unruledMessage.isEmpty());
}

// A line whose books mark is empty text is of the main books, as the balance
// service (and so the trial balance) counts it: the trading account, the
// profit and loss account and the balance sheet's net result count it too,
// and a second-books line stays out of all of them.
TEST_F(FinalAccountsTest, EmptyBooksMarkCountsAsMainBooksEverywhere)
{
    // The books mark is stored in three forms here: empty text, NULL and 1. Only 1 keeps a line
    // out.
    const QDate from(2024, 4, 1), to(2025, 3, 31);
    account(101, "Purchase A", 22);
    line(101, QDate(2024, 6, 1), 500, QString(""));
    line(101, QDate(2024, 6, 2), 70, 1);
    account(201, "Sales", 23);
    line(201, QDate(2024, 6, 3), -800, QString(""));
    account(401, "Rent", 25);
    line(401, QDate(2024, 6, 4), 120, QString(""));
    line(401, QDate(2024, 6, 5), 90, QVariant());
    // This is the reference reading: signed opening, main books, up to and including the To date.
    // The statements further down must come to the same balances.
    const Balance::Variant main{Balance::Opening::Signed, Balance::Books::Main, Balance::Bound::OnOrBefore};
    // The balance comes back as an optional, so its presence is asserted before it is dereferenced
    // below; a missing value ends the test here.
    for (qint64 id : {101, 201, 401})
        ASSERT_TRUE(Balance::OfAccount(gCompanyDb, id, main, to));
    // Only the 500 counts for the purchase account, as the 70 is of the second books; the rent
    // adds 120 with the empty mark and 90 with NULL.
    EXPECT_DOUBLE_EQ(*Balance::OfAccount(gCompanyDb, 101, main, to), 500.0);
    EXPECT_DOUBLE_EQ(*Balance::OfAccount(gCompanyDb, 401, main, to), 210.0);

    const Statement t = TradingAccount(gCompanyDb, request(kItemsOpeningValue, QString(), from, to));
    EXPECT_EQ(amountOf(t.left, "Purchase A"), "500.00");
    EXPECT_EQ(amountOf(t.right, "Sales"), "800.00");
    EXPECT_DOUBLE_EQ(t.gross.result, -300.0);

    const Statement p = ProfitLoss(gCompanyDb, request(kItemsOpeningValue, QString(), from, to));
    EXPECT_EQ(amountOf(p.left, "Rent"), "210.00");
    // 210 of rent less the gross profit of 300.
    EXPECT_DOUBLE_EQ(p.net, -90.0);

    // The balance sheet has its own request type and its own functions for the gross and net
    // result, so each is compared with the figures above: 500 - 800 = -300, and -300 + 210 = -90.
    // A negative result is a profit.
    BalanceSheet::Request r;
    r.from = from;
    r.to = to;
    r.methods.opening = kItemsOpeningValue;
    EXPECT_DOUBLE_EQ(BalanceSheet::YearGross(gCompanyDb, r).result, -300.0);
    EXPECT_DOUBLE_EQ(BalanceSheet::NetResult(gCompanyDb, r, -300.0), -90.0);
    EXPECT_DOUBLE_EQ(BalanceSheet::Load(gCompanyDb, r).netResult, -90.0);
}

// Purchases of 700 against sales of 500 leave a loss of 200, which goes to the credit side so that
// both sides total 700. A closing method that is named but has no rule adds no stock row and is
// quoted in the message.
TEST_F(FinalAccountsTest, TradingGrossLossOnTheCreditSide)
{
    account(101, "Purchase A", 22, 700.0);
    account(201, "Sales", 23, -500.0);
    const Statement s = TradingAccount(gCompanyDb, request(kItemsOpeningValue, QStringLiteral("Fifo Method")));
    EXPECT_EQ(names(s.right), (QStringList{"Sales", kGrossLossRow}));
    EXPECT_EQ(amountOf(s.right, kGrossLossRow), "200.00");
    EXPECT_EQ(s.totalDr, "700.00");
    EXPECT_EQ(s.totalCr, "700.00");
    EXPECT_TRUE(s.unruledMessage.contains("\"Fifo Method\" has no rule"));
}

TEST_F(FinalAccountsTest, AutomaticStockValuesEveryBatch)
{
    // No batches: "0" in both stock rows.
    Statement s = TradingAccount(gCompanyDb, request(kAutomatic, kAutomatic));
    // With automatic stock the text is a bare "0", not the "0.00" that the other methods give.
    EXPECT_EQ(amountOf(s.left, kOpeningStockRow), "0");
    EXPECT_EQ(amountOf(s.right, kClosingStockRow), "0");
    EXPECT_DOUBLE_EQ(s.gross.closing.value, 0.0);

    // The sum is written as a plain number; a purchase on the From day is not
    // in the opening stock but is in the closing stock.
    batch(1, 1, 12345.5);
    // The second batch opens empty, so all of its value comes from the purchase: 5 at 10 adds 50
    // and takes the stock from 12345.5 to 12395.5.
    batch(2, 0, 10);
    stockLine(2, QDate(2024, 6, 1), QStringLiteral("Purchase"), 5, 50);
    // From is the day of the purchase, which shows that the opening stock stops before From while
    // the closing stock runs on past it.
    const FinalAccounts::Request r = request(kAutomatic, kAutomatic, QDate(2024, 6, 1), QDate(2024, 12, 31));
    s = TradingAccount(gCompanyDb, r);
    EXPECT_EQ(amountOf(s.left, kOpeningStockRow), "12345.5");
    EXPECT_EQ(amountOf(s.right, kClosingStockRow), "12395.5");
    EXPECT_DOUBLE_EQ(s.gross.result, 12345.5 - 12395.5);
    EXPECT_EQ(amountOf(s.left, kGrossProfitRow), "50.00");
}

// A valuation method that cannot be computed raises an error instead of counting as 0, because a
// statement with a false stock figure would look complete. The profit and loss account fails as
// well, since it needs the same gross result.
TEST_F(FinalAccountsTest, ValuationMethodWithoutComputationStopsTheRun)
{
    batch(1, 1, 10);
    FinalAccounts::Request r = request(kAutomatic, kManual);
    r.valuationMethod = QStringLiteral("Net Rate (Sale)");
    EXPECT_THROW(TradingAccount(gCompanyDb, r), ValuationMethodError);
    EXPECT_THROW(ProfitLoss(gCompanyDb, r), ValuationMethodError);
    // Now only the closing stock is automatic, so the error has to come from that side on its own.
    r.openingMethod = kManual;
    r.closingMethod = kAutomatic;
    EXPECT_THROW(ClosingStock(gCompanyDb, r), ValuationMethodError);
}

TEST_F(FinalAccountsTest, OpeningStockByMethod)
{
    // The item without an opening value counts as 0, so the sum is 100.5 + 200 = 300.5.
    gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, OpStockValue) VALUES (1, 'Shirt', 100.5), (2, 'Trouser', 200), "
                    "(3, 'Cap', NULL)");
    gCompanyDb.exec("INSERT OR REPLACE INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) "
                    "VALUES (72, 'Godown', 15)");
    // The manual opening adds the opening balances of accounts placed directly in groups 15 and
    // 31: 1000 + 250 = 1250. The account in sub-group 72 is left out, although purchase accounts
    // in a sub-group do count in the trading account.
    account(501, "Stock", 15, 1000.0);
    account(502, "Self Stock", 31, 250.0);
    account(503, "Godown Stock", 72, 5000.0);  // under 15, not counted
    line(501, QDate(2024, 5, 1), 999);         // entries do not move the opening
    const struct {
        QString method;
        bool ruled;
        double value;
        const char *row;
    } cases[] = {
        {kItemsOpeningValue, true, 300.5, "300.50"},
        {kManual, true, 1250.0, "1250.00"},
        {QStringLiteral("Balance x Rate"), false, 0.0, "0.00"},
        {QString(), false, 0.0, "0.00"},
        {QStringLiteral("manual"), false, 0.0, "0.00"},  // exact text, case included
    };
    // Each method is tried on the stock figure alone and then through the statement. An opening
    // method without a rule still gets its row, with 0.00 and a message; the closing method is a
    // valid one, so it adds nothing to that message.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.method.toStdString());
        const StockFigure f = OpeningStock(gCompanyDb, request(c.method, kManual));
        EXPECT_EQ(f.ruled, c.ruled);
        EXPECT_DOUBLE_EQ(f.value, c.value);
        const Statement s = TradingAccount(gCompanyDb, request(c.method, kManual));
        EXPECT_EQ(amountOf(s.left, kOpeningStockRow), QString::fromLatin1(c.row));
        EXPECT_EQ(s.unruledMessage.contains("opening stock method"), !c.ruled);
    }
}

// Only the month number of To selects the figure; neither the day nor the year takes part. 15
// March therefore gets the whole March figure, and a month whose row is missing gives 0 without an
// error.
TEST_F(FinalAccountsTest, ManualClosingStockTakesTheMonthOfToDate)
{
    gCompanyDb.exec("UPDATE ClosingStock SET ClosingStockValue = 7777.25 WHERE Month = 3");
    gCompanyDb.exec("UPDATE ClosingStock SET ClosingStockValue = 11 WHERE Month = 4");
    FinalAccounts::Request r = request(kManual, kManual, QDate(2024, 4, 1), QDate(2025, 3, 15));
    EXPECT_DOUBLE_EQ(ClosingStock(gCompanyDb, r).value, 7777.25);
    EXPECT_EQ(amountOf(TradingAccount(gCompanyDb, r).right, kClosingStockRow), "7777.25");
    r.to = QDate(2024, 4, 30);
    EXPECT_DOUBLE_EQ(ClosingStock(gCompanyDb, r).value, 11.0);
    gCompanyDb.exec("DELETE FROM ClosingStock WHERE Month = 3");
    r.to = QDate(2025, 3, 15);
    EXPECT_DOUBLE_EQ(ClosingStock(gCompanyDb, r).value, 0.0);
}

// A title's value is left + share - right, the share being the ratio's percentage of the right
// sum. Cloth has 1200 on the left and 1000 on the right at 20 percent, which gives 1200 + 200 -
// 1000 = 400.
TEST_F(FinalAccountsTest, GrossProfitRatioTitles)
{
    account(601, "Cloth Purchase", 22, 900.0);
    line(601, QDate(2024, 6, 1), 100, 1);           // second books count here
    line(601, QDate(2025, 3, 20), 999);             // after To: not counted
    account(602, "Cloth Return", 22, -200.0);
    account(603, "Cloth Sales", 23, -1000.0);
    account(604, "Cap Sales", 23, -500.0);
    title(1, "Cloth", "Left", 20, 601, "Cloth Purchase");
    title(1, "Cloth", "Left", 20, 602, "Cloth Return");
    title(1, "Cloth", "Right", QVariant(), 603, "Cloth Sales");
    title(2, "Caps", "Right", 30, 604, "Cap Sales");  // right rows only: -R
    const QDate to(2025, 3, 15);
    const QList<GPTitle> t = GPRatioTitles(gCompanyDb, to);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].titleName, "Cloth");
    // Amounts enter by size, not by sign: 900 + 100 for the purchase and 200 for the return, whose
    // balance is -200.
    EXPECT_DOUBLE_EQ(t[0].left, 1200.0);
    EXPECT_DOUBLE_EQ(t[0].right, 1000.0);
    EXPECT_DOUBLE_EQ(t[0].ratio, 20.0);
    EXPECT_DOUBLE_EQ(t[0].share, 200.0);
    EXPECT_DOUBLE_EQ(t[0].value, 400.0);
    // The ratio is taken from left rows, so the 30 on a title with only a right row has no effect
    // and its value is 0 - 500.
    EXPECT_DOUBLE_EQ(t[1].ratio, 0.0);
    EXPECT_DOUBLE_EQ(t[1].value, -500.0);
    const Statement s = TradingAccount(gCompanyDb, request(kManual, kGPRatioWise, QDate(2024, 4, 1), to));
    // The closing stock is the sum over the titles, 400 - 500, and it may be negative.
    EXPECT_EQ(amountOf(s.right, kClosingStockRow), "-100.00");
    // No stored balance is written.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT sum(abs(Amount1)) FROM Account").toDouble(), 0.0);
}

// A ratio method with no titles is still a valid method: the closing row appears with 0.00, unlike
// a method without a rule, which gives no row.
TEST_F(FinalAccountsTest, GrossProfitRatioWithoutTitles)
{
    const Statement s = TradingAccount(gCompanyDb, request(kManual, kGPRatioWise));
    EXPECT_EQ(amountOf(s.right, kClosingStockRow), "0.00");
    EXPECT_DOUBLE_EQ(s.gross.closing.value, 0.0);
}

// Here the sign chooses the side, not the group: a debit balance goes left and a credit balance
// goes right without its sign. That differs from the trading account, where a contrary balance
// stays on the side of its group with a minus.
TEST_F(FinalAccountsTest, ProfitLossSidesBySign)
{
    account(401, "Rent", 25);
    line(401, QDate(2024, 6, 1), 1200);
    account(402, "Interest Received", 27);
    line(402, QDate(2024, 6, 1), -300);
    account(403, "Refund Expense", 25);             // an expense with a credit balance
    line(403, QDate(2024, 6, 1), -50);
    account(404, "Misc Income", 27);                // an income with a debit balance
    line(404, QDate(2024, 6, 1), 20);
    account(405, "Tiny", 27);                       // shows as 0.00: no row
    line(405, QDate(2024, 6, 1), 0.004);
    account(406, "Purchase X", 22);                 // trading: only in the gross result
    line(406, QDate(2024, 6, 1), 999);
    // Sales, wages and job work have neither an opening balance nor lines; as trading groups they
    // could reach this account only through the gross result.
    account(407, "Sales Y", 23);
    account(408, "Direct In Nine", 9);              // directly in group 9: never listed
    line(408, QDate(2024, 6, 1), 5);
    account(409, "Wages", 24);
    account(410, "Job Work", 26);
    const Statement s = ProfitLoss(gCompanyDb, request(QString(), QString()));
    EXPECT_EQ(names(s.left), (QStringList{kGrossLossRow, "Misc Income", "Rent"}));
    // The purchase of 999 is the whole gross result, since neither stock method is set and both
    // stocks count as 0.
    EXPECT_EQ(amountOf(s.left, kGrossLossRow), "999.00");
    EXPECT_EQ(amountOf(s.left, "Misc Income"), "20.00");
    EXPECT_EQ(amountOf(s.left, "Rent"), "1,200.00");
    EXPECT_EQ(names(s.right), (QStringList{"Interest Received", "Refund Expense", kNetLossRow}));
    EXPECT_EQ(amountOf(s.right, "Refund Expense"), "50.00");
    // 1200 - 300 - 50 + 20 + 0.004 + 999 (the gross result)
    EXPECT_EQ(amountOf(s.right, kNetLossRow), "1,869.00");
    // Left 999 + 20 + 1200 and right 300 + 50 + 1869 both come to 2219. The 5 posted directly in
    // group 9 is in none of these figures.
    EXPECT_EQ(s.totalDr, "2,219.00");
    EXPECT_EQ(s.totalCr, "2,219.00");
    EXPECT_FALSE(s.unruledMessage.isEmpty());
}

// Zero is a case of its own: the trading account drops a gross result of 0, while this account
// lists both results even when they are 0.
TEST_F(FinalAccountsTest, ProfitLossZeroResults)
{
    // Nothing at all: a zero gross is a profit on the credit side, a zero net
    // a loss there too; the empty debit side totals "0".
    Statement s = ProfitLoss(gCompanyDb, request(kManual, kManual));
    EXPECT_TRUE(s.left.isEmpty());
    EXPECT_EQ(names(s.right), (QStringList{kGrossProfitRow, kNetLossRow}));
    EXPECT_EQ(amountOf(s.right, kGrossProfitRow), "0.00");
    EXPECT_EQ(amountOf(s.right, kNetLossRow), "0.00");
    EXPECT_EQ(s.totalDr, "0");
    EXPECT_EQ(s.totalCr, "0.00");

    // A gross profit and a net profit.
    account(201, "Sales", 23, -5000.0);
    account(401, "Rent", 25, 1000.0);
    s = ProfitLoss(gCompanyDb, request(kManual, kManual));
    EXPECT_EQ(names(s.left), (QStringList{"Rent", kNetProfitRow}));
    EXPECT_EQ(amountOf(s.left, kNetProfitRow), "4,000.00");
    EXPECT_EQ(names(s.right), (QStringList{kGrossProfitRow}));
    EXPECT_EQ(amountOf(s.right, kGrossProfitRow), "5,000.00");
    EXPECT_EQ(s.totalDr, "5,000.00");
    EXPECT_EQ(s.totalCr, "5,000.00");
}

// Both accounts must arrive at one gross result from the same request. The amounts are chosen to
// cancel exactly, so a line counted from before From, or a stock missed on either side, would show
// at once as a difference from 0.
TEST_F(FinalAccountsTest, ProfitLossCarriesTheTradingGrossOfThePeriod)
{
    // Automatic opening stock and entries before From: both accounts count
    // the same period and the same stock.
    batch(1, 2, 100);
    // One of the two pieces is sold within the period, so the stock goes from 2 x 100 to 1 x 100;
    // the sale value of 150 plays no part in this valuation.
    stockLine(1, QDate(2024, 7, 1), QStringLiteral("Sale"), -1, 150);
    account(101, "Purchase A", 22, 300.0);
    line(101, QDate(2024, 5, 1), 4000);  // before From
    line(101, QDate(2024, 8, 1), 600);
    account(201, "Sales", 23);
    line(201, QDate(2024, 8, 2), -1000);
    const FinalAccounts::Request r = request(kAutomatic, kAutomatic, QDate(2024, 6, 1), QDate(2024, 12, 31));
    const Statement t = TradingAccount(gCompanyDb, r);
    const Statement p = ProfitLoss(gCompanyDb, r);
    // 300 + 600 - 1000 + 200 (opening) - 100 (closing)
    EXPECT_DOUBLE_EQ(t.gross.result, 0.0);
    EXPECT_DOUBLE_EQ(p.gross.result, t.gross.result);
    // Raising the opening balance by 50 turns the zero into a loss of 50. The loss is on the
    // credit side of the trading account and on the debit side of the profit and loss account.
    gCompanyDb.exec("UPDATE Account SET OpBal1 = 350 WHERE AccountID = 101");
    const Statement t2 = TradingAccount(gCompanyDb, r);
    const Statement p2 = ProfitLoss(gCompanyDb, r);
    EXPECT_EQ(amountOf(t2.right, kGrossLossRow), "50.00");
    EXPECT_EQ(amountOf(p2.left, kGrossLossRow), "50.00");
    // A closing method without a rule: the gross result still reaches the
    // profit and loss account, with a closing stock of 0.
    FinalAccounts::Request unruled = r;
    // Without the closing stock of 100 the loss of 50 grows to 150.
    unruled.closingMethod = QStringLiteral("Manual Account Wise");
    const Statement p3 = ProfitLoss(gCompanyDb, unruled);
    EXPECT_EQ(amountOf(p3.left, kGrossLossRow), "150.00");
    EXPECT_TRUE(p3.unruledMessage.contains("Manual Account Wise"));
}

// Each batch is valued at its quantity times its average purchase rate. The three batches cover
// the plain case, a purchase without a quantity, for which no rate can be divided out, and a rate
// that needs rounding.
TEST_F(FinalAccountsTest, StockByPurchaseRatesAndPurchasesLessSales)
{
    gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, OpStockValue) VALUES (1, 'Shirt', 100)");
    batch(1, 10, 0);
    stockLine(1, QDate(2024, 6, 1), QStringLiteral("Purchase"), 5, 100);  // 15 at 20
    batch(2, 3, 0);
    stockLine(2, QDate(2024, 6, 1), QStringLiteral("Purchase"), 0, 50);   // a value without a quantity: rate 0
    // The quantity is 4 + 3 - 2 = 5. The rate 30.5 / 3 is rounded to 10.17 before it is
    // multiplied, which gives 50.85 and not 50.83.
    batch(3, 4, 0);
    stockLine(3, QDate(2024, 6, 1), QStringLiteral("Purchase"), 3, 30.5);
    stockLine(3, QDate(2024, 7, 1), QStringLiteral("Sale"), -2, 40.5);    // 5 at 10.17
    EXPECT_DOUBLE_EQ(OpeningNetPurchaseStock(gCompanyDb), 300.0 + 0.0 + 50.85);
    // A purchase saved without a batch id counts for its item's first batch:
    // batch 1 then holds 15 + 5 at (100 + 60) / (5 + 5) = 16.
    gCompanyDb.exec("INSERT INTO Inventory (BatchID, ItemId, EntryDate, TransactionType, RDFRate, TaxableAmt, "
                    "MarketFeesRate, SupplierID) VALUES (NULL, 1, '2024-06-02', 'Purchase', 5, 60, 5, 0)");
    EXPECT_DOUBLE_EQ(OpeningNetPurchaseStock(gCompanyDb), 320.0 + 0.0 + 50.85);
    // The row has to go before the next sums, as its 60 would raise the purchases above 180.5.
    gCompanyDb.exec("DELETE FROM Inventory WHERE BatchID IS NULL");
    // 100 (items) + 180.5 - 40.5
    EXPECT_DOUBLE_EQ(PurchaseSaleClosingStock(gCompanyDb, request(kItemsOpeningValue, kManual)), 240.0);
    // An opening method without a rule gives the same 240, so the items' opening value of 100 is
    // used here as well.
    EXPECT_DOUBLE_EQ(PurchaseSaleClosingStock(gCompanyDb, request(QStringLiteral("Balance x Rate"), kManual)), 240.0);
    // Whole rupees, halves to even: 180 - 40.
    EXPECT_DOUBLE_EQ(PurchaseLessSales(gCompanyDb), 140.0);
}

// The target depends on the kind of row first. Rows with an account id open the ledger from either
// side; rows that are not accounts carry the id "0", and of these only the closing stock leads
// anywhere, by double click and according to its method.
TEST_F(FinalAccountsTest, DrillDownTargets)
{
    const Line accountRow{QStringLiteral("101"), QStringLiteral("Purchase A"), QStringLiteral("1.00")};
    const Line closing{QStringLiteral("0"), kClosingStockRow, QStringLiteral("5.00")};
    const Line gross{QStringLiteral("0"), kGrossProfitRow, QStringLiteral("5.00")};
    const struct {
        Line line;
        bool right, doubleClick, trading;
        QString method;
        DrillTarget target;
    } cases[] = {
        {accountRow, false, true, true, kManual, DrillTarget::Ledger},
        {accountRow, true, false, false, kManual, DrillTarget::Ledger},
        {gross, false, true, true, kManual, DrillTarget::Nothing},
        {{QStringLiteral("0"), kOpeningStockRow, {}}, false, true, true, kManual, DrillTarget::Nothing},
        {{QStringLiteral("0"), kNetLossRow, {}}, true, false, false, kManual, DrillTarget::Nothing},
        {closing, true, true, true, kManual, DrillTarget::ClosingStockWindow},
        {closing, true, true, true, kAutomatic, DrillTarget::StockReport},
        {closing, true, true, true, kGPRatioWise, DrillTarget::Nothing},
        {closing, true, false, true, kManual, DrillTarget::Nothing},  // Enter: nothing
        {closing, true, false, true, kAutomatic, DrillTarget::Nothing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.name.toStdString() + " " + c.method.toStdString());
        EXPECT_EQ(DrillDown(c.line, c.right, c.doubleClick, c.trading, c.method), c.target);
    }
    // The name is matched without regard to case, and an unknown name gives an empty optional
    // rather than an id of 0.
    account(101, "Purchase A", 22);
    EXPECT_EQ(AccountIdByName(gCompanyDb, QStringLiteral("purchase a")), std::optional<qint64>(101));
    EXPECT_FALSE(AccountIdByName(gCompanyDb, QStringLiteral("Gone")));
}

// The index must hold every column the sum reads (group, date, books mark and amount), so that
// SQLite can answer from the index alone. Adding a column to these sums without adding it to the
// index would lose that.
TEST_F(FinalAccountsTest, GroupSumsReadTheCoveringIndexOfTheGroupCopies)
{
    // An older file gets the index from the upgrade.
    gCompanyDb.exec("DROP INDEX IF EXISTS ixLedgerGroupCopies");
    UpgradeDatabase(gCompanyDb);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'ixLedgerGroupCopies'")
                  .toInt(),
              1);
    // The fourth column of each plan row holds the readable step; the steps are joined because a
    // plan may have several.
    QString plan;
    QSqlQuery q = gCompanyDb.query("EXPLAIN QUERY PLAN SELECT sum(Amount1) FROM Ledger WHERE AccountsGroupID IN (22, 23) "
                                   "AND EntryDate >= '2024-04-01' AND EntryDate < '2025-04-01' AND (ON5 = 0 OR ON5 IS NULL)");
    while (q.next())
        plan += q.value(3).toString() + QLatin1Char('\n');
    EXPECT_TRUE(plan.contains("COVERING INDEX ixLedgerGroupCopies")) << plan.toStdString();
}

// ---- Month-end figures ----

TEST_F(FinalAccountsTest, ClosingStockFiguresAreReadAsNumbers)
{
    // Spaces and commas are ignored and a blank box means 0. The whole text must be a number, so
    // "12abc" is refused and not read as 12.
    const struct {
        const char *text;
        bool ok;
        double value;
    } cases[] = {
        {"7 500", true, 7500},     {"-250.75", true, -250.75}, {"12,500", true, 12500},
        {"", true, 0},             {"   ", true, 0},          {"abc", false, 0},
        {"12abc", false, 0},       {"1e3", true, 1000},       {"+40", true, 40},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from -1 shows that a blank text really writes 0 and does not just leave the
        // variable alone.
        double v = -1;
        EXPECT_EQ(ParseClosingStockFigure(QString::fromLatin1(c.text), &v), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value);
        }
    }
}

// The arrays count months from 0 and the table from 1, so index 7 is August. A missing row reads
// as no value, while a row holding NULL reads as 0.
TEST_F(FinalAccountsTest, UpdateWritesTwelveFiguresAndAddsAMissingMonth)
{
    gCompanyDb.exec("DELETE FROM ClosingStock WHERE Month = 8");
    gCompanyDb.exec("UPDATE ClosingStock SET ClosingStockValue = NULL WHERE Month = 1");
    MonthFigures before = ReadClosingStockValues(gCompanyDb);
    EXPECT_FALSE(before[7].has_value());
    EXPECT_EQ(before[0], std::optional<double>(0.0));
    MonthTexts t;
    t[3] = QStringLiteral("7 500");    // April
    t[4] = QStringLiteral("-250.75");  // May
    t[5] = QStringLiteral("12,500");   // June
    t[7] = QStringLiteral("99");       // August, whose row was missing
    // An empty text returned means success; a refusal would be its message.
    EXPECT_EQ(UpdateClosingStockValues(gCompanyDb, t), QString());
    const MonthFigures after = ReadClosingStockValues(gCompanyDb);
    EXPECT_EQ(after[3], std::optional<double>(7500));
    EXPECT_EQ(after[4], std::optional<double>(-250.75));
    EXPECT_EQ(after[5], std::optional<double>(12500));
    EXPECT_EQ(after[7], std::optional<double>(99));
    EXPECT_EQ(after[0], std::optional<double>(0));  // empty box
    // Twelve rows show that August was inserted once and that the other months were updated in
    // place.
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM ClosingStock").toInt(), 12);
    // The manual method reads the written figure.
    EXPECT_DOUBLE_EQ(ManualClosingStock(gCompanyDb, 8), 99.0);
}

// The update is all or nothing, both for a text that is not a number and for a database error in
// the middle of writing.
TEST_F(FinalAccountsTest, UpdateRefusesLettersAndKeepsEveryMonthOnFailure)
{
    MonthTexts t;
    for (int m = 0; m < 12; ++m)
        t[size_t(m)] = QString::number(m + 1);
    UpdateClosingStockValues(gCompanyDb, t);
    const std::string before = QueryRows(gCompanyDb, "SELECT Month, ClosingStockValue FROM ClosingStock ORDER BY Month");

    MonthTexts bad = t;
    // The other boxes get a valid new figure, so a month written before the bad text was found
    // would differ from the rows saved above. Index 8 is September, and the refusal must name that
    // month.
    for (auto &x : bad)
        x = QStringLiteral("5");
    bad[8] = QStringLiteral("five");  // September
    const QString refusal = UpdateClosingStockValues(gCompanyDb, bad);
    EXPECT_TRUE(refusal.contains("September")) << refusal.toStdString();
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT Month, ClosingStockValue FROM ClosingStock ORDER BY Month"), before);

    // A write that fails half-way leaves every month as it was.
    gCompanyDb.exec("CREATE TRIGGER final_accounts_test_fail BEFORE UPDATE ON ClosingStock WHEN NEW.Month = 7 "
                    "BEGIN SELECT RAISE(ABORT, 'injected'); END");
    for (auto &x : bad)
        x = QStringLiteral("5");
    EXPECT_THROW(UpdateClosingStockValues(gCompanyDb, bad), DbError);
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT Month, ClosingStockValue FROM ClosingStock ORDER BY Month"), before);
}


// ---- The period panel's completions in the year 01-04-2024 to 31-03-2025 ----

TEST(FinalAccountsPeriod, TypedDatesCompleteInTheYear)
{
    const QDate lo(2024, 4, 1), hi(2025, 3, 31);
    // A typed year outside the range is replaced by the picker's year and tested again: 15-04-2030
    // with a 2024 picker is accepted, 15-04-2026 with a 2025 picker gives 15-04-2025 and is
    // refused. 30-12-1899 is refused outright, although 30-12-2024 would lie in the year.
    const struct {
        const char *typed;
        bool toBox;
        QDate picker;
        bool valid;
        const char *box;
        QDate date;
    } cases[] = {
        {"15.04", false, lo, true, "15-04-2024", QDate(2024, 4, 15)},
        {"5-2", false, lo, true, "05-02-2025", QDate(2025, 2, 5)},
        {"31-03", false, lo, true, "31-03-2025", QDate(2025, 3, 31)},
        {"1-4", false, lo, true, "01-04-2024", QDate(2024, 4, 1)},
        {"15-04", true, QDate(2025, 3, 10), true, "15-04-2024", QDate(2024, 4, 15)},
        {"15-04-2030", false, lo, true, "15-04-2024", QDate(2024, 4, 15)},
        // Still outside the year with the picker's year: refused, not shown
        // in a box whose picker keeps another date.
        {"15-04-2026", true, QDate(2025, 3, 10), false, "", QDate()},
        {"32-13", false, lo, false, "", QDate()},
        {"30-12-1899", false, lo, false, "", QDate()},
        {"", false, lo, false, "", QDate()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The final accounts' to-box completes by the from-box's test.
        const PeriodDates::Completion r =
            PeriodDates::Complete(QString::fromLatin1(c.typed), PeriodDates::Rule::FromBox, lo, hi, c.picker, 2024, 2025);
        EXPECT_EQ(r.valid, c.valid);
        // Box text and picker date are compared only for accepted input; a refused case is judged
        // by its flag alone.
        if (c.valid) {
            EXPECT_EQ(r.boxText, QString::fromLatin1(c.box));
            EXPECT_EQ(r.pickerDate, c.date);
        }
    }
    // The settings are looked up by the window's name; toBoxUsesFromTest is the one that ties its
    // To box to the rule used in the cases above.
    const PeriodVariant v = PeriodVariants::Of(QStringLiteral("frmTradingAccount"));
    EXPECT_EQ(v.opening, PeriodVariant::Default::MaxDateRecord);
    EXPECT_TRUE(v.toDateOnly);
    EXPECT_TRUE(v.fromCopiesOnLeave && v.toCopiesOnLeave);
    EXPECT_TRUE(v.toBoxUsesFromTest);
}

}  // namespace final_accounts_test
