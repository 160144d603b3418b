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
#include <algorithm>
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
      QStringLiteral("data.mdb"),         QStringLiteral("data.mdb-wal"),
      QStringLiteral("data.mdb-shm"),     QStringLiteral("data.mdb-journal"),
      QStringLiteral("data.mdb.lock"),    QStringLiteral("data.mdb.nuevo"),
      QStringLiteral("qz.ini"),           QStringLiteral("backup.dat"),
      QStringLiteral("backup.dat.nuevo"), QStringLiteral("backup.dat.anterior"),
      QStringLiteral("qz.ini.mudanza")};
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

quint64 Le(const QByteArray& d, qint64 i, int bytes) {
  quint64 v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | quint8(d.at(i + k));
  return v;
}

// One name of the archive's table of contents, where its entry begins.
struct NombreCentral {
  quint64 local = 0;
  QByteArray bytes;
};

// The names of the table of contents, in the order of the entries in the
// archive (the reader's order). The reader takes each name from the entry's
// own header, which may say something else: these are the names that count.
std::vector<NombreCentral> LeerNombresCentrales(const QString& archivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) throw ErrorZip(Danado());
  const qint64 largo = f.size();
  const qint64 cola = std::min<qint64>(largo, 22 + 0xFFFF);
  if (cola < 22 || !f.seek(largo - cola)) throw ErrorZip(Danado());
  const QByteArray t = f.read(cola);
  const qsizetype fin = t.lastIndexOf(QByteArray("PK\x05\x06", 4));
  if (fin < 0 || fin + 22 > t.size()) throw ErrorZip(Danado());
  quint64 entradas = Le(t, fin + 10, 2), tam = Le(t, fin + 12, 4), inicio = Le(t, fin + 16, 4);
  if (entradas == 0xFFFF || tam == 0xFFFFFFFF || inicio == 0xFFFFFFFF) {
    // The 64-bit end record, named by the locator just before the end record.
    if (fin < 20 || Le(t, fin - 20, 4) != 0x07064b50) throw ErrorZip(Danado());
    if (!f.seek(qint64(Le(t, fin - 20 + 8, 8)))) throw ErrorZip(Danado());
    const QByteArray z = f.read(56);
    if (z.size() != 56 || Le(z, 0, 4) != 0x06064b50) throw ErrorZip(Danado());
    entradas = Le(z, 32, 8);
    tam = Le(z, 40, 8);
    inicio = Le(z, 48, 8);
  }
  if (entradas > quint64(kMaximoEntradas) + 1 || tam > quint64(64) << 20 || inicio + tam > quint64(largo) ||
      !f.seek(qint64(inicio)))
    throw ErrorZip(Danado());
  const QByteArray d = f.read(qint64(tam));
  if (d.size() != qint64(tam)) throw ErrorZip(Danado());
  std::vector<NombreCentral> r;
  qint64 p = 0;
  for (quint64 k = 0; k < entradas; ++k) {
    if (p + 46 > d.size() || Le(d, p, 4) != 0x02014b50) throw ErrorZip(Danado());
    const qint64 largoNombre = qint64(Le(d, p + 28, 2)), extra = qint64(Le(d, p + 30, 2)),
                 comentario = qint64(Le(d, p + 32, 2));
    if (p + 46 + largoNombre + extra + comentario > d.size()) throw ErrorZip(Danado());
    NombreCentral n;
    n.bytes = d.mid(p + 46, largoNombre);
    n.local = Le(d, p + 42, 4);
    if (n.local == 0xFFFFFFFF) {
      // The 64-bit values come in a field of their own, the sizes first when
      // they did not fit either.
      qint64 x = p + 46 + largoNombre;
      const qint64 finExtra = x + extra;
      bool hallado = false;
      while (x + 4 <= finExtra) {
        const quint64 id = Le(d, x, 2), largoCampo = Le(d, x + 2, 2);
        if (id == 1) {
          qint64 c = x + 4 + (Le(d, p + 24, 4) == 0xFFFFFFFF ? 8 : 0) + (Le(d, p + 20, 4) == 0xFFFFFFFF ? 8 : 0);
          if (c + 8 > x + 4 + qint64(largoCampo) || c + 8 > finExtra) throw ErrorZip(Danado());
          n.local = Le(d, c, 8);
          hallado = true;
          break;
        }
        x += 4 + qint64(largoCampo);
      }
      if (!hallado) throw ErrorZip(Danado());
    }
    r.push_back(std::move(n));
    p += 46 + largoNombre + extra + comentario;
  }
  std::stable_sort(r.begin(), r.end(),
                   [](const NombreCentral& a, const NombreCentral& b) { return a.local < b.local; });
  return r;
}

