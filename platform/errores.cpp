/*
 * Writes each error line to standard error and then, when a log path is set, to that file, and
 * keeps the log path and the last notice shown in file-level state. Before each append, an
 * existing log is made owner-only and, once past kLimiteArchivoErrores, cut to about its newer
 * half, starting on a whole line. AvisoAMostrar and OlvidarAvisos share one remembered notice and
 * its timer.
 */
#include "platform/errores.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace plataforma {

namespace {
QString gArchivo;

// Keeps the newer half of a log that grew past its bound, so the file stays
// small and the latest errors are never the ones lost.
void Recortar(QFile& f) {
  if (f.size() <= kLimiteArchivoErrores) return;
  if (!f.open(QIODevice::ReadOnly)) return;
  // Only the part kept is read, however large the file grew.
  f.seek(f.size() - kLimiteArchivoErrores / 2);
  QByteArray datos = f.read(kLimiteArchivoErrores / 2);
  f.close();
  // The cut can fall inside a line, so everything up to and including the first newline is
  // dropped; with no newline in the kept part, the whole tail stays.
  const qsizetype nl = datos.indexOf('\n');
  if (nl >= 0) datos.remove(0, nl + 1);
  // If this reopen fails, the oversized file stays as it was and the caller still appends to it.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  f.write(datos);
  f.close();
}
}  // namespace

ErrorDeArchivo::ErrorDeArchivo(const QString& aviso, std::error_code codigo)
    : ErrorConAviso(aviso.toStdString() + " (" + codigo.message() + ")", aviso), codigo_(codigo) {}

bool EsFaltaDePermiso(const std::error_code& codigo) {
  return codigo == std::errc::permission_denied || codigo == std::errc::operation_not_permitted ||
         codigo == std::errc::read_only_file_system;
}

bool ErrorDeArchivo::SinPermiso() const { return EsFaltaDePermiso(codigo_); }

void FijarArchivoErrores(const QString& ruta) { gArchivo = ruta; }

namespace {
QString gUltimoAviso;
QElapsedTimer gDesdeAviso;
}  // namespace

bool AvisoAMostrar(const QString& aviso) {
  // The same notice within 30000 ms is held back; a different notice, or any notice while the
  // timer is invalid, shows and restarts the clock.
  if (aviso == gUltimoAviso && gDesdeAviso.isValid() && gDesdeAviso.elapsed() < 30000) return false;
  gUltimoAviso = aviso;
  gDesdeAviso.start();
  return true;
}

void OlvidarAvisos() {
  gUltimoAviso.clear();
  gDesdeAviso.invalidate();
}
QString ArchivoErrores() { return gArchivo; }

void RegistrarError(const char* donde, const char* que) {
  // Building the line is inside the catch-all too, so no failure while logging reaches the caller.
  try {
    const QByteArray linea = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() +
                             "  " + QByteArray(donde ? donde : "") + ": " + QByteArray(que ? que : "") + '\n';
    std::fputs(("tremalo: " + linea).constData(), stderr);
    std::fflush(stderr);
    if (gArchivo.isEmpty()) return;
    QFile f(gArchivo);
    const QFileDevice::Permissions soloDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (f.exists()) {
      // The mode given to open applies only when open creates the file, so an existing file is
      // reset to owner-only here.
      f.setPermissions(soloDueno);
      Recortar(f);
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append, soloDueno)) return;
    f.write(linea);
    f.close();
  } catch (...) {
  }
}

}  // namespace plataforma
