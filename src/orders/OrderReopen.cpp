#include "orders/OrderReopen.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "company/UserRights.h"
#include "orders/OrderDraft.h"
#include "orders/OrderPosting.h"
#include "orders/frmSale.h"

#include <QtSql/QSqlQuery>

namespace Orders {

namespace order_reopen {

using VoucherOpeners::StoredId;
using VoucherOpeners::StoredNumber;
using VoucherOpeners::StoredText;

// A stored date into a date box: the text shown and the picker's date. An
// order without the date shows an empty box, so that a save writes none.
void readDate(DateBox &box, const QVariant &stored, const QDate &orderDate)
{
    const QDate d = DbValue::fromStoredDate(stored);
    box.value = d.isValid() ? d : orderDate;
    box.text = d.isValid() ? FormatDMY(d) : QString();
}

// The text a payment reference was saved with: its posting's narration
// holds the reference followed by " Order No. = " and the order number.
QString referenceOf(const QString &narration)
{
    const int at = narration.indexOf(QLatin1String(" Order No. = "));
    return at < 0 ? QString() : narration.left(at);
}

struct StoredHeader {
    qint64 cardAccount = 0, ewalletAccount = 0, bankAccount = 0;
};

StoredHeader readHeader(const Db &db, qint64 id, OrderDraft &d, bool &found)
{
    StoredHeader h;
    QSqlQuery q = db.query(
        QStringLiteral("SELECT v.VoucherID, v.VchNo, v.TransactionType, v.EntryDate, v.SaleTypeID, v.PurchaseBillNo, v.AccountID, "
                       "v.AccountName, v.FarmerName, v.Address, v.VillageName, v.ContactNo1, v.ContactNo2, v.Address1, "
                       "v.Address2, v.OT11, v.OT12, v.OT13, v.OT14, v.OT15, v.OT16, v.OT17, v.OT18, v.OT19, v.OT20, "
                       "v.SupplierName, v.LongNarration, v.DueDate, v.OD1, v.ON14, v.ON15, v.ON16, v.ON8, v.ON12, "
                       "v.CommittedAmt, v.ChequeNo, v.ChequeDate, v.ON18, v.ON10, v.ON11, "
                       "(SELECT SaleTypeName FROM SaleType WHERE SaleTypeID = v.SaleTypeID), "
                       "v.Transport, v.GRRRNo, v.VehicleNo, v.Station "
                       "FROM Voucher v WHERE v.VoucherID = ?"),
        {id});
    found = q.next();
    if (!found)
        return h;
    d.voucherId = StoredId(q.value(0));
    d.vchNo = StoredNumber(q.value(1));
    d.tranType = StoredText(q.value(2));
    d.date.value = DbValue::fromStoredDate(q.value(3));
    d.date.text = FormatDMY(d.date.value);
    d.saleTypeId = StoredNumber(q.value(4));
    d.billNo = StoredText(q.value(5));
    d.accountId = StoredNumber(q.value(6));
    d.account = StoredText(q.value(7));
    for (int i = 0; i < 7; ++i)
        d.customer[i] = StoredText(q.value(8 + i));
    for (int i = 0; i < 10; ++i)
        d.additional[i] = StoredText(q.value(15 + i));
    d.deliveryMode = StoredText(q.value(25));
    d.narration = StoredText(q.value(26));
    // The transport details come back with the order, so an update keeps them.
    d.transport = StoredText(q.value(41));
    d.grrrNo = StoredText(q.value(42));
    d.vehicleNo = StoredText(q.value(43));
    d.station = StoredText(q.value(44));
    readDate(d.deliveryDate, q.value(27), d.date.value);
    readDate(d.tryDate, q.value(28), d.date.value);
    Payment &p = d.payment;
    p.cash = StoredNumber(q.value(29));
    p.card = StoredNumber(q.value(30));
    p.cheque = StoredNumber(q.value(31));
    p.ewallet = StoredNumber(q.value(32));
    d.totals.balance = StoredNumber(q.value(33));
    d.totals.receipt = StoredNumber(q.value(34));
    p.chequeNo = StoredText(q.value(35));
    p.chequeDate = DbValue::fromStoredDate(q.value(36));
    h.cardAccount = q.value(37).toLongLong();
    h.ewalletAccount = q.value(38).toLongLong();
    h.bankAccount = q.value(39).toLongLong();
    // The series of an order without lines: the one its header names.
    d.saleTypeName = StoredText(q.value(40));
    const StoredAccounts accounts = StoredPaymentAccounts(db, id);
    p.cardAccount = accounts.card;
    p.ewalletAccount = accounts.ewallet;
    p.bankAccount = accounts.bank;
    return h;
}

void readLines(const Db &db, qint64 id, OrderDraft &d)
{
    QSqlQuery q = db.query(
        QStringLiteral("SELECT n.ItemId, n.SaltName, n.ItemName, n.Specification, n.Qty, n.SelectedPrice, n.BasicAmount, "
                       "n.DiscountRate, n.DiscountAmt, n.TaxPercentage, n.TaxAmount, n.Subtotal, n.Price, n.OT1, n.OT2, "
                       "n.OT3, n.OT4, n.OT5, n.OT6, n.OT7, n.OT8, n.OT9, n.OT10, n.TransactionID, n.SGSTPercentage, "
                       "n.SGSTAmount, n.CGSTPercentage, n.CGSTAmount, n.IGSTPercentage, n.IGSTAmount, "
                       "n.AdditionalTaxPercentage, n.AdditionalTaxAmount, n.TaxableAmt, n.OT39, n.SaleTypeName, "
                       "i.ItemID, i.BasicPrice, i.PurchasePrice, i.SalePrice, i.MRP, i.ItemGroupID, i.ItemGroupName "
                       "FROM Inventory n LEFT JOIN Items i ON i.ItemID = n.ItemId "
                       "WHERE n.VoucherID = ? ORDER BY n.TransactionID, n.rowid"),
        {id});
    while (q.next()) {
        LineRow r;
        r[kItemID] = StoredId(q.value(0));
        r[kE] = StoredText(q.value(1));
        r[kItemName] = StoredText(q.value(2));
        r[kDescriptions] = StoredText(q.value(3));
        const int numbers[] = {kQty, kPrice, kBasicAmt, kDiscountRate, kDiscountAmt, kTaxPct, kTax, kAmount, kNetPrice};
        for (int i = 0; i < 9; ++i)
            r[numbers[i]] = StoredNumber(q.value(4 + i));
        for (int i = 0; i < 10; ++i)
            r[kOT1 + i] = StoredText(q.value(13 + i));
        r[kTransactionID] = StoredNumber(q.value(23));
        const int taxes[] = {kSGSTPct, kSGSTAmt, kCGSTPct, kCGSTAmt, kIGSTPct, kIGSTAmt, kAddTaxPct1, kAddTaxAmt, kTaxableAmt};
        for (int i = 0; i < 9; ++i)
            r[taxes[i]] = StoredNumber(q.value(24 + i));
        r[kStatus] = StoredText(q.value(33));
        // Every line names the series; the last line's stands.
        d.saleTypeName = StoredText(q.value(34));
        // The item's prices and group, as picking the item fills them; the
        // bill print takes the basic price.
        if (!q.value(35).isNull()) {
            r[kBasicPrice] = StoredNumber(q.value(36));
            r[kPurchasePrice] = StoredNumber(q.value(37));
            r[kSalePrice] = StoredNumber(q.value(38));
            r[kMRP] = StoredNumber(q.value(39));
            r[kGroupID] = StoredNumber(q.value(40));
            r[kGroupName] = StoredText(q.value(41));
        }
        d.lines.push_back(r);
    }
}

// The card and e-wallet references live only in the narrations of their
// postings. The save posts cash, card, e-wallet and cheque in that order,
// each to its account; the references are taken from the postings met in
// that order.
void readReferences(const Db &db, qint64 id, const StoredHeader &h, OrderDraft &d)
{
    Payment &p = d.payment;
    struct Expected {
        double amount;
        qint64 account;
        QString *reference;
    };
    const Expected expected[] = {
        {Val(p.cash), 1, nullptr},
        {Val(p.card), h.cardAccount, &p.cardRef},
        {Val(p.ewallet), h.ewalletAccount, &p.ewalletRef},
        {Val(p.cheque), h.bankAccount, nullptr},
    };
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, OM6 FROM Ledger WHERE VoucherID = ? AND SubType = 'Quick' "
                                          "AND DC = 'D' ORDER BY rowid"),
                           {id});
    std::vector<std::pair<qint64, QString>> rows;
    while (q.next())
        rows.emplace_back(q.value(0).toLongLong(), StoredText(q.value(1)));
    size_t next = 0;
    for (const Expected &e : expected) {
        if (e.amount <= 0)
            continue;
        for (size_t i = next; i < rows.size(); ++i) {
            if (rows[i].first != e.account)
                continue;
            if (e.reference)
                *e.reference = referenceOf(rows[i].second);
            next = i + 1;
            break;
        }
    }
}

