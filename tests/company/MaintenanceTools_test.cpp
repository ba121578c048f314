// The data maintenance runs: freeze settings, the balance rewrite, the
// voucher count and unused items, the diagnostic runs and their repair.
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/FreezeSettings.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modUpdateMasterBalance.h"
#include "company/MaintenanceTools.h"
#include "masters/AccountMaster.h"
#include "support/BooksGenerator.h"
#include "support/TestEnv.h"

namespace {

// ISO form is yyyy-MM-dd, so dates stored as text sort and compare in calendar order, the same
// form as the literal '2024-01-01' used further down.
QString iso(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

// A test starts with no ledger lines and no vouchers but with whatever other rows the base fixture
// put in the company. Tests that compare whole lists or counts of another table therefore empty
// that table first.
class Maintenance : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this check
        // the deletes below would still run on a company that was not set up.
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyDb.exec("DELETE FROM Ledger");
        gCompanyDb.exec("DELETE FROM Voucher");
    }
    // Writes the Voucher row alone. The matching ledger lines come from line(), so a test can make
    // a voucher without lines, or lines without a voucher, by calling just one of the two.
    void voucher(qint64 id, const QDate &date, const QString &kind, const QVariant &subType = QString())
    {
        gCompanyDb.exec("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, SubType) VALUES (?,?,?,?)",
                        {id, iso(date), kind, subType});
    }
    // The signed amount1 fills three columns: -20.0 is stored as Amount 20, DC "C" and Amount1
    // -20, and zero counts as a debit. on5 is 0 for the main books and 1 for the second books; an
    // empty QVariant stores NULL.
    void line(qint64 voucherId, qint64 accountId, const QString &name, const QDate &date, double amount1,
              const QVariant &on5 = 0, const QString &kind = QStringLiteral("Journal"))
    {
        gCompanyDb.exec("INSERT INTO Ledger (VoucherID, AccountID, AccountName, EntryDate, Amount, DC, Amount1, ON5, TranType) "
                        "VALUES (?,?,?,?,?,?,?,?,?)",
                        {voucherId, accountId, name, iso(date), qAbs(amount1), amount1 >= 0 ? "D" : "C", amount1, on5, kind});
    }
    // The opening is given unsigned, with its side in dc. Both are QVariant so that a test can
    // store NULL as well as an empty string. The stored balance Amount1 starts at 0, so a later
    // value in it was written by the code under test or by the test itself.
    void account(qint64 id, const QString &name, const QVariant &opBal, const QVariant &dc, const QVariant &gstin = QVariant())
    {
        gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, OpBal, DC, OT21, Amount1) VALUES (?,?,?,?,?,0)",
                        {id, name, opBal, dc, gstin});
    }
    double stored(qint64 id) { return gCompanyDb.scalar("SELECT Amount1 FROM Account WHERE AccountID = ?", {id}).toDouble(); }
    qint64 count(const QString &sql, const QVariantList &p = {}) { return gCompanyDb.scalar(sql, p).toLongLong(); }
};

// ---- freeze ----------------------------------------------------------------

TEST_F(Maintenance, FreezeStartsClearWithThePickersOnTheYearsEnd)
{
    // The accounts and items switches have no date of their own, which is why six flags are
    // checked but four dates. The year of the test company ends on 31 March 2026.
    const auto r = FreezeSettings::Read(gCompanyDb);
    EXPECT_FALSE(r.sale || r.accounts || r.items || r.payment || r.bank || r.journal);
    for (const QDate &d : {r.saleDate, r.paymentDate, r.bankDate, r.journalDate})
        EXPECT_EQ(d, QDate(2026, 3, 31));
}

TEST_F(Maintenance, AppliedFreezeRefusesUpToItsDayAndHoldsAfterANewLogin)
{
    // Apply takes a whole row, so the tests read the current one first and change just the fields
    // they mean to change.
    FreezeSettings::Row r = FreezeSettings::Read(gCompanyDb);
    r.sale = true;
    r.saleDate = QDate(2025, 3, 31);
    r.bank = true;
    r.bankDate = QDate(2026, 6, 30);  // after the year's end: the whole year
    FreezeSettings::Apply(gCompanyDb, r);

    // The check functions return true when the date is open. The frozen day itself is closed: with
    // sales frozen to 31 March 2025, that day is refused and 1 April passes. The bank date lies
    // past the year's end, so both the first and the last day of the year are refused. Payment and
    // journal were not ticked and stay open.
    struct Case {
        bool (*check)(const QDate &);
        QDate date;
        bool open;
    } cases[] = {
        {CheckSaleFreeze, QDate(2025, 3, 31), false},   {CheckSaleFreeze, QDate(2025, 4, 1), true},
        {CheckBankFreeze, QDate(2026, 3, 31), false},   {CheckBankFreeze, QDate(2025, 4, 1), false},
        {CheckPaymentFreeze, QDate(2025, 4, 1), true},  {CheckJournalFreeze, QDate(2025, 4, 1), true},
    };
    // The same table runs twice, first on the globals set by Apply and then on those read back
    // from the database, so both ways of filling them must give the same answers.
    auto run = [&](const char *when) {
        for (const Case &c : cases)
            EXPECT_EQ(c.check(c.date), c.open) << when << " " << c.date.toString().toStdString();
    };
    run("after Apply");
    // A new login reads the stored row.
    gFreezeSaleDate = gFreezeBankDate = QDate();
    // The two globals were just emptied, so the second run can pass only if this call restores
    // them from the stored row.
    ASSERT_TRUE(LoadFreezeDates(gCompanyDb));
    run("after a new login");
    EXPECT_EQ(gFreezeSaleDate, QDate(2025, 3, 31));
}

