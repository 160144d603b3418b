// The database engine behind every table of the program: one SQLite connection
// to data.mdb, shared by the logical handles (`Bd`) that each family of
// procedures keeps, and recordsets read whole when they are opened.
//
// Values always travel as bound parameters ("?" in the SQL text); names of
// tables and columns that vary are checked against the schema first
// (ExisteTabla / ExisteColumna) before they are put into SQL text.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errores.h"

struct sqlite3;

namespace bd {

// A statement the engine refused, or a handle used while closed. When the
// cause is one the desk must know of (the disk full, the file read-only or
// held by another program, the file damaged), Aviso() says so in its words;
// nothing of the failed write was kept.
class ErrorBD : public plataforma::ErrorConAviso {
 public:
  explicit ErrorBD(const std::string& m, const QString& aviso = QString()) : plataforma::ErrorConAviso(m, aviso) {}
  // A failure of the engine, with its result code (extended or primary).
  ErrorBD(const std::string& m, int codigo);
  // The engine found the file damaged (or not a database at all).
  bool Danada() const { return danada_; }
  // The engine was refused the file or its folder: read-only, or not
  // permitted (SQLITE_READONLY, SQLITE_PERM, SQLITE_AUTH).
  bool SinPermiso() const { return sinPermiso_; }
  // The table a statement names and the file lacks ("" when that was not
  // the failure): a file edited or restored by hand.
  const QString& TablaFaltante() const { return tablaFaltante_; }

 private:
  bool danada_ = false;
  bool sinPermiso_ = false;
  QString tablaFaltante_;
};
// What the desk is told of an engine result code (extended or primary);
// empty for a failure that is the program's own.
QString AvisoDeCodigo(int codigo);

// data.mdb cannot be used: the program cannot go on. A missing or a damaged
// file is said with what to do (MensajeSinBase, MensajeBaseDanada); any other
// trouble (a read-only file, a full disk, a folder in its place, another
// program's file or one in use by another program) is said as what it is.
class ErrorSinBase : public plataforma::ErrorFatal {
 public:
  explicit ErrorSinBase(const QString& mensaje);
};
// The messages of a missing, a damaged and an incomplete database file
// (native path; incomplete: it lacks a table the program needs): what the
// desk can do, the last backup copy (Backup.dat, beside the program) put in
// its place by hand as the only way back the program has. `enElPrograma`:
// said while the desk is still in the program, with what "Salir" does (it
// keeps the backup copy).
QString MensajeSinBase(const QString& ruta);
QString MensajeBaseDanada(const QString& ruta, bool enElPrograma = false);
QString MensajeBaseIncompleta(const QString& ruta, bool enElPrograma = false);
// The message of a file the start could not bring up to date
// (conexion::Actualizar; `codigo` the engine's result code of the failure,
// `paso` the file of db/ that failed): the program does not use it; a full
// disk is to be freed, a file in use closed elsewhere, a lack of memory is
// met by closing other programs, a damaged file is said as MensajeBaseDanada,
// a read-only one and a step the file's own contents refuse (which step
// failed) are the technician's; anything else is tried again at the next
// start, and the technician called if it fails again.
QString MensajeBaseSinActualizar(const QString& ruta, int codigo, const QString& paso);
// How the last backup copy is put in place of the database, with the
// program closed.
QString ComoRestaurarRespaldo();

// One value of a field or of a parameter.
class Valor {
 public:
  enum class Tipo { Nulo, Entero, Real, Texto };

  Valor() = default;
  Valor(std::nullptr_t) {}
  Valor(int v) : tipo_(Tipo::Entero), entero_(v) {}
  Valor(unsigned v) : tipo_(Tipo::Entero), entero_(v) {}
  Valor(long v) : tipo_(Tipo::Entero), entero_(v) {}
  Valor(long long v) : tipo_(Tipo::Entero), entero_(v) {}
  Valor(double v) : tipo_(Tipo::Real), real_(v) {}
  Valor(bool v) : tipo_(Tipo::Entero), entero_(v ? 1 : 0) {}
  Valor(const char* s) : tipo_(Tipo::Texto), texto_(s ? s : "") {}
  Valor(std::string s) : tipo_(Tipo::Texto), texto_(std::move(s)) {}
  Valor(const QString& s) : tipo_(Tipo::Texto), texto_(s.toStdString()) {}
  // Dates and times are kept as ISO text: "YYYY-MM-DD" and "HH:MM:SS".
  Valor(const QDate& d);
  Valor(const QTime& t);

