// The provider frame (token, business request, request id, success test)
// and the e-invoice and e-way bill presses against a provider on 127.0.0.1:
// what is stored on a success, and that refusals, unreadable answers,
// failed requests and failing writes leave the books as they were or tell
// the numbers that could not be stored.

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "EBillFixture.h"
#include "common/Facades.h"
#include "common/GstProvider.h"
#include "common/modJson.h"
#include "common/ProgramFolder.h"
#include "gst/EBillActions.h"
#include "gst/ProviderReply.h"

namespace {

using EBillTest::BillFixture;

// Exactly 64 hexadecimal characters, the form the reply check demands. The out-of-form cases cut
// it with left(63) and left(62), so a change of its length would change what they test.
const QByteArray kIrn = "6c0f3b1f0a8d5e2c9b7a4e3d2c1b0a9f8e7d6c5b4a3f2e1d0c9b8a7f6e5d4c3b";

// The acknowledgement number is spliced in without quotes, so the default reaches the press as a
// JSON number; an argument meant as a JSON string has to bring its own quotes. The answer also
// carries an e-way bill number and date, so one e-invoice press has five values to store.
QByteArray eInvoiceAnswer(const QByteArray &ackNo = "112010036563310")
{
    return R"({"success":true,"message":"IRN generated successfully","result":{"AckNo":)" + ackNo +
           R"(,"AckDt":"2025-06-05 14:07:00","Irn":")" + kIrn + R"(","EwbNo":331001234567,"EwbDt":"2025-06-05 14:08:00"}})";
}

// One scripted provider. The defaults give a working token, and status, body and delayMs shape
// only the business reply: the token request is answered with status 200 and no delay whatever
// they hold.
struct ProviderScript {
    QByteArray tokenBody = R"({"access_token":"tok123"})";
    int status = 200;
    QByteArray body;
    int delayMs = 0;
};

// The script is captured by value, so changing a ProviderScript afterwards does not reach a server
// already built from it. Tests that change script.body therefore build another server and call
// use() again.
LocalHttpServer::Handler provider(const ProviderScript &s)
{
    return [s](const LocalHttpServer::Request &rq) -> LocalHttpServer::Reply {
        // Anything but the token path gets the scripted business reply, so the same handler serves
        // the e-invoice and the e-way bill press.
        if (rq.target.startsWith("/gsp/authenticate"))
            return {200, "application/json", s.tokenBody};
        return {s.status, "application/json", s.body, s.delayMs};
    };
}

class ProviderPressTest : public BillFixture {
protected:
    void SetUp() override
    {
        BillFixture::SetUp();
        // The request id is made from the clock. This time gives 0503140709, the value the header
        // check of the e-invoice test looks for.
        Clock::setNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    }
    // Points the provider settings at this server. It has to be called again for each new server,
    // before the press, because the press finds its address through the settings and not through
    // an argument.
    void use(const LocalHttpServer &s)
    {
        Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), s.url(QStringLiteral("/")));
        Settings::setValue(QStringLiteral("GstProvider/AppId"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
        Settings::setValue(QStringLiteral("GstProvider/AppSecret"), QStringLiteral("SECRET"));
    }
    // Text of every row and column of the voucher and the two print tables. A test takes it before
    // the press and compares afterwards, so a change to any one column shows. Company is not in
    // it, which lets a test alter logins without disturbing the comparison.
    static std::string books()
    {
        return QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Voucher")) + "\n" +
               QueryRows(gCatalogDb, QStringLiteral("SELECT * FROM Printing")) + "\n" +
               QueryRows(gCatalogDb, QStringLiteral("SELECT * FROM Printing1"));
    }
};

}  // namespace

