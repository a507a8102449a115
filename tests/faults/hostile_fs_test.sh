#!/usr/bin/env bash
# korvel-cli against a folder someone else can write to, or that an accident left strange:
# planted links, FIFOs and devices as outputs, every state of the lock, write-protected targets,
# permissions to keep, and files no reader may take whole.
#   hostile_fs_test.sh KORVEL_CLI links|outputs|locks|locks-full-disk|protected|modes|bounds|temporaries
# Exit 0 passed, 1 failed, 77 skipped (with the reason on standard output).
set -euo pipefail
what=$2
source "$(dirname "$0")/fs_test_support.sh"

# Whether the program can run as the user nobody here.
can_be_nobody() {
  [[ $(id -u) -eq 0 ]] || return 1
  command -v setpriv > /dev/null || return 1
  id nobody > /dev/null 2>&1 || return 1
  setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$cli"
}
# Runs a command as the user nobody.
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }

# Waits (a minute at most, for a loaded machine) until a program holds the lock a program of ours
# takes on FOLDER itself at start. Asking with a second program instead would race the first: the
# second could take the folder first and keep the first one out.
wait_for_lock_on() {
  local inode
  inode=$(stat -c %i "$1")
  for _ in $(seq 1 1200); do
    awk -v inode="$inode" '$2 == "FLOCK" && $6 ~ (":" inode "$") { found = 1 } END { exit !found }' \
      /proc/locks && return 0
    sleep 0.05
  done
  return 1
}

# Anything a program of ours left behind in FOLDER: its temporaries.
temporaries_in() { find "$1" -maxdepth 1 -name '.*.korvel-*' -printf '%f\n'; }

save_as() {  # DATA TARGET: saves the loan of DATA as TARGET
  printf 'choose %s\nclick MDIForm1.Saveas\n' "$2" | "$cli" run - --data-dir "$1"
}

links() {
  local data=$work/data shared=$work/shared
  make_loan "$data" 100000
  mkdir -p "$shared"
  echo "the victim's own file" > "$work/victim"
  # A loan file that is a link is written through: the file it names holds the loan, the name
  # stays a link, and nothing is left beside either.
  ln -s ../victim "$shared/loan.dat"
  save_as "$data" "$shared/loan.dat" > "$work/out"
  grep -q msgbox "$work/out" && { cat "$work/out"; fail "saving through a link showed a message"; }
  [[ -L "$shared/loan.dat" ]] || fail "the loan file's link was replaced"
  cmp -s "$work/victim" "$data/workfile.dat" || fail "the file the link names does not hold the loan"
  [[ -z "$(temporaries_in "$shared")$(temporaries_in "$work")" ]] || fail "temporaries left behind"
  # The program folder's own files are never written through a link: the link is replaced.
  echo "not for the program" > "$work/elsewhere"
  rm "$data/korvel.lst"
  ln -s ../elsewhere "$data/korvel.lst"
  printf 'close MDIForm1\n' | "$cli" run - --data-dir "$data" > /dev/null
  [[ ! -L "$data/korvel.lst" && -f "$data/korvel.lst" ]] || fail "korvel.lst is still a link"
  [[ "$(cat "$work/elsewhere")" == "not for the program" ]] || fail "korvel.lst was written through its link"
  # Links planted at the names temporaries once had are neither followed nor reused.
  echo "precious" > "$work/precious"
  for pid in $(seq $$ $(($$ + 200))); do
    ln -s ../precious "$shared/.loan.dat.korvel-$pid" 2>/dev/null || true
  done
  save_as "$data" "$shared/loan.dat" > /dev/null
  [[ "$(cat "$work/precious")" == precious ]] || fail "a planted link was followed"
  local who=root
  if can_be_nobody; then
    # A link another user planted in a sticky, world-writable folder is refused, whatever the
    # kernel's protected_symlinks says; one of the user's own, or of the folder's owner, is not.
    local sticky=$work/sticky
    mkdir -m 1777 "$sticky"
    chmod 755 "$work"
    echo "root's precious" > "$work/root-file"
    as_nobody ln -s ../root-file "$sticky/loan.dat"
    as_nobody ln -s ../root-file "$sticky/report.txt"
    local before
    before=$(cat "$work/root-file")
    save_as "$data" "$sticky/loan.dat" > "$work/out"
    grep -qF "text=\"Korvel will not write through '$sticky/loan.dat': the link belongs to another user.\"" "$work/out" ||
      { cat "$work/out"; fail "no message for nobody's link"; }
    local status=0
    "$cli" report anniversary "$data/workfile.dat" --text "$sticky/report.txt" 2> "$work/err" || status=$?
    [[ $status -eq 1 && "$(cat "$work/err")" == "Korvel will not write through '$sticky/report.txt': the link belongs to another user." ]] ||
      fail "report through nobody's link: status $status $(cat "$work/err")"
    [[ "$(cat "$work/root-file")" == "$before" && -L "$sticky/loan.dat" ]] || fail "nobody's link was followed"
    # The user's own link there is written through.
    ln -s ../victim "$sticky/own.dat"
    save_as "$data" "$sticky/own.dat" > "$work/out"
    grep -q msgbox "$work/out" && { cat "$work/out"; fail "saving through root's own link showed a message"; }
    cmp -s "$work/victim" "$data/workfile.dat" || fail "root's own link was not written through"
    [[ -z "$(temporaries_in "$sticky")$(temporaries_in "$work")" ]] || fail "temporaries left behind"
    who="root and nobody's links"
  fi
  echo "links: written through where the user named it, replaced in the program folder, planted ones ignored, as $who"
}

