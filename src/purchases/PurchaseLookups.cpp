/*
 * Reads the suppliers, items, purchase types and charge heads a purchase bill refers to, and fills
 * in, checks and deletes the bill itself. Picking a supplier goes from FindSuppliers through
 * ConfirmSupplier to TakeSupplierPlace, which settles the draft's region and retaxes its lines
 * when the region changes. ProposeBillNo records the numbers it proposed in the draft, and
 * CheckBeforeSave later compares the boxes with them, so the proposal has to come before the save
 * check. CheckBeforeSave runs the name lookups and the date completion again and writes the
 * completed dates back into the draft. The caller passes the database in, and a lookup that finds
 * nothing gives an empty result rather than an error.
 */
#include "purchases/PurchaseLookups.h"

#include "purchases/PurchasePosting.h"

#include "common/VoucherStore.h"
#include "masters/VoucherNumberingStore.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/Gstin.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "ui/controls/period/PeriodPanel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>

namespace Purchases {

namespace {

QString purchaseLookupsText(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// Null, and text that does not read as a number, both become 0, so a caller cannot tell a missing
// figure from a stored zero.
double purchaseLookupsNumber(const QVariant &v)
{
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

// Turns the current row of q into an item. Columns are read by position, so q must come from
// kPurchaseLookupsItemColumns and already stand on a row after next().
ItemRecord purchaseLookupsItem(const Db &db, const QSqlQuery &q)
{
    ItemRecord r;
    r.id = q.value(0).toLongLong();
    r.name = purchaseLookupsText(q.value(1));
    r.basicPrice = purchaseLookupsNumber(q.value(2));
    r.purchasePrice = purchaseLookupsNumber(q.value(3));
    r.salePrice = purchaseLookupsNumber(q.value(4));
    r.mrp = purchaseLookupsNumber(q.value(5));
    r.groupId = q.value(6).toLongLong();
    r.groupName = purchaseLookupsText(q.value(7));
    r.minSalePrice = purchaseLookupsNumber(q.value(9));
    r.selfVal = purchaseLookupsNumber(q.value(10));
    // VatSlabID is column 8 but is read last, because the slab's rates need a second query. A null
    // id, or an id with no VatSlab row, leaves hasSlab and the four rates at the record's own
    // defaults.
    const QVariant slab = q.value(8);
    if (!slab.isNull()) {
        QSqlQuery s = db.query(QStringLiteral("SELECT TaxSystem, SGSTPercentage, CGSTPercentage, IGSTPercentage, "
                                              "AdditionalTaxPercentage FROM VatSlab WHERE VatSlabID = ?"),
                               {slab});
        if (s.next()) {
            r.hasSlab = true;
            r.taxSystem = purchaseLookupsText(s.value(0));
            r.sgst = purchaseLookupsNumber(s.value(1));
            r.cgst = purchaseLookupsNumber(s.value(2));
            r.igst = purchaseLookupsNumber(s.value(3));
            r.cess = purchaseLookupsNumber(s.value(4));
        }
    }
    return r;
}

// The order of these columns is a contract with purchaseLookupsItem, which reads them by index: a
// new column belongs at the end, after SelfVal at index 10. The trailing space lets callers append
// their WHERE clause directly.
const QString kPurchaseLookupsItemColumns = QStringLiteral(
    "SELECT ItemID, ItemName, BasicPrice, PurchasePrice, SalePrice, MRP, ItemGroupID, ItemGroupName, VatSlabID, "
    "MinimumSale, SelfVal FROM Items ");

}  // namespace

// ---- Supplier ------------------------------------------------------------------

QList<SupplierRow> SupplierList(const Db &db, const QString &terms, const QString &prefix)
{
    // The terms choose which account groups may supply the bill. The comparison is exact and
    // case-sensitive, so any text other than "Credit" or "Cash" returns an empty list without
    // running a query.
    QString groups;
    if (terms == QLatin1String("Credit"))
        groups = QStringLiteral("16, 17");
    else if (terms == QLatin1String("Cash"))
        groups = QStringLiteral("11, 12, 16, 17, 28");
    else
        return {};
    // An account qualifies when its group is in the list or sits directly under a listed group.
    // With "Credit", an account in group 16 or in a group whose UnderGroupID is 16 is found, but
    // one two levels below 16 is not. The first arg() fills both places marked %1, since QString
    // replaces every occurrence of the lowest marker.
    const QString sql = QStringLiteral(
                            "SELECT AccountID, AccountName, AccountsGroupName, City, Amount1, Address, Address2, phone, "
                            "mobile, OT21, ITPAN, OT22, OT23 FROM Account WHERE (AccountsGroupID IN (%1) OR "
                            "AccountsGroupID IN (SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID IN (%1))) "
                            "AND AccountName LIKE ? ESCAPE '\\' ORDER BY AccountName LIMIT %2")
                            .arg(groups)
                            .arg(kLookupCap);
    // The % is added after likeLiteral has handled the typed text, so it remains a wildcard and
    // the match is on the start of the name.
    QSqlQuery q = db.query(sql, {DbPattern::likeLiteral(prefix) + QLatin1Char('%')});
    QList<SupplierRow> rows;
    while (q.next()) {
        SupplierRow r;
        r.id = q.value(0).toLongLong();
        r.name = purchaseLookupsText(q.value(1));
        r.groupName = purchaseLookupsText(q.value(2));
        r.city = purchaseLookupsText(q.value(3));
        r.amount1 = purchaseLookupsNumber(q.value(4));
        r.closingBal = FormatDrCr(r.amount1);
        r.address = purchaseLookupsText(q.value(5));
        r.address2 = purchaseLookupsText(q.value(6));
        r.phone = purchaseLookupsText(q.value(7));
        r.mobile = purchaseLookupsText(q.value(8));
        r.gstin = Gstin::Of(purchaseLookupsText(q.value(9)));
        r.pan = purchaseLookupsText(q.value(10));
        r.aadhaar = purchaseLookupsText(q.value(11));
        r.stateCode = purchaseLookupsText(q.value(12));
        rows << r;
    }
    return rows;
}

// Runs the batch lookup with a single name. The result is keyed by the name as asked, not as
// stored, so asking for "acme" finds an account stored as "ACME" under the key "acme", while the
// returned name is "ACME".
std::optional<Supplier> FindSupplier(const Db &db, const QString &name, const QString &companyStateCode)
{
    const QHash<QString, Supplier> found = FindSuppliers(db, {name}, companyStateCode);
    const auto it = found.constFind(name);
    if (it == found.constEnd())
        return std::nullopt;
    return *it;
}

// Looks up all the names in one query: they travel as one JSON array in one bound parameter, which
// json_each opens into rows. A name without an account drops out of the join and is absent from
// the result, so callers must test for it. A name given twice yields one entry.
QHash<QString, Supplier> FindSuppliers(const Db &db, const QStringList &names, const QString &companyStateCode)
{
    QJsonArray given;
    for (const QString &n : names)
        given.append(n);
    // Each name's account: the first of that name in any case.
    QSqlQuery q = db.query(QStringLiteral("SELECT n.value, a.AccountID, a.AccountName, a.City, a.OT23, a.OT21, a.email, "
                                          "a.PartyType, a.DiscountRate FROM json_each(?) n JOIN Account a ON a.AccountID = "
                                          "(SELECT AccountID FROM Account WHERE AccountName = n.value COLLATE NOCASE "
                                          "ORDER BY AccountID LIMIT 1)"),
                           {QString::fromUtf8(QJsonDocument(given).toJson(QJsonDocument::Compact))});
    QHash<QString, Supplier> out;
    while (q.next()) {
        Supplier s;
        s.id = q.value(1).toLongLong();
        s.name = purchaseLookupsText(q.value(2));
        s.city = purchaseLookupsText(q.value(3));
        s.stateCode = purchaseLookupsText(q.value(4));
        s.gstin = Gstin::Of(purchaseLookupsText(q.value(5)));
        s.email = purchaseLookupsText(q.value(6));
        s.partyType = purchaseLookupsText(q.value(7));
        s.discountRate = purchaseLookupsNumber(q.value(8));
        // The state codes are compared as written: "7" and "07" are two states,
        // and a supplier without a code is Local only to a company without one.
        const bool local = s.stateCode == companyStateCode;
        // The region, the party type line and the tax caption all follow from the same flag and so
        // cannot disagree: equal state codes give Local, "(W)" and "SGST + CGST", unequal ones
        // give Central, "(O)" and "IGST".
        s.region = local ? QStringLiteral("Local") : QStringLiteral("Central");
        s.inputTaxCredit = Gstin::Registered(s.gstin) ? QStringLiteral("Y") : QStringLiteral("N");
        s.gstLine = QStringLiteral("GST No.: ") + (!Gstin::Registered(s.gstin) ? QStringLiteral(" UNREGISTER  ") : s.gstin);
        s.partyTypeLine = QStringLiteral("Party Type : ") + (local ? QStringLiteral("(W)") : QStringLiteral("(O)"));
        s.taxCaption = local ? QStringLiteral("SGST + CGST") : QStringLiteral("IGST");
        out.insert(q.value(0).toString(), s);
    }
    return out;
}

// Puts a picked supplier on the draft, with the name as the account stores it rather than as it
// was typed. The discount box is filled for a new bill with a non-zero rate; otherwise it keeps
// what it holds. discountRateBox may be null when the caller has no such box.
void ConfirmSupplier(PurchaseDraft &draft, const Supplier &s, bool newBill, QString *discountRateBox)
{
    draft.accountName = s.name;
    draft.billPartyType = s.partyType;
    TakeSupplierPlace(draft, s);
    if (newBill && s.discountRate != 0.0 && discountRateBox)
        *discountRateBox = PlainNumber(s.discountRate);
}

// Sets the draft's party id, region and input tax credit. A bill already made for this same party
// keeps the region it was made with, even if the supplier's state has changed since: made Central
// for party 12, it stays Central when 12 is picked again, while picking party 15 takes the region
// of 15.
void TakeSupplierPlace(PurchaseDraft &draft, const Supplier &s)
{
    const QString id = QString::number(s.id);
    draft.accountId = id;
    // Kept before the region is overwritten, because the comparison at the end decides whether the
    // lines need retaxing.
    const QString before = draft.billRegion;
    const bool madeForThisParty = !draft.madeRegion.isEmpty() && draft.madePartyId == id;
    if (madeForThisParty) {
        draft.billRegion = draft.madeRegion;
    } else {
        draft.billRegion = s.region;
        draft.billInputTaxCredit = s.inputTaxCredit;
    }
    // Reached with an empty value when a bill made for this party carries no input tax credit
    // mark; the supplier's own then fills it. A mark already present is left alone.
    if (draft.billInputTaxCredit.isEmpty())
        draft.billInputTaxCredit = s.inputTaxCredit;
    if (draft.billRegion != before)
        RetaxLines(draft);
}

// Asks the batch version for one bill, so both follow the same rules. The alias id is required,
// since the batch query refers to k.id. The result is empty when nothing stored tells the bill's
// region.
std::optional<BillPlace> StoredBillPlace(const Db &db, qint64 voucherId, const QString &companyStateCode)
{
    const QHash<qint64, BillPlace> places =
        StoredBillPlaces(db, QStringLiteral("SELECT ? AS id"), {voucherId}, companyStateCode);
    const auto it = places.constFind(voucherId);
    if (it == places.constEnd())
        return std::nullopt;
    return *it;
}

// Works out the region each stored bill was made with, from the strongest evidence to the weakest.
// ids is SQL text placed in the query as a subselect and must yield a column named id; its ? marks
// are the only ones in the statement, so params must match them in order.
QHash<qint64, BillPlace> StoredBillPlaces(const Db &db, const QString &ids, const QVariantList &params,
                                          const QString &companyStateCode)
{
    // For each bill: the party it stored (its header's, else its first VAT
    // row's), whether it has VAT rows, the region and state code of the
    // first of them that carries a region (else of the first), and the sums
    // of its lines' IGST and of their SGST and CGST.
    const QString first = QStringLiteral("(SELECT coalesce(%1,'') FROM VAT WHERE VoucherID = k.id "
                                         "ORDER BY Region IN ('Local','Central') DESC, rowid LIMIT 1)");
    // abs() keeps lines of opposite sign from cancelling: IGST of 90 and -90 sums to 180, which
    // still shows that the bill carried IGST. The three-argument arg() fills its markers in one
    // pass, so a % inside ids is not taken for a marker.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT k.id, coalesce((SELECT PartyID FROM Voucher WHERE VoucherID = k.id), "
                       "(SELECT PartyID FROM VAT WHERE VoucherID = k.id ORDER BY rowid LIMIT 1), 0), "
                       "EXISTS (SELECT 1 FROM VAT WHERE VoucherID = k.id), %1, %2, "
                       "(SELECT coalesce(sum(abs(coalesce(IGSTAmount,0))),0) FROM Inventory WHERE VoucherID = k.id), "
                       "(SELECT coalesce(sum(abs(coalesce(SGSTAmount,0)) + abs(coalesce(CGSTAmount,0))),0) "
                       "FROM Inventory WHERE VoucherID = k.id) FROM (%3) AS k")
            .arg(first.arg(QStringLiteral("Region")), first.arg(QStringLiteral("StateCode")), ids),
        params);
    QHash<qint64, BillPlace> out;
    while (q.next()) {
        BillPlace p;
        p.partyId = q.value(1).toLongLong();
        const bool hasVat = q.value(2).toBool();
        if (hasVat) {
            const QString region = q.value(3).toString();
            if (region == QLatin1String("Local") || region == QLatin1String("Central"))
                p.region = region;
            p.stateCode = q.value(4).toString();
        }
        // Without a usable VAT region the tax on the lines decides. IGST is tested first, so a
        // bill with both kinds of tax counts as Central.
        if (p.region.isEmpty()) {
            if (q.value(5).toDouble() > 0)
                p.region = QStringLiteral("Central");
            else if (q.value(6).toDouble() > 0)
                p.region = QStringLiteral("Local");
        }
        // Last resort for a bill that has VAT rows but neither a region nor tax on its lines: the
        // state codes are compared as written, as in FindSuppliers.
        if (p.region.isEmpty() && hasVat)
            p.region = p.stateCode == companyStateCode ? QStringLiteral("Local") : QStringLiteral("Central");
        // A bill with no VAT rows and no tax on its lines has no region and is left out of the
        // result, even though its party may be known.
        if (!p.region.isEmpty())
            out.insert(q.value(0).toLongLong(), p);
    }
    return out;
}

// Gives the balance of the first account of that name in any case, or nothing if there is none. An
// invalid onOrBefore means no date limit.
std::optional<double> SupplierBalance(const Db &db, const QString &name, const QString &voucherIdText,
                                      const QDate &onOrBefore)
{
    const QVariant id =
        db.scalar(QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = ? COLLATE NOCASE ORDER BY AccountID "
                                 "LIMIT 1"),
                  {name});
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    Balance::Variant v{Balance::Opening::BySide, Balance::Books::Full,
                       onOrBefore.isValid() ? Balance::Bound::OnOrBefore : Balance::Bound::None};
    // Names the open bill as the voucher to leave out, so that a bill being edited is not counted
    // in the balance shown beside it. Text that holds no id becomes 0.
    v.excludeVoucherId = Balance::AccountIdFromText(voucherIdText).value_or(0);
    return Balance::OfAccount(db, id.toLongLong(), v, onOrBefore);
}

