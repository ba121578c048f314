// The annual return GSTR-9: table 4 rows A and B against the books, the
// labelled tables 5 and 6, the HSN tables with their units and quantities,
// the workbook read back with its name, and the window's tabs.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "Gstr3bFixture.h"
#include "app/MenuTable.h"
#include "app/WindowCommands.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/XlsxReader.h"
#include "gst/Gstr3bFigures.h"
#include "gst/Gstr9.h"
#include "gst/ReturnFiles.h"
#include "gst/frmGSTR9.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace gstr9_test {

using namespace gstr3b_fixture;

const QDate kFrom(2024, 4, 1), kTo(2025, 3, 31);

class Gstr9Test : public Gstr3bBooks {
protected:
    void SetUp() override
    {
        Gstr3bBooks::SetUp();
        if (HasFatalFailure())
            return;
        useYear(2024);
        gCompanyGSTIN.clear();
        gCompanyDb.exec("INSERT INTO Unit (UnitID, UnitName, OT1) VALUES (1, 'Pcs', 'PCS-PIECES'), (2, 'Mtr', '')");
        gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, HSNCode, PrimaryUnitName) VALUES "
                        "(1, 'Shirt', '6205', 'Pcs'), (2, 'Cloth', '5208', 'Mtr')");
    }
    void TearDown() override
    {
        Windows::CloseAll();
        Gstr3bBooks::TearDown();
    }
    // A VAT row with its code and rate, and (with qty) its Inventory line.
    void line(const char *kind, const QVariant &hsn, double rate, const QDate &d, double taxable, double igst,
              double qty = 0, double cess = 0)
    {
        const qint64 id = ++m_id;
        gCompanyDb.exec("INSERT INTO VAT (VoucherID, TransactionType, EntryDate, HSNCode, IGSTPercentage, TaxableAmt, "
                        "IGSTAmount, CGSTAmount, SGSTAmount, AdditionalTaxAmount, SpecialCessAmt, InputTaxCredit, "
                        "TaxSystem) VALUES (?,?,?,?,?,?,?,0,0,?,1.5,'Y','GST')",
                        {id, QString::fromLatin1(kind), DbValue::isoDate(d), hsn, rate, taxable, igst, cess});
        if (qty)
            gCompanyDb.exec("INSERT INTO Inventory (VoucherID, TransactionType, EntryDate, HSNCode, IGSTPercentage, Qty) "
                            "VALUES (?,?,?,?,?,?)",
                            {id, QString::fromLatin1(kind), DbValue::isoDate(d), hsn, rate, qty});
    }
    qint64 m_id = 800000;
};

TEST_F(Gstr9Test, Table4RowsAandB)
{
    Gstr9::Rows t = Gstr9::Table4(gCompanyDb, kFrom, kTo);
    ASSERT_EQ(t.size(), 14);
    EXPECT_EQ(t[0].mid(0, 2), (QStringList{"A", "Supplies made to un-regstered persons (B2C)"}));
    // The rows the books decide show 0.00; the others stay empty.
    for (int r = 0; r < 14; ++r)
        EXPECT_EQ(t[r].mid(2), QStringList(5, QString::fromLatin1(QByteArray("ABGHIJMN").contains(t[r][0].toLatin1())
                                                                      ? "0.00"
                                                                      : "")))
            << r;
    EXPECT_EQ(t[13][0], "N");

    const QDate d(2024, 7, 1);
    // Only returns to unregistered buyers: A negative, B zero.
    vatRow("Sale Return", "", "Taxable", "Local", d, {-1000, 0, -90, -90, -5, 0}, "N");
    vatRow("CREDIT-NOTE", "", "Taxable", "Central", d, {-200, -36}, "N");
    vatRow("Credit.Note", "", "Taxable", "Central", d, {-999, -99}, "N");  // counted, as GSTR-1 counts it
    vatRow("Sale", "", "Taxable", "Local", d, {777, 0, 1, 1}, "");         // neither row
    vatRow("Sale", "", "Taxable", "Local", d, {888, 0, 1, 1}, QString());
    gCompanyDb.exec("UPDATE VAT SET InputTaxCredit = NULL WHERE TaxableAmt = 888");
    t = Gstr9::Table4(gCompanyDb, kFrom, kTo);
    EXPECT_EQ(t[0].mid(2), (QStringList{"-2199.00", "-90.00", "-90.00", "-135.00", "-5.00"}));
    EXPECT_EQ(t[1].mid(2), QStringList(5, "0.00"));
    // Registered sales with cess and special cess.
    vatRow("Sale", "", "Taxable", "Local", d, {5000, 0, 450, 450, 10, 2.5}, "Y");
    t = Gstr9::Table4(gCompanyDb, kFrom, kTo);
    EXPECT_EQ(t[1].mid(2), (QStringList{"5000.00", "450.00", "450.00", "0.00", "12.50"}));
    // Outside the period: nothing.
    EXPECT_EQ(Gstr9::Table4(gCompanyDb, QDate(2024, 8, 1), kTo)[1].mid(2), QStringList(5, "0.00"));
}

