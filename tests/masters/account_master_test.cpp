// The account master's data rules: the column map of a save, the rewrite of
// every copy of a renamed account, the group and field rules, the duplicate
// check and the delete guards.

#include <QtSql/QSqlRecord>

#include "common/AmountText.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "masters/AccountMaster.h"
#include "support/TestEnv.h"


namespace {

// Runs the AccountMaster functions against the company database without opening a window. A form
// is a map from control name to typed text; the tests build one with partyForm or take it from
// LoadAccount, change a few boxes, pass it to SaveAccount and read the stored row back with SQL.
// The last argument of SaveAccount is true for a new account and false for a change to a loaded
// one. Refusals are checked by message, by the box named for focus and by the absence of a written
// row. States that SaveAccount would refuse are put in place with direct updates.
class AccountMasterTest : public CompanyTest {
protected:
    // Builds a small form for a party with its opening on the debit side. Boxes not set here are
    // missing from the map, which also lets the tests see what a save stores for an absent box.
    AccountMaster::AccountForm partyForm(const QString &name, const QString &group = QStringLiteral("Sundry Debtors"))
    {
        AccountMaster::AccountForm f;
        f[QStringLiteral("txtAccountName")] = name;
        f[QStringLiteral("txtPrintName")] = name;
        f[QStringLiteral("cboAccountsGroupName")] = group;
        f[QStringLiteral("cboDC")] = QStringLiteral("Dr.");
        f[QStringLiteral("cboState")] = QStringLiteral("Maharashtra");
        f[QStringLiteral("txtStateCode")] = QStringLiteral("27");
        return f;
    }
    // Saves as a new account and returns its id. A refusal is recorded with its message but does
    // not stop the test, so the id returned then belongs to no saved account.
    qint64 save(const AccountMaster::AccountForm &f)
    {
        const AccountMaster::SaveResult r = AccountMaster::SaveAccount(gCompanyDb, f, true);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        return r.accountId;
    }
    // An invalid result is taken by the tests to mean that no row matched.
    QVariant value(const QString &sql, const QVariantList &p = {}) { return gCompanyDb.scalar(sql, p); }
    // Tells whether a control is one of the amount boxes that are checked on saving. Wrapping one
    // side in QByteArray compares the text; two bare char pointers would be compared by address.
    static bool amountBox(const char *control)
    {
        for (const AccountMaster::AmountBoxCaption &b : AccountMaster::AmountBoxes())
            if (QByteArray(b.control) == control)
                return true;
        return false;
    }
};

TEST_F(AccountMasterTest, NewAccountWritesEveryColumnFromItsBox)
{
    // The numbers come from one running counter and the texts from the control names, so a column
    // filled from the wrong box shows up. The counter moves on for Number and Date columns but not
    // for Text.
    AccountMaster::AccountForm f;
    int n = 0;
    for (const AccountMaster::ColumnMap &c : AccountMaster::AccountColumns()) {
        const QString control = QString::fromLatin1(c.control);
        switch (c.kind) {
        case AccountMaster::Kind::Number:
            // An amount box takes figures only; the hidden ids and the card
            // number are read by their leading number.
            f[control] = QString::number(++n) + (amountBox(c.control) ? QString() : QStringLiteral("abc"));
            break;
        case AccountMaster::Kind::Date:
            // The remainder plus one stays within 1 to 9, so the leading zero always makes a
            // two-digit day. With n at 13, 13 % 9 is 4 and the day is 5: typed as "05-02-1990",
            // expected back as "1990-02-05".
            f[control] = QStringLiteral("0%1-02-1990").arg(++n % 9 + 1);
            break;
        case AccountMaster::Kind::Text:
            f[control] = QStringLiteral("v-") + control;
            break;
        }
    }
    f[QStringLiteral("cboAccountsGroupName")] = QStringLiteral("No Such Group");  // keeps the hidden ids
    // Set after the loop so that the credit side holds, which makes the signed columns checked at
    // the end negative.
    f[QStringLiteral("cboDC")] = QStringLiteral("Cr.");
    const qint64 id = save(f);
    EXPECT_EQ(id, 992);  // the highest template id is 991

    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT * FROM Account WHERE AccountID = ?"), {id});
    ASSERT_TRUE(q.next());
    const QSqlRecord rec = q.record();
    // The count starts again and the columns are walked in the same order with the same steps, so
    // n repeats the figure typed for each column. Adding a step to one loop alone would shift the
    // expected values after it.
    n = 0;
    for (const AccountMaster::ColumnMap &c : AccountMaster::AccountColumns()) {
        const QString column = QString::fromLatin1(c.column);
        const QVariant v = rec.value(column);
        switch (c.kind) {
        case AccountMaster::Kind::Number:
            EXPECT_DOUBLE_EQ(v.toDouble(), ++n) << column.toStdString();
            break;
        case AccountMaster::Kind::Date:
            EXPECT_EQ(v.toString(), QStringLiteral("1990-02-0%1").arg(++n % 9 + 1)) << column.toStdString();
            break;
        case AccountMaster::Kind::Text:
            EXPECT_EQ(v.toString(), f.value(QString::fromLatin1(c.control))) << column.toStdString();
            break;
        }
    }
    // OpBal keeps the figure without a sign and DC keeps the side, while OpBal1 and Amount1 carry
    // the signed opening. A new account has no postings, so both of these are equal to minus
    // OpBal. Its Tag is 'Y'.
    const double opBal = rec.value(QStringLiteral("OpBal")).toDouble();
    EXPECT_EQ(rec.value(QStringLiteral("DC")).toString(), QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(rec.value(QStringLiteral("OpBal1")).toDouble(), -opBal);
    EXPECT_DOUBLE_EQ(rec.value(QStringLiteral("Amount1")).toDouble(), -opBal);
    EXPECT_EQ(rec.value(QStringLiteral("Tag")).toString(), QStringLiteral("Y"));
}

TEST_F(AccountMasterTest, OpeningSidesEmptyBoxesAndDates)
{
    AccountMaster::AccountForm f = partyForm(QStringLiteral("Ravi Traders"));
    f[QStringLiteral("txtOpBal")] = QStringLiteral("500");
    f[QStringLiteral("cboDC")] = QStringLiteral("Cr.");
    f[QStringLiteral("cboVA9")] = QStringLiteral("tenth");
    // A limit that is no amount is refused, naming its box, never read as
    // the number it begins with; nothing is written.
    for (const char *typed : {"12xy", "1,2,00"}) {
        // "12xy" begins with a number and "1,2,00" has commas in places no grouping puts them;
        // both must be refused as a whole.
        f[QStringLiteral("txtCreditLimit")] = QString::fromLatin1(typed);
        const AccountMaster::SaveResult refused = AccountMaster::SaveAccount(gCompanyDb, f, true);
        EXPECT_FALSE(refused.ok) << typed;
        EXPECT_EQ(refused.message,
                  QStringLiteral("Credit Limit: \"%1\" is not an amount. Type it in figures, such as 1200.50.").arg(typed));
        EXPECT_EQ(refused.focus, QStringLiteral("txtCreditLimit"));
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Account WHERE AccountName = 'Ravi Traders'")).toInt(), 0);
    }
    // Puts a valid limit back, since the saves below would otherwise be refused for this box
    // again.
    f[QStringLiteral("txtCreditLimit")] = QStringLiteral("12");
    // An opening written with Indian grouping is the figure written.
    f[QStringLiteral("txtOpBal")] = QStringLiteral("1,50,000.50");
    {
        AccountMaster::AccountForm grouped = f;
        // Uses a copy under another name, so that the later save of Ravi Traders does not meet its
        // own name as a duplicate.
        grouped[QStringLiteral("txtAccountName")] = QStringLiteral("Grouped Traders");
        const qint64 g = save(grouped);
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT OpBal FROM Account WHERE AccountID = %1").arg(g)).toDouble(), 150000.5);
    }
    // The grouped figure was typed into f itself, so it has to be replaced before the main save.
    f[QStringLiteral("txtOpBal")] = QStringLiteral("500");
    const qint64 id = save(f);
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT OpBal, DC, OpBal1, Amount1, CreditLimit, OT26, Birthday, "
                                                  "BillLimit, AccountsGroupID, UnderGroupID, UnderGroupName "
                                                  "FROM Account WHERE AccountID = ?"),
                                   {id});
    ASSERT_TRUE(q.next());
    // 500 on the credit side is stored as 500 with side "C", and as -500 in the signed opening and
    // in the balance.
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 500);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), -500);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), -500);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 12);
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("tenth"));
    // Boxes missing from the form are stored by kind: a date becomes NULL, an amount becomes 0.
    EXPECT_TRUE(q.value(6).isNull());
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 0);
    // The form holds just the group's name. The save looks up its id, 16, and its under-group,
    // which for Sundry Debtors is the group itself.
    EXPECT_EQ(q.value(8).toLongLong(), 16);
    EXPECT_EQ(q.value(9).toLongLong(), 16);
    EXPECT_EQ(q.value(10).toString(), QStringLiteral("Sundry Debtors"));
}

