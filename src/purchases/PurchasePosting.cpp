/*
 * Saves a purchase bill as balanced ledger lines together with its voucher, stock, tax, reference
 * and charge rows, closed by a single commit. SavePurchase has checkSave fill a Lookups from the
 * books, opens the writer, settles the numbers and the place of supply, and then hands that
 * Lookups read-only to the row writers. Their order matters: the VAT rows and the purchase account
 * postings are summed from the bill's Inventory rows, so the stock lines have to go in first. A
 * refusal returns before the first row is written and leaves the caller's draft as it was handed
 * in.
 */
#include "purchases/PurchasePosting.h"

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/InputCredit.h"
#include "common/VoucherStore.h"
#include "masters/VoucherNumberingStore.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchaseLookups.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <optional>
#include <tuple>

namespace Purchases {

namespace purchaseposting {

using VoucherStore::AccountCopy;
using VoucherStore::Posting;
using VoucherStore::Row;
using VoucherStore::VoucherHead;

// Fixed accounts of every company's chart.
constexpr qint64 kCashAccount = 1;
// Stands in for items that have no purchase account of their own or one the chart no longer holds.
// The chart may lack it as long as no line of the bill falls back on it.
constexpr qint64 kDefaultPurchaseAccount = 5;
// Takes both the bill's round off and the sum of the lines' own round offs, as two separate ledger
// lines.
constexpr qint64 kRoundOffAccount = 32;
constexpr qint64 kSGSTAccount = 901;
constexpr qint64 kCGSTAccount = 902;
constexpr qint64 kIGSTAccount = 903;
constexpr qint64 kCessAccount = 906;
using InputCredit::kReverseChargeTaxAccount;

QVariant textOf(const QString &s) { return DbValue::text(s); }
// Ids travel through the draft as text. The callers treat 0 as no id, so a text that yields 0 must
// not be passed on as a key without a check.
qint64 idOf(const QString &s) { return static_cast<qint64>(Val(s)); }

// Why a save can't go ahead: the message, and the box that should take the focus. An empty focus
// means that no single box is the cause, as with a missing account. SavePurchase copies both into
// its outcome.
struct Refused {
    QString text, focus;
};

// What the rows need, read before the first write.
struct Lookups {
    // Starts as the master holds the supplier. For a saved bill billPlace may then replace region
    // and stateCode, so neither is final until it has run.
    Supplier supplier;
    // Only the accounts this bill will post to are sure to be filled. The conditions in checkSave
    // must stay as wide as those in postTotalTaxesRoundOffs, or a line would be posted to an empty
    // copy with no account behind it.
    AccountCopy party, cash, sgst, cgst, igst, cess, roundOff, defaultPurchase, reverseChargeTax;
    bool credit = false;
    // The shop pays the bill's tax by reverse charge
    // (InputCredit::PaysReverseCharge): the supplier is owed the bill less
    // its tax, which account 90 owes.
    bool reverseCharge = false;
    // The bill's tax is no input tax credit (InputCredit::TaxIsCost, by the
    // mark the bill stores): it is posted with the goods and charges it was
    // paid on, not to the tax accounts.
    bool taxIsCost = false;
    // The taxation type of the purchase type as the books hold it now; the draft's own value
    // counts only when no type of that name is found.
    QString taxationType, purchaseTypeName;
    QDate dueDate;
    // A value of 0 or less means not settled yet; SavePurchase takes the next number once it holds
    // the writer.
    qint64 vchNo = 0;
    QHash<qint64, AccountCopy> chargeAccounts;
    QHash<qint64, AccountCopy> purchaseAccounts;  // by item id: the account its lines post to
    struct ItemCopy {
        // False for an item the books don't have. Its line is still stored, on the default
        // purchase account and without the copied item columns.
        bool found = false;
        QVariant hsn, groupId, groupName, slabId, slabName;
        bool slabFound = false;
        QVariant zeroTaxType, taxCategory;
    };
    QHash<qint64, ItemCopy> items;
};

// Fills the copy from the chart, or returns the refusal naming the role and id; on a refusal the
// copy stays untouched. Callers ask only for accounts the bill needs, so a chart without an IGST
// account doesn't stop a bill that has no IGST.
std::optional<Refused> fixedAccount(const Db &db, qint64 id, const char *role, AccountCopy &into)
{
    const auto a = VoucherStore::ReadAccount(db, id);
    if (!a)
        return Refused{QStringLiteral("The %1 account (%2) is missing from the chart of accounts")
                           .arg(QLatin1String(role))
                           .arg(id),
                       QString()};
    into = *a;
    return std::nullopt;
}

// The full day-month-year form is tried first, so 05-04 with a four-digit year is 5 April whatever
// the looser parser would make of it. Other spellings go to ParseUserDate, and the caller has to
// test the result, which may be invalid.
QDate typedDate(const QString &text)
{
    const QDate strict = QDate::fromString(text.trimmed(), QStringLiteral("dd-MM-yyyy"));
    return strict.isValid() ? strict : ParseUserDate(text);
}

// The item's columns as the line copies them, and the account its value is
// debited to: its own purchase account when the chart has it, else the
// default purchase account.
void readItem(const Db &db, qint64 itemId, Lookups &k)
{
    Lookups::ItemCopy c;
    QSqlQuery q = db.query(QStringLiteral("SELECT i.PurchaseAccountID, i.HSNCode, i.ItemGroupID, i.ItemGroupName, "
                                          "i.VatSlabID, i.VatSlabName, s.VatSlabID, s.ZeroTaxType, s.TaxCategory "
                                          "FROM Items i LEFT JOIN VatSlab s ON s.VatSlabID = i.VatSlabID "
                                          "WHERE i.ItemID = ? LIMIT 1"),
                           {itemId});
    // Begins with the fallback and is replaced only when the item names an account that the chart
    // really has. If the fallback itself is missing, the id stays 0, which checkSave looks for
    // right after this call.
    AccountCopy account = k.defaultPurchase;
    if (q.next()) {
        auto orZero = [](const QVariant &v) { return v.isNull() ? QVariant(qint64(0)) : v; };
        // A missing text becomes an empty string that is not null, so the copied column holds ''
        // rather than NULL. The group name is the one text passed on as it is.
        auto text = [](const QVariant &v) { return QVariant(v.isNull() ? QString("") : v.toString()); };
        c.found = true;
        c.hsn = text(q.value(1));
        c.groupId = orZero(q.value(2));
        c.groupName = q.value(3);
        c.slabId = orZero(q.value(4));
        c.slabName = text(q.value(5));
        // The slab's own key comes from the left join and is null when the item's slab no longer
        // exists. The item is found all the same, and only the two slab columns are left out of
        // its stock line.
        c.slabFound = !q.value(6).isNull();
        c.zeroTaxType = text(q.value(7));
        c.taxCategory = text(q.value(8));
        const qint64 own = q.value(0).toLongLong();
        if (own != 0)
            if (const auto a = VoucherStore::ReadAccount(db, own))
                account = *a;
    }
    k.items.insert(itemId, c);
    k.purchaseAccounts.insert(itemId, account);
}

// What the supplier (or cash) is credited with: the bill total, or under
// reverse charge the bill less its tax, which the shop owes the government
// and not the supplier; the bill reference carries the same.
double supplierAmount(const PurchaseDraft &d, const Lookups &k)
{
    const PurchaseTotals &t = d.totals;
    return AmountText::Rupees(k.reverseCharge ? t.totalAmount - BillTax(t) : t.totalAmount);
}

// Reads only, and runs before the writer exists. The first failing check decides the message and
// the focus, so the order is what the user sees. On success the Lookups holds all the accounts the
// row writers need; what depends on the lock (numbers, duplicates, place of supply, line taxes) is
// left to SavePurchase.
std::optional<Refused> checkSave(const Db &db, PurchaseDraft &d, bool update, const QString &companyStateCode, Lookups &k)
{
    if (d.lines.isEmpty())
        return Refused{QStringLiteral("No Item To Save"), QString()};
    // The bill posts to the account the box names, with that account's id;
    // never to an id an earlier supplier left behind.
    const auto supplier = d.accountName.trimmed().isEmpty() ? std::nullopt : FindSupplier(db, d.accountName, companyStateCode);
    // The name and the id must agree. If the box names account 210 while the draft still carries
    // 190, the save is refused rather than posted to either. An empty id passes, and SavePurchase
    // fills it in after the commit.
    if (!supplier || (!d.accountId.isEmpty() && idOf(d.accountId) != supplier->id))
        return Refused{QStringLiteral("Party Name is not Valid"), QStringLiteral("txtAccount")};
    k.supplier = *supplier;
    const auto party = VoucherStore::ReadAccount(db, supplier->id);
    if (!party)
        return Refused{QStringLiteral("Party Name is not Valid"), QStringLiteral("txtAccount")};
    k.party = *party;
    if (d.billNo.trimmed().isEmpty())
        return Refused{QStringLiteral("Enter Bill No."), QStringLiteral("txtBillNo")};
    if (!d.date.isValid())
        return Refused{QStringLiteral("Date not valid!!!"), QStringLiteral("txtDate")};
    k.credit = d.terms == QLatin1String("Credit");
    // A blank due date box leaves k.dueDate invalid, which later means no DueDate column and no
    // Ref row. A filled box must give a date: the draft's parsed one first, else the text read
    // again.
    if (!d.dueDateText.trimmed().isEmpty()) {
        k.dueDate = d.dueDate.isValid() ? d.dueDate : typedDate(d.dueDateText);
        if (!k.dueDate.isValid())
            return Refused{QStringLiteral("Date not valid!!!"), QStringLiteral("txtduedate")};
    }
    k.purchaseTypeName = d.purchaseTypeName;
    k.taxationType = d.billTaxationType;
    if (const auto type = PurchaseTypeNamed(db, d.purchaseTypeName))
        k.taxationType = type->taxationType;
    // Every line's basic amount follows its quantity and price, by
    // whichever path it came in; its tax is checked under the bill's place
    // of supply once the writer holds the lock (billPlace).
    const QString lineBasic = LineBasicRefusal(d);
    if (!lineBasic.isEmpty())
        return Refused{lineBasic, QString()};

    if (update) {
        const qint64 id = idOf(d.voucherId);
        QSqlQuery q = db.query(QStringLiteral("SELECT VchNo FROM Voucher WHERE VoucherID = ?"), {id});
        if (id <= 0 || !q.next())
            return Refused{QStringLiteral("The bill to update is no longer in the books"), QString()};
        // A number above 0 in the box wins; otherwise the bill keeps the one it is stored with.
        k.vchNo = idOf(d.vchNo) > 0 ? idOf(d.vchNo) : q.value(0).toLongLong();
        // Payments settled against this bill keep their adjustments only
        // while the bill keeps its reference.
        const bool keepsRef = k.credit && k.dueDate.isValid();
        if (!keepsRef) {
            // The bill's own reference row carries its voucher id both as RefID and as VoucherID,
            // so the second condition leaves it out and counts only the adjustments made by other
            // vouchers. With one such payment, turning the bill to cash is refused at the terms
            // box, and clearing the due date of a credit bill at the due date box.
            const qint64 adjusted = db.scalar(QStringLiteral("SELECT count(*) FROM Ref WHERE RefID = ? AND VoucherID <> ? "
                                                             "AND Method = 'Adjustment'"),
                                              {id, id})
                                        .toLongLong();
            if (adjusted > 0)
                return Refused{QStringLiteral("Payments are adjusted against this bill: it must stay a credit bill "
                                              "with a due date"),
                               k.credit ? QStringLiteral("txtduedate") : QStringLiteral("cboTerms")};
        }
    } else {
        k.vchNo = idOf(d.vchNo);  // 0: the next of the kind, taken inside the transaction
    }

    const PurchaseTotals &t = d.totals;
    if (!k.credit)
        if (auto r = fixedAccount(db, kCashAccount, "Cash", k.cash))
            return r;
    const std::tuple<double, qint64, const char *, AccountCopy *> taxes[] = {
        {AmountText::Rupees(t.totalSgst), kSGSTAccount, "SGST", &k.sgst},
        {AmountText::Rupees(t.totalCgst), kCGSTAccount, "CGST", &k.cgst},
        {AmountText::Rupees(t.cessAmount), kCessAccount, "Cess", &k.cess},
        {AmountText::Rupees(t.totalIgst), kIGSTAccount, "IGST", &k.igst},
    };
    // Tax that is a cost never reaches the tax accounts, so the chart need not have them for such
    // a bill. The field of the same name in the Lookups is set later, by SavePurchase.
    const bool taxIsCost = InputCredit::TaxIsCost(d.kind, k.supplier.inputTaxCredit, k.taxationType);
    for (const auto &[amount, id, role, into] : taxes)
        if (amount != 0 && !taxIsCost)
            if (auto r = fixedAccount(db, id, role, *into))
                return r;
    k.reverseCharge = InputCredit::PaysReverseCharge(d.kind, k.taxationType);
    if (k.reverseCharge && BillTax(t) != 0)
        if (auto r = fixedAccount(db, kReverseChargeTaxAccount, "GST Payable (Reverse Charge)", k.reverseChargeTax))
            return r;
    if (t.roundOff != 0 || t.eachItemRoundOff != 0)
        if (auto r = fixedAccount(db, kRoundOffAccount, "Round Off", k.roundOff))
            return r;
    // The default purchase account is read only when an item needs it.
    std::optional<AccountCopy> fallback = VoucherStore::ReadAccount(db, kDefaultPurchaseAccount);
    if (fallback)
        k.defaultPurchase = *fallback;
    for (const PurchaseLine &line : d.lines) {
        const qint64 itemId = idOf(line.itemId);
        if (!k.items.contains(itemId))
            readItem(db, itemId, k);
        // A missing default account refuses the bill only when an item ended up without any
        // account. With account 5 gone, a bill whose items all have their own purchase accounts
        // still saves.
        if (!fallback && k.purchaseAccounts.value(itemId).id == 0)
            return Refused{QStringLiteral("The Purchase account (%1) is missing from the chart of accounts").arg(kDefaultPurchaseAccount),
                           QString()};
    }
    for (const PurchaseCharge &c : d.charges) {
        const qint64 id = idOf(c.accountId);
        const auto a = VoucherStore::ReadAccount(db, id);
        if (!a)
            return Refused{QStringLiteral("The account of the charge %1 is missing from the chart of accounts").arg(c.particulars),
                           QString()};
        // The row writers find the charge's account here by the same id. Two charges on one
        // account simply store the same copy twice.
        k.chargeAccounts.insert(id, *a);
    }
    return std::nullopt;
}

// The bill's place of supply, read under the write lock: a bill saved
// before keeps the place (and state code) it was made with while its party
// stays the one it was made for; a new bill, or another party chosen, takes
// the supplier's as the master holds it now.
void billPlace(const Db &db, const PurchaseDraft &d, bool update, const QString &companyStateCode, Lookups &k)
{
    if (!update)
        return;
    const auto stored = StoredBillPlace(db, idOf(d.voucherId), companyStateCode);
    // A bill that stored no party was made for the one it names.
    if (!stored || (stored->partyId != 0 && stored->partyId != k.supplier.id))
        return;
    k.supplier.region = stored->region;
    if (!stored->stateCode.isEmpty())
        k.supplier.stateCode = stored->stateCode;
}

// ---- The rows --------------------------------------------------------------------

QString narrationA(const PurchaseDraft &d) { return QStringLiteral("Bill No. ") + d.billNo + QLatin1Char(' ') + d.narration; }

// The cash form of the narration. The ledger line names only the cash account, so the first of the
// cash details is put into the text.
QString narrationB(const PurchaseDraft &d)
{
    return QStringLiteral("Bill No. ") + d.billNo + QStringLiteral(" Name: ") + d.cashDetails[0] + QStringLiteral("  ") + d.narration;
}

// The amount is meant as a size, with the side given by dc: D for a debit, C for a credit. ot5
// takes the other side of the entry and om6 the narration; writeCharges strips both columns again.
Posting posting(const AccountCopy &a, double amount, const QString &dc, const QString &ot5, const QString &om6)
{
    Posting p;
    p.account = a;
    p.amount = amount;
    p.dc = dc;
    p.subType = QStringLiteral("Target");
    p.ot5 = ot5;
    p.om6 = om6;
    return p;
}

// A signed figure on its side: a debit above 0, a credit of its size below.
Posting sidedPosting(const AccountCopy &a, double signedAmount, const QString &ot5, const QString &om6)
{
    return signedAmount >= 0 ? posting(a, signedAmount, QStringLiteral("D"), ot5, om6)
                             : posting(a, -signedAmount, QStringLiteral("C"), ot5, om6);
}

// Posts everything except the goods and the charges. Example on credit terms: goods 1000, SGST 25
// and CGST 25 credit the party 1050 here and debit the two tax accounts 25 each;
// postPurchaseAccounts later debits the 1000. When the tax is a cost the two tax lines are absent
// and the goods line is 1050 instead.
void postTotalTaxesRoundOffs(VoucherStore::VoucherWriter &w, const VoucherHead &head, const PurchaseDraft &d, const Lookups &k)
{
    const PurchaseTotals &t = d.totals;
    const double total = supplierAmount(d, k);
    if (k.credit) {
        Posting p = posting(k.party, total, QStringLiteral("C"), QStringLiteral("Purchase"), narrationA(d));
        // The line keeps the party name as the bill shows it, while the id and the rest come from
        // the chart.
        p.account.name = d.accountName;
        p.extra = {{QStringLiteral("unit"), t.packs}, {QStringLiteral("Weight"), t.free.value_or(0)}};
        w.post(head, p);
    } else {
        w.post(head, posting(k.cash, total, QStringLiteral("C"), QStringLiteral("Purchase"), narrationB(d)));
    }
    const QString a = narrationA(d);
    // A tax total below 0 (deductions carrying more tax than the lines) is
    // credited, so the bill still balances.
    const std::pair<double, const AccountCopy *> taxes[] = {
        {AmountText::Rupees(t.totalSgst), &k.sgst}, {AmountText::Rupees(t.totalCgst), &k.cgst}, {AmountText::Rupees(t.cessAmount), &k.cess}, {AmountText::Rupees(t.totalIgst), &k.igst}};
    for (const auto &[amount, account] : taxes)
        if (amount != 0 && !k.taxIsCost)
            w.post(head, sidedPosting(*account, amount, d.accountName, a));
    // The tax the shop owes by reverse charge, credited (debited where the
    // deductions carry more tax than the lines) as the tax lines are debited.
    const double owed = AmountText::Rupees(BillTax(t));
    // Owed tax is the counterpart of what the supplier was not credited. Goods 1000 and tax 50:
    // supplier 1000 and this account 50 on the credit side, against 1050 of debits. It is posted
    // also when the tax is a cost, because the shop owes it either way.
    if (k.reverseCharge && owed != 0)
        w.post(head, sidedPosting(k.reverseChargeTax, -owed, d.accountName, a));
    // The round off is already inside the bill total, so a positive one is a debit. Goods and tax
    // of 1049.60 rounded to 1050 credit the party 1050 and need 0.40 here to balance.
    const double r = AmountText::Rupees(t.roundOff);
    if (r != 0)
        w.post(head, sidedPosting(k.roundOff, r, d.accountName, a));
    const double each = AmountText::Rupees(t.eachItemRoundOff);
    if (each != 0)
        w.post(head, sidedPosting(k.roundOff, each, d.accountName, a));
}

// Opens the bill reference that payments are later adjusted against, under the bill's own voucher
// id. Only a credit bill with a due date gets one. checkSave applies the same condition when it
// refuses to drop a reference that payments already use, so the two must change together.
void writeRef(VoucherStore::VoucherWriter &w, qint64 id, const PurchaseDraft &d, const Lookups &k)
{
    if (!k.credit || !k.dueDate.isValid())
        return;
    w.insert(QStringLiteral("Ref"), {{QStringLiteral("RefID"), id},
                                     {QStringLiteral("RefNo"), k.vchNo},
                                     {QStringLiteral("VoucherID"), id},
                                     {QStringLiteral("VchNo"), k.vchNo},
                                     {QStringLiteral("TransactionType"), textOf(d.kind)},
                                     {QStringLiteral("AccountID"), k.supplier.id},
                                     {QStringLiteral("AccountName"), textOf(d.accountName)},
                                     {QStringLiteral("Method"), QStringLiteral("New Ref")},
                                     {QStringLiteral("RefAmount"), supplierAmount(d, k)},
                                     {QStringLiteral("DC"), QStringLiteral("C")},
                                     {QStringLiteral("DueDate"), DbValue::isoDate(k.dueDate)},
                                     {QStringLiteral("EntryDate"), DbValue::isoDate(d.date)}});
}

// The account columns follow the terms and the party columns do not. A cash bill from supplier 210
// is stored with AccountID 1, the cash account, and PartyID 210; a credit bill has 210 in both.
Row voucherRow(qint64 id, const PurchaseDraft &d, const Lookups &k)
{
    const PurchaseTotals &t = d.totals;
    const qint64 partyId = k.supplier.id;
    Row r{
        {QStringLiteral("VoucherID"), id},
        {QStringLiteral("TransactionType"), textOf(d.kind)},
        {QStringLiteral("VchNo"), k.vchNo},
        {QStringLiteral("PaymentTerms"), textOf(d.terms)},
        {QStringLiteral("EntryDate"), DbValue::isoDate(d.date)},
        {QStringLiteral("PurchaseTypeID"), idOf(d.purchaseTypeId)},
        {QStringLiteral("LongNarration"), textOf(d.narration)},
        {QStringLiteral("City"), textOf(k.supplier.city)},
        {QStringLiteral("PurchaseBillNo"), textOf(d.billNo)},
        {QStringLiteral("TotalQty"), t.packs},
        {QStringLiteral("Transport"), textOf(d.transport)},
        {QStringLiteral("GRRRNo"), textOf(d.grrrNo)},
        {QStringLiteral("VehicleNo"), textOf(d.vehicleNo)},
        {QStringLiteral("Station"), textOf(d.station)},
        {QStringLiteral("ValueOfGoods"), AmountText::Rupees(t.taxableAmt)},
        {QStringLiteral("FormReceivableAmount"), AmountText::Rupees(t.totalAmount)},
        {QStringLiteral("TotalQty1"), t.packs},
        {QStringLiteral("Subtotal"), AmountText::Rupees(t.subTotal)},
        {QStringLiteral("TotalAmount"), AmountText::Rupees(t.totalAmount)},
        {QStringLiteral("MarginDiscountAmount"), AmountText::Rupees(t.marginDiscount)},
        {QStringLiteral("BasicAmount"), AmountText::Rupees(t.basicAmount)},
        {QStringLiteral("AccountID"), k.credit ? partyId : k.cash.id},
        {QStringLiteral("AccountName"), textOf(k.credit ? d.accountName : k.cash.name)},
        {QStringLiteral("VatAmount"), AmountText::Rupees(t.vatAmount)},
    };
    const char *customer[] = {"FarmerName", "Address", "VillageName", "ContactNo1", "ContactNo2", "Address1", "Address2"};
    for (int i = 0; i < 7; ++i)
        r.append({QLatin1String(customer[i]), textOf(d.cashDetails[i])});
    r << Row{{QStringLiteral("BillSundryAmount"), AmountText::Rupees(t.charges)},
             {QStringLiteral("TotalPacks"), t.packs},
             {QStringLiteral("TotalQntls"), t.free.value_or(0)},
             {QStringLiteral("PartyID"), partyId},
             {QStringLiteral("PartyName"), textOf(d.accountName)},
             {QStringLiteral("ItemsAmount"), AmountText::Rupees(t.subTotal)},
             {QStringLiteral("SubType"), QStringLiteral("Target")},
             {QStringLiteral("StockID"), Val(d.stockId)}};
    // The ten additional fields go to OT11 to OT20 here. OT1 to OT10 are used by the stock lines
    // for each line's own fields.
    for (int i = 0; i < 10; ++i)
        r.append({QStringLiteral("OT%1").arg(11 + i), textOf(d.additional[i])});
    r << Row{{QStringLiteral("Charges"), AmountText::Rupees(t.charges)},
             {QStringLiteral("SGSTAmount"), AmountText::Rupees(t.totalSgst)},
             {QStringLiteral("CGSTAmount"), AmountText::Rupees(t.totalCgst)},
             {QStringLiteral("IGSTAmount"), AmountText::Rupees(t.totalIgst)},
             {QStringLiteral("AdditionalTaxAmount"), AmountText::Rupees(t.cessAmount)},
             {QStringLiteral("EWBNo"), textOf(d.eway[0])},
             {QStringLiteral("Distance"), textOf(d.eway[1])},
             {QStringLiteral("TransID"), textOf(d.eway[2])},
             {QStringLiteral("transMode"), textOf(d.eway[5])},
             {QStringLiteral("TransDocNo"), textOf(d.eway[4])},
             {QStringLiteral("TransDocDate"), textOf(d.eway[3])}};
    // Without a due date the column is left out altogether rather than written as an empty text.
    if (k.dueDate.isValid())
        r.append({QStringLiteral("DueDate"), DbValue::isoDate(k.dueDate)});
    r.append({QStringLiteral("TaxSystem"), QStringLiteral("GST")});
    return r;
}

// Writes one stock row per bill line. These rows are the source for writeVat and
// postPurchaseAccounts, so an amount or account changed here moves the tax rows and the ledger
// too. checkSave has read each line's item into both maps, which is why the look-ups below need no
// test.
void writeInventory(VoucherStore::VoucherWriter &w, qint64 id, const PurchaseDraft &d, const Lookups &k)
{
    for (const PurchaseLine &line : d.lines) {
        const qint64 itemId = idOf(line.itemId);
        const Lookups::ItemCopy &item = k.items[itemId];
        const AccountCopy &account = k.purchaseAccounts[itemId];
        Row r{
            {QStringLiteral("VoucherID"), id},
            {QStringLiteral("EntryDate"), DbValue::isoDate(d.date)},
            {QStringLiteral("TransactionType"), textOf(d.kind)},
            {QStringLiteral("VchNo"), k.vchNo},
            {QStringLiteral("PurchaseTypeID"), idOf(d.purchaseTypeId)},
            {QStringLiteral("PurchaseTypeName"), textOf(k.purchaseTypeName)},
            {QStringLiteral("AccountID"), k.supplier.id},
            {QStringLiteral("AccountName"), textOf(d.accountName)},
            {QStringLiteral("PartyID"), k.supplier.id},
            {QStringLiteral("PartyName"), textOf(d.accountName)},
            {QStringLiteral("ItemId"), itemId},
            {QStringLiteral("ItemName"), textOf(line.itemName)},
            {QStringLiteral("Qty"), line.qty},
            {QStringLiteral("SelectedPrice"), line.price},
            {QStringLiteral("BasicAmount"), AmountText::Rupees(line.basicAmt)},
            {QStringLiteral("DiscountRate"), line.discountRate},
            {QStringLiteral("DiscountAmt"), AmountText::Rupees(line.discountAmt)},
            {QStringLiteral("TaxPercentage"), line.taxPercent},
            {QStringLiteral("TaxAmount"), AmountText::Rupees(line.tax)},
            {QStringLiteral("Subtotal"), AmountText::Rupees(line.amount)},
            {QStringLiteral("Price"), line.netPrice},
            {QStringLiteral("TransactionID"), idOf(line.transactionId)},
            {QStringLiteral("FarmerName"), textOf(d.cashDetails[0])},
            {QStringLiteral("Address"), textOf(d.cashDetails[1])},
            {QStringLiteral("VillageName"), textOf(d.cashDetails[2])},
            {QStringLiteral("ContactNo1"), textOf(d.cashDetails[3])},
            {QStringLiteral("ContactNo2"), textOf(d.cashDetails[4])},
            {QStringLiteral("TaxationType"), QStringLiteral("Taxable")},
            {QStringLiteral("TaxableAmt"), AmountText::Rupees(line.taxableAmt)},
            {QStringLiteral("SubType"), QStringLiteral("Target")},
            // The account the line's value is debited to, also for an item
            // without a purchase account or one the chart has lost.
            {QStringLiteral("TransactionAccountID"), account.id},
            {QStringLiteral("TransactionAccountName"), textOf(account.name)},
        };
        // The item's master data is copied as it stands at this save, and writeVat groups by
        // several of these columns. An item not found leaves them unset.
        if (item.found) {
            r << Row{{QStringLiteral("HSNCode"), item.hsn},
                     {QStringLiteral("ItemGroupID"), item.groupId},
                     {QStringLiteral("ItemGroupName"), item.groupName},
                     {QStringLiteral("TaxAccountID"), item.slabId},
                     {QStringLiteral("TaxAccountName"), item.slabName}};
            if (item.slabFound)
                r << Row{{QStringLiteral("ZeroTaxType"), item.zeroTaxType}, {QStringLiteral("TaxCategory"), item.taxCategory}};
        }
        const double qty = line.qty;
        // The quantity and the taxable value are repeated in the six MarketFees and RDF columns at
        // the end of the row.
        const double value = AmountText::Rupees(line.taxableAmt);
        r << Row{{QStringLiteral("SGSTPercentage"), line.sgstPercent},
                 {QStringLiteral("SGSTAmount"), AmountText::Rupees(line.sgstAmt)},
                 {QStringLiteral("CGSTPercentage"), line.cgstPercent},
                 {QStringLiteral("CGSTAmount"), AmountText::Rupees(line.cgstAmt)},
                 {QStringLiteral("IGSTPercentage"), line.igstPercent.value_or(0)},
                 {QStringLiteral("IGSTAmount"), AmountText::Rupees(line.igstAmt)},
                 {QStringLiteral("AdditionalTaxPercentage"), line.cessPercent},
                 {QStringLiteral("AdditionalTaxAmount"), AmountText::Rupees(line.cessAmt)},
                 {QStringLiteral("TaxSystem"), QStringLiteral("GST")},
                 {QStringLiteral("GSTIN"), textOf(k.supplier.gstin)},
                 {QStringLiteral("JFormNo"), textOf(d.billNo)}};
        for (int i = 0; i < 10; ++i)
            r.append({QStringLiteral("OT%1").arg(i + 1), textOf(line.ot[i])});
        r << Row{{QStringLiteral("MarketFeesRate"), qty},  {QStringLiteral("MarketFeesValue"), value},
                 {QStringLiteral("MarketFeesAmt"), value}, {QStringLiteral("RDFRate"), qty},
                 {QStringLiteral("RDFValue"), value},      {QStringLiteral("RDFAmt"), value}};
        w.insert(QStringLiteral("Inventory"), r);
    }
}

// Sums the stock rows into one VAT row for each combination of HSN code, rates, slab and tax
// category. Two lines of one HSN and slab worth 1000 and 500 give a single row of 1500; a line at
// another rate gets its own. Charges are not part of it, so their taxes appear only in the bill
// totals and in the charge rows.
void writeVat(VoucherStore::VoucherWriter &w, const Db &db, qint64 id, const PurchaseDraft &d, const Lookups &k)
{
    // The bill's stock lines are read back: those of a rewrite written first.
    w.flush(QStringLiteral("Inventory"));
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT coalesce(HSNCode,''), coalesce(ZeroTaxType,''), coalesce(sum(TaxableAmt),0), "
        "coalesce(SGSTPercentage,0), coalesce(CGSTPercentage,0), coalesce(IGSTPercentage,0), coalesce(AdditionalTaxPercentage,0), "
        "coalesce(sum(SGSTAmount),0), coalesce(sum(CGSTAmount),0), coalesce(sum(IGSTAmount),0), coalesce(sum(AdditionalTaxAmount),0), "
        "coalesce(TaxSystem,''), coalesce(TaxPercentage,0), coalesce(TaxAccountID,0), coalesce(TaxAccountName,''), "
        "coalesce(sum(TaxAmount),0), coalesce(TaxCategory,'') "
        "FROM Inventory WHERE VoucherID = ? GROUP BY VoucherID, HSNCode, SGSTPercentage, CGSTPercentage, IGSTPercentage, "
        "AdditionalTaxPercentage, TaxSystem, TaxCategory, TaxPercentage, ZeroTaxType, TaxAccountID, TaxAccountName"),
        {id});
    const Row head{
        {QStringLiteral("EntryDate"), DbValue::isoDate(d.date)},
        {QStringLiteral("VoucherID"), id},
        {QStringLiteral("TransactionType"), textOf(d.kind)},
        {QStringLiteral("AccountID"), k.supplier.id},
        {QStringLiteral("AccountName"), textOf(d.accountName)},
        {QStringLiteral("PartyID"), k.supplier.id},
        {QStringLiteral("PartyName"), textOf(d.accountName)},
        {QStringLiteral("StateCode"), textOf(k.supplier.stateCode)},
        {QStringLiteral("GSTIN"), textOf(k.supplier.gstin)},
    };
    // The region and state code written with these rows are what StoredBillPlace finds when the
    // bill is opened or saved again. They must be the values billPlace settled, not the supplier's
    // present ones.
    const Row typeColumns{
        {QStringLiteral("OT5"), textOf(k.supplier.partyType)},
        {QStringLiteral("PurchaseTypeID"), idOf(d.purchaseTypeId)},
        {QStringLiteral("PurchaseTypeName"), textOf(k.purchaseTypeName)},
        {QStringLiteral("TaxationType"), textOf(k.taxationType)},
        {QStringLiteral("Region"), textOf(k.supplier.region)},
        {QStringLiteral("InputTaxCredit"), textOf(k.supplier.inputTaxCredit)},
    };
    // The whole bill's total is repeated on each of its VAT rows: a bill with two rates has 1575
    // twice, not split. Don't add this column up over the rows.
    const double total = AmountText::Rupees(d.totals.totalAmount);
    while (q.next()) {
        Row r = head;
        r << Row{{QStringLiteral("HSNCode"), q.value(0)}, {QStringLiteral("ZeroTaxType"), q.value(1)}};
        r << typeColumns;
        r << Row{{QStringLiteral("TaxableAmt"), q.value(2)},
                 {QStringLiteral("SubType"), QStringLiteral("Target")},
                 {QStringLiteral("SGSTPercentage"), q.value(3)},
                 {QStringLiteral("CGSTPercentage"), q.value(4)},
                 {QStringLiteral("IGSTPercentage"), q.value(5)},
                 {QStringLiteral("AdditionalTaxPercentage"), q.value(6)},
                 {QStringLiteral("SGSTAmount"), q.value(7)},
                 {QStringLiteral("CGSTAmount"), q.value(8)},
                 {QStringLiteral("IGSTAmount"), q.value(9)},
                 {QStringLiteral("AdditionalTaxAmount"), q.value(10)},
                 {QStringLiteral("TaxSystem"), q.value(11)},
                 {QStringLiteral("TaxPercentage"), q.value(12)},
                 {QStringLiteral("TaxSlabID"), q.value(13)},
                 {QStringLiteral("TaxSlabName"), q.value(14)},
                 {QStringLiteral("TaxAmount"), q.value(15)},
                 {QStringLiteral("TotalAmount"), total},
                 {QStringLiteral("PurchaseBillNo"), textOf(d.billNo)},
                 {QStringLiteral("TaxCategory"), q.value(16)},
                 {QStringLiteral("VchNo"), k.vchNo}};
        w.insert(QStringLiteral("VAT"), r);
    }
}

