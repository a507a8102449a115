#!/usr/bin/env bash
# Installs the build into a temporary prefix and compares the files installed with the list
# expected; checks the desktop entry and the AppStream metainfo where the validators are there.
#   install_files.sh CMAKE BUILD_FOLDER EXPECTED_LIST
set -euo pipefail
cmake=$1 build=$2 expected=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" > /dev/null
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) > "$prefix.list"
trap 'rm -rf "$prefix" "$prefix.list"' EXIT
cat "$prefix.list"
if ! diff -u "$expected" "$prefix.list"; then
  echo "the installed files differ from $expected"
  exit 1
fi

for program in korvel korvel-cli; do
  [[ -x "$prefix/bin/$program" ]] || { echo "bin/$program is not executable"; exit 1; }
done
# The installed command-line program runs from where it was put.
"$prefix/bin/korvel-cli" --help > /dev/null

desktop=$(ls "$prefix"/share/applications/*.desktop)
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ]] || {
  echo "the desktop entry's icon '$icon' is not installed"; exit 1; }
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$desktop"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net --explain "$prefix"/share/metainfo/*.metainfo.xml > /dev/null
fi
