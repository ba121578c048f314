// The mail of a report and of a bill against a local SMTP server started by
// the test: plain and STARTTLS (a certificate made at test time), what the
// server receives, a refused login, a server that closes the connection and
// one that never answers. Each failure reaches the user as the mail error
// and nothing is told as sent.

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/HttpClient.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "printing/ReportPrintPipeline.h"
#include "printing/ReportSending.h"
#include "printing/frmPrint1.h"
#include "support/LocalSmtpServer.h"
#include "support/TestEnv.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace mail_smtp_test {

// Exercises outgoing mail end to end against a LocalSmtpServer. The fixture empties the mail
// transport, sets the sender globals and writes a small attachment. Two tests then hand a built
// message straight to SendMail, while the last one goes through the stored settings and the
// preview's email button. That last test compares the whole of kMailError with the message box
// text, line break included, so any rewording of the error must be made here too.
const char *const kMailError =
    "An error occoured when sending email. Please try again.\r\nAnd please also check for right gmail address & password.";

class MailSmtpTest : public CompanyTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because m_dir, used for the attachment path, belongs to it.
        CompanyTest::SetUp();
        // With an empty transport SendMail talks to the server itself, which is what lets
        // server.received() see the mail.
        ReportSending::SetMailTransport({});
        gMailUser = QStringLiteral("shop@example.test");
        gMailPassword = QStringLiteral("secret");
        gCompanyName = QStringLiteral("Test Tailors");
        // The space in the name means the attachment header has to quote it, and the first test
        // looks for the quoted form.
        attachment = m_dir->path() + QStringLiteral("/Day Book.pdf");
        QFile f(attachment);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The bytes reach the disk when f goes out of scope and closes, before a test body builds
        // its mail.
        f.write("%PDF-1.4 test bytes");
    }
    void TearDown() override
    {
        // The preview window of the last test is still open here, so it is closed while the base
        // fixture is still up.
        Windows::CloseAll();
        ReportSending::SetMailTransport({});
        CompanyTest::TearDown();
    }
    // Builds the mail as the program does, then redirects it to the local server. The server must
    // already be running, since its port and certificate file are read here.
    Smtp::Message message(const LocalSmtpServer &server, bool ssl) const
    {
        Smtp::Message m = ReportSending::BuildReportMail(QStringLiteral("party@example.com"), attachment);
        m.server = QStringLiteral("127.0.0.1");
        m.port = server.port();
        m.ssl = ssl;
        m.caFile = server.certificateFile();
        return m;
    }
    QString attachment;
};

TEST_F(MailSmtpTest, TheServerReceivesTheMessageInPlainAndOverStartTls)
{
    // Each round has its own server, so exactly one received mail is expected each time.
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "STARTTLS" : "plain");
        LocalSmtpServer server({LocalSmtpServer::Behaviour::Accept, tls});
        const Smtp::Result r = ReportSending::SendMail(message(server, tls));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        const auto got = server.received();
        // Stops the test before got[0] is read from an empty list.
        ASSERT_EQ(got.size(), 1u);
        const LocalSmtpServer::Received &mail = got[0];
        // This is the server's view of the connection, so a quiet fall back to plain text would
        // fail the STARTTLS round.
        EXPECT_EQ(mail.tls, tls);
        EXPECT_EQ(mail.authUser, "shop@example.test");
        EXPECT_EQ(mail.authPassword, "secret");
        EXPECT_EQ(mail.from, "<shop@example.test>");
        EXPECT_EQ(mail.to, QList<QByteArray>{"<party@example.com>"});
        EXPECT_TRUE(mail.data.contains("Subject: Kindly Find Attached herewith")) << mail.data.left(400).toStdString();
        EXPECT_TRUE(mail.data.contains("To: party@example.com") || mail.data.contains("<party@example.com>"));
        EXPECT_TRUE(mail.data.contains("filename=\"Day Book.pdf\""));
        // The 19 bytes encode to 28 base64 characters, which fit on one line of the mail. Much
        // longer content would be wrapped, and this search would no longer find it in one piece.
        EXPECT_TRUE(mail.data.contains(QByteArray("%PDF-1.4 test bytes").toBase64()));
    }
}

