#!/usr/bin/env bash
# The installed manual pages: each renders without a warning from man and has a name line for
# whatis; korvel(1) and korvel-cli(1) tell the environment, every file of the program folder and
# the exit status; korvel-script(5) carries every section of the script language's Markdown,
# which the documentation folder holds as it is.
#   manual_pages.sh CMAKE BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
cmake=$1 build=$2 source=$3
for tool in man lexgrog; do
  command -v "$tool" > /dev/null || { echo "no $tool (man-db)"; exit 1; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null
man=$prefix/share/man
fail=0

render() { MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 > /dev/null; }
# The page as a reader sees it, without the hyphens that break long words.
text() { MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$1" 2>/dev/null | col -b; }
section() { awk -v s="$2" '/^[A-Z]/ { on = ($0 == s) } on' <<< "$1"; }

for page in man1/korvel.1.gz man1/korvel-cli.1.gz man5/korvel-script.5.gz; do
  [[ -f "$man/$page" ]] || { echo "$page is not installed"; fail=1; continue; }
  warnings=$(render "$man/$page")
  if [[ -n "$warnings" ]]; then echo "$page: man warns: $warnings"; fail=1; fi
  lexgrog "$man/$page" > /dev/null || { echo "$page: no name line for whatis"; fail=1; }
done

for page in man1/korvel.1.gz man1/korvel-cli.1.gz; do
  [[ -f "$man/$page" ]] || continue
  shown=$(text "$man/$page")
  for name in KORVEL_DATA_DIR XDG_DATA_HOME LANGUAGE QT_QPA_PLATFORM; do
    section "$shown" ENVIRONMENT | grep -q "^ *$name\$" || { echo "$page: ENVIRONMENT has no $name"; fail=1; }
  done
  for file in workfile.dat workfile.bak workfile.bk1 workfile.tmp korvel.lst korvel.recent \
              korvel.lock; do
    section "$shown" FILES | grep -q "^ *$file\$" || { echo "$page: FILES has no $file"; fail=1; }
  done
  for status in 0 1 2 4; do
    section "$shown" "EXIT STATUS" | grep -q "^ *$status  " ||
      { echo "$page: EXIT STATUS has no $status"; fail=1; }
  done
done

script=$man/man5/korvel-script.5.gz
if [[ -f "$script" ]]; then
  shown=$(text "$script")
  while IFS= read -r heading; do
    grep -qx "$heading" <<< "$shown" || { echo "korvel-script(5) has no section '$heading'"; fail=1; }
  done < <(sed -n 's/^## //p' "$source/docs/automation.md")
fi
cmp "$source/docs/automation.md" "$prefix/share/doc/korvel/automation.md" ||
  { echo "the documentation folder's automation.md is not the project's"; fail=1; }
exit $fail
