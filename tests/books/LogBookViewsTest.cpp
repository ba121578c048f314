/*
 * Checks the log book loaders by writing accounts and postings into the company databases and
 * comparing the texts and balances that come back. Accounts go in first, because a posting needs
 * the id AddAccount returns; a loader then reads them for a period. Tests over two years fill the
 * old file through prev(), open it on gPrevYearDb with OpenPreviousYearBooks and pass that
 * connection to the loader. The last test runs the views over generated books and holds their
 * closings against the balance service.
 */
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "LogBookFixture.h"
#include "books/LogBookViews.h"
#include "books/MonthlySummary.h"
#include "common/Db.h"
#include "common/globals.h"

namespace {

using LogBook::Period;

const Period kYear{QDate(2025, 4, 1), QDate(2026, 3, 31)};

std::string S(const QString &s) { return s.toStdString(); }

class LogBookViews : public LogBookBooks {};

// The sign of a balance picks the side: above zero is Dr., zero and below is Cr., and the number
// is shown without its sign.
TEST_F(LogBookViews, BalanceTextsAndOpeningSides)
{
    // Only -1234.5678 tells the two texts apart: BalanceText rounds to two decimals (1234.57),
    // while OpeningBalanceText keeps a third (1234.568) and still pads shorter numbers to two, as
    // 12.50 shows.
    const struct {
        double balance;
        const char *plain;
        const char *opening;
    } cases[] = {
        {0.0, "0.00 Cr.", "0.00 Cr."},
        {100000.5, "100000.50 Dr.", "100000.50 Dr."},
        {-1234.5678, "1234.57 Cr.", "1234.568 Cr."},
        {12.5, "12.50 Dr.", "12.50 Dr."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(S(LogBook::BalanceText(c.balance)), c.plain) << c.balance;
        EXPECT_EQ(S(LogBook::OpeningBalanceText(c.balance)), c.opening) << c.balance;
    }
    // An opening side "C", empty or Null counts as credit; a Null OpBal as 0.
    const struct {
        QVariant opBal, dc;
        const char *opening;
    } sides[] = {
        {250.0, "D", "250.00 Dr."}, {250.0, "C", "250.00 Cr."}, {250.0, "", "250.00 Cr."},
        {250.0, QVariant(), "250.00 Cr."}, {QVariant(), "D", "0.00 Cr."},
    };
    int n = 0;
    for (const auto &c : sides) {
        const QString name = QStringLiteral("Side %1").arg(++n);
        AddAccount(gCompanyDb, name, c.opBal, c.dc);
        const auto view = LogBook::LoadLedger(gCompanyDb, name, kYear);
        EXPECT_EQ(S(view.opening), c.opening) << n;
        EXPECT_EQ(S(view.closing), c.opening) << n;
        EXPECT_TRUE(view.rows.isEmpty());
        // An empty period: the opening in both boxes, totals "0".
        EXPECT_EQ(S(view.totalDr), "0");
        EXPECT_EQ(S(view.totalCr), "0");
    }
}

TEST_F(LogBookViews, NamesResolveExactlyIgnoringCase)
{
    // If # meant any digit, "Shop #2" would also fit "Shop 12"; the pair tells the two readings
    // apart.
    const qint64 shop2 = AddAccount(gCompanyDb, "Shop #2", 10.0, "D");
    const qint64 shop12 = AddAccount(gCompanyDb, "Shop 12", 0.0, "D");
    AddAccount(gCompanyDb, "Star*", 0.0, "D");
    Post(gCompanyDb, 1, shop2, "2025-05-01", "D", 5.0);
    Post(gCompanyDb, 2, shop12, "2025-05-01", "D", 700.0);
    const struct {
        const char *typed;
        const char *resolved;
    } cases[] = {{"shop #2", "Shop #2"}, {"SHOP 12", "Shop 12"}, {"Star*", "Star*"}, {"Star", nullptr},
                 {"Shop", nullptr}, {"Shop ?2", nullptr}, {"", nullptr}};
    for (const auto &c : cases) {
        const auto a = LogBook::ResolveAccount(gCompanyDb, QString::fromUtf8(c.typed));
        // Once this holds, an account found means c.resolved is not null, so the comparison below
        // never reads a null pointer.
        ASSERT_EQ(a.has_value(), c.resolved != nullptr) << c.typed;
        if (a)
            EXPECT_EQ(S(a->name), c.resolved);
    }
    const auto view = LogBook::LoadLedger(gCompanyDb, "Shop #2", kYear);
    ASSERT_EQ(view.rows.size(), 1);
    EXPECT_EQ(S(view.closing), "15.00 Dr.");
    // An unknown name is an empty optional from ResolveAccount but an exception from LoadLedger.
    EXPECT_THROW(LogBook::LoadLedger(gCompanyDb, "Nobody", kYear), DbError);
}

// Rows are sorted by date and then voucher number, and the balance runs on from the opening: 1200
// + 50 = 1250, then 1250 - 300 = 950.
TEST_F(LogBookViews, LedgerRowsRunOnTheOpeningInDateAndVoucherOrder)
{
    const qint64 a = AddAccount(gCompanyDb, "Cash", 1000.0, "D");
    // Voucher 9 is written before voucher 3 of the same day, so reading in insertion order would
    // put the rows the wrong way round.
    Post(gCompanyDb, 9, a, "2025-04-20", "C", 300.0, "Payment", "Rent", "April rent");
    Post(gCompanyDb, 3, a, "2025-04-20", "D", 50.0, "Quick Receipt", "Ravi");
    Post(gCompanyDb, 2, a, "2025-04-05", "D", 200.0, "Sale", "Ravi");  // before the period
    Post(gCompanyDb, 4, a, "2025-05-02", "D", QVariant(), "Journal");     // Null amount
    gCompanyDb.exec("UPDATE Ledger SET OM7 = 'Bill 4' WHERE VoucherID = 3");
    // The period starts after the sale of 5 April, so its 200 moves into the opening (1000 + 200)
    // and stays out of totalDr.
    const auto v = LogBook::LoadLedger(gCompanyDb, "Cash", {QDate(2025, 4, 10), QDate(2025, 5, 31)});
    EXPECT_EQ(S(v.opening), "1200.00 Dr.");
    ASSERT_EQ(v.rows.size(), 3);
    EXPECT_EQ(v.rows[0].voucherId, 3);
    // The ledger shortens the kinds of this year's vouchers: Quick Receipt to Rect, Payment to
    // Pmnt.
    EXPECT_EQ(S(v.rows[0].type), "Rect");
    EXPECT_EQ(S(v.rows[0].debit), "50.00");
    EXPECT_EQ(S(v.rows[0].balance), "1250.00 Dr.");
    EXPECT_EQ(S(v.rows[0].receipts), "Bill 4");
    EXPECT_EQ(v.rows[1].voucherId, 9);
    EXPECT_EQ(S(v.rows[1].type), "Pmnt");
    EXPECT_EQ(S(v.rows[1].name), "Rent");
    EXPECT_EQ(S(v.rows[1].remarks), "April rent");
    EXPECT_EQ(S(v.rows[1].credit), "300.00");
    EXPECT_EQ(S(v.rows[1].balance), "950.00 Dr.");
    EXPECT_EQ(S(v.rows[2].debit), "0.00");
    EXPECT_EQ(S(v.totalDr), "50.00");
    EXPECT_EQ(S(v.totalCr), "300.00");
    EXPECT_EQ(S(v.closing), "950.00 Dr.");
}

// A period reaching back over the year end is read from both files as one running list. The
// opening comes from the old file, 100 + 40 = 140, and then 140 + 60 - 25 + 35 = 210; the 165
// stored as this year's opening is not added on top.
TEST_F(LogBookViews, LedgerWithThePreviousYear)
{
    const QString folder = MakePreviousYear();
    // prev() is the test's own writing connection to the old file; the loaders read the same file
    // through gPrevYearDb.
    const qint64 old = AddAccount(prev(), "Ravi", 100.0, "D");
    Post(prev(), 1, old, "2024-05-01", "D", 40.0, "Stock Issue");  // before the period: opening only
    Post(prev(), 2, old, "2025-02-10", "D", 60.0, "Quick Receipt", "Cash");
    Post(prev(), 3, old, "2025-02-11", "C", 10.0, "Stock Issue");   // in the period: not listed
    Post(prev(), 4, old, "2025-03-01", "C", 25.0, "Payment", "Bank");
    // 165 is what the old postings close on: 100 + 40 + 60 - 10 - 25.
    const qint64 now = AddAccount(gCompanyDb, "Ravi", 165.0, "D");
    Post(gCompanyDb, 7, now, "2025-04-10", "D", 35.0, "Payment", "Bank");
    Post(gCompanyDb, 8, now, "2025-06-10", "C", 15.0, "Sale");

    EXPECT_EQ(LogBook::OpenPreviousYearBooks(gPrevYearDb, folder, kYear.from), QDate(2024, 4, 1));
    const auto v = LogBook::LoadLedger(gCompanyDb, "Ravi", {QDate(2025, 1, 1), QDate(2025, 5, 31)}, &gPrevYearDb);
    EXPECT_EQ(S(v.opening), "140.00 Dr.");
    ASSERT_EQ(v.rows.size(), 3);
    EXPECT_EQ(S(v.rows[0].type), "Quick Receipt");  // the full kind name
    EXPECT_EQ(v.rows[0].voucherId, 0);
    EXPECT_TRUE(v.rows[0].previousYear);
    EXPECT_EQ(S(v.rows[0].balance), "200.00 Dr.");
    EXPECT_EQ(S(v.rows[1].type), "Payment");
    EXPECT_EQ(S(v.rows[1].balance), "175.00 Dr.");
    EXPECT_EQ(S(v.rows[2].type), "Pmnt");
    EXPECT_EQ(v.rows[2].voucherId, 7);
    EXPECT_EQ(S(v.rows[2].balance), "210.00 Dr.");
    EXPECT_EQ(S(v.closing), "210.00 Dr.");
    EXPECT_EQ(S(v.totalDr), "95.00");
    EXPECT_EQ(S(v.totalCr), "25.00");

    // A from-date in this year: the previous year's closing (165 Dr.) plus
    // this year's earlier postings.
    const auto mid = LogBook::LoadLedger(gCompanyDb, "Ravi", {QDate(2025, 5, 1), QDate(2025, 6, 30)}, &gPrevYearDb);
    // 165 + 35 = 200; the sale of 15 on 10 June then gives the 185 closing.
    EXPECT_EQ(S(mid.opening), "200.00 Dr.");
    ASSERT_EQ(mid.rows.size(), 1);
    EXPECT_EQ(S(mid.closing), "185.00 Dr.");
    // The same as this year alone, whose opening carries the old closing.
    EXPECT_EQ(S(LogBook::LoadLedger(gCompanyDb, "Ravi", {QDate(2025, 5, 1), QDate(2025, 6, 30)}).closing), "185.00 Dr.");

    // An account opened this year is not in the old file: the load fails.
    AddAccount(gCompanyDb, "Newcomer", 0.0, "D");
    // gCompanyDb does know the name and kYear starts in this year; passing the old file alone
    // makes an account there necessary.
    EXPECT_THROW(LogBook::LoadLedger(gCompanyDb, "Newcomer", kYear, &gPrevYearDb), DbError);
}

TEST_F(LogBookViews, PreviousYearFilesThatAreRefused)
{
    EXPECT_THROW(LogBook::OpenPreviousYearBooks(gPrevYearDb, home() + "/nowhere", kYear.from), DbError);
    EXPECT_THROW(LogBook::OpenPreviousYearBooks(gPrevYearDb, QString(), kYear.from), DbError);
    // The current year's own file does not end before this year.
    EXPECT_THROW(LogBook::OpenPreviousYearBooks(gPrevYearDb, gCompanyPath, kYear.from), DbError);
    // A file without the company tables.
    const QString folder = MakePreviousYear();
    prev().exec("DROP TABLE Ledger");
    EXPECT_THROW(LogBook::OpenPreviousYearBooks(gPrevYearDb, folder, kYear.from), DbError);
    // A refused file must not stay open on the shared connection, or a later load could read books
    // that failed the check.
    EXPECT_FALSE(gPrevYearDb.isOpen());
}

TEST_F(LogBookViews, PreviousYearFileIsOpenedReadOnly)
{
    const QString folder = MakePreviousYear();
    AddAccount(prev(), "Ravi", 1.0, "D");
    LogBook::OpenPreviousYearBooks(gPrevYearDb, folder, kYear.from);
    // The write goes through the connection the views use and has to fail there; the count is then
    // taken through prev(), a connection of its own.
    EXPECT_THROW(gPrevYearDb.exec("DELETE FROM Account"), DbError);
    EXPECT_EQ(prev().scalar("SELECT COUNT(*) FROM Account").toInt(), 1);
}

// The statement has one line per voucher after an opening line. A cash bill goes to a column of
// its own and does not touch the balance, so the run is 100, 100, 100 + 1180 = 1280, 1280 - 300 =
// 980.
TEST_F(LogBookViews, StatementLinesTextsAndNetting)
{
    const qint64 a = AddAccount(gCompanyDb, "Ravi", 100.0, "D");
    const qint64 sales = AddAccount(gCompanyDb, "Sales", 0.0, "C");
    // A cash bill: its total apart, balance unchanged, no texts.
    Post(gCompanyDb, 1, a, "2025-05-01", "D", 500.0, "Sale", "Sales", "cash sale");
    // The cash bill has a tax amount and an item, so its empty texts come from the payment terms
    // and not from a lack of data.
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, PaymentTerms, TotalAmount, VatAmount) VALUES (1, 'cash', 500, 10)");
    gCompanyDb.exec("INSERT INTO Inventory (VoucherID, TransactionID, ItemName) VALUES (1, 1, 'Shirt')");
    // A credit sale with three items, tax, broker and two charges.
    Post(gCompanyDb, 2, a, "2025-05-02", "D", 1180.0, "Sale", "Sales", "bill 7");
    Post(gCompanyDb, 2, sales, "2025-05-02", "C", 1180.0, "Sale");
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, PaymentTerms, TotalAmount, VatAmount, BrokerName) "
                    "VALUES (2, 'Credit', 1180, 180, 'Mohan')");
    const struct {
        int line;
        const char *item;
        QVariant alt, unit, qty, price, amount;
    } items[] = {{3, "Trouser", QVariant(), "Pcs", 1.0, 300.0, 300.0},
                 {1, "Shirt", 2.0, "Pcs", 2.0, 250.0, 500.0},
                 {2, "Kurta", 1.5, "Mtr", 1.0, QVariant(), QVariant()}};
    for (const auto &i : items)
        gCompanyDb.exec("INSERT INTO Inventory (VoucherID, TransactionID, ItemName, AltQty, PerUnitName, Qty, "
                        "SelectedPrice, BasicAmount) VALUES (2,?,?,?,?,?,?,?)",
                        {i.line, i.item, i.alt, i.unit, i.qty, i.price, i.amount});
    // The x in the charge text joins a base and a percentage: 5 on 1000 is 50, not 5000.
    gCompanyDb.exec("INSERT INTO BillSundryTransaction (VoucherID, BillSundryType, BillSundryName, OnValue, Percentage, Amount) "
                    "VALUES (2, '+', 'Freight', 1000, 5, 50), (2, '-', 'Discount', 1000, 2.5, 25)");
    // Two postings of the account in one voucher: one line with their net.
    Post(gCompanyDb, 3, a, "2025-05-03", "C", 400.0, "Receipt", "Bank");
    Post(gCompanyDb, 3, a, "2025-05-03", "D", 100.0, "Receipt", "Bank");

    const auto v = LogBook::LoadStatement(gCompanyDb, "Ravi", {QDate(2025, 5, 1), QDate(2025, 5, 31)});
    ASSERT_EQ(v.rows.size(), 4);
    EXPECT_EQ(S(v.rows[0].name), "Opening Balance");
    EXPECT_EQ(S(v.rows[0].date), "01-05-2025");
    EXPECT_EQ(S(v.rows[0].debit), "100.00");
    // Id 0 marks a line that has no voucher to open.
    EXPECT_EQ(v.rows[0].voucherId, 0);

    const auto &cash = v.rows[1];
    EXPECT_EQ(S(cash.cashBill), "500.00");
    EXPECT_EQ(S(cash.debit), "");
    EXPECT_EQ(S(cash.balance), "100.00 Dr.");
    EXPECT_EQ(S(cash.items), "");
    EXPECT_EQ(S(cash.narration), "");
    EXPECT_EQ(S(cash.name), "Sales [cash sale]");

    const auto &bill = v.rows[2];
    EXPECT_EQ(S(bill.debit), "1180.00");
    EXPECT_EQ(S(bill.balance), "1280.00 Dr.");
    // Each item text ends with a carriage return, the last one included, while the narration only
    // puts one between its parts.
    EXPECT_EQ(S(bill.items), "Shirt\rKurta\rTrouser\r");
    EXPECT_EQ(S(bill.quantities), "2 Pcs(2 x 250 = 500)\r1.5 Mtr(1 x 0 = 0)\r Pcs(1 x 300 = 300)\r");
    EXPECT_EQ(S(bill.narration),
              "(+) Tax = 180 Broker = Mohan\r(+) Freight (1000 x 5)  = 50.00\r(-) Discount (1000 x 2.5)  = 25.00");

    const auto &net = v.rows[3];
    EXPECT_EQ(S(net.credit), "300.00");
    EXPECT_EQ(S(net.name), "Bank []");
    EXPECT_EQ(S(net.balance), "980.00 Dr.");
    EXPECT_EQ(net.voucherId, 3);

    EXPECT_EQ(S(v.totalCash), "500.00");
    EXPECT_EQ(S(v.totalDr), "1280.00");  // the opening line counts
    EXPECT_EQ(S(v.totalCr), "300.00");
    EXPECT_EQ(S(v.closing), "980.00 Dr.");
    // Statement and ledger agree where no voucher is a cash bill.
    gCompanyDb.exec("UPDATE Voucher SET PaymentTerms = 'Credit' WHERE VoucherID = 1");
    // With voucher 1 now on credit both reach 100 + 500 + 1180 - 300 = 1480. Whole amounts are
    // exact in a double, so plain equality works here.
    EXPECT_EQ(LogBook::LoadStatement(gCompanyDb, "Ravi", kYear).closingBalance,
              LogBook::LoadLedger(gCompanyDb, "Ravi", kYear).closingBalance);
}

