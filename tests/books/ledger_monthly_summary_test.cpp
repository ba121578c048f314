// The monthly summary: opening by side, month sums of both books by month
// number, rounded month totals carried into an unrounded balance, the
// column totals and the twelve print rows.
#include <QtSql/QSqlQuery>

#include "books/MonthlySummary.h"
#include "ledger_fixture.h"
#include "printing/ReportEngine.h"
#include "common/ProgramFolder.h"

namespace ledger_monthly_summary_test {

using namespace MonthlySummary;

// Each test adds its own accounts and lines, then loads the summary by account name, as the
// summary takes a name and not an account number.
class MonthlySummaryTest : public LedgerFixture {
protected:
    // The two years are passed as text: April to December are labelled with the first, January to
    // March with the second.
    Summary run(const QString &name) { return MonthLoad(gCompanyDb, name, QStringLiteral("2025"), QStringLiteral("2026")); }
};

TEST_F(MonthlySummaryTest, OpeningAndBalancesByCase)
{
    struct Case {
        const char *name;
        QVariant opBal, dc;
        const char *opening, *everyBalance;
    };
    // Only an exact capital D is a debit, so "d" and an empty side turn 75 into a credit. With a
    // missing opening on side D the opening line keeps its side, 0.00 Dr., while the month
    // balances are worked out from zero and read 0.00 Cr. The last name has an apostrophe and an
    // ampersand to try the lookup by name.
    const Case cases[] = {
        {"Credit 500", 500.0, "C", "500.00 Cr.", "500.00 Cr."},
        {"Null debit", QVariant(), "D", "0.00 Dr.", "0.00 Cr."},
        {"Lower d", 75.0, "d", "75.00 Cr.", "75.00 Cr."},
        {"Empty side", 75.0, "", "75.00 Cr.", "75.00 Cr."},
        {"O'Brien & Co", 10.0, "D", "10.00 Dr.", "10.00 Dr."},
    };
    qint64 id = 5100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        account(++id, QString::fromLatin1(c.name), c.opBal, c.dc);
        const Summary s = run(QString::fromLatin1(c.name).toUpper());  // the name ignores case
        EXPECT_TRUE(s.accountFound);
        EXPECT_EQ(s.opening, QString::fromLatin1(c.opening));
        ASSERT_EQ(s.rows.size(), 12);
        // Without lines each month has to repeat the opening as its balance.
        for (const MonthRow &r : s.rows) {
            EXPECT_EQ(r.debit, QStringLiteral("0.00"));
            EXPECT_EQ(r.credit, QStringLiteral("0.00"));
            EXPECT_EQ(r.balance, QString::fromLatin1(c.everyBalance));
        }
        EXPECT_EQ(s.closing, QString::fromLatin1(c.everyBalance));
    }
    // A name no account bears: twelve empty months, no opening to show.
    const Summary none = run(QStringLiteral("Nobody"));
    EXPECT_FALSE(none.accountFound);
    EXPECT_EQ(none.opening, QString());
    EXPECT_EQ(none.rows.size(), 12);
    // The unknown name still closes at zero on the credit side, so a caller has to look at
    // accountFound to tell it from an account with no entries.
    EXPECT_EQ(none.closing, QStringLiteral("0.00 Cr."));
}

