#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: install what is missing, then configure
# and build. Sourced, not run.
set -euo pipefail

# Real package names only, as dpkg reports them installed: a name apt
# resolves to another package (a virtual or transitional name) is never
# reported installed, so every start would run apt-get again
# (scripts/check-packages.sh refuses such a name).
GARNAVO_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache lld
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
  libgl-dev libsqlite3-dev sqlite3
  libcurl4-openssl-dev libxlsxwriter-dev libzip-dev libqrencode-dev
  libarchive-dev libsodium-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
)

# The packages of the list that dpkg does not report installed, one a line.
garnavo_missing_packages() {
  local p
  for p in "${GARNAVO_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}

# Installs the missing packages: on a machine that has them all, nothing is
# asked of apt-get (no network, no root).
garnavo_install_packages() {
  local missing=()
  mapfile -t missing < <(garnavo_missing_packages)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# One build folder serves run.sh and test.sh: light optimisation and line
# tables only, which keeps a clean build cheap (scripts/build-cost.sh) while
# the tests and benchmarks still run optimised code.
GARNAVO_OPT_FLAGS="-O1 -g1 -DNDEBUG"

# One compile job per core for every build these scripts start: ninja's
# default of cores + 2 makes each step wait on the others, so a clean build
# finishes later and costs more. A caller's own setting still wins.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

garnavo_configure() {
  local root="$1" build="$2"
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/garnavo-ccache}"
  export CCACHE_BASEDIR="$root"
  export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
  # The build folder is not part of what a compile is known by: the build
  # makes line tables (-g1), for which ccache would otherwise key every
  # compile on the folder it ran in, so a fresh clone or a second work tree
  # compiled everything again. (The line tables of a compile taken from the
  # cache name the folder of the build that made it.)
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
  if [ ! -f "$build/build.ninja" ] ||
     ! grep -qxF "CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=$GARNAVO_OPT_FLAGS" "$build/CMakeCache.txt"; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$GARNAVO_OPT_FLAGS" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$GARNAVO_OPT_FLAGS"
  fi
}

garnavo_build() {
  local root="$1" build="$2"
  garnavo_configure "$root" "$build"
  cmake --build "$build"
}
