// The plain vouchers on a year of books of about a million ledger lines: a
// 10-line journal with two attachments saved (commit and stored balances
// included), updated and deleted; the number proposal; an account list and
// the balance label; a year's register of one kind; 365 automatic expense
// journals saved in one run.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "support/BooksGenerator.h"
#include "vouchers/PlainVoucherAutoExp.h"
#include "vouchers/PlainVoucherDraft.h"
#include "vouchers/PlainVoucherRegister.h"

namespace plain_voucher_bench {

namespace {

struct PlainBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    QStringList expenses;
    QString busyAccount;
};

PlainBooks &books()
{
    static std::unique_ptr<PlainBooks> b;
    if (!b) {
        b = std::make_unique<PlainBooks>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        gFYStart = QDate(2025, 4, 1);
        gFYEnd = QDate(2026, 3, 31);
        gFreezeJournalDate = QDate();
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID <> 1 "
                                                      "ORDER BY AccountID LIMIT 9"));
        while (q.next())
            b->expenses << q.value(0).toString();
        b->busyAccount = gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = 1")).toString();
    }
    return *b;
}

PlainVouchers::Draft tenLineJournal()
{
    PlainVouchers::Draft d;
    d.heading = QStringLiteral("JOURNAL");
    d.tranType = QStringLiteral("Journal");
    d.vchNo = QStringLiteral("1");
    d.date = QDate(2025, 9, 1);
    d.longNarration = QStringLiteral("Monthly provisions");
    for (const QString &name : books().expenses)
        PlainVouchers::AddLine(gCompanyDb, d, QStringLiteral("D"), name, QStringLiteral("111.11"), QStringLiteral("x"));
    PlainVouchers::AddLine(gCompanyDb, d, QStringLiteral("C"), books().busyAccount, QStringLiteral("999.99"), QString());
    d.attachments = {{QStringLiteral("a.jpg"), QStringLiteral("/scan/a.jpg")},
                     {QStringLiteral("b.jpg"), QStringLiteral("/scan/b.jpg")}};
    d.attachCaption = QStringLiteral("Attach = 2");
    return d;
}

qint64 saveNew()
{
    PlainVouchers::Draft d = tenLineJournal();
    if (PlainVouchers::SaveVoucher(gCompanyDb, d) != PlainVouchers::SaveResult::Saved)
        throw std::runtime_error("not saved");
    return qint64(Val(d.voucherId));
}

void BM_TenLineJournalSaved(benchmark::State &state)
{
    books();
    for (auto _ : state) {
        const qint64 id = saveNew();
        state.PauseTiming();
        PlainVouchers::DeleteVoucher(gCompanyDb, id);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenLineJournalSaved)->Unit(benchmark::kMillisecond);

void BM_TenLineJournalUpdated(benchmark::State &state)
{
    books();
    const qint64 id = saveNew();
    for (auto _ : state) {
        PlainVouchers::Draft d = *PlainVouchers::ReadVoucher(gCompanyDb, id);
        PlainVouchers::SaveVoucher(gCompanyDb, d);
    }
    PlainVouchers::DeleteVoucher(gCompanyDb, id);
}
BENCHMARK(BM_TenLineJournalUpdated)->Unit(benchmark::kMillisecond);

void BM_TenLineJournalDeleted(benchmark::State &state)
{
    books();
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 id = saveNew();
        state.ResumeTiming();
        PlainVouchers::DeleteVoucher(gCompanyDb, id);
    }
}
BENCHMARK(BM_TenLineJournalDeleted)->Unit(benchmark::kMillisecond);

void BM_NumberProposal(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainVouchers::ProposedVchNo(gCompanyDb, QStringLiteral("JOURNAL"), QString()));
}
BENCHMARK(BM_NumberProposal)->Unit(benchmark::kMicrosecond);

void BM_AccountList(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainVouchers::AccountList(gCompanyDb, QStringLiteral("JOURNAL"), QStringLiteral("D")));
}
BENCHMARK(BM_AccountList)->Unit(benchmark::kMillisecond);

void BM_BalanceLabel(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PlainVouchers::BalanceLabel(PlainVouchers::PartyBalance(gCompanyDb, books().busyAccount).value_or(0)));
}
BENCHMARK(BM_BalanceLabel)->Unit(benchmark::kMillisecond);

void BM_YearRegisterOfOneKind(benchmark::State &state)
{
    books();
    size_t rows = 0;
    for (auto _ : state) {
        const auto r = PlainVouchers::ReadRegister(gCompanyDb, QStringLiteral("JOURNAL REGISTER"), QDate(2025, 4, 1),
                                                   QDate(2026, 3, 31));
        benchmark::DoNotOptimize(PlainVouchers::TotalsOf(r));
        rows = r.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_YearRegisterOfOneKind)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoExpenseYearSaved(benchmark::State &state)
{
    books();
    PlainVouchers::AutoExpInput in;
    in.yearStart = QDate(2025, 4, 1);
    in.endDate = QDate(2026, 3, 31);
    in.minAmt = QStringLiteral("100");
    in.maxAmt = QStringLiteral("500");
    in.maxDay = QStringLiteral("1");
    in.narration = QStringLiteral("Staff tea");
    std::mt19937 random(7);
    const auto rows = PlainVouchers::GenerateEntries(in, random);
    for (auto _ : state) {
        if (PlainVouchers::SaveEntries(gCompanyDb, rows, books().expenses.front(), QStringLiteral("D")) != 365)
            state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_AutoExpenseYearSaved)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] {
    gCompanyDb.close();
    gCatalogDb.close();
});

}  // namespace plain_voucher_bench
