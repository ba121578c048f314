/*
 * Gives each test a private program folder and company database, and answers web requests from a
 * local thread. SetUp points GARNAVO_HOME at a temporary folder and fills it from a pristine one
 * shared between test programs; MakeCompanyAt takes its template from there, so it has to come
 * after. TearDown closes windows and databases before the folder goes. The HTTP server handles one
 * connection at a time on its own thread, where the handler runs too; the request list is shared
 * with the test under a mutex.
 */
#include "support/TestEnv.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QLockFile>
#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"

namespace {
// A copy of a file as QFile::copy makes it (the source's permissions, a
// destination that exists refused), without syncing it to the disk: a
// test's folder is gone once the test ends, and the sync of each of the
// folder's files for every test keeps the disk busy for the test programs
// running beside it.
bool copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    // The source is opened first, so a missing one leaves no empty destination behind. NewOnly
    // makes the open itself fail if the file has appeared since the check.
    if (QFileInfo::exists(to) || !in.open(QIODevice::ReadOnly) || !out.open(QIODevice::NewOnly))
        return false;
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty())
        if (out.write(chunk) != chunk.size())
            return false;
    // An empty read ends the loop at the end of the file and on a read error alike; only error()
    // tells them apart.
    return !in.error() && out.setPermissions(in.permissions());
}

void copyTree(const QString &from, const QString &to)
{
    QDir src(from);
    QDir().mkpath(to);
    // Owner only, whatever the source folder's mode; the execute bit is what lets the owner enter
    // it.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QFileInfo &fi : src.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        // SQLite's -wal and -shm side files are left behind, so a copy holds just what is in the
        // database file itself. The .complete marker belongs to the pristine folder alone.
        if (fi.isDir())
            copyTree(fi.filePath(), target);
        else if (!fi.fileName().endsWith(QLatin1String("-wal")) && !fi.fileName().endsWith(QLatin1String("-shm")) &&
                 fi.fileName() != QLatin1String(".complete"))
            copyFile(fi.filePath(), target);
    }
}

// Laying out a program folder makes six databases, which takes a while; it is
// done once per schema (shared by all test programs through the build folder)
// and copied for each test.
QString PristineProgramFolder()
{
    // Kept for the life of the process, so later tests skip both the hashing and the lock.
    static QString ready;
    if (!ready.isEmpty())
        return ready;
    // The folder is named after a hash of what goes into it: a changed schema script or report
    // layout gives another name, and so a fresh layout.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const char *kind : {"catalog", "company", "package", "label", "sms", "whatsapp"})
        hash.addData(ProgramFolder::SchemaScript(QLatin1String(kind)).toUtf8());
    // The shipped report layouts are copied into the folder too: a changed
    // layout must not be hidden by a folder laid out before the change.
    const QDir shipped(QStringLiteral(":/reports"));
    // Sorted by name, since the hash depends on the order in which the data is added.
    for (const QString &name : shipped.entryList(QDir::Files, QDir::Name)) {
        QFile f(shipped.filePath(name));
        hash.addData(name.toUtf8());
        if (f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
    }
    // The ".." is resolved through the output folder, which TestOutputDir() has made by then.
    const QString base = TestOutputDir() + QStringLiteral("/../test-pristine");
    QDir().mkpath(base);
    const QString dir = base + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex().left(16));
    // Test programs running side by side meet here: the first lays the folder out, the others wait
    // and then find it complete.
    QLockFile lock(base + QStringLiteral("/.lock"));
    // In milliseconds: a lock older than two minutes may be taken over, so a layout has to finish
    // well within that.
    lock.setStaleLockTime(120000);
    lock.lock();
    if (!QFileInfo::exists(dir + QStringLiteral("/.complete"))) {
        // A folder without the marker may be half made by a run that was stopped, so it is laid
        // out again from nothing.
        QDir(dir).removeRecursively();
        const QByteArray home = qgetenv("GARNAVO_HOME");
        // EnsureLayout works on the folder this variable names, so it is switched for the call and
        // then put back to the test's own.
        qputenv("GARNAVO_HOME", dir.toUtf8());
        ProgramFolder::EnsureLayout();
        qputenv("GARNAVO_HOME", home);
        // Written last: its presence tells other programs that every step before it has run.
        QFile done(dir + QStringLiteral("/.complete"));
        done.open(QIODevice::WriteOnly);
    }
    lock.unlock();
    ready = dir;
    return ready;
}

