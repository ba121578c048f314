#pragma once
// The maker's web service: release notes, the update request, the help
// videos and the watch-video report. Every request is a GET of
// <MakerServiceBase>/test/json.php?type=...&... with each value
// percent-encoded. The answer is "null" (nothing to give) or JSON; callers
// treat no connection, an unreachable service and an unreadable answer alike.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <optional>

#include "common/JsonValue.h"

class Db;

namespace MakerService {

using Query = QList<QPair<QString, QString>>;

// Does the computer report a working connection? Under test the answer is
// scripted (offline unless a test says otherwise).
bool IsOnline();
void SetOnlineForTest(std::optional<bool> online);

// The request address, or empty when no service is configured.
QString Url(const QString &type, const Query &more);
// Sends one request; the answer text, or nothing on any failure.
std::optional<QString> Get(const QString &type, const Query &more);

// One-record answers come as an array holding one object: every bracket is
// removed and the first object of what remains is read.
QString RemoveBrackets(const QString &answer);
// The first object of the text (what follows it is not read), or nothing.
std::optional<JsonValue> FirstObject(const QString &text);

// The dealer's partner number: Develop.ON10 of the first row (0 when empty).
qint64 PartnerNumber();

struct ReleaseRecord {
    QString title, whatsnew, version, notification, jpgfilename;
    double askupdate = 0;
    double version1 = 0;
};
std::optional<ReleaseRecord> ParseRelease(const QString &answer);

// The videos offered after login: MainVideos gets the first video of the
// answer (nothing for "null"). The table is replaced only once the answer
// has been read, in one transaction. False when nothing was changed.
bool RefreshMainVideos(Db &package, qint64 partnerId);
// The help-video list: VideosLink refilled from the answer, likewise.
bool RefreshVideosLink(Db &package, qint64 partnerId);

}  // namespace MakerService
