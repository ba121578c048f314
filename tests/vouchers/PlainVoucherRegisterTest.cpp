// The registers of the plain vouchers (order, first rows, plain notes only,
// search rows, totals), their print staging, the voucher print staging and
// the row count of the import frame.
#include "vouchers/PlainVoucherRegister.h"
#include "vouchers/PlainVoucherDraft.h"

#include <QtSql/QSqlQuery>

#include <xlsxwriter.h>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "printing/ReportEngine.h"
#include "PlainVoucherFixture.h"
#include "support/TestEnv.h"

namespace plain_voucher_register_test {

using namespace PlainVouchers;

// The shipped layout prints the staged rows on one page showing these texts.
::testing::AssertionResult rendered(const QString &layoutName, std::initializer_list<const char *> wanted)
{
    // The layout fills itself from whatever Printing rows gCatalogDb holds at this moment, so a
    // caller must stage its rows just before and must not stage anything else in between.
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/") + layoutName));
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    // The page count is checked before painting because only page 0 is rendered below; texts that
    // ran over to a second page would otherwise be reported as missing.
    if (doc.pages.size() != 1)
        return ::testing::AssertionFailure() << doc.pages.size() << " pages";
    Report::PaintLog log;
    Report::RenderPage(doc, 0, 1.0, &log);
    QStringList texts;
    for (const auto &e : log)
        texts << e.text;
    // The match is on a whole painted text with its case, not on a part of one: "125.00" is found
    // only if some field paints exactly that.
    for (const char *t : wanted)
        if (!texts.contains(QString::fromLatin1(t)))
            return ::testing::AssertionFailure() << t << " not in " << texts.join(QLatin1Char('|')).toStdString();
    return ::testing::AssertionSuccess();
}

// Adds one small set of vouchers to the shared company, which each register test reads through
// june() and none of them changes.
class PlainVoucherRegisterTest : public plain_voucher_fixture::PlainVoucherBooks {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp ends only that function, so it is asked for again here
        // before rows go into a company that may not be open.
        PlainVoucherBooks::SetUp();
        if (HasFatalFailure())
            return;
        // Two journals on one day (ids 5 and 3), a payment, a plain and a GST debit note.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Voucher (VoucherID, TransactionType, VchNo, EntryDate, SubType) VALUES "
            "(5, 'Journal', 12, '2025-06-01', NULL), (3, 'Journal', 7, '2025-06-01', NULL),"
            "(8, 'Journal', 13, '2025-07-01', NULL), (9, 'Payment', 1, '2025-06-01', NULL),"
            "(10, 'Debit Note', 1, '2025-06-02', ''), (11, 'Debit Note', 2, '2025-06-02', 'GST Entry')"));
        // The rows are stored out of register order on purpose: voucher 5 before 3, and its debit
        // before its credits. Voucher 3 has a line with side X and no amount, and voucher 10 has
        // one line with an empty SubType and one with NULL, so both forms must count as plain.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountName, DC, Amount, OM6, SubType) VALUES "
            "(5, 'Journal', '2025-06-01', 'Rent', 'D', 100, 'June rent', NULL),"
            "(5, 'Journal', '2025-06-01', 'Cash', 'C', 60, 'June rent', NULL),"
            "(5, 'Journal', '2025-06-01', 'Bank', 'C', 40.25, NULL, NULL),"
            "(3, 'Journal', '2025-06-01', 'Wages', 'D', 25, '50%_off', NULL),"
            "(3, 'Journal', '2025-06-01', 'Cash', 'X', NULL, NULL, NULL),"
            "(8, 'Journal', '2025-07-01', 'Rent', 'D', 10, NULL, NULL),"
            "(8, 'Journal', '2025-07-01', 'Cash', 'C', 10, NULL, NULL),"
            "(9, 'Payment', '2025-06-01', 'Rent', 'D', 5, NULL, NULL),"
            "(10, 'Debit Note', '2025-06-02', 'Aarav', 'D', 7, NULL, ''),"
            "(10, 'Debit Note', '2025-06-02', 'Sales', 'C', 7, NULL, NULL),"
            "(11, 'Debit Note', '2025-06-02', 'Aarav', 'D', 9, NULL, 'GST Entry')"));
    }
    static std::vector<RegisterRow> june(const QString &heading, const RegisterSearch &s = {})
    {
        // The period runs from 1 to 30 June, so voucher 8 of 1 July is left out of every result
        // and every count below.
        return ReadRegister(gCompanyDb, heading, QDate(2025, 6, 1), QDate(2025, 6, 30), s);
    }
};

