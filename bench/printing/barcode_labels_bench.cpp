// The barcode label window's work on the generated books plus 20,000
// batches: loading each of the seventeen sources, the label count over
// 20,000 rows, a print run of 500 rows x 10 labels, one barcode drawn, and
// 5,000 labels laid out on pages.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "printing/BarcodeDrawer.h"
#include "printing/BarcodeLabels.h"
#include "printing/BarcodePrint.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayout.h"
#include "support/BarcodeLabelBooks.h"
#include "support/BooksGenerator.h"

namespace barcode_labels_bench {

namespace {

// barcodeBench() sets up one generated company and opens the catalogue and label databases beside
// it, once per run. Label rows are loaded from gCompanyDb for a source and a period, given a
// quantity and handed to RunLabelPrint together with gLabelDb, from which the report engine then
// takes its snapshot for the pages. Counting labels and drawing a barcode need none of this and
// work on data in memory. The returned object owns the temporary folder, so it stays alive until
// the program ends.
struct BarcodeBench {
    QTemporaryDir dir;
    BooksSummary summary;
    BarcodeLabelBooks labels;
};

BarcodeBench &barcodeBench()
{
    static std::unique_ptr<BarcodeBench> b;
    if (!b) {
        b = std::make_unique<BarcodeBench>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        // Has to come before the two opens below, which take their files from the program folder.
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        gLabelDb.open(ProgramFolder::path(QStringLiteral("BarDb/dbCake.mdb")), true);
        b->labels = AddBarcodeLabelBooks(gCompanyDb, 20000);
        // Run after the label batches are added, so the planner's statistics include them.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
    }
    return *b;
}

BarcodeLabels::LabelFilter barcodeBenchYear()
{
    BarcodeLabels::LabelFilter f;
    f.from = QDate(2025, 4, 1);
    f.to = QDate(2026, 3, 31);
    return f;
}

}  // namespace

// The argument serves both as the Source value and as the index of its caption, so the enum and
// SourceCaptions() must keep the same order.
static void BM_LoadGrid(benchmark::State &state)
{
    barcodeBench();
    const auto source = static_cast<BarcodeLabels::Source>(state.range(0));
    size_t rows = 0;
    for (auto _ : state)
        rows = static_cast<size_t>(BarcodeLabels::LoadLabelRows(gCompanyDb, source, barcodeBenchYear()).size());
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(BarcodeLabels::SourceCaptions().at(static_cast<int>(state.range(0))).toStdString());
}
// DenseRange includes its upper end, hence the - 1: seventeen sources give the arguments 0 to 16.
BENCHMARK(BM_LoadGrid)->DenseRange(0, BarcodeLabels::kSourceCount - 1)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_LabelCount20k(benchmark::State &state)
{
    QStringList ticked;
    // Quantities run from 1 to 13 and start over. 20,000 rows make 1,538 full rounds of 91 plus 1
    // to 6, which adds up to 139,979.
    for (int i = 0; i < 20000; ++i)
        ticked << QString::number(1 + i % 13);
    double total = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(total = BarcodeLabels::LabelCount(ticked));
    state.counters["count"] = total;
}
BENCHMARK(BM_LabelCount20k)->Unit(benchmark::kMillisecond);

static void BM_DrawBarcode20(benchmark::State &state)
{
    // One picture serves every pass, so allocating it is not timed and each barcode is drawn over
    // the last.
    QImage img(BarcodeDrawer::kPictureWidth, BarcodeDrawer::kPictureHeight, QImage::Format_RGB32);
    for (auto _ : state)
        BarcodeDrawer::DrawBarcode(QStringLiteral("ABCDEFGHIJ0123456789"), img);
}
BENCHMARK(BM_DrawBarcode20)->Unit(benchmark::kMicrosecond);

static void BM_PrintRun500x10(benchmark::State &state)
{
    barcodeBench();
    auto rows = BarcodeLabels::LoadLabelRows(gCompanyDb, BarcodeLabels::Source::OpeningAlt, barcodeBenchYear());
    // mid() returns fewer rows when the source has fewer, so the 5,000 labels (500 rows of 10)
    // depend on at least 500 opening rows. The "labels" counter shows what was really printed.
    rows = rows.mid(0, 500);
    for (auto &r : rows)
        r.cells[BarcodeLabels::ColQty] = QStringLiteral("10");
    BarcodePrint::PrintRun run;
    run.ticked = rows;
    run.companyName = QStringLiteral("Bench Tailors");
    run.barFolder = ProgramFolder::path(QStringLiteral("Bar"));
    qint64 labels = 0;
    // Repeats the whole run on the same ticked rows; loading them was done once, outside the
    // timing.
    for (auto _ : state)
        labels = BarcodePrint::RunLabelPrint(gCompanyDb, gLabelDb, run).labels;
    state.counters["labels"] = static_cast<double>(labels);
}
BENCHMARK(BM_PrintRun500x10)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_Paginate5000Labels(benchmark::State &state)
{
    barcodeBench();
    auto rows = BarcodeLabels::LoadLabelRows(gCompanyDb, BarcodeLabels::Source::OpeningAlt, barcodeBenchYear()).mid(0, 500);
    for (auto &r : rows)
        r.cells[BarcodeLabels::ColQty] = QStringLiteral("10");
    BarcodePrint::PrintRun run;
    run.ticked = rows;
    run.barFolder = ProgramFolder::path(QStringLiteral("Bar"));
    // Fills gLabelDb once, before the loop, because the snapshots below read their labels from
    // there.
    BarcodePrint::RunLabelPrint(gCompanyDb, gLabelDb, run);
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/Catalogue.rpt")));
    // Built on the same folder as the print run, so that the pages look for their pictures where
    // the run was told to put them.
    const auto hook = BarcodePrint::LabelPictureHook(run.barFolder);
    size_t pages = 0;
    // The snapshot is taken again on each pass, so the time covers reading the labels as well as
    // laying them out.
    for (auto _ : state)
        pages = Report::Paginate(layout, Report::Snapshot(gLabelDb, layout), hook).pages.size();
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_Paginate5000Labels)->Unit(benchmark::kMillisecond)->Iterations(3);

const BenchFile kBenchFile(BenchApp::Gui);

}  // namespace barcode_labels_bench
