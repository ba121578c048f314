#include "common/modWeb.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include "common/Facades.h"

WebError::WebError(long status, const QString &text, bool cancelled)
    : std::runtime_error(text.toStdString()), m_status(status), m_text(text), m_cancelled(cancelled)
{
}

WebError::WebError(const Http::Response &r, const QString &before)
    : WebError(r.status, before + (r.error.isEmpty() ? QStringLiteral("The web request failed.") : r.error), r.cancelled)
{
}

QString HttpGetText(const QString &url)
{
    Http::Request rq;
    rq.method = QStringLiteral("GET");
    rq.url = url;
    const Http::Response r = Http::Send(rq);
    if (!r.ok)
        throw WebError(r);
    return QString::fromUtf8(r.body);
}

bool DownloadUrlFile(const QString &url, const QString &filePath, qint64 maxBytes)
{
    Http::Request rq;
    rq.url = url;
    rq.downloadToFile = filePath;
    rq.maxReplyBytes = maxBytes;
    return Http::Send(rq).ok;
}

UrlParts SplitUrl(const QString &url)
{
    UrlParts parts;
    QString rest = url;
    const int sep = url.indexOf(QLatin1String("://"));
    if (sep >= 0) {
        parts.Scheme = url.left(sep);
        rest = url.mid(sep + 3);
    }
    const int colon = rest.indexOf(QLatin1Char(':'));
    const int slash = rest.indexOf(QLatin1Char('/'));
    if (colon >= 0 && slash >= 0 && colon < slash) {
        parts.Host = rest.left(colon);
        bool ok = false;
        const int port = rest.mid(colon + 1, slash - colon - 1).toInt(&ok);
        if (ok && port > 0 && port <= 65535)
            parts.Port = port;
    } else if (slash < 0) {
        parts.Host = rest;
        parts.UrlPath = QStringLiteral("/");
        return parts;
    } else {
        parts.Host = rest.left(slash);
    }
    const QString path = rest.mid(slash);
    const int q = path.indexOf(QLatin1Char('?'));
    if (q >= 0) {
        parts.UrlPath = path.left(q);
        parts.Query = path.mid(q + 1);
    } else {
        parts.UrlPath = path;
    }
    return parts;
}

QString MakeBoundary(int length)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    out.reserve(qMax(0, length));
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(62)]);
    return out;
}

namespace {

// A name inside the quotes of Content-Disposition: a quote or a line break
// would end the header early, so they can't pass.
QByteArray headerSafe(const QString &text)
{
    QByteArray b = text.toUtf8();
    for (char &c : b)
        if (c == '"' || c == '\r' || c == '\n')
            c = '_';
    return b;
}

}  // namespace

QByteArray BuildUploadRequest(const QByteArray &fileContent, const UrlParts &url, const QString &fieldName,
                              const QString &fileName, const QString &contentType, const QByteArray &boundary)
{
    const QByteArray b = boundary.isEmpty() ? MakeBoundary(32).toLatin1() : boundary;
    QByteArray body;
    body.reserve(fileContent.size() + 256);
    body += "--" + b + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + headerSafe(fieldName) + "\"; filename=\"" +
            headerSafe(fileName) + "\"\r\n";
    body += "Content-Type: " + headerSafe(contentType) + "\r\n";
    body += "\r\n";
    body += fileContent;
    body += "\r\n";
    body += "--" + b + "--";

    QByteArray req;
    req.reserve(body.size() + 256);
    req += "POST " + url.UrlPath.toUtf8() + "?" + url.Query.toUtf8() + " HTTP/1.0\r\n";
    req += "Host: " + url.Host.toUtf8() + "\r\n";
    req += "Content-Type: multipart/form-data, boundary=" + b + "\r\n";
    req += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    req += "\r\n";
    req += body;
    return req;
}

Http::Response SendUploadRequest(const UrlParts &url, const QByteArray &request)
{
    const int headEnd = request.indexOf("\r\n\r\n");
    Http::Request rq;
    rq.method = QStringLiteral("POST");
    rq.http10 = true;
    const bool https = url.Scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    rq.url = (https ? QStringLiteral("https://") : QStringLiteral("http://")) + url.Host +
             (url.Port > 0 ? QStringLiteral(":%1").arg(url.Port) : QString()) + url.UrlPath + QLatin1Char('?') +
             url.Query;
    if (headEnd < 0) {
        Http::Response bad;
        bad.error = QStringLiteral("The upload request is not complete.");
        return bad;
    }
    const QList<QByteArray> lines = request.left(headEnd).split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.toLower().startsWith("content-type:"))
            rq.headers.append({"Content-Type", line.mid(13).trimmed()});
    }
    // curl adds an Accept header of its own; the service never got one.
    rq.headers.append({"Accept", QByteArray()});
    rq.body = request.mid(headEnd + 4);
    return Http::Send(rq);
}

QByteArray ReadFileBytes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw std::runtime_error("File not found");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        MsgBox::Show(f.errorString(), MsgBox::vbCritical, QStringLiteral("ERROR"));
        return QByteArray();
    }
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        MsgBox::Show(f.errorString(), MsgBox::vbCritical, QStringLiteral("ERROR"));
        return QByteArray();
    }
    return data;
}
