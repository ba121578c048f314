// The trading account and the profit and loss account over a year of about a
// million ledger lines, 2,000 accounts and 10,000 batches, in each closing
// stock method; the gross-profit-ratio closing stock of 50 titles; the print
// staging, the workbook and the update of the twelve month-end figures.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "finals/FinalAccounts.h"
#include "finals/FinalAccountsOutput.h"
#include "support/BooksGenerator.h"
#include "support/FinalAccountsBooks.h"
#include "support/StockValuationBooks.h"

namespace final_accounts_bench {

namespace {

// Times the trading account, the profit and loss account, the ratio-wise closing stock and the
// output of statements on one shared company. finalBooks() builds it at the first call and leaves
// it open in gCompanyDb, with a separate catalog database that receives the print staging.
// yearRequest() turns a closing method into the request the statement benchmarks use. The output
// benchmarks compute their statement once, before the loop. BM_UpdateTwelveFigures changes the
// shared books, so its figures remain for anything run after it.
struct FinalBenchBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    qint64 batches = 0;
    // Declared after dir on purpose: members are destroyed in reverse order, so the catalog goes
    // before the folder that holds its file.
    Db catalog{QStringLiteral("final-accounts-bench-catalog")};
};

FinalBenchBooks &finalBooks()
{
    static std::unique_ptr<FinalBenchBooks> b;
    if (!b) {
        b = std::make_unique<FinalBenchBooks>();
        BooksPlan plan = MillionLinePlan();
        // 1,980 parties leave room for the accounts a company has anyway, about 2,000 in all;
        // 5,000 items of two batches give the 10,000 batches.
        plan.parties = 1980;
        plan.items = 5000;
        plan.batchesPerItem = 2;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        ExtendBooksForStockValuation(gCompanyDb);
        PrepareFinalAccountsBooks(gCompanyDb, 50);
        // Run after all rows are in, so that the statistics SQLite plans its queries with describe
        // the full books and not a nearly empty file.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        b->batches = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Batch")).toLongLong();
        const QString file = b->dir.filePath(QStringLiteral("catalog.mdb"));
        // The file has to be created with the catalog's layout before it is opened, or the staging
        // would have no tables to write to.
        ProgramFolder::CreateDatabaseFile(file, QStringLiteral("catalog"));
        b->catalog.open(file);
    }
    return *b;
}

FinalAccounts::Request yearRequest(const QString &closing)
{
    FinalAccounts::Request r;
    r.from = QDate(2025, 4, 1);
    r.to = QDate(2026, 3, 31);
    // Automatic closing stock goes with automatic opening stock; the other two, Manual and
    // GPRatioWise, both open with Manual. The valuation method is set in every case.
    r.openingMethod = closing == FinalAccounts::kAutomatic ? FinalAccounts::kAutomatic : FinalAccounts::kManual;
    r.closingMethod = closing;
    r.valuationMethod = QStringLiteral("Average Purchase Price");
    return r;
}

void BM_TradingAccount(benchmark::State &state, const QString &closing)
{
    FinalBenchBooks &b = finalBooks();
    const FinalAccounts::Request r = yearRequest(closing);
    qsizetype rows = 0;
    for (auto _ : state) {
        const FinalAccounts::Statement s = FinalAccounts::TradingAccount(gCompanyDb, r);
        // The rows of both sides are added up and kept past the loop for the counter; the
        // statement itself is freed within each pass, so that cost is part of the time.
        rows = s.left.size() + s.right.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    state.counters["ledger_lines"] = double(b.summary.ledgerLines);
    state.counters["batches"] = double(b.batches);
}
BENCHMARK_CAPTURE(BM_TradingAccount, Automatic, FinalAccounts::kAutomatic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TradingAccount, Manual, FinalAccounts::kManual)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TradingAccount, GPRatioWise, FinalAccounts::kGPRatioWise)->Unit(benchmark::kMillisecond);

void BM_ProfitLoss(benchmark::State &state, const QString &closing)
{
    // Called for its effect alone: it makes sure gCompanyDb is open on the generated books.
    finalBooks();
    const FinalAccounts::Request r = yearRequest(closing);
    for (auto _ : state)
        benchmark::DoNotOptimize(FinalAccounts::ProfitLoss(gCompanyDb, r));
}
BENCHMARK_CAPTURE(BM_ProfitLoss, Automatic, FinalAccounts::kAutomatic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProfitLoss, Manual, FinalAccounts::kManual)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProfitLoss, GPRatioWise, FinalAccounts::kGPRatioWise)->Unit(benchmark::kMillisecond);

// The 50 titles are those asked of PrepareFinalAccountsBooks in finalBooks(); the name of the
// benchmark has to follow that number.
void BM_GPRatioWise50Titles(benchmark::State &state)
{
    finalBooks();
    for (auto _ : state)
        benchmark::DoNotOptimize(FinalAccounts::GPRatioWise(gCompanyDb, QDate(2026, 3, 31)));
}
BENCHMARK(BM_GPRatioWise50Titles)->Unit(benchmark::kMillisecond);

void BM_PrintStaging(benchmark::State &state)
{
    FinalBenchBooks &b = finalBooks();
    // Made before the loop, so only the staging is timed. Each pass stages the same statement into
    // the same catalog.
    const FinalAccounts::Statement s = FinalAccounts::TradingAccount(gCompanyDb, yearRequest(FinalAccounts::kManual));
    for (auto _ : state)
        FinalAccountsOutput::Stage(b.catalog, gCompanyDb, s, FinalAccountsOutput::kTradingHeading);
}
BENCHMARK(BM_PrintStaging)->Unit(benchmark::kMillisecond);

void BM_Workbook(benchmark::State &state)
{
    FinalBenchBooks &b = finalBooks();
    const FinalAccounts::Statement s = FinalAccounts::ProfitLoss(gCompanyDb, yearRequest(FinalAccounts::kManual));
    const QString path = b.dir.filePath(QStringLiteral("final.xlsx"));
    // The address line and the title are worked out again in every pass and count towards the
    // time, as they are arguments of the call.
    for (auto _ : state)
        FinalAccountsOutput::WriteWorkbook(path, s, QStringLiteral("Bench Tailors"), FinalAccountsOutput::AddressLine(gCompanyDb),
                                           FinalAccountsOutput::WorkbookTitle(FinalAccountsOutput::kProfitLossTitle, s));
}
BENCHMARK(BM_Workbook)->Unit(benchmark::kMillisecond);

void BM_UpdateTwelveFigures(benchmark::State &state)
{
    finalBooks();
    FinalAccounts::MonthTexts texts;
    // Runs on through months and passes without a reset. Twelve steps move k % 7 on by 5, so every
    // month gets a new text in each pass: the first month is 100000, then 100005, then 100003. No
    // pass writes the figures that the one before it left.
    int k = 0;
    for (auto _ : state) {
        for (int m = 0; m < 12; ++m)
            texts[size_t(m)] = QString::number(100000 + m * 1000 + (k++ % 7));
        benchmark::DoNotOptimize(FinalAccounts::UpdateClosingStockValues(gCompanyDb, texts));
    }
}
BENCHMARK(BM_UpdateTwelveFigures)->Unit(benchmark::kMillisecond);

}  // namespace

// Closes the company before the static books remove their temporary folder; the catalog is a
// member of those books and goes with them.
const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace final_accounts_bench
