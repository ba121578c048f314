/*
 * Carries web requests and mails over libcurl. Both Send functions prepare everything on the
 * caller's thread, then have WebWait::Run call a transfer function, which sets up one curl handle,
 * runs it and turns curl's result into a Response or Result. While curl works, its callbacks store
 * or supply the bytes, enforce the caps and pass progress and Cancel through the shared
 * WebWait::Control. curl's global set-up must come before the first handle, so both Send functions
 * call ensureCurl first.
 */
#include "common/HttpClient.h"

#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QUrl>
#include <curl/curl.h>
#include <cstring>

#include "common/Settings.h"
#include "common/Facades.h"
#include "common/LazyLibraries.h"
#include "common/WebWait.h"

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// The local static is built on the first call, by one thread only. If its constructor throws, it
// counts as not built and the next call tries again.
void ensureCurl()
{
    static CurlGlobal g;
}

// The answer's headers, bounded like its body: a server that sends header
// lines without end is cut off.
struct HeaderSink {
    QList<QPair<QByteArray, QByteArray>> *headers = nullptr;
    // Counts over the whole transfer, redirects included: headerLine empties the list at a new
    // status line but leaves this count alone.
    qint64 bytes = 0;
    bool overCap = false;
};
constexpr qint64 kMaxHeaderBytes = 256 * 1024;

// curl calls this for one header line at a time. Returning fewer bytes than it was given makes
// curl end the transfer, and overCap then tells transfer the reason.
size_t headerLine(char *ptr, size_t size, size_t n, void *userdata)
{
    auto *sink = static_cast<HeaderSink *>(userdata);
    sink->bytes += static_cast<qint64>(size * n);
    if (sink->bytes > kMaxHeaderBytes) {
        sink->overCap = true;
        return 0;
    }
    auto *headers = sink->headers;
    const QByteArray line = QByteArray(ptr, static_cast<qsizetype>(size * n)).trimmed();
    // The first colon splits name from value, so "Host: a:80" keeps "a:80" whole. A status line
    // such as "HTTP/1.1 200 OK" has no colon and goes to the second branch; the empty line that
    // ends the headers matches neither.
    const int colon = line.indexOf(':');
    if (colon > 0)
        headers->append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    else if (line.startsWith("HTTP/"))
        headers->clear();  // a new response (after a redirect): keep only its headers
    return size * n;
}

// The request's own value wins, then the setting, then the fallback. A setting of zero or less
// counts as not set.
int timeoutOr(int given, const char *key, int fallback)
{
    if (given > 0)
        return given;
    const int v = Settings::value(QLatin1String(key), fallback).toInt();
    return v > 0 ? v : fallback;
}

}  // namespace

