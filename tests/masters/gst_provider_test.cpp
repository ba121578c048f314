// The GSTIN look-up through the provider: the two requests and their
// headers, the fields read from the answer, and failures that stay failures.

#include "common/Settings.h"
#include "common/GstProvider.h"
#include "support/TestEnv.h"

namespace {

// The GSTIN search is run against a local HTTP server that plays the provider, with this answer as
// the good case. Each test builds a server around answer(), points the settings at it with
// useServer, calls GstProvider::Search and then looks at the result and sometimes at the requests
// the server recorded. A search takes two steps, a token request and the look-up itself. Outcomes
// are told apart by two flags: ok says the provider could be asked and understood, found says the
// taxpayer exists.
const QByteArray kFound = R"({"success":true,"result":{"gstin":"27AAPFU0939F1ZV","tradeNam":"Mehta Cloth House",
 "lgnm":"Ravi Mehta","ctj":"Pune","dty":"Composition","ctb":"Proprietorship",
 "pradr":{"addr":{"bnm":"12 Laxmi Road","st":"Budhwar Peth","dst":"Pune","stcd":"Maharashtra","pncd":"411002"}}}})";

class GstProviderTest : public ProgramFolderTest {
protected:
    // Must run before Search, and again for each new server, since the settings keep the previous
    // address until they are overwritten. The application id and secret are plain marker words
    // that the first test looks for in the request headers.
    void useServer(const LocalHttpServer &s)
    {
        Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), s.url(QStringLiteral("/api/")));
        Settings::setValue(QStringLiteral("GstProvider/AppId"), QStringLiteral("APPID"));
        Settings::setValue(QStringLiteral("GstProvider/AppSecret"), QStringLiteral("SECRET"));
    }
};

// Serves both steps by the start of the target: the token request gets status 200 with "tok123",
// and whatever else arrives is treated as the search. A failing status or body therefore hits the
// second step only.
LocalHttpServer::Reply answer(const LocalHttpServer::Request &rq, const QByteArray &searchBody, int searchStatus = 200)
{
    if (rq.target.startsWith("/api/gsp/authenticate"))
        return {200, "application/json", R"({"access_token":"tok123"})"};
    return {searchStatus, "application/json", searchBody};
}

TEST_F(GstProviderTest, FoundTaxpayerIsReadFromTheAnswer)
{
    LocalHttpServer server([](const LocalHttpServer::Request &rq) { return answer(rq, kFound); });
    useServer(server);
    const GstProvider::SearchResult r = GstProvider::Search(QStringLiteral("27AAPFU0939F1ZV"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.taxpayer.tradeNam, QStringLiteral("Mehta Cloth House"));
    EXPECT_EQ(r.taxpayer.stcd, QStringLiteral("Maharashtra"));
    EXPECT_EQ(r.taxpayer.pncd, QStringLiteral("411002"));
    EXPECT_EQ(r.taxpayer.dty, QStringLiteral("Composition"));

    const auto rqs = server.requests();
    // Exactly one token request and one search, in that order. The count is asserted because the
    // checks below index into the list.
    ASSERT_EQ(rqs.size(), 2u);
    EXPECT_EQ(rqs[0].method, QByteArray("POST"));
    EXPECT_EQ(rqs[0].target, QByteArray("/api/gsp/authenticate?grant_type=token"));
    EXPECT_TRUE(rqs[0].headers.contains("gspappid: APPID"));
    EXPECT_TRUE(rqs[0].headers.contains("gspappsecret: SECRET"));
    EXPECT_EQ(rqs[1].method, QByteArray("GET"));
    EXPECT_EQ(rqs[1].target, QByteArray("/api/enriched/commonapi/search?action=TP&gstin=27AAPFU0939F1ZV"));
    EXPECT_TRUE(rqs[1].headers.contains("Authorization: Bearertok123"));

    // The lines are parted by a bare carriage return. "Firm Type" shows the ctb field,
    // "Proprietorship", and not the dty field, "Composition".
    const QString text = GstProvider::VerificationText(r.taxpayer);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Firm Name : Mehta Cloth House\rCity : Pune\r")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Firm Type : Proprietorship\r\r\rGST No. Verification is completed successfully")));
}

