// The depreciation chart, its journal, print staging and workbook, over
// small books: fixed assets with openings by side and dated purchases and
// sales in the ledger.

#include <QtCore/QDate>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/XlsxReader.h"
#include "common/globals.h"
#include "common/modUpdateMasterBalance.h"
#include "finals/Depreciation.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"

namespace depreciation_test {

using namespace Depreciation;

// Each test starts from books with no ledger lines, no vouchers and no accounts in group 4, so a
// chart holds just the assets the test adds. Assets and movements go into the tables directly, not
// through the program's own saving, and the results are then compared with figures worked out by
// hand.
class DepreciationBooks : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal failure in the base set-up ends only that function, so without this return the
        // deletes below would still run on a database that may not be open.
        if (HasFatalFailure())
            return;
        gCompanyDb.exec("DELETE FROM Ledger");
        gCompanyDb.exec("DELETE FROM Voucher");
        // Only accounts placed in group 4 go. Account 18 in group 25, which the journal debits,
        // must stay.
        gCompanyDb.exec("DELETE FROM Account WHERE AccountsGroupID = 4");
        // The message history outlives a single test, and later checks count its entries from
        // zero.
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        // The freeze date and the user position are globals, so a test that changed them and then
        // stopped early would pass them on to the next one.
        gFreezeJournalDate = QDate();
        gUserPosition = QStringLiteral("SUPER USER");
        CompanyTest::TearDown();
    }
    // Adds a fixed asset with its opening held twice: as typed with its side, and signed with
    // debit positive. A 3000 opening with side C is stored as 3000, C and -3000. The parent group
    // is written as 4 whatever group is passed, and a null rate stays null.
    static void asset(qint64 id, const QString &name, const QVariant &opBal, const QVariant &dc, const QVariant &rate,
                      qint64 group = 4)
    {
        const double op = opBal.toDouble();
        // A side other than D counts as credit, so an empty side would turn the opening negative.
        const double signedOp = dc.toString() == QLatin1String("D") ? op : -op;
        // Amount1, the running balance, starts equal to the signed opening because the asset has
        // no lines yet.
        gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
                        "OpBal, DC, OpBal1, Amount1, AnnualDR) VALUES (?, ?, ?, 'Fixed Assets', 4, ?, ?, ?, ?, ?)",
                        {id, name, group, opBal, dc, signedOp, signedOp, rate});
    }
    // Writes one ledger line with no voucher behind it and leaves the account's stored balance as
    // it was. That is enough for the tests that use it, since they read the chart and not the
    // stored balance. A C line gets a negative Amount1.
    static void move(qint64 accountId, const QDate &date, double amount, const char *dc, int books = 0)
    {
        // The counter is shared by the tests of one run and is never reset, so no two lines made
        // here get the same voucher number; the first is 1001.
        static qint64 voucher = 1000;
        gCompanyDb.exec("INSERT INTO Ledger (VoucherID, AccountID, EntryDate, Amount, DC, Amount1, ON5, TranType) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, 'Purchase')",
                        {++voucher, accountId, DbValue::toIsoDate(date), amount, QString::fromLatin1(dc),
                         QLatin1String(dc) == QLatin1String("D") ? amount : -amount, books});
    }
    // Gives a pointer into the chart's own rows, valid only while that chart lives, or null when
    // the account has no row. The callers use the result at once without a null check, so the
    // asset must be in the chart.
    static const ChartRow *rowOf(const Chart &c, qint64 id)
    {
        for (const ChartRow &r : c.rows)
            if (r.accountId == id)
                return &r;
        return nullptr;
    }
    // The year 2023-24: half-year date 1 October 2023.
    const QDate kHalf{2023, 10, 1};
    // The as-on date of most charts here, the last day of the same year.
    const QDate kEnd{2024, 3, 31};
};

