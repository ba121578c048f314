#include "BenchMain.h"

#include "common/Facades.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct BenchFiles {
    BenchApp kind = BenchApp::Core;
    std::vector<std::function<void()>> atEnd;
};

// Filled by the files' statics before main; a function-local static so it
// exists whichever file's static comes first.
BenchFiles &benchFiles()
{
    static BenchFiles files;
    return files;
}

}  // namespace

BenchFile::BenchFile(BenchApp kind, std::function<void()> atEnd)
{
    BenchFiles &files = benchFiles();
    if (kind == BenchApp::Gui)
        files.kind = BenchApp::Gui;
    if (atEnd)
        files.atEnd.push_back(std::move(atEnd));
}

int RunBenchmarkProgram(int argc, char **argv)
{
    const BenchFiles &files = benchFiles();
    return RunBenchmarks(argc, argv, files.kind, [&files] {
        for (auto it = files.atEnd.rbegin(); it != files.atEnd.rend(); ++it)
            (*it)();
    });
}

int RunBenchmarks(int argc, char **argv, BenchApp kind, const std::function<void()> &atEnd)
{
    std::unique_ptr<QCoreApplication> app;
    if (kind == BenchApp::Gui) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    Facades::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (atEnd)
        atEnd();
    benchmark::Shutdown();
    return 0;
}
