#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source of a configured build folder
# (scripts/tidy.sh [FOLDER]), failing on any finding. Generated sources are left out.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-"$top/build"}
# Only the project's own files: not the moc, resource and autogen sources in the build folder.
run-clang-tidy-14 -p "$folder" -j "$(nproc)" -quiet "^$top/(?!build)[a-z-]+/.*\.cpp$" \
  >"$folder/clang-tidy.log" 2>&1 || status=$?
if [[ ${status:-0} != 0 ]] || grep -q "warning:\|error:" "$folder/clang-tidy.log"; then
  grep -A3 "warning:\|error:" "$folder/clang-tidy.log" | head -n 200
  echo "clang-tidy: findings above (full log: $folder/clang-tidy.log)" >&2
  exit 1
fi
echo "clang-tidy: no findings"
