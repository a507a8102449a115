#!/usr/bin/env bash
# No binary of the build carries a library search path (RPATH or RUNPATH): an empty or relative
# entry would let a library in the current folder be loaded in place of the system's.
#   no_search_path.sh BINARY...
set -euo pipefail
fail=0
for binary in "$@"; do
  if paths=$(readelf -d "$binary" | grep -E '\((RPATH|RUNPATH)\)'); then
    echo "$binary: $paths"
    fail=1
  fi
done
exit $fail
