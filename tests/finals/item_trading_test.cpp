// The item-wise trading account: each item's row from its stock lines before
// and in the period and its closing value, the summary rows, the filters,
// the items whose closing value fails, the one-figure pages and the print.

#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/globals.h"
#include "finals/ItemTrading.h"
#include "support/TestEnv.h"

namespace item_trading_test {

// Checks the item trading figures directly against the database, with no window. SetUp replaces
// the items, batches and stock lines with a few hand-made ones whose results can be worked out on
// paper. Most tests pass the June request to Main and read its rows, which are items first and
// then a dashed line, the total and another dashed line; FiguresOf and Stage take that result
// further and use its item rows alone. The opening and purchase pages are queried separately and
// cover items that Main leaves out.
class ItemTradingTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Db &db = gCompanyDb;
        // Batches and stock lines refer to items, so they are emptied first and no row is left
        // pointing at a deleted item.
        for (const char *t : {"Batch", "Inventory", "Items"})
            db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, TaxCategory) VALUES (501, 'GST 5%', 'Goods'), "
                "(502, 'Tailoring', 'Services')");
        // A default QVariant is bound as SQL NULL. The four items each cover a case: Apron has
        // stock and movement, Belt has NULL opening figures and no batch, Stitching is in a
        // services slab, and Loose has no slab at all.
        const QVariant null;
        // ItemID, ItemName, VatSlabID, ItemCompanyName, ItemGroupName, HSNCode, OpStockQty, OpStockValue
        const QList<QVariantList> items = {
            {1, "Apron", 501, null, "Linen", "6211", 10, 400},
            {2, "Belt", 501, "Mill", "Leather", "4203", null, null},
            {3, "Stitching", 502, null, null, null, 0, 50},
            {4, "Loose", null, null, null, null, 0, 0},
        };
        for (const QVariantList &i : items)
            db.exec("INSERT INTO Items (ItemID, ItemName, VatSlabID, ItemCompanyName, ItemGroupName, HSNCode, OpStockQty, "
                    "OpStockValue) VALUES (?,?,?,?,?,?,?,?)",
                    i);
        // Apron's only batch, with factor 1 and sale price 30, so its closing value is simply the
        // quantity on hand times 30.
        db.exec("INSERT INTO Batch (BatchID, ItemID, OpStockQty, ConversionFactor, SalePrice, OpStockValue) "
                "VALUES (1, 1, 10, 1, 30, 400)");
        // ItemId, EntryDate, TransactionType, RDFRate, RDFAmt, MarketFeesRate, MarketFeesAmt, RurevRate, RurevAmt, TaxableAmt
        const QList<QVariantList> lines = {
            {1, "2025-05-15", "Sale", -2, -80, null, null, 2, 100, 100},           // before the period
            {1, "2025-06-01", "Purchase", 4, 160, 4, 160, null, null, 160},        // on From
            {1, "2025-06-30", "Sale", -5, -200, null, null, 5, 400, 400},          // on To
            {1, "2025-07-01", "Sale", -1, -40, null, null, 1, 80, 80},             // after the period
            {3, "2025-06-10", "Purchase", 0, 0, 1, 70, null, null, 70},
        };
        for (const QVariantList &l : lines)
            db.exec("INSERT INTO Inventory (ItemId, EntryDate, TransactionType, RDFRate, RDFAmt, MarketFeesRate, "
                    "MarketFeesAmt, RurevRate, RurevAmt, TaxableAmt) VALUES (?,?,?,?,?,?,?,?,?,?)",
                    l);
    }

    // Both dates belong to the period. The filters are left empty, which lets every value through,
    // and each caller gets its own copy to change.
    static ItemTrading::Request june()
    {
        ItemTrading::Request r;
        r.from = QDate(2025, 6, 1);
        r.to = QDate(2025, 6, 30);
        return r;
    }
};

