/*
 * Turns a finished GST voucher into its ledger rows, driven by one table of posting lines for each
 * group of voucher kinds. GstPostingTable picks the table, PlanGstPosting works through its lines
 * against the input figures and returns the rows, and WriteGstPosting stores those rows through
 * the writer. Planning touches no database, so the rows can be examined before anything is
 * written. Changing what a kind posts is mostly a matter of its table, but debits and credits must
 * still agree: the party line, taxes, heads, charges and round offs together have to balance. Row
 * order follows the table and is kept when writing.
 */
#include "vouchers/GstVoucherPosting.h"

#include "common/Db.h"
#include "common/InputCredit.h"
#include "common/modFormat.h"

#include <map>

namespace GstVouchers {

namespace gst_voucher_posting {

using F = GstPostFamily;
using A = GstPostAmount;
using W = GstPostWhen;
using N = GstNarration;

// The tables below share these two texts. Their values are positional, so a line must keep the
// column order of GstPostingLine. The bill round off takes two lines, one with factor 1 and one
// with -1 on the other side. In a sale a round off of 0.40 passes only the first and is credited;
// one of -0.40 fails there, becomes 0.40 under the second and is debited. Both lines are needed,
// as each drops the sign it does not handle.
const char *const kEntry = "GST Entry";
const char *const kTarget = "Target";

// The sale: the customer debited, taxes, heads and "+" charges credited.
const std::vector<GstPostingLine> kSale{
    {1, F::Party, W::Always, 0, 'D', A::PartyTotal, 1, false, "Sales", kEntry, N::Party, 0},
    {1, F::BillRef, W::Always, 0, 'D', A::PartyTotal, 1, false, nullptr, kEntry, N::Bill, 0},
    {2, F::Fixed, W::Positive, 901, 'C', A::Sgst, 1, false, nullptr, kEntry, N::Bill, 0},
    {3, F::Fixed, W::Positive, 902, 'C', A::Cgst, 1, false, nullptr, kEntry, N::Bill, 0},
    {4, F::Fixed, W::Positive, 903, 'C', A::Igst, 1, false, nullptr, kEntry, N::Bill, 0},
    {5, F::Fixed, W::NotZero, 32, 'C', A::LineRoundOff, 1, true, nullptr, kTarget, N::Bill, 0},
    {6, F::Fixed, W::Positive, 906, 'C', A::Cess, 1, false, nullptr, kEntry, N::Bill, 0},
    {7, F::Fixed, W::Positive, 32, 'C', A::BillRoundOff, 1, false, nullptr, kEntry, N::Bill, 0},
    {8, F::Fixed, W::Positive, 32, 'D', A::BillRoundOff, -1, false, nullptr, kTarget, N::Bill, 0},
    {9, F::Heads, W::Always, 0, 'C', A::HeadTaxable, 1, false, nullptr, kEntry, N::Bill, 0},
    {10, F::Charges, W::Always, 0, 'D', A::None, 1, false, nullptr, kEntry, N::Charge, '-'},
};

// The purchase: the supplier credited; under reverse charge with the bill
// less its tax, the tax credited to account 90.
const std::vector<GstPostingLine> kPurchase{
    {1, F::Party, W::Always, 0, 'C', A::PartyTotal, 1, false, "Purchase", kEntry, N::Bill, 0},
    {1, F::BillRef, W::Always, 0, 'C', A::PartyTotal, 1, false, nullptr, kEntry, N::Bill, 0},
    {2, F::Fixed, W::Positive, 901, 'D', A::Sgst, 1, false, nullptr, kEntry, N::Bill, 0},
    {3, F::Fixed, W::Positive, 902, 'D', A::Cgst, 1, false, nullptr, kEntry, N::Bill, 0},
    {4, F::Fixed, W::Positive, 903, 'D', A::Igst, 1, false, nullptr, kEntry, N::Bill, 0},
    {5, F::Fixed, W::Positive, 906, 'D', A::Cess, 1, false, nullptr, kEntry, N::Bill, 0},
    {6, F::Fixed, W::ReverseCharge, 90, 'C', A::VatTotal, 1, false, nullptr, kEntry, N::Bill, 0},
    {7, F::Fixed, W::Positive, 32, 'D', A::BillRoundOff, 1, false, nullptr, kEntry, N::Bill, 0},
    {8, F::Fixed, W::NotZero, 32, 'D', A::LineRoundOff, 1, true, nullptr, kTarget, N::Bill, 0},
    {9, F::Fixed, W::Positive, 32, 'C', A::BillRoundOff, -1, false, nullptr, kTarget, N::Bill, 0},
    {10, F::Heads, W::Always, 0, 'D', A::HeadTaxable, 1, false, nullptr, kEntry, N::Bill, 0},
    {11, F::Charges, W::Always, 0, 'D', A::None, 1, false, nullptr, kEntry, N::Charge, '+'},
};

// Credit note and sale return: the mirror of the sale.
const std::vector<GstPostingLine> kCreditNote{
    {1, F::Party, W::Always, 0, 'C', A::PartyTotal, 1, false, "Sales", kEntry, N::Party, 0},
    {1, F::BillRef, W::Always, 0, 'C', A::PartyTotal, 1, false, nullptr, kEntry, N::Bill, 0},
    {2, F::Fixed, W::Positive, 901, 'D', A::Sgst, 1, false, nullptr, kEntry, N::Bill, 0},
    {3, F::Fixed, W::Positive, 902, 'D', A::Cgst, 1, false, nullptr, kEntry, N::Bill, 0},
    {4, F::Fixed, W::Positive, 903, 'D', A::Igst, 1, false, nullptr, kEntry, N::Bill, 0},
    {5, F::Fixed, W::Positive, 906, 'D', A::Cess, 1, false, nullptr, kEntry, N::Bill, 0},
    {6, F::Fixed, W::Positive, 32, 'D', A::BillRoundOff, 1, false, nullptr, kEntry, N::Bill, 0},
    {7, F::Fixed, W::NotZero, 32, 'D', A::LineRoundOff, 1, true, nullptr, kTarget, N::Bill, 0},
    {8, F::Fixed, W::Positive, 32, 'C', A::BillRoundOff, -1, false, nullptr, kTarget, N::Bill, 0},
    {9, F::Heads, W::Always, 0, 'D', A::HeadTaxable, -1, false, nullptr, kEntry, N::Bill, 0},
    {10, F::Charges, W::Always, 0, 'D', A::None, 1, false, nullptr, kEntry, N::Charge, '+'},
};

// Debit note and purchase return: the mirror of the purchase, never under
// reverse charge.
const std::vector<GstPostingLine> kDebitNote{
    {1, F::Party, W::Always, 0, 'D', A::PartyTotal, 1, false, "Purchase", kEntry, N::Bill, 0},
    {2, F::Fixed, W::NotZero, 32, 'C', A::LineRoundOff, 1, true, nullptr, kTarget, N::Bill, 0},
    {2, F::BillRef, W::Always, 0, 'D', A::PartyTotal, 1, false, nullptr, kEntry, N::Bill, 0},
    {3, F::Fixed, W::Positive, 901, 'C', A::Sgst, 1, false, nullptr, kEntry, N::Bill, 0},
    {4, F::Fixed, W::Positive, 902, 'C', A::Cgst, 1, false, nullptr, kEntry, N::Bill, 0},
    {5, F::Fixed, W::Positive, 903, 'C', A::Igst, 1, false, nullptr, kEntry, N::Bill, 0},
    {6, F::Fixed, W::Positive, 906, 'C', A::Cess, 1, false, nullptr, kEntry, N::Bill, 0},
    {7, F::Fixed, W::Positive, 32, 'C', A::BillRoundOff, 1, false, nullptr, kEntry, N::Bill, 0},
    {8, F::Fixed, W::Positive, 32, 'D', A::BillRoundOff, -1, false, nullptr, kEntry, N::Bill, 0},
    {9, F::Heads, W::Always, 0, 'C', A::HeadTaxable, -1, false, nullptr, kEntry, N::Bill, 0},
    {10, F::Charges, W::Always, 0, 'D', A::None, 1, false, nullptr, kEntry, N::Charge, '-'},
};

// The expense voucher: the purchase's lines with the line round off before
// the cess and the first line's description in the party's narration.
const std::vector<GstPostingLine> kExpense{
    {1, F::Party, W::Always, 0, 'C', A::PartyTotal, 1, false, "Purchase", kEntry, N::Party, 0},
    {2, F::BillRef, W::Always, 0, 'C', A::PartyTotal, 1, false, nullptr, kEntry, N::Bill, 0},
    {3, F::Fixed, W::Positive, 901, 'D', A::Sgst, 1, false, nullptr, kEntry, N::Bill, 0},
    {4, F::Fixed, W::Positive, 902, 'D', A::Cgst, 1, false, nullptr, kEntry, N::Bill, 0},
    {5, F::Fixed, W::Positive, 903, 'D', A::Igst, 1, false, nullptr, kEntry, N::Bill, 0},
    {6, F::Fixed, W::NotZero, 32, 'D', A::LineRoundOff, 1, true, nullptr, kTarget, N::Bill, 0},
    {7, F::Fixed, W::Positive, 906, 'D', A::Cess, 1, false, nullptr, kEntry, N::Bill, 0},
    {8, F::Fixed, W::ReverseCharge, 90, 'C', A::VatTotal, 1, false, nullptr, kEntry, N::Bill, 0},
    {9, F::Fixed, W::Positive, 32, 'D', A::BillRoundOff, 1, false, nullptr, kEntry, N::Bill, 0},
    {10, F::Fixed, W::Positive, 32, 'C', A::BillRoundOff, -1, false, nullptr, kTarget, N::Bill, 0},
    {11, F::Heads, W::Always, 0, 'D', A::HeadTaxable, 1, false, nullptr, kEntry, N::Bill, 0},
    {12, F::Charges, W::Always, 0, 'D', A::None, 1, false, nullptr, kEntry, N::Charge, '+'},
};

// Gives the voucher-level figure a table line asks for, before the line's factor is applied.
double figure(const GstPostingInput &in, GstPostAmount a)
{
    switch (a) {
    case A::PartyTotal: return PartyLineAmount(in);
    // Tax that is no credit is posted with the heads it was paid on.
    case A::Sgst: return in.taxIsCost ? 0 : in.sgst;
    // Zero here makes the Positive test fail, so no tax row is planned; PlanGstPosting adds the
    // same tax to the heads instead. The two places must change together or the tax is posted
    // twice or not at all.
    case A::Cgst: return in.taxIsCost ? 0 : in.cgst;
    case A::Igst: return in.taxIsCost ? 0 : in.igst;
    case A::Cess: return in.taxIsCost ? 0 : in.cess;
    // Not zeroed when the tax is a cost: under reverse charge it is still owed. With taxable 1000
    // and tax 180 the party is credited 1000 and account 90 is credited 180, against heads debited
    // 1180.
    case A::VatTotal: return in.vat;
    case A::LineRoundOff: return in.lineRoundOff;
    case A::BillRoundOff: return in.billRoundOff;
    // Heads and charges carry their own amounts, one for each entry, and are read in the loops of
    // PlanGstPosting.
    case A::HeadTaxable:
    case A::None: return 0;
    }
    return 0;
}

// The amount comes in with the factor already applied but before any change of side, so a negative
// amount is still visible to these tests.
bool holds(const GstPostingLine &l, const GstPostingInput &in, double amount)
{
    switch (l.when) {
    // Posts a zero amount as well, so a voucher totalling nothing still gets its party row.
    case W::Always: return true;
    case W::Positive: return amount > 0;
    case W::NotZero: return amount != 0;
    // Needs both the flag and some tax: a reverse charge bill with no tax gets no row on account
    // 90.
    case W::ReverseCharge: return in.reverseCharge && amount > 0;
    }
    return false;
}

QString otherSide(char side)
{
    return side == 'D' ? QStringLiteral("C") : QStringLiteral("D");
}

QString narration(const GstPostingInput &in, GstNarration n)
{
    switch (n) {
    // Carries the first line's description too; the comma is there even when that description is
    // empty.
    case N::Party: return QStringLiteral("Bill No. ") + in.billNo + QLatin1Char(',') + in.firstDescription;
    case N::Bill: return QStringLiteral("Bill No. ") + in.billNo;
    // Has no space after the full stop, unlike the other two. The reference row uses this same
    // form, so anything matching on the text has to allow for both.
    case N::Charge: return QStringLiteral("Bill No.") + in.billNo;
    }
    return {};
}

}  // namespace gst_voucher_posting

const std::vector<GstPostingLine> &GstPostingTable(const QString &kind)
{
    namespace p = gst_voucher_posting;
    // Static because a reference to it is returned, which must outlive the call.
    static const std::vector<GstPostingLine> none;
    if (kind == QLatin1String("Sale"))
        return p::kSale;
    if (kind == QLatin1String("Purchase"))
        return p::kPurchase;
    if (kind == QLatin1String("Sale Return") || kind == QLatin1String("Credit Note"))
        return p::kCreditNote;
    if (kind == QLatin1String("Purchase Return") || kind == QLatin1String("Debit Note"))
        return p::kDebitNote;
    if (kind == QLatin1String("Exp. Voucher"))
        return p::kExpense;
    // A kind not named above, or spelt in another letter case, gets the empty table. Its plan then
    // has no rows and raises no error.
    return none;
}

bool IsReverseCharge(const QString &kind, const QString &taxationType)
{
    // PlanGstPosting does not call this; it relies on the reverseCharge flag in its input. That
    // flag must be set only for kinds whose table has a ReverseCharge line, purchase and expense,
    // since the party amount is cut by the tax wherever it is set and only that line credits the
    // tax back.
    return InputCredit::PaysReverseCharge(kind, taxationType);
}

double PartyLineAmount(const GstPostingInput &in)
{
    // Under reverse charge the buyer owes the tax: the supplier gets the bill
    // less it (taxable value, charges and round offs), so the voucher still
    // balances when it has charges or round offs.
    return in.reverseCharge ? Round2(in.total - in.vat) : in.total;
}

QString FixedAccountLabel(int accountId)
{
    // Covers the fixed accounts the posting tables use; an account added to a table needs its name
    // here, or its bare number is shown.
    switch (accountId) {
    case 901: return QStringLiteral("SGST");
    case 902: return QStringLiteral("CGST");
    case 903: return QStringLiteral("IGST");
    case 906: return QStringLiteral("Cess");
    case 90: return QStringLiteral("GST Payable (Reverse Charge)");
    case 32: return QStringLiteral("Round Off");
    default: return QString::number(accountId);
    }
}

std::vector<GstPlannedRow> PlanGstPosting(const GstPostingInput &in)
{
    namespace p = gst_voucher_posting;
    using F = GstPostFamily;
    std::vector<GstPlannedRow> rows;
    for (const GstPostingLine &l : GstPostingTable(in.kind)) {
        // The values common to every family are set first; heads and charges copy this row for
        // each of their entries.
        GstPlannedRow r;
        r.family = l.family;
        r.line = l.line;
        r.subType = QString::fromLatin1(l.subType);
        // A table line without a text of its own takes the party's name.
        r.ot5 = l.ot5 ? QString::fromLatin1(l.ot5) : in.partyName;
        r.om6 = p::narration(in, l.narration);
        switch (l.family) {
        case F::BillRef:
            // A party not kept bill by bill has no reference row. The break leaves the switch
            // only, so the loop goes on to the next table line.
            if (!in.billByBill)
                break;
            r.accountId = in.partyId;
            r.accountName = in.partyName;
            // The same amount as the party line, so the open reference and the ledger row agree,
            // under reverse charge too.
            r.amount = PartyLineAmount(in);
            r.dc = QString(QLatin1Char(l.side));
            r.om6 = QStringLiteral("Bill No.") + in.billNo;
            rows.push_back(r);
            break;
        case F::Party:
        case F::Fixed: {
            // The factor comes before the test, because the paired round off lines depend on the
            // changed sign.
            double amount = p::figure(in, l.amount) * l.factor;
            if (!p::holds(l, in, amount))
                break;
            r.dc = QString(QLatin1Char(l.side));
            // One line serves both signs here: a line round off of -0.30 in a sale, whose side is
            // C, becomes 0.30 on D. The amount is made positive so that the side alone carries the
            // direction.
            if (l.sideBySign && amount < 0) {
                amount = -amount;
                r.dc = p::otherSide(l.side);
            }
            r.amount = amount;
            if (l.family == F::Party) {
                r.accountId = in.partyId;
                r.accountName = in.partyName;
            } else {
                r.accountId = l.account;
            }
            // Party and fixed rows carry the whole voucher's quantity and weight, while each head
            // row carries its own.
            r.withQuantity = true;
            r.qty = in.qty;
            r.weight = in.weight;
            rows.push_back(r);
            break;
        }
        case F::Heads:
            for (const GstPostingInput::Head &h : in.heads) {
                GstPlannedRow hr = r;
                hr.accountId = h.id;
                hr.accountName = h.name;
                // The tax is added before the factor, so both change sign together. In the note
                // tables the factor is -1: a head of -500 is posted as 500. The sign is not tested
                // here, so a note's heads have to come in negative for their rows to be positive.
                hr.amount = Round2((in.taxIsCost ? h.taxable + h.tax : h.taxable) * l.factor);
                hr.dc = QString(QLatin1Char(l.side));
                hr.withQuantity = true;
                hr.qty = h.qty;
                hr.weight = h.weight;
                rows.push_back(hr);
            }
            break;
        case F::Charges:
            for (const GstPostingInput::Charge &c : in.charges) {
                GstPlannedRow cr = r;
                cr.accountId = c.accountId;
                cr.accountName = c.accountName;
                cr.chargeName = c.name;
                cr.amount = c.amount;
                // The table names the charge sign that goes on the line's side; any other type
                // goes opposite. In a sale the line is D with '-', so a "-" charge is debited and
                // a "+" charge is credited. In a purchase '+' is debited.
                cr.dc = c.type == QString(QLatin1Char(l.chargeSign)) ? QString(QLatin1Char(l.side)) : p::otherSide(l.side);
                rows.push_back(cr);
            }
            break;
        }
    }
    return rows;
}

void WriteGstPosting(VoucherStore::VoucherWriter &writer, const VoucherStore::VoucherHead &head,
                     const GstPostingInput &in, const std::vector<GstPlannedRow> &rows,
                     const QHash<qint64, VoucherStore::AccountCopy> &accounts, const std::function<void()> &afterRow)
{
    using F = GstPostFamily;
    for (const GstPlannedRow &r : rows) {
        // A bill reference goes to its own table and not through post, so it adds nothing to the
        // ledger amounts.
        if (r.family == F::BillRef) {
            writer.insert(QStringLiteral("Ref"),
                          {{QStringLiteral("RefID"), in.voucherId},
                           {QStringLiteral("RefNo"), in.vchNo},
                           {QStringLiteral("VoucherID"), in.voucherId},
                           {QStringLiteral("VchNo"), in.vchNo},
                           {QStringLiteral("TransactionType"), DbValue::text(in.kind)},
                           {QStringLiteral("AccountID"), r.accountId},
                           {QStringLiteral("AccountName"), DbValue::text(r.accountName)},
                           {QStringLiteral("Method"), QStringLiteral("New Ref")},
                           {QStringLiteral("RefAmount"), r.amount},
                           {QStringLiteral("DC"), r.dc},
                           {QStringLiteral("DueDate"), DbValue::isoDate(head.date)},
                           {QStringLiteral("EntryDate"), DbValue::isoDate(head.date)},
                           {QStringLiteral("OM5"), DbValue::text(r.om6)},
                           {QStringLiteral("OT1"), DbValue::text(in.billNo)}});
        } else {
            VoucherStore::Posting p;
            // An account absent from the map gives a default copy, so the id is set again
            // afterwards and the row still points at the planned account.
            p.account = accounts.value(r.accountId);
            p.account.id = r.accountId;
            // A fixed row is planned without a name and keeps the one from the account copy. The
            // other families take the planned name even when it is empty.
            if (!r.accountName.isEmpty() || r.family != F::Fixed)
                p.account.name = r.accountName;
            // Only head rows have a missing group replaced by 0; the other families pass it on as
            // it is.
            if (r.family == F::Heads && p.account.groupId.isNull())
                p.account.groupId = 0;
            p.amount = r.amount;
            p.dc = r.dc;
            p.subType = r.subType;
            p.ot5 = r.ot5;
            p.om6 = r.om6;
            // Charge rows are planned without quantities, so these two columns are not set for
            // them.
            if (r.withQuantity) {
                p.extra.append({QStringLiteral("unit"), r.qty});
                p.extra.append({QStringLiteral("Weight"), r.weight});
            }
            p.extra.append({QStringLiteral("ON5"), 0});
            writer.post(head, p);
        }
        // Runs after each row, bill references included, and may be left empty. What it throws
        // ends the loop with the earlier rows already handed to the writer.
        if (afterRow)
            afterRow();
    }
}

}  // namespace GstVouchers
