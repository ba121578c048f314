// Saving a GST voucher on a year of books of about a million ledger lines
// with 20,000 GST vouchers of every kind: a 30-line voucher with 5 charges
// saved (commit included), rewritten under its id, deleted, and read back
// for change (alone and into the voucher window).
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "support/BooksGenerator.h"
#include "support/SaveParts.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherLoad.h"
#include "vouchers/GstVoucherParty.h"
#include "vouchers/GstVoucherSave.h"
#include "vouchers/frmGSTEntry.h"

namespace gst_voucher_save_bench {

namespace {

// Times the saving, updating, deleting and reading back of a GST voucher on generated books shared
// through gCompanyDb. saveBooks() builds the books once and adds the party settings and the sale
// type that thirtyLines() refers to by name, so it has to run before a draft is saved.
// benchContext() supplies the company's side of a save, and freshBillNo() keeps bill numbers from
// repeating across the benchmarks. Several runs leave their vouchers in the books, so later ones
// meet slightly larger tables.
struct GstSaveBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    QString party;
};

GstSaveBooks &saveBooks()
{
    static std::unique_ptr<GstSaveBooks> b;
    if (!b) {
        b = std::make_unique<GstSaveBooks>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        GenerateGstVouchers(gCompanyDb, b->summary, 20000, 3, QDate(2025, 4, 1));
        // The party gets the same '27' that benchContext() gives as the company's state code, and
        // BillByBill is switched on, so the saves are timed with both settings in place.
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT23 = '27', BillByBill = 1 WHERE AccountID = ?"),
                        {b->summary.firstPartyId});
        b->party = gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"),
                                     {b->summary.firstPartyId})
                       .toString();
        // thirtyLines() names this sale type, so the row has to exist before the first save. OR
        // IGNORE leaves the table as it is if the insert would break a unique key.
        gCompanyDb.exec(QStringLiteral("INSERT OR IGNORE INTO SaleType (SaleTypeID, SaleTypeName, TaxationType) "
                                       "VALUES (9901, 'Bench GST Sale', 'Taxable')"));
        // Last of the writes, so that the query planner's statistics cover the generated vouchers
        // and the added sale type.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
    }
    return *b;
}

// The year given here has to contain the draft's date, 15 September 2025, and the state code
// matches the one written to the party.
GstVouchers::GstSaveContext benchContext()
{
    GstVouchers::GstSaveContext c;
    c.companyStateCode = c.companyStateCodeText = QStringLiteral("27");
    c.companyCountry = QStringLiteral("India");
    c.yearStart = QDate(2025, 4, 1);
    c.yearEnd = QDate(2026, 3, 31);
    c.userName = QStringLiteral("Bench");
    return c;
}

// A bill number no voucher of the books holds yet: the save refuses a
// number its series already issued, so each new voucher takes the next.
QString freshBillNo()
{
    // Static, so the count runs on from one benchmark to the next: BENCH/1, BENCH/2 and so on.
    // Starting again at 1 would collide with vouchers that an earlier benchmark left in the books.
    static int last = 0;
    return QStringLiteral("BENCH/%1").arg(++last);
}

// Fills the lines directly with worked-out figures instead of going through the entry boxes. Each
// call also uses up one bill number.
GstVouchers::GstVoucherDraft thirtyLines()
{
    using namespace GstVouchers;
    GstVoucherDraft d;
    d.entryKind = QStringLiteral("Sale");
    d.partyName = saveBooks().party;
    d.saleTypeName = QStringLiteral("Bench GST Sale");
    d.billNo = freshBillNo();
    d.date = QDate(2025, 9, 15);
    for (int i = 0; i < 30; ++i) {
        GstLine l;
        l.vatSlabId = QStringLiteral("1");
        l.slabName = QStringLiteral("GST 18%");
        const double taxable = 100 + i * 7.25;
        l.taxableAmt = AmountText::ToPaise(taxable);
        l.sgstRate = l.cgstRate = 9;
        l.sgstAmt = l.cgstAmt = AmountText::ToPaise(taxable * 0.09);
        l.cessRate = 1;
        l.cessAmt = AmountText::ToPaise(taxable * 0.01);
        // Each part is rounded before adding, so that the tax equals the sum of the amounts stored
        // beside it. For the second line, 107.25 gives 9.65 twice and a cess of 1.07, together
        // 20.37; 19% taken in one step would give 20.38.
        l.taxAmt = AmountText::ToPaise(2 * Round2(taxable * 0.09) + Round2(taxable * 0.01));
        l.netAmt = AmountText::ToPaise(taxable + AmountText::Rupees(l.taxAmt));
        l.accountId = QStringLiteral("4");
        l.accountName = QStringLiteral("Sales");
        l.unit = 1;
        d.lines.push_back(l);
    }
    for (int k = 0; k < 5; ++k) {
        GstCharge c;
        c.id = QString::number(k + 1);
        c.name = QStringLiteral("Charge %1").arg(k + 1);
        // Even charges add and odd ones deduct, so both signs are saved: 10 - 11 + 12 - 13 + 14
        // leaves 12 rupees.
        c.type = k % 2 ? QStringLiteral("-") : QStringLiteral("+");
        c.amount = AmountText::Paise(10 + k) * 100;
        c.accountId = QStringLiteral("7");
        c.accountName = QStringLiteral("Bank Charges");
        d.charges.push_back(c);
    }
    // The totals are worked out from the lines and charges, so both calls have to follow the loops
    // that add them.
    TotalSum(d);
    Totalcharges(d);
    return d;
}

