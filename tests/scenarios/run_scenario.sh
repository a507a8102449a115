#!/usr/bin/env bash
# Runs one scenario: NAME.kvs played by korvel-cli in a fresh program folder, its output compared
# with NAME.out and the folder's files with those in NAME.expect/. NAME.setup/, when present,
# holds the files the folder starts with. In the script, the expected output and korvel.lst,
# @DATA@ stands for the program folder. The first line "# status: N" gives the expected exit status (else 0).
#   run_scenario.sh KORVEL_CLI SCENARIO_FOLDER NAME [--record]
set -euo pipefail
cli=$1 dir=$2 name=$3 mode=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
if [[ -d "$dir/$name.setup" ]]; then cp -p "$dir/$name.setup/." "$data/" -r; fi
sed "s|@DATA@|$data|g" "$dir/$name.kvs" > "$work/script.kvs"
expected_status=$(sed -n '1s/^# status: *\([0-9]*\).*/\1/p' "$dir/$name.kvs")
expected_status=${expected_status:-0}

set +e
"$cli" run "$work/script.kvs" --data-dir "$data" > "$work/out.raw" 2> "$work/err"
status=$?
set -e
sed "s|$data|@DATA@|g" "$work/out.raw" > "$work/out"
rm -f "$data/korvel.lock"
# korvel.lst and korvel.recent name loan files by full path: compare them with the folder
# written as @DATA@.
for list in korvel.lst korvel.recent; do
  if [[ -f "$data/$list" ]]; then sed -i "s|$data|@DATA@|g" "$data/$list"; fi
done

if [[ "$mode" == --record ]]; then
  cp "$work/out" "$dir/$name.out"
  rm -rf "$dir/$name.expect"
  mkdir -p "$dir/$name.expect"
  cp -p "$data/." "$dir/$name.expect/" -r
  echo "recorded $name (status $status)"
  exit 0
fi

fail=0
if [[ "$status" != "$expected_status" ]]; then
  echo "exit status $status, expected $expected_status"; cat "$work/err"; fail=1
fi
if ! diff -u "$dir/$name.out" "$work/out"; then fail=1; fi
if [[ -d "$dir/$name.expect" ]]; then
  if ! diff -r "$dir/$name.expect" "$data" > "$work/files.diff"; then
    echo "program folder differs from $name.expect:"; cat "$work/files.diff"; fail=1
  fi
fi
exit $fail
