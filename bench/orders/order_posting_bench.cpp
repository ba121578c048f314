// Saving, rewriting and deleting an order on a year of books of about a
// million ledger lines: a 20-line order with 5 measurements a line, two
// charges and all four payment kinds, commit included (one transaction with
// the zero-sum check and the stored balances of every account it posts).
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "orders/OrderDraft.h"
#include "orders/OrderPosting.h"
#include "support/BooksGenerator.h"
#include "support/SaveParts.h"

namespace order_posting_bench {

namespace {

// Each benchmark posts the same 20-line order, built by benchOrder(), through SaveOrder or
// DeleteOrder on one generated company. books() adds the accounts, tax slab and items that the
// order refers to, and sets the company globals. saveNew() takes the next number from
// gOrderNumber, saves a new order and returns its voucher id. Updating and deleting rebuild the
// draft with that same number and add the voucher id. An order that fails to post ends the run
// through qFatal, so a failure can't pass for a fast time.
struct Books {
    QTemporaryDir dir;
    BooksSummary summary;
};

Books &books()
{
    static std::unique_ptr<Books> b;
    if (!b) {
        b = std::make_unique<Books>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        const Db &db = gCompanyDb;
        // benchOrder refers to the party and the card, wallet and bank accounts by name, but to
        // the freight and discount accounts by id, so both the names and the ids here must match
        // it.
        db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OpBal1) VALUES "
                "(900001, 'Bench Card', 12, '', 0), (900002, 'Bench Wallet', 28, '', 0), (900003, 'Bench Bank', 12, '', 0), "
                "(900004, 'Bench Freight', 23, '', 0), (900005, 'Bench Discount', 25, '', 0), "
                "(900006, 'Bench Party', 16, '07', 0)");
        db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage) "
                "VALUES (900001, 'Bench 5', 2.5, 2.5, 5)");
        // Both items name account 4 as their sale account. It isn't inserted here, so it has to
        // come with the generated company.
        db.exec("INSERT INTO Items (ItemID, ItemName, HSNCode, VatSlabID, VatSlabName, SaleAccountID, SaleAccountName) VALUES "
                "(900001, 'Bench Shirt', '6205', 900001, 'Bench 5', 4, 'Sales'), "
                "(900002, 'Bench Coat', '6201', 900001, 'Bench 5', 4, 'Sales')");
        gCompanyStateCode = "07";
        gCompanyCountry = "India";
        // The financial year has to enclose the order's date in benchOrder, 20 November 2025.
        gFYStart = QDate(2025, 4, 1);
        gFYEnd = QDate(2026, 3, 31);
        gUserPosition = "SUPER USER";
        gFreezeSaleDate = QDate();
    }
    return *b;
}

// Makes the same order every time except for its voucher and bill numbers, so a draft rebuilt from
// a number matches the one saved under it.
Orders::OrderDraft benchOrder(int number)
{
    using namespace Orders;
    OrderDraft d;
    d.date.value = QDate(2025, 11, 20);
    d.vchNo = QString::number(number);
    d.billNo = QStringLiteral("B%1").arg(number);
    d.saleTypeId = "1";
    d.saleTypeName = "Main";
    d.taxationType = "Taxable";
    d.account = "Bench Party";
    for (int i = 0; i < 20; ++i) {
        LineRow r;
        const double taxable = 500 + 10 * i;
        r[kItemID] = i % 2 ? "900001" : "900002";
        // Every fourth line, starting with the first, is "S", which makes five of the 20. Their
        // indexes are even, so they all fall on item 900002.
        r[kE] = i % 4 ? "O" : "S";
        r[kQty] = "1";
        r[kBasicAmt] = Format2(taxable);
        r[kTaxableAmt] = PlainNumber(taxable);
        // The rates beside the tax: the save works the tax out again from them.
        r[kTaxPct] = r[kIGSTPct] = "5";
        r[kSGSTPct] = r[kCGSTPct] = "2.5";
        r[kSGSTAmt] = r[kCGSTAmt] = Format2(taxable * 0.025);
        r[kTax] = Format2(taxable * 0.05);
        r[kAmount] = Format2(taxable * 1.05);
        r[kTransactionID] = QString::number(i + 1);
        d.lines.push_back(r);
        for (int m = 0; m < 5; ++m) {
            MeasureRow row;
            row[kMItemID] = r[kItemID];
            row[kMParameter] = QStringLiteral("P%1").arg(m);
            row[kMValue] = "32";
            // Ties the measurement to its order line through the line's kTransactionID.
            row[kMLine] = r[kTransactionID];
            // Numbers the measurements 1 to 100 across the whole order: line i = 3 with m = 2 gets
            // 18. The 5 is the inner loop's count and must change with it.
            row[kMAutoSrNo] = QString::number(i * 5 + m + 1);
            d.measurements.push_back(row);
        }
    }
    for (const auto &[type, amount, account] : {std::tuple{"+", "50", "900004"}, std::tuple{"-", "20", "900005"}}) {
        ChargeRow c;
        c[kChargeID] = "1";
        c[kType] = type;
        c[kChargeAmount] = amount;
        c[kChargeAccountID] = account;
        d.charges.push_back(c);
    }
    // The totals have to be worked out before the payment, because the cash part is taken from
    // d.totals.amount.
    TotQtyAmt(d);
    Totalcharges(d);
    const double bill = Num(d.totals.amount);
    d.payment = {};
    // The 600 is card 300, wallet 100 and cheque 200, so the four payments add up to the bill.
    // Change it together with any of those amounts.
    d.payment.cash = PlainNumber(bill - 600);
    d.payment.card = "300";
    d.payment.ewallet = "100";
    d.payment.cheque = "200";
    d.payment.cardAccount = "Bench Card";
    d.payment.ewalletAccount = "Bench Wallet";
    d.payment.bankAccount = "Bench Bank";
    CalculateAllAmt(d);
    return d;
}