TEST_F(DepreciationBooks, HalfYearDateIsTheFirstOfOctoberOfTheYearsFirstYear)
{
    EXPECT_EQ(HalfYearDate(QDate(2023, 4, 1)), QDate(2023, 10, 1));
    // Only the calendar year of the argument counts: 1 January 2025 gives October 2025, not
    // October 2024. A caller therefore has to pass the first day of the financial year, not just a
    // date inside it.
    EXPECT_EQ(HalfYearDate(QDate(2025, 1, 1)), QDate(2025, 10, 1));
}

TEST_F(DepreciationBooks, ChartRowsAsTheListShowsThem)
{
    asset(50, "Machine", 10000, "D", 15);
    // Bought after 1 October, so it depreciates at 7.5, half of the 15 per cent rate.
    move(50, QDate(2023, 12, 1), 5000, "D");
    asset(51, "Furniture", 0, "D", 10);
    move(51, QDate(2023, 9, 30), 100.04, "D");  // the full rate
    move(51, QDate(2023, 10, 1), 100.04, "D");  // half the rate
    asset(52, "Car", 3000, "C", QVariant());     // no rate, a credit opening

    const Chart c = DepreciationChart(gCompanyDb, kEnd, kHalf);
    // Stops the test here if a row is missing, because the next checks index the list directly.
    ASSERT_EQ(c.rows.size(), 3);
    // By name: Car, Furniture, Machine.
    EXPECT_EQ(c.rows[0].accountId, 52);
    EXPECT_EQ(c.rows[2].accountId, 50);

    const QStringList machine = rowOf(c, 50)->cells;
    // The depreciation is 10000 at 15 per cent, 1500.00, plus 5000 at 7.5 per cent, 375.00, which
    // makes 1875.00, and 15000.00 less that leaves 13125.00. The opening cell keeps its side and
    // has no decimals, unlike the amounts after it.
    EXPECT_EQ(machine, (QStringList{"50", "Machine", "10000 Dr.", "0.00", "5000.00", "15000.00", "0.00", "15000.00", "15",
                                    "1875.00", "13125.00"}));
    const QStringList furniture = rowOf(c, 51)->cells;
    // 10.00 + 5.00, each part rounded on its own (not 15.01).
    EXPECT_EQ(furniture[PurchaseBefore], "100.04");
    EXPECT_EQ(furniture[PurchaseAfter], "100.04");
    // 100.04 at 10 per cent is 10.004 and at 5 per cent 5.002; rounding only their sum of 15.006
    // would give one hundredth more.
    EXPECT_EQ(furniture[DepAmount], "15.00");
    EXPECT_EQ(furniture[Depreciation::Balance], "185.08");
    const QStringList car = rowOf(c, 52)->cells;
    EXPECT_EQ(car[OpBal], "3000 Cr.");
    // A credit opening counts against the asset, so the total is negative although the opening
    // cell shows 3000 with its side.
    EXPECT_EQ(car[Total], "-3000.00");
    // A null rate is shown as 0 and yields no depreciation, but the row stays in the chart.
    EXPECT_EQ(car[Rate], "0");
    EXPECT_EQ(car[DepAmount], "0.00");

    // "Op. Value" adds the openings with their sides: 10000 - 3000.
    EXPECT_EQ(c.totals.opValue, "7000.00");
    EXPECT_EQ(c.totals.addition, "100.04");
    // Purchases on or after the half-year date: 5000.00 for the machine and 100.04 for the
    // furniture.
    EXPECT_EQ(c.totals.add1, "5100.04");
    // 15000.00 + 200.08 - 3000.00, so the car's negative total lowers the sum.
    EXPECT_EQ(c.totals.total, "12200.08");
    EXPECT_EQ(c.totals.depreciation, "1890.00");
    // The sum of the row balances, 13125.00 + 185.08 - 3000.00, which is also the total less the
    // depreciation of 1890.00.
    EXPECT_EQ(c.totals.balance, "10310.08");
    // Nothing was sold, so net equals total.
    EXPECT_EQ(c.totals.net, "12200.08");
}

