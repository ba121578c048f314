// The bill-wise log over Ref rows: bills of the period by account id, their
// adjustments of any date by RefID and RefNo, pending amounts, due days, the
// settlement and due-state filters, the totals and the ledger balance line;
// and the print's staging rows.
#include <gtest/gtest.h>

#include "LogBookFixture.h"
#include "books/BillWiseLog.h"
#include "books/LogBookViews.h"
#include "common/Db.h"
#include "common/globals.h"

namespace bill_wise_log_test {

using BillWiseLog::Filters;
using BillWiseLog::Settlement;

// Checks the bill-wise log from Ref and ledger rows through to the staged print. Bill writes the
// debit that opens a reference, Adjust writes a credit against it, and Standard combines them into
// one set of bills with known results. Load runs the log for "Shop #2" over May 2025, and the
// tests compare its rows, totals and balance line, or hand the view on to StagePrint. Ledger
// postings are made apart from the Ref rows, so the balance line and the pending total can differ.
class BillWiseBooks : public LogBookBooks {
protected:
    void SetUp() override
    {
        LogBookBooks::SetUp();
        // A fatal assertion in the base SetUp ends just that function, so without this check the
        // inserts below would run on a fixture that isn't ready.
        if (HasFatalFailure())
            return;
        gCompanyDb.exec("DELETE FROM Ref");
        // One name is the beginning of the other, so a lookup by prefix instead of the whole name
        // would mix the two accounts.
        m_shop = AddAccount(gCompanyDb, "Shop #2", 0.0, "D");
        m_other = AddAccount(gCompanyDb, "Shop #20", 0.0, "D");
        // The ledger stands at 1500.00 Dr. on 31 May. The receipt of 5 June lies after the period;
        // if it were counted, the balance line would read 1300.00.
        Post(gCompanyDb, 1, m_shop, "2025-05-03", "D", 1500.0, "Sale");
        Post(gCompanyDb, 2, m_shop, "2025-06-05", "C", 200.0, "Receipt");
    }
    // Adds the debit row that opens a reference. The voucher id is refNo + 100, which BillNos
    // undoes to name bills by RefNo. An empty due date is stored as NULL, refId may itself be
    // NULL, and account 0 means m_shop.
    void Bill(const QVariant &refId, qint64 refNo, const QString &date, double amount, const QString &due,
              const QString &billNo = QString(), qint64 account = 0)
    {
        const qint64 acc = account ? account : m_shop;
        gCompanyDb.exec("INSERT INTO Ref (RefID, RefNo, VoucherID, TransactionType, AccountID, AccountName, Method, RefAmount, "
                        "DC, DueDate, EntryDate, OT1) VALUES (?,?,?,?,?,?,'New Ref',?,'D',?,?,?)",
                        {refId, refNo, refNo + 100, "Sale", acc, acc == m_shop ? "Shop #2" : "Shop #20", amount,
                         due.isEmpty() ? QVariant() : QVariant(due), date, billNo});
    }
    // Adds a credit against the bill that has the same RefID and RefNo, on m_shop in all cases. It
    // carries no due date, which the log accepts for adjustments though not for bills.
    void Adjust(qint64 refId, qint64 refNo, const QString &date, double amount)
    {
        gCompanyDb.exec("INSERT INTO Ref (RefID, RefNo, VoucherID, TransactionType, AccountID, AccountName, Method, RefAmount, "
                        "DC, EntryDate) VALUES (?,?,900,'Receipt',?,'Shop #2','Adjustment',?,'C',?)",
                        {refId, refNo, m_shop, amount, date});
    }
    // Of these seven bills, five belong in the May list of "Shop #2": RefNo 5, 10, 1, 3 and 7.
    // RefNo 2 is dated in April and RefNo 9 belongs to the other account.
    void Standard()
    {
        Bill(1, 10, "2025-05-03", 1000, "2025-05-20", "S-10");
        Adjust(1, 10, "2025-05-10", 400);
        Adjust(1, 10, "2025-06-15", 600);  // after the period: still counts
        Bill(2, 5, "2025-05-03", 500, "2025-05-31", "S-5");
        Adjust(2, 5, "2025-05-12", 200);
        Bill(3, 1, "2025-05-10", 300, "2025-06-10");
        Adjust(3, 1, "2025-05-11", 350);  // overpaid
        Bill(4, 2, "2025-04-20", 900, "2025-04-30");  // before the period
        Bill(5, 3, "2025-05-15", 800, "2025-05-25");
        Bill(QVariant(), 7, "2025-05-20", 100, "2025-05-20");  // no RefID: matched as 0
        Adjust(0, 7, "2025-05-21", 100);
        Bill(9, 9, "2025-05-05", 700, "2025-05-06", "X", m_other);
    }
    BillWiseLog::View Load(const Filters &f = {})
    {
        // The name is given in lower case on purpose: the account must be found whatever the case
        // of its letters.
        return BillWiseLog::Load(gCompanyDb, *LogBook::ResolveAccount(gCompanyDb, "shop #2"), m_period, f);
    }
    static QStringList BillNos(const BillWiseLog::View &v)
    {
        QStringList out;
        for (const auto &r : v.rows)
            out << QString::number(r.voucherId - 100);
        return out;
    }
    qint64 m_shop = 0, m_other = 0;
    LogBook::Period m_period{QDate(2025, 5, 1), QDate(2025, 5, 31)};
};

TEST_F(BillWiseBooks, BillsOfThePeriodWithAdjustmentsPendingAndDays)
{
    Standard();
    const auto v = Load();
    ASSERT_EQ(v.rows.size(), 5);
    // Days run from the due date to the period's end, 31 May: due on 20 May gives 11, due on 31
    // May gives 0, due on 10 June gives -10. RefNo 5 comes before 10 although it was inserted
    // later, so the order is by number and not by text.
    const struct {
        const char *date, *billNo, *total, *adjusted, *pending, *due;
        qint64 days;
    } expected[] = {
        {"03-05-2025", "S-5", "500.00", "200.00", "300.00", "31-05-2025", 0},       // same date: by RefNo
        {"03-05-2025", "S-10", "1000.00", "1000.00", "0.00", "20-05-2025", 11},
        {"10-05-2025", "", "300.00", "350.00", "-50.00", "10-06-2025", -10},
        {"15-05-2025", "", "800.00", "0.00", "800.00", "25-05-2025", 6},
        {"20-05-2025", "", "100.00", "100.00", "0.00", "20-05-2025", 11},
    };
    for (int i = 0; i < 5; ++i) {
        const auto &r = v.rows[i];
        const auto &e = expected[i];
        EXPECT_EQ(r.date, QString::fromLatin1(e.date)) << i;
        EXPECT_EQ(r.type, QStringLiteral("Sale")) << i;
        EXPECT_EQ(r.billNo, QString::fromLatin1(e.billNo)) << i;
        EXPECT_EQ(r.total, QString::fromLatin1(e.total)) << i;
        EXPECT_EQ(r.adjusted, QString::fromLatin1(e.adjusted)) << i;
        EXPECT_EQ(r.pending, QString::fromLatin1(e.pending)) << i;
        EXPECT_EQ(r.dueDate, QString::fromLatin1(e.due)) << i;
        EXPECT_EQ(r.days, e.days) << i;
        EXPECT_TRUE(r.remarks.isEmpty());
    }
    // Bills: 500 + 1000 + 300 + 800 + 100 = 2700. Adjustments: 200 + 1000 + 350 + 0 + 100 = 1650.
    // The overpaid bill lowers the balance by 50, leaving 1050.
    EXPECT_EQ(v.totalDr, QStringLiteral("2700.00"));
    EXPECT_EQ(v.totalCr, QStringLiteral("1650.00"));
    EXPECT_EQ(v.balance, QStringLiteral("1050.00"));
    // The ledger balance at the end, not the pending total.
    EXPECT_EQ(v.balanceLine, QStringLiteral("Balance : 1500.00 Dr."));
}

TEST_F(BillWiseBooks, FiltersBySettlementAndDueState)
{
    Standard();
    // The due flag admits bills with days above 0 and the undue flag those with 0 or less, so
    // RefNo 5, due on the last day itself, counts as undue. Settlement goes by the pending amount
    // being zero or not. A bill must pass both filters, and with both flags off nothing is listed.
    const struct {
        Settlement settlement;
        bool due, undue;
        const char *bills;  // voucher numbers (RefNo) in list order
    } cases[] = {
        {Settlement::All, true, true, "5,10,1,3,7"},
        {Settlement::PendingOnly, true, true, "5,1,3"},   // the overpaid bill stays
        {Settlement::ClearOnly, true, true, "10,7"},      // settled after the period
        {Settlement::All, false, true, "5,1"},            // past-due bills hidden
        {Settlement::All, true, false, "10,3,7"},         // bills not yet past due hidden
        {Settlement::PendingOnly, false, true, "5,1"},    // 10 fails both filters, 3 fails one
        {Settlement::ClearOnly, true, false, "10,7"},
        {Settlement::All, false, false, ""},
    };
    for (const auto &c : cases) {
        const auto v = Load({c.settlement, c.due, c.undue});
        EXPECT_EQ(BillNos(v).join(QLatin1Char(',')), QString::fromLatin1(c.bills))
            << int(c.settlement) << c.due << c.undue;
        // With no rows the totals are a plain "0", without the two decimals they have otherwise.
        if (v.rows.isEmpty()) {
            EXPECT_EQ(v.totalDr, QStringLiteral("0"));
            EXPECT_EQ(v.totalCr, QStringLiteral("0"));
            EXPECT_EQ(v.balance, QStringLiteral("0"));
        }
    }
    const auto pending = Load({Settlement::PendingOnly, true, true});
    // RefNo 5, 1 and 3: 500 + 300 + 800 = 1600 billed and 200 + 350 + 0 = 550 adjusted. The
    // balance equals that of the full list because settled bills add nothing to it.
    EXPECT_EQ(pending.totalDr, QStringLiteral("1600.00"));
    EXPECT_EQ(pending.totalCr, QStringLiteral("550.00"));
    EXPECT_EQ(pending.balance, QStringLiteral("1050.00"));
}

TEST_F(BillWiseBooks, NoBillsGiveAnEmptyListAndTheBalanceLine)
{
    // Without Ref rows the totals are empty, yet the balance line still shows 1500, since it is
    // taken from the ledger.
    const auto v = Load();
    EXPECT_TRUE(v.rows.isEmpty());
    EXPECT_EQ(v.totalDr, QStringLiteral("0"));
    EXPECT_EQ(v.totalCr, QStringLiteral("0"));
    EXPECT_EQ(v.balance, QStringLiteral("0"));
    EXPECT_EQ(v.balanceLine, QStringLiteral("Balance : 1500.00 Dr."));
    const auto other = BillWiseLog::Load(gCompanyDb, *LogBook::ResolveAccount(gCompanyDb, "Shop #20"), m_period, {});
    // An account without postings has a zero balance, which is written on the credit side.
    EXPECT_EQ(other.balanceLine, QStringLiteral("Balance : 0.00 Cr."));
}

TEST_F(BillWiseBooks, ABillWithoutADueDateIsReported)
{
    // The bill lies inside the period, so it can't be passed over by date: the missing due date
    // makes the whole load throw instead of dropping a row.
    Bill(1, 1, "2025-05-03", 100, QString());
    EXPECT_THROW(Load(), DbError);
}

TEST_F(BillWiseBooks, PrintStagesTheListedRowsNumberedWithoutGaps)
{
    Standard();
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, TINNo) VALUES ('Test Tailors', '27AAAAA0000A1Z5')");
    // The filter drops the second and fifth rows of the full list, so numbers taken over from that
    // list would read 1, 3, 4 instead of 1, 2, 3.
    const auto v = Load({Settlement::PendingOnly, true, true});
    BillWiseLog::StagePrint(gCatalogDb, gCompanyDb, "Shop #2", m_period, v);
    ASSERT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 3);
    // The inner query sorts before the numbers are joined, and the cast makes them whole numbers
    // in the text.
    EXPECT_EQ(gCatalogDb.scalar("SELECT group_concat(n) FROM (SELECT CAST(N1 AS INTEGER) AS n FROM Printing ORDER BY N1)").toString(),
              QStringLiteral("1,2,3"));
    EXPECT_EQ(StagedPrintCell(1, "t1"), QStringLiteral("03-05-2025"));
    EXPECT_EQ(StagedPrintCell(1, "t3"), QStringLiteral("S-5"));
    // Row 2 is the overpaid bill: 300 - 350 = -50, due ten days after the period's end. Negative
    // values must reach the print with their sign.
    EXPECT_EQ(StagedPrintCell(2, "T7"), QStringLiteral("-50.00"));
    EXPECT_EQ(StagedPrintCell(2, "T8"), QStringLiteral("10-06-2025"));
    EXPECT_EQ(StagedPrintCell(2, "t9"), QStringLiteral("-10"));
    EXPECT_EQ(StagedPrintCell(3, "T5"), QStringLiteral("800.00"));
    EXPECT_EQ(StagedPrintCell(3, "t10"), QStringLiteral("Balance : 1500.00 Dr."));
    // T11 holds the adjusted total and T12 the billed one, so credit comes before debit here. The
    // heading, the period and the company name are read from this same row.
    EXPECT_EQ(StagedPrintCell(3, "T11"), QStringLiteral("550.00"));
    EXPECT_EQ(StagedPrintCell(3, "T12"), QStringLiteral("1600.00"));
    EXPECT_EQ(StagedPrintCell(3, "T16"), QStringLiteral("Account of Shop #2"));
    EXPECT_EQ(StagedPrintCell(3, "T17"), QStringLiteral("From 01-05-2025 To 31-05-2025"));
    EXPECT_EQ(StagedPrintCell(3, "c1"), QStringLiteral("Test Tailors"));

    // Staging replaces what was there: an empty view must clear the three rows of the previous
    // print.
    BillWiseLog::StagePrint(gCatalogDb, gCompanyDb, "Shop #2", m_period, BillWiseLog::View{});
    EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 0);
}

}  // namespace bill_wise_log_test
