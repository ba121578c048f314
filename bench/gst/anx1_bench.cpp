// The annexure tables on a year of generated books (100,000 vouchers by
// default, GARNAVO_BENCH_VOUCHERS to change) dressed for the returns with
// 20,000 GST vouchers: the B2B and B2C loads over the year, and the CSV file
// and workbook of 50,000 B2B rows.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "gst/Anx1Tables.h"
#include "gst/SectionFiles.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"

namespace anx1_bench {

namespace {

// Times the year's B2B and B2C loads with their totals, then the writing of 50,000 B2B rows as a
// CSV file and as a workbook. anxBooks() generates the company once and dresses it for the
// returns, and every benchmark calls it first because the loads read gCompanyDb. The two file
// benchmarks share the rows cached by fiftyThousandRows(), so neither times a load.
struct AnxBooks {
    QTemporaryDir dir;
    BooksSummary summary;
    qint64 vatRows = 0;
};

// The counting query in BM_Anx1B2bYear spells out the same two dates as text; change them
// together.
const QDate kAnxFrom(2025, 4, 1), kAnxTo(2026, 3, 31);

AnxBooks &anxBooks()
{
    static std::unique_ptr<AnxBooks> b;
    if (!b) {
        b = std::make_unique<AnxBooks>();
        BooksPlan plan = MillionLinePlan();
        // The variable reads as 0 when it is unset or not a number, and the count is then set to
        // 100,000. A positive value leaves the plan as MillionLinePlan() made it.
        if (qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS") <= 0)
            plan.vouchers = 100000;
        b->summary = OpenGeneratedCompany(b->dir.path(), plan);
        ProgramFolder::EnsureLayout();
        // Needs the summary of the generated books, so it can only come after
        // OpenGeneratedCompany.
        b->vatRows = DressBooksForGstReturns(gCompanyDb, b->summary, 20000);
    }
    return *b;
}

// The year's B2B rows repeated up to 50,000.
const Anx1Tables::Rows &fiftyThousandRows()
{
    // Filled at the first call and then handed out by reference. The company must be open by then,
    // so callers run anxBooks() first.
    static Anx1Tables::Rows rows;
    if (rows.isEmpty()) {
        const Anx1Tables::Rows year = Anx1Tables::B2bLoad(gCompanyDb, kAnxFrom, kAnxTo);
        // The test for an empty year keeps this from looping for ever with nothing to append. The
        // limit is checked in the inner loop too, so the list stops at exactly 50,000: a year of
        // 18,000 rows would go in twice whole, 36,000, and then its first 14,000.
        while (!year.isEmpty() && rows.size() < 50000)
            for (qsizetype i = 0; i < year.size() && rows.size() < 50000; ++i)
                rows.append(year.at(i));
    }
    return rows;
}

void BM_Anx1B2bYear(benchmark::State &state)
{
    anxBooks();
    qsizetype n = 0;
    for (auto _ : state) {
        const Anx1Tables::Rows rows = Anx1Tables::B2bLoad(gCompanyDb, kAnxFrom, kAnxTo);
        // The totals are part of what is timed, together with the load.
        benchmark::DoNotOptimize(Anx1Tables::B2bTotals(rows));
        n = rows.size();
    }
    state.counters["rows"] = double(n);
    state.counters["vatRows"] = double(anxBooks().vatRows);
    // Counted after the loop, outside the timing: the VAT rows of the sale side in the year, to be
    // read beside the number of rows loaded.
    state.counters["saleSideVat"] = gCompanyDb
                                        .scalar(QStringLiteral("SELECT count(*) FROM VAT WHERE InputTaxCredit = 'Y' AND "
                                                               "TransactionType IN ('Sale','Sale Return','Credit Note') "
                                                               "AND EntryDate BETWEEN '2025-04-01' AND '2026-03-31'"))
                                        .toDouble();
}
BENCHMARK(BM_Anx1B2bYear)->Unit(benchmark::kMillisecond);

void BM_Anx1B2cYear(benchmark::State &state)
{
    anxBooks();
    qsizetype n = 0;
    for (auto _ : state) {
        const Anx1Tables::Rows rows = Anx1Tables::B2cLoad(gCompanyDb, kAnxFrom, kAnxTo);
        benchmark::DoNotOptimize(Anx1Tables::B2cTotals(rows));
        n = rows.size();
    }
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_Anx1B2cYear)->Unit(benchmark::kMillisecond);

void BM_Anx1B2bCsv50k(benchmark::State &state)
{
    anxBooks();
    const Anx1Tables::Rows &rows = fiftyThousandRows();
    for (auto _ : state) {
        const QString path = SectionFiles::WriteCsv(QStringLiteral("b2b"), Anx1Tables::B2bCsvHeadings(),
                                                    Anx1Tables::B2bCsvRows(rows));
        // Removing the file in each pass makes the next one write a new file; the deletion is
        // within the time measured.
        QFile::remove(path);
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_Anx1B2bCsv50k)->Unit(benchmark::kMillisecond);

void BM_Anx1B2bWorkbook50k(benchmark::State &state)
{
    anxBooks();
    const Anx1Tables::Rows &rows = fiftyThousandRows();
    for (auto _ : state) {
        // The sheet is built anew in each pass, so turning the 50,000 rows into cells is timed
        // along with the writing.
        SectionFiles::Sheet s{QStringLiteral("b2b"), QStringLiteral("b2b"), QStringLiteral("GSTR-1 (B2B)"),
                              SectionFiles::PeriodText(kAnxFrom, kAnxTo), Anx1Tables::B2bSheetHeadings(),
                              Anx1Tables::B2bSheetRows(rows)};
        // WriteWorkbook returns the path of the file it wrote, which is what gets removed.
        QFile::remove(SectionFiles::WriteWorkbook(s));
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_Anx1B2bWorkbook50k)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core);

}  // namespace anx1_bench
