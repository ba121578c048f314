#!/usr/bin/env bash
# The program starts without the libraries it opens on first use (web,
# archives, workbooks) and without those of its modules (charts): a start
# that loads them again costs half as much once more.
# Usage: start_libraries_test.sh PROGRAM
set -uo pipefail
program="${1:?usage: start_libraries_test.sh PROGRAM}"
loaded=$(ldd "$program") || { echo "ldd failed on $program"; exit 1; }
found=$(echo "$loaded" | grep -oE 'lib(curl|archive|zip|xlsxwriter|Qt6Charts|Qt6Network|Qt6OpenGL)[^ ]*' | sort -u)
if [ -n "$found" ]; then
  echo "FAILED: $program loads at its start:"
  echo "$found" | sed 's/^/  /'
  exit 1
fi
echo "1 passed, 0 failed"
