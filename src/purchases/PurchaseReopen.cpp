#include "purchases/PurchaseReopen.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/InputCredit.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "company/UserRights.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchaseLookups.h"
#include "purchases/frmPurchaseGST.h"

#include <QtSql/QSqlQuery>

namespace Purchases {

namespace purchase_reopen {

using VoucherOpeners::StoredId;
using VoucherOpeners::StoredNumber;
using VoucherOpeners::StoredText;

// A stored figure read once, as a line or a charge keeps it: the shortest
// form of the stored number (0 for none), money in paise.
double storedFigure(const QVariant &v)
{
    return Val(StoredNumber(v));
}

AmountText::Paise storedPaise(const QVariant &v)
{
    return AmountText::ToPaise(storedFigure(v));
}

bool readHeader(const Db &db, qint64 id, PurchaseDraft &d)
{
    QSqlQuery q = db.query(
        QStringLiteral("SELECT v.VoucherID, v.VchNo, v.TransactionType, v.PaymentTerms, v.EntryDate, v.PurchaseTypeID, "
                       "v.LongNarration, v.PurchaseBillNo, v.Transport, v.GRRRNo, v.VehicleNo, v.Station, v.PartyName, "
                       "v.FarmerName, v.Address, v.VillageName, v.ContactNo1, v.ContactNo2, v.Address1, v.Address2, "
                       "v.TotalQntls, v.StockID, v.OT11, v.OT12, v.OT13, v.OT14, v.OT15, v.OT16, v.OT17, v.OT18, v.OT19, "
                       "v.OT20, v.EWBNo, v.Distance, v.TransID, v.TransDocDate, v.TransDocNo, v.transMode, v.DueDate, "
                       "v.PartyID, (SELECT PurchaseTypeName FROM PurchaseType WHERE PurchaseTypeID = v.PurchaseTypeID) "
                       "FROM Voucher v WHERE v.VoucherID = ?"),
        {id});
    if (!q.next())
        return false;
    d.voucherId = StoredId(q.value(0));
    d.vchNo = StoredNumber(q.value(1));
    d.kind = StoredText(q.value(2));
    // A bill stored without terms keeps the window's first terms.
    if (!StoredText(q.value(3)).isEmpty())
        d.terms = StoredText(q.value(3));
    d.date = DbValue::fromStoredDate(q.value(4));
    d.dateText = FormatDMY(d.date);
    d.purchaseTypeId = StoredNumber(q.value(5));
    d.narration = StoredText(q.value(6));
    d.billNo = StoredText(q.value(7));
    d.transport = StoredText(q.value(8));
    d.grrrNo = StoredText(q.value(9));
    d.vehicleNo = StoredText(q.value(10));
    d.station = StoredText(q.value(11));
    d.accountName = StoredText(q.value(12));
    for (int i = 0; i < 7; ++i)
        d.cashDetails[i] = StoredText(q.value(13 + i));
    d.totals.free = Val(StoredNumber(q.value(20)));
    d.stockId = StoredNumber(q.value(21));
    for (int i = 0; i < 10; ++i)
        d.additional[i] = StoredText(q.value(22 + i));
    // The e-way boxes: bill number, distance, transporter id, document
    // date, document number, mode.
    for (int i = 0; i < 6; ++i)
        d.eway[i] = StoredText(q.value(32 + i));
    d.dueDate = DbValue::fromStoredDate(q.value(38));
    d.dueDateText = d.dueDate.isValid() ? FormatDMY(d.dueDate) : QString();
    d.accountId = q.value(39).isNull() ? QString() : StoredId(q.value(39));
    // The series of a bill without lines: the one its header names.
    d.purchaseTypeName = StoredText(q.value(40));
    return true;
}

void readLines(const Db &db, qint64 id, PurchaseDraft &d)
{
    QSqlQuery q = db.query(
        QStringLiteral("SELECT ItemId, ItemName, Qty, SelectedPrice, BasicAmount, DiscountRate, DiscountAmt, TaxPercentage, "
                       "TaxAmount, Subtotal, Price, TransactionID, TaxableAmt, SGSTPercentage, SGSTAmount, CGSTPercentage, "
                       "CGSTAmount, IGSTPercentage, IGSTAmount, AdditionalTaxPercentage, AdditionalTaxAmount, OT1, OT2, OT3, "
                       "OT4, OT5, OT6, OT7, OT8, OT9, OT10, PurchaseTypeName "
                       "FROM Inventory WHERE VoucherID = ? ORDER BY TransactionID, rowid"),
        {id});
    while (q.next()) {
        PurchaseLine l;
        l.itemId = StoredId(q.value(0));
        l.itemName = StoredText(q.value(1));
        const auto figure = [&q](int column) { return storedFigure(q.value(column)); };
        const auto paise = [&q](int column) { return storedPaise(q.value(column)); };
        l.qty = figure(2);
        l.price = figure(3);
        l.basicAmt = paise(4);
        l.discountRate = figure(5);
        l.discountAmt = paise(6);
        l.taxPercent = figure(7);
        l.tax = paise(8);
        l.amount = paise(9);
        l.netPrice = figure(10);
        l.transactionId = StoredNumber(q.value(11));
        l.taxableAmt = paise(12);
        l.sgstPercent = figure(13);
        l.sgstAmt = paise(14);
        l.cgstPercent = figure(15);
        l.cgstAmt = paise(16);
        l.igstPercent = figure(17);
        l.igstAmt = paise(18);
        l.cessPercent = figure(19);
        l.cessAmt = paise(20);
        l.readBack = true;
        for (int i = 0; i < 10; ++i)
            l.ot[i] = StoredText(q.value(21 + i));
        // Every line names the purchase type; the last line's stands.
        d.purchaseTypeName = StoredText(q.value(31));
        d.lines << l;
    }
}

void readCharges(const Db &db, qint64 id, PurchaseDraft &d)
{
    QSqlQuery q = db.query(
        QStringLiteral("SELECT t.BillSundryID, t.BillSundryName, t.OnValue, t.Percentage, t.OT1, t.BillSundryType, t.Amount, "
                       "b.BillSundryID, b.AccountID, b.AccountName, t.OT2, t.OT3, t.TaxableAmt, t.SGSTAmount, t.CGSTAmount, "
                       "t.IGSTAmount, t.AdditionalTaxAmount, t.SGSTPercentage, t.CGSTPercentage, t.IGSTPercentage, "
                       "t.AdditionalTaxPercentage "
                       "FROM BillSundryTransaction t LEFT JOIN BillSundry b ON b.BillSundryID = t.BillSundryID "
                       "WHERE t.VoucherID = ? ORDER BY t.rowid"),
        {id});
    while (q.next()) {
        PurchaseCharge c;
        c.billSundryId = StoredId(q.value(0));
        c.particulars = StoredText(q.value(1));
        const auto figure = [&q](int column) { return storedFigure(q.value(column)); };
        const auto paise = [&q](int column) { return storedPaise(q.value(column)); };
        c.onValue = figure(2);
        c.rate = figure(3);
        c.symbol = StoredText(q.value(4));
        c.type = StoredText(q.value(5));
        c.amount = paise(6);
        if (!q.value(7).isNull()) {
            // The charge posts to its master's current account.
            c.accountId = StoredNumber(q.value(8));
            c.accountName = StoredText(q.value(9));
        } else {
            // A master deleted since: the account the charge was posted with.
            c.accountId = StoredText(q.value(10));
            c.accountName = StoredText(q.value(11));
        }
        c.taxableAmt = paise(12);
        c.sgstAmt = paise(13);
        c.cgstAmt = paise(14);
        c.igstAmt = paise(15);
        c.cessAmt = paise(16);
        c.sgstPercent = figure(17);
        c.cgstPercent = figure(18);
        c.igstPercent = figure(19);
        c.cessPercent = figure(20);
        d.charges << c;
    }
}

}  // namespace purchase_reopen

std::optional<PurchaseDraft> ReadPurchaseForEdit(const Db &db, qint64 voucherId, const QString &companyStateCode,
                                                 const PurchaseReopenHook &hook)
{
    using namespace purchase_reopen;
    auto step = [&](const char *name) {
        if (hook)
            hook(name);
    };
    PurchaseDraft d;
    step("Header");
    if (!readHeader(db, voucherId, d))
        return std::nullopt;
    step("Lines");
    readLines(db, voucherId, d);
    step("Charges");
    readCharges(db, voucherId, d);
    // What the window derives from the names: the supplier and its tax
    // credit, the purchase type's taxation, the totals. The place of supply
    // is the bill's own, as it stored it: a party whose state code changed
    // since does not move it (only choosing another party does).
    step("Supplier");
    if (const auto place = StoredBillPlace(db, voucherId, companyStateCode)) {
        d.madeRegion = place->region;
        d.madePartyId = place->partyId > 0 ? QString::number(place->partyId) : QString();
    }
    if (const auto s = FindSupplier(db, d.accountName, companyStateCode)) {
        // A bill that stored no party was made for the one it names.
        if (!d.madeRegion.isEmpty() && d.madePartyId.isEmpty())
            d.madePartyId = QString::number(s->id);
        ConfirmSupplier(d, *s, false, nullptr);
    } else {
        d.accountId.clear();  // the save looks the supplier up by name
    }
    step("Purchase type");
    if (const auto t = PurchaseTypeNamed(db, d.purchaseTypeName)) {
        d.purchaseTypeId = QString::number(t->id);
        d.purchaseTypeName = t->name;
        d.billTaxationType = t->taxationType;
    }
    // A bill the shop pays by reverse charge that was saved while the
    // window worked out no tax for its type carries none: opened, its lines'
    // tax is worked out as the save demands, so saving it again posts the
    // tax it owes. A bill whose lines follow already is read as saved.
    if (InputCredit::PaysReverseCharge(d.kind, d.billTaxationType))
        RetaxLines(d);
    step("Totals");
    TotQtyAmt(d);
    Totalcharges(d);
    return d;
}

bool OpenPurchaseForEdit(const Db &db, qint64 voucherId, const PurchaseReopenHook &hook)
{
    if (!UserRights::CanOpenWindow(QStringLiteral("frmPurchaseGST")))
        return false;
    std::optional<PurchaseDraft> d;
    try {
        d = ReadPurchaseForEdit(db, voucherId, gCompanyStateCode, hook);
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
    if (!d)
        return false;
    auto *w = Windows::Show<frmPurchaseGST>();
    if (!w)
        return false;
    w->LoadDraft(*d);
    return true;
}

}  // namespace Purchases
