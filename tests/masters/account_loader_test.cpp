// Reopening an account for modification: the hand-over's id and context
// word, the look-up by whole name or by id, the column rules of the boxes,
// and the account master filled, saved again unchanged, and left alone when
// nothing is found.

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/ModVoucherUpdate.h"
#include "masters/frmAccounts.h"
#include "support/TestEnv.h"

namespace {

// Sets up account rows with plain SQL in the company database and checks what ModVoucherUpdate
// makes of them. The early tests call its look-up and box functions directly. The last one goes
// the way of the program: it sets gOpenContext with gOpenRecordID or gOpenRecordName, calls
// LoadAccountForEdit and then finds the frmAccounts window through Windows::Find. Those globals
// and the window carry over from one step of that test to the next, so its steps depend on their
// order. Saving is judged by comparing snapshots of the Account table taken before and after the
// click.
class AccountLoaderTest : public CompanyTest {
protected:
    QVariant value(const QString &sql, const QVariantList &p = {}) { return gCompanyDb.scalar(sql, p); }
    // Returns the value of the first pair with this name. A missing box is reported as a failure
    // as well as giving an empty string, so a check that expects "" cannot pass just because the
    // box is absent.
    QString box(const ModVoucherUpdate::AccountBoxes &b, const QString &name)
    {
        for (const auto &[k, v] : b)
            if (k == name)
                return v;
        ADD_FAILURE() << "no box " << name.toStdString();
        return {};
    }
    // Compares two snapshots column by column, naming what moved.
    void expectSame(const QList<QVariantList> &a, const QList<QVariantList> &b)
    {
        // Stops this helper, though not the calling test, when the row counts differ; without it
        // b[i] below could run past the end.
        ASSERT_EQ(a.size(), b.size());
        // Fetched for the column names alone. It selects the same columns in the same order as
        // rows(), so index c names the column being compared.
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT * FROM Account LIMIT 1"));
        const QSqlRecord rec = q.record();
        for (int i = 0; i < a.size(); ++i)
            for (int c = 0; c < a[i].size(); ++c)
                EXPECT_EQ(a[i][c].toString(), b[i][c].toString())
                    << "account " << a[i][0].toString().toStdString() << " column " << rec.fieldName(c).toStdString();
    }
    QList<QVariantList> rows()
    {
        QList<QVariantList> out;
        // The fixed order lets expectSame pair the rows of two snapshots by position.
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT * FROM Account ORDER BY AccountID"));
        while (q.next()) {
            QVariantList r;
            for (int i = 0; i < q.record().count(); ++i)
                r << q.value(i);
            out << r;
        }
        return out;
    }
};

TEST_F(AccountLoaderTest, IdsAndContextWords)
{
    // The id is the whole number the text begins with: leading blanks are skipped, "12abc" gives
    // 12, a fraction is cut off ("3.9" gives 3), and text with no leading number gives 0.
    const QList<QPair<QString, qint64>> ids = {{"12abc", 12}, {"", 0}, {"abc", 0}, {" 7", 7}, {"3.9", 3}, {"-2", -2}};
    for (const auto &[text, id] : ids)
        EXPECT_EQ(ModVoucherUpdate::RecordIdValue(text), id) << text.toStdString();
    // The context word is matched with its letter case, so "ledger" does not ask for a look-up by
    // name.
    EXPECT_TRUE(ModVoucherUpdate::LooksUpByName("Ledger", ModVoucherUpdate::kAccountNameWord));
    EXPECT_FALSE(ModVoucherUpdate::LooksUpByName("ledger", ModVoucherUpdate::kAccountNameWord));
    EXPECT_FALSE(ModVoucherUpdate::LooksUpByName("AddressBook", ModVoucherUpdate::kAccountNameWord));
    EXPECT_FALSE(ModVoucherUpdate::LooksUpByName("", ModVoucherUpdate::kAccountNameWord));
}

TEST_F(AccountLoaderTest, NamesAreFoundWholeAndTheirPatternCharactersArePlain)
{
    // Anand and Apex are there as wrong answers: "A*" read as a pattern would also fit both of
    // them, and "A?ex" would fit Apex.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName) VALUES (5001, 'Shop #1'), (5002, 'A*'), "
                                   "(5003, 'Anand'), (5004, 'D''Souza'), (5005, 'Apex')"));
    struct Case {
        const char *context;
        const char *name;
        qint64 id;
        qint64 expected;  // 0: none
    };
    // Under "Ledger" the name decides, in any letter case but whole, so "Shop" finds nothing.
    // Under other words the id decides even when the name belongs to another account: "Apex" is
    // 5005, yet with id 5003 the answer is 5003.
    const QList<Case> cases = {
        {"Ledger", "Shop #1", 0, 5001}, {"Ledger", "shop #1", 0, 5001}, {"Ledger", "A*", 0, 5002},    {"Ledger", "A?ex", 0, 0},
        {"Ledger", "d'souza", 0, 5004}, {"Ledger", "Shop", 0, 0},       {"AddressBook", "Apex", 5003, 5003},
        {"", "Apex", 5005, 5005},       {"ledger", "Apex", 5003, 5003}, {"AddressBook", "", 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ModVoucherUpdate::FindAccountForEdit(gCompanyDb, c.context, c.name, c.id).value_or(0), c.expected) << c.context << " " << c.name;
}