// Money takes paise at most: a third figure after the point is refused,
// naming its box, never stored where no window shows it; paise are stored
// as typed. A count (the opening units) takes any figures.
TEST_F(AccountMasterTest, MoneyWithMoreThanPaiseIsRefusedAndPaiseStored)
{
    const struct {
        const char *control, *caption, *text;
        bool ok;
    } cases[] = {
        {"txtOpBal", "Op. Bal.", "50000.123", false},
        {"txtOpBal", "Op. Bal.", "-50000.001", false},
        {"txtCreditLimit", "Credit Limit", "1200.505", false},
        {"txtBillLimit", "Bill Limit", ".125", false},
        {"txtOpBal", "Op. Bal.", "50000.12", true},
        {"txtOpBal", "Op. Bal.", "50000.1", true},
        {"txtCreditLimit", "Credit Limit", "1200.50", true},
        {"txtopunit", "Op. Unit", "12.125", true},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.text);
        // A fresh name for each case keeps the duplicate check out of the result and lets the row
        // be found by name afterwards.
        const QString name = QStringLiteral("Party %1").arg(++n);
        AccountMaster::AccountForm f = partyForm(name);
        f[QLatin1String(c.control)] = QLatin1String(c.text);
        const AccountMaster::SaveResult r = AccountMaster::SaveAccount(gCompanyDb, f, true);
        EXPECT_EQ(r.ok, c.ok) << r.message.toStdString();
        // Used first as a sign that the row exists. For cases that type another box the opening
        // itself is not compared.
        const QVariant stored = value(QStringLiteral("SELECT OpBal FROM Account WHERE AccountName = ?"), {name});
        if (c.ok) {
            EXPECT_TRUE(stored.isValid());
            // partyForm sets "Dr.", so the signed opening and the balance are equal to the typed
            // figure, with no change of sign.
            if (QByteArray(c.control) == "txtOpBal") {
                EXPECT_DOUBLE_EQ(stored.toDouble(), QString::fromLatin1(c.text).toDouble());
                EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT OpBal1 FROM Account WHERE AccountName = ?"), {name}).toDouble(),
                                 QString::fromLatin1(c.text).toDouble());
                EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountName = ?"), {name}).toDouble(),
                                 QString::fromLatin1(c.text).toDouble());
            }
            continue;
        }
        // The refusal covers the whole account, not just the box at fault.
        EXPECT_FALSE(stored.isValid()) << "nothing is written";
        // A figure below zero is refused for its sign first.
        EXPECT_EQ(r.message, c.text[0] == '-' ? AmountText::BelowZeroMessage(QLatin1String(c.caption))
                                              : AmountText::TooManyPlacesMessage(QLatin1String(c.caption), QLatin1String(c.text), 2));
        EXPECT_EQ(r.focus, QLatin1String(c.control));
    }
}

