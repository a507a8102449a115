# What the real-disk checks share; sourced by them after `set -euo pipefail`, with the program
# in $1. Sets cli and work (a folder removed at the end, with a tmpfs at $mounted unmounted and
# the processes in pids killed), and the locale the expected texts are in.
cli=$(readlink -f "$1")
work=$(mktemp -d)
mounted=
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [[ -n "$mounted" ]] && umount "$mounted" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 TZ=UTC QT_QPA_PLATFORM=offscreen

fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

# A program folder holding a one-year loan of AMOUNT, calculated and closed normally.
make_loan() {
  local data=$1 amount=$2
  mkdir -p "$data"
  printf 'set MDIForm1.p %s\nset MDIForm1.r 7.5\nset MDIForm1.YM 1\nset MDIForm1.d 1/15/1997\nclick MDIForm1.NewLoanCalculation\nclose MDIForm1\n' \
    "$amount" > "$work/make.kvs"
  "$cli" run "$work/make.kvs" --data-dir "$data" > /dev/null || fail "could not make a loan in $data"
}
