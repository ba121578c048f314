// The data maintenance runs over about a million ledger lines and 2,000
// accounts: Update master with its commit, Apply of the freeze settings, a
// year's count by kind, the mismatch list, the unused-item selection and
// delete, both diagnostic runs and a repair with its commit.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include "common/Db.h"
#include "common/FreezeSettings.h"
#include "common/globals.h"
#include "common/modUpdateMasterBalance.h"
#include "company/MaintenanceTools.h"
#include "support/ShopYearBooks.h"

namespace maintenance_tools_bench {

namespace {

// The year handed to the dated runs below. Update master takes only its last day.
const QDate kYearFrom(2025, 4, 1), kYearTo(2026, 3, 31);

// The books, with a few hundred orphans for the voucher run and the repairs.
const BooksSummary &books()
{
    // A static's initialiser runs once, at the first call, so the orphans are made a single time
    // whichever benchmark a filter lets run first. Each benchmark calls this ahead of its timed
    // loop, which keeps the making of the books out of the figures.
    static const bool orphansMade = [] {
        OpenShopYearBooks();
        // Takes vouchers 3, 1003, 2003 and so on. BM_RepairWithCommit steps through the same ids,
        // so the two must change together.
        gCompanyDb.exec("DELETE FROM Voucher WHERE VoucherID % 1000 = 3");
        return true;
    }();
    (void)orphansMade;
    return OpenShopYearBooks().summary;
}

void BM_UpdateMaster(benchmark::State &state)
{
    const BooksSummary &b = books();
    // Nothing is reset between passes: the second and third run on balances the first has already
    // updated.
    for (auto _ : state)
        benchmark::DoNotOptimize(UpdateAllBalancesChecked(gCompanyDb, kYearTo));
    state.counters["ledger_lines"] = static_cast<double>(b.ledgerLines);
}
BENCHMARK(BM_UpdateMaster)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ApplyFreeze(benchmark::State &state)
{
    books();
    FreezeSettings::Row r = FreezeSettings::Read(gCompanyDb);
    bool on = false;
    for (auto _ : state) {
        // Flipped at each pass, on at the first and off at the second, so Apply never gets the
        // same settings twice running.
        r.sale = on = !on;
        r.saleDate = QDate(2025, 9, 30);
        FreezeSettings::Apply(gCompanyDb, r);
    }
}
BENCHMARK(BM_ApplyFreeze)->Unit(benchmark::kMillisecond);

void BM_CountByKindOfAYear(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(RewriteBooks::CountByKind(gCompanyDb, kYearFrom, kYearTo));
}
BENCHMARK(BM_CountByKindOfAYear)->Unit(benchmark::kMillisecond);

void BM_MismatchListOfAYear(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(RewriteBooks::Mismatches(gCompanyDb, kYearFrom, kYearTo));
}
BENCHMARK(BM_MismatchListOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UnusedItemsSelectAndDelete(benchmark::State &state)
{
    books();
    // Kept outside the loop so that no id repeats: the first pass inserts 900000 to 900049, the
    // second starts at 900050.
    qint64 next = 900000;
    for (auto _ : state) {
        // Only the selection and delete are timed, not the 100 inserts that give them work.
        state.PauseTiming();
        for (int i = 0; i < 50; ++i, ++next) {
            gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName) VALUES (?, 'unused')", {next});
            gCompanyDb.exec("INSERT INTO Batch (ItemID) VALUES (?)", {next});
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(RewriteBooks::DeleteUnusedItems(gCompanyDb));
    }
}
BENCHMARK(BM_UnusedItemsSelectAndDelete)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AccountRun(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(SelfDiagnostic::AccountRun(gCompanyDb));
}
BENCHMARK(BM_AccountRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VoucherRunOfAYear(benchmark::State &state)
{
    books();
    std::size_t rows = 0;
    // Overwritten, not summed, so the counter shows what one run lists.
    for (auto _ : state)
        rows = SelfDiagnostic::VoucherRun(gCompanyDb, kYearFrom, kYearTo).size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_VoucherRunOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RepairWithCommit(benchmark::State &state)
{
    books();
    qint64 id = 3;
    for (auto _ : state) {
        // The row is built by hand, so no voucher run has to come first to find the orphan.
        const SelfDiagnostic::Row row{QString(), QString::number(id), SelfDiagnostic::RowKind::Finding, false,
                                      SelfDiagnostic::Run::Vouchers};
        benchmark::DoNotOptimize(SelfDiagnostic::Repair(gCompanyDb, row));
        id += 1000;
    }
}
// The count is fixed because each pass uses up one orphan: 20 passes repair vouchers 3 to 19003. A
// count chosen by the library could call the function again, starting over at voucher 3, already
// repaired.
BENCHMARK(BM_RepairWithCommit)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace maintenance_tools_bench
