#!/usr/bin/env bash
# Builds the Debian package of a build folder and checks it: lintian must report no error and no
# warning, and the package's version, its changelog's latest entry and the AppStream metainfo's
# latest release must all be the project's version.
#   scripts/package.sh [BUILD_FOLDER]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-"$top/build"}" && pwd)
rm -f "$build"/korvel_*.deb
(cd "$build" && cpack -G DEB > "$build/cpack.log") || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$build"/korvel_*.deb)
echo "package: $deb"

fail=0
version=$(dpkg-deb -f "$deb" Version)
project=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/korvel/changelog.gz | gzip -d |
  sed -n '1s/^korvel (\([^)]*\)).*/\1/p')
metainfo=$(grep -o '<release version="[^"]*"' "$top/packaging/org.korvel.Korvel.metainfo.xml" |
  head -n 1 | cut -d '"' -f 2)
for what in "package:$version" "changelog:$changelog" "metainfo:$metainfo"; do
  if [[ "${what#*:}" != "$project" ]]; then
    echo "the ${what%%:*}'s version is '${what#*:}', the project's '$project'"; fail=1
  fi
done

# Infos are shown; an error or a warning fails. (lintian warns that it should not run as root,
# which CI does: that is about lintian itself.)
set +e
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1)
status=$?
set -e
grep -v '^running with root privileges is not recommended!$' <<< "$report" || true
if ((status != 0)); then
  echo "lintian: errors or warnings in $deb"; fail=1
fi
exit $fail
