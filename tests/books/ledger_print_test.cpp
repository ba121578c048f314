// The ledger's print rows and workbook, made from what a load showed.
#include <QtSql/QSqlQuery>

#include "books/LedgerPrint.h"
#include "common/ProgramFolder.h"
#include "common/XlsxBook.h"
#include "common/XlsxReader.h"
#include "common/modFormat.h"
#include "ledger_fixture.h"
#include "printing/ReportEngine.h"

namespace ledger_print_test {

using namespace LedgerView;

class LedgerPrintTest : public LedgerFixture {
protected:
    void SetUp() override
    {
        LedgerFixture::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, City, DutyType, email) VALUES ('Test Tailors', "
                                       "'Pune', '27ABCDE1234F1Z5', 'shop@example.com')"));
        account(5007, QStringLiteral("Ravi Tailors"), 1500.0, "D");
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET Address = 'Camp Road', OT21 = '27AAAAA0000A1Z5', OT23 = '27' "
                                       "WHERE AccountID = 5007"));
        line(11, 5007, QDate(2025, 5, 2), "C", 500, 0, "Receipt", "Cash", QStringLiteral("May rent"));
        line(12, 5007, QDate(2025, 5, 3), "D", 120, 0, "Sale", "Sales");
        gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OT11 = 'Lot 4', OT16 = 'Blue' WHERE VoucherID = 12"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (VoucherID, ItemName, Qty, SelectedPrice, SubTotal) "
                                       "VALUES (12, 'Silk', 1, 120, 120)"));
    }
    LedgerPrint::Shown shown(bool items)
    {
        const Result r = Load(gCompanyDb, Request{5007, QDate(2025, 5, 1), QDate(2025, 5, 31), View::Main, items});
        LedgerPrint::Shown s;
        s.accountId = 5007;
        s.accountName = QStringLiteral("Ravi Tailors");
        s.header = QStringLiteral("LEDGER : Ravi Tailors");
        s.dateText = QStringLiteral("01-05-2025 To : 31-05-2025");
        s.from = QDate(2025, 5, 1);
        s.to = QDate(2025, 5, 31);
        s.headings = Headings(Columns::NA, r.totals);
        s.lines = r.lines;
        s.totals = r.totals;
        s.balance = r.balance;
        return s;
    }
};

