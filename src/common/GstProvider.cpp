/*
 * Sends requests to the GST provider over HTTP and turns the replies into result structs whose ok
 * flag, error text and cancelled mark tell the caller how it went. Search and ReturnTrack follow a
 * fixed order: the base address is read from the settings, GetToken fetches a token, then the
 * business request carries it, and the first step that fails ends the call with its error.
 * PostRequest instead takes a token its caller already holds. Nothing is kept between calls, so
 * each one reads the settings afresh.
 */
#include "common/GstProvider.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QUrl>

#include "common/Facades.h"
#include "common/HttpClient.h"
#include "common/Settings.h"
#include "common/globals.h"
#include "common/modJson.h"

namespace GstProvider {

namespace {

// Reads one field as text whichever scalar type it came in, so a PIN code sent as the number
// 400001 gives the same "400001" as the string form. A missing field, null, array or object gives
// an empty string.
QString member(const QJsonObject &o, const char *name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.isString())
        return v.toString();
    // With 15 significant digits a whole number of up to 15 digits prints without an exponent; one
    // of 16 digits, such as 1234567890123456, would come out as 1.23456789012346e+15.
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return {};
}

// Qt's reader refuses nesting past its own limit (DeepNesting) with a
// message of its own.
constexpr qsizetype kMaxTaxpayerText = 200;

// Writes out only on success and why only on failure, so a caller must test the return value
// before using either. Both pointers and references must be real: why is written without a null
// test.
bool parseObject(const QByteArray &body, QJsonObject &out, QString *why)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    // Two different failures meet here. Broken text has an error from Qt, while a well-formed
    // array such as [1] parses without one and needs the wording of its own given below.
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        *why = err.error != QJsonParseError::NoError ? err.errorString() : QStringLiteral("it is no JSON object");
        return false;
    }
    out = doc.object();
    return true;
}

// Why the taxpayer details of a search answer cannot go into the account
// or company boxes (empty when they can): the GSTIN and PIN code in their
// forms, every other text of a sane length. The answer comes from outside.
QString taxpayerProblem(const Taxpayer &t)
{
    // Exactly `size` ASCII digits (and letters, when asked).
    const auto plain = [](const QString &s, qsizetype size, bool lettersToo) {
        if (s.size() != size)
            return false;
        for (const QChar c : s) {
            // The ranges are compared by hand because QChar's own digit and letter tests also
            // accept characters of other scripts, which would break the ASCII-only form.
            const char16_t u = c.unicode();
            const bool digit = u >= u'0' && u <= u'9';
            const bool letter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
            if (!digit && !(lettersToo && letter))
                return false;
        }
        return true;
    };
    // The message tells the length of the refused value and leaves the value itself out, so a very
    // long answer cannot flood the message box. The length is grouped in the English manner: 1234
    // shows as 1,234.
    const auto refusal = [](const char *what, const QString &value, const char *form) {
        return QStringLiteral("The GST provider's answer cannot be used: its %1 is not %2 (%3 characters given).")
            .arg(QLatin1String(what), QLatin1String(form), QLocale(QLocale::English).toString(value.size()));
    };
    // The GSTIN is required: an empty one fails on its size.
    if (!plain(t.gstin, 15, true))
        return refusal("GSTIN", t.gstin, "15 letters and digits");
    // The PIN code is optional, so an empty one passes; "40001" is refused with 5 characters
    // given.
    if (!t.pncd.isEmpty() && !plain(t.pncd, 6, false))
        return refusal("PIN code", t.pncd, "6 digits");
    // The table holds pointers into t, so no text is copied. Its order decides which field is
    // reported when several are too long, as the loop stops at the first.
    const std::pair<const char *, const QString *> texts[] = {
        {"trade name", &t.tradeNam}, {"legal name", &t.lgnm}, {"jurisdiction", &t.ctj}, {"building", &t.bnm}, {"street", &t.st},
        {"district", &t.dst},        {"state", &t.stcd},      {"taxpayer type", &t.dty}, {"constitution", &t.ctb}};
    for (const auto &[what, value] : texts)
        if (value->size() > kMaxTaxpayerText)
            return refusal(what, *value, "a text of up to 200 characters");
    return {};
}

}  // namespace

