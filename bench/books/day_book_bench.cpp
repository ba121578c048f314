// The day books and cash books over a year of about a million ledger lines
// (100,000 vouchers): a keystroke's reload of the day book for the default
// one-day period, a month and the year; the cash account's book over the
// year and its day-by-day summary; the day book cum cash book for a month;
// and a search for missing sale bill numbers over 100,000 numbers.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <algorithm>
#include <memory>

#include "books/CashBookData.h"
#include "books/DayBookData.h"
#include "books/DayBookDetailedData.h"
#include "books/DayBookRowsModel.h"
#include "books/MissingBillNumbers.h"
#include "books/frmDayBook.h"
#include "books/LedgerView.h"
#include "books/frmLedger.h"
#include "common/WindowRegistry.h"
#include "ui/controls/period/PeriodPanel.h"
#include "common/Db.h"
#include "common/globals.h"
#include "support/BooksGenerator.h"
#include "support/FrozenWatch.h"

namespace day_book_bench {

namespace {

struct DayBookBenchBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    QDate lastDay;
};

DayBookBenchBooks &books()
{
    static std::unique_ptr<DayBookBenchBooks> b;
    if (!b) {
        b = std::make_unique<DayBookBenchBooks>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        b->lastDay = DbValue::fromStoredDate(gCompanyDb.scalar("SELECT max(EntryDate) FROM Voucher"));
        // Books in use have been checkpointed; the generator's one large
        // transaction would otherwise be read back through the log.
        gCompanyDb.scalar("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    return *b;
}

const QDate kYearStart(2025, 4, 1), kYearEnd(2026, 3, 31), kMonthStart(2025, 10, 1), kMonthEnd(2025, 10, 31);

void reloadDayBook(benchmark::State &state, const QDate &from, const QDate &to)
{
    DayBookBenchBooks &b = books();
    size_t lines = 0;
    for (auto _ : state) {
        DayBook::Query q;
        q.from = from;
        q.to = to;
        const auto rows = DayBook::Load(gCompanyDb, q);
        benchmark::DoNotOptimize(DayBook::Total(rows));
        lines = rows.size();
    }
    state.counters["lines"] = double(lines);
    state.counters["ledger_lines"] = double(b.summary.ledgerLines);
}

void BM_DayBookOneDay(benchmark::State &state)
{
    const QDate day = books().lastDay;
    reloadDayBook(state, day, day);
}
BENCHMARK(BM_DayBookOneDay)->Unit(benchmark::kMillisecond);

void BM_DayBookMonth(benchmark::State &state)
{
    reloadDayBook(state, kMonthStart, kMonthEnd);
}
BENCHMARK(BM_DayBookMonth)->Unit(benchmark::kMillisecond);

void BM_DayBookYear(benchmark::State &state)
{
    reloadDayBook(state, kYearStart, kYearEnd);
}
BENCHMARK(BM_DayBookYear)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the DAY BOOK window reads to show the year: its totals and the
// first screens of lines.
void BM_DayBookYearFirstScreen(benchmark::State &state)
{
    books();
    size_t lines = 0;
    for (auto _ : state) {
        DayBook::Query q;
        q.from = kYearStart;
        q.to = kYearEnd;
        benchmark::DoNotOptimize(DayBook::Total(gCompanyDb, q));
        DayBook::Pager pager(gCompanyDb, q);
        std::vector<DayBook::Line> rows;
        pager.fetch(&rows, 200);
        lines = rows.size();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_DayBookYearFirstScreen)->Unit(benchmark::kMillisecond);

// A keystroke in the account box over a month: every line's voucher is
// tested for a line of a matching account.
void BM_DayBookMonthSearch(benchmark::State &state)
{
    books();
    size_t lines = 0;
    for (auto _ : state) {
        DayBook::Query q;
        q.from = kMonthStart;
        q.to = kMonthEnd;
        q.account = QStringLiteral("party 1");
        const auto rows = DayBook::Load(gCompanyDb, q);
        benchmark::DoNotOptimize(DayBook::Total(rows));
        lines = rows.size();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_DayBookMonthSearch)->Unit(benchmark::kMillisecond);

void BM_CashBookYear(benchmark::State &state)
{
    books();
    size_t lines = 0;
    for (auto _ : state) {
        const CashBook::Book book = CashBook::Load(gCompanyDb, QStringLiteral("Cash"), kYearStart, kYearEnd);
        benchmark::DoNotOptimize(CashBook::Total(book.lines));
        lines = book.lines.size();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_CashBookYear)->Unit(benchmark::kMillisecond);

void BM_CashBookSummaryYear(benchmark::State &state)
{
    books();
    size_t days = 0;
    for (auto _ : state) {
        const CashBook::Summary s = CashBook::LoadSummary(gCompanyDb, kYearStart, kYearEnd);
        benchmark::DoNotOptimize(CashBook::TotalSummary(s));
        days = s.days.size();
    }
    state.counters["days"] = double(days);
}
BENCHMARK(BM_CashBookSummaryYear)->Unit(benchmark::kMillisecond);

void BM_DayBookDetailedMonth(benchmark::State &state)
{
    books();
    size_t rows = 0;
    for (auto _ : state) {
        const auto list = DayBookDetailed::Build(gCompanyDb, kMonthStart, kMonthEnd, DayBookDetailed::Options());
        rows = list.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_DayBookDetailedMonth)->Unit(benchmark::kMillisecond);

void BM_MissingSaleBills100k(benchmark::State &state)
{
    books();
    qsizetype missing = 0;
    for (auto _ : state)
        missing = MissingBillNumbers::MissingSaleBills(gCompanyDb, 0, {1, 100000}).size();
    state.counters["missing"] = double(missing);
}
BENCHMARK(BM_MissingSaleBills100k)->Unit(benchmark::kMillisecond);

// A figure of the process's memory in MiB from /proc/self/status: VmHWM the
// peak resident so far (the company file's mapped pages included), RssAnon
// the memory the process holds itself now.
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

double peakMiB()
{
    return statusMiB("VmHWM");
}

// The peak resident memory from now on: the process's peak is set back to
// what it holds now (the books made before, and read by earlier
// benchmarks, left out), and growth() is the peak since less that.
struct PeakFromNow {
    PeakFromNow()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        held = statusMiB("VmRSS");
    }
    double growth() const { return peakMiB() - held; }
    double held = 0;
};

void yearIsOpen()
{
    gFYStart = kYearStart;
    gFYEnd = kYearEnd;
    gFYStartYear = QStringLiteral("2025");
    gFYEndYear = QStringLiteral("2026");
    gUserPosition = QStringLiteral("SUPER USER");
}

// The DAY BOOK window over the year, from OK to its first screen painted
// with its totals.
void BM_DayBookWindowYear(benchmark::State &state)
{
    books();
    yearIsOpen();
    auto *w = new frmDayBook;
    w->resize(1000, 600);
    w->show();
    w->period->dtpFromDate->setDate(kYearStart);
    w->period->dtpToDate->setDate(kYearEnd);
    QApplication::processEvents();
    const double before = peakMiB();
    for (auto _ : state) {
        w->cmdOK->click();
        benchmark::DoNotOptimize(w->grab());
    }
    state.counters["rows_shown"] = double(w->model->rowCount());
    state.counters["anon_MiB"] = statusMiB("RssAnon");
    state.counters["peak_MiB"] = peakMiB();
    state.counters["peak_before_MiB"] = before;
    delete w;
}
BENCHMARK(BM_DayBookWindowYear)->Unit(benchmark::kMillisecond);

// What the window's search reads once it starts, as the window reads it: on
// a connection of its own opened for the search, its first screens and the
// totals of the rest. Gives the milliseconds it took.
double searchReadAsTheWindowDoes(const DayBook::Query &q, size_t *lines = nullptr)
{
    QElapsedTimer t;
    t.start();
    Db db(QStringLiteral("bench-search-read"));
    db.open(gCompanyDb.path(), false, true);
    DayBook::Pager pager(db, q);
    std::vector<DayBook::Line> rows;
    pager.fetch(&rows, 200);
    DayBook::Pager rest(db, q, pager.place());
    benchmark::DoNotOptimize(DayBook::Total(rows, &rest));
    if (lines)
        *lines = rows.size();
    return double(t.nsecsElapsed()) / 1e6;
}

// "Party 4627" typed into the DAY BOOK window's Account Name box over the
// year, one key after another as fast as the window takes them, from the
// first key to the list of the text typed shown with its totals. key_max_ms
// is the longest the window was held by a key (no other key, click or paint
// is taken meanwhile); after_key_ms the time from the last key to the list,
// beside read_ms, what the search itself reads (the engine's share): the
// rest is the window's.
void BM_DayBookWindowYearTypedSearch(benchmark::State &state)
{
    books();
    yearIsOpen();
    const QString typed = QStringLiteral("Party 4627");
    DayBook::Query q;
    q.from = kYearStart;
    q.to = kYearEnd;
    q.account = typed;
    const auto want = DayBook::Load(gCompanyDb, q);
    const DayBook::Totals wantTotal = DayBook::Total(want);
    auto *w = new frmDayBook;
    w->resize(1000, 600);
    w->show();
    w->period->dtpFromDate->setDate(kYearStart);
    w->period->dtpToDate->setDate(kYearEnd);
    QApplication::processEvents();
    double keyMax = 0, afterKey = 0;
    const double readMs = searchReadAsTheWindowDoes(q);
    for (auto _ : state) {
        state.PauseTiming();
        w->txtSearch->clear();
        w->cmdOK->click();
        QApplication::processEvents();
        state.ResumeTiming();
        for (int n = 1; n <= typed.size(); ++n) {
            QElapsedTimer key;
            key.start();
            w->txtSearch->setText(typed.left(n));
            keyMax = std::max(keyMax, double(key.nsecsElapsed()) / 1e6);
            QApplication::processEvents();
        }
        // Until the list of the whole text is shown (its totals are no
        // shorter text's).
        QElapsedTimer waited;
        waited.start();
        while ((w->model->rowCount() == 0 || w->txtV1->text() != wantTotal.debit ||
                w->txtV2->text() != wantTotal.credit) &&
               waited.elapsed() < 600000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        benchmark::DoNotOptimize(w->grab());
        afterKey = double(waited.nsecsElapsed()) / 1e6;
    }
    state.counters["key_max_ms"] = keyMax;
    state.counters["after_key_ms"] = afterKey;
    state.counters["read_ms"] = readMs;
    state.counters["rows_shown"] = double(w->model->rowCount());
    state.counters["lines_found"] = double(want.size());
    delete w;
}
BENCHMARK(BM_DayBookWindowYearTypedSearch)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first Ctrl+End in the DAY BOOK window over the year, from the key to
// the last line current and painted (the window's first screens read
// before, untimed); then a second Ctrl+End (second_ms). frozen_ms is the
// longest the window's thread went without answering during the first;
// peak_MiB the process's peak resident memory over the first (its peak set
// back to what it held just before the key), peak_growth_MiB that less
// what it held.
void BM_DayBookWindowYearCtrlEnd(benchmark::State &state)
{
    books();
    yearIsOpen();
    double frozenMs = 0, secondMs = 0, peakMib = 0, growthMib = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = new frmDayBook;
        w->resize(1000, 600);
        w->show();
        w->period->dtpFromDate->setDate(kYearStart);
        w->period->dtpToDate->setDate(kYearEnd);
        w->cmdOK->click();
        QApplication::processEvents();
        w->Lv1->setFocus();
        w->Lv1->setCurrentIndex(w->model->index(0, 4));
        FrozenWatch frozen;
        const PeakFromNow peak;
        state.ResumeTiming();
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(w->Lv1, &end);
        benchmark::DoNotOptimize(w->grab());
        state.PauseTiming();
        frozenMs = frozen.longestMs();
        peakMib = peakMiB();
        growthMib = peak.growth();
        rows = w->model->rowCount();
        QElapsedTimer again;
        again.start();
        w->Lv1->setCurrentIndex(w->model->index(0, 4));
        QApplication::sendEvent(w->Lv1, &end);
        benchmark::DoNotOptimize(w->grab());
        secondMs = double(again.nsecsElapsed()) / 1e6;
        delete w;
        state.ResumeTiming();
    }
    state.counters["rows_shown"] = rows;
    state.counters["frozen_ms"] = frozenMs;
    state.counters["second_ms"] = secondMs;
    state.counters["peak_MiB"] = peakMib;
    state.counters["peak_growth_MiB"] = growthMib;
}
BENCHMARK(BM_DayBookWindowYearCtrlEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the window's search of "Party 4627" over the year reads once it
// starts (searchReadAsTheWindowDoes).
void BM_DayBookYearSearchAsTheWindowReads(benchmark::State &state)
{
    books();
    DayBook::Query q;
    q.from = kYearStart;
    q.to = kYearEnd;
    q.account = QStringLiteral("Party 4627");
    size_t lines = 0;
    for (auto _ : state)
        searchReadAsTheWindowDoes(q, &lines);
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_DayBookYearSearchAsTheWindowReads)->Unit(benchmark::kMillisecond)->Iterations(3);

// The cash account's LEDGER window over the year (a line of most
// vouchers), opened to its first screen painted. totals_ms is the time from
// the open to the year's totals, closing and count shown (summed after the
// first screen, off the window's thread), the longest of the runs.
void BM_CashLedgerWindowYear(benchmark::State &state)
{
    books();
    yearIsOpen();
    const double before = peakMiB();
    int lines = 0;
    double anon = 0, totalsMs = 0;
    for (auto _ : state) {
        QElapsedTimer open;
        open.start();
        QWidget *w = LedgerWindow::OpenLedger(1, kYearStart, kYearEnd, QStringLiteral("N.A"), QStringLiteral("LEDGER"));
        benchmark::DoNotOptimize(w->grab());
        lines = static_cast<frmLedger *>(w)->LineCount();
        state.PauseTiming();
        while (static_cast<frmLedger *>(w)->Summing() && open.elapsed() < 600000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        totalsMs = std::max(totalsMs, double(open.nsecsElapsed()) / 1e6);
        anon = statusMiB("RssAnon");
        Windows::CloseAll();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["list_lines"] = lines;
    state.counters["totals_ms"] = totalsMs;
    state.counters["anon_MiB"] = anon;
    state.counters["peak_MiB"] = peakMiB();
    state.counters["peak_before_MiB"] = before;
}
BENCHMARK(BM_CashLedgerWindowYear)->Unit(benchmark::kMillisecond);

// Every line of the cash account's year read as the list shows them (a
// scroll to the end, the print, the workbook).
void BM_CashLedgerYearRows(benchmark::State &state)
{
    books();
    qint64 lines = 0;
    for (auto _ : state) {
        const LedgerView::Result r =
            LedgerView::Load(gCompanyDb, LedgerView::Request{1, kYearStart, kYearEnd, LedgerView::View::Main, false});
        lines = r.lines.size();
        benchmark::DoNotOptimize(r.balance);
    }
    state.counters["list_lines"] = double(lines);
}
BENCHMARK(BM_CashLedgerYearRows)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui, [] { gCompanyDb.close(); });

}  // namespace day_book_bench
