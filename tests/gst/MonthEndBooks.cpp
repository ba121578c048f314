/*
 * Makes a shop's month of books by taking orders, purchase bills and GST vouchers through the
 * steps of their screens, and gives the totals that month should show. SetUpCompany writes the
 * masters, which must stand before anything is posted. PostMonth then turns its tables of specs
 * into drafts through orderDraft, postPurchase and postGst and has each one saved. The specs name
 * parties, series, slabs and heads by text, so those texts have to match the masters. Refusals
 * come back as text, empty meaning success, and are gathered in lists. A changed spec means
 * changing ExpectedMonth too.
 */
#include "MonthEndBooks.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <iterator>
#include <tuple>
#include <vector>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "orders/OrderDraft.h"
#include "orders/OrderPosting.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchaseLookups.h"
#include "purchases/PurchasePosting.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherParty.h"
#include "vouchers/GstVoucherSave.h"

namespace month_end {

namespace month_end_books {

enum : qint64 {
    kShirt = 101, kSuit = 102, kThread = 103, kKhadi = 104, kAlteration = 105, kSuiting = 111, kShirting = 112,
};
// The ids repeat those of the VatSlab rows written in SetUpCompany. Slab 8 has no constant, as it
// is used by name alone.
enum : int { kSlab5 = 1, kSlab12 = 2, kSlabNil = 4, kSlabExempt = 5, kSlab5Services = 6, kSlab18Services = 7 };

QString itemName(qint64 item)
{
    switch (item) {
    case kShirt: return QStringLiteral("Shirt Stitching");
    case kSuit: return QStringLiteral("Suit");
    case kThread: return QStringLiteral("Handloom Thread");
    case kKhadi: return QStringLiteral("Khadi Cloth");
    case kAlteration: return QStringLiteral("Alteration");
    case kSuiting: return QStringLiteral("Suiting Fabric");
    // Answers for kShirting and for any id without a case of its own, so a new item needs its case
    // here or it goes into Items under this name.
    default: return QStringLiteral("Shirting Fabric");
    }
}

// ---- orders ----

// A line entered as the order screen enters it: the item picked, quantity
// and price typed, the screen's tax and amount, then the line added.
QString orderLine(Orders::OrderDraft &d, const Db &db, qint64 item, double qty, double price, const char *kind)
{
    using namespace Orders;
    d.entry = LineEntry{};
    d.entry.entryType = QString::fromLatin1(kind);
    d.entry.itemId = QString::number(item);
    if (!PickItemNameID(d, db))
        return QStringLiteral("no item %1").arg(item);
    d.entry.qty = PlainNumber(qty);
    d.entry.selectedPrice = PlainNumber(price);
    // Quantity and price both have to be in the entry by now, as this step works out the line's
    // tax and amount before AddValue takes the line.
    OnPriceChanged(d, &db);
    return AddValue(d, db);
}

enum class Pay { Cash, Upi, Credit };

// day counts from 1 within the month and is read by PostMonth alone; orderDraft takes the finished
// date beside the spec.
struct OrderSpec {
    int day;
    const char *party;
    Pay pay;
    std::vector<std::tuple<qint64, double, double>> lines;  // item, qty, price
};

// A refused line is noted in errors and the draft goes on without it, so the caller may still save
// an order with fewer lines than its spec. The number is proposed from the database as it stands
// at the call, so each order has to be saved before the next draft is made.
Orders::OrderDraft orderDraft(const Db &db, const QDate &date, const OrderSpec &s, QStringList &errors)
{
    using namespace Orders;
    OrderDraft d;
    d.date.value = date;
    d.date.text = date.toString(QStringLiteral("dd-MM-yyyy"));
    d.saleTypeName = QStringLiteral("Main");
    GetSaleTypeID(d, db);
    d.numberingMode = GetVchNumber(db);
    ProposeNumbers(d, db);
    d.account = QString::fromLatin1(s.party);
    PickaccName(d, db);
    for (const auto &[item, qty, price] : s.lines) {
        // Ready-made suits are sold off the shelf; the rest is stitched to order.
        const QString refused = orderLine(d, db, item, qty, price, item == kSuit ? "S - Sale" : "O - Order");
        if (!refused.isEmpty())
            errors << QStringLiteral("order line of item %1: %2").arg(item).arg(refused);
    }
    const QString amount = d.totals.amount;  // cash takes the whole bill
    // A credit order pays neither in cash nor by wallet, so the whole bill stays due. A UPI order
    // moves the full amount to the wallet, and a draft numbered 2 gets the reference UPI2.
    if (s.pay != Pay::Cash)
        d.payment.cash = QStringLiteral("0");
    if (s.pay == Pay::Upi) {
        d.payment.ewallet = amount;
        d.payment.ewalletAccount = QStringLiteral("PhonePe UPI");
        d.payment.ewalletRef = QStringLiteral("UPI") + d.vchNo;
    }
    // Has to follow the payment fields, which were changed by hand after the lines had set the
    // totals.
    CalculateAllAmt(d);
    return d;
}

// ---- purchases ----

struct PurchaseSpec {
    qint64 item;
    double qty, price;
};

// A bill as the purchase screen makes it: the supplier confirmed, the
// series chosen, each line's item picked, quantity and price typed and the
// line added, then the save.
QString postPurchase(const Db &db, const QDate &date, const QString &supplier, const QString &billNo,
                     const QList<PurchaseSpec> &lines)
{
    using namespace Purchases;
    PurchaseDraft d;
    d.kind = kPurchase;
    d.terms = QStringLiteral("Credit");
    d.date = date;
    d.dateText = date.toString(QStringLiteral("dd-MM-yyyy"));
    d.billNo = billNo;
    const std::optional<Supplier> s = FindSupplier(db, supplier, gCompanyStateCode);
    const std::optional<PurchaseTypeRef> type = PurchaseTypeNamed(db, QStringLiteral("GST Purchase"));
    if (!s || !type)
        return QStringLiteral("purchase %1: no supplier or series").arg(billNo);
    ConfirmSupplier(d, *s, true, nullptr);
    d.purchaseTypeName = type->name;
    d.purchaseTypeId = QString::number(type->id);
    // Set before the lines, since the line calculation and AddValue are given the draft as well as
    // the entry.
    d.billTaxationType = type->taxationType;
    for (const PurchaseSpec &l : lines) {
        LineEntry e;
        const std::optional<ItemRecord> item = ItemById(db, l.item);
        if (item)
            TakeItem(e, *item);
        e.qty = PlainNumber(l.qty);
        e.price = PlainNumber(l.price);
        CalculatAsBasicAmt(d, e);
        // Unlike an order, a bill with one refused line is given up whole, before the save.
        if (const std::optional<Refusal> r = AddValue(d, e, item))
            return QStringLiteral("purchase %1: %2").arg(billNo, r->message);
    }
    TotQtyAmt(d);
    Totalcharges(d);
    const PurchaseSaveOutcome o = SavePurchase(db, d, false, gCompanyStateCode);
    return o.saved ? QString() : QStringLiteral("purchase %1: %2").arg(billNo, o.refusal);
}

// ---- GST vouchers ----

struct GstSpec {
    // head is an account's name, turned into its id when the line is added. billNo is a QString
    // because the callers build it from the month.
    const char *kind, *party, *series;
    QString billNo;
    const char *slab, *hsn, *head;
    double taxable;
};

// A voucher as the GST voucher screen makes it: kind, party and series
// chosen, the line's slab, code, head and taxable value typed and the line
// added with the screen's tax, then the save.
QString postGst(const Db &db, const QDate &date, const GstSpec &s)
{
    using namespace GstVouchers;
    GstVoucherDraft d;
    d.entryKind = QString::fromLatin1(s.kind);
    d.partyName = QString::fromLatin1(s.party);
    d.saleTypeName = QString::fromLatin1(s.series);
    d.billNo = s.billNo;
    d.date = date;
    d.paymentTerms = QStringLiteral("Credit");
    d.roundBillTotal = QStringLiteral("N");
    // Party, series and slab all go in before CalculateTax: the party's state against the
    // company's settles whether 5 % of 2,000 becomes 50 + 50 or an IGST of 100.
    ApplyParty(d, LookupParty(db, d.partyName), gCompanyStateCode);
    ApplyType(d, LookupType(db, d.entryKind, d.saleTypeName));
    d.entry.slabName = QString::fromLatin1(s.slab);
    const std::optional<SlabRecord> slab = LookupSlab(db, d.entry.slabName);
    ApplySlab(d, slab);
    d.entry.hsnCode = QString::fromLatin1(s.hsn);
    d.entry.accountName = QString::fromLatin1(s.head);
    d.entry.taxableAmt = Format2(s.taxable);
    CalculateTax(d);
    const QString refused = AddLine(d, slab, LookupAccountId(db, d.entry.accountName));
    if (!refused.isEmpty())
        return QStringLiteral("%1 %2: %3").arg(d.entryKind, s.billNo, refused);
    // State, country, year and user come from the program's globals. SetUpCompany sets the first
    // two and leaves year and user as it finds them, so those must be in place already.
    GstSaveContext c;
    c.companyStateCode = c.companyStateCodeText = gCompanyStateCode;
    c.companyCountry = gCompanyCountry;
    c.yearStart = gFYStart;
    c.yearEnd = gFYEnd;
    c.userId = gUserID;
    c.userName = gUserName;
    const GstSaveOutcome o = SaveGstVoucher(db, d, c);
    return o.saved ? QString() : QStringLiteral("%1 %2: %3").arg(d.entryKind, s.billNo, o.refusal);
}

}  // namespace month_end_books

void SetFiler(const Db &db, Filer filer)
{
    // Emptied first, so that one company row stands however often this is called. The quarterly
    // value is stored with the spelling Quaterly on purpose; a corrected word here would be a
    // different value from the one the status panel writes.
    db.exec(QStringLiteral("DELETE FROM Company"));
    // With the state and GSTIN where the login reads them (SubName, EnableSED,
    // DutyType), so the company opened in the program files as it does here.
    db.exec(QStringLiteral("INSERT INTO Company (CompanyName, Add12, SubName, EnableSED, Country, DutyType) "
                           "VALUES ('Sai Tailors', ?, '27', 'Maharashtra', 'India', ?)"),
            {filer == Filer::Monthly ? QStringLiteral("Monthly") : QStringLiteral("Quaterly"),
             QString::fromLatin1(kCompanyGstin)});
}

// Meant to run once on a fresh copy: apart from the company row, nothing is cleared before the
// inserts, so a second call would add the same fixed ids again.
void SetUpCompany(const Db &db, Filer filer)
{
    using namespace month_end_books;
    gCompanyName = gCompanyNameText = QStringLiteral("Sai Tailors");
    gCompanyGSTIN = QString::fromLatin1(kCompanyGstin);
    gCompanyStateCode = gCompanyStateCodeText = QStringLiteral("27");
    gCompanyCountry = QStringLiteral("India");
    // A null date, so that a freeze date set earlier in the same run does not carry over into this
    // company.
    gFreezeSaleDate = QDate();
    SetFiler(db, filer);
    // State and GSTIN have to agree, as a GSTIN opens with its state code: 24 for Surat Fashions,
    // 07 for Delhi Fabrics.
    const struct {
        qint64 id;
        const char *name;
        int group;
        const char *state, *gstin, *partyType;
    } accounts[] = {
        {kRavi, "Ravi Kumar", 16, "27", "", "Un-Registered Person"},
        {kSunita, "Sunita Patil", 16, "27", "", "Un-Registered Person"},
        {kAmit, "Amit Joshi", 16, "27", "", "Un-Registered Person"},
        {kKavya, "Kavya Rao", 16, "29", "", "Un-Registered Person"},
        {kStyleHouse, "Style House", 16, "27", kStyleHouseGstin, "GST Dealer"},
        {kSurat, "Surat Fashions", 16, "24", kSuratGstin, "GST Dealer"},
        {kMumbaiMills, "Mumbai Cloth Mills", 17, "27", kMumbaiMillsGstin, "GST Dealer"},
        {kDelhiFabrics, "Delhi Fabrics", 17, "07", kDelhiFabricsGstin, "GST Dealer"},
        {kRoadCarriers, "Road Carriers", 17, "27", "", "Un-Registered Person"},
        {kPatilEstates, "Patil Estates", 17, "27", kPatilEstatesGstin, "GST Dealer"},
        {kGoaBoutique, "Goa Boutique", 16, "30", kGoaBoutiqueGstin, "Composition Dealer"},
        {kUpi, "PhonePe UPI", 28, "", "", ""},
        {kStitchingSales, "Stitching Sales", 23, "", "", ""},
        {kClothPurchase, "Cloth Purchase", 22, "", "", ""},
        {kFreightInward, "Freight Inward", 24, "", "", ""},
        {kShopRent, "Shop Rent", 25, "", "", ""},
    };
    for (const auto &a : accounts)
        db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
                               "OT23, OT21, PartyType, BillByBill, OpBal, DC, OpBal1, Amount1) "
                               "VALUES (?,?,?,?,?,?,?,?,0,0,'D',0,0)"),
                {a.id, QString::fromLatin1(a.name), a.group, QStringLiteral("Group %1").arg(a.group), a.group,
                 QString::fromLatin1(a.state), QString::fromLatin1(a.gstin), QString::fromLatin1(a.partyType)});
    // SGST and CGST are each half of IGST, 2.5 + 2.5 against 5, so a supply bears the same total
    // tax inside the state and across its border. Slab 8 belongs to no item and serves
    // PostOffPortalRate.
    db.exec(QStringLiteral(
        "INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage, "
        "AdditionalTaxPercentage, OT6, TaxCategory, ZeroTaxType) VALUES "
        "(1, 'GST 5%', 2.5, 2.5, 5, 0, 'GST', 'Goods', ''), (2, 'GST 12%', 6, 6, 12, 0, 'GST', 'Goods', ''), "
        "(4, 'Nil Rated', 0, 0, 0, 0, 'GST', 'Goods', 'Nil Rated'), (5, 'Exempt', 0, 0, 0, 0, 'GST', 'Goods', 'Exempt'), "
        "(6, 'GST 5% Services', 2.5, 2.5, 5, 0, 'GST', 'Services', ''), "
        "(7, 'GST 18% Services', 9, 9, 18, 0, 'GST', 'Services', ''), "
        "(8, 'GST 12.5%', 6.25, 6.25, 12.5, 0, 'GST', 'Goods', '')"));
    db.exec(QStringLiteral("INSERT INTO Unit (UnitName, OT1) VALUES ('PCS', 'PCS-PIECES'), ('MTR', 'MTR-METERS'), "
                           "('NOS', 'NOS-NUMBERS')"));
    db.exec(QStringLiteral("INSERT INTO ItemGroup (ItemGroupID, ItemGroupName) VALUES (1, 'Garments'), (2, 'Cloth')"));
    // slab and slabName have to point at the same VatSlab row, since Items stores both. group is 1
    // for Garments and 2 for Cloth, the two ItemGroup rows above.
    const struct {
        qint64 id;
        const char *hsn;
        int slab;
        const char *slabName, *unit;
        int group;
    } items[] = {
        {kShirt, "6205", kSlab5, "GST 5%", "PCS", 1},
        {kSuit, "6203", kSlab12, "GST 12%", "PCS", 1},
        {kThread, "5204", kSlabNil, "Nil Rated", "NOS", 2},
        {kKhadi, "5208", kSlabExempt, "Exempt", "MTR", 2},
        {kAlteration, "9988", kSlab5Services, "GST 5% Services", "NOS", 1},
        {kSuiting, "5515", kSlab5, "GST 5%", "MTR", 2},
        {kShirting, "5210", kSlab5, "GST 5%", "MTR", 2},
    };
    for (const auto &i : items)
        db.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, HSNCode, VatSlabID, VatSlabName, SaleAccountID, "
                               "SaleAccountName, PurchaseAccountID, PurchaseAccountName, ItemGroupID, ItemGroupName, "
                               "PrimaryUnitName) VALUES (?,?,?,?,?,?,'Stitching Sales',?,'Cloth Purchase',?,?,?)"),
                {i.id, itemName(i.id), QString::fromLatin1(i.hsn), i.slab, QString::fromLatin1(i.slabName),
                 qint64(kStitchingSales), qint64(kClothPurchase), i.group,
                 i.group == 1 ? QStringLiteral("Garments") : QStringLiteral("Cloth"), QString::fromLatin1(i.unit)});
    db.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                           "(1, 'Main', 'Taxable', 'ST-')"));
    db.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                           "(1, 'GST Purchase', 'Taxable'), (2, 'RCM Purchase', 'Unregistered Dealer')"));
}