TEST_F(AccountLoaderTest, BoxesFollowTheColumnRules)
{
    // Columns not listed here stay unset, so the row shows what the boxes make of missing values
    // next to a few filled ones.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, DC, PartyType, OpBal, HalfYearlyDR, CreditLimit, "
                                   "Birthday, Anniversary, AnnualDR) VALUES (6001, 'Nulls', NULL, NULL, NULL, NULL, 2.5, '1990-03-05', "
                                   "'1925-01-02', 10)"));
    auto b = ModVoucherUpdate::AccountBoxesForEdit(gCompanyDb, 6001);
    ASSERT_TRUE(b.has_value());
    // A missing number shows as "0" in these boxes; txtAccountID runs through the same loop but
    // must show the real id.
    for (const char *zero : {"txtAccountID", "txtAmount1", "txtHalfYearlyDR", "txtUnderGroupID", "txtopunit", "txtopweight", "txtUCardNo"})
        EXPECT_EQ(box(*b, zero), zero == QLatin1String("txtAccountID") ? "6001" : "0") << zero;
    // These boxes stay blank when their column is NULL. The opening is one of them: a NULL OpBal
    // shows as nothing, not as "0".
    for (const char *empty : {"txtAddress2", "txtOpBal", "txtBillLimit", "txtAccountsGroupID", "cboVA9"})
        EXPECT_EQ(box(*b, empty), "") << empty;
    EXPECT_EQ(box(*b, "cboDC"), "Cr.");
    EXPECT_EQ(box(*b, "cboPartyType"), "N.A.");
    EXPECT_EQ(box(*b, "txtCreditLimit"), "2.5");
    EXPECT_EQ(box(*b, "txtAnnualDR"), "10");
    EXPECT_EQ(box(*b, "txtBirthday"), "05-Mar-90");
    // Two year digits would read back as 2025: the year is kept whole.
    EXPECT_EQ(box(*b, "txtAnniversary"), "02-Jan-1925");
    EXPECT_EQ(b->first().first, "txtAccountID");

    // Nothing but a capital "D" means the debit side. A lower-case "d", an unknown letter and the
    // NULL checked above come out as "Cr.".
    const QList<QPair<QVariant, QString>> sides = {{"D", "Dr."}, {"C", "Cr."}, {"d", "Cr."}, {"X", "Cr."}};
    for (const auto &[dc, shown] : sides) {
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET DC = ? WHERE AccountID = 6001"), {dc});
        EXPECT_EQ(box(*ModVoucherUpdate::AccountBoxesForEdit(gCompanyDb, 6001), "cboDC"), shown) << dc.toString().toStdString();
    }
    // A stored "0" stands for no party type and shows like NULL; other text is shown as stored.
    const QList<QPair<QVariant, QString>> parties = {{"0", "N.A."}, {"GST Dealer", "GST Dealer"}};
    for (const auto &[pt, shown] : parties) {
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET PartyType = ? WHERE AccountID = 6001"), {pt});
        EXPECT_EQ(box(*ModVoucherUpdate::AccountBoxesForEdit(gCompanyDb, 6001), "cboPartyType"), shown);
    }
    EXPECT_FALSE(ModVoucherUpdate::AccountBoxesForEdit(gCompanyDb, 987654).has_value());
}

