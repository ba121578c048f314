#!/usr/bin/env bash
# Every report layout an earlier version of the history laid out is in the
# program's list of earlier layouts, so that an update replaces it where the
# shop never edited it: a changed layout whose list was not written anew
# (scripts/earlier-layouts.sh > src/printing/EarlierLayouts.sha256) is named.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if ! git -C "$root" rev-parse --verify -q HEAD >/dev/null 2>&1; then
  echo "earlier_layouts: no git history here; nothing to compare"
  exit 0
fi
if [ "$(git -C "$root" rev-parse --is-shallow-repository 2>/dev/null)" = "true" ]; then
  echo "earlier_layouts: a shallow history; nothing to compare"
  exit 0
fi
list="$root/src/printing/EarlierLayouts.sha256"
[ -s "$list" ] || { echo "FAILED: $list is missing or empty"; exit 1; }
missing=$(comm -23 <("$root/scripts/earlier-layouts.sh" | sort -u) <(sort -u "$list"))
if [ -n "$missing" ]; then
  echo "FAILED: earlier layouts not in $list (run scripts/earlier-layouts.sh > src/printing/EarlierLayouts.sha256):"
  echo "$missing"
  exit 1
fi
echo "earlier_layouts: every earlier layout is listed"
