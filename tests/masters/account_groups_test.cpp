// Account groups: saving with the copies of a group's name and under group,
// unique names, the delete guards, and the balances of a group's accounts.

#include "common/globals.h"
#include "masters/AccountGroups.h"
#include "support/TestEnv.h"


namespace {

// Fixture on a company database that already holds predefined groups, which the tests address by
// number: 12 Bank Accounts, 16 Sundry Debtors, 23 Sale, 26 Direct Incomes. Groups are added
// through SaveGroup, while accounts and ledger rows go in by plain SQL, so a test decides exactly
// which copied names and numbers they start with.
class AccountGroupsTest : public CompanyTest {
protected:
    qint64 addGroup(const QString &name, const QString &under = QStringLiteral("N.A."), bool primary = false)
    {
        AccountGroups::GroupForm f;
        f.name = name;
        f.underGroup = under;
        f.primary = primary;
        // The last argument tells a new group (true) from a change to the group whose id the form
        // carries (false).
        const AccountGroups::SaveResult r = AccountGroups::SaveGroup(gCompanyDb, f, true);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        return r.id;
    }
    // The opening balance is given signed, debit positive, and stored twice: as a size with its
    // side and as the signed figure. -50 becomes OpBal 50, DC "C", OpBal1 -50; zero counts as "D".
    // The group's name is stored as passed, not looked up, so it has to match the group.
    void addAccount(qint64 id, const QString &name, qint64 group, const QString &groupName, double opBal1 = 0)
    {
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, "
                                       "OpBal, DC, OpBal1, Tag) VALUES (?,?,?,?,?,?,?, 'Y')"),
                        {id, name, group, groupName, opBal1 < 0 ? -opBal1 : opBal1, opBal1 < 0 ? "C" : "D", opBal1});
    }
    // Takes a signed amount like addAccount and splits it the same way: -30 is stored as 30, "C"
    // and -30. The group columns of the ledger row are not filled here.
    void post(qint64 account, const QString &date, double signedAmount, int books = 0)
    {
        gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount, DC, Amount1, ON5) VALUES (?,?,?,?,?,?)"),
                        {account, date, signedAmount < 0 ? -signedAmount : signedAmount, signedAmount < 0 ? "C" : "D",
                         signedAmount, books});
    }
};

TEST_F(AccountGroupsTest, NewGroupTakesItsUnderGroupsNature)
{
    const qint64 id = addGroup(QStringLiteral("Tailoring Income"), QStringLiteral("direct incomes"));
    EXPECT_EQ(id, 51);
    const auto g = AccountGroups::GroupById(gCompanyDb, id);
    ASSERT_TRUE(g);
    // The under group was typed in lower case and is still found, and its number is stored along
    // with its name.
    EXPECT_EQ(g->underGroupId, 26);
    EXPECT_EQ(g->underGroup, QStringLiteral("Direct Incomes"));  // the stored name
    // The form sets no side; "C" comes from Direct Incomes.
    EXPECT_EQ(g->dc, QStringLiteral("C"));
    EXPECT_EQ(g->tag, QStringLiteral("Y"));
    EXPECT_EQ(g->ot1, QStringLiteral("Detailed"));
    EXPECT_FALSE(g->primary);

    // Sale is named as the under group, but the primary flag wins. The new group doesn't take
    // Sale's "C" either and ends up with "D".
    const auto top = AccountGroups::GroupById(gCompanyDb, addGroup(QStringLiteral("Top"), QStringLiteral("Sale"), true));
    EXPECT_EQ(top->underGroup, QStringLiteral("N.A."));  // a primary group stands under nothing
    EXPECT_EQ(top->underGroupId, 0);
    EXPECT_EQ(top->dc, QStringLiteral("D"));
}