TEST(GstProviderFrame, RequestIdAndSuccessTest)
{
    // Day, month, hour, minute and second, two digits each and no year: 5 March 14:07:09 gives
    // 0503140709 in 2024 and in 2031 alike. Hours run to 24, so nine in the evening is 21.
    EXPECT_EQ(GstProvider::RequestId(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), QStringLiteral("0503140709"));
    EXPECT_EQ(GstProvider::RequestId(QDateTime(QDate(2031, 3, 5), QTime(14, 7, 9))), QStringLiteral("0503140709"));
    EXPECT_EQ(GstProvider::RequestId(QDateTime(QDate(2024, 12, 31), QTime(21, 0, 0))), QStringLiteral("3112210000"));
    struct Case {
        const char *answer;
        bool ok;
    };
    // Only the first answer passes: success has to be the JSON value true, not the string "true",
    // and the message has to match to the letter. A trailing space, another case or a missing
    // success member each make it fail.
    const std::vector<Case> cases = {
        {R"({"success":true,"message":"IRN generated successfully"})", true},
        {R"({"success":true,"message":"IRN generated successfully "})", false},
        {R"({"success":true,"message":"irn generated successfully"})", false},
        {R"({"success":"true","message":"IRN generated successfully"})", false},
        {R"({"success":false,"message":"IRN generated successfully"})", false},
        {R"({"message":"IRN generated successfully"})", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GstProvider::Succeeded(JsonParse(QString::fromLatin1(c.answer)), QStringLiteral("IRN generated successfully")), c.ok)
            << c.answer;
}

TEST_F(ProviderPressTest, EInvoiceSuccessStoresTheAcknowledgementAndKeepsThePrintRows)
{
    ProviderScript script;
    script.body = eInvoiceAnswer();
    LocalHttpServer server(provider(script));
    use(server);
    const EBillActions::ProviderOutcome o = EBillActions::GenerateEInvoice(gCompanyDb, gCatalogDb, kBill, true);
    // Stops the test here with the box text as the reason, since the checks below all read what a
    // finished press leaves behind.
    ASSERT_TRUE(o.done) << o.box.text.toStdString();
    EXPECT_TRUE(o.box.text.isEmpty()) << o.box.text.toStdString();
    // The number came as a bare JSON number and must be shown digit for digit; a form such as
    // 1.12e+14 would lose the digits that identify the invoice.
    EXPECT_EQ(o.panelText, QStringLiteral("IRN generated successfully\r\n\r\nAckNo : 112010036563310\r\nAckDt : 2025-06-05 14:07:00\r\nIRN No. : ") +
                               QString::fromLatin1(kIrn));

    // The two requests: token headers, then the business headers in order.
    const auto rqs = server.requests();
    // An assertion that ends the test, because both entries are indexed below.
    ASSERT_EQ(rqs.size(), 2u);
    EXPECT_EQ(rqs[0].target, QByteArray("/gsp/authenticate?grant_type=token"));
    EXPECT_TRUE(rqs[0].body.isEmpty());
    for (const char *h : {"gspappid: 0123456789ABCDEF0123456789ABCDEF", "gspappsecret: SECRET",
                          "Content-Type: application/x-www-form-urlencoded", "User-Agent: Firefox 3.6.4"})
        EXPECT_TRUE(rqs[0].headers.contains(h)) << h;
    EXPECT_EQ(rqs[1].target, QByteArray("/enriched/ei/api/invoice"));
    const QByteArray &h = rqs[1].headers;
    const std::vector<QByteArray> order = {"Content-Type: application/json", "user_name: apiuser", "password: apipass",
                                           "gstin: 27AAAPL1234C1Z5", "requestid: 0503140709", "Authorization: Bearertok123"};
    // Each header must be found further on than the one before it. A missing header gives -1,
    // which is never greater than the last position, so absence fails the same comparison as wrong
    // order.
    qsizetype at = -1;
    for (const QByteArray &line : order) {
        const qsizetype next = h.indexOf(line);
        EXPECT_GT(next, at) << line.constData();
        at = next;
    }
    // The User-Agent line belongs to the token request alone.
    EXPECT_FALSE(h.contains("User-Agent"));
    // The text sent is also what the press leaves on the clipboard, and it is put there once.
    EXPECT_EQ(QString::fromUtf8(rqs[1].body), Clipboard::Text());
    ASSERT_EQ(Clipboard::History().size(), 1u);

    // The voucher keeps these values in columns with unrelated names: the acknowledgement number
    // in TagNo, its date in ContractDate and the IRN in OM4.
    EXPECT_EQ(voucherValue("TagNo").toString(), QStringLiteral("112010036563310"));
    EXPECT_EQ(voucherValue("ContractDate").toString(), QStringLiteral("2025-06-05 14:07:00"));
    EXPECT_EQ(voucherValue("OM4").toString(), QString::fromLatin1(kIrn));
    EXPECT_EQ(voucherValue("EWBNo").toString(), QStringLiteral("331001234567"));
    EXPECT_EQ(voucherValue("EwbDate").toString(), QStringLiteral("2025-06-05 14:08:00"));
    // A row counts only if all five values are in it, so the expected 2 means that both print rows
    // of the bill were filled completely. One value missing from one row would give 1.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing WHERE OM23 = '112010036563310' AND OM24 = "
                                               "'2025-06-05 14:07:00' AND OM25 = ? AND OT10 = '331001234567' AND OT16 = '2025-06-05 14:08:00'"),
                                {QString::fromLatin1(kIrn)})
                  .toInt(),
              2);
    // The picture takes its file name from the acknowledgement number, which is one reason the
    // number's form is checked before anything is stored.
    const QString picture = ProgramFolder::path(QStringLiteral("Images/112010036563310.jpg"));
    EXPECT_EQ(o.qrPath, picture);
    EXPECT_TRUE(QFileInfo::exists(picture));
    // The measurement and UPI rows stay; one QR row of the bill is added.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing1")).toInt(), 3);
    // Only the QR row has P2 filled, so that condition singles it out from the rows that were
    // there before.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT T10 FROM Printing1 WHERE P2 IS NOT NULL")).toString(), QStringLiteral("A-12"));
    // BM are the first two bytes of a Windows bitmap: the print row holds the picture in that
    // format, whatever the extension of the file on disk.
    EXPECT_TRUE(gCatalogDb.scalar(QStringLiteral("SELECT P2 FROM Printing1 WHERE P2 IS NOT NULL")).toByteArray().startsWith("BM"));

    // A second press replaces only the QR row.
    EBillActions::GenerateEInvoice(gCompanyDb, gCatalogDb, kBill, false);
    // Still three rows and one picture. Adding without removing the old QR row would give 4 and 2,
    // and clearing the whole table first would lose the two other rows.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing1")).toInt(), 3);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing1 WHERE P2 IS NOT NULL")).toInt(), 1);
}

