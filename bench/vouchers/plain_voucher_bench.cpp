// The plain vouchers on a year of books of about a million ledger lines: a
// 10-line journal with two attachments saved (commit and stored balances
// included), updated and deleted; the number proposal; an account list and
// the balance label; a year's register of one kind; 365 automatic expense
// journals saved in one run.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <QtSql/QSqlQuery>
#include <memory>

#include "books/DayBookData.h"
#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "support/BooksGenerator.h"
#include "support/SaveParts.h"
#include "vouchers/PlainVoucherAutoExp.h"
#include "vouchers/PlainVoucherDraft.h"
#include "vouchers/PlainVoucherRegister.h"

namespace plain_voucher_bench {

namespace {

struct PlainBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    QStringList expenses;
    QString busyAccount;
};

PlainBooks &books()
{
    static std::unique_ptr<PlainBooks> b;
    if (!b) {
        b = std::make_unique<PlainBooks>();
        // Another counter of a benchmark opens the benchmark's own books.
        const QString other = qEnvironmentVariable("GARNAVO_BENCH_BOOKS_OPEN");
        if (other.isEmpty()) {
            b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
            // The books just copied or made are put on the disk first: the
            // first saves would otherwise wait for every page of them at
            // their syncs.
            QFile file(gCompanyDb.path());
            if (file.open(QIODevice::ReadOnly))
                ::fsync(file.handle());
        } else {
            gCompanyDb.open(other);
        }
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        gFYStart = QDate(2025, 4, 1);
        gFYEnd = QDate(2026, 3, 31);
        gFreezeJournalDate = QDate();
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID <> 1 "
                                                      "ORDER BY AccountID LIMIT 9"));
        while (q.next())
            b->expenses << q.value(0).toString();
        b->busyAccount = gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = 1")).toString();
    }
    return *b;
}

PlainVouchers::Draft tenLineJournal(const QString &number = QStringLiteral("1"))
{
    PlainVouchers::Draft d;
    d.heading = QStringLiteral("JOURNAL");
    d.tranType = QStringLiteral("Journal");
    d.vchNo = number;
    d.date = QDate(2025, 9, 1);
    d.longNarration = QStringLiteral("Monthly provisions");
    for (const QString &name : books().expenses)
        PlainVouchers::AddLine(gCompanyDb, d, QStringLiteral("D"), name, QStringLiteral("111.11"), QStringLiteral("x"));
    PlainVouchers::AddLine(gCompanyDb, d, QStringLiteral("C"), books().busyAccount, QStringLiteral("999.99"), QString());
    d.attachments = {{QStringLiteral("a.jpg"), QStringLiteral("/scan/a.jpg")},
                     {QStringLiteral("b.jpg"), QStringLiteral("/scan/b.jpg")}};
    d.attachCaption = QStringLiteral("Attach = 2");
    return d;
}

qint64 saveNew(const QString &number = QStringLiteral("1"))
{
    PlainVouchers::Draft d = tenLineJournal(number);
    if (PlainVouchers::SaveVoucher(gCompanyDb, d) != PlainVouchers::SaveResult::Saved)
        throw std::runtime_error("not saved");
    return qint64(Val(d.voucherId));
}

void saveEach(benchmark::State &state)
{
    for (auto _ : state) {
        qint64 id = 0;
        {
            const PagesWritten pages(state);
            id = saveNew();
        }
        state.PauseTiming();
        PlainVouchers::DeleteVoucher(gCompanyDb, id);
        state.ResumeTiming();
    }
}

void updateEach(benchmark::State &state)
{
    const qint64 id = saveNew();
    for (auto _ : state) {
        PlainVouchers::Draft d = *PlainVouchers::ReadVoucher(gCompanyDb, id);
        const PagesWritten pages(state);
        PlainVouchers::SaveVoucher(gCompanyDb, d);
    }
    PlainVouchers::DeleteVoucher(gCompanyDb, id);
}

void BM_TenLineJournalSaved(benchmark::State &state)
{
    books();
    saveEach(state);
}
BENCHMARK(BM_TenLineJournalSaved)->Unit(benchmark::kMillisecond);

void BM_TenLineJournalUpdated(benchmark::State &state)
{
    books();
    updateEach(state);
}
BENCHMARK(BM_TenLineJournalUpdated)->Unit(benchmark::kMillisecond);

void deleteEach(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 id = saveNew();
        state.ResumeTiming();
        const PagesWritten pages(state);
        PlainVouchers::DeleteVoucher(gCompanyDb, id);
    }
}

