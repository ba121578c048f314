// SMS templates, gateway settings, counters, the log, birthday lists, the
// greetings queue and the farmer book.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/SecretText.h"
#include "common/SmsQueue.h"
#include "common/globals.h"
#include "messaging/PartySms.h"
#include "messaging/SmsTemplates.h"
#include "support/TestEnv.h"

namespace {

// Every test starts without stored templates and at a fixed time, 16 June 2025, 10:00, which the
// greeting text shows as its current date.
class Sms : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyDb.exec("DELETE FROM Material");
        Clock::setNow(QDateTime(QDate(2025, 6, 16), QTime(10, 0)));
    }
    void TearDown() override
    {
        // The clock is shared by the whole program, so the time set in SetUp must not outlive the
        // test. TearDown also runs when SetUp stopped early.
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
};

TEST_F(Sms, TemplateListSaveDeleteAndFlag)
{
    auto rows = SmsTemplates::List(gCompanyDb);
    // The list has one line for each of the twelve kinds, stored or not. Id 0 marks a kind that
    // has no template yet.
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[0].kind, QStringLiteral("Account Master"));
    EXPECT_EQ(rows[11].kind, QStringLiteral("Anniversary On"));
    for (const auto &r : rows)
        EXPECT_TRUE(r.id == 0 && !r.byDefault && r.text.isEmpty());

    // An empty text is refused through the result's message, not by an exception, and nothing is
    // written.
    EXPECT_EQ(SmsTemplates::Save(gCompanyDb, "Cash Receipt", 0, "", "").refusal, QStringLiteral("Enter Mesaage Templates"));
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Material").toInt(), 0);
    // Id 0 asks for a new row, which gets the next free id. Passing an existing id, as further
    // down, rewrites that row and returns the same id.
    EXPECT_EQ(SmsTemplates::Save(gCompanyDb, "Cash Receipt", 0, "Dear {Party Name}", "T1").id, 1);
    EXPECT_EQ(SmsTemplates::Save(gCompanyDb, "Birthday On", 0, "Happy birthday {City}", "").id, 2);
    // The flag is set before the template is edited, so the checks below can show that saving does
    // not reset it.
    SmsTemplates::SetDefault(gCompanyDb, 1, true);
    EXPECT_EQ(SmsTemplates::Save(gCompanyDb, "Cash Receipt", 1, "Thanks {Party Name}", "T2").id, 1);  // same id
    rows = SmsTemplates::List(gCompanyDb);
    EXPECT_EQ(rows[1].text, QStringLiteral("Thanks {Party Name}"));
    EXPECT_TRUE(rows[1].byDefault);  // the flag survives the save
    EXPECT_EQ(rows[1].templateId, QStringLiteral("T2"));

    // Deleting or ticking a kind without a template stores nothing.
    SmsTemplates::Remove(gCompanyDb, 0);
    SmsTemplates::SetDefault(gCompanyDb, 0, true);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Material").toInt(), 2);
    // A second row of a kind and a foreign kind stay untouched.
    gCompanyDb.exec("INSERT INTO Material (MaterialID, MaterialName, OM1) VALUES (7, 'Cash Receipt', 'second'), (8, 'Mine', 'x')");
    rows = SmsTemplates::List(gCompanyDb);
    // With two rows of the kind, the list shows the one with id 1. Row 7 is not merged into it.
    EXPECT_EQ(rows[1].id, 1);
    // A save goes by the id, not by the kind: row 7 changes, while row 1 of the same kind keeps
    // its text.
    SmsTemplates::Save(gCompanyDb, "Cash Receipt", 7, "second edited", "");
    EXPECT_EQ(gCompanyDb.scalar("SELECT OM1 FROM Material WHERE MaterialID = 1").toString(), QStringLiteral("Thanks {Party Name}"));
    EXPECT_EQ(gCompanyDb.scalar("SELECT OM1 FROM Material WHERE MaterialID = 8").toString(), QStringLiteral("x"));
    SmsTemplates::Remove(gCompanyDb, 2);
    // Deleting the birthday template does not shorten the list. The kind keeps its place at index
    // 10 and goes back to id 0.
    EXPECT_EQ(SmsTemplates::List(gCompanyDb)[10].id, 0);
}

