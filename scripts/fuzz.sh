#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a bounded time, failing on a
# crash, a hang, a leak or running out of memory. Each run starts from the seed corpus in
# tests/fuzz/corpus/TARGET (copied: the repository is never written to); what a failing run
# found is left in the build folder's artifacts/ and named in the output.
#   scripts/fuzz.sh [TARGET...]      (all targets when none is named)
# KORVEL_FUZZ_SECONDS (default 60) is the time per target; KORVEL_FUZZ_BUILD the build folder;
# KORVEL_FUZZ_SEED (default 1) the random seed, fixed so that a CI run can be repeated.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVEL_FUZZ_BUILD:-"$top/build-fuzz"}
seconds=${KORVEL_FUZZ_SECONDS:-60}
seed=${KORVEL_FUZZ_SEED:-1}
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 TZ=UTC QT_QPA_PLATFORM=offscreen

targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(record_reader conversions startup script)
fi

CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$build" -G Ninja -DKORVEL_SANITIZE=ON \
  -DKORVEL_FUZZ=ON -DKORVEL_BENCHMARKS=OFF -DKORVEL_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:allocator_may_return_null=1
export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"
failed=()
for target in "${targets[@]}"; do
  work=$(mktemp -d)
  cp -r "$top/tests/fuzz/corpus/$target/." "$work/"
  echo "== fuzz $target for ${seconds}s"
  # -timeout: one input taking longer is a hang; -rss_limit_mb: more memory is a failure too.
  if ! "$build/tests/fuzz/fuzz_$target" "$work" -max_total_time="$seconds" -seed="$seed" -timeout=25 \
      -rss_limit_mb=2048 -max_len=65536 -detect_leaks=1 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" 2>"$build/artifacts/$target.log"; then
    tail -n 60 "$build/artifacts/$target.log"
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/artifacts/$target.log" || true
  fi
  rm -rf "$work"
done

if ((${#failed[@]})); then
  echo "fuzz: failures in ${failed[*]} (inputs in $build/artifacts/)"
  exit 1
fi
echo "fuzz: no failures"
