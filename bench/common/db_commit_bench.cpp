// What every write pays on a connection of Db, apart from the disk: one
// row saved alone and one in a transaction of its own, with the disk's
// syncs turned off so the engine's and the connection's own work show; what
// every read of its own pays (one row by its key, through query() and on the
// engine); and a company file opened to read and let go, as the company list
// does for each file.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"

namespace db_commit_bench {

namespace {

struct Books {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("Razidudiru12.mdb"));
    Db db{QStringLiteral("commit-bench")};
    Books()
    {
        db.open(file, true);
        db.execScript("CREATE TABLE IF NOT EXISTS Line (K INTEGER PRIMARY KEY, Who TEXT, Amount REAL)");
        db.exec("PRAGMA synchronous=OFF");
    }
};

std::unique_ptr<Books> &held()
{
    static std::unique_ptr<Books> b;
    return b;
}

Books &books()
{
    if (!held())
        held() = std::make_unique<Books>();
    return *held();
}

void BM_RowSavedAlone(benchmark::State &state)
{
    const Db &db = books().db;
    for (auto _ : state)
        db.execKept("INSERT INTO Line (Who, Amount) VALUES ('counter', 10.5)");
}
BENCHMARK(BM_RowSavedAlone)->Unit(benchmark::kMicrosecond);

void BM_RowSavedInATransaction(benchmark::State &state)
{
    const Db &db = books().db;
    for (auto _ : state) {
        DbTransaction t(db);
        db.execKept("INSERT INTO Line (Who, Amount) VALUES ('counter', 10.5)");
        t.commit();
    }
}
BENCHMARK(BM_RowSavedInATransaction)->Unit(benchmark::kMicrosecond);

void BM_RowReadAlone(benchmark::State &state)
{
    const Db &db = books().db;
    if (db.scalar("SELECT count(*) FROM Line").toInt() < 1000) {
        DbTransaction t(db);
        for (int i = 0; i < 1000; ++i)
            db.execKept("INSERT INTO Line (Who, Amount) VALUES ('counter', 10.5)");
        t.commit();
    }
    qint64 k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.scalar("SELECT Amount FROM Line WHERE K = ?", {++k % 1000 + 1}));
}
BENCHMARK(BM_RowReadAlone)->Unit(benchmark::kMicrosecond);

void BM_RowReadAloneKept(benchmark::State &state)
{
    const Db &db = books().db;
    qint64 k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.scalarKept("SELECT Amount FROM Line WHERE K = ?", {++k % 1000 + 1}));
}
BENCHMARK(BM_RowReadAloneKept)->Unit(benchmark::kMicrosecond);

void BM_FileOpenedToReadAndLetGo(benchmark::State &state)
{
    const QString file = books().file;
    for (auto _ : state) {
        Db look(QStringLiteral("commit-bench-look"));
        look.open(file, false, true);
        benchmark::DoNotOptimize(look.scalar("SELECT count(*) FROM sqlite_master"));
    }
}
BENCHMARK(BM_FileOpenedToReadAndLetGo)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace db_commit_bench

const BenchFile kBenchFile(BenchApp::Core, [] { db_commit_bench::held().reset(); });
