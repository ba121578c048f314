// The composition returns on a year of books of 100,000 vouchers (about a
// million ledger lines), dressed with the returns' columns as the other GST
// return benches dress theirs, the purchases
// spread over 500 suppliers and a share of them under reverse charge: the
// GSTR-4 inward list of the year, the party summary, the CMP-08 statement of
// a quarter, and its JSON file and workbook.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "gst/Cmp08.h"
#include "gst/Gstr3bExport.h"
#include "gst/Gstr4.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"

namespace composition_returns_bench {

namespace {

struct CompositionBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    qint64 vatRows = 0, inwardRows = 0;
};

CompositionBooks &books()
{
    static std::unique_ptr<CompositionBooks> b;
    if (!b) {
        b = std::make_unique<CompositionBooks>();
        BooksPlan plan = MillionLinePlan();
        if (qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS") <= 0)
            plan.vouchers = 100000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        b->vatRows = DressBooksForGstReturns(gCompanyDb, b->summary, 20000);
        // The purchases come from 500 suppliers; one row in eight is bought
        // from an unregistered dealer under reverse charge.
        gCompanyDb.exec(QStringLiteral(
                            "UPDATE VAT SET PartyID = ? + rowid % 500, AccountID = ? + rowid % 500, "
                            "TaxationType = CASE WHEN rowid % 8 = 0 THEN 'Unregistered Dealer' ELSE TaxationType END "
                            "WHERE TransactionType IN ('Purchase', 'Exp. Voucher')"),
                        {b->summary.firstPartyId, b->summary.firstPartyId});
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        b->inwardRows = gCompanyDb
                            .scalar(QStringLiteral("SELECT count(*) FROM VAT WHERE TransactionType IN "
                                                   "('Purchase', 'Exp. Voucher') AND EntryDate BETWEEN ? AND ?"),
                                    {QStringLiteral("2025-04-01"), QStringLiteral("2026-03-31")})
                            .toLongLong();
    }
    return *b;
}

const QDate kYearFrom(2025, 4, 1), kYearTo(2026, 3, 31), kQuarterTo(2025, 6, 30);

void BM_InwardListOfTheYear(benchmark::State &state)
{
    CompositionBooks &b = books();
    for (auto _ : state) {
        const Gstr4::Page p = Gstr4::InwardPage(gCompanyDb, kYearFrom, kYearTo);
        benchmark::DoNotOptimize(p.rows.size());
    }
    state.counters["vatRows"] = static_cast<double>(b.vatRows);
    state.counters["inwardRows"] = static_cast<double>(b.inwardRows);
}
BENCHMARK(BM_InwardListOfTheYear)->Unit(benchmark::kMillisecond);

void BM_PartySummaryOfTheYear(benchmark::State &state)
{
    books();
    qint64 rows = 0;
    for (auto _ : state) {
        const Gstr4::Page p = Gstr4::PartyPage(gCompanyDb, kYearFrom, kYearTo);
        rows = p.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PartySummaryOfTheYear)->Unit(benchmark::kMillisecond);

void BM_Cmp08Statement(benchmark::State &state)
{
    books();
    const bool year = state.range(0) != 0;
    for (auto _ : state) {
        const QList<Cmp08::StatementRow> rows = Cmp08::Statement(gCompanyDb, kYearFrom, year ? kYearTo : kQuarterTo);
        benchmark::DoNotOptimize(rows[0].taxable);
    }
}
BENCHMARK(BM_Cmp08Statement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The files as the window writes them: the figures of the quarter, then the file.
void BM_Cmp08JsonFile(benchmark::State &state)
{
    CompositionBooks &b = books();
    for (auto _ : state)
        Gstr3b::WriteJsonFile(gCompanyDb, b.dir.path(), QStringLiteral("27AAACT1234A1Z1"), kYearFrom, kQuarterTo);
}
BENCHMARK(BM_Cmp08JsonFile)->Unit(benchmark::kMillisecond);

void BM_Cmp08Workbook(benchmark::State &state)
{
    CompositionBooks &b = books();
    for (auto _ : state) {
        const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, kYearFrom, kQuarterTo);
        Cmp08::WriteWorkbook(b.dir.path() + QStringLiteral("/cmp08.xlsx"), f, QStringLiteral("27AAACT1234A1Z1"),
                             QStringLiteral("Test Tailors"), kYearFrom);
    }
}
BENCHMARK(BM_Cmp08Workbook)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] {
    gCompanyDb.close();
    gCatalogDb.close();
});

}  // namespace composition_returns_bench
