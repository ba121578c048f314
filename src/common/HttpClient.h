#pragma once
// Web and mail transports on libcurl. Every request has a timeout; an answer
// that is not 2xx, a timeout or a certificate error is a failure, reported as
// such (never handed back as if it were the body).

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
};

struct Response {
    bool ok = false;       // transport worked and status is 2xx
    long status = 0;       // HTTP status (0 when no answer)
    QByteArray body;       // answer body (also on a non-2xx, for diagnostics)
    QList<QPair<QByteArray, QByteArray>> headers;
    QString error;         // why it failed, for the user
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
    // A certificate authority file trusted besides the system's (a shop's own
    // mail server); empty: the system's alone.
    QString caFile;
};

struct Result {
    bool ok = false;
    QString error;
};

// Builds the MIME text of a message (exposed for tests).
QByteArray BuildMime(const Message &m, const QByteArray &boundary = "=_garnavo_boundary_");
Result Send(const Message &m);

}  // namespace Smtp
