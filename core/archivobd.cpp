/*
 * Small file helpers for the database file: each failure helper throws an ErrorArchivo tagged with
 * its class, free room comes from the test function when one is set and from the disk otherwise,
 * and removals report whether the path is really gone afterwards, not just whether the call
 * returned without error.
 */
#include "core/archivobd.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <string>
#include <system_error>

namespace ArchivoBd {

namespace {
// Empty by default, so Libre asks the disk; only FijarEspacioLibreDePrueba sets or clears it.
std::function<qint64(const QString&)> gEspacio;
}  // namespace

void Fallar(const QString& que) { throw Fallo(que.toStdString(), Fallo::Clase::Otra); }
void FallarDanada(const QString& que) { throw Fallo(que.toStdString(), Fallo::Clase::Danada); }
void FallarSinLugar(const QString& que) { throw Fallo(que.toStdString(), Fallo::Clase::SinLugar); }

qint64 Libre(const QString& carpeta) { return gEspacio ? gEspacio(carpeta) : QStorageInfo(carpeta).bytesAvailable(); }

void FijarEspacioLibreDePrueba(std::function<qint64(const QString&)> libre) { gEspacio = std::move(libre); }

std::filesystem::path Ruta(const QString& nativa) { return std::filesystem::path(nativa.toStdString()); }

qint64 Tamano(const QString& ruta) {
  const QFileInfo i(ruta);
  return i.exists() ? i.size() : -1;
}

bool Borrar(const QString& ruta) {
  std::error_code ec;
  std::filesystem::remove(Ruta(ruta), ec);
  // Both conditions are needed: no error, and the path absent afterwards; a file that never
  // existed counts as removed.
  return !ec && !QFileInfo::exists(ruta);
}

QStringList Laterales(const QString& ruta) {
  return {ruta + QStringLiteral("-wal"), ruta + QStringLiteral("-shm"), ruta + QStringLiteral("-journal")};
}

// The result of each removal is ignored, so a file that stays is not reported here.
void BorrarConLaterales(const QString& ruta) {
  Borrar(ruta);
  for (const QString& l : Laterales(ruta)) Borrar(l);
}

void BorrarLaterales(const QString& ruta) {
  // Only side files that exist are tried, and the first one that stays throws, leaving any later
  // ones untried.
  for (const QString& l : Laterales(ruta))
    if (QFileInfo::exists(l) && !Borrar(l)) Fallar(QStringLiteral("no se pudo borrar %1").arg(l));
}

void ExigirSinRegistroPendiente(const QString& ruta) { bd::respaldo::VolcarRegistroPendiente(ruta); }

}  // namespace ArchivoBd
