// The stock valuation list: quantities and values of each batch as on a day,
// the three sign boxes and the prefix boxes, the total, the typed date and
// the staged print rows.

#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/globals.h"
#include "finals/StockValuationReport.h"
#include "support/TestEnv.h"

namespace stock_valuation_report_test {

// The day counts as inside the period: batch 1's sale dated this day lowers its stock, while the
// line dated a day later is ignored.
const QDate kDay(2025, 6, 30);

// Holds three batches whose stock on kDay is positive (A1), zero (B1) and negative (C1), so each
// sign box has exactly one batch to show or hide. The tests load the list from these rows and
// check the displayed columns, the filters, the total and the print rows against figures worked by
// hand.
class StockValuationReportTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the inserts below would still run on a company database that may not be open.
        if (HasFatalFailure())
            return;
        Db &db = gCompanyDb;
        // The tests expect exactly these three batches, so rows already in the company database
        // must go first.
        db.exec("DELETE FROM Batch");
        db.exec("DELETE FROM Inventory");
        // An invalid QVariant is bound as SQL NULL, which gives Belt a missing group and company.
        const QVariant null;
        // BatchID, ItemID, ItemName, BatchNo, group, company, OpStockQty, factor, SalePrice
        const QList<QVariantList> batches = {
            {1, 1, "Apron", "A1", "Linen", "Mill", 5, 2, 10},  // 10 - 2 on hand (alternate)
            {2, 2, "Belt", "B1", null, null, 0, 1, 5},         // nothing on hand
            {3, 3, "Cap", "C1", "Wool", "Knit", 1, 1, 4},      // 1 - 3 on hand
        };
        for (const QVariantList &b : batches)
            db.exec("INSERT INTO Batch (BatchID, ItemID, ItemName, BatchNo, ItemGroupName, ItemCompanyName, OpStockQty, "
                    "ConversionFactor, SalePrice, PrimaryUnitName, AlternateUnitName) VALUES (?,?,?,?,?,?,?,?,?,'Box','Pcs')",
                    b);
        const QList<QVariantList> lines = {
            {1, 1, "2025-06-30", -2},
            {1, 1, "2025-07-01", 100},  // after the day
            {3, 3, "2025-06-10", -3},
        };
        // Every line is written as a 'Sale', even the +100, so the sign of RDFRate alone carries
        // the direction. Counting the July line would raise Apron's alternate quantity from 8 to
        // 108.
        for (const QVariantList &l : lines)
            db.exec("INSERT INTO Inventory (BatchID, ItemId, EntryDate, TransactionType, RDFRate) VALUES (?,?,?,'Sale',?)", l);
    }

    // Sets only the day; the other fields keep their defaults, which must let all three signs
    // through because the tests using it unchanged expect three rows.
    static StockValuationReport::Request request()
    {
        StockValuationReport::Request r;
        r.asOn = kDay;
        return r;
    }
    // Joins the batch numbers in list order, so a comparison checks the order as well as the
    // selection. An empty list gives empty text.
    static QString batchesOf(const StockValuationReport::Result &r)
    {
        QStringList b;
        for (const auto &row : r.rows)
            b << row.batchNo;
        return b.join(QLatin1Char(','));
    }
};

TEST_F(StockValuationReportTest, RowsCarryQuantitiesPriceAndValue)
{
    // Values are the alternate quantity times the price: Apron has 5 * 2 - 2 = 8 at 10, giving 80,
    // and Cap has 1 - 3 = -2 at 4, giving -8. The total is 80 + 0 - 8 = 72.
    const auto r = StockValuationReport::Load(gCompanyDb, request(), QStringLiteral("SalePrice"));
    // Must be an assertion that stops the test, since the loop below indexes three rows.
    ASSERT_EQ(r.rows.size(), 3);
    const QStringList expected[3] = {
        {"1", "Apron", "A1", "4.00", "Box", "8.00", "Pcs", "10.00", "", "80.00"},  // primary: 5 + -2 / 2
        {"2", "Belt", "B1", "0.00", "Box", "0.00", "Pcs", "", "", "0.00"},        // no price for nothing on hand
        {"3", "Cap", "C1", "-2.00", "Box", "-2.00", "Pcs", "4.00", "", "-8.00"},
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.rows[i].columns(), expected[i]) << i;
    EXPECT_EQ(StockValuationReport::Total(r.rows), QStringLiteral("72.00"));
    const QList<QStringList> book = StockValuationReport::WorkbookRows(r);
    // The title takes index 0, so batch row i lands at i + 1 and Cap, the third, is at 3.
    ASSERT_EQ(book.size(), 4);
    EXPECT_EQ(book[0].value(1), QStringLiteral("STOCK VALUATION AS ON 30-06-2025"));
    EXPECT_EQ(book[3], expected[2]);
}

