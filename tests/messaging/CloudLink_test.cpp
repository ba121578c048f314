// The cloud link and its windows: the numeric id, the parameter row of a run
// (synchronise now and the start on close), the mobile companion window's
// requests at a local server, the feedback request, and the WhatsApp link.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/WebWait.h"
#include "common/globals.h"
#include "company/modCompanyInfo.h"
#include "messaging/CloudLink.h"
#include "messaging/frmFeedbackRating.h"
#include "messaging/frmMobileApp.h"
#include "messaging/frmWhatsapp.h"
#include "support/TestEnv.h"

namespace cloud_link_test {

// Fixture for the tests that need a company. It adds one financial year, one company row and an
// opened DBInfo.mdb to what CompanyTest prepares. The windows' effects are then read from the
// recorded histories of message boxes, started companions and opened links, and from the database
// rows.
class CloudTest : public CompanyTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here. Without the check the lines below would work on databases that may not be
        // open.
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        // Closed first, so that the open below attaches to the file in the program folder.
        // QFile::copy does not overwrite: if DBInfo.mdb is already there, it stays as it is.
        gDbInfoDb.close();
        QFile::copy(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), ProgramFolder::path(QStringLiteral("DBInfo.mdb")));
        gDbInfoDb.open(ProgramFolder::path(QStringLiteral("DBInfo.mdb")));
        // This DBInfo is a table of the company database, not the DBInfo.mdb file opened above. It
        // starts empty, and a test that needs a link inserts its own row.
        gCompanyDb.exec("DELETE FROM DBInfo");
        gCompanyDb.exec("DELETE FROM FinancialYear");
        // Expected values further down derive from this row: the year start 01-04-2025 in the
        // parameter row and "2025-2026" in the activation request.
        gCompanyDb.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
        gCompanyDb.exec("DELETE FROM Company");
        // The ampersand in the name is deliberate test data: unescaped in a query string, it would
        // end the value after "Om Fashions ".
        gCompanyDb.exec("INSERT INTO Company (CompanyName, City, phone, mobile, email) "
                        "VALUES ('Om Fashions & Sons', 'Pune', '020-1234', '9876543210', 'om@example.com')");
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the database opened here is closed before the base
        // fixture tears down its own part.
        gDbInfoDb.close();
        CompanyTest::TearDown();
    }
    // Puts a small script where the companion program is expected, so that the check for its
    // presence succeeds. Tests remove the file again to reach the branch for a missing companion.
    void makeCompanion()
    {
        QFile f(CloudLink::CompanionPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Gives the parameter row as text, each column as name=type:value in the order of the SELECT.
    // The type is part of the text, so a value stored with another type fails the comparison as
    // well.
    std::string printing3() const { return QueryRows(gDbInfoDb, "SELECT T20, T21, T22, M3, N1, N2, N3, N4 FROM Printing3"); }
};

TEST(CloudIds, TheNumberAnIdBeginsWith)
{
    // Blanks in front are skipped, leading zeros vanish and reading stops at the first character
    // that is not a digit, so "12ab" gives 12. Text with no number in front gives 0, the same
    // result as a typed "0".
    const struct {
        const char *typed;
        qint64 id;
    } cases[] = {{" 0042", 42}, {"42", 42}, {"", 0}, {"0", 0}, {"abc", 0}, {"12ab", 12}, {"  7 ", 7}};
    for (const auto &c : cases)
        EXPECT_EQ(CloudLink::NumericId(QLatin1String(c.typed)), c.id) << c.typed;
}

TEST_F(CloudTest, SynchroniseNowWritesTheRowOrSaysActivateFirst)
{
    // The row exists beforehand with an older id. The comparison after the run expects "garnavo"
    // kept and 7 replaced by 42.
    gDbInfoDb.exec("INSERT INTO Printing3 (T20, T21) VALUES ('garnavo', '7')");
    makeCompanion();
    frmMobileApp w;
    // Each of these reads as the number 0, which counts as not activated. The row must come
    // through unchanged, and the empty history after the loop shows that no companion was started.
    for (const char *typed : {"", "0", "letters"}) {
        const std::string before = printing3();
        w.txtOrganizationID->setText(QLatin1String(typed));
        w.GetDataSynch();
        EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Activate your company first")) << typed;
        EXPECT_EQ(printing3(), before);
    }
    EXPECT_TRUE(Companions::History().empty());
    w.txtOrganizationID->setText(QStringLiteral(" 0042"));
    // With this box cleared N2 becomes 0, while the other three switches stay at 1.
    w.chkStock->setChecked(false);
    w.GetDataSynch();
    // The typed " 0042" arrives as the number's text, 42, and the year start is written day first.
    EXPECT_EQ(printing3(), "T20=QString:garnavo, T21=QString:42, T22=QString:01-04-2025, M3=QString:" + gCompanyPath.toStdString() +
                               ", N1=double:1, N2=double:0, N3=double:1, N4=double:1");
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Synchronization process has been started in the background."));
    ASSERT_EQ(Companions::History().size(), 1u);
    EXPECT_EQ(Companions::History()[0].program, CloudLink::CompanionPath());

    // No year row: an empty year start. No companion: said so, not "started".
    gCompanyDb.exec("DELETE FROM FinancialYear");
    QFile::remove(CloudLink::CompanionPath());
    w.GetDataSynch();
    // The comma directly after the colon means that T22 is empty. The row was therefore rewritten
    // although the companion is missing and the run ends with a message.
    EXPECT_NE(printing3().find("T22=QString:,"), std::string::npos) << printing3();
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("is not in the program folder")));
    // Still the one start from the successful run; the attempt without a companion adds none.
    EXPECT_EQ(Companions::History().size(), 1u);
}

