// Balance reminders: the default template, the filled text, the SMS queue
// rows (encoded request, two-decimal note, other senders' rows kept, parties
// without a mobile counted), the stand-in sender against a local server, and
// the WhatsApp number and text.
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QUrl>
#include <QtSql/QSqlQuery>

#include "OutstandingFixture.h"
#include "books/OutstandingReminders.h"
#include "common/Db.h"
#include "common/SecretText.h"
#include "common/SmsQueue.h"
#include "common/globals.h"

namespace outstanding_reminders_test {

// The as-on date and today differ on purpose, so a text that mixes up {Date} and {Current Date}
// fails.
const QDate kAsOn(2026, 3, 31);
const QDate kToday(2026, 4, 2);

// Starts each test with an empty SMS queue and three parties, two with a mobile number and one
// without, so row counts and rowid order are known in advance.
class Reminders : public OutstandingBooks {
protected:
    void SetUp() override
    {
        OutstandingBooks::SetUp();
        if (HasFatalFailure())
            return;
        // Stops here if the queue database is not open, since the DELETE below needs it.
        ASSERT_TRUE(gSmsDb.isOpen());
        gSmsDb.exec("DELETE FROM Printing");
        ravi = AddParty({QStringLiteral("Ravi & Sons"), 16, 0.0, QStringLiteral("D"), {}, QStringLiteral("Pune"), QStringLiteral("98001")});
        asha = AddParty({QStringLiteral("Asha"), 16, 0.0, QStringLiteral("D"), {}, QStringLiteral("Agra"), QStringLiteral("98002")});
        nomobile = AddParty({QStringLiteral("Silent"), 16, 0.0});
        // These columns feed the {Email}, {Bank Name} and {State} placeholders; the bank name is
        // read from OT1.
        gCompanyDb.exec("UPDATE Account SET email = 'ravi@example.com', OT1 = 'SBI', State = 'MH' WHERE AccountID = ?", {ravi});
    }
    qint64 ravi = 0, asha = 0, nomobile = 0;
};

TEST_F(Reminders, DefaultTemplateIsTheLastMarkedOne)
{
    EXPECT_FALSE(OutstandingReminders::DefaultTemplate(gCompanyDb).has_value());
    gCompanyDb.exec("INSERT INTO Material (MaterialName, OM1, ON2) VALUES ('Outstanding Receivable', 'unmarked', 0)");
    // The right name is not enough: a row with ON2 = 0 is no default, and the result stays empty
    // instead of falling back to it.
    EXPECT_FALSE(OutstandingReminders::DefaultTemplate(gCompanyDb).has_value());
    gCompanyDb.exec("INSERT INTO Material (MaterialName, OM1, ON2) VALUES ('Outstanding Receivable', 'first', 1), "
                    "('Outstanding Payable', 'payable', 1), ('Outstanding Receivable', 'second', 1)");
    // Of the three marked rows, 'payable' has another name and is passed over. 'first' and
    // 'second' both qualify, and the later one wins.
    EXPECT_EQ(OutstandingReminders::DefaultTemplate(gCompanyDb).value_or(QString()), QStringLiteral("second"));
}

TEST_F(Reminders, FillsPlaceholdersInOrder)
{
    // Placeholders match by exact case, so {party name} has to survive, and so does {Unknown}. The
    // balance goes in as 1234.5 and comes out as 1234.50, and dates are written day-month-year.
    const QString text = QStringLiteral("Dear {Party Name}, balance {Balance as on Date} on {Date}; {party name} "
                                        "{City}/{State} {Email} {Bank Name} {Unknown} from {Name of Company} {Current Date}");
    EXPECT_EQ(OutstandingReminders::FillMessage(gCompanyDb, text, ravi, QStringLiteral("1234.5"), kAsOn, QStringLiteral("Test Tailors"), kToday),
              QStringLiteral("Dear Ravi & Sons, balance 1234.50 on 31-03-2026; {party name} Pune/MH ravi@example.com SBI "
                             "{Unknown} from Test Tailors 02-04-2026"));
    // A value holding a later placeholder is replaced in turn.
    gCompanyDb.exec("UPDATE Account SET AccountName = 'Shop {City}' WHERE AccountID = ?", {asha});
    // Fixes the order of replacement: the name goes in before {City} is handled, so "Shop {City}"
    // turns into "Shop Agra". Filling the city first would leave the braces in the text.
    EXPECT_EQ(OutstandingReminders::FillMessage(gCompanyDb, QStringLiteral("{Party Name}"), asha, QString(), kAsOn, QString(), kToday),
              QStringLiteral("Shop Agra"));
}

TEST_F(Reminders, QueueAppendsEncodedRowsAndKeepsOthers)
{
    // Stands for a row queued by some other sender, to show that queueing reminders appends and
    // does not clear the table.
    gSmsDb.exec("INSERT INTO Printing (M1, M3, M4) VALUES ('http://127.0.0.1:1/other', '99999', 'birthday')");
    const SmsQueue::Gateway gw{QStringLiteral("http://gw.example/send?key=secret"), QStringLiteral("&to="),
                               QStringLiteral("&msg=")};
    // The party without a mobile is in the middle, so the test also shows that skipping it does
    // not stop the ones after it.
    const QList<OutstandingReminders::Party> parties{{ravi, QStringLiteral("1500")}, {nomobile, QStringLiteral("20.00")},
                                                     {asha, QStringLiteral("99.5")}};
    const auto o = OutstandingReminders::QueueReminders(gCompanyDb, gSmsDb, gw, QStringLiteral("{Party Name} owes {Balance as on Date} on {Date}"),
                                                        parties, kAsOn, QStringLiteral("Shop"), kToday);
    // Three parties go in: two are queued and one is counted as without a mobile.
    EXPECT_EQ(o.queued, 2);
    EXPECT_EQ(o.withoutMobile, 1);
    EXPECT_NE(OutstandingReminders::OutcomeMessage(o).indexOf(QStringLiteral("1 ticked party")), -1);
    QSqlQuery q = gSmsDb.query("SELECT M1, M3, M4 FROM Printing ORDER BY rowid");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("birthday"));  // another sender's row stays
    ASSERT_TRUE(q.next());
    // The request carries the gateway's login: it is stored protected.
    EXPECT_FALSE(q.value(0).toString().contains(QStringLiteral("secret")));
    EXPECT_FALSE(q.value(0).toString().contains(QStringLiteral("gw.example")));
    // The message has to be percent-encoded: the & in "Ravi & Sons" would otherwise end the msg
    // parameter and start a new one. It becomes %26 and each space %20. The number and the text
    // are joined to the gateway address with its own prefixes.
    EXPECT_EQ(SecretText::Unprotect(q.value(0).toString()),
              QStringLiteral("http://gw.example/send?key=secret&to=98001&msg=Ravi%20%26%20Sons%20owes%201500.00%20on%2031-03-2026"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("98001"));
    // The note column holds the balance with two decimals, so 1500 is stored as 1500.00 and 99.5
    // below as 99.50.
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("1500.00"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("99.50"));
    // No fourth row: the skipped party leaves no trace in the queue.
    EXPECT_FALSE(q.next());

    // Nobody with a mobile: nothing queued, and the user is told so.
    const auto none = OutstandingReminders::QueueReminders(gCompanyDb, gSmsDb, gw, QStringLiteral("x"), {{nomobile, QString()}},
                                                           kAsOn, QString(), kToday);
    EXPECT_EQ(none.queued, 0);
    EXPECT_TRUE(OutstandingReminders::OutcomeMessage(none).startsWith(QStringLiteral("No SMS was queued")));
    // Still the birthday row plus the two reminders from the first call.
    EXPECT_EQ(gSmsDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 3);

    // A closed queue is an error and writes nothing.
    Db closed(QStringLiteral("outstanding_reminders_closed"));
    // This database was constructed but not opened. Append reports that by throwing, so a caller
    // cannot mistake it for an empty result.
    EXPECT_THROW(SmsQueue::Append(closed, gw, {{QStringLiteral("1"), QStringLiteral("t"), QString()}}), DbError);
}

TEST_F(Reminders, StandInSenderAsksTheGatewayAndDeletesWhatWasSent)
{
    // Answers with status 500 when the number is 500, so one queued row is refused while the
    // others get the default status.
    LocalHttpServer server([](const LocalHttpServer::Request &r) {
        LocalHttpServer::Reply reply;
        if (r.target.contains("to=500"))
            reply.status = 500;
        reply.body = "OK";
        return reply;
    });
    const SmsQueue::Gateway gw{server.url(QStringLiteral("/send?user=shop")), QStringLiteral("&to="), QStringLiteral("&msg=")};
    SmsQueue::Append(gSmsDb, gw, {{QStringLiteral("98001"), QStringLiteral("Pay 10 & 20 = 30?"), QStringLiteral("10.00")},
                                  {QStringLiteral("500"), QStringLiteral("refused"), QString()}});
    // A row whose address is not a web request; it has to fail without the server being asked.
    gSmsDb.exec("INSERT INTO Printing (M1, M3) VALUES ('file:///etc/passwd', '1')");
    // A row an older release queued in clear is still sent.
    gSmsDb.exec("INSERT INTO Printing (M1, M3) VALUES (?, '777')", {server.url(QStringLiteral("/send?user=old&to=777"))});
    const SmsQueue::SendReport r = SmsQueue::SendQueued(gSmsDb, 5);
    // Four rows were queued. 98001 and 777 are sent; 500 is refused by the server and the file
    // address is rejected, which makes two failures.
    EXPECT_EQ(r.sent, 2);
    EXPECT_EQ(r.failed, 2);
    const auto seen = server.requests();
    // One request fewer than there are rows, because the file address did not reach the server.
    // The refused row did, and a failure does not stop the rows after it.
    ASSERT_EQ(seen.size(), 3u);
    // Third in the list, so requests go out in queue order, and an address stored unprotected is
    // sent as it stands.
    EXPECT_EQ(seen[2].target, QByteArray("/send?user=old&to=777"));
    EXPECT_EQ(seen[0].method, QByteArray("GET"));
    EXPECT_EQ(seen[0].target, QByteArray("/send?user=shop&to=98001&msg=Pay%2010%20%26%2020%20%3D%2030%3F"));
    // Decodes what follows "msg=" (four characters, hence the offset) to show that &, = and ? come
    // back unchanged.
    EXPECT_EQ(QUrl::fromPercentEncoding(seen[0].target.mid(seen[0].target.indexOf("msg=") + 4)),
              QStringLiteral("Pay 10 & 20 = 30?"));
    // The refused row and the one that is no web request stay queued.
    QStringList left;
    QSqlQuery q = gSmsDb.query("SELECT M3 FROM Printing ORDER BY rowid");
    while (q.next())
        left << q.value(0).toString();
    // Only rows that were sent are deleted, so the failed ones remain for another run, in their
    // old order.
    EXPECT_EQ(left, (QStringList{"500", "1"}));
}

// The shipped sender program itself, run on the program folder's queue.
TEST_F(Reminders, SenderProgramWorksOffTheQueue)
{
    const QString exe = QCoreApplication::applicationDirPath() + QStringLiteral("/../../src/app/SendSMS.exe");
    // The program is a separate build target, so its absence skips the test instead of failing it.
    if (!QFileInfo::exists(exe))
        GTEST_SKIP() << "SendSMS.exe is not built next to the program";
    LocalHttpServer server([](const LocalHttpServer::Request &) { return LocalHttpServer::Reply{}; });
    const SmsQueue::Gateway gw{server.url(QStringLiteral("/send?u=1")), QStringLiteral("&to="), QStringLiteral("&msg=")};
    // Queued before the program starts, since it works through what is already there and then
    // exits.
    SmsQueue::Append(gSmsDb, gw, {{QStringLiteral("98001"), QStringLiteral("Balance 10.00"), QString()}});
    QProcess p;
    // Started without arguments, so the program has to find the queue database by itself.
    p.start(exe, {});
    // The exit code means something only once the process has ended; the wait is limited to 30
    // seconds so that a hanging sender fails the test.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, QByteArray("/send?u=1&to=98001&msg=Balance%2010.00"));
    // The default reply counts as a success, so the row is gone after one request.
    EXPECT_EQ(gSmsDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 0);
}

TEST(OutstandingWhatsApp, NumberAndText)
{
    // An empty country code becomes 91, giving 91 followed by 98001. A given code such as 971 is
    // used as it is.
    EXPECT_EQ(OutstandingReminders::WhatsAppNumber(QString(), QStringLiteral("98001")), QStringLiteral("9198001"));
    EXPECT_EQ(OutstandingReminders::WhatsAppNumber(QStringLiteral("971"), QStringLiteral("5551")), QStringLiteral("9715551"));
    // An empty mobile is not rejected here: the result is just the country code.
    EXPECT_EQ(OutstandingReminders::WhatsAppNumber(QStringLiteral("91"), QString()), QStringLiteral("91"));
    // The balance is brought to two decimals here as well, 1234.5 becoming 1234.50. The double
    // space before "From:" is part of the expected text.
    EXPECT_EQ(OutstandingReminders::WhatsAppText(QStringLiteral("Ravi"), QStringLiteral("1234.5"), QStringLiteral("Test Tailors")),
              QStringLiteral("Dear Ravi Your Balance is 1234.50. Kindly Pay on time. Ignore this message if already paid.  "
                             "From: Test Tailors"));
}

}  // namespace outstanding_reminders_test
