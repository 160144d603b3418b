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
#include <string_view>
#include <unordered_map>

#include "platform/bd.h"
#include "platform/bd_interno.h"
#include "platform/errores.h"
#include "platform/vb.h"

namespace bd {

// ---------------------------------------------------------------- notices of failures

QString AvisoDeCodigo(int codigo) {
  const QString sigue = QStringLiteral(" Lo escrito sigue en pantalla y no se guardó nada de ello.");
  switch (codigo & 0xff) {
    case SQLITE_FULL:
      return QStringLiteral("No se pudieron guardar los datos: el disco de la carpeta de datos está lleno.") + sigue +
             QStringLiteral(" Libere lugar y vuelva a intentarlo.");
    case SQLITE_READONLY:
      return QStringLiteral("No se pudieron guardar los datos: la Base de Datos o su carpeta son de solo lectura.") +
             sigue + QStringLiteral(" Avise al servicio técnico.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return QStringLiteral("No se pudieron guardar los datos: otro programa tiene la Base de Datos en uso.") + sigue +
             QStringLiteral(" Vuelva a intentarlo en unos momentos.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      // "Salir" leaves the backup as it is when the file fails its check;
      // before the first "Salir" there is none to keep.
      return QStringLiteral(
          "La Base de Datos está dañada. Avise al servicio técnico; la última copia de seguridad "
          "(Backup.dat), si la hay, se conserva.");
    case SQLITE_IOERR:
      if (codigo == SQLITE_IOERR_READ || codigo == SQLITE_IOERR_SHORT_READ)
        return QStringLiteral("No se pudo leer la Base de Datos del disco. Avise al servicio técnico.");
      return QStringLiteral("No se pudieron guardar los datos: falló la escritura en el disco.") + sigue +
             QStringLiteral(" Avise al servicio técnico.");
    default:
      return {};
  }
}

ErrorBD::ErrorBD(const std::string& m, int codigo)
    : plataforma::ErrorConAviso(m, AvisoDeCodigo(codigo)),
      danada_((codigo & 0xff) == SQLITE_CORRUPT || (codigo & 0xff) == SQLITE_NOTADB),
      sinPermiso_((codigo & 0xff) == SQLITE_READONLY || (codigo & 0xff) == SQLITE_PERM ||
                  (codigo & 0xff) == SQLITE_AUTH) {
  // The engine has no code of its own for a missing table: its message
  // names it ("no such table: main.tblConfig").
  static constexpr std::string_view kSinTabla = "no such table: ";
  if ((codigo & 0xff) == SQLITE_ERROR && m.starts_with(kSinTabla)) {
    const std::string resto = m.substr(kSinTabla.size());
    tablaFaltante_ = QString::fromStdString(resto.substr(0, resto.find(' ')));
  }
}

ErrorSinBase::ErrorSinBase(const QString& mensaje) : plataforma::ErrorFatal(mensaje) {}

QString ComoRestaurarRespaldo() {
  // A log or a journal left beside data.mdb belongs to the file it replaces
  // and would be read into the copy: they go with it (the technician may
  // want them), never stay.
  return QStringLiteral(
      "Para volver a la última copia de seguridad, con el programa cerrado: mueva a otra carpeta data.mdb y, si "
      "están, data.mdb-wal, data.mdb-shm y data.mdb-journal; luego copie Backup.dat, de la carpeta del programa, en "
      "la carpeta de datos con el nombre data.mdb. Se pierde lo guardado después de la última salida con "
      "«Salir».");
}

namespace {
// What happened to the file (native path in place of %1), then the way back.
QString ConComoRestaurar(const QString& que, const QString& ruta) { return que.arg(ruta) + ComoRestaurarRespaldo(); }

// A file the program cannot use: what is wrong with it (its native path in
// place of %1); while the desk is still in the program (`copia`: what the
// copy would be), that "Salir" keeps the backup copy; then what to do and the
// way back.
QString Inservible(const QString& que, const QString& ruta, const QString& copia) {
  const QString salir =
      copia.isEmpty()
          ? QString()
          : QStringLiteral("Salga con «Salir»: la copia de seguridad (Backup.dat) no se reemplaza por una copia %1. ")
                .arg(copia);
  return ConComoRestaurar(que + salir + QStringLiteral("Avise al servicio técnico. "), ruta);
}
}  // namespace

QString MensajeSinBase(const QString& ruta) {
  return ConComoRestaurar(QStringLiteral("No se encuentra la Base de Datos \"%1\". Si la carpeta de datos está en otro "
                                         "disco o en la red, conéctelo y vuelva a abrir el programa; si no, avise al "
                                         "servicio técnico. "),
                          ruta);
}

QString MensajeBaseDanada(const QString& ruta, bool enElPrograma) {
  return Inservible(QStringLiteral("La Base de Datos \"%1\" está dañada y el programa no puede usarla. "), ruta,
                    enElPrograma ? QStringLiteral("dañada") : QString());
}

QString MensajeBaseIncompleta(const QString& ruta, bool enElPrograma) {
  return Inservible(QStringLiteral("A la Base de Datos \"%1\" le falta una tabla que el programa necesita (el "
                                   "archivo fue cambiado o restaurado a mano) y el programa no puede usarla. "),
                    ruta, enElPrograma ? QStringLiteral("incompleta") : QString());
}

QString MensajeBaseSinActualizar(const QString& ruta, int codigo, const QString& paso) {
  // A damaged file is said as when it is opened.
  if ((codigo & 0xff) == SQLITE_CORRUPT || (codigo & 0xff) == SQLITE_NOTADB) return MensajeBaseDanada(ruta);
  const QString que =
      QStringLiteral(
          "No se pudo poner al día la Base de Datos \"%1\" para esta versión del programa, y sin eso el "
          "programa no puede usarla: ")
          .arg(ruta);
  const QString otraVez = QStringLiteral(" y vuelva a abrir el programa, que lo intentará otra vez.");
  switch (codigo & 0xff) {
    case SQLITE_FULL:
      return que + QStringLiteral("el disco de la carpeta de datos está lleno. Libere lugar en ese disco") + otraVez;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return que + QStringLiteral("el archivo o su carpeta son de solo lectura. Avise al servicio técnico.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return que + QStringLiteral("otro programa la tiene en uso. Cierre ese programa") + otraVez;
    default:
      break;
  }
  if (codigo == SQLITE_IOERR_WRITE || codigo == SQLITE_IOERR_FSYNC || codigo == SQLITE_IOERR_TRUNCATE ||
      codigo == SQLITE_IOERR_SHMSIZE)
    return que +
           QStringLiteral(
               "no se pudo escribir en el disco de la carpeta de datos, que puede estar lleno. Libere lugar "
               "en ese disco") +
           otraVez;
  const QString detalle =
      (paso.isEmpty() ? QStringLiteral("falló uno de sus pasos") : QStringLiteral("falló su paso «%1»").arg(paso)) +
      QStringLiteral(" (el detalle quedó en Errores.log, en la carpeta de datos)");
  switch (codigo & 0xff) {
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
      // What the file holds refuses the step (a name of the program's taken
      // by hand, say): a copy of the same file has it too, and there may be
      // none.
      return que + detalle +
             QStringLiteral(
                 ". Avise al servicio técnico: ni volver a abrir el programa ni poner la copia de seguridad en su "
                 "lugar lo arregla.");
    case SQLITE_NOMEM:
      return que + QStringLiteral("no hubo memoria suficiente. Cierre otros programas") + otraVez;
    default:
      // A read that failed, an interruption, a fault of the program: the
      // file itself may be sound, and the next try may go through.
      return que + detalle +
             QStringLiteral(
                 ". Vuelva a abrir el programa, que lo intentará otra vez; si vuelve a fallar, avise al "
                 "servicio técnico.");
  }
}

}  // namespace bd
