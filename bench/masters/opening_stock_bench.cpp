// The opening stock editor and the item workbook over 50,000 batches (10,000
// items of five batches, a year of 50,000 vouchers from the books
// generator): the editor's Apply (query and grid), its Save (every batch and
// the items' sums), and the workbook in each stock mode, the closing one with
// its grouped movements and the valuation of every batch.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/globals.h"
#include "masters/ItemWorkbook.h"
#include "masters/OpeningStock.h"
#include "masters/frmOpeningStockEditor.h"
#include "support/BooksGenerator.h"
#include "ui/grid/LynxGrid.h"

namespace opening_stock_bench {

namespace {

// One company of 50,000 batches, made once for every benchmark.
struct StockBooks {
    QTemporaryDir dir;
    qint64 batches = 0;
    qint64 inventoryLines = 0;
    StockBooks()
    {
        qputenv("GARNAVO_HOME", dir.path().toUtf8());
        Settings::reset();
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")));
        const QString folder = ProgramFolder::path(QStringLiteral("Data/Data 1"));
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/Razidudiru12.mdb");
        QFile::copy(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        gCompanyDb.open(file);
        gCompanyPath = folder;
        gUserPosition = QStringLiteral("SUPER USER");
        gItemValuationPrice = QStringLiteral("Average Purchase Price");
        BooksPlan plan;
        plan.items = 10000;
        plan.batchesPerItem = 5;
        plan.vouchers = 50000;
        plan.parties = 500;
        const BooksSummary made = GenerateBooks(gCompanyDb, plan);
        inventoryLines = made.inventoryLines;
        // Batches as the item master and purchases leave them: the item's
        // name and units, a pack of 12 pieces, the opening in packs.
        gCompanyDb.exec(QStringLiteral(
            "UPDATE Batch SET ItemName = (SELECT ItemName FROM Items WHERE Items.ItemID = Batch.ItemID), "
            "PrimaryUnitName = 'Box', AlternateUnitName = 'Pcs', ConversionFactor = 12, OpStockQty = OpStock, "
            "ON1 = OpStock, ON2 = 0, ON3 = 0, ON4 = 0, OpStockAlt = 0, PurchasePrice = 100, SalePrice = 150"));
        gCompanyDb.exec(QStringLiteral("UPDATE Items SET ConversionFactor = 12"));
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        gCompanyDb.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        batches = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Batch")).toLongLong();
    }
};

StockBooks &books()
{
    static StockBooks b;
    return b;
}

void EditorApply(benchmark::State &state)
{
    books();
    auto editor = std::make_unique<frmOpeningStockEditor>();
    editor->resize(1000, 600);
    for (auto _ : state)
        editor->LoadAllItems();
    state.counters["rows"] = double(editor->Grid->ItemCount());
}
BENCHMARK(EditorApply)->Unit(benchmark::kMillisecond)->Iterations(3);

void EditorSave(benchmark::State &state)
{
    books();
    auto editor = std::make_unique<frmOpeningStockEditor>();
    editor->LoadAllItems();
    for (int r = 0; r < editor->Grid->ItemCount(); r += 7)
        editor->Grid->setCellText(r, 7, QStringLiteral("6"));
    MsgBox::History().clear();
    for (auto _ : state)
        editor->cmdSave_Click();
    state.counters["rows"] = double(editor->Grid->ItemCount());
    // The save's one message is its confirmation.
    state.counters["messages_per_save"] = double(MsgBox::History().size()) / double(state.iterations());
}
BENCHMARK(EditorSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void Workbook(benchmark::State &state)
{
    StockBooks &b = books();
    const auto mode = static_cast<ItemWorkbook::StockMode>(state.range(0));
    const QString path = b.dir.path() + QStringLiteral("/items.xlsx");
    for (auto _ : state)
        ItemWorkbook::WriteWorkbook(gCompanyDb, path, mode, QDate(2026, 3, 31), gItemValuationPrice);
    state.counters["batches"] = double(b.batches);
    state.counters["inventory_lines"] = double(b.inventoryLines);
    state.counters["file_mb"] = double(QFile(path).size()) / 1e6;
}
BENCHMARK(Workbook)
    ->Arg(int(ItemWorkbook::StockMode::Opening))
    ->Arg(int(ItemWorkbook::StockMode::Closing))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui, [] {
    gCompanyDb.close();
    gCatalogDb.close();
});

}  // namespace opening_stock_bench
