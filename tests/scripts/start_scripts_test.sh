#!/usr/bin/env bash
# The start scripts' install step, with apt-get, sudo and the build tools
# replaced by stubs that record their calls: on this machine, where every
# package of the list is installed, ./run.sh and ./test.sh go on to start the
# program or the tests without asking apt-get (or sudo) anything; on a fresh
# machine (dpkg reports nothing installed) one start installs the whole list,
# through sudo for a user who is not root.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# A copy of the scripts with a build folder already configured, whose
# "program" only says it started.
tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/build/src/app"
cp "$root/run.sh" "$root/test.sh" "$tree/"
cp "$root/scripts/setup.sh" "$root/scripts/check-packages.sh" "$tree/scripts/"
printf '#!/usr/bin/env bash\necho "build cost: stub"\n' > "$tree/scripts/build-cost.sh"
printf '#!/usr/bin/env bash\necho "garnavo started $*"\n' > "$tree/build/src/app/garnavo"
flags=$(sed -n 's/^GARNAVO_OPT_FLAGS="\(.*\)"$/\1/p' "$root/scripts/setup.sh")
[ -n "$flags" ] || fail "no GARNAVO_OPT_FLAGS in scripts/setup.sh"
echo "CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=$flags" > "$tree/build/CMakeCache.txt"
touch "$tree/build/build.ninja"
chmod +x "$tree/scripts/build-cost.sh" "$tree/build/src/app/garnavo"

# Stubs: each records its name and arguments.
stubs="$work/stubs"; calls="$work/calls"
mkdir -p "$stubs"
for tool in apt-get sudo cmake ctest; do
  printf '#!/usr/bin/env bash\necho "%s $*" >> "%s"\n' "$tool" "$calls" > "$stubs/$tool"
done
# sudo runs what it is given, after recording it.
printf '#!/usr/bin/env bash\necho "sudo $*" >> "%s"\n"$@"\n' "$calls" > "$stubs/sudo"
chmod +x "$stubs"/*

run() {  # run SCRIPT [extra PATH first]: output of the script, calls recorded anew
  : > "$calls"
  PATH="${2:+$2:}$stubs:$PATH" CMAKE_BUILD_PARALLEL_LEVEL=1 "$tree/$1" 2>&1
}

# An installed machine (this one): no apt-get, no sudo, the program starts.
out=$(run run.sh); rc=$?
[ $rc -eq 0 ] || fail "run.sh failed on an installed machine (exit $rc): $out"
grep -q '^garnavo started' <<<"$out" || fail "run.sh did not start the program: $out"
grep -qE '^(apt-get|sudo) ' "$calls" && fail "run.sh called apt-get on an installed machine: $(cat "$calls")"
grep -q '^cmake --build' "$calls" || fail "run.sh did not build: $(cat "$calls")"
grep -q 'Installing' <<<"$out" && fail "run.sh said it installs on an installed machine: $out"

out=$(run test.sh); rc=$?
[ $rc -eq 0 ] || fail "test.sh failed on an installed machine (exit $rc): $out"
grep -qE '^(apt-get|sudo) ' "$calls" && fail "test.sh called apt-get on an installed machine: $(cat "$calls")"
grep -q '^ctest' "$calls" || fail "test.sh did not run the tests: $(cat "$calls")"

# A fresh machine, for a user who is not root: dpkg knows no package.
fresh="$work/fresh"
mkdir -p "$fresh"
printf '#!/usr/bin/env bash\nexit 1\n' > "$fresh/dpkg-query"
printf '#!/usr/bin/env bash\n[ "${1:-}" = "-u" ] && { echo 1000; exit 0; }\nexec /usr/bin/id "$@"\n' > "$fresh/id"
chmod +x "$fresh"/*
out=$(run run.sh "$fresh"); rc=$?
[ $rc -eq 0 ] || fail "run.sh failed on a fresh machine (exit $rc): $out"
grep -q '^garnavo started' <<<"$out" || fail "run.sh did not start the program after installing: $out"
list=$(sed -n '/^GARNAVO_PACKAGES=(/,/^)/p' "$root/scripts/setup.sh" | sed '1d;$d' | sed 's/#.*//' | tr -s ' \t\n' ' ' | sed 's/^ *//; s/ *$//')
grep -qx 'sudo apt-get update -qq' "$calls" || fail "no apt-get update through sudo: $(cat "$calls")"
grep -qxF "sudo apt-get install -y -qq --no-install-recommends $list" "$calls" ||
  fail "the whole list was not installed through sudo: $(cat "$calls")"
[ "$(grep -c '^apt-get install' "$calls")" -eq 1 ] || fail "not one install: $(cat "$calls")"

[ $failures -eq 0 ] || exit 1
echo "start scripts test passed"
