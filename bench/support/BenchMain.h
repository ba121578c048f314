#pragma once
// The one main of every benchmark program: a Qt application (windowed ones on
// the offscreen platform unless another is asked for), the facades in test
// mode so no dialog waits for a hand, then the benchmarks.

#include <functional>

enum class BenchApp { Core, Gui };

int RunBenchmarks(int argc, char **argv, BenchApp kind, const std::function<void()> &atEnd = {});