TEST_F(AccountMasterTest, GroupLookupGivesTheUnderGroupByRule)
{
    // An extra group that is not primary, has a parent of its own and has an apostrophe in its
    // name, so the look-up must cope with the quote as well as the parent rule.
    gCompanyDb.exec(QStringLiteral("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, PrimaryGroup, UnderGroupID, "
                                   "UnderGroup, DC, Tag) VALUES (60, 'Ram''s Heads', 'N', 22, 'Purchase', 'D', 'Y')"));
    // The under-group id is text because "none" is an empty box, which a number could not tell
    // from 0.
    struct Case {
        const char *group;
        qint64 id;
        const char *underId;
        const char *underName;
    } cases[] = {
        {"sundry debtors", 16, "16", "Sundry Debtors"},   // itself, whatever its parent
        {"Sundry Creditors", 17, "17", "Sundry Creditors"},
        {"SELF STOCK", 31, "", ""},                       // stock groups: none
        {"Stock-in-hand", 15, "", ""},
        {"Fixed Assets", 4, "4", "Fixed Assets"},         // primary: itself
        {"CUSTOMERS", 32, "16", "Sundry Debtors"},        // its parent
        {"Ram's Heads", 60, "22", "Purchase"},
    };
    for (const Case &c : cases) {
        const auto g = AccountMaster::FindGroup(gCompanyDb, QString::fromLatin1(c.group));
        ASSERT_TRUE(g) << c.group;
        EXPECT_EQ(g->groupId, c.id) << c.group;
        EXPECT_EQ(g->underGroupId, QString::fromLatin1(c.underId)) << c.group;
        EXPECT_EQ(g->underGroupName, QString::fromLatin1(c.underName)) << c.group;
    }
    // As an SQL pattern this would match both Sundry Debtors and Sundry Creditors.
    EXPECT_FALSE(AccountMaster::FindGroup(gCompanyDb, QStringLiteral("Sundry%")));  // no pattern
    EXPECT_EQ(AccountMaster::FindGroup(gCompanyDb, QStringLiteral("Sale"))->dc, QStringLiteral("C"));
    // The list offered for accounts leaves out some groups that exist in the table.
    EXPECT_FALSE(AccountMaster::GroupNames(gCompanyDb).contains(QStringLiteral("Current Assets")));
    EXPECT_TRUE(AccountMaster::GroupNames(gCompanyDb).contains(QStringLiteral("Sundry Debtors")));
}