  Tipo tipo() const { return tipo_; }
  bool EsNulo() const { return tipo_ == Tipo::Nulo; }
  bool EsNumero() const { return tipo_ == Tipo::Entero || tipo_ == Tipo::Real; }

  // Numeric value; a text gives its leading number, NULL gives 0.
  double Num() const;
  // Whole value; reals are rounded half to even, as the original's CLng.
  int64_t Entero() const;
  // Text value; NULL gives "", numbers their plain decimal form.
  QString Texto() const;
  std::string Utf8() const;
  // A date read back from ISO text, a time from its stored "HH:mm:ss" (or a
  // 12-hour form met in old rows); invalid when the text is not wholly one.
  QDate Fecha() const;
  QTime Hora() const;

  bool operator==(const Valor& o) const;

 private:
  friend class Sentencia;
  Tipo tipo_ = Tipo::Nulo;
  union {
    int64_t entero_ = 0;
    double real_;
  };
  std::string texto_;
};

using Params = std::vector<Valor>;

// Column description shared by every row of one recordset.
struct Columna {
  QString nombre;
  std::string decl;  // declared type in the schema
  bool esLong = false;
};

// Rows of a query, read whole when opened, so no statement stays open. Moves
// in both directions as the original recordsets did.
class Recordset {
 public:
  Recordset() = default;

  bool Bof() const { return pos_ < 0 || filas_ == 0; }
  bool Eof() const { return pos_ >= filas_ || filas_ == 0; }
  bool Vacio() const { return filas_ == 0; }
  void MoveFirst() { pos_ = filas_ ? 0 : -1; }
  void MoveLast() { pos_ = filas_ ? filas_ - 1 : -1; }
  void MoveNext() {
    if (pos_ < filas_) ++pos_;
  }
  void MovePrevious() {
    if (pos_ >= 0) --pos_;
  }
  void Move(int fila) { pos_ = fila; }
  // Position of the current row from 0.
  int AbsolutePosition() const { return pos_; }
  // The whole count: rows are read when the recordset opens.
  int RecordCount() const { return filas_; }

  // Moves to the first row whose column equals the value (text compared
  // case-insensitively, as the engine compares it); NoMatch tells a miss and
  // leaves the position where it was.
  bool FindFirst(const QString& columna, const Valor& valor);
  bool NoMatch() const { return noMatch_; }

  int FieldCount() const { return static_cast<int>(cols_ ? cols_->size() : 0); }
  const Columna& Campo(int i) const;
  int IndiceDe(const QString& nombre) const;  // -1 when absent
  const Valor& operator[](int i) const;
  const Valor& operator()(const QString& nombre) const;
  const Valor& ValorEn(int fila, int col) const;

  void Close() { *this = Recordset(); }

 private:
  friend class Sentencia;
  std::shared_ptr<std::vector<Columna>> cols_;
  std::vector<Valor> datos_;
  int filas_ = 0;
  int pos_ = -1;
  bool noMatch_ = false;
};

// The current row of a walk through a query's rows (Bd::Recorrer): read
// straight from the engine, valid only inside the walk.
class Fila {
 public:
  explicit Fila(void* st) : st_(st) {}
  int64_t Entero(int i) const;
  double Num(int i) const;
  QString Texto(int i) const;  // "" for NULL
  // The stored bytes of a text as they are (UTF-8), without a copy.
  QByteArrayView Utf8(int i) const;
  bool EsNulo(int i) const;
  bool EsNumero(int i) const;
  QDate Fecha(int i) const;  // from ISO text; invalid otherwise

