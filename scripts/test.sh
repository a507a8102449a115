#!/usr/bin/env bash
# Sets up, builds and runs every test: the formatting check, the normal build (GCC) with its
# clang-tidy check and its Debian package checked by lintian (scripts/package.sh), then the same
# suite built by Clang with AddressSanitizer and UndefinedBehaviorSanitizer, then bounded fuzzing
# (scripts/fuzz.sh). Both compilers build with -Wall -Wextra as errors.
# KORVEL_SKIP_SANITIZERS=1 runs the first only; KORVEL_ONLY_SANITIZERS=1 the sanitizer pass and
# the fuzzing only; KORVEL_SKIP_FUZZ=1 leaves the fuzzing out.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 TZ=UTC QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

if [[ "${KORVEL_ONLY_SANITIZERS:-0}" != 1 ]]; then
  echo "== formatting"
  "$top/scripts/format-check.sh"
  echo "== build and test"
  "$top/scripts/build.sh" "$top/build" -DKORVEL_WERROR=ON
  ctest --test-dir "$top/build" --output-on-failure -j "$jobs"
  echo "== clang-tidy"
  "$top/scripts/tidy.sh" "$top/build"
  echo "== Debian package and lintian"
  "$top/scripts/package.sh" "$top/build"
fi

if [[ "${KORVEL_SKIP_SANITIZERS:-0}" != 1 ]]; then
  echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
  # Any report fails the test that made it: the address and leak checks abort the program,
  # undefined behaviour stops it (the build also makes every check fatal).
  export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
  export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Clang here, so that each compiler's warnings are errors in one of the two builds.
  "$top/scripts/build.sh" "$top/build-asan" -DCMAKE_CXX_COMPILER=clang++-14 -DKORVEL_SANITIZE=ON \
    -DKORVEL_BENCHMARKS=OFF -DKORVEL_WERROR=ON
  ctest --test-dir "$top/build-asan" --output-on-failure -j "$jobs"
  unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

  # Bounded fuzzing of the record reader, start-up, scripts and the conversions (about a
  # minute each; KORVEL_FUZZ_SECONDS changes it, KORVEL_SKIP_FUZZ=1 leaves it out).
  if [[ "${KORVEL_SKIP_FUZZ:-0}" != 1 ]]; then
    echo "== fuzz"
    "$top/scripts/fuzz.sh"
  fi
fi