// Both files hold a voucher with id 5, so matching by id alone would mix up the two years.
TEST_F(LogBookViews, StatementFromThePreviousYearOpensNothingThere)
{
    const QString folder = MakePreviousYear();
    const qint64 old = AddAccount(prev(), "Ravi", 0.0, "D");
    Post(prev(), 5, old, "2025-03-10", "D", 70.0, "Sale", "Sales");
    prev().exec("INSERT INTO Voucher (VoucherID, PaymentTerms, VatAmount, BrokerName) VALUES (5, 'Credit', 7, 'Mohan')");
    // This year's opening repeats the old closing of 70. The statement starts from the old file's
    // 0, so 0 + 70 - 20 = 50; counting the 70 again would give 120.
    const qint64 now = AddAccount(gCompanyDb, "Ravi", 70.0, "D");
    Post(gCompanyDb, 5, now, "2025-04-02", "C", 20.0, "Receipt", "Cash");
    LogBook::OpenPreviousYearBooks(gPrevYearDb, folder, kYear.from);
    const auto v = LogBook::LoadStatement(gCompanyDb, "Ravi", {QDate(2025, 3, 1), QDate(2025, 4, 30)}, &gPrevYearDb);
    ASSERT_EQ(v.rows.size(), 3);
    EXPECT_EQ(S(v.rows[0].credit), "0.00");
    EXPECT_EQ(v.rows[1].voucherId, 0);  // an id of the other file
    EXPECT_TRUE(v.rows[1].previousYear);
    EXPECT_EQ(S(v.rows[1].narration), "(+) Tax = 7");  // no broker part for that year
    EXPECT_EQ(v.rows[2].voucherId, 5);  // the same id this year still gets its line
    EXPECT_EQ(S(v.closing), "50.00 Dr.");
}

