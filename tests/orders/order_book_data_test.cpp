// The order book's filters, totals, default period and print staging; the
// pending rule and search; the delivery panel's details; the audit rows of
// one voucher; and the reopening registry.

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "printing/ReportEngine.h"
#include "common/VoucherOpeners.h"
#include "common/globals.h"
#include "order_book_fixture.h"
#include "orders/OrderBookData.h"

namespace order_book_data_test {
using namespace Orders;
using namespace order_book_fixture;

// Every test starts with the same four orders, and the expected lists depend on their gaps. 101 is
// filled in, 102 lacks customer name, village, remarks and due date, 103 also lacks its amounts
// and bill number, and 104 falls in August, outside the June period most tests load.
class OrderBookData : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        AddParty(db, 2001, "Sharma", "9876500001", "Pune");
        AddParty(db, 2002, "shah", "", "Mumbai");
        AddParty(db, 2003, "Nomobile", QVariant(), QVariant());
        AddOrder(db, {101, QDate(2025, 6, 1), "S1", 2001, 1000, 200, 800, "Ravi", "Pune", "urgent", QDate(2025, 7, 1)});
        AddOrder(db, {102, QDate(2025, 6, 2), "S2", 2002, 500.5, 0, 500.5, QVariant(), QVariant(), QVariant()});
        AddOrder(db, {103, QDate(2025, 6, 3), QString(), 2003, QVariant(), QVariant(), QVariant()});
        // Sets a real NULL, so the bill number is missing however the insert above stored the null
        // QString.
        db.exec("UPDATE Voucher SET PurchaseBillNo = NULL WHERE VoucherID = 103");
        // Shares party 2001 with order 101, so a June search on that party that also returns 104
        // shows the period was not applied.
        AddOrder(db, {104, QDate(2025, 8, 1), "S4", 2001});
    }
    // Loads June 2025 with the two search rows given and keeps only the voucher ids. The second
    // row defaults to an empty text, which adds no condition. The lists are compared in order, so
    // a change in sorting fails as well as a change in filtering.
    QList<qint64> ids(const QString &c1, const QString &t1, const QString &c2 = "Customer Name", const QString &t2 = "")
    {
        OrderBookFilter f;
        f.from = QDate(2025, 6, 1);
        f.to = QDate(2025, 6, 30);
        f.choice1 = c1;
        f.text1 = t1;
        f.choice2 = c2;
        f.text2 = t2;
        QList<qint64> out;
        for (const OrderBookRow &r : LoadOrderBook(gCompanyDb, f))
            out << r.voucherId;
        return out;
    }
};

TEST_F(OrderBookData, FilterRowsEachChoiceWithEmptyPrefixCaseAndNull)
{
    using L = QList<qint64>;
    // The same choice can read different columns in the two rows: "Customer Name" with "rav" in
    // the first finds the order's own Ravi, while "SH" in the second finds the parties Sharma and
    // shah. "A/c Area" matches all three orders because the fixture gives every party the area
    // North.
    const struct {
        const char *c1, *t1, *c2, *t2;
        L expected;
    } cases[] = {
        {"Mobile", "", "Customer Name", "", {101, 102, 103}},  // empty boxes add no condition
        {"Mobile", "98", "Customer Name", "", {101}},
        {"Mobile", "x", "Customer Name", "", {}},
        {"Mobile", "", "Customer Name", "SH", {101, 102}},  // party name, any case
        {"Customer Name", "rav", "Mobile", "", {101}},       // first row: the order's customer name
        {"City", "pu", "Mobile", "", {101}},
        {"Mobile", "", "City", "PU", {101}},
        {"Mobile", "", "A/c City", "mum", {102}},
        {"Mobile", "", "A/c Area", "nor", {101, 102, 103}},
        {"Remarks", "URG", "Mobile", "", {101}},
        {"Remarks", "0", "Mobile", "", {102, 103}},  // a missing value compares as 0
        {"AccountName", "no", "Mobile", "", {103}},
        {"VchNo", "102", "Mobile", "", {102}},
        {"AccountGroupName", "sundry", "Mobile", "", {101, 102, 103}},
        {"Agent", "a", "Mobile", "", {}},
        {"Mobile", "%", "Mobile", "", {}},  // typed pattern characters match literally
    };
    for (const auto &c : cases) {
        // Names the failing case, since every case reports from the same line below.
        SCOPED_TRACE(std::string(c.c1) + "=" + c.t1 + " / " + c.c2 + "=" + c.t2);
        EXPECT_EQ(ids(c.c1, c.t1, c.c2, c.t2), c.expected);
    }
}