TEST_F(GstProviderTest, NotFoundAndFailuresAreTold)
{
    // A plain "no" from the provider is an answer and not a failure, so ok stays true while found
    // is false.
    LocalHttpServer notFound([](const LocalHttpServer::Request &rq) { return answer(rq, R"({"success":false})"); });
    useServer(notFound);
    GstProvider::SearchResult r = GstProvider::Search(QStringLiteral("27AAPFU0939F1ZX"));
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.found);

    // The token is still granted here and only the search returns status 500. The result must
    // carry an error text and no taxpayer details.
    LocalHttpServer broken([](const LocalHttpServer::Request &rq) { return answer(rq, R"({"error":"quota"})", 500); });
    useServer(broken);
    r = GstProvider::Search(QStringLiteral("27AAPFU0939F1ZV"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(r.taxpayer.tradeNam.isEmpty());

    // Status 200 does not make an answer usable: a body that is not JSON counts as a failure.
    LocalHttpServer noJson([](const LocalHttpServer::Request &rq) { return answer(rq, "<html>"); });
    useServer(noJson);
    EXPECT_FALSE(GstProvider::Search(QStringLiteral("27AAPFU0939F1ZV")).ok);

    // Success without a result object is a failure too, unlike the plain "no" of the first server.
    LocalHttpServer noResult([](const LocalHttpServer::Request &rq) { return answer(rq, R"({"success":true})"); });
    useServer(noResult);
    EXPECT_FALSE(GstProvider::Search(QStringLiteral("27AAPFU0939F1ZV")).ok);

    Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), QString());
    EXPECT_FALSE(GstProvider::Search(QStringLiteral("27AAPFU0939F1ZV")).ok);
}

// Taxpayer details out of their form are a failure that names the value:
// nothing of them goes into the boxes the shop then saves.
TEST_F(GstProviderTest, TaxpayerDetailsOutOfFormAreRefused)
{
    // Swaps the value of one field in the good answer. For "pncd" the search key is the quoted
    // name, the colon and the opening quote; at then points to the 4 of 411002, and the text
    // resumes at the next quote, so "4110021" takes its place. The field must occur in kFound
    // without a space after the colon, and the first occurrence is the one changed. The value goes
    // in unescaped.
    const auto withField = [](const char *field, const QByteArray &value) {
        QByteArray body = kFound;
        const QByteArray key = QByteArray("\"") + field + "\":\"";
        const qsizetype at = body.indexOf(key) + key.size();
        return body.left(at) + value + body.mid(body.indexOf('"', at));
    };
    // Both length and content are tried. The second GSTIN has 14 characters; the third adds a JSON
    // escape for a null character, which brings it to 15, so a check of length alone would accept
    // it. "4110021" is one digit too long, "41100X" has the right length but holds a letter, and
    // 201 characters is one above the limit.
    const struct {
        const char *field;
        QByteArray value;
        const char *says;
    } cases[] = {
        {"gstin", QByteArray(880000, 'A'), "its GSTIN is not 15 letters and digits (880,000 characters given)"},
        {"gstin", "27AAPFU0939F1Z", "its GSTIN is not 15 letters and digits"},
        {"gstin", "27AAPFU0939F1Z\\u0000", "its GSTIN is not 15 letters and digits"},
        {"pncd", "4110021", "its PIN code is not 6 digits"},
        {"pncd", "41100X", "its PIN code is not 6 digits"},
        {"tradeNam", QByteArray(20000, 'M'), "its trade name is not a text of up to 200 characters"},
        {"bnm", QByteArray(201, 'b'), "its building is not a text of up to 200 characters"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.says);
        const QByteArray body = withField(c.field, c.value);
        // The body is captured by value, so the handler owns its copy while it serves the
        // requests. The server lives for one round of the loop, which is why useServer follows
        // each time.
        LocalHttpServer server([body](const LocalHttpServer::Request &rq) { return answer(rq, body); });
        useServer(server);
        const GstProvider::SearchResult r = GstProvider::Search(QStringLiteral("27AAPFU0939F1ZV"));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.found);
        // The message may hold more than the expected words, so it is searched and not compared.
        // Only 300 characters are printed on failure, to keep a huge value out of the log.
        EXPECT_TRUE(r.error.contains(QLatin1String(c.says))) << r.error.left(300).toStdString();
        // One bad field empties the whole taxpayer: a building that is too long must not leave the
        // valid name and GSTIN behind.
        EXPECT_TRUE(r.taxpayer.tradeNam.isEmpty() && r.taxpayer.gstin.isEmpty());
    }
    // An answer without a PIN code is taken.
    const QByteArray noPin = withField("pncd", "");
    LocalHttpServer server([noPin](const LocalHttpServer::Request &rq) { return answer(rq, noPin); });
    useServer(server);
    EXPECT_TRUE(GstProvider::Search(QStringLiteral("27AAPFU0939F1ZV")).found);
}

}  // namespace