void closeCommonDatabases()
{
    // Takes in databases that SetUp doesn't open itself, such as gReportDesignDb, so that none of
    // these stays open on a folder about to be removed.
    for (Db *db : {&gCatalogDb, &gPackageDb, &gLabelDb, &gSmsDb, &gReportDesignDb, &gWhatsAppDb, &gDbInfoDb})
        db->close();
}
}  // namespace

void ProgramFolderTest::SetUp()
{
    // Cleared here as well as in TearDown, so a test doesn't depend on what ran before it in the
    // same process.
    Windows::CloseAll();
    ClearCompanyState();
    closeCommonDatabases();
    Facades::resetForTest();
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    // Saved before the variable is changed; TearDown puts it back.
    m_oldHome = qgetenv("GARNAVO_HOME");
    qputenv("GARNAVO_HOME", m_dir->path().toUtf8());
    Settings::reset();
    // Copied first, so that EnsureLayout meets a folder that already has its databases instead of
    // making them for every test.
    copyTree(PristineProgramFolder(), m_dir->path());
    ProgramFolder::EnsureLayout();
    gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")));
    gPackageDb.open(ProgramFolder::path(QStringLiteral("Package.mdb")));
    gLabelDb.open(ProgramFolder::path(QStringLiteral("BarDb/dbCake.mdb")));
    gSmsDb.open(ProgramFolder::path(QStringLiteral("SMS.mdb")));
}

void ProgramFolderTest::TearDown()
{
    Windows::CloseAll();
    // Events still queued by the closed windows run while the databases are open and the folder
    // exists.
    QApplication::processEvents();
    ClearCompanyState();
    closeCommonDatabases();
    Settings::reset();
    // qgetenv gives an empty value for an unset variable and for an empty one; both end up unset.
    if (m_oldHome.isEmpty())
        qunsetenv("GARNAVO_HOME");
    else
        qputenv("GARNAVO_HOME", m_oldHome);
    // Destroying the QTemporaryDir deletes the folder, so it comes after everything that may have
    // files open in it.
    m_dir.reset();
}

QString ProgramFolderTest::home() const
{
    return m_dir->path();
}

QString ProgramFolderTest::MakeCompany(int number, const QString &name)
{
    return MakeCompanyAt(ProgramFolder::path(QStringLiteral("Data/Data %1").arg(number)), name);
}

