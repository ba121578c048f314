// The trial balance over a year of about a million ledger lines and 2,000
// accounts: each of the six views, a reload with an account search, and the
// staging of a 2,000-row print.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "finals/TrialBalance.h"
#include "support/BooksGenerator.h"
#include "support/TrialBalanceBooks.h"

namespace trial_balance_bench {

namespace {

// Times the views of the trial balance, two account searches and the staging of the consolidated
// print on one generated company. trialBooks() builds the company at the first call, opens it in
// gCompanyDb and makes the catalog that the staging writes to. trialRequest() gives every
// benchmark the same period, so that the times differ by view and search and not by dates.
struct TrialBenchBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    // Comes after dir so that it is destroyed first, while the folder with its file still exists.
    Db catalog{QStringLiteral("trial-bench-catalog")};
};

TrialBenchBooks &trialBooks()
{
    // One set of books serves every benchmark and every repeated run of one; as the callers ask
    // for it before their loops, the building is never timed.
    static std::unique_ptr<TrialBenchBooks> b;
    if (!b) {
        b = std::make_unique<TrialBenchBooks>();
        BooksPlan plan = MillionLinePlan();
        plan.parties = 1980;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        PrepareTrialBalanceBooks(gCompanyDb);
        // Must follow the preparation of the books: SQLite's statistics are a snapshot and do not
        // cover rows added later.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        // The catalog shares the temporary folder with the company, so both files disappear with
        // it.
        const QString file = b->dir.filePath(QStringLiteral("catalog.mdb"));
        ProgramFolder::CreateDatabaseFile(file, QStringLiteral("catalog"));
        b->catalog.open(file);
    }
    return *b;
}

TrialBalance::TrialRequest trialRequest(TrialBalance::Mode mode, bool groups, const QString &account = QString())
{
    TrialBalance::TrialRequest r;
    r.mode = mode;
    r.groups = groups;
    // Starting on 1 July leaves three months of the generated year before the period, so opening
    // balances have ledger lines to sum.
    r.from = QDate(2025, 7, 1);
    r.to = QDate(2026, 3, 31);
    r.account = account;
    r.hideZero = false;
    return r;
}

void BM_TrialView(benchmark::State &state, TrialBalance::Mode mode, bool groups, const char *search)
{
    TrialBenchBooks &b = trialBooks();
    const TrialBalance::TrialRequest r = trialRequest(mode, groups, QString::fromLatin1(search));
    qsizetype rows = 0;
    for (auto _ : state) {
        const TrialBalance::Loaded v = TrialBalance::Load(gCompanyDb, r);
        // A view returns its rows in grid or in list, and the sum gives the count without asking
        // which mode was loaded.
        rows = v.grid.size() + v.list.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
}
using M = TrialBalance::Mode;
BENCHMARK_CAPTURE(BM_TrialView, ClosingAlphabetical, M::Closing, false, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrialView, ClosingGrouped, M::Closing, true, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrialView, OpeningAlphabetical, M::Opening, false, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrialView, OpeningGrouped, M::Opening, true, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrialView, Summary, M::Summary, false, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrialView, Consolidated, M::Consolidated, false, "")->Unit(benchmark::kMillisecond);
// The two searches repeat views timed above with nothing changed but the account text, so each can
// be read against its plain counterpart.
BENCHMARK_CAPTURE(BM_TrialView, ClosingGroupedSearch, M::Closing, true, "Party 1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TrialView, SummarySearch, M::Summary, false, "Party 1")->Unit(benchmark::kMillisecond);

void BM_TrialStageConsolidated(benchmark::State &state)
{
    TrialBenchBooks &b = trialBooks();
    // Loaded once outside the loop; the passes stage the same list again and again. The dates
    // given to the staging below repeat those of trialRequest() and have to change with them.
    const TrialBalance::Loaded v = TrialBalance::Load(gCompanyDb, trialRequest(M::Consolidated, false));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TrialBalance::StageConsolidated(b.catalog, gCompanyDb, v.list, QDate(2025, 7, 1), QDate(2026, 3, 31)));
    state.counters["rows"] = static_cast<double>(v.list.size());
}
BENCHMARK(BM_TrialStageConsolidated)->Unit(benchmark::kMillisecond);

}  // namespace

// The company has to be closed before its temporary folder can be removed at exit where open files
// cannot be deleted.
const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace trial_balance_bench
