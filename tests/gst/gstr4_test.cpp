// The composition return's pages over hand-made VAT rows: the inward
// supplies with their strip (a bill of two rates counted once, cess outside
// the tax total, places of supply, missing accounts and Null numbers), notes
// of every spelling, the tax on sales by rate, the party summary with its
// red rows and totals; the two workbooks read back and the print's staging.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>

#include "GstFixture.h"
#include "common/XlsxReader.h"
#include "gst/Gstr4.h"
#include "support/XlsxShown.h"

namespace gstr4_test {

using gst_test::GstTest;
using gst_test::Insert;

// Shared period of the tests, one quarter. The last day belongs to it: a purchase dated 2024-06-30
// must be listed, while rows dated 2024-07-01 and 2024-03-31 must stay out.
const QDate kFrom(2024, 4, 1), kTo(2024, 6, 30);

// Fixture that gives each test four supplier accounts and a short way to add VAT rows. The
// accounts cover a filled GSTIN (9001, 9003), a Null one (9002) and an empty string (9004). Tests
// use account 777 for a party with no Account row, so that number must not be added here.
class Gstr4Test : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // The GSTINs are wrapped in QVariant so that all four tuples have one type, which the
        // braced list needs, and so that Null and the empty string remain two different values in
        // OT21.
        for (const auto &[id, name, gstin] : {std::tuple{9001, "Ravi Fabrics", QVariant("27AAAPR1234A1Z5")},
                                             std::tuple{9002, "Walkin Supplier", QVariant()},
                                             std::tuple{9003, "Gujarat Mills", QVariant("24AAACG1234A1Z5")},
                                             std::tuple{9004, "Blank Gstin Traders", QVariant("")}})
            Insert(gCompanyDb, "Account", {{"AccountID", id}, {"AccountName", name}, {"OT21", gstin}});
    }
    // A VAT row of the period with the GST tax system unless given.
    void row(QVariantMap values)
    {
        // Only a missing key is filled in, so a test can pass another tax system, such as VAT, to
        // check that the row is left out. The map is taken by value, and the caller's map stays as
        // it was.
        if (!values.contains("TaxSystem"))
            values.insert("TaxSystem", "GST");
        // The party follows the account unless a test sets it. Rows with neither, such as those of
        // the rate test, get no PartyID at all.
        if (!values.contains("PartyID") && values.contains("AccountID"))
            values.insert("PartyID", values.value("AccountID"));
        vat(values);
    }
};