TEST_F(AccountLoaderTest, ReopenedAccountReplacesTheShownOneAndUpdatesUnchanged)
{
    // Read from the table so that the inserted accounts carry the same name as group 16 itself.
    const QString debtors = value("SELECT AccountsGroupName FROM AccountsGroup WHERE AccountsGroupID = 16").toString();
    // A built-in account with a photo-less record first, then a full one.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, PrintName, AccountsGroupID, AccountsGroupName, "
                                   "UnderGroupID, UnderGroupName, OpBal, DC, OpBal1, Amount1, Tag, Address2, OT11, Birthday, "
                                   "Anniversary, City, State, OT23, PartyType, ON3, CreditLimit, BillLimit, CreditDaysSale, "
                                   "CreditDaysPurchase, HalfYearlyDR, AnnualDR, ON1, ON2) VALUES "
                                   "(7001, 'Old Shown', 'Old Shown', 16, ?, 16, ?, 10, 'D', 10, 10, 'N', 'Back Lane', 'Extra', "
                                   "'1950-01-01', NULL, 'Pune', 'Maharashtra', '27', 'GST Dealer', 3, 0, 0, 0, 0, 0, 0, 0, 0), "
                                   "(7002, 'Shop #1', 'Shop Print', 16, ?, 16, ?, 250, 'C', -250, 40, 'Y', NULL, NULL, "
                                   "'2015-06-30', '1990-12-31', 'Mumbai', 'Maharashtra', '27', 'N.A.', 0, 1000, 500, 30, 45, 12.5, 10, 2, 3.5)"),
                    {debtors, debtors, debtors, debtors});
    gOpenContext = QStringLiteral("AddressBook");
    gOpenRecordID = 7001;
    ModVoucherUpdate::LoadAccountForEdit();
    auto *w = Windows::Find<frmAccounts>();
    ASSERT_NE(w, nullptr);
    // Account 7001 has Tag 'N' and its name cannot be edited; 7002 has Tag 'Y', and loading it
    // must lift that lock again.
    EXPECT_TRUE(w->txtAccountName->isReadOnly());
    EXPECT_EQ(w->txtAddress2->text(), "Back Lane");

    gOpenContext = QStringLiteral("Ledger");
    gOpenRecordName = QStringLiteral("shop #1");
    ModVoucherUpdate::LoadAccountForEdit();
    // w is still the window found after the first load, so this also shows that the second load
    // refills the open window rather than opening another.
    EXPECT_EQ(w->txtAccountName->text(), "Shop #1");
    EXPECT_FALSE(w->txtAccountName->isReadOnly());
    // Address2 is NULL in 7002, so the load must actively clear the box; otherwise "Back Lane"
    // would remain and be saved into the wrong account.
    EXPECT_EQ(w->txtAddress2->text(), "");
    EXPECT_EQ(w->cboVA[0]->currentText(), "");
    EXPECT_EQ(w->cboDC->currentText(), "Cr.");
    EXPECT_EQ(w->cmdAdd->text(), "&Update");
    // isVisibleTo asks whether the button would show if the window did, so the check holds even
    // while the window itself is hidden.
    EXPECT_TRUE(w->cmdAdd->isVisibleTo(w));
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    SaveWindowPng(w, QStringLiteral("frmAccounts_loaded"));

    // Update straight away: the row stays as it was, no other row moves.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = 55 WHERE AccountID = 7002"));  // moved by another save meanwhile
    // Taken after Amount1 went from 40 to 55 behind the window's back. A save that wrote back the
    // balance known at loading would return it to 40, and expectSame would name that column.
    const auto before = rows();
    w->cmdAdd->click();
    expectSame(rows(), before);

    // A name nobody bears: the open window stays as it was.
    ModVoucherUpdate::LoadAccountForEdit();  // reopen 7002
    // The window shows 7002 ready for update at this point; a failed look-up must neither empty it
    // nor turn it into a new record.
    gOpenRecordName = QStringLiteral("Nobody");
    ModVoucherUpdate::LoadAccountForEdit();
    EXPECT_EQ(w->txtAccountName->text(), "Shop #1");
    EXPECT_EQ(w->cmdAdd->text(), "&Update");

    // Opened afresh on nothing: a new record, Delete off, Save offered.
    Windows::Close(w);
    gOpenContext = QStringLiteral("AddressBook");
    gOpenRecordID = 0;
    ModVoucherUpdate::LoadAccountForEdit();
    // The earlier pointer belongs to the window just closed, so the new one has to be looked up.
    w = Windows::Find<frmAccounts>();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->cmdAdd->text(), "&Update");
    EXPECT_FALSE(w->cmdDelete->isEnabled());
}

}  // namespace
