#include "core/mudanza.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/archivobd.h"
#include "core/funccarga.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/ansi.h"
#include "platform/bd.h"
#include "platform/bd_respaldo.h"
#include "platform/reloj.h"
#include "platform/rutas.h"
#include "platform/sistema.h"

namespace Mudanza {

namespace {

namespace fs = std::filesystem;
using namespace ArchivoBd;

// The copy of a moved database before it takes its name in the new folder.
const QString kDataNueva = QStringLiteral("data.mdb.nuevo");

// A copy written and forced to the disk.
void CopiarArchivo(const QString& origen, const QString& destino) {
  QFile in(origen);
  if (!in.open(QIODevice::ReadOnly)) Fallar(QStringLiteral("no se pudo leer %1").arg(origen));
  QFile out(destino);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    Fallar(QStringLiteral("no se pudo crear %1").arg(destino));
  QByteArray buf(4 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 n = in.read(buf.data(), buf.size());
    if (n < 0) Fallar(QStringLiteral("error al leer %1").arg(origen));
    if (n == 0) break;
    if (out.write(buf.constData(), n) != n) Fallar(QStringLiteral("error al escribir %1").arg(destino));
  }
  if (!out.flush() || ::fsync(out.handle()) != 0) Fallar(QStringLiteral("error al escribir %1").arg(destino));
}

void EscribirAsentado(const QString& ruta, const QByteArray& bytes) {
  QFile out(ruta);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      out.write(bytes) != bytes.size() || !out.flush() || ::fsync(out.handle()) != 0)
    Fallar(QStringLiteral("no se pudo escribir %1").arg(ruta));
  out.close();
  bd::respaldo::Asentar(QFileInfo(ruta).absolutePath(), true);
}

QString RutaMarca() { return rutas::Nativa(CarpetaApp + QStringLiteral("\\") + QString::fromLatin1(kMarcaMudanza)); }

std::function<void(PasoMudanza)> gPaso;
void Paso(PasoMudanza p) {
  if (gPaso) gPaso(p);
}

bool IgualesByteAByte(const QString& a, const QString& b) {
  QFile fa(a), fb(b);
  if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size()) return false;
  QByteArray ba(4 << 20, Qt::Uninitialized), bb(4 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 na = fa.read(ba.data(), ba.size());
    const qint64 nb = fb.read(bb.data(), bb.size());
    if (na != nb || na < 0) return false;
    if (na == 0) return true;
    if (std::memcmp(ba.constData(), bb.constData(), size_t(na)) != 0) return false;
  }
}

// The names under which a folder holds a database: the file, its log, the
// log's index and a rollback journal. The engine takes a log or a journal it
// finds beside a file for that file's, and folds it in.
const QStringList& NombresDeBase() {
  static const QStringList n = QStringList{QStringLiteral("data.mdb")} + Laterales(QStringLiteral("data.mdb"));
  return n;
}

bool Existe(const QString& ruta) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(Ruta(ruta), ec));
}

bool TieneBase(const QString& carpeta) {
  for (const QString& n : NombresDeBase())
    if (Existe(QDir(carpeta).filePath(n))) return true;
  return false;
}

// A free name for what is set aside in the folder.
QString NombreApartado(const QString& carpeta) {
  const QString base =
      QString::fromLatin1(kPrefijoApartado) + reloj::Ahora().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
  QString nombre = base;
  for (int i = 2; Existe(QDir(carpeta).filePath(nombre)); ++i) nombre = base + QStringLiteral(" (%1)").arg(i);
  return nombre;
}

// What the folder `apartado` holds goes back to its place in the folder, and
// the folder goes once empty. All or nothing: when one of its names is taken
// there again, everything stays aside (a log put back beside another file
// would be read into it). True when everything went back.
bool Devolver(const QString& carpeta, const QString& apartado) {
  const QString dentro = QDir(carpeta).filePath(apartado);
  if (apartado.isEmpty() || !QFileInfo(dentro).isDir()) return true;
  QStringList nombres;
  for (const QString& n : NombresDeBase()) {
    if (!Existe(QDir(dentro).filePath(n))) continue;
    if (Existe(QDir(carpeta).filePath(n))) return false;
    nombres << n;
  }
  bool todo = true;
  for (const QString& n : nombres) {
    std::error_code ec;
    fs::rename(Ruta(QDir(dentro).filePath(n)), Ruta(QDir(carpeta).filePath(n)), ec);
    if (ec) todo = false;
  }
  bd::respaldo::Asentar(carpeta, true);
  if (todo) QDir(carpeta).rmdir(apartado);
  return todo;
}