// The server would answer with a success, so a press that got past the login or address check
// would show up both as a recorded request and as a box without the expected text.
TEST_F(ProviderPressTest, LoginsAndAddressStopBeforeAnyRequest)
{
    ProviderScript script;
    script.body = eInvoiceAnswer();
    LocalHttpServer server(provider(script));
    use(server);
    struct Case {
        const char *column;
        QVariant value;
        const char *einvoice, *eway;
    };
    // Null and empty user names must be treated alike. Both presses read the same login columns
    // but word their messages differently; a null eway entry means that the e-way bill press is
    // not tried for that case.
    const std::vector<Case> cases = {
        {"Add27", QVariant(), "Enter E-Invoice UserName", "Enter E-Way UserName"},
        {"Add27", QString(""), "Enter E-Invoice UserName", "Enter E-Way UserName"},
        {"Add28", QVariant(), "Enter E-Invoice Password", "Enter E-Way Password"},
        {"Address2", QString(""), "Enter Address 2 In Company Info...", nullptr},
    };
    for (const Case &c : cases) {
        // The old value is kept as a QVariant and put back at the end of the round, so each round
        // has a single fault. Left in place, the missing user name would be reported again in the
        // password case.
        const QVariant old = gCompanyDb.scalar(QStringLiteral("SELECT %1 FROM Company").arg(QLatin1String(c.column)));
        set("Company", c.column, c.value);
        const EBillActions::ProviderOutcome e = EBillActions::GenerateEInvoice(gCompanyDb, gCatalogDb, kBill, false);
        EXPECT_EQ(e.box.text, QLatin1String(c.einvoice));
        EXPECT_EQ(e.box.style, MsgBox::vbInformation);
        EXPECT_EQ(e.box.title, QString());
        if (c.eway)
            EXPECT_EQ(EBillActions::GenerateEwayBill(gCompanyDb, gCatalogDb, kBill).box.text, QLatin1String(c.eway));
        set("Company", c.column, old);
    }
    // Not even the token was asked for, and the invoice text was not put on the clipboard: the
    // checks come before both.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(Clipboard::History().empty());
}

