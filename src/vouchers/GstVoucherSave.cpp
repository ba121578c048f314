/*
 * Checks, stores and deletes GST vouchers. A save works on its own copy of the draft: it reads the
 * party and the series again, runs its checks, and then, through one VoucherWriter, settles the
 * numbers and writes the Voucher row, the VAT rows, the ledger posting and the charges before a
 * single commit. The posting is planned twice from the same GstPostingInput, first to learn which
 * accounts must exist and later with the final id and numbers. A refusal comes back as a message
 * in the outcome, not as an exception. Deleting follows the same freeze rule under its own
 * transaction.
 */
#include "vouchers/GstVoucherSave.h"

#include "common/Db.h"
#include "common/InputCredit.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "masters/VoucherNumberingStore.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherParty.h"
#include "vouchers/GstVoucherPosting.h"

#include <QtSql/QSqlQuery>

#include <map>

namespace GstVouchers {

namespace gst_voucher_save {

// The VatSlab columns repeated on the VAT rows. A slab that is not found leaves all four as null
// variants, and the save goes on.
struct SlabCopy {
    QVariant taxCategory, zeroTaxType, slabId, slabName;
};

GstSaveOutcome refused(const QString &message, const QString &title = QString())
{
    GstSaveOutcome o;
    o.refusal = message;
    o.title = title;
    return o;
}

// The freeze date itself is frozen: with a freeze up to 31 March, 31 March is refused and 1 April
// passes. Without a valid freeze date nothing is frozen; with one, a date that cannot be read
// counts as frozen.
bool frozen(const QDate &date, const QDate &freezeDate)
{
    return freezeDate.isValid() && !(date.isValid() && date > freezeDate);
}

// The draft keeps ids and numbers as text. The cast drops any fraction, and the callers treat a
// result of zero or less as no usable id or number.
qint64 wholeNumber(const QString &text)
{
    return static_cast<qint64>(Val(text));
}

QVariant storedText(const QString &s)
{
    return DbValue::text(s);
}

}  // namespace gst_voucher_save

// Takes a snapshot of the program's globals. Saving and deleting read the context they are given
// instead of the globals, so a caller can pass other limits or another user.
GstSaveContext CurrentGstSaveContext()
{
    GstSaveContext c;
    c.companyStateCode = gCompanyStateCode;
    c.companyStateCodeText = gCompanyStateCodeText;
    c.companyCountry = gCompanyCountry;
    c.yearStart = gFYStart;
    c.yearEnd = gFYEnd;
    c.freezeDate = gFreezeSaleDate;
    c.userId = gUserID;
    c.userName = gUserName;
    return c;
}

// The tables handed to the writer when a stored voucher is saved again. A table the save starts to
// write must be listed here too, or an update would add its new rows beside the old ones.
const QStringList &GstRewriteSet()
{
    static const QStringList t = {QStringLiteral("Inventory"), QStringLiteral("Voucher"), QStringLiteral("VoucherMaster"),
                                  QStringLiteral("Ledger"),    QStringLiteral("VAT"),     QStringLiteral("Ref"),
                                  QStringLiteral("Serials"),   QStringLiteral("BillSundryTransaction")};
    return t;
}

// The tables handed to DeleteVoucher; this list is kept apart from the rewrite list, so a change
// to one does not reach the other.
const QStringList &GstDeleteSet()
{
    static const QStringList t = {QStringLiteral("Voucher"), QStringLiteral("VoucherMaster"), QStringLiteral("VAT"),
                                  QStringLiteral("Ledger"),  QStringLiteral("Ref"),
                                  QStringLiteral("BillSundryTransaction")};
    return t;
}

QString GstFreezeTitle()
{
    return QStringLiteral("Can't be Delete or Modift Entries");
}

QString GstFreezeMessage(const QDate &freezeDate)
{
    return QStringLiteral("Sale & Prch Data Freeze Upto Date : ") + FormatDMY(freezeDate) +
           QStringLiteral("\n\nGo To Help---->Freeze Data----Set Freeeze Date\n") + GstFreezeTitle();
}

// Converts the draft's paise totals to rupees and groups its lines by account head. The voucher's
// totals and charges keep the draft's sign; for a kind with negatedTaxRows the heads alone are
// turned negative. A line of 1000.00 with tax of 180.00 then gives a head of -1000 and -180, while
// the total goes in as the draft has it.
GstPostingInput PostingInputOf(const GstVoucherDraft &d, qint64 voucherId, qint64 vchNo)
{
    const EntryKind *kind = FindEntryKind(d.entryKind);
    // A kind that is not in the table counts as not negated.
    const double sign = kind && kind->negatedTaxRows ? -1.0 : 1.0;
    GstPostingInput in;
    in.kind = d.entryKind;
    in.voucherId = voucherId;
    in.vchNo = vchNo;
    in.partyId = gst_voucher_save::wholeNumber(d.accountId);
    in.partyName = d.partyName;
    in.billNo = d.billNo;
    in.firstDescription = d.lines.empty() ? QString() : d.lines.front().description;
    const Totals &t = d.totals;
    in.total = AmountText::Rupees(t.totalAmount);
    in.taxable = AmountText::Rupees(t.taxableAmt);
    in.vat = AmountText::Rupees(t.vatAmount);
    in.sgst = AmountText::Rupees(t.sgstAmount);
    in.cgst = AmountText::Rupees(t.cgstAmount);
    in.igst = AmountText::Rupees(t.igstAmount);
    // A line's special cess is posted with the cess so the voucher balances.
    in.cess = AmountText::Rupees(TotalCess(d));
    in.lineRoundOff = AmountText::Rupees(t.totalEachItemRoundOff);
    in.billRoundOff = AmountText::Rupees(t.roundOff);
    in.qty = Hundredths(t.totQty);
    in.weight = Hundredths(t.totWeight);
    in.reverseCharge = IsReverseCharge(d.entryKind, d.voucherTaxationType);
    in.billByBill = d.partyBillByBill == QLatin1String("Y");
    in.taxIsCost = InputCredit::TaxIsCost(d.entryKind, d.partyInputTaxCredit, d.voucherTaxationType);
    // The heads as a grouped read of the stored VAT rows gives them: one per
    // head id and name, in that order, with the taxable values as stored.
    struct HeadSum {
        GstPostingInput::Head head;
        // The sums are kept in paise and converted once per head after the last line, not line by
        // line.
        AmountText::Paise taxable = 0, tax = 0;
    };
    // The map's key gives both the grouping and the order. Two lines on head 12 "Rent" and one on
    // head 30 "Freight" give two heads, 12 first; the same id under two names would give two
    // heads.
    std::map<std::pair<qint64, QString>, HeadSum> heads;
    for (const GstLine &l : d.lines) {
        const auto key = std::make_pair(gst_voucher_save::wholeNumber(l.accountId), l.accountName);
        HeadSum &h = heads[key];
        h.head.id = key.first;
        h.head.name = key.second;
        h.taxable += l.taxableAmt;
        // An absent special cess counts as zero: SGST 90, CGST 90 and cess 10 add 190 to the head.
        h.tax += l.sgstAmt + l.cgstAmt + l.igstAmt + l.cessAmt + l.specialCessAmt.value_or(0);
        h.head.qty += l.unit;
        h.head.weight += l.weight;
    }
    for (auto &entry : heads) {
        const AmountText::Paise taxable = entry.second.taxable, tax = entry.second.tax;
        entry.second.head.taxable = AmountText::Rupees(sign < 0 ? -taxable : taxable);
        entry.second.head.tax = AmountText::Rupees(sign < 0 ? -tax : tax);
        in.heads.push_back(entry.second.head);
    }
    // Charges are neither grouped nor signed by the voucher kind. The type text travels along
    // because the posting picks the side of a charge line from it.
    for (const GstCharge &c : d.charges) {
        GstPostingInput::Charge pc;
        pc.accountId = gst_voucher_save::wholeNumber(c.accountId);
        pc.accountName = c.accountName;
        pc.name = c.name;
        pc.type = c.type;
        pc.amount = AmountText::Rupees(c.amount);
        in.charges.push_back(pc);
    }
    return in;
}

// The order of the checks decides which message the user sees, since the first refusal ends the
// save. Those that need no lock come before the writer is opened; the one left after it, the
// duplicate bill number, stands ahead of the first change to a row. The hook may be empty;
// otherwise it is called with a step's name after that step, always before the commit.
GstSaveOutcome SaveGstVoucher(const Db &db, const GstVoucherDraft &draft, const GstSaveContext &ctx,
                              const GstSaveHook &hook)
{
    namespace s = gst_voucher_save;
    // The party, the series and the proposed numbers are written into this copy. The caller's
    // draft stays as it was, and the final numbers come back in the outcome.
    GstVoucherDraft d = draft;
    const auto step = [&hook](const char *name) {
        if (hook)
            hook(name);
    };

    // The party as the account master holds it now.
    const std::optional<PartyRecord> party = LookupParty(db, d.partyName);
    // Runs before the test that a party was found, so it is handed an empty optional when there is
    // none. It must come before the state code check and the line tax check, which look at the
    // draft it has brought up to date.
    ApplyParty(d, party, ctx.companyStateCode);

    if (d.lines.empty())
        return s::refused(QStringLiteral("No Item to Save"));
    // Both ends of the year are allowed: a voucher dated on yearStart or on yearEnd passes.
    if (!d.date.isValid() || d.date < ctx.yearStart || d.date > ctx.yearEnd)
        return s::refused(QStringLiteral("The selected Date does not fall within current Finanical Year Limits.\n"
                                         "Date must be within %1 and %2")
                              .arg(FormatDMY(ctx.yearStart), FormatDMY(ctx.yearEnd)));
    // A bill is never booked on a party the user did not pick.
    if (d.partyName.trimmed().isEmpty())
        return s::refused(QStringLiteral("Party Name is not Valid"));
    // Past this point the party is known to exist, which the later uses of party->id rely on.
    if (!party)
        return s::refused(QStringLiteral("Party \"%1\" is not in the account master").arg(d.partyName));
    // The state code the bill carries: a reopened bill's own, else the party's.
    const QString stateMessage = StateCodeMessage(ctx.companyCountry, ctx.companyStateCodeText, d.partyStateCode);
    if (!stateMessage.isEmpty())
        return s::refused(stateMessage, QStringLiteral("Enter State Name & State Code"));
    if (s::frozen(d.date, ctx.freezeDate))
        return s::refused(GstFreezeMessage(ctx.freezeDate), GstFreezeTitle());

    // Zero stands for a new voucher, here and where the id is passed on to the posting input and
    // the bill number check.
    const qint64 updateId = d.updating ? s::wholeNumber(d.voucherId) : 0;
    qint64 storedVchNo = 0;
    if (d.updating) {
        // Only an update needs this read. The query lives inside this block, so it is finished
        // before the writer is opened.
        QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate, VchNo FROM Voucher WHERE VoucherID = ?"), {updateId});
        if (updateId <= 0 || !q.next())
            return s::refused(QStringLiteral("The voucher to update is no longer in the books"));
        // A voucher stored inside the frozen period is not moved out of it.
        if (s::frozen(DbValue::fromStoredDate(q.value(0)), ctx.freezeDate))
            return s::refused(GstFreezeMessage(ctx.freezeDate), GstFreezeTitle());
        // Kept as the fallback for a reopened voucher whose number box has been emptied.
        storedVchNo = q.value(1).toLongLong();
    }

    // Without this a kind with an empty table would be stored with Voucher and VAT rows but no
    // ledger lines.
    if (GstPostingTable(d.entryKind).empty())
        return s::refused(d.entryKind + QStringLiteral(" vouchers cannot be saved"));
    const std::optional<TypeRecord> type = LookupType(db, d.entryKind, d.saleTypeName);
    if (!type)
        return s::refused(QStringLiteral("Book Series \"%1\" is not in the master").arg(d.saleTypeName));
    ApplyType(d, type);
    // Every line's tax follows its rate, value and the place of supply, by
    // whichever path it came in (the party and series read again above work
    // a changed one out again).
    const QString lineTax = LineTaxRefusal(d);
    if (!lineTax.isEmpty())
        return s::refused(lineTax);
    for (const GstCharge &c : d.charges)
        if (const QString refusal = VoucherStore::ChargeRefusal(c.name, AmountText::Rupees(c.amount)); !refusal.isEmpty())
            return s::refused(refusal);
    const QString original = OriginalInvoiceRefusal(d);
    if (!original.isEmpty())
        return s::refused(original, QStringLiteral("Original Invoice"));

    // Every account a row names, read before the first write.
    QHash<qint64, VoucherStore::AccountCopy> accounts;
    accounts.insert(party->id, *VoucherStore::ReadAccount(db, party->id));
    // Besides answering, this fills the accounts map that WriteGstPosting later takes its Account
    // rows from. An id of zero or less is refused without a read, and an account already in the
    // map is not read twice.
    const auto known = [&](qint64 id) {
        if (accounts.contains(id))
            return true;
        const auto a = id > 0 ? VoucherStore::ReadAccount(db, id) : std::nullopt;
        if (a)
            accounts.insert(id, *a);
        return a.has_value();
    };
    for (const GstLine &l : d.lines)
        if (!known(s::wholeNumber(l.accountId)))
            return s::refused(QStringLiteral("On Account head \"%1\" is not in the account master").arg(l.accountName));
    for (const GstCharge &c : d.charges)
        if (!known(s::wholeNumber(c.accountId)))
            return s::refused(QStringLiteral("The account \"%1\" of the charge \"%2\" is not in the account master")
                                  .arg(c.accountName, c.name));
    // A provisional input: the voucher number is still 0, and for a new voucher so is the id. That
    // is enough to learn the account ids; the real values are filled in once they are settled.
    GstPostingInput in = PostingInputOf(d, updateId, 0);
    // The party, the heads and the charges were checked above, which leaves the fixed accounts.
    // Just those in this voucher's own plan are asked for, so a chart lacking an account the
    // voucher does not use does not stop the save.
    for (const GstPlannedRow &r : PlanGstPosting(in))
        if (r.family == GstPostFamily::Fixed && !known(r.accountId))
            return s::refused(QStringLiteral("Account %1 (%2) is missing from the chart of accounts")
                                  .arg(r.accountId)
                                  .arg(FixedAccountLabel(static_cast<int>(r.accountId))));
    // A party that is not kept bill by bill gets no Ref row, so saving again would take away the
    // bill that other vouchers' adjustments refer to. The voucher's own rows are left out of the
    // count.
    if (d.updating && !in.billByBill) {
        const qint64 adjusted = db.scalar(QStringLiteral("SELECT count(*) FROM Ref WHERE RefID = ? AND VoucherID <> ? "
                                                         "AND Method = 'Adjustment'"),
                                          {updateId, updateId})
                                    .toLongLong();
        if (adjusted > 0)
            return s::refused(QStringLiteral("Payments are adjusted against this bill: its party must keep bill-by-bill "
                                             "balances"));
    }
    // The slab columns each VAT row copies.
    std::map<qint64, s::SlabCopy> slabs;
    for (const GstLine &l : d.lines) {
        const qint64 id = s::wholeNumber(l.vatSlabId);
        // Each slab is read once: five lines on two slabs make two queries.
        if (slabs.count(id))
            continue;
        s::SlabCopy c;
        QSqlQuery q = db.query(
            QStringLiteral("SELECT TaxCategory, ZeroTaxType, VatSlabID, VatSlabName FROM VatSlab WHERE VatSlabID = ?"), {id});
        if (q.next())
            c = {DbValue::text(q.value(0).toString()), DbValue::text(q.value(1).toString()),
                 q.value(2).isNull() ? QVariant(0) : q.value(2), DbValue::text(q.value(3).toString())};
        slabs[id] = c;
    }

    // ---- Writing ----
    VoucherStore::VoucherWriter w(db);
    // Under the write lock: the numbers left to the program are proposed
    // again (another counter may have taken them meanwhile), a bill of the
    // shop's own series never goes without a number, and the number it goes
    // with is one its series has not used.
    qint64 vchNo = s::wholeNumber(d.vchNo);
    // An update keeps the number in the draft, and the stored one when that is blank or zero; it
    // is never given a newly proposed number.
    if (d.updating) {
        if (vchNo <= 0)
            vchNo = storedVchNo;
    } else if (VoucherStore::LeftToProgram(d.vchNo, d.proposedVchNo) || vchNo <= 0) {
        // Reached for a new voucher whose number was left as proposed or is not above zero. A
        // typed number above zero that differs from the proposal is kept.
        vchNo = NextVchNo(db, d.entryKind, NumberingMode(db, d.entryKind), d.saleTypeId);
        d.vchNo = d.proposedVchNo = QString::number(vchNo);
    }
    QString moved;
    // Kinds that do not propose a bill number keep the text of the draft, even when blank, and
    // skip the duplicate check below.
    if (ProposesBillNo(d.entryKind)) {
        // A blank number is filled on any save, but an untouched proposal is replaced only on a
        // new voucher, so a reopened bill keeps the number it was given.
        const bool billLeft = d.billNo.trimmed().isEmpty() ||
                              (!d.updating && VoucherStore::LeftToProgram(d.billNo, d.proposedBillNo));
        if (billLeft) {
            // The number the user saw is copied before d.billNo is overwritten, because the notice
            // needs both the old and the new one. On an update it is blank.
            const QString shown = d.updating ? QString() : d.billNo;
            const VoucherStore::SeriesAtSave series = VoucherNumberingStore::SeriesAt(db, d.entryKind, shown);
            // The series prefix belongs to the sales side; a bill number of another side is made
            // without one.
            const QString prefix = FindEntryKind(d.entryKind)->side == Side::Sales ? d.billNoPrefix : QString();
            d.billNo = d.proposedBillNo = VoucherNumberingStore::FreeBillNo(db, d.entryKind, prefix, vchNo);
            moved = VoucherStore::MovedNumberNotice(QStringLiteral("Bill No."), shown, d.billNo, series);
        }
        // The check covers typed and proposed numbers alike. It stands before the rewrite, so on a
        // refusal the old rows are still untouched and the writer goes out of scope uncommitted.
        const QString duplicate = VoucherNumberingStore::BillNoRefusal(db, d.entryKind, d.billNo, updateId);
        if (!duplicate.isEmpty())
            return s::refused(duplicate, QStringLiteral("Duplicate Bill No. Not Allowed"));
    }
    // The input was built before the number was settled, so a bill number chosen under the lock
    // has to be copied in, or the posting would carry the old one.
    in.billNo = d.billNo;
    if (d.updating) {
        // An update writes its rows again under the id it already has, so references from other
        // vouchers keep pointing at it.
        w.rewrite(updateId, GstRewriteSet());
        step("deleted");
    } else {
        w.takeNewId();
    }
    // The id is read after rewrite or takeNewId, since for a new voucher that call is what settles
    // it.
    const qint64 id = w.id();
    in.voucherId = id;
    in.vchNo = vchNo;

    const QString &kind = d.entryKind;
    const bool sale = kind == QLatin1String("Sale");
    const bool purchaseTyped = kind == QLatin1String("Purchase") || kind == QLatin1String("Exp. Voucher");
    const Totals &t = d.totals;
    const qint64 typeId = s::wholeNumber(d.saleTypeId);

    VoucherStore::Row voucher{
        {QStringLiteral("VoucherID"), id},
        {QStringLiteral("TransactionType"), kind},
        {QStringLiteral("VchNo"), vchNo},
    };
    if (sale)
        voucher.append({QStringLiteral("SaleTypeID"), typeId});
    if (purchaseTyped)
        voucher.append({QStringLiteral("PurchaseTypeID"), typeId});
    // The names stand in the order of the draft's transport array: entry k of the one is the
    // column for entry k of the other.
    const char *transportColumns[6] = {"Transport", "GRRRNo", "VehicleNo", "Station", "EWBNo", "LongNarration"};
    voucher.append({QStringLiteral("PaymentTerms"), s::storedText(d.paymentTerms)});
    for (int k = 0; k < 6; ++k)
        voucher.append({QString::fromLatin1(transportColumns[k]), s::storedText(d.transport[k])});
    // The amounts of this row are stored without the sign of the kind, unlike those of the VAT
    // rows below. FormReceivableAmount, Subtotal and ItemsAmount all hold the same subtotal.
    voucher += VoucherStore::Row{
        {QStringLiteral("PurchaseBillNo"), s::storedText(d.billNo)},
        {QStringLiteral("TotalQty"), Hundredths(t.totQty)},
        {QStringLiteral("FormReceivableAmount"), AmountText::Rupees(t.subTotal)},
        {QStringLiteral("VatAmount"), AmountText::Rupees(t.vatAmount)},
        {QStringLiteral("Subtotal"), AmountText::Rupees(t.subTotal)},
        {QStringLiteral("BillSundryAmount"), AmountText::Rupees(t.subAmount1)},
        {QStringLiteral("TotalAmount"), AmountText::Rupees(t.totalAmount)},
        {QStringLiteral("AccountID"), party->id},
        {QStringLiteral("PartyID"), party->id},
        {QStringLiteral("AccountName"), s::storedText(d.partyName)},
        {QStringLiteral("PartyName"), s::storedText(d.partyName)},
        {QStringLiteral("BasicAmount"), AmountText::Rupees(t.taxableAmt)},
        {QStringLiteral("ItemsAmount"), AmountText::Rupees(t.subTotal)},
        {QStringLiteral("SubType"), QStringLiteral("GST Entry")},
        {QStringLiteral("UserID"), s::storedText(ctx.userId)},
        {QStringLiteral("UserName"), s::storedText(ctx.userName)},
        {QStringLiteral("EntryDate"), DbValue::isoDate(d.date)},
        {QStringLiteral("SGSTAmount"), AmountText::Rupees(t.sgstAmount)},
        {QStringLiteral("CGSTAmount"), AmountText::Rupees(t.cgstAmount)},
        {QStringLiteral("IGSTAmount"), AmountText::Rupees(t.igstAmount)},
        {QStringLiteral("AdditionalTaxAmount"), AmountText::Rupees(t.cessAmount)},
        {QStringLiteral("TaxSystem"), QStringLiteral("GST")},
    };
    // The ten additional texts go to OT11 up to OT20: index 0 to OT11, index 9 to OT20.
    for (int k = 0; k < 10; ++k)
        voucher.append({QStringLiteral("OT%1").arg(11 + k), s::storedText(d.additional[k])});
    voucher.append({QStringLiteral("SupplierID"), 0});
    if (NamesOriginalInvoice(kind))
        voucher += VoucherStore::Row{
            {QStringLiteral("OriginalInvoiceNo"), s::storedText(d.originalInvoiceNo.trimmed())},
            // No date is stored as none (NULL), as the release before wrote
            // it, not as an empty text: the return finds such a note's
            // invoice by its number alone.
            {QStringLiteral("OriginalInvoiceDate"),
             d.originalInvoiceDate.isValid() ? DbValue::isoDate(d.originalInvoiceDate) : QVariant()},
        };
    w.insert(QStringLiteral("Voucher"), voucher);
    step("voucher");

    const EntryKind *entryKind = FindEntryKind(kind);
    // This must stay the same rule as in PostingInputOf, whose heads stand for the sums of the
    // rows stored here.
    const double sign = entryKind && entryKind->negatedTaxRows ? -1.0 : 1.0;
    // The VAT rows name the series for more kinds than the Voucher row does: a credit note also
    // carries the sale type and a debit note the purchase type, while their Voucher row has
    // neither.
    const bool saleTypeOnRows = sale || kind == QLatin1String("Credit Note");
    const bool purchaseTypeOnRows = purchaseTyped || kind == QLatin1String("Debit Note");
    for (const GstLine &l : d.lines) {
        VoucherStore::Row vat{
            {QStringLiteral("VoucherID"), id},
            {QStringLiteral("TransactionType"), kind},
            {QStringLiteral("AccountID"), party->id},
            {QStringLiteral("PartyID"), party->id},
            {QStringLiteral("AccountName"), s::storedText(d.partyName)},
            {QStringLiteral("PartyName"), s::storedText(d.partyName)},
        };
        if (saleTypeOnRows)
            vat += VoucherStore::Row{{QStringLiteral("SaleTypeID"), typeId},
                                     {QStringLiteral("SaleTypeName"), s::storedText(d.saleTypeName)}};
        if (purchaseTypeOnRows)
            vat += VoucherStore::Row{{QStringLiteral("PurchaseTypeID"), typeId},
                                     {QStringLiteral("PurchaseTypeName"), s::storedText(d.saleTypeName)}};
        // The slabs map was filled from these same lines, so the key is present, if only with null
        // columns.
        const s::SlabCopy &slab = slabs[s::wholeNumber(l.vatSlabId)];
        // Money columns take the sign, so a negated kind stores a taxable value of 1000 as -1000;
        // rates, quantity, weight and the line round off (ON4) do not. TotalAmount is the whole
        // bill's total on each line: three lines of a bill of 1180 add up to 3540, so it must not
        // be summed over the lines.
        vat += VoucherStore::Row{
            {QStringLiteral("TransactionAccountID"), s::wholeNumber(l.accountId)},
            {QStringLiteral("TransactionAccountName"), s::storedText(l.accountName)},
            {QStringLiteral("Region"), s::storedText(d.partyRegion)},
            {QStringLiteral("InputTaxCredit"), s::storedText(d.partyInputTaxCredit)},
            {QStringLiteral("TaxationType"), s::storedText(d.voucherTaxationType)},
            {QStringLiteral("SubType"), QStringLiteral("GST Entry")},
            {QStringLiteral("OT1"), s::storedText(l.slabName)},
            {QStringLiteral("OT2"), QStringLiteral("Tax Amt")},
            {QStringLiteral("OT4"), s::storedText(l.description)},
            {QStringLiteral("OT5"), s::storedText(d.partyRegistrationType)},
            {QStringLiteral("ON1"), Val(l.vatSlabId)},
            {QStringLiteral("ON4"), AmountText::Rupees(l.roundOff)},
            {QStringLiteral("ON6"), l.netRate},
            {QStringLiteral("ON7"), l.unit},
            {QStringLiteral("ON8"), l.weight},
            {QStringLiteral("EntryDate"), DbValue::isoDate(d.date)},
            {QStringLiteral("HSNCode"), s::storedText(l.hsnCode)},
            {QStringLiteral("SGSTPercentage"), l.sgstRate},
            {QStringLiteral("CGSTPercentage"), l.cgstRate},
            {QStringLiteral("IGSTPercentage"), l.igstRate},
            {QStringLiteral("AdditionalTaxPercentage"), l.cessRate},
            {QStringLiteral("TaxableAmt"), AmountText::Rupees(l.taxableAmt) * sign},
            {QStringLiteral("SGSTAmount"), AmountText::Rupees(l.sgstAmt) * sign},
            {QStringLiteral("CGSTAmount"), AmountText::Rupees(l.cgstAmt) * sign},
            {QStringLiteral("IGSTAmount"), AmountText::Rupees(l.igstAmt) * sign},
            {QStringLiteral("AdditionalTaxAmount"), AmountText::Rupees(l.cessAmt) * sign},
            {QStringLiteral("SpecialCessAmt"), AmountText::Rupees(l.specialCessAmt.value_or(0)) * sign},
            {QStringLiteral("TaxAmount"), AmountText::Rupees(l.taxAmt) * sign},
            {QStringLiteral("ON3"), AmountText::Rupees(l.netAmt) * sign},
            {QStringLiteral("TotalAmount"), AmountText::Rupees(t.totalAmount) * sign},
            {QStringLiteral("TaxPercentage"), l.taxRate.value_or(0)},
            {QStringLiteral("TaxSystem"), QStringLiteral("GST")},
            {QStringLiteral("StateCode"), s::storedText(d.partyStateCode)},
            {QStringLiteral("GSTIN"), s::storedText(d.partyGstin)},
            {QStringLiteral("PurchaseBillNo"), s::storedText(d.billNo)},
            {QStringLiteral("TaxCategory"), slab.taxCategory},
            {QStringLiteral("ZeroTaxType"), slab.zeroTaxType},
            {QStringLiteral("TaxSlabID"), slab.slabId},
            {QStringLiteral("TaxSlabName"), slab.slabName},
            {QStringLiteral("VchNo"), vchNo},
        };
        w.insert(QStringLiteral("VAT"), vat);
    }
    step("vat");

    VoucherStore::VoucherHead head;
    head.voucherId = id;
    head.date = d.date;
    head.tranType = kind;
    // Planned again because the input now holds the final id, voucher number and bill number. The
    // account rows are the ones gathered by the checks, and the hook runs once per posted row.
    WriteGstPosting(w, head, in, PlanGstPosting(in), accounts, [&step] { step("posting"); });

    // Keeps the charges as entered, with percentage, base value and account, so that the bill can
    // be shown again; their ledger lines were already written by the posting above.
    for (const GstCharge &c : d.charges) {
        w.insert(QStringLiteral("BillSundryTransaction"),
                 {{QStringLiteral("VoucherID"), id},
                  {QStringLiteral("BillSundryID"), Val(c.id)},
                  {QStringLiteral("BillSundryName"), s::storedText(c.name)},
                  {QStringLiteral("Percentage"), Val(c.percentage)},
                  {QStringLiteral("BillSundryType"), s::storedText(c.type)},
                  {QStringLiteral("Amount"), AmountText::Rupees(c.amount)},
                  {QStringLiteral("OnValue"), AmountText::Rupees(c.onValue)},
                  {QStringLiteral("OT1"), s::storedText(c.symbol)},
                  {QStringLiteral("OT2"), s::storedText(c.accountId)},
                  {QStringLiteral("OT3"), s::storedText(c.accountName)}});
        step("charge");
    }
    // All inserts belong to this commit: an exception from a write or from the hook before it
    // skips the commit.
    w.commit();
    // Asked of the save written, so that the one time it is said is a save's.
    if (ProposesBillNo(d.entryKind)) {
        const QString earlier = VoucherStore::EarlierCounterNotice(db, d.entryKind);
        // The two notices can both apply; a carriage return separates them when there already is
        // text.
        if (!earlier.isEmpty())
            moved += (moved.isEmpty() ? QString() : QStringLiteral("\r")) + earlier;
    }

    // The id and numbers returned are those stored, which may differ from the ones the user saw;
    // the notice carries the text about it.
    GstSaveOutcome out;
    out.saved = true;
    out.voucherId = id;
    out.vchNo = vchNo;
    out.billNo = d.billNo;
    out.notice = moved;
    return out;
}

// The refusals return before tx.commit, with no row deleted. The freeze is tested on the date
// stored in the books, not on a date from the screen.
GstDeleteOutcome DeleteGstVoucher(const Db &db, qint64 voucherId, const GstSaveContext &ctx)
{
    GstDeleteOutcome out;
    // The bill and its date are read under the write lock, and that read is
    // over before the rows go: a read still open when the write began would
    // be refused as busy at once while another counter writes.
    DbTransaction tx(db);
    QVariant entryDate;
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate FROM Voucher WHERE VoucherID = ?"), {voucherId});
        if (voucherId <= 0 || !q.next()) {
            out.refusal = QStringLiteral("The voucher is no longer in the books");
            return out;
        }
        entryDate = q.value(0);
    }
    // A stored date that cannot be read counts as frozen as soon as a freeze date is set, so such
    // a voucher is kept.
    if (gst_voucher_save::frozen(DbValue::fromStoredDate(entryDate), ctx.freezeDate)) {
        out.refusal = GstFreezeMessage(ctx.freezeDate);
        out.title = GstFreezeTitle();
        return out;
    }
    // Runs inside the transaction opened above, so the freeze test and the deletion see the same
    // state of the voucher.
    VoucherStore::DeleteVoucher(db, voucherId, GstDeleteSet());
    tx.commit();
    out.deleted = true;
    return out;
}

// The number shown in the question is the bill number of the draft.
QString GstDeleteQuestion(const GstVoucherDraft &d)
{
    return QStringLiteral("Are You Sure To Delete Voucher\r\nVch No. = ") + d.billNo + QStringLiteral(" Dated: ") +
           FormatDMY(d.date) + QStringLiteral("\r\n Party Name : ") + d.partyName +
           QStringLiteral("\r\nDeleting this voucher will erase all information about this voucher");
}

}  // namespace GstVouchers
