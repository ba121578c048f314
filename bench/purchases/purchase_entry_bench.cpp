// The purchase screen's look-ups and sums on books of 20,000 items: a
// keystroke's refill of the supplier list and of the item list, confirming a
// supplier with its balance (an account of 50,000 ledger lines) over every
// date and on the bill's date, a line recomputed with its two look-ups, and
// the totals and charges of a 200-line bill.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <memory>

#include "common/Db.h"
#include "common/globals.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchaseLookups.h"
#include "support/BooksGenerator.h"

namespace purchase_entry_bench {

namespace {

// Look-ups run against one generated company in which books() has turned the parties into
// suppliers and given the first of them a very long ledger. The supplier benchmarks find that
// account by name, confirm it into a draft and ask for its balance. The line benchmark reads the
// purchase type and supplier into the draft before it computes, while the one for totals works on
// a draft in memory and needs no database. Building the books happens before the timing loops.
struct PurchaseBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    QString heavySupplier;
};

PurchaseBooks &books()
{
    static std::unique_ptr<PurchaseBooks> b;
    if (!b) {
        b = std::make_unique<PurchaseBooks>();
        BooksPlan plan;
        plan.parties = 2000;
        plan.items = 20000;
        plan.batchesPerItem = 1;
        plan.vouchers = 20000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        // The parties are moved to group 17 in one statement, before any supplier look-up runs.
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET AccountsGroupID = 17 WHERE AccountID BETWEEN ? AND ?"),
                        {b->summary.firstPartyId, b->summary.lastPartyId});
        // The line benchmark looks this type up by its name, so the two spellings must agree.
        gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                       "(41, 'GST Purchase', 'Taxable')"));
        // One supplier with 50,000 ledger lines.
        const qint64 heavy = b->summary.firstPartyId;
        // The look-ups take a supplier's name, not its id, so the name is read back from the
        // account itself.
        b->heavySupplier = gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"),
                                             {heavy}).toString();
        DbTransaction tx(gCompanyDb);
        // Uses the connection of gCompanyDb, so these inserts belong to the transaction opened
        // above. The statement is prepared once and run 50,000 times.
        QSqlQuery ins(gCompanyDb.database());
        ins.prepare(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, Amount1, ON5) VALUES (?, ?, ?, ?, 0)"));
        for (int i = 0; i < 50000; ++i) {
            // Values are bound by position, so the four calls must keep the order of the columns
            // in the statement: voucher, date, account, amount. After exec() the next call starts
            // again at the first placeholder.
            ins.addBindValue(1000000 + i);
            ins.addBindValue(QStringLiteral("2025-06-01"));
            ins.addBindValue(heavy);
            // Even rows get -90 and odd rows 100, so the lines don't cancel out: 25,000 pairs of
            // 10 leave 250,000.
            ins.addBindValue(i % 2 ? 100.0 : -90.0);
            ins.exec();
        }
        tx.commit();
        // Run after the commit, so the planner's statistics take in the one account with far more
        // lines than the others.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
    }
    return *b;
}

void BM_SupplierListKeystroke(benchmark::State &state)
{
    books();
    const QStringList prefixes = {QString(), QStringLiteral("P"), QStringLiteral("Pa"), QStringLiteral("Party 1"),
                                  QStringLiteral("Party 19")};
    // Steps through the prefixes in turn, so the average covers short and long ones alike. The
    // remainder uses the list's own size and follows when a prefix is added.
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Purchases::SupplierList(gCompanyDb, QStringLiteral("Credit"), prefixes[n++ % prefixes.size()]));
}
BENCHMARK(BM_SupplierListKeystroke)->Unit(benchmark::kMillisecond);

void BM_ItemListKeystroke(benchmark::State &state)
{
    books();
    const QStringList prefixes = {QString(), QStringLiteral("I"), QStringLiteral("It"), QStringLiteral("Item 1"),
                                  QStringLiteral("Item 199"), QStringLiteral("zz")};
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Purchases::ItemList(gCompanyDb, prefixes[n++ % prefixes.size()]));
}
BENCHMARK(BM_ItemListKeystroke)->Unit(benchmark::kMillisecond);