// What the folder holds of a database goes, under the same names, into the
// folder `apartado` inside it: the file and its log stay together, so the
// database set aside is whole and opens as it was. On a failure what was
// moved goes back before the step fails.
void Apartar(const QString& carpeta, const QString& apartado) {
  const QString dentro = QDir(carpeta).filePath(apartado);
  if (!QDir(carpeta).mkdir(apartado)) Fallar(QStringLiteral("no se pudo crear la carpeta %1").arg(dentro));
  QFile::setPermissions(dentro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  bd::respaldo::Asentar(carpeta, true);
  for (const QString& n : NombresDeBase()) {
    const QString de = QDir(carpeta).filePath(n);
    if (!Existe(de)) continue;
    std::error_code ec;
    fs::rename(Ruta(de), Ruta(QDir(dentro).filePath(n)), ec);
    if (ec) {
      Devolver(carpeta, apartado);
      Fallar(QStringLiteral("no se pudo apartar %1").arg(de));
    }
  }
  // The renames reach the disk before the copy takes the file's name.
  bd::respaldo::Asentar(dentro, true);
  bd::respaldo::Asentar(carpeta, true);
}

QString TextoApartado(const QString& apartado, const QString& carpeta) {
  return TextoIdioma(907,
                     "La carpeta elegida ya tenía una Base de Datos (o archivos de una): no se mezcló con la que se "
                     "movió ni se borró; quedó aparte, en la carpeta \"%1\" dentro de %2.")
      .arg(apartado, QDir::cleanPath(carpeta));
}

QString TextoDeshecha(const QString& nueva, const QString& vieja) {
  return TextoIdioma(4301,
                     "El cambio de carpeta de datos a %1 había quedado a medias: se deshizo, los datos siguen en %2.")
      .arg(nueva, vieja);
}

// What the note of a move says: the old folder, the new one, what was set
// aside there, and, once the move has ended with something left aside, how
// it ended (the desk has not yet answered the message that says where).
struct Marca {
  QString vieja, nueva, apartado, estado;
};
const QString kHecha = QStringLiteral("hecha");        // moved
const QString kDeshecha = QStringLiteral("deshecha");  // given up, and what was set aside did not go back

std::optional<Marca> LeerMarca() {
  QFile f(RutaMarca());
  if (!f.exists()) return std::nullopt;
  QStringList lineas;
  if (f.open(QIODevice::ReadOnly)) lineas = QString::fromUtf8(f.readAll()).split(QChar('\n'));
  return Marca{lineas.value(0), lineas.value(1), lineas.value(2), lineas.value(3)};
}

QByteArray Bytes(const Marca& m) {
  QString t = m.vieja + QChar('\n') + m.nueva + QChar('\n') + m.apartado + QChar('\n');
  if (!m.estado.isEmpty()) t += m.estado + QChar('\n');
  return t.toUtf8();
}

// The note says how the move ended: written beside it and renamed over it,
// so a crash leaves the one before or this one, whole. False when it could
// not be written; the note before stays, and the next start ends the move
// again.
bool Anotar(const Marca& m) {
  const QString marca = RutaMarca(), nueva = marca + QStringLiteral(".nuevo");
  try {
    EscribirAsentado(nueva, Bytes(m));
  } catch (const std::exception&) {
    Borrar(nueva);
    return false;
  }
  std::error_code ec;
  fs::rename(Ruta(nueva), Ruta(marca), ec);
  if (ec) {
    Borrar(nueva);
    return false;
  }
  bd::respaldo::Asentar(QFileInfo(marca).absolutePath(), true);
  return true;
}

// The message of a move that ended with something still set aside in the new
// folder, until the desk answers it; empty otherwise.
QString Aviso(const Marca& m) {
  const QString carpeta = rutas::Nativa(m.nueva);
  if (m.apartado.isEmpty() || !QFileInfo(QDir(carpeta).filePath(m.apartado)).isDir()) return {};
  if (m.estado == kHecha) return TextoApartado(m.apartado, carpeta);
  if (m.estado == kDeshecha)
    return TextoDeshecha(m.nueva, m.vieja) + QChar(' ') +
           TextoIdioma(4311,
                       "Lo que esa carpeta ya tenía de una Base de Datos no pudo volver a su lugar, porque allí hay "
                       "otra (o archivos de una): quedó aparte, en la carpeta \"%1\" dentro de %2.")
               .arg(m.apartado, QDir::cleanPath(carpeta));
  return {};
}

}  // namespace

