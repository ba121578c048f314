// The bill print dialog's e-invoice, e-way bill and E-Bill work on books of
// 100,000 vouchers: each document of a 300-line order, a whole press
// against a provider on 127.0.0.1 (token, request and the writes), and the
// E-Bill sheet of a 1,000-line bill.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/globals.h"
#include "company/modCompanyInfo.h"
#include "gst/EBillActions.h"
#include "gst/EBillSheet.h"
#include "gst/EInvoiceDocument.h"
#include "gst/EwayBillFile.h"
#include "gst/EwayBillRequest.h"
#include "support/BooksGenerator.h"
#if __has_include("support/TestEnv.h")
#include "support/TestEnv.h"
// Set together with the include that brings in the local test server, so without that header the
// two press benchmarks drop out and the document and sheet benchmarks still build.
#define EBILL_BENCH_HAS_SERVER 1
#endif

namespace ebill_bench {

namespace {

// Both ids are written explicitly by addBill, so they have to stay clear of the ids of the
// generated vouchers, also when GARNAVO_BENCH_VOUCHERS asks for larger books.
constexpr qint64 kOrder = 900001;  // 300 lines
constexpr qint64 kBigBill = 900002;  // 1,000 lines

// The only instance is a static in books(), so the folder, and the company in it, lasts until the
// process ends and is then deleted.
struct EBillBooks {
    QTemporaryDir dir;
};

// The header amounts are fixed and are the sums of 300 lines: 300 x 500 = 150,000 of goods, 300 x
// 12.5 = 3,750 for each of the two tax heads, 157,500 in total. The lines argument changes only
// the number of item rows, so a change to the line figures means a change to the header too.
void addBill(qint64 id, int lines, qint64 partyId)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, PurchaseBillNo, EntryDate, PartyID, ValueOfGoods, "
                                   "CGSTAmount, SGSTAmount, IGSTAmount, TotalAmount, Distance, EWBVehicle) VALUES "
                                   "(?, 'Order', ?, '2025-09-10', ?, 150000, 3750, 3750, 0, 157500, '120', 'MH12AB1234')"),
                    {id, QStringLiteral("O-%1").arg(id), partyId});
    // The item lines share one transaction, so the 1,000-line bill costs one commit instead of a
    // thousand.
    DbTransaction t(gCompanyDb);
    // Item ids and names run from 1 to 100 and start again: i = 99 gives item 100, i = 100 gives
    // item 1. The 300-line order therefore holds each item three times.
    for (int i = 0; i < lines; ++i)
        gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (VoucherID, ItemId, ItemName, HSNCode, Qty, PerunitID, SelectedPrice, BasicAmount, "
                                       "TaxableAmt, SGSTPercentage, CGSTPercentage, IGSTPercentage, SGSTAmount, CGSTAmount, SubTotal, TaxSystem) "
                                       "VALUES (?, ?, ?, '6205', 1, 1, 500, 500, 500, 2.5, 2.5, 0, 12.5, 12.5, 525, 'GST')"),
                        {id, 1 + i % 100, QStringLiteral("Item %1").arg(1 + i % 100)});
    t.commit();
}

// Builds the books on the first call and hands back the same ones afterwards. The benchmarks call
// it ahead of their loops, so the long build stays out of the timings, and repeated calls of a
// benchmark function cost next to nothing here.
EBillBooks &books()
{
    static std::unique_ptr<EBillBooks> b;
    if (!b) {
        b = std::make_unique<EBillBooks>();
        BooksPlan plan;
        const int vouchers = qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS");
        // An unset or non-numeric variable reads as 0, which like a negative number falls back to
        // 100,000.
        plan.vouchers = vouchers > 0 ? vouchers : 100000;
        const BooksSummary s = OpenGeneratedCompany(b->dir.path(), plan);
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
        // Emptied first, so that the row inserted next is the only company row.
        gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, DutyType, Address, Address2, City, ExciseType, SubName, Add27, Add28) "
                                       "VALUES ('Bench Tailors', '27AAAPL1234C1Z5', '12 MG Road', 'Camp', 'Pune', '411001', '27', 'apiuser', ?)"),
                        {CompanyInfo::Protect(QStringLiteral("apipass"))});
        // The party gets the same state, 27, as the company row and gCompanyStateCode below. That
        // agrees with the bills of addBill, which carry CGST and SGST and an IGST of 0.
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT21 = '27AAPFU0939F1ZV', OT23 = '27', OT24 = '411002' WHERE AccountID = ?"),
                        {s.firstPartyId});
        gCompanyStateCode = QStringLiteral("27");
        // The two bills need the party id from the generator's summary, so they can be added only
        // once the company has been generated.
        addBill(kOrder, 300, s.firstPartyId);
        addBill(kBigBill, 1000, s.firstPartyId);
        gCatalogDb.exec(QStringLiteral("DELETE FROM Printing"));
        for (int i = 0; i < 300; ++i)
            gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t1, N1) VALUES ('line', ?)"), {i});
        // Run last, so that the query planner's statistics take in the added bills as well as the
        // generated vouchers.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
    }
    return *b;
}

