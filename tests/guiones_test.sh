#!/usr/bin/env bash
# The checks CI runs cannot pass by accident: each is run here on a copy of the
# tree with a fault planted in it, and must fail on that fault.
#
#   guiones_test.sh formato     the layout check on a tree without git (a
#                               source tarball) fails on a misformatted file
#   guiones_test.sh optimizado  the Release build of the program's targets
#                               fails on a warning only -O3 finds, in a folder
#                               an earlier configure left with the warnings
#                               not failing (-DTREMALO_WERROR=OFF)
set -euo pipefail
fuente=$(cd "$(dirname "$0")/.." && pwd -P)
caso=${1:?"formato u optimizado"}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
copia="$tmp/tremalo"
mkdir "$copia"

falla() {
  echo "FALLA: $*" >&2
  exit 1
}

# The tree's files as a source tarball holds them: no .git, no build folder.
if [ "$(git -C "$fuente" rev-parse --show-toplevel 2>/dev/null)" = "$fuente" ]; then
  (cd "$fuente" && git ls-files -z -co --exclude-standard | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' _ |
    tar --null -T - -cf -) | tar -xf - -C "$copia"
else
  (cd "$fuente" && find . -name .git -prune -o -type d -exec test -e '{}/CMakeCache.txt' ';' -prune -o -type f -print0 |
    tar --null -T - -cf -) | tar -xf - -C "$copia"
fi
[ -f "$copia/CMakeLists.txt" ] && [ -f "$copia/scripts/formato.sh" ] || falla "the copy of the tree holds no sources"
[ ! -e "$copia/.git" ] || falla "the copy of the tree holds .git"

case "$caso" in
  formato)
    (cd "$copia" && bash scripts/formato.sh) || falla "formato.sh fails on the tree as it is"
    plantado=core/idioma.cpp
    printf 'int  mal_puesto( ){return 1;}\n' >>"$copia/$plantado"
    if salida=$(cd "$copia" && bash scripts/formato.sh 2>&1); then
      falla "formato.sh passed a misformatted $plantado: $salida"
    fi
    grep -q "$plantado" <<<"$salida" || falla "formato.sh failed without naming $plantado: $salida"
    echo "formato.sh names the misformatted file and fails"
    ;;
  optimizado)
    # A folder configured before with the warnings not failing.
    cmake -S "$copia" -B "$copia/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREMALO_WERROR=OFF >/dev/null
    objetivo=fendrix
    (cd "$copia" && bash scripts/optimizado.sh "$objetivo" >"$tmp/limpio.log" 2>&1) ||
      { cat "$tmp/limpio.log"; falla "optimizado.sh fails on the tree as it is"; }
    # GCC 12 warns of an overlap in this only when it inlines at -O3.
    cat >>"$copia/setup/fendrix.cpp" <<'CPP'

#include <string>
std::string NombreDePrueba(int n) { return "t" + std::to_string(n); }
CPP
    if (cd "$copia" && bash scripts/optimizado.sh "$objetivo" >"$tmp/plantado.log" 2>&1); then
      cat "$tmp/plantado.log"
      falla "optimizado.sh passed a warning in a folder configured with -DTREMALO_WERROR=OFF"
    fi
    grep -q -- "-Werror=restrict" "$tmp/plantado.log" || { cat "$tmp/plantado.log"; falla "it failed, not on the warning"; }
    echo "optimizado.sh fails on the -O3 warning, whatever the folder was configured with"
    ;;
  *)
    falla "no such case: $caso"
    ;;
esac