TEST_F(Sms, FieldListsAndCounters)
{
    EXPECT_EQ(SmsTemplates::AccountMasterFields().size(), 47);
    EXPECT_EQ(SmsTemplates::ReceiptFields().size(), 19);
    EXPECT_EQ(SmsTemplates::OutstandingFields().size(), 20);
    EXPECT_EQ(SmsTemplates::SaleFields().size(), 66);
    EXPECT_TRUE(SmsTemplates::FieldsOf("Cash Payment").contains("Receipt No."));
    EXPECT_EQ(SmsTemplates::FieldsOf("Delivery"), SmsTemplates::SaleFields());
    // A placeholder is the field name in braces. This name already ends with a brace, so the
    // result ends with two.
    EXPECT_TRUE(SmsTemplates::Placeholder("E-Way Distance {KM}").endsWith("}}"));

    // The count is length / 160 + 1 in whole numbers, held at 10. So 159 gives 1, 160 already
    // gives 2, 1119 gives 6 + 1 = 7, and 1440 reaches the limit with 9 + 1 = 10.
    const struct {
        int chars, parts;
    } cases[] = {{0, 1}, {159, 1}, {160, 2}, {960, 7}, {1119, 7}, {1439, 9}, {1440, 10}, {50000, 10}};
    for (const auto &c : cases)
        EXPECT_EQ(SmsTemplates::PartCount(QString(c.chars, QLatin1Char('a'))), c.parts) << c.chars;
    EXPECT_EQ(SmsTemplates::LengthText(QString()), QStringLiteral(" 0"));
    EXPECT_EQ(SmsTemplates::CharacterCount("ab\ncd"), 6);  // Enter adds two
    // The line break counts as two, so the length is 79 + 2 + 79 = 160, which makes two parts.
    // Counted as one it would be 159 and a single part.
    EXPECT_EQ(SmsTemplates::PartCount(QString(79, 'a') + "\n" + QString(79, 'a')), 2);
}

TEST_F(Sms, SettingsAreUsedAtOnceAndPartOneIsNotStoredInClear)
{
    SmsSettings::Settings s;
    s.part1 = "https://gw.example/api?usr=shop&pwd=secret&type=4";
    s.part2 = "&mobile=";
    s.part3 = "&message=";
    s.ownerMobile = "98";
    // YN3 sits in the same Options row but belongs to another setting. It is filled first to show
    // that saving the gateway leaves it as it is.
    gCompanyDb.exec("UPDATE Options SET YN3 = 'Y'");
    SmsSettings::Save(gCompanyDb, s);
    // Save also refreshes the globals that the sending code reads, so no reload or restart is
    // needed.
    EXPECT_EQ(gSmsGatewayUrl, s.part1);
    EXPECT_FALSE(gCompanyDb.scalar("SELECT OM1 FROM Options").toString().contains("secret"));
    EXPECT_EQ(gCompanyDb.scalar("SELECT YN3 FROM Options").toString(), QStringLiteral("Y"));  // the round-off stays
    // Reading turns the stored form back into the plain address, so callers never handle the
    // protected text.
    EXPECT_EQ(SmsSettings::Read(gCompanyDb).part1, s.part1);
    // The address is part one, part two, the number, part three and the encoded text. Left as they
    // are, the "&" would start a new parameter and the "#" would cut off the rest.
    EXPECT_EQ(SmsQueue::RequestUrl(SmsQueue::CurrentGateway(), "9876543210", "Hi & bye #1"),
              s.part1 + "&mobile=9876543210&message=Hi%20%26%20bye%20%231");
    // A value stored in clear by an older file reads as it is.
    gCompanyDb.exec("UPDATE Options SET OM1 = 'http://old/api?x=1'");
    // The row was changed behind Save's back, so the globals still hold the former address until
    // they are loaded again.
    SmsSettings::LoadGlobals(gCompanyDb);
    EXPECT_EQ(gSmsGatewayUrl, QStringLiteral("http://old/api?x=1"));
}

