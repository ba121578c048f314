#!/usr/bin/env bash
# Install what is missing, build, and start Garnavo on its own data folder
# ($GARNAVO_HOME, else ~/.local/share/garnavo).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/setup.sh"
garnavo_install_packages
garnavo_build "$root" "$root/build"
exec "$root/build/src/app/garnavo" "$@"
