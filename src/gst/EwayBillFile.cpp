/*
 * Turns one saved bill into the e-way bill upload file in separate steps: Validation lists the
 * gaps, Build makes the name and the bytes in memory, and Write puts them on disk. Validation and
 * Build each read the bill themselves and share no state, so Build does not know whether the
 * checks were run or passed. A missing voucher, company or party stops Build with an exception,
 * while Validation just returns or skips the checks concerned. The JSON is put together as text by
 * EwayFileObject, so the order of the calls in Build is the order of the members in the file.
 */
#include "gst/EwayBillFile.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <stdexcept>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/modFormat.h"
#include "common/modJson.h"
#include "gst/EBillData.h"

namespace EwayBillFile {

namespace {

using EBillData::Number;
using EBillData::Text;

// NULL gives false and "" gives true; a text of blanks gives false too, as nothing is trimmed. A
// column the record does not have reads as an invalid, null value, so a misspelt name here would
// silently switch its check off.
bool holdsEmptyText(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    return !v.isNull() && v.toString().isEmpty();
}

// One object of the file, written member by member in order.
class EwayFileObject {
public:
    void text(const char *key, const QString &value) { raw(key, '"' + EscapeJsonString(value) + '"'); }
    void number(const char *key, double value) { raw(key, PlainNumber(value)); }
    // The token goes in as it is, so the caller must pass finished JSON: raw with key transType
    // and token 1 writes "transType":1, while text with key docType and value INV writes
    // "docType":"INV". The key is not escaped either.
    void raw(const char *key, const QString &token)
    {
        if (!m_body.isEmpty())
            m_body += QLatin1Char(',');
        m_body += QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\":") + token;
    }
    QString close() const { return QLatin1Char('{') + m_body + QLatin1Char('}'); }

private:
    // The members so far, without the outer braces; being empty means that the next member needs
    // no comma before it.
    QString m_body;
};

// The number a pincode or distance text begins with, blanks skipped ("50 KM"
// gives 50): the file's bare members can only ever hold a number.
QString leadingNumber(const QString &text)
{
    return PlainNumber(Val(text));
}

}  // namespace

QString Validation(const Db &company, qint64 voucherId)
{
    const EBillData::Bill bill = EBillData::Read(company, voucherId);
    if (!bill.voucher)
        return {};
    const QSqlRecord &v = *bill.voucher;
    QString problems;
    // Each line brings its carriage return in front. With the one added after the heading this
    // leaves a blank line: "Invoice No : 12", an empty line, then "Sub Type is Blank".
    const auto add = [&problems](const QString &line) { problems += QLatin1Char('\r') + line; };
    if (holdsEmptyText(v, "EWBSubType"))
        add(QStringLiteral("Sub Type is Blank"));
    if (holdsEmptyText(v, "EWBDocType"))
        add(QStringLiteral("Document Type is not entered e.g Invoice,Bill of Supply etc."));
    if (holdsEmptyText(v, "transMode"))
        add(QStringLiteral("Mode of Transport is not entered e.g Road,Rail etc."));
    if (holdsEmptyText(v, "Distance"))
        add(QStringLiteral("Party Distance is not entered e.g 50 KM,85 KM"));
    // Amounts are tested by value, not by empty text, so a stored 0 is a gap here.
    if (Number(v, "TotalAmount") == 0)
        add(QStringLiteral("Total Invoice Value is not entered"));
    if (Number(v, "ValueOfGoods") == 0)
        add(QStringLiteral("Taxable Value is not entered in this Invoice"));
    // A bill without a party adds no line to the message, although Build refuses such a bill.
    if (const auto &p = bill.party) {
        if (holdsEmptyText(*p, "OT24"))
            add(QStringLiteral("Party's Pincode is not entered in account master"));
        if (holdsEmptyText(*p, "OT23"))
            add(QStringLiteral("Party's StateCode is not entered in account master"));
    }
    // Tested line by line, so an item that stands twice on the bill without a code is named twice.
    for (const QSqlRecord &l : bill.lines)
        if (holdsEmptyText(l, "HSNCode"))
            add(QStringLiteral("HSN Code is Blank for ") + Text(l, "ItemName"));
    // ExciseType is the column that holds the company's pincode; Build takes fromPincode from it.
    if (bill.company && holdsEmptyText(*bill.company, "ExciseType"))
        add(QStringLiteral("Kindly input Company's Pincode in Masters >> Company Info."));
    if (problems.isEmpty())
        return {};
    return QStringLiteral("Invoice No : ") + Text(v, "PurchaseBillNo") + QLatin1Char('\r') + problems;
}

