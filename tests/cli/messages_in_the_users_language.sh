#!/usr/bin/env bash
# Under de_DE, fr_FR and es_ES a bad number is refused in the user's language, the whole message
# translated (no English word put into it), and each reading command's help says in the user's
# language that - reads the loan from standard input. The texts are taken from the .ts files.
set -u
cli=$1 sources=$2
fail=0

# name | the English message | the arguments, split by spaces
cases=(
  "amount|--%1 must be a positive number with a period for decimals, such as 250000 or 1234.56, not '%2'|schedule --amount 1,5 --rate 5 --years 2 --start 2024-01-15"
  "rate|--%1 must be a non-negative number with a period for decimals, such as 7.5 (percent a year), not '%2'|schedule --amount 1000 --rate -1 --years 2 --start 2024-01-15"
  "years|--%1 must be a positive number with a period for decimals, such as 30 or 2.5, not '%2'|schedule --amount 1000 --rate 5 --years zwei --start 2024-01-15"
  "months|--%1 must be a positive number with a period for decimals, such as 360, not '%2'|schedule --amount 1000 --rate 5 --months 0 --start 2024-01-15"
  "payment|--%1 must be a positive number with a period for decimals, such as 250000 or 1234.56, not '%2'|calc --amount 1000 --rate 5 --payment 1k"
)
# The option and the text each message names, in the order of the cases.
named=("amount|1,5" "rate|-1" "years|zwei" "months|0" "payment|1k")

translation() {  # LANGUAGE SOURCE
  python3 - "$sources/translations/korvel_$1.ts" "$2" <<'PY'
import sys
sys.path.insert(0, sys.argv[1].rsplit("/translations/", 1)[0] + "/tests/translations")
from ts_messages import messages
text, kind = messages(sys.argv[1]).get(("korvel-cli", sys.argv[2]), ("", None))
if kind == "unfinished" or not text:
    sys.exit("no translation of: " + sys.argv[2])
sys.stdout.write(text)
PY
}

for entry in "de_DE.UTF-8|de" "fr_FR.UTF-8|fr" "es_ES.UTF-8|es"; do
  IFS='|' read -r locale language <<< "$entry"
  for i in "${!cases[@]}"; do
    IFS='|' read -r name source arguments <<< "${cases[$i]}"
    IFS='|' read -r option text <<< "${named[$i]}"
    read -r -a args <<< "$arguments"
    message=$(translation "$language" "$source") || { fail=1; continue; }
    message=${message//%1/$option}
    expected="korvel-cli ${args[0]}: ${message//%2/$text}"
    actual=$(LANGUAGE= LC_ALL=$locale "$cli" "${args[@]}" 2>&1)
    status=$?
    if [[ $status != 2 || "$actual" != "$expected" ]]; then
      echo "under $locale, $name (status $status):"
      echo "  got      $actual"
      echo "  expected $expected"
      fail=1
    fi
  done

  # A count of payments in the language's singular for one and its plural for more.
  for months in 1 2; do
    expected=$(python3 - "$sources/translations/korvel_$language.ts" "$months" <<'PY'
import sys
import xml.etree.ElementTree as ElementTree
source = "korvel-cli calc: no interest rate makes %1 payments of %2 pay off %3"
for message in ElementTree.parse(sys.argv[1]).getroot().iter("message"):
    if (message.findtext("source") or "").startswith(source):
        forms = [form.text or "" for form in message.iter("numerusform")]
        text = forms[0 if sys.argv[2] == "1" else 1] if len(forms) == 2 else ""
        print(text.replace("%1", sys.argv[2]).replace("%2", "100.00").replace("%3", "1000.00"))
PY
)
    actual=$(LANGUAGE= LC_ALL=$locale "$cli" calc --amount 1000 --months "$months" --payment 100 2>&1)
    if [[ -z "$expected" || "$actual" != "$expected" ]]; then
      echo "under $locale, calc with $months payments:"
      echo "  got      $actual"
      echo "  expected $expected"
      fail=1
    fi
  done

  for command in export report compare; do
    # The line of the help's translation that names LOANFILE.
    phrase=$(python3 - "$sources/translations/korvel_$language.ts" "$command" <<'PY'
import sys
sys.path.insert(0, sys.argv[1].rsplit("/translations/", 1)[0] + "/tests/translations")
from ts_messages import messages
for (context, source), (text, kind) in messages(sys.argv[1]).items():
    if source.startswith("usage: korvel-cli " + sys.argv[2] + " ") and \
            "\n  LOANFILE is a loan file, or - for standard input.\n" in source:
        print(next(line for line in text.split("\n") if line.startswith("  LOANFILE ")))
PY
)
    help=$(LANGUAGE= LC_ALL=$locale "$cli" "$command" --help)
    if [[ -z "$phrase" || "$help" != *"$phrase"* || "$help" == *"standard input"* ]]; then
      echo "under $locale, $command --help does not say in the user's language that - is"
      echo "standard input ($phrase):"
      echo "$help"
      fail=1
    fi
  done
done
exit $fail
