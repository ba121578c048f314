// The scheduler over generated books (about a million ledger lines, 2,000
// accounts) with 10,000 reminders: the contact list, a reminder and a diary
// day saved with their commits, a month rebuilt in the calendar window and
// its resize layout, and a year's reminder list with mobiles and staging.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "messaging/ReminderBook.h"
#include "messaging/frmCalMnth.h"
#include "support/ShopYearBooks.h"

namespace scheduler_bench {

namespace {

// The books with a catalog and 10,000 reminders of the parties.
void books()
{
    // A static initialiser runs once, so the first benchmark to call books() fills the tables and
    // later calls cost next to nothing. Each benchmark calls it ahead of its loop, which keeps the
    // filling out of the timings.
    static const bool ready = [] {
        const ShopYearBooks &b = OpenShopYearBooks();
        const QString catalog = b.folder + QStringLiteral("/Zedodurov12.mdb");
        ProgramFolder::CreateDatabaseFile(catalog, QStringLiteral("catalog"));
        gCatalogDb.open(catalog);
        DbTransaction tx(gCompanyDb);
        const qint64 span = b.summary.lastPartyId - b.summary.firstPartyId + 1;
        for (int i = 1; i <= 10000; ++i) {
            // Steps through the parties in a scattered order. With a span of 2,000, i = 1 gives
            // offset 1919 and i = 2 gives 1838. The largest product, 79,190,000, still fits an
            // int.
            const qint64 party = b.summary.firstPartyId + (i * 7919) % span;
            // The name is read from Account, so a party id without an account adds no reminder.
            // The dates run from 1 April 2025 to 31 March 2026, and each third reminder is
            // completed.
            gCompanyDb.exec("INSERT INTO Reminder (ReminderID, AccountName, Subject, ReminderDate, Notes, Completed) "
                            "SELECT ?, AccountName, ?, ?, 'Call about the order', ? FROM Account WHERE AccountID = ?",
                            {i, QStringLiteral("Subject %1").arg(i % 97),
                             QDate(2025, 4, 1).addDays(i % 365).toString(Qt::ISODate), i % 3 ? "0" : "1", party});
        }
        tx.commit();
        return true;
    }();
    (void)ready;
}

void BM_ContactList(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReminderBook::Contacts(gCompanyDb));
}
BENCHMARK(BM_ContactList)->Unit(benchmark::kMillisecond);

void BM_SaveReminder(benchmark::State &state)
{
    books();
    ReminderBook::Reminder r;
    r.accountName = QStringLiteral("Party");
    r.subject = QStringLiteral("Trial");
    r.date = QDate(2025, 8, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReminderBook::Save(gCompanyDb, r));
}
BENCHMARK(BM_SaveReminder)->Unit(benchmark::kMillisecond)->Iterations(50);

// Fifty passes over thirty days: the first thirty write 1 to 30 April, the other twenty return to
// 1 to 20 April, so saving a day again is timed too.
void BM_SaveDiaryDay(benchmark::State &state)
{
    books();
    int n = 0;
    for (auto _ : state)
        Diary::Save(gCompanyDb, QDate(2025, 4, 1).addDays(n++ % 30), QStringLiteral("Bought lining cloth"));
}
BENCHMARK(BM_SaveDiaryDay)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_MonthRebuild(benchmark::State &state)
{
    books();
    frmCalMnth w;
    w.resize(1000, 600);
    int month = 0;
    for (auto _ : state) {
        // Goes through January to December 2025. The reminders made in books() start in April, so
        // the average includes three months without any of them.
        w.ShowMonth(2025, 1 + month++ % 12);
    }
}
BENCHMARK(BM_MonthRebuild)->Unit(benchmark::kMillisecond);

void BM_ResizeLayout(benchmark::State &state)
{
    books();
    frmCalMnth w;
    int n = 0;
    for (auto _ : state) {
        w.resize(800 + (n++ % 200), 600);
        // Called directly because Qt holds back the resize event of a window that is not shown.
        // The width moves between 800 and 999, so successive passes lay out different sizes.
        w.LayoutCells();
    }
}
BENCHMARK(BM_ResizeLayout)->Unit(benchmark::kMillisecond);

void BM_ReminderListOfAYear(benchmark::State &state)
{
    books();
    std::size_t lines = 0;
    for (auto _ : state)
        lines = ReminderList::Load(gCompanyDb, QDate(2025, 4, 1), QDate(2026, 3, 31), {}, QDate(2025, 10, 1)).size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReminderListOfAYear)->Unit(benchmark::kMillisecond);

void BM_ReminderListStaging(benchmark::State &state)
{
    books();
    // Loaded once outside the loop, so only the staging into the catalog is timed; the benchmark
    // above times the loading.
    const auto lines = ReminderList::Load(gCompanyDb, QDate(2025, 4, 1), QDate(2026, 3, 31), {}, QDate(2025, 10, 1));
    for (auto _ : state)
        ReminderList::Stage(gCatalogDb, gCompanyDb, lines, QDate(2025, 4, 1), QDate(2026, 3, 31));
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_ReminderListStaging)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Gui, since frmCalMnth is a window and Qt widgets need a QApplication.
const BenchFile kBenchFile(BenchApp::Gui, [] {
    gCompanyDb.close();
    gCatalogDb.close();
});

}  // namespace scheduler_bench