TEST_F(AccountMasterTest, FieldRules)
{
    // A name wholly in capitals is kept as typed. Otherwise each word gets a capital first letter
    // and small letters after it, so "ABC traders" loses its capitals. A hyphen does not start a
    // new word.
    const QList<QPair<QString, QString>> names = {
        {"ram kumar & sons", "Ram Kumar & Sons"}, {"ABC traders", "Abc Traders"},
        {"ABC TRADERS", "ABC TRADERS"},           {"ram-kumar", "Ram-kumar"},
        {"123", "123"},
    };
    for (const auto &[typed, shown] : names)
        EXPECT_EQ(AccountMaster::ProperCaseName(typed), shown) << typed.toStdString();

    // The number is turned to capitals, and the PAN is the ten characters after the two-digit
    // state code: 27 AAPFU0939F 1ZV.
    AccountMaster::GstinRule r = AccountMaster::OnGstinLeft(QStringLiteral("27aapfu0939f1zv"), QStringLiteral("27"));
    EXPECT_EQ(r.gstin, QStringLiteral("27AAPFU0939F1ZV"));
    EXPECT_EQ(r.pan, QStringLiteral("AAPFU0939F"));
    EXPECT_EQ(r.partyType, QStringLiteral("GST Dealer"));
    r = AccountMaster::OnGstinLeft(QString(), QStringLiteral("27"));
    EXPECT_EQ(r.partyType, QStringLiteral("Un-Registered Person"));
    EXPECT_EQ(r.pan, QString());
    // The party type depends on the state code too: without one it is "N.A." even for a complete
    // GSTIN, whereas a blank GSTIN with a code gives "Un-Registered Person".
    EXPECT_EQ(AccountMaster::OnGstinLeft(QStringLiteral("27AAPFU0939F1ZV"), QString()).partyType, QStringLiteral("N.A."));
    // An unfinished number yields as much of the PAN as has been typed, not an error.
    EXPECT_EQ(AccountMaster::OnGstinLeft(QStringLiteral("27AAP"), QStringLiteral("27")).pan, QStringLiteral("AAP"));

    EXPECT_TRUE(AccountMaster::GstinWellFormed(QStringLiteral("27AAPFU0939F1ZV")));
    EXPECT_FALSE(AccountMaster::GstinWellFormed(QStringLiteral("27AAPFU0939F1ZW")));  // check character
    EXPECT_FALSE(AccountMaster::GstinWellFormed(QStringLiteral("27AAPFU0939F1Z")));   // length
    EXPECT_FALSE(AccountMaster::GstinWellFormed(QStringLiteral("77AAPFU0939F1ZV")));  // state

    // The arguments are the group, its under-group, the country and the state. A state is required
    // for groups 16 and 17 and those under them, as 32 and 34 here, when the state is blank and
    // the country is India in any letter case or blank. Group 25 under 9 is free of the rule.
    EXPECT_TRUE(AccountMaster::StateRequired(16, 16, QStringLiteral("India"), QString()));
    EXPECT_TRUE(AccountMaster::StateRequired(32, 16, QString(), QString()));
    EXPECT_TRUE(AccountMaster::StateRequired(34, 17, QStringLiteral("india"), QString()));
    EXPECT_FALSE(AccountMaster::StateRequired(16, 16, QStringLiteral("Nepal"), QString()));
    EXPECT_FALSE(AccountMaster::StateRequired(16, 16, QStringLiteral("India"), QStringLiteral("Goa")));
    EXPECT_FALSE(AccountMaster::StateRequired(25, 9, QStringLiteral("India"), QString()));

    EXPECT_EQ(AccountMaster::StateCodeOf(gCompanyDb, QStringLiteral("maharashtra")).value_or(QString()), QStringLiteral("27"));
    // The code is text, so its leading zero survives.
    EXPECT_EQ(AccountMaster::StateCodeOf(gCompanyDb, QStringLiteral("Jammu & Kashmir")).value_or(QString()), QStringLiteral("01"));
    EXPECT_FALSE(AccountMaster::StateCodeOf(gCompanyDb, QStringLiteral("Maha*")));
}

// A GSTIN names its state by its first two digits, as the state table holds
// them; anything else names none, and the form's state is then left alone.
TEST_F(AccountMasterTest, TheStateOfAGstinIsTheStateOfItsFirstTwoDigits)
{
    // A leading blank is ignored and two digits alone are enough. One digit, a letter in first
    // place, or a number such as "00" that the table does not hold gives no state. The escaped
    // pair are digits to Unicode but not the plain 0 to 9, and must not be taken for a code.
    const struct {
        const char *gstin, *code;  // the state's code, or none
    } cases[] = {
        {"24AAPFU0939F1ZV", "24"}, {"27AAPFU0939F1ZV", "27"}, {" 07AAPFU0939F1ZV", "07"}, {"29", "29"},
        {"01AAPFU0939F1ZV", "01"}, {"2", nullptr},           {"", nullptr},               {"A4AAPFU0939F1ZV", nullptr},
        {"00AAPFU0939F1ZV", nullptr}, {"\u0662\u0664AAPFU0939F1ZV", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gstin);
        // The escaped case needs UTF-8 decoding; read as Latin-1 it would fall apart into
        // unrelated characters and no longer test digits.
        const auto s = AccountMaster::StateOfGstin(gCompanyDb, QString::fromUtf8(c.gstin));
        ASSERT_EQ(s.has_value(), c.code != nullptr);
        if (!s)
            continue;
        EXPECT_EQ(s->code, QString::fromLatin1(c.code));
        // Goes back from the name to the code, so both look-ups must agree on the same row of the
        // state table.
        EXPECT_EQ(AccountMaster::StateCodeOf(gCompanyDb, s->name).value_or(QString()), s->code) << s->name.toStdString();
    }
    EXPECT_EQ(AccountMaster::StateOfGstin(gCompanyDb, QStringLiteral("24AAPFU0939F1ZV"))->name, QStringLiteral("Gujarat"));
}

