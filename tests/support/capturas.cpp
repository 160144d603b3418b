/*
 * Saves a widget's picture as PNG into the folder TREMALO_CAPTURAS names, creating that folder,
 * and does nothing when the variable is unset or the widget null.
 */
#include "tests/support/capturas.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

void GuardarCaptura(QWidget* w, const QString& nombre) {
  const QString carpeta = qEnvironmentVariable("TREMALO_CAPTURAS");
  if (carpeta.isEmpty() || !w) return;
  QDir().mkpath(carpeta);
  QString archivo = nombre;
  if (!archivo.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) archivo += QStringLiteral(".png");
  w->grab().save(QDir(carpeta).filePath(archivo), "PNG");
}