QString BalanceLine(double balance)
{
    return QStringLiteral("Balance : ") + FormatDrCr(balance);
}

// ---- Items -------------------------------------------------------------------

QList<ItemListRow> ItemList(const Db &db, const QString &prefix)
{
    const QString like = DbPattern::likeLiteral(prefix) + QLatin1Char('%');
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemID, ItemName, OM2, VatSlabName FROM Items WHERE ItemName LIKE ? "
                                          "ESCAPE '\\' OR OM2 LIKE ? ESCAPE '\\' ORDER BY ItemName LIMIT %1")
                               .arg(kLookupCap),
                           {like, like});
    QList<ItemListRow> rows;
    while (q.next())
        rows << ItemListRow{q.value(0).toLongLong(), purchaseLookupsText(q.value(1)), purchaseLookupsText(q.value(2)),
                            purchaseLookupsText(q.value(3))};
    return rows;
}

// Takes the first item by name whose name starts with the text. OM2 is not searched here, so the
// result can differ from the first row of ItemList for the same text.
std::optional<ItemRecord> PickItemByPrefix(const Db &db, const QString &prefix)
{
    QSqlQuery q = db.query(kPurchaseLookupsItemColumns +
                               QStringLiteral("WHERE ItemName LIKE ? ESCAPE '\\' ORDER BY ItemName LIMIT 1"),
                           {DbPattern::likeLiteral(prefix) + QLatin1Char('%')});
    if (!q.next())
        return std::nullopt;
    return purchaseLookupsItem(db, q);
}