TEST(ItemTradingPercent, ProfitAsShareOfSales)
{
    // 50 of 400 is 12.5 percent, and a loss keeps its minus sign. With sales of 0 there is nothing
    // to divide by, and the result is a plain "0.00" without the percent sign, unlike a profit of
    // 0 on real sales.
    const struct {
        double profit, sales;
        const char *expected;
    } cases[] = {{50, 400, "12.50 %"}, {-100, 400, "-25.00 %"}, {5, 0, "0.00"}, {0, 10, "0.00 %"}};
    for (const auto &c : cases)
        EXPECT_EQ(ItemTrading::ProfitPercent(c.profit, c.sales), QString::fromLatin1(c.expected)) << c.profit;
}

TEST_F(ItemTradingTest, RowsAndSummary)
{
    const auto m = ItemTrading::Main(gCompanyDb, june(), QStringLiteral("SalePrice"));
    // Apron's opening is 10 - 2 = 8 pieces worth 400 - 80 = 320, as the May sale comes before the
    // period. Purchases are 4 for 160, sales 5 for 400 and closing stock 7 x 30 = 210. Profit is
    // 400 + 210 - 320 - 160 = 130, and 130 / 400 gives 32.50 %. The July sale counts nowhere.
    ASSERT_EQ(m.rows.size(), 5);  // Apron, Belt; services and slab-less items left out
    // Closing: 10 - 2 + 4 - 5 on hand at 30 (the lines name no batch: the item's first).
    EXPECT_EQ(m.rows[0], (QStringList{"1", "Apron", "8.00", "320.00", "4.00", "160.00", "5.00", "400.00", "7.00",
                                      "210.00", "130.00", "", "32.50 %"}));
    // NULL opening figures and missing stock lines count as zero, so Belt still gets a full row.
    EXPECT_EQ(m.rows[1], (QStringList{"2", "Belt", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                      "", "0.00"}));
    const QString d11 = QStringLiteral("-----------");
    EXPECT_EQ(m.rows[2], (QStringList{"", d11, d11, d11, d11, d11, d11, d11, d11, d11, d11, "", ""}));
    // Belt adds nothing, so the totals equal Apron's figures. The percentage is not totalled and
    // stays empty.
    EXPECT_EQ(m.rows[3], (QStringList{"", "   Total", "8.00", "320.00", "4.00", "160.00", "5.00", "400.00", "7.00",
                                      "210.00", "130.00", "", ""}));
    EXPECT_EQ(m.rows[4], (QStringList{"", d11, d11, d11, d11, d11, d11, d11, d11, d11, "----------", "", ""}));
    EXPECT_TRUE(m.failedItems.isEmpty());
    // The same inputs give the same list.
    EXPECT_EQ(ItemTrading::Main(gCompanyDb, june(), QStringLiteral("SalePrice")).rows, m.rows);
}

TEST_F(ItemTradingTest, FiltersByPrefix)
{
    const struct {
        const char *item, *company, *group, *slab, *hsn, *names;
    } cases[] = {
        {"", "0", "", "", "", "Apron"},     // a missing company compares as "0"
        {"", "mi", "", "", "", "Belt"},
        {"b", "", "", "", "", "Belt"},
        {"", "", "lin", "", "", "Apron"},
        {"", "", "", "gst", "", "Apron,Belt"},
        {"", "", "", "", "42", "Belt"},
        {"zz", "", "", "", "", ""},
    };
    for (const auto &c : cases) {
        // A filter matches the start of the value and ignores case: "mi" finds Mill and "gst"
        // finds GST 5%. Starting from a new request keeps one case's filters out of the next.
        auto r = june();
        r.item = QString::fromLatin1(c.item);
        r.company = QString::fromLatin1(c.company);
        r.group = QString::fromLatin1(c.group);
        r.taxSlab = QString::fromLatin1(c.slab);
        r.hsn = QString::fromLatin1(c.hsn);
        const auto m = ItemTrading::Main(gCompanyDb, r, QStringLiteral("SalePrice"));
        QStringList names;
        for (const auto &[name, amount] : ItemTrading::FiguresOf(m, ItemTrading::ColName))
            names << name;
        EXPECT_EQ(names.join(QLatin1Char(',')), QString::fromLatin1(c.names)) << c.item << c.company << c.group;
        EXPECT_EQ(m.rows.size(), names.size() + 3);
        // With no items the list is just the three summary rows, so the total moves up to index 1.
        if (names.isEmpty())
            EXPECT_EQ(m.rows[1][ItemTrading::ColProfit], QStringLiteral("0.00"));
    }
}

