#!/usr/bin/env bash
# The real thing: korvel-cli on a real disk that is full, in a folder it may not write to, killed
# in the middle of its work, and beside a second program on the same folder.
#   real_fs_test.sh KORVEL_CLI full-disk|read-only|killed|two-programs
# Exit 0 passed, 1 failed, 77 skipped (with the reason on standard output).
set -euo pipefail
what=$2
source "$(dirname "$0")/fs_test_support.sh"

# Everything in a folder: names, sizes, times to the nanosecond and contents.
state_of() {
  (cd "$1" && find . -type f ! -name korvel.lock -printf '%p %s %T@\n' | sort &&
    find . -type f ! -name korvel.lock -exec md5sum {} + | sort)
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
  setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$cli" ||
    skip "the user nobody cannot run $cli (a folder on its way is closed to others)"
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
  # The closing sequence says so and ends all the same: only the remembered name is lost.
  grep -qx 'ended' "$work/out" || fail "the program did not end after korvel.lst failed"
  [[ "$(state_of "$data")" == "$before" ]] || fail "the read-only folder changed"
  echo "read-only folder: messages shown, nothing changed, the program ended"
}

# A working file is whole: its header, then rows numbered 1, 2, 3... of nine fields each, every
# line ended with CR LF.
check_whole() {
  local file=$1 what=$2
  [[ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" == '\r\n' ]] ||
    fail "$what: $(basename "$file") does not end with a whole line"
  awk -v what="$what" 'NR > 5 {
      if (gsub(/,/, ",") != 8) { print what ": row " NR - 5 " is not nine fields"; exit 1 }
      if (index($0, "\"Payment " NR - 5 "\"") == 0) { print what ": row " NR - 5 " out of order"; exit 1 }
    }
    END { if (NR < 6) { print what ": no rows"; exit 1 } }' "$file" || fail "$(basename "$file") is not whole"
}

killed() {
  local data=$work/data runs=${KORVEL_KILL_RUNS:-12}
  make_loan "$data" 100000
  # New loans, each then updated with an extra payment in year 2 (when the yearly window exists).
  {
    for i in $(seq 1 300); do
      printf 'set MDIForm1.p %d\nset MDIForm1.YM 30\nclick MDIForm1.NewLoanCalculation\n' $((100000 + i))
      printf 'click MDIForm1.YearButton2\nset YearItem.e1(0) %d\nclick YearItem.Command2\n' $((1000 + i))
      printf 'click YearItem.Command3\n'
    done
  } > "$work/long.kvs"
  for run in $(seq 1 "$runs"); do
    "$cli" run "$work/long.kvs" --data-dir "$data" > /dev/null 2>&1 &
    local pid=$!
    sleep "0.$((RANDOM % 9 + 1))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    check_whole "$data/workfile.dat" "run $run"
    for backup in workfile.bak workfile.bk1; do
      [[ -s "$data/$backup" ]] && check_whole "$data/$backup" "run $run"
    done
    local amount
    amount=$(sed -n '2s/^"Amount of Loan (\$): ",\([0-9]*\)\r$/\1/p' "$data/workfile.dat")
    [[ -n "$amount" ]] || fail "run $run: no amount in the header"
    # The next start takes over the lock of the killed program, shows that loan and reads it
    # through to its last year.
    printf 'show MDIForm1.p\nclick MDIForm1.YearButton30\nclick YearItem.Command3\n' > "$work/check.kvs"
    "$cli" run "$work/check.kvs" --data-dir "$data" > "$work/check.out" 2>&1 ||
      { cat "$work/check.out"; fail "run $run: the next start failed"; }
    grep -qx "MDIForm1.p = \"$amount\"" "$work/check.out" || fail "run $run: start-up does not show $amount"
  done
  echo "killed $runs times: each time whole files were left, started up and read to the end"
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