std::optional<ItemRecord> ItemById(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(kPurchaseLookupsItemColumns + QStringLiteral("WHERE ItemID = ?"), {id});
    if (!q.next())
        return std::nullopt;
    return purchaseLookupsItem(db, q);
}

// Finds an item by its whole name in any case, the lowest ItemID winning among equal names. The
// given name is trimmed first, which the supplier, purchase type and charge lookups do not do.
std::optional<ItemRecord> ItemNamed(const Db &db, const QString &name)
{
    QSqlQuery q = db.query(kPurchaseLookupsItemColumns +
                               QStringLiteral("WHERE ItemName = ? COLLATE NOCASE ORDER BY ItemID LIMIT 1"),
                           {name.trimmed()});
    if (!q.next())
        return std::nullopt;
    return purchaseLookupsItem(db, q);
}

// An unknown item gives an empty line, whereas a known item without a price shows a price of 0.
QString ItemPriceLine(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT SalePrice, HSNCode FROM Items WHERE ItemID = ?"), {id});
    if (!q.next())
        return QString();
    QString line = QStringLiteral("Sale Price.= ") + PlainNumber(purchaseLookupsNumber(q.value(0))) +
                   QStringLiteral("HSN : ");
    line += purchaseLookupsText(q.value(1));
    return line;
}

