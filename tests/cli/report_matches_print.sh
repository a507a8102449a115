#!/usr/bin/env bash
# `korvel-cli report` writes exactly the text rendering that printing the same report from the
# print dialog in `korvel-cli run` writes, for every layout, from the program folder's working
# file and from a loan file named on the command line; the working file is left as it was. A PDF
# report reads back with its title.
#   report_matches_print.sh KORVEL_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"

# A loan starting in June, so that the calendar years and the loan years fall apart.
cat > "$work/loan.kvs" <<'SCRIPT'
today 1998-02-03
set MDIForm1.LoanName Car
set MDIForm1.p 12000
set MDIForm1.r 5
click MDIForm1.OptionMonth
set MDIForm1.YM 36
set MDIForm1.d 5/15/1998
click MDIForm1.NewLoanCalculation
SCRIPT
"$cli" run "$work/loan.kvs" --data-dir "$data" > /dev/null
cp "$data/workfile.dat" "$work/loan.dat"

# layout | dialog button | year box | year
cases=(
  "anniversary|Command2||"
  "calendar|Command3||"
  "anniversary-year|Command5|CAYear|2"
  "calendar-year|Command4|CYear|1999"
  "calendar-year|Command4|CYear|1990"
)

fail=0
for entry in "${cases[@]}"; do
  IFS='|' read -r layout button box year <<< "$entry"
  label="$layout${year:+ $year}"
  {
    echo "today 1998-02-03"
    echo "printer text $work/dialog.txt"
    echo "click MDIForm1.Print"
    [[ -n "$box" ]] && echo "set frmPrint.$box $year"
    echo "click frmPrint.$button"
  } > "$work/print.kvs"
  "$cli" run "$work/print.kvs" --data-dir "$data" > /dev/null
  before=$(cd "$data" && ls -l --time-style=full-iso && cat ./*)
  yearOption=()
  [[ -n "$year" ]] && yearOption=(--year "$year")
  "$cli" report "$layout" "${yearOption[@]}" --text "$work/working.txt" --data-dir "$data"
  "$cli" report "$layout" "${yearOption[@]}" "$work/loan.dat" --text "$work/file.txt" \
    --data-dir "$work/unused"
  if [[ "$(cd "$data" && ls -l --time-style=full-iso && cat ./*)" != "$before" ]]; then
    echo "$label: report changed the program folder"; fail=1
  fi
  for made in working file; do
    if ! cmp -s "$work/dialog.txt" "$work/$made.txt"; then
      echo "$label: report from the $made differs from the dialog's:"
      diff -u "$work/dialog.txt" "$work/$made.txt" | head -20
      fail=1
    fi
  done
  if [[ ! -s "$work/dialog.txt" ]]; then echo "$label: the dialog printed nothing"; fail=1; fi
  echo "$label: $(grep -c '' "$work/dialog.txt") lines agree"
done

"$cli" report calendar --pdf "$work/report.pdf" --data-dir "$data"
if ! pdftotext "$work/report.pdf" - | grep -q 'Korvel: Loan Amortization Based on Calendar Year'; then
  echo "the PDF does not read back with its title"; fail=1
fi
exit $fail
