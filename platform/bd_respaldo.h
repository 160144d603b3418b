// The database file as a whole, beside the program's connection: a raw
// connection of its own (for the shutdown's compaction and checks), the copy
// of the file made under the engine's read lock, and the engine's checks.
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace bd::respaldo {

// A failure on a file, and what it says of it: Danada when the engine found
// the file damaged or not a database at all, SinLugar when a write found no
// room (a full disk, a quota, or a limit on a file's size).
class ErrorArchivo : public std::runtime_error {
 public:
  enum class Clase { Otra, Danada, SinLugar };
  ErrorArchivo(const std::string& m, Clase clase) : std::runtime_error(m), clase_(clase) {}
  bool Danada() const { return clase_ == Clase::Danada; }
  bool SinLugar() const { return clase_ == Clase::SinLugar; }

 private:
  Clase clase_;
};

// Whether a system error (errno) is a write that found no room.
bool SinLugar(int error);

// How a connection reads its file: as every connection does (through the
// file's write-ahead log, with the engine's locks), or the file's own bytes
// alone, read-only, with no lock and no log (SoloElArchivo): what a Copia
// copies, for a check of the file while the copy's read lock keeps it as it
// was copied.
enum class Lectura { Normal, SoloElArchivo };

// One raw connection to a file, with the program's text order and LIKE, so
// the engine can rebuild and check the indexes over text. Throws ErrorArchivo.
class Conexion {
 public:
  explicit Conexion(const QString& rutaNativa, Lectura lectura = Lectura::Normal);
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
// dropped by a close. Throws ErrorArchivo (SinLugar when the copy found no
// room); a partial copy is removed.
//
// Retenida: the read lock is taken and both files opened, but no byte is
// copied until Copiar, and the lock holds until Soltar (or Cerrar, or the
// object's end): meanwhile the file's bytes stay as they are (a writer of
// another program writes only to its log, and no fold of the log reaches the
// file), so the file may be checked (Lectura::SoloElArchivo) while it is
// copied, and the copy compared with it afterwards.
class Copia {
 public:
  struct Retenida {};
  Copia(const QString& origen, const QString& destino);
  Copia(const QString& origen, const QString& destino, Retenida);
  ~Copia();
  Copia(const Copia&) = delete;
  Copia& operator=(const Copia&) = delete;
  // The file's bytes into the copy (Retenida); false, with the system's
  // reason in *causa, when they could not all be written (SinLugar then
  // tells whether for lack of room).
  bool Copiar(QString* causa);
  bool SinLugar() const { return sinLugar_; }
  // Writes the copy to the disk; false when the system could not.
  bool Asentar();
  // Reads the copy back beside the file, while the read lock holds: -1 when
  // they hold the same bytes, otherwise where they first differ (the shorter
  // one's length when their sizes differ; the start of the piece whose read
  // failed, 0 when the copy could not be measured).
  qint64 Diferencia();
  // Lets the read lock go (the engine's connection first: closing another
  // descriptor of the file while the engine holds its lock would let the
  // lock go with it); the copy stays open.
  void Soltar();
  void Cerrar();

 private:
  void Bloquear(const QString& origen, const QString& destino);
  std::unique_ptr<Conexion> lectura_;
  QString origen_, destino_;
  int fo_ = -1;
  qint64 tam_ = -1;
  int fd_ = -1;
  bool sinLugar_ = false;
};

// Writes what the system still holds of a file or folder (native path) to the
// disk, so a rename that follows cannot land before the data it names.
bool Asentar(const QString& ruta, bool carpeta);

// The engine's quick check of a file (every page and tree sound, every row's
// columns readable, without matching indexes to their rows). Empty when it
// finds nothing; otherwise the first problem.
QString ComprobacionRapida(const QString& rutaNativa, Lectura lectura = Lectura::Normal);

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
QString ComprobacionCompleta(const QString& rutaNativa, Seguimiento* seguimiento = nullptr,
                             Lectura lectura = Lectura::Normal);

}  // namespace bd::respaldo