TEST_F(OrderBookData, UserNameLooksUpUsersInTheFirstRowAndTheOrdersOwnNameInTheSecond)
{
    gCompanyDb.exec("DELETE FROM Users");
    gCompanyDb.exec("INSERT INTO Users (UserID, UserName) VALUES (7, 'Meena')");
    // The two orders are set up crosswise. 101 points to user 7, Meena, but carries the name
    // Other; 102 carries the name Meena itself. Each search row must therefore find a different
    // order, and mixing up the two sources fails.
    gCompanyDb.exec("UPDATE Voucher SET UserID = 7, UserName = 'Other' WHERE VoucherID = 101");
    gCompanyDb.exec("UPDATE Voucher SET UserName = 'Meena' WHERE VoucherID = 102");
    EXPECT_EQ(ids("UserName", "mee", "Customer Name", ""), QList<qint64>{101});
    EXPECT_EQ(ids("Mobile", "", "UserName", "mee"), QList<qint64>{102});
}

TEST_F(OrderBookData, RowsShowFormattedColumnsAndDueDateBasisKeepsEntryOrder)
{
    OrderBookFilter f;
    f.from = QDate(2025, 6, 1);
    f.to = QDate(2025, 6, 30);
    const auto rows = LoadOrderBook(gCompanyDb, f);
    ASSERT_EQ(rows.size(), 3);
    // Order 101 was written with total 1000, received 200, balance 800, and the fixture's fixed
    // quantity 3 and discount 10. The received amount appears twice, at columns 8 and 12, because
    // the fixture stores it in two fields.
    EXPECT_EQ(rows[0].columns, (QStringList{"101", "01-06-2025", "S1", "Sharma", "9876500001", "", "3", "1000.00",
                                            "200.00", "0.00", "0.00", "0.00", "200.00", "800.00", "10.00"}));
    // For order 103 a NULL bill number shows as an empty text and a NULL total as 0.00.
    EXPECT_EQ(rows[2].columns[2], "");
    EXPECT_EQ(rows[2].columns[7], "0.00");
    // On the due date basis only order 101, due 1 July, is left: 102 and 103 have no due date, so
    // the wider period does not bring them in. The end date must move past June for 101 to
    // qualify.
    f.byDueDate = true;
    f.to = QDate(2025, 7, 31);
    EXPECT_EQ(LoadOrderBook(gCompanyDb, f).size(), 1);
    // A period that ends before it starts gives an empty list.
    f.from = QDate(2025, 8, 1);
    f.to = QDate(2025, 6, 1);
    EXPECT_TRUE(LoadOrderBook(gCompanyDb, f).isEmpty());
}

TEST_F(OrderBookData, TotalsAreZeroOnAnEmptyListAndSumTheShownColumns)
{
    // With no rows the totals are a bare "0", without the two decimals that the sums below carry.
    const auto empty = OrderBookTotals({});
    for (const QString &t : empty)
        EXPECT_EQ(t, "0");
    OrderBookFilter f;
    f.from = QDate(2025, 6, 1);
    f.to = QDate(2025, 6, 30);
    const auto t = OrderBookTotals(LoadOrderBook(gCompanyDb, f));
    // The first total counts rows and the rest are sums: quantity 3 x 3 = 9, discount 3 x 10 = 30,
    // total 1000 + 500.50 + 0 = 1500.50, balance 800 + 500.50 + 0 = 1300.50. Order 103's missing
    // amounts add nothing.
    EXPECT_EQ(t[0], "3");
    EXPECT_EQ(t[1], "9.00");
    EXPECT_EQ(t[2], "30.00");
    EXPECT_EQ(t[3], "1500.50");
    EXPECT_EQ(t[4], "200.00");
    EXPECT_EQ(t[8], "200.00");
    EXPECT_EQ(t[9], "1300.50");
}

