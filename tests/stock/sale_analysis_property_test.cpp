// The sale analyses on generated books: every total equals the direct sum of
// the lines it stands for, the item-wise sale equals the date grid's grand
// total, and nothing the analyses do changes the company file.
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <cmath>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "stock/SaleAnalysisDaily.h"
#include "stock/SaleAnalysisItems.h"
#include "stock/SaleAnalysisMonthly.h"
#include "support/BooksGenerator.h"
#include "support/SaleAnalysisBooks.h"
#include "support/TestEnv.h"

namespace sale_analysis_property_test {

using namespace SaleAnalysis;

// Builds a company file of 2000 generated vouchers before each test and holds the stock analyses
// to it. A test calls an analysis, then has direct() compute the same figure with plain SQL on the
// same tables, so the two ways share no code but the data. Amounts already rounded for display go
// through expectNear(), while quantities and single cells are compared as text. The direct sums
// mostly carry no date limit, so they agree only while the generated sales lie within from and to.
class SaleAnalysisOnGeneratedBooks : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A failed ASSERT in the base SetUp() returns from that function alone, so without this
        // check the books would be generated on a company that was not set up.
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 30;
        plan.expenseAccounts = 4;
        plan.items = 40;
        plan.vouchers = 2000;
        GenerateBooks(gCompanyDb, plan);
        extras = AddSaleAnalysisDetails(gCompanyDb);
    }
    double direct(const QString &sql, const QVariantList &params = {})
    {
        // A sum over no rows is NULL and reads as 0 here. That is why the tests also expect some
        // sums to be above 0: two empty results would otherwise agree.
        return gCompanyDb.scalar(sql, params).toDouble();
    }
    SaleAnalysisExtras extras;
    const QDate from{2025, 4, 1}, to{2026, 3, 31};
};

// A total of cells shown with two decimals is within half a paisa a cell of
// the exact sum.
void expectNear(const QString &shown, double exact, int cells)
{
    // Each cell may be off by 0.005, so 5 groups of 12 months give 60 cells and a tolerance of
    // 0.30. The added 1e-6 covers the binary remainders of the summing itself.
    EXPECT_LE(std::abs(Val(shown) - exact), 0.005 * cells + 1e-6) << shown.toStdString() << " vs " << exact;
}

TEST_F(SaleAnalysisOnGeneratedBooks, MonthlyTotalsAreDirectSums)
{
    const QList<MonthlyRow> groups = GroupWiseMonthlySales(gCompanyDb);
    // The totals are the last row but one. The caption is asserted first, so a changed row order
    // fails there and not as a puzzling amount.
    const MonthlyRow groupTotals = groups[groups.size() - 2];
    ASSERT_EQ(groupTotals[1], QStringLiteral("Totals "));
    const double sales = direct(QStringLiteral("SELECT sum(Amount) FROM Ledger WHERE TranType = 'Sale' AND DC = 'D' "
                                               "AND AccountsGroupID IN (16, 12, 11, 17, 28, 99, 100)"));
    EXPECT_GT(sales, 0);
    expectNear(groupTotals[14], sales, 5 * 12);
    for (const MonthlyRow &r : groups) {
        // Rows without an id in column 0, such as the totals, stand for no single group and have
        // no direct sum to be held to.
        if (r[0].isEmpty())
            continue;
        const double g = direct(QStringLiteral("SELECT coalesce(sum(Amount), 0) FROM Ledger WHERE TranType = 'Sale' "
                                               "AND DC = 'D' AND AccountsGroupID = ? AND strftime('%m', EntryDate) = '06'"),
                                {r[0].toLongLong()});
        // April is column 2, so June is column 4. One cell is one sum rounded once, hence an exact
        // text comparison without a tolerance.
        EXPECT_EQ(r[4], Format2(g)) << r[1].toStdString();
    }

    for (const QString &kind : {QStringLiteral("Sale"), QStringLiteral("Purchase")}) {
        const QList<MonthlyRow> companies = CompanyWiseMonthly(gCompanyDb, kind);
        // Two rows follow the companies, the last of them the total. The row count is asserted
        // before last() is used.
        ASSERT_EQ(companies.size(), extras.itemCompanies + 2);
        const double lines = direct(QStringLiteral("SELECT sum(SubTotal) FROM Inventory i JOIN ItemCompany c "
                                                   "ON c.ItemCompanyID = i.ItemCompanyID WHERE i.TransactionType = ?"),
                                    {kind});
        EXPECT_GT(lines, 0);
        expectNear(companies.last()[14], lines, extras.itemCompanies * 12);
    }
}

