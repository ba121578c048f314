/*
 * Fetches the filing entries of a GSTIN for one financial year: the base address is read and
 * checked, a token is requested, and a GET request carrying that token brings back the entries.
 * Each step needs the one before it, and the first failure returns at once with its reason in
 * error and ok still false. Settings are read and a new token is requested on each call.
 */
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrl>

#include "common/GstProvider.h"
#include "common/HttpClient.h"
#include "common/Settings.h"

namespace GstProvider {

namespace GstProviderReturnsParts {

// The provider's address from the settings; the application secret travels
// in a header, so the address must be https (a loopback address excepted).
QString baseUrl(QString *error)
{
    QString base = Settings::text(QStringLiteral("GstProvider/BaseUrl")).trimmed();
    // A doubled slash would otherwise arise where the paths, which begin with "/", are joined on.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty()) {
        *error = QStringLiteral("The GST provider's address is not set in the settings.");
        return {};
    }
    const QUrl url(base);
    const QString host = url.host();
    const bool loopback = host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") ||
                          host == QLatin1String("::1");
    // Plain http passes only together with a loopback host; https passes with any host.
    if (url.scheme() != QLatin1String("https") && !(url.scheme() == QLatin1String("http") && loopback)) {
        *error = QStringLiteral("The GST provider's address must begin with https://.");
        return {};
    }
    return base;
}

}  // namespace GstProviderReturnsParts

TrackResult ReturnTrack(const QString &gstin, const QString &financialYear)
{
    TrackResult r;
    const QString base = GstProviderReturnsParts::baseUrl(&r.error);
    if (base.isEmpty())
        return r;
    Http::Request token;
    token.method = QStringLiteral("POST");
    token.url = base + QStringLiteral("/gsp/authenticate?grant_type=token");
    token.headers = {{"gspappid", Settings::text(QStringLiteral("GstProvider/AppId")).toUtf8()},
                     {"gspappsecret", Settings::text(QStringLiteral("GstProvider/AppSecret")).toUtf8()},
                     {"Content-Type", "application/x-www-form-urlencoded"},
                     {"User-Agent", "Firefox 3.6.4"}};
    const Http::Response tr = Http::Send(token);
    if (!tr.ok) {
        r.error = tr.error.isEmpty() ? QStringLiteral("The GST provider refused the token request.") : tr.error;
        return r;
    }
    const QJsonDocument tokenDoc = QJsonDocument::fromJson(tr.body);
    // Broken text gives a null document and an array gives a document that is no object, so this
    // one test refuses both.
    if (!tokenDoc.isObject()) {
        r.error = QStringLiteral("The GST provider's token answer could not be read.");
        return r;
    }
    // A missing token is sent empty: the provider's answer then says why.
    const QString accessToken = tokenDoc.object().value(QStringLiteral("access_token")).toString();

    Http::Request track;
    track.method = QStringLiteral("GET");
    // The GSTIN and the year go through Http::Encode one by one, before they are joined, so the
    // "&" and "=" of the query itself stay as they are.
    track.url = base + QStringLiteral("/enriched/commonapi/returns?action=RETTRACK&gstin=") + Http::Encode(gstin) +
                QStringLiteral("&fy=") + Http::Encode(financialYear);
    track.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + accessToken.toUtf8()}};
    const Http::Response answer = Http::Send(track);
    if (!answer.ok) {
        r.error = answer.error.isEmpty() ? QStringLiteral("The GST provider refused the return-tracking request.")
                                         : answer.error;
        return r;
    }
    // Reached only after both requests came back ok. The body is not parsed here, so even an empty
    // one counts as an answer.
    r.ok = true;
    r.body = answer.body;
    return r;
}

}  // namespace GstProvider
