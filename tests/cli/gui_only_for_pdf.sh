#!/usr/bin/env bash
# korvel-cli loads Qt Gui only for a PDF job: every other command, and a script that prints to a
# text file, runs without it (the dynamic loader's own list of what it loads is the witness), and
# a PDF job loads it through the print module and still writes its document.
#   gui_only_for_pdf.sh KORVEL_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"

cat > "$work/loan.kvs" <<SCRIPT
today 1998-02-03
printer text $work/printed.txt
set MDIForm1.p 100000
set MDIForm1.r 7.5
set MDIForm1.YM 30
set MDIForm1.d 1/15/1997
click MDIForm1.NewLoanCalculation
click MDIForm1.Print
click frmPrint.Command2
SCRIPT
cat > "$work/pdf.kvs" <<SCRIPT
today 1998-02-03
printer pdf $work/printed.pdf
click MDIForm1.Print
click frmPrint.Command2
SCRIPT

# Runs korvel-cli with the given arguments under the loader's trace; prints "with" when it
# loaded Qt Gui, else "without".
libraries() {
  rm -f "$work"/trace.*
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/trace" "$cli" "$@" > "$work/out" 2> "$work/err" || {
    echo "korvel-cli $* failed:" >&2; cat "$work/err" >&2; return 1; }
  cat "$work"/trace.* > "$work/trace"
  grep -q 'calling init: .*/libQt6Core\.so' "$work/trace" || {
    echo "korvel-cli $*: the loader's trace shows no Qt Core; is this glibc?" >&2; return 1; }
  if grep -q 'libQt6Gui\.so' "$work/trace"; then echo with; else echo without; fi
}

# what it is | expected | arguments
cases=(
  "schedule|without|schedule --amount 250000 --rate 6.5 --years 40 --start 2024-01-15 --format csv"
  "run printing to text|without|run $work/loan.kvs --data-dir $data"
  "export|without|export --format json --data-dir $data"
  "calc|without|calc --amount 100000 --years 30 --payment 733.76"
  "report to text|without|report calendar --text $work/report.txt --data-dir $data"
  "help|without|--help"
  "report to PDF|with|report calendar --pdf $work/report.pdf --data-dir $data"
  "run printing to PDF|with|run $work/pdf.kvs --data-dir $data"
)

fail=0
for entry in "${cases[@]}"; do
  IFS='|' read -r label expected arguments <<< "$entry"
  read -ra args <<< "$arguments"
  loaded=$(libraries "${args[@]}") || { fail=1; continue; }
  if [[ "$loaded" != "$expected" ]]; then
    echo "$label: ran $loaded Qt Gui, expected $expected"; fail=1
  else
    echo "$label: $loaded Qt Gui"
  fi
done

for pdf in report.pdf printed.pdf; do
  [[ "$(head -c 5 "$work/$pdf" 2>/dev/null)" == "%PDF-" ]] || { echo "$pdf is no PDF"; fail=1; }
done
grep -q '^printed 8 pages$' "$work/out" || { echo "the PDF job of the script did not end"; fail=1; }
exit $fail