void BM_ConfirmSupplierWithBalance(benchmark::State &state)
{
    PurchaseBooks &b = books();
    for (auto _ : state) {
        Purchases::PurchaseDraft d;
        const auto s = Purchases::FindSupplier(gCompanyDb, b.heavySupplier, QStringLiteral("27"));
        // The result is dereferenced directly, which relies on the supplier being found; its name
        // came from the Account table in books().
        Purchases::ConfirmSupplier(d, *s, true, nullptr);
        // Given no date, so the balance is taken over the whole ledger of the account.
        benchmark::DoNotOptimize(Purchases::SupplierBalance(gCompanyDb, b.heavySupplier, QString()));
    }
    // Counted from the ledger instead of stated as 50,000, so lines the generator itself gave this
    // account are included.
    state.counters["ledger_lines"] =
        gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE AccountID = ?"), {b.summary.firstPartyId})
            .toDouble();
}
BENCHMARK(BM_ConfirmSupplierWithBalance)->Unit(benchmark::kMillisecond);

// The same with the balance on the bill's date, as the screen shows it: a
// day inside the month of the supplier's lines, and one after it.
void BM_ConfirmSupplierWithBalanceOnTheBillsDate(benchmark::State &state)
{
    PurchaseBooks &b = books();
    // None of the days is earlier than 1 June 2025, the date of the 50,000 lines. The index below
    // uses % 3, so it must follow the number of days here.
    const QDate days[] = {QDate(2025, 6, 1), QDate(2025, 6, 15), QDate(2025, 9, 30)};
    int n = 0;
    for (auto _ : state) {
        Purchases::PurchaseDraft d;
        const auto s = Purchases::FindSupplier(gCompanyDb, b.heavySupplier, QStringLiteral("27"));
        Purchases::ConfirmSupplier(d, *s, true, nullptr);
        benchmark::DoNotOptimize(Purchases::SupplierBalance(gCompanyDb, b.heavySupplier, QString(), days[n++ % 3]));
    }
}
BENCHMARK(BM_ConfirmSupplierWithBalanceOnTheBillsDate)->Unit(benchmark::kMillisecond);

void BM_LineWithItsTwoLookups(benchmark::State &state)
{
    PurchaseBooks &b = books();
    Purchases::PurchaseDraft d;
    Purchases::LineEntry e;
    // 3 at 125.50 makes 376.50, and 5 percent of that is 18.825, which is not a whole number of
    // paise, so the line is not a round case.
    e.qty = QStringLiteral("3");
    e.price = QStringLiteral("125.50");
    e.discountRate = QStringLiteral("5");
    e.sgstRate = e.cgstRate = QStringLiteral("2.5");
    e.igstRate = QStringLiteral("5");
    for (auto _ : state) {
        // The purchase type and the supplier are read again for each line.
        const auto t = Purchases::PurchaseTypeNamed(gCompanyDb, QStringLiteral("GST Purchase"));
        // The taxation type and the region must be in the draft before CalculatAsBasicAmt, which
        // receives only the draft and the line.
        d.billTaxationType = t->taxationType;
        const auto s = Purchases::FindSupplier(gCompanyDb, b.heavySupplier, QStringLiteral("27"));
        d.billRegion = s->region;
        Purchases::CalculatAsBasicAmt(d, e);
        benchmark::DoNotOptimize(e.subtotal);
    }
}
BENCHMARK(BM_LineWithItsTwoLookups)->Unit(benchmark::kMicrosecond);

void BM_TotalsAndChargesOf200Lines(benchmark::State &state)
{
    Purchases::PurchaseDraft d;
    for (int i = 0; i < 200; ++i) {
        Purchases::PurchaseLine l;
        l.qty = 1 + i % 7;
        // Amounts are held in paise and each line adds up: for i = 0, 100.00 less 1.25 discount
        // plus 5.00 tax is 103.75, and the tax is two halves of 2.50. Changing one figure means
        // changing the others.
        l.basicAmt = AmountText::ToPaise(100 + i);
        l.discountAmt = 125;
        l.tax = 500;
        l.amount = AmountText::ToPaise(103.75 + i);
        l.sgstAmt = l.cgstAmt = 250;
        d.lines << l;
    }
    for (int i = 0; i < 5; ++i) {
        Purchases::PurchaseCharge c;
        // Three charges are added and two taken off, so one charge of 118.00 is left: 100.00 and
        // two taxes of 9.00.
        c.type = i % 2 ? QStringLiteral("-") : QStringLiteral("+");
        c.amount = 11800;
        c.sgstAmt = c.cgstAmt = 900;
        d.charges << c;
    }
    for (auto _ : state) {
        // The line totals are worked out before the charges, in the same order on every pass and
        // on the same draft.
        Purchases::TotQtyAmt(d);
        Purchases::Totalcharges(d);
        benchmark::DoNotOptimize(d.totals.totalAmount);
    }
}
BENCHMARK(BM_TotalsAndChargesOf200Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

// Closes the database opened by books(), whose static pointer stays set; a later call would return
// the same books without opening them again.
const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace purchase_entry_bench