TEST_F(ItemTradingTest, FailedClosingValuesAreLeftEmptyAndNamed)
{
    // A batch with opening value and quantity but factor 0 divides by zero.
    gCompanyDb.exec("UPDATE Batch SET ConversionFactor = 0");
    // The first method fails on the division by the zero factor, the second because it has no
    // valuation rule. Either way the closing value stays empty instead of reading as zero, and so
    // do profit and percentage, which depend on it.
    for (const char *method : {"Opening + Average + SelfVal", "Net Rate (Sale)"}) {
        const auto m = ItemTrading::Main(gCompanyDb, june(), QString::fromLatin1(method));
        EXPECT_EQ(m.failedItems, QStringList{"Apron"}) << method;
        EXPECT_EQ(m.rows[0][ItemTrading::ColClVal], QString()) << method;
        EXPECT_EQ(m.rows[0][ItemTrading::ColProfit], QString()) << method;
        EXPECT_EQ(m.rows[0][ItemTrading::ColPercent], QString()) << method;
        EXPECT_EQ(m.rows[1][ItemTrading::ColClVal], QStringLiteral("0.00")) << method;  // no batches: nothing to fail
    }
    EXPECT_EQ(ItemTrading::Main(gCompanyDb, june(), QStringLiteral("Net Rate (Sale)")).unvaluedMethod,
              QStringLiteral("Net Rate (Sale)"));
}

TEST_F(ItemTradingTest, OpeningAndPurchasePagesListEveryItem)
{
    // Sorted by name, so Loose comes before Stitching despite its higher number. Apron shows the
    // stored opening value of 400, not the 320 that Main carries into June.
    const ItemTrading::Figures opening{{"Apron", "400.00"}, {"Belt", "0.00"}, {"Loose", "0.00"}, {"Stitching", "50.00"}};
    EXPECT_EQ(ItemTrading::OpeningValues(gCompanyDb), opening);
    // Stitching's 70 counts although its purchase line has an RDFAmt of 0.
    const ItemTrading::Figures purchases{{"Apron", "160.00"}, {"Belt", "0.00"}, {"Loose", "0.00"}, {"Stitching", "70.00"}};
    EXPECT_EQ(ItemTrading::PurchaseValues(gCompanyDb, june()), purchases);
}

TEST_F(ItemTradingTest, PrintStagesItemRowsOnly)
{
    const auto m = ItemTrading::Main(gCompanyDb, june(), QStringLiteral("SalePrice"));
    ItemTrading::Stage(gCatalogDb, gCompanyDb, m, QStringLiteral("ITEM WISE TRADING ACCOUNT"));
    // Sorting by N1 fixes the order in which the two rows are read back. Stage is not given the
    // request, so the June dates expected in T17 have to reach it through the result of Main.
    QSqlQuery q = gCatalogDb.query("SELECT N1, t1, N2, N9, N10, t2, T16, T17 FROM Printing ORDER BY N1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Apron"));
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 8);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 210);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 130);
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("32.50 %"));
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("ITEM WISE TRADING ACCOUNT"));
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("From Date : 01-06-2025 To : 30-06-2025"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("0.00"));
    // Of the five rows in the result only the two items were staged.
    EXPECT_FALSE(q.next());
}

}  // namespace item_trading_test
