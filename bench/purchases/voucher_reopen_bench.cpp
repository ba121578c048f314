// Reopening saved vouchers on the generator's books (100k vouchers, a
// million ledger lines, 2,000 accounts): a 20-line order with 5
// measurements a line, two photographs, two charges and all four payments
// read and shown in the ORDER screen, and reopened and saved unchanged; a
// 50-line purchase bill with two charges read and shown in the purchase
// window. Each reopening goes into a window that holds another voucher.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "orders/OrderDraft.h"
#include "orders/OrderPosting.h"
#include "orders/OrderReopen.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchasePosting.h"
#include "purchases/PurchaseReopen.h"
#include "support/BooksGenerator.h"

namespace voucher_reopen_bench {

namespace {

// Times reopening saved orders and purchase bills into their windows, and reading an order back
// and saving it again. On its first call books() opens generated books, adds the accounts, items,
// charges and settings the drafts refer to, and saves two orders and two bills through the
// ordinary saves. The window benchmarks switch between the two ids of a kind, so the voucher being
// opened differs from the one opened before it. A failed save or reopening ends the program, as
// later timings would mean nothing.
struct ReopenBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    qint64 orders[2] = {0, 0};
    qint64 bills[2] = {0, 0};
};

Orders::OrderDraft reopenBenchOrder(int number)
{
    using namespace Orders;
    OrderDraft d;
    d.date.value = QDate(2025, 11, 20);
    d.date.text = FormatDMY(d.date.value);
    d.vchNo = QString::number(number);
    d.billNo = QStringLiteral("R%1").arg(number);
    d.saleTypeId = "1";
    d.saleTypeName = "Main";
    d.taxationType = "Taxable";
    d.account = "Reopen Party";
    for (int i = 0; i < 20; ++i) {
        LineRow r;
        const double taxable = 500 + 10 * i;
        r[kItemID] = i % 2 ? "900101" : "900102";
        r[kItemName] = i % 2 ? "Reopen Shirt" : "Reopen Coat";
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
        // Numbers the lines from 1; the measurements below refer to their line by this value.
        r[kTransactionID] = QString::number(i + 1);
        r[kStatus] = i % 3 ? "Due" : "Delivered";
        d.lines.push_back(r);
        // Ten lines share each item, so the item id alone would not tell whose measurements these
        // are; kMLine does. The serial numbers run on across lines: 1 to 5 for the first, 6 to 10
        // for the second, up to 100.
        for (int m = 0; m < 5; ++m) {
            MeasureRow row;
            row[kMItemID] = r[kItemID];
            row[kMItemName] = r[kItemName];
            row[kMParameter] = QStringLiteral("P%1").arg(m);
            row[kMValue] = "32";
            row[kMLine] = r[kTransactionID];
            row[kMAutoSrNo] = QString::number(i * 5 + m + 1);
            d.measurements.push_back(row);
        }
    }
    // Only names and paths are given; no picture is created here.
    d.photos = {{"Front", "Images/front.jpg"}, {"Back", "Images/back.jpg"}};
    // "Charge " joined to the id gives the BillSundryName inserted by books(), and sign and
    // account match that row too. The two charges add 50 and take off 20.
    for (const auto &[id, type, amount, account] :
         {std::tuple{"900101", "+", "50", "900104"}, std::tuple{"900102", "-", "20", "900105"}}) {
        ChargeRow c;
        c[kChargeID] = id;
        c[kParticulars] = QStringLiteral("Charge ") + id;
        c[kType] = type;
        c[kChargeAmount] = amount;
        c[kChargeAccountID] = account;
        d.charges.push_back(c);
    }
    TotQtyAmt(d);
    Totalcharges(d);
    // Cash is what the other three leave, so the totals must be worked out first. Card 300, wallet
    // 100 and cheque 200 make the 600 taken off: a total of 12,525 would leave 11,925 in cash.
    const double bill = Num(d.totals.amount);
    // Starts from an empty payment, so nothing the totalling may have put there is mixed with the
    // amounts below.
    d.payment = {};
    d.payment.cash = PlainNumber(bill - 600);
    d.payment.card = "300";
    d.payment.ewallet = "100";
    d.payment.cheque = "200";
    d.payment.cardAccount = "Reopen Card";
    d.payment.ewalletAccount = "Reopen Wallet";
    d.payment.bankAccount = "Reopen Bank";
    d.payment.cardRef = "C-1";
    d.payment.ewalletRef = "W-1";
    d.payment.chequeNo = "000123";
    d.payment.chequeDate = d.date.value;
    // Comes after the payments are filled in, so that it works on the final amounts.
    CalculateAllAmt(d);
    return d;
}

// Supplier and purchase type are given by name without an id, so the names must be spelt as
// books() inserts them.
Purchases::PurchaseDraft reopenBenchBill(int number)
{
    using namespace Purchases;
    PurchaseDraft d;
    d.kind = kPurchase;
    d.terms = QStringLiteral("Credit");
    d.accountName = QStringLiteral("Reopen Supplier");
    d.date = QDate(2025, 11, 20);
    d.dateText = FormatDMY(d.date);
    d.billNo = QStringLiteral("P%1").arg(number);
    d.purchaseTypeName = QStringLiteral("Reopen Purchase");
    d.billRegion = QStringLiteral("Local");
    for (int i = 0; i < 50; ++i) {
        PurchaseLine l;
        const double taxable = 100 + i;
        l.itemId = i % 2 ? "900101" : "900102";
        l.itemName = i % 2 ? "Reopen Shirt" : "Reopen Coat";
        l.qty = 1;
        l.price = Round2(taxable);
        l.basicAmt = l.taxableAmt = AmountText::ToPaise(taxable);
        l.sgstAmt = l.cgstAmt = AmountText::ToPaise(taxable * 0.025);
        l.sgstPercent = l.cgstPercent = 2.5;
        l.taxPercent = 5;
        l.igstPercent = 5;
        // The tax is twice the rounded half, so the two halves add up to it. On 101 the half is
        // 2.525, not a whole number of paise, and 5 per cent worked out by itself is 505 paise,
        // which two equal halves cannot make.
        l.tax = 2 * l.sgstAmt;
        l.amount = AmountText::ToPaise(taxable) + l.tax;
        l.transactionId = QString::number(i + 1);
        // A different text on each line, so the lines also differ in a field besides their
        // amounts.
        l.ot[0] = QStringLiteral("Lot %1").arg(i);
        d.lines << l;
    }
    for (const auto &[id, type, account] : {std::tuple{"900101", "+", "900104"}, std::tuple{"900102", "-", "900105"}}) {
        PurchaseCharge c;
        c.billSundryId = id;
        c.particulars = QStringLiteral("Charge ") + id;
        c.type = type;
        // Both charges are 40.00 without tax and have opposite signs, so they cancel out.
        c.amount = c.taxableAmt = 4000;
        c.accountId = account;
        d.charges << c;
    }
    TotQtyAmt(d);
    Totalcharges(d);
    return d;
}

// Built once, on the first call, which the benchmarks make before their loop so that it is not
// timed.
ReopenBooks &books()
{
    static std::unique_ptr<ReopenBooks> b;
    if (!b) {
        b = std::make_unique<ReopenBooks>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        const Db &db = gCompanyDb;
        db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OpBal1) VALUES "
                "(900101, 'Reopen Card', 12, '', 0), (900102, 'Reopen Wallet', 28, '', 0), (900103, 'Reopen Bank', 12, '', 0), "
                "(900104, 'Reopen Freight', 23, '', 0), (900105, 'Reopen Discount', 25, '', 0), "
                "(900106, 'Reopen Party', 16, '07', 0), (900107, 'Reopen Supplier', 17, '07', 0)");
        // The rates are those on the draft lines, 2.5 and 2.5 or 5, so tax worked out from the
        // slab agrees with the drafts.
        db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage) "
                "VALUES (900101, 'Reopen 5', 2.5, 2.5, 5)");
        db.exec("INSERT INTO Items (ItemID, ItemName, HSNCode, VatSlabID, VatSlabName, SaleAccountID, SaleAccountName) VALUES "
                "(900101, 'Reopen Shirt', '6205', 900101, 'Reopen 5', 4, 'Sales'), "
                "(900102, 'Reopen Coat', '6201', 900101, 'Reopen 5', 4, 'Sales')");
        db.exec("INSERT INTO BillSundry (BillSundryID, BillSundryName, BillSundryType, AccountID, AccountName) VALUES "
                "(900101, 'Charge 900101', '+', 900104, 'Reopen Freight'), "
                "(900102, 'Charge 900102', '-', 900105, 'Reopen Discount')");
        db.exec("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                "(900101, 'Reopen Purchase', 'Taxable')");
        gCompanyStateCode = "07";
        gCompanyCountry = "India";
        // The year has to contain 20 November 2025, the date of the orders and bills.
        gFYStart = QDate(2025, 4, 1);
        gFYEnd = QDate(2026, 3, 31);
        gUserPosition = "SUPER USER";
        gFreezeSaleDate = QDate();
        // Settings and master rows must be in place by now, because these go through the real
        // saves. Two of each kind are made, numbered 90001 and 90002.
        for (int i = 0; i < 2; ++i) {
            Orders::OrderDraft o = reopenBenchOrder(90001 + i);
            const Orders::PostingOutcome out = Orders::SaveOrder(o, db);
            // An order's refusal is read from the last message box text, while a bill's comes back
            // in its outcome.
            if (!out.done)
                qFatal("order not saved: %s", qPrintable(MsgBox::LastText()));
            b->orders[i] = out.voucherId;
            Purchases::PurchaseDraft p = reopenBenchBill(90001 + i);
            const Purchases::PurchaseSaveOutcome saved = Purchases::SavePurchase(db, p, false, gCompanyStateCode);
            if (!saved.saved)
                qFatal("bill not saved: %s", qPrintable(saved.refusal));
            b->bills[i] = saved.voucherId;
        }
    }
    return *b;
}

