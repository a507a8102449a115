#!/usr/bin/env bash
# korvel-cli installed into a temporary prefix writes a PDF through the print module that the
# installation puts in lib/korvel/print, also when started through a link; a module that is
# missing, not a library or not Korvel's makes the PDF job fail with a message that names it,
# writes no file, and leaves text jobs working.
#   print_module.sh CMAKE BUILD_FOLDER
set -euo pipefail
cmake=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
data="$work/data"
mkdir -p "$data"
"$cmake" --install "$build" --prefix "$prefix" > /dev/null
cli="$prefix/bin/korvel-cli"
module="$prefix/lib/korvel/print/korvel-pdf.so"
[[ -f "$module" ]] || { echo "the installation has no lib/korvel/print/korvel-pdf.so"; exit 1; }

"$cli" run - --data-dir "$data" > /dev/null <<'SCRIPT'
today 1998-02-03
set MDIForm1.LoanName Home
set MDIForm1.p 100000
set MDIForm1.r 7.5
set MDIForm1.YM 30
set MDIForm1.d 1/15/1997
click MDIForm1.NewLoanCalculation
SCRIPT
rm -f "$data/korvel.lock"

fail=0
# The installed module, away from the build folder.
"$cli" report anniversary --pdf "$work/report.pdf" --data-dir "$data"
if [[ "$(head -c 5 "$work/report.pdf")" != "%PDF-" ]]; then
  echo "the installed korvel-cli wrote no PDF"; fail=1
elif command -v pdftotext > /dev/null && pdftotext "$work/report.pdf" "$work/report.txt" &&
    ! grep -q 'Loan Amortization Based on Anniversary Year' "$work/report.txt"; then
  echo "the installed korvel-cli's PDF does not read back with its title"; fail=1
fi

# Started through a link elsewhere, it still finds the module beside its real self.
mkdir -p "$work/links"
ln -s "$cli" "$work/links/korvel-cli"
"$work/links/korvel-cli" report calendar --pdf "$work/linked.pdf" --data-dir "$data"
if [[ "$(head -c 5 "$work/linked.pdf")" != "%PDF-" ]]; then
  echo "korvel-cli started through a link wrote no PDF"; fail=1
fi

cp "$module" "$work/module.so"
core=$(LD_TRACE_LOADED_OBJECTS=1 "$cli" | awk '/libQt6Core/ {print $3}')
# what the module is | how to make it so | the reason given
cases=(
  "missing|rm -f '$module'|the PDF printer module korvel-pdf.so is not installed (looked for $prefix/bin/korvel-pdf.so and $module)"
  "not a library|echo not a library > '$module'|the PDF printer module $module cannot be loaded: $module: "
  "not Korvel's|cp '$core' '$module'|$module is not the PDF printer module of this program ("
)
for entry in "${cases[@]}"; do
  IFS='|' read -r label make reason <<< "$entry"
  before=$fail
  cp "$work/module.so" "$module"
  eval "$make"
  rm -f "$work/out.pdf"
  status=0
  "$cli" report anniversary --pdf "$work/out.pdf" --data-dir "$data" 2> "$work/err" || status=$?
  expected="korvel-cli report: cannot write '$work/out.pdf': $reason"
  if [[ $status != 1 ]]; then echo "$label: report --pdf exit status $status, expected 1"; fail=1; fi
  if [[ "$(head -n 1 "$work/err")" != "$expected"* ]]; then
    echo "$label: report --pdf said:"; cat "$work/err"; echo "expected: $expected"; fail=1
  fi
  if [[ -e "$work/out.pdf" ]]; then echo "$label: a PDF file was written anyway"; fail=1; fi
  # A script's print job shows the same reason in the window's message box.
  "$cli" run - --data-dir "$data" > "$work/run.out" <<SCRIPT
printer pdf $work/out.pdf
click MDIForm1.Print
click frmPrint.Command2
SCRIPT
  rm -f "$data/korvel.lock"
  if ! grep -qF "text=\"Korvel could not print the report: $reason" "$work/run.out"; then
    echo "$label: the script's print job showed:"; cat "$work/run.out"; fail=1
  fi
  if ! "$cli" report anniversary --text "$work/out.txt" --data-dir "$data"; then
    echo "$label: a text report failed too"; fail=1
  fi
  if [[ $fail == "$before" ]]; then echo "$label: the PDF job fails with its reason"; fi
done
exit $fail
