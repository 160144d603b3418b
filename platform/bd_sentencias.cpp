#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>
#include <unordered_map>

#include "platform/bd.h"
#include "platform/bd_interno.h"
#include "platform/errores.h"
#include "platform/vb.h"

namespace bd {

// ---------------------------------------------------------------- statements and their cache

Estado& E() {
  static Estado e;
  return e;
}

namespace {

// Only semicolons, spaces and comments may follow the one statement of a
// text: anything else would be a second statement the engine never runs.
bool SoloRelleno(const char* p) {
  while (*p) {
    if (*p == ';' || std::isspace(static_cast<unsigned char>(*p))) {
      ++p;
    } else if (p[0] == '-' && p[1] == '-') {
      while (*p && *p != '\n') ++p;
    } else if (p[0] == '/' && p[1] == '*') {
      const char* fin = std::strstr(p + 2, "*/");
      if (!fin) return true;  // a comment left open runs to the end
      p = fin + 2;
    } else {
      return false;
    }
  }
  return true;
}

[[noreturn]] void Fallar(const std::string& que, const QString& sql, int codigo = SQLITE_ERROR) {
  throw ErrorBD(que + " [" + sql.toStdString() + "]", codigo);
}

// A statement that names the key a long list is walked on, on a file that
// lacks it (lost or taken by hand): the same statement without naming it,
// which the engine answers by another way, slower; empty when the failure is
// another. The technician hears of it in the error log, once for each key
// while the file is open: every statement that names it is prepared again
// without it.
std::string SinIndiceFaltante(sqlite3* db, const std::string& texto) {
  static const char kFalta[] = "no such index: ";
  const char* m = sqlite3_errmsg(db);
  if (std::strncmp(m, kFalta, sizeof kFalta - 1) != 0) return {};
  const QString indice = QString::fromUtf8(m + sizeof kFalta - 1);
  const QRegularExpression clausula(
      QStringLiteral("\\s+INDEXED\\s+BY\\s+") + QRegularExpression::escape(indice) + QStringLiteral("\\b"),
      QRegularExpression::CaseInsensitiveOption);
  const QString antes = QString::fromStdString(texto);
  const QString sin = QString(antes).remove(clausula);
  if (sin.size() == antes.size()) return {};
  if (E().sinIndice.insert(indice).second)
    plataforma::RegistrarError("bd",
                               ("falta el índice " + indice + "; las consultas siguen sin él").toUtf8().constData());
  return sin.toStdString();
}

}  // namespace

// Prepares (once, then from the cache), binds and steps one statement.
class Sentencia {
 public:
  Sentencia(const QString& sql, const Params& p) : sql_(sql) {
    Estado& e = E();
    if (!e.db) throw ErrorBD("La base de datos no está abierta");
    auto it = e.cache.find(sql);
    if (it != e.cache.end() && !it->second->enUso) {
      if (it->second != e.usadas.begin()) e.usadas.splice(e.usadas.begin(), e.usadas, it->second);
      prep_ = &*it->second;
      st_ = prep_->st;
    } else {
      std::string texto = sql.toStdString();
      const char* resto = nullptr;
      const auto preparar = [&] {
        return sqlite3_prepare_v3(e.db, texto.c_str(), static_cast<int>(texto.size()), SQLITE_PREPARE_PERSISTENT, &st_,
                                  &resto) == SQLITE_OK;
      };
      // Each key the file lacks is left out in turn, as the engine names it.
      while (!preparar()) {
        std::string sin = SinIndiceFaltante(e.db, texto);
        if (sin.empty()) Fallar(sqlite3_errmsg(e.db), sql, sqlite3_extended_errcode(e.db));
        texto = std::move(sin);
      }
      if (!st_) Fallar("sentencia vacía", sql);
      if (resto && !SoloRelleno(resto)) {
        sqlite3_finalize(st_);
        Fallar("hay texto después de la primera sentencia", sql);
      }
      if (it == e.cache.end()) {
        e.usadas.push_front(Preparada{sql, st_, nullptr, 0, false});
        e.cache.emplace(sql, e.usadas.begin());
        prep_ = &e.usadas.front();
      } else {
        // The same statement is being walked further up: this one is ours alone.
        propia_ = std::make_unique<Preparada>(Preparada{sql, st_, nullptr, 0, false});
        prep_ = propia_.get();
      }
    }
    prep_->enUso = true;
    e.Recortar();
    if (sqlite3_bind_parameter_count(st_) != static_cast<int>(p.size())) {
      Soltar();
      Fallar("número de parámetros distinto del de la sentencia", sql);
    }
    for (size_t i = 0; i < p.size(); ++i) {
      const Valor& v = p[i];
      const int n = static_cast<int>(i) + 1;
      switch (v.tipo_) {
        case Valor::Tipo::Nulo:
          sqlite3_bind_null(st_, n);
          break;
        case Valor::Tipo::Entero:
          sqlite3_bind_int64(st_, n, v.entero_);
          break;
        case Valor::Tipo::Real:
          sqlite3_bind_double(st_, n, v.real_);
          break;
        case Valor::Tipo::Texto:
          sqlite3_bind_text(st_, n, v.texto_.data(), static_cast<int>(v.texto_.size()), SQLITE_TRANSIENT);
          break;
      }
    }
  }
  ~Sentencia() { Soltar(); }

