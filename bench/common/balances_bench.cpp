// Balances over a year of about a million ledger lines and 5,000 accounts:
// one account's closing balance, every account's closing balance, and the
// rewrite of every account's stored balance (one transaction).
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modUpdateMasterBalance.h"
#include "support/BooksGenerator.h"

namespace balances_bench {

namespace {

struct Books {
    QTemporaryDir dir;
    BooksSummary summary;
};

// Made once per run: 5,000 parties and enough vouchers for a million lines
// (about 2.7 ledger lines a voucher).
Books &books()
{
    static std::unique_ptr<Books> b;
    if (!b) {
        b = std::make_unique<Books>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
    }
    return *b;
}

void BM_GetClosingBalance(benchmark::State &state)
{
    Books &b = books();
    const qint64 span = b.summary.lastPartyId - b.summary.firstPartyId + 1;
    qint64 n = 0;
    for (auto _ : state) {
        const qint64 id = b.summary.firstPartyId + (n++ * 7919) % span;
        benchmark::DoNotOptimize(GetClosingBalance(QString::number(id), QDate(2025, 12, 31)));
    }
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
}
BENCHMARK(BM_GetClosingBalance)->Unit(benchmark::kMillisecond);

// The cash account carries a line of most vouchers: the heaviest case, a
// range read of some 150,000 index entries.
void BM_GetClosingBalanceOfCash(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(GetClosingBalance(QStringLiteral("1"), QDate(2025, 12, 31)));
    state.counters["cash_lines"] =
        gCompanyDb.scalar("SELECT count(*) FROM Ledger WHERE AccountID = 1").toDouble();
}
BENCHMARK(BM_GetClosingBalanceOfCash)->Unit(benchmark::kMillisecond);

// Every account's closing balance in one process, as the reports that show
// them all read it: at the year's end (the months alone) and at the middle of
// a month (the months before it and, account by account, the lines of its
// first half).
void BM_EveryClosingBalance(benchmark::State &state, int year, int month, int day)
{
    Books &b = books();
    const QDate date(year, month, day);
    const Balance::Variant closing{Balance::Opening::Signed, Balance::Books::Full, Balance::Bound::OnOrBefore};
    qsizetype accounts = 0;
    for (auto _ : state) {
        const auto all = Balance::OfAllAccounts(gCompanyDb, closing, date);
        accounts = all.size();
        benchmark::DoNotOptimize(all.constData());
    }
    state.counters["accounts"] = static_cast<double>(accounts);
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
}
BENCHMARK_CAPTURE(BM_EveryClosingBalance, YearEnd, 2026, 3, 31)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EveryClosingBalance, MidMonth, 2025, 10, 15)->Unit(benchmark::kMillisecond);

void BM_UpdateAllBalances(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state)
        UpdateAllBalances(QDate(2026, 3, 31));
    state.counters["accounts"] = gCompanyDb.scalar("SELECT count(*) FROM Account").toDouble();
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
}
BENCHMARK(BM_UpdateAllBalances)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace balances_bench