// Debits and credits stand side by side, the first debit next to the first credit, whatever their
// dates; the line count is that of the longer side.
TEST_F(LogBookViews, TLedgerPairsSidesByPosition)
{
    const struct {
        int debits, credits, lines;
    } cases[] = {{3, 5, 5}, {5, 3, 5}, {0, 4, 4}, {0, 0, 0}};
    int n = 0;
    for (const auto &c : cases) {
        const QString name = QStringLiteral("T %1").arg(++n);
        const qint64 a = AddAccount(gCompanyDb, name, 1234.5678, "C");
        qint64 vch = n * 100;
        // Credits written in reverse date order come out in date order.
        for (int k = c.credits; k >= 1; --k)
            Post(gCompanyDb, ++vch, a, QStringLiteral("2025-06-%1").arg(k, 2, 10, QLatin1Char('0')), "C", 10.0 * k, "Payment");
        for (int k = 1; k <= c.debits; ++k)
            Post(gCompanyDb, ++vch, a, QStringLiteral("2025-05-%1").arg(k, 2, 10, QLatin1Char('0')), "D", 1.0 * k, "Sale", "", "note");
        const auto v = LogBook::LoadTLedger(gCompanyDb, name, kYear);
        ASSERT_EQ(v.rows.size(), c.lines) << n;
        EXPECT_EQ(S(v.opening), "1234.568 Cr.");
        for (int k = 0; k < c.lines; ++k) {
            EXPECT_EQ(v.rows[k].drDate.isEmpty(), k >= c.debits) << n << k;
            EXPECT_EQ(v.rows[k].crDate.isEmpty(), k >= c.credits) << n << k;
            if (k < c.credits)
                EXPECT_EQ(S(v.rows[k].crDate), S(QDate(2025, 6, k + 1).toString("dd-MM-yyyy")));
            if (k < c.debits) {
                EXPECT_EQ(S(v.rows[k].drType), "Sale");
                EXPECT_EQ(S(v.rows[k].drParticulars), "note");
            }
        }
        if (c.lines == 0) {
            EXPECT_EQ(S(v.totalDr), "0");
            EXPECT_EQ(S(v.totalCr), "0");
            EXPECT_EQ(S(v.closing), "1234.57 Cr.");
        }
    }
    // Null amounts and opening count 0 instead of ending the load.
    const qint64 z = AddAccount(gCompanyDb, "Zero", QVariant(), "D");
    // Dated before the period, so the Null amount takes part in the opening sum and not in a row.
    Post(gCompanyDb, 900, z, "2025-04-01", "D", QVariant());
    const auto v = LogBook::LoadTLedger(gCompanyDb, "Zero", {QDate(2025, 5, 1), kYear.to});
    EXPECT_EQ(S(v.opening), "0.00 Cr.");
    EXPECT_EQ(S(v.closing), "0.00 Cr.");
}