TEST_F(AccountGroupsTest, NamesAreUniqueAndUnderGroupsMustExistWithoutLoops)
{
    AccountGroups::GroupForm f;
    // Differs from the predefined Sundry Debtors in case alone, which is enough to be refused.
    f.name = QStringLiteral("sundry DEBTORS");
    EXPECT_EQ(AccountGroups::SaveGroup(gCompanyDb, f, true).message, QStringLiteral("Master Already Exits"));
    f.name = QStringLiteral("Fresh");
    f.underGroup = QStringLiteral("Nowhere");
    EXPECT_FALSE(AccountGroups::SaveGroup(gCompanyDb, f, true).ok);
    f.name.clear();
    // The form still names the unknown under group "Nowhere", so this message also shows that an
    // empty name is reported first.
    EXPECT_EQ(AccountGroups::SaveGroup(gCompanyDb, f, true).message, QStringLiteral("Fill Up Group Name"));

    const qint64 a = addGroup(QStringLiteral("A"));
    const qint64 b = addGroup(QStringLiteral("B"), QStringLiteral("A"));
    AccountGroups::GroupForm loop;
    loop.id = a;
    loop.name = QStringLiteral("A");
    // B already stands under A, so this would close a ring, A under B under A. Putting A under
    // itself, tried next, is the shortest such ring.
    loop.underGroup = QStringLiteral("B");
    EXPECT_FALSE(AccountGroups::SaveGroup(gCompanyDb, loop, false).ok);
    loop.underGroup = QStringLiteral("A");
    EXPECT_FALSE(AccountGroups::SaveGroup(gCompanyDb, loop, false).ok);
    // A refused save must leave the stored group as it was, here still under nothing.
    EXPECT_EQ(AccountGroups::GroupById(gCompanyDb, a)->underGroupId, 0);
    // Renaming onto another group's name is refused as well.
    AccountGroups::GroupForm clash;
    // The under group is B's present one and valid, so the name is the one thing left to refuse:
    // "a" equals A apart from case.
    clash.id = b;
    clash.name = QStringLiteral("a");
    clash.underGroup = QStringLiteral("A");
    EXPECT_FALSE(AccountGroups::SaveGroup(gCompanyDb, clash, false).ok);
}

TEST_F(AccountGroupsTest, UpdateRewritesNameCopiesAndUnderGroupCopies)
{
    const qint64 parent = addGroup(QStringLiteral("Parent"));
    const qint64 child = addGroup(QStringLiteral("Child"), QStringLiteral("Parent"));
    const qint64 grandChild = addGroup(QStringLiteral("GrandChild"), QStringLiteral("Child"));
    addAccount(2001, QStringLiteral("In Child"), child, QStringLiteral("Child"));
    // addAccount and post leave the under-group columns alone, so the old copies are put in by
    // hand. Without them the test couldn't show that saving replaces them.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET UnderGroupID = ?, UnderGroupName = 'Parent' WHERE AccountID = 2001"), {parent});
    post(2001, QStringLiteral("2025-05-01"), 10);
    gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET AccountsGroupID = ?, AccountsGroupName = 'Child', UnderGroupID = ?, "
                                   "UnderGroupName = 'Parent'"),
                    {child, parent});

    // Rename the child and move it under Sale.
    AccountGroups::GroupForm f;
    f.id = child;
    f.name = QStringLiteral("Child Renamed");
    f.underGroup = QStringLiteral("Sale");
    f.tag = QStringLiteral("Y");
    ASSERT_TRUE(AccountGroups::SaveGroup(gCompanyDb, f, false).ok);
    // Account and Ledger carry the same three columns, so one query serves both. Each row must now
    // hold the group's new name and, as its under group, Sale with its number 23.
    for (const char *t : {"Account", "Ledger"}) {
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT AccountsGroupName, UnderGroupID, UnderGroupName FROM %1 WHERE AccountID = 2001").arg(QLatin1String(t)));
        // Fatal, as the values can't be read when there is no row.
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("Child Renamed")) << t;
        EXPECT_EQ(q.value(1).toLongLong(), 23) << t;
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("Sale")) << t;
    }
    // A group below the renamed one keeps a copy of the name too, and it must follow.
    EXPECT_EQ(AccountGroups::GroupById(gCompanyDb, grandChild)->underGroup, QStringLiteral("Child Renamed"));
    // The side is taken over again when a group moves: Child was added under a group of its own
    // making and now has Sale's "C".
    EXPECT_EQ(AccountGroups::GroupById(gCompanyDb, child)->dc, QStringLiteral("C"));

    // "N.A." while not primary: the accounts keep their under-group copies.
    f.underGroup = QStringLiteral("N.A.");
    ASSERT_TRUE(AccountGroups::SaveGroup(gCompanyDb, f, false).ok);
    // The group itself is detached, number 0, while its account still shows 23 from the save
    // before.
    EXPECT_EQ(AccountGroups::GroupById(gCompanyDb, child)->underGroupId, 0);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT UnderGroupID FROM Account WHERE AccountID = 2001")).toLongLong(), 23);

    // Primary: the group itself.
    f.primary = true;
    ASSERT_TRUE(AccountGroups::SaveGroup(gCompanyDb, f, false).ok);
    // For a primary group the accounts' under group is the group's own number, no longer 23.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT UnderGroupID FROM Account WHERE AccountID = 2001")).toLongLong(), child);

    // Debtors keep themselves as their accounts' under group and their tag.
    addAccount(2002, QStringLiteral("Debtor"), 16, QStringLiteral("Sundry Debtors"));
    AccountGroups::GroupForm debtors;
    debtors.id = 16;
    debtors.name = QStringLiteral("Sundry Debtors");
    debtors.underGroup = QStringLiteral("Sale");
    debtors.tag = QStringLiteral("N");
    ASSERT_TRUE(AccountGroups::SaveGroup(gCompanyDb, debtors, false).ok);
    // By the rule for other groups this would be 23, as the form puts the debtors under Sale.
    // Group 16 is the exception and its accounts keep 16.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT UnderGroupID FROM Account WHERE AccountID = 2002")).toLongLong(), 16);
    EXPECT_EQ(AccountGroups::GroupById(gCompanyDb, 16)->tag, QStringLiteral("N"));
}