// The balance runs 500 + 250.50 - 750.50 = 0 in April, 10 after May, 5 after June and 5.67 after
// January. The months between have no lines and carry the figure on.
TEST_F(MonthlySummaryTest, MonthsLabelsRoundingAndTotals)
{
    account(5007, QStringLiteral("Ravi Tailors"), 500.0, "D");
    line(1, 5007, QDate(2025, 4, 3), "D", 250.50);
    line(2, 5007, QDate(2025, 4, 9), "C", 750.50, 1);  // second books count too
    line(3, 5007, QDate(2025, 5, 1), "D", 10);
    line(4, 5007, QDate(2026, 1, 20), "D", 0.333);
    line(5, 5007, QDate(2026, 1, 21), "D", 0.333);     // 0.666 shows and carries as 0.67
    // Lines are gathered by month number whatever their year, so this credit of 2024 lands in the
    // row for June 2025.
    line(6, 5007, QDate(2024, 6, 5), "C", 5);          // June of another year
    const Summary s = run(QStringLiteral("Ravi Tailors"));
    ASSERT_EQ(s.rows.size(), 12);
    // Rows count from 0 at April, so index 8 is December and index 9 is January, where the label
    // moves on to the second year.
    EXPECT_EQ(s.rows[0].month, QStringLiteral("April - 2025"));
    EXPECT_EQ(s.rows[8].month, QStringLiteral("December - 2025"));
    EXPECT_EQ(s.rows[9].month, QStringLiteral("January - 2026"));
    EXPECT_EQ(s.rows[11].month, QStringLiteral("March - 2026"));
    EXPECT_EQ(s.rows[0].debit, QStringLiteral("250.50"));
    EXPECT_EQ(s.rows[0].credit, QStringLiteral("750.50"));
    EXPECT_EQ(s.rows[0].balance, QStringLiteral("0.00 Cr."));
    EXPECT_EQ(s.rows[1].balance, QStringLiteral("10.00 Dr."));
    EXPECT_EQ(s.rows[2].credit, QStringLiteral("5.00"));
    EXPECT_EQ(s.rows[2].balance, QStringLiteral("5.00 Dr."));
    EXPECT_EQ(s.rows[9].debit, QStringLiteral("0.67"));
    EXPECT_EQ(s.rows[9].balance, QStringLiteral("5.67 Dr."));
    EXPECT_EQ(s.closing, QStringLiteral("5.67 Dr."));

    // The column totals add the rounded month figures: 250.50 + 10 + 0.67 = 261.17 on the debit
    // side and 750.50 + 5 = 755.50 on the credit side. The opening of 500 is in neither.
    const ColumnTotals t = TotSum(s.rows);
    EXPECT_EQ(t.debit, QStringLiteral("261.17"));
    EXPECT_EQ(t.credit, QStringLiteral("755.50"));
    // With no rows at all the total is a bare "0", not "0.00".
    EXPECT_EQ(TotSum({}).debit, QStringLiteral("0"));
}

TEST_F(MonthlySummaryTest, TotalsOfTheColumns)
{
    account(5008, QStringLiteral("Advance"), 0.0, "D");
    line(1, 5008, QDate(2025, 4, 10), "D", 100);
    line(2, 5008, QDate(2025, 5, 10), "D", 50.25);
    line(3, 5008, QDate(2025, 6, 10), "C", 20);
    // The two columns are summed apart and not set off against each other: 100 + 50.25 stays
    // 150.25 beside the credit of 20.
    const ColumnTotals t = TotSum(run(QStringLiteral("Advance")).rows);
    EXPECT_EQ(t.debit, QStringLiteral("150.25"));
    EXPECT_EQ(t.credit, QStringLiteral("20.00"));
}

TEST_F(MonthlySummaryTest, PrintStagesTwelveRowsUnderTheBoxName)
{
    // Leaves one company row with known values, which the staged rows are expected to repeat.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, Address, City, TINNo) VALUES ('Test Tailors', "
                                   "'MG Road', 'Pune', 'TIN-9')"));
    // A row from an earlier print: staging has to clear it, or the count at the end would be 13.
    gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t1) VALUES ('left over')"));
    account(5007, QStringLiteral("Ravi Tailors"), 500.0, "D");
    const Summary s = run(QStringLiteral("Ravi Tailors"));
    // The heading name differs from the account's on purpose, to show that the title comes from
    // this argument and not from the rows.
    StagePrint(gCatalogDb, gCompanyDb, s.rows, QStringLiteral("Bank"));
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT N1, t1, t2, t3, t4, T16, c1, c4, c7 FROM Printing ORDER BY N1"));
    int n = 0;
    while (q.next()) {
        ++n;
        // N1 numbers the rows from 1 in month order, which ties each staged row to its month in
        // the summary.
        EXPECT_EQ(q.value(0).toInt(), n);
        EXPECT_EQ(q.value(1).toString(), s.rows[n - 1].month);
        EXPECT_EQ(q.value(4).toString(), QStringLiteral("500.00 Dr."));
        EXPECT_EQ(q.value(5).toString(), QStringLiteral("MONTHLY SUMMARY OF : Bank"));
        EXPECT_EQ(q.value(6).toString(), QStringLiteral("Test Tailors"));
        EXPECT_EQ(q.value(7).toString(), QStringLiteral("Pune"));
        EXPECT_EQ(q.value(8).toString(), QStringLiteral("TIN-9"));
    }
    EXPECT_EQ(n, 12);
    // The shipped layout reads those rows.
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/AccountMonthlySummary.rpt")));
    // The snapshot reads the staging table, so it has to come after StagePrint.
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    Report::PaintLog log;
    Report::RenderPage(doc, 0, 1.0, &log);
    QStringList texts;
    for (const auto &e : log)
        texts << e.text;
    // Both texts are looked for among those painted on the first page. March is the last of the
    // twelve rows, so finding it there shows that the list reaches its end on that page.
    EXPECT_TRUE(texts.contains(QStringLiteral("MONTHLY SUMMARY OF : Bank")));
    EXPECT_TRUE(texts.contains(QStringLiteral("March - 2026")));
}

}  // namespace ledger_monthly_summary_test
