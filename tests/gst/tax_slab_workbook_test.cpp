// The tax-slab-wise monthly summary: figures by slab, region and month from
// one grouped query per sheet, and the workbook's cell map read back.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include "GstFixture.h"
#include "common/ProgramFolder.h"
#include "common/XlsxReader.h"
#include "gst/TaxSlabWorkbook.h"

namespace gst_test {

namespace {

// The stored value of a cell of a sheet part (numbers only: strings are
// indexes into the shared strings).
QString SheetValue(const QByteArray &sheetXml, const QString &cell)
{
    // The closing quote after the cell name keeps "B2" from matching "B21". The skipped part
    // before ">" takes in attributes such as the style, and a formula may stand before the value.
    const QRegularExpression re(QStringLiteral("<c r=\"%1\"[^>]*>(?:<f>[^<]*</f>)?<v>([^<]*)</v>").arg(cell));
    const auto m = re.match(QString::fromUtf8(sheetXml));
    // A cell that is absent or has no value gives an empty string, so a comparison with "0" tells
    // a stored zero from a blank cell.
    return m.hasMatch() ? m.captured(1) : QString();
}

// Fixture for a company in the year April 2024 to March 2025. Tests store slabs and tax rows, then
// either look at the computed figures or write the workbook and read it back.
class TaxSlabTest : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        gFYStart = QDate(2024, 4, 1);
        gFYEnd = QDate(2025, 3, 31);
        // The row is added when the table is empty, so the name expected in cell B2 is there for
        // each test. The test without a company deletes it again.
        if (!gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Company")).toInt())
            Insert(gCompanyDb, "Company", {{"CompanyName", "Test Tailors"}});
    }
    // A tax row: kind, ISO date (empty: none), slab, region, taxable and the five taxes.
    void row(const char *kind, const char *date, qint64 slabId, const char *region, double taxable, double igst = 0,
             double sgst = 0, double cgst = 0, double cess = 0, double additional = 0)
    {
        QVariantMap m{{"TransactionType", kind}, {"TaxSlabID", slabId},  {"Region", region},
                      {"TaxableAmt", taxable},  {"IGSTAmount", igst},   {"SGSTAmount", sgst},
                      {"CGSTAmount", cgst},     {"SpecialCessAmt", cess}, {"AdditionalTaxAmount", additional}};
        // Without a date the column is left out of the insert altogether, not stored as an empty
        // string.
        if (*date)
            m.insert("EntryDate", QString::fromLatin1(date));
        vat(m);
    }
    // Computes the figures without writing a file, from the same globals that SetUp fills, so
    // amounts can be checked before any cell layout comes in.
    TaxSlabWorkbook::Figures figures()
    {
        return TaxSlabWorkbook::Compute(gCompanyDb, gCompanyName, gCompanyGSTIN, gFYStart, gFYEnd);
    }
    QString written()
    {
        const QString path = TaxSlabWorkbook::Generate();
        // EXPECT and not ASSERT: the fatal form returns without a value and can't stand in a
        // function that returns a QString. A caller that can't go on without the path has to check
        // it itself.
        EXPECT_FALSE(path.isEmpty()) << MsgBox::LastText().toStdString();
        return path;
    }
};

}  // namespace

