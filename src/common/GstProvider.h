#pragma once
// The GST provider's taxpayer search: a token request, then a search by
// GSTIN. Host and credentials are installation settings ("GstProvider/...").
// A transport failure or a provider error comes back as an error text; it is
// shown to the user and never taken as taxpayer data.

#include <QtCore/QString>

namespace GstProvider {

struct Taxpayer {
    QString gstin, tradeNam, lgnm, ctj, bnm, st, dst, stcd, pncd, dty, ctb;
};

struct SearchResult {
    bool ok = false;      // the provider answered (an error otherwise)
    bool found = false;   // its answer's success was true
    QString error;        // why the look-up failed (not ok)
    Taxpayer taxpayer;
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
};
TrackResult ReturnTrack(const QString &gstin, const QString &financialYear);

// The verification message: the registered details, line by line.
QString VerificationText(const Taxpayer &t);

}  // namespace GstProvider
