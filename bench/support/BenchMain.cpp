#include "BenchMain.h"

#include "common/Facades.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <memory>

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
