// The order register and the sale summary on the generator's books (about a
// million ledger lines over 2,000 accounts) with 30,000 orders of three
// lines each: a month and the year of the register, the item
// panel, the year's print staged, a month's workbook, and the summary over
// the year with and without batch rows.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "stock/SaleRegisterData.h"
#include "stock/SaleRegisterWorkbook.h"
#include "stock/SaleSummaryData.h"
#include "support/BooksGenerator.h"
#include "support/SaleRegisterBooks.h"

namespace sale_register_bench {

namespace {

// The folder also receives the workbooks that workbook() writes, beside the company's own data.
struct RegisterBenchBooks {
    QTemporaryDir dir;
    BooksSummary summary;
};

// Opens both databases on the first call: the company with the orders, and the catalog that only
// the print benchmark writes to. Each benchmark calls it before its loop, so neither the
// generation nor the opening is timed.
RegisterBenchBooks &books()
{
    static std::unique_ptr<RegisterBenchBooks> b;
    if (!b) {
        b = std::make_unique<RegisterBenchBooks>();
        // About a million ledger lines (fewer with GARNAVO_BENCH_VOUCHERS)
        // over 2,000 accounts.
        BooksPlan plan = MillionLinePlan();
        plan.parties = 1980;
        plan.orders = 30000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        CompleteRegisterLines(gCompanyDb);
        // Follows CompleteRegisterLines so that the statistics cover the lines as that call leaves
        // them.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        // Has to precede the open below, whose path lies in the program folder.
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
    }
    return *b;
}

// Builds the register request that the month, year, print and workbook benchmarks share, so they
// differ in dates alone. The three search fields are named but carry no text.
SaleRegister::Request orders(const QDate &from, const QDate &to)
{
    SaleRegister::Request r;
    r.from = from;
    r.to = to;
    r.searches = {SaleRegister::Search{QStringLiteral("AccountName"), QString()},
                  SaleRegister::Search{QStringLiteral("Mobile"), QString()},
                  SaleRegister::Search{QStringLiteral("LongNarration"), QString()}};
    return r;
}

const QDate kYearStart(2025, 4, 1), kYearEnd(2026, 3, 31);

void BM_OrderRegisterMonth(benchmark::State &state)
{
    RegisterBenchBooks &b = books();
    qint64 lines = 0;
    for (auto _ : state) {
        // June is 30 of the year's 365 days, so this load can be set against BM_OrderRegisterYear
        // to see how the time grows with the range.
        const auto l = SaleRegister::Load(gCompanyDb, orders(QDate(2025, 6, 1), QDate(2025, 6, 30)));
        benchmark::DoNotOptimize(SaleRegister::Totals(l));
        lines = l.size();
    }
    // The whole ledger's size, reported beside the few lines that the month returns.
    state.counters["ledgerLines"] = double(b.summary.ledgerLines);
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_OrderRegisterMonth)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OrderRegisterYear(benchmark::State &state)
{
    books();
    qint64 lines = 0;
    for (auto _ : state) {
        const auto l = SaleRegister::Load(gCompanyDb, orders(kYearStart, kYearEnd));
        benchmark::DoNotOptimize(SaleRegister::Totals(l));
        lines = l.size();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_OrderRegisterYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RegisterItemPanelYear(benchmark::State &state)
{
    books();
    qint64 items = 0;
    for (auto _ : state)
        items = SaleRegister::LoadItems(gCompanyDb, kYearStart, kYearEnd).size();
    state.counters["items"] = double(items);
}
BENCHMARK(BM_RegisterItemPanelYear)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OrderRegisterPrintYear(benchmark::State &state)
{
    books();
    // Loaded once, outside the loop, so that the figure is the cost of staging and not of reading
    // the register.
    const auto lines = SaleRegister::Load(gCompanyDb, orders(kYearStart, kYearEnd));
    // One print first: the staging table then holds a year's rows, as it
    // does after any earlier print, and its pages are in the cache.
    SaleRegister::StagePrint(gCatalogDb, gCompanyDb, lines, SaleRegister::kOrderRegister, kYearStart, kYearEnd);
    for (auto _ : state)
        SaleRegister::StagePrint(gCatalogDb, gCompanyDb, lines, SaleRegister::kOrderRegister, kYearStart, kYearEnd);
    state.counters["rows"] = double(lines.size());
}
BENCHMARK(BM_OrderRegisterPrintYear)->Unit(benchmark::kMillisecond)->Iterations(5);

// The resident memory of the process, in MB (Linux).
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    // Without /proc the function returns 0, both readings are then 0, and the growth counter stays
    // 0 too.
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // readAll() is used because files under /proc report a size of zero, which makes atEnd()
    // useless as a loop condition. The value is in kB: "VmRSS:  123456 kB" loses its six-character
    // label, is trimmed and split at the space, and 123456 / 1024 gives about 120.6 MB.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Shared body of the two workbook benchmarks. It collects the voucher ids of the range from the
// register itself, outside the timing, and then writes the same workbook anew in each pass.
void workbook(benchmark::State &state, const QDate &from, const QDate &to)
{
    RegisterBenchBooks &b = books();
    SaleRegisterWorkbook::Request r;
    r.header = SaleRegister::kOrderRegister;
    r.from = from;
    r.to = to;
    r.companyName = QStringLiteral("Bench Tailors");
    // Only a line flagged first passes on its voucher's id, so the other lines of an order do not
    // list it again. The loaded list is a temporary that lives until the loop ends, and is gone
    // before memory is measured.
    for (const auto &l : SaleRegister::Load(gCompanyDb, orders(r.from, r.to)))
        if (l.first)
            r.voucherIds << l.voucherId;
    const QString path = b.dir.path() + QStringLiteral("/register.xlsx");
    qint64 rows = 0;
    double growth = 0;
    for (auto _ : state) {
        // Each pass starts without the previous file. In the first pass there is nothing to
        // remove, and the false result is ignored.
        QFile::remove(path);
        const double before = residentMb();
        rows = SaleRegisterWorkbook::Write(gCompanyDb, path, r);
        // Keeps the largest difference between the readings before and after a write. Passes of
        // +3, -1 and +5 MB would report 5, and since it starts at 0 the counter is never negative.
        growth = qMax(growth, residentMb() - before);
    }
    state.counters["rows"] = double(rows);
    state.counters["vouchers"] = double(r.voucherIds.size());
    state.counters["rssGrowthMB"] = growth;
}

// A month's workbook, and the year's: memory stays flat as the rows stream.
void BM_OrderRegisterWorkbookMonth(benchmark::State &state) { workbook(state, QDate(2025, 6, 1), QDate(2025, 6, 30)); }
BENCHMARK(BM_OrderRegisterWorkbookMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OrderRegisterWorkbookYear(benchmark::State &state) { workbook(state, kYearStart, kYearEnd); }
// A single pass, so the time shown is one write and not an average.
BENCHMARK(BM_OrderRegisterWorkbookYear)->Unit(benchmark::kMillisecond)->Iterations(1);

// Shared body of the two summary benchmarks. expand is the only field that differs between them,
// so the gap in their times is the cost of the batch rows.
void summaryYear(benchmark::State &state, bool expand)
{
    books();
    SaleSummary::Request r;
    r.from = kYearStart;
    r.to = kYearEnd;
    r.valuation = QStringLiteral("Net Amount");
    r.expand = expand;
    qint64 rows = 0;
    for (auto _ : state) {
        const auto l = SaleSummary::Load(gCompanyDb, r);
        benchmark::DoNotOptimize(SaleSummary::Totals(l));
        rows = l.size();
    }
    state.counters["rows"] = double(rows);
}

void BM_SaleSummaryYear(benchmark::State &state) { summaryYear(state, false); }
BENCHMARK(BM_SaleSummaryYear)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaleSummaryYearWithBatches(benchmark::State &state) { summaryYear(state, true); }
BENCHMARK(BM_SaleSummaryYearWithBatches)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Constructed before main() starts, which hands over the closing callback without a call from
// elsewhere. The Core application is enough because no window is made.
const BenchFile kBenchFile(BenchApp::Core, [] {
    gCompanyDb.close();
    gCatalogDb.close();
});

}  // namespace sale_register_bench