 private:
  void* st_;
};

// The one connection to the database file.
namespace conexion {
// Why a file could not be opened, for what the desk is told: the file missing
// or damaged (the way back to the backup copy mends it), lacking one of the
// language tables (said as a file that lacks a table, with the same way back),
// held by another program, or anything else (said as it is).
enum class Tropiezo { Otro, Recuperable, Incompleta, EnUso };
// Opens an existing database file read-write (never creates one) once it has
// checked that it is a database of the program: at least one page long, the
// engine's header, readable, not locked by another program (waited for a
// while), and holding the language tables (tblIdioma, tblLangs). Returns
// false, with the file left byte for byte as it was and nothing made beside
// it, when it is not. `tropiezo` says which kind of trouble it was. It never
// runs what db/ adds: the start brought the file up to date before, apart, or
// refused it (PuestaAlDia).
bool Abrir(const QString& rutaNativa, QString* error = nullptr, Tropiezo* tropiezo = nullptr);
// A connection of the caller's own to the file, checked and set as Abrir
// checks and sets the program's (its text order and functions registered),
// but neither brought up to date nor checked for it: for work on the file
// beside the program's connection, used on one thread at a time. nullptr,
// with the reason as Abrir gives it, when the file cannot be used. The caller
// closes it (sqlite3_close_v2).
sqlite3* AbrirPropia(const QString& rutaNativa, QString* error = nullptr, Tropiezo* tropiezo = nullptr);
// What the desk is told of a file that could not be opened (`motivo` as
// Abrir gives it), as the error that ends what needed it; the reason is
// logged for the technician.
ErrorSinBase ErrorDeApertura(const QString& rutaNativa, const QString& motivo, Tropiezo tropiezo);
bool Abierta();
void Cerrar();
// The file the handles open when the connection is not open yet (the data
// folder's data.mdb); set by the program at start.
void FijarArchivo(const QString& rutaNativa);
QString Archivo();
// Opens that file unless the connection is open; throws ErrorSinBase when it
// cannot.
void Asegurar();
sqlite3* Crudo();
// Registers the text collation and LIKE of the program on a connection
// (the database builder uses it on the new file too).
void RegistrarFunciones(sqlite3* db);
// Page cache and memory-mapped reads of the program's connection; the
// benchmarks give their bare connection the same, so ratios compare layers.
inline constexpr const char* kAjustesLectura = "PRAGMA cache_size=-16384; PRAGMA mmap_size=268435456;";
// How long a statement waits, in milliseconds, for another copy of the
// program that holds the file's write lock, before it fails.
inline constexpr int kEsperaMs = 10000;
// How many prepared statements the connection keeps, the least recently used
// finished first: texts that vary (searches, the record editor, reports) would
// otherwise stay prepared until the connection closes.
inline constexpr int kSentenciasGuardadas = 200;
}  // namespace conexion

// A family's database variable: a logical handle on the one connection.
// A query through a handle that is not open is an error, as it was for the
// original's closed database variables.
class Bd {
 public:
  explicit Bd(const char* nombre = "");
  ~Bd();
  Bd(const Bd&) = delete;
  Bd& operator=(const Bd&) = delete;

  const char* Nombre() const { return nombre_; }
  bool Abierta() const { return usos_ > 0 && conexion::Abierta(); }
  // Opens the handle (and the connection, when it is not open yet); each
  // Abrir is matched by a Soltar, so nested users share one open handle.
  void Abrir();
  void Soltar() {
    if (usos_ > 0) --usos_;
  }
  // Closes the handle whoever holds it (shutdown).
  void Close() { usos_ = 0; }

  Recordset OpenRecordset(const QString& sql, const Params& p = {}) const;
  // Runs a statement that returns no rows; gives the number of rows changed.
  int Execute(const QString& sql, const Params& p = {}) const;
  // Walks the rows of a long list one by one without keeping them: for the
  // lists that are only turned into text (the main screen's feeds). The
  // statement is finished when it returns.
  void Recorrer(const QString& sql, const Params& p, const std::function<void(const Fila&)>& f) const;
  // The same walk, ended as soon as `f` answers false: for a list read a
  // page at a time, where the rows after the page are never read.
  void RecorrerMientras(const QString& sql, const Params& p, const std::function<bool(const Fila&)>& f) const;
  // The first field of the first row, NULL when there is none.
  Valor Escalar(const QString& sql, const Params& p = {}) const;

