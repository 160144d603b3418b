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
#include <system_error>

#include "core/archivobd.h"
#include "core/funccarga.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/ansi.h"
#include "platform/bd.h"
#include "platform/bd_respaldo.h"
#include "platform/rutas.h"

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
  bool copiaHecha = false, enSuLugar = false, qzEscrito = false, marcada = false;
  try {
    bd::CerrarTodas();
    if (!QFileInfo(origen).isFile()) Fallar(QStringLiteral("no existe %1").arg(origen));
    ExigirSinRegistroPendiente(origen);
    if (!QFileInfo(destinoCarpeta).isDir()) Fallar(QStringLiteral("no existe la carpeta %1").arg(destinoCarpeta));
    const qint64 libre = Libre(destinoCarpeta);
    if (libre >= 0 && libre < QFileInfo(origen).size() + (1 << 20))
      Fallar(QStringLiteral("no hay lugar en %1").arg(destinoCarpeta));

    // The note first: a start that finds it knows a move was under way.
    marcada = true;
    EscribirAsentado(marca, (vieja + QChar('\n') + carpetaNueva + QChar('\n')).toUtf8());

    copiaHecha = true;
    CopiarArchivo(origen, copia);
    QFile::setPermissions(copia, QFileInfo(origen).permissions());
    if (!IgualesByteAByte(origen, copia)) Fallar(QStringLiteral("la copia en %1 no es igual a la base").arg(copia));
    Paso(PasoMudanza::Copiada);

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
  Borrar(marca);
  CarpetaDatos = carpetaNueva;
  bd::conexion::FijarArchivo(destino);
  return ResultadoMover::Movida;
}

QString TerminarMudanzaPendiente() {
  const QString marca = RutaMarca();
  QFile f(marca);
  if (!f.exists()) return {};
  QStringList lineas;
  if (f.open(QIODevice::ReadOnly)) lineas = QString::fromUtf8(f.readAll()).split(QChar('\n'));
  f.close();
  const QString vieja = lineas.value(0), nueva = lineas.value(1);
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
        linea = TextoIdioma(4300,
                            "El cambio de carpeta de datos había quedado a medias: se terminó, los datos están en %1.")
                    .arg(nueva);
      }
    }
    if (linea.isEmpty() && QFileInfo(origen).isFile()) {
      // Given up: the old folder keeps the data; what the move made goes.
      if (FuncCarga::LeerCarpetaDatos() != vieja) FuncCarga::GuardarCarpetaDatos(vieja);
      Borrar(copia);
      linea =
          TextoIdioma(4301,
                      "El cambio de carpeta de datos a %1 había quedado a medias: se deshizo, los datos siguen en %2.")
              .arg(nueva, vieja);
    }
  }
  // A note that names nothing to finish (or a move whose both ends are gone)
  // is left for the technician, QZ.ini as it is.
  if (!linea.isEmpty()) Borrar(marca);
  CarpetaDatos = FuncCarga::LeerCarpetaDatos();
  return linea;
}

}  // namespace Mudanza
