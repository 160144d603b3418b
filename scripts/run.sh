#!/usr/bin/env bash
# Builds the program and starts it. The program folder is build/app; a fresh
# shipped database is put there the first time (an existing one is kept).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
app=build/app
if [ ! -f "$app/data.mdb" ]; then
  # A log, its index or a lock left beside a database that is gone (a crash,
  # a file moved away) belong to that database: the engine would replay the
  # log into the fresh file. They go before the fresh file takes the name.
  rm -f "$app/data.mdb-wal" "$app/data.mdb-shm" "$app/data.mdb-journal" "$app/data.mdb.lock"
  # Owner-only from its first byte, and whole or not at all under its name.
  install -m 600 build/shipped/data.mdb "$app/data.mdb.nuevo"
  mv -f "$app/data.mdb.nuevo" "$app/data.mdb"
fi
exec "$app/tremalo" "$@"
