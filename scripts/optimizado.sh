#!/usr/bin/env bash
# Builds the program's own targets (not the tests) once more as a Release
# build, into build-release/: some warnings only the optimiser finds (GCC at
# -O3 sees paths -O2 does not inline), and every warning fails the build, so
# one of them fails this too, whatever an earlier configure of the folder left
# (-DTREMALO_WERROR=OFF is set back). CI runs it beside the tests' build.
# Targets named on the command line are built instead of the program's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
objetivos=("$@")
[ ${#objetivos[@]} -gt 0 ] || objetivos=(tremalo tremalo_sqlite tremalo-mkdb fendrix)
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREMALO_WERROR=ON
cmake --build build-release -j"$(nproc)" --target "${objetivos[@]}"
