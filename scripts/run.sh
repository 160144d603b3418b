#!/usr/bin/env bash
# Builds the program and starts it. The program folder is build/app; a fresh
# shipped database is put there the first time (an existing one is kept).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ ! -f build/app/data.mdb ]; then
  cp build/shipped/data.mdb build/app/data.mdb
  chmod 600 build/app/data.mdb
fi
exec build/app/tremalo "$@"