// Table 4 as the return defines its rows: supplies to registered buyers
// before their notes (B), the credit notes issued to them in I, those to
// unregistered buyers net of theirs (A), and the sub-totals H = A to G,
// M = J + K - I - L and N = H + M; the workbook holds the same rows.
TEST_F(Gstr9Test, Table4KeepsTheNotesToRegisteredBuyersApartAndSumsItsSubTotals)
{
    const QDate d(2024, 9, 10);
    // Registered: 11,000 sold, a credit note of 1,000 (GSTR-1: B2B 11,000, CDNR 1,000).
    vatRow("Sale", "", "Taxable", "Local", d, {11000, 0, 990, 990, 0, 0}, "Y");
    vatRow("Credit Note", "", "Taxable", "Local", d, {-1000, 0, -90, -90, 0, 0}, "Y");
    // Unregistered: 5,000 sold inter-state, a return of 400.
    vatRow("Sale", "", "Taxable", "Central", d, {5000, 600, 0, 0, 20, 0}, "N");
    vatRow("Sale Return", "", "Taxable", "Central", d, {-400, -48, 0, 0, 0, 0}, "N");
    const Gstr9::Rows t = Gstr9::Table4(gCompanyDb, kFrom, kTo);
    struct Row {
        int row;
        const char *section;
        QStringList figures;  // taxable, central, state, integrated, cess
    };
    const Row rows[] = {
        {0, "A", {"4600.00", "0.00", "0.00", "552.00", "20.00"}},
        {1, "B", {"11000.00", "990.00", "990.00", "0.00", "0.00"}},
        {6, "G", QStringList(5, "0.00")},
        {7, "H", {"15600.00", "990.00", "990.00", "552.00", "20.00"}},
        {8, "I", {"1000.00", "90.00", "90.00", "0.00", "0.00"}},
        {9, "J", QStringList(5, "0.00")},
        {10, "K", QStringList(5, QString())},
        {12, "M", {"-1000.00", "-90.00", "-90.00", "0.00", "0.00"}},
        {13, "N", {"14600.00", "900.00", "900.00", "552.00", "20.00"}},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(t[r.row][0], QString::fromLatin1(r.section));
        EXPECT_EQ(t[r.row].mid(2), r.figures) << r.section;
    }
    const QString path = home() + "/gstr9-table4.xlsx";
    Gstr9::WriteWorkbook(path, t, {}, {});
    XlsxReader four(path, "4 Outward");
    for (const Row &r : rows)
        for (int c = 0; c < 5; ++c) {
            const XlsxCell cell = four.cell(7 + r.row, 6 + c);
            if (r.figures[c].isEmpty())
                EXPECT_TRUE(cell.isEmpty()) << r.section << c;
            else
                EXPECT_DOUBLE_EQ(cell.number, r.figures[c].toDouble()) << r.section << c;
        }
}

