// The stock report: which items it lists, the opening, period and closing
// quantities and values of an item, the searches and display filters, the
// totals, an engine failure, the staged print rows and the workbook.
#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>

#include "StockReportsFixture.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "stock/StockReport.h"

namespace stock_report_test {

using namespace stock_reports_fixture;

// Runs the stock report from seeded rows to its printed and exported forms. SetUp writes items,
// batches and stock lines into gCompanyDb, Load turns a request and a valuation method into rows
// of text cells, and Totals sums those cells. Stage then writes rows and totals to the Printing
// table of gCatalogDb, while WriteWorkbook puts the rows into an xlsx file. The expected names and
// figures are worked out from the SetUp rows, so changing one seeded row can change the
// expectations of several tests.
const QDate kFrom(2025, 5, 1), kTo(2025, 6, 30);
// The first test passes this same method to Load and to GetItemStockValue; the value cells can
// only be compared because both use one method.
const QString kMethod = QStringLiteral("SalePrice");

class StockReportTest : public StockReportsTest {
protected:
    void SetUp() override
    {
        StockReportsTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // asked for here before any seeding touches the database.
        if (HasFatalFailure())
            return;
        const Db &db = gCompanyDb;
        // Apron fills the columns the searches look at, OM2 being the one matched by "Item Short
        // Name", so most search cases expect it alone.
        AddItem(db, 1, "Apron", {{"OpStockQty", 10}, {"ItemGroupName", "Linen"}, {"OM2", "AP"}, {"VatSlabName", "GST 5"},
                                 {"SaleAccountName", "Sales"}, {"PurchaseAccountName", "Purchase"},
                                 {"ItemCompanyName", "Mill"}});
        AddItem(db, 2, "Belt");  // no opening, short name, group or batch code
        // An opening of 4 would pass the quantity filters, so only the SrNo mark can keep Coat off
        // the list.
        AddItem(db, 3, "Coat", {{"SrNo", "Y"}, {"OpStockQty", 4}});  // a garment
        // An empty QVariant is stored as NULL, the second way an item can lack the stock mark.
        AddItem(db, 4, "Dhoti", {{"SrNo", QVariant()}});
        // The quantity is above zero but is written with two decimals as 0.00, which the display
        // filter test relies on. The apostrophe in the name serves the search test.
        AddItem(db, 5, "Ear's Cap", {{"OpStockQty", 0.004}});  // closes at 0.00
        AddItem(db, 6, "Fabric", {{"OpStockQty", -1}});        // no batch at all
        // The first number is the batch and the second its item, so batch 11 belongs to Apron.
        AddBatch(db, 11, 1, {{"HSNCode", "6205"}, {"SalePrice", 10}, {"OpStockQty", 10}, {"ConversionFactor", 1}});
        AddBatch(db, 12, 2, {{"HSNCode", QVariant()}, {"SalePrice", 5}});
        AddBatch(db, 15, 5, {{"HSNCode", "0401"}});
        // Apron: a purchase before the period (opening only), an order left
        // out of the opening, a purchase on the to-date, an order sale
        // within, a purchase after the period.
        AddLine(db, 1, QDate(2025, 4, 15), "Purchase", 5, {{"MarketFeesRate", 5}, {"MarketFeesAmt", 500}});
        // If this line counted, Apron would open at 10 + 5 - 4 = 11.00 instead of the expected
        // 15.00.
        AddLine(db, 1, QDate(2025, 4, 20), "Sale Order", -4, {{"RurevRate", 4}});
        // Lies exactly on the last day, so a comparison that left out the to-date would lose the
        // 3.00 in and the 300.00.
        AddLine(db, 1, kTo, "Purchase", 3, {{"MarketFeesRate", 3}, {"MarketFeesAmt", 300}});
        // The quantity is negative for goods going out, while RurevRate carries the same 2 without
        // its sign and RurevAmt the sale value.
        AddLine(db, 1, QDate(2025, 5, 10), "Order", -2, {{"RurevRate", 2}, {"RurevAmt", 400}});
        // The quantity is large on purpose of contrast: if the line leaked in, Apron would close
        // at 116.00 and not 16.00.
        AddLine(db, 1, QDate(2025, 7, 1), "Purchase", 100, {{"MarketFeesRate", 100}, {"MarketFeesAmt", 9}});
        AddLine(db, 2, QDate(2025, 5, 2), "Purchase", 2, {{"MarketFeesRate", 2}, {"MarketFeesAmt", 20}});
        AddLine(db, 2, QDate(2025, 5, 3), "Order", -2, {{"RurevRate", 2}, {"RurevAmt", 30}});
    }
    // Sets the period only. The display flags and the search keep the defaults of
    // StockReport::Request, which let negative, positive and zero closings through.
    static StockReport::Request request()
    {
        StockReport::Request r;
        r.from = kFrom;
        r.to = kTo;
        return r;
    }
    // Keeps the order of the rows, so each comparison with a list of names checks the sorting as
    // well as the selection.
    static QStringList names(const StockReport::Result &r)
    {
        QStringList n;
        for (const QStringList &row : r.rows)
            n << row[StockReport::ColName];
        return n;
    }
};

TEST_F(StockReportTest, DefaultsListEveryStockItemWithItsFigures)
{
    const StockReport::Result r = StockReport::Load(gCompanyDb, request(), kMethod);
    // Garments and items without the stock mark never show.
    EXPECT_EQ(names(r), (QStringList{"Apron", "Belt", "Ear's Cap", "Fabric"}));
    EXPECT_EQ(r.from, kFrom);
    EXPECT_EQ(r.to, kTo);
    // Fatal, because the lines below index cells by column and would read past the end of a
    // shorter row.
    ASSERT_EQ(r.rows[0].size(), StockReport::ColumnCount);
    // Apron: 10 + 5 before the period (the sale order left out); 3 in on the
    // to-date, 2 out; the line after the period nowhere.
    const QStringList apron = r.rows[0];
    EXPECT_EQ(apron[StockReport::ColId], "1");
    EXPECT_EQ(apron.mid(StockReport::ColOpQty, 1), QStringList{"15.00"});
    // Closing is opening plus in less out: 15 + 3 - 2 = 16.00.
    EXPECT_EQ((QStringList{apron[StockReport::ColInQty], apron[StockReport::ColPrchVal], apron[StockReport::ColOutQty],
                           apron[StockReport::ColSaleVal], apron[StockReport::ColClQty], apron[StockReport::ColGroup]}),
              (QStringList{"3.00", "300.00", "2.00", "400.00", "16.00", "Linen"}));
    // Values are the engine's, at both ends, added over the item's batches.
    for (const QStringList &row : r.rows) {
        // The id cell is text, so it is turned back into a number to ask the engine for the same
        // item at the start and at the end of the period.
        const qint64 id = row[StockReport::ColId].toLongLong();
        EXPECT_EQ(row[StockReport::ColOpVal], Format2(Val(GetItemStockValue(gCompanyDb, id, kFrom, "from", kMethod))));
        EXPECT_EQ(row[StockReport::ColClVal], Format2(Val(GetItemStockValue(gCompanyDb, id, kTo, "end", kMethod))));
    }
    EXPECT_EQ(r.rows[3][StockReport::ColClVal], "0.00");  // no batch: no value
    // The seven cells run from the opening quantity to the closing quantity. Belt opens at 0,
    // takes in 2 and gives out 2, so it closes at 0.00. Its opening value is taken from the row
    // itself because the loop above has already checked it.
    EXPECT_EQ(r.rows[1].mid(StockReport::ColOpQty, 7),
              (QStringList{"0.00", r.rows[1][StockReport::ColOpVal], "2.00", "20.00", "2.00", "30.00", "0.00"}));
}

TEST_F(StockReportTest, SearchesFindTheBeginningOfTheChosenColumn)
{
    // Matches are made at the start of the text and ignore case: "a" finds Apron but neither
    // Fabric nor Ear's Cap, which have the letter further in. Fabric has no batch, so the code "0"
    // does not find it, yet it is listed when the text is empty.
    const struct {
        const char *by, *text;
        QStringList expected;
    } cases[] = {
        {"ItemName", "a", {"Apron"}},
        {"ItemName", "EAR'", {"Ear's Cap"}},  // an apostrophe is plain text
        {"ItemName", "%", {}},                // so is a wildcard
        {"Group", "lin", {"Apron"}},
        {"TaxSlabName", "GST", {"Apron"}},
        {"Item Short Name", "", {"Apron", "Belt", "Ear's Cap", "Fabric"}},  // an empty text adds no condition
        {"Item Short Name", "ap", {"Apron"}},
        {"HSNCode", "62", {"Apron"}},
        {"HSNCode", "0", {"Belt", "Ear's Cap"}},  // a batch without a code counts as "0"
        {"HSNCode", "", {"Apron", "Belt", "Ear's Cap", "Fabric"}},
        {"SaleAccountHead", "sal", {"Apron"}},
        {"PurchaseAccountHead", "x", {}},
    };
    for (const auto &c : cases) {
        StockReport::Request r = request();
        r.searchBy = QString::fromLatin1(c.by);
        r.text = QString::fromLatin1(c.text);
        // The display flags stay at their defaults, so a name missing from the result was removed
        // by the search alone.
        EXPECT_EQ(names(StockReport::Load(gCompanyDb, r, kMethod)), c.expected) << c.by << " " << c.text;
    }
}

TEST_F(StockReportTest, DisplayFiltersTestTheClosingAsWritten)
{
    // Closings: Apron 16, Belt 0, Ear's Cap 0.004 (0.00), Fabric -1.
    const struct {
        // The first three flags each admit one sign of the closing, and sold then narrows what
        // they admit. With all four set, Apron and Belt remain because both have an outward line;
        // without zero, Belt drops out too. With none set the list is empty.
        bool negative, available, zero, sold;
        QStringList expected;
    } cases[] = {
        {true, true, false, false, {"Apron", "Fabric"}},
        {false, true, true, false, {"Apron", "Belt", "Ear's Cap"}},
        {true, false, true, false, {"Belt", "Ear's Cap", "Fabric"}},
        {true, true, true, true, {"Apron", "Belt"}},
        {true, true, false, true, {"Apron"}},
        {false, false, false, false, {}},
    };
    for (const auto &c : cases) {
        StockReport::Request r = request();
        r.negative = c.negative;
        r.available = c.available;
        r.zeroBalance = c.zero;
        r.soldOnly = c.sold;
        EXPECT_EQ(names(StockReport::Load(gCompanyDb, r, kMethod)), c.expected)
            << c.negative << c.available << c.zero << c.sold;
    }
}

TEST_F(StockReportTest, TotalsAddTheShownCells)
{
    // No rows give eight plain "0" texts, not the "0.00" that a summed column shows.
    EXPECT_EQ(StockReport::Totals({}), QStringList(8, "0"));
    // Columns 2 to 9 are summed; id, name and group are passed over. An empty cell adds nothing, 2
    // and -2 cancel to 0.00, and 7.25 + 0.004 is written as 7.25.
    const QList<QStringList> rows = {{"1", "A", "1.50", "", "2", "3", "4", "5", "6", "7.25", "G"},
                                     {"2", "B", "2.25", "1", "-2", "0", "0", "0", "0", "0.004", ""}};
    EXPECT_EQ(StockReport::Totals(rows),
              (QStringList{"3.75", "1.00", "0.00", "3.00", "4.00", "5.00", "6.00", "7.25"}));
}

TEST_F(StockReportTest, AMethodWithoutAComputationFailsTheRunNamingIt)
{
    QString unvalued;
    // Looks for a method that is offered by name but has no computation, so the test does not
    // depend on which one that is. The last match is kept.
    for (const QString &m : ValuationMethodTexts())
        if (!HasValuationMethod(m))
            unvalued = m;
    ASSERT_FALSE(unvalued.isEmpty());
    try {
        StockReport::Load(gCompanyDb, request(), unvalued);
        // Reached only when Load returns normally. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "no failure";
    } catch (const ValuationMethodError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(unvalued));
    }
}

