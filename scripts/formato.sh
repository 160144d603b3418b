#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from .clang-format's layout; with
# --arreglar, lays them out instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t archivos < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--arreglar" ]; then
  clang-format -i "${archivos[@]}"
else
  clang-format --dry-run -Werror "${archivos[@]}"
fi
