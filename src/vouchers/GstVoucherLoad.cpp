/*
 * Rebuilds a stored voucher as a draft that can be edited and saved again. ReadGstVoucherForEdit
 * copies the caller's draft and lays the header, the tax rows and the charges over it, then
 * applies the series and the party and works out the totals. The order matters: the series may
 * come from a tax row, the stored lines are kept aside while series and party are applied, and the
 * totals need the lines back. ReadVoucherOptions separately fills a draft's option values.
 */
#include "vouchers/GstVoucherLoad.h"

#include "common/Db.h"
#include "common/GstLineTax.h"
#include "common/Gstin.h"
#include "common/modFormat.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherParty.h"

#include <QtSql/QSqlQuery>

namespace GstVouchers {

namespace gst_voucher_load {

QString plain(const QVariant &v)
{
    return PlainNumber(v.toDouble());
}

// A stored amount as its line carries it: notes and returns are stored
// negated and come back positive; any other kind keeps its sign.
AmountText::Paise amount(double stored, double sign)
{
    return AmountText::ToPaise(stored * sign);
}

// A stored rate or other figure as its line carries it.
double figure(const QVariant &v)
{
    return LineFigure(v.toDouble());
}

QString typeName(const Db &db, bool saleSide, qint64 id)
{
    // An id of 0 stands for no series; a deleted one finds no row and gives an empty name too,
    // which the caller replaces with the first of the type list.
    if (id <= 0)
        return {};
    const QVariant v = db.scalar(saleSide ? QStringLiteral("SELECT SaleTypeName FROM SaleType WHERE SaleTypeID = ?")
                                          : QStringLiteral("SELECT PurchaseTypeName FROM PurchaseType WHERE PurchaseTypeID = ?"),
                                 {id});
    return v.isValid() ? v.toString() : QString();
}

}  // namespace gst_voucher_load

void ReadVoucherOptions(const Db &db, GstVoucherDraft &d)
{
    QSqlQuery o = db.query(QStringLiteral("SELECT YN3, AskForBillPrinting, OT24, ON41 FROM Options LIMIT 1"));
    if (!o.next())
        return;
    // A NULL counts as yes; only a stored value that reads as 0 turns the rounding off.
    d.roundBillTotal = o.value(0).isNull() || o.value(0).toInt() != 0 ? QStringLiteral("Y") : QStringLiteral("N");
    // An empty column leaves the draft's value alone, while askTransportDetails below is
    // overwritten whatever is stored.
    if (!o.value(1).toString().isEmpty())
        d.askForBillPrinting = o.value(1).toString();
    if (!o.value(2).toString().isEmpty())
        d.roundEachLine = o.value(2).toString();
    d.askTransportDetails = static_cast<int>(Val(o.value(3).toString()));
}

std::optional<GstVoucherDraft> ReadGstVoucherForEdit(const Db &db, qint64 voucherId, const GstVoucherDraft &base,
                                                     const QString &companyStateCode)
{
    namespace l = gst_voucher_load;
    QSqlQuery h = db.query(QStringLiteral(
                               "SELECT VoucherID, TransactionType, VchNo, PaymentTerms, SaleTypeID, PurchaseTypeID, "
                               "PartyName, Transport, GRRRNo, VehicleNo, Station, EWBNo, LongNarration, PurchaseBillNo, "
                               "EntryDate, OT11, OT12, OT13, OT14, OT15, OT16, OT17, OT18, OT19, OT20, PartyID, "
                               "OriginalInvoiceNo, OriginalInvoiceDate FROM Voucher WHERE VoucherID = ? AND SubType = 'GST Entry'"),
                           {voucherId});
    if (voucherId <= 0 || !h.next())
        return std::nullopt;
    // What the steps below don't set, such as the option values, comes from base, which itself
    // stays unchanged.
    GstVoucherDraft d = base;
    d.voucherId = l::plain(h.value(0));
    d.entryKind = h.value(1).toString();
    d.vchNo = l::plain(h.value(2));
    d.paymentTerms = h.value(3).toString();
    d.partyName = h.value(6).toString();
    // The value indexes follow the order of the SELECT list: 7 to 12 are the transport texts, 15
    // to 24 the additional fields. A column added in the middle shifts them.
    for (int k = 0; k < 6; ++k)
        d.transport[k] = h.value(7 + k).toString();
    d.billNo = h.value(13).toString();
    // base may still hold the number last proposed for another bill, which has nothing to do with
    // the stored one.
    d.proposedBillNo.clear();
    d.date = DbValue::fromStoredDate(h.value(14));
    for (int k = 0; k < 10; ++k)
        d.additional[k] = h.value(15 + k).toString();
    d.originalInvoiceNo = h.value(26).toString();
    d.originalInvoiceDate = DbValue::fromStoredDate(h.value(27));
    const EntryKind *kind = FindEntryKind(d.entryKind);
    const double sign = kind && kind->negatedTaxRows ? -1.0 : 1.0;
    // Credit and debit notes get their series from the tax rows further down; a kind covered in
    // neither place keeps 0 and takes the first of its type list.
    qint64 seriesId = 0;
    if (d.entryKind == QLatin1String("Sale"))
        seriesId = h.value(4).toLongLong();
    else if (d.entryKind == QLatin1String("Purchase") || d.entryKind == QLatin1String("Exp. Voucher"))
        seriesId = h.value(5).toLongLong();

    d.lines.clear();
    // The place of supply the bill was made with, as its first tax row holds it.
    GstVoucherDraft::StoredPlace place;
    bool placeRead = false;
    // Ordering by rowid settles which row is first, and with it the place of supply and a note's
    // series.
    QSqlQuery v = db.query(QStringLiteral(
                               "SELECT ON1, OT1, OT4, HSNCode, TaxableAmt, SGSTPercentage, SGSTAmount, CGSTPercentage, "
                               "CGSTAmount, IGSTPercentage, IGSTAmount, AdditionalTaxPercentage, AdditionalTaxAmount, "
                               "TaxPercentage, TaxAmount, SpecialCessAmt, ON3, ON4, TransactionAccountID, "
                               "TransactionAccountName, ON7, ON8, ON6, SaleTypeID, PurchaseTypeID, Region, StateCode, GSTIN, "
                               "InputTaxCredit, OT5 "
                               "FROM VAT WHERE VoucherID = ? ORDER BY rowid"),
                           {voucherId});
    while (v.next()) {
        GstLine line;
        line.vatSlabId = l::plain(v.value(0));
        line.slabName = v.value(1).toString();
        line.description = v.value(2).toString();
        line.hsnCode = v.value(3).toString();
        line.taxableAmt = l::amount(v.value(4).toDouble(), sign);
        line.sgstRate = l::figure(v.value(5));
        line.sgstAmt = l::amount(v.value(6).toDouble(), sign);
        line.cgstRate = l::figure(v.value(7));
        line.cgstAmt = l::amount(v.value(8).toDouble(), sign);
        line.igstRate = l::figure(v.value(9));
        line.igstAmt = l::amount(v.value(10).toDouble(), sign);
        // The cess comes back with its line, so an update neither loses it
        // nor leaves the voucher unbalanced.
        line.cessRate = l::figure(v.value(11));
        line.cessAmt = l::amount(v.value(12).toDouble(), sign);
        // A NULL rate stays none, distinct from a rate of 0.
        if (!v.value(13).isNull())
            line.taxRate = l::figure(v.value(13));
        // A row with no total tax gets it from its parts: 9.00 SGST and 9.00 CGST give 18.00. The
        // sum is made before the sign is applied, so parts stored negated come back positive as
        // well.
        double tax = v.value(14).toDouble();
        if (tax == 0)
            tax = v.value(6).toDouble() + v.value(8).toDouble() + v.value(10).toDouble();
        line.taxAmt = l::amount(tax, sign);
        // Zero or NULL leaves the special cess unset, since a line carrying even 0.00 counts it as
        // typed.
        if (v.value(15).toDouble() != 0)
            line.specialCessAmt = l::amount(v.value(15).toDouble(), sign);
        line.netAmt = l::amount(v.value(16).toDouble(), sign);
        // Taken with its stored sign, without the kind's sign that the row's other amounts are
        // multiplied by.
        line.roundOff = AmountText::ToPaise(v.value(17).toDouble());
        line.accountId = l::plain(v.value(18));
        line.accountName = v.value(19).toString();
        line.unit = l::figure(v.value(20));
        line.weight = l::figure(v.value(21));
        line.netRate = l::figure(v.value(22));
        // The check for 0 lets the first row that names a series decide.
        if (seriesId == 0 && d.entryKind == QLatin1String("Credit Note"))
            seriesId = v.value(23).toLongLong();
        if (seriesId == 0 && d.entryKind == QLatin1String("Debit Note"))
            seriesId = v.value(24).toLongLong();
        if (!placeRead) {
            placeRead = true;
            place.region = v.value(25).toString();
            place.stateCode = v.value(26).toString();
            place.gstin = Gstin::Of(v.value(27).toString());
            place.inputTaxCredit = v.value(28).toString();
            place.registrationType = v.value(29).toString();
        }
        d.lines.push_back(line);
    }

    d.charges.clear();
    QSqlQuery c = db.query(QStringLiteral("SELECT BillSundryID, BillSundryName, OnValue, Percentage, OT1, BillSundryType, "
                                          "Amount, OT2, OT3 FROM BillSundryTransaction WHERE VoucherID = ? ORDER BY rowid"),
                           {voucherId});
    while (c.next()) {
        GstCharge g;
        g.id = l::plain(c.value(0));
        g.name = c.value(1).toString();
        g.onValue = AmountText::ToPaise(c.value(2).toDouble());
        g.percentage = l::plain(c.value(3));
        g.symbol = c.value(4).toString();
        g.type = c.value(5).toString();
        g.amount = AmountText::ToPaise(c.value(6).toDouble());
        g.accountId = c.value(7).toString();
        g.accountName = c.value(8).toString();
        d.charges.push_back(g);
    }

    // The stored series; without one (or once deleted) the first of the list.
    const bool saleSide = kind && kind->side == Side::Sales;
    QString series = l::typeName(db, saleSide, seriesId);
    if (series.isEmpty()) {
        const QStringList types = TypeList(db, d.entryKind);
        series = types.isEmpty() ? QString() : types.front();
    }
    d.saleTypeName = series;
    // The stored lines come back as stored: reading the series and the party
    // they were saved under works nothing out again.
    std::vector<GstLine> stored;
    // Swapping leaves d.lines empty, so the RetaxLines that ApplyType and ApplyParty run has no
    // line to recompute.
    stored.swap(d.lines);
    ApplyType(d, LookupType(db, d.entryKind, series));
    // The bill's own place of supply: a bill stored before its rows named a
    // region gets the one its stored state code gives. Lines added to the
    // reopened bill, and its save, take it while the party stays the bill's.
    const std::optional<PartyRecord> party = LookupParty(db, d.partyName);
    const qint64 storedParty = h.value(25).toLongLong();
    // With no stored id the party found by name stands in, and with neither the id stays empty.
    place.partyId = storedParty > 0 ? QString::number(storedParty) : party ? QString::number(party->id) : QString();
    if (placeRead && place.region.isEmpty() && !place.stateCode.isEmpty())
        place.region = GstLineTax::RegionOf(place.stateCode, companyStateCode, GstLineTax::Variant::GstVoucher(false));
    if (place.inputTaxCredit.isEmpty())
        place.inputTaxCredit = Gstin::Registered(place.gstin) ? QStringLiteral("Y") : QStringLiteral("N");
    // The place goes into the draft before ApplyParty works on it. A bill without tax rows has no
    // place to keep, so it stays empty, whatever party id was found above.
    d.storedPlace = placeRead ? place : GstVoucherDraft::StoredPlace{};
    d.updating = true;
    ApplyParty(d, party, companyStateCode);
    // The lines return after both calls and before TotalSum, which would otherwise add up an empty
    // list.
    d.lines.swap(stored);

    // base may have been in the middle of changing a line, and its row number would point into the
    // old list.
    d.entry.updating = false;
    d.entry.updatingRow = -1;
    d.updating = true;
    // The bill total builds on the line totals, so Totalcharges comes second.
    TotalSum(d);
    Totalcharges(d);
    return d;
}

}  // namespace GstVouchers
