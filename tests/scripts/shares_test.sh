#!/usr/bin/env bash
# The shares of a test program run as ctest entries side by side
# (GARNAVO_TEST_SHARD=i/n) together run each of its tests exactly once.
# A share that runs no test fails too: its ctest entry would pass having
# checked nothing.
# Usage: shares_test.sh PROGRAM N
set -uo pipefail
program="${1:?usage: shares_test.sh PROGRAM N}"
n="${2:?usage: shares_test.sh PROGRAM N}"
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

# Full names (Suite.Test) of what the program lists.
names() {
  awk '/^[^ ]/ { sub(/  *#.*/, ""); suite = $0; next }
       /^  [^ ]/ { sub(/^  /, ""); sub(/  *#.*/, ""); print suite $0 }'
}

"$program" --gtest_list_tests | names | sort > "$work/all" || { echo "FAILED: $program lists no tests"; exit 1; }
[ -s "$work/all" ] || { echo "FAILED: $program lists no tests"; exit 1; }
: > "$work/shares"
failures=0
for ((i = 0; i < n; i++)); do
  GARNAVO_TEST_SHARD="$i/$n" "$program" --gtest_list_tests | names > "$work/share$i"
  if [ ! -s "$work/share$i" ]; then
    echo "FAILED: share $i/$n runs no test (fewer pieces than shares)"; failures=1
  fi
  cat "$work/share$i" >> "$work/shares"
done
sort "$work/shares" > "$work/sorted"
twice=$(uniq -d "$work/sorted")
if [ -n "$twice" ]; then
  echo "FAILED: tests run by more than one share:"; echo "$twice" | head -20; failures=1
fi
missed=$(comm -23 "$work/all" <(sort -u "$work/sorted"))
if [ -n "$missed" ]; then
  echo "FAILED: tests no share runs:"; echo "$missed" | head -20; failures=1
fi
[ $failures -eq 0 ] || exit 1
echo "shares test passed: $(wc -l < "$work/all") tests of $(basename "$program") in $n shares, each once"