// Debits the goods, with one ledger line per account however many items share it. It reads the
// Inventory rows without a flush of its own and relies on the one in writeVat, so it has to run
// after that function.
void postPurchaseAccounts(VoucherStore::VoucherWriter &w, const Db &db, const VoucherHead &head, const PurchaseDraft &d,
                          const Lookups &k)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT TransactionAccountID, coalesce(TransactionAccountName,''), "
                                          "coalesce(sum(TaxableAmt),0), coalesce(sum(SGSTAmount),0) + "
                                          "coalesce(sum(CGSTAmount),0) + coalesce(sum(IGSTAmount),0) + "
                                          "coalesce(sum(AdditionalTaxAmount),0) FROM Inventory WHERE VoucherID = ? "
                                          "GROUP BY TransactionAccountID, TransactionAccountName, VoucherID"),
                           {head.voucherId});
    QHash<qint64, AccountCopy> byId;
    for (const AccountCopy &a : k.purchaseAccounts)
        byId.insert(a.id, a);
    const QString narration = QStringLiteral("Bill No. ") + d.billNo;
    while (q.next()) {
        // The grouped rows give only the id and name, so the remaining account columns come from
        // the copies read in checkSave. An account without a group is posted with group 0.
        AccountCopy account = byId.value(q.value(0).toLongLong());
        if (account.groupId.isNull())
            account.groupId = qint64(0);
        account.name = q.value(1).toString();
        // Tax that is no credit is part of what the goods cost.
        const double value = k.taxIsCost ? Round2(q.value(2).toDouble() + q.value(3).toDouble()) : q.value(2).toDouble();
        w.post(head, posting(account, value, QStringLiteral("D"), d.accountName, narration));
    }
}

