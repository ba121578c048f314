// The log book's interest and bill-wise views over the generated million-line
// year: the interest of an account with 20,000 postings (the computation, and
// the window's whole load with its list), a tick and an F4 recomputing the
// totals, and the bill-wise log of an account with 5,000 bills and 20,000
// adjustments.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <memory>

#include "books/BillWiseLog.h"
#include "books/InterestCalc.h"
#include "books/LogBookViews.h"
#include "books/frmLogBook.h"
#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/InterestBooks.h"
#include "ui/controls/period/PeriodPanel.h"

namespace interest_bench {

namespace {

// Members are destroyed in reverse order, so books goes before dir, whose destructor removes the
// temporary folder the year was generated in.
struct InterestBenchYear {
    QTemporaryDir dir;
    InterestYear books;
};

// Most benchmarks here drop the reference and call this for its side effect: the year must be open
// before they read gCompanyDb. The first caller pays for the generation and later calls return the
// same object, including the library's own repeat calls of one benchmark. Call it ahead of the
// timed loop, which leaves the generation out of the figures.
InterestBenchYear &interestBenchYear()
{
    static std::unique_ptr<InterestBenchYear> y;
    if (!y) {
        y = std::make_unique<InterestBenchYear>();
        y->books = OpenInterestYear(y->dir.path());
    }
    return *y;
}

const LogBook::Period kInterestBenchYear{QDate(2025, 4, 1), QDate(2026, 3, 31)};

InterestCalc::Options interestBenchOptions()
{
    InterestCalc::Options o;
    o.drRate = QStringLiteral("18");
    o.crRate = QStringLiteral("12");
    o.drGrace = QStringLiteral("15");
    o.toDate = kInterestBenchYear.to;
    return o;
}

void BM_Interest20kPostings(benchmark::State &state)
{
    interestBenchYear();
    // The result is dereferenced unchecked, so the generated year must hold an account of exactly
    // this name.
    const auto account = *LogBook::ResolveAccount(gCompanyDb, QStringLiteral("Interest Party"));
    qint64 lines = 0;
    for (auto _ : state)
        lines = InterestCalc::Load(gCompanyDb, account, kInterestBenchYear, interestBenchOptions()).lines.size();
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_Interest20kPostings)->Unit(benchmark::kMillisecond);

void BM_InterestView20kPostings(benchmark::State &state)
{
    interestBenchYear();
    auto *w = Windows::Show<frmLogBook>();
    // The clicks and edits stand before the loop, so whatever work they set off is not timed. The
    // rates repeat those of interestBenchOptions, but no grace is entered here.
    w->cmdInterest->click();
    w->cboAccountName->setCurrentText(QStringLiteral("Interest Party"));
    w->period->dtpFromDate->setDate(kInterestBenchYear.from);
    w->period->dtpToDate->setDate(kInterestBenchYear.to);
    w->txtInterestRate->setText(QStringLiteral("18"));
    w->txtInterestRate1->setText(QStringLiteral("12"));
    for (auto _ : state)
        w->GetIntersetLoad();
    // Read the count before Windows::Close, after which w should not be used.
    state.counters["lines"] = double(w->lvInterest->topLevelItemCount());
    Windows::Close(w);
}
BENCHMARK(BM_InterestView20kPostings)->Unit(benchmark::kMillisecond);

void BM_InterestTickRecompute(benchmark::State &state)
{
    interestBenchYear();
    const auto account = *LogBook::ResolveAccount(gCompanyDb, QStringLiteral("Interest Party"));
    auto v = InterestCalc::Load(gCompanyDb, account, kInterestBenchYear, interestBenchOptions());
    int i = 0;
    for (auto _ : state) {
        // The stride spreads the changes over the list instead of walking it in order. With 20,000
        // lines the passes hit 0, 7919, 15838, then 23757 % 20000 = 3757. The list must not be
        // empty, or the remainder has no divisor.
        InterestCalc::Line &l = v.lines[(i++ * 7919) % v.lines.size()];
        l.ticked = !l.ticked;
        // One changed line still costs a sum over the whole list, which is the work measured.
        // DoNotOptimize keeps the unused total from being dropped.
        benchmark::DoNotOptimize(InterestCalc::TotInterestAmt(v.lines));
    }
}
BENCHMARK(BM_InterestTickRecompute)->Unit(benchmark::kMillisecond);

void BM_InterestF4Recompute(benchmark::State &state)
{
    interestBenchYear();
    const auto account = *LogBook::ResolveAccount(gCompanyDb, QStringLiteral("Interest Party"));
    auto v = InterestCalc::Load(gCompanyDb, account, kInterestBenchYear, interestBenchOptions());
    const InterestCalc::Options o = interestBenchOptions();
    int i = 0;
    for (auto _ : state) {
        // The line gets 5 as its own grace, against the general debit grace of 15 in o. The
        // changes stay in v from pass to pass.
        InterestCalc::ApplyOwnGrace(v.lines[(i++ * 7919) % v.lines.size()], QStringLiteral("5"), o);
        benchmark::DoNotOptimize(InterestCalc::TotInterestAmt(v.lines));
    }
}
BENCHMARK(BM_InterestF4Recompute)->Unit(benchmark::kMillisecond);

void BM_BillWiseLog5kBills(benchmark::State &state)
{
    interestBenchYear();
    const auto account = *LogBook::ResolveAccount(gCompanyDb, QStringLiteral("Bill Party"));
    qint64 rows = 0;
    for (auto _ : state)
        rows = BillWiseLog::Load(gCompanyDb, account, kInterestBenchYear, {}).rows.size();
    state.counters["bills"] = double(rows);
}
BENCHMARK(BM_BillWiseLog5kBills)->Unit(benchmark::kMillisecond);

}  // namespace

// Gui, because BM_InterestView20kPostings opens a real window and Qt widgets need a QApplication.
const BenchFile kBenchFile(BenchApp::Gui);

}  // namespace interest_bench
