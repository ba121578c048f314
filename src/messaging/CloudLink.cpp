/*
 * Keeps a company's link to the cloud service in its DBInfo rows, builds and sends the service's
 * requests, and hands synchronisation runs to a companion program. The functions hold no state
 * between calls: each works on the databases, base address and values it is given. On closing a
 * company, StartOnClose reads the link, writes the run's parameters and only then starts the
 * companion. For requests, ServiceBase gives the checked address, the Url functions add path and
 * query, and the sending functions pass the result to the HTTP layer.
 */
#include "messaging/CloudLink.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtSql/QSqlQuery>
#include <stdexcept>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/HttpClient.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/modFormat.h"
#include "common/modWeb.h"
#include "company/modCompanyInfo.h"

namespace CloudLink {

namespace cloud_link_detail {
QString text(const QVariant &v)
{
    // A NULL column becomes an empty string, so a NULL KelvoID counts as not linked just as ''
    // does.
    return v.isNull() ? QString() : v.toString();
}

QString pair(const char *key, const QString &value, bool first = false)
{
    // Only the value is percent-encoded, so an "&" or "=" in a company name can't split the query;
    // the key goes in as it is and must be plain text.
    return (first ? QString() : QStringLiteral("&")) + QLatin1String(key) + QLatin1Char('=') + Http::Encode(value);
}

Http::Response post(const QString &url, const QByteArray &body)
{
    Http::Request rq;
    rq.method = QStringLiteral("POST");
    rq.url = url;
    rq.body = body;
    rq.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"User-Agent", "Firefox 3.6.4"}};
    const Http::Response r = Http::Send(rq);
    // A failed request leaves as an exception, so SendSettings and SendDelete can ignore the
    // response they get back.
    if (!r.ok)
        throw WebError(r);
    return r;
}
// A company file made without the template's DBInfo row gets it on the first
// write, so a link or a switch is never silently dropped.
void ensureRow(const Db &company)
{
    // Adds nothing when a row exists. It has to run before the caller's UPDATE and inside the same
    // transaction: on an empty table that UPDATE would match no row and still succeed.
    company.exec(QStringLiteral("INSERT INTO DBInfo (KelvoID, KelvoPassword, ON7, ON8) "
                                "SELECT '', '', 0, 0 WHERE NOT EXISTS (SELECT 1 FROM DBInfo)"));
}
}  // namespace cloud_link_detail

State Read(const Db &company)
{
    using cloud_link_detail::text;
    State s;
    QSqlQuery q = company.query(QStringLiteral("SELECT KelvoID, KelvoPassword, ON7, ON8, OD1 FROM DBInfo ORDER BY rowid"));
    // Each pass overwrites all the fields, so the result comes from one row and never mixes two.
    // Without rows the defaults stay: not linked, both switches off.
    while (q.next()) {
        s.id = text(q.value(0));
        s.password = CompanyInfo::Unprotect(text(q.value(1)));
        // Only exactly 1 means on; NULL or text that is no number converts to 0 and reads as off.
        s.companyOpen = q.value(2).toDouble() == 1;
        s.companyClose = q.value(3).toDouble() == 1;
        s.status = StatusText(q.value(4));
    }
    return s;
}

QString StatusText(const QVariant &od1)
{
    const QString raw = od1.isNull() ? QString() : od1.toString().trimmed();
    if (raw.isEmpty())
        return {};
    const QDateTime at = DbValue::fromStoredDateTime(od1);
    // Text that can't be read as a date is shown as stored. Midnight counts as "no time" only when
    // the stored text has no colon: "2024-03-05" shows as 05-03-2024, but "2024-03-05 00:00:00" as
    // 05-03-2024 12:00:00 AM.
    QString shown = raw;
    if (at.isValid())
        shown = at.time() == QTime(0, 0) && !raw.contains(QLatin1Char(':'))
                    ? at.date().toString(QStringLiteral("dd-MM-yyyy"))
                    : at.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss AP"));
    return QStringLiteral("Last Synch Date on : ") + shown;
}

void StoreLink(const Db &company, const QString &id, const QString &password)
{
    DbTransaction t(company);
    cloud_link_detail::ensureRow(company);
    // Without a WHERE the rows all get the same link, so it doesn't matter which of them a reader
    // takes.
    company.exec(QStringLiteral("UPDATE DBInfo SET KelvoID = ?, KelvoPassword = ?"), {id, CompanyInfo::Protect(password)});
    t.commit();
}

void ClearLink(const Db &company)
{
    DbTransaction t(company);
    cloud_link_detail::ensureRow(company);
    company.exec(QStringLiteral("UPDATE DBInfo SET KelvoID = '', KelvoPassword = ''"));
    t.commit();
}

void SetSyncOnOpen(const Db &company, bool on)
{
    DbTransaction t(company);
    cloud_link_detail::ensureRow(company);
    company.exec(QStringLiteral("UPDATE DBInfo SET ON7 = ?"), {on ? 1 : 0});
    t.commit();
}

