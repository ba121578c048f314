/*
 * Seeds a small set of books through the fixture, runs the ledger builders on them and compares
 * the rows with balances worked out by hand. Both builders give an opening row per account, then
 * its lines within the period with a running balance; one is asked by account, the other by group.
 * Such rows are then staged into the catalog's Printing table and read back. The last tests fix
 * the clock, because the zero-balance check works as of a day and stores what it finds in Account.
 * Positive amounts are debits, negative ones credits.
 */
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "ContinueLedgerFixture.h"
#include "books/ContinueLedgerData.h"
#include "common/Facades.h"

namespace continue_ledger_test {

using namespace ContinueLedgerData;

class ContinueLedger : public ContinueLedgerFixture {
protected:
    ContinueLedgerData::Period year() const { return {d(2025, 4, 1), d(2026, 3, 31), false}; }
};

TEST_F(ContinueLedger, OpeningAndLineRowsKeepTheirOwnNumberForms)
{
    group(16, "Sundry Debtors");
    account(101, "Big Party", 123456.0, "D");
    account(102, "Turning Party");
    line(1, 101, d(2025, 5, 1), 0);  // an empty amount moves nothing
    // The helper takes a number, so the NULL is written afterwards; in this test voucher 1 has
    // this one line.
    gCompanyDb.exec("UPDATE Ledger SET Amount = NULL WHERE VoucherID = 1");
    line(2, 102, d(2025, 5, 2), -1234567.5, "Bank", "advance");
    line(3, 102, d(2025, 5, 3), 1234567.5);

    const QList<Row> rows = AccountRows(gCompanyDb, {101, 102}, year());
    ASSERT_EQ(rows.size(), 5);
    // The opening balance has no digit grouping, while the line below it shows the same figure as
    // 1,23,456.00.
    EXPECT_EQ(rows[0].t7, "123456.00 Dr.");
    EXPECT_EQ(rows[0].n2, 123456.0);
    EXPECT_FALSE(rows[0].n3);
    EXPECT_EQ(rows[0].t3, "Opening Balance");
    EXPECT_EQ(rows[0].t1, "01-04-2025");
    EXPECT_EQ(rows[1].t7, "1,23,456.00 Dr.");
    // The fallback of -1 keeps a missing amount from passing as zero.
    EXPECT_EQ(rows[1].n3.value_or(-1), 0.0);  // no "D": a credit of nothing
    EXPECT_EQ(rows[2].t7, "0.00 Cr.");        // the zero opening of the second account
    EXPECT_EQ(rows[2].n3, 0.0);
    EXPECT_EQ(rows[3].t7, "12,34,567.50 Cr.");
    EXPECT_EQ(rows[3].t3, "Bank");
    EXPECT_EQ(rows[3].t4, "advance");
    // A zero's side depends on the row: an opening of zero reads Cr., a zero reached by a line
    // reads Dr.
    EXPECT_EQ(rows[4].t7, "0.00 Dr.");  // back to exactly zero

    // N1 counts afresh for every account; the group builder leaves it 0.
    QList<qint64> n1;
    for (const Row &r : rows)
        n1 << r.n1;
    EXPECT_EQ(n1, (QList<qint64>{1, 2, 1, 2, 3}));
    for (const Row &r : GroupRows(gCompanyDb, {16}, year()))
        EXPECT_EQ(r.n1, 0);
    EXPECT_EQ(PeriodLine(d(2024, 4, 1), d(2025, 3, 31)), "From 01-04-2024To 31-03-2025");
}

TEST_F(ContinueLedger, ItemDetailListsTheVouchersItemsReversed)
{
    group(16, "Sundry Debtors");
    account(101, "Party");
    line(7, 101, d(2025, 6, 1), 1500);
    gCompanyDb.exec("INSERT INTO Inventory (VoucherID, ItemName, Qty, AltQty, Per, SelectedPrice, SubTotal) VALUES "
                    "(7, 'Shirt', 2, NULL, 'Pcs', 450, 900), (7, 'Trouser', 1.5, 1, 'Mtr', 400, 600)");
    // The NULL AltQty stored for this item must come out as 0, and the closing carriage return is
    // part of the text, so item lines can be joined as they are.
    const QString shirt = QStringLiteral("Shirt  2 (0) Pcs @ 450 = 900.00\r");
    EXPECT_EQ(ItemDetailLine("Shirt", 2, 0, "Pcs", 450, 900), shirt);
    ContinueLedgerData::Period p = year();
    p.itemDetail = true;
    const QList<Row> rows = AccountRows(gCompanyDb, {101}, p);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].m1, QStringLiteral("Trouser  1.5 (1) Mtr @ 400 = 600.00\r") + shirt);
    EXPECT_TRUE(rows[0].m1.isEmpty());
    p.itemDetail = false;
    EXPECT_TRUE(AccountRows(gCompanyDb, {101}, p)[1].m1.isEmpty());
}

