#!/usr/bin/env bash
# Installs what is missing and builds everything into build/ (with --pruebas,
# what the tests need too, and the tests). Every warning fails it, whatever an
# earlier configure of build/ left (-DTREMALO_WERROR=OFF is set back).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh "$@"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREMALO_WERROR=ON
cmake --build build -j"$(nproc)"
