// The e-invoice request of a saved bill: the whole text of an order, and
// the rules of its members (charges, distance, unit codes, kinds, pincode,
// trimmed and untrimmed GSTINs, long digit-only bill numbers, missing rows).

#include "EBillFixture.h"
#include "gst/EInvoiceDocument.h"

namespace {

using EBillTest::BillFixture;

// Builds the request text of one saved bill from the company database and compares it with exact
// text. One test pins the whole text; most others change a stored value or delete rows, build
// again and look for the fragment that the change decides. Fragments carry their line breaks and
// indentation, so a match also fixes the section and the neighbours of a member. Changes stay in
// force for the rest of a test, so the order of its steps matters.
class EInvoiceDocumentTest : public BillFixture {
protected:
    // Reads the bill afresh on each call, so a value changed just before shows in the next text.
    // With the default false the text has no EwbDtls section.
    QString text(bool eway = false) { return EInvoiceDocument::RequestText(EInvoiceDocument::Build(gCompanyDb, kBill, eway)); }
};

const char *kOrderText =
    "{\r\n"
    " \"Version\": \"1.1\",\r\n"
    " \"TranDtls\": {\r\n"
    "  \"TaxSch\": \"GST\",\r\n"
    "  \"SupTyp\": \"B2B\",\r\n"
    "  \"RegRev\": \"N\",\r\n"
    "  \"EcmGstin\": null,\r\n"
    "  \"IgstOnIntra\": \"N\"\r\n"
    " },\r\n"
    " \"DocDtls\": {\r\n"
    "  \"Typ\": \"INV\",\r\n"
    "  \"No\": \"A-12\",\r\n"
    "  \"Dt\": \"05/06/2025\"\r\n"
    " },\r\n"
    " \"SellerDtls\": {\r\n"
    "  \"Gstin\": \"27AAAPL1234C1Z5\",\r\n"
    "  \"LglNm\": \"Test Tailors\",\r\n"
    "  \"TrdNm\": \"Test Tailors\",\r\n"
    "  \"Addr1\": \"12 MG Road\",\r\n"
    "  \"Addr2\": \"Camp\",\r\n"
    "  \"Loc\": \"Pune\",\r\n"
    "  \"Pin\": 411001,\r\n"
    "  \"Stcd\": \"27\",\r\n"
    "  \"Ph\": \"9800000001\",\r\n"
    "  \"Em\": \"shop@example.in\"\r\n"
    " },\r\n"
    " \"BuyerDtls\": {\r\n"
    "  \"Gstin\": \"27AAPFU0939F1ZV\",\r\n"
    "  \"LglNm\": \"Mehta Cloth House\",\r\n"
    "  \"TrdNm\": \"Mehta Cloth House\",\r\n"
    "  \"Pos\": \"27\",\r\n"
    "  \"Addr1\": \"5 Laxmi Road\",\r\n"
    "  \"Addr2\": \"Budhwar Peth\",\r\n"
    "  \"Loc\": \"Pune\",\r\n"
    "  \"Pin\": 411002,\r\n"
    "  \"Stcd\": \"27\",\r\n"
    "  \"Ph\": \"9822012345\",\r\n"
    "  \"Em\": \"mehta@example.in\"\r\n"
    " },\r\n"
    " \"ShipDtls\": {\r\n"
    "  \"Gstin\": \"27AAPFU0939F1ZV \",\r\n"
    "  \"LglNm\": \"Mehta Cloth House\",\r\n"
    "  \"TrdNm\": \"Mehta Cloth House\",\r\n"
    "  \"Addr1\": \"5 Laxmi Road\",\r\n"
    "  \"Addr2\": \"Budhwar Peth\",\r\n"
    "  \"Loc\": \"Pune\",\r\n"
    "  \"Pin\": 411002,\r\n"
    "  \"Stcd\": \"27\"\r\n"
    " },\r\n"
    " \"ItemList\": [\r\n"
    "  {\r\n"
    "   \"SlNo\": \"1\",\r\n"
    "   \"PrdDesc\": \"Shirt\",\r\n"
    "   \"IsServc\": \"N\",\r\n"
    "   \"HsnCd\": \"6205\",\r\n"
    "   \"Barcde\": \"SH001\",\r\n"
    "   \"Qty\": 2,\r\n"
    "   \"FreeQty\": 0,\r\n"
    "   \"Unit\": \"PCS\",\r\n"
    "   \"UnitPrice\": 500,\r\n"
    "   \"TotAmt\": 1000,\r\n"
    "   \"Discount\": 0,\r\n"
    "   \"PreTaxVal\": 0,\r\n"
    "   \"AssAmt\": 1000,\r\n"
    "   \"GstRt\": 0,\r\n"
    "   \"IgstAmt\": 0,\r\n"
    "   \"CgstAmt\": 25,\r\n"
    "   \"SgstAmt\": 25,\r\n"
    "   \"CesRt\": 0,\r\n"
    "   \"CesAmt\": 0,\r\n"
    "   \"OthChrg\": 0,\r\n"
    "   \"TotItemVal\": 1050\r\n"
    "  },\r\n"
    "  {\r\n"
    "   \"SlNo\": \"2\",\r\n"
    "   \"PrdDesc\": \"Suit Cloth\",\r\n"
    "   \"IsServc\": \"N\",\r\n"
    "   \"HsnCd\": \"5407\",\r\n"
    "   \"Qty\": 2.5,\r\n"
    "   \"FreeQty\": 0,\r\n"
    "   \"Unit\": \"MTR\",\r\n"
    "   \"UnitPrice\": 200,\r\n"
    "   \"TotAmt\": 500,\r\n"
    "   \"Discount\": 0,\r\n"
    "   \"PreTaxVal\": 0,\r\n"
    "   \"AssAmt\": 500,\r\n"
    "   \"GstRt\": 0,\r\n"
    "   \"IgstAmt\": 0,\r\n"
    "   \"CgstAmt\": 12.5,\r\n"
    "   \"SgstAmt\": 12.5,\r\n"
    "   \"CesRt\": 0,\r\n"
    "   \"CesAmt\": 0,\r\n"
    "   \"OthChrg\": 0,\r\n"
    "   \"TotItemVal\": 525\r\n"
    "  }\r\n"
    " ],\r\n"
    " \"ValDtls\": {\r\n"
    "  \"AssVal\": 1500,\r\n"
    "  \"CgstVal\": 37.5,\r\n"
    "  \"SgstVal\": 37.5,\r\n"
    "  \"IgstVal\": 0,\r\n"
    "  \"CesVal\": 0,\r\n"
    "  \"Discount\": 0,\r\n"
    "  \"OthChrg\": 0,\r\n"
    "  \"RndOffAmt\": 0,\r\n"
    "  \"TotInvVal\": 1575\r\n"
    " }\r\n"
    "}";

// A member that moves, changes its number format or is added breaks this comparison, even when the
// JSON would still parse to the same values.
TEST_F(EInvoiceDocumentTest, AnOrderIsSentWholeInTheSchemaOrder)
{
    EXPECT_EQ(text().toStdString(), std::string(kOrderText));
    // With the e-way bill the transport follows the values.
    const QString withEway = text(true);
    // The three characters cut off are CR, LF and the closing brace of the whole object. What is
    // left ends with the brace of ValDtls, after which the longer text goes on with a comma.
    EXPECT_TRUE(withEway.startsWith(QString::fromLatin1(kOrderText).chopped(3))) << withEway.toStdString();
    // Empty transport values are sent as empty strings and not left out, and Distance is the
    // stored text in quotes.
    EXPECT_TRUE(withEway.endsWith(QStringLiteral(
        " },\r\n \"EwbDtls\": {\r\n  \"Transid\": \"\",\r\n  \"Transname\": \"\",\r\n  \"Distance\": \"120\",\r\n"
        "  \"Transdocno\": \"\",\r\n  \"TransdocDt\": \"\",\r\n  \"Vehno\": \"MH12AB1234\",\r\n  \"Vehtype\": \"R\",\r\n"
        "  \"TransMode\": \"1\"\r\n }\r\n}")))
        << withEway.toStdString();
}

// The sign of the sundry amount picks the member: a negative one becomes a positive Discount, a
// positive one goes to OthChrg.
TEST_F(EInvoiceDocumentTest, ChargesOfTheBillBecomeDiscountOrOtherCharges)
{
    struct Case {
        double sundry, cess;
        const char *expected;
    };
    // The cess is added only beside a positive sundry amount: 30 and 5 give 35, but 0 and 5 leave
    // both members at 0.
    const std::vector<Case> cases = {
        {-50, 0, "  \"Discount\": 50,\r\n  \"OthChrg\": 0,"},
        {30, 5, "  \"Discount\": 0,\r\n  \"OthChrg\": 35,"},
        {0, 5, "  \"Discount\": 0,\r\n  \"OthChrg\": 0,"},
    };
    for (const Case &c : cases) {
        set("Voucher", "BillSundryAmount", c.sundry);
        set("Voucher", "SpecialCessAmt", c.cess);
        // Items have Discount and OthChrg too, but there PreTaxVal follows Discount. Only ValDtls
        // has the two side by side, so the fragment cannot match an item by mistake.
        EXPECT_TRUE(text().contains(QLatin1String(c.expected))) << c.sundry << " " << c.cess;
    }
}

TEST_F(EInvoiceDocumentTest, DistanceIsZeroWhenEmptyAndTheStoredTextOtherwise)
{
    // NULL and the empty text both give a bare number 0, while a stored text goes out in quotes.
    // The JSON type therefore changes with the value, and the comma in each fragment shows where
    // the value ends.
    const std::vector<std::pair<QVariant, const char *>> cases = {
        {QVariant(), "\"Distance\": 0,"}, {QString(""), "\"Distance\": 0,"}, {QString("120"), "\"Distance\": \"120\","}};
    for (const auto &[stored, expected] : cases) {
        set("Voucher", "Distance", stored);
        // The e-way part has to be asked for, because Distance stands only in EwbDtls.
        EXPECT_TRUE(text(true).contains(QLatin1String(expected))) << expected;
    }
}

TEST_F(EInvoiceDocumentTest, UnitCodeIsThePartBeforeTheDash)
{
    // A text without a dash is used whole, as with BOX; an empty or NULL one falls back to PCS.
    const std::vector<std::pair<QVariant, const char *>> cases = {
        {QString("PCS-PIECES"), "PCS"}, {QString("NOS-NUMBERS"), "NOS"}, {QString("BOX"), "BOX"},
        {QString(""), "PCS"},           {QVariant(), "PCS"},
    };
    for (const auto &[ot1, code] : cases) {
        set("Unit", "OT1", ot1, QStringLiteral("UnitID = 2"));
        // The first item is sold in PCS as well, so a search for the code alone could match the
        // wrong item. Tying it to the unit price of 200 picks the second item, since the first
        // costs 500.
        EXPECT_TRUE(text().contains(QStringLiteral("\"Unit\": \"%1\",\r\n   \"UnitPrice\": 200").arg(QLatin1String(code))))
            << code;
    }
    // With the unit's row gone the code is the same PCS as for an empty value, so a missing row
    // does not stop the request.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Unit WHERE UnitID = 2"));
    EXPECT_TRUE(text().contains(QStringLiteral("\"Unit\": \"PCS\",\r\n   \"UnitPrice\": 200")));
}

TEST_F(EInvoiceDocumentTest, KindGivesTheDocumentType)
{
    // The kind is compared with its case: "Sale" gives INV, "sale" gives no type. A null pointer
    // here means that the Typ member must be absent, not empty.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"Sale", "INV"}, {"Order", "INV"}, {"Credit Note", "CRN"}, {"Debit Note", "DBN"}, {"sale", nullptr}, {"Purchase", nullptr}};
    for (const auto &[kind, typ] : cases) {
        set("Voucher", "TransactionType", QString::fromLatin1(kind));
        const QString t = text();
        // Absence is shown by the neighbour: without a type, No follows directly on the opening
        // brace of DocDtls.
        if (typ)
            EXPECT_TRUE(t.contains(QStringLiteral("\"DocDtls\": {\r\n  \"Typ\": \"%1\",").arg(QLatin1String(typ)))) << kind;
        else
            EXPECT_TRUE(t.contains(QStringLiteral("\"DocDtls\": {\r\n  \"No\": "))) << kind;
    }
}

TEST_F(EInvoiceDocumentTest, LongDigitOnlyBillNumberGoesBareAndMissingRowsLeaveSectionsEmpty)
{
    set("Voucher", "PurchaseBillNo", QStringLiteral("1234567890123456"));
    // Sixteen digits go out without quotes, as a JSON number, whereas A-12 in the full text above
    // is quoted.
    EXPECT_TRUE(text().contains(QStringLiteral("\"No\": 1234567890123456,")));

    // An item without slab or batch rows: no IsServc, no Barcde; a service slab says Y.
    set("Items", "VatSlabID", 9, QStringLiteral("ItemID = 2"));
    set("VatSlab", "TaxCategory", QStringLiteral("Services"));
    const QString t = text();
    EXPECT_TRUE(t.contains(QStringLiteral("\"PrdDesc\": \"Shirt\",\r\n   \"IsServc\": \"Y\",\r\n   \"HsnCd\": \"6205\",\r\n   \"Barcde\": \"SH001\"")));
    // PrdDesc, HsnCd and Qty stand next to each other here, which proves that IsServc and Barcde
    // are left out and not sent as null or empty.
    EXPECT_TRUE(t.contains(QStringLiteral("\"PrdDesc\": \"Suit Cloth\",\r\n   \"HsnCd\": \"5407\",\r\n   \"Qty\": 2.5")));

    // These rows stay deleted until the end of the test, so the checks on items have to come
    // before this step.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Inventory"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM Account"));
    const QString bare = text();
    // The sections keep their place and their brackets when they have nothing to hold.
    EXPECT_TRUE(bare.contains(QStringLiteral("\"BuyerDtls\": {\r\n },\r\n \"ShipDtls\": {\r\n },\r\n \"ItemList\": [\r\n ],")))
        << bare.toStdString();

    // No voucher has this number. Build still returns a document that can be laid out, with an
    // empty DocDtls.
    const EInvoiceDocument::Document none = EInvoiceDocument::Build(gCompanyDb, 99, false);
    EXPECT_TRUE(EInvoiceDocument::RequestText(none).contains(QStringLiteral("\"DocDtls\": {\r\n },")));

    set("Company", "Address2", QString());
    // The gap in the company's address is reported by a flag on the document. It is raised
    // although the bill's lines and accounts are already gone, so it does not depend on them.
    EXPECT_TRUE(EInvoiceDocument::Build(gCompanyDb, kBill, false).missingAddress2);
}

TEST(EInvoiceTexts, SuccessTextHasAnEmptySecondLine)
{
    // Needs no fixture, because the text is made from the three arguments alone. The two line ends
    // after the first sentence make the empty second line.
    EXPECT_EQ(EInvoiceDocument::SuccessText("112010036563310", "2025-06-05 14:07:00", "ab12"),
              QStringLiteral("IRN generated successfully\r\n\r\nAckNo : 112010036563310\r\nAckDt : 2025-06-05 14:07:00\r\nIRN No. : ab12"));
}

}  // namespace
