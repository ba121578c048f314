#pragma once
// GARNAVO_TEST_SHARD=i/n runs the i-th of n shares of the program's test
// suites (every n-th suite from the i-th, counted from 0), so that ctest runs
// the shares of a long program side by side. A suite stays whole in one
// share: the books its fixture makes once serve all its cases. The variable
// goes from the environment at once, so a program a test starts (often this
// one, asked for one case) runs what it is asked; a filter given on the
// command line wins.
void RunOwnShare();
