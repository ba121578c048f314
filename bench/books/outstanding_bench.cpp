// The outstanding analysis and the auto collection report over a year of
// about a million ledger lines and 2,000 accounts: each of the four views,
// the set-off of all customers (and of all suppliers), and queueing
// reminders to 1,000 parties.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "books/CollectionAuto.h"
#include "books/Outstanding.h"
#include "books/OutstandingReminders.h"
#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "support/BooksGenerator.h"
#include "support/OutstandingBooks.h"

namespace outstanding_bench {

namespace {

// sms is declared after dir and so is destroyed before it, which lets go of the database file
// before the folder holding it is removed.
struct OutstandingBenchBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    Db sms{QStringLiteral("outstanding-bench-sms")};
};

// Prepares the company and the message database once for all benchmarks here. The order inside
// matters, as each step works on what the one before it left.
OutstandingBenchBooks &outstandingBooks()
{
    static std::unique_ptr<OutstandingBenchBooks> b;
    if (!b) {
        b = std::make_unique<OutstandingBenchBooks>();
        BooksPlan plan = MillionLinePlan();
        // BM_QueueReminders takes 1,000 consecutive ids from the first party on, so this must not
        // drop below 1,000.
        plan.parties = 1980;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        PrepareOutstandingBooks(gCompanyDb);
        // ANALYZE records statistics about the tables as they are now, for the query planner to
        // choose indexes by. It therefore comes after the books are filled and prepared.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        const QString file = b->dir.filePath(QStringLiteral("SMS.mdb"));
        // The file is created with its tables before it is opened; BM_QueueReminders needs the
        // Printing table to be there.
        ProgramFolder::CreateDatabaseFile(file, QStringLiteral("sms"));
        b->sms.open(file);
    }
    return *b;
}

const QDate kBenchAsOn(2026, 3, 31);

// One body serves two benchmarks: BENCHMARK_CAPTURE passes the flag and adds Receivable or Payable
// to the name. Request fields not set here keep their defaults.
void BM_OutstandingAlphabetical(benchmark::State &state, bool receivable)
{
    OutstandingBenchBooks &b = outstandingBooks();
    Outstanding::AlphaRequest r;
    r.receivable = receivable;
    r.asOn = kBenchAsOn;
    qsizetype rows = 0;
    for (auto _ : state) {
        rows = Outstanding::LoadAlphabetical(gCompanyDb, r).size();
        benchmark::DoNotOptimize(rows);
    }
    // rows is the length of the resulting list, ledger_lines the size of the books behind it, so a
    // time can be read against both.
    state.counters["rows"] = double(rows);
    state.counters["ledger_lines"] = double(b.summary.ledgerLines);
}
BENCHMARK_CAPTURE(BM_OutstandingAlphabetical, Receivable, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OutstandingAlphabetical, Payable, false)->Unit(benchmark::kMillisecond);

void BM_OutstandingGrouped(benchmark::State &state, bool receivable)
{
    OutstandingBenchBooks &b = outstandingBooks();
    Outstanding::GroupedRequest r;
    r.receivable = receivable;
    r.asOn = kBenchAsOn;
    qsizetype rows = 0;
    for (auto _ : state) {
        rows = Outstanding::LoadGrouped(gCompanyDb, r).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    state.counters["ledger_lines"] = double(b.summary.ledgerLines);
}
BENCHMARK_CAPTURE(BM_OutstandingGrouped, Receivable, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OutstandingGrouped, Payable, false)->Unit(benchmark::kMillisecond);

void BM_AutoCollection(benchmark::State &state, CollectionAuto::Side side)
{
    OutstandingBenchBooks &b = outstandingBooks();
    CollectionAuto::Request r;
    r.side = side;
    r.asOn = kBenchAsOn;
    // Both fields are given the same column name.
    r.field1 = r.field2 = QStringLiteral("AccountName");
    qsizetype rows = 0;
    for (auto _ : state) {
        rows = CollectionAuto::Load(gCompanyDb, r).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    state.counters["ledger_lines"] = double(b.summary.ledgerLines);
}
BENCHMARK_CAPTURE(BM_AutoCollection, AllCustomers, CollectionAuto::Side::Receivable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AutoCollection, AllSuppliers, CollectionAuto::Side::Payable)->Unit(benchmark::kMillisecond);

void BM_QueueReminders(benchmark::State &state)
{
    OutstandingBenchBooks &b = outstandingBooks();
    QList<OutstandingReminders::Party> parties;
    // The loop ends on the number of parties collected, not on an id: it takes firstPartyId to
    // firstPartyId + 999 without checking that each exists. The balance is a fixed text, so no
    // balances are worked out for this list.
    for (qint64 id = b.summary.firstPartyId; parties.size() < 1000; ++id)
        parties.append({id, QStringLiteral("1234.50")});
    const SmsQueue::Gateway gw{QStringLiteral("https://sms.example/send?key=k"), QStringLiteral("&to="),
                               QStringLiteral("&msg=")};
    // The parts in braces are placeholders. The party's name is among them, so the text has to be
    // filled in for each party and cannot be made once for all.
    const QString text = QStringLiteral("Dear {Party Name}, your balance as on {Date} is {Balance as on Date}. {Name of Company}");
    for (auto _ : state) {
        const auto o = OutstandingReminders::QueueReminders(gCompanyDb, b.sms, gw, text, parties, kBenchAsOn,
                                                            QStringLiteral("Test Tailors"), kBenchAsOn);
        benchmark::DoNotOptimize(o.queued);
        // The queue is emptied with the clock stopped, so the deletion is not measured and every
        // pass starts from an empty table. Without it the third pass would already meet the 2,000
        // messages of the first two.
        state.PauseTiming();
        b.sms.exec(QStringLiteral("DELETE FROM Printing"));
        state.ResumeTiming();
    }
    state.counters["parties"] = double(parties.size());
}
BENCHMARK(BM_QueueReminders)->Unit(benchmark::kMillisecond);

}  // namespace

// Only the company database is global and closed here; the message database belongs to the fixture
// and goes with it.
const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace outstanding_bench
