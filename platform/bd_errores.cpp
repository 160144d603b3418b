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
      return QStringLiteral(
          "La Base de Datos está dañada. Avise al servicio técnico; la última copia de seguridad "
          "(Backup.dat) se conserva.");
    case SQLITE_IOERR:
      if (codigo == SQLITE_IOERR_READ || codigo == SQLITE_IOERR_SHORT_READ)
        return QStringLiteral("No se pudo leer la Base de Datos del disco. Avise al servicio técnico.");
      return QStringLiteral("No se pudieron guardar los datos: falló la escritura en el disco.") + sigue +
             QStringLiteral(" Avise al servicio técnico.");
    default:
      return {};
  }
}

ErrorSinBase::ErrorSinBase() : plataforma::ErrorFatal(kMsgSinBase) {}
ErrorSinBase::ErrorSinBase(const QString& mensaje) : plataforma::ErrorFatal(mensaje) {}

}  // namespace bd
