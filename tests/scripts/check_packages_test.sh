#!/usr/bin/env bash
# The package check of test.sh, on made-up configure caches: a package folder
# or pkg-config library owned by a package outside the install list's
# dependency closure is named; one inside it, or owned by no package, passes;
# a name of the list that dpkg never reports installed is named.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$root/scripts/check-packages.sh"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

opengl_dir=$(dirname "$(dpkg -L libqt6opengl6-dev | grep -m1 '/cmake/Qt6OpenGL/.*\.cmake$')")
sodium_lib=$(dpkg -L libsodium-dev | grep -m1 '/libsodium\.so$')
mkdir -p "$work/build" "$work/unowned"
echo '# made by hand' > "$work/unowned/UnownedConfig.cmake"
cat > "$work/build/CMakeCache.txt" <<CACHE
Qt6OpenGL_DIR:PATH=$opengl_dir
Unowned_DIR:PATH=$work/unowned
pkgcfg_lib_SODIUM_sodium:FILEPATH=$sodium_lib
CACHE

out=$("$check" "$work/build" "$root/scripts/setup.sh"); rc=$?
[ $rc -eq 0 ] || fail "the full install list was refused: $out"

sed 's/ libqt6opengl6-dev//; s/ libsodium-dev//' "$root/scripts/setup.sh" > "$work/setup.sh"
out=$("$check" "$work/build" "$work/setup.sh"); rc=$?
[ $rc -eq 1 ] || fail "a list without libqt6opengl6-dev and libsodium-dev passed (exit $rc)"
grep -q 'libqt6opengl6-dev' <<<"$out" || fail "the message does not name libqt6opengl6-dev: $out"
grep -q 'libsodium-dev' <<<"$out" || fail "the message does not name libsodium-dev: $out"

# A name apt resolves to another package is never reported installed by
# dpkg, so every start would run apt-get again: refused, with the real name.
sed 's/ qt6-svg-dev/ libqt6svg6-dev/' "$root/scripts/setup.sh" > "$work/setup.sh"
out=$("$check" "$work/build" "$work/setup.sh"); rc=$?
[ $rc -eq 1 ] || fail "a list naming libqt6svg6-dev passed (exit $rc)"
grep -q 'libqt6svg6-dev (use qt6-svg-dev)' <<<"$out" || fail "the message does not name the real package: $out"

[ $failures -eq 0 ] || exit 1
echo "package check test passed"
