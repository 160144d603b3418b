#!/usr/bin/env bash
# Builds the program's own targets (not the tests) once more as a Release
# build, into build-release/: some warnings only the optimiser finds (GCC at
# -O3 sees paths -O2 does not inline), and every warning fails the build, so
# one of them fails this too. CI runs it beside the tests' build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release -j"$(nproc)" --target tremalo tremalo_sqlite tremalo-mkdb fendrix
