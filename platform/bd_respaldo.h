// The database file as a whole, beside the program's connection: a raw
// connection of its own (for the shutdown's compaction and checks), the copy
// of the file made under the engine's read lock, and the engine's checks.
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace bd::respaldo {

// A failure on a file; Danada() when the engine found it damaged or not a
// database at all.
class ErrorArchivo : public std::runtime_error {
 public:
  ErrorArchivo(const std::string& m, bool danada) : std::runtime_error(m), danada_(danada) {}
  bool Danada() const { return danada_; }

 private:
  bool danada_;
};

// One raw connection to a file, with the program's text order and LIKE, so
// the engine can rebuild and check the indexes over text. Throws ErrorArchivo.
class Conexion {
 public:
  explicit Conexion(const QString& rutaNativa);
  ~Conexion();
  Conexion(const Conexion&) = delete;
  Conexion& operator=(const Conexion&) = delete;

  // The rows of a statement's first column, as text; one bound text value.
  QStringList Filas(const QString& sql, const QString& param = QString());
  void Cerrar();
  // From now on a statement stops (failing) soon after *parar turns true.
  void Interrumpible(const std::atomic<bool>* parar);

 private:
  [[noreturn]] void Error(const QString& sql);
  sqlite3* db_ = nullptr;
};

// A log of committed pages beside the file (native path) is folded into it:
// one a crash left is the file's own. Fails (ErrorArchivo) saying which: the
// file open in another program that uses the log, or the fold that could not
// be written (and why).
void VolcarRegistroPendiente(const QString& ruta);

// The file's pages: how many, how many of them free, and their size.
struct Paginas {
  qint64 total = 0;
  qint64 libres = 0;
  qint64 tamano = 0;
};
Paginas LeerPaginas(Conexion& c);

// A copy of the database file origen (native) as the new file destino, made
// under the engine's read lock: no other copy of the program can write the
// file while it is copied, so the copy is the database as it stands. The file
// must have no pending write-ahead log (another program with it open); then
// nothing is made. The copy is owner-only, and is not forced to the disk
// until Asentar; its descriptor stays open until Cerrar (or the object's
// end), so a check of the copy may run meanwhile without its locks being
// dropped by a close. Throws ErrorArchivo; a partial copy is removed.
class Copia {
 public:
  Copia(const QString& origen, const QString& destino);
  ~Copia();
  Copia(const Copia&) = delete;
  Copia& operator=(const Copia&) = delete;
  // Writes the copy to the disk; false when the system could not.
  bool Asentar();
  void Cerrar();

 private:
  int fd_ = -1;
};

// Writes what the system still holds of a file or folder (native path) to the
// disk, so a rename that follows cannot land before the data it names.
bool Asentar(const QString& ruta, bool carpeta);

// The engine's quick check of a file (every page and tree sound, every row's
// columns readable, without matching indexes to their rows). Empty when it
// finds nothing; otherwise the first problem.
QString ComprobacionRapida(const QString& rutaNativa);

// The name of the whole check's first part, the check of the file's pages;
// every other part is named after its table.
inline constexpr char kPartePaginas[] = "*";

// How far a whole check got, and how it is stopped from another thread.
struct Seguimiento {
  std::atomic<bool> cancelar{false};
  std::atomic<int> hechos{0};  // parts checked: the file's pages, then each table
  std::atomic<int> total{0};
  int hilos = 6;  // threads at most
  // Parts that passed in a check stopped before: not checked again, counted
  // as done. Set before the check starts.
  QStringList saltar;
  // Called on the checking thread as each part passes (a test stops the
  // check there). Set before the check starts.
  std::function<void(Seguimiento&, const QString& parte)> alPasar;
  // The parts that passed in this check, as they pass.
  QStringList Pasadas() const;
  void Pasada(const QString& parte);

 private:
  mutable std::mutex m_;
  QStringList pasadas_;
};

// The engine's whole integrity check of a file, run on several threads (one
// table at a time, plus the check of the file's pages), but the parts
// seguimiento->saltar names. Empty when it finds nothing; otherwise the first
// problem (also when it was stopped through seguimiento->cancelar, which the
// caller tells apart).
QString ComprobacionCompleta(const QString& rutaNativa, Seguimiento* seguimiento = nullptr);

}  // namespace bd::respaldo
