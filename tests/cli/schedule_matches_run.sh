#!/usr/bin/env bash
# `korvel-cli schedule` of a loan agrees, row for row and in every header value, with the working
# file that the New Loan Calculation writes for the same loan in `korvel-cli run`, as
# `korvel-cli export` reads it back, in CSV and in JSON.
#   schedule_matches_run.sh KORVEL_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | amount | rate | unit (year or month) | term | start
loans=(
  "Home|100000|7.5|year|30|1/15/1997"
  "=SUM(A1:A9), a formula|1000|8|month|13|1/31/1997"
  "Car|12345.67|6.25|year|2.5|2/29/2000"
  "Forty years|250000|5.125|year|40|12/31/1999"
  "One payment|500|12|month|1|3/31/2001"
)

fail=0
for loan in "${loans[@]}"; do
  IFS='|' read -r name amount rate unit term start <<< "$loan"
  data="$work/$unit-$term"
  mkdir -p "$data"
  option=OptionYear
  [[ $unit == month ]] && option=OptionMonth
  cat > "$work/script.kvs" <<SCRIPT
set MDIForm1.LoanName $name
set MDIForm1.p $amount
set MDIForm1.r $rate
click MDIForm1.$option
set MDIForm1.YM $term
set MDIForm1.d $start
click MDIForm1.NewLoanCalculation
SCRIPT
  "$cli" run "$work/script.kvs" --data-dir "$data" > /dev/null
  for format in csv json; do
    # The CSV holds the header values only with --with-loan.
    extra=()
    [[ $format == csv ]] && extra=(--with-loan)
    "$cli" export --data-dir "$data" --format "$format" "${extra[@]}" > "$work/export.$format"
    "$cli" schedule --name "$name" --amount "$amount" --rate "$rate" "--${unit}s" "$term" \
      --start "$start" --format "$format" "${extra[@]}" > "$work/schedule.$format"
    if ! cmp -s "$work/export.$format" "$work/schedule.$format"; then
      echo "$name: schedule differs from the working file ($format):"
      diff -u "$work/export.$format" "$work/schedule.$format" | head -20
      fail=1
    fi
  done
  rows=$(grep -c '^"Year ' "$data/workfile.dat" || true)
  echo "$name: $rows rows agree"
done
exit $fail