// Shared by all the benchmarks here and never set back, so no two new orders get the same number.
// After saveNew() it holds the number of the order just saved.
int gOrderNumber = 0;

qint64 saveNew()
{
    Orders::OrderDraft d = benchOrder(++gOrderNumber);
    const Orders::PostingOutcome o = Orders::SaveOrder(d, gCompanyDb);
    if (!o.done)
        qFatal("order not saved: %s", qPrintable(MsgBox::LastText()));
    return o.voucherId;
}

// Building the draft happens inside saveNew(), so it is part of the time measured. The saved
// orders stay in the books.
void BM_SaveOrder(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        const PagesWritten pages(state);
        benchmark::DoNotOptimize(saveNew());
    }
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
    state.counters["vouchers"] = static_cast<double>(b.summary.vouchers);
}
BENCHMARK(BM_SaveOrder)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_UpdateOrder(benchmark::State &state)
{
    books();
    const qint64 id = saveNew();
    Orders::OrderDraft d = benchOrder(gOrderNumber);
    for (auto _ : state) {
        // Set on each pass, so that a rewrite does not depend on what the previous SaveOrder left
        // in the draft.
        d.updating = true;
        d.voucherId = QString::number(id);
        const PagesWritten pages(state);
        if (!Orders::SaveOrder(d, gCompanyDb).done)
            qFatal("order not updated");
    }
}
BENCHMARK(BM_UpdateOrder)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_DeleteOrder(benchmark::State &state)
{
    books();
    for (auto _ : state) {
        state.PauseTiming();
        // Built before saveNew() raises the counter, hence the + 1: with gOrderNumber at 31, the
        // draft and the order saved next are both number 32.
        Orders::OrderDraft d = benchOrder(gOrderNumber + 1);
        d.voucherId = QString::number(saveNew());
        state.ResumeTiming();
        const PagesWritten pages(state);
        if (!Orders::DeleteOrder(d, gCompanyDb).done)
            qFatal("order not deleted");
    }
}
BENCHMARK(BM_DeleteOrder)->Unit(benchmark::kMillisecond)->Iterations(30);

// What each part of the order's save costs: its save, update and delete
// (range 0: 0, 1, 2) with one part out (range 1: a SavePart). Every order
// saved goes before the part is put back.
void BM_OrderParts(benchmark::State &state)
{
    books();
    // Lives until the function returns, so the part is left out of the untimed saves and deletes
    // as well as the timed ones.
    const WithoutSavePart without(SavePart(state.range(1)));
    state.SetLabel(SavePartName(SavePart(state.range(1))));
    // Rebuilds the draft from the current gOrderNumber, so it fits only the order saved last; call
    // it before another saveNew().
    const auto remove = [](qint64 id) {
        Orders::OrderDraft d = benchOrder(gOrderNumber);
        d.voucherId = QString::number(id);
        if (!Orders::DeleteOrder(d, gCompanyDb).done)
            qFatal("order not deleted");
    };
    if (state.range(0) == 1) {
        const qint64 id = saveNew();
        Orders::OrderDraft d = benchOrder(gOrderNumber);
        for (auto _ : state) {
            d.updating = true;
            d.voucherId = QString::number(id);
            if (!Orders::SaveOrder(d, gCompanyDb).done)
                qFatal("order not updated");
        }
        // Comes after the loop, outside the timing, and before `without` is destroyed.
        remove(id);
        return;
    }
    for (auto _ : state) {
        // The timer must be running at the start and end of each pass. For a delete it is stopped
        // during the save and started again before remove(); for a save it is stopped after the
        // save and started again once the order is gone.
        if (state.range(0) == 2)
            state.PauseTiming();
        const qint64 id = saveNew();
        if (state.range(0) == 2)
            state.ResumeTiming();
        else
            state.PauseTiming();
        remove(id);
        if (state.range(0) == 0)
            state.ResumeTiming();
    }
}
BENCHMARK(BM_OrderParts)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace order_posting_bench
