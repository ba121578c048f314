// The address book's rules: the three-row search with its treatment of
// missing values and live wildcards, the list's balance text, the SMS
// counter, recipients and gateway request, and the staging of labels.

#include <QtCore/QUrl>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/globals.h"
#include "masters/AddressBook.h"
#include "support/TestEnv.h"

namespace {

using AddressBook::SearchTerm;

// Checks the address book's search, balance text, SMS and label functions against real tables,
// with a local HTTP server standing in for the SMS gateway. A test inserts its own rows with
// account(), runs a search through names() and compares the whole ordered list, so a row too many
// fails as surely as a missing one. Company data is read through gCompanyDb, while staged labels
// and report designs live in gCatalogDb. Both are globals shared with the code under test, so a
// test clears a table before relying on its exact contents.
class AddressBookTest : public CompanyTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the accounts are emptied. The tests reuse small fixed
        // ids and compare complete lists, so an account left in the table would break them.
        CompanyTest::SetUp();
        gCompanyDb.exec(QStringLiteral("DELETE FROM Account"));
    }
    // An account with the given columns; others left NULL.
    void account(qint64 id, const QVariantMap &cols)
    {
        // The three lists grow in step, so the nth column name, placeholder and value belong
        // together. Column names go straight into the SQL text and must be real Account columns;
        // only the values are bound.
        QStringList names{QStringLiteral("AccountID")};
        QStringList marks{QStringLiteral("?")};
        QVariantList values{id};
        for (auto it = cols.constBegin(); it != cols.constEnd(); ++it) {
            names << it.key();
            marks << QStringLiteral("?");
            values << it.value();
        }
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (%1) VALUES (%2)").arg(names.join(','), marks.join(',')), values);
    }
    QStringList names(const QList<SearchTerm> &terms)
    {
        QStringList out;
        // An account without a name appears as "#" and its id, for example "#4", so one that
        // wrongly passes the search is visible in the failure message instead of being an empty
        // string.
        for (const auto &r : AddressBook::LoadAccounts(gCompanyDb, terms))
            out << (r.name.isEmpty() ? QStringLiteral("#%1").arg(r.id) : r.name);
        return out;
    }
    // The position of each field matters. BankName sits in row 3, where a missing bank is read as
    // "0" and an empty search lets it through; in row 1 the same empty search would drop accounts
    // without a bank.
    static QList<SearchTerm> defaults(const QString &t1 = {}, const QString &t2 = {}, const QString &t3 = {})
    {
        return {{"AccountName", t1}, {"City", t2}, {"BankName", t3}};
    }
};

TEST_F(AddressBookTest, DefaultsListEveryNamedAccountInNameOrderAndMissingNamesDropOut)
{
    account(1, {{"AccountName", "Ramesh"}, {"City", "Pune"}, {"OT1", "SBI"}});
    account(2, {{"AccountName", "Anita"}});                       // no city, no bank
    account(3, {{"AccountName", ""}, {"City", "Pune"}});          // empty name
    account(4, {{"City", "Pune"}});                               // NULL name
    account(5, {{"AccountName", "meera"}, {"City", ""}, {"OT1", ""}});
    // Anita passes with neither city nor bank, and meera passes with both empty, so only a missing
    // name excludes an account. The lower-case "meera" sorting before "Ramesh" shows that the
    // order ignores case.
    EXPECT_EQ(names(defaults()), QStringList({"Anita", "meera", "Ramesh"}));
}