TEST_F(PlainVoucherRegisterTest, RowsInDateVoucherSideOrderWithDateAndTypeOnce)
{
    const auto rows = june(QStringLiteral("JOURNAL REGISTER"));
    struct Want {
        qint64 id;
        const char *date, *type, *account, *debit, *credit;
    };
    // Voucher 3 comes before 5 by number, though it was stored later. Inside a voucher the sides
    // fall as C, D, X: voucher 5 lists its credits 60.00 and 40.25 ahead of the debit 100.00, and
    // voucher 3 lists Wages (D) ahead of Cash (X).
    const Want want[] = {{3, "01-06-2025", "Journal", "Wages", "25.00", ""},
                         {3, "", "", "Cash", "", "0.00"},  // neither D nor C: credit
                         {5, "01-06-2025", "Journal", "Cash", "", "60.00"},  // credit lines as stored
                         {5, "", "", "Bank", "", "40.25"},
                         {5, "", "", "Rent", "100.00", ""}};
    // The loop indexes want by the row number, so a different count has to stop the test here or
    // it would read past the array.
    ASSERT_EQ(rows.size(), std::size(want));
    for (size_t i = 0; i < rows.size(); ++i) {
        // The id is on every line, also where date and type are blank, so a line can still be
        // traced to its voucher.
        EXPECT_EQ(rows[i].voucherId, want[i].id) << i;
        EXPECT_EQ(rows[i].date, QString::fromLatin1(want[i].date)) << i;
        EXPECT_EQ(rows[i].type, QString::fromLatin1(want[i].type)) << i;
        EXPECT_EQ(rows[i].account, QString::fromLatin1(want[i].account)) << i;
        EXPECT_EQ(rows[i].debit, QString::fromLatin1(want[i].debit)) << i;
        EXPECT_EQ(rows[i].credit, QString::fromLatin1(want[i].credit)) << i;
    }
    // Debit is 25.00 + 100.00 = 125.00 and credit is 0.00 + 60.00 + 40.25 = 100.25. The two need
    // not agree; the register adds up what is stored. With no rows the total reads "0", without
    // decimals.
    const RegisterTotals t = TotalsOf(rows);
    EXPECT_EQ(t.debit, QStringLiteral("125.00"));
    EXPECT_EQ(t.credit, QStringLiteral("100.25"));
    EXPECT_EQ(TotalsOf({}).debit, QStringLiteral("0"));
}

TEST_F(PlainVoucherRegisterTest, KindsAndPlainNotesOnly)
{
    // The heading selects the kind and must match exactly: "Journal Register" in mixed case finds
    // nothing, like an unknown kind. The debit notes give 2 lines, both of voucher 10; the GST
    // note 11 would make it 3.
    const std::pair<const char *, size_t> cases[] = {{"PAYMENT REGISTER", 1}, {"DEBIT NOTE REGISTER", 2},
                                                     {"CREDIT NOTE REGISTER", 0}, {"CONTRA REGISTER", 0},
                                                     {"ORDER REGISTER", 0}, {"Journal Register", 0}};
    for (const auto &[heading, count] : cases)
        EXPECT_EQ(june(heading).size(), count) << heading;
    for (const RegisterRow &r : june(QStringLiteral("DEBIT NOTE REGISTER")))
        EXPECT_EQ(r.voucherId, 10);
}