// Postings of one day, kind and side are added into one row, ordered by kind and then side within
// the day: Receipt C 8, Sale C 5, Sale D 10 + 15 = 25.
TEST_F(LogBookViews, HandyLedgerGroupsByDayTypeAndSide)
{
    const qint64 a = AddAccount(gCompanyDb, "Ravi", 0.0, "D");
    Post(gCompanyDb, 1, a, "2025-05-01", "D", 10.0, "Sale");
    Post(gCompanyDb, 2, a, "2025-05-01", "D", 15.0, "Sale");
    Post(gCompanyDb, 3, a, "2025-05-01", "C", 5.0, "Sale");
    Post(gCompanyDb, 4, a, "2025-05-01", "C", 8.0, "Receipt");
    Post(gCompanyDb, 5, a, "2025-04-30", "D", 100.0, "Journal");
    const auto v = LogBook::LoadHandyLedger(gCompanyDb, "Ravi", {QDate(2025, 5, 1), QDate(2025, 5, 31)});
    EXPECT_EQ(S(v.opening), "100.00 Dr.");
    ASSERT_EQ(v.rows.size(), 3);
    EXPECT_EQ(S(v.rows[0].type), "Receipt");
    EXPECT_EQ(S(v.rows[0].credit), "8.00");
    EXPECT_EQ(S(v.rows[1].type), "Sale");
    EXPECT_EQ(S(v.rows[1].credit), "5.00");  // "C" before "D"
    EXPECT_EQ(S(v.rows[2].debit), "25.00");
    // 100 - 8 - 5 + 25 = 112, run in the order of the rows.
    EXPECT_EQ(S(v.rows[2].balance), "112.00 Dr.");
    EXPECT_EQ(S(v.totalDr), "25.00");
    EXPECT_EQ(S(v.totalCr), "13.00");
    const auto empty = LogBook::LoadHandyLedger(gCompanyDb, "Ravi", {QDate(2025, 6, 1), QDate(2025, 6, 30)});
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_EQ(S(empty.totalDr), "0");
    EXPECT_EQ(S(empty.totalCr), "0");
    EXPECT_EQ(S(empty.closing), "112.00 Dr.");
}

