#!/usr/bin/env bash
# Qt's own warnings stay off standard error in a normal run: a PDF report without
# XDG_RUNTIME_DIR (cron, sudo, containers) writes nothing there, and KORVEL_QT_MESSAGES=1 lets
# the same warning through, which shows the run did meet one.
#   qt_messages_stay_quiet.sh KORVEL_CLI
set -euo pipefail
cli=$1
loan="$(cd "$(dirname "$0")" && pwd)/fixtures/loan-200000.dat"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"

report() {
  rm -f "$work/report.pdf"
  env -u XDG_RUNTIME_DIR "$@" "$cli" report calendar "$loan" --pdf "$work/report.pdf" \
    --data-dir "$work/data" > "$work/out" 2> "$work/err" || true
  [[ "$(head -c 5 "$work/report.pdf")" == "%PDF-" ]] || { echo "no PDF written"; return 1; }
}

fail=0
report
if [[ -s "$work/err" ]]; then
  echo "a normal run wrote to standard error:"; cat "$work/err"; fail=1
fi
report KORVEL_QT_MESSAGES=1
if ! grep -q 'XDG_RUNTIME_DIR' "$work/err"; then
  echo "with KORVEL_QT_MESSAGES=1 Qt's warning did not come through:"; cat "$work/err"; fail=1
fi
exit $fail