// The vouchers saved here are not deleted, so the books grow by one with each pass.
void BM_SaveThirtyLineVoucher(benchmark::State &state)
{
    saveBooks();
    GstVouchers::GstVoucherDraft d = thirtyLines();
    const GstVouchers::GstSaveContext ctx = benchContext();
    for (auto _ : state) {
        d.billNo = freshBillNo();  // a few hundred nanoseconds of a save's milliseconds
        // Made after the bill number is chosen and gone at the end of the pass, so it spans the
        // save and not the preparation.
        const PagesWritten pages(state);
        const auto out = GstVouchers::SaveGstVoucher(gCompanyDb, d, ctx);
        if (!out.saved)
            state.SkipWithError(out.refusal.toStdString().c_str());
    }
}
BENCHMARK(BM_SaveThirtyLineVoucher)->Unit(benchmark::kMillisecond);

// The same save with the bill number left to the program: proposed in the
// window and decided again under the write lock, above every number the
// sale series printed.
void BM_SaveThirtyLineVoucherNumberedByTheProgram(benchmark::State &state)
{
    saveBooks();
    GstVouchers::GstVoucherDraft d = thirtyLines();
    const GstVouchers::GstSaveContext ctx = benchContext();
    for (auto _ : state) {
        // thirtyLines() has filled in a number, which must be emptied for the save to have to find
        // one itself.
        d.billNo.clear();
        const PagesWritten pages(state);
        const auto out = GstVouchers::SaveGstVoucher(gCompanyDb, d, ctx);
        if (!out.saved)
            state.SkipWithError(out.refusal.toStdString().c_str());
    }
}
BENCHMARK(BM_SaveThirtyLineVoucherNumberedByTheProgram)->Unit(benchmark::kMillisecond);

// The window's proposal of a sale's next bill number on the generated books.
void BM_ProposeSaleBillNo(benchmark::State &state)
{
    saveBooks();
    GstVouchers::GstVoucherDraft d = thirtyLines();
    // Fills in the type's details from its name; the loop needs the saleTypeId to ask for the next
    // voucher number.
    GstVouchers::ApplyType(d, GstVouchers::LookupType(gCompanyDb, d.entryKind, d.saleTypeName));
    for (auto _ : state) {
        // Both fields are emptied so that each pass proposes afresh and does not start from the
        // number of the pass before.
        d.billNo.clear();
        d.proposedBillNo.clear();
        GstVouchers::ProposeBillNo(d, GstVouchers::NextVchNo(gCompanyDb, d.entryKind, QString(), d.saleTypeId), &gCompanyDb);
        benchmark::DoNotOptimize(d.billNo);
    }
}
BENCHMARK(BM_ProposeSaleBillNo)->Unit(benchmark::kMicrosecond);

void BM_UpdateThirtyLineVoucher(benchmark::State &state)
{
    saveBooks();
    GstVouchers::GstVoucherDraft d = thirtyLines();
    const GstVouchers::GstSaveContext ctx = benchContext();
    const auto first = GstVouchers::SaveGstVoucher(gCompanyDb, d, ctx);
    if (!first.saved) {
        state.SkipWithError(first.refusal.toStdString().c_str());
        return;
    }
    // From here the draft stands for the voucher just saved: with the flag and both numbers set,
    // each save rewrites that voucher under its own bill number. The result holds the numbers as
    // integers, the draft as text.
    d.updating = true;
    d.voucherId = QString::number(first.voucherId);
    d.vchNo = QString::number(first.vchNo);
    for (auto _ : state) {
        const PagesWritten pages(state);
        const auto out = GstVouchers::SaveGstVoucher(gCompanyDb, d, ctx);
        if (!out.saved)
            state.SkipWithError(out.refusal.toStdString().c_str());
    }
}
BENCHMARK(BM_UpdateThirtyLineVoucher)->Unit(benchmark::kMillisecond);