TEST_F(OrderBookData, ProposedPeriodForEachPickDateSettingAndTheDueDateCaption)
{
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (900, 'Sale', '2025-09-05')");
    const QDate start(2025, 4, 1), end(2026, 3, 31);
    // The proposal is a single day, so from and to are checked against one date. A blank or
    // unknown setting uses today, and a day outside the financial year is moved to its nearer end:
    // 2027-01-01 becomes 31 March 2026 and 2024-01-01 becomes 1 April 2025.
    const struct {
        const char *ot53;
        QDate today, expected;
    } cases[] = {
        {"Show Max Date", QDate(2025, 12, 1), QDate(2025, 9, 5)},
        {"Show Last Voucher Date", QDate(2025, 12, 1), QDate(2025, 9, 5)},
        {"Pick Current System Date", QDate(2025, 12, 1), QDate(2025, 12, 1)},
        {"", QDate(2025, 12, 1), QDate(2025, 12, 1)},
        {"something", QDate(2027, 1, 1), end},
        {"Pick Current System Date", QDate(2024, 1, 1), start},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ot53);
        const auto p = ProposeOrderBookPeriod(gCompanyDb, c.ot53, start, end, c.today);
        EXPECT_EQ(p.from, c.expected);
        EXPECT_EQ(p.to, c.expected);
    }
    // The orders are still in the table, yet the proposal falls back to the start of the year, so
    // they do not count as the last voucher here.
    gCompanyDb.exec("DELETE FROM Voucher WHERE TransactionType = 'Sale'");
    EXPECT_EQ(ProposeOrderBookPeriod(gCompanyDb, "Show Last Voucher Date", start, end, QDate(2025, 12, 1)).from, start);
    EXPECT_EQ(DueDateCaption(""), "Birthday Date");
    EXPECT_EQ(DueDateCaption("Anniversary"), "Anniversary");
}

TEST_F(OrderBookData, PrintStagingOneRowPerListRowWithTotalsPeriodAndHeader)
{
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, Address, City, TINNo) VALUES ('Tailors', 'MG Road', 'Pune', '27AAA')");
    // A leftover row from an earlier print. Staging has to clear it, or the count of three below
    // would be four.
    gCatalogDb.exec("INSERT INTO Printing (T1) VALUES ('old')");
    OrderBookFilter f;
    f.from = QDate(2025, 6, 1);
    f.to = QDate(2025, 6, 30);
    const auto rows = LoadOrderBook(gCompanyDb, f);
    const auto totals = OrderBookTotals(rows);
    // The rows and totals are already in memory, so the deleted order still prints with its place
    // and amounts; only what staging reads again from the voucher goes missing.
    gCompanyDb.exec("DELETE FROM Voucher WHERE VoucherID = 102");  // deleted after the list was loaded
    // The printed period comes from these dates and not from the filter: the list was loaded up to
    // 30 June, but the heading must say 15 June.
    EXPECT_EQ(StageOrderBookPrint(gCatalogDb, gCompanyDb, rows, totals, "ORDER BOOK", QDate(2025, 6, 1),
                                  QDate(2025, 6, 15)),
              3);
    QSqlQuery q = gCatalogDb.query("SELECT N1, T1, T3, T7, T16, T17, T20, T23, T29, T30, c1, c4, c7 FROM Printing ORDER BY N1");
    int n = 0;
    while (q.next()) {
        ++n;
        EXPECT_EQ(q.value(0).toInt(), n);
        EXPECT_EQ(q.value(4).toString(), "ORDER BOOK");
        EXPECT_EQ(q.value(5).toString(), "FROM 01-06-2025 To 15-06-2025");
        EXPECT_EQ(q.value(6).toString(), "3");
        // Totals are staged as plain numbers, so the "1500.50" shown in the list loses its last
        // zero.
        EXPECT_EQ(q.value(7).toString(), "1500.5");
        EXPECT_EQ(q.value(8).toString(), "1300.5");
        EXPECT_EQ(q.value(10).toString(), "Tailors");
        EXPECT_EQ(q.value(11).toString(), "Pune");
        EXPECT_EQ(q.value(12).toString(), "27AAA");
        // 990 is the BasicAmount the fixture writes. It is not among the list's columns, which is
        // why the deleted order has NULL here.
        if (n == 1)
            EXPECT_EQ(q.value(9).toString(), "990");
        if (n == 2)
            EXPECT_TRUE(q.value(9).isNull());  // the order is gone
    }
    EXPECT_EQ(n, 3);

    // The shipped "POS Bill Book" layout reads every staged column: one page
    // with the heading, the period and the totals line.
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path("Reports/POS Bill Book.rpt"));
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout));
    ASSERT_EQ(doc.pages.size(), 1u);
    Report::PaintLog log;
    Report::RenderPage(doc, 0, 1.0, &log);
    QStringList texts;
    for (const auto &e : log)
        texts << e.text;
    for (const char *t : {"Tailors", "ORDER BOOK", "FROM 01-06-2025 To 15-06-2025", "1500.5", "1300.5"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;

    // Staging an empty list returns 0 and still removes the three rows staged before.
    EXPECT_EQ(StageOrderBookPrint(gCatalogDb, gCompanyDb, {}, OrderBookTotals({}), "ORDER BOOK", f.from, f.to), 0);
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 0);
}

