// The year's print as a shop starts it, on the generated books of about a
// million ledger lines (GARNAVO_BENCH_VOUCHERS sizes them): the DAY BOOK and
// the cash account's LEDGER loaded for the year, then Print to the preview's
// first page, Print then PDF File to the whole year written, Print then the
// preview's Print to a PDF printer, and each window's workbook. Every
// benchmark reports the peak resident memory of what it measures
// (peak_MiB, the high-water mark set back just before the click) beside
// what the process held before it (held_MiB: the books' pages and the
// window's list). frozen_ms is the longest the window's thread went
// without answering meanwhile. Run one benchmark a process for figures of its own; the
// file builds against earlier releases too, so two builds can run it side
// by side on the same books.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "books/frmDayBook.h"
#include "books/LedgerView.h"
#include "books/frmLedger.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "printing/ReportLayouts.h"
#include "printing/frmPrint1.h"
#include "support/BooksGenerator.h"
#include "support/FrozenWatch.h"
#include "ui/controls/period/PeriodPanel.h"

namespace year_print_bench {

namespace {

struct YearPrintBooks {
    QTemporaryDir dir;
    BooksSummary summary;
};

YearPrintBooks &books()
{
    static std::unique_ptr<YearPrintBooks> b;
    if (!b) {
        b = std::make_unique<YearPrintBooks>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        // The prints' catalogue and the layouts they show.
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        ReportLayouts::InstallShipped();
        gCompanyDb.scalar("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    return *b;
}

const QDate kYearStart(2025, 4, 1), kYearEnd(2026, 3, 31);


double statusMiB(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Sets the process's peak resident size back to what it holds now.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void yearIsOpen()
{
    gFYStart = kYearStart;
    gFYEnd = kYearEnd;
    gFYStartYear = QStringLiteral("2025");
    gFYEndYear = QStringLiteral("2026");
    gUserPosition = QStringLiteral("SUPER USER");
}

// Whether the preview is still working on the report (a build whose
// preview does everything inside the click never is).
template <class W>
bool busyOf(W *w)
{
    if constexpr (requires { w->busy(); })
        return w->busy();
    else
        return false;
}

template <class W>
void settle(W *w)
{
    while (busyOf(w))
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

frmPrint1 *preview()
{
    return static_cast<frmPrint1 *>(Windows::Find(QStringLiteral("frmPrint1")));
}

// Waits for the preview's first page to be painted.
frmPrint1 *firstPage()
{
    frmPrint1 *p = preview();
    while (p && p->picPage->pixmap().isNull())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return p;
}

// FirstPage: Print to the preview's first page; PageCount: on until every
// page is counted (a build that counts before the first page is done then).
enum class Output { FirstPage, PageCount, PdfFile, PrintToFile };

// The pages the preview knows of without counting on.
template <class W>
double pagesKnownOf(W *w)
{
    if constexpr (requires { w->pagesKnown(); })
        return double(w->pagesKnown());
    else
        return double(w->pageCount());
}

void report(benchmark::State &state, frmPrint1 *p, double held, double seconds)
{
    // The peak first: the page count below may count the rest.
    state.counters["peak_MiB"] = statusMiB("VmHWM");
    state.counters["held_MiB"] = held;
    state.counters["seconds"] = seconds;
    state.counters["pages_known"] = p ? pagesKnownOf(p) : 0;
    state.counters["pages"] = p ? double(p->pageCount()) : 0;
    state.counters["ledger_lines"] = double(books().summary.ledgerLines);
}

// Print clicked, then what the output asks for, to its end.
frmPrint1 *printThrough(QPushButton *print, Output out, const QString &file)
{
    print->click();
    frmPrint1 *p = firstPage();
    if (!p)
        qWarning("no preview: %s", qPrintable(MsgBox::LastText()));
    if (!p || out == Output::FirstPage)
        return p;
    if (out == Output::PageCount) {
        settle(p);
        return p;
    }
    if (out == Output::PdfFile) {
        p->cmdPDF->click();
        while (p->lastPdf().isEmpty() || busyOf(p))
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    } else {
        p->setPrintToFile(file);
        p->cmdPrint->click();
        settle(p);
    }
    return p;
}

// The year printed to out once an iteration: the window opened and its
// list read (untimed), its print pressed and carried to out (timed), the
// window closed and what the print wrote removed (untimed).
void printYear(benchmark::State &state, Output out, const QString &fileName, const std::function<QPushButton *()> &open)
{
    books();
    const QString file = books().dir.filePath(fileName);
    for (auto _ : state) {
        state.PauseTiming();
        QPushButton *print = open();
        const double held = statusMiB("VmRSS");
        resetPeak();
        FrozenWatch frozen;
        QElapsedTimer t;
        t.start();
        state.ResumeTiming();
        frmPrint1 *p = printThrough(print, out, file);
        state.PauseTiming();
        // Before the report, which may count the rest of the pages.
        const double frozenMs = frozen.longestMs();
        report(state, p, held, t.elapsed() / 1000.0);
        state.counters["frozen_ms"] = frozenMs;
        Windows::CloseAll();
        QApplication::processEvents();
        QFile::remove(file);
        QDir(books().dir.filePath(QStringLiteral("PDFs"))).removeRecursively();
        state.ResumeTiming();
    }
}

void dayBookYear(benchmark::State &state, Output out)
{
    books();
    yearIsOpen();
    printYear(state, out, QStringLiteral("daybook-printed.pdf"), [] {
        auto *w = Windows::Show<frmDayBook>();
        w->resize(1000, 600);
        w->period->dtpFromDate->setDate(kYearStart);
        w->period->dtpToDate->setDate(kYearEnd);
        w->cmdOK->click();
        QApplication::processEvents();
        return w->cmdPrint;
    });
}

void BM_DayBookYearPreview(benchmark::State &state)
{
    dayBookYear(state, Output::FirstPage);
}
BENCHMARK(BM_DayBookYearPreview)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DayBookYearPageCount(benchmark::State &state)
{
    dayBookYear(state, Output::PageCount);
}
BENCHMARK(BM_DayBookYearPageCount)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DayBookYearPdfFile(benchmark::State &state)
{
    dayBookYear(state, Output::PdfFile);
}
BENCHMARK(BM_DayBookYearPdfFile)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DayBookYearPrintToFile(benchmark::State &state)
{
    dayBookYear(state, Output::PrintToFile);
}
BENCHMARK(BM_DayBookYearPrintToFile)->Unit(benchmark::kMillisecond)->Iterations(1);

frmLedger *cashLedgerYear()
{
    yearIsOpen();
    QWidget *w = LedgerWindow::OpenLedger(1, kYearStart, kYearEnd, QStringLiteral("N.A"), QStringLiteral("LEDGER"));
    QApplication::processEvents();
    return static_cast<frmLedger *>(w);
}

// The cash account's ledger of the year read to its end (End in its list),
// its sums read beside its first screens before; summed_ms is what the one
// pass over the lines listed costs of it (their totals then shown).
void BM_CashLedgerYearReadToEnd(benchmark::State &state)
{
    books();
    double summedMs = 0;
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frmLedger *w = cashLedgerYear();
        while (w->Summing())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.ResumeTiming();
        w->FetchAll();
        state.PauseTiming();
        lines = w->LineCount();
        const LedgerView::Result all =
            LedgerView::Load(gCompanyDb, LedgerView::Request{1, kYearStart, kYearEnd, LedgerView::View::Main, false});
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(LedgerView::TotAmt(all.lines));
        summedMs = double(t.nsecsElapsed()) / 1e6;
        Windows::CloseAll();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
    state.counters["summed_ms"] = summedMs;
}
BENCHMARK(BM_CashLedgerYearReadToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

void cashLedgerPrint(benchmark::State &state, Output out)
{
    printYear(state, out, QStringLiteral("ledger-printed.pdf"), [] { return cashLedgerYear()->cmdPrint; });
}

void BM_CashLedgerYearPreview(benchmark::State &state)
{
    cashLedgerPrint(state, Output::FirstPage);
}
BENCHMARK(BM_CashLedgerYearPreview)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CashLedgerYearPageCount(benchmark::State &state)
{
    cashLedgerPrint(state, Output::PageCount);
}
BENCHMARK(BM_CashLedgerYearPageCount)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CashLedgerYearPdfFile(benchmark::State &state)
{
    cashLedgerPrint(state, Output::PdfFile);
}
BENCHMARK(BM_CashLedgerYearPdfFile)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CashLedgerYearPrintToFile(benchmark::State &state)
{
    cashLedgerPrint(state, Output::PrintToFile);
}
BENCHMARK(BM_CashLedgerYearPrintToFile)->Unit(benchmark::kMillisecond)->Iterations(1);

// Alt+E: the workbook written whole.
template <class W>
QString writeWorkbook(W *w)
{
    if constexpr (requires { w->Lv1ExportToExcel(); }) {
        w->Lv1ExportToExcel();
        return w->LastWorkbook();
    } else {
        return {};
    }
}

void workbookReport(benchmark::State &state, const QString &path, double held, double seconds)
{
    state.counters["peak_MiB"] = statusMiB("VmHWM");
    state.counters["held_MiB"] = held;
    state.counters["seconds"] = seconds;
    state.counters["file_MiB"] = double(QFileInfo(path).size()) / 1048576.0;
    state.counters["ledger_lines"] = double(books().summary.ledgerLines);
}

void BM_CashLedgerYearWorkbook(benchmark::State &state)
{
    books();
    for (auto _ : state) {
        state.PauseTiming();
        frmLedger *w = cashLedgerYear();
        const double held = statusMiB("VmRSS");
        resetPeak();
        FrozenWatch frozen;
        QElapsedTimer t;
        t.start();
        state.ResumeTiming();
        const QString path = writeWorkbook(w);
        state.PauseTiming();
        state.counters["frozen_ms"] = frozen.longestMs();
        workbookReport(state, path, held, t.elapsed() / 1000.0);
        QFile::remove(path);
        Windows::CloseAll();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CashLedgerYearWorkbook)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DayBookYearWorkbook(benchmark::State &state)
{
    books();
    yearIsOpen();
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = Windows::Show<frmDayBook>();
        w->resize(1000, 600);
        w->period->dtpFromDate->setDate(kYearStart);
        w->period->dtpToDate->setDate(kYearEnd);
        w->cmdOK->click();
        QApplication::processEvents();
        const double held = statusMiB("VmRSS");
        resetPeak();
        FrozenWatch frozen;
        QElapsedTimer t;
        t.start();
        state.ResumeTiming();
        const QString path = writeWorkbook(w);
        state.PauseTiming();
        state.counters["frozen_ms"] = frozen.longestMs();
        if (path.isEmpty())
            state.SkipWithError("this build's day book writes no workbook");
        workbookReport(state, path, held, t.elapsed() / 1000.0);
        QFile::remove(path);
        Windows::CloseAll();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DayBookYearWorkbook)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui, [] {
    gCompanyDb.close();
    gCatalogDb.close();
});

}  // namespace year_print_bench
