// "All Accounts" with closing balances over 5,000 accounts and about a million
// ledger lines: every balance from one grouped query, stored, and the
// workbook written.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "common/Db.h"
#include "common/globals.h"
#include "masters/AddressBookWorkbook.h"
#include "support/BooksGenerator.h"

namespace account_workbook_bench {

namespace {

// Builds the generated company on the first call and keeps it for the whole run, then times
// reading the account rows with their balances and writing them to one workbook. The timed code
// reads the global gCompanyDb, so the books must be requested first.
struct WorkbookBooks {
    QTemporaryDir dir;
    BooksSummary summary;
};

WorkbookBooks &workbookBooks()
{
    // Built on first use, not at program start, so a run that filters this benchmark out does not
    // pay for the generation.
    static std::unique_ptr<WorkbookBooks> b;
    if (!b) {
        b = std::make_unique<WorkbookBooks>();
        b->summary = OpenGeneratedCompany(b->dir.path(), MillionLinePlan());
    }
    return *b;
}

void BM_ExportAllAccountsWithClosingBalances(benchmark::State &state)
{
    WorkbookBooks &b = workbookBooks();
    const QString path = b.dir.filePath("accounts.xlsx");
    qint64 rows = 0;
    for (auto _ : state) {
        const auto sheet = AddressBookWorkbook::AccountRows(gCompanyDb, true, {}, AddressBookWorkbook::BalanceChoice::Closing);
        // Every pass writes to the same path, so passes after the first find the previous workbook
        // there.
        AddressBookWorkbook::WriteAccountWorkbook(path, sheet);
        rows = sheet.size();
    }
    state.counters["accounts"] = static_cast<double>(rows);
    state.counters["ledger_lines"] = static_cast<double>(b.summary.ledgerLines);
}
BENCHMARK(BM_ExportAllAccountsWithClosingBalances)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core, [] { gCompanyDb.close(); });

}  // namespace account_workbook_bench