QString FileName(const QString &billNo)
{
    QString name = QStringLiteral("ewb_") + EBillData::BillNumberWithoutBlanks(billNo) + QStringLiteral("_0000.json");
    // The bill number may hold characters that would split the path or cannot stand in a file
    // name. "A/12 3" loses its blank and becomes "ewb_A_123_0000.json". Only the name is changed
    // this way; docNo inside the file keeps the "/".
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 || c == QChar(0x7F))
            c = QLatin1Char('_');
    return name;
}

File Build(const Db &company, qint64 voucherId, const QString &companyStateCode)
{
    const EBillData::Bill bill = EBillData::Read(company, voucherId);
    if (!bill.voucher)
        throw std::runtime_error("The bill was not found; it may have been deleted.");
    // This refers into bill, which therefore has to live until the last member is written; the
    // same goes for c and p below.
    const QSqlRecord &v = *bill.voucher;
    File f;
    f.name = FileName(Text(v, "PurchaseBillNo"));

    EwayFileObject b;
    if (!bill.company)
        throw std::runtime_error("The company's own details were not found.");
    if (!bill.party)
        throw std::runtime_error("The bill's party account was not found.");
    const QSqlRecord &c = *bill.company;
    // The column names do not tell what they hold: in the company row DutyType is the GSTIN,
    // ExciseType the pincode and SubName the state; in the party row OT21 is the GSTIN, OT24 the
    // pincode and OT23 the state code.
    b.text("userGstin", Text(c, "DutyType"));
    b.text("supplyType", QStringLiteral("O"));
    b.raw("subSupplyType", QStringLiteral("1"));
    b.text("docType", QStringLiteral("INV"));
    b.text("docNo", EBillData::BillNumberWithoutBlanks(Text(v, "PurchaseBillNo")));
    b.text("docDate", EBillData::SlashDate(v, "EntryDate"));
    b.raw("transType", QStringLiteral("1"));
    b.text("fromGstin", Text(c, "DutyType"));
    b.text("fromTrdName", Text(c, "CompanyName"));
    b.text("fromAddr1", Text(c, "Address"));
    b.text("fromAddr2", Text(c, "Address2"));
    b.text("fromPlace", Text(c, "City"));
    b.raw("fromPincode", leadingNumber(Text(c, "ExciseType")));
    const int fromState = EBillData::StateNumber(Text(c, "SubName"));
    b.raw("fromStateCode", QString::number(fromState));
    b.raw("actualfromStateCode", QString::number(fromState));
    const QSqlRecord &p = *bill.party;
    const QString partyCode = Text(p, "OT23");
    b.text("toGstin", Text(p, "OT21"));
    b.text("toTrdName", Text(p, "AccountName"));
    b.text("toAddr1", Text(p, "Address"));
    b.text("toAddr2", Text(p, "Address2"));
    b.text("toPlace", Text(p, "City"));
    b.text("toPincode", Text(p, "OT24"));
    b.raw("toStateCode", QString::number(EBillData::StateNumber(partyCode)));
    b.raw("actualtoStateCode", QString::number(EBillData::StateNumber(partyCode)));
    b.number("totalValue", Number(v, "ValueOfGoods"));
    b.number("cgstValue", Number(v, "CGSTAmount"));
    b.number("sgstValue", Number(v, "SGSTAmount"));
    b.number("igstValue", Number(v, "IGSTAmount"));
    b.number("cessValue", Number(v, "AdditionalTaxAmount"));
    b.raw("TotNonAdvolVal", QStringLiteral("0"));
    b.raw("OthValue", QStringLiteral("0"));
    b.number("totInvValue", Number(v, "TotalAmount"));
    b.raw("transMode", QStringLiteral("1"));
    b.raw("transDistance", leadingNumber(Text(v, "Distance")));
    b.text("transporterName", Text(v, "EWBTransporter"));
    b.text("transporterId", Text(v, "TransID"));
    b.text("transDocNo", Text(v, "TransDocNo"));
    b.text("transDocDate", Text(v, "TransDocDate"));
    b.text("vehicleNo", Text(v, "EWBVehicle"));
    b.text("vehicleType", QStringLiteral("R"));
    // front() on an empty list is undefined, hence the test. A bill without lines leaves this
    // member out and gets an empty itemList.
    if (!bill.lines.empty())
        b.text("mainHsnCode", Text(bill.lines.front(), "HSNCode"));

    // Decided once for the whole bill, from the party's code and the state code handed in by the
    // caller; the SubName of the company row plays no part in it.
    const bool local = EBillData::IsIntraState(partyCode, companyStateCode);
    QStringList items;
    int itemNo = 0;
    for (const QSqlRecord &l : bill.lines) {
        EwayFileObject it;
        // Counted up before use, so the items are numbered from 1.
        it.raw("itemNo", QString::number(++itemNo));
        it.text("productName", Text(l, "ItemName"));
        it.text("productDesc", Text(l, "ItemName"));
        it.text("hsnCode", Text(l, "HSNCode"));
        it.number("quantity", Number(l, "Qty"));
        it.text("qtyUnit", QStringLiteral("PCS"));
        it.number("taxableAmount", Number(l, "TaxableAmt"));
        if (local) {
            // The SGST rate alone picks the form of both rates. With 2.5 both go out with three
            // decimals, as 2.500; with 9 both go out as plain numbers. raw is needed for the first
            // form, since it keeps the trailing zeros as written.
            if (EBillData::NumberText(l, "SGSTPercentage").contains(QLatin1Char('.'))) {
                it.raw("sgstRate", FormatFixed(Number(l, "SGSTPercentage"), 3));
                it.raw("cgstRate", FormatFixed(Number(l, "CGSTPercentage"), 3));
            } else {
                it.number("sgstRate", Number(l, "SGSTPercentage"));
                it.number("cgstRate", Number(l, "CGSTPercentage"));
            }
            it.raw("igstRate", QStringLiteral("0"));
        } else {
            // Rates that do not apply are written as 0 and not left out, so every item has the
            // same members.
            it.raw("sgstRate", QStringLiteral("0"));
            it.raw("cgstRate", QStringLiteral("0"));
            it.number("igstRate", Number(l, "IGSTPercentage"));
        }
        it.raw("cessRate", QStringLiteral("0"));
        it.raw("cessNonAdvol", QStringLiteral("0"));
        items << it.close();
    }
    // Joining puts commas only between the objects, so one item gets none and no items give [].
    b.raw("itemList", QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']'));

    const QString line = QStringLiteral("{\"version\":\"1.0.0421\",\"billLists\":[") + b.close() + QStringLiteral("]}\r\n");
    f.text = line.toLatin1();  // every character above 126 is already a \u escape
    return f;
}

