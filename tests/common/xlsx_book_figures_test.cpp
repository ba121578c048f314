// A figure as the program shows it goes into a workbook as a number cell
// whose format shows the same text (its grouping, its places, the side of a
// balance), so a spreadsheet sums it; a text that is no such figure stays
// text.

#include <gtest/gtest.h>

#include <QtCore/QString>

#include "common/XlsxBook.h"
#include "common/XlsxReader.h"
#include "common/modFormat.h"
#include "support/TestEnv.h"

namespace xlsx_book_figures_test {

struct Case {
    const char *shown;
    bool number;
    double value;
    const char *format;  // the number format as styles.xml writes it
};

const Case kCases[] = {
    {"3354.96", true, 3354.96, "###0.00"},
    {"66,67,38,816.37", true, 666738816.37, "##\\,##\\,##\\,##0.00"},
    {"1,23,45,67,89,012.50", true, 123456789012.5, "#\\,##\\,##\\,##\\,##\\,##0.00"},
    {"-1,50,000.00", true, -150000, "#\\,##\\,##0.00"},
    {"1,234,567.00", true, 1234567, "#\\,###\\,##0.00"},
    {"12.500", true, 12.5, "#0.000"},
    {"0", true, 0, nullptr},  // the formats "0" and "0.00" are built in
    {"0.50", true, 0.5, nullptr},
    {"1,500.00 Dr.", true, 1500, "#\\,##0.00&quot; Dr.&quot;;#\\,##0.00&quot; Cr.&quot;;#\\,##0.00&quot; Dr.&quot;"},
    {"250.00 Cr.", true, -250, "##0.00&quot; Dr.&quot;;##0.00&quot; Cr.&quot;;##0.00&quot; Cr.&quot;"},
    {"0.00 Cr.", true, 0, "0.00&quot; Dr.&quot;;0.00&quot; Cr.&quot;;0.00&quot; Cr.&quot;"},
    {"1120.00 Dr", true, 1120, "###0.00&quot; Dr&quot;;###0.00&quot; Cr&quot;;###0.00&quot; Dr&quot;"},
    // Codes, words and figures the program never writes stay text.
    {"0012", false, 0, nullptr},
    {"1,2,00", false, 0, nullptr},
    {"-100.00 Dr.", false, 0, nullptr},
    {"12 MTR", false, 0, nullptr},
    {"Total", false, 0, nullptr},
    {"", false, 0, nullptr},
    {"1.", false, 0, nullptr},
};

TEST(XlsxBookFigures, AFigureShownIsANumberCellThatReadsAsShown)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.shown);
        const QString path = TestOutputDir() + QStringLiteral("/figure-%1.xlsx").arg(&c - kCases);
        {
            XlsxBook book(path);
            book.text(1, 1, QStringLiteral("Amount"));
            book.figure(2, 1, QString::fromLatin1(c.shown));
            book.entry(3, 1, QString::fromLatin1(c.shown));
            book.close();
        }
        const XlsxReader x(path);
        for (int row : {2, 3}) {
            const XlsxCell cell = x.cell(row, 1);
            if (c.number) {
                EXPECT_EQ(cell.kind, XlsxCell::Kind::Number) << row;
                EXPECT_DOUBLE_EQ(cell.number, c.value) << row;
            } else if (double n = 0; row == 2 || !TryParseNumber(QString::fromLatin1(c.shown), &n)) {
                // A typed entry still takes a whole figure ("0012" is 12).
                EXPECT_NE(cell.kind, XlsxCell::Kind::Number) << row;
                EXPECT_EQ(cell.text, QString::fromLatin1(c.shown)) << row;
            }
        }
        const QByteArray styles = ZipEntry(path, "xl/styles.xml");
        if (c.format)
            EXPECT_TRUE(styles.contains(QByteArray("formatCode=\"") + c.format + '"')) << styles.toStdString();
    }
}

}  // namespace xlsx_book_figures_test
