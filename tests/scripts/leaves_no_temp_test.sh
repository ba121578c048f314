#!/usr/bin/env bash
# A passing run of the given command leaves nothing in the temporary folder
# (a test's own folder, a child's, an input file), but the runtime folder Qt
# makes for itself there.
# Usage: leaves_no_temp_test.sh COMMAND [ARGS...]
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: leaves_no_temp_test.sh COMMAND [ARGS...]" >&2; exit 2; }
temp=$(mktemp -d); trap 'rm -rf "$temp"' EXIT
TMPDIR="$temp" QT_QPA_PLATFORM=offscreen "$@" > "$temp.out" 2>&1
rc=$?
out=$(cat "$temp.out"); rm -f "$temp.out"
[ $rc -eq 0 ] || { echo "FAILED: the run itself failed (exit $rc):"; echo "$out" | tail -30; exit 1; }
# A test filter that no longer names a test passes having run nothing.
if grep -q '^\[==========\] Running 0 tests' <<<"$out"; then
  echo "FAILED: the run ran no test: $*"; exit 1
fi
left=$(find "$temp" -mindepth 1 -maxdepth 1 ! -name 'runtime-*' -printf '%f\n')
if [ -n "$left" ]; then
  echo "FAILED: a passing run left in the temporary folder:"; echo "$left"
  exit 1
fi
echo "leaves no temp test passed: $*"