namespace http_client_detail {

// The times are in seconds, the cap in bytes. Send fills in all four with values above zero.
struct Limits {
    int timeout = 30, connect = 10, stall = 20;
    qint64 cap = 0;
};

// Where the answer's body goes, and how much of it may come.
struct Sink {
    // transfer sets either buffer or file, and writeCapped writes to the file when there is one.
    // Neither is owned here.
    QByteArray *buffer = nullptr;
    QFile *file = nullptr;
    qint64 cap = 0;
    qint64 written = 0;
    bool overCap = false;
    bool writeFailed = false;
};

size_t writeCapped(char *ptr, size_t size, size_t n, void *userdata)
{
    auto *sink = static_cast<Sink *>(userdata);
    const qint64 length = static_cast<qint64>(size * n);
    // Tested before anything is stored, so the body never grows past the cap. With a cap of 100
    // and 90 written, a piece of 10 is taken and a piece of 20 ends the transfer with none of it
    // kept.
    if (sink->written + length > sink->cap) {
        sink->overCap = true;
        return 0;  // curl ends the transfer
    }
    if (sink->file) {
        if (sink->file->write(ptr, length) != length) {
            // curl reports only a general write error for this and for a passed cap; the two flags
            // keep them apart.
            sink->writeFailed = true;
            return 0;
        }
    } else {
        sink->buffer->append(ptr, static_cast<qsizetype>(length));
    }
    sink->written += length;
    return size * n;
}

// Called by curl at least once a second while a transfer lasts, even when
// nothing moves: the place where a Cancel is seen.
int onProgress(void *clientp, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    // The totals stay 0 until curl knows them. A return value other than 0 makes curl stop with
    // CURLE_ABORTED_BY_CALLBACK.
    auto *control = static_cast<WebWait::Control *>(clientp);
    control->expected = static_cast<qint64>(dltotal);
    control->received = static_cast<qint64>(dlnow);
    control->toSend = static_cast<qint64>(ultotal);
    control->sent = static_cast<qint64>(ulnow);
    return control->cancelled ? 1 : 0;
}

// The limit, in seconds, that ended a call curl reports as timed out, from
// how long it ran and whether it got past connecting: the whole call's
// limit when it ran that long; else, while still connecting, the limit of
// the connection; else the limit of a peer that stops answering.
int EndingLimit(qint64 elapsedMs, bool connected, int connectLimit, int quietLimit, int wholeLimit)
{
    // The 250 ms allow for small differences between curl's timer and the caller's clock. With
    // limits of 10 to connect, 20 of quiet and 30 in all, 29800 ms gives 30; 20100 ms gives 20
    // once connected. The product is taken in 64 bits so that a large limit cannot overflow.
    if (elapsedMs >= qint64(wholeLimit) * 1000 - 250)
        return wholeLimit;
    return connected ? quietLimit : connectLimit;
}

// Whether the call got past connecting (for mail, past the server's
// greeting and the hand-shake): the transfer proper was about to begin.
bool gotPastConnecting(CURL *curl)
{
    // Stays 0 when curl never reached that stage. Must be asked before the handle is cleaned up.
    curl_off_t pretransfer = 0;
    return curl_easy_getinfo(curl, CURLINFO_PRETRANSFER_TIME_T, &pretransfer) == CURLE_OK && pretransfer > 0;
}

QString hostOf(const QString &url)
{
    // Only the host goes into the messages, which keeps the path, the query and any user name in
    // the URL out of them.
    const QString host = QUrl(url).host();
    return host.isEmpty() ? QStringLiteral("(no host)") : host;
}

QString sizeText(qint64 bytes)
{
    // Megabytes are used only when they come out even: 4194304 is "4 MB", but 1572864 is "1536
    // KB". Kilobytes are rounded down.
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024)
        return QStringLiteral("%1 KB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString tooLargeText(const QString &host, qint64 cap)
{
    return QStringLiteral("The answer of the web service at %1 is larger than %2, more than it may send; it was refused.")
        .arg(host, sizeText(cap));
}

QString headersTooLargeText(const QString &host)
{
    return QStringLiteral("The answer of the web service at %1 has headers larger than %2; it was refused.")
        .arg(host, sizeText(kMaxHeaderBytes));
}

// Runs one request from set-up to result and blocks until curl is done. It works on WebWait's
// worker, so it takes its limits ready-made and reads no settings.
Http::Response transfer(const Http::Request &request, const Limits &limits, const QString &host,
                        WebWait::Control &control)
{
    Http::Response r;
    CURL *curl = curl_easy_init();
    if (!curl) {
        r.error = QStringLiteral("The web transport could not start.");
        return r;
    }
    const QByteArray url = request.url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Holds the URL itself to the web schemes, as the next line does for redirects; a "file:" URL
    // fails instead of being read as an answer.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which do not go together with a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Checks that the certificate comes from a trusted authority; the next line checks that it was
    // issued for the host being called. Either one alone would accept a wrong server.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(limits.timeout));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connect));
    // A server that answers nothing, or a byte now and then, is given up
    // after the stall time even when the whole timeout is long.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stall));
    // An announced length over the cap is refused before any of it is read;
    // an unannounced one is cut off by the sink.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.cap));
    // Progress calls are off by default; without this line onProgress would not run and a Cancel
    // would go unseen.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &control);
    if (request.http10)
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    HeaderSink headerSink{&r.headers};
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, headerLine);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headerSink);

