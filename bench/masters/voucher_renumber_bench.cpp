// Renumbering the GST sale vouchers of a year of books from their bill
// numbers: about 50k sale vouchers with their inventory lines, rewritten in
// one transaction.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include "common/Db.h"
#include "masters/VoucherNumberingStore.h"
#include "support/BooksGenerator.h"

namespace voucher_renumber_bench {

static void BM_RenumberSaleVouchers(benchmark::State &state)
{
    QTemporaryDir dir;
    Db db(QStringLiteral("bench"));
    OpenBenchCompany(dir, db);
    BooksPlan plan;
    plan.vouchers = state.range(0) * 5;  // one voucher in five is a sale
    GenerateBooks(db, plan);
    // Bill numbers as the GST voucher screen writes them: most begin with the
    // number, one in ten carries an invoice prefix and keeps its number.
    db.exec(QStringLiteral("UPDATE Voucher SET PurchaseBillNo = CASE WHEN VoucherID % 10 = 0 THEN 'INV-' || VchNo "
                           "ELSE CAST(VchNo + 1000 AS TEXT) END WHERE TransactionType = 'Sale'"));
    // The generator's own writes are moved into the file first, so they are
    // not charged to the renumbering's commit.
    db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    VoucherNumberingStore::RenumberResult r;
    for (auto _ : state)
        r = VoucherNumberingStore::RenumberSaleVouchers(db);
    state.counters["sale_vouchers"] = static_cast<double>(r.renumbered + r.kept);
    state.counters["renumbered"] = static_cast<double>(r.renumbered);
    state.counters["inventory_lines"] =
        db.scalar(QStringLiteral("SELECT count(*) FROM Inventory WHERE TransactionType = 'Sale'")).toDouble();
}
BENCHMARK(BM_RenumberSaleVouchers)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

const BenchFile kBenchFile(BenchApp::Core);

}  // namespace voucher_renumber_bench
