#!/usr/bin/env bash
# CPU-minutes of the last build, from Ninja's log: total, per top folder, and
# per thousand lines of C++ source (src/, tests/, bench/).
# Usage: scripts/build-cost.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
log="$build/.ninja_log"
[ -f "$log" ] || { echo "no $log: build first" >&2; exit 1; }
klines=$(find "$root/src" "$root/tests" "$root/bench" -name '*.cpp' -o -name '*.h' | xargs cat | wc -l)
# A step with several outputs is logged once per output with the same start,
# end and command hash: count it once. A later run of the same output (an
# incremental build) replaces the earlier one, as Ninja itself reads its log.
awk -F'\t' -v kl="$klines" -v bdir="$build/" '
  /^#/ { next }
  { out = $4; sub("^" bdir, "", out); last[out] = $1 "\t" $2 "\t" $5 }
  END {
    for (o in last) {
      split(last[o], f, "\t"); key = last[o]
      if (key in seen) continue
      seen[key] = 1
      d = (f[2] - f[1]) / 60000.0
      split(o, p, "/"); top = p[1]
      if (top != "src" && top != "tests" && top != "bench") top = "other"
      total += d; part[top] += d
    }
    printf "build cost: %.1f CPU-minutes", total
    printf " (%.2f per thousand source lines, %d lines)\n", total / (kl / 1000.0), kl
    for (t in part) printf "  %-32s %6.1f\n", t, part[t]
  }' "$log"
