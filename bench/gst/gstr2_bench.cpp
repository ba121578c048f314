// The purchase-side GSTR-2 sections on a year of generated books (100,000
// vouchers by default, GARNAVO_BENCH_VOUCHERS to change) dressed for the
// returns: twelve slabs, registered and unregistered suppliers in two
// states, 20,000 GST vouchers of every kind with two lines each (two-rate
// bills, debit notes, purchase returns, expense vouchers), tax categories,
// 1,000 HSN codes over the tax rows, items and purchase lines, and the
// purchase lines' quantities. Each list over a month and the year, as
// loaded and as shown in its window, the nil-rated table, the HSN summary
// and its portal file.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/Gstr2Sections.h"
#include "gst/HsnSummaries.h"
#include "gst/SectionFiles.h"
#include "gst/frmGSTR2.h"
#include "gst/frmGSTR2UR.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"
#include "ui/controls/period/PeriodPanel.h"

namespace gstr2_bench {

namespace {

using namespace Gstr2Sections;

struct Gstr2Books {
    QTemporaryDir dir;
    BooksSummary summary;
    qint64 vatRows = 0;
};

const QDate kFrom(2025, 4, 1), kTo(2026, 3, 31);
const Period kYear{kFrom, kTo};
const Period kMonth{QDate(2025, 9, 1), QDate(2025, 9, 30)};

Gstr2Books &books()
{
    static std::unique_ptr<Gstr2Books> b;
    if (!b) {
        b = std::make_unique<Gstr2Books>();
        BooksPlan plan = MillionLinePlan();
        if (qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS") <= 0)
            plan.vouchers = 100000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        b->vatRows = DressBooksForGstReturns(gCompanyDb, b->summary, 20000);
        // What the purchase side reads beyond the returns' dressing.
        DbTransaction t(gCompanyDb);
        gCompanyDb.exec(QStringLiteral(
            "UPDATE VAT SET HSNCode = CASE WHEN rowid % 53 = 0 THEN NULL ELSE printf('%d', 610000 + rowid % 1000) END, "
            "TaxPercentage = IGSTPercentage, TaxCategory = CASE WHEN rowid % 5 = 0 THEN 'Services' ELSE 'Goods' END, "
            "PartyName = coalesce(PartyName, 'Party ' || coalesce(PartyID, 0)), "
            "AdditionalTaxAmount = CASE WHEN rowid % 9 = 0 THEN round(TaxableAmt / 100, 2) ELSE 0 END"));
        gCompanyDb.exec(QStringLiteral("UPDATE Inventory SET HSNCode = printf('%d', 610000 + rowid % 1000), "
                                       "MarketFeesRate = CASE WHEN TransactionType = 'Purchase' THEN Qty END"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM ItemGroup"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Unit"));
        for (int g = 1; g <= 20; ++g)
            gCompanyDb.exec(QStringLiteral("INSERT INTO ItemGroup (ItemGroupID, ItemGroupName) VALUES (?, ?)"),
                            {g, QStringLiteral("Group %1").arg(g)});
        gCompanyDb.exec(QStringLiteral("INSERT INTO Unit (UnitID, UnitName, OT1) VALUES (1, 'Pcs', 'PCS-PIECES'), "
                                       "(2, 'Mtr', 'MTR-METERS')"));
        gCompanyDb.exec(QStringLiteral("UPDATE Items SET HSNCode = printf('%d', 610000 + ItemID % 1000), "
                                       "ItemGroupID = 1 + ItemID % 20, "
                                       "PrimaryUnitName = CASE WHEN ItemID % 2 = 0 THEN 'Pcs' ELSE 'Mtr' END"));
        t.commit();
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        gCompanyName = QStringLiteral("Bench Tailors");
        gCompanyStateCode = QStringLiteral("27");
        gFYStart = kFrom;
        gFYEnd = kTo;
    }
    return *b;
}

void BM_Gstr2List(benchmark::State &state)
{
    books();
    const Period &p = state.range(1) == 0 ? kMonth : kYear;
    qsizetype n = 0;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: n = B2bLoad(gCompanyDb, p).rows.size(); break;
        case 1: n = UnregisteredLoad(gCompanyDb, p).rows.size(); break;
        case 2: n = NotesLoad(gCompanyDb, p, Supplier::Registered).rows.size(); break;
        default: n = NotesLoad(gCompanyDb, p, Supplier::Unregistered).rows.size(); break;
        }
    }
    state.counters["rows"] = double(n);
    state.counters["vatRows"] = double(books().vatRows);
}
// (section: 0 B2B, 1 unregistered, 2 and 3 notes; period: 0 month, 1 year)
BENCHMARK(BM_Gstr2List)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Args({2, 1})->Args({3, 1})
    ->Unit(benchmark::kMillisecond);

// The list as the user sees it: OK in the window, rows into the view.
void BM_Gstr2ListShown(benchmark::State &state)
{
    books();
    Gstr2Window *w = state.range(0) == 0 ? static_cast<Gstr2Window *>(Windows::Show<frmGSTR2>())
                                         : static_cast<Gstr2Window *>(Windows::Show<frmGSTR2UR>());
    const Period &p = state.range(1) == 0 ? kMonth : kYear;
    w->dtpFromDate->setDate(p.from);
    w->dtpToDate->setDate(p.to);
    for (auto _ : state)
        w->cmdOK->click();
    state.counters["rows"] = double(w->rows().size());
    Windows::Close(w);
}
BENCHMARK(BM_Gstr2ListShown)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

void BM_Gstr2NilRatedYear(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(NilLoad(gCompanyDb, kYear));
}
BENCHMARK(BM_Gstr2NilRatedYear)->Unit(benchmark::kMillisecond);

void BM_Gstr2HsnYear(benchmark::State &state)
{
    books();
    qsizetype n = 0;
    for (auto _ : state)
        n = HsnLoad(gCompanyDb, kYear).rows.size();
    state.counters["codes"] = double(n);
}
BENCHMARK(BM_Gstr2HsnYear)->Unit(benchmark::kMillisecond);

void BM_Gstr2HsnFile(benchmark::State &state)
{
    books();
    const Rows rows = HsnLoad(gCompanyDb, kYear).rows;
    for (auto _ : state) {
        const QString path =
            SectionFiles::WriteCsv(QStringLiteral("hsn"), HsnSummaries::HsnCsvHeadings(), HsnSummaries::HsnCsvRows(rows));
        QFile::remove(path);
    }
    state.counters["codes"] = double(rows.size());
}
BENCHMARK(BM_Gstr2HsnFile)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui, [] { Windows::CloseAll(); });

}  // namespace gstr2_bench
