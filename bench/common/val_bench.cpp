// The leading-number reading every box and list cell goes through: a plain
// figure, a figure grouped as shops write it, and a text with a comma that
// groups nothing. Run beside the code before a change to Val.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QString>

#include "common/AmountText.h"
#include "common/modFormat.h"

namespace val_bench {

namespace {

void readText(benchmark::State &state, const char *text)
{
    const QString t = QString::fromLatin1(text);
    double sum = 0;
    for (auto _ : state) {
        sum += Val(t);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_ValPlain(benchmark::State &state) { readText(state, "150000.50"); }
void BM_ValGrouped(benchmark::State &state) { readText(state, "1,50,000.50"); }
void BM_ValCommaGroupingNothing(benchmark::State &state) { readText(state, "12,5 Dr."); }

void BM_AmountTextReadGrouped(benchmark::State &state)
{
    const QString t = QStringLiteral("1,50,000.50");
    for (auto _ : state)
        benchmark::DoNotOptimize(AmountText::Read(t));
}

}  // namespace

BENCHMARK(BM_ValPlain);
BENCHMARK(BM_ValGrouped);
BENCHMARK(BM_ValCommaGroupingNothing);
BENCHMARK(BM_AmountTextReadGrouped);

}  // namespace val_bench
