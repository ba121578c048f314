#pragma once
// Web and mail transports on libcurl. Every request has a timeout, ends when
// the peer stalls, and reads no more of an answer than its cap; an answer
// that is not 2xx, a timeout, a cap passed, a cancel or a certificate error is
// a failure, reported as such (never handed back as if it were the body).
// Every call runs through WebWait: a window that makes one keeps painting and
// offers Cancel while it waits.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Http {

struct Request {
    QString method = QStringLiteral("GET");  // GET, POST, PUT, DELETE
    QString url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int timeoutSeconds = 0;         // 0: the installation's setting
    int connectTimeoutSeconds = 0;  // 0: the installation's setting
    QString downloadToFile;         // when set, the body is written there
    bool http10 = false;            // speak HTTP/1.0 (peers that expect it)
    // The most of the answer's body that is read, in memory or to the file;
    // a longer answer fails. 0: the installation's setting (4 MiB).
    qint64 maxReplyBytes = 0;
};

// The cap of an answer when neither the request nor the settings name one.
inline constexpr qint64 kDefaultMaxReplyBytes = qint64(4) * 1024 * 1024;
// The installation's cap of an answer ("Http/MaxReplyBytes").
qint64 MaxReplyBytes();

// The cap of a download of a program file (larger than any service answer).
inline constexpr qint64 kProgramDownloadBytes = qint64(256) * 1024 * 1024;

struct Response {
    bool ok = false;       // transport worked and status is 2xx
    long status = 0;       // HTTP status (0 when no answer)
    QByteArray body;       // answer body (also on a non-2xx, for diagnostics; empty when the transfer failed)
    QList<QPair<QByteArray, QByteArray>> headers;
    QString error;         // why it failed, for the user
    bool cancelled = false;  // the user cancelled the wait
    bool tooLarge = false;   // the answer passed the request's cap
    QByteArray header(const QByteArray &name) const;
};

Response Send(const Request &request);
Response Get(const QString &url, int timeoutSeconds = 0);
Response Post(const QString &url, const QByteArray &body, const QByteArray &contentType,
              const QList<QPair<QByteArray, QByteArray>> &headers = {});

// Percent-encodes one query value.
QString Encode(const QString &value);

}  // namespace Http

namespace Smtp {

struct Attachment {
    QString filePath;
    QString name;  // shown name; defaults to the file's name
};

struct Message {
    QString server;
    int port = 465;
    bool ssl = true;  // implicit TLS on 465, STARTTLS otherwise when true
    QString user;
    QString password;  // never logged
    QString from;
    QString fromName;
    QStringList to;
    // A display name written directly before the one receiver's address.
    QString toName;
    QStringList cc;
    QString subject;
    QString body;
    bool html = false;
    QList<Attachment> attachments;
    int timeoutSeconds = 60;
    int connectTimeoutSeconds = 15;
    // The longest wait for any one answer of the server (its greeting
    // included) and for any progress of the upload.
    int responseTimeoutSeconds = 60;
    // A certificate authority file trusted besides the system's (a shop's own
    // mail server); empty: the system's alone.
    QString caFile;
};

struct Result {
    bool ok = false;
    QString error;
    bool cancelled = false;  // the user cancelled the wait
};

// Builds the MIME text of a message (exposed for tests).
QByteArray BuildMime(const Message &m, const QByteArray &boundary = "=_garnavo_boundary_");
Result Send(const Message &m);

}  // namespace Smtp
