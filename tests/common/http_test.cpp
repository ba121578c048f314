/*
 * Runs the HTTP and mail clients against small servers on the loopback address and checks what a
 * caller gets back: the answer, or a failure with a message, within the limits of time and size.
 * The tests script the servers' answers through a handler or a behaviour. The size cap and the
 * stall time also come from the settings, and the delay of the progress window outlives a test, so
 * a test that changes one resets it before it ends; otherwise later tests would run under it.
 */
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/HttpClient.h"
#include "common/Settings.h"
#include "common/WebWait.h"
#include "support/LocalSmtpServer.h"
#include "support/TestEnv.h"

#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Prefixes are compared so that a query string, as in "/ok?type=x", still finds its answer. A
// target with no branch of its own, such as "/boom", falls through to the 500 answer.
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

    // The body is already encoded and must go out as it stands: were it encoded again, %26 would
    // come back from "/echo" as %2526.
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
    // Both give a complete HTTP answer, 404 from its own branch and 500 from the fall-through, and
    // still count as failures. The status is kept, so a caller can tell them from a call that got
    // no answer.
    for (const char *path : {"/missing", "/boom"}) {
        Http::Response r = Http::Get(server.url(path));
        EXPECT_FALSE(r.ok) << path;
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_GE(r.status, 400);
    }
    Http::Response slow = Http::Get(server.url("/slow"), 1);
    EXPECT_FALSE(slow.ok);
    EXPECT_FALSE(slow.error.isEmpty());

    // Nothing is expected to listen on port 1, so the connection itself is refused. With no HTTP
    // answer there is no status to report, and it stays 0.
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

    // A second file name is used because a.json already exists from the good download and would
    // hide whether the 404 page was written.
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
    // The rupee sign is outside ASCII, which a plain mail header can't carry, so the subject has
    // to appear as a base64 encoded word.
    m.subject = "GST Summary ₹";
    m.body = "Dear Sir,\nPlease find attached.";
    m.attachments = {{f.fileName(), {}}};
    const QByteArray mime = Smtp::BuildMime(m, "BOUNDARY");
    EXPECT_TRUE(mime.contains("To: ca@example.org\r\n"));
    EXPECT_TRUE(mime.contains("Subject: =?UTF-8?B?"));
    EXPECT_TRUE(mime.contains("Content-Type: multipart/mixed; boundary=\"BOUNDARY\""));
    EXPECT_TRUE(mime.contains("filename=\"bill.pdf\""));
    // The 13 bytes make 20 base64 characters, well below the 76 of a MIME line, so the encoded
    // text can be searched for in one piece.
    EXPECT_TRUE(mime.contains(QByteArray("%PDF-1.4 test").toBase64()));
    EXPECT_TRUE(mime.endsWith("--BOUNDARY--\r\n"));
}

// Kilobytes of a line of /proc/self/status ("VmHWM", "VmRSS").
qint64 statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // A line looks like "VmRSS:", a tab, blanks, "51200 kB". What follows the field name and one
    // more character is trimmed and its first word read, giving 51200. The extra character is the
    // tab, or the colon if the caller left it out.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The peak of resident memory starts again from what is resident now.
