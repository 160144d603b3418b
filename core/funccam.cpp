/*
 * Builds the relative paths of the photo store from a record kind and ids, checks that a path
 * stays inside the store, writes a frame there as a JPEG and records a record's path in its table.
 * The kClases table ties each one-letter kind to its folder and table; ClaseDe looks a kind up
 * there. Each path builder refuses any id that NombreParaFoto rejects before EnCarpeta joins the
 * parts. EscribirFoto checks the path with RutaEnAlmacen before it touches the disk.
 */
#include "core/funccam.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include "core/funcsql.h"
#include "core/funcsql_edicion.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "platform/rutas.h"

namespace FuncCam {

namespace {

// One kind of record: its letter, its folder under "\fotos\" and the table whose Foto column keeps
// the path.
struct Clase {
  const char* tipo;
  const char* carpeta;
  const char* tabla;
};
constexpr Clase kClases[] = {{"c", "Clientes", "tblClientes"},
                             {"p", "Productos", "tblProductos"},
                             {"s", "Servicios", "tblServicios"},
                             {"e", "Empleados", "tblEmpleados"}};

// A linear search over the four kinds; any other text gives null, which every caller here turns
// into an empty result.
const Clase* ClaseDe(const QString& tipo) {
  for (const Clase& c : kClases)
    if (tipo == QLatin1String(c.tipo)) return &c;
  return nullptr;
}

// Checks neither sub nor archivo, so callers check them first. For example, ("Clientes", "007",
// "007.jpg") gives "\fotos\Clientes\007\007.jpg".
QString EnCarpeta(const char* carpeta, const QString& sub, const QString& archivo) {
  return QStringLiteral("\\fotos\\") + QLatin1String(carpeta) + QChar('\\') + sub + QChar('\\') + archivo;
}

}  // namespace

bool NombreParaFoto(const QString& id) {
  // A blank id or one of only spaces is refused, but spaces around other text stay part of the
  // name.
  if (id.trimmed().isEmpty() || id == QLatin1String(".") || id == QLatin1String("..")) return false;
  for (QChar c : id)
    if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.category() == QChar::Other_Control) return false;
  return true;
}

QString RutaFotoRegistro(const QString& tipo, const QString& id) {
  const Clase* c = ClaseDe(tipo);
  if (!c || !NombreParaFoto(id)) return QString();
  return EnCarpeta(c->carpeta, id, id + QStringLiteral(".jpg"));
}

QString TablaDeTipo(const QString& tipo) {
  const Clase* c = ClaseDe(tipo);
  return c ? QString::fromLatin1(c->tabla) : QString();
}

QString RutaFotoTicket(const QString& idCliente, const QString& idTicket, bool despues) {
  if (!NombreParaFoto(idCliente) || !NombreParaFoto(idTicket)) return QString();
  return EnCarpeta("Clientes", idCliente,
                   (despues ? QStringLiteral("T1-") : QStringLiteral("T0-")) + idTicket + QStringLiteral(".jpg"));
}

QString RutaFotoPresente(const QString& idEmp, const QDate& dia, int tipoMarca) {
  // An invalid date, or a mark outside 1 to 4, gives an empty path. Employee "12" with mark 2 gets
  // "\fotos\Empleados\12\" followed by the day as dd-MM-yyyy and "p2.jpg".
  if (!NombreParaFoto(idEmp) || !dia.isValid() || tipoMarca < 1 || tipoMarca > 4) return QString();
  return EnCarpeta(
      "Empleados", idEmp,
      dia.toString(QStringLiteral("dd-MM-yyyy")) + QChar('p') + QString::number(tipoMarca) + QStringLiteral(".jpg"));
}

bool RutaEnAlmacen(const QString& ruta) {
  if (!ruta.startsWith(QLatin1String("\\fotos\\"), Qt::CaseInsensitive) ||
      !ruta.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
    return false;
  // mid(1) drops the leading backslash so the split yields no empty first part.
  // "\fotos\Clientes\007\007.jpg" splits into four parts, each checked. A doubled backslash leaves
  // an empty part, and ".." is refused, so either fails. "\fotos\x.jpg" has only two parts and is
  // refused.
  const QStringList partes = ruta.mid(1).split(QChar('\\'));
  for (const QString& p : partes)
    if (!NombreParaFoto(p)) return false;
  return partes.size() >= 3;
}

bool EscribirFoto(const QImage& cuadro, const QString& ruta) {
  if (cuadro.isNull() || !RutaEnAlmacen(ruta)) return false;
  const QString destino = rutas::Nativa(CarpetaApp + ruta);
  // Every missing level, the kind's folder and "fotos" included; photos of
  // clients and staff are their owner's alone, files and folders.
  if (!rutas::CrearCarpetaPrivada(QFileInfo(destino).absolutePath(), rutas::Nativa(CarpetaApp))) return false;
  // QSaveFile replaces the target only on commit, so a failed write leaves any earlier photo in
  // place. Owner-only permissions are set before any byte is written.
  QSaveFile archivo(destino);
  if (!archivo.open(QIODevice::WriteOnly) || !archivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    return false;
  QImageWriter escritor(&archivo, "jpg");
  escritor.setQuality(100);
  if (!escritor.write(cuadro)) {
    archivo.cancelWriting();
    return false;
  }
  return archivo.commit();
}

QString FotoDeCliente(const QString& id) {
  bd::Uso u(FuncSql::BdEdicion);
  return FuncSql::BdEdicion.Escalar(QStringLiteral("SELECT Foto FROM tblClientes WHERE id = ?"), {id}).Texto();
}

void GuardarRutaRegistro(const QString& tipo, const QString& ruta, const QString& id) {
  const QString tabla = TablaDeTipo(tipo);
  // An unknown kind writes nothing.
  if (tabla.isEmpty()) return;
  FuncSql::GuardarFoto(ruta, tabla, id);
}

}  // namespace FuncCam