TEST_F(Sms, LogListsThePeriodWithLiteralSearch)
{
    ASSERT_TRUE(gSmsDb.isOpen());
    gSmsDb.exec("DELETE FROM Printing1");
    // FromDate holds the day and ToDate the time of sending; M3 is the number, M4 the text and M2
    // the gateway's reply. The second row has no reply, and the third lies a day after the period.
    gSmsDb.exec("INSERT INTO Printing1 (FromDate, ToDate, M3, M4, M2) VALUES "
                "('2025-06-01', '10:00', '98', 'Paid 100%', 'OK'), ('2025-06-30', '', '97', 'Due', NULL), "
                "('2025-07-01', '09:00', '96', 'Late', 'OK')");
    const auto all = SmsLog::Load(gSmsDb, QDate(2025, 6, 1), QDate(2025, 6, 30));
    // The last day belongs to the period, so the row of the 30th is listed and that of 1 July is
    // not.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[1].result, QString());
    // A reversed period gives no rows; the dates are not swapped.
    EXPECT_TRUE(SmsLog::Load(gSmsDb, QDate(2025, 6, 2), QDate(2025, 6, 1)).isEmpty());
    EXPECT_EQ(SmsLog::Load(gSmsDb, QDate(2025, 6, 1), QDate(2025, 6, 30), {"", "100%", ""}).size(), 1);
    // The search ignores case: "paid" finds "Paid 100%".
    EXPECT_EQ(SmsLog::Load(gSmsDb, QDate(2025, 6, 1), QDate(2025, 6, 30), {"", "paid", ""}).size(), 1);
    // As an SQL wildcard "_" would match any text of at least one character. Taken literally it is
    // in none of the messages, so nothing may be found.
    EXPECT_EQ(SmsLog::Load(gSmsDb, QDate(2025, 6, 1), QDate(2025, 6, 30), {"", "_", ""}).size(), 0);
}

TEST_F(Sms, BirthdayMatchingByDayAndMonth)
{
    // The stored year does not count. A reversed range within one year is put in order, while 20
    // December to 10 January runs over the year's end and takes in both 5 January and 25 December.
    // 29 February matches on the 28th in 2025, which has no 29th, but not in 2024, which has one.
    // A range of a full year matches any date.
    const struct {
        QDate from, to, stored;
        bool match;
    } cases[] = {
        {{2025, 3, 1}, {2025, 3, 31}, {1990, 3, 15}, true},  {{2025, 3, 31}, {2025, 3, 1}, {1990, 3, 15}, true},
        {{2025, 3, 1}, {2025, 3, 31}, {1990, 4, 1}, false},  {{2025, 3, 15}, {2025, 3, 15}, {2001, 3, 15}, true},
        {{2025, 3, 15}, {2025, 3, 15}, {2001, 3, 16}, false}, {{2025, 12, 20}, {2026, 1, 10}, {1980, 1, 5}, true},
        {{2025, 12, 20}, {2026, 1, 10}, {1980, 12, 25}, true}, {{2025, 12, 20}, {2026, 1, 10}, {1980, 6, 1}, false},
        {{2025, 2, 28}, {2025, 2, 28}, {2000, 2, 29}, true},  {{2024, 2, 28}, {2024, 2, 28}, {2000, 2, 29}, false},
        {{2025, 4, 1}, {2026, 4, 1}, {2000, 9, 9}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Birthdays::Matches(c.from, c.to, c.stored), c.match)
            << c.from.toString().toStdString() << " " << c.stored.toString().toStdString();
}

TEST_F(Sms, BirthdayAndAnniversaryListsAndTheirStaging)
{
    gCompanyDb.exec("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) VALUES (900, 'Deep', 32)");
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, Birthday, Anniversary, "
                    "City, mobile) VALUES "
                    "(801, 'Zubin', 16, 'Sundry Debtors', '1990-03-15', NULL, 'Pune', '91'), "
                    "(802, 'Anil', 32, 'CUSTOMERS', '1985-03-01', '2010-03-20', NULL, '92'), "
                    "(803, 'Grand', 900, 'Deep', '1985-03-02', '2011-03-02', 'Nagpur', '93'), "
                    "(804, 'NoDate', 16, 'Sundry Debtors', NULL, NULL, '', '')");
    const auto b = Birthdays::BirthdayList(gCompanyDb, QDate(2025, 3, 1), QDate(2025, 3, 31));
    // Grand has a birthday on 2 March, but group 900 lies too deep, so only Anil and Zubin are
    // listed. NoDate has nothing to match.
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b[0].name, QStringLiteral("Anil"));  // name order
    EXPECT_EQ(b[1].date, QDate(1990, 3, 15));       // its own year
    // This list does not look at the group, so Grand appears here with the 2 March date although
    // the birthday list left that account out.
    const auto a = Birthdays::AnniversaryList(gCompanyDb, QDate(2025, 3, 1), QDate(2025, 3, 31));
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[1].name, QStringLiteral("Grand"));  // any group

    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName) VALUES ('Test Tailors')");
    // The flag before the dates picks the heading: false for birthdays, true for anniversaries.
    Birthdays::Stage(gCatalogDb, gCompanyDb, b, false, QDate(2025, 3, 1), QDate(2025, 3, 31));
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing ORDER BY N1 LIMIT 1").toString(),
              QStringLiteral("BIRTHDAY LIST OF STUDENT FROM 01-03-2025 To 31-03-2025"));
    // Rows are numbered from 1 in list order, and the dates are staged as day-month-year text. The
    // cast keeps a decimal part of N1 out of the comparison.
    EXPECT_EQ(gCatalogDb.scalar("SELECT group_concat(CAST(N1 AS INTEGER) || ':' || t1 || ':' || t2, ',') FROM Printing").toString(),
              QStringLiteral("1:Anil:01-03-1985,2:Zubin:15-03-1990"));
    Birthdays::Stage(gCatalogDb, gCompanyDb, a, true, QDate(2025, 3, 1), QDate(2025, 3, 31));
    EXPECT_TRUE(gCatalogDb.scalar("SELECT T16 FROM Printing LIMIT 1").toString().startsWith("ANNIVERSARY LIST OF STUDENT FROM "));
    EXPECT_EQ(gCatalogDb.scalar("SELECT T5 FROM Printing ORDER BY N1 DESC LIMIT 1").toString(), QStringLiteral("Nagpur"));
}