TEST_F(StockReportTest, PrintStagesTheListWithItemsTotalsAndTheLoadedPeriod)
{
    SetCompany(gCompanyDb, "Test Tailors", "TIN-9", "27ABCDE");
    const StockReport::Result r = StockReport::Load(gCompanyDb, request(), kMethod);
    QList<QStringList> rows = r.rows;
    // The row has all eleven cells, but id 999 matches no item, so the item columns have nothing
    // to be looked up from.
    rows << QStringList{"999", "Gone", "1.00", "", "", "", "", "", "1.00", "", ""};  // no item row
    const QStringList totals = StockReport::Totals(rows);
    StockReport::Stage(gCatalogDb, gCompanyDb, rows, totals, r.from, r.to);
    // The order of this list fixes the slices below: 0 to 3 are the item texts, 4 to 11 the eight
    // figures, 12 and 13 the heading and period, 14 the row number, 15 and 16 the company, 17 and
    // 18 the first and last total.
    QSqlQuery q = gCatalogDb.query("SELECT t1, t2, t3, t4, T5, T6, T7, T8, t9, t10, T11, T12, T16, T17, N1, c1, c7, t18, "
                                   "T25 FROM Printing ORDER BY N1");
    ASSERT_TRUE(q.next());
    QStringList first;
    for (int c = 0; c < 19; ++c)
        first << q.value(c).toString();
    EXPECT_EQ(first.mid(0, 4), (QStringList{"Apron", "Linen", "Mill", "GST 5"}));
    EXPECT_EQ(first.mid(4, 8), rows[0].mid(StockReport::ColOpQty, 8));
    EXPECT_EQ(first.mid(12), (QStringList{"STOCK REPORT From : ", "01-05-2025 To 30-06-2025", "1", "Test Tailors",
                                          "TIN-9", totals[0], totals[7]}));
    // Starts at one because the first row has already been read by the q.next() above.
    int n = 1;
    while (q.next())
        ++n;
    EXPECT_EQ(n, rows.size());
    // coalesce lets an empty text and a NULL both pass as a blank item column.
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing WHERE t1 = 'Gone' AND coalesce(t2,'') = '' AND "
                                "coalesce(t3,'') = '' AND coalesce(t4,'') = ''").toInt(), 1)
        << "an unknown item is staged without its item columns";
}