TEST_F(Maintenance, UntickingFreesAtOnceAndKeepsTheOldDate)
{
    FreezeSettings::Row r = FreezeSettings::Read(gCompanyDb);
    r.journal = true;
    r.journalDate = QDate(2025, 9, 30);
    FreezeSettings::Apply(gCompanyDb, r);
    // Shows that the freeze is in force before it is lifted; otherwise the open result after
    // unticking would prove nothing.
    EXPECT_FALSE(CheckJournalFreeze(QDate(2025, 9, 1)));
    r.journal = false;
    r.journalDate = QDate(2025, 12, 31);  // a changed picker of an unticked kind is not stored
    FreezeSettings::Apply(gCompanyDb, r);
    EXPECT_TRUE(CheckJournalFreeze(QDate(2025, 9, 1)));
    // An invalid date in the global means no freeze, so unticking has to clear the global even
    // though the date stays in the row.
    EXPECT_FALSE(gFreezeJournalDate.isValid());
    const auto back = FreezeSettings::Read(gCompanyDb);
    EXPECT_FALSE(back.journal);
    // The stored date is still 30 September, neither emptied nor replaced by the 31 December of
    // the unticked picker.
    EXPECT_EQ(back.journalDate, QDate(2025, 9, 30));
    // The switch is stored apart from its date, as the text N in OT6.
    EXPECT_EQ(gCompanyDb.scalar("SELECT OT6 FROM FinancialYear").toString(), QStringLiteral("N"));
}

TEST_F(Maintenance, TheReturnsQuestionFreezesSalesOnly)
{
    FreezeSettings::FreezeSalesUpTo(gCompanyDb, QDate(2025, 6, 30));
    const auto r = FreezeSettings::Read(gCompanyDb);
    EXPECT_TRUE(r.sale);
    EXPECT_EQ(r.saleDate, QDate(2025, 6, 30));
    EXPECT_FALSE(r.payment || r.bank || r.journal || r.accounts || r.items);
    EXPECT_EQ(gFreezeSaleDate, QDate(2025, 6, 30));
}

TEST_F(Maintenance, AFailedApplyLeavesRowAndGlobalsAsTheyWere)
{
    FreezeSettings::Row r = FreezeSettings::Read(gCompanyDb);
    r.payment = true;
    r.paymentDate = QDate(2025, 5, 31);
    // This first Apply has to succeed before the trigger exists. It gives the test a payment
    // freeze in force, which the failed Apply could wrongly remove.
    FreezeSettings::Apply(gCompanyDb, r);
    const std::string before = QueryRows(gCompanyDb, "SELECT * FROM FinancialYear");
    // RAISE(ABORT) makes SQLite fail the update with an error, which arrives here as DbError.
    gCompanyDb.exec("CREATE TRIGGER freeze_fail BEFORE UPDATE ON FinancialYear BEGIN SELECT RAISE(ABORT, 'disk'); END");
    // The failing change both lifts one freeze and sets another, so the test would notice a global
    // that was cleared too early as well as one that was set too early. Apply may let the globals
    // change only if the row was written.
    r.payment = false;
    r.sale = true;
    EXPECT_THROW(FreezeSettings::Apply(gCompanyDb, r), DbError);
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT * FROM FinancialYear"), before);
    EXPECT_EQ(gFreezePaymentDate, QDate(2025, 5, 31));
    EXPECT_FALSE(gFreezeSaleDate.isValid());
}