TEST_F(AddressBookTest, EachFieldFollowsItsMissingValueRule)
{
    // One account with every searched field set, one with all of them NULL
    // and one with all of them empty: empty and NULL behave alike.
    const QVariantMap full{{"AccountName", "Full"},     {"Address", "12 MG Road"}, {"OT22", "5555"}, {"OT20", "Camp"},
                           {"OT1", "SBI"},               {"PayeeName", "Broker B"}, {"City", "Pune"}, {"ContactPerson", "Mr C"},
                           {"DlNo1", "DL9"},             {"AccountsGroupName", "Sundry Debtors"}, {"OT21", "27ABC"},
                           {"mobile", "98220"},          {"ITPAN", "ABCPQ"},        {"State", "Maharashtra"}, {"OT23", "27"},
                           {"phone", "020"}};
    account(1, full);
    QVariantMap nulls{{"AccountName", "NullOne"}};
    account(2, nulls);
    QVariantMap empties{{"AccountName", "EmptyOne"}};
    // Built from the keys of the full account, so a column added there is covered here too. The
    // name is skipped because an account without one would drop out of the searches.
    for (auto it = full.constBegin(); it != full.constEnd(); ++it)
        if (it.key() != "AccountName")
            empties[it.key()] = QString();
    account(3, empties);

    struct Case {
        const char *field;
        const char *typed;
        QStringList expected;
    };
    // In name order, as the search returns them, not in the order of insertion.
    const QStringList all{"EmptyOne", "Full", "NullOne"};
    // Three behaviours show up here. Fields such as Address drop a missing value even when nothing
    // is typed. Fields such as City read it as "0", so an empty search lists everyone and a typed
    // "0" finds exactly the accounts without a value. Phone does not filter: "anything" still
    // returns all three. The full account's values for fields searched with "0" contain no zero,
    // which keeps it out of those results.
    const QList<Case> cases = {
        {"AccountName", "", all},
        {"AccountName", "fu", {"Full"}},
        {"Address", "", {"Full"}},
        {"Address", "12", {"Full"}},
        {"Adhar Card No.", "", all},
        {"Adhar Card No.", "0", {"EmptyOne", "NullOne"}},
        {"Adhar Card No.", "55", {"Full"}},
        {"Area", "0", {"EmptyOne", "NullOne"}},
        {"Area", "ca", {"Full"}},
        {"BankName", "", {"Full"}},
        {"BankName", "s", {"Full"}},
        {"BrokerName", "", {"Full"}},
        {"City", "", all},
        {"City", "0", {"EmptyOne", "NullOne"}},
        {"City", "PU", {"Full"}},
        {"Contact Person", "", {"Full"}},
        {"DL No. 1", "0", {"EmptyOne", "NullOne"}},
        {"Group", "", {"Full"}},
        {"Group", "sundry", {"Full"}},
        {"GST No.", "27", {"Full"}},
        {"Mobile", "", all},
        {"Mobile", "982", {"Full"}},
        {"PAN No.", "abc", {"Full"}},
        {"Phone", "anything", all},
        {"State", "mah", {"Full"}},
        {"State Code", "0", {"EmptyOne", "NullOne"}},
    };
    for (const Case &c : cases) {
        // The field under test goes in row 1. City and Phone with nothing typed let all three
        // accounts through, so the result depends on row 1 alone.
        const QList<SearchTerm> terms{{c.field, c.typed}, {"City", ""}, {"Phone", ""}};
        EXPECT_EQ(names(terms), c.expected) << c.field << " '" << c.typed << "'";
    }
    // BankName counts a missing value as "0" in rows 2 and 3 only.
    EXPECT_EQ(names({{"AccountName", ""}, {"BankName", ""}, {"Phone", ""}}), all);
    // The missing banks count as "0" and match, while "SBI" does not, so Full is the one left out.
    EXPECT_EQ(names({{"AccountName", ""}, {"Phone", ""}, {"BankName", "0"}}), QStringList({"EmptyOne", "NullOne"}));
}

