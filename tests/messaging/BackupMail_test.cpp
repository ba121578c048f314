// The one mail sender and the mail tables of the backup and e-mail windows:
// three bodies against files written from the fixed texts, the display names
// before the receiver, the receiver check, the progress steps, a missing
// attachment, escaping, and the mails a local SMTP server receives.
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include "common/Db.h"
#include "common/HttpClient.h"
#include "common/ProgramFolder.h"
#include "company/modCompanyInfo.h"
#include "common/Settings.h"
#include "common/SmtpMailSender.h"
#include "common/globals.h"
#include "messaging/BackupMail.h"
#include "support/LocalSmtpServer.h"
#include "support/TestEnv.h"

namespace backup_mail_test {

// Builds mails from the company and package tables and compares each body with a stored file, then
// passes mails to the sender under a replaced transport and over a real TLS connection to a local
// server. The tests share the global databases, the mail settings and the sender's one static
// transport, so the fixture resets the transport around each test. Table rows are deleted and
// inserted before a mail is built, because the body depends on which rows exist at that moment.
// The last test covers which account a run uses before and after a login.
QString golden(const char *name)
{
    // The macro is a string literal joined to "/" at compile time. A file that can't be opened is
    // a non-fatal failure here, and the comparison in the caller then runs against an empty
    // string.
    QFile f(QStringLiteral(GARNAVO_MESSAGING_GOLDEN "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

class MailTables : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before going on with a half-made company.
        if (HasFatalFailure())
            return;
        // An empty transport removes any replacement, so a test that sets none goes through the
        // sender's own connection.
        SmtpMailSender::SetTransport({});
    }
    void TearDown() override
    {
        // ReceiverCheckProgressAndFailures installs a lambda that refers to its local variables.
        // They are gone by now, so the transport must be cleared before another test could call
        // it.
        SmtpMailSender::SetTransport({});
        CompanyTest::TearDown();
    }
};

TEST_F(MailTables, ThreeBodiesMatchTheirFilesWithAndWithoutTheirRows)
{
    // With the company's row and a dealer's web site.
    gCompanyName = QStringLiteral("Om Fashions & Sons");
    gCompanyDb.exec("DELETE FROM Company");
    // The row's name differs from gCompanyName, so the comparison with the stored file would show
    // if the body took its name from the other source.
    gCompanyDb.exec("INSERT INTO Company (CompanyName, City, DutyType) VALUES ('Om Fashions', 'Pune', '27ABCDE1234F1Z5')");
    gPackageDb.exec("UPDATE Develop SET Website = 'www.dealer.example'");
    // The fields are filled by position. The remarks carry both markup and a line break, so one
    // body covers the escaping and the handling of several lines.
    BackupMail::SummaryForm form{QStringLiteral("ca@example.com"), QStringLiteral("GST SUMMARY 01-04-2025 To 30-06-2025"),
                                 QStringLiteral("Filed late <b>twice</b>\nsecond line"), QString(),
                                 QStringLiteral("GST SUMMARY Generated ")};
    const SmtpMailSender::Mail summary = BackupMail::SummaryMail(gCompanyDb, gPackageDb, form, QStringLiteral("garnavo"));
    EXPECT_EQ(summary.body, golden("summary_mail.html"));
    EXPECT_TRUE(summary.body.contains(QStringLiteral("&lt;b&gt;twice&lt;/b&gt;"))) << "remarks are escaped";
    EXPECT_TRUE(summary.attachments.isEmpty());
    EXPECT_EQ(summary.displayName, QStringLiteral("BACKUP"));

    // No Company, FinancialYear or Develop row: label cells alone, the default site.
    gCompanyName = QStringLiteral("Om Fashions");
    gCompanyPath = QStringLiteral("/shop/Data/Data 1");
    // The tables themselves stay and only their rows go, so this covers a query that finds nothing
    // rather than one that fails.
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("DELETE FROM FinancialYear");
    gPackageDb.exec("DELETE FROM Develop");
    const SmtpMailSender::Mail bare =
        BackupMail::AttachmentMail(gCompanyDb, gPackageDb, QStringLiteral("shop@example.com"), QStringLiteral("Backup Date : 05-06-2025"),
                                   {}, QStringLiteral("garnavo"));
    EXPECT_EQ(bare.body, golden("backup_mail_bare.html"));

    // A dealer row whose web site is empty: "<a href=>Visit </a>".
    gPackageDb.exec("INSERT INTO Develop (Company, Website) VALUES ('Dealer', '')");
    // The firm's name, address, city, year and file come from this entry. FirmBackupMail is given
    // the package database alone, so the open company's rows can't reach the body.
    BackupMail::FirmEntry firm{QStringLiteral("Om Fashions/2"), QStringLiteral("12 MG Road"), QStringLiteral("Nagpur"),
                               QStringLiteral("01-04-2024 To 31-03-2025"), QStringLiteral("/shop/Data/Data 2/Razidudiru12.mdb")};
    const SmtpMailSender::Mail f = BackupMail::FirmBackupMail(gPackageDb, QStringLiteral("shop@example.com"), firm,
                                                              QStringLiteral("/tmp/a.zip"), QStringLiteral("garnavo"));
    EXPECT_EQ(f.body, golden("firm_mail.html"));
    EXPECT_EQ(f.subject, QStringLiteral("Online Backup Data Om Fashions/2"));
    EXPECT_EQ(f.attachments, QStringList{QStringLiteral("/tmp/a.zip")});
}

TEST_F(MailTables, TheBackupTableReadsTheYearAndTheCompanyRow)
{
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, Address, City) VALUES ('X', '4 <Market> Lane', 'Pune')");
    gCompanyDb.exec("DELETE FROM FinancialYear");
    // Dates are stored year first and shown day first: 2025-04-01 must come out as 01-04-2025.
    gCompanyDb.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
    const SmtpMailSender::Mail m = BackupMail::AttachmentMail(gCompanyDb, gPackageDb, QStringLiteral("a@b"), QStringLiteral("s"),
                                                              {QStringLiteral("/x/1.zip"), QStringLiteral("/x/1.zip")}, QStringLiteral("g"));
    EXPECT_TRUE(m.body.contains(QStringLiteral("<th>Address :</th><td>4 &lt;Market&gt; Lane</td>")));
    EXPECT_TRUE(m.body.contains(QStringLiteral("<th>Finacial Year :</th><td>01-04-2025 To 31-03-2026</td>")))
        << m.body.toStdString();
    EXPECT_EQ(m.attachments.size(), 2) << "a file listed twice goes twice";
}

TEST_F(MailTables, DisplayNamesStandDirectlyBeforeTheAddress)
{
    const struct {
        const char *name;
        // The expected text runs to the line end, so a space between name and address, or anything
        // after the closing bracket, fails the test.
        const char *header;
    } cases[] = {{"BACKUP", "To: BACKUP<ca@example.com>\r\n"}, {"Hello", "To: Hello<ca@example.com>\r\n"}};
    for (const auto &c : cases) {
        SmtpMailSender::Mail mail;
        mail.receiver = QStringLiteral("ca@example.com");
        mail.displayName = QLatin1String(c.name);
        mail.subject = QStringLiteral("s");
        const Smtp::Message m = SmtpMailSender::Build(mail, {QStringLiteral("shop@gmail.com"), QStringLiteral("pw"), QStringLiteral("Om")});
        EXPECT_TRUE(Smtp::BuildMime(m).contains(c.header)) << c.name;
        EXPECT_EQ(m.connectTimeoutSeconds, 40);
        EXPECT_EQ(m.port, 465);
        EXPECT_TRUE(m.ssl);
        EXPECT_EQ(m.server, QStringLiteral("smtp.gmail.com"));
    }
}

TEST_F(MailTables, ReceiverCheckProgressAndFailures)
{
    std::vector<Smtp::Message> sent;
    bool fail = false;
    // The lambda holds sent and fail by reference, so each case can empty the one and switch the
    // other without installing a new transport.
    SmtpMailSender::SetTransport([&](const Smtp::Message &m) {
        sent.push_back(m);
        return fail ? Smtp::Result{false, QStringLiteral("refused")} : Smtp::Result{true, QString()};
    });
    const SmtpMailSender::Sender sender{QStringLiteral("shop@gmail.com"), QStringLiteral("pw"), QStringLiteral("Om")};
    const struct {
        const char *what;
        QString receiver;
        QStringList attachments;
        bool fails;
        SmtpMailSender::Outcome outcome;
        // The steps show how far a send got. A refused receiver reports none, an attachment gives
        // 75 where a mail without one gives 80, and a failed send ends at 80 without reaching 90
        // or 100.
        std::vector<int> steps;
    } cases[] = {
        {"no @", QStringLiteral("ca.example.com"), {}, false, SmtpMailSender::Outcome::Refused, {}},
        {"@ alone passes", QStringLiteral("@"), {}, false, SmtpMailSender::Outcome::Sent, {20, 30, 50, 60, 80, 90, 100}},
        {"with an attachment", QStringLiteral("a@b"), {QStringLiteral("/x.zip")}, false, SmtpMailSender::Outcome::Sent,
         {20, 30, 50, 60, 75, 90, 100}},
        {"refused by the server", QStringLiteral("a@b"), {}, true, SmtpMailSender::Outcome::Failed, {20, 30, 50, 60, 80}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        // Set before Send, since the transport reads it during the call.
        fail = c.fails;
        std::vector<int> steps;
        SmtpMailSender::Mail mail;
        mail.receiver = c.receiver;
        mail.attachments = c.attachments;
        const auto r = SmtpMailSender::Send(mail, sender, [&](int p) { steps.push_back(p); });
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(steps, c.steps);
        // A receiver without @ must be turned away before the transport is called, while a send
        // the server refuses has still reached it once.
        EXPECT_EQ(sent.size(), c.outcome == SmtpMailSender::Outcome::Refused ? 0u : 1u);
    }
    // The example address in the message takes its domain from this setting.
    Settings::setValue(QStringLiteral("Mail/ProviderDomain"), QStringLiteral("shopmail.in"));
    EXPECT_EQ(SmtpMailSender::ReceiverMessage(),
              QStringLiteral("Receiver's email address is not a valid email address. Please enter correct address like yourname@shopmail.in."));
}

TEST_F(MailTables, MailsReachALocalServerAndAMissingAttachmentFails)
{
    LocalSmtpServer server({LocalSmtpServer::Behaviour::Accept, true});
    Settings::setValue(QStringLiteral("Mail/SmtpHost"), QStringLiteral("127.0.0.1"));
    Settings::setValue(QStringLiteral("Mail/SmtpPort"), server.port());
    // The client is told to trust the local server's own certificate, which no public authority
    // has signed.
    Settings::setValue(QStringLiteral("Mail/TrustedCaFile"), server.certificateFile());
    const QString archive = home() + QStringLiteral("/Om_Fashions_2526_20250605_090700.zip");
    {
        // The block closes the file, so its bytes are on disk before the sender reads it.
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK archive bytes");
    }
    const SmtpMailSender::Sender sender{QStringLiteral("shop@example.test"), QStringLiteral("secret"), QStringLiteral("Om Fashions")};
    BackupMail::FirmEntry firm{QStringLiteral("Om Fashions"), QString(), QStringLiteral("Pune"), QString(), QStringLiteral("/d")};
    // The firm's backup goes to the sender's own address, so the user logged in and the receiver
    // checked below are the same.
    const auto r = SmtpMailSender::Send(BackupMail::FirmBackupMail(gPackageDb, sender.user, firm, archive, QStringLiteral("garnavo")), sender);
    ASSERT_EQ(r.outcome, SmtpMailSender::Outcome::Sent) << r.error.toStdString();
    const auto got = server.received();
    // Fatal, because the checks below index the first mail.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].tls);
    EXPECT_EQ(got[0].authUser, "shop@example.test");
    // The envelope carries the bare address in brackets; the display name stands only in the To
    // header.
    EXPECT_EQ(got[0].to, QList<QByteArray>{"<shop@example.test>"});
    EXPECT_TRUE(got[0].data.contains("To: BACKUP<shop@example.test>"));
    EXPECT_TRUE(got[0].data.contains("Content-Type: text/html"));
    EXPECT_TRUE(got[0].data.contains("filename=\"Om_Fashions_2526_20250605_090700.zip\""));

    const auto missing = SmtpMailSender::Send(
        BackupMail::FirmBackupMail(gPackageDb, sender.user, firm, home() + QStringLiteral("/gone.zip"), QStringLiteral("garnavo")), sender);
    EXPECT_EQ(missing.outcome, SmtpMailSender::Outcome::Failed);
    // The count is still the one from the first send, so the mail with the missing file was not
    // delivered without it.
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(MailTables, ARunBeforeAnyLoginUsesTheProgramWideSender)
{
    gDbInfoDb.close();
    // QFile::copy doesn't overwrite, so the template is used only where no DBInfo.mdb stands yet.
    QFile::copy(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), ProgramFolder::path(QStringLiteral("DBInfo.mdb")));
    gDbInfoDb.open(ProgramFolder::path(QStringLiteral("DBInfo.mdb")));
    // The password is stored in its protected form, and RunSender must give it back as plain pw1.
    gDbInfoDb.exec("UPDATE Path SET OT2 = 'office@example.test', OT3 = ?", {CompanyInfo::Protect(QStringLiteral("pw1"))});
    // With no login's user and password, RunSender has to fall back to the Path row.
    gMailUser.clear();
    gMailPassword.clear();
    const SmtpMailSender::Sender s = BackupMail::RunSender(gDbInfoDb);
    EXPECT_EQ(s.user, QStringLiteral("office@example.test"));
    EXPECT_EQ(s.password, QStringLiteral("pw1"));
    // The login's user now wins, although the Path row still holds the office address.
    gMailUser = QStringLiteral("login@example.test");
    EXPECT_EQ(BackupMail::RunSender(gDbInfoDb).user, QStringLiteral("login@example.test"));
    gDbInfoDb.close();
}

}  // namespace backup_mail_test
