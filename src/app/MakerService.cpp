#include "app/MakerService.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <QtSql/QSqlQuery>

#include "app/AppSettings.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/HttpClient.h"
#include "common/globals.h"
#include "common/modJson.h"
#include "common/modWeb.h"

namespace MakerService {

namespace {
std::optional<bool> g_online;
const QString kSoftware = QStringLiteral("garnavo");
}  // namespace

void SetOnlineForTest(std::optional<bool> online)
{
    g_online = online;
}

bool IsOnline()
{
    if (g_online)
        return *g_online;
    if (Facades::testMode())
        return false;
    // Online: an interface other than the loopback that is up, running and
    // has an address. Read from the system directly, so the program needs no
    // network library of its own to start.
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool online = false;
    for (const ifaddrs *i = list; i && !online; i = i->ifa_next) {
        const unsigned f = i->ifa_flags;
        if (!(f & IFF_UP) || !(f & IFF_RUNNING) || (f & IFF_LOOPBACK) || !i->ifa_addr)
            continue;
        const int family = i->ifa_addr->sa_family;
        online = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return online;
}

QString Url(const QString &type, const Query &more)
{
    const QString base = AppSettings::MakerServiceBase();
    if (base.isEmpty())
        return {};
    QString url = base + QStringLiteral("/test/json.php?type=") + Http::Encode(type);
    for (const auto &kv : more)
        url += QLatin1Char('&') + kv.first + QLatin1Char('=') + Http::Encode(kv.second);
    return url;
}

std::optional<QString> Get(const QString &type, const Query &more)
{
    const QString url = Url(type, more);
    if (url.isEmpty())
        return std::nullopt;
    try {
        return HttpGetText(url);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString RemoveBrackets(const QString &answer)
{
    QString s = answer;
    s.remove(QLatin1Char('['));
    s.remove(QLatin1Char(']'));
    return s;
}

std::optional<JsonValue> FirstObject(const QString &text)
{
    JsonValue v = JsonParse(text);
    if (!v.isDictionary())
        return std::nullopt;
    return v;
}

qint64 PartnerNumber()
{
    try {
        QSqlQuery q = gPackageDb.query(QStringLiteral("SELECT ON10 FROM Develop ORDER BY rowid LIMIT 1"));
        if (q.next())
            return q.value(0).toLongLong();
    } catch (...) {
    }
    return 0;
}

std::optional<ReleaseRecord> ParseRelease(const QString &answer)
{
    const auto o = FirstObject(RemoveBrackets(answer));
    if (!o)
        return std::nullopt;
    ReleaseRecord r;
    const JsonValue &v = *o;
    r.title = v["title"].toString();
    r.whatsnew = v["whatsnew"].toString();
    r.version = v["version"].toString();
    r.notification = v["notification"].toString();
    r.jpgfilename = v["jpgfilename"].toString();
    r.askupdate = v["askupdate"].toDouble();
    r.version1 = v["version1"].toDouble();
    return r;
}

bool RefreshMainVideos(Db &package, qint64 partnerId)
{
    const auto answer = Get(QStringLiteral("displayvideolinks"),
                            {{QStringLiteral("software"), kSoftware}, {QStringLiteral("partnerid"), QString::number(partnerId)}});
    if (!answer)
        return false;
    std::optional<JsonValue> video;
    if (*answer != QLatin1String("null")) {
        video = FirstObject(RemoveBrackets(*answer));
        if (!video)
            return false;  // an unreadable answer keeps the videos of the last refresh
    }
    DbTransaction tx(package);
    package.exec(QStringLiteral("DELETE FROM MainVideos"));
    if (video)
        package.exec(QStringLiteral("INSERT INTO MainVideos (Title, VideoLink, Description) VALUES (?, ?, ?)"),
                     {(*video)["title"].toString(), (*video)["videolink"].toString(),
                      (*video)["description"].toString()});
    tx.commit();
    return true;
}

bool RefreshVideosLink(Db &package, qint64 partnerId)
{
    const auto answer = Get(QStringLiteral("videolinks"),
                            {{QStringLiteral("software"), kSoftware}, {QStringLiteral("partnerid"), QString::number(partnerId)}});
    if (!answer)
        return false;
    std::vector<JsonValue> list;
    if (answer->trimmed() != QLatin1String("null")) {
        const JsonValue parsed = JsonParse(*answer);
        if (!parsed.isCollection())
            return false;  // the list stays as it was
        list = parsed.collection()->items();
    }
    DbTransaction tx(package);
    package.exec(QStringLiteral("DELETE FROM VideosLink"));
    for (const JsonValue &o : list) {
        const JsonValue id = o["id"];
        const QDate released = DbValue::fromStoredDate(o["releasedate"].toString().left(10));
        package.exec(QStringLiteral("INSERT INTO VideosLink (id, SerialNo, Title, VideoLink, Description, ReleaseDate) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {id.isEmpty() || id.isNull() ? QVariant() : QVariant(static_cast<qint64>(id.toDouble())),
                      o["serialno"].toDouble(), o["title"].toString(), o["videolink"].toString(),
                      o["Description"].toString(), DbValue::isoDate(released)});
    }
    tx.commit();
    return true;
}

}  // namespace MakerService
