// The GST returns on a year of books of about a million ledger lines, with
// GST vouchers of every kind and the returns' columns (zero-tax kinds,
// taxation types, regions, registration, state codes, 1,000 HSN codes, cess)
// spread over the VAT rows: the GSTR-3B figures and the whole statement of a
// quarter and of the year, the statement staged for print, the JSON file and
// each workbook written, the filing status read from the provider's reply;
// GSTR-9 table 4, an HSN table and the export; the annual summary and its
// workbook; the purchase self audit, the bills whose tax on the input tax
// accounts is not their credit, and the first login that names them with the
// purchases an earlier release saved under a reverse-charge series without
// their tax (an eighth of the purchase window's).
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "app/LoginLogic.h"
#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "gst/Gstr3bExport.h"
#include "gst/Gstr3bFigures.h"
#include "gst/Gstr3bStatement.h"
#include "gst/Gstr3bStatus.h"
#include "gst/Gstr3bAnnual.h"
#include "gst/Gstr9.h"
#include "gst/GstSelfAudit.h"
#include "gst/InputTaxPosted.h"
#include "support/BooksGenerator.h"

namespace gstr3b_bench {

namespace {

struct ReturnBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    qint64 vatRows = 0;
};

ReturnBooks &books()
{
    static std::unique_ptr<ReturnBooks> b;
    if (!b) {
        b = std::make_unique<ReturnBooks>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        GenerateGstVouchers(gCompanyDb, b->summary, 20000, 3, QDate(2025, 4, 1));
        // The return's columns, spread by row: a tenth of the rows of each
        // zero-tax kind, an eighth under reverse charge, a third inter-state.
        gCompanyDb.exec(QStringLiteral(
            "UPDATE VAT SET ZeroTaxType = CASE rowid % 10 WHEN 1 THEN 'Exempt' WHEN 2 THEN 'Nil Rated' "
            "WHEN 3 THEN 'Zero Rated' WHEN 4 THEN 'Non GST' ELSE '' END, "
            "TaxationType = CASE WHEN rowid % 8 = 0 THEN 'Unregistered Dealer' ELSE 'Taxable' END, "
            "Region = CASE WHEN rowid % 3 = 0 THEN 'Central' ELSE 'Local' END, "
            "InputTaxCredit = CASE WHEN rowid % 4 = 0 THEN 'N' ELSE 'Y' END, "
            "StateCode = printf('%02d', 1 + rowid % 37), "
            "IGSTAmount = CASE WHEN rowid % 3 = 0 THEN coalesce(SGSTAmount,0) * 2 ELSE 0 END, "
            "AdditionalTaxAmount = round(coalesce(TaxableAmt,0) / 100, 2), "
            "HSNCode = printf('%04d', 6000 + rowid % 1000), IGSTPercentage = coalesce(IGSTPercentage, 12)"));
        // An eighth of the purchase window's purchases as an earlier
        // release saved them under a reverse-charge series: their lines'
        // rates kept, no tax on the lines, the tax rows or the books.
        gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) "
                                       "VALUES (9042, 'URD Purchase RCM', 'Unregistered Dealer')"));
        const QString untaxed = QStringLiteral("SELECT VoucherID FROM Voucher WHERE TransactionType = 'Purchase' "
                                               "AND SubType = 'Target' AND VoucherID % 8 = 0");
        gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET PurchaseTypeID = 9042 WHERE VoucherID IN (%1)").arg(untaxed));
        gCompanyDb.exec(QStringLiteral("UPDATE Inventory SET PurchaseTypeID = 9042, PurchaseTypeName = 'URD Purchase RCM', "
                                       "TaxPercentage = 5, SGSTPercentage = 2.5, CGSTPercentage = 2.5, IGSTPercentage = 5, "
                                       "TaxAmount = 0, SGSTAmount = 0, CGSTAmount = 0, IGSTAmount = 0, "
                                       "Subtotal = TaxableAmt WHERE VoucherID IN (%1)").arg(untaxed));
        gCompanyDb.exec(QStringLiteral("UPDATE VAT SET TaxationType = 'Unregistered Dealer', InputTaxCredit = 'N', "
                                       "SGSTAmount = 0, CGSTAmount = 0, IGSTAmount = 0, AdditionalTaxAmount = 0 "
                                       "WHERE VoucherID IN (%1)").arg(untaxed));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Ledger WHERE AccountID IN (901, 902, 903) AND VoucherID IN (%1)").arg(untaxed));
        gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET Amount = (SELECT TaxableAmt FROM VAT WHERE VAT.VoucherID = Ledger.VoucherID), "
                                       "Amount1 = -(SELECT TaxableAmt FROM VAT WHERE VAT.VoucherID = Ledger.VoucherID) "
                                       "WHERE DC = 'C' AND VoucherID IN (%1)").arg(untaxed));
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        b->vatRows = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM VAT")).toLongLong();
        gCompanyStateCode = QStringLiteral("27");
    }
    return *b;
}

