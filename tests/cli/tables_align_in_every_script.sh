#!/usr/bin/env bash
# The text tables line up in a terminal whatever the script of the locale's figures: under ja_JP
# (the full-width yen takes two columns) and ar_EG (Arabic digits, and right-to-left marks that
# take none) every line of a table is as wide as its heading, and each column of the schedule
# ends at the same column on every line. The widths are the C library's (wcswidth), not ours.
#   tables_align_in_every_script.sh KORVEL_CLI
set -euo pipefail
cli=$1
loan="$(cd "$(dirname "$0")" && pwd)/fixtures/loan-200000.dat"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Reads a table on standard input; prints what does not line up and fails.
check() {
  python3 -c '
import ctypes, locale, re, sys
locale.setlocale(locale.LC_ALL, "C.UTF-8")
libc = ctypes.CDLL(None)
libc.wcswidth.argtypes = [ctypes.c_wchar_p, ctypes.c_size_t]
def width(text):
    w = libc.wcswidth(text, len(text))
    if w < 0: sys.exit("no width for %r" % text)
    return w
name, columns = sys.argv[1], sys.argv[2] == "columns"
lines = [l.rstrip("\n") for l in sys.stdin if l.strip()]
fail = False
if width(lines[0]) == len(lines[0]) and all(width(l) == len(l) for l in lines):
    print("%s: nothing wider or narrower than a column; the test proves nothing" % name)
    fail = True
for l in lines[1:]:
    if width(l) != width(lines[0]):
        print("%s: %d columns under a heading of %d: %s" % (name, width(l), width(lines[0]), l))
        fail = True
    if columns:
        ends = lambda t: [width(t[:m.end()]) for m in re.finditer(r"\S(?=  |$)", t)]
        if ends(l) != ends(lines[0]):
            print("%s: columns end at %s, the heading at %s" % (name, ends(l), ends(lines[0])))
            fail = True
sys.exit(1 if fail else 0)
' "$@"
}

fail=0
for locale in ja_JP ar_EG; do
  LC_ALL=$locale.UTF-8 "$cli" schedule --amount 200000 --rate 6.5 --years 2 --start 2024-01-15 \
    > "$work/schedule" || fail=1
  # The table begins at its heading, after the loan's values and a blank line.
  sed -n '/^ *Year  /,$p' "$work/schedule" | check "schedule under $locale" columns || fail=1

  LC_ALL=$locale.UTF-8 "$cli" compare "$loan" --extra-monthly 200@13 --lump-sum 1000@60 \
    --biweekly > "$work/compare" || fail=1
  # The table begins after the scenarios' sentences and a blank line.
  sed '1,/^$/d' "$work/compare" | check "compare under $locale" lines || fail=1
done
exit $fail
