#!/usr/bin/env bash
# The desktop program reads its arguments before it needs a display: --help and --version answer
# without one, and a bad argument is refused. `korvel FILE` opens FILE as the loan file once it
# has started (the start-up probe ends it after its first paint); a missing FILE starts it as
# Open of a missing file leaves it.
#   korvel_arguments.sh KORVEL KORVEL_CLI VERSION
set -euo pipefail
korvel=$1 cli=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
fail=0

nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
set +e
help=$("${nodisplay[@]}" "$korvel" --help 2> "$work/err")
status=$?
set -e
if [[ $status != 0 || "$help" != "usage: korvel "* || -s "$work/err" ]]; then
  echo "korvel --help without a display: status $status"; cat "$work/err"; fail=1
fi
if [[ "$("${nodisplay[@]}" "$korvel" --version)" != "korvel $version" ]]; then
  echo "korvel --version says '$("${nodisplay[@]}" "$korvel" --version)'"; fail=1
fi
for bad in "--no-such-option" "one.dat two.dat" "--data-dir"; do
  read -r -a args <<< "$bad"
  set +e
  "${nodisplay[@]}" "$korvel" "${args[@]}" > /dev/null 2> "$work/err"
  status=$?
  set -e
  if [[ $status != 2 || "$(cat "$work/err")" != "korvel: "* ]]; then
    echo "korvel $bad: status $status"; cat "$work/err"; fail=1
  fi
done

mkdir -p "$work/saved"
"$cli" run - --data-dir "$work/saved" > /dev/null <<SCRIPT
set MDIForm1.LoanName Boat
set MDIForm1.p 1000
set MDIForm1.r 5
set MDIForm1.YM 2
set MDIForm1.d 1/15/1997
click MDIForm1.NewLoanCalculation
choose $work/boat loan.dat
click MDIForm1.Saveas
SCRIPT

export QT_QPA_PLATFORM=offscreen KORVEL_STARTUP_PROBE=1
mkdir -p "$work/opened" "$work/missing"
timeout 60 "$korvel" --data-dir "$work/opened" "$work/boat loan.dat" > /dev/null 2>&1
if ! cmp -s "$work/opened/workfile.dat" "$work/boat loan.dat"; then
  echo "korvel FILE did not make FILE the working loan"; fail=1
fi
if [[ "$(cat "$work/opened/korvel.lst" 2>/dev/null)" != "\"$work/boat loan.dat\""* ]]; then
  echo "korvel FILE did not name FILE as the loan file:"; cat "$work/opened/korvel.lst"; fail=1
fi
timeout 60 "$korvel" --data-dir "$work/missing" "$work/no such.dat" > /dev/null 2>&1 ||
  { echo "korvel with a missing FILE: status $?"; fail=1; }
if [[ -e "$work/missing/workfile.dat" ]]; then
  echo "korvel with a missing FILE made a working file"; fail=1
fi
exit $fail
