// The two monthly analyses: months by month number under the year's
// headings, debits of sales by account group, item lines of the header's
// kind by item company, row totals and totals rows as the list shows them,
// and the staged print.
#include <QtSql/QSqlQuery>

#include "SaleAnalysisFixture.h"
#include "common/modFormat.h"
#include "stock/SaleAnalysisMonthly.h"

namespace sale_analysis_monthly_test {

using namespace SaleAnalysis;

// The fixture adds nothing, but gives these tests a suite of their own. Tests of plain functions
// use TEST under other suite names, because they need no database and GoogleTest does not allow
// TEST and TEST_F in one suite.
class MonthlyAnalysisTest : public SaleAnalysisFixture {};

// Column of a month number in a monthly row (2 = April).
int col(int month)
{
    // The columns follow the financial year: April is 4 - 2 = 2 and December 10, then January is 1
    // + 10 = 11 and March 13. Columns 0 and 1 hold the id and the name, column 14 the total.
    return month >= 4 ? month - 2 : month + 10;
}

TEST(MonthHeadingsTest, YearOfEachMonth)
{
    // The first year goes with April to December, the second with January to March, so the year
    // changes between columns 10 and 11.
    const QStringList h = MonthlyColumnHeadings(QStringLiteral("2023"), QStringLiteral("2024"));
    ASSERT_EQ(h.size(), 15);
    EXPECT_EQ(h.first(), QStringLiteral("ID"));
    EXPECT_EQ(h[1], QStringLiteral("Group"));
    EXPECT_EQ(h[2], QStringLiteral("04-2023"));
    EXPECT_EQ(h[10], QStringLiteral("12-2023"));
    EXPECT_EQ(h[11], QStringLiteral("01-2024"));
    EXPECT_EQ(h[13], QStringLiteral("03-2024"));
    EXPECT_EQ(h[14], QStringLiteral("Total"));
}

TEST_F(MonthlyAnalysisTest, GroupsWithoutSalesAndTheClosingRows)
{
    const QList<MonthlyRow> rows = GroupWiseMonthlySales(gCompanyDb);
    // The template has five of the seven groups (no 99, no 100), in name order.
    const QStringList names{"Bank Accounts", "Card & E-Wallet Accounts", "Cash-in-hand", "Sundry Creditors",
                            "Sundry Debtors"};
    // Three closing rows follow the groups: dashes, totals, dashes.
    ASSERT_EQ(rows.size(), names.size() + 3);
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(rows[i][1], names[i]);
        ASSERT_EQ(rows[i].size(), kMonthlyColumns);
        for (int c = 2; c < kMonthlyColumns; ++c)
            EXPECT_EQ(rows[i][c], QStringLiteral("0.00"));
    }
    // The id cell is empty and the other fourteen cells hold dashes: the name, twelve months and
    // the total.
    EXPECT_EQ(rows[5], MonthlyRow(QStringList{QString()} + QStringList(14, QStringLiteral("-------"))));
    EXPECT_EQ(rows[6][0], QString());
    // The blank after "Totals" belongs to the text, and the lookups by name in later tests depend
    // on it.
    EXPECT_EQ(rows[6][1], QStringLiteral("Totals "));
    EXPECT_EQ(rows[6][14], QStringLiteral("0.00"));
    EXPECT_EQ(rows[7], rows[5]);
}

TEST_F(MonthlyAnalysisTest, NoneOfTheGroups)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM AccountsGroup WHERE AccountsGroupID IN (16, 12, 11, 17, 28)"));
    // This debit belongs to a group that has just been deleted. It must not reach the totals row,
    // which stays at 0.00.
    ledgerLine(QStringLiteral("Sale"), QStringLiteral("D"), 16, QDate(2025, 5, 1), 100);
    const QList<MonthlyRow> rows = GroupWiseMonthlySales(gCompanyDb);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][1], QStringLiteral("-------"));
    EXPECT_EQ(rows[1][1], QStringLiteral("Totals "));
    for (int c = 2; c < kMonthlyColumns; ++c)
        EXPECT_EQ(rows[1][c], QStringLiteral("0.00"));
    EXPECT_EQ(rows[2][1], QStringLiteral("-------"));
}