TEST_F(DepreciationBooks, DatesDecideWhatCounts)
{
    // Each case: a movement and the columns it lands in for a chart as on
    // 15-01-2024 (rate 20).
    struct Case {
        // Added to the messages of the checks, so a failure names its case.
        const char *what;
        QDate date;
        const char *dc;
        const char *before, *after, *sold, *dep;
    };
    // The edges differ by side: a purchase on the as-on date still counts, while a sale on that
    // date does not. For 1000 at 20 per cent the full rate gives 200.00 and the half rate 100.00.
    // The sale of an asset with no opening and no purchase gives 0.00, not -200.00.
    const Case cases[] = {
        {"bought before the half-year date", QDate(2023, 9, 30), "D", "1000.00", "0.00", "0.00", "200.00"},
        {"bought on the half-year date", QDate(2023, 10, 1), "D", "0.00", "1000.00", "0.00", "100.00"},
        {"bought on the as-on date", QDate(2024, 1, 15), "D", "0.00", "1000.00", "0.00", "100.00"},
        {"bought after the as-on date", QDate(2024, 1, 16), "D", "0.00", "0.00", "0.00", "0.00"},
        {"sold the day before the as-on date", QDate(2024, 1, 14), "C", "0.00", "0.00", "1000.00", "0.00"},
        {"sold on the as-on date", QDate(2024, 1, 15), "C", "0.00", "0.00", "0.00", "0.00"},
    };
    for (const Case &k : cases) {
        // The set-up runs once for the whole test, so each case clears the line and the asset of
        // the case before; otherwise the earlier movement would be counted again.
        gCompanyDb.exec("DELETE FROM Ledger");
        gCompanyDb.exec("DELETE FROM Account WHERE AccountID = 60");
        asset(60, "Lathe", 0, "D", 20);
        move(60, k.date, 1000, k.dc);
        const Chart c = DepreciationChart(gCompanyDb, QDate(2024, 1, 15), kHalf);
        ASSERT_EQ(c.rows.size(), 1) << k.what;
        // Refers into the chart made in this pass, so it must not be kept beyond the loop body.
        const QStringList &cells = c.rows[0].cells;
        EXPECT_EQ(cells[PurchaseBefore], k.before) << k.what;
        EXPECT_EQ(cells[PurchaseAfter], k.after) << k.what;
        EXPECT_EQ(cells[Sold], k.sold) << k.what;
        EXPECT_EQ(cells[DepAmount], k.dep) << k.what;
    }
}

TEST_F(DepreciationBooks, OnlyAccountsPlacedDirectlyInTheGroupAndEmptyChart)
{
    Chart c = DepreciationChart(gCompanyDb, kEnd, kHalf);
    EXPECT_TRUE(c.rows.isEmpty());
    // Totals over no rows read 0, without the two decimals that totals over rows have.
    for (const QString &t : {c.totals.opValue, c.totals.addition, c.totals.add1, c.totals.total, c.totals.sold,
                             c.totals.net, c.totals.depreciation, c.totals.balance})
        EXPECT_EQ(t, "0");

    gCompanyDb.exec("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) VALUES (70, 'Plant', 4)");
    // Both accounts are stored with parent group 4 and differ only in their own group, 70 against
    // 4. The chart must therefore choose by the account's own group, or this one would appear too.
    asset(61, "In a sub-group", 500, "D", 10, 70);
    asset(62, "Shelf", 500, "D", 10);
    c = DepreciationChart(gCompanyDb, kEnd, kHalf);
    ASSERT_EQ(c.rows.size(), 1);
    EXPECT_EQ(c.rows[0].accountId, 62);
}