// The run stands at -50 + 10 = -40 when the period begins. 2 May adds 100 - 30 + 20 and ends on 50
// Dr.; 5 May takes 50 off and ends on zero, which reads Cr.
TEST_F(LogBookViews, DailyBalanceOneLinePerDateBothBooks)
{
    const qint64 a = AddAccount(gCompanyDb, "Ravi", 50.0, "C");
    Post(gCompanyDb, 1, a, "2025-04-30", "D", 10.0);
    Post(gCompanyDb, 2, a, "2025-05-02", "D", 100.0);
    Post(gCompanyDb, 3, a, "2025-05-02", "C", 30.0);
    Post(gCompanyDb, 4, a, "2025-05-02 17:30:00", "D", 20.0, "Journal", "", "", 1);  // second books
    Post(gCompanyDb, 5, a, "2025-05-05", "C", 50.0);
    const auto account = *LogBook::ResolveAccount(gCompanyDb, "Ravi");
    const auto rows = LogBook::LoadDailyBalance(gCompanyDb, account, {QDate(2025, 5, 1), QDate(2025, 5, 31)});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(S(rows[0].date), "02-05-2025");
    EXPECT_EQ(S(rows[0].balance), "50.00 Dr.");
    EXPECT_EQ(S(rows[1].balance), "0.00 Cr.");
    EXPECT_TRUE(LogBook::LoadDailyBalance(gCompanyDb, account, {QDate(2025, 6, 1), QDate(2025, 6, 30)}).isEmpty());
}