// The reader's name is the table of contents' when it reads the same, in
// either of the ways a zip writes names.
bool MismoNombre(const QString& leido, const QByteArray& central) {
  QString a = leido;
  a.replace(QLatin1Char('\\'), QLatin1Char('/'));
  for (const QString& c : {QString::fromUtf8(central), QString::fromLatin1(central)}) {
    QString b = c;
    b.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (a == b || a == b + QLatin1Char('/')) return true;
  }
  return false;
}

// A name's control characters as "?", for a message.
QString Visible(QString n) {
  for (QChar& c : n)
    if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
  return n;
}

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

bool bd_Asentar(const QString& archivo) {
  const int fd = ::open(QFile::encodeName(archivo).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool bien = ::fsync(fd) == 0;
  ::close(fd);
  return bien;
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
  if (int(r.size()) > kMaximoEntradas) return r;
  // Every entry read under the name the table of contents gives it, one by
  // one: the name checked is the name installed.
  const std::vector<NombreCentral> centrales = LeerNombresCentrales(archivo);
  if (centrales.size() != r.size()) throw ErrorZip(Danado());
  for (size_t i = 0; i < r.size(); ++i)
    if (!MismoNombre(r[i].nombre, centrales[i].bytes)) throw ErrorZip(Danado());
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
    for (QChar c : n)
      if (c.category() == QChar::Other_Control)
        throw ErrorZip(Rechazo(Visible(n), "tiene caracteres de control en el nombre.", 4302));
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
    // Two files under one name: which of them would be installed is not
    // for the archive to decide.
    if (nombres.contains(base)) throw ErrorZip(Rechazo(n, "está dos veces en el archivo.", 4303));
    nombres << base;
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
  // replaced file and takes away every new one. The journal, on the disk
  // before the first rename, lets the next start do the same when the
  // program does not live to do it.
  struct Hecho {
    QString nombre;
    bool habia = false;
  };
  std::vector<Hecho> hechos;
  const QString diario = QDir(carpeta).filePath(QString::fromLatin1(kDiarioCambio));
  {
    QByteArray texto =
        QFileInfo(nuevos.path()).fileName().toUtf8() + '\n' + QFileInfo(viejos.path()).fileName().toUtf8() + '\n';
    for (const QString& n : nombres)
      texto += (Ocupa(QDir(carpeta).filePath(n)) == Ocupante::Archivo ? "1 " : "0 ") + n.toUtf8() + '\n';
    const int fd =
        ::open(QFile::encodeName(diario).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw ErrorZip(NoSeEscribe());
    bool bien = ::write(fd, texto.constData(), size_t(texto.size())) == texto.size() && ::fsync(fd) == 0;
    ::close(fd);
    AsentarCarpeta(carpeta);
    if (!bien) {
      QFile::remove(diario);
      throw ErrorZip(NoSeEscribe());
    }
  }
  try {
    for (const QString& n : nombres) {
      const QString destino = QDir(carpeta).filePath(n);
      if (gFalla) gFalla(n);
      Hecho h{n, Ocupa(destino) == Ocupante::Archivo};
      const QString apartado = QDir(viejos.path()).filePath(n);
      if (h.habia && ::link(QFile::encodeName(destino).constData(), QFile::encodeName(apartado).constData()) != 0 &&
          !(QFile::copy(destino, apartado) && bd_Asentar(apartado)))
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
    if (!devueltos) {
      // The journal stays: the next start tries again, and the files kept
      // aside stay with it.
      nuevos.setAutoRemove(false);
      viejos.setAutoRemove(false);
      throw ErrorZip(TextoIdioma(2967,
                                 "no se pudo escribir en la carpeta del programa, y algunos archivos no "
                                 "volvieron a su lugar: avise al servicio técnico."));
    }
    QFile::remove(diario);
    AsentarCarpeta(carpeta);
    if (dynamic_cast<const ErrorZip*>(&e)) throw;
    throw ErrorZip(NoSeEscribe());
  }
  AsentarCarpeta(carpeta);
  // Every file in place: the journal goes before the files kept aside do.
  QFile::remove(diario);
  AsentarCarpeta(carpeta);
  if (progreso) progreso(100);
}

QString TerminarCambioPendiente(const QString& carpeta) {
  if (carpeta.isEmpty()) return {};
  const QDir dir(carpeta);
  const QString diario = dir.filePath(QString::fromLatin1(kDiarioCambio));
  QString linea;
  bool limpiar = true;
  QFile f(diario);
  if (f.exists()) {
    QList<QByteArray> lineas;
    if (f.open(QIODevice::ReadOnly)) lineas = f.readAll().split('\n');
    f.close();
    const QString n0 = QString::fromUtf8(lineas.value(0)), n1 = QString::fromUtf8(lineas.value(1));
    const QString nuevos = dir.filePath(n0), viejos = dir.filePath(n1);
    // Only scratch folders of this folder are ever named.
    const auto borrador = [](const QString& n) {
      return n.startsWith(QLatin1String(".qzup-")) && !n.contains(QLatin1Char('/')) &&
             n != QLatin1String(kDiarioCambio);
    };
    // A journal cut short was being written when the program stopped: no
    // file had been moved yet.
    const bool valido = lineas.size() >= 2 && borrador(n0) && borrador(n1);
    bool devueltos = true;
    // Back to the old files, the last one moved first: a name whose new file
    // left the scratch folder was replaced (its old file is kept aside) or
    // added; any other was never touched.
    for (qsizetype i = lineas.size() - 1; valido && i >= 2; --i) {
      const QByteArray& l = lineas.at(i);
      if (l.size() < 3 || (l.at(0) != '0' && l.at(0) != '1') || l.at(1) != ' ') continue;
      const QString n = QString::fromUtf8(l.mid(2));
      if (n.isEmpty() || n.contains(QLatin1Char('/')) || n == QLatin1String(".") || n == QLatin1String("..")) continue;
      if (QFileInfo::exists(QDir(nuevos).filePath(n))) continue;
      const QString destino = dir.filePath(n);
      const QString apartado = QDir(viejos).filePath(n);
      if (l.at(0) == '1') {
        if (Ocupa(apartado) != Ocupante::Nada) devueltos = Renombrar(apartado, destino) && devueltos;
      } else if (Ocupa(destino) == Ocupante::Archivo) {
        devueltos = QFile::remove(destino) && devueltos;
      }
    }
    AsentarCarpeta(carpeta);
    if (devueltos) {
      QFile::remove(diario);
      AsentarCarpeta(carpeta);
      linea = TextoIdioma(4304,
                          "Una actualización había quedado a medias: se volvieron a poner los archivos anteriores del "
                          "programa.");
    } else {
      // What is kept aside is all there is of the old files: it stays.
      limpiar = false;
      linea = TextoIdioma(4305,
                          "Una actualización había quedado a medias y algunos archivos del programa no volvieron a su "
                          "lugar: avise al servicio técnico.");
    }
  }
  if (limpiar) {
    // What an update that did not end left: the download and the scratch
    // folders.
    QFile::remove(dir.filePath(QStringLiteral("qzup.zip")));
    for (const QString& n : dir.entryList({QStringLiteral(".qzup-*")}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks))
      if (n != QString::fromLatin1(kDiarioCambio)) QDir(dir.filePath(n)).removeRecursively();
  }
  return linea;
}

}  // namespace ModUnZip
