#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source of a configured build folder
# (scripts/tidy.sh [FOLDER]), failing on any finding. Generated sources are left out.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-"$top/build"}
# Only the project's own files: not the moc, resource and autogen sources in the build folder.
log="$folder/clang-tidy.log"
run-clang-tidy-14 -p "$folder" -j "$(nproc)" -quiet "^$top/(?!build)[a-z-]+/.*\.cpp$" >"$log" 2>&1 ||
  status=$?
# Its findings come in the terminal's colours; the log is read as plain text.
sed -i 's/\x1b\[[0-9;]*m//g' "$log"
if [[ ${status:-0} != 0 ]] || grep -q "warning:\|error:" "$log"; then
  grep -A3 "warning:\|error:" "$log" >"$log.findings" || true
  sed -n 1,200p "$log.findings"
  echo "clang-tidy: findings above (full log: $log)" >&2
  exit 1
fi
echo "clang-tidy: no findings"
