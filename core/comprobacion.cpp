/*
 * Decides when the database's whole integrity check is due, keeps the progress of an interrupted
 * background check, and checks the copies the shutdown makes. Two pieces of state are shared: an
 * atomic flag that forces the whole check at shutdown, and a mutex-guarded reason that makes every
 * copy fail. Dates live in tblConfig as ISO text: 'comprobacion' holds the day of the last passed
 * whole check, and 'comprobacionparcial' holds saved progress. ComprobarDeFondo resumes from that
 * progress and stores the newly passed parts when cancelled, while RegistrarComprobacion records
 * the day and drops the progress.
 */
#include "core/comprobacion.h"

#include <atomic>
#include <exception>
#include <mutex>

namespace Comprobacion {

namespace {
// Set through ExigirComprobacionCompleta; while true the shutdown runs the whole check whatever
// the stored date says.
std::atomic<bool> gExigida{false};
// Read by the shutdown's checks on threads of their own.
std::mutex gMutexRechazo;
// Empty until RechazarCopias sets it; once set, ComprobarCopia returns this text as the copy's
// problem without reading the copy.
QString gRechazo;

}  // namespace

QString CopiasRechazadas() {
  const std::lock_guard<std::mutex> l(gMutexRechazo);
  return gRechazo;
}

bool ComprobacionCompletaDebida(const QString& ultima, const QDate& hoy) {
  const QDate d = QDate::fromString(ultima, Qt::ISODate);
  // No stored day, or an unreadable one, means the check is due.
  if (!d.isValid()) return true;
  const qint64 dias = d.daysTo(hoy);
  // A day after today (the clock set back) gives negative days and is also due.
  return dias < 0 || dias >= kDiasComprobacionCompleta;
}

bool ComprobacionEnCierreDebida(const QString& ultima, const QDate& hoy) {
  if (gExigida) return true;
  const QDate d = QDate::fromString(ultima, Qt::ISODate);
  // Unlike ComprobacionCompletaDebida, a missing or future day is not due at shutdown unless the
  // check was demanded.
  return d.isValid() && d.daysTo(hoy) >= kDiasComprobacionEnCierre;
}

void ExigirComprobacionCompleta(bool exigir) { gExigida = exigir; }
bool ComprobacionExigida() { return gExigida; }

void RechazarCopias(const QString& motivo) {
  const std::lock_guard<std::mutex> l(gMutexRechazo);
  gRechazo = motivo;
}

QString UltimaComprobacion(bd::respaldo::Conexion& c) {
  return c.Filas(QStringLiteral("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'")).value(0);
}

bool ComprobacionCompletaEnCierre(const QString& ruta, const QDate& hoy) {
  QString ultima;
  // If the database cannot be opened or read, ultima stays empty and only the demand flag decides.
  try {
    bd::respaldo::Conexion c(ruta);
    ultima = UltimaComprobacion(c);
  } catch (const std::exception&) {
  }
  return ComprobacionEnCierreDebida(ultima, hoy);
}

QString TextoAvance(const Avance& a) {
  if (a.Vacio()) return {};
  // The start day comes first, then one passed part's name per line.
  return (QStringList{a.desde.toString(Qt::ISODate)} + a.partes).join(QChar('\n'));
}

Avance AvanceDeTexto(const QString& texto, const QDate& hoy) {
  // Skipping empty parts makes an empty text give an empty Avance.
  QStringList l = texto.split(QChar('\n'), Qt::SkipEmptyParts);
  if (l.isEmpty()) return {};
  Avance a;
  a.desde = QDate::fromString(l.takeFirst(), Qt::ISODate);
  const qint64 dias = a.desde.isValid() ? a.desde.daysTo(hoy) : -1;
  // Parts passed a week's check ago, or on a day after today (the clock set
  // back), count no more.
  if (dias < 0 || dias >= kDiasComprobacionCompleta || l.isEmpty()) return {};
  a.partes = l;
  return a;
}

Avance LeerAvance(bd::respaldo::Conexion& c, const QDate& hoy) {
  return AvanceDeTexto(
      c.Filas(QStringLiteral("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacionparcial'")).value(0), hoy);
}

void GuardarAvance(const QString& ruta, const Avance& a) {
  try {
    bd::respaldo::Conexion c(ruta);
    c.Filas(QStringLiteral("INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('comprobacionparcial', 0, ?) "
                           "ON CONFLICT (Ref) DO UPDATE SET valorT = excluded.valorT"),
            TextoAvance(a));
  } catch (const std::exception&) {
  }
}

void RegistrarComprobacion(const QString& ruta, const QDate& desde) {
  try {
    bd::respaldo::Conexion c(ruta);
    // The recorded day and the dropped progress are written in one transaction. An exception from
    // any step is swallowed.
    c.Filas(QStringLiteral("BEGIN IMMEDIATE"));
    c.Filas(QString::fromLatin1(kSqlRegistrar), desde.toString(Qt::ISODate));
    c.Filas(QString::fromLatin1(kSqlOlvidarAvance));
    c.Filas(QStringLiteral("COMMIT"));
  } catch (const std::exception&) {
  }
}

int DemoraComprobacion(const QString& ultima, bool conAvance, const QDate& hoy) {
  // Saved progress means an interrupted check, so the overdue delay applies.
  if (conAvance) return kDemoraAtrasadaMs;
  const QDate d = QDate::fromString(ultima, Qt::ISODate);
  return d.isValid() && d.daysTo(hoy) > kDiasComprobacionCompleta ? kDemoraAtrasadaMs : kDemoraComprobacionMs;
}

QString ComprobarDeFondo(const QString& ruta, bd::respaldo::Seguimiento* seguimiento, QDate* desde, const QDate& hoy) {
  Avance antes;
  try {
    bd::respaldo::Conexion c(ruta);
    antes = LeerAvance(c, hoy);
  } catch (const std::exception&) {
  }
  // A resumed check keeps the day it began, so the recorded day is never later than that of its
  // oldest part.
  const QDate dia = antes.Vacio() ? hoy : antes.desde;
  if (desde) *desde = dia;
  bd::respaldo::Seguimiento propio;
  bd::respaldo::Seguimiento* s = seguimiento ? seguimiento : &propio;
  s->saltar = antes.partes;
  const QString problema = bd::respaldo::ComprobacionCompleta(ruta, s);
  // Progress is saved only for a cancelled check, as the earlier parts plus those passed in this
  // run.
  if (s->cancelar) {
    const QStringList pasadas = s->Pasadas();
    if (!pasadas.isEmpty()) GuardarAvance(ruta, {dia, antes.partes + pasadas});
  }
  return problema;
}

QString ComprobarCopia(const QString& ruta, bool debida, bool* completa, bd::respaldo::Seguimiento* seguimiento,
                       bd::respaldo::Lectura lectura) {
  // A refusal from the start fails every copy before any check.
  if (QString rechazo = CopiasRechazadas(); !rechazo.isEmpty()) return rechazo;
  if (!debida) {
    if (bd::respaldo::ComprobacionRapida(ruta, lectura).isEmpty()) return {};
    // What the quick check found is looked for everywhere.
    if (seguimiento) seguimiento->saltar.clear();
  }
  // A copy is always checked page by page: it is a new file.
  if (seguimiento) seguimiento->saltar.removeAll(QString::fromLatin1(bd::respaldo::kPartePaginas));
  *completa = true;
  return bd::respaldo::ComprobacionCompleta(ruta, seguimiento, lectura);
}

bool ComprobarArchivo(const QString& ruta, QString* problema) {
  const QString p = bd::respaldo::ComprobacionCompleta(ruta);
  // problema is left untouched when the check passes.
  if (!p.isEmpty() && problema) *problema = p;
  return p.isEmpty();
}

}  // namespace Comprobacion
