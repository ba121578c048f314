// How long it takes to make a year of books, and a baseline sum over them.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "support/BooksGenerator.h"

namespace books_generator_bench {

// Times GenerateBooks filling a new company file; the clock is paused while that file is made and
// opened. db leaves scope with the clock running, so its destruction is part of the time.
static void BM_GenerateYear(benchmark::State &state)
{
    QTemporaryDir dir;
    qputenv("GARNAVO_HOME", dir.path().toUtf8());
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = dir.filePath(QString("c%1.mdb").arg(state.iterations()));
        ProgramFolder::CreateDatabaseFile(file, "company");
        Db db("bench");
        db.open(file);
        state.ResumeTiming();
        BooksPlan plan;
        plan.vouchers = state.range(0);
        benchmark::DoNotOptimize(GenerateBooks(db, plan));
    }
    // The rate counts vouchers, not ledger lines: the one iteration with Arg(10000) gives 10,000
    // items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateYear)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

const BenchFile kBenchFile(BenchApp::Core);

}  // namespace books_generator_bench