TEST_F(Maintenance, LockedOpeningsRefuseChangesToOpeningsOnly)
{
    account(500, "Ravi", 100.0, "D");
    // The account helper fills OpBal but not OpBal1. The opening is set to 100 there as well,
    // since that is the column the refused save is checked against below.
    gCompanyDb.exec("UPDATE Account SET OpBal1 = 100, AccountsGroupID = 16 WHERE AccountID = 500");
    FreezeSettings::Row r = FreezeSettings::Read(gCompanyDb);
    r.accounts = true;
    FreezeSettings::Apply(gCompanyDb, r);
    // The switch changes no date check.
    EXPECT_FALSE(gFreezeSaleDate.isValid() || gFreezePaymentDate.isValid() || gFreezeBankDate.isValid() ||
                 gFreezeJournalDate.isValid());
    EXPECT_TRUE(FreezeSettings::AccountOpeningsFrozen(gCompanyDb));
    EXPECT_FALSE(FreezeSettings::ItemOpeningsFrozen(gCompanyDb));

    auto form = AccountMaster::LoadAccount(gCompanyDb, 500);
    // Fatal on purpose: the lines below dereference form.
    ASSERT_TRUE(form);
    (*form)[QStringLiteral("txtAccountName")] = QStringLiteral("Ravi Kumar");
    EXPECT_TRUE(AccountMaster::SaveAccount(gCompanyDb, *form, false).ok);  // opening unchanged
    (*form)[QStringLiteral("txtOpBal")] = QStringLiteral("150");
    // The opening goes from 100 to 150 here. The same form with just a new name was accepted
    // above, so it is the changed amount that causes the refusal.
    const auto refused = AccountMaster::SaveAccount(gCompanyDb, *form, false);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, FreezeSettings::AccountOpeningsRefusal());
    // A refused save must leave the stored opening alone: still 100, not the 150 from the form.
    EXPECT_EQ(gCompanyDb.scalar("SELECT OpBal1 FROM Account WHERE AccountID = 500").toDouble(), 100.0);
    (*form)[QStringLiteral("txtAccountName")] = QStringLiteral("New Party");
    // The form still carries the opening of 150. With true as the last argument it is saved as a
    // new account, and there the opening itself is refused, since there is no earlier value it
    // could match.
    EXPECT_FALSE(AccountMaster::SaveAccount(gCompanyDb, *form, true).ok);  // a new account with an opening
}

// ---- update master ---------------------------------------------------------

TEST_F(Maintenance, UpdateMasterCountsMainLinesUpToTodayFromTheSignedOpening)
{
    const QDate today(2025, 8, 10);
    // The clock is set for the whole process and not just for this test, so the test ends by
    // setting a null time. The checks in between are EXPECT and not ASSERT, so a failed one does
    // not skip that last step.
    Clock::setNow(QDateTime(today, QTime(11, 0)));
    account(501, "Debit side", 100.0, "D");
    account(502, "Credit side", 100.0, "C");
    account(503, "Empty side", 40.0, "");
    account(504, "No side", 40.0, QVariant());
    account(505, "No opening", QVariant(), "D");
    line(1, 501, "Debit side", today, 10.0);
    line(2, 501, "Debit side", today.addDays(1), 1000.0);  // tomorrow
    line(3, 501, "Debit side", today, 5.0, 1);             // the second books
    line(4, 501, "Debit side", today, 2.5, QVariant());    // empty ON5 counts
    line(5, 502, "Credit side", today.addDays(-30), -20.0);
    const int written = UpdateAllBalancesChecked(gCompanyDb, Clock::today());
    // The result counts all accounts, including those that came with the company and those without
    // a ledger line, such as 503.
    EXPECT_EQ(written, count("SELECT count(*) FROM Account"));
    // Account 501 gives 100 + 10 + 2.5 = 112.5, without the 1000 of tomorrow and the 5 of the
    // second books. Account 502 gives -100 - 20 = -120. A side other than "D", whether empty or
    // NULL, counts as credit, so 503 and 504 turn 40 into -40. A NULL opening counts as 0.
    const struct {
        qint64 id;
        double expected;
    } cases[] = {{501, 112.5}, {502, -120.0}, {503, -40.0}, {504, -40.0}, {505, 0.0}};
    for (const auto &c : cases)
        EXPECT_EQ(stored(c.id), c.expected) << c.id;
    // A second run agrees; on the next day the line of tomorrow counts.
    UpdateAllBalancesChecked(gCompanyDb, Clock::today());
    // The run starts from the opening and not from the stored balance. If it added to the old
    // result, the second run would give 125 instead of 112.5.
    EXPECT_EQ(stored(501), 112.5);
    Clock::setNow(QDateTime(today.addDays(1), QTime(9, 0)));
    UpdateAllBalancesChecked(gCompanyDb, Clock::today());
    // On 11 August the line of 1000 is no longer in the future: 112.5 + 1000 = 1112.5.
    EXPECT_EQ(stored(501), 1112.5);
    Clock::setNow(QDateTime());
}

TEST_F(Maintenance, AFailedUpdateMasterRollsEveryAccountBack)
{
    account(501, "A", 100.0, "D");
    account(502, "B", 50.0, "D");
    // 7 is a marker that differs from the balances the run would write, 100 and 50, so an account
    // that was updated and not rolled back shows up.
    gCompanyDb.exec("UPDATE Account SET Amount1 = 7");
    // The trigger refuses account 502 alone, so other accounts may already have been written when
    // the run fails. Those writes have to be undone too.
    gCompanyDb.exec("CREATE TRIGGER upd_fail BEFORE UPDATE OF Amount1 ON Account WHEN NEW.AccountID = 502 "
                    "BEGIN SELECT RAISE(ABORT, 'disk'); END");
    EXPECT_THROW(UpdateAllBalancesChecked(gCompanyDb, QDate(2025, 8, 1)), DbError);
    EXPECT_EQ(count("SELECT count(*) FROM Account WHERE Amount1 <> 7"), 0);
}

