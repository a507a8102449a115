#!/usr/bin/env bash
# `korvel-cli schedule` of a 40-year loan as CSV to /dev/null, the whole process: the median of
# several runs (tests/cli/bench_schedule.sh), then what start-up costs in it: the libraries
# loaded, the page faults and the dynamic loader's share. Give it a Release build folder
# (scripts/build.sh FOLDER -DCMAKE_BUILD_TYPE=Release) on a quiet machine.
#   scripts/measure-schedule.sh [BUILD_FOLDER [RUNS]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
runs=${2:-51}
cli="$build/korvel-cli"
[[ -x "$cli" ]] || { echo "build $build first (scripts/build.sh)"; exit 2; }

export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 TZ=UTC QT_QPA_PLATFORM=offscreen
args=(schedule --amount 250000 --rate 6.5 --years 40 --start 2024-01-15 --format csv)

bash "$top/tests/cli/bench_schedule.sh" "$cli" "$runs"
# The loader's own count of the objects it maps and its time, in TSC cycles.
LD_DEBUG=statistics "$cli" "${args[@]}" 2>&1 >/dev/null | awk '
  /total startup time in dynamic loader/ { cycles = $(NF - 1) }
  /time needed for relocation/ { relocation = $(NF - 2) }
  END { printf "dynamic loader: %d cycles, %d of them relocating\n", cycles, relocation }'
echo "libraries loaded: $(LD_TRACE_LOADED_OBJECTS=1 "$cli" | grep -c '=>')" \
  "($(LD_TRACE_LOADED_OBJECTS=1 "$cli" | grep -o 'libQt6[A-Za-z]*' | sort -u | xargs))"
if command -v perf > /dev/null && perf stat -e page-faults true > /dev/null 2>&1; then
  perf stat -x, -e page-faults,task-clock -r 10 "$cli" "${args[@]}" 2>&1 >/dev/null | awk -F, '
    $3 == "page-faults" { faults = $1 }
    $3 == "task-clock" { cpu = $1 }
    END { printf "page faults: %d; processor time: %.2f ms\n", faults, cpu }'
fi