TEST_F(ProviderPressTest, PlainAddressesAwayFromThisMachineAreRefusedBeforeAnyRequest)
{
    // The application secret and the company's login travel in headers:
    // every provider call refuses an address that is not https, this
    // machine excepted, before anything is sent.
    Settings::setValue(QStringLiteral("GstProvider/AppId"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    Settings::setValue(QStringLiteral("GstProvider/AppSecret"), QStringLiteral("SECRET"));
    // These addresses should never be called. If a refusal ever failed to come, the short limit
    // keeps the test from waiting long on a host that does not answer.
    Settings::setValue(QStringLiteral("Http/TimeoutSeconds"), 1);
    const std::string before = books();
    // Plain http with and without a path, no scheme at all, another scheme, and a host name that
    // merely begins like a loopback address. The last one requires the exception for this machine
    // to judge the whole host, not its first characters.
    for (const char *address : {"http://gsp.example.com", "http://gsp.example.com/api/", "gsp.example.com", "ftp://gsp.example.com",
                                "http://127.0.0.2.example.com"}) {
        Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), QLatin1String(address));
        const QString refusal = QStringLiteral("The GST provider's address must begin with https://.");
        EXPECT_EQ(GstProvider::GetToken().error, refusal) << address;
        // Called directly with a token in hand, so the refusal has to come from this call itself
        // and cannot be owed to a token request that failed earlier.
        EXPECT_EQ(GstProvider::PostRequest(QStringLiteral("/x"), "user_name", QStringLiteral("u"), QStringLiteral("p"),
                                           QStringLiteral("{}"), QStringLiteral("t"))
                      .error,
                  refusal)
            << address;
        EXPECT_EQ(GstProvider::Search(QStringLiteral("27AAAPL1234C1Z5")).error, refusal) << address;
        EXPECT_EQ(GstProvider::ReturnTrack(QStringLiteral("27AAAPL1234C1Z5"), QStringLiteral("2024-25")).error, refusal) << address;
        // The presses may put words of their own around the reason, so the box is searched for the
        // refusal instead of being compared with it.
        const EBillActions::ProviderOutcome e = EBillActions::GenerateEInvoice(gCompanyDb, gCatalogDb, kBill, true);
        EXPECT_FALSE(e.done) << address;
        EXPECT_TRUE(e.box.text.contains(refusal)) << address << ": " << e.box.text.toStdString();
        const EBillActions::ProviderOutcome w = EBillActions::GenerateEwayBill(gCompanyDb, gCatalogDb, kBill);
        EXPECT_FALSE(w.done) << address;
        EXPECT_TRUE(w.box.text.contains(refusal)) << address << ": " << w.box.text.toStdString();
    }
    Settings::setValue(QStringLiteral("Http/TimeoutSeconds"), QVariant());
    EXPECT_EQ(books(), before);
}

TEST_F(ProviderPressTest, RefusalsAndFailuresStoreNothing)
{
    // Two kinds of not done. When refused is true the provider gave a readable answer that is no
    // success, and its words are in message; otherwise the exchange itself failed and the reason
    // is in the box.
    struct Case {
        const char *what;
        ProviderScript script;
        bool refused;
        const char *shown;  // in the panel (refused) or the box
    };
    ProviderScript refusal;
    refusal.body = R"({"success":false,"message":"Duplicate IRN","result":{"AckNo":1}})";
    // Success is true and a result is present, but the message is not the expected one, so the
    // press must count it as a refusal and store none of it.
    ProviderScript otherMessage;
    otherMessage.body = R"({"success":true,"message":"Queued","result":{"AckNo":1,"Irn":"x"}})";
    ProviderScript notJson;
    notJson.body = "<html>Service unavailable</html>";
    // The body is a perfect success answer; the status alone has to make the press fail.
    ProviderScript serverError;
    serverError.status = 500;
    serverError.body = eInvoiceAnswer();
    // Also a perfect answer, but 2500 ms late against the limit of one second set below.
    ProviderScript slow;
    slow.body = eInvoiceAnswer();
    slow.delayMs = 2500;
    // 100,000 objects opened inside one another and none closed. The parser has to stop at its
    // limit of 512 levels and say so, before depth exhausts the stack and before it reaches the
    // missing end.
    ProviderScript nested;
    nested.body = QByteArray("{\"result\":").repeated(100000);
    // The token reply has no access_token. The press still sends the business request with an
    // empty token, and what the user sees is the provider's own refusal.
    ProviderScript emptyToken;
    emptyToken.tokenBody = R"({"error":"invalid_client"})";
    emptyToken.body = R"({"success":false,"message":"Invalid Token"})";
    const std::vector<Case> cases = {
        {"refusal", refusal, true, "Duplicate IRN"},
        {"another message", otherMessage, true, "Queued"},
        {"not JSON", notJson, false, "could not be read"},
        {"status 500", serverError, false, "500"},
        {"timeout", slow, false, "in time"},
        {"nested past the limit", nested, false, "could not be read: it is nested more than 512 levels deep"},
        {"empty token", emptyToken, true, "Invalid Token"},
    };
    // Set before the loop, since the timeout case depends on it; the other answers come without
    // delay.
    Settings::setValue(QStringLiteral("Http/TimeoutSeconds"), 1);
    const std::string before = books();
    for (const Case &c : cases) {
        LocalHttpServer server(provider(c.script));
        use(server);
        const EBillActions::ProviderOutcome o = EBillActions::GenerateEInvoice(gCompanyDb, gCatalogDb, kBill, false);
        EXPECT_FALSE(o.done) << c.what;
        EXPECT_EQ(o.refused, c.refused) << c.what;
        const QString shown = c.refused ? o.message : o.box.text;
        EXPECT_TRUE(shown.contains(QLatin1String(c.shown))) << c.what << ": " << shown.toStdString();
        // A failure of the service is its own words, with no "Error 0" above.
        if (!c.refused) {
            EXPECT_FALSE(o.box.text.startsWith(QStringLiteral("Error "))) << c.what;
            EXPECT_EQ(o.box.style, MsgBox::vbExclamation) << c.what;
        }
        EXPECT_EQ(books(), before) << c.what;
        if (QByteArray(c.what) == "empty token") {
            // The second request is indexed next, so its absence must end the test.
            ASSERT_EQ(server.requests().size(), 2u);
            EXPECT_TRUE(server.requests()[1].headers.contains("Authorization: Bearer"));
            // With an empty token the header value ends at the word Bearer. The check above would
            // also pass with a space after it; this one rules that out.
            EXPECT_FALSE(server.requests()[1].headers.contains("Authorization: Bearer "));
        }
    }
    // Two of the answers carry AckNo 1, and a picture made from either would have this name.
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder::path(QStringLiteral("Images/1.jpg"))));
}

