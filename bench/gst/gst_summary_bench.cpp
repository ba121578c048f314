// The GST summary on a year of books of about a million ledger lines and
// 2,000 accounts, every VAT row carrying the GST columns: the summary of a
// month and of the year, the year's print rows with its PDF, and its
// workbook.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "gst/GstSummary.h"
#include "gst/GstSummaryOutputs.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"

namespace gst_summary_bench {

namespace {

// Lives in a static inside books(), so the folder that also receives the PDF and the workbook
// stays until the process ends.
struct SummaryBooks {
    QTemporaryDir dir;
    BooksSummary summary;
};

// The books are generated on the first call only. GARNAVO_BENCH_VOUCHERS is not looked at here and
// the voucher count of the plan is left as it is, so these books are larger than the
// 100,000-voucher default of the register benchmarks.
SummaryBooks &books()
{
    static std::unique_ptr<SummaryBooks> b;
    if (!b) {
        b = std::make_unique<SummaryBooks>();
        BooksPlan plan = MillionLinePlan();
        plan.parties = 1980;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        DressBooksForGstSummary(gCompanyDb, b->summary, 20000);
        gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, City, DutyType) VALUES ('Bench Tailors', 'Pune', '27AAAPL1234C1Z5')"));
        // Comes after the dressing, so that the planner's statistics reflect the tax columns as
        // the summary will read them.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
    }
    return *b;
}

void BM_GstSummaryMonth(benchmark::State &state)
{
    books();
    // Both dates belong to the period, so this is the whole of September, on the same books as the
    // year below.
    for (auto _ : state)
        benchmark::DoNotOptimize(GstSummary::Compute(gCompanyDb, QDate(2025, 9, 1), QDate(2025, 9, 30)));
}
BENCHMARK(BM_GstSummaryMonth)->Unit(benchmark::kMillisecond);

void BM_GstSummaryYear(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(GstSummary::Compute(gCompanyDb, QDate(2025, 4, 1), QDate(2026, 3, 31)));
}
BENCHMARK(BM_GstSummaryYear)->Unit(benchmark::kMillisecond);

void BM_GstSummaryYearStagedAndPdf(benchmark::State &state)
{
    books();
    // Computed once before the loop; BM_GstSummaryYear already times the computation, and here
    // only the output should count.
    const GstSummary::Result r = GstSummary::Compute(gCompanyDb, QDate(2025, 4, 1), QDate(2026, 3, 31));
    const QString pdf = books().dir.filePath(QStringLiteral("summary.pdf"));
    // Counts only the rows of kind Rate, leaving out the other kinds of row in the result, to show
    // how many rates the output covers.
    state.counters["rateRows"] = double(std::count_if(r.rows.begin(), r.rows.end(),
                                                      [](const GstSummary::Row &row) { return row.kind == GstSummary::RowKind::Rate; }));
    for (auto _ : state)
        GstSummaryOutputs::WritePdf(pdf, gCatalogDb, gCompanyDb, r);
}
BENCHMARK(BM_GstSummaryYearStagedAndPdf)->Unit(benchmark::kMillisecond);

void BM_GstSummaryYearWorkbook(benchmark::State &state)
{
    books();
    const GstSummary::Result r = GstSummary::Compute(gCompanyDb, QDate(2025, 4, 1), QDate(2026, 3, 31));
    // The path does not change, so each pass after the first finds the previous workbook there; it
    // goes away with the temporary folder.
    const QString book = books().dir.filePath(QStringLiteral("summary.xlsx"));
    for (auto _ : state)
        GstSummaryOutputs::WriteWorkbook(book, r);
}
BENCHMARK(BM_GstSummaryYearWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui);

}  // namespace gst_summary_bench
