// The account ledger over a year of about a million ledger lines and 2,000
// accounts: the ledger of a party with 50,000 lines (with and without its
// item lines, as a function and as the window's load), an opening over the
// whole year, the ledger list's refill on a keystroke, Refresh Balance, the
// monthly summary and the 50,000-line workbook.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <memory>

#include "books/LedgerList.h"
#include "books/LedgerPrint.h"
#include "books/LedgerView.h"
#include "books/MonthlySummary.h"
#include "books/frmLedger.h"
#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/LedgerBooks.h"

namespace ledger_bench {

namespace {

struct Books {
    QTemporaryDir dir;
    LedgerBooks books;
};

// Builds the books once and sets the program's globals with them, so a benchmark has to call this
// before it touches gCompanyDb or the gFY values, even when it has no use for the reference.
Books &books()
{
    static std::unique_ptr<Books> b;
    if (!b) {
        b = std::make_unique<Books>();
        b->books = OpenLedgerBooks(b->dir.path());
        // The dates and the year texts describe the same financial year and must be changed
        // together: BM_MonthLoad passes the texts, while the other benchmarks spell out the dates.
        gFYStart = QDate(2025, 4, 1);
        gFYEnd = QDate(2026, 3, 31);
        gFYStartYear = QStringLiteral("2025");
        gFYEndYear = QStringLiteral("2026");
        gUserPosition = QStringLiteral("SUPER USER");
    }
    return *b;
}

// The fields are filled by position: account, first day, last day, view, item lines. The last day
// belongs to the period.
LedgerView::Request yearOf(qint64 id, bool items)
{
    return LedgerView::Request{id, QDate(2025, 4, 1), QDate(2026, 3, 31), LedgerView::View::Full, items};
}

void BM_LedgerLoad(benchmark::State &state)
{
    Books &b = books();
    const bool items = state.range(0) != 0;
    qint64 lines = 0;
    for (auto _ : state) {
        // The result lives inside the loop, so freeing its lines is timed along with building
        // them.
        const LedgerView::Result r = LedgerView::Load(gCompanyDb, yearOf(b.books.busyAccountId, items));
        lines = r.lines.size();
        benchmark::DoNotOptimize(r.balance);
    }
    // postings is the number of ledger lines the account has, list_lines the number the list
    // shows, so the two can differ.
    state.counters["postings"] = static_cast<double>(b.books.busyLines);
    state.counters["list_lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_LedgerLoad)->Arg(0)->Arg(1)->ArgNames({"items"})->Unit(benchmark::kMillisecond);

// What the LEDGER window reads to show the busy party's year: the opening,
// the totals and the closing, and the first screens of lines.
void BM_LedgerFirstScreen(benchmark::State &state)
{
    Books &b = books();
    const LedgerView::Request req = yearOf(b.books.busyAccountId, state.range(0) != 0);
    qint64 lines = 0;
    for (auto _ : state) {
        // The summary has to come first: the pager starts from its opening value, and its opening
        // line heads the list. If the pager then adds 200 lines, list_lines reads 201.
        const LedgerView::Summary s = LedgerView::Summarize(gCompanyDb, req);
        // A new pager in each pass starts again from the top of the period; one kept outside the
        // loop would go on to later lines.
        LedgerView::Pager pager(gCompanyDb, req, s.openingValue);
        QList<LedgerView::Line> first{s.opening};
        pager.fetch(&first, 200);
        lines = first.size();
        benchmark::DoNotOptimize(s.balance);
    }
    state.counters["list_lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_LedgerFirstScreen)->Arg(0)->Arg(1)->ArgNames({"items"})->Unit(benchmark::kMillisecond);

// The period's rows read alone, without making the list's texts.
void BM_LedgerQueryOnly(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        // The upper bound is the day after the period with a strict comparison, so a stored text
        // such as 2026-03-31 18:00 still counts as the last day. The rowid settles the order of
        // lines that share date and voucher.
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT VoucherID, EntryDate, TranType, OT5, OM6, unit, Weight, Amount, DC "
                                                      "FROM Ledger WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ? "
                                                      "ORDER BY EntryDate, VoucherID, rowid"),
                                       {b.books.busyAccountId, QStringLiteral("2025-04-01"), QStringLiteral("2026-04-01")});
        double sum = 0;
        while (q.next())
            for (int i = 0; i < 9; ++i)
                sum += q.value(i).toString().size();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LedgerQueryOnly)->Unit(benchmark::kMillisecond);

// The window's load: the function and the list's model together.
void BM_LedgerWindowLoad(benchmark::State &state)
{
    Books &b = books();
    frmLedger *w = nullptr;
    for (auto _ : state) {
        // The cast is unchecked and relies on OpenLedger returning a frmLedger for these
        // arguments.
        w = static_cast<frmLedger *>(
            LedgerWindow::OpenLedger(b.books.busyAccountId, QDate(2025, 4, 1), QDate(2026, 3, 31), QStringLiteral("N.A"),
                                     QStringLiteral("FULL LEDGER")));
    }
    // The line count is taken while the window is still open, and the null test covers a w that
    // was never set.
    state.counters["list_lines"] = w ? static_cast<double>(w->LineCount()) : 0;
    Windows::CloseAll();
}
BENCHMARK(BM_LedgerWindowLoad)->Unit(benchmark::kMillisecond);

// A period of the year's last day: the opening sums the account's whole year.
void BM_LedgerOpening(benchmark::State &state)
{
    Books &b = books();
    // The argument is named cash, so cash:0 is the busy party and cash:1 is the account with id 1.
    const qint64 id = state.range(0) == 0 ? b.books.busyAccountId : 1;
    for (auto _ : state) {
        const LedgerView::Result r =
            LedgerView::Load(gCompanyDb, LedgerView::Request{id, QDate(2026, 3, 31), QDate(2026, 3, 31), LedgerView::View::Main, false});
        benchmark::DoNotOptimize(r.balance);
    }
    // This counts the lines of the whole company, not those of the account being read.
    state.counters["ledger_lines"] = static_cast<double>(b.books.summary.ledgerLines);
}
BENCHMARK(BM_LedgerOpening)->Arg(0)->Arg(1)->ArgNames({"cash"})->Unit(benchmark::kMillisecond);

void BM_LedgerListKeystroke(benchmark::State &state)
{
    books();
    // The texts follow a user typing a name and then deleting the last character. Each pass takes
    // one text and starts over after the ninth, so the time is an average over short prefixes that
    // match many accounts and longer ones that match fewer.
    const QStringList typed{"P", "Pa", "Par", "Part", "Party", "Party ", "Party 1", "Party 12", "Party 1"};
    int i = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        LedgerList::Search s;
        s.name = typed.at(i++ % typed.size());
        rows = LedgerList::LoadAllAccount(gCompanyDb, s).size();
        benchmark::DoNotOptimize(rows);
    }
    // Counted after the loop, so this query is not part of the timing.
    state.counters["accounts"] = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Account")).toDouble();
}
BENCHMARK(BM_LedgerListKeystroke)->Unit(benchmark::kMillisecond);

void BM_LedgerListAll(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(LedgerList::LoadAllAccount(gCompanyDb, {}).size());
}
BENCHMARK(BM_LedgerListAll)->Unit(benchmark::kMillisecond);

void BM_RefreshBalance(benchmark::State &state)
{
    books();
    for (auto _ : state)
        LedgerList::RefreshBalances(gCompanyDb, QDate(2026, 3, 31));
}
// The fixed count replaces the library's own choice of iterations and keeps a slow benchmark
// short. Every pass refreshes the same books to the same date.
BENCHMARK(BM_RefreshBalance)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MonthLoad(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(MonthlySummary::MonthLoad(gCompanyDb, QStringLiteral("busy party"), gFYStartYear, gFYEndYear));
}
BENCHMARK(BM_MonthLoad)->Unit(benchmark::kMillisecond);

void BM_LedgerWorkbook(benchmark::State &state)
{
    Books &b = books();
    // The ledger is loaded and the sheet's contents are put together once, outside the loop, so
    // only writing the workbook is timed.
    const LedgerView::Result r = LedgerView::Load(gCompanyDb, yearOf(b.books.busyAccountId, false));
    LedgerPrint::Shown shown;
    shown.accountId = b.books.busyAccountId;
    shown.accountName = QStringLiteral("Busy Party");
    shown.header = QStringLiteral("FULL LEDGER : Busy Party");
    shown.from = QDate(2025, 4, 1);
    shown.to = QDate(2026, 3, 31);
    // The headings are made from the totals of the same result, so r must be loaded before this.
    shown.headings = LedgerView::Headings(LedgerView::Columns::NA, r.totals);
    shown.lines = r.lines;
    shown.totals = r.totals;
    shown.balance = r.balance;
    // The workbook goes into the fixture's folder and is removed with it. Each pass writes to the
    // same path.
    const QString path = b.dir.path() + QStringLiteral("/ledger.xlsx");
    for (auto _ : state)
        LedgerPrint::WriteWorkbook(path, QStringLiteral("Bench Tailors"), shown);
    state.counters["rows"] = static_cast<double>(shown.lines.size());
}
BENCHMARK(BM_LedgerWorkbook)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

// The callback closes the company database, whose books lie in the fixture's temporary folder; on
// Windows a file that is still open can keep its folder from being removed.
const BenchFile kBenchFile(BenchApp::Gui, [] { gCompanyDb.close(); });

}  // namespace ledger_bench
