// The stock reports over generated books of a million ledger lines with
// 2,000 more items (half garments) and some 200,000 order and purchase
// lines as the postings write them: the stock report of the year with its
// values, a 5,000-line item ledger, the item picker per keystroke, the
// stock status and stock required on a date, the daily stock of the year
// and the stock day book of a month and of the year.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include "common/Db.h"
#include "common/globals.h"
#include "stock/DailyStock.h"
#include "stock/ItemWiseStock.h"
#include "stock/StockDayBook.h"
#include "stock/StockReport.h"
#include "stock/StockRequired.h"
#include "stock/StockStatus.h"
#include "support/BooksGenerator.h"
#include "support/StockReportBooks.h"
#include "support/StockValuationBooks.h"

namespace {

const QDate kYearStart(2025, 4, 1), kYearEnd(2026, 3, 31);
// Passed by name to the stock report and the item ledger, so both value stock by the same method.
const QString kMethod = QStringLiteral("Average Purchase Price");

// The constructor's steps build on each other: the company is opened and filled, then extended for
// valuation, then given the extra items and lines. dir is declared first so that it exists before
// its path is used and is destroyed last.
struct StockBooks {
    QTemporaryDir dir;
    BooksSummary made;
    StockReportBooksSummary stock;
    StockBooks()
    {
        made = OpenGeneratedCompany(dir.path(), MillionLinePlan());
        ExtendBooksForStockValuation(gCompanyDb);
        stock = AddStockReportBooks(gCompanyDb, StockReportBooksPlan());
    }
};

// The static is built on the first call only. Benchmarks call this before their loop to keep that
// long build out of the timing.
StockBooks &books()
{
    static StockBooks b;
    return b;
}

// Called after the loop with the row count of the last pass. Inventory lines are the generator's
// plus those added by AddStockReportBooks, since the reports run over both.
void counters(benchmark::State &state, qsizetype rows)
{
    const StockBooks &b = books();
    state.counters["rows"] = double(rows);
    state.counters["ledger_lines"] = double(b.made.ledgerLines);
    state.counters["inventory_lines"] = double(b.made.inventoryLines + b.stock.lines);
}

void StockReportYear(benchmark::State &state)
{
    books();
    StockReport::Request r;
    r.from = kYearStart;
    r.to = kYearEnd;
    qsizetype rows = 0;
    for (auto _ : state)
        rows = StockReport::Load(gCompanyDb, r, kMethod).rows.size();
    counters(state, rows);
}
BENCHMARK(StockReportYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void ItemLedgerYear(benchmark::State &state)
{
    // The reference gives the id of the busiest item, which makes this the longest single-item
    // ledger in the books.
    const StockBooks &b = books();
    qsizetype rows = 0;
    for (auto _ : state)
        rows = ItemWiseStock::Load(gCompanyDb, b.stock.busiestItem, kYearStart, kYearEnd, kMethod).lines.size();
    counters(state, rows);
}
BENCHMARK(ItemLedgerYear)->Unit(benchmark::kMillisecond)->Iterations(5);

void PickerKeystroke(benchmark::State &state)
{
    books();
    // Texts as they grow while someone types, starting from none. k cycles through the nine, so
    // the time is an average over short and long texts.
    const QStringList typed = {QString(), "C", "Cl", "Clo", "Cloth 0", "Cloth 01", "S", "Suit 1", "x"};
    int k = 0;
    qsizetype rows = 0;
    for (auto _ : state) {
        rows = ItemWiseStock::PickerItems(gCompanyDb, typed[k % typed.size()], true).size();
        ++k;
    }
    counters(state, rows);
}
// No fixed iteration count: the library chooses one. The rows counter belongs to the last text
// used; after 100 passes k was 99, and 99 % 9 = 0 is the empty text.
BENCHMARK(PickerKeystroke)->Unit(benchmark::kMillisecond);

void StockStatusOnDate(benchmark::State &state)
{
    books();
    StockStatus::Request r;
    r.asOn = kYearEnd;
    qsizetype rows = 0;
    for (auto _ : state)
        rows = StockStatus::Load(gCompanyDb, r).rows.size();
    counters(state, rows);
}
BENCHMARK(StockStatusOnDate)->Unit(benchmark::kMillisecond)->Iterations(5);

void StockRequiredOnDate(benchmark::State &state)
{
    books();
    StockRequired::Request r;
    r.asOn = kYearEnd;
    qsizetype rows = 0;
    for (auto _ : state)
        rows = StockRequired::Load(gCompanyDb, r).rows.size();
    counters(state, rows);
}
BENCHMARK(StockRequiredOnDate)->Unit(benchmark::kMillisecond)->Iterations(5);

void DailyStockYear(benchmark::State &state)
{
    books();
    DailyStock::Request r;
    r.from = kYearStart;
    r.to = kYearEnd;
    qsizetype rows = 0;
    for (auto _ : state)
        rows = DailyStock::Load(gCompanyDb, r).rows.size();
    counters(state, rows);
}
BENCHMARK(DailyStockYear)->Unit(benchmark::kMillisecond)->Iterations(5);

void DayBook(benchmark::State &state)
{
    books();
    StockDayBook::Request r;
    // Argument 0 selects August 2025 and 1 the whole year; the label names the choice in the
    // output.
    r.from = state.range(0) ? kYearStart : QDate(2025, 8, 1);
    r.to = state.range(0) ? kYearEnd : QDate(2025, 8, 31);
    state.SetLabel(state.range(0) ? "year" : "month");
    qsizetype rows = 0;
    for (auto _ : state)
        rows = StockDayBook::Load(gCompanyDb, r).rows.size();
    counters(state, rows);
}
// Registers two runs, one per argument, of three passes each.
BENCHMARK(DayBook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv)
{
    // The callback closes the company database that books() opened.
    return RunBenchmarks(argc, argv, BenchApp::Core, [] { gCompanyDb.close(); });
}
