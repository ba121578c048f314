// The data grid with 100,000 rows of 10 columns: filling, sorting by a text
// and by a number column, filtering, one full repaint of a page, and the
// memory the filled grid holds.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtWidgets/QApplication>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ui/grid/LynxGrid.h"

namespace grid_bench {

namespace {

constexpr int kRows = 100000;

long residentKb()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Ten columns as a register has them: party, bill, date, item, quantity,
// rate, amount, tax, a tick and a note.
const std::vector<QString> &rowTexts()
{
    static std::vector<QString> rows = [] {
        std::vector<QString> out;
        out.reserve(kRows);
        QRandomGenerator rng(42);
        const char *parties[] = {"Sharma Textiles", "Gupta & Sons", "Mehta Tailors", "Kapoor Fabrics", "Singh Traders",
                                 "Reddy Garments", "Iyer Stores", "Patel Brothers", "Khan Cloth House", "Das & Co"};
        const char *items[] = {"Shirt", "Trouser", "Kurta", "Sherwani", "Blouse", "Safari suit", "Jacket", "Lehenga"};
        for (int i = 0; i < kRows; ++i) {
            const int d = int(rng.bounded(28)) + 1, m = int(rng.bounded(12)) + 1;
            const double qty = rng.bounded(20) + 1, rate = rng.bounded(500000) / 100.0;
            out.push_back(QStringLiteral("%1\t%2\t%3-%4-2025\t%5\t%6\t%7\t%8\t%9\t%10\t%11")
                              .arg(QString::fromLatin1(parties[rng.bounded(10)]))
                              .arg(i + 1)
                              .arg(d, 2, 10, QLatin1Char('0'))
                              .arg(m, 2, 10, QLatin1Char('0'))
                              .arg(QString::fromLatin1(items[rng.bounded(8)]))
                              .arg(qty)
                              .arg(rate, 0, 'f', 2)
                              .arg(qty * rate, 0, 'f', 2)
                              .arg(qty * rate * 0.05, 0, 'f', 2)
                              .arg(rng.bounded(2))
                              .append(QStringLiteral("\tnote ") + QString::number(i % 97)));
        }
        return out;
    }();
    return rows;
}

std::unique_ptr<LynxGrid> makeGrid()
{
    auto g = std::make_unique<LynxGrid>();
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    g->setGridFont(f);
    g->setFontHeader(f);
    g->resize(1000, 700);
    g->show();
    g->setCacheIncrement(1000);
    g->AddColumn(QStringLiteral("Party"), 2400);
    g->AddColumn(QStringLiteral("Bill"), 800, 6, LynxGrid::dtNumber);
    g->AddColumn(QStringLiteral("Date"), 1200, 4, LynxGrid::dtDate);
    g->AddColumn(QStringLiteral("Item"), 1500);
    g->AddColumn(QStringLiteral("Qty"), 700, 6, LynxGrid::dtNumber);
    g->AddColumn(QStringLiteral("Rate"), 1000, 6, LynxGrid::dtNumber, QStringLiteral("0.00"));
    g->AddColumn(QStringLiteral("Amount"), 1200, 6, LynxGrid::dtNumber, QStringLiteral("0.00"));
    g->AddColumn(QStringLiteral("Tax"), 900, 6, LynxGrid::dtNumber, QStringLiteral("0.00"));
    g->AddColumn(QStringLiteral("Paid"), 600, 5, LynxGrid::dtBoolean);
    g->AddColumn(QStringLiteral("Note"), 1200);
    return g;
}

void fillGrid(LynxGrid &g)
{
    g.setRedraw(false);
    for (const QString &r : rowTexts()) g.AddItem(r);
    g.setRedraw(true);
}

// The first fill in a fresh process: every page the grid uses is touched for
// the first time (in this virtual machine each first touch is costly). Also
// reports the memory the filled grid holds.
void BM_FillCold(benchmark::State &state)
{
    rowTexts();
    for (auto _ : state) {
        state.PauseTiming();
        auto g = makeGrid();
        const long before = residentKb();
        state.ResumeTiming();
        fillGrid(*g);
        state.PauseTiming();
        state.counters["grid_MB"] = double(residentKb() - before) / 1024.0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillCold)->Unit(benchmark::kMillisecond)->Iterations(1);

// Refilling: the program's heap already holds the memory (a screen that is
// reloaded, or any grid after the first big one).
void BM_Fill(benchmark::State &state)
{
    rowTexts();
    {
        auto warm = makeGrid();
        fillGrid(*warm);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto g = makeGrid();
        state.ResumeTiming();
        fillGrid(*g);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SortText(benchmark::State &state)
{
    auto g = makeGrid();
    fillGrid(*g);
    int dir = 2;
    for (auto _ : state) {
        g->Sort(0, dir);
        dir = dir == 2 ? 1 : 2;
    }
}
BENCHMARK(BM_SortText)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_SortNumber(benchmark::State &state)
{
    auto g = makeGrid();
    fillGrid(*g);
    int dir = 2;
    for (auto _ : state) {
        g->Sort(6, dir);
        dir = dir == 2 ? 1 : 2;
    }
}
BENCHMARK(BM_SortNumber)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_Filter(benchmark::State &state)
{
    auto g = makeGrid();
    fillGrid(*g);
    for (auto _ : state) {
        g->FilterOn(QStringLiteral("tailors"), 0, LynxGrid::smContains);
        state.PauseTiming();
        g->FilterOff();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Filter)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RepaintPage(benchmark::State &state)
{
    auto g = makeGrid();
    fillGrid(*g);
    g->setTotalsLineShow(true);
    g->setShowRowNumbers(true);
    g->setRow(50000);
    for (auto _ : state) g->DrawGrid(true);
}
BENCHMARK(BM_RepaintPage)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui);

}  // namespace grid_bench