TEST_F(LedgerPrintTest, StagesOneRowPerLineWithAccountVoucherAndCompany)
{
    gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t1) VALUES ('left over')"));
    LedgerPrint::StagePrint(gCatalogDb, gCompanyDb, shown(true));
    QSqlQuery q = gCatalogDb.query(QStringLiteral(
        "SELECT N1, t1, t3, M1, M2, T7, T8, t9, M3, T13, T14, T15, T20, T27, T30, T35, c1, c7, c8 FROM Printing ORDER BY N1"));
    QList<QStringList> rows;
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < 19; ++i)
            r << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        rows << r;
    }
    ASSERT_EQ(rows.size(), 4);  // opening, receipt, sale and its item line
    const QString m3 = QStringLiteral("Account of Ravi Tailors    From  01-05-2025 To : 31-05-2025");
    EXPECT_EQ(rows[0], (QStringList{"1", "01-05-2025", "", "Opening Balance", "<null>", "1500.00", "", "1500.00 Dr.", m3,
                                    "<null>", "<null>", "<null>", "Camp Road", "27AAAAA0000A1Z5", "<null>", "<null>",
                                    "Test Tailors", "27ABCDE1234F1Z5", "shop@example.com"}));
    // The totals and the closing of the lines staged, on the last row the footer reads.
    EXPECT_EQ(rows[3].mid(9, 3), (QStringList{"1620.00", "500.00", "1120.00 Dr."}));
    EXPECT_EQ(rows[1][4], QStringLiteral("(May rent)"));
    EXPECT_EQ(rows[1][14], QString());  // the receipt's empty voucher fields
    EXPECT_EQ(rows[2][3], QStringLiteral("Sales"));
    EXPECT_EQ(rows[2][14], QStringLiteral("Lot 4"));
    EXPECT_EQ(rows[2][15], QStringLiteral("Blue"));
    EXPECT_EQ(rows[3][3], QString());
    EXPECT_EQ(rows[3][5], QString());
    EXPECT_TRUE(rows[3][4].startsWith(QStringLiteral("(       Silk")));

    // The shipped layout reads the staged rows.
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/Ledger.rpt")));
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    Report::PaintLog log;
    Report::RenderPage(doc, 0, 1.0, &log);
    QStringList texts;
    for (const auto &e : log)
        texts << e.text;
    EXPECT_TRUE(texts.contains(m3));
    EXPECT_TRUE(texts.contains(QStringLiteral("Opening Balance")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1120.00 Dr.")));
}

// The rows handed straight to the preview carry what the staged rows hold
// in each column the layout reads, the voucher fields whenever it reads one
// of them, in any case.
TEST_F(LedgerPrintTest, TheRowsHandedOverHoldTheStagedRowsOfTheLayoutsColumns)
{
    LedgerPrint::StagePrint(gCatalogDb, gCompanyDb, shown(true));
    const QStringList cases[] = {
        {"N1", "M1", "T30", "T35"},
        {"n1", "t9", "t35"},
        {"N1", "M1", "T7", "M3", "T20"},
    };
    auto text = [](const QVariant &v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); };
    for (const QStringList &columns : cases) {
        SCOPED_TRACE(columns.join(QLatin1Char(',')).toStdString());
        QList<QStringList> want;
        QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT %1 FROM Printing ORDER BY N1").arg(columns.join(QLatin1Char(','))));
        while (q.next()) {
            QStringList r;
            for (int i = 0; i < columns.size(); ++i)
                r << text(q.value(i));
            want << r;
        }
        ASSERT_EQ(want.size(), 4);
        const auto source = LedgerPrint::PrintSource(gCatalogDb, gCompanyDb, shown(true))(columns);
        QList<QStringList> got;
        QVector<QVariant> row;
        while (source->next(row)) {
            QStringList r;
            for (int i = 0; i < columns.size(); ++i)
                r << text(row.value(i));
            got << r;
        }
        EXPECT_EQ(got, want);
    }
}

// Figures of 99 crore with their paise print whole in every money cell
// and total of the ledger, in the layout's own size (none made smaller to fit).
TEST_F(LedgerPrintTest, CroreFiguresPrintWholeInTheirCells)
{
    account(5020, QStringLiteral("Crore Traders"), 0.0, "D");
    line(21, 5020, QDate(2025, 5, 2), "D", 999999999.99, 0, "Sale", "Sales");
    line(22, 5020, QDate(2025, 5, 3), "C", 999999999.99, 0, "Receipt", "Cash");
    const Result r = Load(gCompanyDb, Request{5020, QDate(2025, 5, 1), QDate(2025, 5, 31), View::Main, false});
    LedgerPrint::Shown s;
    s.accountId = 5020;
    s.accountName = QStringLiteral("Crore Traders");
    s.dateText = QStringLiteral("01-05-2025 To : 31-05-2025");
    s.headings = Headings(Columns::NA, r.totals);
    s.lines = r.lines;
    s.totals = r.totals;
    s.balance = r.balance;
    LedgerPrint::StagePrint(gCatalogDb, gCompanyDb, s);
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/Ledger.rpt")));
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    ASSERT_EQ(doc.pages.size(), 1u);
    QStringList figures;
    for (const Report::PaintOp &op : doc.pages[0].ops) {
        if (op.kind != Report::PaintOp::Text || !op.text.contains(QLatin1String("999999999.99")))
            continue;
        figures << op.text;
        EXPECT_EQ(doc.fonts[size_t(op.font)].size, layout.fontSize) << op.text.toStdString();
        EXPECT_LE(Report::TextWidthMm(doc.fonts[size_t(op.font)], op.text), op.w) << op.text.toStdString();
    }
    // The two lines' figures and running balance, the two totals.
    EXPECT_EQ(figures.size(), 5) << figures.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(figures.contains(QStringLiteral("999999999.99 Dr.")));
}

