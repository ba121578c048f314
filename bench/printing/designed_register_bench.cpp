// The designed register over a year of 20,000 "Target" sale lines (2 to 5 a
// bill) on generated books: the window's load of a 30-column design mixing
// line, voucher, item and batch captions with the grid fill, the period's
// totals, the item list of the year, and the save of a 90-column design.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLineEdit>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "printing/DesignedRegister.h"
#include "printing/ReportDesigns.h"
#include "printing/frmSaleGridRegister.h"
#include "support/BooksGenerator.h"
#include "support/DesignedRegisterBooks.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace designed_register_bench {

namespace {

// The benchmarks share a generated company with a year of sales and a second database that holds
// report designs. books() prepares both once and saves the 30-column design under a name, by which
// the window and the row loader find it again. The window benchmark measures the load with the
// grid, the rows-only one the same design and period without it, so the gap between them shows
// roughly what the grid costs. All period queries use the two dates declared here.
const QDate kYearStart(2025, 4, 1), kYearEnd(2026, 3, 31);

struct RegisterBooks {
    QTemporaryDir dir;
    qint64 bills = 0;
};

// Each caption is stored twice, as the first two values of its column, and must be kept letter for
// letter, "2st Subitem Title" included. All 30 columns get the same width, alignment and type.
ReportDesigns::ReportDesign thirtyColumns()
{
    static const char *const captions[] = {
        "Date",          "Bill No.",       "Party Name",       "Item Name",     "Item Company",  "Item Group",
        "Salt",          "1st Subitem Title", "2st Subitem Title", "3rd Subitem Title", "Qty",      "Free",
        "Price",         "BasicAmount",    "Discount %",       "Discount Amt",  "TaxableAmt",    "Tax %",
        "Tax Amt",       "Item Value",     "Net Rate",         "Payment Terms", "Net Bill Amt.", "Narration",
        "Transport",     "Customer Name",  "Address",          "ContactNo1",    "Agent Name",    "Voucher Add. Field 1"};
    ReportDesigns::ReportDesign d;
    // The window and the rows-only benchmark look the design up by this exact name.
    d.name = QStringLiteral("Year Register");
    d.path = QStringLiteral("Register.rpt");
    d.kind = QStringLiteral("Sale Register");
    d.format = ReportDesigns::kRegisterFormat;
    for (const char *c : captions)
        d.columns.append({c, c, "1200", "Left", "Text"});
    return d;
}

RegisterBooks &books()
{
    static std::unique_ptr<RegisterBooks> b;
    if (!b) {
        b = std::make_unique<RegisterBooks>();
        BooksPlan plan;
        plan.vouchers = 20000;
        plan.items = 300;
        OpenGeneratedCompany(b->dir.path(), plan);
        // The sales start from the same day as the period queried, so the benchmarks' date range
        // begins with them.
        b->bills = AddDesignedRegisterSales(gCompanyDb, 20000, kYearStart);
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        // The designs get a file of their own in the same temporary folder, so saving one does not
        // touch the company database.
        const QString designs = b->dir.path() + QStringLiteral("/Query Manager.mdb");
        ProgramFolder::CreateDatabaseFile(designs, QStringLiteral("company"));
        gReportDesignDb.open(designs);
        // Done here, before any benchmark reads the design by name.
        ReportDesigns::SaveReportDesign(gReportDesignDb, thirtyColumns(), false);
        gFYStart = kYearStart;
        gFYEnd = kYearEnd;
    }
    return *b;
}

void BM_DesignedRegisterLoadYear(benchmark::State &state)
{
    // Called before the window is made, so its constructor already finds both databases open and
    // the financial year set.
    books();
    frmSaleGridRegister w;
    w.resize(1150, 640);
    // The name and dates are set before the loop, so whatever the controls do in response is not
    // timed.
    w.txtReportName->setText(QStringLiteral("Year Register"));
    w.period->dtpFromDate->setDate(kYearStart);
    w.period->dtpToDate->setDate(kYearEnd);
    for (auto _ : state)
        w.Lv1Load();
    state.counters["rows"] = double(w.Grid->ItemCount());
    state.counters["columns"] = double(w.Grid->Cols() - 1);
}
BENCHMARK(BM_DesignedRegisterLoadYear)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DesignedRegisterRowsOnly(benchmark::State &state)
{
    books();
    // The design is read once, outside the loop; the time is that of LoadRows alone.
    const auto design = DesignedRegister::ReadRegisterColumns(gReportDesignDb, QStringLiteral("Year Register"));
    DesignedRegister::Selection s;
    s.from = kYearStart;
    s.to = kYearEnd;
    qint64 rows = 0;
    for (auto _ : state)
        rows = DesignedRegister::LoadRows(gCompanyDb, design, s).size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_DesignedRegisterRowsOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TotQtyAmtYear(benchmark::State &state)
{
    books();
    // Start and end are the full year, so the totals are taken over all the sales of the period.
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignedRegister::TotQtyAmt(gCompanyDb, kYearStart, kYearEnd));
}
BENCHMARK(BM_TotQtyAmtYear)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ItemListOfYear(benchmark::State &state)
{
    books();
    qint64 items = 0;
    for (auto _ : state)
        items = DesignedRegister::ItemsOfPeriod(gCompanyDb, kYearStart, kYearEnd).size();
    state.counters["items"] = double(items);
}
BENCHMARK(BM_ItemListOfYear)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Save90ColumnDesign(benchmark::State &state)
{
    books();
    ReportDesigns::ReportDesign d;
    d.path = QStringLiteral("Wide.rpt");
    d.kind = QStringLiteral("Sale Register");
    d.format = ReportDesigns::kRegisterFormat;
    // Takes every caption of the catalogue with its own type, so the number of columns follows the
    // catalogue; the "columns" counter gives the real figure.
    for (const auto &c : ReportDesigns::RegisterCatalogue())
        d.columns.append({c.first, c.first, "1200", "Left", c.second});
    int n = 0;
    for (auto _ : state) {
        // A new name on each pass (Wide 1, Wide 2 and so on) makes every save that of a new design
        // and not of one already stored.
        d.name = QStringLiteral("Wide %1").arg(++n);
        benchmark::DoNotOptimize(ReportDesigns::SaveReportDesign(gReportDesignDb, d, false));
    }
    state.counters["columns"] = double(d.columns.size());
}
BENCHMARK(BM_Save90ColumnDesign)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

// Closes both databases that books() opened. Its static pointer stays set, so a later call would
// not open them again.
const BenchFile kBenchFile(BenchApp::Gui, [] {
    gReportDesignDb.close();
    gCompanyDb.close();
});

}  // namespace designed_register_bench
