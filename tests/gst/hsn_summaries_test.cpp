// The HSN summaries: the codes of the outward supplies with their
// descriptions, unit codes, quantities and totals, and the date-wise summary
// of the kinds a menu hands over.
#include <QtCore/QDir>

#include "GstFixture.h"
#include "common/XlsxReader.h"
#include "gst/GstKinds.h"
#include "gst/HsnSummaries.h"

namespace gst_test {

using namespace HsnSummaries;

namespace {

// The tests write VAT, Inventory and master rows straight into gCompanyDb and then call the
// loaders, so each expected figure can be added up by hand from the rows above it. No voucher is
// posted, and a loader sees just the columns a test sets.
class HsnTest : public GstTest {
protected:
    // Writes one tax row. After igst come the special cess, the additional tax, then CGST and
    // SGST, all doubles, so a figure in the wrong place compiles without complaint. The code is a
    // QVariant so that a test can store NULL, with QVariant(), apart from an empty string.
    void row(qint64 voucher, const char *kind, const char *date, const QVariant &code, double rate, double taxable,
             double igst = 0, double special = 0, double additional = 0, double cgst = 0, double sgst = 0)
    {
        vat({{"VoucherID", voucher}, {"TransactionType", kind}, {"EntryDate", date}, {"HSNCode", code},
             {"IGSTPercentage", rate}, {"TaxableAmt", taxable}, {"IGSTAmount", igst}, {"SpecialCessAmt", special},
             {"AdditionalTaxAmount", additional}, {"CGSTAmount", cgst}, {"SGSTAmount", sgst}});
    }
};

}  // namespace

// Checks how HSNCodeload folds tax rows of several rates, days and kinds into one line per code,
// and what it falls back to when the masters give no description or unit code. HsnTotal then adds
// up the same lines.
TEST_F(HsnTest, OneLinePerCodeWithDescriptionUnitQuantityAndRate)
{
    // Two groups share the code 6203. Suits has the lower ids and is inserted first, so a
    // description of Blazers can come from ordering by name but not from ordering by id or
    // insertion.
    Insert(gCompanyDb, "ItemGroup", {{"ItemGroupID", 9501}, {"ItemGroupName", "Suits"}});
    Insert(gCompanyDb, "ItemGroup", {{"ItemGroupID", 9502}, {"ItemGroupName", "Blazers"}});
    Insert(gCompanyDb, "Unit", {{"UnitName", "TestPcs"}, {"OT1", "PCS-PIECES"}});
    // A unit without its OT1 code: 6204 is sold in it and must come out as UNT-UNITS instead of an
    // empty cell.
    Insert(gCompanyDb, "Unit", {{"UnitName", "TestBox"}, {"OT1", ""}});
    Insert(gCompanyDb, "Items", {{"ItemID", 9001}, {"HSNCode", "6203"}, {"ItemGroupID", 9501}, {"PrimaryUnitName", "TestPcs"}});
    Insert(gCompanyDb, "Items", {{"ItemID", 9002}, {"HSNCode", "6203"}, {"ItemGroupID", 9502}, {"PrimaryUnitName", "TestPcs"}});
    // No item group is given here, which is why the description of 6204 falls back to "General".
    Insert(gCompanyDb, "Items", {{"ItemID", 9003}, {"HSNCode", "6204"}, {"PrimaryUnitName", "TestBox"}});

    // NULL and the empty string are both blank codes. They stay on two lines of their own, sorted
    // before the real codes, and each adds one to blankCodes.
    row(1, "Sale", "2024-05-01", QVariant(), 5, 10);               // missing code
    row(2, "Sale", "2024-05-02", "", 5, 20);                         // empty code
    row(3, "Sale", "2024-05-01", "6203", 18, 1000, 180, 10);         // first day
    row(3, "Sale", "2024-05-01", "6203", 5, 100, 5);                 // a second rate: one line
    // The amount is 148,880, picked so that 6203 comes to 1,000 + 100 + 148,880 = 149,980 and the
    // whole period to a figure above one lakh, which shows the Indian grouping in the total.
    row(4, "Sale", "2024-05-31", "6203", 5, 150000 - 1100 - 20);     // last day
    row(5, "Credit Note", "2024-05-10", "6204", 12, -500, -60);      // notes only: negative
    row(6, "Purchase", "2024-05-10", "6203", 18, 777);               // never counted
    row(7, "Debit Note", "2024-05-10", "6203", 18, 777);
    row(8, "Exp. Voucher", "2024-05-10", "6203", 18, 777);
    row(9, "Sale", "2024-06-01", "6203", 18, 777);                   // outside
    // An order of 2 and 3 pieces of the code; a GST sale has no item lines.
    Insert(gCompanyDb, "Inventory", {{"VoucherID", 3}, {"HSNCode", "6203"}, {"Qty", 2.0}, {"TransactionType", "Order"}});
    Insert(gCompanyDb, "Inventory", {{"VoucherID", 3}, {"HSNCode", "6203"}, {"Qty", 3.0}, {"TransactionType", "Order"}});
    // The line carries no date of its own. Voucher 9 is dated 1 June in VAT, so its 50 pieces have
    // to be kept out through the voucher; otherwise 6203 would show 55.
    Insert(gCompanyDb, "Inventory", {{"VoucherID", 9}, {"HSNCode", "6203"}, {"Qty", 50.0}, {"TransactionType", "Order"}});

    // Both ends of the period count: the rows of 1 May and 31 May are in, the row of 1 June is
    // not.
    const HsnResult r = HSNCodeload(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31));
    ASSERT_EQ(r.rows.size(), 4);
    EXPECT_EQ(r.blankCodes, 2);
    EXPECT_EQ(BlankCodesText(r.blankCodes), QStringLiteral("2 Errors ! HSN Code can't be blank"));
    EXPECT_TRUE(r.rows[0][HsnCode].isEmpty());
    EXPECT_TRUE(r.rows[1][HsnCode].isEmpty());
    EXPECT_EQ(r.rows[0][HsnUqc], QStringLiteral("UNT-UNITS"));
    const QStringList &suits = r.rows[2];
    EXPECT_EQ(suits[HsnCode], QStringLiteral("6203"));
    EXPECT_EQ(suits[HsnDescription], QStringLiteral("Blazers"));  // first by name
    EXPECT_EQ(suits[HsnUqc], QStringLiteral("PCS-PIECES"));
    // Voucher 3 has two tax rows for 6203 and two item lines of 2 and 3 pieces. The pieces must be
    // summed once per voucher and code; joining them to each tax row would give 10.
    EXPECT_EQ(suits[HsnQty], QStringLiteral("5"));
    EXPECT_EQ(suits[HsnTaxable], QStringLiteral("149980.00"));
    EXPECT_EQ(suits[HsnIgst], QStringLiteral("185.00"));
    EXPECT_EQ(suits[HsnCess], QStringLiteral("10.00"));
    // At 5 % the taxable value is 100 + 148,880 = 148,980, against 1,000 at 18 %.
    EXPECT_EQ(suits[HsnRate], QStringLiteral("5"));  // 5 % carries the larger taxable value
    const QStringList &notes = r.rows[3];
    EXPECT_EQ(notes[HsnDescription], QStringLiteral("General"));
    EXPECT_EQ(notes[HsnUqc], QStringLiteral("UNT-UNITS"));
    EXPECT_EQ(notes[HsnQty], QStringLiteral("0"));
    EXPECT_EQ(notes[HsnTaxable], QStringLiteral("-500.00"));
    // Total value is taxable plus tax with the signs kept: -500 - 60 = -560.
    EXPECT_EQ(notes[HsnTotalValue], QStringLiteral("-560.00"));
    EXPECT_EQ(notes[HsnRate], QStringLiteral("12"));

