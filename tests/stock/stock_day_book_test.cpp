// The stock day book and the daily stock report: which lines and kinds the
// day book lists and how, its searches and print; the daily stock's
// opening, stock in and out and closing, its live-pattern search and print.
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "StockReportsFixture.h"
#include "stock/DailyStock.h"
#include "stock/StockDayBook.h"

namespace stock_day_book_test {

using namespace stock_reports_fixture;

// Checks two reports over the same stock lines: the day book, which lists lines of May one by one,
// and the daily stock, which sums them per item into opening, in, out and closing. SetUp stores
// four items and ten lines, two of them just outside the period. Load reads them from gCompanyDb
// for a request, and Stage writes the loaded rows to the Printing table of gCatalogDb, where the
// print tests read them back. The reports differ on purpose: lines the day book leaves out can
// still move the stock.
const QDate kFrom(2025, 5, 1), kTo(2025, 5, 31);

class StockDayBookTest : public StockReportsTest {
protected:
    // The items go in before the lines, because a line copies its item's name from Items. The
    // factors 1, empty, 0 and 2 cover the ways an opening is converted.
    void SetUp() override
    {
        StockReportsTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the inserts below would run anyway.
        if (HasFatalFailure())
            return;
        const Db &db = gCompanyDb;
        AddItem(db, 1, "Shirt", {{"OpStock", 10}, {"ConversionFactor", 1}, {"ItemCompanyName", "Mill"}});
        AddItem(db, 2, "SHAWL", {{"OpStock", 10}, {"ConversionFactor", QVariant()}});
        AddItem(db, 3, "shoe", {{"OpStock", 10}, {"ConversionFactor", 0}});
        AddItem(db, 4, "Ash", {{"OpStock", 4}, {"ConversionFactor", 2}, {"ItemCompanyName", "Knit"}});
        // Stores one line, with rdf as the signed movement: above zero comes in, below zero goes
        // out, empty moves nothing. VoucherID is the number plus 100, so voucher 3 shows as 103.
        auto line = [&](qint64 item, const QDate &d, const QVariant &kind, const QVariant &rdf, qint64 vchNo,
                        QVariantMap more = {}) {
            more.insert("VchNo", vchNo);
            more.insert("VoucherID", 100 + vchNo);
            more.insert("ItemName", db.scalar("SELECT ItemName FROM Items WHERE ItemID = ?", {item}));
            AddLine(db, item, d, kind.toString(), rdf, more);
            // A null kind turns into empty text on the way in, so it is set to NULL afterwards.
            // The update goes by VchNo, so each line needs a number of its own.
            if (kind.isNull())
                db.exec("UPDATE Inventory SET TransactionType = NULL WHERE VchNo = ?", {vchNo});
        };
        // Dated one day before the period: it raises Shirt's opening from 10 to 13 and is not in
        // the day book.
        line(1, QDate(2025, 4, 30), "Purchase", 3, 1, {{"Qty", 3}});  // before the period
        // Stored before voucher 2 of the same day, though the day book lists it after. The price
        // 12.345 tests the rounding to 12.35.
        line(1, kFrom, "Purchase", 5, 3, {{"Qty", 5}, {"AltQty", 2.5}, {"Free", 1}, {"SelectedPrice", 12.345},
                                          {"BasicAmount", 61.7}, {"PartyName", "Mill Co"}, {"BatchNo", "B-7"}});
        line(1, kFrom, "Order", -2, 2, {{"Qty", 2}, {"PartyName", "D'Souza"}});
        // Has a quantity but no movement: the day book lists it, the daily stock does not count
        // it.
        line(2, QDate(2025, 5, 10), "Sale Order", QVariant(), 4, {{"Qty", 9}});
        // Production and the clearing kind after it are left out of the day book, yet these 4
        // pieces still come into the stock.
        line(2, QDate(2025, 5, 11), "Production", 4, 5);
        line(2, QDate(2025, 5, 12), "Clear Sale Order", QVariant(), 6);
        line(3, QDate(2025, 5, 13), QVariant(), -1, 7);  // no kind
        line(3, kTo, "Stock Receive", 2, 8);
        line(3, QDate(2025, 5, 14), "Order", -13, 9, {{"Qty", 13}});  // oversold
        line(4, QDate(2025, 6, 1), "Purchase", 1, 10);  // after the period
        // Clears the name on the line alone; the item keeps its own. The day book then shows an
        // empty name, while the daily stock still counts the line under shoe.
        db.exec("UPDATE Inventory SET ItemName = NULL WHERE VchNo = 8");
    }
    // A row too short for the column gives an empty text instead of failing.
    static QStringList column(const QList<QStringList> &rows, int c)
    {
        QStringList out;
        for (const QStringList &r : rows)
            out << r.value(c);
        return out;
    }
};

// Five of the ten lines remain: vouchers 1 and 10 lie outside May, 5 and 6 are of left-out kinds,
// and 7 has no kind.
TEST_F(StockDayBookTest, AllKindsListEveryStoredLineButTheProcessAndClearingKinds)
{
    StockDayBook::Request r;
    r.from = kFrom;
    r.to = kTo;
    const QList<QStringList> rows = StockDayBook::Load(gCompanyDb, r).rows();
    EXPECT_EQ(column(rows, StockDayBook::ColType),
              (QStringList{"Order", "Purchase", "Sale Order", "Order", "Stock Receive"}));  // not the line without a kind
    // Quantities are shown without padding, price and amount with two decimals. The cell after the
    // item is empty although the line has batch B-7.
    EXPECT_EQ(rows[1], (QStringList{"103", "Purchase", "01-05-2025", "Mill Co", "Shirt", "", "5", "2.5", "1",
                                        "12.35", "61.70"}));
    EXPECT_EQ(rows[0].mid(StockDayBook::ColParty, 1), QStringList{"D'Souza"});
    // Empty quantities read 0, an empty price and amount 0.00, a missing item name empty.
    EXPECT_EQ(rows[4].mid(StockDayBook::ColItem), (QStringList{"", "", "0", "0", "0", "0.00", "0.00"}));
}

TEST_F(StockDayBookTest, OneKindListsOnlyItsLines)
{
    // The kind is matched whole: "Sale" does not pick up the "Sale Order" line.
    const struct {
        const char *kind;
        QStringList types;
    } cases[] = {{"Sale Order", {"Sale Order"}},
                 {"Purchase", {"Purchase"}},
                 {"Sale", {}},  // orders are never a single kind
                 {"Stock Receive", {"Stock Receive"}}};
    for (const auto &c : cases) {
        StockDayBook::Request r;
        r.from = kFrom;
        r.to = kTo;
        r.kind = QString::fromLatin1(c.kind);
        EXPECT_EQ(column(StockDayBook::Load(gCompanyDb, r).rows(), StockDayBook::ColType), c.types) << c.kind;
    }
    // A period that ends before it begins gives an empty list, not an error or swapped dates.
    StockDayBook::Request backwards;
    backwards.from = kTo;
    backwards.to = kFrom;
    EXPECT_TRUE(StockDayBook::Load(gCompanyDb, backwards).lines.isEmpty());
}

TEST_F(StockDayBookTest, PartyItemAndBatchBoxesFilterByPrefix)
{
    // The item box "sh" finds vouchers 2, 3, 4 and 9 in any case, but not 8, whose line has no
    // name. The quote in "d'" must not break the query, and "%" stands for itself, so no party
    // matches.
    const struct {
        const char *party, *item, *by, *text;
        int rows;
    } cases[] = {{"d'", "", "BatchNo", "", 1},   {"", "sh", "BatchNo", "", 4},       {"", "", "BatchNo", "b-", 1},
                 {"", "", "ItemCompanyName", "x", 0}, {"%", "", "BatchNo", "", 0}, {"", "", "BatchNo", "", 5}};
    for (const auto &c : cases) {
        StockDayBook::Request r;
        r.from = kFrom;
        r.to = kTo;
        r.party = QString::fromLatin1(c.party);
        r.item = QString::fromLatin1(c.item);
        r.searchBy = QString::fromLatin1(c.by);
        r.text = QString::fromLatin1(c.text);
        EXPECT_EQ(StockDayBook::Load(gCompanyDb, r).lines.size(), c.rows) << c.party << c.item << c.text;
    }
}

TEST_F(StockDayBookTest, DayBookPrintStagesTheShownCells)
{
    // Row 2 is the purchase of voucher 3. The voucher id is not among the staged cells, so t1
    // starts with the kind.
    StockDayBook::Request r;
    r.from = kFrom;
    r.to = kTo;
    const StockDayBook::Result res = StockDayBook::Load(gCompanyDb, r);
    StockDayBook::Stage(gCatalogDb, gCompanyDb, res.rows(), "STOCK DAY BOOK", res.from, res.to);
    QSqlQuery q = gCatalogDb.query("SELECT t1, t2, t3, t4, T5, T6, T7, T8, t9, t10, T16, T17, N1 FROM Printing "
                                   "WHERE N1 = 2");
    ASSERT_TRUE(q.next());
    QStringList staged;
    for (int c = 0; c < 13; ++c)
        staged << q.value(c).toString();
    // Ends the read of Printing before the next Stage call rewrites that table.
    q.finish();
    EXPECT_EQ(staged, (QStringList{"Purchase", "01-05-2025", "Mill Co", "Shirt", "", "5", "2.5", "1", "12.35", "61.70",
                                   "STOCK DAY BOOK", "From : 01-05-2025 To : 31-05-2025", "2"}));
    // Staging an empty list must still remove the rows of the earlier print.
    StockDayBook::Stage(gCatalogDb, gCompanyDb, {}, "STOCK DAY BOOK", kFrom, kTo);
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 0);
}

