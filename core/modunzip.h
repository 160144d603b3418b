// Unpacking an update archive into the program folder, all or nothing.
//
// One reader (libarchive, from the archive's table of contents, its central
// directory) serves both the check and the unpacking, so what is checked is
// what is unpacked. Nothing of the archive is written before every entry was
// found fit to install: a plain file whose name is neither absolute nor climbs
// out of the folder, that is not a link, not protected by a password, and
// does not carry the name of the database, of QZ.ini or of the backups; the
// updater among them; sizes and a number of entries within sane bounds, and
// room for them on the disk. The files are unpacked flat (the archive's
// folders are not made) into a scratch folder first, owner-only (programs
// 0700, other files 0600) whatever modes the archive gives them, and never
// past the size each entry declares. Only once all of them are there do they
// replace the program's, one by one, each replaced file kept aside until the
// last is in place: a step that fails puts every replaced file back, so the
// program folder is as it was.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace ModUnZip {

// An archive that cannot be installed; the message is for the front desk.
class ErrorZip : public std::runtime_error {
 public:
  explicit ErrorZip(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// One entry of the archive's table of contents.
struct EntradaZip {
  QString nombre;  // as stored, folders included
  bool carpeta = false;
  bool enlace = false;    // a symbolic or hard link
  bool especial = false;  // neither a file, a folder nor a link (a device, a pipe)
  bool cifrada = false;
  bool ejecutable = false;
  qint64 tamano = -1;  // as declared; -1 when the archive does not say
};

// The updater every update brings: the program starts it once the files are
// in place, and then ends.
inline constexpr const char* kActualizador = "QZUpdater";

// What an update may hold: no program needs more files, or more bytes, and
// an archive whose files are many times its own size is made to fill a disk.
inline constexpr int kMaximoEntradas = 2000;
inline constexpr qint64 kMaximoBytes = qint64(512) << 20;
inline constexpr qint64 kMaximaExpansion = 100;  // the files' bytes per byte of archive

// The archive's table of contents; ErrorZip when it is not a whole archive.
std::vector<EntradaZip> LeerEntradas(const QString& archivo);

// The names the files land under (without their folders), once every entry
// was found fit and, given the archive's size (largoArchivo > 0), the sizes
// within bounds; ErrorZip naming the first thing that is not.
QStringList RevisarEntradas(const std::vector<EntradaZip>& entradas, qint64 largoArchivo = -1);

// Checks the archive and unpacks every file of it flat into the folder,
// replacing files of the same name; `progreso` (from any thread) gets the
// share unpacked, 0 to 100. ErrorZip on any failure, with the program folder
// as it was. May run on any thread: it touches files only.
void DescomprimirZip(const QString& archivo, const QString& carpeta, const std::function<void(int)>& progreso = {});

// The journal of a swap under way in the program folder: the scratch folders
// of the new files and of the replaced ones, then one line per name ("1 "
// when it replaced a file, "0 " when it was new), forced to the disk before
// the first rename and removed once every file is in place, or every
// replaced one back.
inline constexpr const char* kDiarioCambio = ".qzup-diario";

// At the start, before anything else uses the program folder (native path):
// a swap the journal says did not end is undone (every replaced file back in
// its place, every new one gone), and what an update that did not end left
// (the download "qzup.zip", the scratch folders) is removed. Gives the line
// for the event log, empty when no swap was left half done.
QString TerminarCambioPendiente(const QString& carpeta);

// Tests: called with each name before its file takes its place in the
// program folder; the step fails when it throws. The free bytes of a folder
// instead of the disk's. An empty function removes either.
void FijarFallaDePrueba(std::function<void(const QString& nombre)> falla);
void FijarEspacioLibreDePrueba(std::function<qint64(const QString& carpeta)> libre);

}  // namespace ModUnZip
