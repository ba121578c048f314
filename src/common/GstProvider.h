#pragma once
// The GST provider's web API: every call is a token request, then one
// business request (taxpayer search, e-invoice, e-way bill). Host and the
// application's credentials are installation settings ("GstProvider/...");
// the address must be https (an address of this machine excepted), as the
// credentials travel in request headers.
// A transport failure, a status that is not 2xx, a timeout or an answer that
// is not a JSON object comes back as an error text; it is shown to the user
// and never taken as the provider's data. The company's own login travels
// only in its request headers: it is never logged or shown.

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>

#include "common/JsonValue.h"

namespace GstProvider {

// The token of one press. A token answer without "access_token" gives an
// empty token and still counts as answered: the business request then goes
// out with "Bearer" alone and the provider's refusal comes back in its
// answer.
struct Token {
    bool ok = false;
    QString error;  // why no answer could be read (not ok)
    QString token;
    bool cancelled = false;  // the user's own Cancel of the wait
};
Token GetToken();

// The answer to a business request, read as a JSON object.
struct Answer {
    bool ok = false;
    QString error;     // transport failure or unreadable answer (not ok)
    JsonValue object;  // the answer's dictionary (ok)
    bool cancelled = false;  // the user's own Cancel of the wait
};

// Posts the document text (UTF-8) to the provider's base address followed by
// the path, with the headers Content-Type, the user name header (its name
// given), password, gstin (gCompanyGSTIN), requestid and Authorization
// ("Bearer" and the token, no blank), in that order.
Answer PostRequest(const QString &path, const QByteArray &userNameHeader, const QString &userName,
                   const QString &password, const QString &document, const QString &token);

// The request id of a moment: day, month, hour (00-23), minute, second.
QString RequestId(const QDateTime &at);

// True only when the answer's "success" is the JSON value true and its
// "message" is exactly the operation's success text.
bool Succeeded(const JsonValue &answer, const QString &successText);

// A value of the answer's "result" as text: numbers in their plain form.
QString ResultText(const JsonValue &answer, const QString &key);

struct Taxpayer {
    QString gstin, tradeNam, lgnm, ctj, bnm, st, dst, stcd, pncd, dty, ctb;
};

struct SearchResult {
    bool ok = false;      // the provider answered (an error otherwise)
    bool found = false;   // its answer's success was true
    QString error;        // why the look-up failed (not ok)
    Taxpayer taxpayer;
    bool cancelled = false;  // the user's own Cancel of the wait
};

// Requests a token and searches the GSTIN (sent as given).
SearchResult Search(const QString &gstin);

// The return-tracking request for a GSTIN and a financial year ("2024-25"):
// the token request, then the filing entries, sent with "Bearer", a blank and
// the token. ok is false (with the error) when a request fails, the answer is
// not 2xx or the token answer cannot be read; body is the tracking answer.
struct TrackResult {
    bool ok = false;
    QString error;
    QByteArray body;
    bool cancelled = false;  // the user's own Cancel of the wait
};
TrackResult ReturnTrack(const QString &gstin, const QString &financialYear);

// The verification message: the registered details, line by line.
QString VerificationText(const Taxpayer &t);

}  // namespace GstProvider
