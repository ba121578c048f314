// The first opening, after the update, of a company file an earlier release
// made, on a year of about a million ledger lines: the ledger's month and day
// sums are not yet in it, so the upgrade makes them from the lines. The
// upgrade as the company list runs it (the lines summed a share at a time,
// each share told to the progress window) beside the layout's section run
// whole in one statement, as the upgrade ran it before it told its progress.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/UpgradeDatabase.h"
#include "common/globals.h"
#include "support/BooksGenerator.h"

namespace company_upgrade_bench {

namespace {

struct Books {
    QTemporaryDir dir;
    BooksSummary summary;
    QString older;  // the file as an earlier release left it
    QString work;   // the copy each pass upgrades
};

// Made once per run: the generated books without the day sums (what a file
// of the release before has), kept as a file each pass starts from.
Books &books()
{
    static std::unique_ptr<Books> b;
    if (!b) {
        b = std::make_unique<Books>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        gCompanyDb.exec(QStringLiteral("DROP TABLE LedgerDayTotal"));
        gCompanyDb.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const QString file = gCompanyDb.path();
        gCompanyDb.close();
        b->older = b->dir.path() + QStringLiteral("/older.mdb");
        b->work = b->dir.path() + QStringLiteral("/work.mdb");
        QFile::copy(file, b->older);
    }
    return *b;
}

// Opens a fresh copy of the older file as gCompanyDb, outside the timing.
void openOlderCopy(benchmark::State &state, Books &b)
{
    state.PauseTiming();
    gCompanyDb.close();
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(b.work + QLatin1String(suffix));
    QFile::copy(b.older, b.work);
    gCompanyDb.open(b.work);
    state.ResumeTiming();
}

void BM_FirstOpenUpgrade(benchmark::State &state)
{
    Books &b = books();
    qint64 told = 0;
    for (auto _ : state) {
        openOlderCopy(state, b);
        UpgradeDatabase(gCompanyDb, [&](const QString &, qint64, qint64) { ++told; });
    }
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
    state.counters["reports"] = static_cast<double>(told) / static_cast<double>(state.iterations());
    state.counters["day_rows"] = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM LedgerDayTotal")).toDouble();
}
BENCHMARK(BM_FirstOpenUpgrade)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same of a file of a release before the stock's sums as well: both
// sums made from the lines.
void BM_FirstOpenUpgradeWithStock(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        openOlderCopy(state, b);
        state.PauseTiming();
        gCompanyDb.execScript(QStringLiteral(
            "DROP TRIGGER trStockLineInsert; DROP TRIGGER trStockLineDelete; DROP TRIGGER trStockLineUpdate; "
            "DROP VIEW StockLineMove; DROP VIEW StockLineSums; DROP TABLE StockBatchTotal; DROP TABLE StockMonthTotal; "
            "DROP TABLE StockDayTotal;"));
        state.ResumeTiming();
        UpgradeDatabase(gCompanyDb);
    }
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
    state.counters["stock_lines"] = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Inventory")).toDouble();
}
BENCHMARK(BM_FirstOpenUpgradeWithStock)->Unit(benchmark::kMillisecond)->Iterations(3);

// The yardstick: the layout's section of the sums run whole, its last
// statement summing every line at once (grouped by account and date, the
// floor of a grouped statement the upgrade's shares are held to).
void BM_SectionRunWhole(benchmark::State &state)
{
    Books &b = books();
    const QString schema = ProgramFolder::SchemaScript(QStringLiteral("company"));
    const qsizetype from = schema.indexOf(QLatin1String("-- BEGIN ledger totals"));
    const QString section = schema.mid(from, schema.indexOf(QLatin1String("-- END ledger totals")) - from);
    for (auto _ : state) {
        openOlderCopy(state, b);
        DbTransaction tx(gCompanyDb);
        gCompanyDb.execScript(QStringLiteral(
            "DROP TRIGGER IF EXISTS trLedgerMonthInsert; DROP TRIGGER IF EXISTS trLedgerMonthDelete; "
            "DROP TRIGGER IF EXISTS trLedgerMonthUpdate; DROP VIEW IF EXISTS LedgerLineMove; "
            "DROP VIEW IF EXISTS LedgerLineSums; DROP TABLE IF EXISTS LedgerMonthTotal; DROP TABLE IF EXISTS LedgerDayTotal;"));
        gCompanyDb.execScript(section);
        tx.commit();
    }
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
    state.counters["day_rows"] = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM LedgerDayTotal")).toDouble();
}
BENCHMARK(BM_SectionRunWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor the upgrade is held to: the month and day sums made by one
// grouped statement each over every line, with the plain reading of a date's
// month and day and of an amount's paise an outsider's statement has (equal
// to the rule's on these books, whose dates and amounts are all plain).
void BM_GroupedSumsFloor(benchmark::State &state)
{
    Books &b = books();
    const QString paise = QStringLiteral("CAST(round(%1 * 100) AS INTEGER)");
    const QString full = paise.arg(QLatin1String("Amount1")), side = paise.arg(QLatin1String("Amount"));
    const QString month = QStringLiteral("CAST(substr(EntryDate, 1, 4) || substr(EntryDate, 6, 2) AS INTEGER)");
    const QString sums = QStringLiteral("sum(%1), sum(CASE WHEN ON5 IS NULL OR ON5 = 0 THEN %1 ELSE 0 END), "
                                        "sum(CASE WHEN ON5 = 1 THEN %1 ELSE 0 END), sum(CASE WHEN DC = 'D' THEN %2 ELSE 0 END), "
                                        "sum(CASE WHEN DC = 'C' THEN %2 ELSE 0 END)")
                             .arg(full, side);
    for (auto _ : state) {
        openOlderCopy(state, b);
        DbTransaction tx(gCompanyDb);
        gCompanyDb.execScript(QStringLiteral("DELETE FROM LedgerMonthTotal;"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO LedgerMonthTotal (AccountID, Month, Lines, Odd, FullPaise, MainPaise, MyPaise, "
                                       "DebitPaise, CreditPaise, OddSide) SELECT AccountID, %1 AS m, count(*), 0, %2, 0 "
                                       "FROM Ledger GROUP BY AccountID, m")
                            .arg(month, sums));
        gCompanyDb.exec(QStringLiteral("CREATE TABLE DayFloor (Month, AccountID, Day, FullPaise, MainPaise, MyPaise, DebitPaise, "
                                       "CreditPaise, PRIMARY KEY (Month, AccountID, Day)) WITHOUT ROWID"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO DayFloor SELECT %1 AS m, AccountID, CAST(substr(EntryDate, 9, 2) AS INTEGER) AS k, "
                                       "%2 FROM Ledger GROUP BY m, AccountID, k")
                            .arg(month, sums));
        tx.commit();
    }
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
    state.counters["day_rows"] = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM DayFloor")).toDouble();
}
BENCHMARK(BM_GroupedSumsFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace company_upgrade_bench
