// The engine's loadable extension "tremalo_sqlite": the program's text order
// (the UNOCASE collation) and its keys (clave_unocase, plegado, buscable,
// cifras, componible), so the stock sqlite3 shell can check and edit
// data.mdb and Backup.dat:
//   sqlite3 data.mdb -cmd ".load ./tremalo_sqlite" "pragma integrity_check"
// Built from the program's own bd_claves.cpp; it lies beside the program.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "platform/bd.h"

namespace bd {
int Colacion(void*, int na, const void* a, int nb, const void* b);
}  // namespace bd

// The entry point the shell looks for in a file named tremalo_sqlite.
extern "C" __attribute__((visibility("default"))) int sqlite3_tremalosqlite_init(sqlite3* db, char**,
                                                                                 const sqlite3_api_routines* api) {
  SQLITE_EXTENSION_INIT2(api);
  const int rc = sqlite3_create_collation_v2(db, "UNOCASE", SQLITE_UTF8, nullptr, &bd::Colacion, nullptr);
  if (rc != SQLITE_OK) return rc;
  bd::conexion::RegistrarClaves(db);
  return SQLITE_OK;
}