    QFile file;
    Sink sink;
    sink.cap = limits.cap;
    if (!request.downloadToFile.isEmpty()) {
        // The body goes to a ".part" file beside the target, so a file already there stays
        // untouched until the whole answer has come with a 2xx status.
        file.setFileName(request.downloadToFile + QStringLiteral(".part"));
        if (!file.open(QIODevice::WriteOnly)) {
            curl_easy_cleanup(curl);
            r.error = QStringLiteral("Cannot write %1").arg(request.downloadToFile);
            return r;
        }
        sink.file = &file;
    } else {
        sink.buffer = &r.body;
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeCapped);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    const QString method = request.method.toUpper();
    if (method == QLatin1String("POST") || method == QLatin1String("PUT") || !request.body.isEmpty()) {
        // curl keeps this pointer and makes no copy, so the body must live until the transfer
        // ends. The size is given apart, so zero bytes inside the body do not cut it short.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    const QByteArray methodBytes = method.toLatin1();
    // Giving curl a body turns the request into a POST. The custom word puts the wanted method
    // back, for PUT and DELETE here and for a GET with a body below.
    if (method != QLatin1String("GET") && method != QLatin1String("POST"))
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, methodBytes.constData());
    else if (method == QLatin1String("GET") && !request.body.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "GET");

    // curl_slist_append copies each text, but curl uses the list itself during the transfer, so it
    // is freed only afterwards.
    curl_slist *headers = nullptr;
    for (const auto &h : request.headers)
        headers = curl_slist_append(headers, (h.first + ": " + h.second).constData());
    // curl would otherwise add "Expect: 100-continue" to large posts.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    QElapsedTimer clock;
    clock.start();
    const CURLcode rc = curl_easy_perform(curl);
    const qint64 elapsedMs = clock.elapsed();
    // Both this and the status are read from the handle, so they must come before its clean-up.
    const bool connected = gotPastConnecting(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    // Closing writes out what QFile still buffers, and some platforms refuse to rename or remove
    // an open file.
    if (file.isOpen())
        file.close();
    auto dropPart = [&] {
        // An answer kept in memory never named a file, so there is nothing to remove.
        if (file.fileName().size())
            QFile::remove(file.fileName());
    };
    // The tests below run from the general to the particular, each replacing the text before it:
    // curl's own message first, then a timeout, a cancel, a passed cap and last a failed write.
    if (rc != CURLE_OK) {
        r.error = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
        if (rc == CURLE_OPERATION_TIMEDOUT)
            r.error = QStringLiteral("The web service at %1 did not answer in time; the request was given up after %2 seconds.")
                          .arg(host)
                          .arg(EndingLimit(elapsedMs, connected, qMin(limits.connect, limits.timeout), limits.stall,
                                           limits.timeout));
        if (rc == CURLE_ABORTED_BY_CALLBACK && control.cancelled) {
            r.cancelled = true;
            r.error = QStringLiteral("The request to the web service at %1 was cancelled.").arg(host);
        }
        if (rc == CURLE_FILESIZE_EXCEEDED || sink.overCap || headerSink.overCap) {
            r.tooLarge = true;
            r.error = headerSink.overCap ? headersTooLargeText(host) : tooLargeText(host, limits.cap);
        }
        if (sink.writeFailed)
            r.error = QStringLiteral("Cannot write %1").arg(request.downloadToFile);
        // Nothing of a failed transfer is handed on: a cut-off body could be
        // taken for a whole one.
        r.body.clear();
        dropPart();
        return r;
    }
    // The transfer itself worked, so body and headers stay in the response for diagnostics. A
    // download is dropped, so an error page never takes the place of the wanted file.
    if (r.status < 200 || r.status > 299) {
        r.error = QStringLiteral("The web service answered with status %1.").arg(r.status);
        dropPart();
        return r;
    }
    if (!request.downloadToFile.isEmpty()) {
        // QFile::rename does not replace an existing file, so the old one has to go first.
        QFile::remove(request.downloadToFile);
        if (!QFile::rename(file.fileName(), request.downloadToFile)) {
            r.error = QStringLiteral("Cannot write %1").arg(request.downloadToFile);
            return r;
        }
    }
    r.ok = true;
    return r;
}

}  // namespace http_client_detail

