// The GSTR-3B annual summary: the month-by-month figures of each block
// against the books, the workbook read back, and the window with its filing
// status from a local provider.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "Gstr3bFixture.h"
#include "app/MenuTable.h"
#include "app/WindowCommands.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/XlsxReader.h"
#include "gst/Gstr3bAnnual.h"
#include "gst/Gstr3bFigures.h"
#include "gst/frmGSTR3BAnnual.h"

namespace gstr3b_annual_test {

using namespace gstr3b_fixture;

// Each test posts vouchers into the fixture's books, computes the summary and looks figures up by
// their row number in the sheet. The books stand in the financial year from April 2024 unless a
// test calls useYear again, and the company GSTIN has the 15 characters the window asks for.
class Gstr3bAnnualTest : public Gstr3bBooks {
protected:
    void SetUp() override
    {
        Gstr3bBooks::SetUp();
        // A fatal assertion in the base SetUp ends that function alone, so without this check the
        // set-up would go on with unfinished books.
        if (HasFatalFailure())
            return;
        useYear(2024);
        gCompanyGSTIN = QStringLiteral("27AAACT1234A1Z1");
    }
    void TearDown() override
    {
        // Windows go first, so that one left open by a test that stopped early does not outlast
        // the state the base class clears.
        Windows::CloseAll();
        Gstr3bBooks::TearDown();
    }
    // Returns a reference into the summary passed in, so that summary must be a named object that
    // outlives the use. In values, 0 to 11 are April to March and 12 is the year.
    const Gstr3bAnnual::Row &row(const Gstr3bAnnual::Summary &s, int sheetRow)
    {
        for (const auto &r : s.rows)
            if (r.sheetRow == sheetRow)
                return r;
        // Static, so that the reference stays valid after the return. ADD_FAILURE does not stop
        // the test: the caller reads on from this zeroed row with the failure already recorded.
        static Gstr3bAnnual::Row none{};
        ADD_FAILURE() << "no row " << sheetRow;
        return none;
    }
};

TEST_F(Gstr3bAnnualTest, FiguresByMonthAndBlock)
{
    everyKind(QDate(2024, 4, 10));
    everyKind(QDate(2025, 1, 10));
    // The amounts are the taxable value, then IGST, CGST and SGST. The null QVariant is stored in
    // place of a kind to show that such a row is not lost from the block.
    vatRow("Sale", QVariant(), "Taxable", "Local", QDate(2024, 4, 11), {100, 0, 9, 9});
    vatRow("Purchase", "", QVariant(), "Local", QDate(2024, 5, 11), {200, 0, 18, 18});
    const Gstr3bAnnual::Summary s = Gstr3bAnnual::Compute(gCompanyDb);
    // April in the first column, January in the tenth.
    EXPECT_DOUBLE_EQ(row(s, 8).values[0], 15500 + 100);  // a Null zero-tax kind is ordinary taxable
    EXPECT_DOUBLE_EQ(row(s, 8).values[9], 15500);
    EXPECT_DOUBLE_EQ(row(s, 8).values[1], 0);
    // The total of the sale block by hand: 15,500 + 100 in row 8, then 3,000, 1,000 and 450 in the
    // rows below, 20,050 in all.
    EXPECT_DOUBLE_EQ(row(s, 12).values[0], 15500 + 100 + 3000 + 1000 + 450);
    // The year's column: 3,000 from April and 3,000 from January.
    EXPECT_DOUBLE_EQ(row(s, 9).values[12], 6000);
    EXPECT_DOUBLE_EQ(row(s, 16).values[1], 200);  // a Null taxation type is ordinary credit
    EXPECT_DOUBLE_EQ(row(s, 17).values[1], 200);
    EXPECT_DOUBLE_EQ(row(s, 15).values[0], 2100);
    // Reverse-charge tax stands in both tax blocks, an expense voucher's too:
    // the input tax is the month's table 4 credit.
    EXPECT_DOUBLE_EQ(row(s, 28).values[0], 720 - 36 + 135 + 54);
    // Of the 873 in row 28, the 135 and 54 under reverse charge stand here, 189 in all, which is
    // 9% of the 2,100 in row 15.
    EXPECT_DOUBLE_EQ(row(s, 35).values[0], 135 + 54);
    // Each block's total row is the sum of its rows, the months add up to the year.
    for (const auto &[total, first, last] : std::vector<std::tuple<int, int, int>>{{12, 8, 11}, {17, 15, 16}, {24, 20, 23},
                                                                                 {31, 27, 30}, {38, 34, 37}})
        for (int c = 0; c < 13; ++c) {
            // The column loop runs to 12, so the year's column must add up down the block as well
            // as the twelve months.
            double sum = 0;
            for (int r = first; r <= last; ++r)
                sum += row(s, r).values[size_t(c)];
            EXPECT_NEAR(row(s, total).values[size_t(c)], sum, 1e-6) << total << " column " << c;
        }
    // This holds while every voucher has a date. s was computed before the undated sale below is
    // posted; with that sale the year would exceed its months by 50.
    for (const auto &r : s.rows) {
        double months = 0;
        for (int c = 0; c < 12; ++c)
            months += r.values[size_t(c)];
        EXPECT_NEAR(months, r.values[12], 1e-6) << r.sheetRow;
    }
    // A row without a date counts in the year only.
    vatRow("Sale", "", "Taxable", "Local", QDate(), {50});
    // Computed afresh and compared with the earlier s: the year's total grows by 50 while April
    // stays as it was.
    const Gstr3bAnnual::Summary undated = Gstr3bAnnual::Compute(gCompanyDb);
    EXPECT_DOUBLE_EQ(row(undated, 12).values[12], row(s, 12).values[12] + 50);
    EXPECT_DOUBLE_EQ(row(undated, 12).values[0], row(s, 12).values[0]);
}

// The year's input tax and reverse-charge tax are the sums of the months'
// table 4, month by month: December's credit by hand is 720 (a registered
// purchase) + 135 and 54 (a purchase and an expense voucher under reverse
// charge) + 18 (a registered supplier's expense voucher) - 36 (a return) = 891.
TEST_F(Gstr3bAnnualTest, TheYearsTaxIsTheSumOfTheMonthsTables)
{
    // The dates include the last day of the financial year, so a year end cut one day short would
    // lose March's vouchers.
    for (const QDate &d : {QDate(2024, 4, 10), QDate(2024, 12, 5), QDate(2025, 3, 31)})
        everyKind(d);
    post("Exp. Voucher", "Local Dealer", "GST Purchase", Taxable, {200, 0, 18, 18}, QDate(2024, 12, 20));
    const Gstr3bAnnual::Summary s = Gstr3bAnnual::Compute(gCompanyDb);
    EXPECT_DOUBLE_EQ(row(s, 28).values[8], 720 + 135 + 54 + 18 - 36);
    Gstr3b::Figures year;
    for (int m = 0; m < 12; ++m) {
        // Maps the column to its calendar month: m = 8 gives December 2024 (8 + 4 = 12), m = 9
        // gives January 2025 (9 - 8 = 1).
        const QDate first(m < 9 ? 2024 : 2025, m < 9 ? m + 4 : m - 8, 1);
        SCOPED_TRACE(first.toString(Qt::ISODate).toStdString());
        const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, first, first.addMonths(1).addDays(-1));
        for (const auto &[firstRow, sums] : {std::pair{27, f.itcAllKinds}, std::pair{34, f.itcReverseCharge}}) {
            // The order must follow the sheet's rows: IGST, CGST, SGST, cess including the special
            // cess, then their sum. With firstRow 27 the sum falls on row 31, with 34 on row 38.
            const double taxes[5] = {sums.igst, sums.cgst, sums.sgst, sums.cessWithSpecial(),
                                     sums.igst + sums.cgst + sums.sgst + sums.cessWithSpecial()};
            for (int i = 0; i < 5; ++i)
                EXPECT_NEAR(row(s, firstRow + i).values[size_t(m)], taxes[i], 1e-6) << firstRow + i;
        }
    }
    // The same year taken in one span must agree with the summary's year column, so splitting it
    // into months neither drops nor repeats a voucher.
    const Gstr3b::Figures whole = Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2024, 4, 1), QDate(2025, 3, 31));
    EXPECT_NEAR(row(s, 28).values[12], whole.itcAllKinds.cgst, 1e-6);
    EXPECT_NEAR(row(s, 31).values[12],
                whole.itcAllKinds.igst + whole.itcAllKinds.cgst + whole.itcAllKinds.sgst + whole.itcAllKinds.cessWithSpecial(),
                1e-6);
    EXPECT_NEAR(row(s, 35).values[12], whole.itcReverseCharge.cgst, 1e-6);
}