    // The lines with blank codes are part of the totals: 10 + 20 + 149,980 - 500 = 149,510.
    const Totals t = HsnTotal(r.rows);
    EXPECT_EQ(t.taxable, QStringLiteral("1,49,510.00"));
    EXPECT_EQ(t.qty, QStringLiteral("5.00"));
    EXPECT_EQ(t.tax, QStringLiteral("135.00"));  // 185 - 60 + 10

    // SpecialCessAmt is left out of the "Total Value" column but counted in
    // the "A.Tax" column.
    gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
    row(1, "Sale", "2024-05-05", "6205", 18, 1000, 180, 10);
    const Rows one = HSNCodeload(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31)).rows;
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0][HsnTotalValue], QStringLiteral("1180.00"));
    EXPECT_EQ(one[0][HsnCess], QStringLiteral("10.00"));
    // The three cells are quantity, total value and taxable value, in the same places as in the
    // loaded line. The CSV writes them as bare numbers, so "1180.00" becomes "1180".
    EXPECT_EQ(HsnCsvRows(one)[0].mid(3, 3), (QStringList{"0", "1180", "1000"}));
    EXPECT_EQ(HsnCsvHeadings().size(), 10);
    // A period without supplies gives no lines at all, not a line of zeros.
    EXPECT_TRUE(HSNCodeload(gCompanyDb, QDate(2024, 7, 1), QDate(2024, 7, 31)).rows.isEmpty());
}