TEST_F(TaxSlabTest, SaleSheetFrameMonthsAndOneSlabBlock)
{
    slab(1, "GST 5%");
    row("Sale", "2024-04-10", 1, "Local", 1000, 0, 25, 25);
    // All five taxes make up one Tax figure: 100 IGST + 3 cess + 2 additional = 105, expected in
    // E10. The April row gives 25 + 25 = 50 in C9.
    row("Sale", "2024-05-02", 1, "Central", 2000, 100, 0, 0, 3, 2);
    const QString path = written();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(ProgramFolder::path(QStringLiteral("Temp")))) << path.toStdString();
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History().front(), path);

    XlsxReader r(path);  // the first sheet: "Sale"
    // Rows and columns count from 1. April stands in row 9 and each later month one row lower, so
    // December is 9 + 8 = 17, March is 20 and the total follows in 21.
    struct Text {
        int row, column;
        const char *text;
    } texts[] = {{1, 1, "TAX SLAB WISE MONTHLY SUMMARY"},
                 {2, 1, "Firm Name"},
                 {2, 2, "Test Tailors"},
                 {3, 1, "GSTIN : "},
                 {3, 2, "27ABCDE1234F1Z0"},
                 {4, 1, "Report Period: "},
                 {4, 2, "01-04-2024 To 31-03-2025"},
                 {6, 2, "GST 5%"},
                 {7, 2, "Within State"},
                 {7, 4, "Out of State"},
                 {8, 2, "Amt"},
                 {8, 3, "Tax"},
                 {8, 4, "Amt"},
                 {8, 5, "Tax"},
                 {8, 1, "Month"},
                 {9, 1, "Apr-2024"},
                 {17, 1, "Dec-2024"},
                 {18, 1, "Jan-2025"},
                 {20, 1, "Mar-2025"},
                 {21, 1, "Total"},
                 {7, 1, ""}};
    for (const Text &t : texts)
        EXPECT_EQ(r.text(t.row, t.column), QString::fromLatin1(t.text)) << t.row << "," << t.column;
    // The zeros matter as much as the sums: April has no out-of-state sale and June has no sale at
    // all, yet both cells must hold a number.
    struct Figure {
        int row, column;
        double value;
    } values[] = {{9, 2, 1000}, {9, 3, 50}, {9, 4, 0}, {10, 4, 2000}, {10, 5, 105}, {11, 2, 0},
                  {21, 2, 1000}, {21, 3, 50}, {21, 4, 2000}, {21, 5, 105}};
    for (const Figure &v : values) {
        // The kind is checked beside the value, as a value of 0 alone would not show that a number
        // is stored there.
        EXPECT_EQ(r.cell(v.row, v.column).kind, XlsxCell::Kind::Number) << v.row << "," << v.column;
        EXPECT_DOUBLE_EQ(r.cell(v.row, v.column).number, v.value) << v.row << "," << v.column;
    }
    const QByteArray sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    // One slab takes four columns, B to E: its name lies over all four, and each region's heading
    // over an Amt and Tax pair.
    for (const char *merge : {"A1:N1", "B6:E6", "B7:C7", "D7:E7"})
        EXPECT_NE(sheet.indexOf(QByteArray("<mergeCell ref=\"") + merge + "\"/>"), -1) << merge;
    // Fills, fonts and the amount format of the cell map.
    const QByteArray styles = ZipEntry(path, "xl/styles.xml");
    // This shows that each colour is defined in the workbook's styles, not which cell uses it.
    for (const char *fill : {"FFFFFF80", "FFCCCCFF", "FFFF00FF", "FFFFFF00", "FF00FFFF", "FFBDEFF9", "FF93CDDD"})
        EXPECT_NE(styles.indexOf(QByteArray("rgb=\"") + fill + "\""), -1) << fill;
    EXPECT_NE(styles.indexOf("<sz val=\"14\"/>"), -1);
    EXPECT_NE(styles.indexOf("formatCode=\"#,##0.00\""), -1);
    const QByteArray book = ZipEntry(path, "xl/workbook.xml");
    // The order of the names fixes which sheet comes first. Other checks rely on it when they read
    // sheet1.xml as Sale and sheet2.xml as Purchase.
    EXPECT_LT(book.indexOf("name=\"Sale\""), book.indexOf("name=\"Purchase\""));
}

