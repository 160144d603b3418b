#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>
#include <unordered_map>

#include "platform/bd.h"
#include "platform/bd_asiento.h"
#include "platform/bd_interno.h"
#include "platform/errores.h"
#include "platform/vb.h"

namespace bd {

// ---------------------------------------------------------------- transactions

Transaccion::Transaccion() {
  Estado& e = E();
  if (!e.db) throw ErrorBD("La base de datos no está abierta");
  // The outermost one takes the write lock at once (waiting for another copy
  // of the program that holds it), so what it reads to write (the next
  // number, the lines already stored) stays true until it commits. Inner ones
  // are savepoints inside it.
  externa_ = sqlite3_get_autocommit(e.db) != 0;
  // The savepoint's name is "t" and its number, the "t" written in each
  // statement: putting a literal into the member string (assigning or
  // inserting it) makes GCC 12 at -O3 warn of an overlapping copy inside the
  // string's replace that cannot happen.
  nombre_ = std::to_string(++e.savepoints);
  const std::string sql = externa_ ? "BEGIN IMMEDIATE" : "SAVEPOINT t" + nombre_;
  if (sqlite3_exec(e.db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    --e.savepoints;
    throw ErrorBD(sqlite3_errmsg(e.db), sqlite3_extended_errcode(e.db));
  }
}

Transaccion::~Transaccion() {
  if (hecha_) return;
  Estado& e = E();
  if (!e.db) return;
  const std::string sql = externa_ ? "ROLLBACK" : "ROLLBACK TO t" + nombre_ + "; RELEASE t" + nombre_;
  sqlite3_exec(e.db, sql.c_str(), nullptr, nullptr, nullptr);
  --e.savepoints;
}

void Transaccion::Confirmar() {
  Estado& e = E();
  if (hecha_ || !e.db) return;
  const std::string sql = externa_ ? "COMMIT" : "RELEASE t" + nombre_;
  if (sqlite3_exec(e.db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    throw ErrorBD(sqlite3_errmsg(e.db), sqlite3_extended_errcode(e.db));
  hecha_ = true;
  --e.savepoints;
}

// ---------------------------------------------------------------- sync

namespace {
// The connection's own settings (bd_conexion.cpp): a full sync at every
// commit, and the log folded back into the file past the engine's usual
// thousand pages.
constexpr int kPaginasPorCheckpoint = 1000;
}  // namespace

SinEsperarDisco::SinEsperarDisco() {
  Estado& e = E();
  if (!e.db || !sqlite3_get_autocommit(e.db)) return;
  // With the write-ahead log, a commit at the normal level is never half
  // written; the level changes only outside a transaction.
  puesto_ = sqlite3_exec(e.db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (puesto_) sqlite3_wal_autocheckpoint(e.db, 0);
}

SinEsperarDisco::~SinEsperarDisco() {
  Estado& e = E();
  if (!puesto_ || !e.db) return;
  sqlite3_exec(e.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_wal_autocheckpoint(e.db, kPaginasPorCheckpoint);
}

}  // namespace bd