QString MakeCompanyAt(const QString &folder, const QString &name)
{
    ProgramFolder::MakeOwnerOnlyDir(folder);
    const QString file = folder + QStringLiteral("/Razidudiru12.mdb");
    // copyFile refuses an existing destination; removing it lets a second call for the same folder
    // start again from the template.
    QFile::remove(file);
    if (!copyFile(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")), file))
        ADD_FAILURE() << "cannot copy the company template";
    // copyFile carried over the template's permissions; the company file must be writable whatever
    // those are.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    gCompanyDb.open(file);
    gCompanyPath = folder;
    gCompanyName = gCompanyNameText = name;
    // The year is kept in several forms that must agree: 2025-04-01 to 2026-03-31 is also
    // 01-Apr-25 to 31-Mar-26, and 2526 as a code.
    gFYStart = QDate(2025, 4, 1);
    gFYEnd = QDate(2026, 3, 31);
    gFYStartText = QStringLiteral("01-Apr-25");
    gFYEndText = QStringLiteral("31-Mar-26");
    gFYStartYear = QStringLiteral("2025");
    gFYEndYear = QStringLiteral("2026");
    gFYCode = QStringLiteral("2526");
    gCompanyStateCode = gCompanyStateCodeText = QStringLiteral("27");
    gUserID = QStringLiteral("1");
    gUserName = QStringLiteral("ADMIN");
    gUserPosition = gLoginPosition = QStringLiteral("SUPER USER");
    return folder;
}

void CompanyTest::SetUp()
{
    ProgramFolderTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that method; without this check a
    // company would be made with no folder ready.
    if (HasFatalFailure())
        return;
    MakeCompany();
}

std::string QueryRows(const Db &db, const QString &sql)
{
    QStringList rows;
    QSqlQuery q = db.query(sql);
    while (q.next()) {
        const QSqlRecord rec = q.record();
        QStringList cells;
        for (int i = 0; i < rec.count(); ++i) {
            const QVariant v = q.value(i);
            // The type is part of the text, so a number 5 (qlonglong:5) and a text 5 (QString:5)
            // compare as different.
            cells << rec.fieldName(i) + QLatin1Char('=') +
                         (v.isNull() ? QStringLiteral("NULL") : QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString());
        }
        rows << cells.join(QStringLiteral(", "));
    }
    return rows.join(QLatin1Char('\n')).toStdString();
}

QString TestOutputDir()
{
    QString dir = qEnvironmentVariable("GARNAVO_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QStringLiteral(GARNAVO_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

void DoubleClickAt(QWidget *area, const QPointF &at)
{
    const QPointF global = area->mapToGlobal(at);
    // held is the button state after the event, as Qt reports it: the left button on a press, none
    // once it is released.
    auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent e(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

QString SaveWindowPng(QWidget *widget, const QString &name)
{
    if (!widget)
        return {};
    if (!widget->isVisible())
        widget->show();
    // Lets pending layout and show events run, so the picture has the window in its final shape.
    QApplication::processEvents();
    QWidget *top = widget;
    const QString path = TestOutputDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    top->grab().save(path);
    return path;
}

int ListenOnLoopback(int *port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, so programs running at once don't collide;
    // getsockname below reads back which it was.
    addr.sin_port = 0;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(s, 16) != 0) {
        if (s >= 0)
            ::close(s);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr *>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return s;
}

LocalHttpServer::LocalHttpServer(Handler handler) : m_handler(std::move(handler))
{
    m_listen = ListenOnLoopback(&m_port);
    if (m_listen < 0) {
        ADD_FAILURE() << "local HTTP server cannot listen";
        return;
    }
    // Started last, because run() uses the listening socket at once.
    m_thread = std::thread([this] { run(); });
}

LocalHttpServer::~LocalHttpServer()
{
    // The order matters: the flag ends run(), the join waits for it, and only then is the socket
    // it polls closed.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listen >= 0)
        ::close(m_listen);
}

QString LocalHttpServer::url(const QString &path) const
{
    // The path follows the port directly, so it has to begin with a slash.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void LocalHttpServer::run()
{
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        // Waking every 50 ms lets the loop notice m_stop when no client connects.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int c = ::accept(m_listen, nullptr, nullptr);
        if (c < 0)
            continue;
        QByteArray data;
        char buf[65536];
        Request rq;
        // Read the head, then as much body as Content-Length says.
        for (;;) {
            pollfd cp{c, POLLIN, 0};
            // A client that stays quiet for two seconds, or closes early, leaves rq empty; it is
            // still recorded and passed to the handler.
            if (::poll(&cp, 1, 2000) <= 0)
                break;
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            data.append(buf, n);
            // Searched in all the data so far, since the blank line may arrive split between two
            // reads.
            const int headEnd = data.indexOf("\r\n\r\n");
            if (headEnd < 0)
                continue;
            const QByteArray head = data.left(headEnd);
            qsizetype contentLength = 0;
            for (const QByteArray &line : head.split('\n')) {
                const QByteArray l = line.trimmed();
                if (l.toLower().startsWith("content-length:"))
                    contentLength = l.mid(15).trimmed().toLongLong();
            }
            // The 4 is the blank line's "\r\n\r\n": a head of 100 bytes with a body of 20 is
            // complete at 124. Without a Content-Length the head alone is enough.
            if (data.size() - headEnd - 4 >= contentLength) {
                const QByteArray requestLine = head.left(head.indexOf("\r\n"));
                const QList<QByteArray> parts = requestLine.split(' ');
                rq.method = parts.value(0);
                rq.target = parts.value(1);
                rq.headers = head.mid(requestLine.size() + 2);
                rq.body = data.mid(headEnd + 4, contentLength);
                break;
            }
        }
        {
            // Recorded before the answer goes out, so a client that has its reply finds the
            // request in requests(). The lock is released before the handler runs, which may
            // therefore call requests() itself.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(rq);
        }
        Reply reply = m_handler ? m_handler(rq) : Reply{};
        if (reply.silent) {
            // Until the client gives up (its end closed) or the server stops.
            while (!m_stop) {
                pollfd cp{c, POLLIN, 0};
                if (::poll(&cp, 1, 20) > 0) {
                    char probe;
                    // Zero means the client closed its end; stray bytes it sends are read and
                    // dropped.
                    if (::recv(c, &probe, 1, MSG_DONTWAIT) <= 0)
                        break;
                }
            }
            ::close(c);
            continue;
        }
        if (reply.fillerBytes > 0) {
            QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " OK\r\nContent-Type: " + reply.contentType + "\r\n";
            if (reply.announceLength)
                head += "Content-Length: " + QByteArray::number(reply.fillerBytes) + "\r\n";
            // With filler in the headers the blank line is left out, so the client keeps reading
            // header lines.
            if (!reply.fillerInHeaders)
                head += "Connection: close\r\n\r\n";
            ::send(c, head.constData(), static_cast<size_t>(head.size()), MSG_NOSIGNAL);
            // Each header line is 7 + 55 + 2 = 64 bytes, and 1024 of them make 64 KiB, the size of
            // the body chunk.
            const QByteArray chunk = reply.fillerInHeaders ? QByteArray("X-Pad: " + QByteArray(55, 'x') + "\r\n").repeated(1024)
                                                           : QByteArray(64 * 1024, 'x');
            // Counts down what was really sent: 100000 bytes go as 65536 and 34464 if the socket
            // takes each piece whole.
            for (qint64 left = reply.fillerBytes; left > 0 && !m_stop;) {
                pollfd wp{c, POLLOUT, 0};
                if (::poll(&wp, 1, 50) <= 0)
                    continue;
                // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise
                // SIGPIPE could end the test program.
                const ssize_t n = ::send(c, chunk.constData(), static_cast<size_t>(qMin<qint64>(left, chunk.size())),
                                         MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n <= 0 && errno != EAGAIN)
                    break;  // the client dropped the connection
                if (n > 0)
                    left -= n;
            }
            ::close(c);
            continue;
        }
        if (reply.delayMs > 0) {
            // Waits in steps of 20 ms so that a stop cuts it short; a delay of 50 takes three
            // steps, about 60 ms.
            for (int waited = 0; waited < reply.delayMs && !m_stop; waited += 20)
                ::usleep(20000);
        }
        static const char *const reasons[] = {"OK", "Error"};
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " " +
                         (reply.status < 400 ? reasons[0] : reasons[1]) + "\r\n";
        out += "Content-Type: " + reply.contentType + "\r\n";
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        // Each connection serves one request and is then closed, and this tells the client not to
        // reuse it.
        out += "Connection: close\r\n\r\n";
        out += reply.body;
        ::send(c, out.constData(), static_cast<size_t>(out.size()), MSG_NOSIGNAL);
        ::close(c);
    }
}