// Twelve rows come back, months without postings included. April is the first: -500 + 120 + 80 =
// -300, and with no later postings the year closes on the same figure.
TEST_F(LogBookViews, MonthlySummaryRunsOnTheOpening)
{
    const qint64 a = AddAccount(gCompanyDb, "Ravi", 500.0, "C");
    Post(gCompanyDb, 1, a, "2025-04-03", "D", 120.0);
    Post(gCompanyDb, 2, a, "2025-04-20", "D", 80.0);
    const auto v = MonthlySummary::MonthLoad(gCompanyDb, "Ravi", "2025", "2026");
    ASSERT_EQ(v.rows.size(), 12);
    EXPECT_EQ(S(v.opening), "500.00 Cr.");
    EXPECT_EQ(S(v.rows[0].balance), "300.00 Cr.");
    EXPECT_EQ(S(v.closing), "300.00 Cr.");
}

TEST_F(LogBookViews, NutshellListsOfAParty)
{
    AddAccount(gCompanyDb, "Ravi's Shop", 0.0, "D");
    gCompanyDb.exec("UPDATE Account SET City = 'Pune', phone = '123', CreditLimit = 5000, Birthday = '1990-07-15'");
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, PartyName, TotalAmount) VALUES "
                    "(1, 'Sale', 'Ravi''s Shop', 1000), (2, 'Sale', 'Ravi''s Shop', 250.5), (3, 'Order', 'Ravi''s Shop', 900)");
    // Shirt stands on two lines that are summed: 2 + 1 pieces and 800 + 150 = 950.
    gCompanyDb.exec("INSERT INTO Inventory (VoucherID, TransactionType, PartyName, ItemName, Qty, TaxableAmt) VALUES "
                    "(1, 'Sale', 'Ravi''s Shop', 'Shirt', 2, 800), (2, 'Sale', 'Ravi''s Shop', 'Kurta', 1, 200),"
                    "(1, 'Sale', 'Ravi''s Shop', 'Shirt', 1, 150), (3, 'Order', 'Ravi''s Shop', 'Coat', 1, 900)");
    // The order's tax rows are kept under "Sale" and count for their dates.
    gCompanyDb.exec("INSERT INTO VAT (EntryDate, TransactionType, PartyName, IGSTPercentage, TaxableAmt, TaxAmount) VALUES "
                    "('2025-05-01', 'Sale', 'Ravi''s Shop', 18, 100, 18), ('2025-05-02', 'Sale', 'Ravi''s Shop', 5, 200, 10),"
                    "('2025-05-03', 'Sale', 'Ravi''s Shop', 12, 900, 108), ('2025-05-04', 'Sale', 'Ravi''s Shop', 2.5, 40, 1),"
                    "('2024-05-04', 'Sale', 'Ravi''s Shop', 28, 40, 1)");
    // The apostrophe in the name would end a quoted SQL literal, so the loader has to get it into
    // its queries intact.
    const auto v = LogBook::LoadNutshell(gCompanyDb, "Ravi's Shop", kYear);
    // The list keeps a place for fields that are empty, so positions such as [11] hold however
    // little of the account is filled in.
    ASSERT_EQ(v.contact.size(), 19);
    EXPECT_EQ(S(v.contact[2]), "Pune");
    EXPECT_EQ(S(v.contact[3]), "Ph. 123");
    EXPECT_EQ(S(v.contact[11]), "Birthday On 15-Jul-90");
    EXPECT_EQ(S(v.contact[14]), "Cr. Limit:5000");
    ASSERT_EQ(v.sales.size(), 3);
    EXPECT_EQ(S(v.sales[0].value), "1250.50");
    EXPECT_EQ(S(v.sales[1].value), "2");
    ASSERT_EQ(v.saleItems.size(), 2);
    EXPECT_EQ(S(v.saleItems[0].text), "Kurta");
    EXPECT_EQ(S(v.saleItems[1].value), "3");
    EXPECT_EQ(S(v.saleItems[1].amount), "950");
    // Two lines, sales and tax, for each of four rates. The 28 percent row is dated 2024, outside
    // kYear, and gives none.
    ASSERT_EQ(v.saleTax.size(), 8);
    // The order is by number: as text, "12" and "18" would come before "2.5" and "5".
    const char *rates[] = {"2.5", "5", "12", "18"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(S(v.saleTax[2 * i].text), "Sales @ " + std::string(rates[i]) + "%");
        EXPECT_EQ(S(v.saleTax[2 * i + 1].text), "Tax @ " + std::string(rates[i]) + "%");
    }
    // No such account: no contact lines, the sale lists still three items.
    const auto none = LogBook::LoadNutshell(gCompanyDb, "Nobody", kYear);
    EXPECT_TRUE(none.contact.isEmpty());
    ASSERT_EQ(none.sales.size(), 3);
    EXPECT_EQ(S(none.sales[0].value), "0.00");
    EXPECT_EQ(S(none.sales[1].value), "0");
}

}  // namespace

