// The log book's views over two generated years of about a million ledger
// lines each: the ledger of an account with 50,000 lines (alone and starting
// in the previous year), the statement of 5,000 vouchers with item, tax and
// charge texts, and the year's handy ledger, T-ledger, daily balance,
// monthly summary and nutshell of a party and of the sales account.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "books/LogBookViews.h"
#include "books/MonthlySummary.h"
#include "common/Db.h"
#include "common/globals.h"
#include "support/LogBookBooks.h"

namespace log_book_bench {

namespace {

struct Years {
    QTemporaryDir dir;
    LogBookYears books;
    QDate ledger50kTo;     // the sales account's 50,000th line of this year
    QDate prev25kFrom;     // its 25,000th line from the end of last year
    QDate current25kTo;    // and its 25,000th line of this year
    QDate statement5kTo;   // its 5,000th line of this year
    QString party;
};

QDate logBookBenchNth(const Db &db, qint64 account, qint64 n, bool fromEnd)
{
    return DbValue::fromStoredDate(db.scalar(
        QStringLiteral("SELECT EntryDate FROM Ledger WHERE AccountID = ? ORDER BY EntryDate %1 LIMIT 1 OFFSET ?")
            .arg(fromEnd ? QStringLiteral("DESC") : QString()),
        {account, n - 1}));
}

Years &years()
{
    static std::unique_ptr<Years> y;
    if (!y) {
        y = std::make_unique<Years>();
        y->books = OpenLogBookYears(y->dir.path());
        LogBook::OpenPreviousYearBooks(gPrevYearDb, y->books.previousFolder, QDate(2025, 4, 1));
        y->ledger50kTo = logBookBenchNth(gCompanyDb, 4, 50000, false);
        y->prev25kFrom = logBookBenchNth(gPrevYearDb, 4, 25000, true);
        y->current25kTo = logBookBenchNth(gCompanyDb, 4, 25000, false);
        y->statement5kTo = logBookBenchNth(gCompanyDb, 4, 5000, false);
        y->party = QStringLiteral("Party 17");
    }
    return *y;
}

const LogBook::Period kBenchYear{QDate(2025, 4, 1), QDate(2026, 3, 31)};

void BM_Ledger50k(benchmark::State &state)
{
    Years &y = years();
    const LogBook::Period p{kBenchYear.from, y.ledger50kTo};
    qint64 rows = 0;
    for (auto _ : state)
        rows = LogBook::LoadLedger(gCompanyDb, QStringLiteral("Sales"), p).rows.size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_Ledger50k)->Unit(benchmark::kMillisecond);

void BM_Ledger50kWithPreviousYear(benchmark::State &state)
{
    Years &y = years();
    const LogBook::Period p{y.prev25kFrom, y.current25kTo};
    qint64 rows = 0;
    for (auto _ : state)
        rows = LogBook::LoadLedger(gCompanyDb, QStringLiteral("Sales"), p, &gPrevYearDb).rows.size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_Ledger50kWithPreviousYear)->Unit(benchmark::kMillisecond);

void BM_Statement5kVouchers(benchmark::State &state)
{
    Years &y = years();
    const LogBook::Period p{kBenchYear.from, y.statement5kTo};
    qint64 rows = 0;
    for (auto _ : state)
        rows = LogBook::LoadStatement(gCompanyDb, QStringLiteral("Sales"), p).rows.size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_Statement5kVouchers)->Unit(benchmark::kMillisecond);

// arg 0: a party; arg 1: the sales account (about 74,000 lines a year).
QString logBookBenchAccount(const benchmark::State &state)
{
    return state.range(0) == 0 ? years().party : QStringLiteral("Sales");
}

void BM_HandyLedgerYear(benchmark::State &state)
{
    const QString name = logBookBenchAccount(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(LogBook::LoadHandyLedger(gCompanyDb, name, kBenchYear).rows.size());
}
BENCHMARK(BM_HandyLedgerYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TLedgerYear(benchmark::State &state)
{
    const QString name = logBookBenchAccount(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(LogBook::LoadTLedger(gCompanyDb, name, kBenchYear).rows.size());
}
BENCHMARK(BM_TLedgerYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DailyBalanceYear(benchmark::State &state)
{
    const auto account = *LogBook::ResolveAccount(gCompanyDb, logBookBenchAccount(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(LogBook::LoadDailyBalance(gCompanyDb, account, kBenchYear).size());
}
BENCHMARK(BM_DailyBalanceYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MonthlySummaryYear(benchmark::State &state)
{
    const QString name = logBookBenchAccount(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(MonthlySummary::MonthLoad(gCompanyDb, name, "2025", "2026").rows.size());
}
BENCHMARK(BM_MonthlySummaryYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NutshellYear(benchmark::State &state)
{
    const QString name = logBookBenchAccount(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(LogBook::LoadNutshell(gCompanyDb, name, kBenchYear).contact.size());
}
BENCHMARK(BM_NutshellYear)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] {
    gPrevYearDb.close();
    gCompanyDb.close();
});

}  // namespace log_book_bench