// The figures are number cells (a spreadsheet sums them) whose format shows
// them as the window does; the other cells are text.
TEST_F(LedgerPrintTest, WorkbookHoldsTheShownLinesWithFiguresAsNumbers)
{
    const QString path = home() + QStringLiteral("/ledger.xlsx");
    LedgerPrint::WriteWorkbook(path, QStringLiteral("Test Tailors"), shown(false));
    XlsxReader x(path);
    EXPECT_EQ(x.text(1, 1), QStringLiteral("Test Tailors"));
    EXPECT_EQ(x.text(2, 1), QStringLiteral("LEDGER : Ravi Tailors FROM 01-05-2025 To 31-05-2025"));
    const QStringList heads{"Date", "Type", "Name", "Particulars", "Unit", "Weight", "Debit (2)", "Credit (1)", "Balance"};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(x.text(3, c + 1), heads[c]);
    EXPECT_EQ(x.usedRowCount(), 7);
    EXPECT_EQ(x.text(4, 3), QStringLiteral("Opening Balance"));
    EXPECT_EQ(x.cell(4, 3).kind, XlsxCell::Kind::Text);
    EXPECT_EQ(x.cell(4, 7).kind, XlsxCell::Kind::Number);
    EXPECT_EQ(x.cell(4, 7).number, 1500.0);
    EXPECT_EQ(x.text(5, 1), QStringLiteral("02-05-2025"));
    // A balance: debits positive, its side in the format.
    EXPECT_EQ(x.cell(6, 9).kind, XlsxCell::Kind::Number);
    EXPECT_EQ(x.cell(6, 9).number, 1120.0);
    const QByteArray styles = ZipEntry(path, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("formatCode=\"###0.00&quot; Dr.&quot;;###0.00&quot; Cr.&quot;;###0.00&quot; Dr.&quot;\""));
    EXPECT_TRUE(styles.contains("formatCode=\"###0.00\""));
    // The Total row: the lines' totals, as the window shows them, and the
    // closing balance, as numbers.
    const LedgerPrint::Shown s = shown(false);
    EXPECT_EQ(x.text(7, 3), QStringLiteral("Total"));
    const double total[] = {0, 0, *ReadFigure(s.totals.debit), *ReadFigure(s.totals.credit), 1120};
    for (int c = 5; c <= 9; ++c) {
        EXPECT_EQ(x.cell(7, c).kind, XlsxCell::Kind::Number) << c;
        EXPECT_DOUBLE_EQ(x.cell(7, c).number, total[c - 5]) << c;
    }
    // Each line's Debit and Credit add up to the Total row's.
    double debit = 0, credit = 0;
    for (int r = 4; r <= 6; ++r) {
        debit += x.cell(r, 7).number;
        credit += x.cell(r, 8).number;
    }
    EXPECT_DOUBLE_EQ(debit, total[2]);
    EXPECT_DOUBLE_EQ(credit, total[3]);
    EXPECT_TRUE(ZipEntry(path, "xl/worksheets/sheet1.xml").contains("A1:I1"));
}

// A sale's item line that runs over a sheet's end shows the sale's date,
// type and name again at the top of the next sheet; the lines on one sheet
// show them once.
TEST_F(LedgerPrintTest, AnItemLineOverASheetsEndShowsItsPostingAgain)
{
    const QString path = home() + QStringLiteral("/items.xlsx");
    SetSheetRowsForTests(6);  // the headings and three lines a sheet
    LedgerPrint::WriteWorkbook(path, QStringLiteral("Test Tailors"), shown(true));
    SetSheetRowsForTests(0);
    const XlsxReader first(path, QStringLiteral("Sheet1")), second(path, QStringLiteral("Sheet2"));
    ASSERT_EQ(first.text(6, 1), QStringLiteral("03-05-2025"));
    ASSERT_TRUE(second.text(4, 4).contains(QLatin1String("Silk"))) << second.text(4, 4).toStdString();
    for (int c : {1, 2, 3})
        EXPECT_EQ(second.text(4, c), first.text(6, c)) << c;
    EXPECT_EQ(second.text(4, 7) + second.text(4, 8), QString());  // no figures of its own
    EXPECT_EQ(second.text(5, 3), QStringLiteral("Total"));
}

