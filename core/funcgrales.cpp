/*
 * Shared helpers of the program: the barcode reader's key buffer with its two-second idle timer,
 * five-minute time slots, the event log table, and one-row lookups of employees, services and
 * per-language names through the program's connection. The per-language lookups first get the
 * active language's checked column name, then put it into the SQL text while values stay bound
 * parameters. Every database step holds a bd::Uso on BdGrales for its duration.
 */
#include "core/funcgrales.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <cmath>

#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/rutas.h"
#include "platform/vb.h"

namespace FuncGrales {

namespace {

// Outside the resets on purpose: the main window sets it when it loads, and
// stays loaded after a test.
std::function<void()> gAlVaciarLector;

// Built once, owned by the application object; single-shot, so each start() restarts a two-second
// window and the buffer is emptied only after two seconds with no key.
QTimer& TimerLector() {
  static QTimer* t = [] {
    auto* tm = new QTimer(QCoreApplication::instance());
    tm->setSingleShot(true);
    tm->setInterval(2000);
    QObject::connect(tm, &QTimer::timeout, [] { VaciarLector(); });
    return tm;
  }();
  return *t;
}

// The first row's field of a one-row lookup, or a NULL value.
bd::Valor Buscar(const QString& sql, const bd::Params& p, const QString& campo) {
  // Only the first row is read; a lookup matching several rows silently takes whichever the engine
  // returns first.
  bd::Uso u(FuncSql::BdGrales);
  bd::Recordset rs = FuncSql::BdGrales.OpenRecordset(sql, p);
  if (rs.Vacio()) return {};
  return rs(campo);
}

// The active language's column of a per-language table, checked first since
// it is a name that goes into the SQL text.
QString ColLang(const QString& tabla) {
  // The column name goes into SQL text, so it comes from NombreColumna rather than being built
  // from CodLangActivo directly.
  bd::Uso u(FuncSql::BdGrales);
  return bd::NombreColumna(tabla, CodLangActivo);
}

}  // namespace

bool ExisteArchivo(const QString& ruta) { return rutas::ExisteArchivo(rutas::Nativa(ruta)); }

void CrearCarpetaDe(const QString& rutaArchivo) {
  // No backslash, or one only at position 0, leaves nothing to create.
  const qsizetype i = rutaArchivo.lastIndexOf('\\');
  if (i <= 0) return;
  const QString carpeta = rutaArchivo.left(i);
  if (!rutas::ExisteCarpeta(rutas::Nativa(carpeta))) rutas::CrearCarpeta(rutas::Nativa(carpeta));
}

QString FotoOSinFoto(const QString& ruta) {
  // The stored path is relative to CarpetaApp; an empty path or a missing file both give the
  // placeholder kSinFoto.
  if (ruta.isEmpty() || !ExisteArchivo(CarpetaApp + ruta)) return kSinFoto;
  return ruta;
}

void FijarAlVaciarLector(std::function<void()> f) { gAlVaciarLector = std::move(f); }

void VaciarLector() {
  // The buffer is cleared before the callback runs, so the callback already sees it empty.
  BufferLector.clear();
  if (gAlVaciarLector) gAlVaciarLector();
}

// Lets a caller keep a partly read code alive for two more seconds without adding a key.
void ProrrogarLector() { TimerLector().start(); }

// A scan arrives as "s" or "S" then the service id's digits; after each key the buffer is matched,
// and on a hit it is cleared. On no hit it keeps growing until the timer empties it: "S12" finding
// no service waits for "S123".
void ProcesarTeclaLector(int tecla) {
  TimerLector().start();
  BufferLector += QChar(tecla);
  const QString cabeza = BufferLector.left(1).toLower();
  const QString cola = BufferLector.mid(1);
  if (cola.isEmpty()) return;
  if (cabeza != QStringLiteral("s")) return;
  // Keys typed into the form pass through here too: only a code of digits
  // can be a scanned service, anything else leaves the buffer as it is.
  for (QChar c : cola)
    if (c < '0' || c > '9') return;
  bd::Bd& b = FuncSql::BdGrales;
  bd::Uso u(b);
  // The pattern is escaped, so no wildcard is added: LIKE here matches the digits as typed, an
  // exact id.
  const bool hay = !b.OpenRecordset(QStringLiteral("SELECT id FROM tblServicios WHERE id LIKE ? ESCAPE '\\'"),
                                    {bd::EscaparLike(cola)})
                        .Vacio();
  if (hay) BufferLector.clear();
}

QTime SlotAHora(int slot) {
  // Past the last slot of the day there is no time of day left.
  if (slot >= 288) return QTime(23, 59, 59);
  if (slot < 0) slot = 0;
  return QTime(slot / 12, (slot % 12) * 5);
}

// Seconds are ignored and minutes round to the nearest five, so the result can reach the next
// hour: 10:58 gives 120 + round(11.6) = 132, the 11:00 slot.
int HoraASlot(const QTime& hora) { return hora.hour() * 12 + static_cast<int>(std::lround(hora.minute() / 5.0)); }

qint64 GuardarLog(const QString& texto) {
  bd::Bd& b = FuncSql::BdGrales;
  bd::Uso u(b);
  // The MAX read and the insert share one transaction, so two writers cannot take the same orden.
  bd::Transaccion t;
  const qint64 n = b.Escalar(QStringLiteral("SELECT MAX(orden) FROM tblLogs")).Entero() + 1;
  const QDateTime ahora = QDateTime::currentDateTime();
  b.Execute(QStringLiteral("INSERT INTO tblLogs (orden, fecha, hora, descrip) VALUES (?, ?, ?, ?)"),
            {n, ahora.date(), ahora.time(), texto});
  t.Confirmar();
  return n;
}

QStringList UltimosLogs(int cuantos) {
  bd::Bd& b = FuncSql::BdGrales;
  bd::Uso u(b);
  const bd::Recordset rs =
      b.OpenRecordset(QStringLiteral("SELECT descrip FROM tblLogs ORDER BY orden DESC LIMIT ?"), {cuantos});
  QStringList r;
  for (int i = 0; i < rs.RecordCount(); ++i) r << rs.ValorEn(i, 0).Texto();
  return r;
}

QString TextoId(double id) { return vb::CStr(id); }

int NroDia(const QString& nombre) {
  const QString c = ColLang(QStringLiteral("tblDiasName"));
  // Only the name is a bound value; the column from ColLang is spliced into the text.
  const bd::Valor v = Buscar(QStringLiteral("SELECT * FROM tblDiasName WHERE ") + c + QStringLiteral(" = ?"), {nombre},
                             QStringLiteral("Nro"));
  return static_cast<int>(v.Entero());
}

int NroOrden(const QString& nombre) {
  const QString c = ColLang(QStringLiteral("tblOrden"));
  const bd::Valor v = Buscar(QStringLiteral("SELECT * FROM tblOrden WHERE ") + c + QStringLiteral(" = ?"), {nombre},
                             QStringLiteral("Nro"));
  return static_cast<int>(v.Entero());
}

QString SiglaTipoServ(const QString& nombre) {
  const QString c = ColLang(QStringLiteral("tblTipoServ"));
  return Buscar(QStringLiteral("SELECT * FROM tblTipoServ WHERE ") + c + QStringLiteral(" = ?"), {nombre},
                QStringLiteral("Sigla"))
      .Texto();
}

QString NombreTipoServ(const QString& sigla) {
  const QString c = ColLang(QStringLiteral("tblTipoServ"));
  // The alias lets the field be read as "nombre" whatever the language column is called.
  return Buscar(QStringLiteral("SELECT ") + c + QStringLiteral(" AS nombre FROM tblTipoServ WHERE sigla = ?"), {sigla},
                QStringLiteral("nombre"))
      .Texto();
}

QString CodigoIdioma(const QString& texto) {
  const QString c = ColLang(QStringLiteral("tblIdioma"));
  return Buscar(QStringLiteral("SELECT * FROM tblIdioma WHERE ") + c + QStringLiteral(" = ?"), {texto},
                QStringLiteral("Codigo"))
      .Texto();
}

QString NickPorPosLT(double posicion) {
  return Buscar(QStringLiteral("SELECT * FROM tblEmpleados WHERE posLT = ?"), {posicion}, QStringLiteral("nick"))
      .Texto();
}

QString NickEmp(const QString& idEmp) {
  return Buscar(QStringLiteral("SELECT * FROM tblEmpleados WHERE id = ?"), {idEmp}, QStringLiteral("nick")).Texto();
}

QString IdEmpPorNick(const QString& nick) {
  return Buscar(QStringLiteral("SELECT * FROM tblEmpleados WHERE nick = ?"), {nick}, QStringLiteral("id")).Texto();
}

QString FichaEmp(const QString& idEmp) {
  bd::Bd& b = FuncSql::BdGrales;
  bd::Uso u(b);
  bd::Recordset rs = b.OpenRecordset(QStringLiteral("SELECT * FROM tblEmpleados WHERE id = ?"), {idEmp});
  if (rs.Vacio()) return {};
  // Backslashes become slashes in the photo path, for the screen that shows it.
  QString foto = CarpetaApp + rs(QStringLiteral("Foto")).Texto();
  foto.replace('\\', '/');
  // Fields are joined by "::" in the order Nombre, Apellido, photo path, nivelacceso; an unknown
  // id gives an empty string instead.
  return rs(QStringLiteral("Nombre")).Texto() + QStringLiteral("::") + rs(QStringLiteral("Apellido")).Texto() +
         QStringLiteral("::") + foto + QStringLiteral("::") + rs(QStringLiteral("nivelacceso")).Texto();
}

QString IdServPorDesc(const QString& descripcion) {
  return Buscar(QStringLiteral("SELECT * FROM tblServicios WHERE descripcion = ?"), {descripcion}, QStringLiteral("id"))
      .Texto();
}

QString DescServ(const QString& idServ) {
  return Buscar(QStringLiteral("SELECT * FROM tblServicios WHERE id = ?"), {idServ}, QStringLiteral("Descripcion"))
      .Texto();
}

}  // namespace FuncGrales
