// The order book and the pending-orders list on 100,000 vouchers of which
// 20,000 are orders, a quarter of them with a delivery: the year's book
// listed and totalled (one query joining Account), and the pending list
// rebuilt as on each keystroke of its search box (the "Due" test served by
// an index, the deliveries' money summed once a list).
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/globals.h"
#include "orders/OrderBookData.h"
#include "support/BooksGenerator.h"

namespace order_book_bench {

namespace {

struct OrderBooks {
    QTemporaryDir dir;
    BooksSummary summary;
};

OrderBooks &books()
{
    static std::unique_ptr<OrderBooks> b;
    if (!b) {
        b = std::make_unique<OrderBooks>();
        BooksPlan plan = MillionLinePlan();
        plan.vouchers = 80000;
        plan.orders = 20000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        // A delivery that took money for every fourth order: the pending
        // list shows what they still owe.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Voucher (VoucherID, TransactionType, VchNo, EntryDate, StockID, ItemsAmount, "
            "BillSundryAmount, TotalAmount, SubType) "
            "SELECT m.top + o.VoucherID, 'Delivery', o.VchNo, o.EntryDate, o.VoucherID, 100, 5, 105, 'Target' "
            "FROM Voucher o, (SELECT max(VoucherID) AS top FROM Voucher) m "
            "WHERE o.TransactionType = 'Order' AND o.VoucherID % 4 = 0"));
    }
    return *b;
}

void BM_OrderBookYearListedAndTotalled(benchmark::State &state)
{
    books();
    Orders::OrderBookFilter f;
    f.from = QDate(2025, 4, 1);
    f.to = QDate(2026, 3, 31);
    qint64 rows = 0;
    for (auto _ : state) {
        const auto list = Orders::LoadOrderBook(gCompanyDb, f);
        const auto totals = Orders::OrderBookTotals(list);
        benchmark::DoNotOptimize(totals);
        rows = list.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_OrderBookYearListedAndTotalled)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PendingOrdersPerKeystroke(benchmark::State &state)
{
    books();
    const QStringList typed{"", "O", "OR", "ORD", "ORD/", "ORD/1"};
    int i = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        const auto list = Orders::LoadPendingOrders(gCompanyDb, "Order No.", typed[i++ % typed.size()]);
        rows = list.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows(last)"] = double(rows);
}
BENCHMARK(BM_PendingOrdersPerKeystroke)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace order_book_bench