TEST_F(StockDayBookTest, DailyStockCountsEveryKindsMovementInAndOut)
{
    DailyStock::Request r;
    r.from = kFrom;
    r.to = kTo;
    const DailyStock::Result res = DailyStock::Load(gCompanyDb, r);
    // Closing is opening + in - out. For shoe, in is 2 and out is 1 + 13 = 14, where the 1 is the
    // line without a kind, so 10 + 2 - 14 = -2. Shirt's in is 5, not 6: the free piece is not
    // added to the movement.
    const QList<QStringList> expected = {
        {"4", "Ash", "", "8.00", "0.00", "0.00", "8.00"},          // 4 x factor 2
        {"2", "SHAWL", "", "10.00", "4.00", "0.00", "14.00"},      // an empty factor counts 1
        {"1", "Shirt", "", "13.00", "5.00", "2.00", "16.00"},      // the order sale goes out
        {"3", "shoe", "", "10.00", "2.00", "14.00", "-2.00"},      // a 0 factor counts 1; oversold
    };
    EXPECT_EQ(res.rows, expected);
    EXPECT_EQ(res.from, kFrom);
}

// Loads one day at a time from before the first line to after the last. Shirt closes at 10.00 on
// 29 April, then at 13.00, and opens 1 May with 13.00. A line counted twice or missed at a day's
// edge would break the chain.
TEST_F(StockDayBookTest, EachDaysClosingIsTheNextDaysOpening)
{
    QHash<QString, QString> closing;
    for (QDate d = QDate(2025, 4, 29); d <= QDate(2025, 6, 2); d = d.addDays(1)) {
        DailyStock::Request r;
        r.from = d;
        r.to = d;
        for (const QStringList &row : DailyStock::Load(gCompanyDb, r).rows) {
            // On the first day there is no earlier closing to compare with, so it is only stored.
            if (closing.contains(row[0]))
                EXPECT_EQ(row[DailyStock::ColOpening], closing[row[0]]) << row[1].toStdString() << " " << d.toString().toStdString();
            closing[row[0]] = row[DailyStock::ColClosing];
        }
    }
}

