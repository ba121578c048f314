// The purchase-side GSTR-2 sections over hand-made tax rows: which kinds,
// flags, regions and dates each section lists, the rows' texts, the strips
// (voucher totals counted once), the four nil-rated rows and the HSN summary
// with its names, quantities and blank-code row.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>

#include "GstFixture.h"
#include "common/ProgramFolder.h"
#include "gst/Gstr2Sections.h"
#include "gst/Gstr3bFigures.h"
#include "gst/HsnSummaries.h"
#include "gst/SectionFiles.h"

namespace gstr2_sections_test {

using gst_test::GstTest;
using gst_test::Insert;

namespace {

using namespace Gstr2Sections;

class Gstr2SectionsTest : public GstTest {
protected:
    // A tax row of January 2025 unless the values say otherwise.
    void row(const QVariantMap &values)
    {
        QVariantMap v{{"TaxSystem", "GST"}, {"EntryDate", "2025-01-15"}};
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            v.insert(it.key(), it.value());
        vat(v);
    }
    static Period january(bool local = true, bool central = true)
    {
        return {QDate(2025, 1, 1), QDate(2025, 1, 31), local, central};
    }
};

// ---- B2B ----

class Gstr2B2bTest : public Gstr2SectionsTest {
protected:
    void SetUp() override
    {
        Gstr2SectionsTest::SetUp();
        // A local bill at 5 and 18 % on the first day of the period.
        for (auto [rate, taxable] : {std::pair{5.0, 1000.0}, std::pair{18.0, 2000.0}})
            row({{"VoucherID", 1}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "Y"}, {"Region", "Local"},
                 {"EntryDate", "2025-01-01"}, {"GSTIN", "24AAAAA0000A1Z5"}, {"PurchaseBillNo", "PB-1"},
                 {"StateCode", "24"}, {"TotalAmount", 3410.0}, {"IGSTPercentage", rate}, {"TaxableAmt", taxable},
                 {"CGSTAmount", taxable * rate / 200}, {"SGSTAmount", taxable * rate / 200}});
        // An inter-state expense voucher on the last day: one rate, two categories, no state code.
        for (const char *category : {"Goods", "Services"})
            row({{"VoucherID", 2}, {"TransactionType", "Exp. Voucher"}, {"InputTaxCredit", "Y"}, {"Region", "Central"},
                 {"EntryDate", "2025-01-31"}, {"GSTIN", "07BBBBB0000B1Z5"}, {"PurchaseBillNo", "EX-2"},
                 {"StateCode", ""}, {"TotalAmount", 236.0}, {"IGSTPercentage", 18.0}, {"TaxCategory", category},
                 {"TaxableAmt", 100.0}, {"IGSTAmount", 18.0}});
        // No GSTIN or bill number stored, an unknown state code, cess.
        row({{"VoucherID", 3}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "Y"}, {"Region", "Central"},
             {"StateCode", "45"}, {"TotalAmount", 565.0}, {"IGSTPercentage", 12.0}, {"TaxableAmt", 500.0},
             {"IGSTAmount", 60.0}, {"AdditionalTaxAmount", 5.0}});
        // Never listed: no GSTIN, notes, returns, sales, outside the period.
        const QVariantMap others[] = {
            {{"VoucherID", 4}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "N"}},
            {{"VoucherID", 5}, {"TransactionType", "Debit Note"}, {"InputTaxCredit", "Y"}},
            {{"VoucherID", 6}, {"TransactionType", "Purchase Return"}, {"InputTaxCredit", "Y"}},
            {{"VoucherID", 7}, {"TransactionType", "Sale"}, {"InputTaxCredit", "Y"}},
            {{"VoucherID", 8}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "Y"}, {"EntryDate", "2024-12-31"}},
            {{"VoucherID", 9}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "Y"}, {"EntryDate", "2025-02-01"}},
        };
        for (QVariantMap v : others) {
            v.insert("Region", "Local");
            v.insert("TaxableAmt", 999.0);
            row(v);
        }
    }
};

