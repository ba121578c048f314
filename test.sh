#!/usr/bin/env bash
# Install what is missing, build, and run every test (offscreen).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/setup.sh"
garnavo_install_packages
garnavo_configure "$root" "$root/build"
# A fresh machine must get every package this build found.
"$root/scripts/check-packages.sh" "$root/build"
cmake --build "$root/build"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
status=0
ctest --output-on-failure -j "$(nproc)" "$@" || status=$?
"$root/scripts/build-cost.sh" "$root/build" || true
exit $status
