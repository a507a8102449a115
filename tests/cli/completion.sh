#!/usr/bin/env bash
# The bash completion of korvel-cli offers, for a line typed so far, what the program takes
# there: its commands, a command's options, the formats and report layouts, folders and files.
#   completion.sh KORVEL_CLI COMPLETION_FILE
set -euo pipefail
cli=$1 completion=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/files/loans" "$work/files/other"
touch "$work/files/loan.dat"
ln -s "$cli" "$work/bin/korvel-cli"
PATH="$work/bin:$PATH"
cd "$work/files"
# shellcheck source=/dev/null
source "$completion"

# the line typed (the cursor after its last word; a trailing blank starts a new word) | offered
cases=(
  "korvel-cli |calc compare export help report run schedule"
  "korvel-cli ex|export"
  "korvel-cli --v|--version"
  "korvel-cli --data-dir lo|loans/"
  "korvel-cli --data-dir loans sch|schedule"
  "korvel-cli help re|report"
  "korvel-cli export --d|--data-dir --decimal-comma"
  "korvel-cli export --format |csv json"
  "korvel-cli schedule --format |csv json text"
  "korvel-cli schedule --amount 5 --w|--with-loan"
  "korvel-cli report |anniversary anniversary-year calendar calendar-year"
  "korvel-cli report calendar-y|calendar-year"
  "korvel-cli report calendar-year --y|--year"
  "korvel-cli report anniversary --text lo|loan.dat loans/"
  "korvel-cli export l|loan.dat loans/"
  "korvel-cli compare --format |csv json text"
  "korvel-cli compare --lump-sum 10000@60 --b|--biweekly --biweekly-plan"
  "korvel-cli compare --r|--recast --refinance"
  "korvel-cli compare --refinance 5@61 l|loan.dat loans/"
  "korvel-cli compare --extra-monthly |"
)
fail=0
for entry in "${cases[@]}"; do
  line=${entry%%|*} expected=${entry#*|}
  read -r -a COMP_WORDS <<< "$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _korvel_cli || true  # compopt fails outside of a completion, harmlessly
  offered=()
  for word in "${COMPREPLY[@]}"; do
    [[ -d $word ]] && word+=/
    offered+=("$word")
  done
  got=$(printf '%s\n' "${offered[@]}" | LC_ALL=C sort | tr '\n' ' ')
  if [[ "${got% }" != "$expected" ]]; then
    echo "'$line': offered '${got% }', expected '$expected'"; fail=1
  fi
done
exit $fail