// Each row carries its bill's value (the voucher's total, the same on all
// its rows), and the strip counts each bill once.
TEST_F(Gstr2B2bTest, RowsPerVoucherRateAndCategoryEachWithItsBillsValue)
{
    const Result r = B2bLoad(gCompanyDb, january());
    ASSERT_EQ(r.rows.size(), 5);
    const QStringList expected[] = {
        {"1", "24AAAAA0000A1Z5", "PB-1", "01-Jan-2025", "3410.00", "24-Gujarat", "N", "Regular", "5", "1000.00", "0", "25",
         "25", "0", "Inputs", "0", "25", "25", "0"},
        {"1", "24AAAAA0000A1Z5", "PB-1", "01-Jan-2025", "3410.00", "24-Gujarat", "N", "Regular", "18", "2000.00", "0",
         "180", "180", "0", "Inputs", "0", "180", "180", "0"},
        {"3", "", "", "15-Jan-2025", "565.00", "45-", "N", "Regular", "12", "500.00", "60", "0", "0", "5", "Inputs", "60",
         "0", "0", "5"},
        {"2", "07BBBBB0000B1Z5", "EX-2", "31-Jan-2025", "236.00", "", "N", "Regular", "18", "100.00", "18", "0", "0", "0",
         "Inputs", "18", "0", "0", "0"},
        {"2", "07BBBBB0000B1Z5", "EX-2", "31-Jan-2025", "236.00", "", "N", "Regular", "18", "100.00", "18", "0", "0", "0",
         "Inputs", "18", "0", "0", "0"},
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.rows.at(i), expected[i]) << "row " << i << ": " << r.rows.at(i).join('|').toStdString();
    EXPECT_EQ(r.totals, QStringList({"4211.00", "3700.00", "96.00", "205.00", "205.00", "5.00", "511.00"}));
    EXPECT_EQ(B2bColumns().headings.size(), B2bColumnCount);
}

TEST_F(Gstr2B2bTest, RegionBoxes)
{
    struct Case {
        bool local, central;
        QStringList vouchers;
    } cases[] = {
        {true, false, {"1", "1"}},
        {false, true, {"3", "2", "2"}},
        {true, true, {"1", "1", "3", "2", "2"}},
        {false, false, {"1", "1", "3", "2", "2"}},
    };
    for (const Case &c : cases) {
        QStringList ids;
        for (const QStringList &r : B2bLoad(gCompanyDb, january(c.local, c.central)).rows)
            ids << r.at(B2bVoucherId);
        EXPECT_EQ(ids, c.vouchers) << c.local << c.central;
    }
}

TEST_F(Gstr2B2bTest, EmptyAndReversedPeriods)
{
    for (const Period &p : {Period{QDate(2025, 3, 1), QDate(2025, 3, 31)}, Period{QDate(2025, 1, 31), QDate(2025, 1, 1)}}) {
        const Result r = B2bLoad(gCompanyDb, p);
        EXPECT_TRUE(r.rows.isEmpty());
        EXPECT_EQ(r.totals, QStringList({"0", "0", "0", "0", "0", "0", "0.00"}));
    }
}

// ---- Unregistered suppliers ----

// A bill's value is the supplier's bill. OT-3 (a GST voucher's purchase under
// a series of "Unregistered Dealer" taxation, 2,000 @ 5 %: 50 + 50) credits
// the supplier 2,000 and owes the 100 on GST Payable (Reverse Charge), which
// the shop pays itself: the list shows 2,000,
// and the strip's bills total 2,000 + 1,050 (G-7, 1,000 @ 5 % from Ganesh,
// no reverse charge). A registered supplier's bill under reverse charge lists
// in B2B at its taxable value, "Reverse" Y; its GSTIN is read without the
// blanks around it.
TEST_F(Gstr2SectionsTest, AReverseChargeBillIsValuedAtTheSuppliersBill)
{
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, SubType, EntryDate, TotalAmount, VatAmount) VALUES "
                    "(21, 'Purchase', 'GST Entry', '2025-01-10', 2100, 100), "
                    "(22, 'Purchase', 'GST Entry', '2025-01-11', 1050, 50), "
                    "(23, 'Purchase', 'GST Entry', '2025-01-12', 1180, 180)");
    // What each bill under reverse charge owes on GST Payable (Reverse Charge).
    gCompanyDb.exec("INSERT INTO Ledger (VoucherID, AccountID, EntryDate, DC, Amount, Amount1) VALUES "
                    "(21, 90, '2025-01-10', 'C', 100, -100), (23, 90, '2025-01-12', 'C', 180, -180)");
    row({{"VoucherID", 21}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "N"}, {"Region", "Local"},
         {"TaxationType", "Unregistered Dealer"}, {"PartyName", "Om Traders"}, {"PurchaseBillNo", "OT-3"},
         {"EntryDate", "2025-01-10"}, {"StateCode", "33"}, {"TotalAmount", 2100.0}, {"IGSTPercentage", 5.0},
         {"TaxableAmt", 2000.0}, {"CGSTAmount", 50.0}, {"SGSTAmount", 50.0}});
    row({{"VoucherID", 22}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "N"}, {"Region", "Local"},
         {"TaxationType", "Taxable"}, {"PartyName", "Ganesh"}, {"PurchaseBillNo", "G-7"}, {"EntryDate", "2025-01-11"},
         {"StateCode", "33"}, {"TotalAmount", 1050.0}, {"IGSTPercentage", 5.0}, {"TaxableAmt", 1000.0},
         {"CGSTAmount", 25.0}, {"SGSTAmount", 25.0}});
    row({{"VoucherID", 23}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "Y"}, {"Region", "Local"},
         {"TaxationType", "Unregistered Dealer"}, {"GSTIN", " 33AAAAA0000A1Z5\u00a0"}, {"PurchaseBillNo", "R-1"},
         {"EntryDate", "2025-01-12"}, {"StateCode", "33"}, {"TotalAmount", 1180.0}, {"IGSTPercentage", 18.0},
         {"TaxableAmt", 1000.0}, {"CGSTAmount", 90.0}, {"SGSTAmount", 90.0}});
    const Result u = UnregisteredLoad(gCompanyDb, january());
    ASSERT_EQ(u.rows.size(), 2);
    EXPECT_EQ(u.rows.at(0).at(B2bValue), QStringLiteral("2000.00"));
    EXPECT_EQ(u.rows.at(1).at(B2bValue), QStringLiteral("1050.00"));
    EXPECT_EQ(u.totals.at(0), QStringLiteral("3050.00"));
    const Result b = B2bLoad(gCompanyDb, january());
    ASSERT_EQ(b.rows.size(), 1);
    EXPECT_EQ(b.rows.at(0).at(B2bGstin), QStringLiteral("33AAAAA0000A1Z5"));
    EXPECT_EQ(b.rows.at(0).at(B2bValue), QStringLiteral("1000.00"));
    EXPECT_EQ(b.rows.at(0).at(B2bReverse), QStringLiteral("Y"));
}