bool resetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// A service gone silent ends in a clear message within its timeout; an
// answer past the cap is refused, whether its length is announced or not,
// in memory or to a file; a caller that expects more may say so.
TEST(HttpTest, SilentAndOversizedServersEndWithAClearMessage)
{
    // The path picks the fault. 64 MB is far beyond the 4 MB that holds when a call sets no cap (0
    // in the rows below); "/five" lies between that and the 8 MB some rows ask for, so the same
    // answer is refused or accepted by the cap alone.
    LocalHttpServer server([](const LocalHttpServer::Request &rq) {
        LocalHttpServer::Reply reply;
        if (rq.target.startsWith("/silent"))
            reply.silent = true;
        else if (rq.target.startsWith("/big"))
            reply.fillerBytes = 64 * 1024 * 1024;
        else if (rq.target.startsWith("/unannounced"))
            reply.fillerBytes = 64 * 1024 * 1024, reply.announceLength = false;
        else if (rq.target.startsWith("/headers"))
            reply.fillerBytes = 64 * 1024 * 1024, reply.fillerInHeaders = true;
        else if (rq.target.startsWith("/five"))
            reply.fillerBytes = 5 * 1024 * 1024, reply.announceLength = false;
        return reply;
    });
    QTemporaryDir dir;
    const struct {
        const char *path;
        bool toFile;
        qint64 cap;
        bool ok, tooLarge;
        const char *error;
    } cases[] = {
        {"/silent", false, 0, false, false, "did not answer in time"},
        {"/big", false, 0, false, true, "larger than 4 MB"},
        {"/unannounced", false, 0, false, true, "larger than 4 MB"},
        {"/unannounced", true, 0, false, true, "larger than 4 MB"},
        {"/five", false, 0, false, true, "larger than 4 MB"},
        {"/headers", false, 0, false, true, "headers larger than 256 KB"},
        {"/five", false, 8 * 1024 * 1024, true, false, ""},
        {"/five", true, 8 * 1024 * 1024, true, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.toFile ? " to a file" : ""));
        Http::Request rq;
        rq.url = server.url(QString::fromLatin1(c.path));
        rq.timeoutSeconds = 2;
        rq.maxReplyBytes = c.cap;
        if (c.toFile)
            rq.downloadToFile = dir.filePath(QStringLiteral("answer.bin"));
        QElapsedTimer t;
        t.start();
        const Http::Response r = Http::Send(rq);
        EXPECT_LT(t.elapsed(), 6000);
        EXPECT_EQ(r.ok, c.ok) << r.error.toStdString();
        // The flag separates an answer refused for its size from one that failed by time: for
        // "/silent" both ok and tooLarge are false.
        EXPECT_EQ(r.tooLarge, c.tooLarge);
        EXPECT_TRUE(r.error.contains(QLatin1String(c.error))) << r.error.toStdString();
        if (!c.ok) {
            EXPECT_TRUE(r.body.isEmpty()) << "nothing of a failed answer is handed on";
            EXPECT_TRUE(r.error.contains(QStringLiteral("127.0.0.1"))) << "the message names the service";
        } else if (!c.toFile) {
            EXPECT_EQ(r.body.size(), 5 * 1024 * 1024);
        }
        // The file rows share the name answer.bin, so it is removed after the check; left there, a
        // good download would make a later refused one look as if it had written the file.
        if (c.toFile) {
            EXPECT_EQ(QFile::exists(rq.downloadToFile), c.ok);
            EXPECT_FALSE(QFile::exists(rq.downloadToFile + QStringLiteral(".part")));
            QFile::remove(rq.downloadToFile);
        }
    }
    // The installation's setting moves the cap of every call.
    Settings::setValue(QStringLiteral("Http/MaxReplyBytes"), 8 * 1024 * 1024);
    // No cap is given here, so the stored 8 MB decides and 5 MB passes. Once the key is removed
    // the same call must fail again, so a changed setting has to take effect without a restart.
    EXPECT_TRUE(Http::Get(server.url(QStringLiteral("/five"))).ok);
    Settings::store().remove(QStringLiteral("Http/MaxReplyBytes"));
    EXPECT_FALSE(Http::Get(server.url(QStringLiteral("/five"))).ok);
}

