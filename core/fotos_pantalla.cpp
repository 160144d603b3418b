#include "core/fotos_pantalla.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>

#include "core/fotos.h"
#include "core/globales.h"
#include "platform/rutas.h"

namespace Fotos {

namespace {

// The picture of a file (native path), fitted inside `caja`; null when the
// file cannot be read. Read once per file, date, length and size asked: the
// default picture is not read again at every window that shows it, and a
// photo taken again under the same name is read again.
QPixmap FotoDeArchivo(const QString& nativa, const QSize& caja) {
  const QFileInfo archivo(nativa);
  if (!archivo.isFile()) return {};
  const bool escalar = caja.width() > 0 && caja.height() > 0;
  const QString clave = QStringLiteral("tremalo/foto|%1|%2|%3|%4x%5")
                            .arg(archivo.absoluteFilePath())
                            .arg(archivo.lastModified().toMSecsSinceEpoch())
                            .arg(archivo.size())
                            .arg(escalar ? caja.width() : 0)
                            .arg(escalar ? caja.height() : 0);
  QPixmap px;
  if (QPixmapCache::find(clave, &px)) return px;
  px = QPixmap(nativa);
  if (px.isNull()) return px;
  if (escalar) px = px.scaled(caja, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPixmapCache::insert(clave, px);
  return px;
}

}  // namespace

void CargarFoto(QLabel* control, QString& ruta) {
  ruta = FotoOSinFoto(ruta);
  if (!control) return;
  control->setPixmap(FotoDeArchivo(rutas::Nativa(CarpetaApp + ruta), control->size()));
  control->repaint();
  control->setProperty("Tag", ruta);
}

}  // namespace Fotos
