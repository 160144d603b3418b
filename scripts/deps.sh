#!/usr/bin/env bash
# Installs the Debian packages that are missing: those the program needs to be
# built and run, and with --pruebas also those the tests and benchmarks need
# besides. A second run is quick.
set -euo pipefail
PKGS=(build-essential cmake ninja-build pkg-config
      qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-multimedia-dev
      qt6-qpa-plugins qt6-translations-l10n libgl-dev
      libsqlite3-dev libsodium-dev libzint-dev libarchive-dev
      fonts-dejavu-core)
if [ "${1:-}" = "--pruebas" ]; then
  # GoogleTest and Google Benchmark; the stock sqlite3 shell; Chromium, poppler
  # and zbar to draw reports and read bar codes back; Xvfb for the windows'
  # benchmarks, drawn on an X server; clang-format for the layout check;
  # Python for the check of the help pages.
  PKGS+=(libgtest-dev libgmock-dev libbenchmark-dev sqlite3
         chromium poppler-utils zbar-tools clang-format xvfb python3)
fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
