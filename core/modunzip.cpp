#include "core/modunzip.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "core/idioma.h"

namespace ModUnZip {

namespace {

std::function<void(const QString&)> gFalla;
std::function<qint64(const QString&)> gEspacio;

QString Danado() { return TextoIdioma(2704, "el archivo de la actualización está dañado."); }
QString NoSeEscribe() { return TextoIdioma(2710, "no se pudo escribir en la carpeta del programa."); }

// Names the program folder must never take from an update: the database with
// its companion files, the data folder's pointer, the backup and the
// shutdown's rescue copies.
bool Protegido(const QString& nombre) {
  static const std::set<QString> protegidos = {
      QStringLiteral("data.mdb"),         QStringLiteral("data.mdb-wal"),  QStringLiteral("data.mdb-shm"),
      QStringLiteral("data.mdb-journal"), QStringLiteral("data.mdb.lock"), QStringLiteral("data.mdb.nuevo"),
      QStringLiteral("qz.ini"),           QStringLiteral("backup.dat"),    QStringLiteral("backup.dat.nuevo")};
  return protegidos.count(nombre.toLower()) > 0;
}

QString Rechazo(const QString& nombre, const char* motivo, int codigo) {
  // A name of any length must not push the reason out of the message.
  const QString corto = nombre.size() > 60 ? nombre.left(28) + QStringLiteral("…") + nombre.right(28) : nombre;
  return TextoIdioma(2703, "el archivo de la actualización trae \"%1\", que no se puede instalar: %2")
      .arg(corto, TextoIdioma(codigo, motivo));
}

QString Base(const QString& nombre) {
  const QStringList partes = nombre.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
  return partes.isEmpty() ? nombre : partes.last();
}

// The archive open for reading from its central directory only: an archive
// whose table of contents is missing or damaged is refused, never read from
// its entries' own headers (which could say something else).
struct Lector {
  explicit Lector(const QString& archivo) : a(archive_read_new()) {
    archive_read_support_format_zip_seekable(a);
    if (archive_read_open_filename(a, QFile::encodeName(archivo).constData(), 1 << 16) != ARCHIVE_OK)
      throw ErrorZip(Danado());
  }
  ~Lector() { archive_read_free(a); }
  Lector(const Lector&) = delete;
  Lector& operator=(const Lector&) = delete;
  // The next entry, or nullptr at the end; ErrorZip when the archive fails.
  archive_entry* Siguiente() {
    archive_entry* e = nullptr;
    const int r = archive_read_next_header(a, &e);
    if (r == ARCHIVE_EOF) return nullptr;
    if (r != ARCHIVE_OK) throw ErrorZip(Danado());
    return e;
  }
  archive* a;
};

EntradaZip Entrada(archive_entry* e) {
  EntradaZip en;
  // The name as the archive says it: UTF-8 when it is marked so, the old code
  // page otherwise, whose first half is ASCII, which is all the checks look
  // at.
  const char* utf8 = archive_entry_pathname_utf8(e);
  const char* bytes = archive_entry_pathname(e);
  en.nombre = utf8 ? QString::fromUtf8(utf8) : QString::fromLatin1(bytes ? bytes : "");
  const mode_t tipo = archive_entry_filetype(e);
  en.carpeta = tipo == AE_IFDIR || en.nombre.endsWith(QLatin1Char('/')) || en.nombre.endsWith(QLatin1Char('\\'));
  en.enlace = tipo == AE_IFLNK || archive_entry_hardlink(e) != nullptr;
  en.especial = !en.carpeta && !en.enlace && tipo != AE_IFREG;
  en.cifrada = archive_entry_is_encrypted(e);
  en.ejecutable = (archive_entry_perm(e) & 0111) != 0;
  en.tamano = archive_entry_size_is_set(e) ? qint64(archive_entry_size(e)) : -1;
  return en;
}

qint64 Libre(const QString& carpeta) { return gEspacio ? gEspacio(carpeta) : QStorageInfo(carpeta).bytesAvailable(); }

// Writes the entry's data into the new file `destino` (owner-only from its
// first byte), never more than it declared.
void Extraer(Lector& l, const EntradaZip& en, const QString& destino, qint64* hechos, qint64 total,
             const std::function<void(int)>& progreso) {
  const int fd = ::open(QFile::encodeName(destino).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                        en.ejecutable ? 0700 : 0600);
  if (fd < 0) throw ErrorZip(NoSeEscribe());
  struct Cierre {
    int fd;
    ~Cierre() { ::close(fd); }
  } cierre{fd};
  // An earlier entry of the same name left its file: the modes are this one's.
  if (::fchmod(fd, en.ejecutable ? 0700 : 0600) != 0) throw ErrorZip(NoSeEscribe());
  qint64 escritos = 0;
  char buf[1 << 16];
  for (;;) {
    const la_ssize_t n = archive_read_data(l.a, buf, sizeof buf);
    if (n < 0) throw ErrorZip(Danado());
    if (n == 0) break;
    escritos += n;
    if (en.tamano >= 0 && escritos > en.tamano) throw ErrorZip(Danado());
    for (la_ssize_t hecho = 0; hecho < n;) {
      const ssize_t w = ::write(fd, buf + hecho, size_t(n - hecho));
      if (w < 0) {
        if (errno == EINTR) continue;
        throw ErrorZip(NoSeEscribe());
      }
      hecho += w;
    }
    *hechos += n;
    if (progreso && total > 0) progreso(int(std::min<qint64>(100, *hechos * 100 / total)));
  }
  if (en.tamano >= 0 && escritos != en.tamano) throw ErrorZip(Danado());
  if (::fsync(fd) != 0) throw ErrorZip(NoSeEscribe());
}

// What lies in the program folder under a name: nothing, a file (or a link,
// which a rename replaces as such), or something an update must not replace.
enum class Ocupante { Nada, Archivo, Otro };
Ocupante Ocupa(const QString& ruta) {
  struct stat st {};
  if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0) return Ocupante::Nada;
  return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) ? Ocupante::Archivo : Ocupante::Otro;
}