namespace {

// The provider's address from the settings, without a trailing "/", or an
// error. The application secret and the company's login travel in request
// headers, so the address must be https (a loopback address excepted).
QString gstProviderBase(QString *error)
{
    QString base = Settings::text(QStringLiteral("GstProvider/BaseUrl")).trimmed();
    // The request paths begin with "/", so all trailing slashes go, not just one. A setting made
    // of slashes alone ends up empty and is caught by the next test.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty()) {
        *error = QStringLiteral("The GST provider's address is not set in the settings.");
        return {};
    }
    const QUrl url(base);
    const QString host = url.host();
    // QUrl gives an IPv6 host without its square brackets, so "::1" also matches an address
    // written with them.
    const bool loopback = host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") ||
                          host == QLatin1String("::1");
    // An address typed without a scheme is refused here too, since its scheme is neither https nor
    // http.
    if (url.scheme() != QLatin1String("https") && !(url.scheme() == QLatin1String("http") && loopback)) {
        *error = QStringLiteral("The GST provider's address must begin with https://.");
        return {};
    }
    return base;
}

}  // namespace

Token GetToken()
{
    Token t;
    // The reason for an empty base is written straight into the result, so the early return
    // already carries its error.
    const QString base = gstProviderBase(&t.error);
    if (base.isEmpty())
        return t;
    Http::Request token;
    token.method = QStringLiteral("POST");
    token.url = base + QStringLiteral("/gsp/authenticate?grant_type=token");
    token.headers = {{"gspappid", Settings::text(QStringLiteral("GstProvider/AppId")).toUtf8()},
                     {"gspappsecret", Settings::text(QStringLiteral("GstProvider/AppSecret")).toUtf8()},
                     {"Content-Type", "application/x-www-form-urlencoded"},
                     {"User-Agent", "Firefox 3.6.4"}};
    const Http::Response tr = Http::Send(token);
    if (!tr.ok) {
        // The HTTP layer's own error text is preferred; the general sentence serves only when that
        // is empty. The cancelled mark is passed on so that callers can tell the user's Cancel
        // from a real failure.
        t.error = tr.error.isEmpty() ? QStringLiteral("The GST provider refused the token request.") : tr.error;
        t.cancelled = tr.cancelled;
        return t;
    }
    QString why;
    const JsonValue answer = JsonParse(QString::fromUtf8(tr.body), &why);
    if (!answer.isDictionary()) {
        t.error = QStringLiteral("The GST provider's token answer could not be read: %1.").arg(why.isEmpty() ? QStringLiteral("it is no JSON object") : why);
        return t;
    }
    t.ok = true;
    t.token = answer[QStringLiteral("access_token")].toString();
    return t;
}

// An ok result means only that the reply was a JSON object. Whether the provider carried out the
// operation is a separate question, which Succeeded answers from the returned object.
Answer PostRequest(const QString &path, const QByteArray &userNameHeader, const QString &userName,
                   const QString &password, const QString &document, const QString &token)
{
    Answer a;
    const QString base = gstProviderBase(&a.error);
    if (base.isEmpty())
        return a;
    Http::Request rq;
    rq.method = QStringLiteral("POST");
    rq.url = base + path;
    rq.headers = {{"Content-Type", "application/json"},
                  {userNameHeader, userName.toUtf8()},
                  {"password", password.toUtf8()},
                  {"gstin", gCompanyGSTIN.toUtf8()},
                  {"requestid", RequestId(Clock::now()).toUtf8()},
                  {"Authorization", "Bearer" + token.toUtf8()}};
    rq.body = document.toUtf8();
    const Http::Response r = Http::Send(rq);
    if (!r.ok) {
        a.error = r.error.isEmpty() ? QStringLiteral("The GST provider did not answer.") : r.error;
        a.cancelled = r.cancelled;
        return a;
    }
    QString why;
    a.object = JsonParse(QString::fromUtf8(r.body), &why);
    if (!a.object.isDictionary()) {
        a.error = QStringLiteral("The GST provider's answer could not be read: %1.").arg(why.isEmpty() ? QStringLiteral("it is no JSON object") : why);
        // A reply that parsed to something other than a dictionary, such as an array, is dropped,
        // so a failed Answer hands on no data.
        a.object = JsonValue();
        return a;
    }
    a.ok = true;
    return a;
}

// Each part is padded to two digits, so the id has ten: 5 March, 14:07:09 gives "0503140709".
QString RequestId(const QDateTime &at)
{
    return at.toString(QStringLiteral("ddMMHHmmss"));
}

