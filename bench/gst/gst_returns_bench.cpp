// The GST return menus and GSTR-1 sections on a year of generated books
// (100,000 vouchers by default, GARNAVO_BENCH_VOUCHERS to change) dressed for
// the returns: twelve slabs in use, registered and unregistered parties in
// two states, export and other sale series, and the notes of 20,000 GST
// vouchers of every kind. The tax-slab summary's figures and its whole
// workbook, each menu opened, and each section and note list over the year.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/GstKinds.h"
#include "gst/Gstr1Notes.h"
#include "gst/HsnSummaries.h"
#include "gst/Gstr1Sections.h"
#include "gst/SectionFiles.h"
#include "gst/TaxSlabWorkbook.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"

namespace gst_returns_bench {

namespace {

struct ReturnBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    qint64 vatRows = 0;
};

const QDate kFrom(2025, 4, 1), kTo(2026, 3, 31);

ReturnBooks &books()
{
    static std::unique_ptr<ReturnBooks> b;
    if (!b) {
        b = std::make_unique<ReturnBooks>();
        BooksPlan plan = MillionLinePlan();
        if (qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS") <= 0)
            plan.vouchers = 100000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        b->vatRows = DressBooksForGstReturns(gCompanyDb, b->summary, 20000);
        gCompanyName = QStringLiteral("Bench Tailors");
        gCompanyStateCode = QStringLiteral("27");
        gFYStart = kFrom;
        gFYEnd = kTo;
    }
    return *b;
}

void BM_TaxSlabFigures(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(TaxSlabWorkbook::Compute(gCompanyDb, gCompanyName, gCompanyGSTIN, gFYStart, gFYEnd));
    state.counters["vatRows"] = double(books().vatRows);
}
BENCHMARK(BM_TaxSlabFigures)->Unit(benchmark::kMillisecond);

void BM_TaxSlabWorkbookWhole(benchmark::State &state)
{
    books();
    for (auto _ : state) {
        const QString path = TaxSlabWorkbook::Generate();
        if (path.isEmpty())
            state.SkipWithError("the workbook failed");
        QFile::remove(path);
    }
}
BENCHMARK(BM_TaxSlabWorkbookWhole)->Unit(benchmark::kMillisecond);

void BM_MenuOpened(benchmark::State &state)
{
    books();
    const QString name = state.range(0) == 1 ? QStringLiteral("frmGSTReport1") : QStringLiteral("frmGSTReport2");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Windows::Show(name));
        Windows::Close(name);
    }
}
BENCHMARK(BM_MenuOpened)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_B2bYear(benchmark::State &state)
{
    books();
    qsizetype n = 0;
    for (auto _ : state)
        n = Gstr1Sections::B2bload(gCompanyDb, kFrom, kTo, true).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_B2bYear)->Unit(benchmark::kMillisecond);

void BM_B2bYearCsv(benchmark::State &state)
{
    books();
    const Gstr1Sections::Rows rows = Gstr1Sections::B2bload(gCompanyDb, kFrom, kTo, true);
    for (auto _ : state) {
        const QString path = SectionFiles::WriteCsv(QStringLiteral("b2b"), Gstr1Sections::B2bCsvHeadings(),
                                                    Gstr1Sections::B2bCsvRows(rows));
        QFile::remove(path);
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_B2bYearCsv)->Unit(benchmark::kMillisecond);

void BM_B2csYear(benchmark::State &state)
{
    books();
    Gstr1Sections::B2csOptions options;
    options.forFiling = state.range(0) == 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(Gstr1Sections::B2csload(gCompanyDb, kFrom, kTo, gCompanyStateCode, options));
}
BENCHMARK(BM_B2csYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DocumentsIssuedYear(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(Gstr1Sections::LISTOFDOCS(gCompanyDb, kFrom, kTo));
}
BENCHMARK(BM_DocumentsIssuedYear)->Unit(benchmark::kMillisecond);

void BM_NilRatedYear(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(Gstr1Sections::l1Load(gCompanyDb, kFrom, kTo));
}
BENCHMARK(BM_NilRatedYear)->Unit(benchmark::kMillisecond);

void BM_ExportsYear(benchmark::State &state)
{
    books();
    qsizetype n = 0;
    for (auto _ : state)
        n = Gstr1Sections::LoadAllExportInvoice(gCompanyDb, kFrom, kTo).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_ExportsYear)->Unit(benchmark::kMillisecond);

void BM_NotesYear(benchmark::State &state)
{
    books();
    qsizetype n = 0;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: n = Gstr1Notes::ListOfCDNR(gCompanyDb, kFrom, kTo).size(); break;
        case 1: n = Gstr1Notes::Lv1Load(gCompanyDb, kFrom, kTo).size(); break;
        default: n = Gstr1Notes::Lvwload(gCompanyDb, kFrom, kTo, Gstr1Notes::NoteKind::Credit).size(); break;
        }
    }
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_NotesYear)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CdnrYearCsv(benchmark::State &state)
{
    books();
    const Gstr1Notes::Rows rows = Gstr1Notes::ListOfCDNR(gCompanyDb, kFrom, kTo);
    for (auto _ : state) {
        const QString path =
            SectionFiles::WriteCsv(QStringLiteral("cdnr"), Gstr1Notes::CdnrCsvHeadings(), Gstr1Notes::CdnrCsvRows(rows));
        QFile::remove(path);
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_CdnrYearCsv)->Unit(benchmark::kMillisecond);

void BM_HsnYear(benchmark::State &state)
{
    books();
    qsizetype n = 0;
    for (auto _ : state) {
        if (state.range(0) == 0)
            n = HsnSummaries::HSNCodeload(gCompanyDb, kFrom, kTo).rows.size();
        else
            n = HsnSummaries::DateWiseLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList).size();
    }
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_HsnYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HsnRegisterYearAndWorkbook(benchmark::State &state)
{
    books();
    HsnSummaries::Rows rows;
    for (auto _ : state) {
        rows = HsnSummaries::SimpleLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList);
        if (state.range(0) == 1) {
            const QString path = QDir(books().dir.path()).filePath(QStringLiteral("register.xlsx"));
            HsnSummaries::WriteRegisterWorkbook(path, gCompanyName, kFrom, kTo, rows);
            QFile::remove(path);
        }
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_HsnRegisterYearAndWorkbook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui, [] { Windows::CloseAll(); });

}  // namespace gst_returns_bench
