// Item sales of a period: the item-wise list with its prefixes, forms and
// totals and both prints' staged rows; the date against item grid with its
// date columns, empty cells, added lines, alternate quantities and totals.
#include <QtSql/QSqlQuery>

#include "SaleAnalysisFixture.h"
#include "stock/SaleAnalysisItems.h"

namespace sale_analysis_items_test {

using namespace SaleAnalysis;

// Five items are set up for each test, and the tests add sale lines against them. The period's two
// end days both count. Positions in line() matter: after the date, kind and item come the
// quantity, the value and then the alternate quantity.
class ItemSalesTest : public SaleAnalysisFixture {
protected:
    void SetUp() override
    {
        SaleAnalysisFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it must be checked
        // here before the database is used.
        if (HasFatalFailure())
            return;
        // Ids differ from name order on purpose: by name the items run 4, 1, 3, 2, then the unsold
        // 5, so a list sorted by id would fail.
        item(1, QStringLiteral("Shirt Cotton"), QStringLiteral("Shirts"), QStringLiteral("Pcs"));
        item(2, QStringLiteral("Trouser Linen"), QStringLiteral("Trousers"), QStringLiteral("Pcs"));
        item(3, QStringLiteral("Shirt Silk"), QStringLiteral("Shirts"), QStringLiteral("Mtr"));
        item(4, QStringLiteral("Kurta 50%"), QVariant(), QStringLiteral("Pcs"));  // a group that is null
        item(5, QStringLiteral("Unsold"), QStringLiteral("Shirts"), QStringLiteral("Pcs"));
    }
    // Empty prefixes set no condition, so req() alone asks for the whole period.
    ItemSaleRequest req(const QString &itemPrefix = QString(), const QString &groupPrefix = QString())
    {
        return ItemSaleRequest{from, to, itemPrefix, groupPrefix};
    }
    const QDate from{2025, 7, 1}, to{2025, 7, 31};
};

TEST_F(ItemSalesTest, SumsPerItemInNameOrder)
{
    // These two lines sit on the first and last day of the period, and both must count: 1.5 + 1.0
    // = 2.5 and 1000 + 234.5 = 1234.50.
    line(QDate(2025, 7, 1), QStringLiteral("Sale"), 1, 1.5, 1000.0);
    line(QDate(2025, 7, 31), QStringLiteral("Sale"), 1, 1.0, 234.5);
    line(QDate(2025, 7, 5), QStringLiteral("Sale"), 2, 3.0, 300.0);
    line(QDate(2025, 7, 5), QStringLiteral("Sale"), 4, QVariant(), QVariant());  // no figures
    line(QDate(2025, 7, 5), QStringLiteral("Order"), 3, 9.0, 900.0);             // orders are no sales
    line(QDate(2025, 8, 1), QStringLiteral("Sale"), 3, 9.0, 900.0);              // after the period
    line(QDate(2025, 7, 5), QStringLiteral("Sale"), 77, 9.0, 900.0);             // no such item
    const QList<ItemSaleRow> rows = ItemWiseSale(gCompanyDb, req());
    // Item 3 has only an order and a sale after the period, item 5 has no line, and item 77 does
    // not exist: none of them gets a row.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, QStringLiteral("Kurta 50%"));
    EXPECT_EQ(rows[0].group, QString());  // listed: an empty search adds no condition
    EXPECT_EQ(rows[0].qty, QStringLiteral("0"));
    EXPECT_EQ(rows[0].value, QStringLiteral("0.00"));
    EXPECT_EQ(rows[1].itemId, QStringLiteral("1"));
    EXPECT_EQ(rows[1].qty, QStringLiteral("2.5"));
    EXPECT_EQ(rows[1].unit, QStringLiteral("Pcs"));
    EXPECT_EQ(rows[1].value, QStringLiteral("1234.50"));
    EXPECT_EQ(rows[2].qty, QStringLiteral("3"));
    // The totals take only the rows: 0 + 2.5 + 3 = 5.5, and 0.00 + 1234.50 + 300.00 = 1534.50.
    const ItemSaleTotals t = ItemWiseSaleTotals(rows);
    EXPECT_EQ(t.qty, QStringLiteral("5.5"));
    EXPECT_EQ(t.value, QStringLiteral("1534.50"));
    // Without rows the value is "0", not "0.00".
    const ItemSaleTotals none = ItemWiseSaleTotals({});
    EXPECT_EQ(none.qty, QStringLiteral("0"));
    EXPECT_EQ(none.value, QStringLiteral("0"));
}

TEST_F(ItemSalesTest, PrefixesAreLiteralAndIgnoreCase)
{
    // Item 5 gets no line, so it stays out of the results below even though its group begins with
    // "S".
    for (qint64 id : {1, 2, 3, 4})
        line(QDate(2025, 7, 10), QStringLiteral("Sale"), id, 1.0, 10.0);
    struct Case {
        const char *item, *group;
        QStringList names;
    };
    // Where both prefixes are given, both must match: "Shirt" finds items, but "X" finds no group,
    // so the list is empty. "Kurta 50%" would also match if the percent sign worked as a wildcard;
    // the bare "%" is the case that tells the two apart, since as a wildcard it would list all
    // four items.
    const Case cases[] = {
        {"", "", {"Kurta 50%", "Shirt Cotton", "Shirt Silk", "Trouser Linen"}},
        {"shirt", "", {"Shirt Cotton", "Shirt Silk"}},
        {"", "TROU", {"Trouser Linen"}},
        {"Shirt S", "shirts", {"Shirt Silk"}},
        {"Kurta 5", "", {"Kurta 50%"}},
        {"Kurta 50%", "", {"Kurta 50%"}},
        {"%", "", {}},        // typed wildcards are plain text
        {"*", "", {}},
        {"Shirt", "X", {}},
        {"", "S", {"Shirt Cotton", "Shirt Silk"}},  // a null group never matches a prefix
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + "|" + c.group);
        QStringList names;
        for (const ItemSaleRow &r : ItemWiseSale(gCompanyDb, req(QString::fromUtf8(c.item), QString::fromUtf8(c.group))))
            names << r.name;
        // Comparing whole lists checks the name order along with the matches.
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(ItemSalesTest, BothPrintsStageTheSameRowsGroupedByItemGroup)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName) VALUES ('Test Tailors')"));
    // The four lines have equal figures, so the loop below can check the same quantity and value
    // in whichever order the rows come.
    for (qint64 id : {1, 2, 3, 4})
        line(QDate(2025, 7, 10), QStringLiteral("Sale"), id, 2.5, 1234.5);
    const QList<ItemSaleRow> rows = ItemWiseSale(gCompanyDb, req());
    StageItemSalePrint(gCatalogDb, gCompanyDb, rows, from, to);
    // The whole staged table is kept as one text, in the order of writing, to be compared after
    // the second staging.
    const std::string staged = QueryRows(gCatalogDb, QStringLiteral("SELECT N1, t1, t2, t3, N2, N3, T16, T17, c1 FROM Printing "
                                                                      "ORDER BY rowid"));
    // Written by group (the null group first), each row keeping its list position.
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT N1, t1, t2, N2, N3, T16, T17 FROM Printing ORDER BY rowid"));
    QStringList order;
    while (q.next()) {
        // Position and name are joined to show both at once. Here group order and name order
        // happen to agree, so the positions run 1 to 4; the next test has groups that interleave.
        order << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        EXPECT_EQ(q.value(3).toDouble(), 2.5);
        EXPECT_EQ(q.value(4).toDouble(), 1234.5);
        EXPECT_EQ(q.value(5).toString(), QStringLiteral("ITEM WISE SALE "));
        EXPECT_EQ(q.value(6).toString(), QStringLiteral("From Date : 01-07-2025 To : 31-07-2025"));
    }
    EXPECT_EQ(order, QStringList({"1:Kurta 50%", "2:Shirt Cotton", "3:Shirt Silk", "4:Trouser Linen"}));
    // The group print stages exactly the same rows.
    StageItemSalePrint(gCatalogDb, gCompanyDb, rows, from, to);
    // Equality also shows that staging replaces the earlier rows: if it appended, there would be
    // eight instead of four.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT N1, t1, t2, t3, N2, N3, T16, T17, c1 FROM Printing "
                                                   "ORDER BY rowid")),
              staged);

    // Both layouts are rendered from the one staging above, with no staging in between.
    const std::pair<const char *, bool> layouts[] = {{"ItemWiseSale.rpt", true}, {"ItemGroupSale.rpt", false}};
    for (const auto &name : layouts) {
        SCOPED_TRACE(name.first);
        const QStringList texts = renderedTexts(QString::fromLatin1(name.first), name.second);
        EXPECT_TRUE(texts.contains(QStringLiteral("Shirt Silk")));
        // 4 x 1234.5 = 4938.00, a sum that no staged row holds.
        EXPECT_TRUE(texts.contains(QStringLiteral("4938.00")));  // the total value
    }
}