// ---- rewrite books ---------------------------------------------------------

TEST_F(Maintenance, CountGroupsThePeriodsVouchersByKindAndSubKind)
{
    // Both ends belong to the period: vouchers 1 and 2 lie on them and are counted, while 8 and 9
    // lie one day outside.
    const QDate from(2025, 5, 1), to(2025, 5, 31);
    EXPECT_TRUE(RewriteBooks::CountByKind(gCompanyDb, from, to).isEmpty());
    voucher(1, from, "Sale", "Target");
    voucher(2, to, "Sale", "GST Entry");
    voucher(3, QDate(2025, 5, 15), "Sale", "Target");
    voucher(4, QDate(2025, 5, 15), "Payment", QVariant());  // missing and empty sub-kinds are one group
    voucher(5, QDate(2025, 5, 16), "Payment", "");
    // Both challan clearing kinds lie inside the period but are left out of the result.
    voucher(6, QDate(2025, 5, 16), "Clear Sale Challan");
    voucher(7, QDate(2025, 5, 16), "Clear Purchase Challan");
    voucher(8, from.addDays(-1), "Sale", "Target");
    voucher(9, to.addDays(1), "Receipt");
    const auto rows = RewriteBooks::CountByKind(gCompanyDb, from, to);
    // Of the nine vouchers two are out of the period and two are challan clearings. The other five
    // form three groups of 2, 1 and 2, ordered by kind and then by sub-kind. The check is fatal
    // because the loop below indexes the rows.
    ASSERT_EQ(rows.size(), 3);
    const struct {
        const char *kind, *sub;
        qint64 n;
    } expected[] = {{"Payment", "", 2}, {"Sale", "GST Entry", 1}, {"Sale", "Target", 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].kind, QString::fromLatin1(expected[i].kind));
        EXPECT_EQ(rows[i].subType, QString::fromLatin1(expected[i].sub));
        EXPECT_EQ(rows[i].count, expected[i].n);
    }
    EXPECT_TRUE(RewriteBooks::CountByKind(gCompanyDb, to, from).isEmpty());  // a reversed period
}

TEST_F(Maintenance, MismatchListFindsVouchersThatDoNotBalance)
{
    const QDate d(2025, 6, 5);
    voucher(1, d, "Journal");
    line(1, 1, "Cash", d, 100.0);
    line(1, 4, "Sales", d, -100.0);
    voucher(2, d, "Journal");
    line(2, 1, "Cash", d, 100.01);
    line(2, 4, "Sales", d, -100.0);
    voucher(3, d.addDays(40), "Journal");  // out of the period
    line(3, 1, "Cash", d.addDays(40), 5.0);
    voucher(4, d, "Journal");  // noise below the paisa
    // In doubles 0.1 + 0.2 - 0.3 is about 5.6e-17 and not zero. The difference has to be rounded
    // before the comparison, or voucher 4 would be listed.
    line(4, 1, "Cash", d, 0.1 + 0.2);
    line(4, 4, "Sales", d, -0.3);
    const auto rows = RewriteBooks::Mismatches(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].voucherId, 2);
    EXPECT_EQ(rows[0].lines, 2);
    // An exact comparison works because the difference comes back rounded; the plain double result
    // of 100.01 - 100 is slightly more than 0.01.
    EXPECT_EQ(rows[0].diff, 0.01);
    EXPECT_EQ(rows[0].date, d);
    EXPECT_EQ(rows[0].kind, QStringLiteral("Journal"));
}

TEST_F(Maintenance, UnusedItemsGoWithTheirBatchesAndMeasurementRows)
{
    gCompanyDb.exec("DELETE FROM Inventory");
    gCompanyDb.exec("DELETE FROM Batch");
    gCompanyDb.exec("DELETE FROM Items1");
    gCompanyDb.exec("DELETE FROM Items");
    // One reason is enough to keep an item. Item 1 has no opening but is named by a line, 3 has an
    // opening quantity of 5, and 4 has just the second books' value of 120. Zero and NULL both
    // count as no opening, so 2 and 5 go.
    const struct {
        qint64 id;
        bool line;          // named by an item line
        QVariant opStock;   // opening quantity of its batch
        QVariant myValue;   // second books' opening value
        bool survives;
    } items[] = {
        {1, true, 0.0, 0.0, true},        {2, false, 0.0, QVariant(), false}, {3, false, 5.0, 0.0, true},
        {4, false, QVariant(), 120.0, true}, {5, false, QVariant(), QVariant(), false},
    };
    for (const auto &i : items) {
        gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName) VALUES (?, ?)", {i.id, QStringLiteral("Item %1").arg(i.id)});
        gCompanyDb.exec("INSERT INTO Batch (ItemID, OpStock, OpStockAlt) VALUES (?, ?, ?)", {i.id, i.opStock, i.myValue});
        gCompanyDb.exec("INSERT INTO Items1 (ItemID) VALUES (?)", {i.id});
        // The line is dated before the current year and its voucher 77 does not exist. It still
        // keeps the item, so use is judged by the item id alone, without regard to period or
        // voucher.
        if (i.line)
            gCompanyDb.exec("INSERT INTO Inventory (VoucherID, ItemID, EntryDate) VALUES (77, ?, '2024-01-01')", {i.id});
    }
    EXPECT_EQ(RewriteBooks::UnusedItems(gCompanyDb), (QList<qint64>{2, 5}));
    EXPECT_EQ(RewriteBooks::DeleteUnusedItems(gCompanyDb), 2);
    // The three tables must agree for each item: a deleted item leaves no batch or measurement row
    // behind, and a kept one loses none.
    for (const auto &i : items) {
        const qint64 expected = i.survives ? 1 : 0;
        for (const char *table : {"Items", "Batch", "Items1"})
            EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1 WHERE ItemID = ?").arg(QLatin1String(table)), {i.id}),
                      expected)
                << table << " " << i.id;
    }
    EXPECT_EQ(RewriteBooks::DeleteUnusedItems(gCompanyDb), 0);  // nothing left to delete
}