TEST_F(MonthlyAnalysisTest, SaleDebitsByGroupAndMonthNumber)
{
    // The template lacks group 99; adding it gives a sixth group, whose name sorts first although
    // its id is the highest.
    gCompanyDb.exec(QStringLiteral("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName) VALUES (99, 'Alpha Sales')"));
    struct Case {
        const char *kind, *dc;
        int group;
        QDate date;
        double amount;
    };
    // Three lines make up April for group 16: 100.25 + 50 + 1 = 151.25. The lines of 999 each
    // break one condition, so a condition that is lost shows up as a jump of 999.
    const Case lines[] = {
        {"Sale", "D", 16, QDate(2025, 4, 2), 100.25},
        {"Sale", "D", 16, QDate(2019, 4, 30), 50},     // April of any year
        {"sale", "D", 16, QDate(2025, 4, 5), 1},       // kinds ignore letter case
        {"Sale", "C", 16, QDate(2025, 4, 3), 999},     // credits never
        {"Order", "D", 16, QDate(2025, 4, 3), 999},    // orders are no sales
        {"Purchase", "D", 16, QDate(2025, 4, 3), 999},
        {"Sale", "D", 23, QDate(2025, 4, 3), 999},     // an unlisted group
        {"Sale", "D", 16, QDate(2026, 3, 31), 0.125},  // March, shown rounded
        {"Sale", "D", 99, QDate(2026, 1, 15), 1234.5},
        {"Sale", "D", 11, QDate(2025, 12, 1), 10},
    };
    for (const Case &c : lines)
        ledgerLine(QString::fromLatin1(c.kind), QString::fromLatin1(c.dc), c.group, c.date, c.amount);
    const QList<MonthlyRow> rows = GroupWiseMonthlySales(gCompanyDb);
    // The lambda must return a row, and GoogleTest's fatal assertions work only in functions that
    // return void, so a missing name is reported through ADD_FAILURE. The row is returned as a
    // copy.
    auto rowOf = [&rows](const QString &name) {
        for (const MonthlyRow &r : rows)
            if (r[1] == name)
                return r;
        ADD_FAILURE() << name.toStdString();
        return MonthlyRow();
    };
    EXPECT_EQ(rows[0][1], QStringLiteral("Alpha Sales"));  // name order, not id order
    EXPECT_EQ(rows[0][0], QStringLiteral("99"));
    const MonthlyRow debtors = rowOf(QStringLiteral("Sundry Debtors"));
    EXPECT_EQ(debtors[col(4)], QStringLiteral("151.25"));
    EXPECT_EQ(debtors[col(3)], QStringLiteral("0.13"));
    EXPECT_EQ(debtors[col(5)], QStringLiteral("0.00"));
    // The total adds each month's value to the rounded total so far.
    EXPECT_EQ(debtors[14], QStringLiteral("151.38"));
    EXPECT_EQ(rowOf(QStringLiteral("Alpha Sales"))[col(1)], QStringLiteral("1234.50"));
    EXPECT_EQ(rowOf(QStringLiteral("Cash-in-hand"))[col(12)], QStringLiteral("10.00"));
    const MonthlyRow totals = rowOf(QStringLiteral("Totals "));
    EXPECT_EQ(totals[col(4)], QStringLiteral("151.25"));
    EXPECT_EQ(totals[col(1)], QStringLiteral("1234.50"));
    // The total column adds up over the groups: 1234.50 + 10.00 + 151.38 = 1395.88. The unlisted
    // group 23 adds nothing.
    EXPECT_EQ(totals[14], QStringLiteral("1395.88"));
    // OK twice: the same list.
    EXPECT_EQ(GroupWiseMonthlySales(gCompanyDb), rows);
}

TEST_F(MonthlyAnalysisTest, TotalsAreSumsOfTheTextsShown)
{
    // Thirds round per cell; the row total and the totals row add what is shown.
    for (int m : {4, 5, 6})
        ledgerLine(QStringLiteral("Sale"), QStringLiteral("D"), 17, QDate(2025, m, 1), 1.0 / 3.0);
    // Group 12 gets a second fraction in April, so that rounding shows down the column as well as
    // along the row.
    ledgerLine(QStringLiteral("Sale"), QStringLiteral("D"), 12, QDate(2025, 4, 1), 2.0 / 3.0);
    const QList<MonthlyRow> rows = GroupWiseMonthlySales(gCompanyDb);
    for (const MonthlyRow &r : rows) {
        // Only the group rows have an id. This skips the dashes, which are no numbers, and the
        // totals row, which is checked after the loop.
        if (r[0].isEmpty())
            continue;
        double sum = 0;
        for (int c = 2; c < 14; ++c)
            sum += r[c].toDouble();
        // For group 17 that is 0.33 + 0.33 + 0.33 = 0.99, where the unrounded amounts would give
        // 1.00.
        EXPECT_EQ(r[14], Format2(sum)) << r[1].toStdString();
    }
    // The totals row is last but one, with a row of dashes after it.
    const MonthlyRow totals = rows[rows.size() - 2];
    EXPECT_EQ(totals[col(4)], QStringLiteral("1.00"));  // 0.33 + 0.67
    // The unrounded amounts would give 1.67, so this figure fails if the total is ever taken from
    // the raw data.
    EXPECT_EQ(totals[14], QStringLiteral("1.66"));      // 0.99 + 0.67
}

