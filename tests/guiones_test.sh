#!/usr/bin/env bash
# The checks CI runs cannot pass by accident: each is run here on a copy of the
# tree with a fault planted in it, and must fail on that fault.
#
# Run as guiones_test.sh CASE:
#
#   formato              the layout check on a tree without git (a source
#                        tarball) fails on a misformatted file
#   formato-dentro       the same, the tree unpacked inside another repository
#                        that does not track it: the tree's own files are the
#                        ones checked
#   formato-en-su-sitio  the same, the tree configured in place (its top is the
#                        build folder): its sources are checked, not the C++
#                        that CMake and moc wrote beside them
#   formato-vacio        the layout check fails where it finds no C++ file at
#                        all, and says so
#   optimizado           the Release build of the program's targets fails on a
#                        warning only -O3 finds, in a folder an earlier
#                        configure left with the warnings not failing
#                        (-DTREMALO_WERROR=OFF)
#   build                the build of everything (build.sh) fails on a plain
#                        warning, in such a folder too
set -euo pipefail
fuente=$(cd "$(dirname "$0")/.." && pwd -P)
caso=${1:?"formato, formato-dentro, formato-en-su-sitio, formato-vacio, optimizado o build"}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
copia="$tmp/tremalo"

falla() {
  echo "FALLA: $*" >&2
  exit 1
}

# The tree's files as a source tarball holds them, into $copia: no .git, no
# build folder.
copiar_arbol() {
  mkdir -p "$copia"
  if [ "$(git -C "$fuente" rev-parse --show-toplevel 2>/dev/null)" = "$fuente" ]; then
    (cd "$fuente" && git ls-files -z -co --exclude-standard | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' _ |
      tar --null -T - -cf -) | tar -xf - -C "$copia"
  else
    (cd "$fuente" && find . -name .git -prune -o -type d -exec test -e '{}/CMakeCache.txt' ';' -prune -o -type f -print0 |
      tar --null -T - -cf -) | tar -xf - -C "$copia"
  fi
  [ -f "$copia/CMakeLists.txt" ] && [ -f "$copia/scripts/formato.sh" ] || falla "the copy of the tree holds no sources"
  [ ! -e "$copia/.git" ] || falla "the copy of the tree holds .git"
}

# formato.sh passes the tree in $copia as it is, then fails on a misformatted
# line planted in one of its files, naming that file.
formato_atrapa_lo_plantado() {
  local plantado=core/idioma.cpp salida
  (cd "$copia" && bash scripts/formato.sh) || falla "formato.sh fails on the tree as it is"
  printf 'int  mal_puesto( ){return 1;}\n' >>"$copia/$plantado"
  if salida=$(cd "$copia" && bash scripts/formato.sh 2>&1); then
    falla "formato.sh passed a misformatted $plantado: $salida"
  fi
  grep -q "$plantado" <<<"$salida" || falla "formato.sh failed without naming $plantado: $salida"
  echo "formato.sh names the misformatted file and fails"
}

case "$caso" in
  formato)
    copiar_arbol
    formato_atrapa_lo_plantado
    ;;
  formato-dentro)
    # Unpacked, untracked, inside a repository whose own C++ is laid out
    # otherwise: that repository's files are not the tree's.
    git init -q "$tmp/otro"
    printf 'int  ajeno( ){return 1;}\n' >"$tmp/otro/ajeno.cpp"
    git -C "$tmp/otro" add ajeno.cpp
    copia="$tmp/otro/tremalo"
    copiar_arbol
    formato_atrapa_lo_plantado
    ;;
  formato-en-su-sitio)
    # Configured in place, the top holds the CMakeCache.txt, and CMake and moc
    # write their own C++ beside the sources.
    copiar_arbol
    { cmake -S "$copia" -B "$copia" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
      cmake --build "$copia" --target tremalo_datos_autogen; } >"$tmp/cmake.log" 2>&1 ||
      { cat "$tmp/cmake.log"; falla "the tree cannot be configured in place"; }
    [ -f "$copia/CMakeCache.txt" ] && [ -d "$copia/CMakeFiles" ] && [ -f "$copia/tremalo_datos_autogen/moc_predefs.h" ] ||
      falla "the tree built in place lacks the files CMake and moc write"
    formato_atrapa_lo_plantado
    ;;
  formato-vacio)
    # With no C++ file: a tree without git, then a repository of its own.
    for arbol in "$tmp/sin-git" "$tmp/con-git"; do
      mkdir -p "$arbol/scripts"
      cp "$fuente/scripts/formato.sh" "$arbol/scripts/"
      [ "$arbol" = "$tmp/sin-git" ] || git init -q "$arbol"
      if salida=$(cd "$arbol" && bash scripts/formato.sh 2>&1 </dev/null); then
        falla "formato.sh passed $arbol, which holds no C++ file: $salida"
      fi
      grep -q "no C++ file found to check in" <<<"$salida" || falla "formato.sh failed on $arbol without saying why: $salida"
    done
    echo "formato.sh fails where it finds no C++ file, and says so"
    ;;
  optimizado)
    copiar_arbol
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
  build)
    copiar_arbol
    # A folder configured before with the warnings not failing.
    cmake -S "$copia" -B "$copia/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREMALO_WERROR=OFF >/dev/null
    # The warning goes in the first source ninja compiles (it starts the
    # manifest's edges in order): ninja starts nothing after the first failure,
    # so the run stops there instead of building everything.
    plantado=$(awk -v c="$copia/" '$1 == "build" && $3 ~ /^CXX_COMPILER__/ && index($4, c) == 1 && index($4, c "build/") != 1 {
        print substr($4, length(c) + 1); exit }' "$copia/build/build.ninja")
    [ -n "$plantado" ] && [ -f "$copia/$plantado" ] || falla "no source of the tree in build/build.ninja"
    cat >>"$copia/$plantado" <<'CPP'

int ConUnaVariableSinUso() {
  int sin_uso = 0;
  return 1;
}
CPP
    if (cd "$copia" && bash scripts/build.sh >"$tmp/plantado.log" 2>&1); then
      cat "$tmp/plantado.log"
      falla "build.sh passed a warning in a folder configured with -DTREMALO_WERROR=OFF"
    fi
    # Only the planted warning failed it.
    grep -Eq "$plantado:[0-9]+:[0-9]+: error: unused variable .*\[-Werror=unused-variable\]" "$tmp/plantado.log" &&
      [ "$(grep -c '^FAILED: ' "$tmp/plantado.log")" = 1 ] && grep -q "^FAILED: .*/$plantado\.o *\$" "$tmp/plantado.log" ||
      { cat "$tmp/plantado.log"; falla "it failed, not on the warning planted in $plantado"; }
    echo "build.sh fails on a warning, whatever the folder was configured with"
    ;;
  *)
    falla "no such case: $caso"
    ;;
esac
