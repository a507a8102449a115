#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ source is not as .clang-format writes it.
# `clang-format -i FILE` formats one.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
unformatted=()
while IFS= read -r -d '' file; do
  if ! clang-format-14 --dry-run --Werror "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done < <(git ls-files -z '*.cpp' '*.h')
if ((${#unformatted[@]} > 0)); then
  printf 'not formatted: %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "clang-format: every source formatted"