// Each tax is rounded on its own before the sum, the same way the charge row stores the four
// amounts. The ledger value and the stored taxes therefore add up to the stored charge amount.
double chargeTax(const PurchaseCharge &c)
{
    using AmountText::Rupees;
    return Rupees(c.sgstAmt) + Rupees(c.cgstAmt) + Rupees(c.igstAmt) + Rupees(c.cessAmt);
}

void writeCharges(VoucherStore::VoucherWriter &w, const Db &db, const VoucherHead &head, const PurchaseDraft &d,
                  const Lookups &k)
{
    // A charge's ledger line carries its value without tax, on its side; its
    // taxes went into the bill's tax totals with the same sign. Tax that is
    // no credit stays with the charge it was paid on.
    for (const PurchaseCharge &c : d.charges) {
        AccountCopy account = k.chargeAccounts.value(idOf(c.accountId));
        account.name = c.accountName;
        Posting p;
        p.account = account;
        // The charge amount includes its tax. Example: goods 1000 with tax 50, less a deduction of
        // 105 that carries 5 tax, make a bill of 945. The deduction is credited 100 here and the
        // tax totals are 45, so 1000 + 45 on the debit side meet 945 + 100 on the credit side.
        p.amount = AmountText::Rupees(c.amount) - (k.taxIsCost ? 0.0 : chargeTax(c));
        // Anything other than a plus sign counts as a deduction and is credited.
        p.dc = c.type == QLatin1String("+") ? QStringLiteral("D") : QStringLiteral("C");
        p.subType = QStringLiteral("Target");
        // The row is built and inserted directly instead of going through w.post, because two of
        // its columns have to be removed first.
        Row r = VoucherStore::LedgerRow(head, p);
        // No other side and no narration on a charge line.
        r.removeIf([](const QPair<QString, QVariant> &col) {
            return col.first == QLatin1String("OT5") || col.first == QLatin1String("OM6");
        });
        w.insert(QStringLiteral("Ledger"), r);
    }
    for (const PurchaseCharge &c : d.charges) {
        QSqlQuery m = db.query(QStringLiteral("SELECT coalesce(HSNCode,''), coalesce(TaxCategory,''), coalesce(ZeroTaxType,'') "
                                              "FROM BillSundry WHERE BillSundryID = ?"),
                               {idOf(c.billSundryId)});
        // A charge head no longer in BillSundry doesn't stop the save; its row is stored with
        // empty HSN code and tax categories.
        const bool found = m.next();
        w.insert(QStringLiteral("BillSundryTransaction"),
                 {{QStringLiteral("VoucherID"), head.voucherId},
                  {QStringLiteral("BillSundryID"), idOf(c.billSundryId)},
                  {QStringLiteral("BillSundryName"), textOf(c.particulars)},
                  {QStringLiteral("Percentage"), c.rate},
                  {QStringLiteral("BillSundryType"), textOf(c.type)},
                  {QStringLiteral("Amount"), AmountText::Rupees(c.amount)},
                  {QStringLiteral("OnValue"), c.onValue},
                  {QStringLiteral("OT1"), textOf(c.symbol)},
                  {QStringLiteral("OT2"), textOf(c.accountId)},
                  {QStringLiteral("OT3"), textOf(c.accountName)},
                  {QStringLiteral("HSNCode"), found ? m.value(0) : QVariant(QString(""))},
                  {QStringLiteral("TaxCategory"), found ? m.value(1) : QVariant(QString(""))},
                  {QStringLiteral("ZeroTaxType"), found ? m.value(2) : QVariant(QString(""))},
                  {QStringLiteral("TaxSystem"), QStringLiteral("GST")},
                  {QStringLiteral("SGSTPercentage"), c.sgstPercent},
                  {QStringLiteral("CGSTPercentage"), c.cgstPercent},
                  {QStringLiteral("IGSTPercentage"), c.igstPercent},
                  {QStringLiteral("AdditionalTaxPercentage"), c.cessPercent.value_or(0)},
                  {QStringLiteral("SGSTAmount"), AmountText::Rupees(c.sgstAmt)},
                  {QStringLiteral("CGSTAmount"), AmountText::Rupees(c.cgstAmt)},
                  {QStringLiteral("IGSTAmount"), AmountText::Rupees(c.igstAmt)},
                  {QStringLiteral("AdditionalTaxAmount"), AmountText::Rupees(c.cessAmt)},
                  {QStringLiteral("TaxableAmt"), AmountText::Rupees(c.taxableAmt)}});
    }
}

}  // namespace purchaseposting