TEST_F(AccountMasterTest, DuplicateNamesAreExactIgnoringCaseAlsoOnRename)
{
    // The asterisk is part of the name. Were the check to read it as a wildcard, "AXB Traders"
    // below would be refused as a duplicate.
    const qint64 a = save(partyForm(QStringLiteral("A*B Traders")));
    const qint64 b = save(partyForm(QStringLiteral("Other")));
    EXPECT_FALSE(AccountMaster::SaveAccount(gCompanyDb, partyForm(QStringLiteral("a*b traders")), true).ok);
    EXPECT_EQ(AccountMaster::SaveAccount(gCompanyDb, partyForm(QStringLiteral("CASH")), true).message, QStringLiteral("Master Already Exits"));
    EXPECT_TRUE(AccountMaster::SaveAccount(gCompanyDb, partyForm(QStringLiteral("AXB Traders")), true).ok);  // "*" is no wildcard

    // The loaded form carries the account's id in txtAccountID, unlike one from partyForm, so the
    // change is aimed at account b.
    AccountMaster::AccountForm rename = *AccountMaster::LoadAccount(gCompanyDb, b);
    rename[QStringLiteral("txtAccountName")] = QStringLiteral("A*B TRADERS");
    const AccountMaster::SaveResult r = AccountMaster::SaveAccount(gCompanyDb, rename, false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("Master Already Exits"));
    // The refused rename must leave the stored name alone.
    EXPECT_EQ(AccountMaster::AccountNameOf(gCompanyDb, b), QStringLiteral("Other"));

    // An account may keep its own name in another letter case.
    AccountMaster::AccountForm same = *AccountMaster::LoadAccount(gCompanyDb, a);
    same[QStringLiteral("txtAccountName")] = QStringLiteral("A*B TRADERS");
    // The duplicate check has to leave out the account being saved; otherwise it would find itself
    // and no account could be saved a second time.
    EXPECT_TRUE(AccountMaster::SaveAccount(gCompanyDb, same, false).ok);
    EXPECT_EQ(AccountMaster::AccountNameOf(gCompanyDb, a), QStringLiteral("A*B TRADERS"));
    // A name of blanks counts as no name.
    EXPECT_FALSE(AccountMaster::SaveAccount(gCompanyDb, partyForm(QStringLiteral("  ")), true).ok);
}

TEST_F(AccountMasterTest, RenameRewritesEveryCopyAndTheGroupCopies)
{
    const qint64 id = save(partyForm(QStringLiteral("Old Name")));
    const qint64 other = save(partyForm(QStringLiteral("Bystander")));
    // One row per copy for our account and one for the bystander.
    for (const AccountMaster::CopyColumn &c : AccountMaster::NameCopies()) {
        // The bystander's rows are there to catch an update that forgets to limit itself to one
        // account.
        for (const qint64 who : {id, other})
            gCompanyDb.exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                .arg(QLatin1String(c.table), QLatin1String(c.key), QLatin1String(c.column)),
                            {who, who == id ? QStringLiteral("Old Name") : QStringLiteral("Bystander")});
    }
    // A negative RefID marks an opening reference. This row comes on top of the one the loop may
    // have put into Ref, which is why the count for that table is 2 below.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, AccountID, AccountName, Method, RefAmount, DC) "
                                   "VALUES (-1, ?, 'Old Name', 'New Ref', 100, 'D')"),
                    {id});

    AccountMaster::AccountForm f = *AccountMaster::LoadAccount(gCompanyDb, id);
    f[QStringLiteral("txtAccountName")] = QStringLiteral("New Name");
    f[QStringLiteral("cboAccountsGroupName")] = QStringLiteral("SUPPLIERS");  // moved: under group 17
    ASSERT_TRUE(AccountMaster::SaveAccount(gCompanyDb, f, false).ok);

    for (const AccountMaster::CopyColumn &c : AccountMaster::NameCopies()) {
        const QString t = QLatin1String(c.table), col = QLatin1String(c.column), key = QLatin1String(c.key);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? AND %3 = 'New Name'").arg(t, key, col), {id}).toInt(),
                  t == QLatin1String("Ref") ? 2 : 1)
            << t.toStdString() << "." << col.toStdString();
        // The other account's copy must still hold its own name.
        EXPECT_EQ(value(QStringLiteral("SELECT %3 FROM %1 WHERE %2 = ?").arg(t, key, col), {other}).toString(),
                  QStringLiteral("Bystander"))
            << t.toStdString() << "." << col.toStdString();
    }
    // DISTINCT folds equal rows together, so one row followed by no second proves that the
    // account's rows in this table all agree on the new group. In Ref this includes the opening
    // reference.
    for (const char *t : {"Ledger", "Ref"}) {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT DISTINCT AccountsGroupID, AccountsGroupName, UnderGroupID, "
                                                      "UnderGroupName FROM %1 WHERE AccountID = ?")
                                           .arg(QLatin1String(t)),
                                       {id});
        ASSERT_TRUE(q.next()) << t;
        // SUPPLIERS is group 34 and lies under Sundry Creditors, group 17, so the copies must take
        // both the group and the under-group from the look-up.
        EXPECT_EQ(q.value(0).toLongLong(), 34) << t;
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("SUPPLIERS")) << t;
        EXPECT_EQ(q.value(2).toLongLong(), 17) << t;
        EXPECT_EQ(q.value(3).toString(), QStringLiteral("Sundry Creditors")) << t;
        EXPECT_FALSE(q.next()) << t;
    }
    // The carried opening reference stays, with the new name.
    EXPECT_EQ(value(QStringLiteral("SELECT AccountName FROM Ref WHERE RefID = -1")).toString(), QStringLiteral("New Name"));
    EXPECT_EQ(value(QStringLiteral("SELECT AccountsGroupID FROM Account WHERE AccountID = ?"), {id}).toLongLong(), 34);
}