TEST_F(PlainVoucherRegisterTest, SearchRowsFilterLiterallyAndByAmount)
{
    struct Case {
        RegisterSearch search;
        size_t rows;
    };
    // The counts come from five June journal lines: Wages 25, Cash without an amount, Cash 60,
    // Bank 40.25 and Rent 100. "5_%" would match "50%_off" as a wildcard pattern, so 0 shows it is
    // taken literally. "Not equal to 100" gives 4 because the line without an amount counts as
    // different. Text and amount together must both hold: of the two Cash lines only the one of 60
    // passes.
    const Case cases[] = {
        {{"AccountName", "ca", "", ""}, 2},           // prefix, no case
        {{"AccountName", "ash", "", ""}, 0},          // prefix only
        {{"LongNarration", "june", "", ""}, 2},
        {{"LongNarration", "50%", "", ""}, 1},        // "%" and "_" are plain characters
        {{"LongNarration", "5_%", "", ""}, 0},
        {{"No.", "12", "", ""}, 3},
        {{"AccountName", "", "Greater Than [>]", "50"}, 2},
        {{"AccountName", "", "Equal To [=]", "40.25"}, 1},
        {{"AccountName", "", "Not Equal To [<>]", "100"}, 4},
        {{"AccountName", "", "Less Than / Equal To [<=]", ""}, 5},  // empty box: no condition
        {{"AccountName", "c", "Greater Than / Equal To [>=]", "60"}, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(june(QStringLiteral("JOURNAL REGISTER"), c.search).size(), c.rows)
            << c.search.on.toStdString() << " " << c.search.text.toStdString() << " "
            << c.search.amountOp.toStdString() << " " << c.search.amountText.toStdString();
}

TEST_F(PlainVoucherRegisterTest, RegisterAndVoucherPrintsStageTheirRows)
{
    // The company row is replaced so that the name and the DutyType text expected in c1 and c7
    // below are known.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, DutyType) VALUES ('Test Tailors', '27ABCDE1234F1Z5')"));
    const auto rows = june(QStringLiteral("JOURNAL REGISTER"));
    // Two databases take part: the staged rows go to Printing in the catalog, while the company
    // database supplies the company's own details.
    StageRegisterPrint(gCatalogDb, gCompanyDb, rows, QStringLiteral("JOURNAL REGISTER"), QDate(2025, 6, 1),
                       QDate(2025, 6, 30), TotalsOf(rows));
    // The values below are read by their position in this SELECT, so a column put in the middle
    // would shift every check after it.
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT N1, t1, t2, t3, t4, T5, T16, T17, T11, T12, c1, c7 "
                                                  "FROM Printing ORDER BY N1"));
    int n = 0;
    while (q.next()) {
        ++n;
        // N1 numbers the staged rows from 1 without holes, in the order of the register, which is
        // why row n is compared with rows[n - 1].
        EXPECT_EQ(q.value(0).toInt(), n);
        EXPECT_EQ(q.value(3).toString(), rows[size_t(n - 1)].account);
        EXPECT_EQ(q.value(6).toString(), QStringLiteral("JOURNAL REGISTER"));
        EXPECT_EQ(q.value(7).toString(), QStringLiteral("01-06-2025 To 30-06-2025"));
        EXPECT_EQ(q.value(8).toString(), QStringLiteral("125.00"));
        EXPECT_EQ(q.value(9).toString(), QStringLiteral("100.25"));
        EXPECT_EQ(q.value(10).toString(), QStringLiteral("Test Tailors"));
        EXPECT_EQ(q.value(11).toString(), QStringLiteral("27ABCDE1234F1Z5"));
        // The date is staged only on the first line of a voucher: row 1 opens voucher 3 and row 3
        // opens voucher 5, so t1 is empty on rows 2, 4 and 5.
        EXPECT_EQ(q.value(1).toString().isEmpty(), n != 1 && n != 3) << n;
    }
    // Without this count the loop would also pass on an empty Printing table.
    EXPECT_EQ(n, 5);
    // This has to run before the voucher is staged below, because that replaces the register's
    // rows in the same table.
    EXPECT_TRUE(rendered(QStringLiteral("DayBook.rpt"), {"JOURNAL REGISTER", "Test Tailors", "Wages", "125.00", "100.25"}));

    Draft d;
    d.heading = QStringLiteral("RECEIPT");
    d.vchNo = QStringLiteral("41");
    d.date = QDate(2024, 4, 5);
    d.longNarration = QStringLiteral("Advance");
    // The lines are filled in directly, not through AddLine, so nothing checks or looks up the
    // accounts. Amounts are whole paise: 15000 prints as 150.00.
    d.lines = {{"1", "D", "Cash", 15000, "a"}, {"9", "C", "Aarav", 10000, ""}, {"9", "C", "Aarav", 5000, "b"}};
    StagePrint(gCatalogDb, gCompanyDb, d);
    // The heading values repeat on every staged line, so DISTINCT folds the three lines into one
    // row. A row left over from the register would show up here as a second one.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT DISTINCT T32, t9, t10, T17, M4, c1 FROM Printing")),
              QueryRows(gCatalogDb, QStringLiteral("SELECT 'RECEIPT Voucher' AS T32, '05-04-2024' AS t9, '41' AS t10, "
                                                   "'Vch No.' AS T17, 'Advance' AS M4, 'Test Tailors' AS c1")));
    // A debit amount goes to T16 and a credit amount to t18, with the other left empty. The two
    // credits to Aarav stay separate lines of 100.00 and 50.00 and are not merged into 150.00.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT t1, T11, T16, t18, M3 FROM Printing ORDER BY N1")),
              QueryRows(gCatalogDb, QStringLiteral(
                                        "SELECT 'Cash' AS t1, 'D' AS T11, '150.00' AS T16, '' AS T18, 'a' AS M3 "
                                        "UNION ALL SELECT 'Aarav', 'C', '', '100.00', '' "
                                        "UNION ALL SELECT 'Aarav', 'C', '', '50.00', 'b'")));
    EXPECT_TRUE(rendered(QStringLiteral("Journal.rpt"), {"RECEIPT Voucher", "Test Tailors", "05-04-2024", "41", "150.00",
                                                         "Advance", "27ABCDE1234F1Z5"}));
}

