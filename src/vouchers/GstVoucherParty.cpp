/*
 * Looks up the party, the voucher type and the bill number in the database and puts what it finds
 * into the voucher draft. LookupParty and LookupType each return a record or nothing, and
 * ApplyParty and ApplyType take that result as it is, so a failed look-up clears the id in the
 * draft. Both apply functions compare the value that decides the tax, region or taxation type,
 * before and after, and call RetaxLines only when it changed. ApplyParty also writes the two party
 * globals. The remaining functions return lists, messages or questions and leave the draft alone,
 * except ProposeBillNo, which fills in the numbers.
 */
#include "vouchers/GstVoucherParty.h"

#include "common/Db.h"
#include "common/GstLineTax.h"
#include "common/Gstin.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "common/VoucherStore.h"
#include "masters/VoucherNumberingStore.h"
#include "vouchers/GstVoucherDraft.h"

#include <QtSql/QSqlQuery>

namespace GstVouchers {

QStringList PartyList(const Db &db, const QString &terms)
{
    // Stays a list of literal ids because it is pasted into the SQL text twice, once for the
    // account's own group and once for the group above it. Only one level of sub-group is reached:
    // an account two groups below 16 is not listed.
    QString groups;
    if (terms == QLatin1String("Credit"))
        groups = QStringLiteral("16, 17, 12, 28");
    else if (terms == QLatin1String("Cash"))
        groups = QStringLiteral("11, 12, 16, 17, 28");
    else
        return {};
    // The left join keeps an account whose group row is absent, since its own AccountsGroupID can
    // still match the list.
    QSqlQuery q = db.query(QStringLiteral("SELECT a.AccountName FROM Account a LEFT JOIN AccountsGroup g "
                                          "ON g.AccountsGroupID = a.AccountsGroupID "
                                          "WHERE a.AccountsGroupID IN (%1) OR g.UnderGroupID IN (%1) "
                                          "ORDER BY a.AccountName")
                               .arg(groups));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<PartyRecord> LookupParty(const Db &db, const QString &name)
{
    // Names are matched without regard to letter case, so two accounts could answer; the lowest
    // AccountID wins, which makes the choice the same each time.
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName, OT23, OT21, PartyType, BillByBill "
                                          "FROM Account WHERE AccountName = ? COLLATE NOCASE "
                                          "ORDER BY AccountID LIMIT 1"),
                           {name});
    if (!q.next())
        return std::nullopt;
    PartyRecord p;
    p.id = q.value(0).toLongLong();
    p.name = q.value(1).toString();
    p.stateCode = q.value(2).toString();
    p.gstin = Gstin::Of(q.value(3).toString());
    p.partyType = q.value(4).toString();
    p.billByBill = q.value(5).toInt() != 0;
    return p;
}

void ApplyParty(GstVoucherDraft &d, const std::optional<PartyRecord> &party, const QString &companyStateCode)
{
    // Only the id is cleared. The region, GSTIN and globals of the previous party stay, and the
    // lines are not taxed again until a party is found.
    if (!party) {
        d.accountId.clear();
        return;
    }
    d.accountId = QString::number(party->id);
    d.partyBillByBill = party->billByBill ? QStringLiteral("Y") : QStringLiteral("N");
    // Taken before either branch overwrites the region, so the end of the function can tell
    // whether the tax split has to change.
    const QString before = d.partyRegion;
    if (KeepsOwnPlaceOfSupply(d, party->id)) {
        // A bill keeps the place of supply it was made with, whatever the
        // master says now: the invoice may already be filed. Whether its
        // party is registered is the master's as the bill is saved again:
        // that is how a shop takes right a bill saved before the party's
        // GSTIN was typed, or after it was taken off (the account's save
        // names such bills); a registered party's bill keeps the GSTIN it
        // carried.
        const GstVoucherDraft::StoredPlace &p = d.storedPlace;
        const bool registered = Gstin::Registered(party->gstin);
        d.partyStateCode = p.stateCode;
        // The stored GSTIN stays while the bill and the master agree on being registered or not.
        // Where they differ the master's is taken: a bill stored with no GSTIN whose party now has
        // one gets the new one, and a bill stored with one whose party has since lost it gets the
        // master's unregistered value.
        d.partyGstin = registered == Gstin::Registered(p.gstin) ? p.gstin : party->gstin;
        d.partyRegistrationType = p.registrationType;
        d.partyRegion = p.region;
        d.partyInputTaxCredit = registered ? QStringLiteral("Y") : QStringLiteral("N");
    } else {
        d.partyStateCode = party->stateCode;
        d.partyGstin = party->gstin;
        d.partyRegistrationType = party->partyType;
        d.partyRegion =
            GstLineTax::RegionOf(party->stateCode, companyStateCode, GstLineTax::Variant::GstVoucher(false));
        // Follows the GSTIN, not PartyType, so the answer is the same test the kept-bill branch
        // makes.
        d.partyInputTaxCredit = Gstin::Registered(party->gstin) ? QStringLiteral("Y") : QStringLiteral("N");
    }
    gPartyStateCode = d.partyStateCode;
    gPartyGSTIN = d.partyGstin;
    // Typing the same party again, or another party of the same region, leaves the line taxes as
    // they are.
    if (d.partyRegion != before)
        RetaxLines(d);
}