TEST_F(AddressBookTest, TypedWildcardsKeepTheirMeaningAndApostrophesArePlainText)
{
    account(1, {{"AccountName", "D'Souza Traders"}});
    account(2, {{"AccountName", "Ramesh"}});
    account(3, {{"AccountName", "Rakesh"}});
    account(4, {{"AccountName", "R2 Stores"}});
    account(5, {{"AccountName", "100% Cotton"}});
    account(6, {{"AccountName", "A_B Cloth"}});
    EXPECT_EQ(names(defaults("d'so")), QStringList({"D'Souza Traders"}));
    // The question mark stands for exactly one character, here the k or the m. Rakesh comes first
    // by name although it was inserted later.
    EXPECT_EQ(names(defaults("Ra?esh")), QStringList({"Rakesh", "Ramesh"}));
    // The hash sign matches one digit, so "R2 Stores" is found while Ramesh and Rakesh, with a
    // letter after the R, are not.
    EXPECT_EQ(names(defaults("R#")), QStringList({"R2 Stores"}));
    EXPECT_EQ(names(defaults("r*sh")), QStringList({"Rakesh", "Ramesh"}));
    // Brackets list the characters allowed at that position, so the m in Ramesh is refused.
    EXPECT_EQ(names(defaults("Ra[k]")), QStringList({"Rakesh"}));
    // SQL's own wildcards are plain characters here.
    EXPECT_EQ(names(defaults("100%")), QStringList({"100% Cotton"}));
    EXPECT_EQ(names(defaults("A_")), QStringList({"A_B Cloth"}));
    // This case proves the point for the percent sign: as a wildcard, "1%" would find "100%
    // Cotton". The search for "100%" above would succeed either way.
    EXPECT_TRUE(names(defaults("1%")).isEmpty());
}

TEST_F(AddressBookTest, RowsCarryTheListColumns)
{
    account(7, {{"AccountName", "Ramesh"}, {"AccountsGroupName", "Sundry Debtors"}, {"City", "Pune"}, {"mobile", "9822"},
                {"OpBal", 1500}, {"DC", "D"}});
    const auto rows = AddressBook::LoadAccounts(gCompanyDb, defaults());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].id, 7);
    EXPECT_EQ(rows[0].group, "Sundry Debtors");
    EXPECT_EQ(rows[0].city, "Pune");
    EXPECT_EQ(rows[0].mobile, "9822");
    // The amount is shown with two decimals, and the DC column supplies the suffix: D gives "Dr."
    // and C gives "Cr.". A NULL balance is shown as 0.00 and keeps its suffix.
    EXPECT_EQ(rows[0].opBal, "1500.00 Dr.");
    EXPECT_EQ(AddressBook::OpeningBalanceText(QVariant(), "C"), "0.00 Cr.");
    EXPECT_EQ(AddressBook::OpeningBalanceText(250.5, "C"), "250.50 Cr.");
    EXPECT_EQ(AddressBook::SearchFields(1).size(), 16);
    EXPECT_FALSE(AddressBook::SearchFields(2).contains("BrokerName"));
    EXPECT_FALSE(AddressBook::SearchFields(3).contains("Contact Person"));
}

TEST_F(AddressBookTest, SmsPartsAndCharacters)
{
    // The count goes up on reaching a multiple of 160, not after passing it: 159 characters are
    // one part, 160 already two. 959 / 160 is 5 whole parts plus 1, giving 6, and 960 gives 7. The
    // result stops at 10, so 5000 characters still give 10.
    const QList<QPair<int, int>> parts = {{0, 1}, {159, 1}, {160, 2}, {959, 6}, {960, 7}, {1119, 7}, {1120, 8}, {1440, 10}, {5000, 10}};
    for (const auto &[chars, n] : parts)
        EXPECT_EQ(AddressBook::SmsParts(chars), n) << chars;
    EXPECT_EQ(AddressBook::SmsCharacters(QString()), 0);
    EXPECT_EQ(AddressBook::SmsCharacters("\n"), 2);
    // A line break costs two characters whether it arrives as a lone newline or as a carriage
    // return and newline, so this is 1 + 2 + 1 = 4 and not 5.
    EXPECT_EQ(AddressBook::SmsCharacters("a\r\nb"), 4);
    EXPECT_EQ(AddressBook::SmsCharacters(QString(160, 'x')), 160);
}