TEST_F(TaxSlabTest, FiveSlabsRunPastNUnderATitleStillOverAToN)
{
    for (int i = 1; i <= 5; ++i) {
        slab(i, QStringLiteral("Slab %1").arg(i));
        // A different amount for each slab shows whether a block holds its own figures: slab 5
        // must give 500 in June's row, 11.
        row("Sale", "2024-06-01", i, "Local", 100 * i);
    }
    slab(9, "Unused");  // no VAT row: no block
    const QString path = written();
    XlsxReader r(path);
    // Blocks are four columns wide from column 2, so the fifth starts at 2 + 4 * 4 = 18, which is
    // R, and ends at U.
    EXPECT_EQ(r.text(6, 18), QStringLiteral("Slab 5"));  // R6
    EXPECT_DOUBLE_EQ(r.cell(11, 18).number, 500);
    // Column 22 is where a sixth block would start. It stays empty because slab 9 has no tax row.
    EXPECT_TRUE(r.text(6, 22).isEmpty());
    const QByteArray sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.indexOf("<mergeCell ref=\"A1:N1\"/>"), -1);
    EXPECT_NE(sheet.indexOf("<mergeCell ref=\"R6:U6\"/>"), -1);
}

TEST_F(TaxSlabTest, MonthsTotalsAndKindsOfBothSheets)
{
    slab(1, "GST 12%");
    slab(2, "GST 18%");
    row("Sale", "2024-06-05", 1, "Local", 1000, 0, 60, 60);
    // Returns are stored with negative amounts and simply added: 1000 - 200 = 800, and tax 120 -
    // 24 = 96.
    row("Credit Note", "2024-06-20", 1, "Local", -200, 0, -12, -12);  // lowers June
    row("Sale Return", "2024-07-01", 1, "Central", -50, -6);
    // The kind is compared exactly. If this spelling counted, June would come to -199 instead of
    // 800.
    row("CREDIT-NOTE", "2024-06-20", 1, "Local", -999);  // not a kind of the sheet
    row("Sale", "2019-04-15", 1, "Local", 300);           // April of another year counts in April
    row("Sale", "", 1, "Local", 70);                      // no date: total only
    row("Purchase", "2024-08-01", 2, "Local", 500, 0, 45, 45);  // slab 2 used by purchases only
    row("Purchase Return", "2024-09-03", 2, "Central", -400, -72);  // a month of returns only
    row("Purchase", "2024-10-03", 2, "Local", 250, 0, 22.5, 22.5);
    // The amounts cancel, 250 - 250, and so do the taxes, 45 - 45. October must then show zero,
    // not vanish or keep a remainder.
    row("Debit Note", "2024-10-09", 2, "Local", -250, 0, -22.5, -22.5);  // equal return: 0.00
    row("Exp. Voucher", "2024-08-01", 2, "Local", 777);
    row("Sale", "2024-08-01", 2, "Elsewhere", 888);  // neither region

    const TaxSlabWorkbook::Figures f = figures();
    // Fatal, because the lines below index both slabs.
    ASSERT_EQ(f.sale.slabs.size(), 2u);
    EXPECT_EQ(f.sale.slabs[0].name, QStringLiteral("GST 12%"));
    const auto &s12 = f.sale.slabs[0];
    const int apr = TaxSlabWorkbook::MonthIndex(4), jun = TaxSlabWorkbook::MonthIndex(6),
              jul = TaxSlabWorkbook::MonthIndex(7), aug = TaxSlabWorkbook::MonthIndex(8),
              sep = TaxSlabWorkbook::MonthIndex(9), oct = TaxSlabWorkbook::MonthIndex(10);
    EXPECT_DOUBLE_EQ(s12.months[size_t(jun)].localAmount, 800);
    EXPECT_DOUBLE_EQ(s12.months[size_t(jun)].localTax, 96);
    EXPECT_DOUBLE_EQ(s12.months[size_t(jul)].centralAmount, -50);
    EXPECT_DOUBLE_EQ(s12.months[size_t(jul)].centralTax, -6);
    EXPECT_DOUBLE_EQ(s12.months[size_t(apr)].localAmount, 300);
    // The total is 1170. It includes the 70 without a date, which is in no month, so it can't be
    // had by adding up the months.
    EXPECT_DOUBLE_EQ(s12.total.localAmount, 1000 - 200 + 300 + 70);
    // Slab 2 only on the purchase side: its block on the Sale sheet is all zero.
    const auto &s18 = f.sale.slabs[1];
    // The sale of 888 in slab 2 has a region that is neither Local nor Central, so it must not
    // reach the total either.
    EXPECT_DOUBLE_EQ(s18.total.localAmount + s18.total.centralAmount + s18.total.localTax + s18.total.centralTax, 0);
    const auto &p18 = f.purchase.slabs[1];
    EXPECT_DOUBLE_EQ(p18.months[size_t(aug)].localAmount, 500);
    EXPECT_DOUBLE_EQ(p18.months[size_t(sep)].centralAmount, -400);
    EXPECT_DOUBLE_EQ(p18.months[size_t(sep)].centralTax, -72);
    EXPECT_DOUBLE_EQ(p18.months[size_t(oct)].localAmount, 0);
    EXPECT_DOUBLE_EQ(p18.months[size_t(oct)].localTax, 0);
    EXPECT_DOUBLE_EQ(p18.total.localAmount, 500);
    EXPECT_EQ(f.purchase.slabs[0].name, QStringLiteral("GST 12%"));  // same blocks on both sheets
    EXPECT_DOUBLE_EQ(f.purchase.slabs[0].total.localAmount, 0);

    // The Purchase sheet read back from its part: September's returns negative.
    const QString path = written();
    // Read from the raw part because the reader, opened with a path alone, shows the first sheet.
    const QByteArray sheet2 = ZipEntry(path, "xl/worksheets/sheet2.xml");
    EXPECT_EQ(SheetValue(sheet2, "H14"), QStringLiteral("-400"));  // F:I block, row of September
    EXPECT_EQ(SheetValue(sheet2, "F15"), QStringLiteral("0"));
    EXPECT_EQ(SheetValue(sheet2, "F21"), QStringLiteral("500"));
    EXPECT_EQ(SheetValue(sheet2, "B21"), QStringLiteral("0"));
}