bool KeepsOwnPlaceOfSupply(const GstVoucherDraft &d, qint64 partyId)
{
    // All four conditions are needed: a new voucher has no place of its own, another party must
    // bring the master's, and a stored voucher without a region has nothing to keep. The ids are
    // compared as text because the draft holds them so.
    return d.updating && !d.storedPlace.partyId.isEmpty() && d.storedPlace.partyId == QString::number(partyId) &&
           !d.storedPlace.region.isEmpty();
}

double GetPartyBalance(const Db &db, qint64 accountId, const QDate &onOrBefore)
{
    Balance::Variant v;
    v.opening = Balance::Opening::BySide;
    v.books = Balance::Books::Full;
    // An invalid date is what the default argument gives, and it means no date limit rather than
    // an empty result.
    v.bound = onOrBefore.isValid() ? Balance::Bound::OnOrBefore : Balance::Bound::None;
    // No balance from the look-up counts as zero, so the caller cannot tell it from a settled
    // account.
    return Balance::OfAccount(db, accountId, v, onOrBefore).value_or(0.0);
}

QString BalanceLabel(double balance)
{
    if (balance > 0)
        return QStringLiteral("(Bal = ") + Format2(balance) + QStringLiteral(" Dr.)");
    // The sign moves into the side: a balance of -250 is shown as 250 Cr.
    return QStringLiteral("(Bal = ") + Format2(-balance) + QStringLiteral(" Cr.)");
}

namespace {

bool gstPartySaleSide(const QString &kind)
{
    // An unknown kind gives a null entry and so belongs to neither side; the type list is then
    // empty and the type look-up finds nothing.
    const EntryKind *k = FindEntryKind(kind);
    return k && k->side == Side::Sales;
}

bool gstPartyPurchaseSide(const QString &kind)
{
    const EntryKind *k = FindEntryKind(kind);
    return k && k->side == Side::Purchase;
}

}  // namespace

