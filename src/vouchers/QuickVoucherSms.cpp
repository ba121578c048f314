/*
 * Builds the text message for a quick voucher's party and sends it. SendPartySms drives the work:
 * it has SmsTemplateFor pick the template, looks up the party's balance, fills the template with
 * the pairs from SmsFields and passes the message to the gateway. A template that is off ends the
 * run before any balance is read.
 */
#include "vouchers/QuickVoucherSms.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "vouchers/QuickVoucherDraft.h"

namespace QuickVoucher {

PartySms::Fields SmsFields(const Draft &d, double partyBalance, const QString &companyName, const QDate &today)
{
    return {
        {QStringLiteral("{Date}"), FormatDMY(d.date)},
        {QStringLiteral("{Party Name}"), d.partyName},
        {QStringLiteral("{Payment Mode}"), d.paymentModeName},
        {QStringLiteral("{Receipt No.}"), d.vchNoText},
        {QStringLiteral("{Total Amount}"), Format2(d.total)},
        {QStringLiteral("{Discount Amount}"), Format2(d.discount)},
        {QStringLiteral("{Receipt Amount}"), Format2(d.cash)},
        {QStringLiteral("{Remarks}"), d.narration},
        {QStringLiteral("{Cheque No.}"), d.chequeNo},
        {QStringLiteral("{Cheque Date}"), d.chequeDate},
        {QStringLiteral("{Bank Name}"), d.bankName},
        {QStringLiteral("{Current Ledger Balance}"), DrCrText(partyBalance)},
        {QStringLiteral("{Name of Company}"), companyName},
        {QStringLiteral("{Current Date}"), FormatDMY(today)},
    };
}

PartySms::Template SmsTemplateFor(const Db &company, const Draft &d)
{
    const auto mode = FindAccount(company, d.paymentModeName);
    // A payment mode without an account counts as not cash, so the voucher then takes the non-cash
    // template.
    const bool cash = mode && mode->groupId == kCashGroup;
    return PartySms::ReadTemplate(company, PartySms::QuickTemplateName(IsPaymentKind(d.kind), cash));
}

SmsResult SendPartySms(const Db &company, const Db &smsDb, const Draft &d, const QString &mobile,
                       const PartySms::Gateway &gateway)
{
    SmsResult r;
    try {
        const PartySms::Template t = SmsTemplateFor(company, d);
        if (!t.on)
            return r;
        // Set ahead of the balance lookup, so a database error from here on is still reported as
        // an attempt.
        r.attempted = true;
        const auto party = FindAccount(company, d.partyName);
        // A missing party account, or an account without a balance value, is texted as 0.0 and
        // does not stop the send.
        const double balance =
            party ? Balance::OfAccount(company, party->id, Balance::Variant{Balance::Opening::Signed, Balance::Books::Full,
                                                                          Balance::Bound::None})
                        .value_or(0.0)
                  : 0.0;
        const QString message = PartySms::Fill(t.text, SmsFields(d, balance, gCompanyName, Clock::today()));
        const PartySms::Outcome o = PartySms::SendAndLog(gateway, mobile, message, smsDb);
        // When both a reply and an error came back, the two are joined by a line break; otherwise
        // whichever exists is shown alone.
        r.reply = o.error.isEmpty() ? o.reply : (o.reply.isEmpty() ? o.error : o.reply + QLatin1Char('\n') + o.error);
    } catch (const DbError &e) {
        r.reply = QStringLiteral("SMS not logged: ") + e.text();
    }
    return r;
}

}  // namespace QuickVoucher
