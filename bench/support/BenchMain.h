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

enum class BenchApp { Core, Gui };

struct BenchFile {
    explicit BenchFile(BenchApp kind, std::function<void()> atEnd = {});
};

// The shared main of the folder programs (bench/support/main/).
int RunBenchmarkProgram(int argc, char **argv);

// The main of a single-file program (a bench/*_bench.cpp of its own).
int RunBenchmarks(int argc, char **argv, BenchApp kind, const std::function<void()> &atEnd = {});
