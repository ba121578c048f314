#!/usr/bin/env bash
# The digests of every report layout as an earlier release shipped it, one
# "<sha256 hex>  <file name>" a line, sorted: each version of each src/**/*.rpt
# the history holds except the one the work tree ships now. The program keeps
# them (src/printing/EarlierLayouts.sha256) to tell a layout it laid out and
# nobody edited, which an update replaces, from one a shop changed, which it
# keeps. After changing a shipped layout:
#   scripts/earlier-layouts.sh > src/printing/EarlierLayouts.sha256
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
git rev-parse --verify -q HEAD >/dev/null || { echo "earlier-layouts: not a git work tree" >&2; exit 2; }

# What the work tree ships now, by file name.
declare -A current
while IFS= read -r -d '' f; do
  current["$(basename "$f")"]=$(sha256sum "$f" | cut -d' ' -f1)
done < <(find src -name '*.rpt' -print0)

# Every blob each layout name has had in the history.
git log --format=%H HEAD -- 'src/*.rpt' | while read -r c; do
  git ls-tree -r "$c" -- src | awk -F'\t' '$2 ~ /\.rpt$/ { split($1, m, " "); print m[3] "\t" $2 }'
done | sort -u | while IFS=$'\t' read -r blob path; do
  name=$(basename "$path")
  digest=$(git cat-file blob "$blob" | sha256sum | cut -d' ' -f1)
  [ "${current[$name]:-}" = "$digest" ] && continue
  printf '%s  %s\n' "$digest" "$name"
done | sort -u