TEST_F(StockReportTest, AFailingPrintLeavesThePreviousStagingRows)
{
    const StockReport::Result r = StockReport::Load(gCompanyDb, request(), kMethod);
    StockReport::Stage(gCatalogDb, gCompanyDb, r.rows, StockReport::Totals(r.rows), r.from, r.to);
    const std::string before = QueryRows(gCatalogDb, "SELECT * FROM Printing ORDER BY N1");
    // Aborts the third insert, after two rows have gone in, so Stage must undo a half-written
    // list. The report has four rows, so N1 does reach 3.
    gCatalogDb.exec("CREATE TEMP TRIGGER stock_report_test_fail BEFORE INSERT ON Printing WHEN NEW.N1 = 3 "
                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The period differs from the first staging, so any row left from this run would show in the
    // comparison.
    EXPECT_THROW(StockReport::Stage(gCatalogDb, gCompanyDb, r.rows, StockReport::Totals(r.rows), kFrom, kFrom),
                 std::exception);
    // Dropped before the comparison so that the trigger does not stay on the shared catalog
    // connection.
    gCatalogDb.exec("DROP TRIGGER stock_report_test_fail");
    EXPECT_EQ(QueryRows(gCatalogDb, "SELECT * FROM Printing ORDER BY N1"), before);
}

TEST_F(StockReportTest, TheWorkbookCarriesTheNineColumnsUnderMergedTitles)
{
    const StockReport::Result r = StockReport::Load(gCompanyDb, request(), kMethod);
    const QString path = m_dir->path() + "/stock.xlsx";
    StockReport::WriteWorkbook(path, "Test Tailors", "STOCK REPORT", r.rows, r.from, r.to);
    const QString sheet = QString::fromUtf8(ZipEntry(path, "xl/worksheets/sheet1.xml"));
    const QString strings = QString::fromUtf8(ZipEntry(path, "xl/sharedStrings.xml"));
    const QString styles = QString::fromUtf8(ZipEntry(path, "xl/styles.xml"));
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_TRUE(sheet.contains(R"(ref="A1:I1")")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(R"(ref="A2:I2")"));
    for (const char *cell : {"A3", "I3", "A4", "I7"})
        EXPECT_TRUE(sheet.contains(QStringLiteral("r=\"%1\"").arg(QLatin1String(cell)))) << cell;
    EXPECT_FALSE(sheet.contains(R"(r="J3")"));
    EXPECT_FALSE(sheet.contains(R"(r="A8")"));  // four rows
    for (const char *text : {"Test Tailors", "STOCK REPORT FROM 01-05-2025 To 30-06-2025", "ItemName", "Sale Val.",
                             "Cl. Stock", "Cl. Value", "Apron"})
        EXPECT_TRUE(strings.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(strings.contains("ItemGroup"));
    // White bold 12 on RGB(48, 141, 177).
    EXPECT_TRUE(styles.contains("308DB1", Qt::CaseInsensitive)) << styles.toStdString();
    EXPECT_TRUE(styles.contains(QRegularExpression(R"(<font><b/><sz val="12"/><color rgb="FFFFFFFF"/>)")) ||
                (styles.contains("FFFFFFFF") && styles.contains(R"(sz val="12")")));
}

TEST_F(StockReportTest, RunningTheReportChangesNothingInTheCompanyFile)
{
    // Each query has a fixed order, so the joined texts differ only if the contents do.
    const std::string before = QueryRows(gCompanyDb, "SELECT * FROM Inventory ORDER BY rowid") +
                               QueryRows(gCompanyDb, "SELECT * FROM Items ORDER BY ItemID") +
                               QueryRows(gCompanyDb, "SELECT * FROM Batch ORDER BY BatchID");
    const StockReport::Result r = StockReport::Load(gCompanyDb, request(), kMethod);
    StockReport::Stage(gCatalogDb, gCompanyDb, r.rows, StockReport::Totals(r.rows), r.from, r.to);
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT * FROM Inventory ORDER BY rowid") +
                  QueryRows(gCompanyDb, "SELECT * FROM Items ORDER BY ItemID") +
                  QueryRows(gCompanyDb, "SELECT * FROM Batch ORDER BY BatchID"),
              before);
}

}  // namespace stock_report_test
