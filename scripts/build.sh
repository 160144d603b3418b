#!/usr/bin/env bash
# Installs what is missing and builds everything into build/ (with --pruebas,
# what the tests need too, and the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh "$@"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