QString Write(const File &f, const QString &folder)
{
    // A folder that already exists is used as it is; only one made here gets the owner-only
    // access.
    if (!QDir().exists(folder) && !ProgramFolder::MakeOwnerOnlyDir(folder))
        throw std::runtime_error(QStringLiteral("The folder %1 could not be made.").arg(folder).toStdString());
    const QString path = QDir(folder).filePath(f.name);
    QSaveFile out(path);
    // The tests run in this order and stop at the first failure. A short write counts as a
    // failure, and without commit() QSaveFile drops its temporary file and leaves an earlier file
    // of that name untouched.
    if (!out.open(QIODevice::WriteOnly) || out.write(f.text) != f.text.size() || !out.commit())
        throw std::runtime_error(QStringLiteral("%1 could not be written: %2").arg(path, out.errorString()).toStdString());
    return path;
}

QString CreatedQuestion(const QString &fileName, const QString &folderShown)
{
    // folderShown is only text for the message and need not be the path that Write used. The
    // double carriage return sets the question apart with a blank line.
    return QStringLiteral("JSON File Sucessfully Created\rFile Name: ") + fileName + QStringLiteral("\rPath : ") + folderShown +
           QStringLiteral("\r\rDo you want to Open this file");
}

}  // namespace EwayBillFile