// Builds the expected row or strip as one list, so a single comparison checks the number of cells,
// their order and their exact text.
QStringList cells(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// No VAT row is added here, so this pins the text of the strips when there is nothing to sum.
// Zeros are not written alike: the inward strip has "0.00" in six boxes but a plain "0" for cess,
// the notes strip has "0.00" only at its two ends, and the party strip has plain zeros throughout.
TEST_F(Gstr4Test, AnEmptyPeriodLeavesTheListsEmpty)
{
    const Gstr4::Page inward = Gstr4::InwardPage(gCompanyDb, kFrom, kTo);
    EXPECT_TRUE(inward.rows.isEmpty());
    EXPECT_EQ(inward.boxes, cells({"0.00", "0.00", "0.00", "0.00", "0.00", "0", "0.00"}));
    const Gstr4::Page notes = Gstr4::NotesPage(gCompanyDb, kFrom, kTo);
    EXPECT_TRUE(notes.rows.isEmpty());
    EXPECT_EQ(notes.boxes, cells({"0.00", "0", "0", "0", "0", "0", "0.00"}));
    const Gstr4::Page party = Gstr4::PartyPage(gCompanyDb, kFrom, kTo);
    EXPECT_TRUE(party.rows.isEmpty());
    EXPECT_EQ(party.boxes, cells({"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(Gstr4::TaxRows(gCompanyDb, kFrom, kTo).isEmpty());
}

// Three vouchers make four listed rows. The strip's first box is 2170 + 1190 + 525.50 = 3,885.50;
// adding the bill total once per row would give 6,055.50. Taxable is 1000 + 1000 + 1000 + 500.50 =
// 3,500.50, and tax is 205 + 85 + 85 = 375.00, with the cess of 10.00 left to its own box.
TEST_F(Gstr4Test, InwardSuppliesAndTheirStrip)
{
    // A bill of two rates: two rows, each with the bill's total.
    row({{"VoucherID", 10}, {"AccountID", 9001}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-04-05"},
         {"VchNo", 1}, {"PurchaseBillNo", "R-11"}, {"TotalAmount", 2170}, {"IGSTPercentage", 5}, {"TaxableAmt", 1000},
         {"CGSTAmount", 25}, {"SGSTAmount", 25}, {"StateCode", "27"}});
    // Same VoucherID and same TotalAmount as the row before, only the rate and the taxes differ.
    // This pair is what tells a total per voucher from a total per row.
    row({{"VoucherID", 10}, {"AccountID", 9001}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-04-05"},
         {"VchNo", 1}, {"PurchaseBillNo", "R-11"}, {"TotalAmount", 2170}, {"IGSTPercentage", 12}, {"TaxableAmt", 1000},
         {"CGSTAmount", 60}, {"SGSTAmount", 60}, {"StateCode", "27"}});
    // An expense voucher of a supplier without GSTIN, no bill number, cess
    // and no state code.
    row({{"VoucherID", 11}, {"AccountID", 9002}, {"TransactionType", "Exp. Voucher"}, {"EntryDate", "2024-05-10"},
         {"VchNo", 2}, {"TotalAmount", 1190}, {"IGSTPercentage", 18}, {"TaxableAmt", 1000}, {"IGSTAmount", 180},
         {"AdditionalTaxAmount", 10}});
    // An account that is gone and an empty state code; a rate of 2.5.
    row({{"VoucherID", 12}, {"AccountID", 777}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-06-30"},
         {"VchNo", 3}, {"PurchaseBillNo", "X1"}, {"TotalAmount", 525.5}, {"IGSTPercentage", 2.5}, {"TaxableAmt", 500.5},
         {"IGSTAmount", 25}, {"StateCode", ""}});
    // Outside the period, or of another kind.
    row({{"VoucherID", 13}, {"AccountID", 9001}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-07-01"},
         {"TotalAmount", 999}, {"TaxableAmt", 999}});
    row({{"VoucherID", 14}, {"AccountID", 9001}, {"TransactionType", "Sale"}, {"EntryDate", "2024-05-01"},
         {"TotalAmount", 888}, {"TaxableAmt", 888}});
    // A purchase return belongs to the notes page, so its negative amounts must not lower the
    // inward totals.
    row({{"VoucherID", 15}, {"AccountID", 9001}, {"TransactionType", "Purchase Return"}, {"EntryDate", "2024-05-01"},
         {"TotalAmount", -100}, {"TaxableAmt", -100}});

    const Gstr4::Page p = Gstr4::InwardPage(gCompanyDb, kFrom, kTo);
    // Fatal on purpose: the checks below index rows 0 to 3 and would read past the end of a
    // shorter list.
    ASSERT_EQ(p.rows.size(), 4);
    // The stored date 2024-04-05 is shown day first, amounts get two decimals, the rate is printed
    // without trailing zeros, and the state code is joined to its name.
    EXPECT_EQ(p.rows[0].cells, cells({"10", "27AAAPR1234A1Z5", "R-11", "05-04-2024", "2170.00", "5", "1000.00", "0.00",
                                      "25.00", "25.00", "0.00", "27-Maharashtra"}));
    EXPECT_EQ(p.rows[1].cells[5], QStringLiteral("12"));
    EXPECT_EQ(p.rows[1].cells[4], QStringLiteral("2170.00"));
    // Account 9002 has a Null GSTIN and the row has no bill number, and both come out as empty
    // cells. The Null state code gives "0-", unlike the empty code of the next row, which gives an
    // empty cell.
    EXPECT_EQ(p.rows[2].cells, cells({"11", "", "", "10-05-2024", "1190.00", "18", "1000.00", "180.00", "0.00", "0.00",
                                      "10.00", "0-"}));
    // Account 777 has no Account row, yet the purchase is still listed with an empty GSTIN. The
    // party summary treats the same case the other way and leaves such a party out.
    EXPECT_EQ(p.rows[3].cells, cells({"12", "", "X1", "30-06-2024", "525.50", "2.5", "500.50", "25.00", "0.00", "0.00",
                                      "0.00", ""}));
    // The bill of two rates counts once; the cess stands beside the tax total.
    EXPECT_EQ(p.boxes, cells({"3,885.50", "3,500.50", "205.00", "85.00", "85.00", "10.00", "375.00"}));
}

// Runs in two parts over one page: first which kinds of voucher count as inward notes, then, after
// the VAT table is emptied, how the cells and the strip are filled when linked data is present or
// missing.
TEST_F(Gstr4Test, InwardNotesOfEverySpellingAndPurchaseReturns)
{
    // Three spellings of the debit note and the purchase return. The loop numbers them 31 to 34 in
    // this order, and the check on the first cell relies on it to name the spelling that failed.
    const char *listed[] = {"Debit Note", "DEBIT-NOTE", "Debit.Note", "Purchase Return"};
    int id = 30;
    for (const char *kind : listed)
        row({{"VoucherID", ++id}, {"AccountID", 9001}, {"TransactionType", kind}, {"EntryDate", "2024-05-02"},
             {"VchNo", id}, {"IGSTPercentage", 5}, {"TaxableAmt", -100}, {"CGSTAmount", -2.5}, {"SGSTAmount", -2.5},
             {"StateCode", "27"}});
    // The shop's own credit notes to customers, in every spelling, are
    // outward: not on this page, not in its totals.
    for (const char *kind : {"Credit Note", "CREDIT-NOTE", "Credit.Note"})
        row({{"VoucherID", 40 + id++}, {"AccountID", 9001}, {"TransactionType", kind}, {"EntryDate", "2024-05-02"},
             {"VchNo", id}, {"IGSTPercentage", 5}, {"TaxableAmt", -100}, {"CGSTAmount", -2.5}, {"SGSTAmount", -2.5},
             {"StateCode", "27"}});
    // Not on this page: a note of another tax system, a purchase, a note
    // outside the period.
    row({{"VoucherID", 50}, {"AccountID", 9001}, {"TransactionType", "Debit Note"}, {"EntryDate", "2024-05-02"},
         {"TaxSystem", "VAT"}, {"TaxableAmt", -7}});
    row({{"VoucherID", 51}, {"AccountID", 9001}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-05-02"},
         {"TaxableAmt", 7}});
    row({{"VoucherID", 52}, {"AccountID", 9001}, {"TransactionType", "Debit Note"}, {"EntryDate", "2024-07-02"},
         {"TaxableAmt", -7}});
    // Not const, because the page is read again into the same variable after the rows are
    // replaced.
    Gstr4::Page p = Gstr4::NotesPage(gCompanyDb, kFrom, kTo);
    ASSERT_EQ(p.rows.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.rows[i].cells[0], QString::number(31 + i)) << listed[i];
    // Four notes of -100 taxable, -2.50 CGST and -2.50 SGST: taxable -400.00, tax -20.00, and a
    // first box of -420.00. A credit note slipping in would move each of these by a further
    // quarter.
    EXPECT_EQ(p.boxes, cells({"-420.00", "-400.00", "0.00", "-10.00", "-10.00", "0.00", "-20.00"}));

    // A purchase return against a bill, amounts shown as stored; a note whose
    // voucher row is gone and whose number is Null.
    gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
    // The stored amounts are already negative, and the page must neither flip the sign nor pad the
    // decimals: -1234.5 stays "-1234.5" in the row, while the strip writes -1234.50.
    row({{"VoucherID", 60}, {"AccountID", 9003}, {"TransactionType", "Purchase Return"}, {"EntryDate", "2024-06-03"},
         {"VchNo", 7}, {"IGSTPercentage", 5}, {"TaxableAmt", -1500}, {"IGSTAmount", -1234.5},
         {"AdditionalTaxAmount", -3}, {"StateCode", "24"}});
    // The voucher row carries the number and date of the original bill, which the page shows in
    // the third and fourth cells of the VAT row with the same VoucherID.
    voucher({{"VoucherID", 60}, {"OriginalInvoiceNo", "GM/77"}, {"OriginalInvoiceDate", "2024-04-20"}});
    // No voucher row is added for 61, and its VAT row has no number, rate or state code. The note
    // must still be listed, with empty text cells, zeros for the amounts and "0-" for the place.
    row({{"VoucherID", 61}, {"AccountID", 9002}, {"TransactionType", "Debit Note"}, {"EntryDate", "2024-06-04"},
         {"TaxableAmt", -10}});
    p = Gstr4::NotesPage(gCompanyDb, kFrom, kTo);
    ASSERT_EQ(p.rows.size(), 2);
    // The fifth and sixth cells are the note's own number and date, after the original bill's
    // number and date.
    EXPECT_EQ(p.rows[0].cells, cells({"60", "24AAACG1234A1Z5", "GM/77", "20-04-2024", "7", "03-06-2024", "5", "-1500",
                                      "-1234.5", "0", "0", "-3", "24-Gujarat"}));
    EXPECT_EQ(p.rows[1].cells, cells({"61", "", "", "", "", "04-06-2024", "0", "-10", "0", "0", "0", "0", "0-"}));
    // Total tax takes the cess in; the bills' total is taxable plus tax.
    EXPECT_EQ(p.boxes, cells({"-2747.50", "-1510.00", "-1234.50", "0.00", "0.00", "-3.00", "-1237.50"}));
}

// Checks grouping by rate, with the rows added as 5, 1, 1 and Null so that the expected order 0,
// 1, 5 cannot come from the order of insertion. At 1 % the sums are 1000 + 500 = 1500.00 taxable
// and 5 + 2.50 = 7.50 for each of CGST and SGST.
TEST_F(Gstr4Test, TaxOnSalesByRate)
{
    row({{"TransactionType", "Sale"}, {"EntryDate", "2024-04-10"}, {"IGSTPercentage", 5}, {"TaxableAmt", 2000},
         {"CGSTAmount", 50}, {"SGSTAmount", 50}});
    row({{"TransactionType", "Sale"}, {"EntryDate", "2024-04-11"}, {"IGSTPercentage", 1}, {"TaxableAmt", 1000},
         {"CGSTAmount", 5}, {"SGSTAmount", 5}});
    // The IGST of 99 has no cell in the result, which holds only the rate, taxable amount, CGST
    // and SGST, so it must not leak into any of them.
    row({{"TransactionType", "Sale"}, {"EntryDate", "2024-05-11"}, {"IGSTPercentage", 1}, {"TaxableAmt", 500},
         {"CGSTAmount", 2.5}, {"SGSTAmount", 2.5}, {"IGSTAmount", 99}});
    // Without a rate the sale is not dropped but forms the group of rate 0.
    row({{"TransactionType", "Sale"}, {"EntryDate", "2024-05-12"}, {"TaxableAmt", 40}});
    // Returns are not subtracted; other tax systems and kinds stay out.
    row({{"TransactionType", "Sale Return"}, {"EntryDate", "2024-05-12"}, {"IGSTPercentage", 1}, {"TaxableAmt", -300}});
    row({{"TransactionType", "Sale"}, {"EntryDate", "2024-05-12"}, {"IGSTPercentage", 1}, {"TaxableAmt", 70},
         {"TaxSystem", "VAT"}});
    row({{"TransactionType", "Purchase"}, {"EntryDate", "2024-05-12"}, {"IGSTPercentage", 1}, {"TaxableAmt", 80}});
    const Gstr4::Rows rows = Gstr4::TaxRows(gCompanyDb, kFrom, kTo);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].cells, cells({"0", "40.00", "0.00", "0.00"}));
    EXPECT_EQ(rows[1].cells, cells({"1", "1500.00", "7.50", "7.50"}));
    EXPECT_EQ(rows[2].cells, cells({"5", "2000.00", "50.00", "50.00"}));
}

// One row is expected for each pair of supplier and rate, its value being taxable plus taxes plus
// cess. Gujarat Mills gives 1000 + 50 + 5 = 1055.00.
TEST_F(Gstr4Test, PartySummaryBySupplierAndRate)
{
    // The 12 % purchase goes in before the 5 % one, so the ascending order within the supplier has
    // to come from sorting.
    row({{"AccountID", 9001}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-04-05"}, {"IGSTPercentage", 12},
         {"TaxableAmt", 500}, {"CGSTAmount", 30}, {"SGSTAmount", 30}});
    row({{"AccountID", 9001}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-04-06"}, {"IGSTPercentage", 5},
         {"TaxableAmt", 1000}, {"CGSTAmount", 25}, {"SGSTAmount", 25}});
    // The two cess amounts are kept in separate columns of VAT but shown as one: 4 + 1 = 5.00 in
    // the last cell.
    row({{"AccountID", 9003}, {"TransactionType", "Exp. Voucher"}, {"EntryDate", "2024-04-07"}, {"IGSTPercentage", 5},
         {"TaxableAmt", 1000}, {"IGSTAmount", 50}, {"AdditionalTaxAmount", 4}, {"SpecialCessAmt", 1}});
    row({{"AccountID", 9002}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-04-08"}, {"TaxableAmt", 200}});
    row({{"AccountID", 9004}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-04-08"}, {"IGSTPercentage", 5},
         {"TaxableAmt", 100}, {"CGSTAmount", 2.5}, {"SGSTAmount", 2.5}});
    // Not summed: a purchase return, a debit note, a sale, a party without an
    // account row, a row outside the period.
    row({{"AccountID", 9001}, {"TransactionType", "Purchase Return"}, {"EntryDate", "2024-04-09"}, {"TaxableAmt", -50}});
    row({{"AccountID", 9001}, {"TransactionType", "Debit Note"}, {"EntryDate", "2024-04-09"}, {"TaxableAmt", -50}});
    row({{"AccountID", 9001}, {"TransactionType", "Sale"}, {"EntryDate", "2024-04-09"}, {"TaxableAmt", 50}});
    row({{"AccountID", 777}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-04-09"}, {"TaxableAmt", 50}});
    row({{"AccountID", 9001}, {"TransactionType", "Purchase"}, {"EntryDate", "2024-03-31"}, {"TaxableAmt", 50}});

    // The strip adds up over the five rows: 105 + 1055 + 1050 + 560 + 200 = 2970 for the values,
    // 2.5 + 25 + 30 = 57.5 for each of CGST and SGST, and 50 + 57.5 + 57.5 + 5 = 170 for the tax.
    // These boxes carry no fixed decimals or grouping, unlike the inward strip.
    const Gstr4::Page p = Gstr4::PartyPage(gCompanyDb, kFrom, kTo);
    ASSERT_EQ(p.rows.size(), 5);
    // Suppliers by name; within one, 5 % before 12 %; a Null rate as 0.
    EXPECT_EQ(p.rows[0].cells, cells({"", "Blank Gstin Traders", "105.00", "5", "100.00", "0.00", "2.50", "2.50", "0.00"}));
    EXPECT_EQ(p.rows[1].cells,
              cells({"24AAACG1234A1Z5", "Gujarat Mills", "1055.00", "5", "1000.00", "50.00", "0.00", "0.00", "5.00"}));
    EXPECT_EQ(p.rows[2].cells,
              cells({"27AAAPR1234A1Z5", "Ravi Fabrics", "1050.00", "5", "1000.00", "0.00", "25.00", "25.00", "0.00"}));
    EXPECT_EQ(p.rows[3].cells[3], QStringLiteral("12"));
    EXPECT_EQ(p.rows[3].cells[2], QStringLiteral("560.00"));
    EXPECT_EQ(p.rows[4].cells, cells({"", "Walkin Supplier", "200.00", "0", "200.00", "0.00", "0.00", "0.00", "0.00"}));
    // Red from column 1 where the GSTIN is missing (Null or empty).
    const bool red[] = {true, false, false, false, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.rows[i].red, red[i]) << i;
    // The bills' total is the sum of the values, the tax total taxes and cess.
    EXPECT_EQ(p.boxes, cells({"2970", "2800", "50", "57.5", "57.5", "5", "170"}));
}

// Null and the empty string must stay apart: Null reads as code 0 and gives "0-", an empty code
// gives nothing. A code with no known state, such as 99, keeps its number and the dash.
TEST_F(Gstr4Test, PlaceOfSupply)
{
    const struct {
        QVariant code;
        const char *text;
    } cases[] = {{"27", "27-Maharashtra"}, {"08", "08-Rajasthan"}, {QVariant(), "0-"}, {"", ""}, {"99", "99-"}};
    for (const auto &c : cases)
        EXPECT_EQ(Gstr4::PlaceOfSupply(c.code), QString::fromLatin1(c.text)) << c.code.toString().toStdString();
}

// Checks the file name first, then writes the workbook and reads it back, once with two rows and
// once with none.
TEST_F(Gstr4Test, UtilityWorkbookReadBack)
{
    struct Name {
        QDate from, to;
        const char *company, *name;
    };
    // A period within one month is named by that month, a longer one by its first and last month.
    // In the company name a slash disappears, while a colon and an asterisk each become an
    // underscore. The third company's trailing asterisk therefore gives two underscores before
    // "Jan". A name that looks like a path is reduced to "etc", so the result holds no directory
    // part.
    const Name names[] = {
        {kFrom, kTo, "A/B Traders", "GSTR4_g_AB Traders_Apr To Jun-2024.xlsx"},
        {kFrom, QDate(2024, 4, 30), "A/B Traders", "GSTR4_g_AB Traders_Apr-2024.xlsx"},
        {QDate(2025, 1, 1), QDate(2025, 3, 31), "Shree:Tailors*", "GSTR4_g_Shree_Tailors__Jan To Mar-2025.xlsx"},
        {kFrom, kTo, "../../etc", "GSTR4_g_etc_Apr To Jun-2024.xlsx"},
    };
    for (const Name &n : names)
        EXPECT_EQ(Gstr4::UtilityWorkbookName("g", QString::fromLatin1(n.company), n.from, n.to),
                  QString::fromLatin1(n.name));

    Gstr4::Rows rows;
    rows.append({cells({"10", "27AAAPR1234A1Z5", "R-11", "05-04-2024", "2170.00", "5", "1000.00", "0.00", "25.00",
                        "25.00", "0.00", "27-Maharashtra"})});
    rows.append({cells({"11", "", "", "10-05-2024", "1190.00", "2.5", "1000.50", "180.00", "0.00", "0.00", "10.00",
                        "0-"})});
    const QString path = QDir(home()).filePath("utility.xlsx");
    Gstr4::WriteUtilityWorkbook(path, "27ABCDE1234F1Z5", rows);
    EXPECT_EQ(XlsxReader(path, "Home").text(7, 2), QStringLiteral("27ABCDE1234F1Z5"));
    const XlsxReader b2b(path, "4-A&B(B2B)");
    for (int r = 0; r < 2; ++r) {
        // Data begins on sheet row 7, so list row r lands on row 7 + r.
        const int sheetRow = 7 + r;
        EXPECT_EQ(b2b.text(sheetRow, 2), rows[r].cells[1]);
        EXPECT_EQ(b2b.text(sheetRow, 3), rows[r].cells[2]);
        EXPECT_EQ(b2b.text(sheetRow, 4), rows[r].cells[3]);
        EXPECT_EQ(b2b.text(sheetRow, 5), rows[r].cells[4]);
        // The sheet does not follow the order of the list: the place of supply, last in the list
        // row, comes right after the bill value.
        EXPECT_EQ(b2b.text(sheetRow, 6), rows[r].cells[11]);
        EXPECT_EQ(b2b.text(sheetRow, 7), QStringLiteral("Yes"));
        EXPECT_EQ(b2b.text(sheetRow, 8), QStringLiteral("Regular"));
        // The list holds text, but the rate and the taxable amount must be written as real
        // numbers, not as text that looks like them.
        EXPECT_EQ(b2b.cell(sheetRow, 9).kind, XlsxCell::Kind::Number);
        EXPECT_EQ(b2b.cell(sheetRow, 10).kind, XlsxCell::Kind::Number);
        // These columns stay blank even though the second row has an IGST of 180.00: the tax
        // amounts are not carried into this sheet, only the cess in column 14.
        for (int col : {1, 11, 12, 13})
            EXPECT_TRUE(b2b.cell(sheetRow, col).isEmpty()) << sheetRow << "," << col;
    }
    EXPECT_EQ(b2b.number(7, 9), 5);
    EXPECT_EQ(b2b.number(7, 10), 1000);
    EXPECT_EQ(b2b.number(8, 9), 2.5);
    EXPECT_EQ(b2b.number(8, 14), 10);
    // Row 9 is the first one after the two data rows, so nothing may be left there.
    EXPECT_FALSE(b2b.rowHasCells(9));

    // An empty list: the GSTIN alone, no rows of data.
    Gstr4::WriteUtilityWorkbook(path, "27ABCDE1234F1Z5", {});
    // The same path was used before with two rows. Finding row 7 empty shows that the second write
    // replaced the data instead of writing over part of it.
    EXPECT_EQ(XlsxReader(path, "Home").text(7, 2), QStringLiteral("27ABCDE1234F1Z5"));
    EXPECT_FALSE(XlsxReader(path, "4-A&B(B2B)").rowHasCells(7));
}

// Covers the party summary's file name and a sheet with the company on row 1, the title with the
// period on row 2, the nine headings on row 3 and the data from row 4.
TEST_F(Gstr4Test, PartyWorkbookReadBack)
{
    EXPECT_EQ(Gstr4::PartyWorkbookName("g", "A/B Traders", kFrom, kTo),
              QStringLiteral("GSTR4_Party_Summary_g_AB Traders_Apr To Jun-2024.xlsx"));
    Gstr4::Rows rows;
    // The trailing true marks the row red, as the page does for a supplier without GSTIN. Only its
    // cell contents are compared below, not the colour.
    rows.append({cells({"", "Walkin", "200.00", "0", "200.00", "0.00", "0.00", "0.00", "0.00"}), true});
    const QString path = QDir(home()).filePath("party.xlsx");
    // The filled list goes first and the empty one second, to the same file, so a leftover row 4
    // from the first write would fail the second round.
    for (const Gstr4::Rows &list : {rows, Gstr4::Rows{}}) {
        Gstr4::WritePartyWorkbook(path, "Test Tailors", kFrom, kTo, Gstr4::PartyHeadings(), list);
        const XlsxReader r(path);
        EXPECT_EQ(r.text(1, 2), QStringLiteral("Test Tailors"));
        EXPECT_EQ(r.text(2, 2), QStringLiteral("GSTR4 PARTY SUMMARY FROM 01-04-2024 To 30-06-2024"));
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(r.text(3, c + 1), Gstr4::PartyHeadings()[c]);
        EXPECT_EQ(r.rowHasCells(4), !list.isEmpty());
        // The length test in the condition keeps rows[0] from being compared with a sheet that has
        // no data row. CellShows compares what the cell displays with the list's text.
        for (int c = 0; c < 9 && !list.isEmpty(); ++c)
            EXPECT_TRUE(CellShows(r, 4, c + 1, rows[0].cells[c])) << c;
    }
}

// Staging puts one record per inward row into the catalog database and repeats the notes in each,
// joined into memo fields. The notes run last to first, and every value is followed by a carriage
// return.
TEST_F(Gstr4Test, PrintStagesInwardRowsWithTheNotesReversed)
{
    // The company table is cut down to one known row, because the staged name and GSTIN are
    // checked against it; the GSTIN is read from DutyType.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, DutyType) VALUES ('Test Tailors', '27ABCDE1234F1Z5')"));
    Gstr4::Rows inward;
    for (int i = 1; i <= 3; ++i)
        inward.append({cells({"1", "27AAAPR1234A1Z5", "R-1", "05-04-2024", "105.00", "5", "100.00", "0.00", "2.50", "2.50",
                              "0.00", "27-Maharashtra"})});
    // The three inward rows are otherwise identical, so this bill number is what identifies the
    // last one after staging.
    inward[2].cells[2] = QStringLiteral("R-3");
    Gstr4::Rows notes;
    notes.append({cells({"60", "24X", "GM/1", "20-04-2024", "7", "03-06-2024", "5", "-1500", "-75", "0", "0", "0", "24-Gujarat"})});
    // This note's empty GSTIN matters: it must still take its own line in the memo, or the values
    // of the notes would no longer line up from one memo to the next.
    notes.append({cells({"61", "", "", "", "8", "04-06-2024", "0", "-10", "0", "0", "0", "0", "0-"})});
    const QChar cr(13);
    auto staged = [](const char *sql) { return gCatalogDb.scalar(QString::fromLatin1(sql)).toString(); };

    Gstr4::StagePrint(gCatalogDb, gCompanyDb, inward, notes);
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 3);
    // One distinct value over three records means each record carries the same full list of notes.
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(DISTINCT M5) FROM Printing").toInt(), 1);
    // Note numbers 7 and 8 come out as 8, return, 7, return. The return after the last value is
    // part of the expected text.
    EXPECT_EQ(staged("SELECT M5 FROM Printing LIMIT 1"), "8" + QString(cr) + "7" + cr);
    // The reversed order puts the empty GSTIN of note 61 first, so the memo opens with a bare
    // return before "24X".
    EXPECT_EQ(staged("SELECT M1 FROM Printing LIMIT 1"), QString(cr) + "24X" + cr);
    EXPECT_EQ(staged("SELECT M4 FROM Printing LIMIT 1"), QString(cr) + "24X" + cr);
    EXPECT_EQ(staged("SELECT m9 FROM Printing LIMIT 1"), "-10" + QString(cr) + "-1500" + cr);
    EXPECT_EQ(staged("SELECT c1 FROM Printing LIMIT 1"), QStringLiteral("Test Tailors"));
    EXPECT_EQ(staged("SELECT c10 FROM Printing LIMIT 1"), QStringLiteral("27ABCDE1234F1Z5"));
    // N1 grows with the position in the inward list, so the highest one must hold the third bill.
    EXPECT_EQ(staged("SELECT t3 FROM Printing ORDER BY N1 DESC LIMIT 1"), QStringLiteral("R-3"));
    EXPECT_EQ(staged("SELECT T12 FROM Printing LIMIT 1"), QStringLiteral("27-Maharashtra"));
    // The coalesce calls let Null and empty text both pass as blank; without them one Null would
    // make the whole joined text Null.
    EXPECT_EQ(staged("SELECT coalesce(T16,'') || coalesce(T17,'') || coalesce(M7,'') || coalesce(t2,'') FROM Printing "
                     "LIMIT 1"),
              QString());

    // No notes: empty memos; no inward rows: nothing staged.
    Gstr4::StagePrint(gCatalogDb, gCompanyDb, inward, {});
    EXPECT_EQ(staged("SELECT coalesce(M1,'') || coalesce(M5,'') || coalesce(M14,'') FROM Printing LIMIT 1"), QString());
    // The call before this one left three records, so a count of 0 also shows that staging clears
    // the old ones. Notes alone stage nothing, since they only travel on inward records.
    Gstr4::StagePrint(gCatalogDb, gCompanyDb, {}, notes);
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 0);
}

}  // namespace gstr4_test