TEST_F(AccountGroupsTest, DeleteGuards)
{
    // A predefined group is refused as such, with an outcome of its own, though this test has
    // given it no account.
    EXPECT_EQ(AccountGroups::DeleteGroup(gCompanyDb, 16).outcome, AccountGroups::DeleteOutcome::PreDefined);
    const qint64 used = addGroup(QStringLiteral("Used"));
    addAccount(2001, QStringLiteral("X"), used, QStringLiteral("Used"));
    AccountGroups::DeleteResult r = AccountGroups::DeleteGroup(gCompanyDb, used);
    EXPECT_EQ(r.outcome, AccountGroups::DeleteOutcome::InUse);
    EXPECT_EQ(r.message, QStringLiteral("This Group has been use in Account Can't be Deleted"));
    // This group has no account, so it is the sub group that stops the deletion, and the message
    // names Group instead of Account.
    const qint64 parent = addGroup(QStringLiteral("Parent"));
    addGroup(QStringLiteral("Child"), QStringLiteral("Parent"));
    r = AccountGroups::DeleteGroup(gCompanyDb, parent);
    EXPECT_EQ(r.outcome, AccountGroups::DeleteOutcome::InUse);
    EXPECT_EQ(r.message, QStringLiteral("This Group has been use in Group Can't be Deleted"));
    // Neither accounts nor sub groups, so nothing holds it. Afterwards GroupById finds nothing
    // under its number.
    const qint64 empty = addGroup(QStringLiteral("Empty"));
    EXPECT_EQ(AccountGroups::DeleteGroup(gCompanyDb, empty).outcome, AccountGroups::DeleteOutcome::Deleted);
    EXPECT_FALSE(AccountGroups::GroupById(gCompanyDb, empty));
}

TEST_F(AccountGroupsTest, DrillDownListsOneLevelOfSubGroupsWithBalances)
{
    // Three levels, Top over Sub over Deep. Asked for Top, the list takes the accounts of Top and
    // Sub but not those of Deep, whose 7 would otherwise raise the debit total to 132.
    const qint64 top = addGroup(QStringLiteral("Top"));
    const qint64 sub = addGroup(QStringLiteral("Sub"), QStringLiteral("Top"));
    const qint64 deep = addGroup(QStringLiteral("Deep"), QStringLiteral("Sub"));
    addAccount(2001, QStringLiteral("Beta"), top, QStringLiteral("Top"), 100);
    addAccount(2002, QStringLiteral("Alpha"), sub, QStringLiteral("Sub"), -50);
    addAccount(2003, QStringLiteral("Zero"), top, QStringLiteral("Top"));
    addAccount(2004, QStringLiteral("Too Deep"), deep, QStringLiteral("Deep"), 7);
    // Posted on the very date asked for, so it counts: 100 + 25 = 125. The next posting is one day
    // later and does not.
    post(2001, QStringLiteral("2025-06-30"), 25);
    post(2001, QStringLiteral("2025-07-01"), 1000);  // after the date
    // Added to the opening credit: -50 - 30 = -80.
    post(2002, QStringLiteral("2025-06-01"), -30, 1);  // second books count too

    const QList<AccountGroups::AccountBalanceRow> rows = AccountGroups::GroupAccountsWithBalances(gCompanyDb, top, QDate(2025, 6, 30));
    ASSERT_EQ(rows.size(), 3);
    // The rows come sorted by name, whichever level they belong to and whatever order they were
    // added in.
    EXPECT_EQ(rows[0].name, QStringLiteral("Alpha"));
    EXPECT_DOUBLE_EQ(rows[0].balance, -80);
    EXPECT_EQ(rows[1].name, QStringLiteral("Beta"));
    EXPECT_DOUBLE_EQ(rows[1].balance, 125);
    EXPECT_EQ(rows[2].name, QStringLiteral("Zero"));
    // An account without any balance is still listed here, unlike in the group ledger.
    EXPECT_DOUBLE_EQ(rows[2].balance, 0);
    const AccountGroups::Totals t = AccountGroups::TotalsOf(rows);
    // Debit and credit balances are added up apart, credits as a positive figure; the text gives
    // the difference, 125 - 80 = 45, with its side.
    EXPECT_DOUBLE_EQ(t.debit, 125);
    EXPECT_DOUBLE_EQ(t.credit, 80);
    EXPECT_EQ(t.balanceText, QStringLiteral("45.00 Dr."));
    // With no rows there is no difference, and zero is labelled "Cr.". Two balances that cancel,
    // 10 and -10, give the same text.
    EXPECT_EQ(AccountGroups::TotalsOf({}).balanceText, QStringLiteral("0.00 Cr."));
    EXPECT_EQ(AccountGroups::TotalsOf({{1, "a", 10}, {2, "b", -10}}).balanceText, QStringLiteral("0.00 Cr."));
}