TEST_F(OrderBookData, PendingRuleAndSearch)
{
    const Db &db = gCompanyDb;
    // An order is pending when at least one of its "O" lines is "Due". 101 qualifies with one of
    // two, 102 has only a delivered line and a sale line, 103 has a line with no state, and 104
    // has both lines due.
    AddLine(db, 101, 1, 11, "O", "Due");
    AddLine(db, 101, 2, 12, "O", "Delivered");
    AddLine(db, 102, 1, 11, "O", "Delivered");
    AddLine(db, 102, 2, 13, "S", "Sale");
    AddLine(db, 103, 1, 11, "O", QVariant());
    AddLine(db, 104, 1, 11, "O", "Due", 2);
    AddLine(db, 104, 2, 12, "O", "Due", 3);
    const auto pending = [&](const QString &choice, const QString &text) {
        QList<qint64> out;
        for (const auto &r : LoadPendingOrders(db, choice, text))
            out << r.voucherId;
        return out;
    };
    using L = QList<qint64>;
    EXPECT_EQ(pending("Order No.", ""), (L{101, 104}));
    // "Order No." is matched against the bill number, here S4, and not the voucher id 104. No
    // period applies, so the August order is listed too.
    EXPECT_EQ(pending("Order No.", "s4"), (L{104}));
    EXPECT_EQ(pending("Customer Name", "SHAR"), (L{101, 104}));
    EXPECT_EQ(pending("City", "pUn"), (L{101, 104}));
    EXPECT_EQ(pending("Mobile", "98"), (L{101, 104}));
    EXPECT_EQ(pending("City", "mum"), L{});  // matches, but nothing pending
    // value(0) gives a default row when the list is empty, so a failed search shows as a mismatch
    // and not as an out-of-range access.
    EXPECT_EQ(LoadPendingOrders(db, "Order No.", "S1").value(0).columns,
              (QStringList{"101", "01-06-2025", "S1", "Sharma", "Home", "", "01-07-2025", "1000.00", "200.00", "800.00"}));

    const auto lines = LoadPendingLines(db, 104);
    ASSERT_EQ(lines.size(), 2);
    // The last column is the line's TransactionID. The amounts stay at 500 for quantity 3 because
    // the fixture writes them as fixed values.
    EXPECT_EQ(lines[1].columns, (QStringList{"104", "12", "Item 12", "", "3", "500.00", "500.00", "0", "0.00",
                                             "500.00", "2"}));
    EXPECT_EQ(LoadPendingLines(db, 101).size(), 1);
    EXPECT_TRUE(LoadPendingLines(db, 103).isEmpty());  // a missing state does not qualify
    EXPECT_TRUE(LoadPendingLines(db, 102).isEmpty());
    // An id above 32767, the largest signed 16-bit value, with no order behind it gives an empty
    // list.
    EXPECT_EQ(LoadPendingLines(db, 40000).size(), 0);
}

TEST_F(OrderBookData, OrderDetailsAndPartyBalanceSides)
{
    // The side follows the sign of the balance and the figure drops it: -250 reads "250.00 Cr.".
    // Zero counts as credit.
    const struct {
        double opening;
        const char *expected;
    } cases[] = {{1500, "1500.00 Dr."}, {-250, "250.00 Cr."}, {0, "0.00 Cr."}};
    for (const auto &c : cases) {
        gCompanyDb.exec("UPDATE Account SET OpBal1 = ? WHERE AccountID = 2001", {c.opening});
        const OrderDetails d = LoadOrderDetails(gCompanyDb, 101, 2001);
        ASSERT_TRUE(d.found);
        EXPECT_EQ(d.ledgerBalance, c.expected);
        EXPECT_EQ(d.billNo, "S1");
        EXPECT_EQ(d.orderBalance, "800.00");
        EXPECT_EQ(d.mobile, "9876500001");
        EXPECT_EQ(d.totalQty, "3");
        EXPECT_EQ(d.deliveryDate, "01-07-2025");
        EXPECT_EQ(d.tryDate, "");
    }
    // An unknown order is reported through found, even though the party exists.
    EXPECT_FALSE(LoadOrderDetails(gCompanyDb, 999, 2001).found);
    const QDate s(2025, 4, 1), e(2026, 3, 31);
    // A date inside the year is kept; one after or before it becomes the year's last or first day.
    EXPECT_EQ(ProposedDeliveryDate(QDate(2025, 5, 5), s, e), QDate(2025, 5, 5));
    EXPECT_EQ(ProposedDeliveryDate(QDate(2026, 5, 5), s, e), e);
    EXPECT_EQ(ProposedDeliveryDate(QDate(2024, 5, 5), s, e), s);
}

