// The customer statement of one account on books of about a million ledger
// lines (found by id through the account-and-date indexes), and the
// measurement register over a year of 20,000 orders with 200,000
// measurement rows (one joined query, grouped in one pass).
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/globals.h"
#include "orders/MeasurementRegisterData.h"
#include "orders/StatementData.h"
#include "support/BooksGenerator.h"
#include "support/OrderRegisterBooks.h"

namespace order_registers_bench {

namespace {

// Three read-only benchmarks run on one generated company, which books() builds on its first call.
// They load the same financial year each pass and keep the last row count as a counter, so a
// change in speed can be set against the amount of data returned. The object returned by books()
// also owns the temporary folder and must outlive the database in it.
struct RegisterBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    qint64 measurements = 0;
};

RegisterBooks &books()
{
    static std::unique_ptr<RegisterBooks> b;
    if (!b) {
        b = std::make_unique<RegisterBooks>();
        BooksPlan plan = MillionLinePlan();
        plan.orders = 20000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        // Receives nothing but the database, so the 20,000 orders of the plan have to be generated
        // first. The returned count goes into the register's "measurements" counter.
        b->measurements = AddOrderMeasurements(gCompanyDb);
        // Comes last so that the planner's statistics include the measurement rows.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
    }
    return *b;
}

void BM_StatementOfOneAccount(benchmark::State &state)
{
    RegisterBooks &b = books();
    // A fixed party, so that runs on the same generated books measure the same statement.
    const qint64 account = b.summary.firstPartyId + 17;
    qint64 rows = 0;
    for (auto _ : state) {
        const Statement::Loaded s = Statement::LoadStatement(gCompanyDb, account, QDate(2025, 4, 1), QDate(2026, 3, 31));
        // Totals are worked out inside the loop, so the time covers reading the statement and
        // adding it up. The opening balance goes in as text, made by OpeningText.
        const auto totals = Statement::Totals(s.vouchers, s.credits, s.closing, Statement::OpeningText(s.opening));
        benchmark::DoNotOptimize(totals);
        rows = s.vouchers.size() + s.credits.size();
    }
    state.counters["ledgerLines"] = double(b.summary.ledgerLines);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_StatementOfOneAccount)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MeasurementRegisterYear(benchmark::State &state)
{
    RegisterBooks &b = books();
    qint64 rows = 0;
    for (auto _ : state) {
        // The empty last argument gives no search, so the whole year is asked for.
        const auto lines = MeasurementRegister::Load(gCompanyDb, QDate(2025, 4, 1), QDate(2026, 3, 31), {});
        rows = lines.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["measurements"] = double(b.measurements);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_MeasurementRegisterYear)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MeasurementRegisterYearByCustomer(benchmark::State &state)
{
    books();
    // The braces value-initialise all three searches; only the first is then filled, and the other
    // two keep their default values.
    std::array<MeasurementRegister::Search, 3> s{};
    s[0] = {QStringLiteral("CustomerName"), QStringLiteral("Party 12")};
    qint64 rows = 0;
    for (auto _ : state) {
        rows = MeasurementRegister::Load(gCompanyDb, QDate(2025, 4, 1), QDate(2026, 3, 31), s).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_MeasurementRegisterYearByCustomer)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Closes the database that books() opened. The static pointer there stays set, so the benchmarks
// of this file can't run again afterwards.
const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace order_registers_bench