// The text "true" or the number 1 does not count as success here, and the message is compared with
// case. Search reads its own success flag more loosely.
bool Succeeded(const JsonValue &answer, const QString &successText)
{
    const JsonValue success = answer[QStringLiteral("success")];
    const JsonValue message = answer[QStringLiteral("message")];
    return success.isBool() && success.toBool() && message.isString() && message.toString() == successText;
}

QString ResultText(const JsonValue &answer, const QString &key)
{
    return answer[QStringLiteral("result")][key].toString();
}

// The result has three outcomes: ok false with an error; ok true and found false when the provider
// answered without success; both true with the taxpayer filled in and checked.
SearchResult Search(const QString &gstin)
{
    SearchResult r;
    const QString base = gstProviderBase(&r.error);
    if (base.isEmpty())
        return r;
    const Token tok = GetToken();
    if (!tok.ok) {
        r.error = tok.error;
        r.cancelled = tok.cancelled;
        return r;
    }
    const QString accessToken = tok.token;

    Http::Request search;
    search.method = QStringLiteral("GET");
    search.url = base + QStringLiteral("/enriched/commonapi/search?action=TP&gstin=") + Http::Encode(gstin);
    search.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer" + accessToken.toUtf8()}};
    const Http::Response sr = Http::Send(search);
    if (!sr.ok) {
        r.error = sr.error.isEmpty() ? QStringLiteral("The GST provider refused the search.") : sr.error;
        r.cancelled = sr.cancelled;
        return r;
    }
    QJsonObject answer;
    QString why;
    if (!parseObject(sr.body, answer, &why)) {
        r.error = QStringLiteral("The GST provider's answer could not be read: %1.").arg(why);
        return r;
    }
    // Set before the success flag is read, because an unsuccessful search is still an answer and
    // not an error.
    r.ok = true;
    const QJsonValue success = answer.value(QStringLiteral("success"));
    // Accepts the JSON value true or the text "true" in any case. A number, null or missing flag
    // reads as empty text and so counts as not found.
    r.found = success.isBool() ? success.toBool() : success.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    if (!r.found)
        return r;
    // Success without a result object leaves nothing to fill in, so both flags set above are taken
    // back.
    if (!answer.value(QStringLiteral("result")).isObject()) {
        r.ok = false;
        r.found = false;
        r.error = QStringLiteral("The GST provider's answer has no taxpayer details.");
        return r;
    }
    const QJsonObject res = answer.value(QStringLiteral("result")).toObject();
    // A missing "pradr" or "addr" gives an empty object rather than a failure, so the address
    // fields are then empty, which taxpayerProblem allows.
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
    const QString problem = taxpayerProblem(t);
    if (!problem.isEmpty()) {
        // The whole result is replaced, not just its flags, so none of the refused details reach
        // the caller. The problem text is a string of its own and survives the reset.
        r = SearchResult{};
        r.error = problem;
    }
    return r;
}

TrackResult ReturnTrack(const QString &gstin, const QString &financialYear)
{
    TrackResult r;
    const QString base = gstProviderBase(&r.error);
    if (base.isEmpty())
        return r;
    const Token token = GetToken();
    if (!token.ok) {
        r.error = token.error;
        r.cancelled = token.cancelled;
        return r;
    }
    const QString accessToken = token.token;

    Http::Request track;
    track.method = QStringLiteral("GET");
    track.url = base + QStringLiteral("/enriched/commonapi/returns?action=RETTRACK&gstin=") + Http::Encode(gstin) +
                QStringLiteral("&fy=") + Http::Encode(financialYear);
    track.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + accessToken.toUtf8()}};
    const Http::Response answer = Http::Send(track);
    if (!answer.ok) {
        r.error = answer.error.isEmpty() ? QStringLiteral("The GST provider refused the return-tracking request.")
                                         : answer.error;
        r.cancelled = answer.cancelled;
        return r;
    }
    r.ok = true;
    // The body is handed on as received; reading it as JSON is left to the caller, so ok does not
    // vouch for its content.
    r.body = answer.body;
    return r;
}

// Lines are parted by a carriage return alone, and a label stays even when its field is empty. The
// closing sentence is added whatever t holds, so the text belongs only after a Search that came
// back both ok and found.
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
