// The ledgers of many accounts on a year of about a million ledger lines and
// 2,000 accounts: the all ledger of every account and of one, the continuous
// ledger of 200 ticked accounts with and without item detail, the group
// ledger of a 500-account group, the capital ledger and the zero-balance tick.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <memory>

#include "books/AllLedgerData.h"
#include "books/CapitalLedgerData.h"
#include "books/ContinueLedgerData.h"
#include "books/GroupLedgerData.h"
#include "common/Db.h"
#include "common/globals.h"
#include "support/ContinueLedgerBooks.h"

namespace ledgers_many_accounts_bench {

namespace {

struct LedgerBench {
    QTemporaryDir dir;
    ContinueLedgerBooks books;
};

// Generates the books on the first call and hands out the same ones afterwards. The benchmarks
// call it before their loops, both to have gCompanyDb ready and to keep the generation out of the
// timing.
LedgerBench &bench()
{
    static std::unique_ptr<LedgerBench> b;
    if (!b) {
        b = std::make_unique<LedgerBench>();
        b->books = OpenContinueLedgerBooks(b->dir.path());
    }
    return *b;
}

// Both days belong to the period, and kTo also serves as the balance date of BM_ZeroBalanceTick.
const QDate kFrom(2025, 4, 1), kTo(2026, 3, 31);

void BM_AllLedgerEveryAccount(benchmark::State &state)
{
    bench();
    qsizetype rows = 0;
    // AllAccountsItem() stands in the place where BM_AllLedgerOneAccount passes an account name,
    // so both benchmarks go through the same Load.
    for (auto _ : state)
        rows = AllLedgerData::Load(gCompanyDb, AllLedgerData::AllAccountsItem(), kFrom, kTo).size();
    state.counters["list_rows"] = double(rows);
}
BENCHMARK(BM_AllLedgerEveryAccount)->Unit(benchmark::kMillisecond)->Iterations(2);

// The two reads under every list: the year's lines and the openings.
void BM_ReadYearOfLines(benchmark::State &state)
{
    bench();
    qsizetype n = 0;
    // The empty list in the account position means no restriction, so the lines of all accounts
    // are read.
    for (auto _ : state)
        n = ContinueLedgerData::PeriodPostings(gCompanyDb, {}, kFrom, kTo).size();
    state.counters["lines"] = double(n);
}
BENCHMARK(BM_ReadYearOfLines)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_OpeningsAtMidYear(benchmark::State &state)
{
    bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(ContinueLedgerData::OpeningsAt(gCompanyDb, QDate(2025, 10, 1)));
}
BENCHMARK(BM_OpeningsAtMidYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AllLedgerOneAccount(benchmark::State &state)
{
    LedgerBench &b = bench();
    // Load takes a name, not an id, so the name is looked up here, before the loop. The id must
    // exist: the books need more than 700 parties after the first.
    const QString name = gCompanyDb.scalar("SELECT AccountName FROM Account WHERE AccountID = ?", {b.books.summary.firstPartyId + 700})
                             .toString();
    qsizetype rows = 0;
    for (auto _ : state)
        rows = AllLedgerData::Load(gCompanyDb, name, kFrom, kTo).size();
    state.counters["list_rows"] = double(rows);
}
BENCHMARK(BM_AllLedgerOneAccount)->Unit(benchmark::kMillisecond);

// Shared body of the two continuous ledger benchmarks, which differ only in the item detail.
void continuous(benchmark::State &state, bool items)
{
    LedgerBench &b = bench();
    QList<qint64> ids;
    for (int i = 0; i < 200; ++i)
        ids << b.books.summary.firstPartyId + 700 + i * 5;
    qsizetype rows = 0;
    for (auto _ : state) {
        // Two steps are timed together: the rows are first built in memory from the company's
        // books, then staged through the catalog database. Staging happens again in every pass, so
        // it must cope with the rows of the pass before.
        const auto built = ContinueLedgerData::AccountRows(gCompanyDb, ids, {kFrom, kTo, items});
        ContinueLedgerData::StageRows(gCatalogDb, gCompanyDb, built, kFrom, kTo);
        rows = built.size();
    }
    state.counters["staged_rows"] = double(rows);
}
void BM_ContinuousLedger200Accounts(benchmark::State &state)
{
    continuous(state, false);
}
BENCHMARK(BM_ContinuousLedger200Accounts)->Unit(benchmark::kMillisecond)->Iterations(2);
void BM_ContinuousLedger200AccountsWithItems(benchmark::State &state)
{
    continuous(state, true);
}
BENCHMARK(BM_ContinuousLedger200AccountsWithItems)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_GroupLedger500Accounts(benchmark::State &state)
{
    LedgerBench &b = bench();
    qsizetype rows = 0;
    for (auto _ : state)
        rows = GroupLedgerData::Load(gCompanyDb, GroupLedgerData::Grouping::Group, b.books.benchGroupName, kFrom, kTo).size();
    state.counters["list_rows"] = double(rows);
}
BENCHMARK(BM_GroupLedger500Accounts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CapitalLedger(benchmark::State &state)
{
    bench();
    qsizetype rows = 0;
    for (auto _ : state)
        rows = CapitalLedgerData::LoadList(gCompanyDb, kFrom, kTo, QStringLiteral("-125000")).rows.size();
    state.counters["list_rows"] = double(rows);
}
BENCHMARK(BM_CapitalLedger)->Unit(benchmark::kMillisecond);

void BM_ZeroBalanceTick(benchmark::State &state)
{
    bench();
    // The ids are collected once, in name order, before the loop, so the time covers working out
    // the ticks and not reading the account list.
    QList<qint64> ids;
    QSqlQuery q = gCompanyDb.query("SELECT AccountID FROM Account ORDER BY AccountName");
    while (q.next())
        ids << q.value(0).toLongLong();
    for (auto _ : state)
        benchmark::DoNotOptimize(ContinueLedgerData::ZeroBalanceTicks(gCompanyDb, ContinueLedgerData::ListKind::Accounts, ids, kTo));
    state.counters["accounts"] = double(ids.size());
}
BENCHMARK(BM_ZeroBalanceTick)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Core is enough since no window is opened here. Both databases are closed, as the continuous
// ledger uses the catalog besides the company.
const BenchFile kBenchFile(BenchApp::Core, [] {
    gCompanyDb.close();
    gCatalogDb.close();
});

}  // namespace ledgers_many_accounts_bench