TEST_F(ItemSalesTest, UnsortedGroupsPrintUnderOneHeadingEach)
{
    // In name order the groups interleave: Shirts, Trousers, Shirts.
    item(6, QStringLiteral("Shirt Drill"), QStringLiteral("Trousers"), QStringLiteral("Pcs"));
    for (qint64 id : {1, 3, 6})
        line(QDate(2025, 7, 10), QStringLiteral("Sale"), id, 1.0, 10.0);
    const QList<ItemSaleRow> rows = ItemWiseSale(gCompanyDb, req());
    ASSERT_EQ(rows.size(), 3);
    // By name the order is Cotton, Drill, Silk, which puts a Trousers item between two Shirts
    // items.
    EXPECT_EQ(rows[1].name, QStringLiteral("Shirt Drill"));
    // Staging writes by group, so Cotton and Silk become neighbours. In list order the Shirts
    // group would be left and entered again, and a heading printed at each change of group would
    // come up twice.
    StageItemSalePrint(gCatalogDb, gCompanyDb, rows, from, to);
    const QStringList texts = renderedTexts(QStringLiteral("ItemGroupSale.rpt"), false);
    // count() compares whole texts, so "Shirt Cotton" does not count as "Shirts".
    const int shirts = int(texts.count(QStringLiteral("Shirts"))), trousers = int(texts.count(QStringLiteral("Trousers")));
    EXPECT_EQ(shirts, 1);
    EXPECT_EQ(trousers, 1);
}

