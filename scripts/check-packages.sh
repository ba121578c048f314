#!/usr/bin/env bash
# Does the install list of scripts/setup.sh bring in, through Depends and
# Pre-Depends alone (a fresh machine installs without Recommends), every Debian
# package that owns something the configured build found: the CMake package
# folders (*_DIR) and the libraries of the pkg-config modules? (Libraries that
# CMake's own find modules look for are optional extras, such as EGL: left out.)
# Usage: scripts/check-packages.sh BUILD_DIR [SETUP_SCRIPT]
# Exits 1 and names the packages to add when one is missing.
set -uo pipefail
build="${1:?usage: check-packages.sh BUILD_DIR [SETUP_SCRIPT]}"
setup="${2:-$(cd "$(dirname "$0")" && pwd)/setup.sh}"
cache="$build/CMakeCache.txt"
[ -f "$cache" ] || { echo "package check: no $cache (configure first)" >&2; exit 2; }

list=$(sed -n '/^GARNAVO_PACKAGES=(/,/^)/p' "$setup" | sed '1d;$d' | sed 's/#.*//' | tr -s ' \t\n' '\n' | grep -v '^$')
[ -n "$list" ] || { echo "package check: no install list in $setup" >&2; exit 2; }

# Every name must be a package dpkg reports installed once the list is
# installed: a name apt resolves to another package (libqt6svg6-dev for
# qt6-svg-dev) never is, and each start would run apt-get again for it.
# The names are asked the way the start asks them (garnavo_missing_packages).
(source "$setup" && declare -F garnavo_missing_packages >/dev/null) ||
  { echo "package check: $setup has no garnavo_missing_packages" >&2; exit 2; }
# Every installed package with what it provides, read once.
provides=$(dpkg-query -W -f='${Package} ${Provides}\n' 2>/dev/null)
# The installed package that provides a name, or nothing.
provider() {
  awk -v n="$1" '{for (i = 2; i <= NF; i++) {x = $i; sub(/[(,].*/, "", x); if (x == n) {print $1; exit}}}' <<<"$provides"
}
unreal=$( (source "$setup" && garnavo_missing_packages) | while read -r p; do
  real=$(provider "$p")
  echo "$p${real:+ (use $real)}"
done)
if [ -n "$unreal" ]; then
  echo "package check FAILED: the install list names packages dpkg does not report installed, so every start runs apt-get:"
  echo "$unreal" | sed 's/^/  /'
  echo "Name the real packages in GARNAVO_PACKAGES in scripts/setup.sh (or install the ones missing here)."
  exit 1
fi

# A virtual name in the list stands for the installed package providing it.
names=""
for p in $list; do
  names="$names $p"
  real=$(provider "$p")
  [ -n "$real" ] && names="$names $real"
done
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
            --no-replaces --no-enhances $names 2>/dev/null | grep -v '^ ' | sed 's/:.*//' | sort -u)

# What the build found, as files a package owns.
found=()
while IFS= read -r dir; do
  f=$(ls "$dir"/*.cmake 2>/dev/null | head -1)
  [ -n "$f" ] && found+=("$f")
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=/' "$cache" | sed 's/^[^=]*=//' | sort -u)
while IFS= read -r f; do
  [ -e "$f" ] && found+=("$f")
done < <(grep -E '^pkgcfg_lib_[A-Za-z0-9_]+:FILEPATH=/' "$cache" | sed 's/^[^=]*=//' | sort -u)

# The owner of each file, asked of dpkg at once ("package[:arch][, other]:
# path" a line); a file no package owns (built or installed by hand) has no
# line.
owners=""
[ ${#found[@]} -gt 0 ] && owners=$(dpkg -S "${found[@]}" 2>/dev/null)
missing=""
for f in "${found[@]}"; do
  pkg=$(awk -v f="$f" '{ i = index($0, ": "); if (i && substr($0, i + 2) == f) { print substr($0, 1, i - 1); exit } }' \
          <<<"$owners" | sed 's/:.*//; s/,.*//')
  [ -n "$pkg" ] || continue
  if ! grep -qx "$pkg" <<<"$closure"; then
    case " $missing " in *" $pkg "*) ;; *) missing="$missing $pkg";; esac
  fi
done
if [ -n "$missing" ]; then
  echo "package check FAILED: the build uses files of packages the install list does not bring in:$missing"
  echo "Add them to GARNAVO_PACKAGES in scripts/setup.sh (a fresh machine installs without Recommends)."
  exit 1
fi
echo "package check: every package the build found is brought in by the install list"
