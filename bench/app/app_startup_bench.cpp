// Cold start of the program to the company list: the program folder's
// databases opened, the report-design and DBInfo files checked, the main
// window built and the company list shown with its companies read from disk.
// On an empty program folder and on one holding 20 companies.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include "app/MDIForm1.h"
#include "app/StartUp.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"

namespace app_startup_bench {

namespace {

void closeAll()
{
    Windows::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (Db *db : {&gCatalogDb, &gPackageDb, &gLabelDb, &gSmsDb, &gReportDesignDb, &gWhatsAppDb, &gDbInfoDb})
        db->close();
}

// A laid-out program folder with the updater and n companies.
std::unique_ptr<QTemporaryDir> makeFolder(int companies)
{
    auto dir = std::make_unique<QTemporaryDir>();
    qputenv("GARNAVO_HOME", dir->path().toUtf8());
    Settings::reset();
    ProgramFolder::EnsureLayout();
    QFile updater(ProgramFolder::path("AutoUp.exe"));
    updater.open(QIODevice::WriteOnly);
    updater.write("#!/bin/sh\n");
    updater.close();
    for (int i = 1; i <= companies; ++i) {
        const QString folder = ProgramFolder::path(QStringLiteral("Data/Data %1").arg(i));
        ProgramFolder::MakeOwnerOnlyDir(folder);
        QFile::copy(ProgramFolder::path("DB/Razidudiru12_Backup.mdb"), folder + "/Razidudiru12.mdb");
        Db c(QStringLiteral("bench-company"));
        c.open(folder + "/Razidudiru12.mdb");
        c.exec("DELETE FROM Company");
        c.exec("INSERT INTO Company (CompanyName, City) VALUES (?, 'Surat')", {QStringLiteral("Tailors No. %1").arg(i)});
        c.close();
    }
    return dir;
}

void ColdStartToCompanyList(benchmark::State &state)
{
    const int companies = static_cast<int>(state.range(0));
    auto dir = makeFolder(companies);
    for (auto _ : state) {
        StartUp::Main();
        MDIForm1 main;
        main.show();
        if (Windows::IsRegistered("frmCompanyList"))
            Windows::Show("frmCompanyList");
        // The list fills on its first timer tick.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
    }
    state.counters["companies"] = companies;
}
BENCHMARK(ColdStartToCompanyList)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

const BenchFile kBenchFile(BenchApp::Gui);

}  // namespace app_startup_bench
