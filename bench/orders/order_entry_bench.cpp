// The ORDER screen's look-ups on generated books of 50,000 accounts and
// 20,000 items: a keystroke's refill of the party and of the item pick list,
// choosing an item (rates, price, last rate, stock, measurement parameters)
// and choosing a party with its balance. Each must stay well under 20 ms.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "orders/OrderDraft.h"
#include "support/BooksGenerator.h"

namespace order_entry_bench {

// Four benchmarks share one company database, which books() builds on its first call and keeps for
// the rest of the run. Each of them calls books() before its timing loop, so generating the data
// stays out of the figures. The two list benchmarks pass a prefix straight to the loader, while
// the other two put a name into an OrderDraft and let the look-ups fill in the rest. The Books
// object owns the temporary folder, so it has to outlive the open database.
struct Books {
    QTemporaryDir dir;
    BooksSummary summary;
    qint64 firstItem = 0;
};

constexpr int kParties = 49980;
constexpr int kItems = 20000;

// An unset pointer is the only thing that triggers a build, so closing gCompanyDb does not make a
// later call open it again.
Books &books()
{
    static std::unique_ptr<Books> b;
    if (!b) {
        b = std::make_unique<Books>();
        qputenv("GARNAVO_HOME", b->dir.path().toUtf8());
        const QString file = b->dir.filePath("Razidudiru12.mdb");
        ProgramFolder::CreateDatabaseFile(file, "company");
        gCompanyDb.open(file);
        BooksPlan plan;
        plan.parties = kParties;
        plan.expenseAccounts = 20;
        plan.items = kItems;
        plan.batchesPerItem = 1;
        // qEnvironmentVariableIntValue gives 0 for a variable that is unset or not a number, so
        // such a value, like a negative one, falls back to 150,000 vouchers.
        plan.vouchers = qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS") > 0
                            ? qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS")
                            : 150000;
        b->summary = GenerateBooks(gCompanyDb, plan);
        b->firstItem = gCompanyDb.scalar("SELECT min(ItemID) FROM Items").toLongLong();
        // Orders with their measurements, and four parameters per item.
        DbTransaction tx(gCompanyDb);
        // The four inserts add 80,000 rows, one per item and parameter. They run in the same
        // transaction as the order rows below, which saves a commit per statement.
        gCompanyDb.exec("INSERT INTO Items1 (ItemID, ItemName, ON1, OT1) SELECT ItemID, ItemName, 1, 'Length' FROM Items");
        gCompanyDb.exec("INSERT INTO Items1 (ItemID, ItemName, ON1, OT1) SELECT ItemID, ItemName, 2, 'Chest' FROM Items");
        gCompanyDb.exec("INSERT INTO Items1 (ItemID, ItemName, ON1, OT1) SELECT ItemID, ItemName, 3, 'Waist' FROM Items");
        gCompanyDb.exec("INSERT INTO Items1 (ItemID, ItemName, ON1, OT1) SELECT ItemID, ItemName, 4, 'Sleeve' FROM Items");
        gCompanyDb.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage, SGSTPercentage, CGSTPercentage) "
                        "VALUES (1, 'GST 5', 5, 2.5, 2.5)");
        gCompanyDb.exec("UPDATE Items SET VatSlabID = 1, SrNo = 'Y'");
        // Read once and then counted up by i: the loop adds no Voucher row, so asking again would
        // not move the number on.
        const qint64 firstVoucher = gCompanyDb.NextIdMaxPlusOne("Voucher", "VoucherID");
        for (qint64 i = 0; i < 50000; ++i) {
            // The strides share no factor with the counts, so the orders spread over the whole
            // range before any id repeats. With items, i = 1 gives offset 4,729 and i = 2 gives
            // 9,458, and after 50,000 orders an item has two or three. The qint64 matters: 49,999
            // * 104,729 is over 5 billion, too much for a 32-bit int.
            const qint64 party = b->summary.firstPartyId + (i * 7919) % kParties;
            const qint64 item = b->firstItem + (i * 104729) % kItems;
            gCompanyDb.exec("INSERT INTO Inventory (VoucherID, TransactionType, PartyID, ItemId, SelectedPrice, RDFRate, "
                            "EntryDate) VALUES (?, 'Order', ?, ?, ?, 0, '2025-06-01')",
                            {firstVoucher + i, party, item, 100 + i % 900});
            gCompanyDb.exec("INSERT INTO Transaction1 (AccountID, ItemId, OT1, OT2, EntryDate, VoucherID) VALUES "
                            "(?, ?, 'Length', '40', '2025-06-01', ?), (?, ?, 'Chest', '38', '2025-06-01', ?)",
                            {party, item, firstVoucher + i, party, item, firstVoucher + i});
        }
        tx.commit();
        // Run after the commit so that the planner's statistics cover the rows just added.
        gCompanyDb.exec("ANALYZE");
    }
    return *b;
}