  // Walks the rows one by one, reading them straight from the engine.
  void Recorrer(const std::function<bool(const Fila&)>& f) {
    const Fila fila(st_);
    while (Paso())
      if (!f(fila)) return;
  }

  bool Paso() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const std::string m = sqlite3_errmsg(E().db);
    const int codigo = sqlite3_extended_errcode(E().db);
    sqlite3_reset(st_);
    Fallar(m, sql_, codigo);
  }

  Recordset Leer() {
    Recordset rs;
    // The first step comes before the columns are described: a statement the
    // engine prepares anew after a schema change (a scratch table made again)
    // only then shows its new columns.
    bool fila = Paso();
    const int n = sqlite3_column_count(st_);
    const int veces = sqlite3_stmt_status(st_, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (!prep_->cols || prep_->vecesPreparada != veces || static_cast<int>(prep_->cols->size()) != n) {
      auto cols = std::make_shared<std::vector<Columna>>(n);
      for (int i = 0; i < n; ++i) {
        Columna& c = (*cols)[i];
        c.nombre = QString::fromUtf8(sqlite3_column_name(st_, i));
        const char* d = sqlite3_column_decltype(st_, i);
        c.decl = d ? d : "";
        std::string up = c.decl;
        for (char& ch : up) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        c.esLong = up.find("INT") != std::string::npos;
      }
      prep_->cols = std::move(cols);
      prep_->vecesPreparada = veces;
    }
    rs.cols_ = prep_->cols;
    if (fila) rs.datos_.reserve(static_cast<size_t>(n) * 8);
    for (; fila; fila = Paso()) {
      for (int i = 0; i < n; ++i) {
        Valor& v = rs.datos_.emplace_back();
        switch (sqlite3_column_type(st_, i)) {
          case SQLITE_INTEGER:
            v.tipo_ = Valor::Tipo::Entero;
            v.entero_ = sqlite3_column_int64(st_, i);
            break;
          case SQLITE_FLOAT:
            v.tipo_ = Valor::Tipo::Real;
            v.real_ = sqlite3_column_double(st_, i);
            break;
          case SQLITE_NULL:
            break;
          default: {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
            v.tipo_ = Valor::Tipo::Texto;
            v.texto_.assign(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st_, i)));
          }
        }
      }
      ++rs.filas_;
    }
    rs.pos_ = rs.filas_ ? 0 : -1;
    return rs;
  }

 private:
  // Leaves the statement ready for its next use (or finishes one of our own).
  void Soltar() {
    if (!prep_) return;
    if (propia_) {
      sqlite3_finalize(st_);
      propia_.reset();
    } else {
      sqlite3_reset(st_);
      sqlite3_clear_bindings(st_);
      prep_->enUso = false;
    }
    prep_ = nullptr;
  }

  QString sql_;
  sqlite3_stmt* st_ = nullptr;
  Preparada* prep_ = nullptr;
  std::unique_ptr<Preparada> propia_;
};

