// The GSTR-3B filing status against a local provider: the two requests as
// sent, the month rows and their keys, which entries count, failures that
// are reported, and the status workbook read back.
#include <gtest/gtest.h>

#include "common/Settings.h"
#include "common/XlsxReader.h"
#include "gst/Gstr3bStatus.h"
#include "support/TestEnv.h"

namespace gstr3b_status_test {

// The opening and closing of a successful provider reply. What stands between them is the content
// of the list, so entries are joined with commas by the caller and empty content is still valid
// JSON.
const QByteArray kHead = R"({"success":true,"message":null,"result":{"EFiledlist":[)";
const QByteArray kTail = R"(]},"status":200,"errorCode":"1000"})";

QByteArray reply(const QByteArray &entries)
{
    return kHead + entries + kTail;
}

QByteArray entry(const char *type, const char *period, const char *status, const char *dof, const char *arn)
{
    // A null dof becomes a bare JSON null, the other texts are quoted. All five values go into one
    // arg() call, which fills the places in a single pass, so a value holding a percent sign and a
    // digit is not substituted again.
    return QStringLiteral(R"({"valid":"Y","mof":"ONLINE","dof":%1,"rtntype":"%2","ret_prd":"%3","arn":%4,"status":%5})")
        .arg(dof ? QStringLiteral("\"%1\"").arg(QLatin1String(dof)) : QStringLiteral("null"), QLatin1String(type),
             QLatin1String(period), QStringLiteral("\"%1\"").arg(QLatin1String(arn)),
             QStringLiteral("\"%1\"").arg(QLatin1String(status)))
        .toUtf8();
}

class Gstr3bStatusTest : public ProgramFolderTest {
protected:
    // Must run before FetchStatus, which takes the address and the credentials from these
    // settings. The address includes the server's "/api", which is why the targets seen later
    // begin with it.
    void useServer(const LocalHttpServer &s)
    {
        Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), s.url(QStringLiteral("/api")));
        Settings::setValue(QStringLiteral("GstProvider/AppId"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
        Settings::setValue(QStringLiteral("GstProvider/AppSecret"), QStringLiteral("secret-0000-1111-2222-333333333333"));
    }
    // The body, status and delay apply to the request for the returns. The token request gets its
    // normal answer at once, so a failure set up here strikes the second step.
    static LocalHttpServer::Handler answering(QByteArray body, int status = 200, int delayMs = 0)
    {
        // Captured by value, because the server calls the handler after this function has
        // returned.
        return [body, status, delayMs](const LocalHttpServer::Request &rq) -> LocalHttpServer::Reply {
            if (rq.target.startsWith("/api/gsp/authenticate"))
                return {200, "application/json", R"({"access_token":"tok123","expires_in":3600})"};
            return {status, "application/json", body, delayMs};
        };
    }
};

TEST(Gstr3bStatusRows, MonthsAndKeysOfTheYear)
{
    const QList<Gstr3b::StatusRow> rows = Gstr3b::MonthRows(QStringLiteral("2024"), QStringLiteral("2025"));
    ASSERT_EQ(rows.size(), 12);
    // The year runs from April of the first year to March of the second, so rows 0 to 8 belong to
    // 2024 and rows 9 to 11 to 2025. The key is the month and year as six digits, the form in
    // which the reply gives ret_prd.
    EXPECT_EQ(rows[0].period, QStringLiteral("Apr-2024"));
    EXPECT_EQ(rows[0].key, QStringLiteral("042024"));
    EXPECT_EQ(rows[8].period, QStringLiteral("Dec-2024"));
    EXPECT_EQ(rows[9].period, QStringLiteral("Jan-2025"));
    EXPECT_EQ(rows[11].key, QStringLiteral("032025"));
    EXPECT_EQ(Gstr3b::FinancialYearText(QStringLiteral("2024"), QStringLiteral("2025")), QStringLiteral("2024-25"));
}

TEST(Gstr3bStatusFill, EntriesOfTheReply)
{
    struct Case {
        const char *name;
        QByteArray reply;
        // Two separate answers: ok says that the reply could be used, success repeats the
        // provider's own flag. A refusal by the provider is ok without success, and a reply
        // lacking its list is success without ok.
        bool ok, success;
        // Status of May and June, and May's date and ARN.
        const char *may, *june, *mayDate, *mayArn;
    };
    // Months without an entry read "Pending" once the reply holds some GSTR3B entry, even one for
    // another year. With no such entry, as in an empty list or one of GSTR1 alone, they stay
    // blank.
    const std::vector<Case> cases = {
        {"success false", R"({"success":false,"message":"No records","result":null})", true, false, "", "", "", ""},
        {"an empty list", reply(""), true, true, "", "", "", ""},
        {"a May entry", reply(entry("GSTR3B", "052024", "Filed", "20-06-2024", "AA270624123456X")), true, true, "Filed",
         "Pending", "20-06-2024", "AA270624123456X"},
        {"other return types ignored", reply(entry("GSTR1", "052024", "Filed", "11-06-2024", "AB1")), true, true, "", "", "",
         ""},
        {"the later of two entries",
         reply(entry("GSTR3B", "052024", "Not Filed", "01-06-2024", "X1") + "," +
               entry("GSTR3B", "052024", "Filed", "21-06-2024", "X2")),
         true, true, "Filed", "Pending", "21-06-2024", "X2"},
        {"a period outside the year", reply(entry("GSTR3B", "052023", "Filed", "20-06-2023", "Y")), true, true, "Pending",
         "Pending", "", ""},
        {"a null date", reply(entry("GSTR3B", "052024", "Filed", nullptr, "Z9")), true, true, "Filed", "Pending", "", "Z9"},
        {"no list in the reply", R"({"success":true,"result":{}})", false, true, "", "", "", ""},
        {"an unreadable reply", "<html>gateway</html>", false, false, "", "", "", ""},
    };
    for (const Case &c : cases) {
        const Gstr3b::StatusFill f = Gstr3b::FillStatus(c.reply, QStringLiteral("2024"), QStringLiteral("2025"));
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.ok, c.ok);
        EXPECT_EQ(f.success, c.success);
        // Without success there are no rows, and the indexes below would run past the end.
        if (!c.success) {
            EXPECT_TRUE(f.rows.isEmpty());
            continue;
        }
        // The twelve months are there even when the list is missing; they are just blank.
        ASSERT_EQ(f.rows.size(), 12);
        // April is row 0, so May is row 1 and June row 2.
        EXPECT_EQ(f.rows[1].status, QString::fromLatin1(c.may));
        EXPECT_EQ(f.rows[2].status, QString::fromLatin1(c.june));
        EXPECT_EQ(f.rows[1].filedOn, QString::fromLatin1(c.mayDate));
        EXPECT_EQ(f.rows[1].arn, QString::fromLatin1(c.mayArn));
    }
}