TEST_F(Gstr2SectionsTest, UnregisteredRowsPerTaxRowWithTheVoucherTotalOnce)
{
    // Reverse charge, two rates, a Rajasthan supplier.
    for (auto [rate, taxable] : {std::pair{5.0, 1000.0}, std::pair{18.0, 500.0}})
        row({{"VoucherID", 4}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "N"}, {"Region", "Local"},
             {"TaxationType", "Unregistered Dealer"}, {"PartyName", "Kishan Lal"}, {"PurchaseBillNo", "K-9"},
             {"StateCode", "08"}, {"TotalAmount", 1640.0}, {"IGSTPercentage", rate}, {"TaxableAmt", taxable},
             {"CGSTAmount", taxable * rate / 200}, {"SGSTAmount", taxable * rate / 200}});
    row({{"VoucherID", 10}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "N"}, {"Region", "Central"},
         {"EntryDate", "2025-01-20"}, {"PartyName", "Delhi Cloth"}, {"PurchaseBillNo", "D-1"}, {"StateCode", "07"},
         {"TotalAmount", 112.0}, {"IGSTPercentage", 12.0}, {"TaxableAmt", 100.0}, {"IGSTAmount", 12.0}});
    // An expense voucher of an unregistered landlord, the last of the month.
    row({{"VoucherID", 12}, {"TransactionType", "Exp. Voucher"}, {"InputTaxCredit", "N"}, {"Region", "Local"},
         {"EntryDate", "2025-01-25"}, {"PartyName", "Joshi"}, {"TotalAmount", 7.0}, {"TaxableAmt", 7.0}});
    // Not here: registered suppliers, a row without a mark (older books: a
    // registered one's), notes.
    row({{"VoucherID", 11}, {"TransactionType", "Purchase"}, {"InputTaxCredit", "Y"}, {"TaxableAmt", 7.0}});
    row({{"VoucherID", 14}, {"TransactionType", "Purchase"}, {"TaxableAmt", 7.0}});
    row({{"VoucherID", 13}, {"TransactionType", "Debit Note"}, {"InputTaxCredit", "N"}, {"TaxableAmt", -7.0}});

    const Result r = UnregisteredLoad(gCompanyDb, january());
    ASSERT_EQ(r.rows.size(), 4);
    EXPECT_EQ(r.rows.at(0), QStringList({"4", "Kishan Lal", "K-9", "15-Jan-2025", "1640.00", "08-Rajasthan", "N",
                                         "Intrastate", "5", "1000.00", "0", "25", "25", "0", "Inputs", "0", "25",
                                         "25", "0"}));
    EXPECT_EQ(r.rows.at(1).at(B2bValue), QStringLiteral("1640.00"));
    EXPECT_EQ(r.rows.at(1).at(B2bTaxable), QStringLiteral("500.00"));
    EXPECT_EQ(r.rows.at(2).at(B2bType), QStringLiteral("Intrastate"));
    EXPECT_EQ(r.rows.at(2).at(B2bCess), QStringLiteral("0"));
    // A supplier without a GSTIN issues no tax invoice: the Delhi bill's tax
    // is no credit; Kishan Lal's, paid under reverse charge, is.
    EXPECT_EQ(r.rows.at(2).mid(B2bEligibility), QStringList({"Ineligible", "0", "0", "0", "0"}));
    EXPECT_EQ(r.rows.at(3).mid(B2bVoucherId, 5),
              QStringList({"12", "Joshi", "", "25-Jan-2025", "7.00"}));
    // 1640 once, 112 and 7: not 1640 twice; the credit 140 of reverse charge alone.
    EXPECT_EQ(r.totals, QStringList({"1759.00", "1607.00", "12.00", "70.00", "70.00", "0.00", "140.00"}));
    EXPECT_EQ(UnregisteredLoad(gCompanyDb, january(false, true)).rows.size(), 1);
    EXPECT_EQ(UnregisteredLoad(gCompanyDb, january(true, false)).rows.size(), 3);
    const Columns c = UnregisteredColumns();
    EXPECT_EQ(c.headings.at(1), QStringLiteral("Supplier Name"));
    EXPECT_EQ(c.headings.at(7), QStringLiteral("Type"));
    EXPECT_EQ(c.widths.at(6), 0);
}