TEST_F(Maintenance, AFailedItemDeletionKeepsEveryItem)
{
    gCompanyDb.exec("DELETE FROM Inventory");
    gCompanyDb.exec("DELETE FROM Batch");
    gCompanyDb.exec("DELETE FROM Items");
    for (int id : {1, 2, 3}) {
        gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName) VALUES (?, 'x')", {id});
        gCompanyDb.exec("INSERT INTO Batch (ItemID) VALUES (?)", {id});
    }
    // Items 1 and 2 can be deleted without error, so the failure at item 3 may come after real
    // deletions. The counts of 3 in both tables show that these were rolled back.
    gCompanyDb.exec("CREATE TRIGGER items_fail BEFORE DELETE ON Items WHEN OLD.ItemID = 3 BEGIN SELECT RAISE(ABORT, 'disk'); END");
    EXPECT_THROW(RewriteBooks::DeleteUnusedItems(gCompanyDb), DbError);
    EXPECT_EQ(count("SELECT count(*) FROM Items"), 3);
    EXPECT_EQ(count("SELECT count(*) FROM Batch"), 3);
}

// ---- self diagnostic -------------------------------------------------------

QStringList texts(const QList<SelfDiagnostic::Row> &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r.text;
    return out;
}

TEST_F(Maintenance, AccountRunListsBadNumbersMissingSidesAndLooseLedgerLines)
{
    // The whole list is compared below, so the accounts that came with the company must not add
    // findings of their own.
    gCompanyDb.exec("DELETE FROM Account");
    // The three numbers have 15, 14 and 16 characters. Just the 15 pass; an empty or NULL number
    // is not reported as a bad one.
    account(1, "Fifteen", 0.0, "D", "27ABCDE1234F1Z5");
    account(2, "Fourteen", 0.0, "D", "27ABCDE1234F1Z");
    account(3, "Sixteen", 0.0, "C", "27ABCDE1234F1Z55");
    account(4, "Empty Gst", 0.0, "C", "");
    account(5, "No Side", 0.0, QVariant(), QVariant());
    account(6, "Blank Side", 0.0, "", QVariant());
    // No ledger line names account 7 or 8. Account 7 is listed because its opening is 50, account
    // 8 is not because its opening is zero.
    account(7, "Opening Unused", 50.0, "D");
    account(8, "Zero Unused", 0.0, "D");
    line(1, 1, "Fifteen", QDate(2025, 5, 1), 10.0);
    line(1, 99, "Stranger", QDate(2025, 5, 1), -10.0);  // neither id nor name known
    const auto rows = SelfDiagnostic::AccountRun(gCompanyDb);
    // Headings appear even where nothing follows from the data alone, so positions matter.
    // Stranger is listed twice, once because id 99 is unknown and once because the name is. Blank
    // Side (6) stands before No Side (5), so the findings are not in id order.
    const QStringList expected = {
        "Checking Account Masters",
        "Checking GST Numbers",
        "     Party Name :  Fourteen    |   GST Number = 27ABCDE1234F1Z",
        "     Party Name :  Sixteen    |   GST Number = 27ABCDE1234F1Z55",
        "Missing Dr./Cr. Tags",
        "Checking Missing Tag Blank Side    |   GST Number = ",
        "Checking Missing Tag No Side    |   GST Number = ",
        "Missing Account From Ledger Table",
        "Checking Missing Tag Stranger    |   Account ID = 99",
        "Missing Account Name From Ledger Table",
        "Checking Missing Tag Stranger    |   Account ID = 99",
        "Missing Account Name From Ledger Table",
        "Checking Missing Tag Opening Unused    |   Account ID = 7",
    };
    EXPECT_EQ(texts(rows), expected);
    EXPECT_EQ(rows[2].id, QStringLiteral("2"));
    EXPECT_EQ(rows[8].id, QStringLiteral("99"));
    EXPECT_EQ(rows[12].id, QStringLiteral("7"));
    EXPECT_TRUE(rows[0].bold);
    EXPECT_FALSE(rows[2].bold);
    // The ids in this run are account ids, while Repair deletes by voucher id. RepairableId gives
    // 0 for all these rows so that account 99 cannot be taken for voucher 99.
    for (const auto &r : rows)
        EXPECT_EQ(SelfDiagnostic::RepairableId(r), 0) << r.text.toStdString();
}

