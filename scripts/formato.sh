#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from .clang-format's layout; with
# --arreglar, lays them out instead.
#
# Where this folder is a git work tree's top the files are git's own; in a
# tree without git (a source tarball, an exported copy, also one unpacked
# inside another repository) they are found on disk, leaving out build
# folders below the top (any folder holding a CMakeCache.txt) and what CMake
# and moc write beside the sources when the tree is built in place (the top
# holding the CMakeCache.txt): their CMakeFiles and *_autogen folders. Finding
# no file at all fails: a check of nothing would pass anything.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  lista=$(git ls-files '*.cpp' '*.h')
else
  lista=$(find . -mindepth 1 \( -name .git -o -type d \( -name CMakeFiles -o -name '*_autogen' \) \) -prune -o \
    -type d -exec test -e '{}/CMakeCache.txt' ';' -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | LC_ALL=C sort)
fi
mapfile -t archivos <<<"$lista"
if [ -z "$lista" ] || [ ${#archivos[@]} -eq 0 ]; then
  echo "formato.sh: no C++ file found to check in $(pwd)" >&2
  exit 1
fi
if [ "${1:-}" = "--arreglar" ]; then
  clang-format -i "${archivos[@]}"
else
  clang-format --dry-run -Werror "${archivos[@]}"
fi