void BM_EInvoiceDocument300Lines(benchmark::State &state)
{
    books();
    // Each pass reads the order from the database again and turns it into text, so the figure
    // covers queries and formatting together.
    for (auto _ : state)
        benchmark::DoNotOptimize(EInvoiceDocument::RequestText(EInvoiceDocument::Build(gCompanyDb, kOrder, true)));
}
BENCHMARK(BM_EInvoiceDocument300Lines)->Unit(benchmark::kMillisecond);

void BM_EwayRequest300Lines(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(EwayBillRequest::RequestText(EwayBillRequest::Build(gCompanyDb, kOrder, gCompanyStateCode)));
}
BENCHMARK(BM_EwayRequest300Lines)->Unit(benchmark::kMillisecond);

void BM_EwayFile300Lines(benchmark::State &state)
{
    books();
    for (auto _ : state) {
        // The check and the building of the file are timed as one figure.
        benchmark::DoNotOptimize(EwayBillFile::Validation(gCompanyDb, kOrder));
        benchmark::DoNotOptimize(EwayBillFile::Build(gCompanyDb, kOrder, gCompanyStateCode));
    }
}
BENCHMARK(BM_EwayFile300Lines)->Unit(benchmark::kMillisecond);

void BM_EBillSheet1000Lines(benchmark::State &state)
{
    books();
    // The path is the same in every pass, so from the second pass on the sheet of the pass before
    // is already there.
    const QString path = books().dir.filePath(QStringLiteral("sheet.xls"));
    for (auto _ : state)
        EBillSheet::Write(gCompanyDb, kBigBill, path);
}
BENCHMARK(BM_EBillSheet1000Lines)->Unit(benchmark::kMillisecond);

#ifdef EBILL_BENCH_HAS_SERVER
void BM_EInvoicePress300Lines(benchmark::State &state)
{
    books();
    LocalHttpServer server([](const LocalHttpServer::Request &rq) -> LocalHttpServer::Reply {
        // The token request is told apart by the start of its target; whatever else is asked gets
        // the success reply. The handler keeps no state, so every pass sees the same answers.
        if (rq.target.startsWith("/gsp/authenticate"))
            return {200, "application/json", R"({"access_token":"tok"})"};
        return {200, "application/json",
                R"({"success":true,"message":"IRN generated successfully","result":{"AckNo":112010036563310,"AckDt":"2025-09-10 14:07:00",)"
                R"("Irn":"6c0f3b1f0a8d5e2c9b7a4e3d2c1b0a9f8e7d6c5b4a3f2e1d0c9b8a7f6e5d4c3b","EwbNo":331001234567,"EwbDt":"2025-09-10 14:08:00"}})"};
    });
    // The address comes from the running server, so it can be set only after the server is
    // constructed. The server ends with this function, which is why each press benchmark stores
    // its own address before its loop.
    Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), server.url(QStringLiteral("/")));
    for (auto _ : state) {
        // Every pass presses the same order, so later passes work on a voucher that earlier ones
        // have already written to.
        const EBillActions::ProviderOutcome o = EBillActions::GenerateEInvoice(gCompanyDb, gCatalogDb, kOrder, true);
        // A press that did not go through turns the run into an error showing the message box's
        // text, in place of a time that would look like a result.
        if (!o.done)
            state.SkipWithError(o.box.text.toStdString().c_str());
    }
}
BENCHMARK(BM_EInvoicePress300Lines)->Unit(benchmark::kMillisecond);

void BM_EwayBillPress300Lines(benchmark::State &state)
{
    books();
    LocalHttpServer server([](const LocalHttpServer::Request &rq) -> LocalHttpServer::Reply {
        if (rq.target.startsWith("/gsp/authenticate"))
            return {200, "application/json", R"({"access_token":"tok"})"};
        // The date here is day first with a 12-hour clock, unlike the year-first, 24-hour dates of
        // the e-invoice reply, so the two replies exercise different date parsing.
        return {200, "application/json",
                R"({"success":true,"message":"E-Way Bill is generated successfully","result":{"ewayBillNo":331001234567,"ewayBillDate":"10/09/2025 02:10:00 PM"}})"};
    });
    Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), server.url(QStringLiteral("/")));
    for (auto _ : state) {
        const EBillActions::ProviderOutcome o = EBillActions::GenerateEwayBill(gCompanyDb, gCatalogDb, kOrder);
        if (!o.done)
            state.SkipWithError(o.box.text.toStdString().c_str());
    }
}
BENCHMARK(BM_EwayBillPress300Lines)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

const BenchFile kBenchFile(BenchApp::Core);

}  // namespace ebill_bench