void SetSyncOnClose(const Db &company, bool on)
{
    DbTransaction t(company);
    cloud_link_detail::ensureRow(company);
    company.exec(QStringLiteral("UPDATE DBInfo SET ON8 = ?"), {on ? 1 : 0});
    t.commit();
}

qint64 NumericId(const QString &typed)
{
    const double v = Val(typed);
    // The upper bound lies below 2^53, so whole numbers up to it are exact in a double and the
    // cast can't overflow. The cast drops fractions: 42.7 gives 42, and 0.5 gives 0, the same as
    // no id.
    if (v <= 0 || v > 9e15)
        return 0;
    return static_cast<qint64>(v);
}

QString YearStartText(const Db &company)
{
    QSqlQuery q = company.query(QStringLiteral("SELECT StartDate FROM FinancialYear ORDER BY rowid LIMIT 1"));
    if (!q.next())
        return {};
    const QDate d = DbValue::fromStoredDate(q.value(0));
    // A start date that can't be read gives the same empty text as a missing year row.
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

void WriteRunParameters(const Db &dbInfo, const RunParameters &p)
{
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    QString folder = QDir::cleanPath(p.folder);
    // The size test keeps a lone "/" from being cut to nothing.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    // Delete and insert are committed together, so a failure between them doesn't leave the table
    // without its parameter row.
    DbTransaction t(dbInfo);
    dbInfo.exec(QStringLiteral("DELETE FROM Printing3"));
    // The stored id wins over the number to keep its spelling: "0042" is written as "0042", where
    // id 42 alone would give "42".
    dbInfo.exec(QStringLiteral("INSERT INTO Printing3 (T20, T21, T22, M3, N1, N2, N3, N4) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("garnavo"), p.storedId.isEmpty() ? QString::number(p.id) : p.storedId, p.yearStart, folder, flag(p.ledgers), flag(p.stock),
                 flag(p.reminders), flag(p.userActivity)});
    t.commit();
}


QString CompanionPath()
{
    return ProgramFolder::path(QStringLiteral("Kelvo Synch.exe"));
}

bool StartCompanion()
{
    const QString program = CompanionPath();
    // Tested first so that a missing program gives false without a start being tried.
    if (!QFileInfo(program).isFile())
        return false;
    return Companions::StartDetached(program, {}, ProgramFolder::root());
}

namespace cloud_link_install {
void installSynchroniser()
{
    // The application's folder is known only once a QCoreApplication exists; without one the step
    // does nothing.
    if (QCoreApplication::instance())
        ProgramFolder::InstallCompanion(QCoreApplication::applicationDirPath(), QStringLiteral("Kelvo Synch.exe"),
                                        QStringLiteral("Kelvo Synch.exe"));
}
// The initialiser is there for its side effect: it registers the step during static
// initialisation, before main runs. The value itself is never read, hence maybe_unused.
[[maybe_unused]] const bool kSynchroniserInstalled = ProgramFolder::AddLayoutStep(&installSynchroniser);
}  // namespace cloud_link_install

bool StartOnClose(const Db &company, const Db &dbInfo, const QString &companyFolder)
{
    using cloud_link_detail::text;
    qint64 id = 0;
    QString stored;
    QSqlQuery q = company.query(QStringLiteral("SELECT KelvoID, ON8 FROM DBInfo ORDER BY rowid"));
    // Switch and id must be in the same row. The last row having both wins, and a later row
    // lacking either doesn't cancel it.
    while (q.next())
        if (q.value(1).toDouble() == 1 && NumericId(text(q.value(0))) != 0) {
            id = NumericId(text(q.value(0)));
            stored = text(q.value(0));
        }
    if (id == 0)
        return false;
    RunParameters p;
    p.id = id;
    p.storedId = stored;
    p.yearStart = YearStartText(company);
    p.folder = companyFolder;
    // Must be committed before the start below, because the companion reads the row when it is
    // started. If the start then fails, the row stays until the next write replaces it.
    WriteRunParameters(dbInfo, p);
    if (!StartCompanion())
        throw std::runtime_error("The cloud synchroniser \"Kelvo Synch.exe\" is not in the program folder.");
    return true;
}

QString ServiceBase(const QString &settingKey, QString *error)
{
    QString v = Settings::text(settingKey).trimmed();
    while (v.endsWith(QLatin1Char('/')))
        v.chop(1);
    const QUrl url(v);
    const bool https = url.scheme() == QLatin1String("https") && !url.host().isEmpty();
    // Plain http never leaves this computer: accepted for a local stand-in.
    const QString host = url.host();
    const bool loopback = url.scheme() == QLatin1String("http") &&
                          (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1"));
    if (v.isEmpty() || !(https || loopback)) {
        // The caller may pass null for error and go by the empty result alone.
        if (error)
            *error = v.isEmpty() ? QStringLiteral("The service address is not set up (setting %1).").arg(settingKey)
                                 : QStringLiteral("The service address must begin with https:// (setting %1).").arg(settingKey);
        return {};
    }
    return v;
}

CompanyFields ReadCompany(const Db &company)
{
    using cloud_link_detail::text;
    CompanyFields c;
    QSqlQuery q = company.query(QStringLiteral("SELECT CompanyName, City, phone, mobile, email FROM Company ORDER BY rowid LIMIT 1"));
    if (q.next()) {
        // Tells a company row with blank fields from no row at all.
        c.found = true;
        c.name = text(q.value(0));
        c.city = text(q.value(1));
        c.phone = text(q.value(2));
        c.mobile = text(q.value(3));
        c.email = text(q.value(4));
    }
    return c;
}

QString DealerText(const Db &package)
{
    using cloud_link_detail::text;
    if (!package.isOpen())
        return {};
    QSqlQuery q = package.query(QStringLiteral("SELECT mobile, Product, Company FROM Develop ORDER BY rowid LIMIT 1"));
    if (!q.next())
        return {};
    // The commas stay when a column is NULL, so the three positions hold: without a Product the
    // text is "mobile,,Company".
    return text(q.value(0)) + QLatin1Char(',') + text(q.value(1)) + QLatin1Char(',') + text(q.value(2));
}

QByteArray RecordText()
{
    return QByteArrayLiteral("{\"type\":\"table\",\"name\":\"Fees Voucher\",\"data\":}");
}

QString IdCheckUrl(const QString &base, const QString &typedId)
{
    return base + QStringLiteral("/kelvo/tstapi/json.php?type=checkcompanyid1&companyid=") + Http::Encode(typedId);
}

QString SettingsUrl(const QString &base, const SettingsQuery &s)
{
    using cloud_link_detail::pair;
    // The path already ends in "?", so the first pair is the one that leaves out its "&".
    return base + QStringLiteral("/kelvo/upload/settings.php?") + pair("companyid", s.id, true) + pair("cloudpassword", s.password) +
           pair("companyname", s.company.name) + pair("city", s.company.city) + pair("phone", s.company.phone) +
           pair("mobile", s.company.mobile) + pair("email", s.company.email) + pair("software", QStringLiteral("garnavo")) +
           pair("fy", s.fy) + pair("gstno", s.gstin) + pair("dealer", s.dealer);
}

QString DeleteUrl(const QString &base, qint64 numericId)
{
    return base + QStringLiteral("/kelvo/upload/alldatadelete.php?&companyid=") + QString::number(numericId);
}

bool CheckId(const QString &base, const QString &typedId)
{
    // Anything but "null" counts as a known id, an empty answer included.
    return HttpGetText(IdCheckUrl(base, typedId)) != QLatin1String("null");
}

void SendSettings(const QString &base, const SettingsQuery &q)
{
    cloud_link_detail::post(SettingsUrl(base, q), QByteArrayLiteral("myapppassword=") + RecordText());
}

void SendDelete(const QString &base, qint64 numericId)
{
    // An id of 0, which NumericId gives for text without a usable number, is not refused here; the
    // caller has to rule it out first.
    cloud_link_detail::post(DeleteUrl(base, numericId), QByteArrayLiteral("mydata=") + RecordText());
}

QString FeedbackUrl(const QString &base, const Feedback &f)
{
    using cloud_link_detail::pair;
    // The path already carries the type pair, so every pair that follows keeps its leading "&".
    return base + QStringLiteral("/test/tstapi.php?type=addfeedback") + pair("providername", f.providerName) + pair("mobile", f.mobile) +
           pair("city", f.city) + pair("remarks", f.remarks) + pair("rating", QString::number(f.rating)) +
           pair("companyname", f.companyName) + pair("companyaddress", f.companyAddress) + pair("companycity", f.companyCity) +
           pair("companystate", f.companyState) + pair("companymobile", f.companyMobile) + pair("companyphone", f.companyPhone) +
           pair("companyemail", f.companyEmail) + pair("partnercode", f.partnerCode) + pair("partnerdetail", f.partnerDetail) +
           pair("software", QStringLiteral("garnavo")) + pair("partnermobile", f.partnerMobile);
}

QString SendFeedback(const QString &base, const Feedback &f)
{
    return HttpGetText(FeedbackUrl(base, f));
}

QString WhatsAppFooter()
{
    return QStringLiteral(
        " Whatsapp message sent from Our ZAD Erovurir ZAD Erovurir With Billing, Financial Accounting, Stock Management, Point of "
        "Sale(POS), Barcode Printing, Free Mail, Free SMS, Free Whatsapp | Free Demo Version Available ");
}

QString WhatsAppLink(const QString &host, const QString &number, const QString &text)
{
    // The host is a bare name, since the scheme is put before it here. Text and footer are encoded
    // as one value, and the footer's leading blank keeps them apart.
    return QStringLiteral("https://") + host + QStringLiteral("/send?phone=") + Http::Encode(number) + QStringLiteral("&text=") +
           Http::Encode(text + WhatsAppFooter());
}

}  // namespace CloudLink
