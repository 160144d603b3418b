// Unpacking an update archive into the program folder with the system's
// unzip program. Nothing of the archive is written before its table of
// contents was read and every entry found fit to install: a plain file whose
// name is neither absolute nor climbs out of the folder, that is not a link,
// not protected by a password, and does not carry the name of the database,
// of QZ.ini or of Backup.dat. The files are unpacked flat (the archive's
// folders are not made) into a scratch folder first, and only once unzip has
// unpacked them all do they replace the program's: a damaged archive leaves
// the program folder as it was.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace ModUnZip {

// An archive that cannot be installed; the message is for the front desk.
class ErrorZip : public std::runtime_error {
 public:
  explicit ErrorZip(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// One entry of the archive's table of contents (its central directory).
struct EntradaZip {
  QString nombre;  // as stored, folders included
  bool carpeta = false;
  bool enlace = false;
  bool cifrada = false;
};

// The archive's table of contents; ErrorZip when it is not a whole archive.
std::vector<EntradaZip> LeerEntradas(const QString& archivo);

// The names the files land under (without their folders), once every entry
// was found fit; ErrorZip naming the first one that is not.
QStringList RevisarEntradas(const std::vector<EntradaZip>& entradas);

// Checks the archive and unpacks every file of it flat into the folder,
// replacing files of the same name. ErrorZip on any failure, with the
// program folder as it was.
void DescomprimirZip(const QString& archivo, const QString& carpeta);

// The unzip program run (tests): "unzip" from the system's path by default.
void FijarPrograma(const QString& programa);

}  // namespace ModUnZip