void readMeasurements(const Db &db, qint64 id, OrderDraft &d)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemId, ItemName, OT1, OT2, OT3, Qty, ON1, ON2 FROM Transaction1 "
                                          "WHERE VoucherID = ? ORDER BY rowid"),
                           {id});
    while (q.next()) {
        MeasureRow m;
        m[kMItemID] = StoredId(q.value(0));
        m[kMItemName] = StoredText(q.value(1));
        m[kMParameter] = StoredText(q.value(2));
        m[kMValue] = StoredText(q.value(3));
        m[kMStyle] = StoredText(q.value(4));
        m[kMQty] = StoredNumber(q.value(5));
        m[kMLine] = StoredNumber(q.value(6));
        m[kMAutoSrNo] = StoredNumber(q.value(7));
        d.measurements.push_back(m);
    }
}

void readPhotos(const Db &db, qint64 id, OrderDraft &d)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT OT1, OM1 FROM Barcode WHERE ItemID = ? ORDER BY rowid"), {id});
    while (q.next())
        d.photos.push_back({StoredText(q.value(0)), StoredText(q.value(1))});
}

void readCharges(const Db &db, qint64 id, OrderDraft &d)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT t.BillSundryID, t.BillSundryName, t.OnValue, t.Percentage, t.OT1, "
                                          "t.BillSundryType, t.Amount, b.BillSundryID, b.AccountID, b.AccountName, t.OT2, t.OT3 "
                                          "FROM BillSundryTransaction t LEFT JOIN BillSundry b ON b.BillSundryID = t.BillSundryID "
                                          "WHERE t.VoucherID = ? ORDER BY t.rowid"),
                           {id});
    while (q.next()) {
        ChargeRow c;
        c[kChargeID] = StoredId(q.value(0));
        c[kParticulars] = StoredText(q.value(1));
        c[kOnValue] = StoredNumber(q.value(2));
        c[kRate] = StoredNumber(q.value(3));
        c[kSymbol] = StoredText(q.value(4));
        c[kType] = StoredText(q.value(5));
        c[kChargeAmount] = Format2(q.value(6).isNull() ? 0.0 : Val(q.value(6).toString()));
        if (!q.value(7).isNull()) {
            // The charge posts to its master's current account.
            c[kChargeAccountID] = StoredNumber(q.value(8));
            c[kChargeAccountName] = StoredText(q.value(9));
        } else {
            // A master deleted since: the account the charge was posted with.
            c[kChargeAccountID] = StoredText(q.value(10));
            c[kChargeAccountName] = StoredText(q.value(11));
        }
        d.charges.push_back(c);
    }
}