#include "common/modUpdateMasterBalance.h"
#include "support/BooksGenerator.h"

namespace {

// Every view's closing agrees with the balance service for every account of
// generated books (no voucher there is a cash bill).
TEST_F(LogBookViews, EveryViewClosesOnTheBalanceServiceForEveryAccount)
{
    BooksPlan plan;
    plan.parties = 12;
    plan.expenseAccounts = 3;
    plan.items = 5;
    plan.vouchers = 400;
    GenerateBooks(gCompanyDb, plan);
    // Every third account gets a credit opening, written in two forms: 75.5 with side C, and -75.5
    // as one signed number. The two have to agree, since the checks below use both.
    gCompanyDb.exec("UPDATE Account SET OpBal = 75.5, DC = 'C', OpBal1 = -75.5 WHERE AccountID % 3 = 0");
    Balance::Variant bySide;
    bySide.opening = Balance::Opening::BySide;
    bySide.books = Balance::Books::Full;
    Balance::Variant signedOpening = bySide;
    signedOpening.opening = Balance::Opening::Signed;
    QSqlQuery q = gCompanyDb.query("SELECT AccountID, AccountName FROM Account ORDER BY AccountID");
    int checked = 0;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        const QString name = q.value(1).toString();
        const double expected = *Balance::OfAccount(gCompanyDb, id, bySide);
        const auto account = *LogBook::ResolveAccount(gCompanyDb, name);
        // The views may add the same amounts in another order, so the doubles are compared within
        // a tolerance.
        EXPECT_NEAR(LogBook::LoadLedger(gCompanyDb, name, kYear).closingBalance, expected, 1e-6) << S(name);
        EXPECT_NEAR(LogBook::LoadStatement(gCompanyDb, name, kYear).closingBalance, expected, 1e-6) << S(name);
        EXPECT_NEAR(LogBook::LoadTLedger(gCompanyDb, name, kYear).closingBalance, expected, 1e-6) << S(name);
        EXPECT_NEAR(LogBook::LoadHandyLedger(gCompanyDb, name, kYear).closingBalance, expected, 1e-6) << S(name);
        EXPECT_EQ(S(MonthlySummary::MonthLoad(gCompanyDb, name, "2025", "2026").closing), S(LogBook::BalanceText(expected)))
            << S(name);
        const auto daily = LogBook::LoadDailyBalance(gCompanyDb, account, kYear);
        // An account without postings has no daily line, and last() must not be called on an empty
        // list. The last line is checked against the variant with the signed opening.
        if (!daily.isEmpty())
            EXPECT_NEAR(daily.last().value, *Balance::OfAccount(gCompanyDb, id, signedOpening), 1e-6) << S(name);
        ++checked;
    }
    // Without this, a query that found no accounts would let the test pass with nothing compared.
    EXPECT_EQ(checked, 15);  // 12 parties and 3 expense accounts
}

}  // namespace