TEST_F(OrderBookData, TrackingRowsOfOneVoucherWithNullCellsAndLargeIds)
{
    const Db &db = gCompanyDb;
    const char *sql = "INSERT INTO TimeLine (VoucherID, EntryDate, EntryTime, TransactionType, ActionTaken, UserName, OT1, "
                      "OT2, Description, TotalAmount) VALUES (?,?,?,?,?,?,?,?,?,?)";
    db.exec(sql, {40000, "2025-06-01", "10:00", "Quick Receipt", "New", "ADMIN", "PC1", "5", "Sharma (500+0)", "500.00"});
    db.exec(sql, {40000, "2025-06-02", QVariant(), "Quick Receipt", "Modify", QVariant(), QVariant(), QVariant(),
                  QVariant(), QVariant()});
    db.exec(sql, {40000, "2025-06-03", QVariant(), QVariant(), QVariant(), "ADMIN", "PC1", "5", "x", "12.5"});
    // Belongs to another voucher, so a fourth row in the result would mean the id was ignored.
    db.exec(sql, {7, "2025-06-03", QVariant(), "Order", "New", "ADMIN", "PC1", "5", "x", "1"});
    const auto rows = LoadTracking(db, 40000);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QStringList{"01-06-2025", "10:00", "Quick Receipt", "New", "ADMIN", "PC1", "5", "Sharma (500+0)",
                                    "500.00"}));
    // Missing texts become empty cells, while a missing amount becomes 0.00.
    EXPECT_EQ(rows[1], (QStringList{"02-06-2025", "", "Quick Receipt", "Modify", "", "", "", "", "0.00"}));
    EXPECT_EQ(rows[2][2], "");
    EXPECT_EQ(rows[2][3], "");
    EXPECT_EQ(rows[2][8], "12.50");
    EXPECT_TRUE(LoadTracking(db, 12345).isEmpty());
}

TEST_F(OrderBookData, ReopeningRegistryHandsTheIdToTheLoaderOfItsKind)
{
    QList<qint64> opened;
    // The registry outlives the test, so the real loader is kept and put back at the end. The
    // replacement refers to the local list and must not stay registered after it is gone.
    const VoucherOpeners::Loader real = VoucherOpeners::LoaderOf("Order");
    VoucherOpeners::RegisterLoader("Order", [&](qint64 id) { opened << id; });
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, SubType) VALUES (40001, 'Delivery', 'Target'), "
                    "(40002, 'Purchase', 'Other'), (40003, 'Sale', 'GST Entry')");
    // The call without arguments takes the voucher from this global; 0 opens nothing.
    gOpenRecordID = 101;
    EXPECT_TRUE(OpenVoucherForEdit());
    gOpenRecordID = 0;
    EXPECT_FALSE(OpenVoucherForEdit());
    EXPECT_FALSE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, 40001));  // a delivery opens nothing
    EXPECT_FALSE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, 777));    // no row
    EXPECT_EQ(opened, QList<qint64>{101});
    // A purchase has a key only with subtype Target, while a sale of subtype GST Entry is keyed by
    // that subtype.
    EXPECT_EQ(VoucherOpeners::OpenerKey("Purchase", "Other"), "");
    EXPECT_EQ(VoucherOpeners::OpenerKey("Purchase", "Target"), "Purchase");
    EXPECT_EQ(VoucherOpeners::OpenerKey("Sale", "GST Entry"), "GST Entry");
    EXPECT_EQ(VoucherOpeners::OpenerKey("Quick Receipt", ""), "Quick Receipt");
    EXPECT_EQ(VoucherOpeners::OpenerKey("quick receipt", ""), "");  // letter case counts
    // Registering an empty loader removes the entry.
    VoucherOpeners::RegisterLoader("Order", {});
    EXPECT_FALSE(VoucherOpeners::HasLoader("Order"));
    VoucherOpeners::RegisterLoader("Order", real);
}

}  // namespace order_book_data_test