TEST_F(Sms, GreetingsAreFilledAndQueuedWithoutTouchingOthersRows)
{
    ASSERT_TRUE(gSmsDb.isOpen());
    gSmsDb.exec("DELETE FROM Printing");
    // A row queued by someone else. It must still be there after both the successful and the
    // failed run.
    gSmsDb.exec("INSERT INTO Printing (M1, M3, M4) VALUES ('unsent', '90', 'from another sender')");
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, City, mobile, Birthday) VALUES "
                    "(801, 'Anil', 'Pune', '9876543210', '1990-03-15'), (802, 'Bina', 'Agra', '9822', NULL), "
                    "(803, 'No Phone', 'X', '', NULL)");
    // These globals may still hold a gateway saved by another test. Emptied, they leave M1 with
    // just the number and the encoded text, which is checked below.
    gSmsGatewayUrl.clear();
    gSmsMobileParam.clear();
    gSmsMessageParam.clear();
    // City appears twice to show that each occurrence is filled. "{city}" differs in case and
    // "{Account Name}" is no field of a greeting, so both must stay as typed.
    const QString text = "Dear {Student Name} of {City}, {City}! {city} {Account Name} {Current Date}";
    const auto r = Birthdays::QueueGreetings(gCompanyDb, gSmsDb, text, {801, 802, 803, 999}, "Test Tailors");
    EXPECT_EQ(r.queued, 2);
    // Left out are 803, whose mobile is empty, and 999, which has no account. Neither stops the
    // others from being queued.
    EXPECT_EQ(r.leftOut, 2);
    EXPECT_EQ(gSmsDb.scalar("SELECT count(*) FROM Printing").toInt(), 3);
    EXPECT_EQ(gSmsDb.scalar("SELECT M4 FROM Printing WHERE M3 = '9876543210'").toString(),
              QStringLiteral("Dear Anil of Pune, Pune! {city} {Account Name} 16-06-2025"));
    // Empty settings: M1 is the number followed by the encoded text, stored
    // protected as every request is.
    EXPECT_TRUE(SecretText::Unprotect(gSmsDb.scalar("SELECT M1 FROM Printing WHERE M3 = '9822'").toString())
                    .startsWith("9822Dear%20Bina"));

    // The trigger only rejects the second person, so the first row has already been inserted when
    // the error comes. The count must still be 3: a batch is queued whole or not at all.
    gSmsDb.exec("CREATE TRIGGER sms_fail BEFORE INSERT ON Printing WHEN NEW.M3 = '9822' BEGIN SELECT RAISE(ABORT, 'disk'); END");
    EXPECT_THROW(Birthdays::QueueGreetings(gCompanyDb, gSmsDb, text, {801, 802}, "Test Tailors"), DbError);
    EXPECT_EQ(gSmsDb.scalar("SELECT count(*) FROM Printing").toInt(), 3);
    gSmsDb.exec("DROP TRIGGER sms_fail");
}

