// The day book's workbook holds its Debit and Credit figures and their
// totals as number cells, shown as the window shows them, so a spreadsheet
// sums the lines to the Total row.

#include <gtest/gtest.h>

#include "DayBookFixture.h"
#include "books/DayBookData.h"
#include "common/XlsxReader.h"
#include "support/TestEnv.h"

namespace day_book_workbook_test {
using namespace DayBookFixture;

class DayBookWorkbook : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        EmptyBooks(gCompanyDb);
    }
};

TEST_F(DayBookWorkbook, FiguresAreNumbersThatSumToTheTotalRow)
{
    const QDate day{2025, 6, 10};
    AddLine(gCompanyDb, {1, day, 2001, "Party A", "D", 3354.96, "Journal"});
    AddLine(gCompanyDb, {1, day, 9, "Expense", "C", 3354.96, "Journal"});
    AddLine(gCompanyDb, {2, day, 2001, "Party A", "D", 66673461.41, "Journal"});
    AddLine(gCompanyDb, {2, day, 9, "Expense", "C", 66673461.41, "Journal"});
    DayBook::Query q;
    q.from = day;
    q.to = day;
    q.view = QStringLiteral("DAY BOOK");
    const QString path = TestOutputDir() + QStringLiteral("/day-book-figures.xlsx");
    DayBook::WriteWorkbook(path, QStringLiteral("Test Tailors"), gCompanyDb, q, QStringLiteral("DAY BOOK"), {});
    const XlsxReader x(path);
    ASSERT_EQ(x.usedRowCount(), 8);
    double debit = 0, credit = 0;
    for (int r = 4; r <= 7; ++r) {
        for (int c : {6, 7}) {
            const XlsxCell cell = x.cell(r, c);
            EXPECT_TRUE(cell.kind == XlsxCell::Kind::Number || cell.isEmpty()) << r << " " << c;
        }
        debit += x.cell(r, 6).number;
        credit += x.cell(r, 7).number;
    }
    EXPECT_EQ(x.text(8, 4), QStringLiteral("Total"));
    for (int c : {6, 7}) {
        EXPECT_EQ(x.cell(8, c).kind, XlsxCell::Kind::Number) << c;
        EXPECT_DOUBLE_EQ(x.cell(8, c).number, 66676816.37) << c;
    }
    EXPECT_DOUBLE_EQ(debit, 66676816.37);
    EXPECT_DOUBLE_EQ(credit, 66676816.37);
    // The lines read "3354.96" as the window shows them, the totals in the
    // Indian grouping "6,66,76,816.37".
    const QByteArray styles = ZipEntry(path, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("formatCode=\"###0.00\""));
    EXPECT_TRUE(styles.contains("formatCode=\"#\\,##\\,##\\,##0.00\""));
}

}  // namespace day_book_workbook_test