TEST_F(Maintenance, VoucherRunListsThePeriodsOrphansTableByTable)
{
    const QDate d(2025, 7, 3);
    voucher(10, d, "Sale", "Target");
    line(10, 1, "Cash", d, 50.0);  // has its voucher
    // No voucher 20 is ever inserted, so this line and the VAT and Inventory rows below with the
    // same id are orphans.
    line(20, 1, "Cash", d, 1500.0, 0, "Sale");
    // Also an orphan, but dated 3 October. The Ledger summary must therefore say 1 and not 2.
    line(21, 4, "Sales", d.addMonths(3), -12.5, 0, "Sale");  // outside the period
    // IGSTAmount is NULL here and AltQty is NULL in the next insert. The report prints them as
    // 0.00 and 0.
    gCompanyDb.exec("INSERT INTO VAT (VoucherID, EntryDate, TransactionType, AccountName, TaxableAmt, SGSTAmount, CGSTAmount, "
                    "IGSTAmount) VALUES (20, ?, 'Sale', 'Ravi', 1000, 25, 25, NULL)",
                    {iso(d)});
    gCompanyDb.exec("INSERT INTO Inventory (VoucherID, EntryDate, TransactionType, AccountName, ItemName, Qty, AltQty, Price) "
                    "VALUES (20, ?, 'Sale', 'Ravi', 'Shirt', 2.5, NULL, 100)",
                    {iso(d)});
    gCompanyDb.exec("DELETE FROM Ref");
    // An opening bill belongs to no voucher and carries id 0. The run lists it, but it must not be
    // offered for repair.
    gCompanyDb.exec("INSERT INTO Ref (VoucherID, EntryDate, TransactionType, AccountName, RefAmount) VALUES (0, ?, 'Opening', 'Ravi', 300)",
                    {iso(d)});
    const auto rows = SelfDiagnostic::VoucherRun(gCompanyDb, QDate(2025, 7, 1), QDate(2025, 7, 31));
    const QStringList expected = {
        "Checking All Voucher",
        "Checking ID Integrity",
        " 1 Entries Found in Ledger but these are missing in Voucher",
        "     VoucherID = 20 Date : 03-07-2025  Type : Sale  Name : Cash  Amount : 1500   Dr.",
        " 1 Entries Found in Inventory but these are missing in Voucher",
        "     VoucherID = 20 Date : 03-07-2025  Type : Sale  Name : Ravi  Item : Shirt Qty : 2.5 Alt Qty : 0 Price : 100.00",
        " 1 Entries Found in VAT but these are missing in Voucher",
        "     VoucherID = 20 Date : 03-07-2025  Type : Sale  Name : Ravi  Taxable Amt : 1000.00  SGST = 25.00  CGST = 25.00  IGST = 0.00",
        " 1 Entries Found in Ref but these are missing in Voucher",
        "     VoucherID = 0 Date : 03-07-2025  Type : Opening  Name : Ravi  Amount : 300.00",
        "Checking Duplicates Vouchers",
        "Checking 0 VoucherID in Voucher Table",
    };
    EXPECT_EQ(texts(rows), expected);
    EXPECT_TRUE(rows[2].bold);
    EXPECT_EQ(rows[2].kind, SelfDiagnostic::RowKind::Summary);
    EXPECT_EQ(SelfDiagnostic::RepairableId(rows[3]), 20);
    EXPECT_EQ(SelfDiagnostic::RepairableId(rows[9]), 0);  // the opening bills' id
    EXPECT_EQ(SelfDiagnostic::RepairableId(rows[2]), 0);

    // A period without orphans: plain summaries with the count 0.
    const auto none = SelfDiagnostic::VoucherRun(gCompanyDb, QDate(2025, 5, 1), QDate(2025, 5, 31));
    // The two opening headings, one summary for each of the four tables and the two closing
    // headings make 8. Findings add rows; an empty table still keeps its summary.
    ASSERT_EQ(none.size(), 8);
    EXPECT_EQ(none[2].text, QStringLiteral(" 0 Entries Found in Ledger but these are missing in Voucher"));
    EXPECT_FALSE(none[2].bold);
    EXPECT_EQ(none[5].text, QStringLiteral(" 0 Entries Found in Ref but these are missing in Voucher"));
}