// The log keeps a bounded part of what the gateway answered, whatever its
// length; a short answer whole.
TEST_F(Sms, TheLogKeepsABoundedPartOfTheGatewaysReply)
{
    ASSERT_TRUE(gSmsDb.isOpen());
    // The number in the request chooses the answer: "to=1" gets a body of 3 MiB, any other number
    // a short text.
    LocalHttpServer server([](const LocalHttpServer::Request &r) {
        LocalHttpServer::Reply reply;
        if (r.target.contains("to=1"))
            reply.fillerBytes = 3 * 1024 * 1024;
        else
            reply.body = "MSG-OK 7";
        return reply;
    });
    // The gateway is handed over directly, so the settings saved by other tests play no part in
    // this send.
    const PartySms::Gateway g{server.url(QStringLiteral("/send?key=k")), QStringLiteral("&to="), QStringLiteral("&msg=")};
    gSmsDb.exec("DELETE FROM Printing1");
    const PartySms::Outcome big = PartySms::SendAndLog(g, QStringLiteral("1"), QStringLiteral("hi"), gSmsDb);
    EXPECT_TRUE(big.ok) << big.error.toStdString();
    // The 40 extra characters leave room for the closing note with the full size, which is 22
    // characters long here.
    EXPECT_LE(big.reply.size(), SmsQueue::kReplyKeptChars + 40);
    const QString logged = gSmsDb.scalar("SELECT M2 FROM Printing1 WHERE M3 = '1'").toString();
    EXPECT_LE(logged.size(), SmsQueue::kReplyKeptChars + 40);
    EXPECT_TRUE(logged.startsWith(QString(100, QLatin1Char('x'))));
    // 3 * 1024 * 1024 = 3145728. The note gives the size of the whole answer, not of the part that
    // was kept.
    EXPECT_TRUE(logged.endsWith(QStringLiteral("(3145728 bytes in all)"))) << logged.right(60).toStdString();
    PartySms::SendAndLog(g, QStringLiteral("2"), QStringLiteral("hi"), gSmsDb);
    EXPECT_EQ(gSmsDb.scalar("SELECT M2 FROM Printing1 WHERE M3 = '2'").toString(), QStringLiteral("MSG-OK 7"));
}

// Greetings queued by the birthday manager, worked off by the shipped sender
// program against a gateway on 127.0.0.1: one request per person with the
// saved request parts, number and text encoded, accepted rows gone, a refused
// one and another sender's row that is no web request kept.
TEST_F(Sms, QueuedGreetingsReachTheGatewayThroughTheSenderProgram)
{
    const QString exe = QCoreApplication::applicationDirPath() + QStringLiteral("/../../src/app/SendSMS.exe");
    // The sender is a separate program that may not have been built, in which case the test is
    // skipped and does not fail.
    if (!QFileInfo::exists(exe))
        GTEST_SKIP() << "SendSMS.exe is not built next to the program";
    ASSERT_TRUE(gSmsDb.isOpen());
    LocalHttpServer server([](const LocalHttpServer::Request &r) {
        LocalHttpServer::Reply reply;
        // The gateway refuses Bina's number with 503 and accepts the rest, so one run shows both
        // what is removed and what is kept.
        reply.status = r.target.contains("mobile=9822") ? 503 : 200;
        return reply;
    });
    SmsSettings::Settings s;
    s.part1 = server.url(QStringLiteral("/api?user=shop&type=4"));
    s.part2 = "&mobile=";
    s.part3 = "&message=";
    // Has to come before queueing, because the complete request is built from these settings and
    // stored in the row at that time; the sender only works off what it finds.
    SmsSettings::Save(gCompanyDb, s);
    gSmsDb.exec("DELETE FROM Printing");
    gSmsDb.exec("INSERT INTO Printing (M1, M3, M4) VALUES ('unsent', '90', 'from another sender')");
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, City, mobile, Birthday) VALUES "
                    "(801, 'Anil', 'Pune', '9876543210', '1990-03-15'), (802, 'Bina', 'Agra', '9822', NULL)");
    const auto queued = Birthdays::QueueGreetings(gCompanyDb, gSmsDb, "Happy birthday {Student Name} & family #1 from {City}",
                                                  {801, 802}, "Test Tailors");
    ASSERT_EQ(queued.queued, 2);

    QProcess p;
    p.start(exe, {});
    // Waiting here runs no event loop in this thread, so the local server has to answer without
    // it. The limit keeps a hanging sender from blocking the tests for good.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The one sent is Anil's. The two kept are Bina's refused greeting and the row whose M1 is
    // "unsent".
    EXPECT_EQ(p.readAllStandardOutput().trimmed(), QByteArray("1 sent, 2 kept"));
    const auto seen = server.requests();
    // Two requests for three rows: the row that holds no web address was never tried.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, QByteArray("GET"));
    // The name and city are filled in first and the whole text is encoded afterwards, so the "&"
    // and "#" of the message arrive as %26 and %23.
    EXPECT_EQ(seen[0].target, QByteArray("/api?user=shop&type=4&mobile=9876543210&message=Happy%20birthday%20Anil%20%26%20family%20%231%20from%20Pune"));
    EXPECT_TRUE(seen[1].target.startsWith("/api?user=shop&type=4&mobile=9822&message=Happy%20birthday%20Bina"));
    QStringList left;
    QSqlQuery q = gSmsDb.query("SELECT M3 FROM Printing ORDER BY rowid");
    while (q.next())
        left << q.value(0).toString();
    EXPECT_EQ(left, (QStringList{"90", "9822"}));
}