// Each purchase-side row is in exactly one list, the one of its party mark
// as the returns read it: a row without a mark (older books) is a registered
// supplier's, the mark is read without regard to case; so the lists' credit
// is GSTR-3B's 4(A).
TEST_F(Gstr2SectionsTest, EachRowIsListedOnceByItsPartyMarkAsTheReturnsReadIt)
{
    struct Case {
        const char *kind;
        QVariant mark;
        const char *list;  // B2B, UR, DN (registered notes) or DNU
    } cases[] = {
        {"Purchase", "Y", "B2B"},        {"Purchase", QVariant(), "B2B"},   {"Purchase", "", "B2B"},
        {"Purchase", "N", "UR"},         {"Purchase", "n", "UR"},           {"Purchase", " N ", "UR"},
        {"Exp. Voucher", "Y", "B2B"},
        {"Exp. Voucher", QVariant(), "B2B"}, {"Exp. Voucher", "N", "UR"},   {"Debit Note", "Y", "DN"},
        {"Debit Note", QVariant(), "DN"}, {"Purchase Return", "", "DN"},    {"Purchase Return", "N", "DNU"},
    };
    qint64 id = 100;
    QHash<QString, QString> expected;
    for (const Case &c : cases) {
        const bool note = QLatin1String(c.kind) == QLatin1String("Debit Note") ||
                          QLatin1String(c.kind) == QLatin1String("Purchase Return");
        const double sign = note ? -1 : 1;
        QVariantMap v{{"VoucherID", ++id}, {"TransactionType", c.kind}, {"Region", "Local"},
                      {"PurchaseBillNo", QStringLiteral("B-%1").arg(id)}, {"TotalAmount", sign * 118},
                      {"IGSTPercentage", 18.0}, {"TaxableAmt", sign * 100}, {"CGSTAmount", sign * 9},
                      {"SGSTAmount", sign * 9}};
        if (!c.mark.isNull())
            v.insert("InputTaxCredit", c.mark);
        row(v);
        expected.insert(QString::number(id), QString::fromLatin1(c.list));
    }
    QHash<QString, QString> listed;
    double credit = 0;
    const auto take = [&](const Result &r, const char *list) {
        for (const QStringList &row : r.rows) {
            EXPECT_FALSE(listed.contains(row.at(0))) << row.at(0).toStdString() << " listed twice";
            listed.insert(row.at(0), QString::fromLatin1(list));
        }
        credit += Val(r.totals.at(6));
    };
    take(B2bLoad(gCompanyDb, january()), "B2B");
    take(UnregisteredLoad(gCompanyDb, january()), "UR");
    take(NotesLoad(gCompanyDb, january(), Supplier::Registered), "DN");
    take(NotesLoad(gCompanyDb, january(), Supplier::Unregistered), "DNU");
    EXPECT_EQ(listed, expected);
    // B2B 5 bills of 18 and notes 3 of -18 claim 36; the unregistered none.
    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2025, 1, 1), QDate(2025, 1, 31));
    EXPECT_DOUBLE_EQ(f.itcAllKinds.cgst + f.itcAllKinds.sgst, 36);
    EXPECT_DOUBLE_EQ(credit, f.itcAllKinds.cgst + f.itcAllKinds.sgst);
}

// ---- Notes and returns ----

