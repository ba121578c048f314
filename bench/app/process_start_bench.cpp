// What a start of the program costs as a whole process: the libraries
// loaded and bound, start-up, and the first window on the screen.
//   BM_ProcessStart     a process that opens a company file and leaves
//   BM_ColdStart/Laid   the program to its first window on a laid-out folder
//   BM_ColdStart/Fresh  the same on a new, empty program folder
//   BM_BareQt/...       a bare Qt MDI program with SQLite on the same folders,
//                       the yardstick the cold start is compared with
// Each time is the child's wall time; the counter cpu_ms is its CPU time
// (user and system). GARNAVO_BENCH_OTHER_BUILD=<build folder> adds the same
// benchmarks of another build's programs (named .../other), for a side by
// side run; --benchmark_enable_random_interleaving mixes their runs.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern char **environ;

namespace process_start_bench {

namespace {

struct Build {
    std::string label;
    std::string program;
    std::string probe;
};

std::vector<Build> builds()
{
    std::vector<Build> out{{"this", GARNAVO_BENCH_PROGRAM, GARNAVO_BENCH_START_PROBE}};
    const QByteArray other = qgetenv("GARNAVO_BENCH_OTHER_BUILD");
    if (!other.isEmpty())
        out.push_back({"other", (other + "/src/app/garnavo").toStdString(),
                       (other + "/bench/garnavo_start_probe").toStdString()});
    return out;
}

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    int status = -1;
};

// Runs the program with the given extra environment and waits for it.
Run spawnAndWait(const std::vector<std::string> &argv, const std::vector<std::string> &env)
{
    std::vector<std::string> envStore;
    for (char **e = environ; *e; ++e) {
        const std::string kv = *e;
        bool replaced = false;
        for (const std::string &x : env)
            if (kv.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0)
                replaced = true;
        if (!replaced)
            envStore.push_back(kv);
    }
    for (const std::string &x : env)
        envStore.push_back(x);
    std::vector<char *> envp, args;
    for (std::string &s : envStore)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStore = argv;
    for (std::string &s : argStore)
        args.push_back(s.data());
    args.push_back(nullptr);

    Run r;
    QElapsedTimer t;
    t.start();
    // The child's chatter (Qt's platform notes) would bury the results.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &quiet, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return r;
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    r.wallMs = t.nsecsElapsed() / 1e6;
    r.cpuMs = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
    r.status = status;
    return r;
}

std::vector<std::string> childEnv(const QString &home)
{
    return {"QT_QPA_PLATFORM=offscreen", "GARNAVO_QUIT_WHEN_SHOWN=1", "GARNAVO_HOME=" + home.toStdString()};
}

void report(benchmark::State &state, const Run &r, double &cpuTotal)
{
    if (r.status != 0) {
        state.SkipWithError("the program did not end cleanly");
        return;
    }
    state.SetIterationTime(r.wallMs / 1e3);
    cpuTotal += r.cpuMs;
}

// A program folder laid out by a first start of the program itself.
QString laidOutFolder(const Build &b)
{
    static std::map<std::string, std::unique_ptr<QTemporaryDir>> folders;
    auto &dir = folders[b.program];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        spawnAndWait({b.program}, childEnv(dir->path()));
    }
    return dir->path();
}

void ProcessStart(benchmark::State &state, Build b)
{
    const QString company = laidOutFolder(b) + QStringLiteral("/DB/Razidudiru12_Backup.mdb");
    double cpu = 0;
    for (auto _ : state)
        report(state, spawnAndWait({b.probe, company.toStdString()}, {}), cpu);
    state.counters["cpu_ms"] = cpu / std::max<benchmark::IterationCount>(1, state.iterations());
}

void ColdStart(benchmark::State &state, Build b, bool fresh)
{
    double cpu = 0;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            QTemporaryDir home;
            state.ResumeTiming();
            report(state, spawnAndWait({b.program}, childEnv(home.path())), cpu);
            state.PauseTiming();
            home.remove();
            state.ResumeTiming();
        } else {
            report(state, spawnAndWait({b.program}, childEnv(laidOutFolder(b))), cpu);
        }
    }
    state.counters["cpu_ms"] = cpu / std::max<benchmark::IterationCount>(1, state.iterations());
}

void BareQt(benchmark::State &state, bool fresh)
{
    QTemporaryDir laid;
    spawnAndWait({GARNAVO_BENCH_BARE_QT, laid.path().toStdString()}, childEnv(laid.path()));
    double cpu = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        const QString folder = fresh ? home.path() : laid.path();
        report(state, spawnAndWait({GARNAVO_BENCH_BARE_QT, folder.toStdString()}, childEnv(folder)), cpu);
    }
    state.counters["cpu_ms"] = cpu / std::max<benchmark::IterationCount>(1, state.iterations());
}

const bool registered = [] {
    for (const Build &b : builds()) {
        benchmark::RegisterBenchmark(("BM_ProcessStart/" + b.label).c_str(), ProcessStart, b)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
        benchmark::RegisterBenchmark(("BM_ColdStart/Laid/" + b.label).c_str(), ColdStart, b, false)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
        benchmark::RegisterBenchmark(("BM_ColdStart/Fresh/" + b.label).c_str(), ColdStart, b, true)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
    }
    benchmark::RegisterBenchmark("BM_BareQt/Laid", BareQt, false)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
    benchmark::RegisterBenchmark("BM_BareQt/Fresh", BareQt, true)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
    return true;
}();

}  // namespace

const BenchFile kBenchFile(BenchApp::Core);

}  // namespace process_start_bench