// ---- Purchase types and charge heads -------------------------------------------

namespace {

// Collects the first column of the query. A null name becomes an empty entry and is not skipped,
// so the list has one entry per row.
QStringList purchaseLookupsColumn(const Db &db, const QString &sql)
{
    QSqlQuery q = db.query(sql);
    QStringList names;
    while (q.next())
        names << purchaseLookupsText(q.value(0));
    return names;
}

}  // namespace

QStringList PurchaseTypeNames(const Db &db)
{
    return purchaseLookupsColumn(db, QStringLiteral("SELECT PurchaseTypeName FROM PurchaseType ORDER BY PurchaseTypeName"));
}

// CheckBeforeSave relies on this returning the lowest id among equal names: a draft holding the id
// of a later namesake is refused.
std::optional<PurchaseTypeRef> PurchaseTypeNamed(const Db &db, const QString &name)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT PurchaseTypeID, PurchaseTypeName, TaxationType, OT5 FROM PurchaseType "
                                          "WHERE PurchaseTypeName = ? COLLATE NOCASE ORDER BY PurchaseTypeID LIMIT 1"),
                           {name});
    if (!q.next())
        return std::nullopt;
    return PurchaseTypeRef{q.value(0).toLongLong(), purchaseLookupsText(q.value(1)), purchaseLookupsText(q.value(2)),
                           purchaseLookupsText(q.value(3))};
}

