// Stock as on a date: the stock status (main books, up to the date, its
// total and print) and the stock required as per orders (stock in hand,
// order quantities, what is to be ordered, its print), and the one-date
// completion both windows use.
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "StockReportsFixture.h"
#include "stock/DailyStock.h"
#include "stock/ItemWiseStock.h"
#include "stock/StockDayBook.h"
#include "stock/StockRequired.h"
#include "stock/StockStatus.h"
#include "ui/controls/period/PeriodPanel.h"

namespace stock_on_date_test {

using namespace stock_reports_fixture;

const QDate kDay(2025, 6, 30);

class StockOnDateTest : public StockReportsTest {
protected:
    void SetUp() override
    {
        StockReportsTest::SetUp();
        if (HasFatalFailure())
            return;
        const Db &db = gCompanyDb;
        AddItem(db, 1, "Kurta Cloth", {{"OpStockQty", 10}, {"ItemGroupName", "Cotton"}, {"VatSlabName", "GST 5"},
                                       {"HSNCode", "5208"}, {"PrimaryUnitName", "Mtr"}, {"OM2", "KC"},
                                       {"ItemCompanyName", "Mill"}});
        AddItem(db, 2, "Lining", {{"OpStockQty", 1}});  // no group, slab, HSN code or unit at all
        AddItem(db, 3, "Button", {{"SrNo", "Y"}});
        AddLine(db, 1, QDate(2025, 5, 1), "Purchase", 5, {{"Qty", 5}});
        AddLine(db, 1, kDay, "Order", -7, {{"Qty", 7}});                          // on the date: counts
        AddLine(db, 1, QDate(2025, 7, 1), "Purchase", 100, {{"Qty", 100}});       // after it: never
        AddLine(db, 1, QDate(2025, 5, 2), "Stock Issue", -4, {{"SupplierID", 1}});  // second books
        AddLine(db, 2, QDate(2025, 5, 3), "Order", -4, {{"Qty", 4}});
    }
};

TEST_F(StockOnDateTest, StockStatusCountsTheMainBooksUpToTheDate)
{
    StockStatus::Request r;
    r.asOn = kDay;
    const StockStatus::Result res = StockStatus::Load(gCompanyDb, r);
    const QList<QStringList> expected = {
        {"3", "Button", "", "", "", "0.00", ""},
        {"1", "Kurta Cloth", "Cotton", "GST 5", "5208", "8.00", "Mtr"},  // 10 + 5 - 7
        {"2", "Lining", "", "", "", "-3.00", ""},                          // oversold
    };
    EXPECT_EQ(res.rows, expected);
    EXPECT_EQ(StockStatus::Total(res.rows), "5");
    EXPECT_EQ(StockStatus::Total({}), "0");
    EXPECT_EQ(StockStatus::Total({{"", "", "", "", "", "1.50", ""}, {"", "", "", "", "", "2.25", ""}}), "3.75");
    // Prefix searches on name and group; an empty text adds no condition.
    r.text = "ku";
    EXPECT_EQ(StockStatus::Load(gCompanyDb, r).rows.size(), 1);
    r.text.clear();
    r.text1 = "cot";
    EXPECT_EQ(StockStatus::Load(gCompanyDb, r).rows.size(), 1);
    r.text1 = "x";
    EXPECT_TRUE(StockStatus::Load(gCompanyDb, r).rows.isEmpty());
}

TEST_F(StockOnDateTest, StockStatusPrintCarriesTheLinesAndTheLoadedDate)
{
    SetCompany(gCompanyDb, "Test Tailors", "TIN-1", "27ABCDE1234F1Z5");
    StockStatus::Request r;
    r.asOn = kDay;
    const StockStatus::Result res = StockStatus::Load(gCompanyDb, r);
    StockStatus::Stage(gCatalogDb, gCompanyDb, res.rows, res.asOn);
    QSqlQuery q = gCatalogDb.query("SELECT t1, t2, t3, t4, T5, N1, N2, T16, T17, c7 FROM Printing ORDER BY N1");
    ASSERT_TRUE(q.next());
    ASSERT_TRUE(q.next());
    QStringList second;
    for (int c = 0; c < 10; ++c)
        second << q.value(c).toString();
    EXPECT_EQ(second, (QStringList{"Kurta Cloth", "Cotton", "GST 5", "5208", "Mtr", "2", "8", "STOCK STATUS AS ON",
                                   "30-06-2025", "TIN-1"}));
}

TEST_F(StockOnDateTest, QtyToOrderIsSaleOrdersLessPurchaseOrdersAndStock)
{
    const struct {
        double stock, po, so;
        const char *expected;
    } cases[] = {
        {0, 0, 0, "0.00"},    // nothing to order, shown
        {5, 0, 0, ""},        // enough in hand
        {-3, 0, 0, "3.00"},   // oversold
        {3, 2, 10, "5.00"},
        {6, 10, 4, ""},
        {6, 0, 4, ""},
        {1.004, 0, 1, "0.00"},  // from the shown, rounded quantities
    };
    for (const auto &c : cases)
        EXPECT_EQ(StockRequired::QtyToOrder(c.stock, c.po, c.so), QString::fromLatin1(c.expected))
            << c.stock << " " << c.po << " " << c.so;
}

TEST_F(StockOnDateTest, StockRequiredCountsEveryLineUpToTheDate)
{
    const Db &db = gCompanyDb;
    AddLine(db, 1, QDate(2025, 6, 1), "Sale Order", QVariant(), {{"Qty", 20}});
    AddLine(db, 1, QDate(2025, 6, 2), "Purchase Order", QVariant(), {{"Qty", 3}});
    AddLine(db, 1, QDate(2025, 7, 2), "Sale Order", QVariant(), {{"Qty", 500}});  // after the date
    StockRequired::Request r;
    r.asOn = kDay;
    const StockRequired::Result res = StockRequired::Load(db, r);
    const QList<QStringList> expected = {
        {"3", "Button", "", "", "", "0.00", "0.00", "0.00", "0.00"},
        // Both books: 10 + 5 - 7 - 4 = 4 in hand; 20 - 3 - 4 to order.
        {"1", "Kurta Cloth", "KC", "Cotton", "Mill", "4.00", "3.00", "20.00", "13.00"},
        {"2", "Lining", "", "", "", "-3.00", "0.00", "0.00", "3.00"},
    };
    EXPECT_EQ(res.rows, expected);
    const struct {
        const char *by, *text, *by1, *text1;
        int rows;
    } cases[] = {{"ItemName", "l", "Barcode", "", 1},
                 {"Short Name", "kc", "Barcode", "", 1},
                 {"ItemName", "", "ItemCompanyName", "mi", 1},
                 {"ItemName", "", "Batch No.", "B", 0},
                 {"ItemName", "", "Barcode", "", 3}};
    for (const auto &c : cases) {
        r.searchBy = QString::fromLatin1(c.by);
        r.text = QString::fromLatin1(c.text);
        r.searchBy1 = QString::fromLatin1(c.by1);
        r.text1 = QString::fromLatin1(c.text1);
        EXPECT_EQ(StockRequired::Load(db, r).rows.size(), c.rows) << c.by << c.text << c.by1 << c.text1;
    }
}

TEST_F(StockOnDateTest, StockRequiredPrintNamesTheDateAndTheGstin)
{
    SetCompany(gCompanyDb, "Test Tailors", "TIN-1", "27ABCDE1234F1Z5");
    StockRequired::Request r;
    r.asOn = kDay;
    const StockRequired::Result res = StockRequired::Load(gCompanyDb, r);
    StockRequired::Stage(gCatalogDb, gCompanyDb, res.rows, res.asOn);
    QSqlQuery q = gCatalogDb.query("SELECT t1, t2, t3, t4, T5, T6, T7, T8, T15, T16, N1, c7 FROM Printing ORDER BY N1");
    QList<QStringList> staged;
    while (q.next()) {
        QStringList row;
        for (int c = 0; c < 12; ++c)
            row << q.value(c).toString();
        staged << row;
    }
    ASSERT_EQ(staged.size(), 3);
    EXPECT_EQ(staged[2], (QStringList{"Lining", "", "", "", "-3.00", "0.00", "0.00", "3.00",
                                      "STOCK REQUIRED AS PER ORDERS", "30-06-2025", "3", "27ABCDE1234F1Z5"}));
}

// A stock line stored with a time on the last day is of that day in every
// stock reader, as the valuation counts it ("on or before a day" is "before
// the next day"); one of the next day is of none.
TEST_F(StockOnDateTest, ALineWithATimeOnTheLastDayCountsInEveryReader)
{
    const Db &db = gCompanyDb;
    db.exec("INSERT INTO Inventory (ItemId, EntryDate, TransactionType, RDFRate, Qty, MarketFeesRate, MarketFeesAmt) "
            "VALUES (2, '2025-06-30 17:05:00', 'Purchase', 6, 6, 6, 600)");
    StockStatus::Request status;
    status.asOn = kDay;
    status.text = "Lin";
    ASSERT_EQ(StockStatus::Load(db, status).rows.size(), 1);
    EXPECT_EQ(StockStatus::Load(db, status).rows[0][5], "3.00");  // 1 - 4 + 6
    StockRequired::Request required;
    required.asOn = kDay;
    required.text = "Lin";
    ASSERT_EQ(StockRequired::Load(db, required).rows.size(), 1);
    EXPECT_EQ(StockRequired::Load(db, required).rows[0][StockRequired::ColStock], "3.00");
    DailyStock::Request daily;
    daily.from = QDate(2025, 6, 1);
    daily.to = kDay;
    daily.text = "Lin";
    ASSERT_EQ(DailyStock::Load(db, daily).rows.size(), 1);
    EXPECT_EQ(DailyStock::Load(db, daily).rows[0][DailyStock::ColPurchases], "6.00");
    StockDayBook::Request book;
    book.from = kDay;
    book.to = kDay;
    EXPECT_EQ(StockDayBook::Load(db, book).lines.size(), 2);  // the order of the day and the timed purchase
    const ItemWiseStock::Ledger ledger = ItemWiseStock::Load(db, 2, QDate(2025, 6, 1), kDay, "PurchasePrice");
    EXPECT_EQ(ledger.lines.size(), 1);
    EXPECT_EQ(ledger.totalIn, "6.00");
}

TEST(StockOnDateCompletion, AnyTypedYearGivesWayToTheFinancialYears)
{
    const QDate lo(2023, 4, 1), hi(2024, 3, 31);
    const struct {
        const char *typed, *box;
    } cases[] = {{"15.6", "15-06-2023"}, {"5-3", "05-03-2024"}, {"15-06-2020", "15-06-2023"}};
    for (const auto &c : cases) {
        const PeriodDates::Completion done =
            PeriodDates::Complete(QString::fromLatin1(c.typed), PeriodDates::Rule::AnyYear, lo, hi, hi, 2023, 2024);
        ASSERT_TRUE(done.valid) << c.typed;
        EXPECT_EQ(done.boxText, QString::fromLatin1(c.box)) << c.typed;
    }
    EXPECT_FALSE(PeriodDates::Complete("", PeriodDates::Rule::AnyYear, lo, hi, hi, 2023, 2024).valid);
}

// The item master keeps an item's opening in OpStock alone; the opening
// stock editor writes OpStockQty beside it. Both reports start from the
// opening the master shows, whichever of the two wrote it.
TEST_F(StockOnDateTest, OpeningOfTheItemMasterCountsInBothReports)
{
    const Db &db = gCompanyDb;
    AddItem(db, 4, "Saree Fall", {{"OpStock", 20}});                           // typed in the item master
    AddItem(db, 5, "Zip", {{"OpStock", 6}, {"OpStockQty", 6}});                // saved by the editor
    AddLine(db, 4, QDate(2025, 5, 4), "Order", -2, {{"Qty", 2}});
    const struct {
        qint64 id;
        const char *status;   // stock as on the day
        const char *opening;  // item-wise opening on 1 May
    } cases[] = {{4, "18.00", "20.00"}, {5, "6.00", "6.00"}, {2, "-3.00", "1.00"}};
    StockStatus::Request r;
    r.asOn = kDay;
    const StockStatus::Result res = StockStatus::Load(db, r);
    for (const auto &c : cases) {
        QString shown;
        for (const QStringList &row : res.rows)
            if (row.value(0) == QString::number(c.id))
                shown = row.value(5);
        EXPECT_EQ(shown.toStdString(), c.status) << c.id;
        ItemWiseStock::Ledger ledger;
        ItemWiseStock::Load(db, c.id, QDate(2025, 5, 1), kDay, QStringLiteral("SalePrice"), &ledger);
        EXPECT_EQ(ledger.opening.toStdString(), c.opening) << c.id;
    }
}

}  // namespace stock_on_date_test
