/*
 * Builds the e-way bill request of one saved bill as a tree of JSON values, which RequestText then
 * turns into text. Build reports a missing voucher or bill number through the flags of the
 * Document and leaves the object empty, so a caller has to look at the flags before using the
 * value. A missing company or party does not stop it: the members of that section are simply left
 * out. SuccessText stands apart and words the message for a successful answer.
 */
#include "gst/EwayBillRequest.h"

#include "common/Db.h"
#include "common/modFormat.h"
#include "common/modJson.h"
#include "gst/EBillData.h"

namespace EwayBillRequest {

Document Build(const Db &company, qint64 voucherId, const QString &companyStateCode)
{
    using EBillData::Number;
    using EBillData::Text;
    Document out;
    const EBillData::Bill bill = EBillData::Read(company, voucherId);
    auto doc = NewDictionary();
    // The value is set before doc is filled and both refer to the same dictionary, so members
    // added to doc later appear in out.value, and the early returns below still carry an empty
    // object.
    out.value = JsonValue(doc);
    if (!bill.voucher)
        return out;
    out.voucherFound = true;
    const QSqlRecord &v = *bill.voucher;
    // Only NULL stops the request; a bill number stored as empty text goes on to docNo.
    if (v.value(QStringLiteral("PurchaseBillNo")).isNull()) {
        out.billNoMissing = true;
        return out;
    }
    doc->add(QStringLiteral("supplyType"), QStringLiteral("O"));
    doc->add(QStringLiteral("subSupplyType"), QStringLiteral("1"));
    doc->add(QStringLiteral("docType"), QStringLiteral("INV"));
    doc->add(QStringLiteral("docNo"), EBillData::BillNumberWithoutBlanks(Text(v, "PurchaseBillNo")));
    doc->add(QStringLiteral("docDate"), EBillData::SlashDate(v, "EntryDate"));
    // The company columns have misleading names: DutyType goes out as the GSTIN, ExciseType as the
    // pincode and SubName as the state code.
    if (const auto &c = bill.company) {
        doc->add(QStringLiteral("fromGstin"), Text(*c, "DutyType"));
        doc->add(QStringLiteral("fromTrdName"), Text(*c, "CompanyName"));
        doc->add(QStringLiteral("fromAddr1"), Text(*c, "Address"));
        doc->add(QStringLiteral("fromAddr2"), Text(*c, "Address2"));
        doc->add(QStringLiteral("fromPlace"), Text(*c, "City"));
        doc->add(QStringLiteral("fromPincode"), Text(*c, "ExciseType"));
        doc->add(QStringLiteral("actFromStateCode"), Number(*c, "SubName"));
        doc->add(QStringLiteral("fromStateCode"), Number(*c, "SubName"));
    }
    // The party's state code decides the rates; a bill without a party
    // account has no code and is inter-state.
    QString partyCode;
    if (const auto &p = bill.party) {
        // OT23 is read in two ways: as text for the intra-state test further down, and as a number
        // for the two state code members.
        partyCode = Text(*p, "OT23");
        doc->add(QStringLiteral("toGstin"), Text(*p, "OT21"));
        doc->add(QStringLiteral("toTrdName"), Text(*p, "AccountName"));
        doc->add(QStringLiteral("toAddr1"), Text(*p, "Address"));
        doc->add(QStringLiteral("toAddr2"), Text(*p, "Address2"));
        doc->add(QStringLiteral("toPlace"), Text(*p, "City"));
        doc->add(QStringLiteral("toPincode"), Text(*p, "OT24"));
        doc->add(QStringLiteral("actToStateCode"), Number(*p, "OT23"));
        doc->add(QStringLiteral("toStateCode"), Number(*p, "OT23"));
    }
    doc->add(QStringLiteral("totalValue"), EBillData::Stored(v, "ValueOfGoods"));
    doc->add(QStringLiteral("cgstValue"), EBillData::Stored(v, "CGSTAmount"));
    doc->add(QStringLiteral("sgstValue"), EBillData::Stored(v, "SGSTAmount"));
    doc->add(QStringLiteral("igstValue"), EBillData::Stored(v, "IGSTAmount"));
    doc->add(QStringLiteral("cessValue"), EBillData::Stored(v, "AdditionalTaxAmount"));
    doc->add(QStringLiteral("totInvValue"), EBillData::Stored(v, "TotalAmount"));
    doc->add(QStringLiteral("transporterId"), Text(v, "TransID"));
    doc->add(QStringLiteral("transporterName"), Text(v, "EWBTransporter"));
    // A transporter id with no vehicle sends transMode, vehicleNo and vehicleType as null. With a
    // vehicle, or with no transporter id at all, they go out as "1", the vehicle text (which may
    // be blank) and "R".
    const bool transporter = !EBillData::IsEmpty(v, "TransID");
    const bool noVehicle = transporter && EBillData::IsEmpty(v, "EWBVehicle");
    // Judged apart from the vehicle: a bill with a transporter id and a vehicle but no document
    // number sends null here and still "1" as transMode. Without a transporter id the text is sent
    // even when blank.
    if (transporter && EBillData::IsEmpty(v, "TransDocNo"))
        doc->add(QStringLiteral("transDocNo"), JsonValue::null());
    else
        doc->add(QStringLiteral("transDocNo"), Text(v, "TransDocNo"));
    // Both branches of the choice must have one type, so the text is wrapped in a JsonValue to
    // match null().
    doc->add(QStringLiteral("transMode"), noVehicle ? JsonValue::null() : JsonValue(QStringLiteral("1")));
    doc->add(QStringLiteral("transDistance"), EBillData::Stored(v, "Distance"));
    doc->add(QStringLiteral("transDocDate"), Text(v, "TransDocDate"));
    doc->add(QStringLiteral("vehicleNo"), noVehicle ? JsonValue::null() : JsonValue(Text(v, "EWBVehicle")));
    doc->add(QStringLiteral("vehicleType"), noVehicle ? JsonValue::null() : JsonValue(QStringLiteral("R")));
    doc->add(QStringLiteral("TransactionType"), QStringLiteral("1"));

    const bool intra = EBillData::IsIntraState(partyCode, companyStateCode);
    // The unit table is read once for the bill instead of once per line, and not at all when there
    // are no lines to need it.
    const QHash<qint64, QString> units = bill.lines.empty() ? QHash<qint64, QString>() : EBillData::UnitCodes(company);
    auto items = NewCollection();
    for (const QSqlRecord &l : bill.lines) {
        auto it = NewDictionary();
        it->add(QStringLiteral("productName"), Text(l, "ItemName"));
        it->add(QStringLiteral("productDesc"), Text(l, "ItemName"));
        it->add(QStringLiteral("hsnCode"), Text(l, "HSNCode"));
        it->add(QStringLiteral("quantity"), Number(l, "Qty"));
        const qint64 unitId = static_cast<qint64>(Number(l, "PerunitID"));
        // value() would give an empty text for an id that is not in the table, so contains() is
        // asked first; UnitCode can then tell an unknown unit from one whose code is empty.
        it->add(QStringLiteral("qtyUnit"),
                EBillData::UnitCode(units.contains(unitId) ? std::optional<QString>(units.value(unitId)) : std::nullopt));
        if (intra) {
            // A fractional SGST rate sends both rates as three-decimal texts.
            if (EBillData::NumberText(l, "SGSTPercentage").contains(QLatin1Char('.'))) {
                // The type of the member changes with the rate: 2.5 goes out as the text "2.500",
                // while a whole rate such as 9 goes out as the number 9. Only the SGST rate is
                // tested, for both members.
                it->add(QStringLiteral("cgstRate"), FormatFixed(Number(l, "CGSTPercentage"), 3));
                it->add(QStringLiteral("sgstRate"), FormatFixed(Number(l, "SGSTPercentage"), 3));
            } else {
                it->add(QStringLiteral("cgstRate"), Number(l, "CGSTPercentage"));
                it->add(QStringLiteral("sgstRate"), Number(l, "SGSTPercentage"));
            }
            it->add(QStringLiteral("igstRate"), 0);
        } else {
            // The rates that do not apply are sent as 0, so an item has all three rate members in
            // either case.
            it->add(QStringLiteral("cgstRate"), 0);
            it->add(QStringLiteral("sgstRate"), 0);
            it->add(QStringLiteral("igstRate"), Number(l, "IGSTPercentage"));
        }
        it->add(QStringLiteral("cessRate"), 0);
        it->add(QStringLiteral("cessAdvol"), 0);
        it->add(QStringLiteral("taxableAmount"), Number(l, "TaxableAmt"));
        items->add(it);
    }
    // Added even when the bill has no lines; the list is then empty, not absent.
    doc->add(QStringLiteral("itemList"), items);
    return out;
}

QString RequestText(const Document &d)
{
    // Indents by one blank per level, starting from level 0. A Document whose voucher was not
    // found gives the text of an empty object.
    return MakeJsonText(d.value, JsonWhitespace::blanks(1), 0);
}

QString SuccessText(const QString &message, const QString &number, const QString &date)
{
    // The three texts are used unchanged, so an empty number or date leaves its label with nothing
    // after it.
    return message + QStringLiteral("\r\nE-Way Bill No : ") + number + QStringLiteral("\r\nE-Way Bill Dt : ") + date;
}

}  // namespace EwayBillRequest
