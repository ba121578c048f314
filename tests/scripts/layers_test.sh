#!/usr/bin/env bash
# A folder of src/ includes only common/, ui/ and the folders built before it
# (the order of src/CMakeLists.txt). Each include that runs up the layers is
# named; the few listed below still do and are to be moved down, so the list
# only shrinks.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
known=(
  "src/purchases/frmPurchaseBillList.cpp books"
  "src/vouchers/QuickVoucherSms.h messaging"
  "src/messaging/BackupMail.cpp app"
)
order=$(sed -n 's/^add_subdirectory(\([a-z/]*\))$/\1/p' "$root/src/CMakeLists.txt")
declare -A rank
i=0
for f in $order; do rank[$f]=$i; i=$((i + 1)); done
[ "${#rank[@]}" -gt 5 ] || { echo "FAILED: no building order read from src/CMakeLists.txt"; exit 1; }
failures=0
for f in $order; do
  while IFS=: read -r file _ inc; do
    path=${inc#*\"}
    path=${path%\"*}
    layer=
    for p in "${path%/*/*}" "${path%%/*}"; do
      [ -n "${rank[$p]+x}" ] && { layer=$p; break; }
    done
    [ -n "$layer" ] || continue
    [ "${rank[$layer]}" -le "${rank[$f]}" ] && continue
    file=${file#"$root"/}
    printf '%s\n' "${known[@]}" | grep -qxF "$file $layer" && continue
    echo "FAILED: $file (in $f) includes $path from $layer, a folder built after it"
    failures=$((failures + 1))
  done < <(grep -rHn '^#include "[a-z_/]*/[A-Za-z0-9_]*\.h"' "$root/src/$f" --include=*.cpp --include=*.h)
done
echo "$((failures == 0 ? 1 : 0)) passed, $((failures == 0 ? 0 : 1)) failed"
exit $((failures == 0 ? 0 : 1))