TEST_F(Gstr3bAnnualTest, KindsAndTypesCountOnceWhateverTheirCase)
{
    // Stored in capitals: each row still stands in one line of its block.
    vatRow("Sale", "EXEMPT", "Taxable", "Local", QDate(2024, 4, 11), {1000});
    vatRow("Sale", "zero rated", "Taxable", "Local", QDate(2024, 4, 12), {300});
    vatRow("Purchase", "", "UNREGISTERED DEALER", "Local", QDate(2024, 4, 13), {500, 0, 45, 45});
    const Gstr3bAnnual::Summary s = Gstr3bAnnual::Compute(gCompanyDb);
    // Rows 8 and 16 must stay at 0: a comparison that minds the case would let the exempt or
    // zero-rated sale, or the unregistered purchase, fall into the ordinary line. Row 12 is 300 +
    // 1,000, and row 35 is the purchase's CGST of 45.
    const struct {
        int sheetRow;
        double april;
    } cases[] = {{8, 0}, {9, 300}, {10, 1000}, {12, 1300}, {15, 500}, {16, 0}, {17, 500}, {35, 45}};
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(row(s, c.sheetRow).values[0], c.april) << c.sheetRow;
        EXPECT_DOUBLE_EQ(row(s, c.sheetRow).values[12], c.april) << c.sheetRow;
    }
}

