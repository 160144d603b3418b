// The online update, its data half: what the update server announces, the
// settings it is kept in, and the installation of a downloaded archive. The
// download, the updater and the shutdown are the screen half
// (actualizacion_pantalla.h).
//
// The update server is the tblConfig setting "servidorupd" (its base address:
// https, or http on this machine); empty, the program never asks for updates. It announces
// the newest version in <base>/00Full/anuncio.txt, lines of key=value:
//   version=101
//   archivo=qz101.zip
//   sha256=<the archive's SHA-256 sum, 64 hexadecimal digits>
// and keeps the archive at <base>/00Full/<archivo>. An archive is unpacked
// only when its sum is the one announced.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace Actualizacion {

// An update that cannot be installed; the message is for the front desk.
class ErrorActualizacion : public std::runtime_error {
 public:
  explicit ErrorActualizacion(const QString& m) : std::runtime_error(m.toStdString()) {}
};

struct Anuncio {
  int version = 0;  // as tblConfig "update" keeps the installed one (101: v 1.01)
  QString archivo;  // a bare file name on the server
  QString sha256;   // lower-case hexadecimal
};

// The announcement read from the server's text; nullopt when any of the
// three is missing or malformed (a name with folders or odd signs, a sum
// that is not 64 hexadecimal digits).
std::optional<Anuncio> LeerAnuncio(const QByteArray& texto);

// The server's base address without a trailing "/", or "" when none is set
// or it is neither an https address nor an http one on this machine.
QString Servidor();
QString DireccionAnuncio(const QString& servidor);
QString DireccionArchivo(const QString& servidor, const QString& archivo);

// The installed version (tblConfig "update", valorN).
int VersionInstalada();
// Keeps an announcement newer than the installed version: the archive name
// in "update" (valorT), the sum in "updatesha"; VersionNueva and
// ActualizacionAnunciada tell the main screen. True when it was newer.
bool Anunciar(const Anuncio& a);
// The announcement kept; nullopt when there is none.
std::optional<Anuncio> AnuncioGuardado();

// The downloaded archive's file in the program folder.
inline constexpr const char* kArchivoDescarga = "qzup.zip";
// An answer this long or shorter is no archive: the update is abandoned.
inline constexpr qint64 kLargoMinimo = 1000;

// Writes the answer into "qzup.zip" in the folder (from its first byte,
// owner-only) and installs it (InstalarArchivo).
bool Instalar(const QByteArray& datos, const Anuncio& a, const QString& carpeta,
              const std::function<void(int)>& progreso = {});
// The downloaded archive `ruta` (in the program folder, where it is
// unpacked): when it is longer than kLargoMinimo, checks it against the
// announced sum and unpacks it (ModUnZip::DescomprimirZip, `progreso` its
// share done). The archive is deleted afterwards, whatever happened. False
// when it was too short: no update. ErrorActualizacion (the sum, a size past
// any update's) or ModUnZip::ErrorZip (the archive) when it cannot be
// installed: the program folder is as it was. Touches files only (no
// database): it may run on any thread.
bool InstalarArchivo(const QString& ruta, const Anuncio& a, const std::function<void(int)>& progreso = {});

// The unpacked version is the installed one from now on: "update" takes its
// number and forgets the archive and the sum.
void MarcarInstalada(const Anuncio& a);

}  // namespace Actualizacion