// A reply nested past the reader's limit is refused with its reason.
TEST(Gstr3bStatusFill, ANestedReplyIsRefusedWithItsReason)
{
    // One reply nests arrays and the other objects, 100000 deep. Neither is ever closed, so both
    // are also incomplete JSON, and the check on the error text makes sure that the depth is the
    // reason given.
    for (const QByteArray &reply : {QByteArray("[").repeated(100000), QByteArray("{\"result\":").repeated(100000)}) {
        const Gstr3b::StatusFill f = Gstr3b::FillStatus(reply, QStringLiteral("2024"), QStringLiteral("2025"));
        EXPECT_FALSE(f.ok);
        EXPECT_TRUE(f.rows.isEmpty());
        EXPECT_TRUE(f.error.contains(QStringLiteral("could not be read: too deeply nested"))) << f.error.toStdString();
    }
}

TEST_F(Gstr3bStatusTest, RequestsAsSent)
{
    LocalHttpServer server(answering(reply(entry("GSTR3B", "052024", "Filed", "20-06-2024", "A1"))));
    useServer(server);
    const Gstr3b::StatusFill f = Gstr3b::FetchStatus(QStringLiteral("27AAACT1234A1Z1"), "2024", "2025");
    ASSERT_TRUE(f.ok) << f.error.toStdString();
    const std::vector<LocalHttpServer::Request> seen = server.requests();
    // One request for the token and one for the returns, in that order. The ASSERT protects the
    // indexes used below.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/api/gsp/authenticate?grant_type=token");
    EXPECT_TRUE(seen[0].headers.contains("gspappid: 0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_TRUE(seen[0].headers.contains("gspappsecret: secret-0000-1111-2222-333333333333"));
    EXPECT_TRUE(seen[0].headers.contains("User-Agent: Firefox 3.6.4"));
    EXPECT_EQ(seen[1].method, "GET");
    // The two years passed in separately are sent as the single text "2024-25", the form
    // FinancialYearText makes.
    EXPECT_EQ(seen[1].target, "/api/enriched/commonapi/returns?action=RETTRACK&gstin=27AAACT1234A1Z1&fy=2024-25");
    // The token comes from the first reply, which shows that the second request waited for it.
    EXPECT_TRUE(seen[1].headers.contains("Authorization: Bearer tok123")) << seen[1].headers.toStdString();
    EXPECT_TRUE(seen[1].headers.contains("Content-Type: application/json"));
    EXPECT_EQ(f.rows[1].status, QStringLiteral("Filed"));
}

TEST_F(Gstr3bStatusTest, FailuresAreReported)
{
    {
        // The body claims success, but an HTTP status of 500 has to win, and its number has to
        // reach the user.
        LocalHttpServer server(answering(R"({"success":true})", 500));
        useServer(server);
        const Gstr3b::StatusFill f = Gstr3b::FetchStatus(QStringLiteral("27AAACT1234A1Z1"), "2024", "2025");
        EXPECT_FALSE(f.ok);
        EXPECT_TRUE(f.error.contains(QStringLiteral("500"))) << f.error.toStdString();
        EXPECT_TRUE(f.rows.isEmpty());
    }
    {
        // The answer takes 2500 ms against a limit of one second, so the request gives up well
        // before the reply comes.
        Settings::setValue(QStringLiteral("Http/TimeoutSeconds"), 1);
        LocalHttpServer server(answering(reply(""), 200, 2500));
        useServer(server);
        const Gstr3b::StatusFill f = Gstr3b::FetchStatus(QStringLiteral("27AAACT1234A1Z1"), "2024", "2025");
        EXPECT_FALSE(f.ok);
        EXPECT_FALSE(f.error.isEmpty());
        // An empty value takes the short limit away again, so it does not govern the fetch that
        // follows.
        Settings::setValue(QStringLiteral("Http/TimeoutSeconds"), QVariant());
    }
    // The secret travels in a header: a plain-text address other than this
    // machine is refused before anything is sent.
    Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), QStringLiteral("http://gsp.example.com"));
    // The credentials set by useServer are still in place, so the address alone can be the cause
    // of this refusal.
    const Gstr3b::StatusFill f = Gstr3b::FetchStatus(QStringLiteral("27AAACT1234A1Z1"), "2024", "2025");
    EXPECT_FALSE(f.ok);
    EXPECT_TRUE(f.error.contains(QStringLiteral("https"))) << f.error.toStdString();
}

