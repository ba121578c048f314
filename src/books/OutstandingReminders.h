#pragma once
// Balance reminders of the outstanding analysis: the default reminder text
// (the marked 'Outstanding Receivable' template), the text filled for one
// party, the SMS queue rows of the ticked parties (a party without a mobile
// gets none and is counted), and the WhatsApp number and text of one row.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "common/SmsQueue.h"

class Db;

namespace OutstandingReminders {

// The OM1 of the last 'Outstanding Receivable' template marked ON2 = 1; none
// when no template is marked.
std::optional<QString> DefaultTemplate(const Db &company);

// The template filled for a party: {Date}, {Party Name}, {Balance as on
// Date}, the account's fields, {Name of Company} and {Current Date}, in
// that order, each only when written with those capitals.
QString FillMessage(const Db &company, const QString &templateText, qint64 accountId, const QString &balanceCell,
                    const QDate &asOn, const QString &companyName, const QDate &today);

struct Party {
    qint64 accountId = 0;
    QString balanceCell;  // the list's "Balance" text
};
struct QueueOutcome {
    int queued = 0;
    int withoutMobile = 0;
};
// Appends one queue row per party that has a mobile, in one transaction
// (other senders' rows stay). Throws DbError; nothing is queued then.
QueueOutcome QueueReminders(const Db &company, const Db &smsDb, const SmsQueue::Gateway &gateway,
                            const QString &templateText, const QList<Party> &parties, const QDate &asOn,
                            const QString &companyName, const QDate &today);
// What "Send SMS" tells the user afterwards.
QString OutcomeMessage(const QueueOutcome &o);

// The WhatsApp number: the company's dialling code ("91" when it has none)
// followed by the mobile as stored.
QString WhatsAppNumber(const QString &isdCode, const QString &mobile);
QString WhatsAppText(const QString &partyName, const QString &balanceCell, const QString &companyName);

}  // namespace OutstandingReminders