TEST_F(Gstr3bAnnualTest, WorkbookReadBack)
{
    everyKind(QDate(2024, 4, 10));
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, City) VALUES ('Test Tailors', 'Pune')");
    // The name in the heading comes from the argument and the city from the Company row, hence
    // "Name,Pune" and not "Test Tailors,Pune".
    const Gstr3bAnnual::Header h = Gstr3bAnnual::ReadHeader(gCompanyDb, "Name", "X", gFYStart, gFYEnd);
    EXPECT_EQ(h.companyLine, QStringLiteral("Name,Pune"));
    EXPECT_EQ(h.gstinLine, QStringLiteral("GSTIN: X , Financial Year:2024-2025"));
    EXPECT_EQ(h.periodLine, QStringLiteral("Financial Year 01-04-2024 To 31-03-2025"));
    const QString path = home() + "/annual.xlsx";
    Gstr3bAnnual::WriteWorkbook(path, h, Gstr3bAnnual::Compute(gCompanyDb));
    XlsxReader r(path);
    EXPECT_EQ(r.text(1, 1), QStringLiteral("GSTR-3B SUMMARY REPORT"));
    EXPECT_EQ(r.text(2, 1), QStringLiteral("Name,Pune"));
    // Column 1 holds the labels, so values[c] stands in column c + 2: April in 2, January (index
    // 9) in 11, the year in 14.
    EXPECT_EQ(r.text(6, 2), QStringLiteral("April"));
    EXPECT_EQ(r.text(6, 11), QStringLiteral("January"));
    EXPECT_EQ(r.text(6, 14), QStringLiteral("Total"));
    EXPECT_EQ(r.text(7, 1), QStringLiteral("Sale Summary"));
    EXPECT_EQ(r.text(14, 1), QStringLiteral("Purchase Summary"));
    EXPECT_EQ(r.cell(8, 2).number, 15500);
    EXPECT_EQ(r.cell(8, 14).number, 15500);
    // May has no vouchers, yet its cell must hold the number 0 and not be blank.
    EXPECT_EQ(r.cell(8, 3).kind, XlsxCell::Kind::Number);
    EXPECT_EQ(r.cell(8, 3).number, 0);
    EXPECT_EQ(r.text(24, 1), QStringLiteral("Total"));
    // The year's reverse-charge total is CGST 189 plus SGST 189.
    EXPECT_EQ(r.cell(38, 14).number, 189 + 189);
    const QByteArray sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A1:N1\"/>"));
    EXPECT_TRUE(sheet.contains("xSplit=\"1\"")) << "column A frozen";
    // Row 7 carries no style: its cell has no s= attribute.
    const int at = sheet.indexOf("<c r=\"A7\"");
    // indexOf gives -1 when the cell is missing, and the slice below would then not be this cell's
    // tag.
    ASSERT_GE(at, 0);
    // The slice ends at the tag's first '>', so a style on a later cell cannot match.
    EXPECT_FALSE(sheet.mid(at, sheet.indexOf('>', at) - at).contains(" s=\""));

    // No Company row: rows 2 to 4 stay empty.
    gCompanyDb.exec("DELETE FROM Company");
    const Gstr3bAnnual::Header none = Gstr3bAnnual::ReadHeader(gCompanyDb, "Name", "X", gFYStart, gFYEnd);
    EXPECT_FALSE(none.hasCompany);
    gCompanyDb.exec("DELETE FROM VAT");
    const QString empty = home() + "/annual-empty.xlsx";
    Gstr3bAnnual::WriteWorkbook(empty, none, Gstr3bAnnual::Compute(gCompanyDb));
    XlsxReader e(empty);
    EXPECT_TRUE(e.cell(2, 1).isEmpty());
    EXPECT_TRUE(e.cell(4, 1).isEmpty());
    // The loop variable hides the fixture's row() here. With no VAT rows left, the cells must
    // still be numbers and not blanks.
    for (int row : {8, 12, 15, 17, 20, 24, 27, 31, 34, 38})
        for (int col = 2; col <= 14; ++col) {
            EXPECT_EQ(e.cell(row, col).kind, XlsxCell::Kind::Number) << row << "," << col;
            EXPECT_EQ(e.cell(row, col).number, 0);
        }
}