TEST_F(DepreciationBooks, RateChartAndTypedDates)
{
    // Guards the direct access to entries 1 and 8 below.
    ASSERT_EQ(RateChart().size(), 9);
    EXPECT_EQ(RateChart().at(1).assets, "Plant & Machinery,Motor Car,Scooter,Motorcycle,Jeep");
    EXPECT_EQ(RateChart().at(8).rate, "100 %");

    // The as-on box keeps day and month; the year is the open year's.
    struct Case {
        const char *typed, *shown;
    };
    // For a year from April 2023 to March 2024, February falls in 2024 and June in 2023. A typed
    // year, here 2019, is replaced as well, and dots are accepted as separators but shown as
    // dashes.
    const Case cases[] = {{"15-02", "15-02-2024"}, {"15-06", "15-06-2023"}, {"15-06-2019", "15-06-2023"},
                          {"31.03", "31-03-2024"}};
    for (const Case &k : cases) {
        const PeriodDates::Completion c =
            PeriodDates::Complete(QString::fromLatin1(k.typed), PeriodDates::Rule::AnyYear, QDate(2023, 4, 1),
                                  QDate(2024, 3, 31), QDate(2024, 3, 31), 2023, 2024);
        EXPECT_TRUE(c.valid) << k.typed;
        EXPECT_EQ(c.boxText, QString::fromLatin1(k.shown)) << k.typed;
    }
    // Day 32 and month 13 do not exist, so the entry is marked invalid and not moved to a nearby
    // date.
    EXPECT_FALSE(PeriodDates::Complete("32-13", PeriodDates::Rule::AnyYear, QDate(2023, 4, 1), QDate(2024, 3, 31),
                                       QDate(2024, 3, 31), 2023, 2024)
                     .valid);
}

// ---- the journal ------------------------------------------------------------

class DepreciationJournal : public DepreciationBooks {
protected:
    void SetUp() override
    {
        // Runs first because it deletes the vouchers and the group 4 accounts; the rows added
        // below would not survive the other order.
        DepreciationBooks::SetUp();
        if (HasFatalFailure())
            return;
        // 10000 at 7.5 per cent gives the 750.00, and 4000 at 10 per cent the 400.00, that twoRows
        // passes on.
        asset(50, "Machine", 10000, "D", 7.5);
        asset(51, "Furniture", 4000, "D", 10);
        // Journal 41 and payment 90 show that numbers run on within one voucher type: the next
        // journal is 42, not 91. Neither voucher has ledger lines, so the ledger still counts
        // zero.
        gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, EntryDate) VALUES "
                        "(7, 'Journal', 41, '2025-05-01'), (8, 'Payment', 90, '2025-05-01')");
        // Stored balances true before the posting.
        for (qint64 id : {50, 51, 18})
            UpdateAccountBalance(id);
    }
    // The rows as posting takes them: list position, account, name, then rate and depreciation as
    // text. The position comes back in the result, so a caller can find the row it posted.
    static QList<PostRow> twoRows()
    {
        return {PostRow{0, 50, "Machine", "7.5", "750.00"}, PostRow{1, 51, "Furniture", "10", "400.00"}};
    }
    // The balance kept on the account, which posting has to bring up to date.
    static double stored(qint64 id)
    {
        return gCompanyDb.scalar("SELECT Amount1 FROM Account WHERE AccountID = ?", {id}).toDouble();
    }
    // The same balance worked out afresh from the opening and all the account's lines. The sum is
    // null when there are no lines, so each part falls back to 0.
    static double direct(qint64 id)
    {
        return gCompanyDb
            .scalar("SELECT coalesce((SELECT OpBal1 FROM Account WHERE AccountID = ?), 0) + "
                    "coalesce((SELECT sum(Amount1) FROM Ledger WHERE AccountID = ?), 0)",
                    {id, id})
            .toDouble();
    }
    // The last day of the open year, and the date the journals carry.
    const QDate kDate{2026, 3, 31};
};