void BM_DeleteThirtyLineVoucher(benchmark::State &state)
{
    saveBooks();
    GstVouchers::GstVoucherDraft d = thirtyLines();
    const GstVouchers::GstSaveContext ctx = benchContext();
    for (auto _ : state) {
        state.PauseTiming();
        d.billNo = freshBillNo();
        const auto saved = GstVouchers::SaveGstVoucher(gCompanyDb, d, ctx);
        // The clock restarts only once the voucher exists, and pages is made later still, so both
        // cover the delete and not the save.
        state.ResumeTiming();
        if (!saved.saved) {
            state.SkipWithError(saved.refusal.toStdString().c_str());
            break;
        }
        const PagesWritten pages(state);
        const auto out = GstVouchers::DeleteGstVoucher(gCompanyDb, saved.voucherId, ctx);
        if (!out.deleted)
            state.SkipWithError(out.refusal.toStdString().c_str());
    }
}
BENCHMARK(BM_DeleteThirtyLineVoucher)->Unit(benchmark::kMillisecond);

// What each part of the voucher's save costs: its save, update and delete
// (range 0: 0, 1, 2) with one part out (range 1: a SavePart). Every voucher
// saved goes before the part is put back.
void BM_ThirtyLineVoucherParts(benchmark::State &state)
{
    saveBooks();
    // Holds the part out until the function returns, which is why the deletes below are made
    // inside this function.
    const WithoutSavePart without(SavePart(state.range(1)));
    state.SetLabel(SavePartName(SavePart(state.range(1))));
    GstVouchers::GstVoucherDraft d = thirtyLines();
    const GstVouchers::GstSaveContext ctx = benchContext();
    // The update needs one voucher that lasts through the loop, so it has its own branch; its save
    // before the loop and its delete after it are not timed.
    if (state.range(0) == 1) {
        d.billNo = freshBillNo();
        const auto first = GstVouchers::SaveGstVoucher(gCompanyDb, d, ctx);
        if (!first.saved) {
            state.SkipWithError(first.refusal.toStdString().c_str());
            return;
        }
        d.updating = true;
        d.voucherId = QString::number(first.voucherId);
        d.vchNo = QString::number(first.vchNo);
        for (auto _ : state)
            if (!GstVouchers::SaveGstVoucher(gCompanyDb, d, ctx).saved) {
                state.SkipWithError("not updated");
                break;
            }
        GstVouchers::DeleteGstVoucher(gCompanyDb, first.voucherId, ctx);
        return;
    }
    for (auto _ : state) {
        // Save and delete share one loop, and the clock picks between them. For range 0 it runs
        // during the save and stops for the delete; for range 2 it stops for the save and runs
        // during the delete.
        if (state.range(0) == 2)
            state.PauseTiming();
        d.billNo = freshBillNo();
        const auto saved = GstVouchers::SaveGstVoucher(gCompanyDb, d, ctx);
        if (state.range(0) == 2)
            state.ResumeTiming();
        else
            state.PauseTiming();
        if (!saved.saved) {
            state.SkipWithError(saved.refusal.toStdString().c_str());
            break;
        }
        GstVouchers::DeleteGstVoucher(gCompanyDb, saved.voucherId, ctx);
        if (state.range(0) == 0)
            state.ResumeTiming();
    }
}
// Three operations with four parts each make twelve runs.
BENCHMARK(BM_ThirtyLineVoucherParts)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

void BM_ReopenThirtyLineVoucher(benchmark::State &state)
{
    saveBooks();
    const GstVouchers::GstVoucherDraft d = thirtyLines();
    const auto saved = GstVouchers::SaveGstVoucher(gCompanyDb, d, benchContext());
    if (!saved.saved) {
        state.SkipWithError(saved.refusal.toStdString().c_str());
        return;
    }
    std::unique_ptr<frmGSTEntry> window;
    // With argument 0 the pointer stays null and only the reading is timed, against an empty
    // draft. With argument 1 the window's own draft is passed in and the result is shown in the
    // window.
    if (state.range(0))
        window = std::make_unique<frmGSTEntry>();
    const GstVouchers::GstVoucherDraft base;
    for (auto _ : state) {
        const auto back = GstVouchers::ReadGstVoucherForEdit(gCompanyDb, saved.voucherId,
                                                             window ? window->draft() : base, QStringLiteral("27"));
        // Checks for the 30 lines that thirtyLines() made, so that an incomplete read ends the run
        // with an error and gives no misleadingly short time.
        if (!back || back->lines.size() != 30) {
            state.SkipWithError("voucher not read back");
            break;
        }
        if (window)
            window->ShowReopened(*back);
    }
}
BENCHMARK(BM_ReopenThirtyLineVoucher)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The Gui kind is needed because BM_ReopenThirtyLineVoucher makes a window. Only the company
// database is closed, as no other is opened here.
const BenchFile kBenchFile(BenchApp::Gui, [] { gCompanyDb.close(); });

}  // namespace gst_voucher_save_bench
