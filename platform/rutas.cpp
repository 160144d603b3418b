#include "platform/rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rutas {

QString Nativa(const QString& rutaPrograma) {
  QString r = rutaPrograma;
  r.replace(u'\\', u'/');
  return r;
}

QString DePrograma(const QString& nativa) {
  QString r = nativa;
  r.replace(u'/', u'\\');
  return r;
}

bool ExisteArchivo(const QString& ruta) {
  if (ruta.isEmpty()) return false;
  const QFileInfo fi(Nativa(ruta));
  return fi.isFile() && !fi.fileName().startsWith(u'.');
}

bool ExisteCarpeta(const QString& ruta) {
  if (ruta.isEmpty()) return false;
  return QFileInfo(Nativa(ruta)).isDir();
}

bool BorrarArchivo(const QString& ruta) {
  const QString n = Nativa(ruta);
  const QFileInfo fi(n);
  if (!fi.exists() && !fi.isSymLink()) return true;
  if (fi.isDir() && !fi.isSymLink()) return false;
  QFile::remove(n);
  const QFileInfo despues(n);
  return !despues.exists() && !despues.isSymLink();
}

bool CrearCarpeta(const QString& ruta) {
  if (ruta.isEmpty()) return false;
  const QString n = Nativa(ruta);
  if (QFileInfo(n).isDir()) return true;
  QDir().mkdir(n);
  return QFileInfo(n).isDir();
}

}  // namespace rutas
