#!/usr/bin/env bash
# Runs one korvel-cli case: the arguments in cases/NAME.args (one a line; a first line
# "# status: N" gives the expected exit status, else 0; a line "# stdin: FILE" gives the file on
# standard input, else it is empty), with standard output compared with
# cases/NAME.out and, when present, standard error with cases/NAME.err. @HERE@ stands for this
# folder and @DATA@ for a fresh, empty program folder.
#   cli_case.sh KORVEL_CLI TESTS_CLI_FOLDER NAME [--record]
set -euo pipefail
cli=$1 here=$2 name=$3 mode=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
cases="$here/cases"

expected_status=$(sed -n '1s/^# status: *\([0-9]*\).*/\1/p' "$cases/$name.args")
expected_status=${expected_status:-0}
stdin=$(sed -n 's/^# stdin: *//p' "$cases/$name.args")
stdin=${stdin:-/dev/null}
stdin=${stdin//@HERE@/$here}
args=()
while IFS= read -r line || [[ -n "$line" ]]; do
  [[ "$line" == "# "* ]] && continue
  line=${line//@HERE@/$here}
  args+=("${line//@DATA@/$data}")
done < "$cases/$name.args"

set +e
"$cli" "${args[@]}" < "$stdin" > "$work/out" 2> "$work/err.raw"
status=$?
set -e
sed -e "s|$data|@DATA@|g" -e "s|$here|@HERE@|g" "$work/err.raw" > "$work/err"

if [[ "$mode" == --record ]]; then
  cp "$work/out" "$cases/$name.out"
  if [[ -s "$work/err" ]]; then cp "$work/err" "$cases/$name.err"; else rm -f "$cases/$name.err"; fi
  echo "recorded $name (status $status)"
  exit 0
fi

fail=0
if [[ "$status" != "$expected_status" ]]; then
  echo "exit status $status, expected $expected_status"; cat "$work/err"; fail=1
fi
if ! cmp -s "$cases/$name.out" "$work/out"; then
  echo "standard output differs from $name.out:"; diff -u "$cases/$name.out" "$work/out" | head -40; fail=1
fi
if [[ -f "$cases/$name.err" ]]; then
  if ! diff -u "$cases/$name.err" "$work/err"; then fail=1; fi
elif [[ -s "$work/err" ]]; then
  echo "unexpected standard error:"; cat "$work/err"; fail=1
fi
exit $fail