class Gstr2NotesTest : public Gstr2SectionsTest {
protected:
    void SetUp() override
    {
        Gstr2SectionsTest::SetUp();
        // A local debit note of 1000 at 18 %, with its original invoice.
        voucher({{"VoucherID", 5}, {"TransactionType", "Debit Note"}, {"EntryDate", "2025-01-10"},
                 {"OriginalInvoiceNo", "PB-1"}, {"OriginalInvoiceDate", "2024-12-20"}});
        row({{"VoucherID", 5}, {"TransactionType", "Debit Note"}, {"InputTaxCredit", "Y"}, {"Region", "Local"},
             {"EntryDate", "2025-01-10"}, {"GSTIN", "24AAAAA0000A1Z5"}, {"PurchaseBillNo", "DN-5"},
             {"TotalAmount", -1180.0}, {"IGSTPercentage", 18.0}, {"TaxableAmt", -1000.0}, {"CGSTAmount", -90.0},
             {"SGSTAmount", -90.0}});
        // An inter-state return at two rates without its Voucher row.
        for (auto [rate, taxable, igst] : {std::tuple{18.0, -625.0, -112.5}, std::tuple{5.0, -100.0, -5.0}})
            row({{"VoucherID", 11}, {"TransactionType", "Purchase Return"}, {"InputTaxCredit", "Y"},
                 {"Region", "Central"}, {"EntryDate", "2025-01-20"}, {"GSTIN", "07BBBBB0000B1Z5"},
                 {"PurchaseBillNo", "PR-11"}, {"TotalAmount", -842.5}, {"IGSTPercentage", rate},
                 {"TaxableAmt", taxable}, {"IGSTAmount", igst}});
        // An unregistered supplier's note whose Voucher row has no original date.
        voucher({{"VoucherID", 12}, {"TransactionType", "Debit Note"}, {"EntryDate", "2025-01-12"}});
        row({{"VoucherID", 12}, {"TransactionType", "Debit Note"}, {"InputTaxCredit", "N"}, {"Region", "Local"},
             {"EntryDate", "2025-01-12"}, {"PurchaseBillNo", "DN-12"}, {"TotalAmount", -1012.5},
             {"IGSTPercentage", 12.5}, {"TaxableAmt", -900.0}, {"IGSTAmount", -112.5}});
        // Never listed: credit notes, other spellings of a debit note, purchases.
        for (const char *kind : {"Credit Note", "Debit.Note", "DEBIT-NOTE", "Purchase", "Sale Return"})
            for (const char *credit : {"Y", "N"})
                row({{"VoucherID", 20}, {"TransactionType", kind}, {"InputTaxCredit", credit}, {"TaxableAmt", -7.0}});
    }
};

TEST_F(Gstr2NotesTest, RegisteredSuppliersNotes)
{
    const Result r = NotesLoad(gCompanyDb, january(), Supplier::Registered);
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.rows.at(0), QStringList({"5", "24AAAAA0000A1Z5", "DN-5", "10-Jan-2025", "PB-1", "20-Dec-2024", "N", "D",
                                         "7-Others", "Intrastate", "-1180.00", "18", "-1000", "0", "-90", "-90", "0",
                                         "Inputs", "0", "-90", "-90", "0"}));
    EXPECT_EQ(r.rows.at(1).at(NoteIgst), QStringLiteral("-112.5"));
    EXPECT_EQ(r.rows.at(1).at(NoteOrigNo), QString());
    EXPECT_EQ(r.rows.at(1).at(NoteOrigDate), QString());
    EXPECT_EQ(r.rows.at(1).at(NoteSupplyType), QStringLiteral("Intrastate"));
    EXPECT_EQ(r.rows.at(2).at(NoteRefund), QStringLiteral("-842.50"));
    // The return's total once: -1180 - 842.5.
    EXPECT_EQ(r.totals, QStringList({"-2022.50", "-1725.00", "-117.50", "-90.00", "-90.00", "0.00", "-297.50"}));
    const Columns c = NoteColumns(Supplier::Registered);
    EXPECT_EQ(c.headings.size(), 22);
    // "Note/Refund" and "Eligibilty" stand left, the amounts right.
    EXPECT_EQ(c.alignment, QStringLiteral("lllllllllllrrrrrrlrrrr"));
}

