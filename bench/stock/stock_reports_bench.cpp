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

namespace stock_reports_bench {

namespace {

const QDate kYearStart(2025, 4, 1), kYearEnd(2026, 3, 31);
const QString kMethod = QStringLiteral("Average Purchase Price");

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

StockBooks &books()
{
    static StockBooks b;
    return b;
}

void counters(benchmark::State &state, qsizetype rows)
{
    const StockBooks &b = books();
    state.counters["rows"] = double(rows);
    state.counters["ledger_lines"] = double(b.made.ledgerLines);
    state.counters["inventory_lines"] = double(b.made.inventoryLines + b.stock.lines);
}

// Runs a report's load in the benchmark loop and counts the rows of the last run.
template <class Load>
void runLoad(benchmark::State &state, Load load)
{
    books();
    qsizetype rows = 0;
    for (auto _ : state)
        rows = load();
    counters(state, rows);
}

void StockReportYear(benchmark::State &state)
{
    StockReport::Request r;
    r.from = kYearStart;
    r.to = kYearEnd;
    runLoad(state, [&] { return StockReport::Load(gCompanyDb, r, kMethod).rows.size(); });
}
BENCHMARK(StockReportYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void ItemLedgerYear(benchmark::State &state)
{
    const qint64 item = books().stock.busiestItem;
    runLoad(state, [&] { return ItemWiseStock::Load(gCompanyDb, item, kYearStart, kYearEnd, kMethod).lines.size(); });
}
BENCHMARK(ItemLedgerYear)->Unit(benchmark::kMillisecond)->Iterations(5);

void PickerKeystroke(benchmark::State &state)
{
    const QStringList typed = {QString(), "C", "Cl", "Clo", "Cloth 0", "Cloth 01", "S", "Suit 1", "x"};
    int k = 0;
    runLoad(state, [&] { return ItemWiseStock::PickerItems(gCompanyDb, typed[k++ % typed.size()], true).size(); });
}
BENCHMARK(PickerKeystroke)->Unit(benchmark::kMillisecond);

void StockStatusOnDate(benchmark::State &state)
{
    StockStatus::Request r;
    r.asOn = kYearEnd;
    runLoad(state, [&] { return StockStatus::Load(gCompanyDb, r).rows.size(); });
}
BENCHMARK(StockStatusOnDate)->Unit(benchmark::kMillisecond)->Iterations(5);

void StockRequiredOnDate(benchmark::State &state)
{
    StockRequired::Request r;
    r.asOn = kYearEnd;
    runLoad(state, [&] { return StockRequired::Load(gCompanyDb, r).rows.size(); });
}
BENCHMARK(StockRequiredOnDate)->Unit(benchmark::kMillisecond)->Iterations(5);

void DailyStockYear(benchmark::State &state)
{
    DailyStock::Request r;
    r.from = kYearStart;
    r.to = kYearEnd;
    runLoad(state, [&] { return DailyStock::Load(gCompanyDb, r).rows.size(); });
}
BENCHMARK(DailyStockYear)->Unit(benchmark::kMillisecond)->Iterations(5);

void DayBook(benchmark::State &state)
{
    StockDayBook::Request r;
    r.from = state.range(0) ? kYearStart : QDate(2025, 8, 1);
    r.to = state.range(0) ? kYearEnd : QDate(2025, 8, 31);
    state.SetLabel(state.range(0) ? "year" : "month");
    runLoad(state, [&] { return StockDayBook::Load(gCompanyDb, r).lines.size(); });
}
BENCHMARK(DayBook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace stock_reports_bench