TEST_F(CloudTest, TheStartOnCloseWritesTheWholeRowOfTheCompanyLeft)
{
    makeCompanion();
    // Another company's last run left its folder and year here.
    gDbInfoDb.exec("INSERT INTO Printing3 (T20, T21, T22, M3, N1, N2, N3, N4) VALUES ('garnavo', '9', '01-04-2019', '/other', 0, 0, 0, 0)");
    // The baseline for the cases that must not start. The linked case comes last because it
    // rewrites the row, and the earlier ones are compared with this text.
    const std::string other = printing3();
    const struct {
        const char *what;
        const char *insert;
        bool started;
    } cases[] = {
        {"ON8 0", "INSERT INTO DBInfo (KelvoID, ON8) VALUES ('42', 0)", false},
        {"ON8 null", "INSERT INTO DBInfo (KelvoID, ON8) VALUES ('42', NULL)", false},
        {"ON8 1, id emptied", "INSERT INTO DBInfo (KelvoID, ON8) VALUES ('', 1)", false},
        {"linked", "INSERT INTO DBInfo (KelvoID, ON8) VALUES (' 0042', 1)", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        gCompanyDb.exec("DELETE FROM DBInfo");
        gCompanyDb.exec(QLatin1String(c.insert));
        // Emptied for each case so that the count below belongs to this case alone.
        Companions::History().clear();
        // The path is passed with a slash at its end, yet the row is expected to hold gCompanyPath
        // without the added slash.
        EXPECT_EQ(CloudLink::StartOnClose(gCompanyDb, gDbInfoDb, gCompanyPath + QLatin1Char('/')), c.started);
        EXPECT_EQ(Companions::History().size(), c.started ? 1u : 0u);
        if (!c.started)
            EXPECT_EQ(printing3(), other);
    }
    // The start on close copies the id as the company stores it, blank and
    // zeros kept (the synchronise-now writes the typed id as a number).
    EXPECT_EQ(printing3(), "T20=QString:garnavo, T21=QString: 0042, T22=QString:01-04-2025, M3=QString:" + gCompanyPath.toStdString() +
                               ", N1=double:1, N2=double:1, N3=double:1, N4=double:1");
    // The DBInfo row of the linked case is still in place, so the call gets as far as needing the
    // companion. Here its absence is thrown as an exception, whereas synchronise now reports it in
    // a message box.
    QFile::remove(CloudLink::CompanionPath());
    EXPECT_THROW(CloudLink::StartOnClose(gCompanyDb, gDbInfoDb, gCompanyPath), std::runtime_error);
}

TEST_F(CloudTest, ServiceAddressesMustBeHttps)
{
    const struct {
        const char *value;
        const char *base;
    } cases[] = {{"https://cloud.example.com/", "https://cloud.example.com"},
                 {"http://cloud.example.com", ""},
                 {"cloud.example.com", ""},
                 {"", ""},
                 {"http://127.0.0.1:8080", "http://127.0.0.1:8080"}};
    for (const auto &c : cases) {
        Settings::setValue(QStringLiteral("Services/CompanionServiceUrl"), QLatin1String(c.value));
        QString error;
        EXPECT_EQ(CloudLink::ServiceBase(QStringLiteral("Services/CompanionServiceUrl"), &error), QLatin1String(c.base)) << c.value;
        // Base and error exclude each other: a usable address leaves the error empty, and a
        // refused one, including an empty setting, fills it.
        EXPECT_EQ(error.isEmpty(), QLatin1String(c.base).size() > 0) << c.value;
    }
}

// The companion service at a local server: what it answers to the id check
// and to the settings decides what is stored.
TEST_F(CloudTest, ActivationAndDeactivationAtALocalServer)
{
    // The handler captures this and the status by reference, so changing them between clicks
    // changes what the next request is answered.
    QByteArray idAnswer = "null";
    int settingsStatus = 200;
    LocalHttpServer server([&](const LocalHttpServer::Request &r) {
        LocalHttpServer::Reply reply;
        if (r.target.startsWith("/kelvo/tstapi/json.php"))
            reply.body = idAnswer;
        else if (r.target.startsWith("/kelvo/upload/settings.php"))
            reply.status = settingsStatus;
        return reply;
    });
    Settings::setValue(QStringLiteral("Services/CompanionServiceUrl"), server.url(QString()));
    // These three columns come back joined by commas, in this order, as the "dealer" value of the
    // settings request.
    gPackageDb.exec("UPDATE Develop SET mobile = '9000000001', Product = 'Garnavo', Company = 'Dealer & Co'");
    gCompanyGSTIN = QStringLiteral("27ABCDE1234F1Z5");
    // Both switches start at 1 so that the end of the test can show that deactivation clears the
    // id and leaves them on.
    gCompanyDb.exec("INSERT INTO DBInfo (KelvoID, KelvoPassword, ON7, ON8) VALUES ('', '', 1, 1)");
    frmMobileApp w;
    // The window is never shown, so isVisible would be false whatever its state. isVisibleTo asks
    // whether the label would appear if the window did.
    EXPECT_FALSE(w.lblRecheckStatus->isVisibleTo(&w));
    w.txtOrganizationID->setText(QStringLiteral("042"));
    w.txtPassword->setText(QStringLiteral("app pw&1"));

    w.cmdSendRequest_Click();  // "null": nothing stored
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Invalid Request\nOrganization ID not valid Pls Check your Organization id"));
    EXPECT_EQ(CloudLink::Read(gCompanyDb).id, QString());

    // The id check now passes, so the click goes on to the settings request, and the failure set
    // on the next line is the one reported.
    idAnswer = "";
    settingsStatus = 500;  // a failed settings request links nothing
    w.cmdSendRequest_Click();
    // The service's failure in its own words, with no "Error 0" or "Error 500" above it.
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("The web service answered with status 500."));
    EXPECT_EQ(CloudLink::Read(gCompanyDb).id, QString());

    settingsStatus = 200;  // an empty answer accepts the id
    w.cmdSendRequest_Click();
    EXPECT_TRUE(MsgBox::LastText().endsWith(QStringLiteral("Your CompanyID is shown here = 042")));
    // Read hands back the password in plain form, while the raw column, compared below, must hold
    // something else.
    const CloudLink::State s = CloudLink::Read(gCompanyDb);
    EXPECT_EQ(s.id, QStringLiteral("042"));
    EXPECT_EQ(s.password, QStringLiteral("app pw&1"));
    EXPECT_NE(gCompanyDb.scalar("SELECT KelvoPassword FROM DBInfo").toString(), QStringLiteral("app pw&1")) << "stored protected";
    EXPECT_TRUE(w.txtPassword->text().isEmpty()) << "the stored password never returns to the box";
    // Once linked, the id can't be edited and the request can't be sent again from this window.
    EXPECT_TRUE(w.txtOrganizationID->isReadOnly());
    EXPECT_FALSE(w.cmdSendRequest->isEnabled());

    const auto reqs = server.requests();
    const auto settings = std::find_if(reqs.begin(), reqs.end(), [](const auto &r) {
        return r.target.startsWith("/kelvo/upload/settings.php") && !r.body.isEmpty();
    });
    ASSERT_NE(settings, reqs.end());
    // The settings request is the last one that an activation sends, so the newest entry is the
    // one to take apart.
    const QString target = QString::fromLatin1(reqs.back().target);
    const QUrlQuery q(target.mid(target.indexOf(QLatin1Char('?')) + 1));
    QStringList keys;
    // queryItems keeps the order of the address, so the joined keys check the order as well as the
    // names.
    for (const auto &kv : q.queryItems(QUrl::FullyDecoded))
        keys << kv.first;
    EXPECT_EQ(keys.join(QLatin1Char(',')), QStringLiteral("companyid,cloudpassword,companyname,city,phone,mobile,email,software,fy,gstno,dealer"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("companyname"), QUrl::FullyDecoded), QStringLiteral("Om Fashions & Sons"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("cloudpassword"), QUrl::FullyDecoded), QStringLiteral("app pw&1"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("fy"), QUrl::FullyDecoded), QStringLiteral("2025-2026"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("dealer"), QUrl::FullyDecoded), QStringLiteral("9000000001,Garnavo,Dealer & Co"));
    EXPECT_EQ(reqs.back().body, QByteArray("myapppassword={\"type\":\"table\",\"name\":\"Fees Voucher\",\"data\":}"));
    EXPECT_TRUE(reqs.back().headers.contains("User-Agent: Firefox 3.6.4"));

    // A padded code keeps the link; the exact code deletes it, switches stay.
    InputBox::ScriptAnswer(QStringLiteral("864209753 "));
    // The click asks for the code through InputBox, so the answer has to be scripted before it.
    w.lblRecheckStatus_Click();
    EXPECT_EQ(CloudLink::Read(gCompanyDb).id, QStringLiteral("042"));
    InputBox::ScriptAnswer(QStringLiteral("864209753"));
    w.lblRecheckStatus_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Company id Deactivated successfully\nData will not be synchronized further"));
    const CloudLink::State after = CloudLink::Read(gCompanyDb);
    EXPECT_TRUE(after.id.isEmpty());
    EXPECT_TRUE(after.companyOpen && after.companyClose);
    // The id goes out as a number: the stored "042" is sent as 42.
    EXPECT_EQ(server.requests().back().target, QByteArray("/kelvo/upload/alldatadelete.php?&companyid=42"));
    EXPECT_EQ(server.requests().back().body, QByteArray("mydata={\"type\":\"table\",\"name\":\"Fees Voucher\",\"data\":}"));
}