QStringList ChargeNames(const Db &db)
{
    return purchaseLookupsColumn(db, QStringLiteral("SELECT BillSundryName FROM BillSundry ORDER BY BillSundryName"));
}

std::optional<ChargeHead> ChargeHeadNamed(const Db &db, const QString &name)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT BillSundryID, BillSundryName, Symbol, BillSundryType, AccountID, "
                                          "AccountName, OT1, Percentage, ApplyOn, GSTApplicable, SGSTPercentage, "
                                          "CGSTPercentage, IGSTPercentage FROM BillSundry WHERE BillSundryName = ? "
                                          "COLLATE NOCASE ORDER BY BillSundryID LIMIT 1"),
                           {name});
    if (!q.next())
        return std::nullopt;
    ChargeHead h;
    h.id = q.value(0).toLongLong();
    h.name = purchaseLookupsText(q.value(1));
    h.symbol = purchaseLookupsText(q.value(2));
    h.type = purchaseLookupsText(q.value(3));
    h.accountId = q.value(4).toLongLong();
    h.accountName = purchaseLookupsText(q.value(5));
    // The round-off flag needs exactly "Y"; a lower-case "y" or an empty value counts as no.
    // gstApplicable, by contrast, is numeric and is true for 1 and nothing else.
    h.roundOff = purchaseLookupsText(q.value(6)) == QLatin1String("Y");
    h.rate = purchaseLookupsNumber(q.value(7));
    h.applyOn = purchaseLookupsText(q.value(8));
    h.gstApplicable = purchaseLookupsNumber(q.value(9)) == 1.0;
    h.sgst = purchaseLookupsNumber(q.value(10));
    h.cgst = purchaseLookupsNumber(q.value(11));
    h.igst = purchaseLookupsNumber(q.value(12));
    return h;
}