TEST_F(StockValuationReportTest, BoxesNarrowTheList)
{
    // Each case pairs the boxes with the batches left and their total; hiding A1, for example,
    // leaves 0 - 8 = -8.00. When no batch is left the total is "0", without decimals.
    const struct {
        bool zero, available, negative;
        const char *item, *group, *company;
        const char *batches, *total;
    } cases[] = {
        {true, true, true, "", "", "", "A1,B1,C1", "72.00"},  // a missing group or company is empty text
        {false, true, true, "", "", "", "A1,C1", "72.00"},
        {true, true, false, "", "", "", "A1,B1", "80.00"},
        {true, false, true, "", "", "", "B1,C1", "-8.00"},
        {true, true, true, "a", "", "", "A1", "80.00"},       // any case
        {true, true, true, "", "lin", "", "A1", "80.00"},
        {true, true, true, "", "", "kn", "C1", "-8.00"},
        {true, true, true, "pron", "", "", "", "0"},          // a prefix, not a part
        {true, true, true, "%", "", "", "", "0"},             // typed wildcards are plain text
    };
    for (const auto &c : cases) {
        // Starts from a fresh request each time so that no box carries over from the previous
        // case.
        auto q = request();
        q.zeroBalance = c.zero;
        q.available = c.available;
        q.negative = c.negative;
        q.item = QString::fromLatin1(c.item);
        q.group = QString::fromLatin1(c.group);
        q.company = QString::fromLatin1(c.company);
        const auto r = StockValuationReport::Load(gCompanyDb, q, QStringLiteral("SalePrice"));
        EXPECT_EQ(batchesOf(r), QString::fromLatin1(c.batches)) << c.item << c.group << c.company;
        EXPECT_EQ(StockValuationReport::Total(r.rows), QString::fromLatin1(c.total)) << c.item << c.group << c.company;
    }
}

TEST_F(StockValuationReportTest, MethodWithoutComputationIsNamed)
{
    // A method without computation does not make Load throw: the rows still come, with an empty
    // value and a price of 0.00, and the result carries the method's name.
    const auto r = StockValuationReport::Load(gCompanyDb, request(), QStringLiteral("Average Sale Price"));
    EXPECT_EQ(r.unvaluedMethod, QStringLiteral("Average Sale Price"));
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.rows[0].value, QString());
    EXPECT_EQ(r.rows[0].price, QStringLiteral("0.00"));
    // Rows without values still total "0.00", unlike an empty list, which totals "0".
    EXPECT_EQ(StockValuationReport::Total(r.rows), QStringLiteral("0.00"));
}

TEST_F(StockValuationReportTest, StagedRowsFollowTheList)
{
    auto r = StockValuationReport::Load(gCompanyDb, request(), QStringLiteral("SalePrice"));
    // The total is passed in as text and repeated on each staged row, which is why T13 is 72.00
    // throughout.
    StockValuationReport::Stage(gCatalogDb, gCompanyDb, r, StockValuationReport::Total(r.rows));
    QSqlQuery q = gCatalogDb.query("SELECT t1, t2, t3, T5, T6, T7, T8, t9, T13, T16, T17 FROM Printing ORDER BY N1");
    // Holds t1, t2, t3, T5, T7 and t9 in that order; the other selected columns are the same for
    // all rows. Belt's price, blank in the list, is staged as 0.
    const char *expected[3][6] = {{"Apron", "A1", "4", "8", "10", "80.00"},
                                  {"Belt", "B1", "0", "0", "0", "0.00"},
                                  {"Cap", "C1", "-2", "-2", "4", "-8.00"}};
    int n = 0;
    while (q.next()) {
        // Stops before a surplus row could index past the end of expected.
        ASSERT_LT(n, 3);
        EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(expected[n][0]));
        EXPECT_EQ(q.value(1).toString(), QString::fromLatin1(expected[n][1]));
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), QString::fromLatin1(expected[n][2]).toDouble());
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), QString::fromLatin1(expected[n][3]).toDouble());
        EXPECT_EQ(q.value(4).toString(), QStringLiteral("Pcs"));
        EXPECT_DOUBLE_EQ(q.value(5).toDouble(), QString::fromLatin1(expected[n][4]).toDouble());
        EXPECT_EQ(q.value(6).toDouble(), 0.0);
        // Compared as text to pin the two decimals, whereas the quantities and the price are
        // compared as numbers.
        EXPECT_EQ(q.value(7).toString(), QString::fromLatin1(expected[n][5]));
        EXPECT_EQ(q.value(8).toString(), QStringLiteral("72.00"));
        EXPECT_EQ(q.value(9).toString(), QStringLiteral("STOCK VALUATION REPORT AS ON"));
        EXPECT_EQ(q.value(10).toString(), QStringLiteral("30-06-2025"));  // the day the list was loaded for
        ++n;
    }
    // The loop would also pass with too few rows or none, so the count is checked separately.
    EXPECT_EQ(n, 3);
    // An empty list stages nothing.
    r.rows.clear();
    // The three rows from the first call are still in Printing here, so a count of zero also shows
    // that staging clears the earlier rows.
    StockValuationReport::Stage(gCatalogDb, gCompanyDb, r, StockValuationReport::Total(r.rows));
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 0);
}

// Needs no company database, because the year's bounds are passed in as arguments.
TEST(StockValuationTypedDate, DayAndMonthTakeTheYearsYear)
{
    const QDate lo(2025, 4, 1), hi(2026, 3, 31);
    const struct {
        const char *typed, *expected;
    } cases[] = {
        {"15-06-2019", "2025-06-15"},  // a typed year is replaced
        {"15.06.2026", "2025-06-15"},
        {"10-02-2025", "2026-02-10"},  // before April: the end year
        {"1-4", "2025-04-01"},
        {"31-02-2025", ""},
        {"abc", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        const QDate d = StockValuationReport::TypedAsOnDate(QString::fromLatin1(c.typed), lo, hi, 2025, 2026);
        // A rejected date becomes empty text to match the table. 31-02 is rejected because
        // February has no such day in either year.
        EXPECT_EQ(d.isValid() ? d.toString(Qt::ISODate) : QString(), QString::fromLatin1(c.expected)) << c.typed;
    }
}

}  // namespace stock_valuation_report_test