TEST_F(AccountMasterTest, ChangedAccountKeepsTagAndMovesCachedBalanceWithItsOpening)
{
    // The balance of 350 is made of the signed opening of 100 and postings of 250, so a save that
    // simply set Amount1 to the opening would be noticed.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 100, DC = 'D', OpBal1 = 100, Amount1 = 350 WHERE AccountID = 1"));
    AccountMaster::AccountForm f = *AccountMaster::LoadAccount(gCompanyDb, 1);
    EXPECT_EQ(f.value(QStringLiteral("txtTag")), QStringLiteral("N"));
    f[QStringLiteral("txtOpBal")] = QStringLiteral("40");
    f[QStringLiteral("cboDC")] = QStringLiteral("Cr.");
    ASSERT_TRUE(AccountMaster::SaveAccount(gCompanyDb, f, false).ok);
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT Tag, OpBal, DC, OpBal1, Amount1 FROM Account WHERE AccountID = 1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 40);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), -40);
    // The balance moves by the difference between the signed openings: from 100 to -40 is -140,
    // and 350 - 140 leaves 210.
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 350 - 100 - 40);  // postings of 250 kept
}

// An account an earlier release saved with more than paise (or whose
// closing carried them into the year) saves again as it is shown; a new
// figure with a third decimal is still refused.
// Every amount box of the account is unsigned: an opening's side is the
// Dr./Cr. box, and a limit, a rate or a count of days is never below zero.
// "-50" is refused naming its box, with nothing written.
TEST_F(AccountMasterTest, EveryUnsignedBoxRefusesAFigureBelowZero)
{
    int n = 0;
    for (const AccountMaster::AmountBoxCaption &b : AccountMaster::AmountBoxes()) {
        // Both sides are tried because choosing "Cr." must not make a minus sign acceptable.
        for (const char *side : {"Dr.", "Cr."}) {
            SCOPED_TRACE(std::string(b.control) + " " + side);
            // The name is new for each box and side, so the final look-up cannot find a row from
            // another round.
            const QString name = QStringLiteral("Minus %1").arg(++n);
            AccountMaster::AccountForm f = partyForm(name);
            f[QStringLiteral("cboDC")] = QLatin1String(side);
            f[QLatin1String(b.control)] = QStringLiteral("-50");
            const AccountMaster::SaveResult r = AccountMaster::SaveAccount(gCompanyDb, f, true);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.message, AmountText::BelowZeroMessage(QLatin1String(b.caption)));
            EXPECT_EQ(r.focus, QLatin1String(b.control));
            EXPECT_FALSE(value(QStringLiteral("SELECT 1 FROM Account WHERE AccountName = ?"), {name}).isValid());
        }
    }
    // The same figures without a sign are taken, the opening on its side.
    AccountMaster::AccountForm f = partyForm(QStringLiteral("Plus"));
    // Fills the same boxes that were refused above, showing that the sign was the reason and not
    // the box or the figure.
    for (const AccountMaster::AmountBoxCaption &b : AccountMaster::AmountBoxes())
        f[QLatin1String(b.control)] = QStringLiteral("50");
    f[QStringLiteral("cboDC")] = QStringLiteral("Cr.");
    const qint64 id = save(f);
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT OpBal, DC, OpBal1, CreditLimit FROM Account WHERE AccountID = ?"), {id});
    ASSERT_TRUE(q.next());
    // The credit side puts the minus into OpBal1 alone; OpBal and the limit stay as typed.
    EXPECT_EQ((QVariantList{q.value(0).toDouble(), q.value(1), q.value(2).toDouble(), q.value(3).toDouble()}),
              (QVariantList{50.0, "C", -50.0, 50.0}));
}

