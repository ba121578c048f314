// The company list on a data folder of 50 companies with three years each
// (150 company files): the window shown with every file read and listed,
// and a key typed in its search (the rows found at the reload are filtered;
// no company file is opened again).
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <memory>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/CompanyListCache.h"
#include "company/frmCompanyList.h"
#include "company/modCompanyScan.h"
#include "ui/grid/LynxGrid.h"

namespace company_list_bench {

namespace {

constexpr int kCompanies = 50;
constexpr int kYears = 3;

// A laid-out program folder whose data folder holds the company files.
struct DataFolder {
    QTemporaryDir dir;
    DataFolder()
    {
        qputenv("GARNAVO_HOME", dir.path().toUtf8());
        Settings::reset();
        ProgramFolder::EnsureLayout();
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")));
        const QString templ = ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb"));
        int number = 0;
        for (int c = 1; c <= kCompanies; ++c) {
            for (int y = 0; y < kYears; ++y) {
                const QString folder = ProgramFolder::path(QStringLiteral("Data/Data %1").arg(++number));
                QDir().mkpath(folder);
                const QString file = folder + QStringLiteral("/Razidudiru12.mdb");
                QFile::copy(templ, file);
                QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
                Db db(QStringLiteral("bench-company"));
                db.open(file);
                db.exec(QStringLiteral("DELETE FROM Company"));
                db.exec(QStringLiteral("INSERT INTO Company (CompanyName, City, DutyType, SubName, EnableSED, Stockist) "
                                       "VALUES (?, 'Surat', '24ABCDE1234F1Z5', '24', 'Gujarat', 'SBI Ring Road')"),
                        {QStringLiteral("%1 Tailors No. %2").arg(QChar(u'A' + c % 26)).arg(c)});
                db.exec(QStringLiteral("UPDATE FinancialYear SET StartDate = ?, EndDate = ?"),
                        {QStringLiteral("%1-04-01").arg(2022 + y), QStringLiteral("%1-03-31").arg(2023 + y)});
                db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            }
        }
    }
    ~DataFolder()
    {
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gCatalogDb.close();
    }
};

// Made at the first benchmark and removed by main while the application
// (and the window registry) still exists.
std::unique_ptr<DataFolder> g_folder;

DataFolder &folder()
{
    if (!g_folder)
        g_folder = std::make_unique<DataFolder>();
    return *g_folder;
}

// The list shown: built, the data path walked, every file read, the rows
// listed and painted.
void ShowCompanyList(benchmark::State &state)
{
    folder();
    for (auto _ : state) {
        auto *w = Windows::Show<frmCompanyList>();
        w->ScanPending();
        w->Lv1->repaint();
        if (w->Lv1->Rows() != kCompanies * kYears)
            state.SkipWithError("not every company was listed");
        state.PauseTiming();
        Windows::Close(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["files"] = kCompanies * kYears;
}
BENCHMARK(ShowCompanyList)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The files alone: the walk and each company file's rows, read or (for a
// file unchanged since it was read) kept from the list's cache.
void ReadEveryCompanyFile(benchmark::State &state)
{
    folder();
    for (auto _ : state) {
        const auto rows = CompanyScan::ScanDataFolder(ProgramFolder::path(QStringLiteral("Data")));
        if (rows.size() != kCompanies * kYears)
            state.SkipWithError("not every company was read");
    }
}
BENCHMARK(ReadEveryCompanyFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same with no cache: every company file opened and read, and its rows
// kept, as at the first start of a program folder.
void ReadEveryCompanyFileUncached(benchmark::State &state)
{
    folder();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(CompanyListCache::FilePath());
        QFile::remove(CompanyListCache::FilePath() + QStringLiteral("-wal"));
        QFile::remove(CompanyListCache::FilePath() + QStringLiteral("-shm"));
        state.ResumeTiming();
        const auto rows = CompanyScan::ScanDataFolder(ProgramFolder::path(QStringLiteral("Data")));
        if (rows.size() != kCompanies * kYears)
            state.SkipWithError("not every company was read");
    }
}
BENCHMARK(ReadEveryCompanyFileUncached)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One key typed into the list's search and the list repainted; letters and
// Backspace alternate, so every key changes what is listed.
void TypeInSearch(benchmark::State &state)
{
    folder();
    auto *w = Windows::Show<frmCompanyList>();
    w->ScanPending();
    bool letter = true;
    for (auto _ : state) {
        w->TypeSearch(letter ? QStringLiteral("a") : QStringLiteral("\b"));
        w->Lv1->repaint();
        letter = !letter;
    }
    Windows::Close(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(TypeInSearch)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui, [] { g_folder.reset(); });

}  // namespace company_list_bench