// Row G holds the year's inward supplies under reverse charge as GSTR-3B's
// 3.1(d) counts them, and H and N take them in: the tax the shop pays on them
// is payable with the tax on its supplies. By hand, with a sale of 3,00,000 @
// 5 % (CGST = SGST 7,500) beside the bill OT-3 of 2,000 @ 5 % under reverse
// charge (50 + 50): G 2,000 / 50 / 50; H 3,02,000 / 7,550 / 7,550; N the same
// (no notes). A purchase from a registered supplier is none of G.
TEST_F(Gstr9Test, Table4RowGHoldsTheReverseChargePurchasesThatGstr3bCounts)
{
    const QDate d(2024, 11, 5);
    vatRow("Sale", "", "Taxable", "Local", d, {300000, 0, 7500, 7500, 0, 0}, "N");
    vatRow("Purchase", "", "Unregistered Dealer", "Local", d, {2000, 0, 50, 50, 0, 0}, "N");
    vatRow("Purchase", "", "Taxable", "Local", d, {10000, 0, 250, 250, 0, 0}, "Y");
    const Gstr3b::Sums rev = Gstr3b::Gstr3bFigures(gCompanyDb, kFrom, kTo).isupRev;
    EXPECT_DOUBLE_EQ(rev.taxable, 2000);
    const Gstr9::Rows t = Gstr9::Table4(gCompanyDb, kFrom, kTo);
    const struct {
        int row;
        const char *section;
        QStringList figures;  // taxable, central, state, integrated, cess
    } rows[] = {
        {0, "A", {"300000.00", "7500.00", "7500.00", "0.00", "0.00"}},
        {6, "G", {"2000.00", "50.00", "50.00", "0.00", "0.00"}},
        {7, "H", {"302000.00", "7550.00", "7550.00", "0.00", "0.00"}},
        {13, "N", {"302000.00", "7550.00", "7550.00", "0.00", "0.00"}},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(t[r.row][0], QString::fromLatin1(r.section));
        EXPECT_EQ(t[r.row].mid(2), r.figures) << r.section;
    }
    // The workbook follows the window: it is written from these rows.
    const QString path = home() + "/gstr9-rcm.xlsx";
    Gstr9::WriteWorkbook(path, t, {}, {});
    XlsxReader four(path, "4 Outward");
    EXPECT_DOUBLE_EQ(four.cell(7 + 6, 6).number, 2000);
    EXPECT_DOUBLE_EQ(four.cell(7 + 13, 7).number, 7550);
}

// Table 4 reads the sections GSTR-1 files: a note against a B2C large bill
// is filed in CDNUR, so it stands in I, not netted into A, and a note stored
// as "Credit.Note" (which GSTR-1 files) counts in I, M and N. By hand:
// A = 2,000 (B2C small) + 1,20,000 (B2C large) and their tax; B = 11,000;
// I = 1,000 + 500 (CDNR) + 10,000 (CDNUR) = 11,500, CGST and SGST 90 + 45,
// IGST 1,200; N = 1,33,000 - 11,500 = 1,21,500.
TEST_F(Gstr9Test, Table4ReadsTheSectionsGstr1Files)
{
    const QDate d(2024, 12, 8);
    vatRow("Sale", "", "Taxable", "Local", d, {11000, 0, 990, 990, 0, 0}, "Y");
    vatRow("Credit Note", "", "Taxable", "Local", d, {-1000, 0, -90, -90, 0, 0}, "Y");
    vatRow("Credit.Note", "", "Taxable", "Local", d, {-500, 0, -45, -45, 0, 0}, "Y");
    vatRow("Sale", "", "Taxable", "Local", d, {2000, 0, 50, 50, 0, 0}, "N");
    // The B2C large bill GS/7 of 1,34,400 and the credit note against it.
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate, PurchaseBillNo) VALUES "
                    "(900001, 'Sale', '2024-12-08', 'GS/7'), (900002, 'Credit Note', '2024-12-20', 'CN/1')");
    gCompanyDb.exec("UPDATE Voucher SET OriginalInvoiceNo = 'GS/7', OriginalInvoiceDate = '2024-12-08' "
                    "WHERE VoucherID = 900002");
    for (const auto &[id, kind, date, bill, total, taxable, igst] :
         {std::tuple{900001, "Sale", "2024-12-08", "GS/7", 134400.0, 120000.0, 14400.0},
          std::tuple{900002, "Credit Note", "2024-12-20", "CN/1", -11200.0, -10000.0, -1200.0}})
        gCompanyDb.exec("INSERT INTO VAT (VoucherID, TransactionType, EntryDate, PurchaseBillNo, TotalAmount, Region, "
                        "StateCode, InputTaxCredit, TaxSystem, IGSTPercentage, TaxableAmt, IGSTAmount, CGSTAmount, "
                        "SGSTAmount) VALUES (?,?,?,?,?,'Central','29','N','GST',12,?,?,0,0)",
                        {id, QString::fromLatin1(kind), QString::fromLatin1(date), QString::fromLatin1(bill), total,
                         taxable, igst});
    const Gstr9::Rows t = Gstr9::Table4(gCompanyDb, kFrom, kTo);
    const struct {
        int row;
        QStringList figures;  // taxable, central, state, integrated, cess
    } rows[] = {
        {0, {"122000.00", "50.00", "50.00", "14400.00", "0.00"}},
        {1, {"11000.00", "990.00", "990.00", "0.00", "0.00"}},
        {7, {"133000.00", "1040.00", "1040.00", "14400.00", "0.00"}},
        {8, {"11500.00", "135.00", "135.00", "1200.00", "0.00"}},
        {12, {"-11500.00", "-135.00", "-135.00", "-1200.00", "0.00"}},
        {13, {"121500.00", "905.00", "905.00", "13200.00", "0.00"}},
    };
    for (const auto &r : rows)
        EXPECT_EQ(t[r.row].mid(2), r.figures) << t[r.row][0].toStdString();
}

