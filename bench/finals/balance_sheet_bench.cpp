// The balance sheet and the depreciation chart over generated books of about
// a million ledger lines, 2,000 accounts and 10,000 batches, with capital,
// fixed-asset, stock and profit and loss accounts: OK with "Manual" and
// "Automatic" closing stock, Final or not; drill-downs into a party's ledger
// and the debtors' group; the chart of 200 fixed assets; posting 200
// journals in one commit; both workbooks.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QTreeWidget>

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "finals/BalanceSheet.h"
#include "finals/Depreciation.h"
#include "finals/frmBalanceSheet.h"
#include "support/BalanceSheetBooks.h"
#include "support/BooksGenerator.h"
#include "support/StockValuationBooks.h"
#include "ui/controls/period/PeriodPanel.h"

namespace balance_sheet_bench {

namespace {

// Times the balance sheet, its drill-downs, the depreciation chart, the posting of journals and
// the two workbooks on one generated company. Each benchmark calls sheetBooks() before its loop;
// the first such call builds the books and leaves them open in gCompanyDb, where later benchmarks
// find them. What BM_PostDepreciation writes therefore stays in the books for whatever runs after
// it. The workbook benchmarks load their figures once and time the writing alone.
const QDate kYearStart(2025, 4, 1);
const QDate kYearEnd(2026, 3, 31);

// The constructor does the whole set-up, and its order matters: OpenGeneratedCompany has to open
// gCompanyDb before the two calls that add to it. The books are made in the folder of dir, so this
// object must live as long as the company is in use.
struct SheetBenchBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    BalanceSheetBooksMade made;
    SheetBenchBooks()
    {
        BooksPlan plan = MillionLinePlan();
        // The 200 fixed assets asked for below come on top of these parties, 1,780 + 200 = 1,980,
        // which keeps the total near 2,000 accounts. Raise one figure and the other has to fall.
        plan.parties = 1780;
        plan.items = 5000;
        plan.batchesPerItem = 2;
        summary = OpenGeneratedCompany(dir.path(), plan);
        ExtendBooksForStockValuation(gCompanyDb);
        made = PrepareBalanceSheetBooks(gCompanyDb, 200);
        // The windows a drill-down opens ask the rights of the user.
        gUserPosition = QStringLiteral("SUPER USER");
    }
};

SheetBenchBooks &sheetBooks()
{
    // Built at the first call and kept until the program ends. The library may run a benchmark
    // function several times to settle its iteration count, and the static keeps the million lines
    // from being generated again on each run.
    static SheetBenchBooks b;
    return b;
}

// The period starts on 1 July, so the ledger lines of April to June lie before it and the sheet
// has earlier movement to take into account, which a period from the first day of the year would
// not give.
BalanceSheet::Request sheetRequest(const char *closing, bool final)
{
    BalanceSheet::Request r;
    r.from = QDate(2025, 7, 1);
    r.to = kYearEnd;
    r.final = final;
    // The company's own methods are read first and two of them overwritten after; the other way
    // round, this assignment would wipe out the opening and closing texts.
    r.methods = FinalAccounts::ReadMethods(gCompanyDb);
    r.methods.opening = QStringLiteral("Manual");
    r.methods.closing = QString::fromLatin1(closing);
    return r;
}

void BM_SheetOk(benchmark::State &state, const char *closing, bool final)
{
    SheetBenchBooks &b = sheetBooks();
    const BalanceSheet::Request r = sheetRequest(closing, final);
    // Declared outside the loop because the counters and the label below read the sheet of the
    // last pass.
    BalanceSheet::Sheet s;
    for (auto _ : state) {
        s = BalanceSheet::Load(gCompanyDb, r);
        benchmark::DoNotOptimize(s);
    }
    state.counters["lines"] = double(s.liabilities.size() + s.assets.size());
    state.counters["ledger_lines"] = double(b.summary.ledgerLines);
    // Both totals go into the label, so that a reader of the results can see at once whether the
    // two sides agree.
    state.SetLabel((s.liabilitiesTotal + QStringLiteral(" / ") + s.assetsTotal).toStdString());
}
BENCHMARK_CAPTURE(BM_SheetOk, Manual, "Manual", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SheetOk, ManualFinal, "Manual", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SheetOk, Automatic, "Automatic", false)->Unit(benchmark::kMillisecond)->Iterations(5);

// A drill-down from the window: the line's target window opened and loaded.
void BM_SheetDrillDown(benchmark::State &state, const char *caption, bool assets)
{
    sheetBooks();
    auto *w = qobject_cast<frmBalanceSheet *>(Windows::Show(QStringLiteral("frmBalanceSheet")));
    w->dtpToDate->setDate(kYearEnd);
    // Fills both lists before the search below; showing the window and loading the sheet stay
    // outside the timing.
    w->cmdOK_Click();
    QTreeWidget *list = assets ? w->Lv2 : w->Lv1;
    // The line of the caption, or the first account line under it when the
    // caption ends with " >".
    QString wanted = QString::fromLatin1(caption);
    // "Sundry Debtors >" loses its last two characters and matches the row "Sundry Debtors"; the
    // row after it, i + 1, is then chosen. Without the mark nothing is cut and the matching row
    // itself is taken. The match is on the exact text of column 1.
    const bool firstAccount = wanted.endsWith(QLatin1String(" >"));
    wanted.chop(firstAccount ? 2 : 0);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1) == wanted) {
            list->setCurrentItem(list->topLevelItem(firstAccount ? i + 1 : i));
            break;
        }
    // Names the line really drilled into, since a caption that matches no row leaves the selection
    // as the window had it.
    state.SetLabel(list->currentItem() ? list->currentItem()->text(1).trimmed().toStdString() : "no line");
    for (auto _ : state)
        w->DrillDown(list, BalanceSheet::Action::Open);
    Windows::CloseAll();
}
BENCHMARK_CAPTURE(BM_SheetDrillDown, PartyLedger, "Sundry Debtors >", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SheetDrillDown, DebtorsGroup, "Sundry Debtors", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SheetDrillDown, CapitalLedger, "Capital Account", false)->Unit(benchmark::kMillisecond);

