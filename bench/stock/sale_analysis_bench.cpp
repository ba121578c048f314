// The sale analyses over a year of generated books: about a million ledger
// lines on 2,000 accounts, 2,000 items, item companies, agents, payment
// terms and group ids on the ledger lines. The monthly analyses, the daily
// statement (plain and expanded with the cash balance), the item-wise sale,
// and the date against item grid (its data, the window's OK filling the grid,
// and its CSV).
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>
#include <memory>

#include "common/Db.h"
#include "common/globals.h"
#include "stock/SaleAnalysisDaily.h"
#include "stock/SaleAnalysisItems.h"
#include "stock/SaleAnalysisMonthly.h"
#include "stock/frmDateWiseItemSale.h"
#include "support/BooksGenerator.h"
#include "support/SaleAnalysisBooks.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace sale_analysis_bench {

namespace {

// Both ends of the financial year that books() writes into FinancialYear, so the two places must
// be changed together.
const QDate kFrom(2025, 4, 1), kTo(2026, 3, 31);

// dir must live as long as queries run on gCompanyDb, because the generated company is kept in
// that folder.
struct SaleBooks {
    QTemporaryDir dir;
    BooksSummary summary;
};

// Generates the books on the first call and returns the same ones afterwards. The call also leaves
// gCompanyDb filled, which is why benchmarks that ignore the result still call it, and why they do
// so before their loop, where the generation is not timed.
SaleBooks &books()
{
    static std::unique_ptr<SaleBooks> b;
    if (!b) {
        b = std::make_unique<SaleBooks>();
        // GARNAVO_BENCH_KEEP=1 leaves the books behind for a look with other tools.
        b->dir.setAutoRemove(qEnvironmentVariableIntValue("GARNAVO_BENCH_KEEP") == 0);
        BooksPlan plan = MillionLinePlan();
        // 1,980 parties and 20 expense accounts make up the 2,000 accounts.
        plan.parties = 1980;
        plan.expenseAccounts = 20;
        plan.items = 2000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        AddSaleAnalysisDetails(gCompanyDb);
        // The old rows go first, so the single year inserted next is the only one in the table.
        gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
        // Comes last so that the planner's statistics describe the tables as filled; taken
        // earlier, they would miss the rows added above.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
    }
    return *b;
}

void BM_GroupWiseMonthlySales(benchmark::State &state)
{
    SaleBooks &b = books();
    // Only the body of this loop is timed. DoNotOptimize keeps the compiler from dropping a result
    // that nothing reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(SaleAnalysis::GroupWiseMonthlySales(gCompanyDb));
    // The size of the input, not of the result, so that a time can be read against the amount of
    // data behind it.
    state.counters["ledgerLines"] = double(b.summary.ledgerLines);
}
BENCHMARK(BM_GroupWiseMonthlySales)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CompanyWiseMonthlySales(benchmark::State &state)
{
    SaleBooks &b = books();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaleAnalysis::CompanyWiseMonthly(gCompanyDb, QStringLiteral("Sale")));
    state.counters["inventoryLines"] = double(b.summary.inventoryLines);
}
BENCHMARK(BM_CompanyWiseMonthlySales)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DailySalesYear(benchmark::State &state)
{
    books();
    qint64 rows = 0;
    for (auto _ : state) {
        // Building the request, loading the rows and totalling them are all inside the measured
        // time.
        const auto r = SaleAnalysis::DailySales(gCompanyDb, SaleAnalysis::DailyRequestFor(kFrom, kTo, SaleAnalysis::kAllAgents));
        benchmark::DoNotOptimize(SaleAnalysis::DailySalesTotals(r));
        rows = r.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_DailySalesYear)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DailyExpandedYear(benchmark::State &state)
{
    SaleBooks &b = books();
    qint64 rows = 0;
    for (auto _ : state) {
        // Only the count is kept. The list itself is a temporary, so freeing it is part of each
        // pass.
        rows = SaleAnalysis::DailyDetail(gCompanyDb, SaleAnalysis::DailyRequestFor(kFrom, kTo, SaleAnalysis::kAllAgents))
                   .size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    state.counters["vouchers"] = double(b.summary.vouchers);
}
BENCHMARK(BM_DailyExpandedYear)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DailyExpandedYearOneAgent(benchmark::State &state)
{
    books();
    qint64 rows = 0;
    for (auto _ : state) {
        // The same year and call as in BM_DailyExpandedYear with one agent in place of kAllAgents,
        // so the two times show what the agent choice changes.
        rows = SaleAnalysis::DailyDetail(gCompanyDb, SaleAnalysis::DailyRequestFor(kFrom, kTo, QStringLiteral("Agent 3")))
                   .size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_DailyExpandedYearOneAgent)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ItemWiseSaleYear(benchmark::State &state)
{
    books();
    qint64 rows = 0;
    for (auto _ : state) {
        // The two empty braces leave the last two fields of the request empty; only the dates are
        // set.
        const auto r = SaleAnalysis::ItemWiseSale(gCompanyDb, SaleAnalysis::ItemSaleRequest{kFrom, kTo, {}, {}});
        benchmark::DoNotOptimize(SaleAnalysis::ItemWiseSaleTotals(r));
        rows = r.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_ItemWiseSaleYear)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DateItemGridData(benchmark::State &state)
{
    books();
    qint64 cells = 0;
    for (auto _ : state) {
        const auto g = SaleAnalysis::DateWiseItemSale(gCompanyDb, kFrom, kTo, false);
        // The full size of the grid, filled or not: 2,000 rows over 365 dates would count as
        // 730,000 cells.
        cells = g.rows.size() * g.dates.size();
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_DateItemGridData)->Unit(benchmark::kMillisecond)->Iterations(5);

// Kept outside gridWindow() so that the callback at the end of the file can reach it and destroy
// the window.
std::unique_ptr<frmDateWiseItemSale> g_gridWindow;  // closed before the application ends

// Makes the window once and hands the same one to both grid benchmarks, so what one of them loads
// is still in the grid for the other. The dates are set only here; a benchmark that changed them
// would change the next one's data.
frmDateWiseItemSale *gridWindow()
{
    std::unique_ptr<frmDateWiseItemSale> &w = g_gridWindow;
    if (!w) {
        books();
        w = std::make_unique<frmDateWiseItemSale>();
        w->resize(1200, 700);
        w->period->dtpFromDate->setDate(kFrom);
        w->period->dtpToDate->setDate(kTo);
    }
    return w.get();
}

void BM_DateItemGridWindowOk(benchmark::State &state)
{
    frmDateWiseItemSale *w = gridWindow();
    // click() calls directly connected slots before it returns, so the work they do falls inside
    // the timing.
    for (auto _ : state)
        w->cmdOK->click();
    state.counters["rows"] = double(w->Grid->Rows());
    state.counters["columns"] = double(w->Grid->Cols());
}
BENCHMARK(BM_DateItemGridWindowOk)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DateItemGridCsv(benchmark::State &state)
{
    frmDateWiseItemSale *w = gridWindow();
    // With a filter on the command line the OK benchmark may not have run, and the grid would be
    // empty. One click outside the loop fills it, and a grid already filled is used as it is.
    if (w->Grid->Rows() == 0)
        w->cmdOK->click();
    QTemporaryDir out;
    qint64 bytes = 0;
    for (auto _ : state) {
        // What ExportGrid writes: the text, encoded, to a file.
        QFile f(QDir(out.path()).filePath(QStringLiteral("DateVsItemSale.csv")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Latin-1 takes one byte per character, so the byte count is also the length of the text.
        // Building the text and encoding it are timed along with the write.
        bytes = f.write(w->Grid->ExportText().toLatin1());
        f.close();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_DateItemGridCsv)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Needs the Gui application because a window is built. The window is destroyed before the database
// it works on is closed; reset() does nothing if no grid benchmark ran.
const BenchFile kBenchFile(BenchApp::Gui, [] {
    g_gridWindow.reset();
    gCompanyDb.close();
});

}  // namespace sale_analysis_bench
