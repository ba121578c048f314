#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include "support/TestEnv.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/modWeb.h"

namespace {

TEST(SplitUrl, CutsSchemeHostPortPathAndQuery)
{
    const struct {
        const char *url, *scheme, *host;
        int port;
        const char *path, *query;
    } cases[] = {
        {"scheme://name:8080/a/b?x=1", "scheme", "name", 8080, "/a/b", "x=1"},
        {"scheme://name", "scheme", "name", 0, "/", ""},
        {"name/p", "", "name", 0, "/p", ""},
        {"http://name:8080", "http", "name:8080", 0, "/", ""},
        {"http://name:abc/p", "http", "name", 0, "/p", ""},
        {"https://h/up.php?&a=1?b", "https", "h", 0, "/up.php", "&a=1?b"},
    };
    for (const auto &c : cases) {
        const UrlParts p = SplitUrl(QString::fromLatin1(c.url));
        EXPECT_EQ(p.Scheme, c.scheme) << c.url;
        EXPECT_EQ(p.Host, c.host) << c.url;
        EXPECT_EQ(p.Port, c.port) << c.url;
        EXPECT_EQ(p.UrlPath, c.path) << c.url;
        EXPECT_EQ(p.Query, c.query) << c.url;
    }
}

TEST(Upload, RequestIsBuiltByteForByte)
{
    const QByteArray content(1000, 'x');
    const QByteArray b = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
    const QByteArray req = BuildUploadRequest(content, SplitUrl("http://host:81/up/save.php"), "myfile",
                                              "Bill-12.pdf", "application/octet-stream", b);
    const QByteArray expectedHead = "POST /up/save.php? HTTP/1.0\r\n"
                                    "Host: host\r\n"
                                    "Content-Type: multipart/form-data, boundary=" + b + "\r\n"
                                    "Content-Length: 1187\r\n"
                                    "\r\n";
    const QByteArray expectedBody = "--" + b + "\r\n"
                                    "Content-Disposition: form-data; name=\"myfile\"; filename=\"Bill-12.pdf\"\r\n"
                                    "Content-Type: application/octet-stream\r\n"
                                    "\r\n" + content + "\r\n--" + b + "--";
    EXPECT_EQ(req, expectedHead + expectedBody);
    EXPECT_EQ(expectedBody.size(), 1187);

    const QByteArray withQuery = BuildUploadRequest("", SplitUrl("http://h/u?&k=1"), "f", "a\"b\r\n.pdf", "t", b);
    EXPECT_TRUE(withQuery.startsWith("POST /u?&k=1 HTTP/1.0\r\n"));
    EXPECT_TRUE(withQuery.contains("filename=\"a_b__.pdf\""));  // can't break out of the header

    const QRegularExpression shape("^[A-Za-z0-9]{32}$");
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString m = MakeBoundary(32);
        EXPECT_TRUE(shape.match(m).hasMatch()) << m.toStdString();
        seen.insert(m);
    }
    EXPECT_EQ(seen.size(), 50);
    const QByteArray r1 = BuildUploadRequest("x", SplitUrl("http://h/u"), "f", "n", "t");
    const QByteArray r2 = BuildUploadRequest("x", SplitUrl("http://h/u"), "f", "n", "t");
    EXPECT_NE(r1, r2);  // a fresh boundary for every request
}

class WebHelpers : public ProgramFolderTest {};

TEST_F(WebHelpers, HttpGetTextGivesTheBodyOrFails)
{
    LocalHttpServer server([](const LocalHttpServer::Request &r) {
        LocalHttpServer::Reply reply;
        if (r.target.startsWith("/ok")) {
            reply.body = QByteArray("{\"v\":\"") + QString::fromUtf8("₹ ok").toUtf8() + "\"}";
        } else if (r.target.startsWith("/slow")) {
            reply.delayMs = 3000;
            reply.body = "late";
        } else {
            reply.status = 500;
            reply.body = "<html>error page</html>";
        }
        return reply;
    });
    EXPECT_EQ(HttpGetText(server.url("/ok?type=x")), QString::fromUtf8("{\"v\":\"₹ ok\"}"));
    try {
        HttpGetText(server.url("/broken"));
        FAIL() << "an error page came back as the answer";
    } catch (const WebError &e) {
        EXPECT_EQ(e.status(), 500);
    }
    Settings::setValue("Http/TimeoutSeconds", 1);
    EXPECT_THROW(HttpGetText(server.url("/slow")), WebError);
    EXPECT_THROW(HttpGetText("http://127.0.0.1:1/nothing"), WebError);
}

TEST_F(WebHelpers, DownloadWritesTheFileOnlyOnSuccess)
{
    LocalHttpServer server([](const LocalHttpServer::Request &r) {
        LocalHttpServer::Reply reply;
        if (r.target == "/file.bin")
            reply.body = QByteArray("\x00\x01\x02payload", 10);
        else
            reply.status = 404;
        return reply;
    });
    QTemporaryDir dir;
    const QString path = dir.filePath("got.bin");
    EXPECT_TRUE(DownloadUrlFile(server.url("/file.bin"), path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x00\x01\x02payload", 10));
    f.close();

    const QString missing = dir.filePath("missing.bin");
    EXPECT_FALSE(DownloadUrlFile(server.url("/nope"), missing));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(DownloadUrlFile(server.url("/nope"), path));  // the earlier file stays
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(WebHelpers, UploadSendsTheSameBoundaryAndBody)
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        LocalHttpServer::Reply reply;
        reply.body = "saved";
        return reply;
    });
    QTemporaryDir dir;
    const QString file = dir.filePath("Bill-12.pdf");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("%PDF-1.4\r\n\x00\xff binary", 20));
    }
    const UrlParts url = SplitUrl(server.url("/up.php?id=7"));
    const QByteArray content = ReadFileBytes(file);
    EXPECT_EQ(content.size(), 20);
    const QByteArray req = BuildUploadRequest(content, url, "myfile", "Bill-12.pdf", "application/octet-stream");
    const Http::Response r = SendUploadRequest(url, req);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body, "saved");
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/up.php?id=7");
    EXPECT_EQ(seen[0].body, req.mid(req.indexOf("\r\n\r\n") + 4));
    const QByteArray boundary = req.mid(req.indexOf("boundary=") + 9, 32);
    EXPECT_TRUE(seen[0].headers.contains("Content-Type: multipart/form-data, boundary=" + boundary));
    EXPECT_FALSE(seen[0].headers.contains("Accept:"));
}

TEST_F(WebHelpers, ReadFileBytesReportsWhatItCantRead)
{
    EXPECT_THROW(ReadFileBytes(home() + "/no such file"), std::runtime_error);
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked.bin");
    {
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("secret");
    }
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (QFile(locked).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    EXPECT_TRUE(ReadFileBytes(locked).isEmpty());
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History()[0].title, "ERROR");
    EXPECT_EQ(MsgBox::History()[0].style, MsgBox::vbCritical);
}

}  // namespace
