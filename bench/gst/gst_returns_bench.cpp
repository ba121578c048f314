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
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <memory>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/GstKinds.h"
#include "gst/Gstr1Filing.h"
#include "gst/Gstr1Notes.h"
#include "gst/HsnSummaries.h"
#include "gst/Gstr1Sections.h"
#include "gst/SectionFiles.h"
#include "gst/TaxSlabWorkbook.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"

namespace gst_returns_bench {

namespace {

// Held by a static in books(), so the temporary folder lives as long as the process. vatRows is
// what the dressing returned and is shown as a counter beside the tax-slab figures.
struct ReturnBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    qint64 vatRows = 0;
};

const QDate kFrom(2025, 4, 1), kTo(2026, 3, 31);

// What the portal would refuse is mended, so that the GSTR-1 file of the
// books can be written: the parties' GSTINs get their check characters, a
// row without a registered party is unregistered, and the tax heads follow
// the place of supply against the company's state (27).
void fileableReturn()
{
    // All the mending below is one transaction, committed at the end, which spares a commit for
    // each of the many party updates.
    DbTransaction t(gCompanyDb);
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountID, OT21 FROM Account WHERE length(OT21) = 15"));
    // The new numbers are collected first and written after the query has been read to its end, so
    // Account is not changed while a SELECT is still stepping through it.
    QList<QPair<qint64, QString>> fixes;
    while (q.next()) {
        const QString g = q.value(1).toString();
        // The first 14 characters stay as they are and only the fifteenth is replaced, so the
        // length remains 15 and the party still counts as registered in the update of
        // InputTaxCredit below.
        fixes.append({q.value(0).toLongLong(), g.left(14) + Gstr1Filing::GstinCheckCharacter(g.left(14))});
    }
    for (const auto &f : fixes)
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT21 = ? WHERE AccountID = ?"), {f.second, f.first});
    // NOT EXISTS also holds for a row whose AccountID is NULL, since NULL equals nothing, so rows
    // without any account become unregistered as well.
    gCompanyDb.exec(QStringLiteral("UPDATE VAT SET InputTaxCredit = 'N' WHERE InputTaxCredit = 'Y' AND NOT EXISTS "
                                   "(SELECT 1 FROM Account a WHERE a.AccountID = VAT.AccountID AND length(a.OT21) = 15)"));
    // One place, total and number per voucher.
    gCompanyDb.exec(QStringLiteral("UPDATE VAT SET StateCode = CASE WHEN coalesce(AccountID, 0) % 5 = 0 THEN '07' "
                                   "WHEN VoucherID % 11 = 0 THEN '' ELSE '27' END, PurchaseBillNo = 'B-' || VoucherID"));
    // Voucher and VAT get the same number from the same id, for example B-42 for voucher 42 in
    // both tables, so a document has one number wherever it is read.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET PurchaseBillNo = 'B-' || VoucherID"));
    // Rows of one voucher may carry different totals, and the largest is taken for all: with 500
    // on one row and 700 on another, both end up with 700.
    gCompanyDb.exec(QStringLiteral("CREATE TEMP TABLE benchTotals AS SELECT VoucherID, max(TotalAmount) AS t FROM VAT "
                                   "GROUP BY VoucherID"));
    // The update that follows looks up a total for every VAT row; without the index each lookup
    // would be a scan of the whole temporary table.
    gCompanyDb.exec(QStringLiteral("CREATE INDEX benchTotalsId ON benchTotals(VoucherID)"));
    gCompanyDb.exec(QStringLiteral("UPDATE VAT SET TotalAmount = (SELECT t FROM benchTotals b WHERE b.VoucherID = VAT.VoucherID)"));
    gCompanyDb.exec(QStringLiteral("DROP TABLE benchTotals"));
    // Has to follow the update of StateCode, which it reads. IGSTPercentage is taken as the full
    // rate: 1,000 at 18 percent in state 07 gives 180 IGST and nothing else, while in state 27, or
    // with no state, it gives 1,000 x 18 / 200 = 90 each of CGST and SGST. A missing rate counts
    // as 0.
    gCompanyDb.exec(QStringLiteral(
        "UPDATE VAT SET IGSTAmount = CASE WHEN coalesce(StateCode, '') IN ('', '27') THEN 0 "
        "ELSE round(TaxableAmt * coalesce(IGSTPercentage, 0) / 100, 2) END, "
        "CGSTAmount = CASE WHEN coalesce(StateCode, '') IN ('', '27') "
        "THEN round(TaxableAmt * coalesce(IGSTPercentage, 0) / 200, 2) ELSE 0 END, "
        "SGSTAmount = CASE WHEN coalesce(StateCode, '') IN ('', '27') "
        "THEN round(TaxableAmt * coalesce(IGSTPercentage, 0) / 200, 2) ELSE 0 END"));
    t.commit();
}

// Generates, dresses and mends the books on the first call and returns the same ones from then on.
// It also sets the global company name, state and financial year, which the benchmarks below rely
// on, so each of them calls it before anything else.
ReturnBooks &books()
{
    static std::unique_ptr<ReturnBooks> b;
    if (!b) {
        b = std::make_unique<ReturnBooks>();
        BooksPlan plan = MillionLinePlan();
        // Without a positive GARNAVO_BENCH_VOUCHERS the plan is reduced to 100,000 vouchers; with
        // one, the plan's own count stands.
        if (qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS") <= 0)
            plan.vouchers = 100000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        b->vatRows = DressBooksForGstReturns(gCompanyDb, b->summary, 20000);
        // Items, item lines and tax rows spread over 200 HSN codes, a
        // voucher's lines and tax rows sharing theirs.
        gCompanyDb.exec(QStringLiteral("UPDATE Items SET HSNCode = CAST(6000 + ItemID % 200 AS TEXT)"));
        // Voucher 450 gets 6000 + 450 % 200 = 6050 here and in the VAT update below, so its item
        // lines and tax rows agree. The cast keeps the codes as text.
        gCompanyDb.exec(QStringLiteral("UPDATE Inventory SET HSNCode = CAST(6000 + VoucherID % 200 AS TEXT)"));
        gCompanyDb.exec(QStringLiteral("UPDATE VAT SET HSNCode = CAST(6000 + VoucherID % 200 AS TEXT)"));
        // Comes after the dressing, whose parties, states and tax amounts it rewrites, and before
        // ANALYZE, so that the statistics describe the final rows.
        fileableReturn();
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        gCompanyName = QStringLiteral("Bench Tailors");
        gCompanyStateCode = QStringLiteral("27");
        // The year is put into the globals too, because the tax-slab figures are computed from
        // them and the workbook's Generate is called without a period.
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
        // Generate chooses the file itself and returns its path; an empty path means that no
        // workbook was made.
        const QString path = TaxSlabWorkbook::Generate();
        if (path.isEmpty())
            state.SkipWithError("the workbook failed");
        // Deleted within the pass, so that workbooks do not pile up over many iterations. The
        // deletion is therefore part of the measured time.
        QFile::remove(path);
    }
}
BENCHMARK(BM_TaxSlabWorkbookWhole)->Unit(benchmark::kMillisecond);

void BM_MenuOpened(benchmark::State &state)
{
    books();
    // Argument 1 opens the first menu, any other value the second; the registration passes 1 and
    // 2.
    const QString name = state.range(0) == 1 ? QStringLiteral("frmGSTReport1") : QStringLiteral("frmGSTReport2");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Windows::Show(name));
        // Closed in the same pass, so that the next one opens the menu again. The time covers
        // opening and closing.
        Windows::Close(name);
    }
}
BENCHMARK(BM_MenuOpened)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_B2bYear(benchmark::State &state)
{
    books();
    qsizetype n = 0;
    // Only the row count is kept, and it is reported after the loop, which shows how much work
    // lies behind the time.
    for (auto _ : state)
        n = Gstr1Sections::B2bload(gCompanyDb, kFrom, kTo, true).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_B2bYear)->Unit(benchmark::kMillisecond);

