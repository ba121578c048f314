// The GSTR-2A reconciliation and the self audits on a year of generated
// books (100,000 vouchers by default, GARNAVO_BENCH_VOUCHERS to change)
// dressed for the returns, with 10,000 portal lines: half of them invoices
// of the books' registered purchases, half never entered. The import of a
// 10,000-line workbook (read, checked and committed), each reconciliation
// list for a month and for the year, and each self audit of the year with
// its window's grid filled.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/XlsxBook.h"
#include "common/globals.h"
#include "gst/GstSelfAuditWindow.h"
#include "gst/Gstr2aImport.h"
#include "gst/Gstr2aReconciliation.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace gstr2a_bench {

namespace {

struct Gstr2aBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    QString workbook;
    int portalLines = 0;
};

const QDate kFrom(2025, 4, 1), kTo(2026, 3, 31);
const QDate kMonthFrom(2025, 9, 1), kMonthTo(2025, 9, 30);

Gstr2aBooks &books()
{
    static std::unique_ptr<Gstr2aBooks> b;
    if (!b) {
        b = std::make_unique<Gstr2aBooks>();
        BooksPlan plan = MillionLinePlan();
        if (qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS") <= 0)
            plan.vouchers = 100000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        ProgramFolder::EnsureLayout();
        DressBooksForGstReturns(gCompanyDb, b->summary, 20000);
        gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET PurchaseBillNo = 'B-' || VoucherID WHERE TransactionType = "
                                       "'Purchase' AND coalesce(PurchaseBillNo, '') = ''"));
        gCompanyStateCode = QStringLiteral("27");
        gFYStart = kFrom;
        gFYEnd = kTo;

        // The portal's workbook: 5,000 invoices the books hold, 5,000 they lack.
        b->workbook = b->dir.filePath(QStringLiteral("gstr2a.xlsx"));
        XlsxBook book(b->workbook, QStringLiteral("b2b"));
        for (int r = 1; r <= 6; ++r)
            book.text(r, 1, QStringLiteral("Heading"));
        int row = 7;
        QSqlQuery q = gCompanyDb.query(QStringLiteral(
            "SELECT a.OT21, h.PurchaseBillNo, v.EntryDate, v.TotalAmount, v.IGSTPercentage, v.TaxableAmt FROM VAT v "
            "JOIN Account a ON a.AccountID = v.PartyID JOIN Voucher h ON h.VoucherID = v.VoucherID "
            "WHERE v.TransactionType = 'Purchase' AND v.InputTaxCredit = 'Y' AND v.IGSTPercentage <> 0 "
            "ORDER BY v.VoucherID LIMIT 5000"));
        auto line = [&](const QString &gstin, const QString &inum, const QDate &date, double val, double rate, double tax) {
            book.text(row, 1, gstin);
            book.text(row, 2, inum);
            book.date(row, 3, date);
            book.number(row, 4, val);
            book.text(row, 5, QStringLiteral("27-Maharashtra"));
            book.text(row, 7, QStringLiteral("R"));
            book.number(row, 8, rate);
            book.number(row, 9, tax);
            book.number(row, 11, tax * rate / 200);
            book.number(row, 12, tax * rate / 200);
            ++row;
        };
        while (q.next())
            line(q.value(0).toString(), q.value(1).toString(), DbValue::fromStoredDate(q.value(2)), q.value(3).toDouble(),
                 q.value(4).toDouble(), q.value(5).toDouble());
        for (int i = 0; row < 7 + 10000; ++i)
            line(QStringLiteral("27ZZZZZ%1F1Z5").arg(i % 900, 4, 10, QLatin1Char('0')), QStringLiteral("P-%1").arg(i),
                 kFrom.addDays(i % 365), 1180, 18, 1000);
        book.close();
        b->portalLines = row - 7;
        Gstr2aImport::Import(gCompanyDb, b->workbook);
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
    }
    return *b;
}

void BM_ImportWorkbook(benchmark::State &state)
{
    Gstr2aBooks &b = books();
    int rows = 0;
    for (auto _ : state)
        rows = Gstr2aImport::Import(gCompanyDb, b.workbook);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ImportWorkbook)->Unit(benchmark::kMillisecond);

// Arg 0: matched, 1: entered but not filed, 2: filed but not entered.
void recon(benchmark::State &state, const QDate &from, const QDate &to)
{
    books();
    const auto list = static_cast<Gstr2aRecon::List>(state.range(0));
    qsizetype rows = 0;
    for (auto _ : state) {
        const auto result = Gstr2aRecon::Load(gCompanyDb, list, from, to);
        rows = result.size();
        benchmark::DoNotOptimize(Gstr2aRecon::Sum(result));
    }
    state.counters["rows"] = double(rows);
}

void BM_ReconciliationMonth(benchmark::State &state)
{
    recon(state, kMonthFrom, kMonthTo);
}
BENCHMARK(BM_ReconciliationMonth)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ReconciliationYear(benchmark::State &state)
{
    recon(state, kFrom, kTo);
}
BENCHMARK(BM_ReconciliationYear)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Arg 0: the sale audit, 1: the purchase audit; the listing as OK runs it,
// lines into the window's grid.
void BM_SelfAuditYearGridFilled(benchmark::State &state)
{
    books();
    const QString name = state.range(0) == 0 ? QStringLiteral("frmGSTSelfAuditSale") : QStringLiteral("frmGSTSelfAuditPurchase");
    auto *w = qobject_cast<GstSelfAuditWindow *>(Windows::Show(name));
    if (!w) {
        state.SkipWithError("the window is not registered");
        return;
    }
    w->period->dtpFromDate->setDate(kFrom);
    w->period->dtpToDate->setDate(kTo);
    for (auto _ : state)
        w->cmdOK_Click();
    state.counters["lines"] = w->Grid->ItemCount();
    Windows::Close(name);
}
BENCHMARK(BM_SelfAuditYearGridFilled)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui, [] { Windows::CloseAll(); });

}  // namespace gstr2a_bench