int64_t Fila::Entero(int i) const { return sqlite3_column_int64(static_cast<sqlite3_stmt*>(st_), i); }
double Fila::Num(int i) const { return sqlite3_column_double(static_cast<sqlite3_stmt*>(st_), i); }
bool Fila::EsNulo(int i) const { return sqlite3_column_type(static_cast<sqlite3_stmt*>(st_), i) == SQLITE_NULL; }
QByteArrayView Fila::Utf8(int i) const {
  auto* st = static_cast<sqlite3_stmt*>(st_);
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
  return t ? QByteArrayView(t, sqlite3_column_bytes(st, i)) : QByteArrayView();
}

bool Fila::EsNumero(int i) const {
  const int t = sqlite3_column_type(static_cast<sqlite3_stmt*>(st_), i);
  return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}
QDate Fila::Fecha(int i) const {
  auto* st = static_cast<sqlite3_stmt*>(st_);
  if (sqlite3_column_type(st, i) != SQLITE_TEXT) return {};
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
  return FechaIso(t, static_cast<size_t>(sqlite3_column_bytes(st, i)));
}
QString Fila::Texto(int i) const {
  auto* st = static_cast<sqlite3_stmt*>(st_);
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
  if (!t) return {};
  return QString::fromUtf8(t, sqlite3_column_bytes(st, i));
}

void Bd::Recorrer(const QString& sql, const Params& p, const std::function<void(const Fila&)>& f) const {
  RecorrerMientras(sql, p, [&f](const Fila& fila) {
    f(fila);
    return true;
  });
}

void Bd::RecorrerMientras(const QString& sql, const Params& p, const std::function<bool(const Fila&)>& f) const {
  Comprobar();
  Sentencia s(sql, p);
  s.Recorrer(f);
}

// ---------------------------------------------------------------- recordsets

const Columna& Recordset::Campo(int i) const {
  if (!cols_ || i < 0 || i >= FieldCount()) throw ErrorBD("campo fuera de rango");
  return (*cols_)[i];
}