void BM_B2bYearCsv(benchmark::State &state)
{
    books();
    // Loaded once ahead of the loop: the load has its own benchmark above, and this one times
    // turning the rows into CSV, writing the file and deleting it.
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
    // Argument 1 switches on the filing form of the section; the other options keep their defaults
    // in both runs.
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

// Argument 0 measures ListOfCDNR, 1 measures Lv1Load, and 2 falls to the default branch, which
// loads the credit notes through Lvwload.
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
    // The notes are read once before the loop, so the difference from the case 0 run of
    // BM_NotesYear is that only the CSV side is timed here.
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
        // The three summaries return different types, the first one with its rows in a member, so
        // the row count is all that the branches share.
        if (state.range(0) == 0)
            n = HsnSummaries::HSNCodeload(gCompanyDb, kFrom, kTo).rows.size();
        else if (state.range(0) == 1)
            n = HsnSummaries::DateWiseLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList).size();
        else
            n = HsnSummaries::HsnFilingLoad(gCompanyDb, kFrom, kTo).size();
    }
    state.counters["rows"] = double(n);
}
// 0: the HSN codes, 1: the date-wise summary, 2: the return file's split rows.
BENCHMARK(BM_HsnYear)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// With argument 0 only the register is loaded; with 1 it is loaded and written as a workbook. The
// difference between the two times is the cost of the workbook and its deletion.
void BM_HsnRegisterYearAndWorkbook(benchmark::State &state)
{
    books();
    // Kept outside the loop so that the counter can still read the rows of the last pass.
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

// The GSTR-1 file: 0 a month (June, HSN in halves), 1 the year.
void BM_Gstr1Json(benchmark::State &state)
{
    books();
    // BuildGstr1Json gets no GSTIN as an argument, and books() does not set one. Setting it here
    // and in BM_Gstr1Workbook lets either benchmark run alone under a filter.
    gCompanyGSTIN = QStringLiteral("27AAPFU0939F1ZV");
    const QDate from = state.range(0) == 0 ? QDate(2025, 6, 1) : kFrom;
    const QDate to = state.range(0) == 0 ? QDate(2025, 6, 30) : kTo;
    qsizetype bytes = 0;
    // Building the document and turning it into text are timed together; the length of the text is
    // reported as the file's size.
    for (auto _ : state)
        bytes = Gstr1Filing::Gstr1JsonText(Gstr1Filing::BuildGstr1Json(gCompanyDb, from, to)).size();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_Gstr1Json)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The government workbook: 0 a month, 1 a quarter.
void BM_Gstr1Workbook(benchmark::State &state)
{
    books();
    gCompanyGSTIN = QStringLiteral("27AAPFU0939F1ZV");
    // Both periods end on 30 June and differ in their start, 1 June or 1 April. The last two dates
    // are the whole financial year, the same in both runs.
    Gstr1Filing::WorkbookPeriod p{state.range(0) == 0 ? QDate(2025, 6, 1) : QDate(2025, 4, 1), QDate(2025, 6, 30), kFrom, kTo};
    const QString path = QDir(books().dir.path()).filePath(QStringLiteral("gstr1.xlsx"));
    for (auto _ : state)
        Gstr1Filing::WriteGstr1Workbook(gCompanyDb, p, Gstr1Filing::TemplateSet::Government, path);
    // The size is read from the file on disk, so this has to come before the file is removed.
    state.counters["bytes"] = double(QFileInfo(path).size());
    QFile::remove(path);
}
BENCHMARK(BM_Gstr1Workbook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The menus measured above are windows, so this file asks for the Gui application, and its closing
// step shuts whatever windows are still open.
const BenchFile kBenchFile(BenchApp::Gui, [] { Windows::CloseAll(); });

}  // namespace gst_returns_bench
