#!/usr/bin/env bash
# Under a system whose numbers take a comma for the decimal point (de_DE), the working file and
# korvel-cli's outputs keep their period: a comma would split a field of the record file in two.
#   files_ignore_number_format.sh KORVEL_CLI
set -euo pipefail
cli=$1
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "no de_DE.UTF-8 locale (scripts/setup.sh makes it)"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# (The text table shows amounts in the locale's own currency form, as the windows do.)
for format in csv json; do
  args=(schedule --amount 1000 --rate 6.5 --months 14 --start 2024-01-15 --format "$format")
  LC_ALL=en_US.UTF-8 "$cli" "${args[@]}" > "$work/en.$format"
  LC_ALL=de_DE.UTF-8 "$cli" "${args[@]}" > "$work/de.$format"
  if ! cmp -s "$work/en.$format" "$work/de.$format"; then
    echo "schedule --format $format differs under de_DE:"
    diff "$work/en.$format" "$work/de.$format" | head -5
    fail=1
  fi
done

# The scenarios' amounts and rates are read as written, and put into the schedule as the German
# window would take them.
loan="$(cd "$(dirname "$0")" && pwd)/fixtures/loan-200000.dat"
for format in csv json; do
  args=(compare "$loan" --extra-monthly 200.5@13 --lump-sum 1000.25@60 --refinance 5.25@61
        --format "$format")
  LC_ALL=en_US.UTF-8 "$cli" "${args[@]}" > "$work/en.$format"
  LC_ALL=de_DE.UTF-8 "$cli" "${args[@]}" > "$work/de.$format"
  if ! cmp -s "$work/en.$format" "$work/de.$format"; then
    echo "compare --format $format differs under de_DE:"
    diff "$work/en.$format" "$work/de.$format" | head -5
    fail=1
  fi
done

calc=(calc --amount 100000 --years 30 --payment 733.76)
if [[ "$(LC_ALL=en_US.UTF-8 "$cli" "${calc[@]}")" != "$(LC_ALL=de_DE.UTF-8 "$cli" "${calc[@]}")" ]]; then
  echo "calc differs under de_DE"
  fail=1
fi

# The window takes the numbers and the date as a German user types them.
mkdir -p "$work/data"
LC_ALL=de_DE.UTF-8 "$cli" run - --data-dir "$work/data" > /dev/null <<'SCRIPT'
set MDIForm1.p 1000
set MDIForm1.r 6,5
click MDIForm1.OptionMonth
set MDIForm1.YM 2
set MDIForm1.d 15.01.2024
click MDIForm1.NewLoanCalculation
SCRIPT
expected=$'"Initial Interest Rate (%): ",6.5\r'
if [[ "$(sed -n 3p "$work/data/workfile.dat")" != "$expected" ]]; then
  echo "the working file's rate under de_DE:"
  sed -n 3p "$work/data/workfile.dat" | cat -A
  fail=1
fi
if ! sed -n 6p "$work/data/workfile.dat" | grep -q '^"Year 1","Payment 1",#2024-02-15#,6.5,'; then
  echo "the working file's first row under de_DE:"
  sed -n 6p "$work/data/workfile.dat" | cat -A
  fail=1
fi
exit $fail
