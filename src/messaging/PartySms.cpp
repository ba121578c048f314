/*
 * Takes a party message from its stored template to a logged SMS. A caller reads a template, fills
 * its fields and hands the text to the send, which waits for the gateway's reply and then writes
 * it to the log database. Composing the request and trimming the reply are left to SmsQueue.
 */
#include "messaging/PartySms.h"

#include <QtCore/QUrl>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/HttpClient.h"
#include "common/modDates.h"

namespace PartySms {

const QStringList &QuickTemplateNames()
{
    static const QStringList names{QStringLiteral("Bank Receipt"), QStringLiteral("Cash Receipt"),
                                   QStringLiteral("Cash Payment"), QStringLiteral("Bank Payment")};
    return names;
}

QString QuickTemplateName(bool payment, bool cash)
{
    return (cash ? QStringLiteral("Cash ") : QStringLiteral("Bank ")) +
           (payment ? QStringLiteral("Payment") : QStringLiteral("Receipt"));
}

bool AnyMarked(const Db &company, const QStringList &names)
{
    for (const QString &n : names)
        if (ReadTemplate(company, n).on)
            return true;
    return false;
}

Template ReadTemplate(const Db &company, const QString &name)
{
    Template t;
    QSqlQuery q = company.query(
        QStringLiteral("SELECT coalesce(ON2, 0), coalesce(OM1, '') FROM Material WHERE MaterialName = ? LIMIT 1"), {name});
    // A missing row, a NULL or another value than 1 all give the same result: off, with empty
    // text.
    if (q.next() && q.value(0).toInt() == 1) {
        t.on = true;
        t.text = q.value(1).toString();
    }
    return t;
}

QString Fill(const QString &templateText, const Fields &fields)
{
    QString s = templateText;
    // Each pass works on the result of the one before, so a value containing a later field's name
    // gets that field filled as well.
    for (const auto &[field, value] : fields)
        s.replace(field, value, Qt::CaseSensitive);
    return s;
}

QString GatewayAddress(const QString &url)
{
    // "gateway/send?user=1" gives "gateway/send"; an address without "?" comes back whole.
    const int q = url.indexOf(QLatin1Char('?'));
    return q < 0 ? url : url.left(q);
}

Outcome SendAndLog(const Gateway &gateway, const QString &mobile, const QString &message, const Db &smsDb,
                   int timeoutSeconds)
{
    Outcome o;
    const QString scheme = QUrl(gateway.url.trimmed()).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        o.error = QStringLiteral("The SMS gateway is not set (it must be an http or https address).");
        return o;
    }
    const Http::Response r = Http::Get(SmsQueue::RequestUrl(gateway, mobile, message), timeoutSeconds);
    // Status 0 means no reply came. A 500 counts as answered but not ok, and is still logged.
    o.answered = r.status != 0;
    o.ok = r.ok;
    o.reply = SmsQueue::ReplyExcerpt(r.body);
    if (!r.ok)
        o.error = r.error.isEmpty() ? QStringLiteral("The SMS gateway did not accept the message.") : r.error;
    if (!o.answered)
        return o;
    // The message has already gone out, so ok keeps the gateway's verdict: an accepted message can
    // return with ok true and an error text.
    if (!smsDb.isOpen()) {
        const QString missing = QStringLiteral("The SMS log (SMS.mdb) is missing: the message was not logged.");
        o.error = o.error.isEmpty() ? missing : o.error + QLatin1Char('\n') + missing;
        return o;
    }
    const QDateTime now = Clock::now();
    // Date and time come from one clock reading, so they agree around midnight. SmsLog::Load reads
    // these columns back.
    smsDb.exec(QStringLiteral("INSERT INTO Printing1 (FromDate, ToDate, M1, M2, M3, M4) VALUES (?, ?, ?, ?, ?, ?)"),
               {DbValue::isoDate(now.date()), now.toString(QStringLiteral("HH:mm")), GatewayAddress(gateway.url),
                o.reply, mobile, message});
    return o;
}

}  // namespace PartySms
