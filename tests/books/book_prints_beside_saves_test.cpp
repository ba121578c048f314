// The day book's and the ledger's prints and workbooks read their lines again
// a stretch at a time, and another counter saves between two stretches: the
// totals and the closing under the lines are those of the lines printed or
// written; a workbook of more lines than a sheet holds goes on over further
// sheets, each with the headings, the totals after the last line.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QElapsedTimer>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <atomic>
#include <memory>
#include <sqlite3.h>
#include <thread>

#include "app/MDIForm1.h"
#include "books/DayBookData.h"
#include "books/LedgerPrint.h"
#include "books/frmDayBook.h"
#include "books/frmLedger.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/XlsxBook.h"
#include "common/XlsxReader.h"
#include "ledger_fixture.h"
#include "printing/ReportEngine.h"
#include "printing/frmPrint1.h"
#include "support/SecondCounter.h"
#include "ui/controls/period/PeriodPanel.h"

namespace book_prints_beside_saves_test {

// An amount as the list or the footer shows it ("1,53,400.00" or
// "100.00"), in paise; -1 for a text that is no amount.
qint64 paiseOf(QString text)
{
    text.remove(QLatin1Char(','));
    if (text.endsWith(QLatin1String(" Dr.")) || text.endsWith(QLatin1String(" Cr.")))
        text.chop(4);
    double v = 0;
    if (text.isEmpty() || !TryParseNumber(text, &v))
        return -1;
    return qRound64(v * 100);
}

// What the pages of a print show: the figures in the columns of the
// footer's figures (the cells left of the footer's first at the same place
// across the page), summed down the pages, and the footer's figures.
struct Printed {
    std::vector<qint64> columnSums;
    QStringList footer;
    std::vector<int> columnCells;  // the figures printed in each column
    QStringList lastColumnCells;   // every figure printed in the footer's last column, in order
};

Printed printedOf(Report::PagedReport &report, const QString &lastPagePng = QString())
{
    const int pages = report.pageCount();
    std::vector<Report::Document> docs;
    for (int k = 0; k < pages; ++k)
        docs.push_back(report.page(k));
    if (!lastPagePng.isEmpty())
        Report::RenderPage(docs.back(), 0, 1.0).save(TestOutputDir() + QLatin1Char('/') + lastPagePng + QStringLiteral(".png"));
    // The footer: the "Total" text on the last page and the figures beside it.
    const Report::Page &last = docs.back().pages[0];
    float totalY = -1;
    for (const Report::PaintOp &op : last.ops)
        if (op.kind == Report::PaintOp::Text && op.text == QLatin1String("Total"))
            totalY = op.y;
    EXPECT_GE(totalY, 0) << "no Total on the last page";
    std::vector<const Report::PaintOp *> footer;
    for (const Report::PaintOp &op : last.ops)
        if (op.kind == Report::PaintOp::Text && op.y == totalY && op.text != QLatin1String("Total"))
            footer.push_back(&op);
    std::sort(footer.begin(), footer.end(), [](auto *a, auto *b) { return a->x < b->x; });
    Printed p;
    p.columnSums.assign(footer.size(), 0);
    p.columnCells.assign(footer.size(), 0);
    for (const auto *op : footer)
        p.footer << op->text;
    for (int k = 0; k < pages; ++k)
        for (const Report::PaintOp &op : docs[size_t(k)].pages[0].ops) {
            if (op.kind != Report::PaintOp::Text || (k == pages - 1 && op.y == totalY))
                continue;
            for (size_t c = 0; c < footer.size(); ++c) {
                if (op.x != footer[c]->x)
                    continue;
                const qint64 paise = paiseOf(op.text);
                if (paise < 0)
                    continue;
                p.columnSums[c] += paise;
                ++p.columnCells[c];
                if (c + 1 == footer.size())
                    p.lastColumnCells << op.text;
            }
        }
    return p;
}

class BookPrintsBesideSaves : public LedgerFixture {
protected:
    void SetUp() override
    {
        LedgerFixture::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName) VALUES ('Test Tailors')"));
        account(5007, QStringLiteral("Ravi Tailors"), 1500.0, "D");
        account(5008, QStringLiteral("Cash"), 0.0, "D");
        // 150 receipts and sales over the year, two lines each.
        for (int v = 1; v <= 150; ++v) {
            const QDate day = QDate(2025, 4, 1).addDays(v * 2);
            const double amount = 100 + v % 7 + (v % 3) * 0.25;
            const bool sale = v % 2;
            line(v, 5007, day, sale ? "D" : "C", amount, 0, sale ? "Sale" : "Receipt", "Cash");
            line(v, 5008, day, sale ? "C" : "D", amount, 0, sale ? "Sale" : "Receipt", "Ravi Tailors");
        }
        wasStretch = DayBook::SetStretchForTests(8);
        wasLedgerStretch = LedgerPrint::SetStretchForTests(8);
        gFYStart = QDate(2025, 4, 1);
        gFYEnd = QDate(2026, 3, 31);
        main = std::make_unique<MDIForm1>();
        main->show();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        main.reset();
        DayBook::SetStretchForTests(wasStretch);
        LedgerPrint::SetStretchForTests(wasLedgerStretch);
        SetSheetRowsForTests(0);
        LedgerFixture::TearDown();
    }
public:
    // A journal of ten lines of 100.00 on the account, saved by another
    // counter on the day.
    static QString journal(int id, const QDate &day)
    {
        QString sql = QStringLiteral("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, VchNo) VALUES (%1, '%2', "
                                     "'Journal', %1);")
                          .arg(id)
                          .arg(DbValue::toIsoDate(day));
        for (int k = 0; k < 10; ++k)
            sql += QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, DC, Amount, Amount1, ON5, "
                                  "TranType, OT5) VALUES (%1, '%2', 5007, 'Ravi Tailors', '%3', 100, %4, 0, 'Journal', 'Cash');")
                       .arg(id)
                       .arg(DbValue::toIsoDate(day))
                       .arg(k < 6 ? QStringLiteral("D") : QStringLiteral("C"))
                       .arg(k < 6 ? 100 : -100);
        return sql;
    }