TEST_F(HsnTest, TotalsAreExactSumsInIndianGrouping)
{
    // HsnTotal adds up the text of the cells, so hand-made rows are enough and no database row is
    // needed. Each row has the full HsnColumnCount cells because the total reads them by index.
    Rows rows(2, QStringList(HsnColumnCount, QStringLiteral("0.00")));
    rows[0][HsnTaxable] = QStringLiteral("150000.00");
    rows[1][HsnTaxable] = QStringLiteral("2345.50");
    EXPECT_EQ(HsnTotal(rows).taxable, QStringLiteral("1,52,345.50"));
    // With no rows the total is still a printable "0.00", not an empty text.
    EXPECT_EQ(HsnTotal({}).taxable, QStringLiteral("0.00"));
}

// Rows net against each other only when date, code and rate all agree, and the list of kinds
// passed in decides which vouchers take part. The spellings with a hyphen or a dot are stored on
// purpose: they count as the same kinds of note.
TEST_F(HsnTest, DateWiseLinesByDateCodeAndRateOfTheMenusKinds)
{
    row(1, "Sale", "2024-05-01", "6203", 18, 1000, 180);
    row(2, "Sale", "2024-05-01", "6203", 5, 100, 5);
    row(3, "Credit Note", "2024-05-01", "6203", 18, -200, -36);     // nets the 18 % line
    row(4, "CREDIT-NOTE", "2024-05-31", "6204", 12, -50, -6);       // alone: negative
    row(5, "Purchase", "2024-05-10", "6203", 18, 400, 72);
    row(6, "Debit.Note", "2024-05-10", "6203", 18, -40, -7.2);
    row(7, "DEBIT-NOTE", "2024-05-11", "6203", 18, -10, -1.8);
    row(8, "Exp. Voucher", "2024-05-12", QVariant(), 0, 30);
    row(9, "Sale", "2024-06-01", "6203", 18, 999);                   // outside

    const Rows sale = DateWiseLoad(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31), GstKinds::kSaleList);
    // Lines are ordered by date, code and then rate as a number: 5 comes before 18, though it was
    // inserted later and would sort after it as text. The 18 % line is 1,000 - 200 = 800 with tax
    // 180 - 36 = 144, together 944.
    const Rows expected{{"01-05-2024", "6203", "", "100.00", "5", "5.00", "0.00", "0.00", "0.00", "105.00"},
                        {"01-05-2024", "6203", "", "800.00", "18", "144.00", "0.00", "0.00", "0.00", "944.00"},
                        {"31-05-2024", "6204", "", "-50.00", "12", "-6.00", "0.00", "0.00", "0.00", "-56.00"}};
    EXPECT_EQ(sale, expected);
    const Totals t = DateWiseTotal(sale);
    EXPECT_EQ(t.qty, QStringLiteral("0.00"));
    // 100 + 800 - 50 = 850, and the tax below is 5 + 144 - 6 = 143.
    EXPECT_EQ(t.taxable, QStringLiteral("850.00"));
    EXPECT_EQ(t.tax, QStringLiteral("143.00"));

    const Rows purchase = DateWiseLoad(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31), GstKinds::kPurchaseList);
    // One line each for the 10th, 11th and 12th; the expense voucher counts among the purchase
    // kinds. On the 10th, 400 - 40 leaves 360.
    ASSERT_EQ(purchase.size(), 3);
    EXPECT_EQ(purchase[0][DwTaxable], QStringLiteral("360.00"));  // purchase and Debit.Note of the 10th
    // The debit note of the 11th shares code and rate with the purchase of the 10th, but the date
    // keeps it on its own, negative line.
    EXPECT_EQ(purchase[1][DwTaxable], QStringLiteral("-10.00"));
    EXPECT_EQ(purchase[2][DwHsn], QStringLiteral("0"));           // no code
    // An empty list of kinds selects nothing; it does not mean all kinds.
    EXPECT_TRUE(DateWiseLoad(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31), QString()).isEmpty());
}

