#pragma once
// Small web services over the program's HTTP transport: the text of a GET,
// a download to a file, and the multipart/form-data upload of one file (the
// request is built byte for byte as the maker's service expects it).

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <stdexcept>

#include "common/HttpClient.h"

// A web request that failed: no connection, a time-out, a certificate
// error, or an answer that is not 2xx; or one the user cancelled. Carries
// the transport's text, which names the service and what happened.
class WebError : public std::runtime_error {
public:
    WebError(long status, const QString &text, bool cancelled = false);
    // The failure of a response that is not ok.
    explicit WebError(const Http::Response &r, const QString &before = {});
    long status() const { return m_status; }  // 0 when no answer came
    QString text() const { return m_text; }
    bool cancelled() const { return m_cancelled; }  // the user's own Cancel

private:
    long m_status;
    QString m_text;
    bool m_cancelled;
};

// The body of the answer to a GET of the URL, read as UTF-8. Throws WebError
// when the request fails or the answer is not 2xx: an error page is never
// handed back as if it were the answer.
QString HttpGetText(const QString &url);

// Fetches the URL into the file. False when the download failed (among them
// an answer longer than maxBytes; 0: the installation's cap of an answer);
// then a file already at the path is left as it was and no partial file is
// left behind.
bool DownloadUrlFile(const QString &url, const QString &filePath, qint64 maxBytes = 0);

struct UrlParts {
    QString Scheme;   // before "://", empty when none
    QString Host;     // the host name (with ":port" when the URL has no path)
    int Port = 0;     // the port written in the URL, 0 when none
    QString UrlPath;  // from the first "/" after the host up to the first "?"
    QString Query;    // after that "?"
};

UrlParts SplitUrl(const QString &url);

// A boundary of that many random capital letters, small letters and digits.
QString MakeBoundary(int length);

// The whole HTTP/1.0 POST request carrying one file as multipart/form-data:
// request line, Host, Content-Type with the boundary, Content-Length, a blank
// line and the body. The callers pass the field "myfile" and the type
// "application/octet-stream". The boundary is drawn fresh unless given.
QByteArray BuildUploadRequest(const QByteArray &fileContent, const UrlParts &url, const QString &fieldName,
                              const QString &fileName, const QString &contentType,
                              const QByteArray &boundary = QByteArray());

// Sends a request made by BuildUploadRequest to the URL's host over HTTPS
// when the URL says https, else HTTP, with the same boundary, headers and
// body, and gives the answer.
Http::Response SendUploadRequest(const UrlParts &url, const QByteArray &request);

// The whole content of a file. A file that does not exist throws
// std::runtime_error ("File not found", error 53) to the caller; a file that
// exists but can't be read shows its error under the title "ERROR" and gives
// empty content.
QByteArray ReadFileBytes(const QString &path);