// ---- Numbers, duplicates, checks -------------------------------------------------

qint64 NextVchNo(const Db &db, const QString &kind)
{
    return VoucherStore::NextVchNo(db, kind);
}

// Decides which duplicate rule DuplicateBillMessage applies: for these two kinds the number is
// compared per supplier, for other kinds within the kind's own series.
bool CarriesSuppliersNumber(const QString &kind)
{
    return kind.compare(kPurchase, Qt::CaseInsensitive) == 0 || kind.compare(kStockReceive, Qt::CaseInsensitive) == 0;
}

// Returns the text to show when the bill number is taken, or nothing when it is free.
// exceptVoucherId keeps a bill being edited from clashing with itself; CheckBeforeSave passes 0
// when the draft has no voucher id.
std::optional<QString> DuplicateBillMessage(const Db &db, const QString &billNo, const QString &kind,
                                            const QString &party, qint64 exceptVoucherId)
{
    // A number of the shop's own (a return's, a note's) is one run of the
    // kind's series: the one reader of the numbers the series has used, the
    // deleted documents' among them, decides.
    if (!CarriesSuppliersNumber(kind)) {
        const QString refusal = VoucherNumberingStore::BillNoRefusal(db, kind, billNo, exceptVoucherId);
        if (refusal.isEmpty())
            return std::nullopt;
        return refusal;
    }
    // A supplier's number is the supplier's own: two suppliers may both send
    // bill 1, so it is taken once per supplier within its kind.
    QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate, PartyName, TotalAmount FROM Voucher WHERE PurchaseBillNo = ? "
                                          "COLLATE NOCASE AND TransactionType = ? COLLATE NOCASE AND SubType = 'Target' "
                                          "COLLATE NOCASE AND PartyName = ? COLLATE NOCASE AND VoucherID <> ? "
                                          "ORDER BY VoucherID LIMIT 1"),
                           {billNo, kind, party, exceptVoucherId});
    if (!q.next())
        return std::nullopt;
    // The three values are filled in one arg() call, so a party name containing something like %3
    // is shown as it is and not replaced.
    return QStringLiteral("Same Bill No. has been already issued to\rDt.= %1\rParty Name :- %2\rBill Amt. : %3")
        .arg(DbValue::fromStoredDate(q.value(0)).toString(QStringLiteral("dd-MM-yy")), purchaseLookupsText(q.value(1)),
             purchaseLookupsText(q.value(2)));
}

// Does nothing for a stored bill, which keeps its numbers. For a new one it may run repeatedly as
// the next number moves on. db may be null, in which case the voucher number serves as the bill
// number.
void ProposeBillNo(PurchaseDraft &draft, qint64 nextVchNo, bool newBill, const Db *db)
{
    if (!newBill)
        return;
    draft.vchNo = QString::number(nextVchNo);
    // An empty box, or one still equal to the last proposal, counts as untouched. With "12"
    // proposed and still shown, a new proposal replaces it; if "A-7" was typed, both it and the
    // recorded proposal stay, and the difference tells CheckBeforeSave to test the number.
    draft.proposedVchNo = draft.vchNo;
    // A supplier's own bill number, once typed, is never replaced.
    if (draft.billNo.isEmpty() || draft.billNo == draft.proposedBillNo) {
        draft.billNo = db ? VoucherNumberingStore::FreeBillNo(*db, draft.kind, QString(), nextVchNo) : draft.vchNo;
        draft.proposedBillNo = draft.billNo;
    }
}

// A day typed alone gets today's month before the shared completion runs: "5" typed in March
// becomes "5-03". The returned text and date can differ when the picker could not take the date,
// which CheckBeforeSave tests for.
DateEntry CompleteBillDate(const QString &typed, const QDate &minDate, const QDate &maxDate, const QDate &current,
                           const QDate &today, int fyStartYear, int fyEndYear)
{
    QString t = typed;
    if (t.size() == 1 || t.size() == 2)
        t += QStringLiteral("-") + QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0'));
    const PeriodDates::Completion c =
        PeriodDates::Complete(t, false, minDate, maxDate, current, fyStartYear, fyEndYear);
    DateEntry e;
    e.valid = c.valid;
    e.text = c.boxText;
    e.date = c.pickerDate;
    return e;
}

