#!/usr/bin/env bash
# A caption that names the currency as "($)" shows the locale's own sign, which the amounts in its
# box are written with; en_US and the C locale keep "($)", and a file's headers keep it always.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

cat > "$work/captions.kvs" <<'SCRIPT'
show MDIForm1.Label1
click MDIForm1.LoanCalculator
show frmLoan.Label1
show frmLoan.Label4
show frmLoan.Label2
SCRIPT

# locale | the sign the captions show
cases=(
  "de_DE.UTF-8|€"
  "en_US.UTF-8|\$"
  "C|\$"
  "C.UTF-8|\$"
)
for entry in "${cases[@]}"; do
  locale=${entry%%|*}
  sign=${entry#*|}
  expected="MDIForm1.Label1 = \"Amount of Loan ($sign)\"
frmLoan.Label1 = \"Amount of Loan ($sign)\"
frmLoan.Label4 = \"Monthly Payment ($sign)\"
frmLoan.Label2 = \"Interest Rate (%)\""
  rm -rf "$work/data"
  # English captions: this is about the sign, whatever the language.
  actual=$(LANGUAGE=en LC_ALL=$locale "$cli" run "$work/captions.kvs" --data-dir "$work/data" 2>&1)
  if [[ "$actual" != "$expected" ]]; then
    echo "under $locale the captions are:"
    echo "$actual"
    fail=1
  fi
done

# In each shipped language the caption is its translation, with the locale's sign.
here=$(cd "$(dirname "$0")" && pwd)
for entry in "de_DE.UTF-8|de|€" "fr_FR.UTF-8|fr|€" "es_ES.UTF-8|es|€"; do
  IFS='|' read -r locale language sign <<< "$entry"
  translated=$(python3 - "$here/../../translations/korvel_$language.ts" <<'PY'
import sys
sys.path.insert(0, sys.argv[1].rsplit("/translations/", 1)[0] + "/tests/translations")
from ts_messages import messages
print(messages(sys.argv[1])[("MDIForm1", "Amount of Loan ($)")][0])
PY
)
  expected="MDIForm1.Label1 = \"${translated//(\$)/($sign)}\""
  rm -rf "$work/data"
  actual=$(LANGUAGE= LC_ALL=$locale "$cli" run "$work/captions.kvs" --data-dir "$work/data" 2>&1 |
    head -1)
  if [[ "$actual" != "$expected" ]]; then
    echo "under $locale the main window's amount caption is $actual, not $expected"
    fail=1
  fi
done

LC_ALL=de_DE.UTF-8 "$cli" schedule --amount 1000 --rate 6.5 --months 2 --start 2024-01-15 \
  --format csv > "$work/schedule.csv"
if ! head -1 "$work/schedule.csv" | grep -q 'Monthly Payment (\$)'; then
  echo "under de_DE the CSV header does not keep (\$):"
  head -1 "$work/schedule.csv"
  fail=1
fi
exit $fail
