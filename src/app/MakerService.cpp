#include "app/MakerService.h"

#include <QtCore/QJsonDocument>
#include <QtNetwork/QNetworkInterface>
#include <QtSql/QSqlQuery>

#include "app/AppSettings.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/HttpClient.h"
#include "common/globals.h"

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
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        const auto f = i.flags();
        if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning) || (f & QNetworkInterface::IsLoopBack))
            continue;
        if (!i.addressEntries().isEmpty())
            return true;
    }
    return false;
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
    const Http::Response r = Http::Get(url);
    if (!r.ok)
        return std::nullopt;
    return QString::fromUtf8(r.body);
}

QString RemoveBrackets(const QString &answer)
{
    QString s = answer;
    s.remove(QLatin1Char('['));
    s.remove(QLatin1Char(']'));
    return s;
}

std::optional<QJsonObject> FirstObject(const QString &text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i >= text.size() || text[i] != QLatin1Char('{'))
        return std::nullopt;
    int depth = 0;
    bool inString = false;
    for (int j = i; j < text.size(); ++j) {
        const QChar c = text[j];
        if (inString) {
            if (c == QLatin1Char('\\'))
                ++j;
            else if (c == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (c == QLatin1Char('"'))
            inString = true;
        else if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && --depth == 0) {
            QJsonParseError err;
            const QJsonDocument d = QJsonDocument::fromJson(text.mid(i, j - i + 1).toUtf8(), &err);
            if (err.error != QJsonParseError::NoError || !d.isObject())
                return std::nullopt;
            return d.object();
        }
    }
    return std::nullopt;
}

double NumberOf(const QJsonValue &v)
{
    if (v.isDouble())
        return v.toDouble();
    if (v.isString())
        return v.toString().trimmed().toDouble();
    if (v.isBool())
        return v.toBool() ? -1 : 0;
    return 0;
}

QString TextOf(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return {};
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
    r.title = TextOf(o->value(QStringLiteral("title")));
    r.whatsnew = TextOf(o->value(QStringLiteral("whatsnew")));
    r.version = TextOf(o->value(QStringLiteral("version")));
    r.notification = TextOf(o->value(QStringLiteral("notification")));
    r.jpgfilename = TextOf(o->value(QStringLiteral("jpgfilename")));
    r.askupdate = NumberOf(o->value(QStringLiteral("askupdate")));
    r.version1 = NumberOf(o->value(QStringLiteral("version1")));
    return r;
}

bool RefreshMainVideos(Db &package, qint64 partnerId)
{
    const auto answer = Get(QStringLiteral("displayvideolinks"),
                            {{QStringLiteral("software"), kSoftware}, {QStringLiteral("partnerid"), QString::number(partnerId)}});
    if (!answer)
        return false;
    std::optional<QJsonObject> video;
    if (*answer != QLatin1String("null")) {
        video = FirstObject(RemoveBrackets(*answer));
        if (!video)
            return false;  // an unreadable answer keeps the videos of the last refresh
    }
    DbTransaction tx(package);
    package.exec(QStringLiteral("DELETE FROM MainVideos"));
    if (video)
        package.exec(QStringLiteral("INSERT INTO MainVideos (Title, VideoLink, Description) VALUES (?, ?, ?)"),
                     {TextOf(video->value(QStringLiteral("title"))), TextOf(video->value(QStringLiteral("videolink"))),
                      TextOf(video->value(QStringLiteral("description")))});
    tx.commit();
    return true;
}

bool RefreshVideosLink(Db &package, qint64 partnerId)
{
    const auto answer = Get(QStringLiteral("videolinks"),
                            {{QStringLiteral("software"), kSoftware}, {QStringLiteral("partnerid"), QString::number(partnerId)}});
    if (!answer)
        return false;
    QJsonArray list;
    if (answer->trimmed() != QLatin1String("null")) {
        QJsonParseError err;
        const QJsonDocument d = QJsonDocument::fromJson(answer->toUtf8(), &err);
        if (err.error != QJsonParseError::NoError || !d.isArray())
            return false;  // the list stays as it was
        list = d.array();
    }
    DbTransaction tx(package);
    package.exec(QStringLiteral("DELETE FROM VideosLink"));
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        const QJsonValue id = o.value(QStringLiteral("id"));
        const QDate released = DbValue::fromStoredDate(TextOf(o.value(QStringLiteral("releasedate"))).left(10));
        package.exec(QStringLiteral("INSERT INTO VideosLink (id, SerialNo, Title, VideoLink, Description, ReleaseDate) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {id.isUndefined() || id.isNull() ? QVariant() : QVariant(static_cast<qint64>(NumberOf(id))),
                      NumberOf(o.value(QStringLiteral("serialno"))), TextOf(o.value(QStringLiteral("title"))),
                      TextOf(o.value(QStringLiteral("videolink"))), TextOf(o.value(QStringLiteral("Description"))),
                      DbValue::isoDate(released)});
    }
    tx.commit();
    return true;
}

}  // namespace MakerService
