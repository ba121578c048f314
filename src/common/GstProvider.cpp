#include "common/GstProvider.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "common/HttpClient.h"
#include "common/Settings.h"

namespace GstProvider {

namespace {

QString member(const QJsonObject &o, const char *name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return {};
}

bool parseObject(const QByteArray &body, QJsonObject &out)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    out = doc.object();
    return true;
}

}  // namespace

SearchResult Search(const QString &gstin)
{
    SearchResult r;
    QString base = Settings::text(QStringLiteral("GstProvider/BaseUrl")).trimmed();
    if (base.isEmpty()) {
        r.error = QStringLiteral("The GST provider's address is not set in the settings.");
        return r;
    }
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);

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
    QJsonObject tokenObj;
    if (!parseObject(tr.body, tokenObj)) {
        r.error = QStringLiteral("The GST provider's token answer could not be read.");
        return r;
    }
    const QString accessToken = member(tokenObj, "access_token");

    Http::Request search;
    search.method = QStringLiteral("GET");
    search.url = base + QStringLiteral("/enriched/commonapi/search?action=TP&gstin=") + Http::Encode(gstin);
    search.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer" + accessToken.toUtf8()}};
    const Http::Response sr = Http::Send(search);
    if (!sr.ok) {
        r.error = sr.error.isEmpty() ? QStringLiteral("The GST provider refused the search.") : sr.error;
        return r;
    }
    QJsonObject answer;
    if (!parseObject(sr.body, answer)) {
        r.error = QStringLiteral("The GST provider's answer could not be read.");
        return r;
    }
    r.ok = true;
    const QJsonValue success = answer.value(QStringLiteral("success"));
    r.found = success.isBool() ? success.toBool() : success.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    if (!r.found)
        return r;
    if (!answer.value(QStringLiteral("result")).isObject()) {
        r.ok = false;
        r.found = false;
        r.error = QStringLiteral("The GST provider's answer has no taxpayer details.");
        return r;
    }
    const QJsonObject res = answer.value(QStringLiteral("result")).toObject();
    const QJsonObject addr = res.value(QStringLiteral("pradr")).toObject().value(QStringLiteral("addr")).toObject();
    Taxpayer &t = r.taxpayer;
    t.gstin = member(res, "gstin");
    t.tradeNam = member(res, "tradeNam");
    t.lgnm = member(res, "lgnm");
    t.ctj = member(res, "ctj");
    t.dty = member(res, "dty");
    t.ctb = member(res, "ctb");
    t.bnm = member(addr, "bnm");
    t.st = member(addr, "st");
    t.dst = member(addr, "dst");
    t.stcd = member(addr, "stcd");
    t.pncd = member(addr, "pncd");
    return r;
}

QString VerificationText(const Taxpayer &t)
{
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("Firm Name : ") + t.tradeNam + cr + QStringLiteral("City : ") + t.ctj + cr +
           QStringLiteral("Contact Person : ") + t.lgnm + cr + QStringLiteral("Address : ") + t.bnm + cr +
           QStringLiteral("Address2 : ") + t.st + cr + QStringLiteral("State : ") + t.stcd + cr +
           QStringLiteral("Pin Code : ") + t.pncd + cr + QStringLiteral("GST Type : ") + t.dty + cr +
           QStringLiteral("Firm Type : ") + t.ctb + cr + cr + cr + QStringLiteral("GST No. Verification is completed successfully");
}

}  // namespace GstProvider