void FijarPasoDePrueba(std::function<void(PasoMudanza)> paso) { gPaso = std::move(paso); }

bool CarpetaDatosValida(const QString& carpeta, QString* motivo) {
  const bool cabe = !carpeta.isEmpty() && !carpeta.contains(QChar('\r')) && !carpeta.contains(QChar('\n')) &&
                    ansi::Decodificar(ansi::Codificar(carpeta)) == carpeta;
  if (!cabe && motivo)
    *motivo =
        TextoIdioma(904,
                    "La carpeta elegida para los datos tiene caracteres que no se pueden guardar. Elija una carpeta "
                    "cuyo nombre no los tenga. Los datos no se movieron.");
  return cabe;
}

ResultadoMover MoverBaseDatos(const QString& carpetaNueva, QString* motivo) {
  if (!CarpetaDatosValida(carpetaNueva, motivo)) return ResultadoMover::Rechazada;
  const QString vieja = FuncCarga::LeerCarpetaDatos();
  const QString origen = rutas::Nativa(vieja + QStringLiteral("\\data.mdb"));
  const QString destinoCarpeta = rutas::Nativa(carpetaNueva);
  const QString destino = QDir(destinoCarpeta).filePath(QStringLiteral("data.mdb"));
  const QString copia = QDir(destinoCarpeta).filePath(kDataNueva);

  // The same folder by another name (or the same file under another folder):
  // a copy onto itself followed by the deletion would lose the only database.
  const QString canonVieja = QFileInfo(rutas::Nativa(vieja)).canonicalFilePath();
  const QString canonNueva = QFileInfo(destinoCarpeta).canonicalFilePath();
  struct stat so {
  }, sd{};
  const bool mismoArchivo = ::stat(origen.toLocal8Bit().constData(), &so) == 0 &&
                            ::stat(destino.toLocal8Bit().constData(), &sd) == 0 && so.st_dev == sd.st_dev &&
                            so.st_ino == sd.st_ino;
  if ((!canonVieja.isEmpty() && canonVieja == canonNueva) || mismoArchivo) return ResultadoMover::MismaCarpeta;

  // The new folder's single-copy lock for the length of the move: a copy
  // that works there now would have its database replaced under it, and one
  // that starts there meanwhile would open a file half arrived. Let go (its
  // file removed) however the move ends; the program ends right after it.
  plataforma::CandadoDeCarpeta candado;
  struct Soltar {
    plataforma::CandadoDeCarpeta& c;
    ~Soltar() { c.Soltar(); }
  } soltar{candado};
  const plataforma::Candado tomado = candado.Tomar(destinoCarpeta);
  if (tomado.estado == plataforma::Candado::Estado::OtraCopia) {
    if (motivo)
      *motivo = TextoIdioma(906,
                            "La carpeta elegida para los datos (%1) la está usando otra copia del programa: no se "
                            "puede poner allí esta Base de Datos. Cierre esa copia y vuelva a elegir la carpeta en "
                            "Configuración. Los datos no se movieron.")
                    .arg(QDir::cleanPath(destinoCarpeta));
    return ResultadoMover::EnUso;
  }

  const QString qz = rutas::Nativa(CarpetaApp + QStringLiteral("\\QZ.ini"));
  QFile qzViejo(qz);
  const bool habiaQz = qzViejo.exists();
  QByteArray bytesQz;
  if (habiaQz && qzViejo.open(QIODevice::ReadOnly)) bytesQz = qzViejo.readAll();
  qzViejo.close();
  auto restaurarQz = [&] {
    if (!habiaQz) {
      Borrar(qz);
      return;
    }
    QFile f(qz);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytesQz);
  };

  const QString marca = RutaMarca();
  QString apartado;
  bool copiaHecha = false, apartada = false, enSuLugar = false, qzEscrito = false, marcada = false;
  try {
    bd::CerrarTodas();
    if (!QFileInfo(origen).isFile()) Fallar(QStringLiteral("no existe %1").arg(origen));
    ExigirSinRegistroPendiente(origen);
    if (!QFileInfo(destinoCarpeta).isDir()) Fallar(QStringLiteral("no existe la carpeta %1").arg(destinoCarpeta));
    if (tomado.estado != plataforma::Candado::Estado::Tomado) Fallar(tomado.problema);
    const qint64 libre = Libre(destinoCarpeta);
    if (libre >= 0 && libre < QFileInfo(origen).size() + (1 << 20))
      Fallar(QStringLiteral("no hay lugar en %1").arg(destinoCarpeta));
    if (TieneBase(destinoCarpeta)) apartado = NombreApartado(destinoCarpeta);

    // The note first: a start that finds it knows a move was under way, and
    // where the new folder's files went.
    marcada = true;
    EscribirAsentado(marca, Bytes({vieja, carpetaNueva, apartado, {}}));

    copiaHecha = true;
    CopiarArchivo(origen, copia);
    QFile::setPermissions(copia, QFileInfo(origen).permissions());
    if (!IgualesByteAByte(origen, copia)) Fallar(QStringLiteral("la copia en %1 no es igual a la base").arg(copia));
    Paso(PasoMudanza::Copiada);

    // A file or a log already there would take the moved file's place or be
    // read into it at the next start.
    if (!apartado.isEmpty()) {
      apartada = true;
      Apartar(destinoCarpeta, apartado);
      Paso(PasoMudanza::Apartada);
    }

    // The copy takes its name before QZ.ini names its folder: QZ.ini never
    // points at a folder without its database.
    std::error_code ec;
    fs::rename(Ruta(copia), Ruta(destino), ec);
    if (ec) Fallar(QStringLiteral("no se pudo poner la base en %1").arg(destino));
    copiaHecha = false;
    enSuLugar = true;
    bd::respaldo::Asentar(destinoCarpeta, true);
    Paso(PasoMudanza::EnSuLugar);

    qzEscrito = true;
    FuncCarga::GuardarCarpetaDatos(carpetaNueva);
    if (FuncCarga::LeerCarpetaDatos() != carpetaNueva) Fallar(QStringLiteral("no se pudo escribir %1").arg(qz));
    bd::respaldo::Asentar(qz, false);
    Paso(PasoMudanza::QzEscrito);
  } catch (const std::exception& e) {
    if (copiaHecha) Borrar(copia);
    if (enSuLugar) BorrarConLaterales(destino);
    if (apartada) Devolver(destinoCarpeta, apartado);
    if (qzEscrito) restaurarQz();
    if (marcada) Borrar(marca);
    if (motivo)
      *motivo = TextoIdioma(905,
                            "No se pudo mover la base de datos a la carpeta elegida. Los datos siguen en la carpeta "
                            "anterior.") +
                QStringLiteral(" (") + QString::fromUtf8(e.what()) + QChar(')');
    return ResultadoMover::Fallida;
  }
  // Only now is the old file one of two copies.
  BorrarConLaterales(origen);
  // With the new folder's files set aside, the note stays until the desk has
  // answered the message that says where: a start before that says it again
  // (and, when the note could not say so, ends the move once more).
  if (apartado.isEmpty())
    Borrar(marca);
  else
    Anotar({vieja, carpetaNueva, apartado, kHecha});
  CarpetaDatos = carpetaNueva;
  bd::conexion::FijarArchivo(destino);
  if (motivo) *motivo = apartado.isEmpty() ? QString() : TextoApartado(apartado, destinoCarpeta);
  return ResultadoMover::Movida;
}