TEST_F(DepreciationJournal, EachRowBecomesABalancedJournal)
{
    const QList<Posted> posted = PostDepreciation(gCompanyDb, twoRows(), kDate, QStringLiteral("7"), QStringLiteral("RAVI"));
    ASSERT_EQ(posted.size(), 2);
    // One above the fixture's journal 41.
    EXPECT_EQ(posted[0].vchNo, 42);
    EXPECT_EQ(posted[1].vchNo, 43);
    EXPECT_EQ(posted[1].voucherId, posted[0].voucherId + 1);
    EXPECT_EQ(posted[0].listIndex, 0);

    QSqlQuery v = gCompanyDb.query("SELECT TransactionType, VchNo, EntryDate, UserID, UserName FROM Voucher "
                                   "WHERE VoucherID = ?",
                                   {posted[0].voucherId});
    // A query has no current row until next succeeds, so the checks below depend on this one.
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.value(0).toString(), "Journal");
    EXPECT_EQ(v.value(1).toLongLong(), 42);
    EXPECT_EQ(v.value(2).toString(), "2026-03-31");
    EXPECT_EQ(v.value(3).toString(), "7");
    EXPECT_EQ(v.value(4).toString(), "RAVI");

    // Ordering by rowid returns the lines as they were inserted, which pins the asset's credit
    // before the debit to account 18.
    QSqlQuery l = gCompanyDb.query("SELECT AccountID, AccountName, Amount, DC, Amount1, OT5, ShortNarration, OM6, UserID, "
                                   "UserName, TranType, AccountsGroupID, UnderGroupID, EntryDate FROM Ledger "
                                   "WHERE VoucherID = ? ORDER BY rowid",
                                   {posted[0].voucherId});
    ASSERT_TRUE(l.next());
    EXPECT_EQ(l.value(0).toLongLong(), 50);
    EXPECT_EQ(l.value(1).toString(), "Machine");
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 750);
    EXPECT_EQ(l.value(3).toString(), "C");
    EXPECT_DOUBLE_EQ(l.value(4).toDouble(), -750);
    // A fixed text for the other side of the entry, not the name stored on account 18. On the
    // debit line the same column holds the asset's name.
    EXPECT_EQ(l.value(5).toString(), "Depriciation");
    // Built from the rate text as it was passed in, so 7.5 stays 7.5.
    EXPECT_EQ(l.value(6).toString(), "Dep @ 7.5");
    EXPECT_EQ(l.value(7).toString(), "Dep @ 7.5");
    EXPECT_EQ(l.value(8).toString(), "7");
    EXPECT_EQ(l.value(9).toString(), "RAVI");
    EXPECT_EQ(l.value(10).toString(), "Journal");
    // The account's group and parent group are copied onto the line, 4 and 4 for the asset; the
    // debit line carries group 25.
    EXPECT_EQ(l.value(11).toLongLong(), 4);
    EXPECT_EQ(l.value(12).toLongLong(), 4);
    ASSERT_TRUE(l.next());
    EXPECT_EQ(l.value(0).toLongLong(), 18);
    EXPECT_EQ(l.value(1).toString(), "Depreciation");
    EXPECT_EQ(l.value(3).toString(), "D");
    EXPECT_DOUBLE_EQ(l.value(4).toDouble(), 750);
    EXPECT_EQ(l.value(5).toString(), "Machine");
    EXPECT_EQ(l.value(6).toString(), "Dep @ 7.5");
    EXPECT_EQ(l.value(11).toLongLong(), 25);
    EXPECT_EQ(l.value(13).toString(), "2026-03-31");
    // Exactly two lines belong to the voucher.
    EXPECT_FALSE(l.next());

    for (const Posted &p : posted)
        EXPECT_TRUE(VoucherStore::VoucherTotals(gCompanyDb, p.voucherId).balanced());
    // Both assets and the depreciation account must agree with a fresh sum, since posting changes
    // all three.
    for (qint64 id : {50, 51, 18})
        EXPECT_DOUBLE_EQ(stored(id), direct(id)) << id;
    // 750 + 400, both debited to account 18.
    EXPECT_DOUBLE_EQ(stored(18), 1150);
    EXPECT_EQ(PostedMessage(int(posted.size())), "2 Entries Posted Sucessfully");

    // A chart drawn later counts the journal in "Sold"; one on its own date does not.
    const QDate half(2025, 10, 1);
    EXPECT_EQ(rowOf(DepreciationChart(gCompanyDb, kDate, half), 50)->cells[Sold], "0.00");
    // The 750.00 credit is dated 31 March 2026 and counts from 1 April. A chart for the posting
    // date itself therefore keeps the figures it was posted from.
    EXPECT_EQ(rowOf(DepreciationChart(gCompanyDb, kDate.addDays(1), half), 50)->cells[Sold], "750.00");
}

