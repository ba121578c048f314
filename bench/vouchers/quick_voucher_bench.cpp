// The quick voucher screen's work on a year of generated books (about a
// million ledger lines, 2,000 accounts) with 30,000 quick vouchers and a
// party kept bill by bill (2,000 bills, 10,000 adjustments): a receipt
// settling 20 bills with discount, cheque and attachments saved, updated and
// deleted; the party list refilled per keystroke; the day list; the party's
// open bills; a year's register with all eleven boxes; slips of 50 vouchers;
// 1,000 rows imported from a workbook.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/XlsxBook.h"
#include "common/globals.h"
#include "support/BooksGenerator.h"
#include "support/QuickVoucherBooks.h"
#include "vouchers/QuickVoucherDraft.h"
#include "vouchers/QuickVoucherImport.h"
#include "vouchers/QuickVoucherPrint.h"
#include "vouchers/QuickVoucherRegister.h"

namespace quick_voucher_bench {

namespace {

// The state all benchmarks here share. QTemporaryDir deletes its folder when destroyed, so this
// object has to live as long as anything still uses the generated company or the workbook inside
// it.
struct QuickBench {
    QTemporaryDir dir;
    BooksSummary summary;
    QuickBooks quick;
    QString workbook;
};

// Builds the books on the first call and hands back the same object afterwards. The benchmarks
// also read the global gCompanyDb, which is filled here, so each must reach this function before
// touching it, and before its timed loop, or the setup would be counted in the result.
QuickBench &bench()
{
    static std::unique_ptr<QuickBench> b;
    if (!b) {
        b = std::make_unique<QuickBench>();
        BooksPlan plan = MillionLinePlan();
        plan.parties = 1980;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        // Needs both the open company and its summary, so it has to follow OpenGeneratedCompany.
        b->quick = AddQuickVoucherBooks(gCompanyDb, b->summary, 30000, 2000, 10000);
        gFYStart = QDate(2025, 4, 1);
        gFYEnd = QDate(2026, 3, 31);
        b->workbook = b->dir.path() + QStringLiteral("/import.xlsx");
        XlsxBook book(b->workbook);
        // Rows 2 to 1001 make exactly the 1,000 rows the import benchmark asks for; row 1 gets no
        // data.
        for (int r = 2; r <= 1001; ++r) {
            // The remainder spreads the rows over 60 days, 1 October to 29 November 2025: row 2
            // falls on 3 October, row 60 on 1 October.
            book.date(r, 1, QDate(2025, 10, 1).addDays(r % 60));
            book.text(r, 2, QStringLiteral("Cash"));
            book.text(r, 3, QString::number(r));
            // Gives a different party on each row, from Party 4 on row 2 to Party 1003 on row
            // 1001, within the 1,980 parties planned above.
            book.text(r, 4, QStringLiteral("Party %1").arg(2 + r % 1900));
            // The three amounts must agree: 1000 less 10 is 990.
            book.number(r, 5, 1000);
            book.number(r, 6, 10);
            book.number(r, 7, 990);
            // The import benchmark finds its vouchers again by this exact text, so the two must
            // change together.
            book.text(r, 8, QStringLiteral("Imported"));
        }
        book.close();
    }
    return *b;
}

// Only builds the draft; saving is left to the caller. The bills are read from the database at the
// time of the call, so a voucher left behind by another benchmark could change which bills it
// settles.
QuickVoucher::Draft twentyBills()
{
    QuickBench &b = bench();
    QuickVoucher::Draft d;
    d.kind = QuickVoucher::kQuickReceipt;
    d.date = QDate(2025, 12, 1);
    d.vchNoText = QStringLiteral("900001");
    d.paymentModeName = b.quick.bankName;
    d.partyName = b.quick.busyParty;
    d.bills = QuickVoucher::LoadOpenBills(gCompanyDb, b.quick.busyPartyId, 0);
    // Keeps the first 20 bills. A shorter list would be padded with blank ones, so the party must
    // have at least 20 open.
    d.bills.resize(20);
    double total = 0;
    // Summing while adjusting keeps the voucher total equal to its bills: 20 times 150 gives 3000.
    for (auto &r : d.bills) {
        r.adjAmount = 150;
        total += 150;
    }
    d.total = total;
    d.discount = 25;
    d.cash = QuickVoucher::CashAmount(d.total, d.discount);
    d.chequeNo = QStringLiteral("000123");
    d.chequeDate = QStringLiteral("01-12-2025");
    d.bankName = QStringLiteral("HDFC");
    d.storeAttachments = true;
    d.attachments = {{0, QStringLiteral("a.jpg"), QStringLiteral("/tmp/a.jpg")},
                     {1, QStringLiteral("b.pdf"), QStringLiteral("/tmp/b.pdf")}};
    return d;
}

void BM_SaveReceiptOfTwentyBills(benchmark::State &state)
{
    const QuickVoucher::Draft d = twentyBills();
    for (auto _ : state) {
        const qint64 id = QuickVoucher::SaveVoucher(gCompanyDb, d);
        // The delete is untimed and puts the books back, so every round saves against the same
        // open bills.
        state.PauseTiming();
        QuickVoucher::DeleteVouchers(gCompanyDb, {id});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveReceiptOfTwentyBills)->Unit(benchmark::kMillisecond);

void BM_UpdateReceiptOfTwentyBills(benchmark::State &state)
{
    const qint64 id = QuickVoucher::SaveVoucher(gCompanyDb, twentyBills());
    // Reading the voucher back gives a draft of the stored one, unlike the fresh draft saved
    // above. The single delete after the loop relies on each save replacing this voucher, not
    // adding another.
    QuickVoucher::Draft d = *QuickVoucher::LoadVoucher(gCompanyDb, id);
    for (auto _ : state)
        QuickVoucher::SaveVoucher(gCompanyDb, d);
    QuickVoucher::DeleteVouchers(gCompanyDb, {id});
}
BENCHMARK(BM_UpdateReceiptOfTwentyBills)->Unit(benchmark::kMillisecond);

void BM_DeleteReceiptOfTwentyBills(benchmark::State &state)
{
    const QuickVoucher::Draft d = twentyBills();
    for (auto _ : state) {
        // The reverse of the save benchmark: here the save is the untimed part, giving each round
        // a voucher to delete.
        state.PauseTiming();
        const qint64 id = QuickVoucher::SaveVoucher(gCompanyDb, d);
        state.ResumeTiming();
        QuickVoucher::DeleteVouchers(gCompanyDb, {id});
    }
}
BENCHMARK(BM_DeleteReceiptOfTwentyBills)->Unit(benchmark::kMillisecond);

void BM_PartyListPerKeystroke(benchmark::State &state)
{
    bench();
    const QString typed[3] = {QString(), QStringLiteral("P"), QStringLiteral("Party 1")};
    // The argument is an index into typed, so a further Arg needs an entry there; Arg(2) searches
    // for "Party 1".
    const QString prefix = typed[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(QuickVoucher::SearchParties(gCompanyDb, prefix, 1, 0));
}
BENCHMARK(BM_PartyListPerKeystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DayList(benchmark::State &state)
{
    QuickBench &b = bench();
    for (auto _ : state) {
        const auto rows = QuickVoucher::DayList(gCompanyDb, b.quick.busyDay, QuickVoucher::kQuickReceipt, QStringLiteral("Cash"));
        benchmark::DoNotOptimize(QuickVoucher::TotalsOf(rows));
    }
}
BENCHMARK(BM_DayList)->Unit(benchmark::kMillisecond);

void BM_OpenBillsOfTheParty(benchmark::State &state)
{
    QuickBench &b = bench();
    for (auto _ : state) {
        // Loaded anew each round so that the spreading starts from the stored bills, not from the
        // last round's amounts. Both steps are timed.
        auto bills = QuickVoucher::LoadOpenBills(gCompanyDb, b.quick.busyPartyId, 0);
        QuickVoucher::SpreadAmount(bills, 250000);
        benchmark::DoNotOptimize(bills);
    }
}
BENCHMARK(BM_OpenBillsOfTheParty)->Unit(benchmark::kMillisecond);

void BM_RegisterYearAllBoxes(benchmark::State &state)
{
    bench();
    QuickRegister::Query q;
    q.kind = QuickVoucher::kQuickReceipt;
    q.from = QDate(2025, 4, 1);
    q.to = QDate(2026, 3, 31);
    q.paymentMode = QStringLiteral("C");
    q.party = QStringLiteral("P");
    q.group = QStringLiteral("S");
    q.chequeNo = QStringLiteral("0");
    q.bank = QStringLiteral("0");
    q.slipNo = QStringLiteral("1");
    q.remarks = QStringLiteral("B");
    q.agent = QStringLiteral("0");
    q.amount = QStringLiteral("1");
    q.discount = QStringLiteral("0");
    q.cash = QStringLiteral("1");
    for (auto _ : state) {
        const auto rows = QuickRegister::Load(gCompanyDb, q);
        benchmark::DoNotOptimize(QuickRegister::TotalsOf(rows));
        // Overwritten each round with the same query's count. A zero in the report would show that
        // the filters matched nothing and the timing means little.
        state.counters["rows"] = double(rows.size());
    }
}
BENCHMARK(BM_RegisterYearAllBoxes)->Unit(benchmark::kMillisecond);

void BM_SlipsOfFiftyVouchers(benchmark::State &state)
{
    QuickBench &b = bench();
    const auto day = QuickVoucher::DayList(gCompanyDb, b.quick.busyDay, QuickVoucher::kQuickReceipt, QStringLiteral("Cash"));
    std::vector<QuickVoucherPrint::SlipSource> slips;
    // Stops at 50 or at the end of the day's list, whichever comes first; the slips counter
    // reports the number really used.
    for (int i = 0; i < 50 && i < int(day.size()); ++i)
        slips.push_back({i, day[size_t(i)]});
    for (auto _ : state)
        QuickVoucherPrint::StageSlips(gCatalogDb, gCompanyDb,
                                      {b.quick.busyDay, QuickVoucher::kQuickReceipt, QStringLiteral("Cash"), QStringLiteral("ADMIN")},
                                      slips);
    state.counters["slips"] = double(slips.size());
}
BENCHMARK(BM_SlipsOfFiftyVouchers)->Unit(benchmark::kMillisecond);

void BM_ImportThousandRows(benchmark::State &state)
{
    QuickBench &b = bench();
    for (auto _ : state) {
        const auto o = QuickVoucherImport::Import(gCompanyDb, b.workbook, 1000, QuickVoucher::kQuickPayment);
        if (!o.ok)
            state.SkipWithError(o.message.toStdString().c_str());
        state.PauseTiming();
        // Without this cleanup each round would import on top of the previous round's vouchers.
        // The ids are collected in full before anything is deleted.
        QList<qint64> ids;
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT VoucherID FROM Voucher WHERE LongNarration = 'Imported'"));
        while (q.next())
            ids << q.value(0).toLongLong();
        QuickVoucher::DeleteVouchers(gCompanyDb, ids);
        state.ResumeTiming();
    }
}
// The round count is fixed because the library's own choice goes by measured time, which leaves
// out the cleanup.
BENCHMARK(BM_ImportThousandRows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Closes the databases that bench() opened. Since bench() builds only once and will not reopen
// them, no benchmark here can run after this.
const BenchFile kBenchFile(BenchApp::Core, [] {
    gCompanyDb.close();
    gCatalogDb.close();
});

}  // namespace quick_voucher_bench