QString TerminarMudanzaPendiente() {
  const std::optional<Marca> leida = LeerMarca();
  if (!leida) return {};
  Marca m = *leida;
  const QString marca = RutaMarca();
  if (m.estado == kHecha || m.estado == kDeshecha) {
    // The move ended; the desk may not have read where the new folder's
    // files are. Nothing left aside there: nothing to tell.
    const QString aviso = Aviso(m);
    if (aviso.isEmpty()) Borrar(marca);
    CarpetaDatos = FuncCarga::LeerCarpetaDatos();
    return aviso;
  }
  const QString &vieja = m.vieja, &nueva = m.nueva;
  QString linea;
  const QString enQz = FuncCarga::LeerCarpetaDatos();
  // QZ.ini naming a third folder was changed by hand since: left as it is.
  if (!vieja.isEmpty() && !nueva.isEmpty() && (enQz == vieja || enQz == nueva)) {
    const QString origen = QDir(rutas::Nativa(vieja)).filePath(QStringLiteral("data.mdb"));
    const QString destino = QDir(rutas::Nativa(nueva)).filePath(QStringLiteral("data.mdb"));
    const QString copia = QDir(rutas::Nativa(nueva)).filePath(kDataNueva);
    // The new folder's file is the move's when QZ.ini already names it, or
    // when it is the old file byte for byte (it took its name, QZ.ini not yet
    // written); only then is the move finished.
    const bool completa =
        QFileInfo(destino).isFile() &&
        (enQz == nueva ? !QFileInfo(origen).isFile() || Tamano(destino) == Tamano(origen)
                       : enQz == vieja && QFileInfo(origen).isFile() && IgualesByteAByte(origen, destino));
    if (completa) {
      if (enQz != nueva) FuncCarga::GuardarCarpetaDatos(nueva);
      if (FuncCarga::LeerCarpetaDatos() == nueva) {
        bd::respaldo::Asentar(rutas::Nativa(CarpetaApp + QStringLiteral("\\QZ.ini")), false);
        BorrarConLaterales(origen);
        Borrar(copia);
        m.estado = kHecha;
        linea = TextoIdioma(4300,
                            "El cambio de carpeta de datos había quedado a medias: se terminó, los datos están en %1.")
                    .arg(nueva);
      }
    }
    if (linea.isEmpty() && QFileInfo(origen).isFile()) {
      // Given up: the old folder keeps the data; what the move made goes.
      if (FuncCarga::LeerCarpetaDatos() != vieja) FuncCarga::GuardarCarpetaDatos(vieja);
      Borrar(copia);
      // What was set aside in the new folder goes back to its place, unless
      // its names are taken there again.
      Devolver(rutas::Nativa(nueva), m.apartado);
      m.estado = kDeshecha;
      linea = TextoDeshecha(nueva, vieja);
    }
  }
  if (!linea.isEmpty()) {
    // Whatever stays aside is named in the line and told to the desk, and the
    // note says so until the desk has answered.
    const QString aviso = Aviso(m);
    if (aviso.isEmpty()) {
      Borrar(marca);
    } else {
      linea = m.estado == kHecha ? linea + QChar(' ') + aviso : aviso;
      Anotar(m);
    }
  }
  // A note that names nothing to finish (or a move whose both ends are gone)
  // is left for the technician, QZ.ini as it is.
  CarpetaDatos = FuncCarga::LeerCarpetaDatos();
  return linea;
}

QString AvisoPendiente() {
  const std::optional<Marca> m = LeerMarca();
  return m ? Aviso(*m) : QString();
}

void AvisoLeido() {
  const std::optional<Marca> m = LeerMarca();
  if (m && (m->estado == kHecha || m->estado == kDeshecha)) Borrar(RutaMarca());
}

}  // namespace Mudanza
