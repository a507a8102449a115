#!/usr/bin/env bash
# Start-up of the desktop program: from process start to the main window's first paint, with a
# 40-year working file in the program folder, offscreen; the median of several runs, and the
# resident memory at that moment.
#   scripts/measure-startup.sh [BUILD_FOLDER [RUNS]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
runs=${2:-15}
korvel="$build/korvel"
cli="$build/korvel-cli"
[[ -x "$korvel" && -x "$cli" ]] || { echo "build $build first (scripts/build.sh)"; exit 2; }

export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 TZ=UTC QT_QPA_PLATFORM=offscreen
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The working file of a 40-year loan, written by the program's own calculation.
"$cli" run - --data-dir "$data" >/dev/null <<'SCRIPT'
set MDIForm1.LoanName Forty years
set MDIForm1.p 250000
set MDIForm1.r 6.25
set MDIForm1.YM 40
set MDIForm1.d 1/15/2026
click MDIForm1.NewLoanCalculation
SCRIPT
rm -f "$data/korvel.lock"
echo "working file: $(grep -c '' "$data/workfile.dat") lines"

# One run warms the caches (fonts, plugins) as a second start of the day would find them.
KORVEL_STARTUP_PROBE=1 "$korvel" --data-dir "$data" >/dev/null 2>&1

times=() rss=() hwm=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  out=$(KORVEL_STARTUP_PROBE=1 timeout 20 "$korvel" --data-dir "$data" 2>/dev/null)
  shown=$(awk '/^shown/ {print $2}' <<<"$out")
  [[ -n "$shown" ]] || { echo "run $i: no window shown"; exit 1; }
  times+=($(((shown - start) / 1000)))
  rss+=($(awk '/^VmRSS:/ {print $2}' <<<"$out"))
  hwm+=($(awk '/^VmHWM:/ {print $2}' <<<"$out"))
done

# Median, minimum and maximum of the numbers given.
stats() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR]}'; }
read -r t_med t_min t_max <<<"$(stats "${times[@]}")"
read -r rss_med _ _ <<<"$(stats "${rss[@]}")"
read -r hwm_med _ _ <<<"$(stats "${hwm[@]}")"
awk -v med="$t_med" -v min="$t_min" -v max="$t_max" -v runs="$runs" 'BEGIN {
  printf "start-up to main window shown: median %.1f ms over %d runs (min %.1f, max %.1f)\n",
         med / 1000, runs, min / 1000, max / 1000 }'
awk -v rss="$rss_med" -v hwm="$hwm_med" 'BEGIN {
  printf "resident memory when shown: median %.1f MB (peak %.1f MB)\n", rss / 1024, hwm / 1024 }'