// The register keeps each tax row as a line instead of summing by code. The voucher's date, bill,
// party and GSTIN stand on its first line, and the pieces of a code are shown once per voucher, so
// that adding up the column does not count them twice.
TEST_F(HsnTest, QuantityRegisterOneLinePerTaxRowWithTheVoucherOnItsFirst)
{
    Insert(gCompanyDb, "Account", {{"AccountID", 7001}, {"AccountName", "Shah"}, {"OT21", "27AAAAA0000A1Z5"}});
    // CGST and SGST are each half the rate: 1,000 at 5 % gives 1,000 * 5 / 200 = 25. The party's
    // name is stored in the tax row itself, next to the id of its account.
    auto reg = [this](qint64 voucher, qint64 no, const char *kind, const char *date, const char *code, double rate,
                      double taxable, qint64 party = 7001) {
        vat({{"VoucherID", voucher}, {"VchNo", no}, {"TransactionType", kind}, {"EntryDate", date}, {"HSNCode", code},
             {"IGSTPercentage", rate}, {"TaxableAmt", taxable}, {"CGSTAmount", taxable * rate / 200},
             {"SGSTAmount", taxable * rate / 200}, {"PartyID", party}, {"PartyName", "Shah"},
             {"PurchaseBillNo", QString("B-%1").arg(no)}, {"SpecialCessAmt", 1.0}});
    };
    // An order of three tax rows: 6203 at two rates (2 and 3 pieces), 6204 at one.
    reg(1, 1, "Sale", "2024-05-01", "6203", 5, 1000);
    reg(1, 1, "Sale", "2024-05-01", "6203", 12, 500);
    reg(1, 1, "Sale", "2024-05-01", "6204", 5, 200);
    // The item lines name no rate, so the 5 pieces cannot be divided between the two 6203 rows;
    // they all go to the first of them.
    Insert(gCompanyDb, "Inventory", {{"VoucherID", 1}, {"HSNCode", "6203"}, {"Qty", 2.0}});
    Insert(gCompanyDb, "Inventory", {{"VoucherID", 1}, {"HSNCode", "6203"}, {"Qty", 3.0}});
    // No account 9999 exists. The line must survive that: it keeps the name from the tax row and
    // shows an empty GSTIN.
    reg(2, 2, "Sale", "2024-05-31", "6205", 18, 300, 9999);          // a GST sale; its party is gone
    // The note reuses voucher number 1 of the sale, so the two can be told apart by VoucherID but
    // not by VchNo.
    reg(3, 1, "Credit Note", "2024-05-15", "6203", 5, -100);
    reg(4, 4, "Purchase", "2024-05-15", "6203", 5, 999);
    reg(5, 5, "Sale", "2024-06-01", "6203", 5, 999);                  // outside

    const Rows rows = SimpleLoad(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31), GstKinds::kSaleList);
    // Three tax rows of voucher 1, then the note of the 15th and the sale of the 31st, in date
    // order. The purchase and the June sale are left out.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], (QStringList{"1", "01-05-2024", "B-1", "Shah", "27AAAAA0000A1Z5", "6203", "5.00", "1000.00",
                                    "5.00", "25.00", "25.00", "0.00", "1.00"}));
    // A continuation line keeps the voucher id, while the date, bill, party and GSTIN are blank.
    EXPECT_EQ(rows[1].mid(0, 7), (QStringList{"1", "", "", "", "", "6203", "0.00"}));  // counted once
    EXPECT_EQ(rows[2][QrQty], QStringLiteral("0.00"));
    EXPECT_EQ(rows[3][QrId], QStringLiteral("3"));
    EXPECT_EQ(rows[3][QrTaxable], QStringLiteral("-100.00"));
    EXPECT_EQ(rows[4][QrGstin], QString());
    EXPECT_EQ(rows[4][QrParty], QStringLiteral("Shah"));
    EXPECT_EQ(rows[4][QrQty], QStringLiteral("0.00"));
    const Totals t = QtyRegisterTotal(rows);
    EXPECT_EQ(t.qty, QStringLiteral("5.00"));
    // 1,000 + 500 + 200 - 100 + 300 = 1,900.
    EXPECT_EQ(t.taxable, QStringLiteral("1,900.00"));
    EXPECT_EQ(QtyRegisterTotal({}).tax, QStringLiteral("0.00"));

    const QString path = QDir(home()).filePath(QStringLiteral("register.xlsx"));
    WriteRegisterWorkbook(path, QStringLiteral("Test Tailors"), QDate(2024, 5, 1), QDate(2024, 5, 31), rows);
    // The sheet has the company, the title and the headings in rows 1 to 3 and the lines from row
    // 4. The voucher id is not written, so sheet column n holds field n of a line counted from 0:
    // column 1 is the date, column 12 the cess.
    XlsxReader r(path);
    EXPECT_EQ(r.text(1, 1), QStringLiteral("Test Tailors"));
    EXPECT_EQ(r.text(2, 1), QStringLiteral("GST HSN QTY WISE SUMMARY FROM 01-05-2024 To 31-05-2024"));
    EXPECT_EQ(r.text(3, 1), QStringLiteral("Date"));
    EXPECT_EQ(r.text(3, 12), QStringLiteral("Cess Amt"));
    // The date must be stored as a real date, not as the text "01-05-2024" of the loaded line.
    EXPECT_EQ(r.cell(4, 1).date, QDate(2024, 5, 1));
    EXPECT_EQ(r.text(4, 2), QStringLiteral("B-1"));
    EXPECT_TRUE(r.text(5, 1).isEmpty());
    // Merges and styles are looked up in the XML inside the package. These are exact text matches,
    // so even a different order of attributes would fail them.
    const QByteArray sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.indexOf("<mergeCell ref=\"A1:I1\"/>"), -1);
    EXPECT_NE(sheet.indexOf("<mergeCell ref=\"A2:I2\"/>"), -1);
    const QByteArray styles = ZipEntry(path, "xl/styles.xml");
    EXPECT_NE(styles.indexOf("formatCode=\"dd-mmm-yy\""), -1);
    EXPECT_NE(styles.indexOf("rgb=\"FF308DB1\""), -1);
}

