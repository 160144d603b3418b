// What the files of the database layer share among themselves, and nothing
// else uses: the one connection's state with its cache of prepared
// statements, the reader of ISO dates, and the text order and LIKE that every
// connection registers. The layer's own files: values and the text order
// (bd.cpp), the connection (bd_conexion.cpp), statements, recordsets, handles
// and the schema (bd_sentencias.cpp), transactions (bd_transaccion.cpp) and
// the notices of failures (bd_errores.cpp).
#pragma once

#include <sqlite3.h>

#include <QDate>
#include <QString>
#include <list>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/bd.h"

namespace bd {

struct Preparada {
  QString sql;
  sqlite3_stmt* st = nullptr;
  // Column descriptions, built once per statement and shared by its
  // recordsets; built again when the engine had to prepare it anew.
  std::shared_ptr<std::vector<Columna>> cols;
  int vecesPreparada = 0;
  bool enUso = false;  // a statement of the program is running on it
};

struct Estado {
  sqlite3* db = nullptr;
  struct HashTexto {
    size_t operator()(const QString& s) const { return qHash(s); }
  };
  // The prepared statements, the most recently used first, found by the SQL
  // text as the program writes it (no conversion of a text already seen).
  // Past kSentenciasGuardadas the least recently used one not running is
  // finished.
  std::list<Preparada> usadas;
  std::unordered_map<QString, std::list<Preparada>::iterator, HashTexto> cache;
  std::vector<Bd*> handles;
  int savepoints = 0;
  QString archivo;
  // The keys the open file lacks that the error log has already named.
  std::set<QString> sinIndice;

  void Recortar() {
    auto it = usadas.end();
    while (cache.size() > static_cast<size_t>(conexion::kSentenciasGuardadas) && it != usadas.begin()) {
      --it;
      if (it->enUso) continue;
      sqlite3_finalize(it->st);
      cache.erase(it->sql);
      it = usadas.erase(it);
    }
  }
};

// The one connection of the program and its statements.
Estado& E();

// Dates and times are read by hand: they are read for every row of the
// longer lists, and a format parser costs more than the query.
QDate FechaIso(const char* p, size_t n);

// The text order (UNOCASE) and the program's LIKE, registered on every
// connection.
int Colacion(void*, int na, const void* a, int nb, const void* b);
void FuncionLike(sqlite3_context* ctx, int argc, sqlite3_value** argv);

}  // namespace bd
