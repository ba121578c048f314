// The change of financial year on a year of 100,000 vouchers made by the
// books generator: the new year's file built from the template, the masters
// copied, the closing balances of both books, the stock of every batch, the
// open bills and the serials carried, and the new year registered.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/globals.h"
#include "company/modYearChange.h"
#include "support/BooksGenerator.h"

namespace company_yearchange_bench {

namespace {

void ChangeYearOf100kVouchers(benchmark::State &state)
{
    QTemporaryDir dir;
    qputenv("GARNAVO_HOME", dir.path().toUtf8());
    Settings::reset();
    ProgramFolder::EnsureLayout();
    gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")));
    const QString oldFolder = ProgramFolder::path(QStringLiteral("Data/Data 1"));
    QDir().mkpath(oldFolder);
    const QString oldFile = oldFolder + QStringLiteral("/Razidudiru12.mdb");
    QFile::copy(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")), oldFile);
    QFile::setPermissions(oldFile, QFile::ReadOwner | QFile::WriteOwner);
    BooksSummary made;
    {
        Db db(QStringLiteral("bench-books"));
        db.open(oldFile);
        db.exec(QStringLiteral("DELETE FROM Company"));
        db.exec(QStringLiteral("INSERT INTO Company (CompanyName, City) VALUES ('Year End Tailors', 'Surat')"));
        db.exec(QStringLiteral("UPDATE FinancialYear SET StartDate = '2025-04-01', EndDate = '2026-03-31'"));
        db.exec(QStringLiteral("UPDATE Options SET ItemValuationPrice = 'Average Purchase Price'"));
        BooksPlan plan;
        plan.vouchers = state.range(0);
        plan.parties = 500;
        plan.items = 300;
        made = GenerateBooks(db, plan);
        db.exec(QStringLiteral("ANALYZE"));
        db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    YearChange::Request request;
    request.oldFolder = oldFolder;
    request.dataPathText = QStringLiteral("Data");
    request.newStart = QDate(2026, 4, 1);
    request.newEnd = QDate(2027, 3, 31);
    request.oldLastDate = QDate(2026, 3, 31);
    for (auto _ : state) {
        const YearChange::Result r = YearChange::ChangeFinancialYear(request);
        state.PauseTiming();
        QDir(r.folder).removeRecursively();
        gCatalogDb.exec(QStringLiteral("DELETE FROM Company WHERE CompanyID = ?"), {r.companyId});
        state.ResumeTiming();
    }
    state.counters["vouchers"] = double(made.vouchers);
    state.counters["ledger_lines"] = double(made.ledgerLines);
    state.counters["inventory_lines"] = double(made.inventoryLines);
    // Nothing may have been reported along the way (a batch that could not be valued, say).
    state.counters["messages"] = double(MsgBox::History().size());
    gCatalogDb.close();
}
BENCHMARK(ChangeYearOf100kVouchers)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core);

}  // namespace company_yearchange_bench