TEST_F(ContinueLedger, GroupsTakeTheirDirectAccountsByName)
{
    group(16, "Debtors");
    group(40, "Empty");
    group(41, "Sub of debtors");
    // Zeta has the lower id, so sorting by id would put it first. Beta sits in group 41 and must
    // not appear under 16.
    account(103, "Zeta", 0.0, "D", 16);
    account(104, "Alpha", 0.0, "D", 16);
    account(105, "Beta", 0.0, "D", 41);
    EXPECT_TRUE(GroupRows(gCompanyDb, {40}, year()).isEmpty());
    const QList<Row> rows = GroupRows(gCompanyDb, {16}, year());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].t20, "Alpha");
    EXPECT_EQ(rows[1].t20, "Zeta");
    EXPECT_EQ(rows[1].t16, "Account Of Zeta");
    // An unknown id gives no row at all, whereas a known account without lines still gives its
    // opening row, as Alpha and Zeta do above.
    EXPECT_TRUE(AccountRows(gCompanyDb, {999}, year()).isEmpty());
    EXPECT_TRUE(AccountRows(gCompanyDb, {}, year()).isEmpty());
}

// Entries before the from date are folded into the opening. Account 101 opens at 500 - 500 = 0;
// account 102 at -100 + 40 = -60, shown as 60.00 Cr., and the -10 of 1 July takes it to 70.00 Cr.
TEST_F(ContinueLedger, BothBuildersOpenAtTheFromDateMidYear)
{
    group(16, "Debtors");
    account(101, "Cancelled", 500.0, "D");
    account(102, "Moving", 100.0, "C");
    line(1, 101, d(2025, 5, 1), -500);  // cancels the opening before the period
    line(2, 102, d(2025, 6, 30), 40, "X", "", "Journal", 1);  // second books count too
    line(3, 102, d(2025, 7, 1), -10);  // the first day belongs to the period
    line(4, 102, d(2025, 8, 1), 5);    // after the period
    const ContinueLedgerData::Period mid{d(2025, 7, 1), d(2025, 7, 31), false};

    // Ids and names sort these two accounts the same way, which is what lets the two lists be
    // compared row by row.
    const QList<Row> byAccount = AccountRows(gCompanyDb, {101, 102}, mid);
    const QList<Row> byGroup = GroupRows(gCompanyDb, {16}, mid);
    ASSERT_EQ(byAccount.size(), 3);
    ASSERT_EQ(byGroup.size(), 3);
    EXPECT_EQ(byAccount[0].t7, "0.00 Cr.");
    EXPECT_EQ(byAccount[0].n3, 0.0);
    EXPECT_EQ(byAccount[1].t7, "60.00 Cr.");
    EXPECT_EQ(byAccount[2].t7, "70.00 Cr.");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(byAccount[i].t7, byGroup[i].t7) << i;
        EXPECT_EQ(byAccount[i].n2, byGroup[i].n2) << i;
        EXPECT_EQ(byAccount[i].n3, byGroup[i].n3) << i;
    }
}