TEST_F(Gstr9Test, Tables5And6AreLabelled)
{
    const Gstr9::Rows t5 = Gstr9::Table5(), t6 = Gstr9::Table6();
    ASSERT_EQ(t5.size(), 14);
    ASSERT_EQ(t6.size(), 22);
    EXPECT_EQ(t5[6][1], "Sub Total (A to F above)\"");
    EXPECT_EQ(t6[1][2], "Inputs");
    EXPECT_EQ(t6[2][0], "");
    EXPECT_EQ(t6[2][2], "Capital Goods");
    EXPECT_EQ(t6[21][0], "O");
    for (const auto &r : t5)
        EXPECT_EQ(r.mid(2), QStringList(5, QString()));
}

TEST_F(Gstr9Test, HsnTables)
{
    const QDate d(2024, 6, 1);
    line("Sale", "6205", 12, d, 1000, 120, 3);
    line("Sale", "6205", 5, d, 400, 20, 2);
    line("Sale", "6205", 5, d, 600, 30, 3);  // an order of 2 and 3 pieces: 5
    line("Sale", "5208", 5, d, 300, 15);     // no lines: "0"
    line("Sale Return", "9999", 18, d, -500, -90, 4);
    line("Credit.Note", QVariant(), 0, d, 100, 0);
    line("Sale", "6205", 12, QDate(2025, 6, 1), 1, 1, 100);  // outside the period
    line("Purchase", "6205", 5, d, 700, 35, 7, 2);
    line("DEBIT-NOTE", "6205", 5, d, -50, -2);
    line("Exp. Voucher", "6205", 5, d, 60, 3);
    const Gstr9::Rows out = Gstr9::HsnTable(gCompanyDb, Gstr9::Hsn::Outward, kFrom, kTo);
    ASSERT_EQ(out.size(), 5);
    EXPECT_EQ(out[0], (QStringList{"", "General", "UNT-UNITS", "0", "100.00", "No", "0", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(out[1], (QStringList{"5208", "General", "UNT-UNITS", "0", "300.00", "No", "5", "15.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(out[2], (QStringList{"6205", "General", "PCS-PIECES", "5", "1000.00", "No", "5", "50.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(out[3], (QStringList{"6205", "General", "PCS-PIECES", "3", "1000.00", "No", "12", "120.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(out[4], (QStringList{"9999", "General", "UNT-UNITS", "", "-500.00", "No", "18", "-90.00", "0.00", "0.00", "0.00"}));
    const Gstr9::Rows in = Gstr9::HsnTable(gCompanyDb, Gstr9::Hsn::Inward, kFrom, kTo);
    ASSERT_EQ(in.size(), 1);
    // Cess without the special cess; the debit note spelled apart and expense vouchers are not counted.
    EXPECT_EQ(in[0], (QStringList{"6205", "General", "PCS-PIECES", "7", "700.00", "No", "5", "35.00", "0.00", "0.00", "2.00"}));
    EXPECT_TRUE(Gstr9::HsnTable(gCompanyDb, Gstr9::Hsn::Inward, QDate(2024, 4, 1), QDate(2024, 4, 30)).isEmpty());
}

TEST_F(Gstr9Test, WorkbookAndNames)
{
    const QDate d(2024, 6, 1);
    vatRow("Sale", "", "Taxable", "Local", d, {5000, 0, 450, 450, 10}, "Y");
    gCompanyDb.exec("UPDATE VAT SET HSNCode = '6000', IGSTPercentage = 5");
    for (int i = 0; i < 25; ++i)
        line("Sale", QStringLiteral("%1").arg(6000 + i).toLatin1().constData(), 5, d, 100 + i, 5, 1);
    const Gstr9::Rows t4 = Gstr9::Table4(gCompanyDb, kFrom, kTo);
    const Gstr9::Rows out = Gstr9::HsnTable(gCompanyDb, Gstr9::Hsn::Outward, kFrom, kTo);
    const QString path = home() + "/gstr9.xlsx";
    Gstr9::WriteWorkbook(path, t4, Gstr9::HsnTable(gCompanyDb, Gstr9::Hsn::Inward, kFrom, kTo), out);
    XlsxReader four(path, "4 Outward");
    EXPECT_EQ(four.cell(8, 6).number, 5000 + 100 * 25 + 300);  // B: the sales and the HSN lines are registered
    EXPECT_EQ(four.cell(8, 10).number, 10 + 1.5 * 25);
    EXPECT_EQ(four.cell(7, 6).kind, XlsxCell::Kind::Number);
    EXPECT_EQ(four.cell(7, 6).number, 0);
    // The sheet reads by itself: the return, the table, the headings of the
    // window's columns and each row's letter and nature.
    EXPECT_EQ(four.text(1, 2), "GSTR-9 Annual Return");
    EXPECT_EQ(four.text(3, 2), "4. Outward supplies on which tax is payable");
    const QStringList headings{"Section", "Nature of Supplies", "", "", "Taxable Amt", "Central Tax", "State Tax",
                               "Integrated Tax", "Cess"};
    for (int c = 0; c < headings.size(); ++c)
        EXPECT_EQ(four.text(6, 2 + c), headings[c]) << c;
    for (int r = 0; r < 14; ++r) {
        EXPECT_EQ(four.text(7 + r, 2), t4[r][0]) << r;
        EXPECT_EQ(four.text(7 + r, 3), t4[r][1]) << r;
    }
    EXPECT_EQ(four.text(20, 3), "Supplies and advances on which tax is to be paid (H+M) above");
    XlsxReader hsn(path, "17 HSN Outward");
    EXPECT_EQ(hsn.text(6, 2), "6000");
    EXPECT_EQ(hsn.text(30, 2), "6024");
    EXPECT_EQ(hsn.cell(30, 6).number, 124);
    EXPECT_EQ(hsn.text(30, 13), "Add");
    EXPECT_EQ(hsn.text(6, 4), "UNT-UNITS");
    EXPECT_TRUE(hsn.cell(31, 2).isEmpty());
    EXPECT_EQ(hsn.text(3, 2), "17. HSN summary of outward supplies");
    EXPECT_EQ(hsn.text(5, 2), "HSN Code");
    EXPECT_EQ(hsn.text(5, 6), "Taxable Amt");
    EXPECT_EQ(hsn.text(5, 12), "Cess");
    XlsxReader inward(path, "18 HSN Inward");
    EXPECT_TRUE(inward.cell(6, 2).isEmpty());
    EXPECT_EQ(inward.text(3, 2), "18. HSN summary of inward supplies");
    EXPECT_EQ(inward.text(5, 4), "UQC");

    struct Case {
        const char *gstin, *company;
        QDate from, to;
        const char *name;
    };
    const Case cases[] = {
        // A year's span reads with both its years, not as the March it starts in.
        {"27AAACT1234A1Z1", "Test Tailors", QDate(2023, 4, 1), QDate(2024, 3, 31),
         "GSTR9_27AAACT1234A1Z1_Test Tailors_Apr-2023 To Mar-2024.xlsx"},
        {"27AAACT1234A1Z1", "Test Tailors", QDate(2026, 4, 1), QDate(2027, 3, 31),
         "GSTR9_27AAACT1234A1Z1_Test Tailors_Apr-2026 To Mar-2027.xlsx"},
        {"27AAACT1234A1Z1", "Test Tailors", QDate(2026, 12, 1), QDate(2027, 1, 31),
         "GSTR9_27AAACT1234A1Z1_Test Tailors_Dec-2026 To Jan-2027.xlsx"},
        {"27AAACT1234A1Z1", "Test Tailors", QDate(2026, 4, 1), QDate(2026, 6, 30),
         "GSTR9_27AAACT1234A1Z1_Test Tailors_Apr To Jun-2026.xlsx"},
        {"27AAACT1234A1Z1", "Test Tailors", QDate(2023, 4, 1), QDate(2023, 4, 30),
         "GSTR9_27AAACT1234A1Z1_Test Tailors_Apr-2023.xlsx"},
        {"27AAACT1234A1Z1", "A/B Stores", QDate(2023, 4, 1), QDate(2023, 4, 30), "GSTR9_27AAACT1234A1Z1_AB Stores_Apr-2023.xlsx"},
        {"27AAACT1234A1Z1", "..\\x", QDate(2023, 4, 1), QDate(2023, 4, 30), "GSTR9_27AAACT1234A1Z1_x_Apr-2023.xlsx"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Gstr9::ExportName(c.gstin, QString::fromUtf8(c.company), c.from, c.to), QString::fromUtf8(c.name));
}

TEST_F(Gstr9Test, WindowTabsOkAndExport)
{
    post("Sale", "Local Dealer", "GST Sale", Taxable, {1000, 0, 90, 90}, QDate(2024, 6, 1));
    line("Sale", "6205", 5, QDate(2024, 6, 2), 400, 20, 2);
    line("Purchase", "5208", 5, QDate(2024, 6, 2), 300, 15, 9);
    const MenuTable::Entry *m = MenuTable::Find(QStringLiteral("mnuGST(16)"));
    ASSERT_TRUE(m);
    auto *w = qobject_cast<frmGSTR9 *>(
        WindowCommands::Open({QString::fromLatin1(m->window), m->front, QString::fromLatin1(m->writes)}));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "GSTR-9");
    EXPECT_EQ(w->grids[0]->ItemCount(), 0);
    w->period->dtpFromDate->setDate(kFrom);
    w->period->dtpToDate->setDate(kTo);
    // OK right after opening loads table 4.
    w->cmdOK->click();
    EXPECT_EQ(w->grids[0]->ItemCount(), 14);
    EXPECT_EQ(w->grids[0]->CellText(1, 2), "1400.00");
    SaveWindowPng(w, "gstr9_tab1");
    const char *names[5] = {"gstr9_tab1", "gstr9_tab2", "gstr9_tab3", "gstr9_tab4", "gstr9_tab5"};
    const int rows[5] = {14, 14, 0, 1, 2};  // outward: the voucher's 6203 and the line's 6205
    for (int t = 1; t < 5; ++t) {
        w->cmdTab[t]->click();
        EXPECT_EQ(int(w->selected()), t);
        EXPECT_EQ(w->grids[t]->ItemCount(), rows[t]) << t;
        SaveWindowPng(w, names[t]);
    }
    // Table 6 waits for OK; a second click keeps one set of rows.
    w->cmdTab[2]->click();
    w->cmdOK->click();
    EXPECT_EQ(w->grids[2]->ItemCount(), 22);
    SaveWindowPng(w, "gstr9_tab3_loaded");
    w->cmdTab[4]->click();
    w->cmdTab[4]->click();
    EXPECT_EQ(w->grids[4]->ItemCount(), 2);
    EXPECT_EQ(w->grids[4]->CellText(1, 3), "2");

    // The export loads every table for the pickers' period.
    w->cmdTab[0]->click();
    w->period->dtpFromDate->setDate(QDate(2024, 6, 1));
    w->period->dtpToDate->setDate(QDate(2024, 6, 30));
    // No return file without the company's GSTIN: a message, no file.
    MsgBox::History().clear();
    EXPECT_TRUE(w->cmdExport_Click().isEmpty());
    EXPECT_TRUE(MsgBox::LastText().contains("no GSTIN")) << MsgBox::LastText().toStdString();
    gCompanyGSTIN = QStringLiteral("27AAACT1234A1Z1");
    const QString path = w->cmdExport_Click();
    // Into the period's folder of the return files, named to the user.
    const QString folder = ReturnFiles::PeriodFolder(home(), gCompanyNameText, gFYCode, QDate(2024, 6, 30));
    EXPECT_EQ(path, folder + "/GSTR9_27AAACT1234A1Z1_Test Tailors_Jun-2024.xlsx");
    EXPECT_EQ(MsgBox::LastText(), ReturnFiles::WrittenText(path));
    EXPECT_EQ(UrlOpener::History().back(), folder);
    XlsxReader r(path, "4 Outward");
    EXPECT_EQ(r.cell(8, 6).number, 1400);
    // An unwritable folder: the error box, no file.
    QDir(home() + "/gst returns").removeRecursively();
    QFile block(home() + "/gst returns");
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    MsgBox::History().clear();
    EXPECT_TRUE(w->cmdExport_Click().isEmpty());
    // The failure's own words, with no "Error 0" above them (a message has no
    // number 0).
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_FALSE(MsgBox::LastText().startsWith("Error 0")) << MsgBox::LastText().toStdString();
    EXPECT_FALSE(MsgBox::LastText().trimmed().isEmpty());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    EXPECT_FALSE(Windows::Find("frmGSTR9"));
}

}  // namespace gstr9_test