void BM_DepreciationChart(benchmark::State &state)
{
    sheetBooks();
    Depreciation::Chart c;
    for (auto _ : state) {
        c = Depreciation::DepreciationChart(gCompanyDb, kYearEnd, QDate(2025, 10, 1));
        benchmark::DoNotOptimize(c);
    }
    state.counters["assets"] = double(c.rows.size());
}
BENCHMARK(BM_DepreciationChart)->Unit(benchmark::kMillisecond);

void BM_PostDepreciation(benchmark::State &state)
{
    sheetBooks();
    const Depreciation::Chart c = Depreciation::DepreciationChart(gCompanyDb, kYearEnd, QDate(2025, 10, 1));
    QList<Depreciation::PostRow> rows;
    // Each row carries its position in the chart, the account and three of the chart's cells. The
    // rows are made once, so every pass posts the same list and the chart's own cost stays out.
    for (int i = 0; i < c.rows.size(); ++i)
        rows << Depreciation::PostRow{i, c.rows[i].accountId, c.rows[i].cells[Depreciation::Account],
                                      c.rows[i].cells[Depreciation::Rate], c.rows[i].cells[Depreciation::DepAmount]};
    qsizetype posted = 0;
    for (auto _ : state)
        posted = Depreciation::PostDepreciation(gCompanyDb, rows, kYearEnd, QStringLiteral("1"), QStringLiteral("ADMIN")).size();
    state.counters["journals"] = double(posted);
}
// The fixed count bounds how often the shared books are written to; left to itself the library
// would repeat the posting until it had run long enough.
BENCHMARK(BM_PostDepreciation)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SheetWorkbook(benchmark::State &state)
{
    SheetBenchBooks &b = sheetBooks();
    const BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, sheetRequest("Manual", false));
    // Every pass writes to this same path, in the temporary folder that goes away with the books.
    const QString path = b.dir.filePath(QStringLiteral("sheet.xlsx"));
    for (auto _ : state)
        BalanceSheet::WriteSheetWorkbook(path, QStringLiteral("Bench Tailors"), gCompanyDb, s.liabilities, s.assets,
                                         kYearStart, kYearEnd);
    state.counters["lines"] = double(s.liabilities.size() + s.assets.size());
}
BENCHMARK(BM_SheetWorkbook)->Unit(benchmark::kMillisecond);

void BM_ChartWorkbook(benchmark::State &state)
{
    SheetBenchBooks &b = sheetBooks();
    const Depreciation::Chart c = Depreciation::DepreciationChart(gCompanyDb, kYearEnd, QDate(2025, 10, 1));
    const QString path = b.dir.filePath(QStringLiteral("chart.xlsx"));
    for (auto _ : state)
        Depreciation::WriteChartWorkbook(path, QStringLiteral("Bench Tailors"), c.rows, kYearEnd);
    state.counters["rows"] = double(c.rows.size());
}
BENCHMARK(BM_ChartWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace

// The company file lies in the temporary folder of a static object. Closing the database lets that
// folder be removed at exit on systems that refuse to delete an open file.
const BenchFile kBenchFile(BenchApp::Gui, [] { gCompanyDb.close(); });

}  // namespace balance_sheet_bench