protected:
    static void saveElsewhere(int id, const QDate &day)
    {
        SecondCounter other(gCompanyDb.path(), journal(id, day), 10);
        ASSERT_EQ(other.finish(), QString());
    }
    frmDayBook *dayBook()
    {
        auto *w = new frmDayBook;
        w->show();
        w->period->dtpFromDate->setDate(gFYStart);
        w->period->dtpToDate->setDate(gFYEnd);
        w->lblHeader->setText(QStringLiteral("FULL DAY BOOK"));
        w->cmdOK->click();
        return w;
    }
    size_t wasStretch = 0;
    qsizetype wasLedgerStretch = 0;
    std::unique_ptr<MDIForm1> main;
};

// Another connection saving a journal on the last day again and again
// until it is stopped (or has saved 300).
class Saver {
public:
    explicit Saver(int firstId)
    {
        m_thread = std::thread([this, firstId] {
            const QByteArray file = QFile::encodeName(gCompanyDb.path());
            sqlite3 *h = nullptr;
            if (sqlite3_open_v2(file.constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
                sqlite3_busy_timeout(h, 10000);
                for (int id = firstId; !m_stop && id < firstId + 300; ++id) {
                    const QByteArray sql =
                        ("BEGIN IMMEDIATE;" + BookPrintsBesideSaves::journal(id, QDate(2026, 3, 31)) + QStringLiteral("COMMIT;"))
                            .toUtf8();
                    if (sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
                        ++m_saved;
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            sqlite3_close(h);
        });
        while (m_saved < 1 && m_thread.joinable())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Saver() { stop(); }
    int stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_saved;
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_saved{0};
    std::thread m_thread;
};

// The window loaded; another counter saves; the print is shown and its
// pages counted while another counter saves again and again: the totals
// under the lines add up the lines printed.
TEST_F(BookPrintsBesideSaves, TheDayBookPrintsTheTotalsOfItsLines)
{
    frmDayBook *w = dayBook();
    saveElsewhere(9001, QDate(2025, 12, 1));
    Printed p;
    {
        Saver saving(9100);
        w->cmdPrint->click();
        auto *preview = Windows::Find<frmPrint1>();
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(preview->report(), nullptr);
        p = printedOf(*preview->report(), QStringLiteral("frmDayBook_print_last_page"));
    }
    ASSERT_EQ(p.footer.size(), 2);
    EXPECT_GE(p.columnCells[0] + p.columnCells[1], 320);  // the first journal's lines printed
    EXPECT_EQ(paiseOf(p.footer[0]), p.columnSums[0]) << p.footer[0].toStdString();
    EXPECT_EQ(paiseOf(p.footer[1]), p.columnSums[1]) << p.footer[1].toStdString();
    delete w;
}

// The print read a stretch at a time, its first page shown before another
// counter saves a journal into the days not read yet: the journal's lines
// are printed and counted in the totals.
TEST_F(BookPrintsBesideSaves, ASaveBetweenTwoStretchesOfTheDayBookPrintIsInItsTotals)
{
    DayBook::Query q;
    q.from = gFYStart;
    q.to = gFYEnd;
    q.view = QStringLiteral("FULL DAY BOOK");
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/DayBook.rpt")));
    const QStringList columns = layout.columnsOf(QStringLiteral("printing"));
    Report::PagedReport report(layout, columns, DayBook::PrintRows(gCatalogDb, gCompanyDb, q, q.view)(columns));
    report.page(0);
    ASSERT_FALSE(report.counted());
    saveElsewhere(9002, QDate(2026, 3, 30));
    const Printed p = printedOf(report);
    ASSERT_EQ(p.footer.size(), 2);
    EXPECT_EQ(p.columnCells[0] + p.columnCells[1], 310);
    EXPECT_EQ(paiseOf(p.footer[0]), p.columnSums[0]) << p.footer[0].toStdString();
    EXPECT_EQ(paiseOf(p.footer[1]), p.columnSums[1]) << p.footer[1].toStdString();
}

// The day book's list read to its end (Ctrl+End) after another counter
// saved into the days it had not read yet, and while another saves again
// and again as the list loads and reads: the totals under the list are
// those of the lines it lists.
TEST_F(BookPrintsBesideSaves, TheDayBookListShowsTheTotalsOfItsLines)
{
    enum class Saves { IntoTheDaysNotRead, WhileItReads };
    for (const Saves saves : {Saves::IntoTheDaysNotRead, Saves::WhileItReads}) {
        SCOPED_TRACE(int(saves));
        frmDayBook *w = nullptr;
        {
            std::unique_ptr<Saver> saving;
            if (saves == Saves::WhileItReads)
                saving = std::make_unique<Saver>(9100);
            w = dayBook();
            ASSERT_LT(w->lines().size(), 300u);  // the first screens, not the year
            if (saves == Saves::IntoTheDaysNotRead)
                saveElsewhere(9002, QDate(2026, 3, 30));
            w->Lv1->setFocus();
            QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QApplication::sendEvent(w->Lv1, &end);
        }
        qint64 debit = 0, credit = 0;
        for (const DayBook::Line &l : w->lines()) {
            debit += std::max<qint64>(0, paiseOf(DayBook::ColumnText(l, 6)));
            credit += std::max<qint64>(0, paiseOf(DayBook::ColumnText(l, 7)));
        }
        EXPECT_EQ(w->model->rowCount(), int(w->lines().size()));
        EXPECT_GE(w->lines().size(), 310u);
        EXPECT_EQ(paiseOf(w->txtV1->text()), debit) << w->txtV1->text().toStdString();
        EXPECT_EQ(paiseOf(w->txtV2->text()), credit) << w->txtV2->text().toStdString();
        delete w;
        gCompanyDb.exec(QStringLiteral("DELETE FROM Ledger WHERE VoucherID >= 9000"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher WHERE VoucherID >= 9000"));
    }
}

// The ledger's list of a long period, its sums read beside its first
// screens, read to its end after another counter saved into the days it
// had not read yet: the totals and the closing under it are those of the
// lines it lists.
TEST_F(BookPrintsBesideSaves, TheLedgerListReadToItsEndShowsTheTotalsOfItsLines)
{
    for (int v = 1; v <= 150; ++v)  // more postings than the first screens hold
        line(2000 + v, 5007, QDate(2025, 4, 1).addDays(v * 2 + 1), "D", 10 + v % 5, 0, "Sale", "Cash");
    auto *ledger = qobject_cast<frmLedger *>(LedgerWindow::OpenLedger(5007, gFYStart, gFYEnd));
    ASSERT_NE(ledger, nullptr);
    QElapsedTimer waited;
    waited.start();
    while (ledger->Summing() && waited.elapsed() < 30000)
        QTest::qWait(5);
    ASSERT_FALSE(ledger->Summing());
    ASSERT_LT(ledger->LineCount(), 301);  // the first screens, not the year
    saveElsewhere(9002, QDate(2026, 3, 30));
    ledger->FetchAll();
    ASSERT_EQ(ledger->LineCount(), 1 + 300 + 10);  // the opening, the postings and the journal's lines
    qint64 debit = 0, credit = 0;
    for (int r = 0; r < ledger->LineCount(); ++r) {
        debit += std::max<qint64>(0, paiseOf(ledger->LineText(r, LedgerView::Debit)));
        credit += std::max<qint64>(0, paiseOf(ledger->LineText(r, LedgerView::Credit)));
    }
    EXPECT_EQ(paiseOf(ledger->lblTotalDebit->text()), debit) << ledger->lblTotalDebit->text().toStdString();
    EXPECT_EQ(paiseOf(ledger->lblTotalCredit->text()), credit) << ledger->lblTotalCredit->text().toStdString();
    EXPECT_EQ(ledger->lblBalance->text(), ledger->LineText(ledger->LineCount() - 1, LedgerView::RunningBalance));
}

// The same of the ledger: its footer's debit and credit add up the lines
// printed and its closing is the last line's running balance.
TEST_F(BookPrintsBesideSaves, TheLedgerPrintsTheTotalsAndClosingOfItsLines)
{
    auto *ledger = qobject_cast<frmLedger *>(LedgerWindow::OpenLedger(5007, gFYStart, gFYEnd));
    ASSERT_NE(ledger, nullptr);
    saveElsewhere(9001, QDate(2025, 12, 1));
    auto check = [](const Printed &p, int lines) {
        ASSERT_EQ(p.footer.size(), 3);
        EXPECT_EQ(paiseOf(p.footer[0]), p.columnSums[0]) << p.footer[0].toStdString();
        EXPECT_EQ(paiseOf(p.footer[1]), p.columnSums[1]) << p.footer[1].toStdString();
        // The running balance of the last line printed above it (the
        // footer's own cell is not among the cells summed).
        ASSERT_FALSE(p.lastColumnCells.isEmpty());
        EXPECT_EQ(p.footer[2], p.lastColumnCells.back());
        if (lines > 0)
            EXPECT_EQ(p.columnCells[2], lines);
    };
    {
        Saver saving(9100);
        ledger->cmdPrint->click();
        auto *preview = Windows::Find<frmPrint1>();
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(preview->report(), nullptr);
        check(printedOf(*preview->report(), QStringLiteral("frmLedger_print_last_page")), 0);
    }
    // A save between two stretches, after the first page.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Ledger WHERE VoucherID >= 9100"));
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/Ledger.rpt")));
    const QStringList columns = layout.columnsOf(QStringLiteral("printing"));
    Report::PagedReport report(layout, columns, LedgerPrint::PrintSource(gCatalogDb, gCompanyDb, ledger->Loaded())(columns));
    report.page(0);
    ASSERT_FALSE(report.counted());
    saveElsewhere(9002, QDate(2026, 3, 30));
    check(printedOf(report), 1 + 150 + 20);  // the opening, the postings and both journals' lines
}

// Every row of every sheet of a workbook whose sheets begin with three
// heading rows.
struct Written {
    QStringList sheets;
    std::vector<QStringList> rows;  // a line's cells joined, heading rows left out
    QStringList headings;           // row 3 of each sheet
    std::vector<QStringList> tops;  // the first line of each sheet
};

Written writtenOf(const QString &path, int columns)
{
    Written out;
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? QStringLiteral("Sheet1") : QStringLiteral("Sheet%1").arg(n);
        std::unique_ptr<XlsxReader> sheet;
        try {
            sheet = std::make_unique<XlsxReader>(path, name);
        } catch (const std::exception &) {
            break;
        }
        out.sheets << name;
        QStringList heads;
        for (int c = 1; c <= columns; ++c)
            heads << sheet->text(3, c);
        out.headings << heads.join(QLatin1Char('|'));
        for (int r = 4; r <= sheet->usedRowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c <= columns; ++c)
                cells << sheet->text(r, c);
            out.rows.push_back(cells);
            if (r == 4)
                out.tops.push_back(cells);
        }
    }
    return out;
}

// The last row written is the Total row (its text in the column given)
// with the sums of the debit and credit columns (the first given, the
// next) of every row above it.
void expectTotalled(const Written &x, int label, int debitColumn)
{
    ASSERT_FALSE(x.rows.empty());
    const QStringList &total = x.rows.back();
    EXPECT_EQ(total[label], QStringLiteral("Total"));
    qint64 debit = 0, credit = 0;
    for (size_t i = 0; i + 1 < x.rows.size(); ++i) {
        EXPECT_NE(x.rows[i][label], QStringLiteral("Total")) << i;
        debit += std::max<qint64>(0, paiseOf(x.rows[i][debitColumn]));
        credit += std::max<qint64>(0, paiseOf(x.rows[i][debitColumn + 1]));
    }
    EXPECT_EQ(paiseOf(total[debitColumn]), debit) << total[debitColumn].toStdString();
    EXPECT_EQ(paiseOf(total[debitColumn + 1]), credit) << total[debitColumn + 1].toStdString();
}

// The workbook of the day book, written while another counter saves again
// and again, over sheets of 50 rows: each sheet begins with the headings,
// every line is written once, and the totals after the last line add up
// the lines written.
TEST_F(BookPrintsBesideSaves, TheDayBookWorkbookGoesOnOverSheetsWithTheTotalsOfItsLines)
{
    frmDayBook *w = dayBook();
    saveElsewhere(9001, QDate(2025, 12, 1));
    SetSheetRowsForTests(50);
    Saver saving(9100);
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_E, Qt::AltModifier);
    QApplication::sendEvent(w, &alt);
    saving.stop();
    const QString path = w->LastWorkbook();
    ASSERT_FALSE(path.isEmpty());
    const Written x = writtenOf(path, 7);
    ASSERT_GE(x.sheets.size(), 7);  // 310 lines and more, 47 a sheet
    for (const QString &h : x.headings)
        EXPECT_EQ(h, QStringLiteral("Date|Type|VoucherID|Account|Remarks|Debit|Credit"));
    // Vouchers of two lines over sheets of 47: a voucher runs over a
    // sheet's end, and the next sheet's first line shows its date, type
    // and number again (the Total row aside).
    ASSERT_EQ(x.tops.size(), size_t(x.sheets.size()));
    for (size_t n = 1; n < x.tops.size(); ++n) {
        const QStringList &top = x.tops[n];
        if (top[3] == QLatin1String("Total"))
            continue;
        EXPECT_FALSE(top[0].isEmpty() || top[1].isEmpty() || top[2].isEmpty()) << n << " " << top.join('|').toStdString();
    }
    ASSERT_GT(x.rows.size(), 311u);
    expectTotalled(x, 3, 5);
    delete w;
}

// The ledger's workbook over sheets of 40 rows: every line once, each sheet
// under the headings, and a Total row after the last line with the totals
// of the lines written and the last one's running balance; written again
// while another counter saves again and again.
TEST_F(BookPrintsBesideSaves, TheLedgerWorkbookGoesOnOverSheetsWithTheTotalsOfItsLines)
{
    auto *ledger = qobject_cast<frmLedger *>(LedgerWindow::OpenLedger(5007, gFYStart, gFYEnd));
    ASSERT_NE(ledger, nullptr);
    SetSheetRowsForTests(40);
    auto write = [&] {
        QKeyEvent alt(QEvent::KeyPress, Qt::Key_E, Qt::AltModifier);
        QApplication::sendEvent(ledger->Lv1, &alt);
        EXPECT_TRUE(QFile::exists(ledger->LastWorkbook()));
        return writtenOf(ledger->LastWorkbook(), 9);
    };
    auto totalled = [](const Written &x) {
        ASSERT_GE(x.rows.size(), 2u);
        expectTotalled(x, 2, 6);
        const QStringList &total = x.rows.back();
        EXPECT_EQ(total[8], x.rows[x.rows.size() - 2][8]);
        EXPECT_EQ(total[4] + QLatin1Char('|') + total[5], QStringLiteral("0|0"));  // no quantities on these lines
    };
    const Written x = write();
    EXPECT_EQ(x.sheets.size(), 5);  // 151 lines and the Total row, 37 a sheet
    for (const QString &h : x.headings)
        EXPECT_EQ(h, x.headings.front());
    ASSERT_EQ(x.rows.size(), 152u);
    EXPECT_EQ(x.rows.front()[2], QStringLiteral("Opening Balance"));
    const LedgerView::Result all =
        LedgerView::Load(gCompanyDb, LedgerView::Request{5007, gFYStart, gFYEnd, LedgerView::View::Main, false});
    // The closing balance is a number, debits positive.
    EXPECT_EQ(std::optional<double>(x.rows.back()[8].toDouble()), XlsxFigureOf(all.lines.back().cells[LedgerView::RunningBalance]));
    totalled(x);
    Saver saving(9100);
    const Written beside = write();
    saving.stop();
    EXPECT_GT(beside.rows.size(), 152u);
    totalled(beside);
}

// A cell below a sheet's last row is refused, never dropped in silence; a
// list writer moves on to the next sheet instead.
TEST(XlsxSheetRows, ACellBelowTheLastRowIsRefusedAndAListGoesOnOverSheets)
{
    const QString path = TestOutputDir() + QStringLiteral("/sheet-rows.xlsx");
    SetSheetRowsForTests(5);
    {
        XlsxBook book(path, QString(), true);
        book.text(5, 1, QStringLiteral("last"));
        EXPECT_THROW(book.text(6, 1, QStringLiteral("below")), std::runtime_error);
        book.close();
    }
    {
        XlsxBook book(path, QStringLiteral("Register"), true);
        XlsxListSheets sheets(book, 1, [](XlsxBook &b) { b.text(1, 1, QStringLiteral("Head")); });
        for (int i = 0; i < 11; ++i)
            book.text(sheets.next(), 1, QString::number(i));
        const int at = sheets.next(2);  // kept together on the next sheet
        book.text(at, 1, QStringLiteral("a"));
        book.text(at + 1, 1, QStringLiteral("b"));
        EXPECT_EQ(sheets.sheets(), 4);
        book.close();
    }
    SetSheetRowsForTests(0);
    const struct {
        const char *sheet;
        QStringList cells;
    } want[] = {{"Register", {"Head", "0", "1", "2", "3"}},
                {"Register (2)", {"Head", "4", "5", "6", "7"}},
                {"Register (3)", {"Head", "8", "9", "10"}},
                {"Register (4)", {"Head", "a", "b"}}};
    for (const auto &w : want) {
        const XlsxReader x(path, QString::fromLatin1(w.sheet));
        QStringList cells;
        for (int r = 1; r <= x.usedRowCount(); ++r)
            cells << x.text(r, 1);
        EXPECT_EQ(cells, w.cells) << w.sheet;
    }
}

}  // namespace book_prints_beside_saves_test