const QDate kQuarterFrom(2025, 4, 1), kQuarterTo(2025, 6, 30), kYearFrom(2025, 4, 1), kYearTo(2026, 3, 31);

void BM_Figures(benchmark::State &state)
{
    ReturnBooks &b = books();
    const bool year = state.range(0) != 0;
    for (auto _ : state) {
        const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, kYearFrom, year ? kYearTo : kQuarterTo);
        benchmark::DoNotOptimize(f.osupDet.taxable);
    }
    state.counters["vatRows"] = static_cast<double>(b.vatRows);
}
BENCHMARK(BM_Figures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Statement(benchmark::State &state)
{
    books();
    const bool year = state.range(0) != 0;
    for (auto _ : state) {
        const Gstr3b::Lines lines = Gstr3b::Statement(gCompanyDb, kYearFrom, year ? kYearTo : kQuarterTo,
                                                      QStringLiteral("27AAACT1234A1Z1"), QStringLiteral("Test Tailors"));
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_Statement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StatementStagedForPrint(benchmark::State &state)
{
    books();
    const Gstr3b::Lines lines = Gstr3b::Statement(gCompanyDb, kYearFrom, kYearTo, QStringLiteral("27AAACT1234A1Z1"),
                                                  QStringLiteral("Test Tailors"));
    for (auto _ : state)
        Gstr3b::StagePrint(gCatalogDb, gCompanyDb, lines, kYearFrom, kYearTo, QStringLiteral("Test Tailors"),
                           QStringLiteral("27AAACT1234A1Z1"));
}
BENCHMARK(BM_StatementStagedForPrint)->Unit(benchmark::kMillisecond);

// Each file: 0 the JSON file (which takes its figures, table 3.2 and the
// portal's checks from the books itself), 1 to 3 the workbooks beyond the
// figures.
void BM_FileWritten(benchmark::State &state)
{
    ReturnBooks &b = books();
    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, kQuarterFrom, kQuarterTo);
    const int which = static_cast<int>(state.range(0));
    const QString gstin = QStringLiteral("27AAACT1234A1Z1");
    for (auto _ : state) {
        if (which == 0)
            Gstr3b::WriteJsonFile(gCompanyDb, b.dir.path(), gstin, kQuarterFrom, kQuarterTo);
        else
            Gstr3b::WriteWorkbook(static_cast<Gstr3b::Book>(which - 1), b.dir.path() + QStringLiteral("/book.xlsx"), f,
                                  gstin, QStringLiteral("Test Tailors"), kQuarterFrom);
    }
}
BENCHMARK(BM_FileWritten)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_StatusFilledFromReply(benchmark::State &state)
{
    QByteArray reply = R"({"success":true,"message":null,"result":{"EFiledlist":[)";
    for (int m = 0; m < 12; ++m)
        for (const char *type : {"GSTR1", "GSTR3B"})
            reply += QStringLiteral(R"(%1{"rtntype":"%2","ret_prd":"%3","status":"Filed","dof":"20-05-2025","arn":"AA27"})")
                         .arg(m || QLatin1String(type) == QLatin1String("GSTR3B") ? "," : "", QLatin1String(type),
                              QStringLiteral("%1%2").arg((m + 3) % 12 + 1, 2, 10, QLatin1Char('0')).arg(m < 9 ? 2025 : 2026))
                         .toUtf8();
    reply += R"(]},"status":200,"errorCode":"1000"})";
    for (auto _ : state) {
        const Gstr3b::StatusFill f = Gstr3b::FillStatus(reply, QStringLiteral("2025"), QStringLiteral("2026"));
        benchmark::DoNotOptimize(f.rows.size());
    }
}
BENCHMARK(BM_StatusFilledFromReply)->Unit(benchmark::kMicrosecond);

void BM_Gstr9Table4(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(Gstr9::Table4(gCompanyDb, kYearFrom, kYearTo).size());
}
BENCHMARK(BM_Gstr9Table4)->Unit(benchmark::kMillisecond);

void BM_Gstr9HsnTable(benchmark::State &state)
{
    books();
    size_t rows = 0;
    for (auto _ : state)
        rows = size_t(Gstr9::HsnTable(gCompanyDb, Gstr9::Hsn::Outward, kYearFrom, kYearTo).size());
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_Gstr9HsnTable)->Unit(benchmark::kMillisecond);

void BM_Gstr9Export(benchmark::State &state)
{
    ReturnBooks &b = books();
    for (auto _ : state) {
        const Gstr9::Rows t4 = Gstr9::Table4(gCompanyDb, kYearFrom, kYearTo);
        const Gstr9::Rows in = Gstr9::HsnTable(gCompanyDb, Gstr9::Hsn::Inward, kYearFrom, kYearTo);
        const Gstr9::Rows out = Gstr9::HsnTable(gCompanyDb, Gstr9::Hsn::Outward, kYearFrom, kYearTo);
        Gstr9::WriteWorkbook(b.dir.path() + QStringLiteral("/gstr9.xlsx"), t4, in, out);
    }
}
BENCHMARK(BM_Gstr9Export)->Unit(benchmark::kMillisecond);

void BM_AnnualSummaryFigures(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(Gstr3bAnnual::Compute(gCompanyDb).rows.size());
}
BENCHMARK(BM_AnnualSummaryFigures)->Unit(benchmark::kMillisecond);

void BM_AnnualSummaryWorkbook(benchmark::State &state)
{
    ReturnBooks &b = books();
    const Gstr3bAnnual::Summary s = Gstr3bAnnual::Compute(gCompanyDb);
    const Gstr3bAnnual::Header h =
        Gstr3bAnnual::ReadHeader(gCompanyDb, QStringLiteral("Test Tailors"), QStringLiteral("27AAACT1234A1Z1"), kYearFrom, kYearTo);
    for (auto _ : state)
        Gstr3bAnnual::WriteWorkbook(b.dir.path() + QStringLiteral("/annual.xlsx"), h, s);
}
BENCHMARK(BM_AnnualSummaryWorkbook)->Unit(benchmark::kMillisecond);

// The purchase self audit of a month and of the year, which paints and names
// the bills whose tax on the input tax accounts is not their credit: here the
// rows of a supplier without a GSTIN (a quarter) keep the tax the generator
// posted to those accounts, as an earlier release posted it.
void BM_SelfAuditPurchase(benchmark::State &state)
{
    books();
    const bool year = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            GstSelfAudit::Load(gCompanyDb, GstSelfAudit::Side::Purchase, kYearFrom, year ? kYearTo : QDate(2025, 4, 30)).size());
}
BENCHMARK(BM_SelfAuditPurchase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the first open after the update reads: every such bill of the books,
// and the words naming them.
void BM_BillsPostedOtherwise(benchmark::State &state)
{
    books();
    qint64 bills = 0;
    for (auto _ : state) {
        const QList<InputTaxPosted::Bill> found = InputTaxPosted::BillsPostedOtherwise(gCompanyDb);
        bills = found.size();
        benchmark::DoNotOptimize(InputTaxPosted::Notice(found).size());
    }
    state.counters["bills"] = static_cast<double>(bills);
}
BENCHMARK(BM_BillsPostedOtherwise)->Unit(benchmark::kMillisecond);

// The first login after the update: every bill of the books to be told, the
// reverse-charge purchases saved without their tax among them, and the
// words naming them (the books marked untold again before each).
void BM_FirstOpenNotice(benchmark::State &state)
{
    books();
    qint64 words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gCompanyDb.setSchemaVersion(1);
        state.ResumeTiming();
        words = LoginLogic::FirstOpenNotice(gCompanyDb).size();
    }
    state.counters["words"] = static_cast<double>(words);
    state.counters["untaxed"] =
        static_cast<double>(InputTaxPosted::BillsWithoutReverseChargeTax(gCompanyDb, gCompanyStateCode).size());
}
BENCHMARK(BM_FirstOpenNotice)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] {
    gCompanyDb.close();
    gCatalogDb.close();
});

}  // namespace gstr3b_bench