TEST_F(DepreciationJournal, RowsWithoutDepreciationArePassedOver)
{
    // Zero, a negative amount, and 0.004, which is above zero but rounds to 0.00 at two decimals.
    // A plain test for more than zero would post the third one.
    const QList<PostRow> rows{PostRow{0, 50, "Machine", "7.5", "0.00"}, PostRow{1, 51, "Furniture", "10", "-5.00"},
                              PostRow{2, 51, "Furniture", "10", "0.004"}};
    EXPECT_TRUE(PostDepreciation(gCompanyDb, rows, kDate, "1", "ADMIN").isEmpty());
    EXPECT_TRUE(PostDepreciation(gCompanyDb, {}, kDate, "1", "ADMIN").isEmpty());
    // The two vouchers the fixture added, and no more.
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher").toInt(), 2);
    EXPECT_EQ(PostedMessage(0), "0 Entries Posted Sucessfully");
}

TEST_F(DepreciationJournal, MissingAccountsAndFailuresLeaveNoVoucher)
{
    // Taken before the first attempt as text, so a single comparison covers the stored balance of
    // every account.
    const std::string before = QueryRows(gCompanyDb, "SELECT AccountID, Amount1 FROM Account ORDER BY AccountID");
    // Run after each failed attempt. It expects the fixture's two vouchers, an empty ledger and
    // unchanged balances, so one transaction has to cover the whole list and not each row.
    auto nothingWritten = [&](const char *what) {
        EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher").toInt(), 2) << what;
        EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Ledger").toInt(), 0) << what;
        EXPECT_EQ(QueryRows(gCompanyDb, "SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"), before) << what;
    };

    // The second asset has gone: the first voucher is undone too.
    QList<PostRow> rows = twoRows();
    // No account has this number. It sits in the second row so that the first voucher has work to
    // undo.
    rows[1].accountId = 999;
    EXPECT_THROW(PostDepreciation(gCompanyDb, rows, kDate, "1", "ADMIN"), VoucherStore::VoucherError);
    nothingWritten("missing asset");

    // A failure while the second voucher is written.
    gCompanyDb.exec("CREATE TRIGGER depreciation_test_fail BEFORE INSERT ON Voucher WHEN NEW.VchNo = 43 "
                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // A failing statement surfaces as DbError, while a missing account raises VoucherError. Number
    // 43 is the second voucher only because the attempt before gave back 42; had that voucher
    // stayed, the trigger would have hit the first row.
    EXPECT_THROW(PostDepreciation(gCompanyDb, twoRows(), kDate, "1", "ADMIN"), DbError);
    // Dropped before the last case, which has to fail for want of the account alone.
    gCompanyDb.exec("DROP TRIGGER depreciation_test_fail");
    nothingWritten("failure at the second voucher");

    // No depreciation account.
    gCompanyDb.exec("UPDATE Account SET AccountID = 1018 WHERE AccountID = 18");
    EXPECT_THROW(PostDepreciation(gCompanyDb, twoRows(), kDate, "1", "ADMIN"), VoucherStore::VoucherError);
    // The number is restored before the comparison, because the snapshot lists accounts by number
    // and would differ otherwise.
    gCompanyDb.exec("UPDATE Account SET AccountID = 18 WHERE AccountID = 1018");
    nothingWritten("no account 18");
}

TEST_F(DepreciationJournal, PostingIsRefusedOutsideTheYearUnderAFreezeOrWithoutTheRight)
{
    // An ordinary date in the open year passes without a message, which gives the counts below
    // their starting point of zero.
    EXPECT_TRUE(PostingAllowed(kDate));
    EXPECT_TRUE(MsgBox::History().empty());

    // One day past the end of the year.
    EXPECT_FALSE(PostingAllowed(QDate(2026, 4, 1)));
    // Each refusal adds exactly one message, so the count also shows that no single call reports
    // two reasons.
    EXPECT_EQ(MsgBox::History().size(), 1u);

    gFreezeJournalDate = QDate(2026, 3, 31);
    // The freeze includes its own date: a freeze up to 31 March 2026 refuses 31 March 2026.
    EXPECT_FALSE(PostingAllowed(kDate));
    EXPECT_EQ(MsgBox::History().size(), 2u);
    // Lifted again so that the next refusal can come only from the user's rights.
    gFreezeJournalDate = QDate();

    // Only the right to add is withheld; with the others granted, a check of the wrong column
    // would let the clerk post.
    gCompanyDb.exec("INSERT INTO UserProfile (Position1, Entry, View1, Add1, Modify1, Delete1, Print1) "
                    "VALUES ('CLERK', 'Account Voucher', 'Y', 'N', 'Y', 'Y', 'Y')");
    gUserPosition = QStringLiteral("CLERK");
    EXPECT_FALSE(PostingAllowed(kDate));
    EXPECT_EQ(MsgBox::History().size(), 3u);
    gCompanyDb.exec("UPDATE UserProfile SET Add1 = 'Y' WHERE Position1 = 'CLERK'");
    // The change takes effect on the next call, so the rights are read each time and not
    // remembered.
    EXPECT_TRUE(PostingAllowed(kDate));
}

// ---- print and workbook -----------------------------------------------------

TEST_F(DepreciationBooks, PrintStagesOnlyRowsWithDepreciation)
{
    // Makes a row with fixed figures in the chart's column order; only the number, the name and
    // the depreciation vary.
    auto row = [](qint64 id, const char *name, const char *dep) {
        ChartRow r;
        r.accountId = id;
        r.cells = QStringList{QString::number(id), name,     "100 Dr.", "1000.00", "500.00", "1600.00",
                              "0.00",              "1600.00", "10",     dep,       "1500.00"};
        return r;
    };
    // Of these five only B and E have depreciation above zero; the negative C is dropped along
    // with the zeros.
    const QList<ChartRow> rows{row(1, "A", "0.00"), row(2, "B", "100.00"), row(3, "C", "-5.00"), row(4, "D", "0.00"),
                               row(5, "E", "25.50")};
    // Filled by hand so that it does not match the rows: five purchases of 1000.00 stand against a
    // total of 1000.00. Staging has to copy these texts and not add up the rows it prints.
    Totals t;
    t.opValue = "500.00";
    t.addition = "1000.00";
    t.add1 = "500.00";
    t.total = "8000.00";
    t.sold = "0.00";
    t.depreciation = "125.50";
    t.balance = "7874.50";
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, DutyType) VALUES ('Test Tailors', '24ABCDE1234F1Z5')");
    EXPECT_EQ(StageChart(gCatalogDb, gCompanyDb, rows, t, QDate(2026, 3, 31)), 2);
    QSqlQuery q = gCatalogDb.query("SELECT N1, t1, t2, t9, t10, T16, T17, t18, T19, T20, t21, T22, t23, T24, T25, c1, c7, "
                                   "T7 FROM Printing ORDER BY N1");
    ASSERT_TRUE(q.next());
    // The numbers 2 and 5 are kept with their gap and not renumbered 1 and 2 after the filter.
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), "B");
    EXPECT_EQ(q.value(2).toString(), "100 Dr.");
    EXPECT_EQ(q.value(3).toString(), "100.00");
    EXPECT_EQ(q.value(4).toString(), "1500.00");
    EXPECT_EQ(q.value(5).toString(), "DEPRICIATION CHART AS ON ");
    EXPECT_EQ(q.value(6).toString(), "31-03-2026");
    EXPECT_EQ(q.value(7).toString(), "500.00");
    EXPECT_EQ(q.value(8).toString(), "1000.00");
    EXPECT_EQ(q.value(9).toString(), "500.00");
    // Not one of the totals passed in but a figure worked out while staging, which is why it has
    // no decimals.
    EXPECT_EQ(q.value(10).toString(), "1500");
    EXPECT_EQ(q.value(11).toString(), "8000.00");
    EXPECT_EQ(q.value(12).toString(), "0.00");
    EXPECT_EQ(q.value(13).toString(), "125.50");
    EXPECT_EQ(q.value(14).toString(), "7874.50");
    EXPECT_EQ(q.value(15).toString(), "Test Tailors");
    // Taken from the company's DutyType column.
    EXPECT_EQ(q.value(16).toString(), "24ABCDE1234F1Z5");
    EXPECT_EQ(q.value(17).toString(), "1600.00");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 5);
    EXPECT_FALSE(q.next());

    // A chart without depreciation stages nothing and empties the table.
    EXPECT_EQ(StageChart(gCatalogDb, gCompanyDb, {row(1, "A", "0.00")}, Totals{}, QDate(2026, 3, 31)), 0);
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 0);
}