TEST_F(CloudTest, ActivationNeedsTheRegisteredMobileAnIdAndAPassword)
{
    // The .invalid domain is reserved and never resolves. The three clicks below are expected to
    // stop at a missing entry, checked in the order mobile, id, password, each one getting past
    // the check before it.
    Settings::setValue(QStringLiteral("Services/CompanionServiceUrl"), QStringLiteral("https://cloud.invalid"));
    frmMobileApp w;
    gCompanyDb.exec("UPDATE Company SET mobile = ''");
    w.cmdSendRequest_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Enter Regd. Mobile No."));
    // The mobile is read from the Company table at the click, so the change counts although the
    // window is already built. Two digits are enough to pass this check.
    gCompanyDb.exec("UPDATE Company SET mobile = '98'");
    w.cmdSendRequest_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Enter Organization ID"));
    w.txtOrganizationID->setText(QStringLiteral("42"));
    w.cmdSendRequest_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Enter Mobile App Login Password"));
    // The masks: the id box starts unmasked, so its first click masks it.
    w.ToggleMask(false);
    // The argument false works the id box and lblSee1, whose caption names what the next click
    // would do: the text is now masked, so it reads "See".
    EXPECT_EQ(w.lblSee1->text(), QStringLiteral("See"));
    EXPECT_EQ(w.txtOrganizationID->echoMode(), QLineEdit::Password);
    w.ToggleMask(true);
    EXPECT_EQ(w.lblSee->text(), QStringLiteral("Hide"));
}