int Recordset::IndiceDe(const QString& nombre) const {
  if (!cols_) return -1;
  for (int i = 0; i < FieldCount(); ++i)
    if ((*cols_)[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

const Valor& Recordset::ValorEn(int fila, int col) const {
  if (fila < 0 || fila >= filas_) throw ErrorBD("No hay registro actual");
  if (col < 0 || col >= FieldCount()) throw ErrorBD("campo fuera de rango");
  return datos_[static_cast<size_t>(fila) * FieldCount() + col];
}

const Valor& Recordset::operator[](int i) const { return ValorEn(pos_, i); }

const Valor& Recordset::operator()(const QString& nombre) const {
  const int i = IndiceDe(nombre);
  if (i < 0) throw ErrorBD("No se encuentra el campo " + nombre.toStdString());
  return ValorEn(pos_, i);
}

bool Recordset::FindFirst(const QString& columna, const Valor& valor) {
  const int c = IndiceDe(columna);
  if (c < 0) throw ErrorBD("No se encuentra el campo " + columna.toStdString());
  for (int f = 0; f < filas_; ++f) {
    if (ValorEn(f, c) == valor) {
      pos_ = f;
      noMatch_ = false;
      return true;
    }
  }
  noMatch_ = true;
  return false;
}

// ---------------------------------------------------------------- handles

Bd::Bd(const char* nombre) : nombre_(nombre) { E().handles.push_back(this); }

Bd::~Bd() {
  auto& h = E().handles;
  h.erase(std::remove(h.begin(), h.end(), this), h.end());
}

void Bd::Comprobar() const {
  if (!conexion::Abierta()) throw ErrorBD("La base de datos no está abierta");
  if (usos_ <= 0) throw ErrorBD(std::string("La base de datos ") + nombre_ + " no está abierta");
}

void Bd::Abrir() {
  conexion::Asegurar();
  ++usos_;
}

Recordset Bd::OpenRecordset(const QString& sql, const Params& p) const {
  Comprobar();
  Sentencia s(sql, p);
  return s.Leer();
}

int Bd::Execute(const QString& sql, const Params& p) const {
  Comprobar();
  Sentencia s(sql, p);
  while (s.Paso()) {
  }
  return sqlite3_changes(E().db);
}

Valor Bd::Escalar(const QString& sql, const Params& p) const {
  Recordset rs = OpenRecordset(sql, p);
  if (rs.Vacio() || rs.FieldCount() == 0) return {};
  return rs[0];
}

void CerrarTodas() {
  for (Bd* b : E().handles) b->Close();
  conexion::Cerrar();
}

std::vector<Bd*> Handles() { return E().handles; }

// ---------------------------------------------------------------- schema

QStringList Columnas(const QString& tabla) {
  QStringList r;
  if (!E().db) return r;
  Recordset rs = Sentencia(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabla}).Leer();
  for (int i = 0; i < rs.RecordCount(); ++i) r << rs.ValorEn(i, 0).Texto();
  return r;
}

namespace {

// Whether the schema the engine keeps in memory holds the table (and its
// column, when one is named), without a statement: names are checked before
// most statements that vary. Views, the engine's own tables and the row
// number's own names (which the engine answers for every table) are not
// found here.
bool EnMemoria(const QString& tabla, const QString& columna = QString()) {
  const std::string t = tabla.toStdString(), c = columna.toStdString();
  for (const char* fila : {"rowid", "oid", "_rowid_"})
    if (columna.compare(QLatin1String(fila), Qt::CaseInsensitive) == 0) return false;
  return E().db && !t.empty() && t.find('\0') == std::string::npos && c.find('\0') == std::string::npos &&
         !tabla.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) &&
         sqlite3_table_column_metadata(E().db, nullptr, t.c_str(), columna.isEmpty() ? nullptr : c.c_str(), nullptr,
                                       nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

bool ExisteTabla(const QString& tabla) {
  if (!E().db) return false;
  if (EnMemoria(tabla)) return true;
  // Views, and names not found, are looked up in the schema tables: the
  // connection's own first, as it holds a few views (the search's), while
  // the file's holds every table, key and trigger.
  for (const char* esquema : {"sqlite_temp_master", "sqlite_master"})
    if (!Sentencia(QStringLiteral("SELECT 1 FROM ") + QLatin1String(esquema) +
                       QStringLiteral(" WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"),
                   {tabla})
             .Leer()
             .Vacio())
      return true;
  return false;
}

bool ExisteColumna(const QString& tabla, const QString& columna) {
  if (!columna.isEmpty() && EnMemoria(tabla, columna)) return true;
  for (const QString& c : Columnas(tabla))
    if (c.compare(columna, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString NombreTabla(const QString& tabla) {
  if (!ExisteTabla(tabla)) throw ErrorBD("No existe la tabla " + tabla.toStdString());
  return '"' + tabla + '"';
}

QString NombreColumna(const QString& tabla, const QString& columna) {
  if (!ExisteColumna(tabla, columna))
    throw ErrorBD("No existe la columna " + columna.toStdString() + " en " + tabla.toStdString());
  return '"' + columna + '"';
}

int SeleccionarEn(const QString& destino, const QString& origen, const QString& condicion, const Params& p) {
  const QString src = NombreTabla(origen);
  for (QChar c : destino)
    if (!(c.isLetterOrNumber() || c == '_')) throw ErrorBD("nombre de tabla no válido: " + destino.toStdString());
  const Recordset def =
      Sentencia(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                {origen})
          .Leer();
  const QString sql = def.Vacio() ? QString() : def.ValorEn(0, 0).Texto();
  const qsizetype abre = sql.indexOf('(');
  if (abre < 0) throw ErrorBD("no se puede copiar la definición de " + origen.toStdString());
  const QString dst = '"' + destino + '"';
  Transaccion t;
  Bd b("SeleccionarEn");
  Uso u(b);
  b.Execute(QStringLiteral("DROP TABLE IF EXISTS ") + dst);
  b.Execute(QStringLiteral("CREATE TABLE ") + dst + ' ' + sql.mid(abre));
  const QString donde = condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion;
  const int n = b.Execute(QStringLiteral("INSERT INTO ") + dst + QStringLiteral(" SELECT * FROM ") + src + donde, p);
  t.Confirmar();
  return n;
}

}  // namespace bd
