#!/usr/bin/env bash
# The real thing: korvel-cli on a real disk that is full, in a folder it may not write to, killed
# in the middle of its work, and beside a second program on the same folder.
#   real_fs_test.sh KORVEL_CLI full-disk|read-only|killed|two-programs
# Exit 0 passed, 1 failed, 77 skipped (with the reason on standard output).
set -euo pipefail
cli=$(readlink -f "$1")
what=$2
work=$(mktemp -d)
mounted=
cleanup() {
  [[ -n "$mounted" ]] && umount "$mounted" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 TZ=UTC QT_QPA_PLATFORM=offscreen

fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

# Everything in a folder: names, sizes, times to the nanosecond and contents.
state_of() {
  (cd "$1" && find . -type f ! -name korvel.lock -printf '%p %s %T@\n' | sort &&
    find . -type f ! -name korvel.lock -exec md5sum {} + | sort)
}

# A program folder holding a one-year loan of AMOUNT, calculated and closed normally.
make_loan() {
  local data=$1 amount=$2
  mkdir -p "$data"
  printf 'set MDIForm1.p %s\nset MDIForm1.r 7.5\nset MDIForm1.YM 1\nset MDIForm1.d 1/15/1997\nclick MDIForm1.NewLoanCalculation\nclose MDIForm1\n' \
    "$amount" > "$work/make.kvs"
  "$cli" run "$work/make.kvs" --data-dir "$data" > /dev/null || fail "could not make a loan in $data"
}

# Asks the program what loan a start-up on DATA shows; prints the amount box.
amount_shown() {
  printf 'show MDIForm1.p\n' | "$cli" run - --data-dir "$1" | sed -n 's/^MDIForm1.p = "\(.*\)".*/\1/p'
}

calculate_40_years='set MDIForm1.p 250000
set MDIForm1.r 6
set MDIForm1.YM 40
set MDIForm1.d 3/31/2001
click MDIForm1.NewLoanCalculation
show MDIForm1.Undo'

full_disk() {
  [[ $(id -u) -eq 0 ]] || skip "a full disk needs a tmpfs mount, which needs root"
  local mnt=$work/mnt
  mkdir -p "$mnt"
  mount -t tmpfs -o size=256k tmpfs "$mnt" 2>/dev/null || skip "cannot mount a tmpfs here"
  mounted=$mnt
  local data=$mnt/data
  make_loan "$data" 100000
  # Fill the disk, then give back a little: room for the lock, not for a 40-year schedule.
  dd if=/dev/zero of="$mnt/filler" bs=4k 2>/dev/null || true
  local free_kb
  rm -f "$mnt/filler"
  free_kb=$(df -k --output=avail "$mnt" | tail -1)
  dd if=/dev/zero of="$mnt/filler" bs=1k count=$((free_kb - 12)) 2>/dev/null
  local before
  before=$(state_of "$data")
  printf '%s\n' "$calculate_40_years" > "$work/s.kvs"
  local status=0
  "$cli" run "$work/s.kvs" --data-dir "$data" > "$work/out" 2> "$work/err" || status=$?
  [[ $status -eq 0 ]] || { cat "$work/err"; fail "exit status $status"; }
  grep -qF "text=\"Korvel could not write '$data/workfile.dat': No space left on device\"" "$work/out" ||
    { cat "$work/out"; fail "no message about the full disk"; }
  grep -q '^MDIForm1.Undo = .* disabled' "$work/out" || fail "the failed calculation went on"
  [[ "$(state_of "$data")" == "$before" ]] || fail "the folder changed on a full disk"
  rm -f "$mnt/filler"
  [[ "$(amount_shown "$data")" == 100000 ]] || fail "the old loan is not what starts up"
  printf '%s\n' "$calculate_40_years" | "$cli" run - --data-dir "$data" > "$work/out"
  grep -q msgbox "$work/out" && fail "a message with room on the disk"
  [[ $(wc -l < "$data/workfile.dat") -eq 485 ]] || fail "the 40-year loan is not whole"
  echo "full disk: message shown, folder unchanged, the next try with room succeeds"
}

read_only() {
  [[ $(id -u) -eq 0 ]] || skip "needs root to run the program as another user"
  command -v setpriv > /dev/null || skip "setpriv is missing"
  id nobody > /dev/null 2>&1 || skip "no user nobody"
  chmod 755 "$work"
  local data=$work/data
  make_loan "$data" 100000
  chmod 755 "$data"
  local runtime=$work/runtime
  mkdir -p "$runtime" && chown nobody "$runtime" && chmod 700 "$runtime"
  printf '%s\nclose MDIForm1\n' "$calculate_40_years" > "$work/s.kvs"
  chmod 644 "$work/s.kvs"
  local before status=0
  before=$(state_of "$data")
  XDG_RUNTIME_DIR=$runtime setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$cli" run "$work/s.kvs" --data-dir "$data" > "$work/out" 2> "$work/err" || status=$?
  [[ $status -eq 0 ]] || { cat "$work/out" "$work/err"; fail "exit status $status"; }
  grep -qF "text=\"Korvel could not write '$data/workfile.dat': Permission denied\"" "$work/out" ||
    { cat "$work/out"; fail "no message about the read-only folder"; }
  grep -qF "text=\"Korvel could not write '$data/korvel.lst': Permission denied\"" "$work/out" ||
    fail "closing did not say korvel.lst could not be written"
  grep -qx 'close refused' "$work/out" || fail "the program ended without writing korvel.lst"
  [[ "$(state_of "$data")" == "$before" ]] || fail "the read-only folder changed"
  echo "read-only folder: messages shown, nothing changed, closing refused"
}

killed() {
  local data=$work/data runs=${KORVEL_KILL_RUNS:-12}
  make_loan "$data" 100000
  {
    for i in $(seq 1 400); do
      printf 'set MDIForm1.p %d\nset MDIForm1.YM 30\nclick MDIForm1.NewLoanCalculation\n' $((100000 + i))
    done
  } > "$work/long.kvs"
  for run in $(seq 1 "$runs"); do
    "$cli" run "$work/long.kvs" --data-dir "$data" > /dev/null 2>&1 &
    local pid=$!
    sleep "0.$((RANDOM % 9 + 1))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # What is left is one whole loan: five header lines and 360 rows (or the first loan's 12).
    local lines amount
    lines=$(wc -l < "$data/workfile.dat")
    [[ $lines -eq 365 || $lines -eq 17 ]] || fail "run $run: workfile.dat has $lines lines"
    [[ "$(tail -c 2 "$data/workfile.dat" | od -An -c | tr -d ' ')" == '\r\n' ]] ||
      fail "run $run: workfile.dat does not end with a whole line"
    amount=$(sed -n '2s/^"Amount of Loan (\$): ",\([0-9]*\)\r$/\1/p' "$data/workfile.dat")
    [[ -n "$amount" ]] || fail "run $run: no amount in the header"
    # The next start takes over the lock of the killed program and shows that loan.
    [[ "$(amount_shown "$data")" == "$amount" ]] || fail "run $run: start-up does not show $amount"
  done
  echo "killed $runs times: each time a whole loan was left and started up"
}

two_programs() {
  local data=$work/data
  make_loan "$data" 100000
  mkfifo "$work/fifo"
  # The first program waits for its script on the fifo, holding the folder.
  "$cli" run - --data-dir "$data" < "$work/fifo" > "$work/first.out" 2>&1 &
  local first=$!
  exec 3> "$work/fifo"
  for _ in $(seq 1 100); do [[ -e "$data/korvel.lock" ]] && break; sleep 0.05; done
  [[ -e "$data/korvel.lock" ]] || fail "the first program took no lock"
  local before lock_before status=0
  before=$(state_of "$data")
  lock_before=$(stat -c '%s %Y' "$data/korvel.lock"; md5sum < "$data/korvel.lock")
  printf '%s\nclose MDIForm1\n' "$calculate_40_years" > "$work/s.kvs"
  "$cli" run "$work/s.kvs" --data-dir "$data" > "$work/out" 2> "$work/err" || status=$?
  [[ $status -eq 4 ]] || fail "the second program exited with $status, not 4"
  [[ ! -s "$work/out" ]] || fail "the second program showed windows"
  grep -qxF "Another Korvel is using the folder '$data'." "$work/err" || fail "message: $(cat "$work/err")"
  [[ "$(state_of "$data")" == "$before" ]] || fail "the second program changed the folder"
  [[ "$(stat -c '%s %Y' "$data/korvel.lock"; md5sum < "$data/korvel.lock")" == "$lock_before" ]] ||
    fail "the second program touched the lock"
  printf 'show MDIForm1.p\n' >&3
  exec 3>&-
  wait "$first" || fail "the first program failed"
  grep -q 'MDIForm1.p = "100000"' "$work/first.out" || fail "the first program lost its loan"
  echo "two programs: the second exited 4 and touched nothing"
}

case $what in
  full-disk) full_disk ;;
  read-only) read_only ;;
  killed) killed ;;
  two-programs) two_programs ;;
  *) echo "unknown check $what"; exit 2 ;;
esac