 private:
  void Comprobar() const;
  const char* nombre_;
  int usos_ = 0;
};

// The handle open for as long as the guard lives, on every way out.
class Uso {
 public:
  explicit Uso(Bd& b) : b_(b) { b_.Abrir(); }
  ~Uso() { b_.Soltar(); }
  Uso(const Uso&) = delete;
  Uso& operator=(const Uso&) = delete;

 private:
  Bd& b_;
};

// Closes every family's handle (shutdown does this before compacting).
void CerrarTodas();
std::vector<Bd*> Handles();

// All-or-nothing writes: rolls back unless Confirmar() ran. The outermost one
// starts as an immediate transaction: it takes the file's write lock at once,
// waiting (up to conexion::kEsperaMs) while another copy of the program
// writes, so numbers and counts read inside it hold until it commits. Inner
// ones are savepoints, so a caller's transaction can hold a callee's.
class Transaccion {
 public:
  Transaccion();
  ~Transaccion();
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;
  void Confirmar();

 private:
  std::string nombre_;
  bool externa_ = false;
  bool hecha_ = false;
};

// Schema checks for names that vary.
bool ExisteTabla(const QString& tabla);
bool ExisteColumna(const QString& tabla, const QString& columna);
QStringList Columnas(const QString& tabla);
// A checked identifier, quoted for SQL text; throws ErrorBD when unknown.
QString NombreTabla(const QString& tabla);
QString NombreColumna(const QString& tabla, const QString& columna);

// A scratch table made from the rows of another: the original engine's
// select-into. The new table has the source table's columns with their
// declared types and text order (a plain CREATE TABLE ... AS SELECT would lose
// them); `condicion` is SQL text of fixed fragments with "?" for the values.
// An existing table of that name is replaced. Returns the rows copied.
int SeleccionarEn(const QString& destino, const QString& origen, const QString& condicion = QString(),
                  const Params& p = {});

// Text helpers shared with the engine functions.
// Compares as the database does: case-insensitive, accents and ñ included.
int CompararTexto(const QString& a, const QString& b);
bool IgualTexto(const QString& a, const QString& b);
// A user's pattern of the original's LIKE ("*" any text, "?" one character)
// turned into this engine's ("%", "_"), with "%", "_" and "\" of the text taken
// literally (use with ESCAPE '\').
QString PatronLike(const QString& patronJet);
// A literal text to be searched with LIKE ... ESCAPE '\'.
QString EscaparLike(const QString& literal);
// The pattern, for LIKE ... ESCAPE '\', of the texts whose buscable(x) form
// (Buscable, below) holds what the desk typed, its wildcards taken literally.
QString ContieneBuscable(const QString& tecleado);

// Keys an index can seek (platform/bd_claves.cpp), as byte strings the engine
// compares byte by byte. ClaveOrden: texts in the order of the UNOCASE
// collation, equal for texts it holds equal (SQL: clave_unocase(x)).
// ClaveOrdenPrefijo: the beginning that the key of every text beginning with
// the prefix (letters in any case) starts with. Plegado: the text with its
// letters case-folded, as LIKE compares them (SQL: plegado(x)). Sucesor: the
// first byte string after every one that begins with `p` (empty: none).
QByteArray ClaveOrden(const QString& s);
QByteArray ClaveOrdenPrefijo(const QString& prefijo);
QByteArray Plegado(const QString& s);
QByteArray Sucesor(QByteArray p);
// What the desk's typed searches compare, whose on-screen keyboard has ñ but
// no accents: Buscable, the text with its letters case-folded and without
// their accents (á, é, ü, à, â as their plain vowel), ñ kept as a letter of
// its own, a letter stored as its base and a combining mark taken as the
// letter they make ("N" + U+0303 is ñ) (SQL: buscable(x), its UTF-8 bytes);
// LetraBuscable, one character so, for a text that is not Componible
// (below; another may need composing: Buscable). Cifras: a phone's digits alone,
// its spaces, dashes and brackets left out (SQL: cifras(x), as bytes). The
// stored texts, their order and every other comparison keep their accents.
QString Buscable(const QString& s);
QChar LetraBuscable(QChar c);
QString Cifras(const QString& s);
// A character from U+0300 on (the first combining mark) may make a letter
// with the one before it, or be made of a letter and a mark itself: a text
// that holds one is composed before it is folded, one that holds none is
// folded as it is, letter by letter (Componible). In UTF-8 every character
// from U+0300 on, and no other byte of a text, begins with a byte from
// kPrimerByteMarca on (InicioDeMarca): the bytes of a stored text say it
// without reading it as text.
inline constexpr char16_t kPrimeraMarca = 0x300;
inline constexpr unsigned char kPrimerByteMarca = 0xC0 | (kPrimeraMarca >> 6);
static_assert(kPrimeraMarca % 0x40 == 0 && kPrimeraMarca < 0x800,
              "the first of the two-byte characters of a lead byte");
inline bool Componible(QChar c) { return c.unicode() >= kPrimeraMarca; }
inline bool InicioDeMarca(unsigned char b) { return b >= kPrimerByteMarca; }
bool Componible(QStringView s);
bool Componible(QByteArrayView utf8);
// The version of the folding that ClaveOrden, Buscable and the UNOCASE
// order share (platform/bd_claves.cpp). A file's indexes hold keys folded
// as they were when written: a change of what any of them gives a text
// (the toolkit's Unicode tables included) raises this version, and
// db/60_zzz_plegado.sql then takes it once to every file made before, at its
// start, marking it with the view vPlegado<version> in place of the one
// before. Of the indexes that hold keys of the folding (on a column of the
// UNOCASE order, or on a call of one of kFuncionesDelPlegado, found from the
// file's schema), that step rebuilds those that hold a text an earlier
// version folded otherwise (for version 2, a Componible one; the step's
// test of it, bd_actualizar.cpp, grows with each change), and every one in
// a file that a later version marked.
inline constexpr int kVersionPlegado = 2;
// The SQL functions that give a text's keys of the folding (cifras keeps a
// phone's digits and folds nothing).
inline constexpr const char* kFuncionesDelPlegado[] = {"clave_unocase", "buscable", "plegado"};
namespace conexion {
// Registers clave_unocase, plegado, buscable, cifras and componible (1 for a
// text Componible, from its bytes) on a connection (RegistrarFunciones does).
void RegistrarClaves(sqlite3* db);
// A file of db/ that a database could not take: its name, the engine's
// result code (extended) and message.
struct FalloActualizacion {
  QString archivo;
  int codigo = 0;
  QString detalle;
  // "60_caja_dias.sql: database or disk is full", for the error log.
  QString Texto() const { return archivo + QStringLiteral(": ") + detalle; }
};
// Gives a file made by an earlier version what later versions of db/ add
// (indexes, keys, their triggers), each file in one transaction, and stops at
// the first that fails (rolled back), which it gives. Logs nothing, so it
// serves on any thread (the caller says what failed). A file of db/ runs
// while the database lacks an object it makes or holds one it takes away (an
// older version's, put back by an older copy of the program).
std::optional<FalloActualizacion> Actualizar(sqlite3* db);
// Tests: called with each file of db/ that Actualizar runs, in its
// transaction before its statements; the step fails as the function throws.
// An empty function removes it.
void FijarPasoDePrueba(std::function<void(const QString& archivo)> paso);
// The names of the files of db/ that Actualizar would run on this database
// (none: it is up to date), found without writing anything.
QStringList Pendientes(sqlite3* db);
// A walk over a key of the folding (clave_unocase, buscable) met a row whose
// key in the index is not the one the program folds its text to now: written
// by a copy of the program that folds another way. The walk stops there
// instead of finding the row again without end; this says so in the error
// log (once for each index) and takes the folding's mark off the file
// (vPlegado<kVersionPlegado>), so the next start rebuilds its keys.
void ClaveDesfasada(const char* indice);
}  // namespace conexion

}  // namespace bd