TEST_F(AccountGroupsTest, GroupLedgerLeavesOutZeroBalancesAndCountsSidesByD)
{
    addAccount(2001, QStringLiteral("Bank A"), 12, QStringLiteral("Bank Accounts"), 100);
    addAccount(2002, QStringLiteral("Bank Z"), 12, QStringLiteral("Bank Accounts"), 0);
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET DC = 'x' WHERE AccountID = 2002"));
    // The signed OpBal1 stays 0, so the result tells which columns are used: OpBal with its side
    // gives -40 + 10 = -30, while OpBal1 would give 10.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 40 WHERE AccountID = 2002"));  // "x" counts as credit
    // Brings Bank A to 100 - 100 = 0 on the date asked for, so it has to drop out of the list.
    post(2001, QStringLiteral("2025-05-01"), -100);
    post(2002, QStringLiteral("2025-05-01"), 10);
    post(2002, QStringLiteral("2025-05-02"), 99);  // after the date
    // The group is given by name here, not by number, and matches in any case.
    const QList<AccountGroups::AccountBalanceRow> rows = AccountGroups::GroupLedgerBalances(gCompanyDb, QStringLiteral("BANK ACCOUNTS"), QDate(2025, 5, 1));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name, QStringLiteral("Bank Z"));
    EXPECT_DOUBLE_EQ(rows[0].balance, -30);
}

TEST_F(AccountGroupsTest, GroupAccountListSearchesByPrefixAndBlankStateCode)
{
    addAccount(2001, QStringLiteral("Ram's Shop"), 32, QStringLiteral("CUSTOMERS"));
    addAccount(2002, QStringLiteral("Ramesh"), 32, QStringLiteral("CUSTOMERS"));
    addAccount(2003, QStringLiteral("Sita Ram"), 32, QStringLiteral("CUSTOMERS"));
    // Ramesh becomes the one customer with a state code; the other two are left without.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT23 = '27' WHERE AccountID = 2002"));
    // The search text must begin the name, in any case. "Sita Ram" contains it further on and is
    // not found.
    QList<AccountGroups::GroupListRow> rows = AccountGroups::GroupAccountList(gCompanyDb, QStringLiteral("customers"), QStringLiteral("ram"), false);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, QStringLiteral("Ram's Shop"));
    // The apostrophe has to be taken as part of the text. It must not end a string in the SQL, and
    // it narrows the result to Ram's Shop.
    EXPECT_EQ(AccountGroups::GroupAccountList(gCompanyDb, QStringLiteral("CUSTOMERS"), QStringLiteral("ram'"), false).size(), 1);
    // "%" is searched for as a plain character. Taken as a wildcard it would match all three
    // customers.
    EXPECT_EQ(AccountGroups::GroupAccountList(gCompanyDb, QStringLiteral("CUSTOMERS"), QStringLiteral("%"), false).size(), 0);
    rows = AccountGroups::GroupAccountList(gCompanyDb, QStringLiteral("CUSTOMERS"), QString(), true);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].name, QStringLiteral("Sita Ram"));
    // Numbers are given out before the filter on the state code: Ram's Shop 1, the hidden Ramesh
    // 2, Sita Ram 3. The serial is therefore not the row's place in the list.
    EXPECT_EQ(rows[1].serial, 3);  // the serial counts the hidden row
}

}  // namespace
