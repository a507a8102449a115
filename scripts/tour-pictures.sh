#!/usr/bin/env bash
# Makes the pictures of the README's tour, docs/tour-*.png, with the program itself: the desktop
# tests' tour takes its steps through the real windows, offscreen, and saves each step's window.
#   scripts/tour-pictures.sh [BUILD_FOLDER]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
"$top/scripts/build.sh" "$build"
LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 TZ=UTC QT_QPA_PLATFORM=offscreen \
  KORVEL_TOUR_PICTURES="$top/docs" \
  "$build/tests/desktop/korvel_desktop_tests" --gtest_filter='TourTest.*'
ls "$top"/docs/tour-*.png