TEST_F(MailSmtpTest, EachFailureIsReportedAndNothingIsAccepted)
{
    const struct {
        const char *what;
        LocalSmtpServer::Behaviour behaviour;
        // Without trust the CA file is cleared, so a server that would accept the mail still has
        // to be turned down by the client.
        bool tls, trustCertificate;
        // The silent server gets 2 seconds because that case lasts until the client gives up.
        int timeoutSeconds;
    } cases[] = {
        {"refused login", LocalSmtpServer::Behaviour::RefuseLogin, false, true, 20},
        {"refused login over TLS", LocalSmtpServer::Behaviour::RefuseLogin, true, true, 20},
        {"connection closed", LocalSmtpServer::Behaviour::CloseAfterEhlo, false, true, 20},
        {"certificate not trusted", LocalSmtpServer::Behaviour::Accept, true, false, 20},
        {"no answer", LocalSmtpServer::Behaviour::Silent, false, true, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LocalSmtpServer server({c.behaviour, c.tls});
        Smtp::Message m = message(server, c.tls);
        if (!c.trustCertificate)
            m.caFile.clear();
        m.timeoutSeconds = c.timeoutSeconds;
        const Smtp::Result r = ReportSending::SendMail(m);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_FALSE(r.error.contains(QStringLiteral("secret"))) << "the password is never shown";
        EXPECT_TRUE(server.received().empty());
        // Shows that the client did reach the server, so the failure is the one named in the case
        // and not a wrong address or port.
        EXPECT_GE(server.connections(), 1);
    }
}

// The preview window's mail through the installation's settings: sent, then
// refused and cut off, each told to the user as it went.
TEST_F(MailSmtpTest, ThePreviewsMailTellsTheUserWhatTheServerDid)
{
    // The domain matches that of gMailUser, which ties the sender's address to the host set next.
    Settings::setValue(QStringLiteral("Mail/ProviderDomain"), QStringLiteral("example.test"));
    Settings::setValue(QStringLiteral("Mail/SmtpHost"), QStringLiteral("127.0.0.1"));
    ReportPrintPipeline::StageRow row{{{QStringLiteral("t1"), QStringLiteral("01-04-2025")},
                                       {QStringLiteral("t3"), QStringLiteral("Customer")},
                                       {QStringLiteral("t4"), QStringLiteral("100.00")}}};
    ReportPrintPipeline::StageHeader head;
    head.heading = QStringLiteral("DAY BOOK");
    // Staged before Show because the hand-over carries only a layout and an address, no rows.
    ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, {row}, head);
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("DayBook.rpt");
    h.toEmail = QStringLiteral("party@example.com");
    auto *w = static_cast<frmPrint1 *>(ReportPrintPipeline::Show(h));
    ASSERT_NE(w, nullptr);

    const struct {
        LocalSmtpServer::Behaviour behaviour;
        const char *told;
        size_t received;
    } cases[] = {
        {LocalSmtpServer::Behaviour::Accept, "Email(s) sent sucessfully.", 1},
        {LocalSmtpServer::Behaviour::RefuseLogin, kMailError, 0},
        {LocalSmtpServer::Behaviour::CloseAfterEhlo, kMailError, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        LocalSmtpServer server({c.behaviour, true});
        // The window stays open across the cases while each server has its own port and
        // certificate, so the click must use the settings as they stand at that moment.
        Settings::setValue(QStringLiteral("Mail/SmtpPort"), server.port());
        Settings::setValue(QStringLiteral("Mail/TrustedCaFile"), server.certificateFile());
        // Leaves only the messages of this click for the checks below.
        MsgBox::History().clear();
        w->cmdEmail->click();
        ASSERT_FALSE(MsgBox::History().empty());
        EXPECT_EQ(MsgBox::History().back().text, QString::fromLatin1(c.told));
        // Looks at each message, not just the last, so a success notice followed by an error also
        // fails.
        for (const auto &shown : MsgBox::History())
            if (c.received == 0)
                EXPECT_NE(shown.text, QStringLiteral("Email(s) sent sucessfully."));
        ASSERT_EQ(server.received().size(), c.received);
        if (c.received)
            EXPECT_TRUE(server.received()[0].tls);
    }
}

}  // namespace mail_smtp_test