outputs() {
  local data=$work/data
  make_loan "$data" 100000
  local report=(report anniversary "$data/workfile.dat" --text)
  local lines
  lines=$("$cli" "${report[@]}" /dev/stdout | wc -l)
  [[ $lines -gt 20 ]] || fail "/dev/stdout into a pipe gave $lines lines"
  "$cli" "${report[@]}" /dev/stdout > "$work/via-stdout"
  [[ $(wc -l < "$work/via-stdout") -eq $lines ]] || fail "/dev/stdout into a file"
  "$cli" "${report[@]}" /dev/null || fail "/dev/null refused"
  [[ -c /dev/null ]] || fail "/dev/null is no longer a device"
  # A FIFO: written straight to with a reader, a failure at once without one.
  mkfifo "$work/fifo"
  local status=0
  timeout 10 "$cli" "${report[@]}" "$work/fifo" 2> "$work/err" || status=$?
  [[ $status -eq 1 ]] || fail "a FIFO without a reader: status $status"
  grep -qF "cannot write '$work/fifo': No such device or address" "$work/err" || fail "message: $(cat "$work/err")"
  cat "$work/fifo" > "$work/read" &
  pids+=($!)
  timeout 10 "$cli" "${report[@]}" "$work/fifo" || fail "a FIFO with a reader"
  wait "${pids[-1]}"
  [[ $(wc -l < "$work/read") -eq $lines ]] || fail "the FIFO's reader got $(wc -l < "$work/read") lines"
  [[ -p "$work/fifo" ]] || fail "the FIFO was replaced"
  # A link to the report's file is written through.
  ln -s report.txt "$work/report-link"
  "$cli" "${report[@]}" "$work/report-link"
  [[ -L "$work/report-link" && $(wc -l < "$work/report.txt") -eq $lines ]] || fail "the report's link"
  if [[ $(id -u) -eq 0 ]]; then
    status=0
    "$cli" "${report[@]}" /dev/full 2> "$work/err" || status=$?
    [[ $status -eq 1 ]] || fail "/dev/full: status $status"
    grep -qF "No space left on device" "$work/err" || fail "/dev/full: $(cat "$work/err")"
    [[ -c /dev/full ]] || fail "/dev/full was replaced by a file"
  fi
  echo "outputs: /dev/stdout, /dev/null, a FIFO with and without a reader, a link and /dev/full"
}

