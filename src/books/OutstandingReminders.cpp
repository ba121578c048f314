/*
 * Turns the ticked parties of the outstanding list into reminder messages. A template text, such
 * as the one DefaultTemplate finds, goes to QueueReminders, which looks up each party's mobile,
 * has FillMessage complete the text from the Account row and hands the finished messages to
 * SmsQueue::Append in one call. OutcomeMessage words the returned counts for the user. The
 * WhatsApp functions stand apart and build their number and text from their arguments alone.
 */
#include "books/OutstandingReminders.h"

#include <QtSql/QSqlQuery>
#include <iterator>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"

namespace OutstandingReminders {

std::optional<QString> DefaultTemplate(const Db &company)
{
    std::optional<QString> text;
    QSqlQuery q = company.query(QStringLiteral("SELECT coalesce(OM1, ''), coalesce(ON2, 0) FROM Material "
                                               "WHERE MaterialName = ? ORDER BY rowid"),
                                {QStringLiteral("Outstanding Receivable")});
    // Each marked row overwrites the one before: with rowids 3 and 8 both marked, the text of 8 is
    // returned. A marked row whose OM1 is null still gives a template, an empty one, which differs
    // from none.
    while (q.next())
        if (q.value(1).toDouble() == 1)
            text = q.value(0).toString();
    return text;
}

QString FillMessage(const Db &company, const QString &templateText, qint64 accountId, const QString &balanceCell,
                    const QDate &asOn, const QString &companyName, const QDate &today)
{
    // The order is tied to the values[] indexes below: OT2 stands at 9 and fills {Bank Account
    // No.}, OT1 at 10 and fills {Bank Name}. A column inserted in the middle shifts the indexes
    // after it.
    static const char *const columns[] = {"AccountName", "Address", "Address2", "City", "State", "phone",
                                          "mobile",      "email",   "ContactPerson", "OT2", "OT1"};
    QStringList values;
    QStringList select;
    for (const char *c : columns)
        select << QStringLiteral("coalesce(%1, '')").arg(QLatin1String(c));
    QSqlQuery q = company.query(QStringLiteral("SELECT %1 FROM Account WHERE AccountID = ?").arg(select.join(QStringLiteral(", "))),
                                {accountId});
    const bool found = q.next();
    // One entry is added per column even when the account has no row, so the fixed indexes below
    // stay in range and the account's placeholders become empty text.
    for (int i = 0; i < int(std::size(columns)); ++i)
        values << (found ? q.value(i).toString() : QString());
    // Replaced one after another on the growing text, as the sender always did.
    const QList<QPair<QString, QString>> fields{
        {QStringLiteral("{Date}"), FormatDMY(asOn)},
        {QStringLiteral("{Party Name}"), values[0]},
        {QStringLiteral("{Balance as on Date}"), Format2(Val(balanceCell))},
        {QStringLiteral("{Address Line 1}"), values[1]},
        {QStringLiteral("{Address Line 2}"), values[2]},
        {QStringLiteral("{City}"), values[3]},
        {QStringLiteral("{State}"), values[4]},
        {QStringLiteral("{Phone}"), values[5]},
        {QStringLiteral("{Mobile}"), values[6]},
        {QStringLiteral("{Email}"), values[7]},
        {QStringLiteral("{Contact Person}"), values[8]},
        {QStringLiteral("{Bank Account No.}"), values[9]},
        {QStringLiteral("{Bank Name}"), values[10]},
        {QStringLiteral("{Name of Company}"), companyName},
        {QStringLiteral("{Current Date}"), FormatDMY(today)},
    };
    // A value put in early is searched again for later placeholders: a party name holding {City}
    // gets the city filled in, while one holding {Date} keeps it, because {Date} is done first.
    // Reordering the list changes such results.
    QString text = templateText;
    for (const auto &[field, value] : fields)
        text.replace(field, value, Qt::CaseSensitive);
    return text;
}

QueueOutcome QueueReminders(const Db &company, const Db &smsDb, const SmsQueue::Gateway &gateway,
                            const QString &templateText, const QList<Party> &parties, const QDate &asOn,
                            const QString &companyName, const QDate &today)
{
    QueueOutcome o;
    QList<SmsQueue::Message> messages;
    for (const Party &p : parties) {
        const QVariant mobile = company.scalar(QStringLiteral("SELECT coalesce(mobile, '') FROM Account WHERE AccountID = ?"),
                                               {p.accountId});
        const QString number = mobile.toString().trimmed();
        if (number.isEmpty()) {
            ++o.withoutMobile;
            continue;
        }
        SmsQueue::Message m;
        m.mobile = number;
        m.text = FillMessage(company, templateText, p.accountId, p.balanceCell, asOn, companyName, today);
        m.note = Format2(Val(p.balanceCell));
        messages.append(m);
    }
    // With no message collected the queue is not touched and o.queued keeps its 0, the value by
    // which OutcomeMessage picks its first text.
    if (!messages.isEmpty())
        o.queued = SmsQueue::Append(smsDb, gateway, messages);
    return o;
}

QString OutcomeMessage(const QueueOutcome &o)
{
    QString text = o.queued == 0 ? QStringLiteral("No SMS was queued: no ticked party has a mobile number.")
                                 : QStringLiteral("SMS Sending process has been started in the background.");
    // The count is added to either text: 1 gives "1 ticked party", 3 gives "3 ticked parties".
    if (o.withoutMobile > 0)
        text += QStringLiteral("\n%1 ticked part%2 without a mobile number got no SMS.")
                    .arg(o.withoutMobile)
                    .arg(o.withoutMobile == 1 ? QStringLiteral("y") : QStringLiteral("ies"));
    return text;
}

QString WhatsAppNumber(const QString &isdCode, const QString &mobile)
{
    // A code of blanks counts as none, and " 44 " gives 44.
    const QString code = isdCode.trimmed().isEmpty() ? QStringLiteral("91") : isdCode.trimmed();
    return code + mobile;
}

QString WhatsAppText(const QString &partyName, const QString &balanceCell, const QString &companyName)
{
    return QStringLiteral("Dear ") + partyName + QStringLiteral(" Your Balance is ") + Format2(Val(balanceCell)) +
           QStringLiteral(". Kindly Pay on time. Ignore this message if already paid.  From: ") + companyName;
}

}  // namespace OutstandingReminders