// Fits a typed due date into the financial year. An empty box is valid and gives a null date, as a
// due date is optional.
DateEntry CompleteDueDate(const QString &typed, const QDate &minDate, const QDate &maxDate, int fyStartYear,
                          int fyEndYear)
{
    QString t = typed;
    t.replace(QLatin1Char('.'), QLatin1Char('-'));
    DateEntry e;
    if (t.trimmed().isEmpty()) {
        e.valid = true;
        return e;
    }
    const QDate d = ParseUserDate(t);
    if (!d.isValid() || d == QDate(1899, 12, 30)) {
        e.text = t;
        return e;
    }
    // Only the day and month typed count; the year is replaced. For a year 2024 to 2025 bounded by
    // 1 April and 31 March, 15-06-2030 becomes 15-06-2024, while 10-02-2030 would fall before the
    // lower bound in 2024 and so becomes 10-02-2025.
    const QDate inStart(fyStartYear, d.month(), d.day());
    const bool startFits = inStart.isValid() && (!minDate.isValid() || inStart >= minDate) &&
                           (!maxDate.isValid() || inStart <= maxDate);
    const QDate result = startFits ? inStart : QDate(fyEndYear, d.month(), d.day());
    if (!result.isValid()) {  // 29 February outside a leap year
        e.text = t;
        return e;
    }
    e.valid = true;
    e.text = FormatDMY(result);
    e.date = result;
    return e;
}

// Runs the checks in order and stops at the first failure, with the message and the box to return
// to. The draft is not read-only here: once a date passes, its completed form is written back, and
// it stays written even if a later check refuses the save.
SaveCheck CheckBeforeSave(const Db &db, PurchaseDraft &draft, bool newBill, const QDate &minDate, const QDate &maxDate,
                          int fyStartYear, int fyEndYear)
{
    SaveCheck c;
    auto refuse = [&c](const QString &message, const QString &focus = QString()) {
        c.ok = false;
        c.message = message;
        c.focus = focus;
        return c;
    };
    if (draft.lines.isEmpty())
        return refuse(QStringLiteral("No Item To Save"));
    // The box must name an account, and the bill takes that account's id.
    const std::optional<Supplier> supplier =
        draft.accountName.trimmed().isEmpty() ? std::nullopt : FindSupplier(db, draft.accountName, QString());
    if (!supplier || QString::number(supplier->id) != draft.accountId)
        return refuse(QStringLiteral("Party Name is not Valid"), QStringLiteral("txtAccount"));
    const std::optional<PurchaseTypeRef> type = PurchaseTypeNamed(db, draft.purchaseTypeName);
    if (!type || QString::number(type->id) != draft.purchaseTypeId)
        return refuse(QStringLiteral("Series is not Valid"), QStringLiteral("cboPurchaseType"));
    if (draft.billNo.trimmed().isEmpty())
        return refuse(QStringLiteral("Enter Bill No."), QStringLiteral("txtBillNo"));
    // What the boxes show is what is saved: both dates are completed as
    // Enter would complete them.
    const DateEntry bill = CompleteBillDate(draft.dateText, minDate, maxDate, draft.date, Clock::today(),
                                            fyStartYear, fyEndYear);
    if (!bill.valid)
        return refuse(QStringLiteral("Date not valid!!!"), QStringLiteral("txtDate"));
    // A date the picker could not take (outside the year) is refused with
    // the year's message rather than saved under the picker's older date.
    const QDate shown = ParseUserDate(bill.text);
    if (shown != bill.date) {
        // Called for the message it shows, so its result is not used and the check returns without
        // a message of its own.
        IsDateInFinancialYear(shown);
        c.ok = false;
        return c;
    }
    draft.dateText = bill.text;
    draft.date = bill.date;
    const DateEntry due = CompleteDueDate(draft.dueDateText, minDate, maxDate, fyStartYear, fyEndYear);
    if (!due.valid)
        return refuse(QStringLiteral("Date not valid!!!"), QStringLiteral("txtduedate"));
    draft.dueDateText = due.text;
    draft.dueDate = due.date;
    // The order matters: when the financial year test fails, the freeze test is not run, so the
    // user does not get two messages for one date.
    if (!IsDateInFinancialYear(draft.date) || !CheckSaleFreeze(draft.date)) {
        c.ok = false;  // the check has shown its own message
        return c;
    }
    // The date a stored bill already has must pass the freeze check as well as its new date;
    // otherwise a bill could be moved out of a frozen period by changing its date. A bill without
    // a readable stored date skips this.
    if (!newBill) {
        const QVariant stored = db.scalar(QStringLiteral("SELECT EntryDate FROM Voucher WHERE VoucherID = ?"),
                                          {Balance::AccountIdFromText(draft.voucherId).value_or(0)});
        const QDate storedDate = DbValue::fromStoredDate(stored);
        if (storedDate.isValid() && !CheckSaleFreeze(storedDate)) {
            c.ok = false;
            return c;
        }
    }
    // A bill number the program proposed (from the voucher number) is
    // proposed again under the write lock and checked there.
    const bool proposed = newBill && !draft.proposedBillNo.isEmpty() && draft.billNo == draft.proposedBillNo &&
                          VoucherStore::LeftToProgram(draft.vchNo, draft.proposedVchNo);
    const qint64 own = Balance::AccountIdFromText(draft.voucherId).value_or(0);
    if (proposed) {
        // nothing to check yet
    } else if (auto dup = DuplicateBillMessage(db, draft.billNo, draft.kind, draft.accountName, own)) {
        c.ok = false;
        c.message = *dup;
        c.title = kDuplicateTitle;
        c.focus = QStringLiteral("txtBillNo");
        return c;
    }
    return c;
}