// A service that answers a byte now and then is never quiet for the stall
// time, so the whole call's limit ends it; one that answers nothing is ended
// by the stall time. Each message names the limit that ended the call.
TEST(HttpTest, ATimeOutNamesTheLimitThatEndedTheCall)
{
    // Headers at once, then one byte of the body every 300 ms.
    int port = 0;
    const int listening = ListenOnLoopback(&port);
    // Checked before the thread starts: a failed ASSERT returns from the test, and leaving with a
    // thread not yet joined would end the whole program.
    ASSERT_GE(listening, 0);
    std::thread dripping([listening] {
        const int fd = ::accept(listening, nullptr, nullptr);
        if (fd < 0)
            return;
        char buffer[4096];
        QByteArray request;
        while (!request.contains("\r\n\r\n")) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, n);
        }
        // 100 bytes are announced but at most 40 are sent, so the body is never complete. 40 bytes
        // at 300 ms last about 12 seconds, well past the 4 second limit. MSG_NOSIGNAL makes a send
        // to a client that has hung up fail, which ends the loop, instead of raising SIGPIPE and
        // killing the process.
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100\r\n\r\n";
        ::send(fd, head.constData(), size_t(head.size()), MSG_NOSIGNAL);
        for (int i = 0; i < 40 && ::send(fd, "x", 1, MSG_NOSIGNAL) == 1; ++i)
            QThread::msleep(300);
        ::close(fd);
    });
    LocalHttpServer silent([](const LocalHttpServer::Request &) {
        LocalHttpServer::Reply reply;
        reply.silent = true;
        return reply;
    });
    Settings::setValue(QStringLiteral("Http/StallSeconds"), 2);
    // endsAfter is the limit that must win. 4 is the timeoutSeconds of the whole call, as gaps of
    // 300 ms stay below the stall time of 2; with nothing arriving, the stall time comes first.
    const struct {
        const char *what;
        QString url;
        int endsAfter;
    } cases[] = {
        {"a byte now and then", QStringLiteral("http://127.0.0.1:%1/drip").arg(port), 4},
        {"nothing at all", silent.url(QStringLiteral("/silent")), 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Http::Request rq;
        rq.url = c.url;
        rq.timeoutSeconds = 4;
        QElapsedTimer clock;
        clock.start();
        const Http::Response r = Http::Send(rq);
        EXPECT_FALSE(r.ok);
        EXPECT_NEAR(clock.elapsed(), c.endsAfter * 1000, 900);
        EXPECT_TRUE(r.error.endsWith(QStringLiteral("the request was given up after %1 seconds.").arg(c.endsAfter)))
            << r.error.toStdString();
    }
    Settings::store().remove(QStringLiteral("Http/StallSeconds"));
    // Joined before the socket is closed, because the thread takes its connection from it. The
    // first row has to have connected by now, or accept would still be waiting.
    dripping.join();
    ::close(listening);
}

// The worst answer seen (1 GiB, no length announced) costs the cap, not the
// answer: the peak of resident memory while it is refused stays a few MB
// above where it started.
TEST(HttpTest, AGigabyteAnswerKeepsMemoryBounded)
{
    if (!resetPeakMemory())
        GTEST_SKIP() << "the peak of resident memory cannot be reset here";
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        LocalHttpServer::Reply reply;
        reply.fillerBytes = qint64(1024) * 1024 * 1024;
        reply.announceLength = false;
        return reply;
    });
    // The order matters: reset the peak, read the starting size with the server already up, make
    // the call, then read the peak. The figures are for the whole process, in KB, so the bound
    // below is 48 MB where holding the answer would add about 1024 MB.
    const qint64 before = statusKb("VmRSS:");
    const Http::Response r = Http::Get(server.url(QStringLiteral("/huge")), 20);
    const qint64 peak = statusKb("VmHWM:");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.tooLarge);
    EXPECT_LT(peak - before, 48 * 1024) << "peak grew by " << (peak - before) / 1024 << " MB";
}

// A message to the local server without TLS or login.
Smtp::Message plainMessage(const LocalSmtpServer &server)
{
    Smtp::Message m;
    m.server = QStringLiteral("127.0.0.1");
    m.port = server.port();
    m.ssl = false;
    m.from = QStringLiteral("shop@example.test");
    m.to = {QStringLiteral("party@example.test")};
    return m;
}