QStringList TypeList(const Db &db, const QString &kind)
{
    QString sql;
    if (gstPartySaleSide(kind))
        sql = QStringLiteral("SELECT SaleTypeName FROM SaleType ORDER BY SaleTypeName");
    else if (gstPartyPurchaseSide(kind))
        sql = QStringLiteral("SELECT PurchaseTypeName FROM PurchaseType ORDER BY PurchaseTypeName");
    else
        return {};
    QSqlQuery q = db.query(sql);
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<TypeRecord> LookupType(const Db &db, const QString &kind, const QString &name)
{
    QString sql;
    if (gstPartySaleSide(kind))
        sql = QStringLiteral("SELECT SaleTypeID, SaleTypeName, TaxationType, OT1 FROM SaleType "
                             "WHERE SaleTypeName = ? COLLATE NOCASE ORDER BY SaleTypeID LIMIT 1");
    else if (gstPartyPurchaseSide(kind))
        sql = QStringLiteral("SELECT PurchaseTypeID, PurchaseTypeName, TaxationType, NULL FROM PurchaseType "
                             "WHERE PurchaseTypeName = ? COLLATE NOCASE ORDER BY PurchaseTypeID LIMIT 1");
    else
        return std::nullopt;
    QSqlQuery q = db.query(sql, {name});
    if (!q.next())
        return std::nullopt;
    TypeRecord t;
    t.id = q.value(0).toLongLong();
    t.name = q.value(1).toString();
    t.taxationType = q.value(2).toString();
    // The purchase query selects NULL in this column so that both queries can be read by the same
    // code; a purchase type's prefix is therefore empty.
    t.prefix = q.value(3).toString();
    return t;
}

void ApplyType(GstVoucherDraft &d, const std::optional<TypeRecord> &type)
{
    if (!type) {
        // No series: none of an earlier one's taxation (another kind's, say)
        // may stay to tax the lines.
        d.saleTypeId.clear();
        d.voucherTaxationType.clear();
        return;
    }
    d.saleTypeId = QString::number(type->id);
    // Read before the new value is set, for the comparison that decides whether the lines are
    // taxed again.
    const QString before = d.voucherTaxationType;
    d.voucherTaxationType = type->taxationType;
    // A purchase type leaves the draft's prefix untouched, which is why ProposeBillNo checks the
    // side again before it uses one.
    if (gstPartySaleSide(d.entryKind))
        d.billNoPrefix = type->prefix;
    if (d.voucherTaxationType != before)
        RetaxLines(d);
}

QString StateCodeMessage(const QString &companyCountry, const QString &companyStateCodeText,
                         const QString &partyStateCode)
{
    // A blank country is treated as India, so the state codes are still demanded. The company's
    // code is checked before the party's, and only the first message is given.
    if (companyCountry != QLatin1String("India") && !companyCountry.isEmpty())
        return {};
    if (companyStateCodeText.isEmpty())
        return QStringLiteral("Company State Code can't be blank\rEnter State Code in Master -----> Company Info");
    if (partyStateCode.isEmpty())
        return QStringLiteral("Account Master State Code can't be blank\rEnter State Code in Master -----> Account");
    return {};
}

bool ProposesBillNo(const QString &kind)
{
    // A purchase carries the supplier's own number, typed from the bill.
    return FindEntryKind(kind) && kind != QLatin1String("Purchase");
}

void ProposeBillNo(GstVoucherDraft &d, qint64 vchNo, const Db *db)
{
    // The voucher number is set for every kind and also in update mode; only the bill number below
    // is held back.
    d.vchNo = QString::number(vchNo);
    d.proposedVchNo = d.vchNo;
    if (d.updating || !ProposesBillNo(d.entryKind))
        return;
    // A number the user typed over the proposal stays.
    if (!d.billNo.isEmpty() && d.billNo != d.proposedBillNo)
        return;
    // Only sale types carry a prefix.
    const QString prefix = gstPartySaleSide(d.entryKind) ? d.billNoPrefix : QString();
    // With prefix "A/" and voucher number 7 and no database the proposal is "A/7", whether or not
    // it is taken.
    d.billNo = db ? VoucherNumberingStore::FreeBillNo(*db, d.entryKind, prefix, vchNo) : prefix + QString::number(vchNo);
    // Remembered so that the next call can tell an untouched proposal, which it may replace, from
    // a number the user typed.
    d.proposedBillNo = d.billNo;
}

std::optional<DuplicateBill> FindDuplicateBill(const Db &db, const QString &billNo, const QString &kind,
                                               const QString &partyName, qint64 excludeVoucherId)
{
    // The party is matched by the name stored on the voucher, not by account id, and the oldest
    // matching voucher is the one reported.
    QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate, PartyName, TotalAmount FROM Voucher "
                                          "WHERE PurchaseBillNo = ? COLLATE NOCASE "
                                          "AND TransactionType = ? COLLATE NOCASE AND PartyName = ? COLLATE NOCASE "
                                          "AND VoucherID <> ? ORDER BY VoucherID LIMIT 1"),
                           {billNo, kind, partyName, excludeVoucherId});
    if (!q.next())
        return std::nullopt;
    DuplicateBill dup;
    dup.date = DbValue::fromStoredDate(q.value(0));
    dup.partyName = q.value(1).toString();
    dup.totalAmount = q.value(2).toDouble();
    return dup;
}