// HsnFilingLoad groups by registered or not, then code, then rate, and takes the pieces from
// Inventory by voucher, code and rate.
TEST_F(HsnTest, FilingRowsSplitRegisteredPartiesByCodeAndRate)
{
    Insert(gCompanyDb, "ItemGroup", {{"ItemGroupID", 9501}, {"ItemGroupName", "Suits"}});
    Insert(gCompanyDb, "Unit", {{"UnitName", "TestPcs"}, {"OT1", "PCS-PIECES"}});
    Insert(gCompanyDb, "Items", {{"ItemID", 9001}, {"HSNCode", "6203"}, {"ItemGroupID", 9501}, {"PrimaryUnitName", "TestPcs"}});
    // The cgst argument is stored as SGST too, which is why the loop below compares sgst with
    // want.cgst.
    auto sale = [this](qint64 voucher, const char *kind, const char *itc, const char *code, double rate, double taxable,
                       double igst, double cgst, double special = 0) {
        vat({{"VoucherID", voucher}, {"TransactionType", kind}, {"EntryDate", "2025-06-10"}, {"InputTaxCredit", itc},
             {"HSNCode", code}, {"IGSTPercentage", rate}, {"TaxableAmt", taxable}, {"IGSTAmount", igst},
             {"CGSTAmount", cgst}, {"SGSTAmount", cgst}, {"SpecialCessAmt", special}});
    };
    // An item line gets neither kind nor date, so whether it counts depends on the tax rows of its
    // voucher.
    auto pieces = [](qint64 voucher, const char *code, double rate, double qty) {
        Insert(gCompanyDb, "Inventory", {{"VoucherID", voucher}, {"HSNCode", code}, {"IGSTPercentage", rate}, {"Qty", qty}});
    };
    sale(1, "Sale", "Y", "6203", 12, 1000, 120, 0, 5);  // registered, two rates
    sale(1, "Sale", "Y", "6203", 5, 200, 10, 0);
    pieces(1, "6203", 12, 2);
    pieces(1, "6203", 5, 1);
    // Voucher 1 has 6203 at 5 % and 12 %, and none at 0. The 4 pieces join the 1 piece at 5 %,
    // giving 5, and the 12 % line stays at 2. Dropping them would lose quantity from the return.
    pieces(1, "6203", 0, 4);                             // a line without a rate: the lowest rate
    // 1,000 - 100 = 900 taxable and 120 - 12 = 108 IGST. The note has no item lines, so the
    // quantity is unchanged.
    sale(2, "Credit Note", "Y", "6203", 12, -100, -12, 0);  // nets the registered half
    sale(3, "Sale", "N", "6203", 12, 500, 0, 30);        // unregistered
    pieces(3, "6203", 12, 7);
    // An empty flag is grouped with the unregistered supplies, so the row is not lost from both
    // halves.
    sale(4, "Sale", "", "998599", 18, 300, 0, 27);       // no flag: the rest
    sale(5, "Purchase", "Y", "6203", 12, 999, 0, 0);     // never counted
    // These 99 pieces match the code and rate of sold lines; only the kind of voucher 5 keeps them
    // out.
    pieces(5, "6203", 12, 99);

    const QList<HsnFilingRow> rows = HsnFilingLoad(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30));
    ASSERT_EQ(rows.size(), 4);
    struct Want {
        bool registered;
        const char *code;
        double rate, qty, taxable, igst, cgst, cess;
    } const want[] = {{true, "6203", 5, 5, 200, 10, 0, 0},
                      {true, "6203", 12, 2, 900, 108, 0, 5},
                      {false, "6203", 12, 7, 500, 0, 30, 0},
                      {false, "998599", 18, 0, 300, 0, 27, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].registered, want[i].registered);
        EXPECT_EQ(rows[i].code, QString::fromLatin1(want[i].code));
        EXPECT_DOUBLE_EQ(rows[i].rate, want[i].rate);
        EXPECT_DOUBLE_EQ(rows[i].qty, want[i].qty);
        EXPECT_DOUBLE_EQ(rows[i].taxable, want[i].taxable);
        EXPECT_DOUBLE_EQ(rows[i].igst, want[i].igst);
        EXPECT_DOUBLE_EQ(rows[i].cgst, want[i].cgst);
        EXPECT_DOUBLE_EQ(rows[i].sgst, want[i].cgst);
        EXPECT_DOUBLE_EQ(rows[i].cess, want[i].cess);
    }
    EXPECT_EQ(rows[0].description, QStringLiteral("Suits"));
    EXPECT_EQ(rows[0].uqc, QStringLiteral("PCS-PIECES"));
    // No item has the code 998599, so both the description and the unit code are the defaults.
    EXPECT_EQ(rows[3].description, QStringLiteral("General"));
    EXPECT_EQ(rows[3].uqc, QStringLiteral("UNT-UNITS"));
    EXPECT_TRUE(HsnFilingLoad(gCompanyDb, QDate(2025, 7, 1), QDate(2025, 7, 31)).isEmpty());
}

