// The print staging and the workbook of the final accounts: sides paired line
// by line in both directions, the heading with the loaded period's To date,
// and the workbook read back cell by cell.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include "common/XlsxReader.h"
#include "final_accounts_fixture.h"
#include "finals/FinalAccountsOutput.h"

namespace final_accounts_output_test {

using FinalAccounts::Line;
using FinalAccounts::Statement;

// Debit amounts end in .00 and credit amounts in .50, so a value that lands on the wrong side is
// noticed. The totals are fixed texts that are not the sums of the rows, so an output that added
// up the rows itself would fail the comparison.
Statement sides(int debit, int credit)
{
    Statement s;
    s.from = QDate(2024, 4, 1);
    s.to = QDate(2025, 3, 31);
    for (int k = 1; k <= debit; ++k)
        s.left.append({QString::number(k), QStringLiteral("Debit %1").arg(k), QStringLiteral("%1.00").arg(k)});
    for (int k = 1; k <= credit; ++k)
        s.right.append({QString::number(k), QStringLiteral("Credit %1").arg(k), QStringLiteral("%1.50").arg(k)});
    s.totalDr = QStringLiteral("1,111.00");
    s.totalCr = QStringLiteral("2,222.00");
    return s;
}

class FinalAccountsOutputTest : public final_accounts_fixture::FinalBooks {};

TEST_F(FinalAccountsOutputTest, StagingPairsTheSidesLineByLine)
{
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, Address, Address2, City) VALUES ('Test Tailors', 'Ring Road', '', 'Surat')");
    // More credit than debit rows, the reverse, and none at all: the shorter side has to be padded
    // in both directions, and an empty statement must stage no row.
    const struct {
        int debit, credit;
    } cases[] = {{3, 5}, {5, 3}, {0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.debit) + " against " + std::to_string(c.credit));
        const Statement s = sides(c.debit, c.credit);
        // Every case stages into the same table, so the row count checked after the loop holds
        // only if a new staging replaces the rows of the one before.
        FinalAccountsOutput::Stage(gCatalogDb, gCompanyDb, s, FinalAccountsOutput::kProfitLossHeading);
        QSqlQuery q = gCatalogDb.query("SELECT t1, t3, t4, T5, T6, T7, T16, c1, c3, c4 FROM Printing ORDER BY N1");
        int k = 0;
        while (q.next()) {
            ++k;
            // The credit side sits in t1 and t3, the debit side in t4 and T5. Past the end of a
            // side its columns are NULL, not empty text: with 3 debit and 5 credit rows, t4 and T5
            // are NULL in rows 4 and 5.
            EXPECT_EQ(q.value(0).isNull(), k > c.credit) << k;
            EXPECT_EQ(q.value(1).isNull(), k > c.credit) << k;
            EXPECT_EQ(q.value(2).isNull(), k > c.debit) << k;
            EXPECT_EQ(q.value(3).isNull(), k > c.debit) << k;
            if (k <= c.credit) {
                EXPECT_EQ(q.value(0).toString(), QStringLiteral("Credit %1").arg(k));
            }
            if (k <= c.debit) {
                EXPECT_EQ(q.value(3).toString(), QStringLiteral("%1.00").arg(k));
            }
            // Totals, heading and company details are repeated on each staged row, T6 holding the
            // credit total and T7 the debit total.
            EXPECT_EQ(q.value(4).toString(), "2,222.00");
            EXPECT_EQ(q.value(5).toString(), "1,111.00");
            EXPECT_EQ(q.value(6).toString(), "PROFIT & LOSS AS ON :- 31-03-2025");
            EXPECT_EQ(q.value(7).toString(), "Test Tailors");
            EXPECT_EQ(q.value(8).toString(), "");
            EXPECT_EQ(q.value(9).toString(), "Surat");
        }
        // The longer side sets the number of rows: 5, 5 and 0 for the three cases.
        EXPECT_EQ(k, std::max(c.debit, c.credit));
    }
    // The heading takes its date from the statement's To date, so the one-row statement is enough
    // here.
    EXPECT_EQ(FinalAccountsOutput::PrintHeading(FinalAccountsOutput::kTradingHeading, sides(1, 1)),
              "TRADING ACCOUNT AS ON :- 31-03-2025");
}