TEST_F(AddressBookTest, RecipientsAreWholeNumbersOfTickedRows)
{
    auto r = AddressBook::BuildRecipients({"9822000001", "", " 9822000002 ", "9822000003"});
    EXPECT_EQ(r.list, "9822000001,9822000002,9822000003");
    EXPECT_EQ(r.count, 3);
    // The blank entry is skipped without being counted as left out; that figure is for numbers
    // dropped by the length limit.
    EXPECT_EQ(r.leftOut, 0);
    // 10-digit numbers: two fit in 21 characters, the third would be cut.
    r = AddressBook::BuildRecipients({"9822000001", "9822000002", "9822000003"}, 25);
    EXPECT_EQ(r.list, "9822000001,9822000002");
    // The limit is 25 characters. Two numbers and a comma take 21, and a third with its comma
    // would make 32, so it is dropped whole instead of being sent as a shortened, different
    // number.
    EXPECT_EQ(r.leftOut, 1);
    EXPECT_EQ(AddressBook::BuildRecipients({}).list, QString());
}

TEST_F(AddressBookTest, SmsUrlTrimsEachPieceEncodesValuesAndKeepsStoredAmpersands)
{
    // An ampersand is put before each stored parameter name even if the name already starts with
    // one, hence the doubled "&&" in the expected address. The spaces around the base address and
    // at the end of the message are gone, while those inside the message become %20.
    const AddressBook::Gateway g{"  http://sms.local/send?user=u&key=k  ", " &to=", "&text="};
    EXPECT_EQ(AddressBook::SmsUrl(g, "9822000001,9822000002", "Sale on! 50% off & more #1  "),
              "http://sms.local/send?user=u&key=k&&to=9822000001%2C9822000002&&text=Sale%20on%21%2050%25%20off%20%26%20more%20%231");
    const AddressBook::Gateway plain{"http://h/s", "mobile=", "msg="};
    // An empty recipient list still leaves its parameter in place, with nothing after the equals
    // sign.
    EXPECT_EQ(AddressBook::SmsUrl(plain, QString(), "Hi"), "http://h/s&mobile=&msg=Hi");
    EXPECT_EQ(AddressBook::SmsUrl(plain, "98", "line1\nline2"), "http://h/s&mobile=98&msg=line1%0Aline2");
}

TEST_F(AddressBookTest, SendSmsShowsTheReplyAndReportsAFailedAnswer)
{
    // The answer depends on the request path, so one server plays both a working and a failing
    // gateway.
    LocalHttpServer server([](const LocalHttpServer::Request &req) {
        LocalHttpServer::Reply r;
        r.body = req.target.contains("fail") ? QByteArray("denied") : QByteArray("Sent: 2");
        if (req.target.contains("fail"))
            r.status = 500;
        return r;
    });
    gCompanyDb.exec(QStringLiteral("DELETE FROM Options"));
    // Each Options row is a gateway of its own: OM1 holds the base address, OT9 the recipient
    // parameter and OT10 the message parameter. Two rows therefore mean two requests and two
    // results, in row order.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Options (OM1, OT9, OT10) VALUES (?, 'to=', 'msg=')"), {server.url("/ok?u=1")});
    gCompanyDb.exec(QStringLiteral("INSERT INTO Options (OM1, OT9, OT10) VALUES (?, 'to=', 'msg=')"), {server.url("/fail?u=1")});
    const auto sent = AddressBook::SendSms(gCompanyDb, "9822000001", "Hello there");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].ok);
    EXPECT_EQ(sent[0].reply, "Sent: 2");
    EXPECT_FALSE(sent[1].ok);
    // The body "denied" sent with status 500 is not passed on as a reply; the caller gets an error
    // text instead.
    EXPECT_TRUE(sent[1].reply.isEmpty());
    EXPECT_FALSE(sent[1].error.isEmpty());
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].target, QByteArray("/ok?u=1&to=9822000001&msg=Hello%20there"));
    EXPECT_TRUE(AddressBook::SmsErrorText("x").startsWith("Sorry there is some error while sending sms\r\n"));
}

