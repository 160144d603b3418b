#include "core/idioma.h"
#include "core/funccontrols.h"

#include <fcntl.h>
#include <sqlite3.h>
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
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/funccarga.h"
#include "core/globales.h"
#include "platform/ansi.h"
#include "platform/bd.h"
#include "platform/rutas.h"

namespace FuncControls {

namespace {

namespace fs = std::filesystem;

std::function<void(PasoCompactar)> gFalla;
std::function<qint64(const QString&)> gEspacio;

qint64 Libre(const QString& carpeta) {
  return gEspacio ? gEspacio(carpeta) : QStorageInfo(carpeta).bytesAvailable();
}

const QString kBackup = QStringLiteral("Backup.dat");
// The previous file, linked or copied under a working name before it takes
// the backup's name.
const QString kBackupNuevo = QStringLiteral("Backup.dat.nuevo");
// The copy of a moved database before it takes its name in the new folder.
const QString kDataNueva = QStringLiteral("data.mdb.nuevo");

// A failure of one step: its message names the step and the cause.
struct Fallo : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The database, or the copy made of it, is damaged: no step after it runs.
struct FalloDanada : Fallo {
  using Fallo::Fallo;
};

[[noreturn]] void Fallar(const QString& que) { throw Fallo(que.toStdString()); }

void Paso(PasoCompactar p) {
  if (gFalla) gFalla(p);
}

fs::path Ruta(const QString& nativa) { return fs::path(nativa.toStdString()); }

qint64 Tamano(const QString& ruta) {
  const QFileInfo i(ruta);
  return i.exists() ? i.size() : -1;
}

// Writes what the system still holds of a file or folder to the disk, so a
// rename that follows cannot land before the data it names.
bool Sincronizar(const QString& ruta, bool carpeta) {
  const int fd = ::open(ruta.toLocal8Bit().constData(), carpeta ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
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

// One raw connection to a file, with the program's text order and LIKE, so
// the engine can rebuild and check the indexes over text.
class Conexion {
 public:
  explicit Conexion(const QString& ruta) {
    const QByteArray r = ruta.toUtf8();
    if (sqlite3_open_v2(r.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      const QString m = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("sin memoria");
      Cerrar();
      Fallar(QStringLiteral("no se pudo abrir %1: %2").arg(ruta, m));
    }
    sqlite3_busy_timeout(db_, 2000);
    bd::conexion::RegistrarFunciones(db_);
  }
  ~Conexion() { Cerrar(); }
  Conexion(const Conexion&) = delete;
  Conexion& operator=(const Conexion&) = delete;

  // The rows of a statement's first column, as text; one bound text value.
  QStringList Filas(const QString& sql, const QString& param = QString()) {
    sqlite3_stmt* st = nullptr;
    const QByteArray s = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, s.constData(), -1, &st, nullptr) != SQLITE_OK) Error(sql);
    const QByteArray p = param.toUtf8();
    if (!param.isNull()) sqlite3_bind_text(st, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
    QStringList r;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      r << QString::fromUtf8(t ? t : "");
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) Error(sql);
    return r;
  }

  void Cerrar() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
  }

 private:
  [[noreturn]] void Error(const QString& sql) {
    const QString m = QStringLiteral("%1: %2").arg(sql, QString::fromUtf8(sqlite3_errmsg(db_)));
    const int codigo = sqlite3_errcode(db_);
    if (codigo == SQLITE_CORRUPT || codigo == SQLITE_NOTADB) throw FalloDanada(m.toStdString());
    Fallar(m);
  }
  sqlite3* db_ = nullptr;
};

QString Identificador(const QString& nombre) {
  QString n = nombre;
  n.replace(QChar('"'), QStringLiteral("\"\""));
  return QChar('"') + n + QChar('"');
}

}  // namespace

QString NombreTemporal(const QDateTime& ahora) {
  const QTime h = ahora.time();
  return QStringLiteral("Temporal_%1%2%3_%4.mdb")
      .arg(ahora.date().day())
      .arg(h.hour())
      .arg(h.minute())
      .arg(h.second());
}

void FijarFallaDePrueba(std::function<void(PasoCompactar)> falla) { gFalla = std::move(falla); }
void FijarEspacioLibreDePrueba(std::function<qint64(const QString&)> libre) { gEspacio = std::move(libre); }

bool ComprobarArchivo(const QString& ruta, QString* problema) {
  // The whole check of one file is the check of its pages (every page used
  // once, every tree sound) and, table by table, of its rows against their
  // indexes and constraints. The tables are independent, so they are checked
  // side by side: on a big file this takes a third of the time of one pass.
  QStringList trabajos{QStringLiteral("PRAGMA quick_check")};
  try {
    Conexion c(ruta);
    for (const QString& t :
         c.Filas(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rootpage")))
      trabajos << QStringLiteral("PRAGMA integrity_check(%1)").arg(Identificador(t));
  } catch (const std::exception& e) {
    if (problema) *problema = QString::fromUtf8(e.what());
    return false;
  }
  std::atomic<int> siguiente{0};
  std::mutex m;
  QString primero;
  auto trabajar = [&] {
    try {
      Conexion c(ruta);
      for (int i = siguiente++; i < trabajos.size(); i = siguiente++) {
        const QStringList r = c.Filas(trabajos.at(i));
        if (r == QStringList{QStringLiteral("ok")}) continue;
        std::lock_guard<std::mutex> g(m);
        if (primero.isEmpty()) primero = r.isEmpty() ? trabajos.at(i) : r.join(QStringLiteral("; "));
      }
    } catch (const std::exception& e) {
      std::lock_guard<std::mutex> g(m);
      if (primero.isEmpty()) primero = QString::fromUtf8(e.what());
    }
  };
  const int hilos = std::clamp(int(std::thread::hardware_concurrency()), 1, std::min(int(trabajos.size()), 6));
  std::vector<std::thread> grupo;
  for (int h = 1; h < hilos; ++h) grupo.emplace_back(trabajar);
  trabajar();
  for (std::thread& h : grupo) h.join();
  if (primero.isEmpty()) return true;
  if (problema) *problema = primero;
  return false;
}

Compactacion CompactarArchivo(const QString& rutaBd, const QString& carpetaRespaldo, const QDateTime& ahora) {
  Compactacion r;
  const QFileInfo info(rutaBd);
  const QString carpeta = info.absolutePath();
  const QString temporal = QDir(carpeta).filePath(NombreTemporal(ahora));
  const QString backup = QDir(carpetaRespaldo).filePath(kBackup);
  const QString backupNuevo = QDir(carpetaRespaldo).filePath(kBackupNuevo);
  // What was made so far, removed when a later step fails.
  bool temporalHecho = false, backupNuevoHecho = false, reemplazada = false;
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
    Borrar(backupNuevo);

    // The copy needs about the file's size; without that room nothing is
    // tried (a half-written copy could fill the disk the database lives on).
    const qint64 tam = info.size();
    const qint64 libre = Libre(carpeta);
    if (libre >= 0 && libre < tam + tam / 50 + (1 << 20)) {
      r.resultado = ResultadoCompactar::SinEspacio;
      r.motivo = QStringLiteral("%1 bytes libres en %2; la copia necesita %3").arg(libre).arg(carpeta).arg(tam);
      return r;
    }

    Paso(PasoCompactar::Copia);
    {
      Conexion origen(rutaBd);
      temporalHecho = true;
      origen.Filas(QStringLiteral("VACUUM INTO ?"), temporal);
    }
    ExigirSinRegistroPendiente(rutaBd);
    // The copy holds the same client data: it gets the file's own permissions,
    // not the engine's default for a new file.
    if (!QFile::setPermissions(temporal, info.permissions()))
      Fallar(QStringLiteral("no se pudieron dar a %1 los permisos de la base").arg(temporal));

    Paso(PasoCompactar::Comprobacion);
    QString problema;
    // The copy holds what the file holds: a copy that fails the check says
    // the file is damaged, and neither data.mdb nor the backup is touched.
    if (!ComprobarArchivo(temporal, &problema))
      throw FalloDanada(QStringLiteral("la copia no pasó la comprobación: %1").arg(problema).toStdString());
    for (const QString& l : Laterales(temporal))
      if (QFileInfo::exists(l) && !Borrar(l)) Fallar(QStringLiteral("no se pudo borrar %1").arg(l));
    if (!Sincronizar(temporal, false)) Fallar(QStringLiteral("no se pudo asentar %1 en el disco").arg(temporal));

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
      CopiarArchivo(rutaBd, backupNuevo);
    }

    // From here the data folder holds the checked copy as data.mdb: one
    // rename replaces the old name, so there is never a moment without it.
    Paso(PasoCompactar::Reemplazo);
    fs::rename(Ruta(temporal), Ruta(rutaBd), ec);
    if (ec) Fallar(QStringLiteral("no se pudo reemplazar %1: %2").arg(rutaBd, QString::fromStdString(ec.message())));
    temporalHecho = false;
    reemplazada = true;
    Sincronizar(carpeta, true);

    Paso(PasoCompactar::Rotacion);
    fs::rename(Ruta(backupNuevo), Ruta(backup), ec);
    if (ec) Fallar(QStringLiteral("no se pudo renombrar la copia de seguridad: %1").arg(QString::fromStdString(ec.message())));
    backupNuevoHecho = false;
    Sincronizar(carpetaRespaldo, true);
    r.resultado = ResultadoCompactar::Hecha;
    return r;
  } catch (const FalloDanada& e) {
    r.resultado = ResultadoCompactar::Danada;
    r.motivo = QString::fromUtf8(e.what());
  } catch (const std::exception& e) {
    r.resultado = ResultadoCompactar::Fallida;
    r.motivo = QString::fromUtf8(e.what());
    if (reemplazada) {
      // data.mdb is the checked copy; what failed is the backup. The file as
      // it was stays under its working name, the only copy of it.
      r.resultado = ResultadoCompactar::SinRespaldo;
      r.motivo += QStringLiteral(" (la base ya estaba compactada; la anterior quedó como %1)").arg(backupNuevo);
      backupNuevoHecho = false;
    }
  }
  if (temporalHecho) BorrarConLaterales(temporal);
  if (backupNuevoHecho) Borrar(backupNuevo);
  return r;
}

// ---------------------------------------------------------------- data folder

bool CarpetaDatosValida(const QString& carpeta, QString* motivo) {
  const bool cabe = !carpeta.isEmpty() && !carpeta.contains(QChar('\r')) && !carpeta.contains(QChar('\n')) &&
                    ansi::Decodificar(ansi::Codificar(carpeta)) == carpeta;
  if (!cabe && motivo)
    *motivo = TextoIdioma(904,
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
  struct stat so {}, sd {};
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
    Sincronizar(destinoCarpeta, true);
  } catch (const std::exception& e) {
    if (copiaHecha) Borrar(copia);
    if (qzEscrito) restaurarQz();
    if (motivo)
      *motivo = TextoIdioma(905, "No se pudo mover la base de datos a la carpeta elegida. Los datos siguen en la carpeta "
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