// The tables a purchase owns rows in. SavePurchase gives this list to the writer when a saved bill
// is written again, so it has to name each table the functions above write to, the Ledger
// included, which is mostly reached through w.post.
const QStringList &PurchaseTableSet()
{
    static const QStringList tables = {QStringLiteral("Inventory"), QStringLiteral("Voucher"),
                                       QStringLiteral("Ledger"),    QStringLiteral("VAT"),
                                       QStringLiteral("Ref"),       QStringLiteral("BillSundryTransaction")};
    return tables;
}

// Runs in three stages: checks without the lock, checks under it, then the rows and the commit.
// Results are in the outcome: either a refusal with its title and focus, or saved with the id and
// number. The draft is changed for good only on success, when it receives the voucher id, number
// and account id it was stored with. The hook, if given, is called after each stage of the
// writing, before the commit.
PurchaseSaveOutcome SavePurchase(const Db &db, PurchaseDraft &draft, bool update, const QString &companyStateCode,
                                 const PurchaseSaveHook &hook)
{
    using namespace purchaseposting;
    PurchaseSaveOutcome out;
    Lookups k;
    if (auto r = checkSave(db, draft, update, companyStateCode, k)) {
        out.refusal = r->text;
        out.focus = r->focus;
        return out;
    }
    auto step = [&](const char *name) {
        if (hook)
            hook(name);
    };
    VoucherStore::VoucherWriter w(db);
    // Under the write lock: the numbers left to the program are proposed
    // again, and the bill number is checked against what another counter may
    // have stored since the checks before the save.
    const PurchaseDraft shown = draft;
    // Example: two counters both propose 42 and the other one saves first; this bill then takes 43
    // and the draft is told so. The bill number follows only while it still equals its proposal,
    // so one typed by the user is kept and goes to the duplicate check as typed.
    if (!update && VoucherStore::LeftToProgram(draft.vchNo, draft.proposedVchNo)) {
        k.vchNo = VoucherStore::NextVchNo(db, draft.kind);
        draft.vchNo = draft.proposedVchNo = QString::number(k.vchNo);
        if (!draft.proposedBillNo.isEmpty() && draft.billNo == draft.proposedBillNo)
            draft.billNo = draft.proposedBillNo = VoucherNumberingStore::FreeBillNo(db, draft.kind, QString(), k.vchNo);
    }
    // Comes after the renumbering so that the number really about to be stored is the one checked.
    // A saved bill leaves out its own row, or it would clash with itself.
    if (auto dup = DuplicateBillMessage(db, draft.billNo, draft.kind, draft.accountName, update ? idOf(draft.voucherId) : 0)) {
        draft = shown;
        out.refusal = *dup;
        out.title = kDuplicateTitle;
        out.focus = QStringLiteral("txtBillNo");
        return out;
    }
    // Every line's tax follows its rate, value and the bill's place of
    // supply, by whichever path it came in.
    billPlace(db, draft, update, companyStateCode, k);
    // Decided before any posting, because the tax lines, the goods lines and the charge lines all
    // read this flag and must agree for the bill to balance.
    k.taxIsCost = InputCredit::TaxIsCost(draft.kind, k.supplier.inputTaxCredit, k.taxationType);
    const QString lineTax = LineTaxRefusal(draft, k.supplier.region, k.taxationType);
    if (!lineTax.isEmpty()) {
        draft = shown;
        out.refusal = lineTax;
        return out;
    }
    for (const PurchaseCharge &c : draft.charges)
        if (const QString refusal = VoucherStore::ChargeRefusal(c.particulars, AmountText::Rupees(c.amount));
            !refusal.isEmpty()) {
            draft = shown;
            out.refusal = refusal;
            return out;
        }
    // All refusals are behind this point. The stored bill is touched only now, and its id is kept;
    // a new bill gets its id here.
    if (update)
        w.rewrite(idOf(draft.voucherId), PurchaseTableSet());
    else
        w.takeNewId();
    // Reached with no usable number when the box gave none above 0 and, for a saved bill, its
    // stored row had none either. It must be settled before the first row, since the reference,
    // voucher, stock and VAT rows all carry it.
    if (k.vchNo <= 0)
        k.vchNo = VoucherStore::NextVchNo(db, draft.kind, std::nullopt, update ? w.id() : 0);
    step("Mode");
    const qint64 id = w.id();
    const VoucherHead head{id, draft.date, draft.kind};
    postTotalTaxesRoundOffs(w, head, draft, k);
    step("Ledger");
    writeRef(w, id, draft, k);
    step("Ref");
    w.insert(QStringLiteral("Voucher"), voucherRow(id, draft, k));
    step("Voucher");
    writeInventory(w, id, draft, k);
    step("Inventory");
    writeVat(w, db, id, draft, k);
    step("VAT");
    postPurchaseAccounts(w, db, head, draft, k);
    step("PurchaseAccounts");
    writeCharges(w, db, head, draft, k);
    step("Charges");
    w.commit();
    out.saved = true;
    out.voucherId = id;
    out.vchNo = k.vchNo;
    // Set only after the commit, so the draft never carries the id of a bill that was not stored.
    // With these three filled, the same draft can be saved again as an update.
    draft.voucherId = QString::number(id);
    draft.vchNo = QString::number(k.vchNo);
    draft.accountId = QString::number(k.supplier.id);
    return out;
}

}  // namespace Purchases
