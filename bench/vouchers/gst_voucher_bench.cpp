// The GST voucher window's work on a year of books of about a million ledger
// lines and 20,000 GST vouchers of every kind: a keystroke in the taxable box
// of a 100-line voucher, the party list refilled on focus, a party confirmed
// with its balance, the year's list loaded and totalled (also searched by slab
// name), and a 100-line voucher staged for print.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "support/BooksGenerator.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherList.h"
#include "vouchers/GstVoucherParty.h"
#include "vouchers/GstVoucherPrint.h"

namespace gst_voucher_bench {

namespace {

// Times the GstVouchers functions behind the voucher window, without opening the window itself.
// books() prepares the company books and the catalog database once, and hundredLines() builds a
// draft in memory by running each line through CalculateTax. The keystroke run then works on that
// draft alone, the party and list runs read gCompanyDb, and the two print runs also use
// gCatalogDb. Both databases are globals that books() has to open first.
struct GstBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    QString busyParty;
    qint64 busyPartyId = 0;
};

GstBooks &books()
{
    static std::unique_ptr<GstBooks> b;
    if (!b) {
        b = std::make_unique<GstBooks>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        // The program folder's layout is put in place before the catalog is opened from a path
        // inside it.
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        GenerateGstVouchers(gCompanyDb, b->summary, 20000, 3, QDate(2025, 4, 1));
        // Run after the vouchers are generated, so that the query planner's statistics describe
        // the tables at their full size.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        // The party with the most ledger lines.
        b->busyPartyId = gCompanyDb.scalar(QStringLiteral("SELECT AccountID FROM Ledger WHERE AccountID BETWEEN ? AND ? "
                                                          "GROUP BY AccountID ORDER BY COUNT(*) DESC LIMIT 1"),
                                           {b->summary.firstPartyId, b->summary.lastPartyId})
                             .toLongLong();
        // The draft and LookupParty take the party by name, so the name is fetched once here. The
        // id range in the query above keeps accounts outside the parties from winning on their
        // line count.
        b->busyParty = gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"),
                                         {b->busyPartyId})
                           .toString();
    }
    return *b;
}

// Builds the voucher as typing would: a taxable amount goes into the entry boxes, the tax is
// worked out there, and the boxes are copied into a line. The taxable amounts run from 100 for the
// first line to 100 + 99 * 7.25 = 817.75 for the last.
GstVouchers::GstVoucherDraft hundredLines()
{
    GstVouchers::GstVoucherDraft d;
    d.partyRegion = QStringLiteral("Local");
    d.voucherTaxationType = QStringLiteral("Taxable");
    d.roundEachLine = QStringLiteral("Y");
    d.partyName = books().busyParty;
    d.date = QDate(2025, 6, 1);
    d.entry.sgstRate = d.entry.cgstRate = QStringLiteral("9");
    // The same 18% as the two halves of 9% together. The lines below copy only the SGST and CGST
    // amounts.
    d.entry.igstRate = QStringLiteral("18");
    d.entry.cessRate = QStringLiteral("1");
    for (int i = 0; i < 100; ++i) {
        d.entry.taxableAmt = QString::number(100 + i * 7.25);
        // Has to come after the taxable box is set and before the boxes are read, or the line
        // would take the tax of the line before.
        GstVouchers::CalculateTax(d);
        // The line takes the figures of the boxes.
        const auto paise = [](const QString &box) { return AmountText::ToPaise(Val(box)); };
        GstVouchers::GstLine l;
        l.slabName = QStringLiteral("GST 18%");
        l.taxableAmt = paise(d.entry.taxableAmt);
        l.sgstAmt = paise(d.entry.sgstAmt);
        l.cgstAmt = paise(d.entry.cgstAmt);
        l.cessAmt = paise(d.entry.cessAmt);
        l.taxAmt = paise(d.entry.taxAmt);
        l.netAmt = paise(d.entry.totalValue);
        l.roundOff = paise(d.entry.roundOff);
        l.unit = 1;
        d.lines.push_back(l);
    }
    GstVouchers::GstCharge c;
    c.type = QStringLiteral("+");
    c.amount = 15000;  // paise
    d.charges.push_back(c);
    return d;
}