// A refusal does not stop the month: it is added to errors and the rest is still posted, so errors
// has to be looked at before the counts mean anything.
Posted PostMonth(const Db &db, const QDate &firstDay)
{
    using namespace month_end_books;
    Posted p;
    // Any day of the month will do as firstDay: 17 April 2025 becomes 1 April, and on(4) is then 4
    // April.
    const QDate d = QDate(firstDay.year(), firstDay.month(), 1);
    auto on = [&](int day) { return d.addDays(day - 1); };

    // Positions matter: the loop below picks out index 6 for the cancelling and index 8 for the
    // skipped numbers, so an entry put in before them means changing both. Quantity times price
    // gives the line, as in 3 suits at 10,000 for 30,000.
    const OrderSpec orders[] = {
        {2, "Ravi Kumar", Pay::Cash, {{kShirt, 2, 1000}}},
        {3, "Sunita Patil", Pay::Upi, {{kSuit, 1, 10000}}},
        {5, "Ravi Kumar", Pay::Credit, {{kShirt, 4, 1000}}},
        {8, "Style House", Pay::Credit, {{kSuit, 2, 20000}}},
        {10, "Surat Fashions", Pay::Credit, {{kSuit, 3, 10000}}},
        {12, "Kavya Rao", Pay::Credit, {{kSuit, 5, 20000}}},
        {14, "Ravi Kumar", Pay::Cash, {{kShirt, 1, 1000}}},  // cancelled below
        {18, "Sunita Patil", Pay::Cash, {{kThread, 10, 100}, {kKhadi, 4, 500}, {kShirt, 1, 1000}}},
        {25, "Amit Joshi", Pay::Upi, {{kAlteration, 2, 500}, {kSuit, 1, 5000}}},
    };
    Orders::OrderDraft cancelled;
    qint64 cancelledId = 0;
    for (size_t i = 0; i < std::size(orders); ++i) {
        Orders::OrderDraft o = orderDraft(db, on(orders[i].day), orders[i], p.errors);
        if (i == 8) {
            // The month's last bill: the shop types a number two past the one
            // proposed, so two numbers of the series are never issued.
            o.vchNo = QString::number(o.vchNo.toLongLong() + kSkippedNumbers);
            // The bill number has to be built again from the typed number: in the first month 9 is
            // proposed, 11 is typed and the bill becomes ST-11. The UPI reference was made in
            // orderDraft, from the proposed number.
            Orders::GenerateBillNo(o, db);
        }
        const Orders::PostingOutcome out = Orders::SaveOrder(o, db);
        if (!out.done) {
            // The reason for a refused order is taken from the last message box, so it has to be
            // read before another call can show a new one.
            p.errors << QStringLiteral("order %1: %2").arg(o.billNo, MsgBox::LastText());
            continue;
        }
        if (i == 0)
            p.firstBill = o.billNo;
        p.lastBill = o.billNo;
        ++p.orders;
        if (i == 6) {
            cancelled = o;
            cancelledId = out.voucherId;
        }
    }
    // The shop cancels a bill of the month after later ones were made: the
    // order is deleted and its number stays unused in the series.
    if (cancelledId) {
        // The kept draft was entered as a new bill, so it is turned into an opened one by hand,
        // with the id its save gave, before it can be deleted.
        cancelled.updating = true;
        cancelled.voucherId = QString::number(cancelledId);
        if (Orders::DeleteOrder(cancelled, db).done) {
            // The order was counted when it was saved: 9 saved less this one leaves the 8 standing
            // in ExpectedMonth.
            --p.orders;
            p.cancelledBill = cancelled.billNo;
        } else {
            p.errors << QStringLiteral("delete of order %1: %2").arg(cancelled.billNo, MsgBox::LastText());
        }
    }

    // April 2025 gives 0425, so the sale return is SR-0425 and the months of a quarter do not
    // share these bill numbers.
    const QString m = d.toString(QStringLiteral("MMyy"));
    auto note = [&](const QString &error, int &count) {
        if (error.isEmpty())
            ++count;
        else
            p.errors << error;
    };
    note(postGst(db, on(20), {"Sale Return", "Ravi Kumar", "Main", QStringLiteral("SR-%1").arg(m), "GST 5%", "6205",
                              "Stitching Sales", 1000}),
         p.saleReturns);
    note(postGst(db, on(22), {"Credit Note", "Style House", "Main", QStringLiteral("CN-%1").arg(m), "GST 12%", "6203",
                              "Stitching Sales", 2000}),
         p.creditNotes);
    // 100 at 500 is 50,000 of taxed suiting, and 20 at 250 is 5,000 of exempt khadi on the same
    // bill.
    note(postPurchase(db, on(4), QStringLiteral("Mumbai Cloth Mills"), QStringLiteral("MCM-%1").arg(m),
                      {{kSuiting, 100, 500}, {kKhadi, 20, 250}}),
         p.purchases);
    note(postPurchase(db, on(6), QStringLiteral("Delhi Fabrics"), QStringLiteral("DF-%1").arg(m),
                      {{kShirting, 80, 250}}),
         p.purchases);
    note(postGst(db, on(7), {"Purchase", "Road Carriers", "RCM Purchase", QStringLiteral("RC-%1").arg(m),
                             "GST 5% Services", "9965", "Freight Inward", 2000}),
         p.gstPurchases);
    // Dated the 1st though posted last: the vouchers go in by kind, not by date.
    note(postGst(db, on(1), {"Exp. Voucher", "Patil Estates", "GST Purchase", QStringLiteral("PE-%1").arg(m),
                             "GST 18% Services", "9972", "Shop Rent", 20000}),
         p.expenseVouchers);
    return p;
}