TEST_F(Gstr2NotesTest, UnregisteredSuppliersNotes)
{
    const Columns c = NoteColumns(Supplier::Unregistered);
    ASSERT_EQ(c.headings.size(), 20);
    EXPECT_EQ(c.headings.at(3), QStringLiteral("Invoice Dt."));
    EXPECT_EQ(c.headings.at(8), QStringLiteral("Note/Refund"));
    EXPECT_EQ(c.alignment, QStringLiteral("lllllllllrrrrrrlrrrr"));
    EXPECT_EQ(NoteColumn(Supplier::Unregistered, NoteGstin), -1);
    EXPECT_EQ(NoteColumn(Supplier::Unregistered, NoteRefund), 8);
    EXPECT_EQ(NoteColumn(Supplier::Unregistered, NoteItcCess), 19);
    const Result r = NotesLoad(gCompanyDb, january(), Supplier::Unregistered);
    ASSERT_EQ(r.rows.size(), 1);
    // A note to a supplier without a GSTIN undoes no credit: his bill gave none.
    EXPECT_EQ(r.rows.at(0), QStringList({"12", "DN-12", "12-Jan-2025", "", "N", "D", "7-Others", "Intrastate",
                                         "-1012.50", "12.5", "-900", "-112.5", "0", "0", "0", "Ineligible", "0",
                                         "0", "0", "0"}));
    EXPECT_EQ(r.totals, QStringList({"-1012.50", "-900.00", "-112.50", "0.00", "0.00", "0.00", "0.00"}));
}

// A note's row is called eligible exactly when its tax is claimed: the
// credit cells of the rows called eligible, over both lists, are the credit
// the statement counts for the month (table 4(A)), and no row called
// ineligible carries any. The registered suppliers' notes are eligible, the
// note to the supplier without a GSTIN is not.
TEST_F(Gstr2NotesTest, WhatARowCallsEligibleIsWhatTheStatementCounts)
{
    double claimed[4] = {0, 0, 0, 0};  // IGST, SGST, CGST, cess
    for (Supplier supplier : {Supplier::Registered, Supplier::Unregistered}) {
        const int eligibility = NoteColumn(supplier, NoteEligibility);
        const int cells[4] = {NoteColumn(supplier, NoteItcIgst), NoteColumn(supplier, NoteItcSgst),
                              NoteColumn(supplier, NoteItcCgst), NoteColumn(supplier, NoteItcCess)};
        for (const QStringList &r : NotesLoad(gCompanyDb, january(), supplier).rows) {
            const bool eligible = supplier == Supplier::Registered;
            EXPECT_EQ(r.at(eligibility), eligible ? QStringLiteral("Inputs") : QStringLiteral("Ineligible"))
                << r.join(QLatin1Char('|')).toStdString();
            for (int i = 0; i < 4; ++i) {
                claimed[i] += Val(r.at(cells[i]));
                if (!eligible)
                    EXPECT_EQ(Val(r.at(cells[i])), 0);
            }
        }
    }
    // Purchases of the month carry no tax here: the notes are all the credit.
    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2025, 1, 1), QDate(2025, 1, 31));
    EXPECT_DOUBLE_EQ(claimed[0], -117.5);
    EXPECT_DOUBLE_EQ(f.itcAllKinds.igst, claimed[0]);
    EXPECT_DOUBLE_EQ(f.itcAllOther.igst, claimed[0]);
    EXPECT_DOUBLE_EQ(f.itcAllOther.sgst, claimed[1]);
    EXPECT_DOUBLE_EQ(f.itcAllOther.cgst, claimed[2]);
    EXPECT_DOUBLE_EQ(f.itcAllOther.cess, claimed[3]);
}

// ---- Nil rated ----

