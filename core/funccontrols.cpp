#include "core/funccontrols.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/funccarga.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/ansi.h"
#include "platform/bd.h"
#include "platform/bd_respaldo.h"
#include "platform/rutas.h"

namespace FuncControls {

namespace {

namespace fs = std::filesystem;

std::function<void(PasoCompactar)> gFalla;
std::function<qint64(const QString&)> gEspacio;

qint64 Libre(const QString& carpeta) { return gEspacio ? gEspacio(carpeta) : QStorageInfo(carpeta).bytesAvailable(); }

const QString kBackup = QStringLiteral("Backup.dat");
// The backup under a working name until it takes its name: the copy of the
// file, or with a compaction the previous file, linked or copied.
const QString kBackupNuevo = QStringLiteral("Backup.dat.nuevo");
// The copy of a moved database before it takes its name in the new folder.
const QString kDataNueva = QStringLiteral("data.mdb.nuevo");

// A failure of one step: its message names the step and the cause; a
// damaged one (the database, or a copy made of it, failed the check) stops
// every step after it.
using Fallo = bd::respaldo::ErrorArchivo;

[[noreturn]] void Fallar(const QString& que) { throw Fallo(que.toStdString(), false); }
[[noreturn]] void FallarDanada(const QString& que) { throw Fallo(que.toStdString(), true); }

void Paso(PasoCompactar p) {
  if (gFalla) gFalla(p);
}

fs::path Ruta(const QString& nativa) { return fs::path(nativa.toStdString()); }

qint64 Tamano(const QString& ruta) {
  const QFileInfo i(ruta);
  return i.exists() ? i.size() : -1;
}

bool Borrar(const QString& ruta) {
  std::error_code ec;
  fs::remove(Ruta(ruta), ec);
  return !ec && !QFileInfo::exists(ruta);
}

// The engine's own side files of a database (write-ahead log and its index,
// rollback journal).
QStringList Laterales(const QString& ruta) {
  return {ruta + QStringLiteral("-wal"), ruta + QStringLiteral("-shm"), ruta + QStringLiteral("-journal")};
}

void BorrarConLaterales(const QString& ruta) {
  Borrar(ruta);
  for (const QString& l : Laterales(ruta)) Borrar(l);
}

// Another program with the file open keeps committed pages in its log: the
// file alone would not be the database.
void ExigirSinRegistroPendiente(const QString& ruta) {
  if (Tamano(ruta + QStringLiteral("-wal")) > 0)
    Fallar(QStringLiteral("%1 está abierta en otro programa (tiene un registro de escritura pendiente)").arg(ruta));
}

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

QString NombreTemporal(const QDateTime& ahora) {
  const QTime h = ahora.time();
  return QStringLiteral("Temporal_%1%2%3_%4.mdb").arg(ahora.date().day()).arg(h.hour()).arg(h.minute()).arg(h.second());
}

void FijarFallaDePrueba(std::function<void(PasoCompactar)> falla) { gFalla = std::move(falla); }
void FijarEspacioLibreDePrueba(std::function<qint64(const QString&)> libre) { gEspacio = std::move(libre); }

bool ComprobarArchivo(const QString& ruta, QString* problema) {
  const QString p = bd::respaldo::ComprobacionCompleta(ruta);
  if (!p.isEmpty() && problema) *problema = p;
  return p.isEmpty();
}

bool ConvieneCompactar(qint64 paginas, qint64 libres, qint64 tamPagina) {
  return libres * 10 >= paginas && libres * tamPagina >= kMinimoCompactar;
}

bool ComprobacionCompletaDebida(const QString& ultima, const QDate& hoy) {
  const QDate d = QDate::fromString(ultima, Qt::ISODate);
  if (!d.isValid()) return true;
  const qint64 dias = d.daysTo(hoy);
  return dias < 0 || dias >= kDiasComprobacionCompleta;
}

namespace {
std::atomic<bool> gExigida{false};
}  // namespace

bool ComprobacionEnCierreDebida(const QString& ultima, const QDate& hoy) {
  if (gExigida) return true;
  const QDate d = QDate::fromString(ultima, Qt::ISODate);
  return d.isValid() && d.daysTo(hoy) >= kDiasComprobacionEnCierre;
}

void ExigirComprobacionCompleta(bool exigir) { gExigida = exigir; }

bool ComprobacionCompletaEnCierre(const QString& ruta, const QDate& hoy) {
  QString ultima;
  try {
    bd::respaldo::Conexion c(ruta);
    ultima = c.Filas(QStringLiteral("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'")).value(0);
  } catch (const std::exception&) {
  }
  return ComprobacionEnCierreDebida(ultima, hoy);
}

QString ComprobarDeFondo(const QString& ruta, bd::respaldo::Seguimiento* seguimiento) {
  return bd::respaldo::ComprobacionCompleta(ruta, seguimiento);
}

namespace {

// The check of a copy: the quick one, and the whole one when it is due or
// when the quick one found something (the whole one says what and where).
// Empty when the copy is sound; *completa tells whether the whole one ran.
QString Comprobar(const QString& ruta, bool debida, bool* completa, bd::respaldo::Seguimiento* seguimiento = nullptr) {
  if (!debida) {
    if (bd::respaldo::ComprobacionRapida(ruta).isEmpty()) return {};
  }
  *completa = true;
  return bd::respaldo::ComprobacionCompleta(ruta, seguimiento);
}

// The day of the last whole check, kept in the database it checked. A write
// that fails only brings the whole check back at the next shutdown.
void RegistrarComprobacion(const QString& ruta, const QDateTime& ahora) {
  try {
    bd::respaldo::Conexion c(ruta);
    c.Filas(QStringLiteral("INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('comprobacion', 0, ?) "
                           "ON CONFLICT (Ref) DO UPDATE SET valorT = excluded.valorT"),
            ahora.date().toString(Qt::ISODate));
  } catch (const std::exception&) {
  }
}

// Removes the engine's side files a check left beside a copy.
void BorrarLaterales(const QString& ruta) {
  for (const QString& l : Laterales(ruta))
    if (QFileInfo::exists(l) && !Borrar(l)) Fallar(QStringLiteral("no se pudo borrar %1").arg(l));
}

}  // namespace

Compactacion CompactarArchivo(const QString& rutaBd, const QString& carpetaRespaldo, const QDateTime& ahora,
                              bd::respaldo::Seguimiento* seguimiento) {
  Compactacion r;
  const QFileInfo info(rutaBd);
  const QString carpeta = info.absolutePath();
  const QString temporal = QDir(carpeta).filePath(NombreTemporal(ahora));
  const QString backup = QDir(carpetaRespaldo).filePath(kBackup);
  const QString backupNuevo = QDir(carpetaRespaldo).filePath(kBackupNuevo);
  // What was made so far, removed when a later step fails.
  bool temporalHecho = false, backupNuevoHecho = false, reemplazada = false, copiando = false;
  try {
    // The program's connection would keep pages of the old file in its log.
    bd::CerrarTodas();
    if (!info.isFile()) Fallar(QStringLiteral("no existe %1").arg(rutaBd));
    ExigirSinRegistroPendiente(rutaBd);

    // Copies left by a compaction that never ended (the program or the
    // machine stopped in the middle) go first: they are only copies.
    static const QRegularExpression kViejo(QStringLiteral("^Temporal_\\d+_\\d+\\.mdb(-wal|-shm|-journal)?$"));
    for (const QString& n : QDir(carpeta).entryList(QDir::Files | QDir::Hidden))
      if (kViejo.match(n).hasMatch()) Borrar(QDir(carpeta).filePath(n));
    BorrarConLaterales(temporal);
    BorrarConLaterales(backupNuevo);

    // What the file holds: its free pages, and the day of its last whole check.
    bd::respaldo::Paginas paginas;
    QString ultima;
    {
      bd::respaldo::Conexion c(rutaBd);
      paginas = bd::respaldo::LeerPaginas(c);
      ultima = c.Filas(QStringLiteral("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'")).value(0);
    }
    const bool debida = ComprobacionEnCierreDebida(ultima, ahora.date());

    // The compacted copy needs about the file's size beside it, the backup
    // its whole size beside the backup; without that room the step is not
    // tried (a half-written copy could fill the disk the database lives on).
    const qint64 tam = info.size();
    const qint64 libre = Libre(carpeta);
    const bool caben = libre < 0 || libre >= tam + tam / 50 + (1 << 20);
    r.compactada = caben && ConvieneCompactar(paginas.total, paginas.libres, paginas.tamano);
    if (!r.compactada) {
      const qint64 libreRespaldo = Libre(carpetaRespaldo);
      if (libreRespaldo >= 0 && libreRespaldo < tam + (1 << 20)) {
        r.resultado = ResultadoCompactar::SinEspacio;
        r.faltan = tam + (1 << 20) - libreRespaldo;
        r.motivo = QStringLiteral("%1 bytes libres en %2; la copia necesita %3")
                       .arg(libreRespaldo)
                       .arg(carpetaRespaldo)
                       .arg(tam);
        return r;
      }

      // Nothing to gain by a rewrite: the backup is a copy of the file as
      // it stands, checked and forced to the disk before it takes the
      // backup's name; data.mdb is only read.
      copiando = backupNuevoHecho = true;
      Paso(PasoCompactar::Copia);
      bd::respaldo::Copia copia(rutaBd, backupNuevo);
      Paso(PasoCompactar::Comprobacion);
      bool asentada = false;
      QString problema;
      {
        // The disk writes the copy while the check reads it.
        std::jthread asentar([&] { asentada = copia.Asentar(); });
        problema = Comprobar(backupNuevo, debida, &r.completa, seguimiento);
      }
      copia.Cerrar();
      if (!problema.isEmpty())
        FallarDanada(QStringLiteral("la copia no pasó la comprobación completa: %1").arg(problema));
      BorrarLaterales(backupNuevo);
      if (!asentada) Fallar(QStringLiteral("no se pudo asentar %1 en el disco").arg(backupNuevo));
      if (r.completa) RegistrarComprobacion(rutaBd, ahora);

      Paso(PasoCompactar::Rotacion);
      std::error_code ec;
      fs::rename(Ruta(backupNuevo), Ruta(backup), ec);
      if (ec)
        Fallar(
            QStringLiteral("no se pudo renombrar la copia de seguridad: %1").arg(QString::fromStdString(ec.message())));
      backupNuevoHecho = false;
      bd::respaldo::Asentar(carpetaRespaldo, true);
      r.resultado = ResultadoCompactar::Hecha;
      return r;
    }

    Paso(PasoCompactar::Copia);
    {
      bd::respaldo::Conexion origen(rutaBd);
      temporalHecho = true;
      origen.Filas(QStringLiteral("VACUUM INTO ?"), temporal);
    }
    ExigirSinRegistroPendiente(rutaBd);
    // The copy holds the same client data: it gets the file's own permissions,
    // not the engine's default for a new file.
    if (!QFile::setPermissions(temporal, info.permissions()))
      Fallar(QStringLiteral("no se pudieron dar a %1 los permisos de la base").arg(temporal));

    Paso(PasoCompactar::Comprobacion);
    // The copy holds what the file holds, and the file as it is becomes the
    // backup: both are checked, side by side. A failure says the database is
    // damaged, and neither data.mdb nor the backup is touched.
    QString problema, problemaBase;
    {
      bool completaBase = false;
      std::jthread base([&] { problemaBase = Comprobar(rutaBd, false, &completaBase); });
      problema = Comprobar(temporal, debida, &r.completa, seguimiento);
    }
    if (!problema.isEmpty())
      FallarDanada(QStringLiteral("la copia no pasó la comprobación completa: %1").arg(problema));
    if (!problemaBase.isEmpty())
      FallarDanada(QStringLiteral("la base no pasó la comprobación completa: %1").arg(problemaBase));
    ExigirSinRegistroPendiente(rutaBd);
    if (r.completa) RegistrarComprobacion(temporal, ahora);
    BorrarLaterales(temporal);
    if (!bd::respaldo::Asentar(temporal, false))
      Fallar(QStringLiteral("no se pudo asentar %1 en el disco").arg(temporal));

    // The file as it is now, under a working name beside the backup: the
    // same file by a second name when both folders are on one disk, a copy
    // otherwise.
    Paso(PasoCompactar::Respaldo);
    backupNuevoHecho = true;
    std::error_code ec;
    fs::create_hard_link(Ruta(rutaBd), Ruta(backupNuevo), ec);
    if (ec) {
      Borrar(backupNuevo);
      const qint64 libreRespaldo = Libre(carpetaRespaldo);
      if (libreRespaldo >= 0 && libreRespaldo < tam + (1 << 20))
        Fallar(QStringLiteral("no hay lugar para la copia de seguridad en %1").arg(carpetaRespaldo));
      bd::respaldo::Copia copia(rutaBd, backupNuevo);
      if (!copia.Asentar()) Fallar(QStringLiteral("no se pudo asentar %1 en el disco").arg(backupNuevo));
    }

    // From here the data folder holds the checked copy as data.mdb: one
    // rename replaces the old name, so there is never a moment without it.
    Paso(PasoCompactar::Reemplazo);
    fs::rename(Ruta(temporal), Ruta(rutaBd), ec);
    if (ec) Fallar(QStringLiteral("no se pudo reemplazar %1: %2").arg(rutaBd, QString::fromStdString(ec.message())));
    temporalHecho = false;
    reemplazada = true;
    bd::respaldo::Asentar(carpeta, true);

    Paso(PasoCompactar::Rotacion);
    fs::rename(Ruta(backupNuevo), Ruta(backup), ec);
    if (ec)
      Fallar(
          QStringLiteral("no se pudo renombrar la copia de seguridad: %1").arg(QString::fromStdString(ec.message())));
    backupNuevoHecho = false;
    bd::respaldo::Asentar(carpetaRespaldo, true);
    r.resultado = ResultadoCompactar::Hecha;
    return r;
  } catch (const std::exception& e) {
    r.motivo = QString::fromUtf8(e.what());
    const auto* f = dynamic_cast<const Fallo*>(&e);
    if (f && f->Danada()) {
      r.resultado = ResultadoCompactar::Danada;
    } else if (reemplazada) {
      // data.mdb is the checked copy; what failed is the backup. The file as
      // it was stays under its working name, the only copy of it.
      r.resultado = ResultadoCompactar::SinRespaldo;
      r.motivo += QStringLiteral(" (la base ya estaba compactada; la anterior quedó como %1)").arg(backupNuevo);
      backupNuevoHecho = false;
    } else {
      r.resultado = copiando ? ResultadoCompactar::SinCopia : ResultadoCompactar::Fallida;
    }
  }
  if (temporalHecho) BorrarConLaterales(temporal);
  if (backupNuevoHecho) BorrarConLaterales(backupNuevo);
  return r;
}

// ---------------------------------------------------------------- data folder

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