TEST_F(Gstr3bStatusTest, WorkbookReadBack)
{
    const Gstr3b::StatusFill f = Gstr3b::FillStatus(reply(entry("GSTR3B", "052024", "Filed", "20-06-2024", "A1")),
                                                    QStringLiteral("2024"), QStringLiteral("2025"));
    const QString path = home() + QStringLiteral("/status.xlsx");
    // Rows 1 and 2 hold the two titles, row 3 the column heads and rows 4 to 15 the months.
    Gstr3b::WriteStatusWorkbook(path, QStringLiteral("Test Tailors"),
                                QStringLiteral("GST-3B Return Filling Status (27AAACT1234A1Z1)"), f.rows);
    XlsxReader r(path);
    EXPECT_EQ(r.text(1, 1), QStringLiteral("Test Tailors"));
    EXPECT_EQ(r.text(2, 1), QStringLiteral("GST-3B Return Filling Status (27AAACT1234A1Z1)"));
    EXPECT_EQ(r.text(3, 1), QStringLiteral("Period"));
    EXPECT_EQ(r.text(3, 4), QStringLiteral("ARN No."));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(r.text(4 + i, 1), f.rows[i].period);
        EXPECT_EQ(r.text(4 + i, 2), f.rows[i].status);
        EXPECT_EQ(r.text(4 + i, 5), f.rows[i].key);
    }
    EXPECT_EQ(r.text(5, 3), QStringLiteral("20-06-2024"));
    // The key is read back as text: stored as a number it would lose its leading zero and no
    // longer match a return period.
    EXPECT_EQ(r.text(4, 5), QStringLiteral("042024"));
    // Three head rows and twelve months, with nothing written below them.
    EXPECT_EQ(r.usedRowCount(), 15);
    // Merged ranges do not show in the text of the cells, so they are looked up in the sheet's own
    // XML inside the workbook.
    const QByteArray sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A1:I1\"/>"));
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A2:I2\"/>"));
}

}  // namespace gstr3b_status_test
