#include "core/comprobacion.h"

#include <atomic>
#include <exception>

namespace Comprobacion {

namespace {
std::atomic<bool> gExigida{false};
}  // namespace

bool ComprobacionCompletaDebida(const QString& ultima, const QDate& hoy) {
  const QDate d = QDate::fromString(ultima, Qt::ISODate);
  if (!d.isValid()) return true;
  const qint64 dias = d.daysTo(hoy);
  return dias < 0 || dias >= kDiasComprobacionCompleta;
}

bool ComprobacionEnCierreDebida(const QString& ultima, const QDate& hoy) {
  if (gExigida) return true;
  const QDate d = QDate::fromString(ultima, Qt::ISODate);
  return d.isValid() && d.daysTo(hoy) >= kDiasComprobacionEnCierre;
}

void ExigirComprobacionCompleta(bool exigir) { gExigida = exigir; }

QString UltimaComprobacion(bd::respaldo::Conexion& c) {
  return c.Filas(QStringLiteral("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'")).value(0);
}

bool ComprobacionCompletaEnCierre(const QString& ruta, const QDate& hoy) {
  QString ultima;
  try {
    bd::respaldo::Conexion c(ruta);
    ultima = UltimaComprobacion(c);
  } catch (const std::exception&) {
  }
  return ComprobacionEnCierreDebida(ultima, hoy);
}

void RegistrarComprobacion(const QString& ruta, const QDateTime& ahora) {
  try {
    bd::respaldo::Conexion c(ruta);
    c.Filas(QStringLiteral("INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('comprobacion', 0, ?) "
                           "ON CONFLICT (Ref) DO UPDATE SET valorT = excluded.valorT"),
            ahora.date().toString(Qt::ISODate));
  } catch (const std::exception&) {
  }
}

QString ComprobarDeFondo(const QString& ruta, bd::respaldo::Seguimiento* seguimiento) {
  return bd::respaldo::ComprobacionCompleta(ruta, seguimiento);
}

QString ComprobarCopia(const QString& ruta, bool debida, bool* completa, bd::respaldo::Seguimiento* seguimiento) {
  if (!debida) {
    if (bd::respaldo::ComprobacionRapida(ruta).isEmpty()) return {};
  }
  *completa = true;
  return bd::respaldo::ComprobacionCompleta(ruta, seguimiento);
}

bool ComprobarArchivo(const QString& ruta, QString* problema) {
  const QString p = bd::respaldo::ComprobacionCompleta(ruta);
  if (!p.isEmpty() && problema) *problema = p;
  return p.isEmpty();
}

}  // namespace Comprobacion
