#!/usr/bin/env bash
# Times `korvel-cli schedule` of a 40-year loan as CSV, the whole process from start to exit,
# and prints the median of RUNS runs (default 51) in milliseconds. Run by hand on a quiet
# machine (hyperfine gives the same figure where it is installed):
#   tests/cli/bench_schedule.sh BUILD/korvel-cli [RUNS]
set -euo pipefail
cli=$1 runs=${2:-51}
export LC_ALL=${LC_ALL:-en_US.UTF-8} QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec python3 - "$cli" "$runs" <<'PY'
import statistics, subprocess, sys, time
cli, runs = sys.argv[1], int(sys.argv[2])
args = [cli, "schedule", "--amount", "250000", "--rate", "6.5", "--years", "40",
        "--start", "2024-01-15", "--format", "csv"]
out = subprocess.run(args, stdout=subprocess.PIPE, check=True).stdout  # warms the file cache
rows = out.count(b"\r\n") - 7
times = []
for _ in range(runs):
    start = time.perf_counter_ns()
    subprocess.run(args, stdout=subprocess.DEVNULL, check=True)
    times.append((time.perf_counter_ns() - start) / 1e6)
print(f"korvel-cli schedule, 40 years ({rows} rows), CSV: median {statistics.median(times):.2f} ms"
      f" of {runs} runs (fastest {min(times):.2f} ms)")
PY
