#pragma once
// The main of every benchmark program: a Qt application (windowed ones on
// the offscreen platform unless another is asked for), the facades in test
// mode so no dialog waits for a hand, then the benchmarks.
//
// A benchmark program hosts the benchmark files of one folder
// (bench/<folder>/*_bench.cpp make the program bench_<folder>). Each file
// says once, at namespace scope, what its benchmarks need of the program:
//   const BenchFile kBenchFile(BenchApp::Gui, [] { gCompanyDb.close(); });
// The program makes a QApplication when any of its files asks for one, and
// after the benchmarks runs every file's end step (release what must go
// before the application does), whether or not its benchmarks were chosen.

#include <functional>
#include <string>
#include <utility>
#include <vector>

enum class BenchApp { Core, Gui };

struct BenchFile {
    explicit BenchFile(BenchApp kind, std::function<void()> atEnd = {});
};

// A second program a benchmark runs beside itself (another counter reading
// or saving the same books): this program started again with
// GARNAVO_BENCH_HELPER naming the helper runs it instead of the benchmarks,
// its return the program's exit status. Declared at namespace scope like
// kBenchFile.
struct BenchHelper {
    BenchHelper(const char *name, std::function<int()> run);
};
// Starts this program again as the named helper, with the variables given
// added to its environment; the helper's process id (0 when it could not
// be started). StopBenchHelper ends it (SIGTERM) and waits for it.
long StartBenchHelper(const char *name, const std::vector<std::pair<std::string, std::string>> &env);
void StopBenchHelper(long pid);

// The shared main of the folder programs (bench/support/main/).
int RunBenchmarkProgram(int argc, char **argv);

// The main of a single-file program (a bench/*_bench.cpp of its own).
int RunBenchmarks(int argc, char **argv, BenchApp kind, const std::function<void()> &atEnd = {});