TEST_F(Gstr3bAnnualTest, WindowWorkbookAndFilingStatus)
{
    // The year is set before the window opens, since its label is checked before any click and the
    // server's reply lists periods of 2023.
    useYear(2023);
    LocalHttpServer server([](const LocalHttpServer::Request &rq) -> LocalHttpServer::Reply {
        if (rq.target.startsWith("/api/gsp/authenticate"))
            return {200, "application/json", R"({"access_token":"tok"})"};
        // Two GSTR3B entries, April and May, and a GSTR1 entry for June. The June one must be
        // passed over, which leaves 12 - 2 = 10 months pending.
        return {200, "application/json",
                R"({"success":true,"message":null,"result":{"EFiledlist":[{"rtntype":"GSTR3B","ret_prd":"042023","status":"Filed","dof":"20-05-2023","arn":"A4"},{"rtntype":"GSTR1","ret_prd":"062023","status":"Filed","dof":"11-07-2023","arn":"G1"},{"rtntype":"GSTR3B","ret_prd":"052023","status":"Filed","dof":"20-06-2023","arn":"A5"}]},"status":200,"errorCode":"1000"})"};
    });
    Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), server.url(QStringLiteral("/api")));
    const MenuTable::Entry *m = MenuTable::Find(QStringLiteral("mnuGST(2)"));
    ASSERT_TRUE(m);
    auto *w = qobject_cast<frmGSTR3BAnnual *>(
        WindowCommands::Open({QString::fromLatin1(m->window), m->front, QString::fromLatin1(m->writes)}));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GSTR-1"));
    EXPECT_EQ(w->lblFinancial->text(), QStringLiteral("Financial Year : 2023 - 2024"));
    EXPECT_EQ(w->LvStatus->topLevelItemCount(), 0);
    // A GSTIN of 14 or 16 characters: refused before any request.
    for (const char *gstin : {"27AAACT1234A1Z", "27AAACT1234A1Z15"}) {
        // The window is already open, so the GSTIN has to be read at the click.
        gCompanyGSTIN = QString::fromLatin1(gstin);
        w->cmdShow->click();
        EXPECT_EQ(MsgBox::LastText(), QStringLiteral("GST No. is not Valid"));
    }
    EXPECT_TRUE(server.requests().empty());
    gCompanyGSTIN = QStringLiteral("27AAACT1234A1Z1");
    w->cmdShow->click();
    // Fatal, because topLevelItem returns null for a missing row and the lines below dereference
    // it.
    ASSERT_EQ(w->LvStatus->topLevelItemCount(), 12);
    EXPECT_EQ(w->LvStatus->topLevelItem(0)->text(0), QStringLiteral("Apr-2023"));
    EXPECT_EQ(w->LvStatus->topLevelItem(11)->text(0), QStringLiteral("Mar-2024"));
    EXPECT_EQ(w->LvStatus->topLevelItem(11)->text(4), QStringLiteral("032024"));
    EXPECT_EQ(w->LvStatus->topLevelItem(0)->text(1), QStringLiteral("Filed"));
    EXPECT_EQ(w->LvStatus->topLevelItem(1)->text(3), QStringLiteral("A5"));
    int pending = 0;
    for (int i = 0; i < 12; ++i)
        pending += w->LvStatus->topLevelItem(i)->text(1) == QLatin1String("Pending");
    EXPECT_EQ(pending, 10);
    EXPECT_TRUE(server.requests().back().target.endsWith("&fy=2023-24"));
    // The token comes from the authenticate reply, so that request must precede the one for the
    // filing list.
    EXPECT_TRUE(server.requests().back().headers.contains("Authorization: Bearer tok"));
    SaveWindowPng(w, QStringLiteral("gstr3b_annual"));
    // The workbook: written into Temp and opened.
    const QString path = w->GetGenerateExcelFile();
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(UrlOpener::History().back(), path);
    // A Temp that cannot be made: the error box, no file.
    QDir(home() + "/Temp").removeRecursively();
    // A plain file now holds the folder's name, so the folder cannot be created. The real folder
    // had to be removed first, or this open would fail.
    QFile block(home() + "/Temp");
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    // Cleared so that the box checked below comes from this call and not from the GSTIN refusals
    // above.
    MsgBox::History().clear();
    EXPECT_TRUE(w->GetGenerateExcelFile().isEmpty());
    // The failure's own words: no "Error 0" above them (a message has no
    // number 0).
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_FALSE(MsgBox::LastText().startsWith(QStringLiteral("Error 0"))) << MsgBox::LastText().toStdString();
    EXPECT_FALSE(MsgBox::LastText().trimmed().isEmpty());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers at once and takes no ownership, so the event may live on the stack and
    // the window's closing can be checked on the next line.
    QApplication::sendEvent(w, &esc);
    EXPECT_FALSE(Windows::Find(QStringLiteral("frmGSTR3BAnnual")));
}

}  // namespace gstr3b_annual_test
