#!/usr/bin/env bash
# The installed desktop program starts without Qt Print Support (the dynamic loader's own list of
# what it loads is the witness): its printers module, which the installation puts in
# lib/korvel/print, brings it when the first print, preview or Printer Setup begins, and exports
# its entry point alone.
#   printers_module.sh CMAKE BUILD_FOLDER
set -euo pipefail
cmake=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" > /dev/null
korvel="$prefix/bin/korvel"
module="$prefix/lib/korvel/print/korvel-printers.so"
fail=0
[[ -f "$module" ]] || { echo "the installation has no lib/korvel/print/korvel-printers.so"; exit 1; }
# Read whole before they are searched: a search that stops at its first match would cut the
# listing short, which the pipeline would report as a failure.
loaded=$(LD_TRACE_LOADED_OBJECTS=1 "$korvel")
if grep -q 'libQt6PrintSupport' <<< "$loaded"; then
  echo "korvel loads Qt Print Support at start"; fail=1
fi
if ! grep -q 'libQt6Widgets' <<< "$loaded"; then
  echo "the loader's list of korvel's libraries is not what this test reads"; fail=1
fi
if ! grep -q 'libQt6PrintSupport' <<< "$(ldd "$module")"; then
  echo "the printers module does not bring Qt Print Support"; fail=1
fi
# The functions it exports (the linker's own section ends aside).
exported=$(nm -D --defined-only "$module" | awk '$2 == "T" || $2 == "W" {print $3}' |
  grep -v '^_\(init\|fini\)$' || true)
if [[ "$exported" != "korvel_system_print" ]]; then
  echo "the printers module exports more functions than its entry point:"; echo "$exported" | head
  fail=1
fi
exit $fail
