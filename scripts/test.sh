#!/usr/bin/env bash
# Builds everything and runs every test; windows are drawn off screen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --pruebas
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 300
