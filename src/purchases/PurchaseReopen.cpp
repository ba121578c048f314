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

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>

#include <utility>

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

// The bills of ids (an SQL query naming VoucherIDs in its column id), in
// date order, each with its header read.
void readHeaders(const Db &db, const QString &ids, const QVariantList &params, QList<PurchaseDraft> &bills)
{
    QSqlQuery q = db.query(
        QStringLiteral("SELECT v.VoucherID, v.VchNo, v.TransactionType, v.PaymentTerms, v.EntryDate, v.PurchaseTypeID, "
                       "v.LongNarration, v.PurchaseBillNo, v.Transport, v.GRRRNo, v.VehicleNo, v.Station, v.PartyName, "
                       "v.FarmerName, v.Address, v.VillageName, v.ContactNo1, v.ContactNo2, v.Address1, v.Address2, "
                       "v.TotalQntls, v.StockID, v.OT11, v.OT12, v.OT13, v.OT14, v.OT15, v.OT16, v.OT17, v.OT18, v.OT19, "
                       "v.OT20, v.EWBNo, v.Distance, v.TransID, v.TransDocDate, v.TransDocNo, v.transMode, v.DueDate, "
                       "v.PartyID, (SELECT PurchaseTypeName FROM PurchaseType WHERE PurchaseTypeID = v.PurchaseTypeID) "
                       "FROM Voucher v WHERE v.VoucherID IN (SELECT id FROM (%1)) ORDER BY v.EntryDate, v.VoucherID")
            .arg(ids),
        params);
    while (q.next()) {
        PurchaseDraft d;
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
        bills << d;
    }
}

// Each bill's lines, by the bills' place in the list.
void readLines(const Db &db, const QString &ids, const QVariantList &params, QList<PurchaseDraft> &bills,
               const QHash<qint64, int> &at)
{
    QSqlQuery q = db.query(
        QStringLiteral("SELECT VoucherID, ItemId, ItemName, Qty, SelectedPrice, BasicAmount, DiscountRate, DiscountAmt, TaxPercentage, "
                       "TaxAmount, Subtotal, Price, TransactionID, TaxableAmt, SGSTPercentage, SGSTAmount, CGSTPercentage, "
                       "CGSTAmount, IGSTPercentage, IGSTAmount, AdditionalTaxPercentage, AdditionalTaxAmount, OT1, OT2, OT3, "
                       "OT4, OT5, OT6, OT7, OT8, OT9, OT10, PurchaseTypeName "
                       "FROM Inventory WHERE VoucherID IN (SELECT id FROM (%1)) ORDER BY VoucherID, TransactionID, rowid")
            .arg(ids),
        params);
    while (q.next()) {
        const auto bill = at.constFind(q.value(0).toLongLong());
        if (bill == at.constEnd())
            continue;
        PurchaseDraft &d = bills[*bill];
        PurchaseLine l;
        l.itemId = StoredId(q.value(1));
        l.itemName = StoredText(q.value(2));
        const auto figure = [&q](int column) { return storedFigure(q.value(column)); };
        const auto paise = [&q](int column) { return storedPaise(q.value(column)); };
        l.qty = figure(3);
        l.price = figure(4);
        l.basicAmt = paise(5);
        l.discountRate = figure(6);
        l.discountAmt = paise(7);
        l.taxPercent = figure(8);
        l.tax = paise(9);
        l.amount = paise(10);
        l.netPrice = figure(11);
        l.transactionId = StoredNumber(q.value(12));
        l.taxableAmt = paise(13);
        l.sgstPercent = figure(14);
        l.sgstAmt = paise(15);
        l.cgstPercent = figure(16);
        l.cgstAmt = paise(17);
        l.igstPercent = figure(18);
        l.igstAmt = paise(19);
        l.cessPercent = figure(20);
        l.cessAmt = paise(21);
        l.readBack = true;
        for (int i = 0; i < 10; ++i)
            l.ot[i] = StoredText(q.value(22 + i));
        // Every line names the purchase type; the last line's stands.
        d.purchaseTypeName = StoredText(q.value(32));
        d.lines << l;
    }
}