# What a start on DATA does: exit status, and the amount shown (or the message).
start_on() {
  local status=0
  printf 'show MDIForm1.p\n' | timeout 10 "$cli" run - --data-dir "$1" > "$work/start.out" 2> "$work/start.err" ||
    status=$?
  echo "$status $(sed -n 's/^MDIForm1.p = "\(.*\)".*/\1/p' "$work/start.out")$(cat "$work/start.err")"
}

locks() {
  local data=$work/data lock=$work/data/korvel.lock
  make_loan "$data" 100000
  local host
  host=$(hostname)
  sleep 0.01 &
  local dead=$!
  wait $dead
  echo "the victim" > "$work/victim"
  # Each state a lock can be left in, and what a start makes of it: every one that no running
  # program holds is taken over.
  # A hard link to a file elsewhere is replaced, never written; a host with control bytes names
  # no host, so the lock is garbage.
  local -a states=(empty garbage link hard-link fifo dead-owner control-bytes)
  for state in "${states[@]}"; do
    rm -f "$lock"
    case $state in
      empty) : > "$lock" ;;
      garbage) head -c 300 /dev/urandom > "$lock" ;;
      link) ln -s ../victim "$lock" ;;
      hard-link) ln "$work/victim" "$lock" ;;
      fifo) mkfifo "$lock" ;;
      dead-owner) printf '%s\nkorvel\n%s\n' "$dead" "$host" > "$lock" ;;
      control-bytes) printf '4242\nkorvel\n\033[7mINVERSE\033[0m\n' > "$lock" ;;
    esac
    [[ "$(start_on "$data")" == "0 100000" ]] || fail "lock $state: $(start_on "$data")"
    [[ "$(cat "$work/victim")" == "the victim" ]] || fail "lock $state: wrote through a link"
  done
  [[ $(stat -c %h "$work/victim") -eq 1 ]] || fail "the hard link to the victim was kept"
  # Another host's lock is never taken over: the message names that host and the file to remove.
  printf '4242\nkorvel\nother-machine\n' > "$lock"
  [[ "$(start_on "$data")" == "4 Another Korvel on other-machine is using the folder '$data'. If no Korvel runs on other-machine, remove '$lock'." ]] ||
    fail "another host's lock: $(start_on "$data")"
  rm -f "$lock"
  # A running program holds the folder whatever its lock file says.
  mkfifo "$work/script"
  "$cli" run - --data-dir "$data" < "$work/script" > /dev/null 2>&1 &
  pids+=($!)
  exec 3> "$work/script"
  for _ in $(seq 1 100); do [[ -s "$lock" ]] && break; sleep 0.05; done
  [[ "$(start_on "$data")" == "4 Another Korvel is using the folder '$data'." ]] || fail "held: $(start_on "$data")"
  # Whatever the held file is made to say, a host with control bytes is never printed.
  printf '4242\nkorvel\n\033[7mINVERSE\033[0m\n' > "$lock"
  [[ "$(start_on "$data")" == "4 Another Korvel is using the folder '$data'." ]] ||
    fail "held, a host with control bytes: $(start_on "$data")"
  rm -f "$lock"
  [[ "$(start_on "$data")" == "4 Another Korvel is using the folder '$data'." ]] ||
    fail "held, its lock file removed: $(start_on "$data")"
  exec 3>&-
  wait "${pids[-1]}"
  local who=root
  if can_be_nobody; then
    # Another user's lock file, which this user can neither write nor lock, in a sticky folder
    # both share: it cannot be replaced, so the program does not run.
    chmod 755 "$work"
    chmod 1777 "$data"
    chmod a+rw "$data"/*
    printf '%s\nkorvel\n%s\n' "$dead" "$host" > "$lock"
    chmod 644 "$lock"
    local status=0
    printf 'show MDIForm1.p\n' | as_nobody "$cli" run - --data-dir "$data" > "$work/out" 2>&1 || status=$?
    [[ $status -eq 1 && "$(cat "$work/out")" == "Korvel could not write '$lock': Operation not permitted" ]] ||
      { cat "$work/out"; fail "nobody on root's stale lock file in a sticky folder: status $status"; }
    [[ "$(cat "$lock")" == "$(printf '%s\nkorvel\n%s' "$dead" "$host")" ]] || fail "root's lock file changed"
    # ... unless it names another host, which is busy.
    printf '4242\nkorvel\nother-machine\n' > "$lock"
    status=0
    as_nobody "$cli" run /dev/null --data-dir "$data" > "$work/out" 2>&1 || status=$?
    [[ $status -eq 4 && "$(cat "$work/out")" == "Another Korvel on other-machine is using the folder '$data'. If no Korvel runs on other-machine, remove '$lock'." ]] ||
      { cat "$work/out"; fail "nobody on another host's lock: status $status"; }
    # Where the folder lets it, another user's lock is replaced, never written.
    chmod 777 "$data"
    printf '%s\nkorvel\n%s\n' "$dead" "$host" > "$lock"
    status=0
    printf 'show MDIForm1.p\n' | as_nobody "$cli" run - --data-dir "$data" > "$work/out" 2>&1 || status=$?
    [[ $status -eq 0 ]] && grep -q '^MDIForm1.p = "100000"' "$work/out" ||
      { cat "$work/out"; fail "nobody on root's stale lock file: status $status"; }
    # And root replaces nobody's lock rather than writing it, though it could.
    printf '%s\nkorvel\n%s\n' "$dead" "$host" > "$lock"
    chown nobody "$lock"
    chmod 666 "$lock"
    exec 4< "$lock"
    [[ "$(start_on "$data")" == "0 100000" ]] || fail "root on nobody's lock: $(start_on "$data")"
    [[ "$(cat <&4)" == "$(printf '%s\nkorvel\n%s' "$dead" "$host")" ]] || fail "root wrote nobody's lock file"
    exec 4<&-
    # ... and keeps out root while nobody's program runs.
    rm -f "$work/script"
    mkfifo "$work/script"
    chmod 666 "$work/script"
    as_nobody "$cli" run - --data-dir "$data" < "$work/script" > /dev/null 2>&1 &
    pids+=($!)
    exec 3> "$work/script"
    wait_for_lock_on "$data" || fail "nobody's program took no lock on its folder"
    [[ "$(start_on "$data")" == "4 Another Korvel is using the folder '$data'." ]] ||
      fail "root beside nobody's program: $(start_on "$data")"
    exec 3>&-
    wait "${pids[-1]}"
    who="root and nobody"
  fi
  echo "locks: empty, garbage, links, FIFO, dead owner and control bytes taken over; another host named; a held one kept; another user's replaced or refused; as $who"
}

# Two programs on one folder on a disk that is full when the first starts and has room when the
# second does.
locks_full_disk() {
  [[ $(id -u) -eq 0 ]] || skip "a full disk needs a tmpfs mount, which needs root"
  local mnt=$work/mnt
  mkdir -p "$mnt"
  mount -t tmpfs -o size=256k,nr_inodes=64 tmpfs "$mnt" 2>/dev/null || skip "cannot mount a tmpfs here"
  mounted=$mnt
  local data=$mnt/data
  make_loan "$data" 100000
  rm -f "$data/korvel.lock"
  # Use up every block and every inode: not even an empty korvel.lock can be made.
  dd if=/dev/zero of="$mnt/filler" bs=4k 2>/dev/null || true
  local n=0
  while touch "$mnt/inode-$n" 2>/dev/null; do n=$((n + 1)); done
  mkfifo "$work/script"
  "$cli" run - --data-dir "$data" < "$work/script" > "$work/first.out" 2>&1 &
  local first=$!
  pids+=($first)
  exec 3> "$work/script"
  # Its output comes at its end: the lock it holds shows it has started.
  wait_for_lock_on "$data" || fail "the first program on the full disk took no lock"
  [[ "$(start_on "$data")" == "4 Another Korvel is using the folder '$data'." ]] ||
    fail "the second program on the full disk: $(start_on "$data")"
  [[ ! -e "$data/korvel.lock" ]] || fail "a lock file on a disk without inodes"
  rm -f "$mnt/filler" "$mnt"/inode-*
  [[ "$(start_on "$data")" == "4 Another Korvel is using the folder '$data'." ]] ||
    fail "the second program with room on the disk: $(start_on "$data")"
  printf 'show MDIForm1.p\nset MDIForm1.p 200000\nclick MDIForm1.NewLoanCalculation\n' >&3
  exec 3>&-
  wait "$first" || fail "the first program failed"
  grep -q 'MDIForm1.p = "100000"' "$work/first.out" || { cat "$work/first.out"; fail "the first program did not show the loan"; }
  [[ "$(start_on "$data")" == "0 200000" ]] || fail "the first program's loan is not the one kept"
  echo "full disk: the first program runs without a lock file, the second is kept out once room comes back"
}

protected() {
  local data=$work/data
  make_loan "$data" 100000
  save_as "$data" "$work/loan.dat" > /dev/null
  check_refused() {  # RUNNER: Save and New Loan Calculation on 444 files are refused
    chmod 444 "$work/loan.dat" "$data/workfile.dat"
    local loan_before work_before
    loan_before=$(stat -c '%a %s %Y' "$work/loan.dat"; md5sum < "$work/loan.dat")
    work_before=$(stat -c '%a %s %Y' "$data/workfile.dat"; md5sum < "$data/workfile.dat")
    printf 'set MDIForm1.LoanFileName %s\nclick MDIForm1.Save\nset MDIForm1.p 250000\nclick MDIForm1.NewLoanCalculation\n' \
      "$work/loan.dat" > "$work/s.kvs"
    chmod 644 "$work/s.kvs"
    "$@" "$cli" run "$work/s.kvs" --data-dir "$data" > "$work/out" 2>&1 || { cat "$work/out"; fail "run failed"; }
    grep -qF "text=\"Korvel could not write '$work/loan.dat': Permission denied\"" "$work/out" ||
      { cat "$work/out"; fail "no message for the write-protected loan file"; }
    grep -qF "text=\"Korvel could not write '$data/workfile.dat': Permission denied\"" "$work/out" ||
      { cat "$work/out"; fail "no message for the write-protected working file"; }
    [[ "$(stat -c '%a %s %Y' "$work/loan.dat"; md5sum < "$work/loan.dat")" == "$loan_before" ]] || fail "the loan file changed"
    [[ "$(stat -c '%a %s %Y' "$data/workfile.dat"; md5sum < "$data/workfile.dat")" == "$work_before" ]] || fail "the working file changed"
  }
  check_refused env
  local who=root
  if can_be_nobody; then
    chmod 755 "$work"
    chown -R nobody "$data" "$work/loan.dat"
    chown nobody "$work"
    check_refused as_nobody
    # Root's 0644 files in a folder nobody may write: nobody could not open them for writing, so
    # no command replaces them, as a shell's redirection would refuse them.
    local shared=$work/shared
    mkdir -m 777 "$shared"
    echo "root's own" > "$shared/report.txt"
    echo "root's own" > "$shared/export.csv"
    cp "$work/loan.dat" "$shared/loan.dat"
    chown root "$shared"/*
    chmod 644 "$shared"/*
    chmod 644 "$work/loan.dat" "$data/workfile.dat"
    local before status=0
    before=$(stat -c '%i %s %Y' "$shared"/*; cat "$shared"/*)
    as_nobody "$cli" report anniversary "$data/workfile.dat" --text "$shared/report.txt" 2> "$work/err" || status=$?
    [[ $status -eq 1 ]] || fail "nobody's report over root's file: status $status"
    grep -qF "cannot write '$shared/report.txt': Permission denied" "$work/err" || fail "report: $(cat "$work/err")"
    printf 'choose %s\nclick MDIForm1.Saveas\nchoose %s\nclick MDIForm1.Export\n' "$shared/loan.dat" "$shared/export.csv" > "$work/s.kvs"
    chmod 644 "$work/s.kvs"
    as_nobody "$cli" run "$work/s.kvs" --data-dir "$data" > "$work/out" 2>&1 || { cat "$work/out"; fail "run failed"; }
    for name in loan.dat export.csv; do
      grep -qF "text=\"Korvel could not write '$shared/$name': Permission denied\"" "$work/out" ||
        { cat "$work/out"; fail "no message for root's $name"; }
    done
    [[ "$(stat -c '%i %s %Y' "$shared"/*; cat "$shared"/*)" == "$before" ]] || fail "root's files changed"
    who="root and nobody"
  fi
  echo "write-protected files and another user's: refused with the message, unchanged, as $who"
}

modes() {
  local data=$work/data
  make_loan "$data" 100000
  save_as "$data" "$work/loan.dat" > /dev/null
  chmod 600 "$work/loan.dat"
  local group=root
  if getent group nogroup > /dev/null; then group=nogroup; chgrp nogroup "$work/loan.dat"; fi
  printf 'set MDIForm1.p 150000\nclick MDIForm1.NewLoanCalculation\nset MDIForm1.LoanFileName %s\nclick MDIForm1.Save\n' \
    "$work/loan.dat" | "$cli" run - --data-dir "$data" > "$work/out"
  grep -q msgbox "$work/out" && { cat "$work/out"; fail "a message"; }
  cmp -s "$work/loan.dat" "$data/workfile.dat" || fail "the loan was not saved"
  [[ "$(stat -c '%a %G' "$work/loan.dat")" == "600 $group" ]] || fail "the loan file is now $(stat -c '%a %G' "$work/loan.dat")"
  local kept="a 600 loan file of group $group stays so"
  if [[ $(id -u) -eq 0 ]] && id nobody > /dev/null 2>&1; then
    # Root saving a user's file leaves it the user's, set-group-id bit and all.
    chown nobody "$work/loan.dat"
    chmod 2640 "$work/loan.dat"
    printf 'set MDIForm1.p 175000\nclick MDIForm1.NewLoanCalculation\nset MDIForm1.LoanFileName %s\nclick MDIForm1.Save\n' \
      "$work/loan.dat" | "$cli" run - --data-dir "$data" > "$work/out"
    grep -q msgbox "$work/out" && { cat "$work/out"; fail "a message"; }
    cmp -s "$work/loan.dat" "$data/workfile.dat" || fail "the loan was not saved for nobody"
    [[ "$(stat -c '%a %U %G' "$work/loan.dat")" == "2640 nobody $group" ]] ||
      fail "nobody's loan file is now $(stat -c '%a %U %G' "$work/loan.dat")"
    kept+="; root keeps nobody's file nobody's, mode 2640"
  fi
  echo "modes: $kept"
}

bounds() {
  local data=$work/data
  make_loan "$data" 100000
  local over=$((64 * 1024 * 1024 + 1))
  # Start-up counts a file it refuses as missing, and says why.
  truncate -s $over "$data/korvel.lst"
  printf 'show MDIForm1.LoanFileName\nshow MDIForm1.p\n' | timeout 60 "$cli" run - --data-dir "$data" > "$work/out"
  grep -qF "text=\"Korvel cannot read '$data/korvel.lst': it is larger than 64 MB.\"" "$work/out" ||
    { cat "$work/out"; fail "no message for the large korvel.lst"; }
  grep -q '^MDIForm1.LoanFileName = ""' "$work/out" || fail "the large korvel.lst was read"
  grep -q '^MDIForm1.p = "100000"' "$work/out" || fail "the working file was not read"
  rm "$data/korvel.lst"
  # A FIFO and a device in the program folder: no hang, the file counts as missing.
  mkfifo "$data/korvel.lst"
  ln -s /dev/zero "$data/workfile.bak"
  timeout 60 "$cli" run /dev/null --data-dir "$data" > "$work/out" || fail "start-up on a FIFO and /dev/zero"
  grep -qF "text=\"Korvel cannot read '$data/korvel.lst': it is not a regular file.\"" "$work/out" ||
    { cat "$work/out"; fail "no message for the FIFO"; }
  grep -qF "text=\"Korvel cannot read '$data/workfile.bak': it is not a regular file.\"" "$work/out" ||
    { cat "$work/out"; fail "no message for /dev/zero"; }
  rm "$data/korvel.lst" "$data/workfile.bak"
  # The other commands say so on standard error and exit 1.
  truncate -s $over "$work/large.dat"
  local status=0
  "$cli" report anniversary "$work/large.dat" --text /dev/null 2> "$work/err" || status=$?
  [[ $status -eq 1 ]] || fail "report of a large file: status $status"
  [[ "$(cat "$work/err")" == "Korvel cannot read '$work/large.dat': it is larger than 64 MB." ]] || fail "report: $(cat "$work/err")"
  status=0
  "$cli" export /dev/urandom > /dev/null 2> "$work/err" || status=$?
  [[ $status -eq 1 && "$(cat "$work/err")" == "Korvel cannot read '/dev/urandom': it is not a regular file." ]] ||
    fail "export of /dev/urandom: $status $(cat "$work/err")"
  # A script is bounded by its size, also one that is no regular file, and by its lines.
  status=0
  timeout 120 "$cli" run /dev/zero --data-dir "$data" > /dev/null 2> "$work/err" || status=$?
  [[ $status -eq 2 && "$(cat "$work/err")" == "line 1: the line is longer than 64 KB: \"$(printf '\\x00%.0s' $(seq 80))\"" ]] ||
    fail "run /dev/zero: $status $(cat "$work/err")"
  status=0
  { echo 'show MDIForm1.p'; head -c 200000 /dev/zero | tr '\0' x; } > "$work/long.kvs"
  timeout 120 "$cli" run "$work/long.kvs" --data-dir "$data" > "$work/out" 2> "$work/err" || status=$?
  [[ $status -eq 2 && "$(cat "$work/out")" == 'MDIForm1.p = "100000"' &&
     "$(cat "$work/err")" == "line 2: the line is longer than 64 KB: \"$(printf 'x%.0s' $(seq 80))\"" ]] ||
    fail "a long script line: $status $(cat "$work/out" "$work/err")"
  status=0
  "$cli" run "$work/large.dat" --data-dir "$data" > "$work/out" 2> "$work/err" || status=$?
  [[ $status -eq 1 && ! -s "$work/out" ]] || fail "run of a large script: $status"
  echo "bounds: large files, a FIFO and devices refused by start-up, report, export and run"
}

temporaries() {
  local data=$work/data shared=$work/shared
  make_loan "$data" 100000
  mkdir -p "$shared"
  local host
  host=$(hostname | cut -c1-32)
  sleep 0.01 &
  local dead=$!
  wait $dead
  # What a killed program of this host left, what a running one is writing, and another host's.
  local stale=".workfile.dat.korvel-$host-$dead-00000000deadbeef"
  local running=".workfile.dat.korvel-$host-$$-00000000cafebabe"
  local foreign=".workfile.dat.korvel-other-machine-$dead-0000000000000001"
  local stale_loan=".loan.dat.korvel-$host-$dead-00000000deadbeef"
  for name in "$stale" "$running" "$foreign"; do echo partial > "$data/$name"; done
  echo partial > "$shared/$stale_loan"
  printf 'show MDIForm1.p\n' | "$cli" run - --data-dir "$data" > /dev/null
  [[ ! -e "$data/$stale" ]] || fail "start-up left a dead program's temporary"
  [[ -e "$data/$running" && -e "$data/$foreign" ]] || fail "start-up removed another program's temporary"
  save_as "$data" "$shared/loan.dat" > /dev/null
  [[ ! -e "$shared/$stale_loan" ]] || fail "a write left a dead program's temporary of its target"
  echo "temporaries: a dead program's removed, a running one's and another host's kept"
}

case $what in
  links) links ;;
  outputs) outputs ;;
  locks) locks ;;
  locks-full-disk) locks_full_disk ;;
  protected) protected ;;
  modes) modes ;;
  bounds) bounds ;;
  temporaries) temporaries ;;
  *) echo "unknown check $what"; exit 2 ;;
esac
