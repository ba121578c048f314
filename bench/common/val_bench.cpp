// The readings of a figure every box, list cell, grid cell and stored text
// goes through: a plain figure, a figure grouped as shops write it, and a
// text with a comma that groups nothing. Run beside the code before a change
// to Val, TryParseNumber, AmountText or the grid's reading.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QString>

#include "common/AmountText.h"
#include "common/modFormat.h"
#include "ui/grid/LynxGrid.h"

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

void readAmount(benchmark::State &state, const char *text)
{
    const QString t = QString::fromLatin1(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(AmountText::Read(t));
}

void BM_AmountTextReadPlain(benchmark::State &state) { readAmount(state, "150000.50"); }
void BM_AmountTextReadGrouped(benchmark::State &state) { readAmount(state, "1,50,000.50"); }

void parseWhole(benchmark::State &state, const char *text)
{
    const QString t = QString::fromLatin1(text);
    double v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TryParseNumber(t, &v));
        benchmark::DoNotOptimize(v);
    }
}

void BM_TryParseNumberPlain(benchmark::State &state) { parseWhole(state, "150000.50"); }
void BM_TryParseNumberGrouped(benchmark::State &state) { parseWhole(state, "1,50,000.50"); }

void readCell(benchmark::State &state, const char *text)
{
    const QString t = QString::fromLatin1(text);
    double sum = 0;
    for (auto _ : state) {
        sum += LynxGrid::rVal(t);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_GridCellPlain(benchmark::State &state) { readCell(state, "150000.50"); }
void BM_GridCellGrouped(benchmark::State &state) { readCell(state, "1,50,000.50"); }

}  // namespace

BENCHMARK(BM_ValPlain);
BENCHMARK(BM_ValGrouped);
BENCHMARK(BM_ValCommaGroupingNothing);
BENCHMARK(BM_AmountTextReadPlain);
BENCHMARK(BM_AmountTextReadGrouped);
BENCHMARK(BM_TryParseNumberPlain);
BENCHMARK(BM_TryParseNumberGrouped);
BENCHMARK(BM_GridCellPlain);
BENCHMARK(BM_GridCellGrouped);

}  // namespace val_bench