// Each bill's charges, by the bills' place in the list.
void readCharges(const Db &db, const QString &ids, const QVariantList &params, QList<PurchaseDraft> &bills,
                 const QHash<qint64, int> &at)
{
    QSqlQuery q = db.query(
        QStringLiteral("SELECT t.VoucherID, t.BillSundryID, t.BillSundryName, t.OnValue, t.Percentage, t.OT1, t.BillSundryType, t.Amount, "
                       "b.BillSundryID, b.AccountID, b.AccountName, t.OT2, t.OT3, t.TaxableAmt, t.SGSTAmount, t.CGSTAmount, "
                       "t.IGSTAmount, t.AdditionalTaxAmount, t.SGSTPercentage, t.CGSTPercentage, t.IGSTPercentage, "
                       "t.AdditionalTaxPercentage "
                       "FROM BillSundryTransaction t LEFT JOIN BillSundry b ON b.BillSundryID = t.BillSundryID "
                       "WHERE t.VoucherID IN (SELECT id FROM (%1)) ORDER BY t.VoucherID, t.rowid")
            .arg(ids),
        params);
    while (q.next()) {
        const auto bill = at.constFind(q.value(0).toLongLong());
        if (bill == at.constEnd())
            continue;
        PurchaseDraft &d = bills[*bill];
        PurchaseCharge c;
        c.billSundryId = StoredId(q.value(1));
        c.particulars = StoredText(q.value(2));
        const auto figure = [&q](int column) { return storedFigure(q.value(column)); };
        const auto paise = [&q](int column) { return storedPaise(q.value(column)); };
        c.onValue = figure(3);
        c.rate = figure(4);
        c.symbol = StoredText(q.value(5));
        c.type = StoredText(q.value(6));
        c.amount = paise(7);
        if (!q.value(8).isNull()) {
            // The charge posts to its master's current account.
            c.accountId = StoredNumber(q.value(9));
            c.accountName = StoredText(q.value(10));
        } else {
            // A master deleted since: the account the charge was posted with.
            c.accountId = StoredText(q.value(11));
            c.accountName = StoredText(q.value(12));
        }
        c.taxableAmt = paise(13);
        c.sgstAmt = paise(14);
        c.cgstAmt = paise(15);
        c.igstAmt = paise(16);
        c.cessAmt = paise(17);
        c.sgstPercent = figure(18);
        c.cgstPercent = figure(19);
        c.igstPercent = figure(20);
        c.cessPercent = figure(21);
        d.charges << c;
    }
}

// The tax the bill's lines hold, by part.
PurchaseDraft::TaxParts linesTax(const PurchaseDraft &d)
{
    PurchaseDraft::TaxParts t;
    for (const PurchaseLine &l : d.lines) {
        t.sgst += l.sgstAmt;
        t.cgst += l.cgstAmt;
        t.igst += l.igstAmt;
        t.cess += l.cessAmt;
    }
    return t;
}