TEST_F(ProviderPressTest, FailingWritesTellTheNumbersGiven)
{
    ProviderScript script;
    script.body = eInvoiceAnswer();
    LocalHttpServer server(provider(script));
    use(server);

    // The voucher refuses the write: the staging rows stay, the box names the numbers.
    gCompanyDb.exec(QStringLiteral("CREATE TRIGGER lockVoucher BEFORE UPDATE ON Voucher BEGIN SELECT RAISE(ABORT, 'voucher locked'); END"));
    // Taken before the press, so the comparison below shows that a failed voucher write leaves no
    // trace in the print tables either.
    const std::string staged = QueryRows(gCatalogDb, QStringLiteral("SELECT * FROM Printing")) +
                               QueryRows(gCatalogDb, QStringLiteral("SELECT * FROM Printing1"));
    EBillActions::ProviderOutcome o = EBillActions::GenerateEInvoice(gCompanyDb, gCatalogDb, kBill, false);
    // By now the provider has registered the invoice and issued the numbers. The box is where the
    // user can still read them, so it must show the number, the IRN and the database's own reason.
    EXPECT_TRUE(o.box.text.contains(QStringLiteral("112010036563310")));
    EXPECT_TRUE(o.box.text.contains(QString::fromLatin1(kIrn)));
    EXPECT_TRUE(o.box.text.contains(QStringLiteral("voucher locked")));
    EXPECT_EQ(o.box.style, MsgBox::vbCritical);
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT * FROM Printing")) + QueryRows(gCatalogDb, QStringLiteral("SELECT * FROM Printing1")),
              staged);
    EXPECT_TRUE(voucherValue("TagNo").isNull());

    // The same for the e-way bill.
    script.body = R"({"success":true,"message":"E-Way Bill is generated successfully","result":{"ewayBillNo":331001234567,"ewayBillDate":"05/06/2025 02:10:00 PM"}})";
    {
        // The trigger on Voucher is still in place, so this press meets the same refusal. The
        // server lives only to the end of the block, after which use() has to name another one.
        LocalHttpServer eway(provider(script));
        use(eway);
        o = EBillActions::GenerateEwayBill(gCompanyDb, gCatalogDb, kBill);
        EXPECT_TRUE(o.box.text.contains(QStringLiteral("331001234567")));
        EXPECT_TRUE(o.box.text.contains(QStringLiteral("05/06/2025 02:10:00 PM")));
        EXPECT_TRUE(voucherValue("EWBNo").isNull());
    }

    // The print rows refuse it: the voucher keeps the numbers, the box tells them.
    gCompanyDb.exec(QStringLiteral("DROP TRIGGER lockVoucher"));
    // The opposite case: the voucher can be written again, and the update of the print rows fails.
    gCatalogDb.exec(QStringLiteral("CREATE TRIGGER lockPrinting BEFORE UPDATE ON Printing BEGIN SELECT RAISE(ABORT, 'print locked'); END"));
    script.body = eInvoiceAnswer();
    LocalHttpServer again(provider(script));
    use(again);
    o = EBillActions::GenerateEInvoice(gCompanyDb, gCatalogDb, kBill, false);
    EXPECT_TRUE(o.box.text.contains(QStringLiteral("112010036563310")));
    EXPECT_TRUE(o.box.text.contains(QStringLiteral("print locked")));
    // The voucher write is not undone when the print rows fail, so the numbers remain on the bill.
    EXPECT_EQ(voucherValue("TagNo").toString(), QStringLiteral("112010036563310"));
    // No QR row may remain when the update of Printing has failed; the print would otherwise carry
    // a code beside rows without their numbers.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing1 WHERE P2 IS NOT NULL")).toInt(), 0);
    gCatalogDb.exec(QStringLiteral("DROP TRIGGER lockPrinting"));
}

