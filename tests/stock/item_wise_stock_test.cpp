// The item-wise stock ledger: the opening, which lines are listed and in
// which column, the running balance and totals, the value, the item picker's
// queries and the staged print rows.
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "StockReportsFixture.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "stock/ItemWiseStock.h"

namespace item_wise_stock_test {

using namespace stock_reports_fixture;

// Both ends belong to the period: the lines dated on kFrom and kTo are expected in the ledger.
const QDate kFrom(2025, 5, 1), kTo(2025, 5, 31);
const QString kMethod = QStringLiteral("SalePrice");

// Stages one item with movements before, within and after May 2025, plus two items for rounding
// and lookups. The expected figures in the tests are sums over these rows, so a changed quantity
// or date shifts several of them.
class ItemWiseStockTest : public StockReportsTest {
protected:
    void SetUp() override
    {
        StockReportsTest::SetUp();
        if (HasFatalFailure())
            return;
        const Db &db = gCompanyDb;
        AddItem(db, 1, "Shirt Cotton", {{"OpStockQty", 1}});
        // Three decimals, to show the opening rounded to 2.35.
        AddItem(db, 2, "Thread", {{"OpStockQty", 2.346}});
        // The apostrophe checks that lookups cope with a quote in the typed text, and the alias
        // shares no prefix with the name.
        AddItem(db, 3, "D'Souza Cloth", {{"OM2", "DC"}});
        AddBatch(db, 11, 1, {{"SalePrice", 10}, {"OpStockQty", 1}, {"ConversionFactor", 1}});
        // rdf and qty are passed apart because the opening sums the signed movement while the
        // listed lines show the quantity. The voucher id is also built into the party name, which
        // makes each expected row easy to trace.
        auto line = [&](const QDate &d, const char *kind, const QVariant &rdf, const QVariant &qty, qint64 voucher,
                        qint64 vchNo, QVariantMap more = {}) {
            more.insert("Qty", qty);
            more.insert("VoucherID", voucher);
            more.insert("VchNo", vchNo);
            more.insert("AccountName", QStringLiteral("Party %1").arg(voucher));
            AddLine(db, 1, d, QString::fromLatin1(kind), rdf, more);
        };
        // Before the period: every kind's movement counts in the opening.
        line(QDate(2025, 4, 10), "Purchase", 5, 5, 1, 1);
        line(QDate(2025, 4, 11), "Sale Order", -1, 1, 2, 1);
        // Within: listed in date, number and id order.
        line(kFrom, "Purchase", 4, 4, 10, 7, {{"JFormNo", "P-7"}, {"SelectedPrice", 125.5}});
        // Entered before the Sale Return of the same day but with the higher number, so insertion
        // order alone would give the wrong sequence.
        line(QDate(2025, 5, 5), "Order", -3, 3, 12, 2);
        line(QDate(2025, 5, 5), "Sale Return", 1, 1, 11, 1);
        line(QDate(2025, 5, 6), "Purchase Return", -2, 2, 13, 1);
        // With a null movement, this line and the next two change the running balance through
        // their quantity and kind, yet add nothing to a later opening.
        line(QDate(2025, 5, 7), "Consumption", QVariant(), 1, 14, 1, {{"ProcessName", "Cutting"}});
        line(QDate(2025, 5, 8), "Production", QVariant(), 2, 15, 1, {{"ProcessName", "Stitching"}});
        line(QDate(2025, 5, 9), "Stock Issue", QVariant(), QVariant(), 16, 1);  // no quantity
        line(kTo, "Stock Receive", 1, 1, 17, 1);
        // Never listed, though their movement counts in a later opening.
        for (const char *k : {"Credit Note", "Debit Note", "Sale Order", "Purchase Order", "Clear Sale Challan",
                              "Clear Sale Order", "Clear Purchase Challan", "Clear Purchase Order"})
            line(QDate(2025, 5, 20), k, -1, 1, 30, 1);
        line(QDate(2025, 6, 1), "Purchase", 50, 50, 40, 1);  // after the period
    }
};

TEST_F(ItemWiseStockTest, TheLedgerListsTheStockLinesWithARunningBalance)
{
    // The closing balance follows from the opening and the totals: 5 + (4 + 1 + 2 + 1) - (3 + 2 +
    // 1 + 0) = 7.
    const ItemWiseStock::Ledger l = ItemWiseStock::Load(gCompanyDb, 1, kFrom, kTo, kMethod);
    EXPECT_EQ(l.opening, "5.00");  // 1 + 5 - 1
    QList<QStringList> cells;
    for (const auto &line : l.lines)
        cells << line.cells;
    // The third cell is the voucher id, not its number (10, not 7), and the fifth holds the
    // process name instead of the party for Consumption and Production.
    const QList<QStringList> expected = {
        {"01-05-2025", "Prch", "10", "P-7", "Party 10", "125.5", "4.00", "", "9.00"},
        {"05-05-2025", "S.Ret", "11", "", "Party 11", "", "1.00", "", "10.00"},
        {"05-05-2025", "Order", "12", "", "Party 12", "", "", "3.00", "7.00"},
        {"06-05-2025", "P.Ret", "13", "", "Party 13", "", "", "2.00", "5.00"},
        {"07-05-2025", "Consumption", "14", "", "Cutting", "", "", "1.00", "4.00"},
        {"08-05-2025", "Production", "15", "", "Stitching", "", "2.00", "", "6.00"},
        {"09-05-2025", "S. Iss.", "16", "", "Party 16", "", "", "0.00", "6.00"},
        {"31-05-2025", "S. Rec.", "17", "", "Party 17", "", "1.00", "", "7.00"},
    };
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(l.lines[0].voucherId, 10);
    EXPECT_EQ(l.totalIn, "8.00");
    EXPECT_EQ(l.totalOut, "6.00");
    EXPECT_EQ(l.balance, "7.00");
    // The expected value is computed by the same call the ledger should agree with, taken at the
    // end of the period.
    EXPECT_EQ(l.value, Format2(Val(GetItemStockValue(gCompanyDb, 1, kTo, "end", kMethod))));
    // A later period opens with what the notes and orders moved.
    EXPECT_EQ(ItemWiseStock::Load(gCompanyDb, 1, QDate(2025, 5, 21), kTo, kMethod).opening, "-3.00");
}

TEST_F(ItemWiseStockTest, EdgesOfThePeriodAndOfTheItem)
{
    // No line in the period: "0" totals, the opening as the balance.
    ItemWiseStock::Ledger l = ItemWiseStock::Load(gCompanyDb, 2, kFrom, kTo, kMethod);
    EXPECT_TRUE(l.lines.isEmpty());
    // Totals without lines read "0", not "0.00", so the texts are compared exactly.
    EXPECT_EQ((QStringList{l.opening, l.totalIn, l.totalOut, l.balance, l.value}),
              (QStringList{"2.35", "0", "0", "2.35", "0.00"}));  // no batch: value 0.00
    // A from-date after the to-date lists nothing; the opening counts all before it.
    l = ItemWiseStock::Load(gCompanyDb, 1, QDate(2025, 6, 2), kTo, kMethod);
    EXPECT_TRUE(l.lines.isEmpty());
    // 5 at the start of May, +1 from the listed kinds with a movement, -8 from the eight unlisted
    // kinds and +50 from 1 June make 48.
    EXPECT_EQ(l.opening, "48.00");
    // An id without an item row gives no opening (the box keeps its text).
    l = ItemWiseStock::Load(gCompanyDb, 99, kFrom, kTo, kMethod);
    EXPECT_TRUE(l.opening.isEmpty());
    EXPECT_EQ(l.balance, "0.00");
    EXPECT_EQ(l.from, kFrom);
}

TEST_F(ItemWiseStockTest, InKindsAreExactlyTheFiveIncomingKinds)
{
    for (const char *k : {"Purchase", "Production", "Purchase Challan", "Stock Receive", "Sale Return"})
        EXPECT_TRUE(ItemWiseStock::IsInKind(QString::fromLatin1(k))) << k;
    // The lower-case "purchase" shows that the match is case-sensitive.
    for (const char *k : {"purchase", "Order", "Sale", "Purchase Return", "Stock Issue", "Consumption", ""})
        EXPECT_FALSE(ItemWiseStock::IsInKind(QString::fromLatin1(k))) << k;
}

TEST_F(ItemWiseStockTest, ThePickerListsAtMostTwoHundredItemsByNameOrAlias)
{
    const Db &db = gCompanyDb;
    DbTransaction t(db);
    // Names run against the ids, from "Zip 249" down to "Zip 000", so the picker has to sort by
    // name before it cuts the list. Every second item has the alias "0x" and the others have none.
    for (int i = 0; i < 250; ++i)
        AddItem(db, 100 + i, QStringLiteral("Zip %1").arg(249 - i, 3, 10, QLatin1Char('0')),
                {{"OM2", i % 2 ? QVariant("0x") : QVariant()}});
    t.commit();
    const QList<ItemWiseStock::PickedItem> zips = ItemWiseStock::PickerItems(db, "zip", false);
    // Fatal, because first() and last() below need a filled list.
    ASSERT_EQ(zips.size(), ItemWiseStock::kPickerLimit);
    EXPECT_EQ(zips.first().name, "Zip 000");
    EXPECT_EQ(zips.last().name, "Zip 199");
    // With the alias switch a lone 0 also finds the items without an alias.
    const auto zero = ItemWiseStock::PickerItems(db, "0", true);
    // Only 125 items have an alias starting with 0, so reaching the limit proves that those with a
    // null alias are found too.
    EXPECT_EQ(zero.size(), ItemWiseStock::kPickerLimit);
    EXPECT_TRUE(ItemWiseStock::PickerItems(db, "0", false).isEmpty());
    // "s" must not find "D'Souza Cloth", since the match is on the start of the name. "_" and "%"
    // are taken literally; as LIKE wildcards they would match every item.
    const struct {
        const char *typed;
        bool alias;
        QStringList expected;
    } cases[] = {{"dc", true, {"D'Souza Cloth"}},
                 {"dc", false, {}},
                 {"d'", false, {"D'Souza Cloth"}},
                 {"s", false, {"Shirt Cotton"}},
                 {"_", false, {}},
                 {"%", true, {}}};
    for (const auto &c : cases) {
        QStringList got;
        for (const auto &p : ItemWiseStock::PickerItems(db, QString::fromLatin1(c.typed), c.alias))
            got << p.name;
        EXPECT_EQ(got, c.expected) << c.typed << c.alias;
    }
}

TEST_F(ItemWiseStockTest, NamesResolveByPrefixOrExactlyIgnoringCase)
{
    const Db &db = gCompanyDb;
    EXPECT_EQ(ItemWiseStock::FirstItemStartingWith(db, "sh")->itemId, 1);
    EXPECT_FALSE(ItemWiseStock::FirstItemStartingWith(db, "dc"));  // never the alias
    EXPECT_EQ(ItemWiseStock::ItemNamed(db, "d'souza CLOTH")->name, "D'Souza Cloth");
    // ItemNamed wants the whole name, so neither a prefix nor a trailing "%" finds the shirt.
    EXPECT_FALSE(ItemWiseStock::ItemNamed(db, "Shirt"));
    EXPECT_FALSE(ItemWiseStock::ItemNamed(db, "Shirt%"));
    // Any non-zero number turns the switch on, -1 included; null counts as off.
    for (const QVariant &v : {QVariant(), QVariant(0), QVariant(1), QVariant(-1)}) {
        db.exec("UPDATE Options SET YN7 = ?", {v});
        EXPECT_EQ(ItemWiseStock::AliasSwitch(db), !v.isNull() && v.toInt() != 0) << v.toInt();
    }
}

TEST_F(ItemWiseStockTest, PrintStagesTheLedgerAsShownWithItsBoxes)
{
    SetCompany(gCompanyDb, "Test Tailors", "", "27ABCDE");  // a GSTIN but no TIN
    const ItemWiseStock::Ledger l = ItemWiseStock::Load(gCompanyDb, 1, kFrom, kTo, kMethod);
    QList<QStringList> rows;
    for (const auto &line : l.lines)
        rows << line.cells;
    // The boxes are handed over as finished texts, and the staged row must repeat them unchanged.
    ItemWiseStock::PrintBoxes b{"Shirt Cotton", "5.00", l.totalIn, l.totalOut, l.balance, kFrom, kTo};
    ItemWiseStock::Stage(gCatalogDb, gCompanyDb, rows, b);
    QSqlQuery q = gCatalogDb.query("SELECT t1, t2, t3, t4, T5, T6, T7, T8, t9, t10, T11, T12, T13, T14, T15, T16, T17, "
                                   "N1, c1, c7 FROM Printing ORDER BY N1");
    QList<QStringList> staged;
    while (q.next()) {
        QStringList r;
        for (int c = 0; c < 20; ++c)
            r << (q.value(c).isNull() ? QStringLiteral("<null>") : q.value(c).toString());
        staged << r;
    }
    ASSERT_EQ(staged.size(), rows.size());
    // The staged order differs from the cells: the voucher id is dropped, and the price moves
    // behind the balance and gains two decimals, from "125.5" to "125.50".
    EXPECT_EQ(staged[0], (QStringList{"01-05-2025", "Prch", "P-7", "Party 10", "4.00", "", "9.00", "125.50", "<null>",
                                      "Op Stock : 5.00", "8.00", "6.00", "7.00", "Shirt Cotton", "ITEM WISE STOCK ",
                                      "From Date : 01-05-2025 To : 31-05-2025", "", "1", "Test Tailors", ""}));
    // Index 7 is T8, the price.
    EXPECT_EQ(staged[1][7], "0.00");  // an empty price
    EXPECT_EQ(staged[2][4], "");      // an empty Qty In stays empty
    // An empty ledger empties the staging table and stages nothing.
    ItemWiseStock::Stage(gCatalogDb, gCompanyDb, {}, b);
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 0);
}

}  // namespace item_wise_stock_test
