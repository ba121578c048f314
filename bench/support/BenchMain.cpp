#include "BenchMain.h"

#include "common/Facades.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The reporter the flags ask for (console, JSON or CSV), which also notes
// each benchmark whose operation was refused (SkipWithError): a program with
// one exits non-zero, so a run or a check that reads only the exit status
// sees a benchmark that measured nothing.
class RefusalWatch : public benchmark::BenchmarkReporter {
public:
    RefusalWatch() : m_inner(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context &context) override { return m_inner->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.error_occurred)
                m_refused.push_back(run.benchmark_name() + ": " + run.error_message);
        m_inner->ReportRuns(runs);
    }
    void Finalize() override { m_inner->Finalize(); }

    const std::vector<std::string> &refused() const { return m_refused; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_inner;
    std::vector<std::string> m_refused;
};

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
    RefusalWatch reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (atEnd)
        atEnd();
    benchmark::Shutdown();
    for (const std::string &refusal : reporter.refused())
        std::cerr << "Refused: " << refusal << '\n';
    return reporter.refused().empty() ? 0 : 1;
}