TEST_F(DepreciationBooks, WorkbookHoldsEveryRowWithoutTheIdColumn)
{
    asset(50, "Machine", 10000, "D", 15);
    // A rate of 0 keeps this asset off the printed chart, but the workbook still lists it.
    asset(51, "Bare Land", 500, "D", 0);
    const Chart c = DepreciationChart(gCompanyDb, kEnd, kHalf);
    const QString path = home() + QStringLiteral("/chart.xlsx");
    WriteChartWorkbook(path, QStringLiteral("Test Tailors"), c.rows, kEnd);
    XlsxReader x(path);
    EXPECT_EQ(x.text(1, 1), "Test Tailors");
    EXPECT_EQ(x.text(2, 1), "DEPRICATION CHART AS ON 31-03-2024");
    // Ten headings for a chart row of eleven cells, because the account number is left out.
    const QStringList heads{"Account", "Op Bal", "Purchase Bef.", "Purchase Aft.", "Total",
                            "Sold",    "Net",    "Dep. @",        "Dep. Amt",      "Balance"};
    // The reader counts columns from 1, the list from 0.
    for (int col = 0; col < heads.size(); ++col)
        EXPECT_EQ(x.text(3, col + 1), heads[col]);
    // Two titles, the headings and two assets.
    EXPECT_EQ(x.usedRowCount(), 5);
    EXPECT_EQ(x.text(4, 1), "Bare Land");
    // The figures are numbers a spreadsheet sums, a balance's debit positive.
    const auto figure = [&x](int r, int c) {
        // Returns -1 for a cell that is not a number, so an amount written as text fails the
        // checks below even if it reads 0.00.
        return x.cell(r, c).kind == XlsxCell::Kind::Number ? x.cell(r, c).number : -1.0;
    };
    EXPECT_EQ(figure(4, 9), 0.0);
    EXPECT_EQ(x.text(5, 1), "Machine");
    // The chart's cell reads 10000 Dr.; the workbook has to drop the side and write the bare
    // number.
    EXPECT_EQ(figure(5, 2), 10000.0);
    // 10000 less 15 per cent, 1500.
    EXPECT_EQ(figure(5, 10), 8500.0);
    // The title ranges and the colour are looked up in the raw XML inside the workbook, as the
    // checks through the reader cover only cell contents and the row count.
    const QByteArray sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("A1:I1"));
    EXPECT_TRUE(sheet.contains("A2:I2"));
    EXPECT_TRUE(ZipEntry(path, "xl/styles.xml").contains("FF308DB1"));

    // An empty chart: the two titles and the headings.
    const QString empty = home() + QStringLiteral("/empty.xlsx");
    WriteChartWorkbook(empty, QStringLiteral("Test Tailors"), {}, kEnd);
    // Having no rows is not an error: the file is still written, without a line for data.
    EXPECT_EQ(XlsxReader(empty).usedRowCount(), 3);
}

}  // namespace depreciation_test
