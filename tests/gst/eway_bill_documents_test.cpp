// The e-way bill request sent through the provider, the checks before the
// e-way bill file, and the file itself: whole texts, rates by place of
// supply, transport members, bill numbers, units and file names.

#include <QtCore/QFile>

#include "EBillFixture.h"
#include "common/ProgramFolder.h"
#include "gst/EwayBillFile.h"
#include "gst/EwayBillRequest.h"

namespace {

using EBillTest::BillFixture;

// A test changes rows with set() and then calls request() or file() again. Both helpers build anew
// from the database and the current gCompanyStateCode, so no text is carried over from before the
// change.
class EwayDocumentTest : public BillFixture {
protected:
    // Build gathers the figures and RequestText turns them into text. The state code is read at
    // the moment of the call, so a test that changes the global must do so before calling.
    QString request() { return EwayBillRequest::RequestText(EwayBillRequest::Build(gCompanyDb, kBill, gCompanyStateCode)); }
    // The file text is bytes. Latin-1 maps one byte to one character, so the checks see exactly
    // what would be written.
    QString file() { return QString::fromLatin1(EwayBillFile::Build(gCompanyDb, kBill, gCompanyStateCode).text); }
};

// The figures hang together: 1000 + 500 = 1500 taxable, 2.5% of that is 37.5 for each half, and
// 1500 + 75 = 1575. Stored spaces are sent as they are, in the GSTINs and in "411 001". A
// fractional rate is a quoted text with three decimals, while zero is a bare number.
const char *kRequestText =
    "{\r\n"
    " \"supplyType\": \"O\",\r\n"
    " \"subSupplyType\": \"1\",\r\n"
    " \"docType\": \"INV\",\r\n"
    " \"docNo\": \"A-12\",\r\n"
    " \"docDate\": \"05/06/2025\",\r\n"
    " \"fromGstin\": \" 27AAAPL1234C1Z5 \",\r\n"
    " \"fromTrdName\": \"Test Tailors\",\r\n"
    " \"fromAddr1\": \"12 MG Road\",\r\n"
    " \"fromAddr2\": \"Camp\",\r\n"
    " \"fromPlace\": \"Pune\",\r\n"
    " \"fromPincode\": \"411 001\",\r\n"
    " \"actFromStateCode\": 27,\r\n"
    " \"fromStateCode\": 27,\r\n"
    " \"toGstin\": \"27AAPFU0939F1ZV \",\r\n"
    " \"toTrdName\": \"Mehta Cloth House\",\r\n"
    " \"toAddr1\": \"5 Laxmi Road\",\r\n"
    " \"toAddr2\": \"Budhwar Peth\",\r\n"
    " \"toPlace\": \"Pune\",\r\n"
    " \"toPincode\": \"411002\",\r\n"
    " \"actToStateCode\": 27,\r\n"
    " \"toStateCode\": 27,\r\n"
    " \"totalValue\": 1500,\r\n"
    " \"cgstValue\": 37.5,\r\n"
    " \"sgstValue\": 37.5,\r\n"
    " \"igstValue\": 0,\r\n"
    " \"cessValue\": 0,\r\n"
    " \"totInvValue\": 1575,\r\n"
    " \"transporterId\": \"\",\r\n"
    " \"transporterName\": \"\",\r\n"
    " \"transDocNo\": \"\",\r\n"
    " \"transMode\": \"1\",\r\n"
    " \"transDistance\": \"120\",\r\n"
    " \"transDocDate\": \"\",\r\n"
    " \"vehicleNo\": \"MH12AB1234\",\r\n"
    " \"vehicleType\": \"R\",\r\n"
    " \"TransactionType\": \"1\",\r\n"
    " \"itemList\": [\r\n"
    "  {\r\n"
    "   \"productName\": \"Shirt\",\r\n"
    "   \"productDesc\": \"Shirt\",\r\n"
    "   \"hsnCode\": \"6205\",\r\n"
    "   \"quantity\": 2,\r\n"
    "   \"qtyUnit\": \"PCS\",\r\n"
    "   \"cgstRate\": \"2.500\",\r\n"
    "   \"sgstRate\": \"2.500\",\r\n"
    "   \"igstRate\": 0,\r\n"
    "   \"cessRate\": 0,\r\n"
    "   \"cessAdvol\": 0,\r\n"
    "   \"taxableAmount\": 1000\r\n"
    "  },\r\n"
    "  {\r\n"
    "   \"productName\": \"Suit Cloth\",\r\n"
    "   \"productDesc\": \"Suit Cloth\",\r\n"
    "   \"hsnCode\": \"5407\",\r\n"
    "   \"quantity\": 2.5,\r\n"
    "   \"qtyUnit\": \"MTR\",\r\n"
    "   \"cgstRate\": \"2.500\",\r\n"
    "   \"sgstRate\": \"2.500\",\r\n"
    "   \"igstRate\": 0,\r\n"
    "   \"cessRate\": 0,\r\n"
    "   \"cessAdvol\": 0,\r\n"
    "   \"taxableAmount\": 500\r\n"
    "  }\r\n"
    " ]\r\n"
    "}";

TEST_F(EwayDocumentTest, RequestOfALocalBillIsSentWhole)
{
    // Comparing the whole text catches a moved member, a lost quote or a changed line end, which
    // the contains() checks of the later tests would let through.
    EXPECT_EQ(request().toStdString(), std::string(kRequestText));
}

// The party's OT23 is compared with the company's state. The same state gives the two half rates
// and no IGST; another state gives IGST alone. A blank or NULL party code counts as another state.
TEST_F(EwayDocumentTest, RatesFollowThePlaceOfSupply)
{
    // half goes into both the SGST and the CGST column. Both kinds of rate are stored in every
    // case, so a zero in the text comes from the choice of place and not from missing data.
    struct Case {
        const char *partyCode;  // nullptr: NULL
        double half, igst;
        const char *rates;
    };
    // " 027" shows that spaces and a leading zero do not matter: it reads as 27, matches the
    // company and gives 9 + 9. A whole rate such as 6 is a bare number, unlike "2.500" in the
    // first case.
    const std::vector<Case> cases = {
        {"27", 2.5, 0, "\"cgstRate\": \"2.500\",\r\n   \"sgstRate\": \"2.500\",\r\n   \"igstRate\": 0,"},
        {"27", 6, 0, "\"cgstRate\": 6,\r\n   \"sgstRate\": 6,\r\n   \"igstRate\": 0,"},
        {"24", 6, 12, "\"cgstRate\": 0,\r\n   \"sgstRate\": 0,\r\n   \"igstRate\": 12,"},
        {"", 6, 12, "\"cgstRate\": 0,\r\n   \"sgstRate\": 0,\r\n   \"igstRate\": 12,"},
        {nullptr, 6, 12, "\"cgstRate\": 0,\r\n   \"sgstRate\": 0,\r\n   \"igstRate\": 12,"},
        {" 027", 9, 18, "\"cgstRate\": 9,\r\n   \"sgstRate\": 9,\r\n   \"igstRate\": 0,"},
    };
    for (const Case &c : cases) {
        set("Account", "OT23", c.partyCode ? QVariant(QString::fromLatin1(c.partyCode)) : QVariant());
        set("Inventory", "SGSTPercentage", c.half);
        set("Inventory", "CGSTPercentage", c.half);
        set("Inventory", "IGSTPercentage", c.igst);
        // Built once per case, so that the check and its failure message show the same text.
        const QString t = request();
        EXPECT_TRUE(t.contains(QLatin1String(c.rates))) << (c.partyCode ? c.partyCode : "NULL") << " " << c.half << "\n" << t.toStdString();
        // Building the request must work out the party's state for itself. A value left in this
        // global could reach other code that reads it.
        EXPECT_EQ(gPartyStateCode, QString()) << "the shared party code is not touched";
    }
    // State codes compare as numbers: "07" and "7" are one state.
    gCompanyStateCode = QStringLiteral("7");
    set("Account", "OT23", QStringLiteral("07"));
    // The code is written as a number, so "07" goes out as 7 without its zero.
    EXPECT_TRUE(request().contains(QStringLiteral("\"toStateCode\": 7,")));
    // The inventory still holds 9, 9 and 18 from the last case. CGST of 9 therefore proves that
    // "07" and "7" were taken as one state; a comparison of texts would have given 0 here and 18
    // as IGST.
    EXPECT_TRUE(request().contains(QStringLiteral("\"cgstRate\": 9,")));
}

// Blank transport members take two forms. Without a transporter ID they stay empty texts and the
// mode remains "1". With an ID, a blank document number or vehicle becomes null, and the mode and
// vehicle type become null with them.
TEST_F(EwayDocumentTest, TransportMembersDependOnTheTransporter)
{
    // The three inputs are voucher columns; expected is the run of members from transDocNo to
    // vehicleType, so their order is checked too.
    struct Case {
        const char *transId, *vehicle, *docNo;
        const char *expected;
    };
    // transDistance and transDocDate are the same in the three cases, which shows that the
    // transporter ID has no effect on them. The last case has an ID together with a vehicle and a
    // document number, and nothing turns null.
    const std::vector<Case> cases = {
        {"", "", "", " \"transDocNo\": \"\",\r\n \"transMode\": \"1\",\r\n \"transDistance\": \"120\",\r\n \"transDocDate\": \"\",\r\n"
                     " \"vehicleNo\": \"\",\r\n \"vehicleType\": \"R\","},
        {"27TRANS1234", "", "", " \"transDocNo\": null,\r\n \"transMode\": null,\r\n \"transDistance\": \"120\",\r\n"
                                " \"transDocDate\": \"\",\r\n \"vehicleNo\": null,\r\n \"vehicleType\": null,"},
        {"27TRANS1234", "MH12AB1234", "LR-9", " \"transDocNo\": \"LR-9\",\r\n \"transMode\": \"1\",\r\n \"transDistance\": \"120\",\r\n"
                                              " \"transDocDate\": \"\",\r\n \"vehicleNo\": \"MH12AB1234\",\r\n \"vehicleType\": \"R\","},
    };
    for (const Case &c : cases) {
        set("Voucher", "TransID", QString::fromLatin1(c.transId));
        set("Voucher", "EWBVehicle", QString::fromLatin1(c.vehicle));
        set("Voucher", "TransDocNo", QString::fromLatin1(c.docNo));
        // The second request() sits in the failure message, which gtest evaluates only when the
        // check fails, so a passing case builds the text once.
        EXPECT_TRUE(request().contains(QLatin1String(c.expected))) << c.transId << "/" << c.vehicle << "\n" << request().toStdString();
    }
    set("Voucher", "Distance", QVariant());
    // A stored distance is a quoted text, "120", but a NULL one becomes the bare number 0.
    EXPECT_TRUE(request().contains(QStringLiteral("\"transDistance\": 0,")));
}

TEST_F(EwayDocumentTest, BillNumberUnitsAndMissingVoucher)
{
    set("Voucher", "PurchaseBillNo", QStringLiteral("A 12/B"));
    set("Unit", "OT1", QStringLiteral("BOX-BOXES"), QStringLiteral("UnitID = 2"));
    set("Voucher", "TransactionType", QStringLiteral("Purchase"));
    // Three changes are checked on one text: the bill number, the unit and the transaction type.
    // They touch different members, so they do not disturb one another.
    const QString t = request();
    // The space inside the number is dropped and the slash stays: "A 12/B" becomes "A12/B". The
    // file name follows another rule, where the slash is replaced.
    EXPECT_TRUE(t.contains(QStringLiteral("\"docNo\": \"A12/B\",")));
    // Only the part of the unit before the hyphen is sent, so "BOX-BOXES" gives "BOX".
    EXPECT_TRUE(t.contains(QStringLiteral("\"qtyUnit\": \"BOX\",")));
    // The voucher was changed to a Purchase, yet the opening members are those of the first test:
    // the transaction type does not alter them.
    EXPECT_TRUE(t.startsWith(QStringLiteral("{\r\n \"supplyType\": \"O\",\r\n \"subSupplyType\": \"1\",\r\n \"docType\": \"INV\",")));
    set("Inventory", "PerunitID", QVariant());
    // Without a PerunitID the item no longer leads to the Unit row, so its text must not appear.
    // The request is still built.
    EXPECT_FALSE(request().contains(QStringLiteral("\"BOX\"")));

    // No voucher 99 exists. The result is an object without members, not an error, so a caller
    // can't take a returned text as proof that the bill was found.
    EXPECT_EQ(EwayBillRequest::RequestText(EwayBillRequest::Build(gCompanyDb, 99, gCompanyStateCode)), QStringLiteral("{\r\n}"));
    set("Voucher", "PurchaseBillNo", QVariant());
    // A NULL bill number is reported through this flag beside the built request; the text alone
    // would not tell the caller.
    EXPECT_TRUE(EwayBillRequest::Build(gCompanyDb, kBill, gCompanyStateCode).billNoMissing);
}

// ---- The checks before the file ----

TEST_F(EwayDocumentTest, ChecksListEveryGapInOrder)
{
    // An empty answer means that there is nothing to report. Further down the columns are set to
    // blank text, which does count as a gap, so the two must not be treated alike.
    EXPECT_EQ(EwayBillFile::Validation(gCompanyDb, kBill), QString()) << "NULL columns pass";
    // An unknown voucher gives the same empty answer as a complete bill. The check looks for gaps
    // and does not tell whether the bill exists.
    EXPECT_EQ(EwayBillFile::Validation(gCompanyDb, 99), QString());
    for (const char *c : {"EWBSubType", "EWBDocType", "transMode", "Distance"})
        set("Voucher", c, QStringLiteral(""));
    set("Voucher", "TotalAmount", 0.0);
    set("Voucher", "ValueOfGoods", QVariant());
    set("Account", "OT24", QStringLiteral(""));
    set("Account", "OT23", QStringLiteral(""));
    set("Inventory", "HSNCode", QStringLiteral(""));
    set("Company", "ExciseType", QStringLiteral(""));
    // The order is part of the message: voucher fields first, then the party, one line per item
    // without an HSN code, and the company's pincode last. Lines are parted by a bare \r, with an
    // empty line after the bill number and no \r at the end.
    EXPECT_EQ(EwayBillFile::Validation(gCompanyDb, kBill),
              QStringLiteral("Invoice No : A-12\r\r"
                             "Sub Type is Blank\r"
                             "Document Type is not entered e.g Invoice,Bill of Supply etc.\r"
                             "Mode of Transport is not entered e.g Road,Rail etc.\r"
                             "Party Distance is not entered e.g 50 KM,85 KM\r"
                             "Total Invoice Value is not entered\r"
                             "Taxable Value is not entered in this Invoice\r"
                             "Party's Pincode is not entered in account master\r"
                             "Party's StateCode is not entered in account master\r"
                             "HSN Code is Blank for Shirt\r"
                             "HSN Code is Blank for Suit Cloth\r"
                             "Kindly input Company's Pincode in Masters >> Company Info."));
    // A negative total passes; a missing party account gives no party lines.
    set("Voucher", "TotalAmount", -10.0);
    // The other blanks stay in place, so the message is still long and the two checks below look
    // for lines missing from it.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Account"));
    const QString msg = EwayBillFile::Validation(gCompanyDb, kBill);
    // Only a zero total is reported above; -10 counts as entered.
    EXPECT_FALSE(msg.contains(QStringLiteral("Total Invoice Value")));
    // The apostrophe matters. "Party's" matches the pincode and state code lines but not "Party
    // Distance", which is a voucher field and is still blank.
    EXPECT_FALSE(msg.contains(QStringLiteral("Party's")));
}

// ---- The file ----

const char *kFileLine =
    "{\"version\":\"1.0.0421\",\"billLists\":[{\"userGstin\":\" 27AAAPL1234C1Z5 \",\"supplyType\":\"O\",\"subSupplyType\":1,"
    "\"docType\":\"INV\",\"docNo\":\"A-12\",\"docDate\":\"05/06/2025\",\"transType\":1,\"fromGstin\":\" 27AAAPL1234C1Z5 \","
    "\"fromTrdName\":\"Test Tailors\",\"fromAddr1\":\"12 MG Road\",\"fromAddr2\":\"Camp\",\"fromPlace\":\"Pune\","
    "\"fromPincode\":411001,\"fromStateCode\":27,\"actualfromStateCode\":27,\"toGstin\":\"27AAPFU0939F1ZV \","
    "\"toTrdName\":\"Mehta Cloth House\",\"toAddr1\":\"5 Laxmi Road\",\"toAddr2\":\"Budhwar Peth\",\"toPlace\":\"Pune\","
    "\"toPincode\":\"411002\",\"toStateCode\":27,\"actualtoStateCode\":27,\"totalValue\":1500,\"cgstValue\":37.5,"
    "\"sgstValue\":37.5,\"igstValue\":0,\"cessValue\":0,\"TotNonAdvolVal\":0,\"OthValue\":0,\"totInvValue\":1575,"
    "\"transMode\":1,\"transDistance\":120,\"transporterName\":\"\",\"transporterId\":\"\",\"transDocNo\":\"\","
    "\"transDocDate\":\"\",\"vehicleNo\":\"MH12AB1234\",\"vehicleType\":\"R\",\"mainHsnCode\":\"6205\",\"itemList\":["
    "{\"itemNo\":1,\"productName\":\"Shirt\",\"productDesc\":\"Shirt\",\"hsnCode\":\"6205\",\"quantity\":2,\"qtyUnit\":\"PCS\","
    "\"taxableAmount\":1000,\"sgstRate\":2.500,\"cgstRate\":2.500,\"igstRate\":0,\"cessRate\":0,\"cessNonAdvol\":0},"
    "{\"itemNo\":2,\"productName\":\"Suit Cloth\",\"productDesc\":\"Suit Cloth\",\"hsnCode\":\"5407\",\"quantity\":2.5,"
    "\"qtyUnit\":\"PCS\",\"taxableAmount\":500,\"sgstRate\":2.500,\"cgstRate\":2.500,\"igstRate\":0,\"cessRate\":0,"
    "\"cessNonAdvol\":0}]}]}\r\n";

// The file holds the same bill as the request in another form: no spaces between members, codes
// and rates as bare numbers, and a single \r\n at the very end. The whole text is compared, so the
// order of members is fixed as well.
TEST_F(EwayDocumentTest, FileIsOneLineOfCompactJson)
{
    // The company pincode "411 001" is written as the number 411001.
    EXPECT_EQ(file().toStdString(), std::string(kFileLine));
    set("Company", "ExciseType", QStringLiteral("PIN"));
    // "PIN" has no digits to keep. Since the member is an unquoted number, 0 is written; an empty
    // value would break the JSON.
    EXPECT_TRUE(file().contains(QStringLiteral("\"fromPincode\":0,")));
}

// The changes build on one another from top to bottom, so a later check relies on the rates and
// states set before it. Moving a block changes what the following ones test.
TEST_F(EwayDocumentTest, FileItemsRatesAndValues)
{
    // One line: no comma after its object; none: no mainHsnCode, empty list.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Inventory WHERE ItemId = 2"));
    set("Inventory", "SGSTPercentage", 9.0);
    set("Inventory", "CGSTPercentage", 9.0);
    // After the only item come the closing brackets of the list, the bill and the file. A whole
    // rate is written as 9, while 2.5 appears as 2.500 in the full text above.
    EXPECT_TRUE(file().endsWith(QStringLiteral("\"sgstRate\":9,\"cgstRate\":9,\"igstRate\":0,\"cessRate\":0,\"cessNonAdvol\":0}]}]}\r\n")));

    set("Account", "OT23", QStringLiteral("24"));
    set("Inventory", "IGSTPercentage", 12.0);
    // The half rates are still 9 in the table, so the zeros here come from state 24 differing from
    // the company's 27.
    EXPECT_TRUE(file().contains(QStringLiteral("\"sgstRate\":0,\"cgstRate\":0,\"igstRate\":12,")));
    set("Account", "OT23", QVariant());
    // A NULL state becomes 0 in both members, which keeps them numbers.
    EXPECT_TRUE(file().contains(QStringLiteral("\"toStateCode\":0,\"actualtoStateCode\":0,")));
    // 0 is not the company's state, so IGST applies, as in the request.
    EXPECT_TRUE(file().contains(QStringLiteral("\"igstRate\":12,")));

    gCompanyStateCode = QStringLiteral("7");
    set("Account", "OT23", QStringLiteral("07"));
    // The text "07" is written as the number 7; JSON does not allow a leading zero.
    EXPECT_TRUE(file().contains(QStringLiteral("\"toStateCode\":7,")));
    // With the company at "7" the party is local again. The 12 of IGST is still stored but not
    // used.
    EXPECT_TRUE(file().contains(QStringLiteral("\"sgstRate\":9,\"cgstRate\":9,\"igstRate\":0,")));

    set("Company", "CompanyName", QStringLiteral("Mehta \"Fine\" Tailors \u0939"));
    set("Voucher", "ValueOfGoods", 1250.5);
    set("Voucher", "TotalAmount", 1250.0);
    set("Voucher", "Distance", QStringLiteral("50 KM"));
    const QString t = file();
    EXPECT_TRUE(t.contains(QStringLiteral("\"fromTrdName\":\"Mehta \\\"Fine\\\" Tailors \\u0939\",")));
    // Decimals are written only as far as they are needed: 1250.5 here, and 1250 for the total
    // stored as 1250.0.
    EXPECT_TRUE(t.contains(QStringLiteral("\"totalValue\":1250.5,")));
    EXPECT_TRUE(t.contains(QStringLiteral("\"totInvValue\":1250,")));
    // The leading number is taken and the rest ignored, so "50 KM" gives 50.
    EXPECT_TRUE(t.contains(QStringLiteral("\"transDistance\":50,")));
    set("Voucher", "Distance", QStringLiteral(""));
    // A blank distance becomes 0, again because the member is a bare number.
    EXPECT_TRUE(file().contains(QStringLiteral("\"transDistance\":0,")));

    gCompanyDb.exec(QStringLiteral("DELETE FROM Inventory"));
    // mainHsnCode normally stands between these two members. Finding them side by side proves that
    // it is left out, not written as blank, when there are no items.
    EXPECT_TRUE(file().contains(QStringLiteral("\"vehicleType\":\"R\",\"itemList\":[]}]}\r\n")));
}

TEST_F(EwayDocumentTest, FileNameAndWriting)
{
    // A slash or backslash becomes an underscore and a space is dropped, so "A/12 B" gives A_12B.
    // In the last case the dots stay but no separator does, so the result is one file name and not
    // a path.
    const std::vector<std::pair<const char *, const char *>> names = {
        {"A/12 B", "ewb_A_12B_0000.json"}, {"A-12", "ewb_A-12_0000.json"}, {"..\\x", "ewb_.._x_0000.json"}};
    for (const auto &[bill, name] : names)
        EXPECT_EQ(EwayBillFile::FileName(QString::fromLatin1(bill)), QLatin1String(name));

    set("Voucher", "PurchaseBillNo", QStringLiteral("A/12 B"));
    const QString folder = ProgramFolder::path(QStringLiteral("JSON"));
    // Not const, because the text is replaced below to tell the second write from the first.
    EwayBillFile::File f = EwayBillFile::Build(gCompanyDb, kBill, gCompanyStateCode);
    // Build must name the file by the same rule that FileName follows above.
    EXPECT_EQ(f.name, QStringLiteral("ewb_A_12B_0000.json"));
    const QString path = EwayBillFile::Write(f, folder);
    // Write returns the full path, and the checks below read the file back from it.
    EXPECT_EQ(path, folder + QStringLiteral("/ewb_A_12B_0000.json"));
    // Written twice: one file, the second text.
    f.text = "{}\r\n";
    // The second text is much shorter than the first. Had the old content not been cleared, its
    // tail would still follow the new bytes.
    EwayBillFile::Write(f, folder);
    QFile back(path);
    // An assertion, since reading from a file that did not open would only hide the cause.
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so \r\n is compared as it stands on disk.
    EXPECT_EQ(back.readAll(), QByteArray("{}\r\n"));
    // The question names the folder and the file on separate lines, parted by \r, and does not
    // join them into one path.
    EXPECT_EQ(EwayBillFile::CreatedQuestion(f.name, folder),
              QStringLiteral("JSON File Sucessfully Created\rFile Name: ewb_A_12B_0000.json\rPath : ") + folder +
                  QStringLiteral("\r\rDo you want to Open this file"));
}

}  // namespace
