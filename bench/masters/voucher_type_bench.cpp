// A sale type carried by every voucher of a year of books (100k vouchers,
// 300k item lines and 100k tax rows holding its name): the update that
// renames it and rewrites every copy, the update that keeps its name, and the
// in-use checks that Delete runs for the sale type, the purchase type and a
// charge head.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "masters/BillSundries.h"
#include "masters/VoucherTypes.h"
#include "support/BooksGenerator.h"

namespace voucher_type_bench {

namespace {


// Members are destroyed in reverse order, so db goes before dir. The database object is therefore
// gone by the time QTemporaryDir removes the folder its file lies in. Keep dir declared first.
struct VoucherTypeBenchBooks {
    QTemporaryDir dir;
    Db db{QStringLiteral("bench-types")};
    qint64 saleType = 0, unusedSaleType = 0, purchaseType = 0, charge = 0, unusedCharge = 0;
};

// Made once for all benchmarks, removed with its folder at the end.
VoucherTypeBenchBooks *gVoucherTypeBenchBooks = nullptr;

// The lambda runs on the first call only; later calls return the same books, so changes one
// benchmark makes are seen by the next. The pointer is also stored in the global, because the
// clean-up at the end of the file cannot reach a function's static.
VoucherTypeBenchBooks &typeBooks()
{
    static VoucherTypeBenchBooks *b = gVoucherTypeBenchBooks = [] {
        auto *t = new VoucherTypeBenchBooks;
        qputenv("GARNAVO_HOME", t->dir.path().toUtf8());
        const QString file = t->dir.filePath(QStringLiteral("company.mdb"));
        ProgramFolder::CreateDatabaseFile(file, QStringLiteral("company"));
        t->db.open(file);
        BooksPlan plan;
        plan.vouchers = 100000;
        GenerateBooks(t->db, plan);
        // Starts from the defaults NewTypeForm gives and sets only the name. The last argument is
        // false for these new types, while the benchmarks below pass true with a form loaded from
        // the books.
        auto save = [&](VoucherTypes::TypeKind kind, const char *name) {
            VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(t->db, kind);
            f.name = QString::fromLatin1(name);
            return VoucherTypes::SaveType(t->db, kind, f, false).id;
        };
        t->saleType = save(VoucherTypes::TypeKind::Sale, "Counter Sale");
        t->unusedSaleType = save(VoucherTypes::TypeKind::Sale, "Unused Sale");
        t->purchaseType = save(VoucherTypes::TypeKind::Purchase, "Local Purchase");
        BillSundries::ChargeForm c;
        c.name = QStringLiteral("Freight");
        t->charge = BillSundries::SaveCharge(t->db, c, false).id;
        t->unusedCharge = BillSundries::SaveCharge(t->db, c, false).id;

        // Every voucher carries the sale type; item lines and tax rows are
        // topped up to 300k and 100k, all holding the type's id and name.
        DbTransaction tx(t->db);
        // Base for the rows added below: first + x % 100000 covers the ids first to first + 99999.
        // They match the 100,000 vouchers only if the generator numbers those without gaps.
        const qint64 first = t->db.scalar(QStringLiteral("SELECT min(VoucherID) FROM Voucher")).toLongLong();
        t->db.exec(QStringLiteral("UPDATE Voucher SET SaleTypeID = ?"), {t->saleType});
        const qint64 inv = t->db.scalar(QStringLiteral("SELECT count(*) FROM Inventory")).toLongLong();
        // The recursion yields x = 0 up to one less than the bound. With 250,000 lines present the
        // bound is 50,000, so one line is added to each of the vouchers first to first + 49999.
        // The count must start below 300,000, since the row x = 0 is produced before the bound is
        // tested.
        t->db.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x + 1 < ?) "
                                  "INSERT INTO Inventory (VoucherID, TransactionType, ItemId, Qty, BasicAmount) "
                                  "SELECT ? + x % 100000, 'Sale', 1, 1, 100 FROM n"),
                   {300000 - inv, first});
        const qint64 vat = t->db.scalar(QStringLiteral("SELECT count(*) FROM VAT")).toLongLong();
        t->db.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x + 1 < ?) "
                                  "INSERT INTO VAT (VoucherID, TransactionType, TaxableAmt) SELECT ? + x % 100000, 'Sale', 100 FROM n"),
                   {100000 - vat, first});
        // Must follow the two top-ups: their inserts leave SaleTypeID and SaleTypeName out. With
        // no WHERE clause, the generator's own rows are stamped as well.
        t->db.exec(QStringLiteral("UPDATE Inventory SET SaleTypeID = ?, SaleTypeName = 'Counter Sale'"), {t->saleType});
        t->db.exec(QStringLiteral("UPDATE VAT SET SaleTypeID = ?, SaleTypeName = 'Counter Sale'"), {t->saleType});
        t->db.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x + 1 < 100000) "
                                  "INSERT INTO BillSundryTransaction (VoucherID, BillSundryID, BillSundryName, Amount) "
                                  "SELECT ? + x, ?, 'Freight', 10 FROM n"),
                   {first, t->charge});
        tx.commit();
        // Gathers the planner's statistics once the tables have their final size, so that query
        // plans in the benchmarks are chosen for the full row counts and not for the smaller
        // tables of the generator.
        t->db.exec(QStringLiteral("ANALYZE"));
        return t;
    }();
    return *b;
}