// The bills of ids (an SQL query naming VoucherIDs in its column id,
// params its values) as the window shows them, in date order: each table
// is read once for all of them, and each bill derived as one alone is.
QList<PurchaseDraft> readBills(const Db &db, const QString &ids, const QVariantList &params,
                               const QString &companyStateCode, const PurchaseReopenHook &hook)
{
    auto step = [&](const char *name) {
        if (hook)
            hook(name);
    };
    QList<PurchaseDraft> bills;
    step("Header");
    readHeaders(db, ids, params, bills);
    if (bills.isEmpty())
        return bills;
    QHash<qint64, int> at;
    for (int i = 0; i < bills.size(); ++i)
        at.insert(bills.at(i).voucherId.toLongLong(), i);
    step("Lines");
    readLines(db, ids, params, bills, at);
    step("Charges");
    readCharges(db, ids, params, bills, at);
    // What the window derives from the names: the supplier and its tax
    // credit, the purchase type's taxation, the totals. The place of supply
    // is the bill's own, as it stored it: a party whose state code changed
    // since does not move it (only choosing another party does). A name
    // many bills carry is looked up once.
    step("Supplier");
    const QHash<qint64, BillPlace> places = StoredBillPlaces(db, ids, params, companyStateCode);
    QStringList names;
    for (const PurchaseDraft &d : bills)
        names << d.accountName;
    names.removeDuplicates();
    const QHash<QString, Supplier> suppliers = FindSuppliers(db, names, companyStateCode);
    for (PurchaseDraft &d : bills) {
        if (const auto place = places.constFind(d.voucherId.toLongLong()); place != places.constEnd()) {
            d.madeRegion = place->region;
            d.madePartyId = place->partyId > 0 ? QString::number(place->partyId) : QString();
        }
        if (const auto s = suppliers.constFind(d.accountName); s != suppliers.constEnd()) {
            // A bill that stored no party was made for the one it names.
            if (!d.madeRegion.isEmpty() && d.madePartyId.isEmpty())
                d.madePartyId = QString::number(s->id);
            ConfirmSupplier(d, *s, false, nullptr);
        } else {
            d.accountId.clear();  // the save looks the supplier up by name
        }
    }
    step("Purchase type");
    QHash<QString, std::optional<PurchaseTypeRef>> types;
    for (PurchaseDraft &d : bills) {
        auto t = types.constFind(d.purchaseTypeName);
        if (t == types.constEnd())
            t = types.insert(d.purchaseTypeName, PurchaseTypeNamed(db, d.purchaseTypeName));
        if (*t) {
            d.purchaseTypeId = QString::number((*t)->id);
            d.purchaseTypeName = (*t)->name;
            d.billTaxationType = (*t)->taxationType;
        }
        // A bill the shop pays by reverse charge that was saved while the
        // window worked out no tax for its type carries none: opened, its
        // lines' tax is worked out as the save demands, so saving it again
        // posts the tax it owes, and the draft says how much of it the bill
        // did not hold. A bill whose lines follow already is read as saved.
        if (InputCredit::PaysReverseCharge(d.kind, d.billTaxationType)) {
            const PurchaseDraft::TaxParts held = linesTax(d);
            if (RetaxLines(d)) {
                const PurchaseDraft::TaxParts now = linesTax(d);
                d.reverseChargeTaxNotHeld = PurchaseDraft::TaxParts{now.sgst - held.sgst, now.cgst - held.cgst,
                                                                    now.igst - held.igst, now.cess - held.cess};
            }
        }
    }
    step("Totals");
    QStringList owing;
    for (PurchaseDraft &d : bills) {
        TotQtyAmt(d);
        Totalcharges(d);
        if (InputCredit::PaysReverseCharge(d.kind, d.billTaxationType) && BillTax(d.totals) != 0)
            owing << d.voucherId;
    }
    // Such a bill with tax owes it on GST Payable (Reverse Charge) once it
    // is saved by the rule of today: one that owes nothing there was posted
    // as though its supplier were owed the tax. Few bills are under reverse
    // charge, so only theirs are looked up, each by the ledger's voucher
    // index (the account's index would read every bill owing there).
    if (!owing.isEmpty()) {
        QSet<QString> owed;
        QSqlQuery q = db.query(QStringLiteral("SELECT j.value FROM json_each(?) j WHERE EXISTS (SELECT 1 FROM Ledger l "
                                              "WHERE l.VoucherID = j.value AND +l.AccountID = %1)")
                                   .arg(InputCredit::kReverseChargeTaxAccount),
                               {QStringLiteral("[%1]").arg(owing.join(QLatin1Char(',')))});
        while (q.next())
            owed.insert(q.value(0).toString());
        for (PurchaseDraft &d : bills)
            d.reverseChargeTaxOwedNowhere = owing.contains(d.voucherId) && !owed.contains(d.voucherId);
    }
    return bills;
}

}  // namespace purchase_reopen