// While a call waits, the window's event loop runs (timers tick, windows
// paint), the progress window names the service and Cancel ends the call at
// once, for the web and the mail transport alike.
TEST(WebWaitTest, TheEventLoopRunsAndCancelEndsTheCall)
{
    LocalHttpServer web([](const LocalHttpServer::Request &) {
        LocalHttpServer::Reply reply;
        reply.silent = true;
        return reply;
    });
    LocalSmtpServer mail({LocalSmtpServer::Behaviour::Silent});
    WebWait::SetShowDelayMs(100);
    // Both calls may take 30 seconds while the test allows 4, so only Cancel can end them in time.
    // The two result types differ, so each lambda checks its own cancelled flag and returns just
    // the message for the shared checks below.
    const struct {
        const char *what;
        std::function<QString()> call;  // the error it ended with
    } cases[] = {
        {"web", [&] {
             const Http::Response r = Http::Get(web.url(QStringLiteral("/silent")), 30);
             EXPECT_TRUE(r.cancelled);
             return r.error;
         }},
        {"mail", [&] {
             Smtp::Message m = plainMessage(mail);
             m.timeoutSeconds = 30;
             m.responseTimeoutSeconds = 30;
             const Smtp::Result r = Smtp::Send(m);
             EXPECT_TRUE(r.cancelled);
             return r.error;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        QString shownText;
        bool clicked = false;
        // Armed before the call, which doesn't return until it is over; the timer can fire in time
        // only if the call runs an event loop. It writes to locals of this pass by reference, so
        // it must have fired before the pass ends.
        QTimer::singleShot(700, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() != QLatin1String(WebWait::kDialogName) || !w->isVisible())
                    continue;
                // Text and picture are taken first, since the click ends the call and with it the
                // window.
                shownText = w->findChild<QLabel *>(QStringLiteral("lblWhat"))->text();
                SaveWindowPng(w, QStringLiteral("web_wait_%1").arg(QLatin1String(c.what)));
                w->findChild<QPushButton *>(QLatin1String(WebWait::kCancelName))->click();
                clicked = true;
            }
        });
        QElapsedTimer t;
        t.start();
        const QString error = c.call();
        EXPECT_LT(t.elapsed(), 4000) << "Cancel ends the call";
        EXPECT_TRUE(clicked) << "the progress window was shown";
        EXPECT_TRUE(shownText.startsWith(QStringLiteral("Waiting for the "))) << shownText.toStdString();
        EXPECT_TRUE(shownText.contains(QStringLiteral("127.0.0.1"))) << shownText.toStdString();
        // Up to the click at 700 ms a 10 ms timer gives about 70 ticks; asking for more than 30
        // leaves room for a busy machine.
        EXPECT_GT(ticks, 30) << "the event loop ran during the call";
        EXPECT_TRUE(error.contains(QStringLiteral("cancelled"))) << error.toStdString();
        for (QWidget *w : QApplication::topLevelWidgets())
            EXPECT_NE(w->objectName(), QLatin1String(WebWait::kDialogName)) << "the progress window is gone";
    }
    WebWait::SetShowDelayMs(-1);
}

// The mail server that greets nobody is given up after the response time,
// though a whole send may take ten minutes.
TEST(SmtpTest, ASilentServerEndsWithinTheResponseTime)
{
    LocalSmtpServer mail({LocalSmtpServer::Behaviour::Silent});
    Smtp::Message m = plainMessage(mail);
    m.timeoutSeconds = 600;
    m.responseTimeoutSeconds = 2;
    QElapsedTimer t;
    t.start();
    const Smtp::Result r = Smtp::Send(m);
    EXPECT_LT(t.elapsed(), 8000);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("did not answer in time"))) << r.error.toStdString();
    EXPECT_TRUE(r.error.endsWith(QStringLiteral("the mail was given up after 2 seconds."))) << r.error.toStdString();
}

// A server that never greets, where the connection's limit is shorter than
// the wait for an answer: the connection's limit ends the send, and the
// message names it.
TEST(SmtpTest, ATimeOutNamesTheLimitThatEndedTheSend)
{
    LocalSmtpServer mail({LocalSmtpServer::Behaviour::Silent});
    // In each row the shorter limit must win: 2 against 60 is the connection's, 3 against 6 the
    // answer's. The 600 seconds for the whole send play no part.
    const struct {
        int connect, response, endsAfter;
    } cases[] = {{2, 60, 2}, {6, 3, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.connect);
        Smtp::Message m = plainMessage(mail);
        m.timeoutSeconds = 600;
        m.connectTimeoutSeconds = c.connect;
        m.responseTimeoutSeconds = c.response;
        QElapsedTimer clock;
        clock.start();
        const Smtp::Result r = Smtp::Send(m);
        EXPECT_FALSE(r.ok);
        EXPECT_NEAR(clock.elapsed(), c.endsAfter * 1000, 900);
        EXPECT_TRUE(r.error.endsWith(QStringLiteral("the mail was given up after %1 seconds.").arg(c.endsAfter)))
            << r.error.toStdString();
    }
}

}  // namespace