TEST_F(FinalAccountsOutputTest, WorkbookReadsBack)
{
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, Address, City) VALUES ('Test Tailors', 'Ring Road', 'Surat')");
    QTemporaryDir dir;
    const QString path = dir.filePath("pl.xlsx");
    // The shorter debit side leaves two rows, 8 and 9, in which only the credit columns may be
    // filled.
    const Statement s = sides(3, 5);
    FinalAccountsOutput::WriteWorkbook(path, s, QStringLiteral("Test Tailors"), FinalAccountsOutput::AddressLine(gCompanyDb),
                                       FinalAccountsOutput::WorkbookTitle(FinalAccountsOutput::kProfitLossTitle, s));
    const XlsxReader book(path);
    // Three title rows come first and the column headings stand in row 4, so line k of either side
    // is in row 4 + k. Debit uses columns 1 and 2, credit 4 and 5, with column 3 empty between
    // them.
    EXPECT_EQ(book.text(1, 1), "Test Tailors");
    EXPECT_EQ(book.text(2, 1), "Ring Road, Surat");
    EXPECT_EQ(book.text(3, 1), "PROFIT LOSS FROM 01-04-2024 To 31-03-2025");
    EXPECT_EQ(book.text(4, 1), "Name");
    EXPECT_EQ(book.text(4, 2), "Amount");
    EXPECT_EQ(book.text(4, 4), "Name");
    EXPECT_EQ(book.text(4, 5), "Amount");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(book.text(4 + k, 1), QStringLiteral("Debit %1").arg(k));
        // The statement holds amounts as text, such as "3.00"; the workbook must hold the number 3
        // so that the cells can be summed.
        EXPECT_EQ(book.cell(4 + k, 2).kind, XlsxCell::Kind::Number);
        EXPECT_EQ(book.cell(4 + k, 2).number, double(k));
    }
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(book.text(4 + k, 4), QStringLiteral("Credit %1").arg(k));
    for (int row : {8, 9})
        for (int col : {1, 2, 3})
            EXPECT_TRUE(book.cell(row, col).isEmpty()) << row << "," << col;
    // Neither the totals nor the account ids are exported.
    EXPECT_EQ(book.usedRowCount(), 9);
    // The titles span six columns, and the merged ranges are looked up in the raw sheet XML.
    const QByteArray sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("A1:F1") && sheet.contains("A2:F2") && sheet.contains("A3:F3"));
    // The heading fill RGB(96, 73, 123) and white bold type.
    const QByteArray styles = ZipEntry(path, "xl/styles.xml");
    // The colour is stored in hexadecimal: 96 is 60, 73 is 49 and 123 is 7B.
    EXPECT_TRUE(styles.contains("60497B")) << styles.toStdString();

    // An empty statement: titles and headings only; an empty address ", ".
    gCompanyDb.exec("UPDATE Company SET Address = NULL, City = NULL");
    // A second file name keeps this workbook apart from the one already read. With address and
    // city both NULL only the separator between them is left.
    const QString empty = dir.filePath("empty.xlsx");
    FinalAccountsOutput::WriteWorkbook(empty, sides(0, 0), QStringLiteral("Test Tailors"),
                                       FinalAccountsOutput::AddressLine(gCompanyDb),
                                       FinalAccountsOutput::WorkbookTitle(FinalAccountsOutput::kTradingTitle, sides(0, 0)));
    const XlsxReader e(empty);
    EXPECT_EQ(e.text(2, 1), ", ");
    EXPECT_EQ(e.text(3, 1), "TRADING ACCOUNT FROM 01-04-2024 To 31-03-2025");
    EXPECT_EQ(e.usedRowCount(), 4);
}

}  // namespace final_accounts_output_test