std::optional<PurchaseDraft> ReadPurchaseForEdit(const Db &db, qint64 voucherId, const QString &companyStateCode,
                                                 const PurchaseReopenHook &hook)
{
    QList<PurchaseDraft> bills =
        purchase_reopen::readBills(db, QStringLiteral("SELECT ? AS id"), {voucherId}, companyStateCode, hook);
    if (bills.isEmpty())
        return std::nullopt;
    return bills.takeFirst();
}

QList<PurchaseDraft> ReadPurchasesForEdit(const Db &db, const QList<qint64> &voucherIds, const QString &companyStateCode)
{
    QStringList ids;
    for (const qint64 id : voucherIds)
        ids << QString::number(id);
    return purchase_reopen::readBills(db, QStringLiteral("SELECT value AS id FROM json_each(?)"),
                                      {QStringLiteral("[%1]").arg(ids.join(QLatin1Char(',')))}, companyStateCode, {});
}

QString ReverseChargeTaxNotice(const PurchaseDraft &bill)
{
    if (!bill.reverseChargeTaxNotHeld && !bill.reverseChargeTaxOwedNowhere)
        return {};
    const auto named = [](const PurchaseDraft::TaxParts &t) {
        QStringList parts;
        const std::pair<const char *, AmountText::Paise> of[] = {
            {"SGST", t.sgst}, {"CGST", t.cgst}, {"IGST", t.igst}, {"Cess", t.cess}};
        for (const auto &[name, paise] : of)
            if (paise != 0)
                parts << QStringLiteral("%1 %2").arg(QLatin1String(name), Format2(AmountText::Rupees(paise)));
        return parts.join(QStringLiteral(", "));
    };
    if (!bill.reverseChargeTaxNotHeld) {
        const PurchaseTotals &t = bill.totals;
        return QStringLiteral("This bill's tax (%1) is owed to the supplier and none of it on GST Payable (Reverse "
                              "Charge): the release of the program that saved it posted the tax typed on a bill under a "
                              "series of \"Unregistered Dealer\" taxation as though the supplier were owed it, while "
                              "the returns count it as tax the shop owes by reverse charge.\n"
                              "Nothing is changed yet: Update posts it as a bill under reverse charge, the supplier "
                              "owed the bill less its tax and GST Payable (Reverse Charge) the tax. Closing the bill "
                              "without Update leaves it as it was saved.")
            .arg(named({t.totalSgst, t.totalCgst, t.totalIgst, t.cessAmount}));
    }
    const PurchaseDraft::TaxParts shown = purchase_reopen::linesTax(bill);
    const PurchaseDraft::TaxParts &notHeld = *bill.reverseChargeTaxNotHeld;
    const QString held = named({shown.sgst - notHeld.sgst, shown.cgst - notHeld.cgst, shown.igst - notHeld.igst,
                                shown.cess - notHeld.cess});
    return QStringLiteral("This bill was saved without its reverse-charge tax: the release of the program that saved it "
                          "worked out no tax for a series of \"Unregistered Dealer\" taxation, so the bill owes none on "
                          "GST Payable (Reverse Charge) and the returns count it short of its tax.\n"
                          "The tax its lines show now (%1) is worked out from their own rates%2. Nothing of it is posted "
                          "yet: Update posts it to the input tax accounts and to GST Payable (Reverse Charge), the "
                          "supplier is owed the bill less its tax, and the returns then count it. Closing the bill "
                          "without Update leaves it as it was saved.")
        .arg(named(shown), held.isEmpty() ? QString() : QStringLiteral("; the bill as saved holds %1 of it").arg(held));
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