TEST(CompanyWiseKindTest, HeaderChoosesTheKind)
{
    // The heading text works as a key and is compared to the letter, spelling and case included.
    // Rewording it in one place only would yield the empty kind, which is no error:
    // CompanyWiseMonthly then sums the lines whose kind is empty.
    EXPECT_EQ(CompanyWiseKind(QStringLiteral("MONTHLY SALES ANLAYSIS")), QStringLiteral("Sale"));
    EXPECT_EQ(CompanyWiseKind(QStringLiteral("MONTHLY PURCHASE ANALYSIS")), QStringLiteral("Purchase"));
    EXPECT_EQ(CompanyWiseKind(QStringLiteral("Monthly Sales Anlaysis")), QString());  // exact
    EXPECT_EQ(CompanyWiseKind(QStringLiteral("MONTHLY SALES ANALYSIS")), QString());
    EXPECT_TRUE(CompanyWiseKind(QString()).isEmpty());
}

TEST_F(MonthlyAnalysisTest, ItemCompaniesByKind)
{
    // Companies 3 and 4, with an empty and a null name, get no row. The others come by name, in
    // the id order 2, 5, 1.
    gCompanyDb.exec(QStringLiteral("INSERT INTO ItemCompany (ItemCompanyID, ItemCompanyName) VALUES "
                                   "(1, 'Zeta Mills'), (2, 'Arvind'), (3, ''), (4, NULL), (5, 'Bombay Dyeing')"));
    const QDate apr(2025, 4, 10), jan(2026, 1, 5);
    // The last two arguments of line() matter here: the item company and the SubTotal that is
    // summed. The quantity and value before them are fillers.
    line(apr, QStringLiteral("Sale"), 1, 1, 0, QVariant(), 1, 100.0);
    line(QDate(2020, 4, 1), QStringLiteral("Sale"), 1, 1, 0, QVariant(), 1, 20.0);  // April of any year
    line(jan, QStringLiteral("Sale"), 1, 1, 0, QVariant(), 2, 55.55);
    line(jan, QStringLiteral("Purchase"), 1, 1, 0, QVariant(), 2, 7.0);
    line(jan, QStringLiteral("Order"), 1, 1, 0, QVariant(), 2, 1000.0);
    line(jan, QStringLiteral(""), 1, 1, 0, QVariant(), 5, 3.0);      // the empty kind
    line(jan, QVariant().toString(), 1, 1, 0, QVariant(), 5, 4.0);   // NULL kind counts for none
    line(jan, QStringLiteral("Sale"), 1, 1, 0, QVariant(), 9, 500.0);  // no such company
    line(jan, QStringLiteral("Sale"), 1, 1, 0, QVariant(), 3, 600.0);  // a company without a name
    // The NULL kind is set directly in the table, so that the case does not depend on how line()
    // stores a null string. SubTotal 4 occurs once in this test and so picks out that one line.
    gCompanyDb.exec(QStringLiteral("UPDATE Inventory SET TransactionType = NULL WHERE SubTotal = 4"));

    struct Case {
        const char *header;
        const char *arvindJan, *zetaApr, *bombayJan, *total;
    };
    // For sales, Zeta's April is 100 + 20 = 120.00 and the total 120.00 + 55.55 = 175.55, without
    // the 500 and 600 of the companies that are not listed. An unknown header gives 3.00; counting
    // the NULL kind as empty would make it 7.00.
    const Case cases[] = {
        {"MONTHLY SALES ANLAYSIS", "55.55", "120.00", "0.00", "175.55"},
        {"MONTHLY PURCHASE ANALYSIS", "7.00", "0.00", "0.00", "7.00"},
        {"SOMETHING ELSE", "0.00", "0.00", "3.00", "3.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        const QList<MonthlyRow> rows = CompanyWiseMonthly(gCompanyDb, CompanyWiseKind(QString::fromLatin1(c.header)));
        // Three named companies, an empty row and the total.
        ASSERT_EQ(rows.size(), 5);
        EXPECT_EQ(rows[0][1], QStringLiteral("Arvind"));
        EXPECT_EQ(rows[0][0], QStringLiteral("2"));
        EXPECT_EQ(rows[1][1], QStringLiteral("Bombay Dyeing"));
        EXPECT_EQ(rows[2][1], QStringLiteral("Zeta Mills"));
        EXPECT_EQ(rows[0][col(1)], QString::fromLatin1(c.arvindJan));
        EXPECT_EQ(rows[2][col(4)], QString::fromLatin1(c.zetaApr));
        EXPECT_EQ(rows[1][col(1)], QString::fromLatin1(c.bombayJan));
        // This list closes differently from the group list: one row of fifteen empty cells instead
        // of dashes, and nothing after the total.
        EXPECT_EQ(rows[3], MonthlyRow(QStringList(15, QString())));
        // The leading blanks are part of the text.
        EXPECT_EQ(rows[4][1], QStringLiteral("       Total"));
        EXPECT_EQ(rows[4][14], QString::fromLatin1(c.total));
    }
}

TEST_F(MonthlyAnalysisTest, NoNamedItemCompany)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO ItemCompany (ItemCompanyID, ItemCompanyName) VALUES (3, '')"));
    const QList<MonthlyRow> rows = CompanyWiseMonthly(gCompanyDb, QStringLiteral("Sale"));
    // With no named company the two closing rows still come, and the total row shows zeros instead
    // of empty cells.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], MonthlyRow(QStringList(15, QString())));
    EXPECT_EQ(rows[1][1], QStringLiteral("       Total"));
    for (int c = 2; c < kMonthlyColumns; ++c)
        EXPECT_EQ(rows[1][c], QStringLiteral("0.00"));
}