TEST_F(PlainVoucherRegisterTest, WorkbookRowsOfTheImportFrame)
{
    struct Case {
        int firstRow, lastRow, want;
    };
    // The count runs from the first used row to the last, not from the top of the sheet: rows 3 to
    // 25 are 25 - 3 + 1 = 23.
    const Case cases[] = {{1, 25, 25}, {3, 25, 23}};
    for (const Case &c : cases) {
        const QString path = TestOutputDir() + QStringLiteral("/import_%1.xlsx").arg(c.firstRow);
        lxw_workbook *wb = workbook_new(path.toUtf8().constData());
        lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
        // The case counts rows from 1 as a spreadsheet shows them, but the library counts from 0,
        // so row 3 is written at index 2.
        for (int r = c.firstRow; r <= c.lastRow; ++r)
            worksheet_write_string(ws, lxw_row_t(r - 1), 0, "x", nullptr);
        // Closing is what writes the file to disk and frees the workbook, so it must succeed
        // before the rows can be counted.
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
        EXPECT_EQ(WorkbookUsedRows(path), c.want) << c.firstRow;
    }
    // A file that can't be opened throws; it is not reported as a workbook with 0 rows.
    EXPECT_THROW(WorkbookUsedRows(TestOutputDir() + QStringLiteral("/missing.xlsx")), std::exception);
}

}  // namespace plain_voucher_register_test
