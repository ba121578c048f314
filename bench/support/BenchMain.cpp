/*
 * Runs a benchmark program, or one of its named helpers, inside a Qt application. Statics in the
 * benchmark files register their needs and helpers before main; RunBenchmarkProgram then hands the
 * collected kind and end steps to RunBenchmarks. A helper is this same executable started again
 * with an environment variable set, which RunBenchmarks checks before it looks at any benchmark.
 */
#include "BenchMain.h"

#include "common/Facades.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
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
        // Refusals are copied out before the runs go on to the inner reporter, as the exit status
        // is decided after all reporting is over.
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

std::map<std::string, std::function<int()>> &benchHelpers()
{
    // Function-local for the same reason as the files above: helpers also register from statics,
    // in no fixed order between files.
    static std::map<std::string, std::function<int()>> helpers;
    return helpers;
}

}  // namespace

BenchHelper::BenchHelper(const char *name, std::function<int()> run)
{
    benchHelpers()[name] = std::move(run);
}

long StartBenchHelper(const char *name, const std::vector<std::pair<std::string, std::string>> &env)
{
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const pid_t pid = ::fork();
    // Only the child changes its environment, so the benchmark's own stays as it was. If exec
    // fails, _exit ends the child without running the exit handlers it inherited from the parent.
    if (pid == 0) {
        // The helper ends with the benchmark, however that ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::setenv("GARNAVO_BENCH_HELPER", name, 1);
        for (const auto &[key, value] : env)
            ::setenv(key.c_str(), value.c_str(), 1);
        ::execl(self.c_str(), self.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    return pid > 0 ? long(pid) : 0;
}

void StopBenchHelper(long pid)
{
    // This guard matters because kill treats 0 as the whole process group and -1 as every process
    // it may signal.
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    int status = 0;
    ::waitpid(pid_t(pid), &status, 0);
}

BenchFile::BenchFile(BenchApp kind, std::function<void()> atEnd)
{
    BenchFiles &files = benchFiles();
    // Gui wins whatever the order of registration: a Core file leaves the kind alone, so it can't
    // undo an earlier Gui request.
    if (kind == BenchApp::Gui)
        files.kind = BenchApp::Gui;
    if (atEnd)
        files.atEnd.push_back(std::move(atEnd));
}

int RunBenchmarkProgram(int argc, char **argv)
{
    const BenchFiles &files = benchFiles();
    return RunBenchmarks(argc, argv, files.kind, [&files] {
        // End steps run in reverse order of registration, as destructors would.
        for (auto it = files.atEnd.rbegin(); it != files.atEnd.rend(); ++it)
            (*it)();
    });
}

int RunBenchmarks(int argc, char **argv, BenchApp kind, const std::function<void()> &atEnd)
{
    std::unique_ptr<QCoreApplication> app;
    if (kind == BenchApp::Gui) {
        // The platform must be set before QApplication is made, since it is chosen there.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    Facades::setTestMode(true);
    // Checked after the application and test mode are set up, so a helper has both, and before the
    // benchmark library starts, so a helper runs no benchmarks. An unknown name returns 2.
    const QByteArray helper = qgetenv("GARNAVO_BENCH_HELPER");
    if (!helper.isEmpty()) {
        const auto it = benchHelpers().find(helper.toStdString());
        if (it == benchHelpers().end()) {
            std::cerr << "No helper " << helper.constData() << '\n';
            return 2;
        }
        return it->second();
    }
    // The flags must be parsed before the reporter is made, because its constructor picks the
    // output format from them.
    benchmark::Initialize(&argc, argv);
    RefusalWatch reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The application still exists here, so end steps can release what depends on it.
    if (atEnd)
        atEnd();
    benchmark::Shutdown();
    for (const std::string &refusal : reporter.refused())
        std::cerr << "Refused: " << refusal << '\n';
    return reporter.refused().empty() ? 0 : 1;
}
