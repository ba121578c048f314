// Purchase bills on a year of books of about a million ledger lines: a
// 50-line bill with 5 charges carrying GST saved, updated and deleted (commit
// included); a year's list of 20,000 purchase bills loaded and totalled; the
// item pane of a bill; 500 ticked bills deleted; the invoice sheet of 1,000
// bills of 5 lines. The bills come from the purchase save itself (both terms,
// charges of both signs with GST), besides 20,000 list rows written directly.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "purchases/PurchaseBillList.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchaseLookups.h"
#include "purchases/PurchasePosting.h"
#include "purchases/PurchaseReopen.h"
#include "support/BooksGenerator.h"
#include "support/SaveParts.h"

namespace purchase_posting_bench {

namespace {

// Times saving, updating, reading, listing and deleting purchase bills, and writing their invoice
// sheet, against one company database that the benchmarks here share. books() builds that database
// on its first call, so a benchmark calls it before its loop and before saveNew, which writes to
// gCompanyDb without opening it. saveNew takes the next number from gBillNumber, has benchBill
// make a draft and hands that to the purchase save. Bills that a benchmark saves and does not
// delete stay in the books for those that run after it.
struct Books {
    QTemporaryDir dir;
    BooksSummary summary;
    QList<qint64> sheetBills;
};

// The number settles the terms, date and bill number, so the same number and counts give the same
// draft again; BM_UpdatePurchase and BM_PurchaseParts rely on this to rebuild the bill they have
// just saved. Bill 1 is on credit and dated 2 April 2025, bill 2 is for cash and dated a day
// later. The ids written here must be those books() inserts.
Purchases::PurchaseDraft benchBill(int number, int lines, int charges, bool reverseCharge = false)
{
    using namespace Purchases;
    PurchaseDraft d;
    d.kind = kPurchase;
    d.terms = number % 2 ? QStringLiteral("Credit") : QStringLiteral("Cash");
    d.accountName = QStringLiteral("Bench Supplier");
    d.accountId = QStringLiteral("910001");
    // At most 359 days are added, so the latest date is 26 March 2026: inside the year, and before
    // the due date given to credit bills.
    d.date = QDate(2025, 4, 1).addDays(number % 360);
    d.billNo = QStringLiteral("P%1").arg(number);
    // A GST bill's series says how its tax is charged; without one its
    // taxed lines are refused.
    d.purchaseTypeId = reverseCharge ? QStringLiteral("910002") : QStringLiteral("910001");
    d.purchaseTypeName = reverseCharge ? QStringLiteral("Bench URD Purchase") : QStringLiteral("Bench GST Purchase");
    d.billTaxationType = reverseCharge ? QStringLiteral("Unregistered Dealer") : QStringLiteral("Taxable");
    if (number % 2)
        d.dueDateText = QStringLiteral("31-03-2026");
    for (int i = 0; i < lines; ++i) {
        PurchaseLine l;
        const double taxable = 500 + 10 * i;
        l.itemId = i % 2 ? QStringLiteral("910001") : QStringLiteral("910002");
        l.itemName = QStringLiteral("Bench Cloth");
        l.qty = 2.0;
        l.price = Round2(taxable / 2);
        l.basicAmt = l.taxableAmt = AmountText::ToPaise(taxable);
        l.sgstAmt = l.cgstAmt = AmountText::ToPaise(taxable * 0.025);
        l.sgstPercent = l.cgstPercent = 2.5;
        l.igstPercent = l.taxPercent = 5.0;
        l.tax = AmountText::ToPaise(taxable * 0.05);
        l.amount = AmountText::ToPaise(taxable * 1.05);
        l.transactionId = QString::number(i + 1);
        d.lines << l;
    }
    for (int i = 0; i < charges; ++i) {
        PurchaseCharge c;
        // Signs alternate from '+': five charges give three '+' and two '-', two charges give one
        // of each.
        const bool plus = i % 2 == 0;
        c.billSundryId = plus ? QStringLiteral("910001") : QStringLiteral("910002");
        c.particulars = plus ? QStringLiteral("Bench Freight") : QStringLiteral("Bench Discount");
        c.accountId = plus ? QStringLiteral("910003") : QStringLiteral("910004");
        c.accountName = c.particulars;
        c.type = plus ? QStringLiteral("+") : QStringLiteral("-");
        // Written directly in paise: 100.00 with two taxes of 9.00 makes 118.00.
        c.taxableAmt = 10000;
        c.sgstAmt = c.cgstAmt = 900;
        c.amount = 11800;
        d.charges << c;
    }
    // Totalling waits until the draft holds its lines and charges; one added after this would be
    // missing from the totals.
    TotQtyAmt(d);
    Totalcharges(d);
    return d;
}

// Number of the last bill tried. It moves on even when the save is refused and is not reset
// between benchmarks, so numbers do not repeat within a run. Right after saveNew it still holds
// the number of the bill just made.
int gBillNumber = 0;

// A new bill saved; 0 (with the refusal on the benchmark) when it was refused.
qint64 saveNew(benchmark::State *state, int lines = 50, int charges = 5, bool reverseCharge = false)
{
    Purchases::PurchaseDraft d = benchBill(++gBillNumber, lines, charges, reverseCharge);
    const Purchases::PurchaseSaveOutcome o = Purchases::SavePurchase(gCompanyDb, d, false, QStringLiteral("07"));
    if (o.saved)
        return o.voucherId;
    // With no benchmark to report to, as while books() is filling the database, a refusal ends the
    // program, so a caller that passes null does not get 0 back.
    if (!state)
        qFatal("bill not saved: %s", qPrintable(o.refusal));
    // This marks the benchmark as failed but does not leave its loop: the caller must break or
    // return on the 0.
    state->SkipWithError(o.refusal.toStdString().c_str());
    return 0;
}

// Builds on the first call and returns the same books afterwards. Since benchmarks call it ahead
// of their loop, the build is not timed. The static keeps the temporary folder, with the database
// in it, until the program ends.
Books &books()
{
    static std::unique_ptr<Books> b;
    if (!b) {
        b = std::make_unique<Books>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        const Db &db = gCompanyDb;
        db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, City, OpBal1) VALUES "
                "(910001, 'Bench Supplier', 17, '07', 'Delhi', 0), (910003, 'Bench Freight', 24, '', '', 0), "
                "(910004, 'Bench Discount', 27, '', '', 0)");
        // One item has a purchase account and the other has none; benchBill alternates them, so a
        // bill of two or more lines holds both.
        db.exec("INSERT INTO Items (ItemID, ItemName, HSNCode, PurchaseAccountID, PurchaseAccountName) VALUES "
                "(910001, 'Bench Cloth', '5208', 5, 'Purchase'), (910002, 'Bench Silk', '5007', NULL, NULL)");
        // The taxation types repeat the billTaxationType texts that benchBill writes for the same
        // ids; change them together.
        db.exec("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                "(910001, 'Bench GST Purchase', 'Taxable'), (910002, 'Bench URD Purchase', 'Unregistered Dealer')");
        db.exec("INSERT INTO BillSundry (BillSundryID, BillSundryName, AccountID, AccountName) VALUES "
                "(910001, 'Bench Freight', 910003, 'Bench Freight'), (910002, 'Bench Discount', 910004, 'Bench Discount')");
        gCompanyStateCode = "07";
        gFreezeSaleDate = QDate();
        // A year of 20,000 bills for the list, as stock receive entries (the
        // generated books hold purchases of their own).
        {
            // One transaction spans the 20,000 inserts, so that they are not committed one by one.
            DbTransaction tx(db);
            // Starting 1,000 above the highest id keeps the new rows clear of the vouchers already
            // there.
            const qint64 base = db.scalar("SELECT max(VoucherID) FROM Voucher").toLongLong() + 1000;
            // The dates run over 365 days, 1 April 2025 to 31 March 2026, which is the range
            // BM_LoadYearList asks for. Every fifth row, 4,000 in all, carries a charge amount of
            // 118; every third is for cash.
            for (int i = 0; i < 20000; ++i)
                db.exec("INSERT INTO Voucher (VoucherID, TransactionType, SubType, VchNo, EntryDate, PaymentTerms, PartyID, "
                        "PartyName, City, PurchaseBillNo, LongNarration, BillSundryAmount, TotalAmount) VALUES "
                        "(?, 'Stock Receive', 'Target', ?, ?, ?, 910001, 'Bench Supplier', 'Delhi', ?, 'Bench', ?, ?)",
                        {base + i, 100000 + i, DbValue::isoDate(QDate(2025, 4, 1).addDays(i % 365)),
                         i % 3 ? QStringLiteral("Credit") : QStringLiteral("Cash"), QStringLiteral("L%1").arg(i),
                         i % 5 ? 0.0 : 118.0, 1000.0 + i});
            tx.commit();
        }
        // These are bills 1 to 1,000, since nothing is saved before books() has run. Their ids are
        // kept for BM_InvoiceSheet1000; the deleting benchmarks remove only bills they saved
        // themselves.
        for (int i = 0; i < 1000; ++i)
            b->sheetBills << saveNew(nullptr, 5, 1);
    }
    return *b;
}

void BM_SavePurchase(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        const PagesWritten pages(state);
        if (saveNew(&state) == 0)
            break;
    }
    // The sizes come from the generator's summary, so the rows and bills added since are not in
    // them.
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
    state.counters["vouchers"] = static_cast<double>(b.summary.vouchers);
}
BENCHMARK(BM_SavePurchase)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same bill under reverse charge: its tax also owed on account 90.
void BM_SavePurchaseReverseCharge(benchmark::State &state)
{
    books();
    for (auto _ : state) {
        const PagesWritten pages(state);
        if (saveNew(&state, 50, 5, true) == 0)
            break;
    }
}
BENCHMARK(BM_SavePurchaseReverseCharge)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_UpdatePurchase(benchmark::State &state)
{
    books();
    const qint64 id = saveNew(&state);
    if (id == 0)
        return;
    // gBillNumber has not moved since saveNew, so this rebuilds the saved bill, provided the 50
    // and 5 match saveNew's defaults. The voucher id then ties the draft to the stored bill.
    Purchases::PurchaseDraft d = benchBill(gBillNumber, 50, 5);
    d.voucherId = QString::number(id);
    for (auto _ : state) {
        // The save gets a fresh copy, so whatever it changes in the draft does not carry into the
        // next iteration.
        Purchases::PurchaseDraft u = d;
        const PagesWritten pages(state);
        const Purchases::PurchaseSaveOutcome o = Purchases::SavePurchase(gCompanyDb, u, true, QStringLiteral("07"));
        if (!o.saved) {
            state.SkipWithError(o.refusal.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_UpdatePurchase)->Unit(benchmark::kMillisecond)->Iterations(30);

// Opening a saved bill of 50 lines and 5 charges for change, as its window
// reads it.
void BM_ReadPurchaseForEdit(benchmark::State &state)
{
    books();
    const qint64 id = saveNew(&state);
    if (id == 0)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(Purchases::ReadPurchaseForEdit(gCompanyDb, id, QStringLiteral("07")));
}
BENCHMARK(BM_ReadPurchaseForEdit)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_DeletePurchase(benchmark::State &state)
{
    books();
    for (auto _ : state) {
        // A deletion uses up its bill, so each iteration needs a new one, saved with the clock
        // stopped.
        state.PauseTiming();
        const qint64 id = saveNew(&state);
        state.ResumeTiming();
        if (id == 0)
            break;
        const PagesWritten pages(state);
        Purchases::DeletePurchase(gCompanyDb, id);
    }
}
BENCHMARK(BM_DeletePurchase)->Unit(benchmark::kMillisecond)->Iterations(30);

// What each part of the bill's save costs: its save, update and delete
// (range 0: 0, 1, 2) with one part out (range 1: a SavePart). Every bill
// saved goes before the part is put back.
void BM_PurchaseParts(benchmark::State &state)
{
    books();
    // The guard lives to the end of the function, so the deletions below also run with the part
    // left out.
    const WithoutSavePart without(SavePart(state.range(1)));
    state.SetLabel(SavePartName(SavePart(state.range(1))));
    if (state.range(0) == 1) {
        const qint64 id = saveNew(&state);
        if (id == 0)
            return;
        Purchases::PurchaseDraft d = benchBill(gBillNumber, 50, 5);
        d.voucherId = QString::number(id);
        for (auto _ : state) {
            Purchases::PurchaseDraft u = d;
            if (!Purchases::SavePurchase(gCompanyDb, u, true, QStringLiteral("07")).saved) {
                state.SkipWithError("bill not updated");
                break;
            }
        }
        // Reached after a failed update too, since the loop breaks instead of returning.
        Purchases::DeletePurchase(gCompanyDb, id);
        return;
    }
    // Range 0 as 0 times the save and stops the clock for the deletion; as 2 it stops the clock
    // for the save and times the deletion. Either way the bill is gone by the end of the
    // iteration.
    for (auto _ : state) {
        if (state.range(0) == 2)
            state.PauseTiming();
        const qint64 id = saveNew(&state);
        if (state.range(0) == 2)
            state.ResumeTiming();
        else
            state.PauseTiming();
        if (id == 0)
            break;
        const PagesWritten pages(state);
        Purchases::DeletePurchase(gCompanyDb, id);
        if (state.range(0) == 0)
            state.ResumeTiming();
    }
}
// Three operations by five parts make 15 runs of 20 iterations; a part added to SavePart needs its
// number added here.
BENCHMARK(BM_PurchaseParts)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LoadYearList(benchmark::State &state)
{
    books();
    Purchases::BillListQuery q;
    // The kind of the 20,000 rows written directly; bills from benchBill are kPurchase.
    q.kind = Purchases::kStockReceive;
    q.from = QDate(2025, 4, 1);
    q.to = QDate(2026, 3, 31);
    q.searchEntry[0] = QStringLiteral("PartyName");
    q.searchEntry[1] = QStringLiteral("Bill No.");
    qint64 rows = 0;
    for (auto _ : state) {
        const QList<Purchases::BillListRow> list = Purchases::LoadBillList(gCompanyDb, q);
        benchmark::DoNotOptimize(Purchases::TotalBills(list));
        rows = list.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadYearList)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ItemPane(benchmark::State &state)
{
    books();
    const qint64 id = saveNew(&state);
    if (id == 0)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(Purchases::BillLines(gCompanyDb, id));
}
BENCHMARK(BM_ItemPane)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_BulkDelete500(benchmark::State &state)
{
    books();
    for (auto _ : state) {
        state.PauseTiming();
        QList<qint64> ids;
        // Passing null makes a refused bill end the program, so no 0 gets into the ids and the
        // count of 500 below can be relied on.
        for (int i = 0; i < 500; ++i)
            ids << saveNew(nullptr, 5, 2);
        state.ResumeTiming();
        const Purchases::BulkDeleteResult r = Purchases::DeletePurchaseBills(gCompanyDb, ids);
        if (r.deleted != 500)
            qFatal("bills not deleted");
    }
}
BENCHMARK(BM_BulkDelete500)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_InvoiceSheet1000(benchmark::State &state)
{
    Books &b = books();
    // The sheet goes to a folder of its own, removed when the function returns; each iteration
    // writes to the same path.
    QTemporaryDir dir;
    qint64 rows = 0;
    for (auto _ : state)
        rows = Purchases::WriteInvoiceSheet(gCompanyDb, dir.filePath(QStringLiteral("sheet.xlsx")), b.sheetBills,
                                            Purchases::kPurchase, QDate(2025, 4, 1), QDate(2026, 3, 31));
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_InvoiceSheet1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Closing is left to this function and not to a benchmark, because they all use the same open
// database.
const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace purchase_posting_bench