TEST_F(MonthlyAnalysisTest, PrintStagesEveryRowAsTheLayoutReadsIt)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, City, TINNo) VALUES ('Test Tailors', 'Pune', 'TIN-9')"));
    // April and September are chosen because they are staged differently: April as the text shown,
    // September as a number.
    ledgerLine(QStringLiteral("Sale"), QStringLiteral("D"), 16, QDate(2025, 4, 2), 1234.5);
    ledgerLine(QStringLiteral("Sale"), QStringLiteral("D"), 16, QDate(2025, 9, 2), 1234.5);
    const QList<MonthlyRow> rows = GroupWiseMonthlySales(gCompanyDb);
    const QStringList headings = MonthlyColumnHeadings(QStringLiteral("2025"), QStringLiteral("2026"));
    // A row from an earlier report must be gone after staging; the count of staged rows below
    // would otherwise be one too high.
    gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t1) VALUES ('left over')"));
    StageMonthlyPrint(gCatalogDb, gCompanyDb, rows, headings, kGroupWiseHeading);
    // t1 is the name, and the months follow from t2: T5 is July, T6 August, T7 September and T13
    // March, with the total in T14. The headings run from t21, the name column, to T33 for March.
    // Lists below are indexed by position in this SELECT.
    QSqlQuery q = gCatalogDb.query(QStringLiteral(
        "SELECT N1, t1, t2, T5, T6, T7, T13, T14, T16, t21, T22, T33, c1, c7 FROM Printing ORDER BY N1"));
    QList<QStringList> staged;
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < 14; ++i)
            r << q.value(i).toString();
        staged << r;
    }
    ASSERT_EQ(staged.size(), rows.size());
    for (int i = 0; i < staged.size(); ++i) {
        EXPECT_EQ(staged[i][0], QString::number(i + 1));
        // Title, headings and company details are repeated on each staged row, the dashes and
        // totals included.
        EXPECT_EQ(staged[i][8], QStringLiteral("GROUP WISE MONTHLY SALES"));
        EXPECT_EQ(staged[i][9], QStringLiteral("Group"));
        EXPECT_EQ(staged[i][10], QStringLiteral("04-2025"));
        EXPECT_EQ(staged[i][11], QStringLiteral("03-2026"));
        EXPECT_EQ(staged[i][12], QStringLiteral("Test Tailors"));
        EXPECT_EQ(staged[i][13], QStringLiteral("TIN-9"));
    }
    // Fifth in name order, hence index 4.
    const QStringList debtors = staged[4];
    EXPECT_EQ(debtors[1], QStringLiteral("Sundry Debtors"));
    EXPECT_EQ(debtors[2], QStringLiteral("1234.50"));  // April as shown
    EXPECT_EQ(debtors[5], QStringLiteral("1234.5"));   // September as a number
    // 2 x 1234.5 = 2469, a number without the decimals of the list.
    EXPECT_EQ(debtors[7], QStringLiteral("2469"));
    const QStringList separator = staged[5];
    EXPECT_EQ(separator[1], QStringLiteral("-------"));
    EXPECT_EQ(separator[2], QStringLiteral("-------"));
    EXPECT_EQ(separator[3], QStringLiteral("-------"));
    // August, September, March and the total are staged as numbers, so dashes become 0 there,
    // while April and July keep them as text.
    for (int i : {4, 5, 6, 7})
        EXPECT_EQ(separator[i], QStringLiteral("0"));
    EXPECT_EQ(staged[6][1], QStringLiteral("Totals "));

    const QStringList texts = renderedTexts(QStringLiteral("GroupWiseSaleReport.rpt"), true);
    EXPECT_TRUE(texts.contains(QStringLiteral("GROUP WISE MONTHLY SALES")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Sundry Debtors")));
    EXPECT_TRUE(texts.contains(QStringLiteral("01-2026")));
    // The layout puts back the two decimals that staging dropped.
    EXPECT_TRUE(texts.contains(QStringLiteral("2469.00")));
}

TEST_F(MonthlyAnalysisTest, CompanyPrintStagesTheEmptyAndTotalRows)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO ItemCompany (ItemCompanyID, ItemCompanyName) VALUES (1, 'Arvind')"));
    // August is the first month found staged as a number: 99.5 where the list shows 99.50.
    line(QDate(2025, 8, 1), QStringLiteral("Purchase"), 1, 1, 0, QVariant(), 1, 99.5);
    const QList<MonthlyRow> rows = CompanyWiseMonthly(gCompanyDb, QStringLiteral("Purchase"));
    StageMonthlyPrint(gCatalogDb, gCompanyDb, rows, MonthlyColumnHeadings(QStringLiteral("2025"), QStringLiteral("2026")),
                      kCompanyWiseHeading);
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT t1, t2, T5, T6, T14, T16 FROM Printing ORDER BY N1"));
    QList<QStringList> staged;
    while (q.next())
        staged << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                              q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
    ASSERT_EQ(staged.size(), 3);
    EXPECT_EQ(staged[0], QStringList({"Arvind", "0.00", "0.00", "99.5", "99.5", "COMPANY WISE MONTHLY SALES"}));
    // The empty row stays empty in the text columns and becomes 0 in the numeric ones.
    EXPECT_EQ(staged[1], QStringList({"", "", "", "0", "0", "COMPANY WISE MONTHLY SALES"}));
    EXPECT_EQ(staged[2], QStringList({"       Total", "0.00", "0.00", "99.5", "99.5", "COMPANY WISE MONTHLY SALES"}));
}