// Reads the captions of the extra purchase fields. The list gets ten empty entries first, so
// callers can index it even when no definition row exists.
AdditionalDefinition ReadAdditionalDefinition(const Db &db)
{
    AdditionalDefinition d;
    for (int i = 0; i < 10; ++i)
        d.captions << QString();
    QSqlQuery q = db.query(QStringLiteral("SELECT NoOfFields, OT1, OT2, OT3, OT4, OT5, OT6, OT7, OT8, OT9, OT10 FROM "
                                          "Additional WHERE MasterType = 'Purchase' ORDER BY rowid LIMIT 1"));
    if (!q.next())
        return d;
    d.count = static_cast<int>(purchaseLookupsNumber(q.value(0)));
    // Caption i sits in column i + 1, since column 0 holds the field count. All ten are read
    // whatever the count says.
    for (int i = 0; i < 10; ++i)
        d.captions[i] = purchaseLookupsText(q.value(i + 1));
    return d;
}

// Heights are looked up by count, not computed, as the steps are uneven: 3 fields give 1955. A
// count outside 1 to 10, which the stored definition may hold, gives 0.
int AdditionalFrameTwips(int count)
{
    static const int heights[] = {1150, 1575, 1955, 2435, 2920, 3395, 3895, 4355, 4815, 5675};
    return count >= 1 && count <= 10 ? heights[count - 1] : 0;
}

// Each entry holds the index of the box that follows. From box 0 the path is 5, 1, 4, 3, 2, and
// then -1, which means there is no next box; an index outside 0 to 5 gives -1 too.
int NextEwayBox(int i)
{
    // E-Way Bill No. -> Trans Mode -> Distance -> Trans Doc. No. -> Trans. Doc Date -> Trans ID
    static const int next[] = {5, 4, -1, 2, 3, 1};
    return i >= 0 && i < 6 ? next[i] : -1;
}

// Accepts numbers from 1 upwards and drops any fraction, so 12.7 gives 12. Text that is not a
// number, zero and negatives give no key, which lets callers treat them as a bill not yet stored.
std::optional<qint64> VoucherKey(const QString &voucherIdText)
{
    double v = 0;
    if (!TryParseNumber(voucherIdText, &v) || v < 1)
        return std::nullopt;
    return static_cast<qint64>(v);
}

QString DeleteQuestion(const PurchaseDraft &draft)
{
    return QStringLiteral("Are You Sure To Delete Voucher\r\nVch No. = ") + draft.billNo + QStringLiteral(" Dated: ") +
           FormatDMY(draft.date) + QStringLiteral("\r\n Party Name : ") + draft.accountName +
           QStringLiteral("\r\nDeleting this voucher will erase all information about this voucher");
}

// Deletes the voucher through the shared store, with PurchaseTableSet telling it which tables
// belong to a purchase. This function asks nothing itself, so the text from DeleteQuestion has to
// be confirmed before the call.
void DeletePurchase(const Db &db, qint64 voucherId)
{
    VoucherStore::DeleteVoucher(db, voucherId, PurchaseTableSet());
}

}  // namespace Purchases
