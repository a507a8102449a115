#!/usr/bin/env bash
# Plays a scenario in one of the shipped languages: NAME.kvs, NAME.out and NAME.err are written in
# English with each translated text as ⟦CONTEXT|SOURCE|ARG…⟧, which TEMPLATE_TOOL replaces with its
# translation from QM_FILE, the one the program carries. The run's standard output and standard
# error must be those texts. The first line "# status: N" gives the expected exit status (else 0).
# LOCALE is the locale's variables, VAR=VALUE separated by commas; no other one is set.
#   translated_scenario.sh TEMPLATE_TOOL KORVEL_CLI QM_FILE LOCALE CURRENCY_SIGN FOLDER NAME
set -euo pipefail
tool=$1 cli=$2 qm=$3 locale=$4 sign=$5 dir=$6 name=$7
IFS=, read -r -a locale_variables <<< "$locale"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
echo "just some notes, not a loan" > "$data/notes.dat"

expand() {  # TEMPLATE [--quoted] > TEXT, with the program folder for @DATA@
  "$tool" "$qm" "$sign" ${2:-} < "$1" | sed "s|@DATA@|$data|g"
}
expand "$dir/$name.kvs" > "$work/script.kvs"
expand "$dir/$name.out" --quoted > "$work/expected.out"
if [[ -f "$dir/$name.err" ]]; then expand "$dir/$name.err" > "$work/expected.err"
else : > "$work/expected.err"; fi
expected_status=$(sed -n '1s/^# status: *\([0-9]*\).*/\1/p' "$dir/$name.kvs")
expected_status=${expected_status:-0}

set +e
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LC_TIME -u LC_MONETARY -u LANG \
  "${locale_variables[@]}" "$cli" run "$work/script.kvs" --data-dir "$data" \
  > "$work/out" 2> "$work/err"
status=$?
set -e

fail=0
if [[ "$status" != "$expected_status" ]]; then
  echo "exit status $status, expected $expected_status"; fail=1
fi
diff -u "$work/expected.out" "$work/out" || fail=1
diff -u "$work/expected.err" "$work/err" || fail=1
exit $fail