TEST_F(MonthlyAnalysisTest, AFailedPrintStagesNothing)
{
    gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t1) VALUES ('earlier report')"));
    // Without the Company table, staging fails when it needs the company details. The rows do not
    // depend on that table, so they can still be built on the next line and the throw comes from
    // staging itself.
    gCompanyDb.exec(QStringLiteral("DROP TABLE Company"));
    const QList<MonthlyRow> rows = GroupWiseMonthlySales(gCompanyDb);
    EXPECT_ANY_THROW(StageMonthlyPrint(gCatalogDb, gCompanyDb, rows,
                                       MonthlyColumnHeadings(QStringLiteral("2025"), QStringLiteral("2026")),
                                       kGroupWiseHeading));
    // The earlier report must survive as it was: a failed staging may neither leave the table
    // cleared nor leave part of the new rows in it. QueryRows writes a value as column, type and
    // content.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT t1 FROM Printing")), "t1=QString:earlier report");
}

TEST_F(MonthlyAnalysisTest, PrintWithoutRowsStagesNone)
{
    gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t1) VALUES ('left over')"));
    // An empty list still clears the table, so the next print cannot show rows of the report
    // before it.
    StageMonthlyPrint(gCatalogDb, gCompanyDb, {}, MonthlyColumnHeadings(QStringLiteral("2025"), QStringLiteral("2026")),
                      kCompanyWiseHeading);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 0);
}

}  // namespace sale_analysis_monthly_test