// An account an earlier release stored with an opening below zero (-50 on
// the Dr. side) still opens as stored; saved as it stands it is refused
// naming the opening, and once the shop puts it right (50 Cr.) it saves.
TEST_F(AccountMasterTest, AnOpeningStoredBelowZeroOpensAndSavesOncePutRight)
{
    const qint64 id = save(partyForm(QStringLiteral("Old Minus")));
    // Written straight to the table because SaveAccount refuses these figures, while older rows
    // may hold them.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = -50, DC = 'D', OpBal1 = -50, Amount1 = -50, CreditLimit = -10 "
                                   "WHERE AccountID = ?"),
                    {id});
    AccountMaster::AccountForm f = *AccountMaster::LoadAccount(gCompanyDb, id);
    // Compared as a number, so the check does not depend on how the box formats it.
    EXPECT_EQ(Val(f.value(QStringLiteral("txtOpBal"))), -50);
    AccountMaster::SaveResult r = AccountMaster::SaveAccount(gCompanyDb, f, false);
    EXPECT_FALSE(r.ok);
    // The limit of -10 is wrong as well, but a refusal names one box at a time and the opening
    // comes first.
    EXPECT_EQ(r.focus, QStringLiteral("txtOpBal"));
    f[QStringLiteral("txtOpBal")] = QStringLiteral("50");
    f[QStringLiteral("cboDC")] = QStringLiteral("Cr.");
    r = AccountMaster::SaveAccount(gCompanyDb, f, false);
    EXPECT_FALSE(r.ok);
    // With the opening put right, the next save gets as far as the limit.
    EXPECT_EQ(r.focus, QStringLiteral("txtCreditLimit"));
    f[QStringLiteral("txtCreditLimit")] = QStringLiteral("10");
    r = AccountMaster::SaveAccount(gCompanyDb, f, false);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT OpBal, DC, OpBal1 FROM Account WHERE AccountID = ?"), {id});
    ASSERT_TRUE(q.next());
    EXPECT_EQ((QVariantList{q.value(0).toDouble(), q.value(1), q.value(2).toDouble()}), (QVariantList{50.0, "C", -50.0}));
}

TEST_F(AccountMasterTest, AnAccountHoldingMoreThanPaiseSavesAgainUntilTheFigureChanges)
{
    const qint64 id = save(partyForm(QStringLiteral("Old Figures")));
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 100.555, DC = 'D', OpBal1 = 100.555, Amount1 = 100.555, "
                                   "CreditLimit = 5000.125, BillLimit = 0.005 WHERE AccountID = ?"),
                    {id});
    // The cases run in order on one account, and each accepted save is what the next one loads.
    // "100.555" passes because it equals the stored figure, and "0.0050" because it is the same
    // number as 0.005 in other digits. 100.556 and 5000.126 are changed figures with a third
    // decimal and are refused.
    const struct {
        const char *control, *text;  // nullptr: the box as loaded
        bool ok;
    } cases[] = {
        {"txtAccountName", nullptr, true}, {"txtOpBal", "100.555", true},    {"txtOpBal", "100.556", false},
        {"txtCreditLimit", "5000.126", false}, {"txtBillLimit", "0.0050", true}, {"txtOpBal", "100.5", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + (c.text ? c.text : "as loaded"));
        AccountMaster::AccountForm f = *AccountMaster::LoadAccount(gCompanyDb, id);
        if (c.text)
            f[QLatin1String(c.control)] = QLatin1String(c.text);
        const AccountMaster::SaveResult r = AccountMaster::SaveAccount(gCompanyDb, f, false);
        EXPECT_EQ(r.ok, c.ok) << r.message.toStdString();
        if (!c.ok) {
            EXPECT_EQ(r.focus, QLatin1String(c.control));
        }
    }
    // The opening holds the last accepted figure, while the untouched limit kept its third decimal
    // through the four saves that went through: it is neither rounded nor cut.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT OpBal FROM Account WHERE AccountID = ?"), {id}).toDouble(), 100.5);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CreditLimit FROM Account WHERE AccountID = ?"), {id}).toDouble(), 5000.125);
}

