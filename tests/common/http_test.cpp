#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "common/HttpClient.h"
#include "support/TestEnv.h"

namespace {

LocalHttpServer::Reply route(const LocalHttpServer::Request &rq)
{
    if (rq.target.startsWith("/ok"))
        return {200, "application/json", R"({"a":1})"};
    if (rq.target.startsWith("/echo"))
        return {200, "text/plain", rq.method + " " + rq.body};
    if (rq.target.startsWith("/slow"))
        return {200, "text/plain", "late", 3000};
    if (rq.target.startsWith("/missing"))
        return {404, "text/html", "<html>Not Found</html>"};
    return {500, "text/html", "<html>Internal error</html>"};
}

TEST(HttpTest, SuccessBodyAndPost)
{
    LocalHttpServer server(route);
    Http::Response r = Http::Get(server.url("/ok?type=x"));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, R"({"a":1})");
    EXPECT_EQ(r.header("content-type"), "application/json");

    r = Http::Post(server.url("/echo"), "name=a%26b", "application/x-www-form-urlencoded");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, "POST name=a%26b");
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].target, "/ok?type=x");
    EXPECT_TRUE(seen[1].headers.contains("Content-Type: application/x-www-form-urlencoded"));
}

TEST(HttpTest, ErrorAnswersAndTimeoutsAreFailures)
{
    LocalHttpServer server(route);
    for (const char *path : {"/missing", "/boom"}) {
        Http::Response r = Http::Get(server.url(path));
        EXPECT_FALSE(r.ok) << path;
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_GE(r.status, 400);
    }
    Http::Response slow = Http::Get(server.url("/slow"), 1);
    EXPECT_FALSE(slow.ok);
    EXPECT_FALSE(slow.error.isEmpty());

    Http::Response refused = Http::Get("http://127.0.0.1:1/");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, 0);
}

TEST(HttpTest, DownloadWritesFileOnlyOnSuccess)
{
    LocalHttpServer server(route);
    QTemporaryDir dir;
    Http::Request rq;
    rq.url = server.url("/ok");
    rq.downloadToFile = dir.filePath("a.json");
    EXPECT_TRUE(Http::Send(rq).ok);
    QFile f(rq.downloadToFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), R"({"a":1})");

    rq.url = server.url("/missing");
    rq.downloadToFile = dir.filePath("b.json");
    EXPECT_FALSE(Http::Send(rq).ok);
    EXPECT_FALSE(QFile::exists(rq.downloadToFile));
    EXPECT_FALSE(QFile::exists(rq.downloadToFile + ".part"));
}

TEST(SmtpTest, MimeCarriesTextAndAttachment)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("bill.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 test");
    f.close();
    Smtp::Message m;
    m.from = "shop@example.org";
    m.fromName = "Shree Tailors";
    m.to = {"ca@example.org"};
    m.subject = "GST Summary ₹";
    m.body = "Dear Sir,\nPlease find attached.";
    m.attachments = {{f.fileName(), {}}};
    const QByteArray mime = Smtp::BuildMime(m, "BOUNDARY");
    EXPECT_TRUE(mime.contains("To: ca@example.org\r\n"));
    EXPECT_TRUE(mime.contains("Subject: =?UTF-8?B?"));
    EXPECT_TRUE(mime.contains("Content-Type: multipart/mixed; boundary=\"BOUNDARY\""));
    EXPECT_TRUE(mime.contains("filename=\"bill.pdf\""));
    EXPECT_TRUE(mime.contains(QByteArray("%PDF-1.4 test").toBase64()));
    EXPECT_TRUE(mime.endsWith("--BOUNDARY--\r\n"));
}

}  // namespace
