#!/usr/bin/env bash
# What korvel-cli's output says is true: every command writing to a full device fails with the
# reason, a reader that went away ends it quietly by SIGPIPE (also where the signal was ignored),
# `report` writes to standard output for -, and --version and `help COMMAND` answer.
#   outputs.sh KORVEL_CLI VERSION
set -euo pipefail
cli=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
# Qt Gui (a PDF job) says so on standard error when this is unset.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat > "$work/loan.kvs" <<'SCRIPT'
set MDIForm1.p 100000
set MDIForm1.r 7.5
set MDIForm1.YM 30
set MDIForm1.d 1/15/1997
click MDIForm1.NewLoanCalculation
show MDIForm1
SCRIPT
"$cli" run "$work/loan.kvs" --data-dir "$data" > /dev/null
rm -f "$data/korvel.lock"
fail=0

# Each command as it writes its output.
commands=(
  "--help"
  "--version"
  "help export"
  "schedule --amount 100000 --rate 7.5 --years 30 --start 1997-01-15"
  "schedule --amount 100000 --rate 7.5 --years 30 --start 1997-01-15 --format json"
  "export --data-dir $data"
  "export --data-dir $data --format json"
  "calc --amount 100000 --rate 7.5 --years 30"
  "compare --data-dir $data --extra-monthly 100 --biweekly"
  "compare --data-dir $data --lump-sum 5000@12 --format csv"
  "run $work/loan.kvs --data-dir $work/run"
  "report anniversary --text - --data-dir $data"
  "report calendar --pdf - --data-dir $data"
)
expected="korvel-cli: cannot write the output: No space left on device"
for command in "${commands[@]}"; do
  read -r -a args <<< "$command"
  rm -rf "$work/run"; mkdir -p "$work/run"
  set +e
  "$cli" "${args[@]}" > /dev/full 2> "$work/err"
  status=$?
  set -e
  if [[ $status != 1 || "$(cat "$work/err")" != "$expected" ]]; then
    echo "$command > /dev/full: status $status, standard error:"; cat "$work/err"; fail=1
  fi

  # The reader has gone before the first write.
  for signal in default ignored; do
    rm -rf "$work/run"; mkdir -p "$work/run"
    set +e
    if [[ $signal == ignored ]]; then
      { trap '' PIPE; sleep 0.2; exec "$cli" "${args[@]}" 2> "$work/err"; } | true
    else
      { sleep 0.2; exec "$cli" "${args[@]}" 2> "$work/err"; } | true
    fi
    status=${PIPESTATUS[0]}
    set -e
    if [[ $status != 141 || -s "$work/err" ]]; then
      echo "$command into a closed pipe (SIGPIPE $signal): status $status, standard error:"
      cat "$work/err"; fail=1
    fi
  done
done

# - is standard output; the same report as into a file, and no file named -.
cd "$work"
for format in text pdf; do
  "$cli" report anniversary "--$format" "$work/report.$format" --data-dir "$data"
  "$cli" report anniversary "--$format" - --data-dir "$data" > "$work/out.$format"
  if [[ $format == text ]] && ! cmp -s "$work/report.text" "$work/out.text"; then
    echo "report --text - differs from the report written to a file"; fail=1
  fi
  if [[ "$(head -c 5 "$work/out.pdf" 2>/dev/null)" != "%PDF-" && $format == pdf ]]; then
    echo "report --pdf - wrote no PDF to standard output"; fail=1
  fi
  [[ ! -e "$work/-" ]] || { echo "report --$format - made a file named -"; fail=1; }
done

if [[ "$("$cli" --version)" != "korvel-cli $version" ]]; then
  echo "korvel-cli --version says '$("$cli" --version)', not 'korvel-cli $version'"; fail=1
fi
for command in run schedule export report calc; do
  if ! cmp -s <("$cli" help "$command") <("$cli" "$command" --help); then
    echo "korvel-cli help $command is not the help of $command"; fail=1
  fi
done
set +e
"$cli" help nothing > /dev/null 2> "$work/err"
status=$?
set -e
if [[ $status != 2 ]] || ! grep -q "there is no command 'nothing'" "$work/err"; then
  echo "korvel-cli help nothing: status $status"; cat "$work/err"; fail=1
fi
exit $fail