TEST_F(SaleAnalysisOnGeneratedBooks, DailyTotalsAndCashBalance)
{
    const DailyRequest all = DailyRequestFor(from, to, kAllAgents);
    const QList<DailyRow> sales = DailySales(gCompanyDb, all);
    const DailyTotals t = DailySalesTotals(sales);
    const double total = direct(QStringLiteral("SELECT sum(BasicAmount) FROM Voucher WHERE TransactionType = 'Sale'"));
    const double cash =
        direct(QStringLiteral("SELECT sum(BasicAmount) FROM Voucher WHERE TransactionType = 'Sale' AND PaymentTerms = 'Cash'"));
    // Each listed day is rounded once, so the number of rows is the number of rounded cells.
    expectNear(t.total, total, int(sales.size()));
    expectNear(t.cash, cash, int(sales.size()));
    EXPECT_EQ(sales.size(), qsizetype(direct(QStringLiteral("SELECT count(DISTINCT EntryDate) FROM Voucher "
                                                            "WHERE TransactionType = 'Sale'"))));

    const QList<DailyRow> agent = DailySales(gCompanyDb, DailyRequestFor(from, to, QStringLiteral("Agent 3")));
    const double agentTotal = direct(QStringLiteral("SELECT sum(BasicAmount) FROM Voucher WHERE TransactionType = 'Sale' "
                                                    "AND BrokerName = 'Agent 3'"));
    expectNear(DailySalesTotals(agent).total, agentTotal, int(agent.size()));

    // The period begins in mid-year on purpose: a balance run up from 1 July alone would miss
    // whatever cash was booked earlier and differ from GetClosingBalance().
    const QDate q1(2025, 7, 1), q2(2025, 9, 30);
    const QList<DailyRow> detail = DailyDetail(gCompanyDb, DailyRequestFor(q1, q2, QStringLiteral("Agent 2")));
    ASSERT_FALSE(detail.isEmpty());
    for (const DailyRow &r : detail) {
        const QDate day = QDate::fromString(r[0], QStringLiteral("dd-MM-yyyy"));
        // Equal but for the order in which a million additions were made.
        EXPECT_NEAR(Val(r[8]), GetClosingBalance(QStringLiteral("1"), day), 1e-6) << r[0].toStdString();
    }
}

TEST_F(SaleAnalysisOnGeneratedBooks, ItemWiseSaleEqualsTheDateGrid)
{
    const QList<ItemSaleRow> items = ItemWiseSale(gCompanyDb, ItemSaleRequest{from, to, {}, {}});
    const ItemSaleTotals t = ItemWiseSaleTotals(items);
    const DateItemGrid grid = DateWiseItemSale(gCompanyDb, from, to, false);
    // Must stop the test on a mismatch, because the loop below reads both lists by one index. It
    // also requires both analyses to sort the items alike.
    ASSERT_EQ(grid.rows.size(), items.size());
    double gridTotal = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_EQ(grid.rows[i].name, items[i].name);
        EXPECT_EQ(grid.rows[i].total, items[i].qty) << items[i].name.toStdString();
        // Rounded after each addition because the sum is compared as text below, where a remainder
        // such as 0.1 + 0.2 = 0.30000000000000004 would show.
        gridTotal = Round15(gridTotal + Val(grid.rows[i].total));
    }
    EXPECT_EQ(PlainNumber(gridTotal), t.qty);
    EXPECT_EQ(t.qty, PlainNumber(direct(QStringLiteral("SELECT sum(Qty) FROM Inventory WHERE TransactionType = 'Sale'"))));
    expectNear(t.value, direct(QStringLiteral("SELECT sum(BasicAmount) FROM Inventory WHERE TransactionType = 'Sale'")),
               int(items.size()));
    // Alternate quantities: every line of two items in three carries one.
    const DateItemGrid alt = DateWiseItemSale(gCompanyDb, from, to, true);
    double altTotal = 0;
    for (const DateItemRow &r : alt.rows)
        altTotal += Val(r.total);
    EXPECT_DOUBLE_EQ(altTotal, direct(QStringLiteral("SELECT coalesce(sum(AltQty), 0) FROM Inventory "
                                                     "WHERE TransactionType = 'Sale'")));
}

TEST_F(SaleAnalysisOnGeneratedBooks, TheCompanyFileIsUnchanged)
{
    // Moves pending pages into the main file and empties the write-ahead log. Otherwise a
    // checkpoint during the analyses could alter both files although no data had changed.
    gCompanyDb.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    auto fingerprint = [] {
        QByteArray all;
        // In write-ahead mode a commit reaches the -wal file first, so hashing the main file alone
        // could miss it. A log that appears only later lengthens the result from 32 to 64 bytes
        // and so counts as a change.
        for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
            QFile f(gCompanyDb.path() + suffix);
            if (f.open(QIODevice::ReadOnly))
                all += QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        }
        return all;
    };
    const QByteArray before = fingerprint();
    // Counts the rows inserted, updated or deleted over this connection. It also notices writes to
    // temporary tables, which neither hashed file would show.
    const int changes = gCompanyDb.scalar(QStringLiteral("SELECT total_changes()")).toInt();
    GroupWiseMonthlySales(gCompanyDb);
    CompanyWiseMonthly(gCompanyDb, QStringLiteral("Sale"));
    DailySales(gCompanyDb, DailyRequestFor(from, to, kAllAgents));
    DailyDetail(gCompanyDb, DailyRequestFor(from, to, QStringLiteral("Agent 1")));
    ItemWiseSale(gCompanyDb, ItemSaleRequest{from, to, QStringLiteral("Item"), {}});
    DateWiseItemSale(gCompanyDb, from, to, true);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT total_changes()")).toInt(), changes);
    EXPECT_EQ(fingerprint(), before);
}

}  // namespace sale_analysis_property_test
