#!/usr/bin/env bash
# A loan on standard input (-) is held to the bounds of a loan file: past 64 MB, or with more
# rows than a loan can have, export, report and compare refuse it and print nothing.
#   loan_from_standard_input.sh KORVEL_CLI
set -euo pipefail
cli=$1
loan="$(cd "$(dirname "$0")" && pwd)/fixtures/loan-200000.dat"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A loan whose last row repeats past the row cap, and one 64 MB and a byte long.
{ cat "$loan"; awk -v row="$(tail -n 1 "$loan")" 'BEGIN { for (i = 0; i < 40000; ++i) print row }'; } \
  > "$work/rows.dat"
{ cat "$loan"; head -c $((64 * 1024 * 1024 + 1 - $(wc -c < "$loan"))) /dev/zero; } > "$work/large.dat"

# input | expected message
inputs=(
  "rows.dat|Korvel cannot read '-': it has more rows than a loan can have."
  "large.dat|Korvel cannot read '-': it is larger than 64 MB."
)
commands=(
  "export -"
  "compare - --extra-monthly 200"
  "report calendar - --text -"
)

fail=0
for entry in "${inputs[@]}"; do
  IFS='|' read -r input message <<< "$entry"
  for command in "${commands[@]}"; do
    read -ra args <<< "$command"
    set +e
    "$cli" "${args[@]}" < "$work/$input" > "$work/out" 2> "$work/err"
    status=$?
    set -e
    if [[ $status != 1 || -s "$work/out" || "$(cat "$work/err")" != "$message" ]]; then
      echo "$command < $input: status $status, $(wc -c < "$work/out") bytes out, error:"
      cat "$work/err"; fail=1
    fi
  done
done
exit $fail