// A success answer whose values are out of their form is a failure that
// names the value: nothing goes onto the bill or its print, no picture is
// made, and the panel shows no numbers.
TEST_F(ProviderPressTest, SuccessAnswersWithValuesOutOfFormStoreNothing)
{
    // The three e-invoice values in good form. The e-way bill cases append their fields to it, so
    // that only the appended part can be at fault.
    const QByteArray ok = "\"AckNo\":112010036563310,\"AckDt\":\"2025-06-05 14:07:00\",\"Irn\":\"" + kIrn + "\"";
    // Both helpers wrap the fields in a frame that passes the success test, message included, so
    // the outcome depends on the values alone.
    const auto eInvoice = [](const QByteArray &result) {
        return R"({"success":true,"message":"IRN generated successfully","result":{)" + result + "}}";
    };
    const auto eway = [](const QByteArray &result) {
        return R"({"success":true,"message":"E-Way Bill is generated successfully","result":{)" + result + "}}";
    };
    // Two hexadecimal digits 440,000 times over: every character is allowed and only the length is
    // wrong. The box has to give the count, 880,000, and not the value.
    const QByteArray hugeIrn = QByteArray("ab").repeated(440000);  // 880 KB
    // The expected words are a fragment of the box text. Where they include a count, the case also
    // checks that the length is told with its thousands separated.
    const struct Case {
        const char *what;
        QByteArray body;
        bool ewayBill;  // the e-way bill press (else the e-invoice with its e-way bill)
        const char *says;
    } cases[] = {
        {"an IRN of 880 KB", eInvoice(R"("AckNo":112010036563310,"AckDt":"2025-06-05 14:07:00","Irn":")" + hugeIrn + "\""), false,
         "its IRN is not 64 hexadecimal characters (880,000 characters given)"},
        {"an IRN of 63 characters", eInvoice(R"("AckNo":1,"AckDt":"2025-06-05 14:07:00","Irn":")" + kIrn.left(63) + "\""), false,
         "its IRN is not 64 hexadecimal"},
        {"an IRN that is no digest", eInvoice(R"("AckNo":1,"AckDt":"2025-06-05 14:07:00","Irn":")" + kIrn.left(62) + "zz\""), false,
         "its IRN is not 64 hexadecimal"},
        {"no IRN", eInvoice(R"("AckNo":1,"AckDt":"2025-06-05 14:07:00")"), false, "its IRN is missing"},
        {"an acknowledgement of 20,000 digits",
         eInvoice(R"("AckNo":")" + QByteArray(20000, '7') + R"(","AckDt":"2025-06-05 14:07:00","Irn":")" + kIrn + "\""), false,
         "its acknowledgement number is not a number of up to 20 digits (20,000 characters given)"},
        {"an acknowledgement that is a path", eInvoice(R"("AckNo":"../../evil","AckDt":"2025-06-05 14:07:00","Irn":")" + kIrn + "\""),
         false, "its acknowledgement number is not a number"},
        {"an acknowledgement date that is no date",
         eInvoice(R"("AckNo":1,"AckDt":")" + QByteArray(5000, '2') + R"(","Irn":")" + kIrn + "\""), false,
         "its acknowledgement date is not a date (5,000 characters given)"},
        {"an e-way bill number of 13 digits", eInvoice(ok + R"(,"EwbNo":3310012345678,"EwbDt":"2025-06-05 14:08:00")"), false,
         "its e-way bill number is not a number of 12 digits"},
        {"an e-way bill number without its date", eInvoice(ok + R"(,"EwbNo":331001234567)"), false, "its e-way bill date is missing"},
        {"an e-way bill number of letters", eway(R"("ewayBillNo":"EWB-1","ewayBillDate":"05/06/2025 02:10:00 PM")"), true,
         "its e-way bill number is not a number of 12 digits"},
        {"an e-way bill date of text", eway(R"("ewayBillNo":331001234567,"ewayBillDate":")" + QByteArray(900, 'x') + "\""), true,
         "its e-way bill date is not a date (900 characters given)"},
        {"no e-way bill number", eway(R"("ewayBillDate":"05/06/2025 02:10:00 PM")"), true, "its e-way bill number is missing"},
    };
    const std::string before = books();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ProviderScript script;
        script.body = c.body;
        LocalHttpServer server(provider(script));
        use(server);
        const EBillActions::ProviderOutcome o = c.ewayBill ? EBillActions::GenerateEwayBill(gCompanyDb, gCatalogDb, kBill)
                                                           : EBillActions::GenerateEInvoice(gCompanyDb, gCatalogDb, kBill, true);
        // Neither done nor refused: the provider said yes, so this is a failure of the answer and
        // not its refusal.
        EXPECT_FALSE(o.done);
        EXPECT_FALSE(o.refused);
        EXPECT_TRUE(o.box.text.contains(QLatin1String(c.says))) << o.box.text.toStdString();
        EXPECT_TRUE(o.box.text.contains(QStringLiteral("Nothing was stored on the bill.")));
        // Keeps the offending value out of the box. Quoting the 20,000 digit number or the long
        // IRN would go far past 400 characters.
        EXPECT_LT(o.box.text.size(), 400);
        // Graver than the exclamation used for unreadable answers and timeouts, as the provider
        // has reported success while the bill holds nothing.
        EXPECT_EQ(o.box.style, MsgBox::vbCritical);
        EXPECT_FALSE(o.box.text.startsWith(QStringLiteral("Error "))) << "the reason alone, no error number";
        EXPECT_TRUE(o.panelText.isEmpty());
        EXPECT_TRUE(o.number.isEmpty() && o.irn.isEmpty() && o.qrPath.isEmpty());
        EXPECT_EQ(books(), before);
    }
    // Checked before the accepted answers below, because a successful press puts its picture into
    // this folder.
    EXPECT_TRUE(QDir(ProgramFolder::path(QStringLiteral("Images"))).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder::path(QStringLiteral("evil.jpg"))));

    // The forms the provider writes are taken: an e-invoice without an
    // e-way bill, dates with and without their time.
    for (const QByteArray &body : {eInvoice(ok), eInvoice(R"("AckNo":"112010036563310","AckDt":"05/06/2025","Irn":")" + kIrn.toUpper() + "\"")}) {
        ProviderScript script;
        script.body = body;
        LocalHttpServer server(provider(script));
        use(server);
        const EBillActions::ProviderOutcome o = EBillActions::GenerateEInvoice(gCompanyDb, gCatalogDb, kBill, true);
        EXPECT_TRUE(o.done) << o.box.text.toStdString();
        EXPECT_EQ(voucherValue("TagNo").toString(), QStringLiteral("112010036563310"));
    }
}