void BM_TenLineJournalDeleted(benchmark::State &state)
{
    books();
    deleteEach(state);
}
BENCHMARK(BM_TenLineJournalDeleted)->Unit(benchmark::kMillisecond);

// What each part of the journal's save costs: its save, update and delete
// (range 0: 0, 1, 2) with one part out (range 1: a SavePart).
void BM_TenLineJournalParts(benchmark::State &state)
{
    books();
    const WithoutSavePart without(SavePart(state.range(1)));
    state.SetLabel(SavePartName(SavePart(state.range(1))));
    if (state.range(0) == 0)
        saveEach(state);
    else if (state.range(0) == 1)
        updateEach(state);
    else
        deleteEach(state);
}
BENCHMARK(BM_TenLineJournalParts)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

// Two counters saving ten-line journals into the books at once, as fast as
// they can, each on its own connection in the engine's own terms (the
// lock, ten lines through the ledger's triggers, the commit, and in the log's
// mode the fold into the file after it): the time of a save and the time a
// save waited for the other's lock. Arg 1: the rollback journal, as every
// counter keeps the books; 0: the log folded in after each save and 2: the
// log left unfolded, the two ways earlier releases kept them.
void BM_TwoCountersSaving(benchmark::State &state)
{
    books();
    const QString path = gCompanyDb.path();
    const bool rollback = state.range(0) == 1;
    const bool fold = state.range(0) == 0;
    gCompanyDb.close();
    const int savesEach = 40;
    double waitMs = 0, saveMs = 0, worstWaitMs = 0;
    int saves = 0;
    for (auto _ : state) {
        std::atomic<int> nextId{0};
        std::mutex m;
        auto counter = [&](int who) {
            sqlite3 *h = nullptr;
            sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_busy_timeout(h, 10000);
            sqlite3_exec(h, rollback ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
            sqlite3_exec(h, "PRAGMA synchronous=FULL; PRAGMA mmap_size=0", nullptr, nullptr, nullptr);
            for (int i = 0; i < savesEach; ++i) {
                const auto t0 = std::chrono::steady_clock::now();
                if (sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
                    throw std::runtime_error(sqlite3_errmsg(h));
                const auto t1 = std::chrono::steady_clock::now();
                const int id = 900000000 + nextId++;
                for (int line = 0; line < 10; ++line) {
                    const QByteArray sql = QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, EntryDate, Amount1, DC) "
                                                          "VALUES (%1, %2, '2025-09-01', %3, '%4')")
                                               .arg(id)
                                               .arg(line == 9 ? 1 : 2 + line)
                                               .arg(line == 9 ? -999.99 : 111.11)
                                               .arg(line == 9 ? QLatin1Char('C') : QLatin1Char('D'))
                                               .toUtf8();
                    if (sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                        throw std::runtime_error(sqlite3_errmsg(h));
                }
                if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                    throw std::runtime_error(sqlite3_errmsg(h));
                if (fold) {
                    sqlite3_busy_timeout(h, 0);
                    sqlite3_wal_checkpoint_v2(h, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
                    sqlite3_busy_timeout(h, 10000);
                }
                const auto t2 = std::chrono::steady_clock::now();
                const double wait = std::chrono::duration<double, std::milli>(t1 - t0).count();
                std::lock_guard<std::mutex> lock(m);
                waitMs += wait;
                worstWaitMs = std::max(worstWaitMs, wait);
                saveMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
                ++saves;
            }
            (void)who;
            sqlite3_close(h);
        };
        std::thread a(counter, 0), b(counter, 1);
        a.join();
        b.join();
        state.PauseTiming();
        sqlite3 *h = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(h, "DELETE FROM Ledger WHERE VoucherID >= 900000000", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close(h);
        state.ResumeTiming();
    }
    state.counters["save_ms"] = saves ? saveMs / saves : 0;
    state.counters["wait_ms"] = saves ? waitMs / saves : 0;
    state.counters["worst_wait_ms"] = worstWaitMs;
    gCompanyDb.open(path);
}
BENCHMARK(BM_TwoCountersSaving)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A ten-line journal saved and then deleted: the save's time on the clock
// and its thread's CPU time, in ms.
struct TimedSave {
    double wallMs = 0, cpuMs = 0;
};
double threadCpuMs()
{
    timespec ts {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
TimedSave timedSave()
{
    const double cpu0 = threadCpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    const qint64 id = saveNew();
    TimedSave t;
    t.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    t.cpuMs = threadCpuMs() - cpu0;
    PlainVouchers::DeleteVoucher(gCompanyDb, id);
    return t;
}

// The other counter of BM_TenLineJournalSavedBeside, started again from
// this program on the same books: reads the year's day book over and over,
// or saves and deletes ten-line journals back to back, until ended. Says
// it has begun by making the file GARNAVO_BENCH_HELPER_READY.
int otherCounter(bool reads)
{
    books();
    const QString ready = qEnvironmentVariable("GARNAVO_BENCH_HELPER_READY");
    for (bool first = true;; first = false) {
        if (reads) {
            DayBook::Query q;
            q.from = gFYStart;
            q.to = gFYEnd;
            benchmark::DoNotOptimize(DayBook::Load(gCompanyDb, q).size());
        } else {
            PlainVouchers::DeleteVoucher(gCompanyDb, saveNew(QStringLiteral("2")));
        }
        if (first)
            QFile(ready).open(QIODevice::WriteOnly);
    }
}
const BenchHelper kDayBookReader("day-book-reader", [] { return otherCounter(true); });
const BenchHelper kJournalSaver("journal-saver", [] { return otherCounter(false); });

// A ten-line journal saved on the clock beside another program on the same
// books (range 0): 0 reading the year's day book over and over, 1 saving
// ten-line journals back to back, 2 none. The median, the 99th percentile
// and the longest save, in ms.
void BM_TenLineJournalSavedBeside(benchmark::State &state)
{
    books();
    const int beside = int(state.range(0));
    const QString ready = books().dir.filePath(QStringLiteral("helper-ready"));
    QFile::remove(ready);
    long other = 0;
    if (beside < 2) {
        other = StartBenchHelper(beside == 0 ? "day-book-reader" : "journal-saver",
                                 {{"GARNAVO_BENCH_BOOKS_OPEN", gCompanyDb.path().toStdString()},
                                  {"GARNAVO_BENCH_HELPER_READY", ready.toStdString()}});
        for (int i = 0; i < 6000 && !QFileInfo::exists(ready); ++i)
            QThread::msleep(10);
        if (!QFileInfo::exists(ready)) {
            StopBenchHelper(other);
            state.SkipWithError("the other counter did not begin");
            return;
        }
    }
    std::vector<double> ms, cpu;
    int refused = 0;
    for (auto _ : state) {
        try {
            const TimedSave save = timedSave();
            ms.push_back(save.wallMs);
            cpu.push_back(save.cpuMs);
            state.SetIterationTime(save.wallMs / 1000);
        } catch (const std::exception &) {
            ++refused;
            state.SetIterationTime(double(DbBusyTimeoutMs()) / 1000);
        }
    }
    StopBenchHelper(other);
    state.counters["refused"] = refused;
    if (ms.empty()) {
        state.SkipWithError("every save was refused");
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["longest_ms"] = ms.back();
    state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
}
BENCHMARK(BM_TenLineJournalSavedBeside)->Arg(0)->Arg(1)->Arg(2)->Iterations(200)->Unit(benchmark::kMillisecond)->UseManualTime();

// A ten-line journal saved right after the year's day book was read on the
// same connection (the read not timed): what the save costs with the pages
// the read left in the engine's cache. The time is the save's on the clock;
// cpu_median_ms its thread's CPU time.
void BM_TenLineJournalSavedAfterYearRead(benchmark::State &state)
{
    books();
    std::vector<double> cpu;
    for (auto _ : state) {
        DayBook::Query q;
        q.from = gFYStart;
        q.to = gFYEnd;
        // The lines stay until the save is made: what their freeing costs
        // is not the save's.
        const std::vector<DayBook::Line> lines = DayBook::Load(gCompanyDb, q);
        benchmark::DoNotOptimize(lines.size());
        const TimedSave save = timedSave();
        cpu.push_back(save.cpuMs);
        state.SetIterationTime(save.wallMs / 1000);
    }
    std::sort(cpu.begin(), cpu.end());
    state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
}
BENCHMARK(BM_TenLineJournalSavedAfterYearRead)->Iterations(15)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_NumberProposal(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainVouchers::ProposedVchNo(gCompanyDb, QStringLiteral("JOURNAL"), QString()));
}
BENCHMARK(BM_NumberProposal)->Unit(benchmark::kMicrosecond);

void BM_AccountList(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainVouchers::AccountList(gCompanyDb, QStringLiteral("JOURNAL"), QStringLiteral("D")));
}
BENCHMARK(BM_AccountList)->Unit(benchmark::kMillisecond);

void BM_BalanceLabel(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PlainVouchers::BalanceLabel(PlainVouchers::PartyBalance(gCompanyDb, books().busyAccount).value_or(0)));
}
BENCHMARK(BM_BalanceLabel)->Unit(benchmark::kMillisecond);

void BM_YearRegisterOfOneKind(benchmark::State &state)
{
    books();
    size_t rows = 0;
    for (auto _ : state) {
        const auto r = PlainVouchers::ReadRegister(gCompanyDb, QStringLiteral("JOURNAL REGISTER"), QDate(2025, 4, 1),
                                                   QDate(2026, 3, 31));
        benchmark::DoNotOptimize(PlainVouchers::TotalsOf(r));
        rows = r.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_YearRegisterOfOneKind)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoExpenseYearSaved(benchmark::State &state)
{
    books();
    PlainVouchers::AutoExpInput in;
    in.yearStart = QDate(2025, 4, 1);
    in.endDate = QDate(2026, 3, 31);
    in.minAmt = QStringLiteral("100");
    in.maxAmt = QStringLiteral("500");
    in.maxDay = QStringLiteral("1");
    in.narration = QStringLiteral("Staff tea");
    std::mt19937 random(7);
    const auto rows = PlainVouchers::GenerateEntries(in, random);
    for (auto _ : state) {
        if (PlainVouchers::SaveEntries(gCompanyDb, rows, books().expenses.front(), QStringLiteral("D")) != 365)
            state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_AutoExpenseYearSaved)->Unit(benchmark::kMillisecond)->Iterations(3);

// The ledger's sums triggers alone, per line: a hundred lines of ten
// accounts over ten days of a month put into the books (range 1: 0) or
// taken out (1) in a transaction left undone, by today's rule (range 0: 0)
// or by its earlier text of the same figures (1), the first of the layout's
// list of earlier texts, swapped in for the run.
void BM_LedgerLinesSummed(benchmark::State &state)
{
    books();
    QList<QPair<QString, QString>> swapped;
    if (state.range(0) == 1) {
        QFile f(QStringLiteral(":/schema/company-earlier-rules.sql"));
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no earlier texts");
            return;
        }
        QStringList lines;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (lines.isEmpty() && (line.trimmed().isEmpty() || line.startsWith(QLatin1String("--"))))
                continue;
            lines << line;
            if (line.trimmed() != QLatin1String("END;"))
                continue;
            const QString text = lines.join(QLatin1Char('\n'));
            lines.clear();
            for (const char *name : {"trLedgerLineMove", "trLedgerLineSums"})
                if (text.contains(QStringLiteral("EXISTS %1 ").arg(QLatin1String(name))) &&
                    std::none_of(swapped.cbegin(), swapped.cend(), [&](const auto &t) { return t.first == QLatin1String(name); }))
                    swapped.append({QLatin1String(name), text});
        }
    }
    QStringList today;
    for (const auto &[name, text] : std::as_const(swapped)) {
        today << gCompanyDb.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {name}).toString();
        gCompanyDb.exec(QStringLiteral("DROP TRIGGER %1").arg(name));
        gCompanyDb.exec(text);
    }
    const qint64 first = gCompanyDb.scalar(QStringLiteral("SELECT max(rowid) FROM Ledger")).toLongLong() + 1;
    const auto putIn = [&] {
        for (int i = 0; i < 100; ++i)
            gCompanyDb.execKept(QStringLiteral("INSERT INTO Ledger (rowid, AccountID, EntryDate, Amount1, ON5, DC, Amount) "
                                               "VALUES (?, ?, ?, ?, 0, ?, ?)"),
                                {first + i, 2 + i % 10, QStringLiteral("2025-09-%1").arg(1 + i / 10 * 3, 2, 10, QLatin1Char('0')),
                                 i % 2 ? 111.11 : -111.11, i % 2 ? QStringLiteral("D") : QStringLiteral("C"), 111.11});
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto tx = std::make_unique<DbTransaction>(gCompanyDb);
        if (state.range(1) == 1)
            putIn();
        state.ResumeTiming();
        if (state.range(1) == 0)
            putIn();
        else
            gCompanyDb.execKept(QStringLiteral("DELETE FROM Ledger WHERE rowid >= ?"), {first});
        state.PauseTiming();
        tx.reset();
        state.ResumeTiming();
    }
    for (qsizetype i = 0; i < swapped.size(); ++i) {
        gCompanyDb.exec(QStringLiteral("DROP TRIGGER %1").arg(swapped.at(i).first));
        gCompanyDb.exec(today.at(i));
    }
    state.SetLabel(state.range(0) == 0 ? "today's rule" : "earlier text");
    state.counters["lines"] = benchmark::Counter(100.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LedgerLinesSummed)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] {
    gCompanyDb.close();
    gCatalogDb.close();
});

}  // namespace plain_voucher_bench
