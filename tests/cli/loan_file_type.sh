#!/usr/bin/env bash
# A file manager knows a saved loan by its content, whatever its name, and offers korvel for it:
# the installed type matches a loan saved by the program, and no other .dat file (not even the
# same loan exported as CSV); the desktop entry and the AppStream metainfo name that type, and
# the metainfo gains no validator note beyond the one its application id has always had.
#   loan_file_type.sh CMAKE BUILD_FOLDER KORVEL_CLI
set -euo pipefail
cmake=$1 build=$2 cli=$3
for tool in update-mime-database gio appstreamcli; do
  command -v "$tool" > /dev/null || { echo "no $tool (scripts/setup.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" > /dev/null
fail=0

package=$(ls "$prefix"/share/mime/packages/*.xml)
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$package")
[[ -n "$type" ]] || { echo "no type in $package"; exit 1; }
if grep -q '<glob' "$package"; then
  echo "the type has a glob: it would claim files by their name"; fail=1
fi
desktop=$(ls "$prefix"/share/applications/*.desktop)
if ! grep -q "^MimeType=\(.*;\)\?$type;" "$desktop"; then
  echo "the desktop entry does not name $type:"; grep '^MimeType' "$desktop" || true; fail=1
fi
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
if ! grep -q "<mediatype>$type</mediatype>" "$metainfo"; then
  echo "the metainfo does not name $type"; fail=1
fi
notes=$(appstreamcli validate --pedantic --no-net "$metainfo" | grep '^[EWIP]:' |
  grep -v ' cid-contains-uppercase-letter ' || true)
if [[ -n "$notes" ]]; then
  echo "appstreamcli has new notes:"; echo "$notes"; fail=1
fi

# A loan saved by the program, an export of it under a loan file's kind of name, and text.
mkdir -p "$work/data" "$work/files"
"$cli" run - --data-dir "$work/data" > /dev/null <<SCRIPT
set MDIForm1.LoanName Home
set MDIForm1.p 200000
set MDIForm1.r 6.5
set MDIForm1.YM 30
set MDIForm1.d 1/15/2025
click MDIForm1.NewLoanCalculation
choose $work/files/home loan.dat
click MDIForm1.Saveas
choose $work/files/no-name
click MDIForm1.Saveas
SCRIPT
"$cli" export --format csv --data-dir "$work/data" > "$work/files/export.dat"
printf 'Loan Name: Home\r\n' > "$work/files/unquoted.dat"
printf 'Some notes\n' > "$work/files/notes.dat"

update-mime-database "$prefix/share/mime" 2> /dev/null
content_type() {
  XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$work/none" \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
for file in "home loan.dat" no-name export.dat unquoted.dat notes.dat; do
  [[ -s "$work/files/$file" ]] || { echo "the script did not write $file"; fail=1; continue; }
  found=$(content_type "$work/files/$file")
  case "$file" in
    "home loan.dat" | no-name) wanted=$type ;;
    *) wanted=text/plain ;;
  esac
  if [[ "$found" != "$wanted" ]]; then
    echo "$file is $found, not $wanted"; fail=1
  fi
done
exit $fail