TEST_F(Maintenance, RepairRemovesEveryRowOfItsIdAndNothingElse)
{
    const QDate d(2025, 7, 3);
    // Account 601 holds lines of 80 and 5, and its stored balance is set to 85 to match. Removing
    // voucher 30 must take off exactly the 80.
    account(601, "Ravi", 0.0, "D");
    gCompanyDb.exec("DELETE FROM Ref");
    gCompanyDb.exec("INSERT INTO Ref (VoucherID, RefAmount) VALUES (0, 300)");
    line(30, 601, "Ravi", d, 80.0);
    line(30, 1, "Cash", d, -80.0);
    line(31, 601, "Ravi", d, 5.0);
    gCompanyDb.exec("UPDATE Account SET Amount1 = 85 WHERE AccountID = 601");
    const char *tables[] = {"VoucherMaster", "Inventory", "VAT", "Ref", "Serials", "Tran1", "BillSundryTransaction",
                            "Transaction1"};
    for (const char *t : tables)
        gCompanyDb.exec(QStringLiteral("INSERT INTO %1 (VoucherID) VALUES (30)").arg(QLatin1String(t)));
    // Barcode is matched on its ItemID column and not on a VoucherID, so it is filled and checked
    // apart from the tables in the list.
    gCompanyDb.exec("INSERT INTO Barcode (ItemID) VALUES (30)");

    // Three rows that must be refused for different reasons: a heading has no id, an account
    // finding carries an account id although 30 is also an orphan voucher here, and id 0 stands
    // for the opening bills.
    SelfDiagnostic::Row heading{"Checking All Voucher", QString(), SelfDiagnostic::RowKind::Heading, true,
                                SelfDiagnostic::Run::Vouchers};
    SelfDiagnostic::Row accountFinding{"x", "30", SelfDiagnostic::RowKind::Finding, false, SelfDiagnostic::Run::Accounts};
    SelfDiagnostic::Row openingBills{"x", "0", SelfDiagnostic::RowKind::Finding, false, SelfDiagnostic::Run::Vouchers};
    for (const auto &r : {heading, accountFinding, openingBills})
        EXPECT_EQ(SelfDiagnostic::Repair(gCompanyDb, r).outcome, SelfDiagnostic::RepairOutcome::NotRepairable);
    EXPECT_EQ(count("SELECT count(*) FROM Ref WHERE VoucherID = 0"), 1);
    // The refused calls must not have deleted anything, above all not for the account finding,
    // whose id matches these two lines.
    EXPECT_EQ(count("SELECT count(*) FROM Ledger WHERE VoucherID = 30"), 2);

    const SelfDiagnostic::Row orphan{"x", "30", SelfDiagnostic::RowKind::Finding, false, SelfDiagnostic::Run::Vouchers};
    const auto result = SelfDiagnostic::Repair(gCompanyDb, orphan);
    EXPECT_EQ(result.outcome, SelfDiagnostic::RepairOutcome::Deleted);
    for (const char *t : tables)
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1 WHERE VoucherID = 30").arg(QLatin1String(t))), 0) << t;
    EXPECT_EQ(count("SELECT count(*) FROM Ledger WHERE VoucherID = 30"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Barcode WHERE ItemID = 30"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Ledger WHERE VoucherID = 31"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Ref WHERE VoucherID = 0"), 1);
    EXPECT_EQ(stored(601), 5.0);  // the stored balance loses the removed line

    // An id that has a voucher again is left alone.
    voucher(31, d, "Journal");
    // A listed row can be out of date by the time it is repaired. Repair looks for the voucher
    // again and answers VoucherExists instead of deleting the lines of a saved voucher.
    const SelfDiagnostic::Row saved{"x", "31", SelfDiagnostic::RowKind::Finding, false, SelfDiagnostic::Run::Vouchers};
    EXPECT_EQ(SelfDiagnostic::Repair(gCompanyDb, saved).outcome, SelfDiagnostic::RepairOutcome::VoucherExists);
    EXPECT_EQ(count("SELECT count(*) FROM Ledger WHERE VoucherID = 31"), 1);
}

// ---- on generated books ----------------------------------------------------

class MaintenanceBooks : public CompanyTest {};

// Sums straight from the tables: opening by side plus the main books' lines.
std::string directBalances()
{
    // As in the update, a side other than D counts as credit. There is no date limit here, so the
    // result equals the stored balances only when no line lies after today.
    return QueryRows(gCompanyDb,
                     "SELECT a.AccountID, round(CASE WHEN a.DC = 'D' THEN coalesce(a.OpBal,0) ELSE -coalesce(a.OpBal,0) END "
                     "+ coalesce((SELECT sum(l.Amount1) FROM Ledger l WHERE l.AccountID = a.AccountID "
                     "AND coalesce(l.ON5,0) = 0), 0), 6) AS balance FROM Account a ORDER BY a.AccountID");
}
std::string storedBalances()
{
    // Column names, rounding and order are the same as in directBalances, because the two results
    // are compared as whole texts.
    return QueryRows(gCompanyDb, "SELECT AccountID, round(Amount1, 6) AS balance FROM Account ORDER BY AccountID");
}

TEST_F(MaintenanceBooks, StoredBalancesStayTrueThroughUpdateAndRepairs)
{
    // With lines of the second books in the plan, a repair would take them off the stored balance
    // while directBalances leaves them out, and the two would drift apart.
    BooksPlan plan;
    plan.parties = 40;
    plan.vouchers = 600;
    plan.myBooksShare = 0;  // a repair moves by every line it removes
    GenerateBooks(gCompanyDb, plan);
    Clock::setNow(QDateTime(QDate(2026, 6, 1), QTime(10, 0)));  // every line is on or before today
    UpdateAllBalancesChecked(gCompanyDb, Clock::today());
    EXPECT_EQ(storedBalances(), directBalances());

    // Orphans made by deleting Voucher rows, then repaired from the run.
    gCompanyDb.exec("DELETE FROM Voucher WHERE VoucherID % 50 = 7");
    const auto rows = SelfDiagnostic::VoucherRun(gCompanyDb, QDate(2025, 4, 1), QDate(2026, 3, 31));
    int repaired = 0;
    // An orphan voucher can show up in several findings, one for each of its rows in the tables.
    // The rows were listed before the first repair, so a later one may name an id that is already
    // gone.
    for (const auto &r : rows)
        if (SelfDiagnostic::RepairableId(r) > 0 &&
            SelfDiagnostic::Repair(gCompanyDb, r).outcome == SelfDiagnostic::RepairOutcome::Deleted)
            ++repaired;
    EXPECT_GT(repaired, 5);
    // Ids of 0 are left out because those rows belong to no voucher by design.
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Ledger l WHERE l.VoucherID > 0 AND NOT EXISTS "
                                "(SELECT 1 FROM Voucher v WHERE v.VoucherID = l.VoucherID)").toLongLong(), 0);
    // The repairs adjusted the stored balances as they deleted lines; no new update run was made
    // in between.
    EXPECT_EQ(storedBalances(), directBalances());

    // A failure injected into each write leaves everything as it was.
    const std::string ledger = QueryRows(gCompanyDb, "SELECT count(*), round(sum(Amount1), 4) FROM Ledger");
    const std::string items = QueryRows(gCompanyDb, "SELECT ItemID FROM Items ORDER BY ItemID");
    // Voucher 9 is among the ids removed here, since 9 % 50 = 9. Repair therefore does not stop at
    // an existing voucher and gets as far as the failing delete.
    gCompanyDb.exec("DELETE FROM Voucher WHERE VoucherID % 50 = 9");
    const std::string vouchers = QueryRows(gCompanyDb, "SELECT count(*) FROM Voucher");
    const std::string balances = storedBalances();
    gCompanyDb.exec("CREATE TRIGGER t1 BEFORE DELETE ON Tran1 BEGIN SELECT RAISE(ABORT, 'disk'); END");
    // Accounts up to 100 can still be written, so the update may fail halfway and has something to
    // roll back.
    gCompanyDb.exec("CREATE TRIGGER t2 BEFORE UPDATE OF Amount1 ON Account WHEN NEW.AccountID > 100 BEGIN SELECT RAISE(ABORT, 'disk'); END");
    gCompanyDb.exec("CREATE TRIGGER t3 BEFORE DELETE ON Batch BEGIN SELECT RAISE(ABORT, 'disk'); END");
    // The triggers fire per row, so a delete that matches nothing would not fail. The unused item
    // with its batch sets off t3, and the Tran1 row for voucher 9 sets off t1.
    gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName) VALUES (99999, 'unused')");
    gCompanyDb.exec("INSERT INTO Batch (ItemID) VALUES (99999)");
    gCompanyDb.exec("INSERT INTO Tran1 (VoucherID) VALUES (9)");
    const std::string itemsNow = QueryRows(gCompanyDb, "SELECT ItemID FROM Items ORDER BY ItemID");
    EXPECT_THROW(UpdateAllBalancesChecked(gCompanyDb, Clock::today()), DbError);
    EXPECT_THROW(SelfDiagnostic::Repair(gCompanyDb, {"x", "9", SelfDiagnostic::RowKind::Finding, false,
                                                     SelfDiagnostic::Run::Vouchers}),
                 DbError);
    EXPECT_THROW(RewriteBooks::DeleteUnusedItems(gCompanyDb), DbError);
    EXPECT_EQ(storedBalances(), balances);
    // Count and sum were taken before the failed repair, so equal values show that any ledger
    // lines it removed came back.
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT count(*), round(sum(Amount1), 4) FROM Ledger"), ledger);
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT count(*) FROM Voucher"), vouchers);
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT ItemID FROM Items ORDER BY ItemID"), itemsNow);
    // Confirms that the extra item really was in the table, so the unchanged list above means it
    // survived the failed deletion.
    EXPECT_NE(items, itemsNow);
    Clock::setNow(QDateTime());
}

}  // namespace