TEST_F(Gstr2SectionsTest, NilRatedCellsByRegionRegistrationAndKind)
{
    struct Line {
        const char *kind, *region, *credit, *zero;
        double rate, taxable;
        const char *date;
    } lines[] = {
        {"Purchase", "Central", "N", "Exempt", 0, 700, "2025-01-01"},
        {"Purchase", "Local", "Y", "Exempt", 0, 300, "2025-01-31"},
        {"Purchase", "Local", "N", "Non GST", 0, 100, "2025-01-15"},
        {"Purchase", "Local", "N", "Non GST", 0, 50.25, "2025-01-16"},
        {"Purchase", "Central", "Y", "Nil Rated", 0, 1234567.5, "2025-01-16"},
        // An expense voucher is a bill as a purchase is; a row without a
        // party mark (older books) is a registered supplier's.
        {"Exp. Voucher", "Local", "Y", "Exempt", 0, 11, "2025-01-16"},
        {"Exp. Voucher", "Local", "N", "Non GST", 0, 4, "2025-01-16"},
        {"Purchase", "Local", nullptr, "Exempt", 0, 9, "2025-01-17"},
        // Counted nowhere.
        {"Purchase", "Central", "Y", "Nil Rated", 5, 11, "2025-01-16"},
        {"Purchase", "Local", "Y", "Zero Rated", 0, 11, "2025-01-16"},
        {"Purchase", "Local", "Y", "", 0, 11, "2025-01-16"},
        {"Purchase Return", "Local", "Y", "Exempt", 0, -11, "2025-01-16"},
        {"Debit Note", "Local", "Y", "Exempt", 0, -11, "2025-01-16"},
        {"Sale", "Local", "Y", "Exempt", 0, 11, "2025-01-16"},
        {"Purchase", "Local", "Y", "Exempt", 0, 11, "2025-02-01"},
        {"Purchase", "Local", "Y", "Exempt", 0, 11, "2024-12-31"},
    };
    for (const Line &l : lines)
        row({{"VoucherID", 1}, {"TransactionType", l.kind}, {"Region", l.region},
             {"InputTaxCredit", l.credit ? QVariant(QString::fromLatin1(l.credit)) : QVariant()}, {"ZeroTaxType", l.zero},
             {"TaxPercentage", l.rate}, {"TaxableAmt", l.taxable}, {"EntryDate", l.date}});
    row({{"VoucherID", 1}, {"TransactionType", "Purchase"}, {"Region", "Local"}, {"InputTaxCredit", "Y"},
         {"ZeroTaxType", "Exempt"}, {"TaxableAmt", 11.0}});  // no rate stored
    const Rows expected = {
        {"Inter-State supplies to registered persons", "1234567.50", "0.00", "0.00"},
        {"Intra-State supplies to registered persons", "0.00", "320.00", "0.00"},
        {"Inter-State supplies to unregistered persons", "0.00", "700.00", "0.00"},
        {"Intra-State supplies to unregistered persons", "0.00", "0.00", "154.25"},
    };
    EXPECT_EQ(NilLoad(gCompanyDb, january()), expected);
    const Rows empty = NilLoad(gCompanyDb, {QDate(2025, 3, 1), QDate(2025, 3, 31)});
    ASSERT_EQ(empty.size(), 4);
    for (const QStringList &r : empty)
        EXPECT_EQ(r.mid(1), QStringList({"0.00", "0.00", "0.00"}));
}

// ---- Purchase HSN summary ----

class Gstr2HsnTest : public Gstr2SectionsTest {
protected:
    void SetUp() override
    {
        Gstr2SectionsTest::SetUp();
        for (const char *table : {"Items", "ItemGroup", "Unit", "Inventory"})
            gCompanyDb.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        Insert(gCompanyDb, "ItemGroup", {{"ItemGroupID", 1}, {"ItemGroupName", "Shirts, Cotton"}});
        Insert(gCompanyDb, "ItemGroup", {{"ItemGroupID", 2}, {"ItemGroupName", "Zari"}});
        Insert(gCompanyDb, "ItemGroup", {{"ItemGroupID", 3}, {"ItemGroupName", "Buttons"}});
        Insert(gCompanyDb, "ItemGroup", {{"ItemGroupID", 4}, {"ItemGroupName", "Loose"}});
        Insert(gCompanyDb, "Unit", {{"UnitID", 1}, {"UnitName", "Pcs"}, {"OT1", "PCS-PIECES"}});
        Insert(gCompanyDb, "Unit", {{"UnitID", 2}, {"UnitName", "Mtr"}, {"OT1", ""}});
        Insert(gCompanyDb, "Items", {{"ItemID", 1}, {"HSNCode", "6205"}, {"ItemGroupID", 1}, {"PrimaryUnitName", "Pcs"}});
        // A code in two groups takes the first name alphabetically; a unit without a code gives none.
        Insert(gCompanyDb, "Items", {{"ItemID", 2}, {"HSNCode", "ab12"}, {"ItemGroupID", 2}, {"PrimaryUnitName", "Mtr"}});
        Insert(gCompanyDb, "Items", {{"ItemID", 3}, {"HSNCode", "AB12"}, {"ItemGroupID", 3}, {"PrimaryUnitName", "Mtr"}});
        Insert(gCompanyDb, "Items", {{"ItemID", 4}, {"ItemGroupID", 4}, {"PrimaryUnitName", "Pcs"}});
        // Like patterns are not patterns here.
        Insert(gCompanyDb, "Items", {{"ItemID", 5}, {"HSNCode", "62%"}, {"ItemGroupID", 2}, {"PrimaryUnitName", "Pcs"}});
        struct Line {
            const char *code, *kind, *date;
            double qty;
        } lines[] = {{"6205", "Purchase", "2025-01-05", 10},   {"6205", "Purchase", "2025-01-06", 2.5},
                     {"6205", "Sale", "2025-01-06", 100},      {"6205", "Purchase", "2025-02-06", 100},
                     {"AB12", "Purchase", "2025-01-07", 4},    {nullptr, "Purchase", "2025-01-07", 1},
                     {"", "Purchase", "2025-01-08", 2},        {"6205", "Stock Receive", "2025-01-08", 100}};
        for (const Line &l : lines)
            Insert(gCompanyDb, "Inventory",
                   {{"VoucherID", 1}, {"HSNCode", l.code ? QVariant(QString::fromLatin1(l.code)) : QVariant()},
                    {"TransactionType", l.kind}, {"EntryDate", l.date}, {"MarketFeesRate", l.qty}});
        struct Tax {
            const char *code, *kind;
            double taxable, igst, cgst, sgst, cess;
        } taxes[] = {
            {"6205", "Purchase", 1000, 0, 25, 25, 0},
            {"6205", "Purchase Return", -200, 0, -5, -5, 0},
            {"6205", "Sale", 5000, 0, 125, 125, 0},
            {"9999", "Exp. Voucher", 1234.5, 0, 0, 0, 0},
            {"R1", "Debit Note", -300, -54, 0, 0, -1.5},
            {"ab12", "Purchase", 100, 0, 6, 6, 0},
            {"AB12", "DEBIT-NOTE", -10, 0, -0.6, -0.6, 0},
            {nullptr, "Purchase", 100, 12, 0, 0, 0},
            {"", "Purchase", 50, 6, 0, 0, 0},
        };
        for (const Tax &t : taxes)
            row({{"VoucherID", 1}, {"HSNCode", t.code ? QVariant(QString::fromLatin1(t.code)) : QVariant()},
                 {"TransactionType", t.kind}, {"TaxableAmt", t.taxable}, {"IGSTAmount", t.igst},
                 {"CGSTAmount", t.cgst}, {"SGSTAmount", t.sgst}, {"AdditionalTaxAmount", t.cess}});
    }
};