namespace {
QStringList painted(const Report::Document &doc, int page)
{
    Report::PaintLog log;
    Report::RenderPage(doc, page, 1.0, &log);
    QStringList out;
    for (const auto &e : log)
        out << QStringLiteral("%1 %2 %3 %4").arg(e.kind, e.text).arg(e.x).arg(e.y);
    return out;
}
}  // namespace

// What the window loaded, without its lines, read again for the print and
// the workbook a stretch at a time: the same pages and rows as the lines
// shown; and totals in crores print apart from each other.
TEST_F(LedgerPrintTest, ThePrintAndWorkbookReadAgainAreThoseOfTheShownLines)
{
    // Lines in crores: the totals under them are those of the lines.
    line(13, 5007, QDate(2025, 5, 20), "D", 212798380.00, 0, "Sale", "Sales");
    line(14, 5007, QDate(2025, 5, 21), "C", 106399499.99, 0, "Receipt", "Cash");
    LedgerPrint::Shown given = shown(true);
    ASSERT_EQ(given.totals.debit, QStringLiteral("212800000.00"));
    ASSERT_EQ(given.totals.credit, QStringLiteral("106399999.99"));
    ASSERT_EQ(given.balance, QStringLiteral("106400000.01 Dr."));
    LedgerPrint::Shown loaded = given;
    loaded.lines.clear();
    loaded.request = Request{5007, QDate(2025, 5, 1), QDate(2025, 5, 31), View::Main, true};
    const Summary sum = Summarize(gCompanyDb, loaded.request);
    loaded.opening = sum.opening;
    loaded.openingValue = sum.openingValue;

    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/Ledger.rpt")));
    LedgerPrint::StagePrint(gCatalogDb, gCompanyDb, given);
    const Report::Document staged = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    ASSERT_EQ(staged.pages.size(), 1u);
    const QStringList columns = layout.columnsOf(QStringLiteral("printing"));
    Report::PagedReport paged(layout, columns, LedgerPrint::PrintSource(gCatalogDb, gCompanyDb, loaded)(columns));
    ASSERT_EQ(paged.pageCount(), 1);
    EXPECT_EQ(painted(paged.page(0), 0), painted(staged, 0));

    // Each total ends at least 1.5 mm before the next begins.
    double lastRight = 0;
    for (const char *total : {"212800000.00", "106399999.99", "106400000.01 Dr."}) {
        const Report::PaintOp *found = nullptr;
        for (const Report::PaintOp &op : staged.pages[0].ops)
            if (op.kind == Report::PaintOp::Text && op.text == QLatin1String(total))
                found = &op;
        ASSERT_NE(found, nullptr) << total;
        const double width = Report::TextWidthMm(staged.fonts[size_t(found->font)], found->text);
        const double left = found->x + found->w - width;
        if (lastRight > 0)
            EXPECT_GE(left - lastRight, 1.5) << total;
        lastRight = found->x + found->w;
    }

    const QString want = home() + QStringLiteral("/shown.xlsx"), got = home() + QStringLiteral("/loaded.xlsx");
    LedgerPrint::WriteWorkbook(want, QStringLiteral("Test Tailors"), given);
    LedgerPrint::WriteWorkbook(got, QStringLiteral("Test Tailors"), gCompanyDb, loaded);
    const XlsxReader a(want), b(got);
    ASSERT_EQ(b.usedRowCount(), a.usedRowCount());
    for (int r = 1; r <= a.usedRowCount(); ++r)
        for (int c = 1; c <= 9; ++c)
            EXPECT_EQ(b.text(r, c), a.text(r, c)) << r << " " << c;
}

}  // namespace ledger_print_test
