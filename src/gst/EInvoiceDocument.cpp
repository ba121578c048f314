/*
 * Builds the e-invoice JSON of one bill and the texts for the request and the success message.
 * Build reads the bill through EBillData, fills one dictionary per section and stores the finished
 * tree in the result, which RequestText then turns into text. Callers must look at missingAddress2
 * before they use the value, because Build returns early in that case without setting it. A
 * missing voucher, company or party does not stop the build: its section goes in empty.
 */
#include "gst/EInvoiceDocument.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Gstin.h"
#include "common/modJson.h"
#include "gst/EBillData.h"

namespace EInvoiceDocument {

namespace {

using EBillData::Number;
using EBillData::Text;

// The slab category and first batch code of every item the bill's lines
// name, read in two queries rather than two per line.
struct EInvoiceItemFacts {
    // A missing key and an empty value mean different things in both maps: without a key Build
    // leaves the field out of the line, while a NULL column is stored as empty text and the field
    // is still written.
    QHash<qint64, QString> category;  // items that have a slab row
    QHash<qint64, QString> barcode;   // items that have a batch row
};

EInvoiceItemFacts readEInvoiceItemFacts(const Db &company, qint64 voucherId)
{
    EInvoiceItemFacts f;
    // The inner join drops items whose VatSlabID matches no slab, and those items get no key in
    // the map.
    QSqlQuery s = company.query(
        QStringLiteral("SELECT i.ItemID, s.TaxCategory FROM Items i JOIN VatSlab s ON s.VatSlabID = i.VatSlabID "
                       "WHERE i.ItemID IN (SELECT ItemId FROM Inventory WHERE VoucherID = ?) ORDER BY i.rowid, s.rowid"),
        {voucherId});
    // Rows come in rowid order, so if an item matches several slab rows the first one is kept.
    while (s.next())
        if (!f.category.contains(s.value(0).toLongLong()))
            f.category.insert(s.value(0).toLongLong(), s.value(1).isNull() ? QString() : s.value(1).toString());
    // The subquery picks the lowest rowid per item, so each item comes back once and the loop
    // below needs no test for duplicates.
    QSqlQuery b = company.query(
        QStringLiteral("SELECT ItemID, BatchCode FROM Batch WHERE rowid IN (SELECT min(rowid) FROM Batch WHERE ItemID IN "
                       "(SELECT ItemId FROM Inventory WHERE VoucherID = ?) GROUP BY ItemID)"),
        {voucherId});
    while (b.next())
        f.barcode.insert(b.value(0).toLongLong(), b.value(1).isNull() ? QString() : b.value(1).toString());
    return f;
}

// Build calls this twice with the same Account row, once for the buyer and once for the ship-to
// section, so goods are shown as shipped to the buyer's own address. Only the buyer gets Pos, Ph
// and Em, and only its GSTIN passes through Gstin::Of.
std::shared_ptr<JsonDictionary> partySection(const QSqlRecord &p, bool buyer)
{
    auto d = NewDictionary();
    d->add(QStringLiteral("Gstin"), buyer ? Gstin::Of(Text(p, "OT21")) : Text(p, "OT21"));
    d->add(QStringLiteral("LglNm"), Text(p, "AccountName"));
    d->add(QStringLiteral("TrdNm"), Text(p, "AccountName"));
    // The place of supply comes from OT23, the same column as the state code in Stcd, so the two
    // cannot differ.
    if (buyer)
        d->add(QStringLiteral("Pos"), Text(p, "OT23"));
    d->add(QStringLiteral("Addr1"), Text(p, "Address"));
    d->add(QStringLiteral("Addr2"), Text(p, "Address2"));
    d->add(QStringLiteral("Loc"), Text(p, "City"));
    // Sent as a number: a PIN stored as the text "380 001" becomes 380001, and an empty one
    // becomes 0.
    d->add(QStringLiteral("Pin"), Number(p, "OT24"));
    d->add(QStringLiteral("Stcd"), Text(p, "OT23"));
    if (buyer) {
        d->add(QStringLiteral("Ph"), Text(p, "mobile"));
        d->add(QStringLiteral("Em"), Text(p, "email"));
    }
    return d;
}

}  // namespace

// The match is exact, including case. Any other type gives an empty text, and Build then leaves
// Typ out rather than sending it empty.
QString DocumentType(const QString &transactionType)
{
    if (transactionType == QLatin1String("Sale") || transactionType == QLatin1String("Order"))
        return QStringLiteral("INV");
    if (transactionType == QLatin1String("Credit Note"))
        return QStringLiteral("CRN");
    if (transactionType == QLatin1String("Debit Note"))
        return QStringLiteral("DBN");
    return {};
}

Document Build(const Db &company, qint64 voucherId, bool withEwayBill)
{
    Document out;
    const EBillData::Bill bill = EBillData::Read(company, voucherId);
    const std::optional<QSqlRecord> &v = bill.voucher;

    auto doc = NewDictionary();
    doc->add(QStringLiteral("Version"), QStringLiteral("1.1"));

    auto tran = NewDictionary();
    tran->add(QStringLiteral("TaxSch"), QStringLiteral("GST"));
    tran->add(QStringLiteral("SupTyp"), QStringLiteral("B2B"));
    tran->add(QStringLiteral("RegRev"), QStringLiteral("N"));
    // The key is sent with an explicit JSON null rather than left out.
    tran->add(QStringLiteral("EcmGstin"), JsonValue::null());
    tran->add(QStringLiteral("IgstOnIntra"), QStringLiteral("N"));
    doc->add(QStringLiteral("TranDtls"), tran);

    auto docDtls = NewDictionary();
    if (v) {
        const QString typ = DocumentType(Text(*v, "TransactionType"));
        if (!typ.isEmpty())
            docDtls->add(QStringLiteral("Typ"), typ);
        // Also kept beside the JSON, so a caller has the bill number without searching the tree.
        // It is already set when the address check below returns early.
        out.billNo = Text(*v, "PurchaseBillNo");
        docDtls->add(QStringLiteral("No"), out.billNo);
        // A date that cannot be read goes out as empty text; the key is still there.
        docDtls->add(QStringLiteral("Dt"), EBillData::SlashDate(*v, "EntryDate"));
    }
    doc->add(QStringLiteral("DocDtls"), docDtls);

    auto seller = NewDictionary();
    if (const auto &c = bill.company) {
        // The Company columns do not hold what their names suggest: the GSTIN is read from
        // DutyType, the PIN from ExciseType and the state code from SubName. Other code that
        // writes these columns has to keep to the same use.
        seller->add(QStringLiteral("Gstin"), Text(*c, "DutyType").trimmed());
        seller->add(QStringLiteral("LglNm"), Text(*c, "CompanyName"));
        seller->add(QStringLiteral("TrdNm"), Text(*c, "CompanyName"));
        seller->add(QStringLiteral("Addr1"), Text(*c, "Address"));
        seller->add(QStringLiteral("Addr2"), Text(*c, "Address2"));
        // Stops before the lines are read into the document and before out.value is set, so the
        // flag is the only sign of why there is nothing to send.
        if (Text(*c, "Address2").isEmpty()) {
            out.missingAddress2 = true;
            return out;
        }
        seller->add(QStringLiteral("Loc"), Text(*c, "City"));
        seller->add(QStringLiteral("Pin"), Number(*c, "ExciseType"));
        seller->add(QStringLiteral("Stcd"), Text(*c, "SubName"));
        seller->add(QStringLiteral("Ph"), Text(*c, "mobile"));
        seller->add(QStringLiteral("Em"), Text(*c, "email"));
    }
    doc->add(QStringLiteral("SellerDtls"), seller);

    // A voucher without a party still gets both sections, as empty dictionaries.
    doc->add(QStringLiteral("BuyerDtls"), bill.party ? partySection(*bill.party, true) : NewDictionary());
    doc->add(QStringLiteral("ShipDtls"), bill.party ? partySection(*bill.party, false) : NewDictionary());

    auto items = NewCollection();
    // A bill without lines skips the look-up queries and sends an empty ItemList.
    if (!bill.lines.empty()) {
        // Both look-ups are made once, ahead of the loop, so the number of queries does not grow
        // with the number of lines.
        const EInvoiceItemFacts facts = readEInvoiceItemFacts(company, voucherId);
        const QHash<qint64, QString> units = EBillData::UnitCodes(company);
        int serial = 0;
        for (const QSqlRecord &l : bill.lines) {
            // A NULL id becomes 0, and the look-ups then treat it like an id they do not know.
            const qint64 itemId = static_cast<qint64>(Number(l, "ItemId"));
            const qint64 unitId = static_cast<qint64>(Number(l, "PerunitID"));
            auto it = NewDictionary();
            // Counts from 1 in saved order and is sent as text; it has no tie to the item's id.
            it->add(QStringLiteral("SlNo"), QString::number(++serial));
            it->add(QStringLiteral("PrdDesc"), Text(l, "ItemName"));
            // Only the exact category "Services" gives "Y". A slab with an empty category gives
            // "N", and an item without a slab row gets no IsServc at all.
            if (facts.category.contains(itemId))
                it->add(QStringLiteral("IsServc"),
                        facts.category.value(itemId) == QLatin1String("Services") ? QStringLiteral("Y") : QStringLiteral("N"));
            it->add(QStringLiteral("HsnCd"), Text(l, "HSNCode"));
            if (facts.barcode.contains(itemId))
                it->add(QStringLiteral("Barcde"), facts.barcode.value(itemId));
            it->add(QStringLiteral("Qty"), Number(l, "Qty"));
            it->add(QStringLiteral("FreeQty"), Number(l, "Free"));
            // The contains test passes an unknown unit on as no value, so UnitCode falls back to
            // "PCS".
            it->add(QStringLiteral("Unit"), EBillData::UnitCode(units.contains(unitId) ? std::optional<QString>(units.value(unitId))
                                                                                       : std::nullopt));
            it->add(QStringLiteral("UnitPrice"), Number(l, "SelectedPrice"));
            it->add(QStringLiteral("TotAmt"), Number(l, "BasicAmount"));
            // A line carries two discounts and the document has one field: a DiscountAmt of 50 and
            // an ON16 of 20 give 70.
            it->add(QStringLiteral("Discount"), Number(l, "DiscountAmt") + Number(l, "ON16"));
            it->add(QStringLiteral("PreTaxVal"), 0);
            it->add(QStringLiteral("AssAmt"), Number(l, "TaxableAmt"));
            // The single rate comes from IGSTPercentage for every line, whichever of the three tax
            // amounts are filled; the SGST and CGST percentages are not used here.
            it->add(QStringLiteral("GstRt"), Number(l, "IGSTPercentage"));
            it->add(QStringLiteral("IgstAmt"), Number(l, "IGSTAmount"));
            it->add(QStringLiteral("CgstAmt"), Number(l, "CGSTAmount"));
            it->add(QStringLiteral("SgstAmt"), Number(l, "SGSTAmount"));
            it->add(QStringLiteral("CesRt"), Number(l, "AdditionalTaxPercentage"));
            it->add(QStringLiteral("CesAmt"), Number(l, "AdditionalTaxAmount"));
            it->add(QStringLiteral("OthChrg"), Number(l, "SpecialCessAmt"));
            it->add(QStringLiteral("TotItemVal"), Number(l, "SubTotal"));
            items->add(it);
        }
    }
    doc->add(QStringLiteral("ItemList"), items);

    auto val = NewDictionary();
    if (v) {
        // The sign of the bill's sundry amount decides its field: 200 counts towards OthChrg,
        // while -150 becomes a Discount of 150 with OthChrg 0. The sign is turned because the
        // discount is sent as a positive amount.
        const double sundry = Number(*v, "BillSundryAmount");
        double discount = 0, other = 0;
        if (sundry > 0)
            other = sundry + Number(*v, "SpecialCessAmt");
        else if (sundry < 0)
            discount = -sundry;
        // The totals are the voucher's stored figures and are not summed from the lines above, so
        // they agree with the lines only as far as the saved bill does.
        val->add(QStringLiteral("AssVal"), Number(*v, "ValueOfGoods"));
        val->add(QStringLiteral("CgstVal"), Number(*v, "CGSTAmount"));
        val->add(QStringLiteral("SgstVal"), Number(*v, "SGSTAmount"));
        val->add(QStringLiteral("IgstVal"), Number(*v, "IGSTAmount"));
        val->add(QStringLiteral("CesVal"), Number(*v, "AdditionalTaxAmount"));
        val->add(QStringLiteral("Discount"), discount);
        val->add(QStringLiteral("OthChrg"), other);
        val->add(QStringLiteral("RndOffAmt"), Number(*v, "Roundoff"));
        val->add(QStringLiteral("TotInvVal"), Number(*v, "TotalAmount"));
    }
    doc->add(QStringLiteral("ValDtls"), val);

    if (withEwayBill) {
        // When asked for, the section is added even without a voucher, and is then empty.
        auto ewb = NewDictionary();
        if (v) {
            ewb->add(QStringLiteral("Transid"), Text(*v, "TransID"));
            ewb->add(QStringLiteral("Transname"), Text(*v, "EWBTransporter"));
            // An empty distance is sent as the number 0, a filled one as text: 120 goes out as
            // "120".
            if (Text(*v, "Distance").isEmpty())
                ewb->add(QStringLiteral("Distance"), 0);
            else
                ewb->add(QStringLiteral("Distance"), Text(*v, "Distance"));
            ewb->add(QStringLiteral("Transdocno"), Text(*v, "TransDocNo"));
            ewb->add(QStringLiteral("TransdocDt"), Text(*v, "TransDocDate"));
            ewb->add(QStringLiteral("Vehno"), Text(*v, "EWBVehicle"));
            // Vehicle type and transport mode are constants; no voucher column is read for them.
            ewb->add(QStringLiteral("Vehtype"), QStringLiteral("R"));
            ewb->add(QStringLiteral("TransMode"), QStringLiteral("1"));
        }
        doc->add(QStringLiteral("EwbDtls"), ewb);
    }
    // The value is set only here, after every section is in place, so a document that stopped
    // early never carries a partial tree.
    out.value = JsonValue(doc);
    return out;
}

// Expects a document that Build finished; it does not look at missingAddress2 itself.
QString RequestText(const Document &d)
{
    return MakeJsonText(d.value, JsonWhitespace::blanks(1), 0);
}

// The three values are inserted as they come, so an empty one leaves its label with nothing after
// it.
QString SuccessText(const QString &ackNo, const QString &ackDt, const QString &irn)
{
    return QStringLiteral("IRN generated successfully\r\n\r\nAckNo : ") + ackNo + QStringLiteral("\r\nAckDt : ") + ackDt +
           QStringLiteral("\r\nIRN No. : ") + irn;
}

}  // namespace EInvoiceDocument
