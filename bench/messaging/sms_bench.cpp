// SMS templates, the birthday manager, the SMS log and the farmer book over
// generated books (about a million ledger lines, 2,000 accounts): the
// template list, the largest field list and both counts of a 50,000-character
// message (each under 20 ms), a month's birthday list (under 50 ms), greetings
// to 2,000 ticked people queued with their commit (under 300 ms), a year's log
// of 100,000 rows (under 1 s) and the farmer book (under 500 ms).
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "messaging/SmsTemplates.h"
#include "support/ShopYearBooks.h"

namespace sms_bench {

namespace {

struct Books {
    BooksSummary summary;
    QList<qint64> ticked;  // 2,000 accounts with a mobile
};

// The shop's year (shared with the scheduler benchmarks) with templates,
// birthdays, mobiles, customers' details on the sales, quick sales and a
// year's SMS log added once.
Books &books()
{
    static std::unique_ptr<Books> b;
    const ShopYearBooks &shop = OpenShopYearBooks();
    const QString company = shop.folder + QStringLiteral("/Razidudiru12.mdb");
    if (gCompanyDb.path() != company)
        gCompanyDb.open(company);  // another file of the program opened its own books meanwhile
    if (!b) {
        b = std::make_unique<Books>();
        b->summary = shop.summary;
        const QString sms = shop.folder + QStringLiteral("/SMS.mdb");
        ProgramFolder::CreateDatabaseFile(sms, QStringLiteral("sms"));
        gSmsDb.open(sms);

        DbTransaction tx(gCompanyDb);
        // One template of each kind.
        gCompanyDb.exec("DELETE FROM Material");
        qint64 id = 0;
        for (const QString &kind : SmsTemplates::Kinds())
            gCompanyDb.exec("INSERT INTO Material (MaterialID, MaterialName, OM1, OT1, ON2) VALUES (?, ?, ?, '', 0)",
                            {++id, kind, QStringLiteral("Dear {Account Name}, greetings from {Company Name} of {City}")});
        // Every account a birthday and an anniversary spread over the year,
        // a city and a mobile.
        gCompanyDb.exec("UPDATE Account SET Birthday = date('1980-01-01', '+' || ((AccountID * 37) % 365) || ' days'), "
                        "Anniversary = date('2005-01-01', '+' || ((AccountID * 53) % 365) || ' days'), "
                        "City = 'City ' || (AccountID % 40), mobile = '98' || printf('%08d', AccountID)");
        // The customers' details on the sales: 5,000 people in 200 villages,
        // PAN and Aadhaar on a tenth of them; 10,000 quick sales of 2,000.
        gCompanyDb.exec("UPDATE Voucher SET FarmerName = 'Farmer ' || (VoucherID % 5000), "
                        "VillageName = 'Village ' || (VoucherID % 200), ContactNo1 = '97' || printf('%08d', VoucherID % 5000), "
                        "ChasisNo = CASE WHEN VoucherID % 10 = 0 THEN 'PAN' || (VoucherID % 5000) END, "
                        "Engineno = CASE WHEN VoucherID % 10 = 0 THEN 'AAD' || (VoucherID % 5000) END "
                        "WHERE TransactionType = 'Sale'");
        const qint64 firstQuick = gCompanyDb.NextIdMaxPlusOne("Voucher", "VoucherID");
        for (qint64 i = 0; i < 10000; ++i)
            gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, SubType, EntryDate, CashDetails1, CashDetails2, "
                            "CashDetails3) VALUES (?, 'Sale', 'Quick', ?, ?, ?, ?)",
                            {firstQuick + i, DbValue::toIsoDate(QDate(2025, 4, 1).addDays(i % 365)),
                             QStringLiteral("96%1").arg(i % 2000, 8, 10, QLatin1Char('0')),
                             QStringLiteral("Walk-in %1").arg(i % 2000), QStringLiteral("Town %1").arg(i % 50)});
        tx.commit();
        gCompanyDb.exec("ANALYZE");

        // A year of the sender's log: 100,000 rows.
        DbTransaction logTx(gSmsDb);
        for (int i = 0; i < 100000; ++i)
            gSmsDb.exec("INSERT INTO Printing1 (FromDate, ToDate, M3, M4, M2) VALUES (?, ?, ?, ?, ?)",
                        {DbValue::toIsoDate(QDate(2025, 4, 1).addDays(i % 365)), QStringLiteral("10:%1").arg(i % 60, 2, 10, QLatin1Char('0')),
                         QStringLiteral("98%1").arg(i % 2000, 8, 10, QLatin1Char('0')),
                         QStringLiteral("Dear Party %1, your balance is %2.00").arg(i % 2000).arg(i), i % 7 ? "OK" : "Failed"});
        logTx.commit();
        gSmsDb.exec("ANALYZE");

        for (qint64 a = b->summary.firstPartyId; a <= b->summary.lastPartyId; ++a)
            b->ticked.append(a);
        for (qint64 a = 1; b->ticked.size() < 2000; ++a)
            b->ticked.append(b->summary.lastPartyId + a);  // the expense accounts
    }
    return *b;
}

void BM_SmsTemplateList(benchmark::State &state)
{
    books();
    for (auto _ : state)
        benchmark::DoNotOptimize(SmsTemplates::List(gCompanyDb));
}
BENCHMARK(BM_SmsTemplateList)->Unit(benchmark::kMillisecond);

// The sale kinds offer the longest list (66 fields).
void BM_SmsFieldList(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SmsTemplates::FieldsOf(QStringLiteral("Delivery")));
}
BENCHMARK(BM_SmsFieldList)->Unit(benchmark::kMillisecond);