// Each stored value against its form, the edges of each.
TEST(ProviderReplyFields, EachValueAgainstItsForm)
{
    using ProviderReply::Field;
    // The fourth IRN has the right length but ends in a space. Acknowledgement numbers pass at 20
    // digits and fail at 21, and exponent or sign is refused. A good date followed by more text
    // fails, so the whole value must match. The e-way bill number in another script has 12 digits,
    // yet only 0 to 9 count.
    const struct {
        Field field;
        const char *value;
        bool ok;
    } cases[] = {
        {Field::Irn, "6c0f3b1f0a8d5e2c9b7a4e3d2c1b0a9f8e7d6c5b4a3f2e1d0c9b8a7f6e5d4c3b", true},
        {Field::Irn, "6C0F3B1F0A8D5E2C9B7A4E3D2C1B0A9F8E7D6C5B4A3F2E1D0C9B8A7F6E5D4C3B", true},
        {Field::Irn, "6c0f3b1f0a8d5e2c9b7a4e3d2c1b0a9f8e7d6c5b4a3f2e1d0c9b8a7f6e5d4c3b0", false},
        {Field::Irn, "6c0f3b1f0a8d5e2c9b7a4e3d2c1b0a9f8e7d6c5b4a3f2e1d0c9b8a7f6e5d4c3 ", false},
        {Field::Irn, "", false},
        {Field::AckNo, "112010036563310", true},
        {Field::AckNo, "12345678901234567890", true},
        {Field::AckNo, "123456789012345678901", false},
        {Field::AckNo, "1.12e14", false},
        {Field::AckNo, "-1", false},
        {Field::AckDate, "2025-06-05 14:07:00", true},
        {Field::AckDate, "2025-06-05", true},
        {Field::AckDate, "05/06/2025 02:10:00 PM", true},
        {Field::AckDate, "05/06/2025 2:10 pm", true},
        {Field::AckDate, "2025-06-05T14:07:00.123", true},
        {Field::AckDate, "2025-06-05 14:07:00; DROP", false},
        {Field::AckDate, "tomorrow", false},
        {Field::EwayBillNo, "331001234567", true},
        {Field::EwayBillNo, "33100123456", false},
        {Field::EwayBillNo, "٣٣١٠٠١٢٣٤٥٦٧", false},  // digits of another script
        {Field::EwayBillDate, "05/06/2025 02:10:00 PM", true},
        {Field::EwayBillDate, "", false},
    };
    // Problem gives an empty text when the value fits its form. The values are read as UTF-8
    // because one of them is not Latin text.
    for (const auto &c : cases)
        EXPECT_EQ(ProviderReply::Problem(c.field, QString::fromUtf8(c.value)).isEmpty(), c.ok)
            << ProviderReply::FieldName(c.field).toStdString() << " " << c.value;
}

