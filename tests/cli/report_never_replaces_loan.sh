#!/usr/bin/env bash
# `korvel-cli report` never writes its --text or --pdf file over a loan (the one it reports on
# among them) or the program folder's own files, by whatever name they are given: it says so on
# standard error, exits 1 and leaves every file as it was. Any other file is replaced.
#   report_never_replaces_loan.sh KORVEL_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data" "$work/other"
# Qt Gui (a PDF job) says so on standard error when this is unset.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

cat > "$work/loan.kvs" <<SCRIPT
today 1998-02-03
set MDIForm1.LoanName Car
set MDIForm1.p 12000
set MDIForm1.r 5
set MDIForm1.YM 2
set MDIForm1.d 5/15/1998
click MDIForm1.NewLoanCalculation
choose $work/other/saved.dat
click MDIForm1.Saveas
click MDIForm1.Exit
SCRIPT
"$cli" run "$work/loan.kvs" --data-dir "$data" > /dev/null
printf 'an old report\n' > "$work/other/report.txt"
ln -s ../data "$work/other/data-link"
ln -s saved.dat "$work/other/saved-link"
ln -s ../data/workfile.bk1 "$work/other/dangling-link"

# Every name below the work folder, each file's contents and each link's target.
snapshot() {
  (cd "$work" && find . -path ./runtime -prune -o -printf '%p %y %l\n' | sort &&
    find . -path ./runtime -prune -o -type f -print0 | sort -z | xargs -0 sha256sum)
}
before=$(snapshot)

# LOANFILE (empty: the working loan) | the file to write
refused=(
  "|$data/workfile.dat"
  "|$data/./korvel.lst"
  "|$data/korvel.recent"
  "|$work/other/data-link/workfile.bak"
  "|$work/other/dangling-link"
  "|$work/other/saved.dat"
  "|$work/other/../other/saved-link"
  "$work/other/saved.dat|$work/other/saved.dat"
)
fail=0
for entry in "${refused[@]}"; do
  IFS='|' read -r loan output <<< "$entry"
  for format in --text --pdf; do
    args=(report calendar --data-dir "$data" "$format" "$output")
    [[ -n "$loan" ]] && args+=("$loan")
    set +e
    "$cli" "${args[@]}" > "$work/out" 2> "$work/err"
    status=$?
    set -e
    expected="Korvel will not print over '$output': it holds a loan or Korvel's own data. Choose another name."
    if [[ $status != 1 || "$(cat "$work/err")" != "$expected" || -s "$work/out" ]]; then
      echo "$format $output: status $status, standard error:"; cat "$work/err"; fail=1
    fi
    rm -f "$work/out" "$work/err"
    if [[ "$(snapshot)" != "$before" ]]; then
      echo "$format $output changed the files:"; diff <(echo "$before") <(snapshot) || true
      fail=1
      before=$(snapshot)
    fi
  done
done

# Another file, existing or new, is the user's to replace.
for format in --text --pdf; do
  for output in "$work/other/report.txt" "$work/other/new report"; do
    if ! "$cli" report calendar --data-dir "$data" "$format" "$output" 2> "$work/err" ||
        [[ -s "$work/err" ]]; then
      echo "$format $output was refused:"; cat "$work/err"; fail=1
    fi
    if [[ $format == --text ]] && ! grep -q "Korvel: Loan Amortization" "$output"; then
      echo "$format $output holds no report"; fail=1
    fi
    if [[ $format == --pdf ]] && [[ "$(head -c 5 "$output")" != "%PDF-" ]]; then
      echo "$format $output holds no PDF"; fail=1
    fi
  done
done

# A report of a named loan file only looks for the program folder: it never creates one.
"$cli" report calendar --data-dir "$work/no folder" --text "$work/other/named.txt" \
  "$work/other/saved.dat" 2> "$work/err" || { echo "named loan refused:"; cat "$work/err"; fail=1; }
if [[ -e "$work/no folder" ]]; then echo "report created the program folder"; fail=1; fi
exit $fail