void BM_SmsCounts50k(benchmark::State &state)
{
    QString text;
    while (text.size() < 50000)
        text += QStringLiteral("Dear customer, your order is ready.\n");
    text.truncate(50000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SmsTemplates::LengthText(text));
        benchmark::DoNotOptimize(SmsTemplates::PartCount(text));
    }
}
BENCHMARK(BM_SmsCounts50k)->Unit(benchmark::kMillisecond);

// arg 0: birthdays (the debtors and creditors); arg 1: anniversaries (any account).
void BM_BirthdayListMonth(benchmark::State &state)
{
    books();
    const QDate from(2025, 3, 1), to(2025, 3, 31);
    qint64 rows = 0;
    for (auto _ : state)
        rows = (state.range(0) == 0 ? Birthdays::BirthdayList(gCompanyDb, from, to)
                                    : Birthdays::AnniversaryList(gCompanyDb, from, to))
                   .size();
    state.counters["people"] = static_cast<double>(rows);
}
BENCHMARK(BM_BirthdayListMonth)->Arg(0)->Arg(1)->ArgNames({"anniversaries"})->Unit(benchmark::kMillisecond);

void BM_QueueGreetings2000(benchmark::State &state)
{
    Books &b = books();
    const QString text = Birthdays::GreetingTemplates(gCompanyDb).value(0);
    int queued = 0;
    for (auto _ : state) {
        queued = Birthdays::QueueGreetings(gCompanyDb, gSmsDb, text, b.ticked, QStringLiteral("Bench Tailors")).queued;
        state.PauseTiming();
        gSmsDb.exec("DELETE FROM Printing");
        state.ResumeTiming();
    }
    state.counters["queued"] = queued;
}
BENCHMARK(BM_QueueGreetings2000)->Unit(benchmark::kMillisecond);

void BM_SmsLogYear(benchmark::State &state)
{
    books();
    qint64 rows = 0;
    for (auto _ : state)
        rows = SmsLog::Load(gSmsDb, QDate(2025, 4, 1), QDate(2026, 3, 31)).size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SmsLogYear)->Unit(benchmark::kMillisecond);

void BM_FarmerBook(benchmark::State &state)
{
    Books &b = books();
    qint64 rows = 0;
    for (auto _ : state)
        rows = FarmerBook::Load(gCompanyDb).size();
    state.counters["lines"] = static_cast<double>(rows);
    state.counters["vouchers"] = static_cast<double>(b.summary.vouchers + 10000);
}
BENCHMARK(BM_FarmerBook)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] {
    gSmsDb.close();
    gCompanyDb.close();
});

}  // namespace sms_bench