  bool copiaHecha = false, qzEscrito = false;
  try {
    bd::CerrarTodas();
    if (!QFileInfo(origen).isFile()) Fallar(QStringLiteral("no existe %1").arg(origen));
    ExigirSinRegistroPendiente(origen);
    if (!QFileInfo(destinoCarpeta).isDir()) Fallar(QStringLiteral("no existe la carpeta %1").arg(destinoCarpeta));
    const qint64 libre = Libre(destinoCarpeta);
    if (libre >= 0 && libre < QFileInfo(origen).size() + (1 << 20))
      Fallar(QStringLiteral("no hay lugar en %1").arg(destinoCarpeta));

    copiaHecha = true;
    CopiarArchivo(origen, copia);
    QFile::setPermissions(copia, QFileInfo(origen).permissions());
    if (!IgualesByteAByte(origen, copia)) Fallar(QStringLiteral("la copia en %1 no es igual a la base").arg(copia));

    qzEscrito = true;
    FuncCarga::GuardarCarpetaDatos(carpetaNueva);
    if (FuncCarga::LeerCarpetaDatos() != carpetaNueva) Fallar(QStringLiteral("no se pudo escribir %1").arg(qz));

    std::error_code ec;
    fs::rename(Ruta(copia), Ruta(destino), ec);
    if (ec) Fallar(QStringLiteral("no se pudo poner la base en %1").arg(destino));
    copiaHecha = false;
    bd::respaldo::Asentar(destinoCarpeta, true);
  } catch (const std::exception& e) {
    if (copiaHecha) Borrar(copia);
    if (qzEscrito) restaurarQz();
    if (motivo)
      *motivo = TextoIdioma(905,
                            "No se pudo mover la base de datos a la carpeta elegida. Los datos siguen en la carpeta "
                            "anterior.") +
                QStringLiteral(" (") + QString::fromUtf8(e.what()) + QChar(')');
    return ResultadoMover::Fallida;
  }
  // Only now is the old file one of two copies.
  BorrarConLaterales(origen);
  CarpetaDatos = carpetaNueva;
  bd::conexion::FijarArchivo(destino);
  return ResultadoMover::Movida;
}

}  // namespace FuncControls