QString DuplicateBillQuestion(const DuplicateBill &dup)
{
    return QStringLiteral("Same Bill No. has been already issued to\rDt.= ") + dup.date.toString(QStringLiteral("dd-MM-yy")) +
           QStringLiteral("\rParty Name :- ") + dup.partyName + QStringLiteral("\rBill Amt. : ") +
           PlainNumber(dup.totalAmount);
}

bool NamesOriginalInvoice(const QString &kind)
{
    const EntryKind *k = FindEntryKind(kind);
    // The kinds whose tax rows are stored negated are the ones that correct an invoice, so one
    // flag in the kind table answers both.
    return k && k->negatedTaxRows;
}

std::vector<PartyBill> OriginalInvoiceChoices(const Db &db, const QString &kind, qint64 partyId, int limit)
{
    std::vector<PartyBill> bills;
    const EntryKind *k = FindEntryKind(kind);
    if (!k || !k->negatedTaxRows || partyId <= 0)
        return bills;
    // Picked by the side of the note; these are literals, so they can go into the SQL text while
    // the party and limit are bound.
    const QString kinds = k->side == Side::Sales ? QStringLiteral("'Sale', 'Order'") : QStringLiteral("'Purchase'");
    // Bills without a number are left out because a note could not name them. VoucherID settles
    // the order of bills made on the same day.
    QSqlQuery q = db.query(QStringLiteral("SELECT PurchaseBillNo, EntryDate, TotalAmount FROM Voucher WHERE AccountID = ? "
                                          "AND TransactionType IN (%1) AND trim(coalesce(PurchaseBillNo, '')) <> '' "
                                          "ORDER BY EntryDate DESC, VoucherID DESC LIMIT ?")
                               .arg(kinds),
                           {partyId, limit});
    while (q.next())
        bills.push_back({q.value(0).toString().trimmed(), DbValue::fromStoredDate(q.value(1)), q.value(2).toDouble()});
    return bills;
}

std::optional<PartyBill> FindPartyBill(const std::vector<PartyBill> &bills, const QString &billNo)
{
    const QString wanted = billNo.trimmed();
    // A blank number means that no bill was asked for.
    if (wanted.isEmpty())
        return std::nullopt;
    // The choices run latest first, so if a number occurs twice the later bill is returned.
    for (const PartyBill &b : bills)
        if (b.billNo.compare(wanted, Qt::CaseInsensitive) == 0)
            return b;
    return std::nullopt;
}

QString OriginalInvoiceRefusal(const GstVoucherDraft &d)
{
    if (!NamesOriginalInvoice(d.entryKind))
        return {};
    if (d.originalInvoiceNo.trimmed().isEmpty() && d.originalInvoiceDate.isValid())
        return QStringLiteral("Original Invoice No. can't be blank when its date is given");
    // A note dated the same day as its invoice passes; only a later invoice date is refused. A
    // number without a date passes too.
    if (d.originalInvoiceDate.isValid() && d.date.isValid() && d.originalInvoiceDate > d.date)
        return QStringLiteral("Original Invoice Date (%1) can't be after the date of the %2 (%3)")
            .arg(FormatDMY(d.originalInvoiceDate), d.entryKind, FormatDMY(d.date));
    return {};
}

QString OriginalInvoiceQuestion(const GstVoucherDraft &d)
{
    // This test also ensures the kind is known, so the FindEntryKind result used further down
    // cannot be null.
    if (!NamesOriginalInvoice(d.entryKind) || !d.originalInvoiceNo.trimmed().isEmpty())
        return {};
    QString text = QStringLiteral("Original Invoice No. is blank: the %1 will name no invoice it corrects").arg(d.entryKind);
    // GSTR-1 files a note to an unregistered party by the invoice it names.
    if (FindEntryKind(d.entryKind)->side == Side::Sales)
        text += QStringLiteral(", and GSTR-1 nets a note to an unregistered party with its small supplies");
    return text + QStringLiteral(".\r\rSave it without the original invoice?");
}

}  // namespace GstVouchers