TEST_F(CloudTest, FeedbackSendsSixteenKeysInOrder)
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        LocalHttpServer::Reply r;
        r.body = "FB-77";
        return r;
    });
    Settings::setValue(QStringLiteral("Services/FeedbackServiceUrl"), server.url(QString()));
    gPackageDb.exec("UPDATE Develop SET CSTNo = 'P01', Company = 'Dealer', mobile = '9000000001'");
    frmFeedbackRating w;
    w.txtName->setText(QStringLiteral("Ravi"));
    w.txtMobile->setText(QStringLiteral("9811111111"));
    w.txtComments->setPlainText(QStringLiteral("Fast & #1 + more"));
    w.cmdSubmit_Click();
    // No star has been clicked yet, so the submit is refused. The single request counted below
    // shows that nothing was sent here.
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Please rating the service"));
    w.ImgRate_Click(3);
    // Clicking star 3 lights 1 to 3; index 0 has no lit state of its own.
    EXPECT_TRUE(w.StarLit(1) && w.StarLit(3) && !w.StarLit(4) && !w.StarLit(0));
    // Zero puts out the stars but still counts as a given rating: the next submit goes through and
    // sends rating=0. "Not rated" and "rated 0" are therefore different states.
    w.ImgRate_Click(0);
    EXPECT_FALSE(w.StarLit(1));
    w.cmdSubmit_Click();
    ASSERT_EQ(server.requests().size(), 1u);
    const QString target = QString::fromLatin1(server.requests()[0].target);
    EXPECT_TRUE(target.startsWith(QStringLiteral("/test/tstapi.php?type=addfeedback&providername=Ravi&mobile=")));
    const QUrlQuery q(target.mid(target.indexOf(QLatin1Char('?')) + 1));
    QStringList keys;
    for (const auto &kv : q.queryItems(QUrl::FullyDecoded))
        keys << kv.first;
    EXPECT_EQ(keys.join(QLatin1Char(',')),
              QStringLiteral("type,providername,mobile,city,remarks,rating,companyname,companyaddress,companycity,companystate,"
                             "companymobile,companyphone,companyemail,partnercode,partnerdetail,software,partnermobile"));
    // Unescaped, the & would split the value and the # would cut off the rest of the address as a
    // fragment.
    EXPECT_EQ(q.queryItemValue(QStringLiteral("remarks"), QUrl::FullyDecoded), QStringLiteral("Fast & #1 + more"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("rating")), QStringLiteral("0"));
    // A missing key would also read as empty here; the key list above proves that city and
    // companyaddress are sent, with empty values.
    EXPECT_EQ(q.queryItemValue(QStringLiteral("city")), QString());
    EXPECT_EQ(q.queryItemValue(QStringLiteral("companyaddress")), QString());
    EXPECT_EQ(q.queryItemValue(QStringLiteral("companyname"), QUrl::FullyDecoded), QStringLiteral("Om Fashions & Sons"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("partnercode")), QStringLiteral("P01"));
    // The body of the reply, FB-77, is shown to the user as the feedback id.
    EXPECT_TRUE(MsgBox::LastText().endsWith(QStringLiteral("Feedback ID = FB-77")));
    EXPECT_EQ(MsgBox::History().back().title, QStringLiteral("Thanks for Feedback......"));
    EXPECT_TRUE(w.txtName->text().isEmpty() && w.txtMobile->text().isEmpty() && w.txtComments->toPlainText().isEmpty());
    EXPECT_EQ(w.Rating(), 0) << "the rating stays for the next feedback";
}