TEST_F(Gstr2HsnTest, OneRowPerCodeWithNamesQuantitiesAndSums)
{
    const Result r = HsnLoad(gCompanyDb, january());
    const Rows expected = {
        {"", "Loose", "PCS-PIECES", "3", "168.00", "150.00", "18.00", "0.00", "0.00", "0.00"},
        {"6205", "Shirts, Cotton", "PCS-PIECES", "12.5", "840.00", "800.00", "0.00", "20.00", "20.00", "0.00"},
        {"9999", "General", "UNT-UNITS", "0", "1234.50", "1234.50", "0.00", "0.00", "0.00", "0.00"},
        {"AB12", "Buttons", "UNT-UNITS", "4", "100.80", "90.00", "0.00", "5.40", "5.40", "0.00"},
        {"R1", "General", "UNT-UNITS", "0", "-355.50", "-300.00", "-54.00", "0.00", "0.00", "-1.50"},
    };
    ASSERT_EQ(r.rows.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(r.rows.at(i), expected.at(i)) << r.rows.at(i).join('|').toStdString();
    EXPECT_EQ(r.totals, QStringList({"19.5", "1974.5", "-36", "25.4", "25.4", "-1.5", "13.3"}));
    const Result none = HsnLoad(gCompanyDb, {QDate(2025, 3, 1), QDate(2025, 3, 31)});
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(none.totals, QStringList({"0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(Gstr2HsnTest, PortalFileQuotesOnlyWhatNeedsIt)
{
    Clock::setNow(QDateTime(QDate(2025, 12, 16), QTime(14, 5, 9)));
    const Result r = HsnLoad(gCompanyDb, january());
    const QString path =
        SectionFiles::WriteCsv(QStringLiteral("hsn"), HsnSummaries::HsnCsvHeadings(), HsnSummaries::HsnCsvRows(r.rows));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("hsn1612140509.csv"));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(ProgramFolder::path(QStringLiteral("gst returns"))).absoluteFilePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("HSN,Description,UQC,Total Quantity,Total Value,Taxable Value,Integrated Tax Amount,"
                                      "Central Tax Amount,State/UT Tax Amount,Cess Amount\r\n"
                                      ",Loose,PCS-PIECES,3,168,150,18,0,0,0\r\n"
                                      "6205,\"Shirts, Cotton\",PCS-PIECES,12.5,840,800,0,20,20,0\r\n"
                                      "9999,General,UNT-UNITS,0,1234.5,1234.5,0,0,0,0\r\n"
                                      "AB12,Buttons,UNT-UNITS,4,100.8,90,0,5.4,5.4,0\r\n"
                                      "R1,General,UNT-UNITS,0,-355.5,-300,-54,0,0,-1.5\r\n"));
}

}  // namespace

}  // namespace gstr2_sections_test
