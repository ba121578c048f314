#!/usr/bin/env bash
# Install what is missing, build, and run every test (offscreen).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/setup.sh"
garnavo_install_packages
garnavo_build "$root" "$root/build"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
ctest --output-on-failure -j "$(nproc)" "$@"
