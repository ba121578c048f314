#pragma once
// Fixtures shared by the tests: a temporary program folder laid out as on a
// first start, a company database made from the template, PNG snapshots of
// windows, and a small HTTP server on 127.0.0.1.

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <string>
#include <QtCore/QString>
#include <QtCore/QPointF>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <memory>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class QWidget;

// A fresh program folder in a temporary directory ($GARNAVO_HOME points at
// it), laid out, with the common databases open in their globals. Each test
// starts with scripted facades cleared. With a company: "Data 1" made from the
// template and opened as gCompanyDb, with a financial year 1-Apr-2025 to
// 31-Mar-2026 in the globals.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Makes "Data <n>/Razidudiru12.mdb" from the template and opens it.
    QString MakeCompany(int number = 1, const QString &name = QStringLiteral("Test Tailors"));
    QString home() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_oldHome;
};

// Makes <folder>/Razidudiru12.mdb from the template of the laid-out program
// folder and opens it as the company, with the globals MakeCompany sets.
QString MakeCompanyAt(const QString &folder, const QString &name = QStringLiteral("Test Tailors"));

class CompanyTest : public ProgramFolderTest {
protected:
    void SetUp() override;
};

// Saves a picture of the widget as <test output folder>/<name>.png and gives
// the path. The folder is $GARNAVO_TEST_OUTPUT, else build/test-output.
QString SaveWindowPng(QWidget *widget, const QString &name);
QString TestOutputDir();

// A left double-click at a point of a widget (a list's viewport), sent as a
// mouse sends it: press, release, double-click, release.
void DoubleClickAt(QWidget *area, const QPointF &at);

class Db;
// Every row of a query's result as readable text, one line per row
// ("Column=type:value" for each column, NULL shown as such): compares a
// table before and after an operation column by column.
std::string QueryRows(const Db &db, const QString &sql);

// One file inside a zip archive (a workbook's part), or empty bytes.
QByteArray ZipEntry(const QString &archive, const char *name);
// A zip archive's bytes with the kind its central directory records for its
// first entry changed to the Unix mode given (0010644: a pipe, 0020644: a
// device ...), as an archive made elsewhere may say; the data stays.
QByteArray WithFirstEntryMode(QByteArray zip, quint32 mode);

// A listening socket on 127.0.0.1 at a free port (written to *port), or -1
// when none can be made. The local servers of the tests start from it.
int ListenOnLoopback(int *port);

// A tiny HTTP/1.1 server on 127.0.0.1 for web-service tests. The handler gets
// the method, the path with query, the headers and the body of each request
// and returns the raw answer (status, content type, body).
class LocalHttpServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target;  // path and query
        QByteArray headers; // raw header block
        QByteArray body;
    };
    struct Reply {
        int status = 200;
        QByteArray contentType = "text/plain";
        QByteArray body;
        int delayMs = 0;  // wait before answering (timeouts)
        // Never answers: holds the connection until the client drops it or
        // the server stops (a service that has gone silent).
        bool silent = false;
        // Sends that many filler bytes as the body instead of `body`, made
        // as they go (a hostile answer of any size), with or without a
        // Content-Length.
        qint64 fillerBytes = 0;
        bool announceLength = true;
        bool fillerInHeaders = false;  // the filler as header lines that never end
    };
    using Handler = std::function<Reply(const Request &)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    int port() const { return m_port; }
    QString url(const QString &path = QStringLiteral("/")) const;
    // Requests seen so far (copied under the lock).
    std::vector<Request> requests() const;

private:
    void run();
    Handler m_handler;
    int m_listen = -1;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    std::atomic<bool> m_stop{false};
};