TEST_F(AccountMasterTest, DeleteGuardsRefuseEveryUse)
{
    // Pairs a table and column that can refer to an account with the word the refusal uses for it.
    // Several columns may share one word, as the three of Voucher do.
    struct Use {
        const char *table;
        const char *column;
        const char *use;
    } uses[] = {
        {"Voucher", "BrokerID", "Transaction"}, {"Voucher", "AccountID", "Transaction"}, {"Voucher", "PartyID", "Transaction"},
        {"Ledger", "AccountID", "Ledger"},      {"Inventory", "PartyID", "Inventory"},   {"Inventory", "BrokerID", "Inventory"},
        {"Inventory", "TransactionAccountID", "Inventory"}, {"VAT", "PartyID", "Tax Entries"},
        {"Transaction1", "PartyID", "Order Details"}, {"Ref", "AccountID", "Bill Reference"},
        {"Bargain", "BuyerID", "Bargain"},      {"Items", "SaleAccountID", "Items"},     {"Items", "PurchaseAccountID", "Items"},
        {"SaleType", "AccountID", "Sale Type"}, {"PurchaseType", "AccountID", "Purchase Type"},
        {"BillSundry", "AccountID", "Bill Sundry"}, {"Serials", "PartyID", "Serials"},
    };
    for (const Use &u : uses) {
        // A new account for each use, so that one reference alone stands in the way of the delete.
        const qint64 id = save(partyForm(QStringLiteral("Used in %1 %2").arg(QLatin1String(u.table), QLatin1String(u.column))));
        gCompanyDb.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QLatin1String(u.table), QLatin1String(u.column)), {id});
        const AccountMaster::DeleteResult r = AccountMaster::DeleteAccount(gCompanyDb, id);
        EXPECT_EQ(r.outcome, AccountMaster::DeleteOutcome::InUse) << u.table << "." << u.column;
        EXPECT_EQ(r.message, QStringLiteral("This Master has been use in %1 Can't be Deleted").arg(QLatin1String(u.use)));
        // The name can still be read, so the refusal left the account in place.
        EXPECT_FALSE(AccountMaster::AccountNameOf(gCompanyDb, id).isEmpty());
    }
}

TEST_F(AccountMasterTest, DeleteRemovesAnUnusedAccountWithItsOpeningReferencesOnly)
{
    const qint64 id = save(partyForm(QStringLiteral("Opening Only")));
    // Opening references, with their negative RefID, do not count as use and go with the account.
    // The Ref row in the test above is inserted without a RefID, and that one does block the
    // delete.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, AccountID, Method) VALUES (-1, ?, 'New Ref'), (-2, ?, 'New Ref')"),
                    {id, id});
    const qint64 other = save(partyForm(QStringLiteral("Other")));
    // Belongs to another account and must outlive the delete, although it is an opening reference
    // too.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, AccountID, Method) VALUES (-3, ?, 'New Ref')"), {other});
    // Asking does not delete: the account is still there for the call that follows.
    EXPECT_EQ(AccountMaster::CheckDeletable(gCompanyDb, id).outcome, AccountMaster::DeleteOutcome::Deletable);
    EXPECT_EQ(AccountMaster::DeleteAccount(gCompanyDb, id).outcome, AccountMaster::DeleteOutcome::Deleted);
    EXPECT_FALSE(value(QStringLiteral("SELECT 1 FROM Account WHERE AccountID = ?"), {id}).isValid());
    // The one row left is the bystander's, so the two references of the deleted account are gone
    // and no others.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Ref")).toInt(), 1);

    // A built-in account is refused even when unused, with an outcome and message of its own. An
    // id that no account has gives NotDeletable, so a caller can tell the two apart.
    const AccountMaster::DeleteResult builtIn = AccountMaster::DeleteAccount(gCompanyDb, 7);  // Bank Charges, used by nothing
    EXPECT_EQ(builtIn.outcome, AccountMaster::DeleteOutcome::PreDefined);
    EXPECT_EQ(builtIn.message, QStringLiteral("This is pre-defined master and you can not delete if"));
    EXPECT_EQ(AccountMaster::DeleteAccount(gCompanyDb, 123456).outcome, AccountMaster::DeleteOutcome::NotDeletable);
}

TEST_F(AccountMasterTest, LoadShowsStoredValuesInTheBoxes)
{
    AccountMaster::AccountForm f = partyForm(QStringLiteral("Loaded"));
    f[QStringLiteral("txtBirthday")] = QStringLiteral("05-11-1980");
    f[QStringLiteral("txtOpBal")] = QStringLiteral("12.5");
    const qint64 id = save(f);
    const AccountMaster::AccountForm back = *AccountMaster::LoadAccount(gCompanyDb, id);
    // The date comes back as it was typed, day first with a full year, although the table holds it
    // as year, month, day. A loaded form can thus be saved again without changing it.
    EXPECT_EQ(back.value(QStringLiteral("txtBirthday")), QStringLiteral("05-11-1980"));
    EXPECT_EQ(back.value(QStringLiteral("txtOpBal")), QStringLiteral("12.5"));
    // The stored side letter is turned back into the wording of the box.
    EXPECT_EQ(back.value(QStringLiteral("cboDC")), QStringLiteral("Dr."));
    EXPECT_EQ(back.value(QStringLiteral("txtAccountID")), QString::number(id));
    EXPECT_EQ(back.value(QStringLiteral("txtTag")), QStringLiteral("Y"));
    EXPECT_FALSE(AccountMaster::LoadAccount(gCompanyDb, 99999));
}

}  // namespace
