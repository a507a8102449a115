#!/usr/bin/env bash
# Re-records the expected output and files of scenarios after a deliberate change; review the
# result in the diff before committing.  record.sh BUILD_FOLDER NAME...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
shift
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 TZ=UTC QT_QPA_PLATFORM=offscreen
for name in "$@"; do
  "$here/run_scenario.sh" "$build/korvel-cli" "$here" "$name" --record
done