TEST_F(AddressBookTest, LabelsStageTickedAccountsInListOrderWithTheCompanyHeader)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, Address, Address2, City, phone, mobile, TINNo) "
                                   "VALUES ('Test Tailors', 'Main Rd', 'Near Bus Stand', 'Pune', '020', '98', 'TIN1')"));
    account(1, {{"AccountName", "Anita"}, {"Address", "1 Lane"}, {"City", "Pune"}, {"OT21", "27AAA"}, {"OT24", "411001"},
                {"OT22", "1234"}, {"OT23", "27"}, {"State", "Maharashtra"}, {"AccountsGroupName", "Sundry Debtors"}});
    account(2, {{"AccountName", "Bare"}});
    // A row from an earlier run. The first row read back below is "Bare", which shows that staging
    // replaces the old contents of Printing instead of adding to them.
    gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t2) VALUES ('left over')"));
    // The ids are given as 2, 1 so that the order asked for differs from both id and name order;
    // reading back by rowid then shows that the given order is kept.
    EXPECT_EQ(AddressBook::StageLabels(gCompanyDb, {2, 1}), 2);
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT t2, t3, T5, T8, t9, t10, T11, T12, T13, T14, c1, c3, c7 FROM Printing ORDER BY rowid"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Bare");
    EXPECT_EQ(q.value(1).toString(), "");
    // The group of an account that has none is staged as empty text, and the account still gets
    // its label.
    EXPECT_TRUE(q.value(4).toString().isEmpty());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Anita");
    EXPECT_EQ(q.value(2).toString(), "Pune");
    EXPECT_EQ(q.value(3).toString(), "27AAA");
    EXPECT_EQ(q.value(4).toString(), "Sundry Debtors");
    EXPECT_EQ(q.value(5).toString(), "Maharashtra");
    EXPECT_EQ(q.value(6).toString(), "411001");
    EXPECT_EQ(q.value(7).toString(), "27AAA");
    EXPECT_EQ(q.value(8).toString(), "1234");
    EXPECT_EQ(q.value(9).toString(), "27");
    // The c columns repeat the company's details on the label row: c1 its name, c3 the second
    // address line and c7 the TIN.
    EXPECT_EQ(q.value(10).toString(), "Test Tailors");
    EXPECT_EQ(q.value(11).toString(), "Near Bus Stand");
    EXPECT_EQ(q.value(12).toString(), "TIN1");
    EXPECT_FALSE(q.next());

    // A ticked account deleted meanwhile stages nothing at all.
    EXPECT_THROW(AddressBook::StageLabels(gCompanyDb, {1, 99}), std::runtime_error);
    // The two rows from the successful call are still there, so a failed call neither clears the
    // table nor leaves account 1 half staged.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 2);
    EXPECT_EQ(AddressBook::StageLabels(gCompanyDb, {}), 0);
    // An empty selection is not an error. It returns 0 and still clears the earlier labels.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 0);

    gCatalogDb.exec(QStringLiteral("DELETE FROM Design"));
    // The flag tells whether a design of transaction type Labels is on record: "N" with the table
    // empty, "Y" once one is inserted.
    EXPECT_EQ(AddressBook::LabelsFormatFlag(gCatalogDb), "N");
    gCatalogDb.exec(QStringLiteral("INSERT INTO Design (TransactionType, DesignName, path) VALUES ('Labels', 'L1', 'Reports/L1.rpt')"));
    EXPECT_EQ(AddressBook::LabelsFormatFlag(gCatalogDb), "Y");
}

}  // namespace
