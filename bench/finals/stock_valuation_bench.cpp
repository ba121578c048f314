// Stock valuation over generated books of 5,000 items of two batches (10,000
// batches, with openings, factors, prices and purchase and sale lines): every
// batch valued at once in each method, one batch at a time, the valuation
// list and the item-wise trading account of the year.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include "common/Db.h"
#include "common/globals.h"
#include "common/UpgradeDatabase.h"
#include "common/modTradingAccount.h"
#include "finals/ItemTrading.h"
#include "finals/StockValuationReport.h"
#include "support/BooksGenerator.h"
#include "support/StockValuationBooks.h"

namespace stock_valuation_bench {

namespace {

const QDate kYearEnd(2026, 3, 31);

struct ValuationBooks {
    QTemporaryDir dir;
    BooksSummary made;
    qint64 batches = 0;
    QStringList methods;  // the texts that have a computation
    ValuationBooks()
    {
        BooksPlan plan = MillionLinePlan();
        plan.parties = 1980;
        plan.items = 5000;
        plan.batchesPerItem = 2;
        const int vouchers = qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS");
        plan.vouchers = vouchers > 0 ? vouchers : 100000;
        made = OpenGeneratedCompany(dir.path(), plan);
        ExtendBooksForStockValuation(gCompanyDb);
        batches = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Batch")).toLongLong();
        for (const QString &m : ValuationMethodTexts())
            if (HasValuationMethod(m))
                methods << m;
    }
};

ValuationBooks &books()
{
    static ValuationBooks b;
    return b;
}

void AllBatches(benchmark::State &state)
{
    ValuationBooks &b = books();
    const QString method = b.methods.value(int(state.range(0)));
    state.SetLabel(method.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(ValueAllBatches(gCompanyDb, kYearEnd, QStringLiteral("end"), method));
    state.counters["batches"] = double(b.batches);
    state.counters["inventory_lines"] = double(b.made.inventoryLines);
}
BENCHMARK(AllBatches)->DenseRange(0, 13)->Unit(benchmark::kMillisecond)->Iterations(3);

void OneBatch(benchmark::State &state)
{
    ValuationBooks &b = books();
    const QString method = b.methods.value(int(state.range(0)));
    state.SetLabel(method.toStdString());
    qint64 id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetBatchStockValue(gCompanyDb, id, kYearEnd, QStringLiteral("end"), method));
        id = id % b.batches + 1;
    }
}
BENCHMARK(OneBatch)->DenseRange(0, 13)->Unit(benchmark::kMicrosecond);

void ValuationList(benchmark::State &state)
{
    ValuationBooks &b = books();
    StockValuationReport::Request r;
    r.asOn = kYearEnd;
    int rows = 0;
    for (auto _ : state)
        rows = int(StockValuationReport::Load(gCompanyDb, r, QStringLiteral("Average Purchase Price")).rows.size());
    state.counters["rows"] = rows;
    state.counters["batches"] = double(b.batches);
}
BENCHMARK(ValuationList)->Unit(benchmark::kMillisecond)->Iterations(3);

void ItemTradingYear(benchmark::State &state)
{
    books();
    ItemTrading::Request r;
    r.from = QDate(2025, 4, 1);
    r.to = kYearEnd;
    int rows = 0;
    for (auto _ : state)
        rows = int(ItemTrading::Main(gCompanyDb, r, QStringLiteral("Average Purchase Price")).rows.size());
    state.counters["rows"] = rows;
}
BENCHMARK(ItemTradingYear)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first open of a file of the release before sums its stock lines once:
// the sums and their triggers taken out of the generated books, then made by
// the upgrade from the lines.
void StockSumsMadeByTheUpgrade(benchmark::State &state)
{
    ValuationBooks &b = books();
    for (auto _ : state) {
        state.PauseTiming();
        gCompanyDb.execScript(QStringLiteral(
            "DROP TRIGGER trStockLineInsert; DROP TRIGGER trStockLineDelete; DROP TRIGGER trStockLineUpdate; "
            "DROP VIEW StockLineMove; DROP VIEW StockLineSums; DROP TABLE StockBatchTotal; DROP TABLE StockMonthTotal; "
            "DROP TABLE StockDayTotal;"));
        state.ResumeTiming();
        EnsureStockTotals(gCompanyDb);
    }
    state.counters["inventory_lines"] = double(b.made.inventoryLines);
    state.counters["day_rows"] = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM StockDayTotal")).toDouble();
}
BENCHMARK(StockSumsMadeByTheUpgrade)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace stock_valuation_bench