void BM_KeystrokeInTaxableOf100LineVoucher(benchmark::State &state)
{
    GstVouchers::GstVoucherDraft d = hundredLines();
    int i = 0;
    for (auto _ : state) {
        // The amount cycles through 1000 to 1096, so the box differs from one pass to the next.
        // The entry is never added to the lines, which keeps the voucher at 100 lines however long
        // the run lasts.
        d.entry.taxableAmt = QString::number(1000 + (i++ % 97));
        GstVouchers::CalculateTax(d);
        GstVouchers::TotalSum(d);
        GstVouchers::Totalcharges(d);
        benchmark::DoNotOptimize(d.totals.totalAmount);
    }
}
BENCHMARK(BM_KeystrokeInTaxableOf100LineVoucher)->Unit(benchmark::kMicrosecond);

void BM_PartyListRefilledOnFocus(benchmark::State &state)
{
    books();
    for (auto _ : state) {
        const QStringList names = GstVouchers::PartyList(gCompanyDb, QStringLiteral("Credit"));
        benchmark::DoNotOptimize(names.size());
    }
}
BENCHMARK(BM_PartyListRefilledOnFocus)->Unit(benchmark::kMillisecond);

void BM_PartyWithItsBalance(benchmark::State &state)
{
    GstBooks &b = books();
    GstVouchers::GstVoucherDraft d;
    for (auto _ : state) {
        // ApplyParty comes first because the balance is then asked for by the accountId it leaves
        // in the draft.
        GstVouchers::ApplyParty(d, GstVouchers::LookupParty(gCompanyDb, b.busyParty), QStringLiteral("27"));
        const QString label = GstVouchers::BalanceLabel(GstVouchers::GetPartyBalance(gCompanyDb, d.accountId.toLongLong()));
        benchmark::DoNotOptimize(label);
    }
    state.counters["ledgerLines"] = static_cast<double>(b.summary.ledgerLines);
}
BENCHMARK(BM_PartyWithItsBalance)->Unit(benchmark::kMillisecond);

void BM_YearListLoadedAndTotalled(benchmark::State &state)
{
    books();
    GstVouchers::ListQuery q;
    q.from = QDate(2025, 4, 1);
    q.to = QDate(2026, 3, 31);
    q.kind = GstVouchers::ListKindChoices().first();
    // Argument 0 times the plain list, argument 1 the same list searched by slab name for "GST 1".
    // The query is settled before the loop, so only loading and totalling are timed.
    if (state.range(0)) {
        q.searchColumn = QStringLiteral("GSTSlabName");
        q.searchText = QStringLiteral("GST 1");
    }
    size_t rows = 0;
    for (auto _ : state) {
        const auto list = GstVouchers::LoadList(gCompanyDb, q);
        const auto totals = GstVouchers::TotalList(list);
        rows = list.size();
        benchmark::DoNotOptimize(totals.total);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_YearListLoadedAndTotalled)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_YearListStagedForPrint(benchmark::State &state)
{
    books();
    GstVouchers::ListQuery q;
    q.from = QDate(2025, 4, 1);
    q.to = QDate(2026, 3, 31);
    q.kind = GstVouchers::ListKindChoices().first();
    // Loaded once outside the loop, so that the time is that of the staging alone.
    const auto list = GstVouchers::LoadList(gCompanyDb, q);
    for (auto _ : state)
        GstVouchers::StageListPrint(gCatalogDb, gCompanyDb, list, q.from, q.to);
    state.counters["rows"] = static_cast<double>(list.size());
}
BENCHMARK(BM_YearListStagedForPrint)->Unit(benchmark::kMillisecond);

void BM_HundredLineVoucherStagedForPrint(benchmark::State &state)
{
    books();
    const GstVouchers::GstVoucherDraft d = hundredLines();
    for (auto _ : state)
        GstVouchers::GetPrintRecord(gCatalogDb, gCompanyDb, d);
}
BENCHMARK(BM_HundredLineVoucherStagedForPrint)->Unit(benchmark::kMillisecond);

}  // namespace

// No benchmark here makes a widget, so the Core kind is enough. The function passed along closes
// the two databases that books() opened.
const BenchFile kBenchFile(BenchApp::Core, [] {
    gCompanyDb.close();
    gCatalogDb.close();
});

}  // namespace gst_voucher_bench
