// The GST registers on a year of generated books (100,000 vouchers by
// default, GARNAVO_BENCH_VOUCHERS to change) dressed as the GST summary
// reads them: the bill register of the sale side (one line per voucher and
// one per tax line), the bill-wise register with its rate sets, the
// date-wise register, and the workbooks of the bill register and the
// bill-wise register.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "gst/GstKinds.h"
#include "gst/GstRegisters.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"

namespace gst_registers_bench {

namespace {

struct RegisterBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    qint64 vatRows = 0;
};

// The first and last day of the financial year, both included: the counts in countKinds use
// BETWEEN, which takes in both ends.
const QDate kFrom(2025, 4, 1), kTo(2026, 3, 31);

// Built once, on the first call, and shared by the benchmarks of this file, which call it before
// their loops so that generating the books is not timed.
RegisterBooks &books()
{
    static std::unique_ptr<RegisterBooks> b;
    if (!b) {
        b = std::make_unique<RegisterBooks>();
        BooksPlan plan = MillionLinePlan();
        // A positive GARNAVO_BENCH_VOUCHERS leaves the plan's own voucher count alone; otherwise
        // the count is cut to 100,000.
        if (qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS") <= 0)
            plan.vouchers = 100000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        ProgramFolder::EnsureLayout();
        // Dressing works on the open company database and needs the generator's summary, so it has
        // to follow OpenGeneratedCompany.
        b->vatRows = DressBooksForGstSummary(gCompanyDb, b->summary, 20000);
        gCompanyName = QStringLiteral("Bench Tailors");
    }
    return *b;
}

// Reports how many sale and purchase vouchers the year holds, so that a time can be read against
// the size of the books. Both counts are given whichever side was measured, and the queries run
// after the timed loop.
void countKinds(benchmark::State &state)
{
    state.counters["sales"] = gCompanyDb.scalar(QStringLiteral(
        "SELECT count(*) FROM Voucher WHERE TransactionType IN ('Sale','Order') AND EntryDate BETWEEN ? AND ?"),
        {DbValue::isoDate(kFrom), DbValue::isoDate(kTo)}).toDouble();
    state.counters["purchases"] = gCompanyDb.scalar(QStringLiteral(
        "SELECT count(*) FROM Voucher WHERE TransactionType = 'Purchase' AND EntryDate BETWEEN ? AND ?"),
        {DbValue::isoDate(kFrom), DbValue::isoDate(kTo)}).toDouble();
}

void BM_BillRegisterYear(benchmark::State &state)
{
    books();
    // The first argument picks one line per voucher (0) or one per tax line (1), the second the
    // sale side (0) or the purchase side (1). Args({1, 0}) is thus the expanded sale register.
    const bool expanded = state.range(0) == 1;
    const QString kinds = state.range(1) == 1 ? GstKinds::kPurchaseList : GstKinds::kSaleList;
    qsizetype n = 0;
    for (auto _ : state) {
        const GstRegisters::BillRegister r = expanded ? GstRegisters::ExpandLoad(gCompanyDb, kFrom, kTo, kinds, true)
                                                      : GstRegisters::SimpleLoad(gCompanyDb, kFrom, kTo, kinds, true);
        // The total is part of the timed work, along with the load.
        benchmark::DoNotOptimize(GstRegisters::BillRegisterTotal(r.rows, expanded));
        // Taken anew in every pass, but the books do not change between passes, so the last value
        // stands for all of them.
        n = r.rows.size();
    }
    state.counters["rows"] = double(n);
    countKinds(state);
}
BENCHMARK(BM_BillRegisterYear)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

void BM_BillWiseYear(benchmark::State &state)
{
    books();
    const QString kinds = state.range(0) == 1 ? GstKinds::kPurchaseList : GstKinds::kSaleList;
    // Declared outside the loop because the counters read it afterwards. Assigning to it also puts
    // the release of the previous pass's result inside the timing.
    GstRegisters::BillWise r;
    for (auto _ : state)
        r = GstRegisters::BillWiseLoad(gCompanyDb, kFrom, kTo, kinds, GstRegisters::ClassFilter{});
    state.counters["rows"] = double(r.rows.size());
    state.counters["rateSets"] = double(r.sets.size());
}
BENCHMARK(BM_BillWiseYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DateWiseYear(benchmark::State &state)
{
    books();
    // The date-wise register is measured on the narrower "Only" kinds, not on the lists used for
    // the two registers above, so its row count is not directly comparable with theirs.
    const QString kinds = state.range(0) == 1 ? GstKinds::kPurchaseOnly : GstKinds::kSaleOnly;
    qsizetype n = 0;
    for (auto _ : state) {
        const GstRegisters::Rows rows = GstRegisters::DateWiseLoad(gCompanyDb, kFrom, kTo, kinds, GstRegisters::ClassFilter{});
        benchmark::DoNotOptimize(GstRegisters::DateWiseTotal(rows));
        n = rows.size();
    }
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_DateWiseYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The workbooks of 20,000 lines (the year's lines, repeated up to that count).
GstRegisters::Rows twentyThousand(const GstRegisters::Rows &year)
{
    GstRegisters::Rows rows;
    // Whole copies are added until the last one is cut to fit: a year of 7,000 lines gives 7,000,
    // 14,000, then 6,000 more to reach 20,000, while a year of 25,000 gives its first 20,000. The
    // isEmpty test keeps an empty year from looping forever; the result is then empty too.
    while (!year.isEmpty() && rows.size() < 20000)
        rows += year.mid(0, 20000 - rows.size());
    return rows;
}

void BM_BillRegisterWorkbook(benchmark::State &state)
{
    books();
    // Loading and repeating the lines happens before the loop, so only the writing of the workbook
    // is timed.
    const GstRegisters::Rows rows =
        twentyThousand(GstRegisters::SimpleLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList, true).rows);
    const QString path = QDir(books().dir.path()).filePath(QStringLiteral("register.xlsx"));
    for (auto _ : state)
        GstRegisters::WriteBillRegisterWorkbook(path, gCompanyName, kFrom, kTo, GstRegisters::SimpleColumns().headings, rows);
    state.counters["rows"] = double(rows.size());
    // Removed only after the last pass; the passes in between write to a path where the previous
    // workbook still lies.
    QFile::remove(path);
}
BENCHMARK(BM_BillRegisterWorkbook)->Unit(benchmark::kMillisecond);

void BM_BillWiseWorkbook(benchmark::State &state)
{
    books();
    const GstRegisters::BillWise year =
        GstRegisters::BillWiseLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList, GstRegisters::ClassFilter{});
    // Only the rows are repeated. The headings still come from the year's own result, since the
    // columns depend on the rate sets found there.
    const GstRegisters::Rows rows = twentyThousand(year.rows);
    const QString path = QDir(books().dir.path()).filePath(QStringLiteral("billwise.xlsx"));
    for (auto _ : state)
        GstRegisters::WriteBillWiseWorkbook(path, year.columns.headings, rows);
    state.counters["rows"] = double(rows.size());
    state.counters["columns"] = double(year.columns.headings.size() - 1);
    QFile::remove(path);
}
BENCHMARK(BM_BillWiseWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace

// The database files lie in the temporary folder that the static books delete at the end of the
// process, and Windows does not delete a file that is still open, hence the closing step.
const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace gst_registers_bench