// The refill loop takes these in turn with n++ % 8, so the 8 has to follow the length of this
// list.
const char *const kPrefixes[] = {"P", "Pa", "Party 1", "Party 23", "Party 4567", "party 49", "Q", ""};

void BM_PartyListRefill(benchmark::State &state)
{
    books();
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Orders::AccountLoad(gCompanyDb, QString::fromUtf8(kPrefixes[n++ % 8])));
    state.counters["accounts"] = kParties;
}
BENCHMARK(BM_PartyListRefill)->Unit(benchmark::kMillisecond);

void BM_ItemListRefill(benchmark::State &state)
{
    books();
    const char *const prefixes[] = {"I", "It", "Item 1", "Item 23", "Item 4567", "item 19", "Z", ""};
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Orders::LoadItem(gCompanyDb, QString::fromUtf8(prefixes[n++ % 8])));
    state.counters["items"] = kItems;
}
BENCHMARK(BM_ItemListRefill)->Unit(benchmark::kMillisecond);

void BM_ChooseParty(benchmark::State &state)
{
    Books &b = books();
    qint64 n = 0;
    for (auto _ : state) {
        Orders::OrderDraft d;
        // The names jump about instead of running in order: Party 1, then Party 7920, then Party
        // 15839. A fresh draft each pass keeps the previous party's data out of the next.
        d.account = QStringLiteral("Party %1").arg(1 + (n++ * 7919) % kParties);
        // The party is picked first because GetBalance receives nothing but the draft and the
        // database.
        Orders::PickaccName(d, gCompanyDb);
        Orders::GetBalance(d, gCompanyDb);
        benchmark::DoNotOptimize(d.balanceLabel);
    }
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
}
BENCHMARK(BM_ChooseParty)->Unit(benchmark::kMillisecond);

void BM_ChooseItem(benchmark::State &state)
{
    Books &b = books();
    Orders::OrderDraft d;
    d.account = QStringLiteral("Party 1");
    d.saleTypeName = QStringLiteral("none");
    Orders::PickaccName(d, gCompanyDb);
    qint64 n = 0;
    for (auto _ : state) {
        // The party stays chosen for the whole run, and only the line entry is emptied, so no rate
        // or price of the last item carries over.
        d.entry = Orders::LineEntry{};
        d.entry.qty = QStringLiteral("1");
        d.entry.itemName = QStringLiteral("Item %1").arg(1 + (n++ * 104729) % kItems);
        Orders::PickItem(d, gCompanyDb);
        Orders::GetLastMeasurementRecord(d, gCompanyDb);
        benchmark::DoNotOptimize(d.entry.subtotal);
    }
    // The summary was taken before books() added its own 50,000 Inventory rows, so they are added
    // here; keep the number equal to that loop's.
    state.counters["inventory_lines"] = static_cast<double>(b.summary.inventoryLines + 50000);
}
BENCHMARK(BM_ChooseItem)->Unit(benchmark::kMillisecond);

const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace order_entry_bench
