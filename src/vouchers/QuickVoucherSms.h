#pragma once
// The party's text after a quick voucher is saved: the template of its
// class and payment mode (cash when the payment mode is of the cash group),
// filled with the voucher's values and the party's balance after it, sent
// through the SMS gateway of the login and logged.

#include <QtCore/QDate>
#include <QtCore/QString>

#include "messaging/PartySms.h"

class Db;

namespace QuickVoucher {
struct Draft;

// The template's fields in the order they are replaced.
PartySms::Fields SmsFields(const Draft &draft, double partyBalance, const QString &companyName, const QDate &today);

// The template the voucher uses, read now ("on" false: nothing is sent).
PartySms::Template SmsTemplateFor(const Db &company, const Draft &draft);

struct SmsResult {
    bool attempted = false;
    QString reply;  // what the confirmation shows
};
// Sends the voucher's text when its template is marked; the result is what
// the save's confirmation adds. Never throws: a failure is told in the reply.
SmsResult SendPartySms(const Db &company, const Db &smsDb, const Draft &draft, const QString &mobile,
                       const PartySms::Gateway &gateway);

}  // namespace QuickVoucher