bool Renombrar(const QString& de, const QString& a) {
  return ::rename(QFile::encodeName(de).constData(), QFile::encodeName(a).constData()) == 0;
}

void AsentarCarpeta(const QString& carpeta) {
  const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void FijarFallaDePrueba(std::function<void(const QString&)> falla) { gFalla = std::move(falla); }
void FijarEspacioLibreDePrueba(std::function<qint64(const QString&)> libre) { gEspacio = std::move(libre); }

std::vector<EntradaZip> LeerEntradas(const QString& archivo) {
  Lector l(archivo);
  std::vector<EntradaZip> r;
  while (archive_entry* e = l.Siguiente()) {
    r.push_back(Entrada(e));
    // A table of contents past any update's size is not read to its end.
    if (int(r.size()) > kMaximoEntradas) break;
  }
  if (r.empty()) throw ErrorZip(Danado());
  return r;
}

QStringList RevisarEntradas(const std::vector<EntradaZip>& entradas, qint64 largoArchivo) {
  const QString grande =
      TextoIdioma(2964, "el archivo de la actualización es más grande de lo que puede ser una actualización.");
  if (int(entradas.size()) > kMaximoEntradas) throw ErrorZip(grande);
  QStringList nombres;
  qint64 total = 0;
  for (const EntradaZip& e : entradas) {
    const QString n = e.nombre;
    if (n.isEmpty() || n.contains(QChar(0))) throw ErrorZip(Danado());
    if (n.startsWith(QLatin1Char('/')) || n.startsWith(QLatin1Char('\\')) ||
        (n.size() >= 2 && n.at(1) == QLatin1Char(':')))
      throw ErrorZip(Rechazo(n, "tiene una ruta absoluta.", 2705));
    const QStringList partes = n.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    if (partes.contains(QStringLiteral(".."))) throw ErrorZip(Rechazo(n, "sale de la carpeta del programa.", 2706));
    if (e.enlace) throw ErrorZip(Rechazo(n, "es un enlace.", 2707));
    if (e.cifrada) throw ErrorZip(Rechazo(n, "está protegido con contraseña.", 2708));
    if (e.carpeta) continue;
    if (e.especial) throw ErrorZip(Rechazo(n, "no es un archivo.", 2966));
    const QString base = partes.isEmpty() ? n : partes.last();
    if (base == QLatin1String(".") || base.startsWith(QLatin1String(".qzup-"))) throw ErrorZip(Danado());
    if (Protegido(base)) throw ErrorZip(Rechazo(n, "reemplazaría los datos del salón.", 2709));
    // Every size is declared, and they add up to what an update can be.
    if (e.tamano < 0) throw ErrorZip(Danado());
    total += e.tamano;
    if (total > kMaximoBytes || (largoArchivo > 0 && total > largoArchivo * kMaximaExpansion)) throw ErrorZip(grande);
    if (!nombres.contains(base)) nombres << base;
  }
  if (nombres.isEmpty()) throw ErrorZip(Danado());
  // The updater finishes what the program starts; without it the program
  // would end for nothing.
  if (!nombres.contains(QLatin1String(kActualizador)))
    throw ErrorZip(TextoIdioma(2963, "el archivo de la actualización no trae el actualizador (QZUpdater)."));
  return nombres;
}

void DescomprimirZip(const QString& archivo, const QString& carpeta, const std::function<void(int)>& progreso) {
  const std::vector<EntradaZip> entradas = LeerEntradas(archivo);
  const QStringList nombres = RevisarEntradas(entradas, QFileInfo(archivo).size());
  qint64 total = 0;
  for (const EntradaZip& e : entradas)
    if (!e.carpeta) total += e.tamano;

  // Nothing the update brings may take the place of a folder (the photos)
  // or of anything else that is not a file.
  for (const QString& n : nombres)
    if (Ocupa(QDir(carpeta).filePath(n)) == Ocupante::Otro)
      throw ErrorZip(Rechazo(n, "ocuparía el lugar de una carpeta del programa.", 2962));

  // The new files and, for a while, the replaced ones share the disk with the
  // database: they must fit with room to spare.
  const qint64 libre = Libre(carpeta);
  const qint64 necesario = total + total / 10 + (qint64(8) << 20);
  if (libre >= 0 && libre < necesario)
    throw ErrorZip(TextoIdioma(2965, "no hay lugar en el disco del programa para la actualización (hacen falta %1 MB).")
                       .arg((necesario - libre + (1 << 20) - 1) >> 20));

  // Scratch folders beside the program's (owner-only), so the files are
  // renamed, not copied: the new files, and the replaced ones kept aside.
  QTemporaryDir nuevos(QDir(carpeta).filePath(QStringLiteral(".qzup-XXXXXX")));
  QTemporaryDir viejos(QDir(carpeta).filePath(QStringLiteral(".qzup-XXXXXX")));
  if (!nuevos.isValid() || !viejos.isValid()) throw ErrorZip(NoSeEscribe());

  // The same reader again, entry by entry as checked: a table of contents
  // that says something else the second time is a damaged archive.
  {
    Lector l(archivo);
    qint64 hechos = 0;
    if (progreso) progreso(0);
    for (const EntradaZip& vista : entradas) {
      archive_entry* e = l.Siguiente();
      if (!e) throw ErrorZip(Danado());
      const EntradaZip en = Entrada(e);
      if (en.nombre != vista.nombre || en.carpeta != vista.carpeta || en.tamano != vista.tamano)
        throw ErrorZip(Danado());
      if (en.carpeta) continue;
      Extraer(l, en, QDir(nuevos.path()).filePath(Base(en.nombre)), &hechos, total, progreso);
    }
  }

  // Each file takes its place in one rename; the one it replaces is kept by a
  // second name until every file is in place. A failure puts back every
  // replaced file and takes away every new one.
  struct Hecho {
    QString nombre;
    bool habia = false;
  };
  std::vector<Hecho> hechos;
  try {
    for (const QString& n : nombres) {
      const QString destino = QDir(carpeta).filePath(n);
      if (gFalla) gFalla(n);
      Hecho h{n, Ocupa(destino) == Ocupante::Archivo};
      const QString apartado = QDir(viejos.path()).filePath(n);
      if (h.habia && ::link(QFile::encodeName(destino).constData(), QFile::encodeName(apartado).constData()) != 0 &&
          !QFile::copy(destino, apartado))
        throw ErrorZip(NoSeEscribe());
      if (!Renombrar(QDir(nuevos.path()).filePath(n), destino)) throw ErrorZip(NoSeEscribe());
      hechos.push_back(h);
    }
  } catch (const std::exception& e) {
    bool devueltos = true;
    for (auto it = hechos.rbegin(); it != hechos.rend(); ++it) {
      const QString destino = QDir(carpeta).filePath(it->nombre);
      if (it->habia)
        devueltos = Renombrar(QDir(viejos.path()).filePath(it->nombre), destino) && devueltos;
      else
        devueltos = QFile::remove(destino) && devueltos;
    }
    AsentarCarpeta(carpeta);
    if (!devueltos)
      throw ErrorZip(TextoIdioma(2967,
                                 "no se pudo escribir en la carpeta del programa, y algunos archivos no "
                                 "volvieron a su lugar: avise al servicio técnico."));
    if (dynamic_cast<const ErrorZip*>(&e)) throw;
    throw ErrorZip(NoSeEscribe());
  }
  AsentarCarpeta(carpeta);
  if (progreso) progreso(100);
}

}  // namespace ModUnZip