TEST_F(ItemSalesTest, DateGridCellsAndTotals)
{
    const QDate a(2025, 7, 5), b(2025, 7, 6), c(2025, 7, 9);
    // Vouchers and lines have separate jobs in the grid: sale vouchers give the date columns,
    // while sale lines give the item rows and the cells.
    voucher(a, QStringLiteral("Sale"), QStringLiteral("Cash"), 1.0);
    voucher(a, QStringLiteral("Sale"), QStringLiteral("Cash"), 1.0);  // one column per date
    voucher(b, QStringLiteral("Sale"), QStringLiteral("Cash"), 1.0);
    voucher(QDate(2025, 7, 7), QStringLiteral("Order"), QStringLiteral("Cash"), 1.0);
    line(a, QStringLiteral("Sale"), 1, 2.0, 0.0, 4.0);
    line(a, QStringLiteral("Sale"), 1, 0.5, 0.0);          // lines of one date add
    line(b, QStringLiteral("Sale"), 2, 3.0, 0.0);
    line(c, QStringLiteral("Sale"), 3, 7.0, 0.0, 1.0);     // a date without a sale voucher: no column
    line(b, QStringLiteral("Order"), 3, 9.0, 0.0);
    const DateItemGrid g = DateWiseItemSale(gCompanyDb, from, to, false);
    // Date c has a sale line but no voucher, so it gets no column.
    ASSERT_EQ(g.dates, QList<QDate>({a, b}));
    EXPECT_EQ(DateColumnCaption(a), QStringLiteral("05-07"));
    ASSERT_EQ(g.rows.size(), 3);
    EXPECT_EQ(g.rows[0].name, QStringLiteral("Shirt Cotton"));
    EXPECT_EQ(g.rows[0].itemId, 1);
    // 2.0 + 0.5 on date a. A cell without quantity is empty text, whereas a total without quantity
    // is "0".
    EXPECT_EQ(g.rows[0].cells, QStringList({"2.5", ""}));
    EXPECT_EQ(g.rows[0].total, QStringLiteral("2.5"));
    EXPECT_EQ(g.rows[1].name, QStringLiteral("Shirt Silk"));
    EXPECT_EQ(g.rows[1].cells, QStringList({"", ""}));
    // The 7.0 sold on date c has no column to stand in and is missing from the total too: the row
    // total covers only the dates shown. The item keeps its row nevertheless.
    EXPECT_EQ(g.rows[1].total, QStringLiteral("0"));
    EXPECT_EQ(g.rows[2].cells, QStringList({"", "3"}));

    // The same rows are filled from the alternate quantity, the sixth argument of line(): only the
    // first line of item 1 has one under a listed date.
    const DateItemGrid alt = DateWiseItemSale(gCompanyDb, from, to, true);
    EXPECT_EQ(alt.rows[0].cells, QStringList({"4", ""}));  // the line without an alternate quantity adds nothing
    EXPECT_EQ(alt.rows[0].total, QStringLiteral("4"));
    EXPECT_EQ(alt.rows[2].cells, QStringList({"", ""}));   // no alternate quantity at all: empty
    EXPECT_EQ(alt.rows[2].total, QStringLiteral("0"));
}

TEST_F(ItemSalesTest, DateGridWithoutVouchersOrLines)
{
    line(QDate(2025, 7, 5), QStringLiteral("Sale"), 2, 3.0, 0.0);
    const DateItemGrid noVouchers = DateWiseItemSale(gCompanyDb, from, to, false);
    EXPECT_TRUE(noVouchers.dates.isEmpty());
    // The line alone still yields its item row, with no cells and a total of "0".
    ASSERT_EQ(noVouchers.rows.size(), 1);
    EXPECT_EQ(noVouchers.rows[0].total, QStringLiteral("0"));

    // Removing the lines and adding a voucher turns the case round: a date column without item
    // rows.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Inventory"));
    voucher(QDate(2025, 7, 5), QStringLiteral("Sale"), QStringLiteral("Cash"), 1.0);
    const DateItemGrid noLines = DateWiseItemSale(gCompanyDb, from, to, false);
    EXPECT_EQ(noLines.dates.size(), 1);
    EXPECT_TRUE(noLines.rows.isEmpty());
}

}  // namespace sale_analysis_items_test