TEST_F(CloudTest, AFeedbackAnsweredWithAnErrorIsAFailureAndKeepsTheFields)
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        LocalHttpServer::Reply r;
        r.status = 500;
        // The page must not reach the user as a feedback id: the status decides, and the message
        // names it instead of the body.
        r.body = "<html>oops</html>";
        return r;
    });
    Settings::setValue(QStringLiteral("Services/FeedbackServiceUrl"), server.url(QString()));
    frmFeedbackRating w;
    w.ImgRate_Click(5);
    w.txtName->setText(QStringLiteral("Ravi"));
    w.txtMobile->setText(QStringLiteral("98"));
    w.txtComments->setPlainText(QStringLiteral("ok"));
    w.cmdSubmit_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("The web service answered with status 500."));
    // The mask 0x70 keeps the icon bits of the style, so the buttons don't affect the comparison.
    EXPECT_EQ(MsgBox::History().back().style & 0x70, int(MsgBox::vbExclamation));
    // The entries stay after a failure, so the user can submit again without retyping.
    EXPECT_EQ(w.txtName->text(), QStringLiteral("Ravi"));
}

// A wait the user cancels is no error: the feedback window says it was
// cancelled, with the information icon and no "Error 0".
TEST_F(CloudTest, ACancelledFeedbackIsNoError)
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        LocalHttpServer::Reply reply;
        // The server gives no answer, so the request is still waiting when the timer below fires.
        reply.silent = true;
        return reply;
    });
    Settings::setValue(QStringLiteral("Services/FeedbackServiceUrl"), server.url(QString()));
    // Far longer than the 400 ms until the cancel, so that the button and not the timeout ends the
    // wait.
    Settings::setValue(QStringLiteral("Http/TimeoutSeconds"), 20);
    // The waiting dialog is due after 50 ms and is thus on screen well before the timer looks for
    // it.
    WebWait::SetShowDelayMs(50);
    frmFeedbackRating w;
    w.show();
    w.ImgRate_Click(5);
    w.txtName->setText(QStringLiteral("Ravi"));
    w.txtMobile->setText(QStringLiteral("98"));
    w.txtComments->setPlainText(QStringLiteral("ok"));
    bool cancelled = false;
    // Set up before the submit because that call does not return until the wait is over; the timer
    // fires while it is waiting.
    QTimer::singleShot(400, &w, [&] {
        for (QWidget *d : QApplication::topLevelWidgets())
            if (d->objectName() == QLatin1String(WebWait::kDialogName) && d->isVisible()) {
                SaveWindowPng(d, QStringLiteral("feedback_waiting"));
                d->findChild<QPushButton *>(QLatin1String(WebWait::kCancelName))->click();
                cancelled = true;
            }
    });
    w.cmdSubmit_Click();
    // The delay is set through a static call and would carry over to later tests. It is put back
    // before the ASSERT, which leaves the test at once when it fails.
    WebWait::SetShowDelayMs(-1);
    // Tells a real cancel from a run in which the dialog was not found and the request ended in
    // some other way.
    ASSERT_TRUE(cancelled);
    const QString text = MsgBox::LastText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("The request to the web service at "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" was cancelled."))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Error"))) << text.toStdString();
    EXPECT_EQ(MsgBox::History().back().style & 0x70, int(MsgBox::vbInformation));
}

