// The report renderer over 100,000 staged rows of a ten-column layout: the
// staging in one transaction, the snapshot and pagination, one page repainted
// at 115 %, and a 250-page PDF.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "printing/ReportEngine.h"
#include "printing/ReportPrintPipeline.h"

namespace report_renderer_bench {

namespace {

// The constructor creates a catalogue database in a temporary folder, parses a layout written as
// XML and keeps 100,000 rows in memory. stage() writes those rows to the database, Snapshot reads
// them back by the layout, and Paginate turns the result into pages that can be painted or written
// as PDF. One instance is shared through books(). The benchmarks that read call stage() themselves
// before their loop, so each can be run alone.
struct RendererBenchBooks {
    // Declared before db so that it is destroyed after it; members go in reverse order, and the
    // folder must not be removed while the database object still exists.
    QTemporaryDir dir;
    Db db{QStringLiteral("report-bench")};
    Report::Layout layout;
    QList<ReportPrintPipeline::StageRow> rows;
    RendererBenchBooks()
    {
        // Set before the first ProgramFolder call, so that call already sees the temporary folder.
        qputenv("GARNAVO_HOME", dir.path().toUtf8());
        const QString file = dir.filePath(QStringLiteral("Zedodurov12.mdb"));
        ProgramFolder::CreateDatabaseFile(file, QStringLiteral("catalog"));
        db.open(file);
        // An A4 page less its margins is 190 by 277 mm. Header and footer take 18 mm of the
        // height, which leaves 259 mm, or about 57 detail rows of 4.5 mm.
        QByteArray xml = R"(<report version="1" name="Bench"><page size="A4" left="10" top="10" right="10" bottom="10"/>
<band kind="pageHeader" height="12"><field column="T16" x="0" y="0" w="190" h="6" bold="1" align="center"/><field column="T17" x="0" y="6" w="190" h="5" align="center"/></band>
<band kind="detail" height="4.5">)";
        // The names must match those given to the staged rows below. Their order matters too:
        // positions 6 and 7 are N2 and N3, which get the number format and right alignment.
        const char *cols[] = {"t1", "t2", "t3", "t4", "T5", "T6", "N2", "N3", "M1", "T7"};
        for (int i = 0; i < 10; ++i)
            xml += QStringLiteral(R"(<field column="%1" x="%2" y="0" w="18.5" h="4.5"%3/>)")
                       .arg(QLatin1String(cols[i]))
                       .arg(i * 19)
                       .arg(i == 6 || i == 7 ? QStringLiteral(R"( format="indian" align="right")") : QString())
                       .toUtf8();
        xml += R"(</band><band kind="pageFooter" height="6"><sum column="N2" scope="page" x="0" y="0" w="40" h="5" format="indian"/><pageOfPages x="130" y="0" w="60" h="5" align="right"/></band></report>)";
        layout = Report::ParseLayout(xml, QStringLiteral("Bench.rpt"));
        // Customer, bill number and N2 differ in every row, so the text and the page sums are not
        // the same on each page. N2 runs from 1,234.5 to 101,233.5.
        for (int i = 0; i < 100000; ++i)
            rows << ReportPrintPipeline::StageRow{{{QStringLiteral("t1"), QStringLiteral("01-04-2025")},
                                                   {QStringLiteral("t2"), QStringLiteral("Sale")},
                                                   {QStringLiteral("t3"), QStringLiteral("Customer %1").arg(i)},
                                                   {QStringLiteral("t4"), QStringLiteral("B-%1").arg(i)},
                                                   {QStringLiteral("T5"), QStringLiteral("Pune")},
                                                   {QStringLiteral("T6"), QStringLiteral("Cash")},
                                                   {QStringLiteral("N2"), 1234.5 + i},
                                                   {QStringLiteral("N3"), 99.0},
                                                   {QStringLiteral("M1"), QStringLiteral("Narration")},
                                                   {QStringLiteral("T7"), QStringLiteral("X")}}};
    }
    // Stages all the rows again on each call, with companyColumns emptied so that the header
    // brings no company columns along.
    void stage()
    {
        ReportPrintPipeline::StageHeader h;
        h.heading = QStringLiteral("DAY BOOK");
        h.period = QStringLiteral("01-04-2025 To 31-03-2026");
        h.companyColumns.clear();
        ReportPrintPipeline::Stage(db, nullptr, rows, h);
    }
};

// A static inside the function is built on the first call, not at program start, so runs that skip
// these benchmarks don't pay for the 100,000 rows.
RendererBenchBooks &books()
{
    static RendererBenchBooks b;
    return b;
}

}  // namespace

static void BM_Stage100kRows(benchmark::State &state)
{
    for (auto _ : state)
        books().stage();
}
BENCHMARK(BM_Stage100kRows)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_SnapshotAndPaginate100kRows(benchmark::State &state)
{
    books().stage();
    size_t pages = 0;
    for (auto _ : state) {
        // Both steps are timed together: reading the staged rows back and breaking them into
        // pages.
        const Report::ReportData d = Report::Snapshot(books().db, books().layout);
        pages = Report::Paginate(books().layout, d).pages.size();
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_SnapshotAndPaginate100kRows)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_RepaintPageAt115(benchmark::State &state)
{
    books().stage();
    const Report::Document doc = Report::Paginate(books().layout, Report::Snapshot(books().db, books().layout));
    int page = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Report::RenderPage(doc, (page++ * 37) % int(doc.pages.size()), 1.15));
}
BENCHMARK(BM_RepaintPageAt115)->Unit(benchmark::kMillisecond);

static void BM_Pdf250Pages(benchmark::State &state)
{
    books().stage();
    Report::Document doc = Report::Paginate(books().layout, Report::Snapshot(books().db, books().layout));
    // Cuts the document to its first 250 pages. resize() would add empty pages to a shorter one,
    // so the rows must fill at least 250; at about 57 a page that takes some 14,250 rows.
    doc.pages.resize(250);
    const QString path = books().dir.filePath(QStringLiteral("bench.pdf"));
    // Writes over the same file on each pass, so the temporary folder holds one PDF at most.
    for (auto _ : state)
        Report::WritePdf(doc, path);
}
BENCHMARK(BM_Pdf250Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

const BenchFile kBenchFile(BenchApp::Gui);

}  // namespace report_renderer_bench