// Called after the timed loop, so the counting is not measured. It counts by type id and not by
// name, so the figures do not depend on which name the last rename left.
void countCopies(benchmark::State &state, VoucherTypeBenchBooks &b)
{
    state.counters["vouchers"] = b.db.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE SaleTypeID = ?"), {b.saleType}).toDouble();
    state.counters["inventory_copies"] =
        b.db.scalar(QStringLiteral("SELECT count(*) FROM Inventory WHERE SaleTypeID = ?"), {b.saleType}).toDouble();
    state.counters["vat_copies"] = b.db.scalar(QStringLiteral("SELECT count(*) FROM VAT WHERE SaleTypeID = ?"), {b.saleType}).toDouble();
}

}  // namespace

// The number at the end makes each pass a real change of name: "Counter Sale 1", then "Counter
// Sale 2", up to 5. The last name stays in the shared books.
static void BM_RenameSaleTypeCarriedByEveryVoucher(benchmark::State &state)
{
    VoucherTypeBenchBooks &b = typeBooks();
    VoucherTypes::TypeForm f = *VoucherTypes::LoadType(b.db, VoucherTypes::TypeKind::Sale, b.saleType);
    int n = 0;
    for (auto _ : state) {
        f.name = QStringLiteral("Counter Sale %1").arg(++n);
        if (!VoucherTypes::SaveType(b.db, VoucherTypes::TypeKind::Sale, f, true).ok)
            state.SkipWithError("rename refused");
    }
    countCopies(state, b);
}
BENCHMARK(BM_RenameSaleTypeCarriedByEveryVoucher)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_UpdateSaleTypeKeepingItsName(benchmark::State &state)
{
    VoucherTypeBenchBooks &b = typeBooks();
    // Loaded afresh, so the form holds whatever name the rename benchmark left. A literal "Counter
    // Sale" here could turn the first save into another rename.
    VoucherTypes::TypeForm f = *VoucherTypes::LoadType(b.db, VoucherTypes::TypeKind::Sale, b.saleType);
    int n = 0;
    for (auto _ : state) {
        // Only the prefix changes, "S1/", "S2/" and so on, so there is something new to store each
        // time while the name stays. Set against the rename's time, this shows what rewriting the
        // copies costs.
        f.prefix = QStringLiteral("S%1/").arg(++n);
        if (!VoucherTypes::SaveType(b.db, VoucherTypes::TypeKind::Sale, f, true).ok)
            state.SkipWithError("update refused");
    }
}
BENCHMARK(BM_UpdateSaleTypeKeepingItsName)->Unit(benchmark::kMillisecond)->Iterations(20);

// The argument selects one check, and an optional holding a value counts as in use. The switch,
// the labels and the DenseRange bounds share one numbering, so a new check needs a change in all
// three.
static void BM_DeleteGuards(benchmark::State &state)
{
    VoucherTypeBenchBooks &b = typeBooks();
    const int which = int(state.range(0));
    for (auto _ : state) {
        bool used = false;
        switch (which) {
        case 0: used = VoucherTypes::TypeInUse(b.db, VoucherTypes::TypeKind::Sale, b.saleType).has_value(); break;
        case 1: used = VoucherTypes::TypeInUse(b.db, VoucherTypes::TypeKind::Sale, b.unusedSaleType).has_value(); break;
        case 2: used = VoucherTypes::TypeInUse(b.db, VoucherTypes::TypeKind::Purchase, b.purchaseType).has_value(); break;
        case 3: used = BillSundries::ChargeInUse(b.db, b.charge).has_value(); break;
        default: used = BillSundries::ChargeInUse(b.db, b.unusedCharge).has_value(); break;
        }
        // Keeps the result alive, so the compiler cannot drop it as unused.
        benchmark::DoNotOptimize(used);
    }
    static const char *const labels[] = {"sale type in use", "sale type unused", "purchase type unused", "charge head in use",
                                         "charge head unused"};
    state.SetLabel(labels[which]);
}
BENCHMARK(BM_DeleteGuards)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// If no benchmark of this file ran, the pointer is still null and delete does nothing. typeBooks()
// must not be called afterwards, as its static would still point at the deleted books.
const BenchFile kBenchFile(BenchApp::Core, [] { delete gVoucherTypeBenchBooks; });

}  // namespace voucher_type_bench