namespace Http {

// Names compare without regard to case, and the first match wins when a header is repeated. Empty
// text means the header is absent or has no value.
QByteArray Response::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

Response Send(const Request &request)
{
    using namespace http_client_detail;
    // Everything from the settings is read here, on the caller's thread: the
    // transfer itself runs on WebWait's worker.
    Limits limits;
    limits.timeout = timeoutOr(request.timeoutSeconds, "Http/TimeoutSeconds", 30);
    limits.connect = timeoutOr(request.connectTimeoutSeconds, "Http/ConnectTimeoutSeconds", 10);
    // The request has no stall time of its own, hence the 0, which goes straight to the setting.
    // It is held to the whole timeout: 10 seconds in all with a setting of 20 gives 10.
    limits.stall = qMin(limits.timeout, timeoutOr(0, "Http/StallSeconds", 20));
    limits.cap = request.maxReplyBytes > 0 ? request.maxReplyBytes : MaxReplyBytes();
    const QString host = hostOf(request.url);
    Response r;
    try {
        // Inside the try, so that a LibraryError raised here also becomes a failed response
        // instead of leaving Send.
        ensureCurl();
        // The lambda works on this function's own variables by reference, so they must stay alive
        // until the transfer has ended.
        WebWait::Run(QStringLiteral("the web service at %1").arg(host),
                     [&](WebWait::Control &control) { r = transfer(request, limits, host, control); });
    } catch (const LibraryError &e) {
        // Starts from an empty response, so ok stays false and the status 0.
        r = Response();
        r.error = e.text() + QStringLiteral("\nThe web service at %1 was not called.").arg(host);
    }
    return r;
}

qint64 MaxReplyBytes()
{
    // A setting of zero or less falls back to the default, so there is no way to switch the cap
    // off.
    const qint64 v = Settings::value(QStringLiteral("Http/MaxReplyBytes"), kDefaultMaxReplyBytes).toLongLong();
    return v > 0 ? v : kDefaultMaxReplyBytes;
}

Response Get(const QString &url, int timeoutSeconds)
{
    Request rq;
    rq.url = url;
    rq.timeoutSeconds = timeoutSeconds;
    return Send(rq);
}

Response Post(const QString &url, const QByteArray &body, const QByteArray &contentType,
              const QList<QPair<QByteArray, QByteArray>> &headers)
{
    Request rq;
    rq.method = QStringLiteral("POST");
    rq.url = url;
    rq.body = body;
    rq.headers = headers;
    // With an empty type no header is added, and curl sends its own default for a posted body, the
    // one for form fields.
    if (!contentType.isEmpty())
        rq.headers.prepend({"Content-Type", contentType});
    return Send(rq);
}

QString Encode(const QString &value)
{
    // "a&b c" becomes "a%26b%20c". The result is plain ASCII, so reading it as Latin-1 loses
    // nothing. For one value only: in a whole URL the separators would be encoded too.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace Http

namespace Smtp {

namespace {

// Makes a text fit for a mail header. Printable ASCII stays as it is; anything else becomes a
// base64 encoded word, so "é" gives "=?UTF-8?B?w6k=?=". Line breaks lie below 32 and are encoded
// as well, so a subject or name cannot begin a header line of its own.
QByteArray encodeWord(const QString &s)
{
    bool ascii = true;
    for (QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32)
            ascii = false;
    if (ascii)
        return s.toLatin1();
    return "=?UTF-8?B?" + s.toUtf8().toBase64() + "?=";
}

QByteArray wrapBase64(const QByteArray &data)
{
    // Lines of 76 characters, written in place: a large attachment makes
    // hundreds of thousands of lines.
    const QByteArray b = data.toBase64();
    QByteArray out;
    // Room for the text and two bytes of line end per line: 100 characters make lines of 76 and
    // 24, and 100 + 2 * 2 = 104 bytes. Empty data gives empty output.
    out.reserve(b.size() + (b.size() / 76 + 1) * 2);
    for (qsizetype i = 0; i < b.size(); i += 76) {
        out.append(b.constData() + i, std::min<qsizetype>(76, b.size() - i));
        out.append("\r\n", 2);
    }
    return out;
}

struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

// Hands curl the next piece of the message, as much as fits. With 40 bytes left it returns 40,
// then 0 on the next call, which tells curl that the message is complete.
size_t readUpload(char *ptr, size_t size, size_t n, void *userdata)
{
    auto *u = static_cast<Upload *>(userdata);
    const size_t room = size * n;
    const size_t left = static_cast<size_t>(u->data.size() - u->pos);
    const size_t take = std::min(room, left);
    std::memcpy(ptr, u->data.constData() + u->pos, take);
    u->pos += static_cast<qsizetype>(take);
    return take;
}

Result transfer(const Message &m, const QByteArray &mime, WebWait::Control &control)
{
    Result res;
    CURL *curl = curl_easy_init();
    if (!curl) {
        res.error = QStringLiteral("The mail transport could not start.");
        return res;
    }
    // Port 465 speaks TLS from the first byte. On another port, such as 587, the connection begins
    // in plain text and is raised to TLS below; CURLUSESSL_ALL makes the send fail when the server
    // cannot do that, before the password is sent.
    const bool implicitTls = m.ssl && m.port == 465;
    const QByteArray url = QStringLiteral("%1://%2:%3").arg(implicitTls ? "smtps" : "smtp", m.server).arg(m.port).toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (m.ssl && !implicitTls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    const QByteArray user = m.user.toUtf8(), pass = m.password.toUtf8();
    // Without a user name no login is tried.
    if (!m.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, pass.constData());
    }
    const long timeout = m.timeoutSeconds > 0 ? m.timeoutSeconds : 60;
    // A server that says nothing (no greeting, no answer to a command) or
    // takes no more of the message is given up after the response time, even
    // when the whole send may take long.
    const long response = qMin<long>(timeout, m.responseTimeoutSeconds > 0 ? m.responseTimeoutSeconds : 60);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeout);
    const long connectLimit = m.connectTimeoutSeconds > 0 ? m.connectTimeoutSeconds : 15;
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectLimit);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, response);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, response);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, http_client_detail::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &control);
    // Gives curl the size beforehand, which it can announce to the server and report as the total
    // to send.
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mime.size()));
    const QByteArray caFile = QFile::encodeName(m.caFile);
    if (!m.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    // The addresses the server delivers by, apart from the From, To and Cc lines that BuildMime
    // writes for the reader.
    const QByteArray from = "<" + m.from.toUtf8() + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_slist *rcpt = nullptr;
    // Receivers and copies go into one list, as the server makes no difference between them. Blank
    // entries are passed over.
    for (const QString &t : m.to + m.cc)
        if (!t.trimmed().isEmpty())
            rcpt = curl_slist_append(rcpt, ("<" + t.trimmed().toUtf8() + ">").constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    // Shares the bytes of mime instead of copying them, and must outlive the transfer because curl
    // holds its address.
    Upload up{mime, 0};
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &up);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    QElapsedTimer clock;
    clock.start();
    const CURLcode rc = curl_easy_perform(curl);
    const qint64 elapsedMs = clock.elapsed();
    const bool connected = http_client_detail::gotPastConnecting(curl);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) {
        res.error = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
        if (rc == CURLE_OPERATION_TIMEDOUT)
            res.error = QStringLiteral("The mail server %1 did not answer in time; the mail was given up after %2 seconds.")
                            .arg(m.server)
                            // Until the server has greeted and taken the
                            // hand-shake, the connection's limit counts too.
                            .arg(http_client_detail::EndingLimit(elapsedMs, connected, qMin<long>(connectLimit, response),
                                                                 response, timeout));
        if (rc == CURLE_ABORTED_BY_CALLBACK && control.cancelled) {
            res.cancelled = true;
            res.error = QStringLiteral("The mail was cancelled before the server took it.");
        }
        return res;
    }
    res.ok = true;
    return res;
}

}  // namespace

