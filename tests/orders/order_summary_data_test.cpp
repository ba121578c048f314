// The order summary's golden values: garment items only, sale lines and
// purchases counted nowhere, the period's ends, and an empty period.

#include "common/Db.h"
#include "common/globals.h"
#include "order_registers_fixture.h"
#include "orders/OrderSummaryData.h"

namespace order_summary_data_test {
using namespace order_book_fixture;
using namespace order_registers_fixture;

// Checks the summary's item list and its bookings list against one small set of rows in
// gCompanyDb. SetUp mixes rows that must count with rows that must not, so a lost filter changes a
// figure: the July order's advance of 999 or its 4 pieces would show at once. Both tests only
// read, and differ in the period they ask for.
class OrderSummaryData : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        AddGarment(db, 11, "Shirt", "Y");
        AddGarment(db, 12, "Kurta", "Y");
        AddGarment(db, 13, "Button", "N");
        AddGarment(db, 14, "Blazer", "Y");
        AddGarment(db, 15, "Trouser", "Y");
        AddParty(db, 2001, "Sharma", "9876500001", "Pune");
        AddOrder(db, {101, QDate(2025, 6, 1), "S1", 2001, 1000, 250.5, 749.5});
        AddOrder(db, {102, QDate(2025, 6, 30), "S2", 2001, 800, 100, 700});
        AddOrder(db, {103, QDate(2025, 7, 1), "S3", 2001, 800, 999, 0});
        addLine(101, 11, "O", 2, "2025-06-01");
        addLine(101, 13, "O", 1.5, "2025-06-01");  // not a garment item: only in the bookings
        addLine(101, 12, "S", 1, "2025-06-01");    // sold from stock: brings its item, counts nowhere
        addLine(102, 11, "O", 1, "2025-06-30");
        addLine(103, 14, "O", 4, "2025-07-01");    // after the period
        db.exec("INSERT INTO Inventory (VoucherID, ItemId, Qty, EntryDate, TransactionType) "
                "VALUES (301, 15, 10, '2025-06-15', 'Purchase')");
    }
    // The line's item name is the fixed text x, so the names expected in the item list have to
    // come from the item records. The date is given separately from the order's own; nothing here
    // keeps the two equal.
    void addLine(qint64 order, qint64 item, const char *salt, double qty, const char *date)
    {
        gCompanyDb.exec("INSERT INTO Inventory (VoucherID, ItemId, ItemName, Qty, SaltName, EntryDate, TransactionType) "
                        "VALUES (?,?,'x',?,?,?,'Order')",
                        {order, item, qty, QString::fromLatin1(salt), QString::fromLatin1(date)});
    }
};

TEST_F(OrderSummaryData, GoldenValuesOfAPeriod)
{
    const QDate from(2025, 6, 1), to(2025, 6, 30);
    const auto items = OrderSummary::LoadItems(gCompanyDb, from, to);
    // Rows come by name, not by id: Kurta (12) stands before Shirt (11). Shirt's 3 is 2 from order
    // 101 plus 1 from order 102.
    EXPECT_EQ(items, (QList<QStringList>{{"12", "Kurta", "", "0", "", "0"},
                                         {"11", "Shirt", "", "3", "", "3"},
                                         {"15", "Trouser", "", "0", "", "0"}}));
    EXPECT_EQ(OrderSummary::Totals(items), (std::array<QString, 4>{"0", "3", "0", "3"}));
    const QString rule41(41, '-'), rule20(20, '-');
    // Bookings count order lines, not orders: two on 101 and one on 102 make 3, with 2 + 1.5 + 1 =
    // 4.5 pieces. The advance is taken once per order, 250.5 + 100, although 101 has two such
    // lines.
    EXPECT_EQ(OrderSummary::LoadBookings(gCompanyDb, from, to),
              (QList<QStringList>{{"No. of Bookings", "3"},
                                  {"Total Booking Qty", "4.5"},
                                  {"Advance Recd. @ Booking", "350.50"},
                                  {rule41, rule20},
                                  {"No. of Deliveries", ""},
                                  {"Total Delivery Qty", ""},
                                  {rule41, rule20}}));
}

TEST_F(OrderSummaryData, AnEmptyPeriodGivesZeros)
{
    const QDate from(2025, 9, 1), to(2025, 9, 30);
    const auto items = OrderSummary::LoadItems(gCompanyDb, from, to);
    EXPECT_TRUE(items.isEmpty());
    EXPECT_EQ(OrderSummary::Totals(items), (std::array<QString, 4>{"0", "0", "0", "0"}));
    const auto b = OrderSummary::LoadBookings(gCompanyDb, from, to);
    // These rows must exist even when nothing was booked, since they are read by index. The money
    // row keeps its two decimals at zero.
    EXPECT_EQ(b[0][1], "0");
    EXPECT_EQ(b[1][1], "0");
    EXPECT_EQ(b[2][1], "0.00");
}

}  // namespace order_summary_data_test