TEST_F(Sms, FarmerBookListsOrdersAndSalesByDetailsThenQuickSales)
{
    gCompanyDb.exec("DELETE FROM Voucher");
    // Rows 1 and 2 agree in all details but the date, and row 3 differs in the village. Rows 4 and
    // 6 have no number at all, and row 7 has only a second one. Quick sales keep the number, name
    // and village in CashDetails1 to CashDetails3.
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, SubType, EntryDate, FarmerName, VillageName, ContactNo1, "
                    "ContactNo2, Address1, Address2, CashDetails1, CashDetails2, CashDetails3) VALUES "
                    "(1, 'Order', 'Target', '2025-05-01', 'Ram', 'Wadi', '98', '', 'PAN1', 'AAD1', NULL, NULL, NULL), "
                    "(2, 'Order', 'Target', '2025-06-01', 'Ram', 'Wadi', '98', '', 'PAN1', 'AAD1', NULL, NULL, NULL), "
                    "(3, 'Order', 'Target', '2025-06-02', 'Ram', 'Wadi Bk', '98', NULL, 'PAN1', 'AAD1', NULL, NULL, NULL), "
                    "(4, 'Order', 'Target', '2025-06-03', 'Nonumber', 'Wadi', '', NULL, '', '', NULL, NULL, NULL), "
                    "(5, 'Sale', 'Quick', '2025-06-04', NULL, NULL, NULL, NULL, NULL, NULL, '97', 'Shyam', 'Pur'), "
                    "(6, 'Sale', 'Quick', '2025-06-05', NULL, NULL, NULL, NULL, NULL, NULL, '', 'Blank', 'Pur'), "
                    "(7, 'Sale', 'GST Entry', '2025-06-06', 'Only Two', 'Alpha', NULL, '95', NULL, NULL, NULL, NULL, NULL)");
    const auto lines = FarmerBook::Load(gCompanyDb);
    // Seven vouchers give four lines: 1 and 2 fall together, 4 and 6 drop out for want of a
    // number, and 3, 5 and 7 stand alone. A second number on its own is enough to be listed.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].name, QStringLiteral("Only Two"));  // village Alpha first
    EXPECT_EQ(lines[0].contact1, QString());
    EXPECT_EQ(lines[1].village, QStringLiteral("Wadi"));
    EXPECT_EQ(lines[1].lastSale, QDate(2025, 6, 1));  // the latest of its set
    EXPECT_EQ(lines[1].pan, QStringLiteral("PAN1"));
    EXPECT_EQ(lines[2].village, QStringLiteral("Wadi Bk"));
    // Shyam's village Pur would sort before Wadi, but quick sales follow after all the lines taken
    // from the farmer details.
    EXPECT_EQ(lines[3].name, QStringLiteral("Shyam"));
    EXPECT_EQ(lines[3].contact1, QStringLiteral("97"));
    EXPECT_EQ(lines[3].contact2, QString());
}

}  // namespace
