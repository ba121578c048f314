#pragma once
// GARNAVO_TEST_SHARD=i/n runs the i-th of n shares of the program's tests
// (every n-th piece from the i-th, counted from 0), so that ctest runs the
// shares of a long program side by side. A piece is a suite of plain tests,
// kept whole in one share (the books its fixture makes serve all its
// cases), or one case of a suite over a table of values, whose cases stand
// alone (a sweep over every window is dealt out case by case). The variable
// goes from the environment at once, so a program a test starts (often this
// one, asked for one case) runs what it is asked; a filter given on the
// command line wins.
void RunOwnShare();