TEST_F(StockDayBookTest, DailyStockSearchBeginsTheColumnInAnyCaseWithLivePatterns)
{
    // "?" stands for one character and "*" for any run, and the text need only match the
    // beginning. So "s?o" finds shoe, and "*h" finds every name with an h anywhere, Ash included.
    const struct {
        const char *by, *text;
        QStringList names;
    } cases[] = {{"ItemName", "sh", {"SHAWL", "Shirt", "shoe"}},
                 {"ItemName", "", {"Ash", "SHAWL", "Shirt", "shoe"}},
                 {"ItemName", "s?o", {"shoe"}},
                 {"ItemName", "*h", {"Ash", "SHAWL", "Shirt", "shoe"}},
                 {"ItemCompanyName", "", {"Ash", "SHAWL", "Shirt", "shoe"}},  // no condition for an empty text
                 {"ItemCompanyName", "m", {"Shirt"}},
                 {"ItemCompanyName", "*", {"Ash", "Shirt"}}};  // a missing maker never matches a text
    for (const auto &c : cases) {
        DailyStock::Request r;
        r.from = kFrom;
        r.to = kTo;
        r.searchBy = QString::fromLatin1(c.by);
        r.text = QString::fromLatin1(c.text);
        EXPECT_EQ(column(DailyStock::Load(gCompanyDb, r).rows, DailyStock::ColName), c.names) << c.by << " " << c.text;
    }
}

TEST_F(StockDayBookTest, DailyStockPrintCarriesThePeriod)
{
    DailyStock::Request r;
    r.from = kFrom;
    r.to = kTo;
    const DailyStock::Result res = DailyStock::Load(gCompanyDb, r);
    DailyStock::Stage(gCatalogDb, gCompanyDb, res.rows, res.from, res.to);
    // Row 4 is shoe, the last by name. Its closing is staged as -2, without the decimals that the
    // other quantities keep.
    QSqlQuery q = gCatalogDb.query("SELECT t1, t2, t3, t4, T5, T6, T15, T16, T17, N1 FROM Printing WHERE N1 = 4");
    ASSERT_TRUE(q.next());
    QStringList staged;
    for (int c = 0; c < 10; ++c)
        staged << q.value(c).toString();
    EXPECT_EQ(staged, (QStringList{"shoe", "", "10.00", "2.00", "14.00", "-2", "", "", "From : 01-05-2025 To : 31-05-2025",
                                   "4"}));
}

}  // namespace stock_day_book_test