// The place of supply the order was saved with: its tax rows name it with
// the party's state code of the day; an order without them (no tax row
// written) shows it in how its lines' tax is split. Nothing when neither
// tells: the party's master then decides, as for a new order.
void readMadePlace(const Db &db, qint64 id, OrderDraft &d)
{
    MadePlace &m = d.madePlace;
    m.accountId = d.accountId;
    QSqlQuery q = db.query(QStringLiteral("SELECT Region, coalesce(StateCode, '') FROM VAT WHERE VoucherID = ? "
                                          "AND Region IN ('Local', 'Central') ORDER BY rowid LIMIT 1"),
                           {id});
    if (q.next()) {
        m.region = StoredText(q.value(0));
        m.stateCode = StoredText(q.value(1));
        return;
    }
    bool local = false, central = false;
    for (const LineRow &r : d.lines) {
        local = local || Val(r[kSGSTAmt]) != 0 || Val(r[kCGSTAmt]) != 0;
        central = central || Val(r[kIGSTAmt]) != 0;
    }
    if (local != central)
        m.region = local ? QStringLiteral("Local") : QStringLiteral("Central");
}

}  // namespace order_reopen

std::optional<OrderDraft> ReadOrderForEdit(const Db &db, qint64 voucherId, const ReopenStepHook &hook)
{
    using namespace order_reopen;
    auto step = [&](const char *name) {
        if (hook)
            hook(name);
    };
    OrderDraft d;
    d.updating = true;
    d.roundEachItem = ReadRoundEachItem(db);
    d.numberingMode = GetVchNumber(db);
    BoundDates(d, db);
    step("Header");
    bool found = false;
    const StoredHeader h = readHeader(db, voucherId, d, found);
    if (!found)
        return std::nullopt;
    step("Lines");
    readLines(db, voucherId, d);
    step("Payment references");
    readReferences(db, voucherId, h, d);
    step("Measurements");
    readMeasurements(db, voucherId, d);
    step("Photographs");
    readPhotos(db, voucherId, d);
    step("Charges");
    readCharges(db, voucherId, d);
    // What the screen derives from the names: the series' taxation and
    // price rules, the party's place of supply and GST state, the totals.
    step("Series");
    // The stored lines come back as stored: reading the series and the party
    // they were saved under works nothing out again.
    std::vector<LineRow> stored;
    stored.swap(d.lines);
    GetSaleTypeID(d, db);
    d.lines.swap(stored);
    step("Party");
    readMadePlace(db, voucherId, d);
    stored.swap(d.lines);
    OrderDraft party = d;
    if (PickaccName(party, db)) {
        d = std::move(party);
        GetBalance(d, db);
    }
    d.lines.swap(stored);
    // Under the order's own place of supply, parts of an earlier release
    // that do not add up to a line's typed tax are split afresh, so the
    // order shows and saves a split it can be filed by.
    ResplitStoredTax(d);
    step("Totals");
    TotQtyAmt(d);
    Totalcharges(d);  // in update mode the cash received stays as stored
    return d;
}

bool OpenOrderForEdit(const Db &db, qint64 voucherId, const ReopenStepHook &hook)
{
    if (!UserRights::CanOpenWindow(QStringLiteral("frmSale")))
        return false;
    std::optional<OrderDraft> d;
    try {
        d = ReadOrderForEdit(db, voucherId, hook);
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
    if (!d)
        return false;
    auto *w = Windows::Show<frmSale>();
    if (!w)
        return false;
    w->LoadForUpdate(*d);
    return true;
}

}  // namespace Orders