TEST_F(ContinueLedger, StagingWritesHeaderCaptionsAndCompany)
{
    group(16, "Debtors");
    account(101, "Party", 10.0, "D");
    line(1, 101, d(2025, 4, 2), 5);
    // Leaves one company row, so the captions read back below can come from no other.
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, TINNo) VALUES ('Test Tailors', 'TIN9')");
    StageRows(gCatalogDb, gCompanyDb, AccountRows(gCompanyDb, {101}, year()), d(2025, 4, 1), d(2026, 3, 31));
    // Insert order is read back through rowid. The value indexes follow this column list: 8 is N3,
    // 9 is N4, which holds the account id.
    QSqlQuery q = gCatalogDb.query("SELECT t1, T7, T16, T17, T20, T27, N1, N2, N3, N4, c1, c7 FROM Printing ORDER BY rowid");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "01-04-2025");
    EXPECT_EQ(q.value(2).toString(), "Account Of Party");
    EXPECT_EQ(q.value(3).toString(), "From 01-04-2025To 31-03-2026");
    EXPECT_EQ(q.value(5).toString(), "CR.Amount");
    EXPECT_EQ(q.value(6).toInt(), 1);
    EXPECT_TRUE(q.value(8).isNull());  // the side without an amount stays empty
    EXPECT_EQ(q.value(10).toString(), "Test Tailors");
    EXPECT_EQ(q.value(11).toString(), "TIN9");
    ASSERT_TRUE(q.next());
    // The opening of 10 plus the line of 5.
    EXPECT_EQ(q.value(1).toString(), "15.00 Dr.");
    EXPECT_EQ(q.value(6).toInt(), 2);
    EXPECT_EQ(q.value(9).toInt(), 101);
    EXPECT_FALSE(q.next());
    EXPECT_EQ(LayoutName(true), "LedgerContinous1.rpt");
    EXPECT_EQ(LayoutName(false), "LedgerContinous.rpt");
}

// Four accounts around a fixed today of 15 September 2025: one settled to zero, one whose entry is
// dated tomorrow, one with 25 dated today, and one with an entry in the second books alone. Only
// the third has a balance that counts.
class ZeroBalance : public ContinueLedger {
protected:
    void SetUp() override
    {
        ContinueLedger::SetUp();
        Clock::setNow(QDateTime(d(2025, 9, 15), QTime(10, 0)));
        group(16, "Debtors");
        group(17, "Creditors");
        account(101, "Settled", 100.0, "D", 16);
        line(1, 101, d(2025, 9, 1), -100);
        account(102, "Later", 0.0, "D", 16);
        line(2, 102, d(2025, 9, 16), 50);
        account(103, "Today", 0.0, "D", 17);
        line(3, 103, d(2025, 9, 15), 25);
        account(104, "Second books only", 0.0, "D", 17);
        line(4, 104, d(2025, 9, 1), 25, "X", "", "Journal", 1);
    }
    void TearDown() override
    {
        // The clock is set through a static call and would outlast this fixture, so the fixed time
        // is taken off before the base tears down.
        Clock::setNow(QDateTime());
        ContinueLedger::TearDown();
    }
};

TEST_F(ZeroBalance, TicksAccountsWithANonZeroMainBooksBalanceToday)
{
    // Answers come in the order of the ids asked, one for each, with an empty optional where the
    // id matches nothing.
    const auto ticks = ZeroBalanceTicks(gCompanyDb, ListKind::Accounts, {101, 102, 103, 104, 999}, Clock::today());
    ASSERT_EQ(ticks.size(), 5);
    EXPECT_EQ(ticks[0], false);
    EXPECT_EQ(ticks[1], false);
    EXPECT_EQ(ticks[2], true);
    EXPECT_EQ(ticks[3], false);
    EXPECT_FALSE(ticks[4].has_value());  // names no account: keeps its tick
    EXPECT_EQ(gCompanyDb.scalar("SELECT Amount1 FROM Account WHERE AccountID = 103").toDouble(), 25.0);

    const auto groups = ZeroBalanceTicks(gCompanyDb, ListKind::Groups, {16, 17}, Clock::today());
    // Group 16 holds two zero balances; group 17 is ticked because one of its accounts, 103, has
    // 25.
    EXPECT_EQ(groups[0], false);
    EXPECT_EQ(groups[1], true);
}

TEST_F(ZeroBalance, AFailingWriteLeavesEveryStoredBalance)
{
    gCompanyDb.exec("UPDATE Account SET Amount1 = 7");
    // The trigger is created after the 7s are written, since it would refuse that update too.
    gCompanyDb.exec("CREATE TRIGGER refuse_103 BEFORE UPDATE OF Amount1 ON Account WHEN NEW.AccountID = 103 "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Only 101 is asked for, yet the refusal on 103 makes the call throw: the balances of other
    // accounts are written as well. Had 101's new balance of 0 survived the failure, the count
    // below would be 1.
    EXPECT_THROW(ZeroBalanceTicks(gCompanyDb, ListKind::Accounts, {101}, Clock::today()), DbError);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Account WHERE Amount1 <> 7").toInt(), 0);
}

}  // namespace continue_ledger_test
