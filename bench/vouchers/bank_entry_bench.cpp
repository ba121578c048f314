// Bank entries on a year of books of about a million ledger lines with
// 40,000 bank entries of every kind added and 45% of the cash payments and
// receipts moved to the busiest bank (about 100,000 lines there): an online transfer with charges saved, updated and deleted (commit
// and stored balances included), the day list and the two balance labels,
// the register over the year, the busiest bank's statement over the year, a
// keystroke in the cheque search over a month, and Clear All on 5,000 rows.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <memory>

#include "common/Db.h"
#include "common/globals.h"
#include "support/BankBooks.h"
#include "support/BooksGenerator.h"
#include "vouchers/BankEntryDraft.h"
#include "vouchers/BankRegister.h"
#include "vouchers/frmBankEntry.h"
#include "common/WindowRegistry.h"

namespace bank_entry_bench {

namespace {

// Times the BankEntries functions and the bank entry window on one set of generated books. bench()
// builds those books on its first call and keeps them, and the benchmarks call it before their
// loops, so the build stays off the clock. They share the books through the global gCompanyDb,
// which is why the runs that save entries delete them again afterwards. transfer() gives the draft
// that the save, update, delete and reopen runs start from.
struct BankBench {
    QTemporaryDir dir;
    BooksSummary summary;
    BankBooks bank;
    QDate busyDay;
};

// The static pointer is filled once, by whichever benchmark runs first, so a run filtered down to
// a single benchmark still gets its books.
BankBench &bench()
{
    static std::unique_ptr<BankBench> b;
    if (!b) {
        b = std::make_unique<BankBench>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        b->bank = GenerateBankEntries(gCompanyDb, b->summary, 40000, QDate(2025, 4, 1), 0.45);
        // ANALYZE stores the query planner's statistics, so it has to follow the generation; run
        // earlier, it would not count the added bank entries. It stands before the checkpoint so
        // that its own writes are folded into the file too.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        // The generated year lands in the write-ahead log; a company file that
        // has been opened and closed holds its pages in the file itself.
        gCompanyDb.query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        // The day with the most online transfers at this bank, so that the day list is timed at
        // its longest. If several days share the highest count, any of them may be taken.
        b->busyDay = DbValue::fromStoredDate(gCompanyDb.scalar(
            QStringLiteral("SELECT EntryDate FROM Voucher WHERE AccountID = ? AND TransactionType = 'Online Trf' "
                           "GROUP BY EntryDate ORDER BY count(*) DESC LIMIT 1"),
            {b->bank.firstBankId}));
    }
    return *b;
}

// Bank and party are given by name, so the names have to match accounts of the generated books.
// The amount of 1000000 paise is 10,000 rupees, and the charges of 5000 are 50 rupees.
BankEntries::BankEntryDraft transfer()
{
    BankEntries::BankEntryDraft d;
    d.date = QDate(2025, 9, 15);
    d.code = QStringLiteral("Online Trf");
    d.bankName = QStringLiteral("Bench Bank 1");
    d.partyName = QStringLiteral("Party 17");
    d.amount = 1000000;  // paise
    d.charges = 5000;
    return d;
}

}  // namespace

static void BM_SaveOnlineTransfer(benchmark::State &state)
{
    bench();
    // The ids are kept so that the deletes can wait until the loop is over, where they are not
    // timed. Until then the books grow by one entry a pass.
    std::vector<qint64> made;
    for (auto _ : state)
        made.push_back(BankEntries::SaveEntry(gCompanyDb, transfer(), QStringLiteral("1"), QStringLiteral("Bench")));
    for (qint64 id : made)
        BankEntries::DeleteEntry(gCompanyDb, id);
}
BENCHMARK(BM_SaveOnlineTransfer)->Unit(benchmark::kMillisecond)->Iterations(50);

static void BM_UpdateOnlineTransfer(benchmark::State &state)
{
    bench();
    const qint64 id = BankEntries::SaveEntry(gCompanyDb, transfer(), {}, {});
    // The stored entry is read back so that the draft stands for it and not for a new one; the
    // single delete after the loop relies on every pass rewriting this id.
    BankEntries::BankEntryDraft d = *BankEntries::ReadEntry(gCompanyDb, id);
    int k = 0;
    for (auto _ : state) {
        // The amount changes with each pass, so no update repeats the figure already stored: the
        // first gives 10001 * 100 = 1000100 paise, the fiftieth 1005000.
        d.amount = AmountText::Paise(10000 + (++k)) * 100;
        BankEntries::SaveEntry(gCompanyDb, d, {}, {});
    }
    BankEntries::DeleteEntry(gCompanyDb, id);
}
BENCHMARK(BM_UpdateOnlineTransfer)->Unit(benchmark::kMillisecond)->Iterations(50);

static void BM_DeleteOnlineTransfer(benchmark::State &state)
{
    bench();
    for (auto _ : state) {
        state.PauseTiming();
        // A delete needs an entry to remove, so each pass saves one while the clock is stopped.
        const qint64 id = BankEntries::SaveEntry(gCompanyDb, transfer(), {}, {});
        state.ResumeTiming();
        BankEntries::DeleteEntry(gCompanyDb, id);
    }
}
BENCHMARK(BM_DeleteOnlineTransfer)->Unit(benchmark::kMillisecond)->Iterations(50);

static void BM_BankDayList(benchmark::State &state)
{
    const BankBench &b = bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(BankEntries::DayList(gCompanyDb, b.bank.firstBankId, QStringLiteral("Online Trf"), b.busyDay));
}
BENCHMARK(BM_BankDayList)->Unit(benchmark::kMillisecond);

static void BM_BankBalanceLabel(benchmark::State &state)
{
    const BankBench &b = bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BankEntries::BalanceText(BankEntries::BankBalance(gCompanyDb, b.bank.firstBankId, QDate(2026, 3, 31))));
}
BENCHMARK(BM_BankBalanceLabel)->Unit(benchmark::kMillisecond);