// A failed query must not look like a period without supplies: each loader has to raise DbError
// instead of returning an empty list.
TEST_F(HsnTest, HsnLoadersThrowOnAFailure)
{
    // Renaming the table makes the loaders' queries fail while its rows are kept.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT RENAME TO VAT_gone"));
    EXPECT_THROW(HSNCodeload(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30)), DbError);
    EXPECT_THROW(DateWiseLoad(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30), GstKinds::kSaleList), DbError);
    EXPECT_THROW(SimpleLoad(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30), GstKinds::kSaleList), DbError);
    EXPECT_THROW(HsnFilingLoad(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30)), DbError);
    // EXPECT_THROW lets the test go on after a failure, so the table gets its name back even when
    // a loader does not throw.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT_gone RENAME TO VAT"));
}

// Fixes the column positions, because code that takes cells by number would read the wrong ones if
// a column were inserted or moved. The rate at 10 is the last of the 11 columns. It needs no
// database, so it uses no fixture.
TEST(HsnColumnsTest, IndexesReadByTheReturnWriters)
{
    EXPECT_EQ(HsnHeadings().size(), 11);
    EXPECT_EQ(int(HsnCode), 0);
    EXPECT_EQ(int(HsnUqc), 2);
    EXPECT_EQ(int(HsnQty), 3);
    EXPECT_EQ(int(HsnTotalValue), 4);
    EXPECT_EQ(int(HsnTaxable), 5);
    EXPECT_EQ(int(HsnCess), 9);
    EXPECT_EQ(int(HsnRate), 10);
}

}  // namespace gst_test