void BM_ReopenOrderIntoScreen(benchmark::State &state)
{
    ReopenBooks &b = books();
    int n = 0;
    // n++ % 2 gives 0, 1, 0, 1, so the screen is asked for the other order each time and cannot
    // gain from already showing the right one.
    for (auto _ : state)
        if (!Orders::OpenOrderForEdit(gCompanyDb, b.orders[n++ % 2]))
            qFatal("order not reopened: %s", qPrintable(MsgBox::LastText()));
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
    state.counters["vouchers"] = static_cast<double>(b.summary.vouchers);
}
BENCHMARK(BM_ReopenOrderIntoScreen)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_ReopenOrderAndSaveUnchanged(benchmark::State &state)
{
    ReopenBooks &b = books();
    for (auto _ : state) {
        // Read afresh each time, so the read is part of the timing and the save gets the order as
        // last stored. An order that cannot be read stops here, before the draft is used.
        std::optional<Orders::OrderDraft> d = Orders::ReadOrderForEdit(gCompanyDb, b.orders[0]);
        if (!d || !Orders::SaveOrder(*d, gCompanyDb).done)
            qFatal("order not rewritten: %s", qPrintable(MsgBox::LastText()));
    }
}
BENCHMARK(BM_ReopenOrderAndSaveUnchanged)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_ReopenPurchaseIntoWindow(benchmark::State &state)
{
    ReopenBooks &b = books();
    int n = 0;
    for (auto _ : state)
        if (!Purchases::OpenPurchaseForEdit(gCompanyDb, b.bills[n++ % 2]))
            qFatal("bill not reopened: %s", qPrintable(MsgBox::LastText()));
}
BENCHMARK(BM_ReopenPurchaseIntoWindow)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

// The windows go first: the reopened vouchers are still showing in them, and none should be left
// open on a closed database.
const BenchFile kBenchFile(BenchApp::Gui, [] {
    Windows::CloseAll();
    gCompanyDb.close();
});

}  // namespace voucher_reopen_bench
