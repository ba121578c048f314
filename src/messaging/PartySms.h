#pragma once
// The text a voucher screen sends its party after a save: the company's SMS
// templates (Material rows, one per kind of message, OM1 the text with
// {fields}, ON2 1 when it is sent by default), the filling of a template,
// the gateway request (the gateway address, its mobile and message texts
// with the number and the message percent-encoded) and the log of every
// message the gateway answered, Printing1 of SMS.mdb. Only http(s)
// gateways are asked; the request has a timeout; the log never keeps the
// query of the gateway address.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "common/SmsQueue.h"

class Db;

namespace PartySms {

// The four templates of the quick vouchers.
const QStringList &QuickTemplateNames();
// "Cash Payment", "Bank Payment", "Cash Receipt" or "Bank Receipt".
QString QuickTemplateName(bool payment, bool cash);

// True when any of the named templates is marked to be sent.
bool AnyMarked(const Db &company, const QStringList &names);

struct Template {
    bool on = false;  // ON2 = 1
    QString text;     // OM1, only when on
};
Template ReadTemplate(const Db &company, const QString &name);

// Replaces each field by its value, in the order given, every occurrence,
// letter case exact. Unknown fields stay as typed.
using Fields = QList<QPair<QString, QString>>;
QString Fill(const QString &templateText, const Fields &fields);

// The gateway and its request are the SMS queue's: one composer for every
// sender.
using Gateway = SmsQueue::Gateway;
// The gateway address up to its query.
QString GatewayAddress(const QString &url);

struct Outcome {
    bool answered = false;  // the gateway replied (any status)
    bool ok = false;        // a 2xx reply, logged
    QString reply;          // the reply's body, as much as the log keeps (SmsQueue::ReplyExcerpt)
    QString error;          // why it failed, for the user
};
// Sends the message and logs the gateway's answer in smsDb's Printing1
// (skipped, and said in the error, when smsDb is not open).
Outcome SendAndLog(const Gateway &gateway, const QString &mobile, const QString &message, const Db &smsDb,
                   int timeoutSeconds = 20);

}  // namespace PartySms
