// What the books' log of written vouchers (LedgerChange) costs the lines a
// write puts into the ledger: the same writes in a company file with the log
// as the layout keeps it (range 0: 0), without the log's triggers (1), and
// with the log as the release before kept it, each line's trigger letting
// the oldest entry go (2), and with today's triggers over a key without
// AUTOINCREMENT (3: what the key that never goes back costs). The log is past its cap before a save or a bulk
// write is timed; the year starts from an empty log and passes its cap.
//  - BM_LedgerLogSave: a voucher's 30 lines, a transaction of their own, in
//    the books generator's year.
//  - BM_LedgerLogLines: 20,000 lines in one transaction (an import, the
//    change of year).
//  - BM_LedgerLogYear: the books generator's year of 30,000 vouchers
//    (81,594 ledger lines, with their stock and tax rows).
// The disk's syncs follow GARNAVO_SQLITE_SYNCHRONOUS (the program's FULL
// when unset); with OFF the engine's own work shows.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "support/BooksGenerator.h"

namespace ledger_log_bench {

namespace {

// The log as the release before laid it out.
const char *const kLogBefore =
    "CREATE TABLE LedgerChange (Seq INTEGER PRIMARY KEY, VoucherID INTEGER);\n"
    "CREATE TRIGGER trLedgerChangeInsert AFTER INSERT ON Ledger WHEN NEW.VoucherID IS NOT NULL\n"
    "BEGIN\n"
    "    INSERT INTO LedgerChange (VoucherID) VALUES (NEW.VoucherID);\n"
    "    DELETE FROM LedgerChange WHERE Seq <= last_insert_rowid() - 65536;\n"
    "END;\n"
    "CREATE TRIGGER trLedgerChangeUpdate AFTER UPDATE OF VoucherID, EntryDate, TranType, AccountName, OM6, DC,\n"
    "    Amount ON Ledger WHEN NEW.VoucherID IS NOT NULL AND (NEW.VoucherID IS NOT OLD.VoucherID OR\n"
    "    NEW.EntryDate IS NOT OLD.EntryDate OR NEW.TranType IS NOT OLD.TranType OR NEW.AccountName IS NOT OLD.AccountName OR\n"
    "    NEW.OM6 IS NOT OLD.OM6 OR NEW.DC IS NOT OLD.DC OR NEW.Amount IS NOT OLD.Amount)\n"
    "BEGIN\n"
    "    INSERT INTO LedgerChange (VoucherID) VALUES (NEW.VoucherID);\n"
    "    DELETE FROM LedgerChange WHERE Seq <= last_insert_rowid() - 65536;\n"
    "END;\n";

const char *logName(int64_t variant)
{
    switch (variant) {
    case 0: return "the log as kept";
    case 1: return "without the log's triggers";
    case 2: return "the log of the release before";
    default: return "today's log on a key that may go back";
    }
}

// A company file of the template with the log of the variant.
struct Books {
    QTemporaryDir dir;
    Db db{QStringLiteral("ledger-log-bench")};
    explicit Books(int64_t variant)
    {
        qputenv("GARNAVO_HOME", dir.path().toUtf8());
        OpenBenchCompany(dir, db);
        if (variant == 0)
            return;
        DbTransaction tx(db);
        for (const char *sql : {"DROP TRIGGER trLedgerChangeInsert", "DROP TRIGGER trLedgerChangeUpdate",
                                "DROP TRIGGER trLedgerChangeTrim"})
            db.exec(QString::fromLatin1(sql));
        if (variant == 2) {
            db.exec(QStringLiteral("DROP TABLE LedgerChange"));
            db.execScript(QString::fromLatin1(kLogBefore));
        }
        if (variant == 3) {
            const QString schema = ProgramFolder::SchemaScript(QStringLiteral("company"));
            const qsizetype from = schema.indexOf(QLatin1String("-- BEGIN ledger changes"));
            const qsizetype to = schema.indexOf(QLatin1String("-- END ledger changes"));
            db.exec(QStringLiteral("DROP TABLE LedgerChange"));
            db.execScript(schema.mid(from, to - from).replace(QLatin1String(" AUTOINCREMENT"), QString()));
        }
        tx.commit();
    }
    // A log past its cap, as in books that have been written to a while.
    void fillLog()
    {
        DbTransaction tx(db);
        db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70000) "
                               "INSERT INTO LedgerChange (VoucherID) SELECT i FROM n"));
        tx.commit();
    }
    // The lines of `count` from `first` on, three a voucher, as a save writes them.
    void writeLines(qint64 first, int count)
    {
        for (int i = 0; i < count; ++i) {
            const qint64 voucher = (first + i) / 3;
            const bool debit = i % 3 != 0;
            const double amount = debit ? 550.25 : 1100.50;
            db.execKept(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, AccountsGroupID, "
                                       "UnderGroupID, Amount, DC, Amount1, ON5, TranType, OT5, OM6) "
                                       "VALUES (?, ?, ?, ?, 16, 16, ?, ?, ?, 0, 'Journal', ?, ?)"),
                        {voucher, QStringLiteral("2025-%1-%2").arg(4 + voucher % 9, 2, 10, QLatin1Char('0')).arg(1 + voucher % 28, 2, 10, QLatin1Char('0')),
                         qint64(1 + (first + i) % 40), QStringLiteral("Party %1").arg((first + i) % 40), amount,
                         debit ? QStringLiteral("D") : QStringLiteral("C"), debit ? amount : -amount,
                         QStringLiteral("Cash"), QStringLiteral("Being goods sold")});
        }
    }
};

void counters(benchmark::State &state, int64_t lines)
{
    state.SetLabel(logName(state.range(0)));
    state.counters["lines"] = benchmark::Counter(double(lines) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_LedgerLogSave(benchmark::State &state)
{
    Books books(state.range(0));
    BooksPlan plan;
    plan.vouchers = 30000;
    GenerateBooks(books.db, plan);
    books.db.exec(QStringLiteral("ANALYZE"));
    books.fillLog();
    qint64 next = 1000000;
    for (auto _ : state) {
        DbTransaction tx(books.db);
        books.writeLines(next, 30);
        tx.commit();
        next += 30;
    }
    counters(state, 30);
}
BENCHMARK(BM_LedgerLogSave)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LedgerLogLines(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto books = std::make_unique<Books>(state.range(0));
        books->fillLog();
        state.ResumeTiming();
        DbTransaction tx(books->db);
        books->writeLines(1, 20000);
        tx.commit();
        state.PauseTiming();
        books.reset();
        state.ResumeTiming();
    }
    counters(state, 20000);
}
BENCHMARK(BM_LedgerLogLines)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LedgerLogYear(benchmark::State &state)
{
    qint64 lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto books = std::make_unique<Books>(state.range(0));
        state.ResumeTiming();
        BooksPlan plan;
        plan.vouchers = 30000;
        lines = GenerateBooks(books->db, plan).ledgerLines;
        state.PauseTiming();
        books.reset();
        state.ResumeTiming();
    }
    counters(state, lines);
}
BENCHMARK(BM_LedgerLogYear)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core);

}  // namespace ledger_log_bench
