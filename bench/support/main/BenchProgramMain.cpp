// The main of the folder benchmark programs, kept in a library of its own so
// a single-file program with a main of its own never meets it.
#include "support/BenchMain.h"

int main(int argc, char **argv)
{
    return RunBenchmarkProgram(argc, argv);
}
