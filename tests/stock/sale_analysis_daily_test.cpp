// The daily sales statement: days and sums by payment terms, the expanded
// view's purchases, payments, receipts, quantity and cash balance (as
// GetClosingBalance gives it on each day), the agent condition, the boxes
// and the staged print.
#include <QtSql/QSqlQuery>

#include "SaleAnalysisFixture.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "stock/SaleAnalysisDaily.h"

namespace sale_analysis_daily_test {

using namespace SaleAnalysis;

// voucher() takes its figures by position, as the expected rows show: the fourth argument feeds
// sales and purchases by terms, the fifth payments and receipts, the sixth the quantity and the
// seventh the agent. The four days run in sequence, so a test can leave one without sales and
// still have it inside the period.
class DailyStatementTest : public SaleAnalysisFixture {
protected:
    DailyRequest period(const QDate &from, const QDate &to, const QString &agentBox = kAllAgents)
    {
        return DailyRequestFor(from, to, agentBox);
    }
    const QDate d1{2025, 6, 1}, d2{2025, 6, 2}, d3{2025, 6, 3}, d4{2025, 6, 4};
};

TEST_F(DailyStatementTest, NoSalesGivesNoRowsAndZeroBoxes)
{
    // An order inside the period makes the empty result depend on the voucher kind, not on an
    // empty table.
    voucher(d1, QStringLiteral("Order"), QStringLiteral("Cash"), 500.0);
    EXPECT_TRUE(DailySales(gCompanyDb, period(d1, d4)).isEmpty());
    // Totals of an empty list are a bare "0", while totals of real rows carry two decimals.
    const DailyTotals t = DailySalesTotals({});
    EXPECT_EQ(t.cash, QStringLiteral("0"));
    EXPECT_EQ(t.credit, QStringLiteral("0"));
    EXPECT_EQ(t.total, QStringLiteral("0"));
}

TEST_F(DailyStatementTest, SalesByTermsPerDay)
{
    voucher(d1, QStringLiteral("Sale"), QStringLiteral("Cash"), 100.5);
    voucher(d1, QStringLiteral("Sale"), QStringLiteral("cash"), 10.0);    // terms ignore case
    voucher(d1, QStringLiteral("Sale"), QStringLiteral("Credit"), 200.0);
    voucher(d1, QStringLiteral("Sale"), QStringLiteral("Cheque"), 5.0);   // in the total alone
    voucher(d1, QStringLiteral("Sale"), QVariant(), 1.0);
    voucher(d1, QStringLiteral("Sale"), QStringLiteral("Cash"), QVariant());  // no amount counts 0
    voucher(d2, QStringLiteral("Order"), QStringLiteral("Cash"), 999.0);  // orders are no sales
    voucher(d2, QStringLiteral("Payment"), QVariant(), 0.0, 50.0);
    // 0.125 is exact in binary, so it is a true tie: the expected 0.13 pins rounding away from
    // zero, where rounding to even would give 0.12.
    voucher(d3, QStringLiteral("Sale"), QStringLiteral("Credit"), 0.125);
    voucher(d4, QStringLiteral("Sale"), QStringLiteral("Cash"), 7.0);     // the to-date counts
    voucher(QDate(2025, 6, 5), QStringLiteral("Sale"), QStringLiteral("Cash"), 1000.0);  // after the period
    // d2 holds only an order and a payment, so it gets no row: four days in the period, three
    // rows.
    const QList<DailyRow> rows = DailySales(gCompanyDb, period(d1, d4));
    ASSERT_EQ(rows.size(), 3);
    // The total is summed on its own and is not cash plus credit: 110.50 + 200.00 + 5.00 for the
    // cheque + 1.00 without terms = 316.50.
    EXPECT_EQ(rows[0], DailyRow({"01-06-2025", "110.50", "200.00", "316.50"}));
    EXPECT_EQ(rows[1], DailyRow({"03-06-2025", "0.00", "0.13", "0.13"}));
    EXPECT_EQ(rows[2], DailyRow({"04-06-2025", "7.00", "0.00", "7.00"}));
    // The boxes are computed from the rows alone, without the database: cash 110.50 + 0.00 + 7.00
    // = 117.50, credit 200.00 + 0.13 + 0.00 = 200.13.
    const DailyTotals t = DailySalesTotals(rows);
    EXPECT_EQ(t.cash, QStringLiteral("117.50"));
    EXPECT_EQ(t.credit, QStringLiteral("200.13"));
    EXPECT_EQ(t.total, QStringLiteral("323.63"));
    EXPECT_EQ(DailySales(gCompanyDb, period(d1, d4)), rows);
}

TEST_F(DailyStatementTest, ExpandedViewListsEveryVoucherDay)
{
    voucher(d1, QStringLiteral("Sale"), QStringLiteral("Cash"), 100.0, 118.0, 3.0);
    voucher(d1, QStringLiteral("Sale"), QStringLiteral("Credit"), 50.0, 59.0, 2.5);
    // The purchase's quantity of 9.0 must stay out of the quantity column, which expects only the
    // sales' 3.0 + 2.5 = 5.50.
    voucher(d1, QStringLiteral("Purchase"), QStringLiteral("Cash"), 70.0, 80.0, 9.0);
    voucher(d1, QStringLiteral("Purchase"), QStringLiteral("Credit"), 30.0);
    voucher(d2, QStringLiteral("Payment"), QVariant(), QVariant(), 40.0);
    // The quick kinds share a column with the plain ones: 40 + 2 = 42.00 paid on d2, 25 + 5 =
    // 30.00 received on d3.
    voucher(d2, QStringLiteral("Quick Payment"), QVariant(), QVariant(), 2.0);
    voucher(d3, QStringLiteral("Receipt"), QVariant(), QVariant(), 25.0);
    voucher(d3, QStringLiteral("Quick Receipt"), QVariant(), QVariant(), 5.0);
    // A journal fills none of the figure columns, yet its day must still be listed, with zeros.
    voucher(d4, QStringLiteral("Journal"), QVariant(), QVariant(), 9.0);
    const QList<DailyRow> rows = DailyDetail(gCompanyDb, period(d1, d4));
    ASSERT_EQ(rows.size(), 4);
    // mid(0, 8) stops before the ninth column, the cash balance, which has its own test below.
    EXPECT_EQ(rows[0].mid(0, 8), DailyRow({"01-06-2025", "100.00", "50.00", "70.00", "30.00", "0.00", "0.00", "5.50"}));
    EXPECT_EQ(rows[1].mid(0, 8), DailyRow({"02-06-2025", "0.00", "0.00", "0.00", "0.00", "42.00", "0.00", "0.00"}));
    EXPECT_EQ(rows[2].mid(0, 8), DailyRow({"03-06-2025", "0.00", "0.00", "0.00", "0.00", "0.00", "30.00", "0.00"}));
    EXPECT_EQ(rows[3].mid(1, 7), QStringList(7, QStringLiteral("0.00")));
    // The sales view lists only the sale day.
    EXPECT_EQ(DailySales(gCompanyDb, period(d1, d4)).size(), 1);
}

TEST_F(DailyStatementTest, CashBalanceIsTheClosingBalanceOfEachDay)
{
    // The opening amount goes into account 1, and the lines are signed cash movements on top of
    // it.
    struct Case {
        double opening;
        QList<QPair<QDate, double>> lines;
        QStringList expected;  // on d1, d2, d3
    };
    // In the last case 100 + 50 gives 150 on d1, and -25.25 gives 124.75 on d2; d3 keeps that,
    // because the line of 10 June lies after it. In the first case the May line counts although it
    // precedes the period: 15000 + 230.5 = 15230.5, and the two lines of d2 cancel out.
    const Case cases[] = {
        {15000.0, {{QDate(2025, 5, 20), 230.5}, {d2, 100.0}, {d2, -100.0}}, {"15230.5", "15230.5", "15230.5"}},
        {0.0, {{d1, -200.0}}, {"-200", "-200", "-200"}},
        {0.0, {}, {"0", "0", "0"}},
        {100.0, {{d1, 50.0}, {QDate(2025, 6, 2), -25.25}, {QDate(2025, 6, 10), 1000.0}}, {"150", "124.75", "124.75"}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(++n);
        // The cases share one database, so lines left from the previous case would add to the next
        // balance.
        gCompanyDb.exec(QStringLiteral("DELETE FROM Ledger"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal1 = ? WHERE AccountID = 1"), {c.opening});
        for (const auto &[date, amount] : c.lines)
            cashLine(date, amount);
        // The journals guarantee a row for each of the three days, even in the case without cash
        // lines.
        for (const QDate &d : {d1, d2, d3})
            voucher(d, QStringLiteral("Journal"), QVariant(), QVariant(), 1.0);
        // The period starts after lines of the year: they count all the same.
        const QList<DailyRow> rows = DailyDetail(gCompanyDb, period(d1, d3));
        ASSERT_EQ(rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The text is checked against a literal and then against GetClosingBalance, so the
            // column and the shared balance function cannot drift apart unnoticed. PlainNumber
            // drops trailing zeros, hence "0" and "124.75" here beside two decimals in the other
            // columns.
            EXPECT_EQ(rows[i][8], c.expected[i]);
            EXPECT_EQ(rows[i][8], PlainNumber(GetClosingBalance(QStringLiteral("1"), QDate(2025, 6, i + 1))));
        }
    }
}

TEST_F(DailyStatementTest, AgentFiltersEveryFigureButTheCashBalance)
{
    // The cash line names no agent, and its 500 must still show in both of Ramesh's rows below.
    cashLine(d1, 500.0);
    voucher(d1, QStringLiteral("Sale"), QStringLiteral("Cash"), 100.0, 100.0, 1.0, QStringLiteral("Ramesh"));
    voucher(d1, QStringLiteral("Sale"), QStringLiteral("Cash"), 40.0, 40.0, 1.0, QStringLiteral("Suresh"));
    voucher(d1, QStringLiteral("Sale"), QStringLiteral("Credit"), 60.0, 60.0, 2.0);  // no agent
    // Stored as RAMESH but asked for as Ramesh and ramesh: agent names match whatever their letter
    // case.
    voucher(d2, QStringLiteral("Payment"), QVariant(), QVariant(), 25.0, QVariant(), QStringLiteral("RAMESH"));
    voucher(d3, QStringLiteral("Receipt"), QVariant(), QVariant(), 35.0, QVariant(), QStringLiteral("Suresh"));
    voucher(d3, QStringLiteral("Sale"), QStringLiteral("Cash"), 9.0, 9.0, 1.0, QStringLiteral("Suresh"));

    const QList<DailyRow> all = DailySales(gCompanyDb, period(d1, d4));
    ASSERT_EQ(all.size(), 2);
    // Without the agent condition, the credit sale that has no agent counts too.
    EXPECT_EQ(all[0], DailyRow({"01-06-2025", "140.00", "60.00", "200.00"}));

    const QList<DailyRow> ramesh = DailySales(gCompanyDb, period(d1, d4, QStringLiteral("ramesh")));
    ASSERT_EQ(ramesh.size(), 1);
    EXPECT_EQ(ramesh[0], DailyRow({"01-06-2025", "100.00", "0.00", "100.00"}));

    const QList<DailyRow> detail = DailyDetail(gCompanyDb, period(d1, d4, QStringLiteral("Ramesh")));
    ASSERT_EQ(detail.size(), 2);  // d3 holds no voucher of the agent
    // The quantity is 1.00, from Ramesh's sale alone; the other vouchers of d1 would raise it to
    // 4.00.
    EXPECT_EQ(detail[0], DailyRow({"01-06-2025", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1.00", "500"}));
    EXPECT_EQ(detail[1], DailyRow({"02-06-2025", "0.00", "0.00", "0.00", "0.00", "25.00", "0.00", "0.00", "500"}));

    // An empty agent name is an agent too: vouchers without one.
    const QList<DailyRow> none = DailySales(gCompanyDb, period(d1, d4, QString(QLatin1String(""))));
    EXPECT_TRUE(none.isEmpty());  // NULL is no name
    // The byAgent flag, not an empty name, switches the condition off, so "all agents" and an
    // empty agent name remain distinct requests.
    EXPECT_EQ(DailyRequestFor(d1, d4, kAllAgents).byAgent, false);
}

TEST_F(DailyStatementTest, AgentsAreTheAccountsOfGroupFifty)
{
    // The ids run against the name order, so the expected list proves sorting by name, and the
    // account of group 16 proves the group condition.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID) VALUES "
                                   "(700, 'Zubin', 50), (701, 'Anil', 50), (702, 'Customer', 16)"));
    EXPECT_EQ(AgentNames(gCompanyDb), QStringList({"Anil", "Zubin"}));
}

TEST_F(DailyStatementTest, PrintStagesTheSalesRowsWithThePeriod)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, TINNo) VALUES ('Test Tailors', 'TIN-9')"));
    voucher(d1, QStringLiteral("Sale"), QStringLiteral("Cash"), 1234.5);
    voucher(d2, QStringLiteral("Sale"), QStringLiteral("Credit"), 10.0);
    const QList<DailyRow> rows = DailySales(gCompanyDb, period(d1, d4));
    // Staging has to come before renderedTexts, which lays out what the Printing table holds.
    StageDailyPrint(gCatalogDb, gCompanyDb, rows, d1, d4);
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT N1, t1, N2, N3, N4, T16, T17, c1 FROM Printing ORDER BY N1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("01-06-2025"));
    EXPECT_EQ(q.value(2).toDouble(), 1234.5);
    EXPECT_EQ(q.value(3).toDouble(), 0.0);
    EXPECT_EQ(q.value(4).toDouble(), 1234.5);
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("DAILY SALE STATEMENT"));
    // The heading shows the period asked for, up to 4 June, although the last sale is on 2 June.
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("01-06-2025 To 04-06-2025"));
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("Test Tailors"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(3).toDouble(), 10.0);
    EXPECT_FALSE(q.next());

    const QStringList texts = renderedTexts(QStringLiteral("DailySaleStatement.rpt"), true);
    EXPECT_TRUE(texts.contains(QStringLiteral("DAILY SALE STATEMENT")));
    // 1234.50 + 10.00: this sum is in neither staged row, so the layout adds it up itself.
    EXPECT_TRUE(texts.contains(QStringLiteral("1244.50")));  // the total sales sum
}

}  // namespace sale_analysis_daily_test