TEST_F(CloudTest, TheWhatsAppLinkCarriesTheTextWholeWithTheFooter)
{
    // Pins the length of the footer, so an accidental change to its text that adds or drops
    // characters is noticed.
    EXPECT_EQ(CloudLink::WhatsAppFooter().size(), 215);
    frmWhatsapp w;
    const struct {
        // The second case shows that neither entry is required: with both empty a link is still
        // opened, with an empty phone and the footer alone as text.
        const char *number, *text;
    } cases[] = {{"919876543210", "Pay & save #1 + more"}, {"", ""}};
    for (const auto &c : cases) {
        w.txtMobile->setText(QLatin1String(c.number));
        w.txtMessage->setPlainText(QLatin1String(c.text));
        w.cmdSend_Click();
        // Fatal on purpose, because calling back() on an empty history is undefined.
        ASSERT_FALSE(UrlOpener::History().empty());
        const QUrl url(UrlOpener::History().back());
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        EXPECT_EQ(url.host(), QStringLiteral("api.whatsapp.com"));
        EXPECT_EQ(url.path(), QStringLiteral("/send"));
        const QUrlQuery q(url);
        EXPECT_EQ(q.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded), QLatin1String(c.number));
        // The decoded text must equal message plus footer exactly, which fails if the &, # or +
        // were put into the link unescaped and cut or altered it.
        EXPECT_EQ(q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), QLatin1String(c.text) + CloudLink::WhatsAppFooter());
    }
}

}  // namespace cloud_link_test