static void BM_PartyBalanceLabel(benchmark::State &state)
{
    const BankBench &b = bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(BankEntries::BalanceText(BankEntries::PartyBalance(gCompanyDb, b.summary.firstPartyId)));
}
BENCHMARK(BM_PartyBalanceLabel)->Unit(benchmark::kMillisecond);

static void BM_RegisterYear(benchmark::State &state)
{
    bench();
    BankEntries::RegisterQuery q;
    q.from = QDate(2025, 4, 1);
    q.to = QDate(2026, 3, 31);
    q.kindChoice = BankEntries::AllEntries();
    size_t rows = 0;
    for (auto _ : state) {
        const auto list = BankEntries::LoadRegister(gCompanyDb, q);
        benchmark::DoNotOptimize(BankEntries::TotalRegister(list));
        rows = list.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_RegisterYear)->Unit(benchmark::kMillisecond);

static void BM_StatementBusiestBankYear(benchmark::State &state)
{
    const BankBench &b = bench();
    BankEntries::StatementQuery q;
    q.bankId = b.bank.firstBankId;
    q.from = QDate(2025, 4, 1);
    q.to = QDate(2026, 3, 31);
    size_t rows = 0;
    for (auto _ : state) {
        const BankEntries::Statement s = BankEntries::LoadStatement(gCompanyDb, q);
        benchmark::DoNotOptimize(BankEntries::TotalStatement(s));
        rows = s.rows.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_StatementBusiestBankYear)->Unit(benchmark::kMillisecond);

static void BM_ChequeSearchKeystrokeMonth(benchmark::State &state)
{
    const BankBench &b = bench();
    BankEntries::StatementQuery q;
    q.bankId = b.bank.firstBankId;
    q.from = QDate(2025, 9, 1);
    q.to = QDate(2025, 9, 30);
    q.search = QStringLiteral("10");
    for (auto _ : state) {
        const BankEntries::Statement s = BankEntries::LoadStatement(gCompanyDb, q);
        benchmark::DoNotOptimize(BankEntries::TotalStatement(s));
    }
}
BENCHMARK(BM_ChequeSearchKeystrokeMonth)->Unit(benchmark::kMillisecond);

static void BM_ClearAll5000(benchmark::State &state)
{
    const BankBench &b = bench();
    std::vector<qint64> ids;
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT VoucherID FROM Voucher WHERE AccountID = ? LIMIT 5000"),
                                   {b.bank.firstBankId});
    while (q.next())
        ids.push_back(q.value(0).toLongLong());
    for (auto _ : state) {
        state.PauseTiming();
        {
            // The dates are set again before each pass, because the previous ClearAll worked on
            // the same ids. One transaction round the writes means one commit instead of one for
            // each id, and the block ends it before the clock restarts.
            DbTransaction t(gCompanyDb);
            for (qint64 id : ids)
                BankEntries::SetClearingDate(gCompanyDb, id, QDate(2025, 10, 1));
            t.commit();
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(BankEntries::ClearAll(gCompanyDb, ids));
    }
}
BENCHMARK(BM_ClearAll5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A stored online transfer loaded into the open bank entry window, which
// shows another entry: read, kind, party list, panels, boxes, rights.
static void BM_ReopenIntoWindow(benchmark::State &state)
{
    const BankBench &b = bench();
    const qint64 first = BankEntries::SaveEntry(gCompanyDb, transfer(), {}, {});
    BankEntries::BankEntryDraft other = transfer();
    other.code = QStringLiteral("Chq Issd");
    const qint64 second = BankEntries::SaveEntry(gCompanyDb, other, {}, {});
    auto *w = Windows::Show<frmBankEntry>();
    int k = 0;
    for (auto _ : state) {
        // gOpenRecordID tells the window which entry to load, so it is set before the call. k runs
        // 1, 2, 3, so first and second take turns and no pass reloads the entry already shown.
        gOpenRecordID = (++k % 2) ? first : second;
        w->LoadBankEntryForEdit();
    }
    // The window is closed before the deletes, so that it is not left open on an entry that is
    // gone.
    Windows::Close(w);
    BankEntries::DeleteEntry(gCompanyDb, first);
    BankEntries::DeleteEntry(gCompanyDb, second);
    (void)b;
}
BENCHMARK(BM_ReopenIntoWindow)->Unit(benchmark::kMillisecond);

// The Gui kind is needed because BM_ReopenIntoWindow shows a widget, and Qt widgets need a
// QApplication.
const BenchFile kBenchFile(BenchApp::Gui);

}  // namespace bank_entry_bench