TEST_F(ProviderPressTest, EwayBillSuccessStoresNumberAndDate)
{
    ProviderScript script;
    script.body = R"({"success":true,"message":"E-Way Bill is generated successfully","result":{"ewayBillNo":331001234567,"ewayBillDate":"05/06/2025 02:10:00 PM"}})";
    LocalHttpServer server(provider(script));
    use(server);
    const EBillActions::ProviderOutcome o = EBillActions::GenerateEwayBill(gCompanyDb, gCatalogDb, kBill);
    ASSERT_TRUE(o.done) << o.box.text.toStdString();
    EXPECT_EQ(o.panelText, QStringLiteral("E-Way Bill is generated successfully\r\nE-Way Bill No : 331001234567\r\nE-Way Bill Dt : 05/06/2025 02:10:00 PM"));
    EXPECT_EQ(voucherValue("EWBNo").toString(), QStringLiteral("331001234567"));
    EXPECT_EQ(voucherValue("EwbDate").toString(), QStringLiteral("05/06/2025 02:10:00 PM"));
    // Both print rows have to carry the number and the date, the date exactly as the provider
    // wrote it.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing WHERE OT10 = '331001234567' AND OT16 = '05/06/2025 02:10:00 PM'")).toInt(), 2);
    const auto rqs = server.requests();
    ASSERT_EQ(rqs.size(), 2u);
    EXPECT_EQ(rqs[1].target, QByteArray("/enriched/ewb/ewayapi?action=GENEWAYBILL"));
    // The e-way bill request names its login header username, where the e-invoice request says
    // user_name; the next check makes sure that the other spelling is not sent too.
    EXPECT_TRUE(rqs[1].headers.contains("username: apiuser"));
    EXPECT_FALSE(rqs[1].headers.contains("user_name"));
    // This press puts the same text on the clipboard twice, unlike the e-invoice press with its
    // single entry.
    ASSERT_EQ(Clipboard::History().size(), 2u);
    EXPECT_EQ(Clipboard::History()[0], Clipboard::History()[1]);

    // Success with another message stores nothing new.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET EWBNo = NULL, EwbDate = NULL"));
    // The message lacks only its last word. The date "x" is out of form as well, but the success
    // test comes first, so the outcome is a refusal with the provider's message and not a
    // complaint about a value.
    script.body = R"({"success":true,"message":"E-Way Bill is generated","result":{"ewayBillNo":1,"ewayBillDate":"x"}})";
    LocalHttpServer other(provider(script));
    use(other);
    const EBillActions::ProviderOutcome r = EBillActions::GenerateEwayBill(gCompanyDb, gCatalogDb, kBill);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.message, QStringLiteral("E-Way Bill is generated"));
    EXPECT_TRUE(voucherValue("EWBNo").isNull());
}
