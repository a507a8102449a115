#!/usr/bin/env bash
# Installs what Korvel needs to build, run and test on Debian 12. Idempotent: when everything
# is there it only checks, which takes a moment.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6svg6 libgl-dev
  libfontconfig-dev  # the desktop loads the font configuration while Qt starts
  fonts-liberation
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev  # the sanitizer build and the fuzz targets
  clang-format-14 clang-tidy-14  # the formatting and static checks of CI
  xvfb xauth poppler-utils
  openbox xdotool libxcb-cursor0  # the desktop tests under a window manager (tests/desktop-wm)
  help2man lintian bash-completion python3
  python3-jsonschema  # the JSON outputs are checked against their schema
  pandoc  # the manual page of the script language, from its Markdown
  adwaita-qt6  # a dark style (Adwaita-Dark) for the screenshots of the windows under one
  locales
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n  # translations: lupdate, lrelease, Qt's own
  shared-mime-info libglib2.0-bin appstream  # the loan file type and the metainfo are checked
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# The tests and the examples run in en_US; de_DE (a comma for the decimal point) proves that
# the files the program writes do not follow the system's number format.
for wanted in en_US de_DE fr_FR es_ES; do
  if ! locale -a 2>/dev/null | grep -qi "^${wanted}\.utf-\?8$"; then
    echo "setup: generating the ${wanted}.UTF-8 locale"
    if ! grep -q "^${wanted}.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "${wanted}.UTF-8 UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${sudo_cmd[@]}" locale-gen >/dev/null
  fi
done