// Builds the whole message as one text. Without attachments it is a single part and the boundary
// goes unused; otherwise the body and each file become parts between boundary lines. All contents
// are base64, which has no hyphen, so no line of them can be taken for a boundary.
QByteArray BuildMime(const Message &m, const QByteArray &boundary)
{
    QByteArray out;
    const QByteArray from = m.fromName.isEmpty() ? m.from.toUtf8()
                                                 : encodeWord(m.fromName) + " <" + m.from.toUtf8() + ">";
    out += "From: " + from + "\r\n";
    // A display name fits only a single address; with several receivers the addresses stand alone.
    if (!m.toName.isEmpty() && m.to.size() == 1)
        out += "To: " + encodeWord(m.toName) + "<" + m.to.first().toUtf8() + ">\r\n";
    else
        out += "To: " + m.to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    if (!m.cc.isEmpty())
        out += "Cc: " + m.cc.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    out += "Subject: " + encodeWord(m.subject) + "\r\n";
    // The C locale gives the English day and month names that mail requires, whatever language the
    // user's system has.
    out += "Date: " + QLocale::c().toString(Clock::now(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss t")).toLatin1() + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    const QByteArray textType = m.html ? "text/html" : "text/plain";
    if (m.attachments.isEmpty()) {
        out += "Content-Type: " + textType + "; charset=UTF-8\r\n";
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += wrapBase64(m.body.toUtf8());
        return out;
    }
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n";
    out += "Content-Type: " + textType + "; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += wrapBase64(m.body.toUtf8());
    for (const Attachment &a : m.attachments) {
        QFile f(a.filePath);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString name = a.name.isEmpty() ? QFileInfo(a.filePath).fileName() : a.name;
        out += "--" + boundary + "\r\n";
        out += "Content-Type: application/octet-stream; name=\"" + encodeWord(name) + "\"\r\n";
        out += "Content-Disposition: attachment; filename=\"" + encodeWord(name) + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += wrapBase64(f.readAll());
    }
    // The two hyphens after the boundary mark the end of the last part.
    out += "--" + boundary + "--\r\n";
    return out;
}

Result Send(const Message &m)
{
    Result res;
    // Looked at before anything is built or sent, so a missing file stops the whole mail.
    for (const Attachment &a : m.attachments) {
        if (!QFileInfo::exists(a.filePath)) {
            res.error = QStringLiteral("Attachment not found: %1").arg(a.filePath);
            return res;
        }
    }
    // The message is built here, on the caller's thread; only the transfer
    // runs on WebWait's worker.
    const QByteArray mime = BuildMime(m);
    try {
        ensureCurl();
        WebWait::Run(QStringLiteral("the mail server %1").arg(m.server),
                     [&](WebWait::Control &control) { res = transfer(m, mime, control); });
    } catch (const LibraryError &e) {
        // Clears whatever the transfer may have set, so the result reads as a plain failure.
        res = Result();
        res.error = e.text() + QStringLiteral("\nNo mail was sent to the mail server %1.").arg(m.server);
    }
    return res;
}

}  // namespace Smtp