QStringList MakeCompanyIn(const QString &folder, const QList<QDate> &months, Filer filer)
{
    QDir().mkpath(folder);
    if (!QFile::exists(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb"))))
        return {QStringLiteral("the program folder holds no company template")};
    MakeCompanyAt(folder, QStringLiteral("Sai Tailors"));
    SetUpCompany(gCompanyDb, filer);
    QStringList errors;
    // Order numbers run on from one month to the next, so the order of this list settles which
    // bill numbers each month gets. The counts of PostMonth are dropped and its errors kept.
    for (const QDate &month : months)
        errors << PostMonth(gCompanyDb, month).errors;
    return errors;
}

QStringList PostCompositionSupply(const Db &db, const QDate &firstDay)
{
    using namespace month_end_books;
    QStringList errors;
    const QDate d(firstDay.year(), firstDay.month(), 15);
    // One suit at 10,000 with 12 % bears IGST 1,200, as the dealer's state is 30. The save is
    // tried even after a refused line, so the list can hold both messages.
    Orders::OrderDraft o = orderDraft(db, d, {15, "Goa Boutique", Pay::Credit, {{kSuit, 1, 10000}}}, errors);
    if (!Orders::SaveOrder(o, db).done)
        errors << QStringLiteral("order %1: %2").arg(o.billNo, MsgBox::LastText());
    return errors;
}

QStringList PostInwardNote(const Db &db, const QDate &firstDay)
{
    using namespace month_end_books;
    const QString m = firstDay.toString(QStringLiteral("MMyy"));
    const QString error = postGst(db, QDate(firstDay.year(), firstDay.month(), 24),
                                  {"Debit Note", "Mumbai Cloth Mills", "GST Purchase", QStringLiteral("DN-%1").arg(m),
                                   "GST 5%", "5515", "Cloth Purchase", 1000});
    return error.isEmpty() ? QStringList() : QStringList{error};
}

QStringList PostOffPortalRate(const Db &db, const QDate &firstDay)
{
    using namespace month_end_books;
    const QString m = firstDay.toString(QStringLiteral("MMyy"));
    // The slab is found by its name, and 6.25 % of 4,000 gives 250 each of CGST and SGST.
    const QString error = postGst(db, QDate(firstDay.year(), firstDay.month(), 26),
                                  {"Sale", "Style House", "Main", QStringLiteral("XR-%1").arg(m), "GST 12.5%", "6203",
                                   "Stitching Sales", 4000});
    return error.isEmpty() ? QStringList() : QStringList{error};
}

void KeepJson(const QByteArray &bytes, const QString &name)
{
    const QString dir = TestOutputDir() + QStringLiteral("/gst");
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    // Truncate lets a later run replace the file of an earlier one. Without the Text flag the
    // bytes reach the disk unchanged, with no conversion of line ends.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

MonthFigures ExpectedMonth()
{
    MonthFigures f;
    // Style House's 40,000 bears 2,400 + 2,400 and Surat Fashions' 30,000 bears IGST 3,600. Both
    // are suits, so the 12 % figure is the same and b2bRate5 stays zero.
    f.b2b = {70000, 3600, 2400, 2400};
    f.b2bRate12 = f.b2b;
    f.b2cl = {100000, 12000, 0, 0};
    // Sales of 23,000 less the return of 1,000; the tax on each side is 1,100 less 25.
    f.b2cs = {22000, 0, 1075, 1075};
    f.cdnr = {2000, 0, 120, 120};
    f.rate5 = {7000, 0, 175, 175};
    f.rate12 = {183000, 15600, 3180, 3180};
    f.nilRated = 1000;
    f.exempt = 2000;
    // 50,000 + 5,000 + 20,000 + 2,000 + 20,000: the exempt khadi counts in the value though it
    // bears no tax. CGST and SGST are 1,250 + 50 + 1,800 each.
    f.itcAll = {97000, 1000, 3100, 3100};
    f.itcReverseCharge = {2000, 0, 50, 50};
    f.inwardExemptIntra = 5000;
    f.ordersStanding = 8;
    f.orderNumbers = 9;
    f.cancelled = 1;
    return f;
}

void MonthEndTest::SetUp()
{
    CompanyTest::SetUp();
    if (HasFatalFailure())
        return;
    // Writes the masters alone; a test posts the months it needs itself.
    SetUpCompany(gCompanyDb, Filer::Monthly);
}

}  // namespace month_end