TEST_F(TaxSlabTest, NoSlabInUseAndNoCompanyRow)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    slab(1, "GST 5%");  // no VAT row uses it
    const QString path = written();
    XlsxReader r(path);
    EXPECT_EQ(r.text(1, 1), QStringLiteral("TAX SLAB WISE MONTHLY SUMMARY"));
    // Rows 2 to 4 are empty for want of a company, the report period included, and row 6 for want
    // of a slab in use.
    for (int row = 2; row <= 6; ++row)
        for (int c = 1; c <= 4; ++c)
            EXPECT_TRUE(r.text(row, c).isEmpty()) << row << "," << c;
    // The month column and the total label don't depend on company or slabs, so they are written
    // even for an empty report.
    EXPECT_EQ(r.text(9, 1), QStringLiteral("Apr-2024"));
    EXPECT_EQ(r.text(21, 1), QStringLiteral("Total"));
    EXPECT_TRUE(r.text(8, 2).isEmpty());
}

TEST_F(TaxSlabTest, FailureWhileThePurchaseSheetIsWrittenLeavesNothing)
{
    slab(1, "GST 5%");
    row("Sale", "2024-04-10", 1, "Local", 1000);
    // The callback is given a sheet's name and can throw to make the writing fail there. It lets
    // other names pass, so the failure comes at the Purchase sheet.
    const QString path = TaxSlabWorkbook::Generate([](const QString &sheet) {
        if (sheet == QLatin1String("Purchase"))
            throw std::runtime_error("disk full");
    });
    EXPECT_TRUE(path.isEmpty());
    ASSERT_EQ(MsgBox::History().size(), 1u);
    // A failure without a number is its text alone: a message has no number 0.
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("disk full"));
    EXPECT_TRUE(UrlOpener::History().empty());
    // A half-written workbook must not stay behind in the folder where finished ones are put.
    EXPECT_TRUE(QDir(ProgramFolder::path(QStringLiteral("Temp"))).entryList(QDir::Files).isEmpty());
}

}  // namespace gst_test
