#include "platform/bd_respaldo.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/bd.h"

namespace bd::respaldo {

namespace {

using Clase = ErrorArchivo::Clase;

[[noreturn]] void Fallar(const QString& que, Clase clase = Clase::Otra) {
  throw ErrorArchivo(que.toStdString(), clase);
}

QString Identificador(const QString& nombre) {
  QString n = nombre;
  n.replace(QChar('"'), QStringLiteral("\"\""));
  return QChar('"') + n + QChar('"');
}

QString ErrorDelSistema(int error = errno) { return QString::fromLocal8Bit(std::strerror(error)); }

// Copies tam bytes of one descriptor into another: in the kernel where the
// system can (on one disk it may share the blocks), read and written
// otherwise. 0 when they were all written; otherwise the system's error (EIO
// when the file ended before).
int CopiarBytes(int origen, int destino, off_t tam) {
  off_t hecho = 0;
  bool enNucleo = true;
  std::vector<char> buf;
  while (hecho < tam) {
    if (enNucleo) {
      loff_t de = hecho, a = hecho;
      const ssize_t n = ::copy_file_range(origen, &de, destino, &a, size_t(tam - hecho), 0);
      if (n > 0) {
        hecho += n;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && hecho == 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
        enNucleo = false;
        continue;
      }
      return n < 0 ? errno : EIO;
    }
    if (buf.empty()) buf.resize(4 << 20);
    const ssize_t n = ::pread(origen, buf.data(), std::min<off_t>(off_t(buf.size()), tam - hecho), hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    for (ssize_t escrito = 0; escrito < n;) {
      const ssize_t w = ::pwrite(destino, buf.data() + escrito, size_t(n - escrito), hecho + escrito);
      if (w < 0 && errno == EINTR) continue;
      // A write that takes nothing found no room.
      if (w <= 0) return w < 0 ? errno : ENOSPC;
      escrito += w;
    }
    hecho += n;
  }
  return 0;
}

}  // namespace

// A process or a file may be bound in size as a disk is (EFBIG): the room is
// as gone.
bool SinLugar(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// ---------------------------------------------------------------- connection

Conexion::Conexion(const QString& ruta, Lectura lectura) {
  // The file's bytes alone: the engine reads it as a file nobody changes,
  // with no lock, no log and no shared memory beside it.
  const bool soloArchivo = lectura == Lectura::SoloElArchivo;
  const QByteArray r = soloArchivo ? QUrl::fromLocalFile(ruta).toEncoded() + "?immutable=1" : ruta.toUtf8();
  const int modo = soloArchivo ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE;
  if (sqlite3_open_v2(r.constData(), &db_, modo | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    const QString m = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("sin memoria");
    Cerrar();
    Fallar(QStringLiteral("no se pudo abrir %1: %2").arg(ruta, m));
  }
  sqlite3_busy_timeout(db_, 2000);
  bd::conexion::RegistrarFunciones(db_);
}

Conexion::~Conexion() { Cerrar(); }

QStringList Conexion::Filas(const QString& sql, const QString& param) {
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

void Conexion::Cerrar() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void Conexion::Interrumpible(const std::atomic<bool>* parar) {
  sqlite3_progress_handler(
      db_, 1000, [](void* p) -> int { return static_cast<const std::atomic<bool>*>(p)->load() ? 1 : 0; },
      const_cast<std::atomic<bool>*>(parar));
}

void Conexion::Error(const QString& sql) {
  const QString m = QStringLiteral("%1: %2").arg(sql, QString::fromUtf8(sqlite3_errmsg(db_)));
  const int codigo = sqlite3_errcode(db_) & 0xff;
  // The engine says a full disk when the disk says so; a write, or a file's
  // growth, refused for another lack of room (a quota, a bound on a file's
  // size) is an input/output failure, with the system's reason beside it.
  const bool sinLugar = codigo == SQLITE_FULL || (codigo == SQLITE_IOERR && SinLugar(sqlite3_system_errno(db_)));
  Fallar(m, codigo == SQLITE_CORRUPT || codigo == SQLITE_NOTADB ? Clase::Danada
            : sinLugar                                          ? Clase::SinLugar
                                                                : Clase::Otra);
}

Paginas LeerPaginas(Conexion& c) {
  Paginas p;
  p.total = c.Filas(QStringLiteral("PRAGMA page_count")).value(0).toLongLong();
  p.libres = c.Filas(QStringLiteral("PRAGMA freelist_count")).value(0).toLongLong();
  p.tamano = c.Filas(QStringLiteral("PRAGMA page_size")).value(0).toLongLong();
  return p;
}

// ---------------------------------------------------------------- copy

void VolcarRegistroPendiente(const QString& ruta) {
  const QString wal = ruta + QStringLiteral("-wal");
  if (QFileInfo(wal).size() <= 0) return;
  // The log a crash left is the file's own: the engine folds it in. Only a
  // log another connection keeps is another program's.
  sqlite3* db = nullptr;
  const QByteArray r = ruta.toUtf8();
  int rc = sqlite3_open_v2(r.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  int ocupado = 0;
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(st);
      if (rc == SQLITE_ROW) {
        ocupado = sqlite3_column_int(st, 0);
        rc = SQLITE_OK;
      }
    }
    sqlite3_finalize(st);
  }
  const QString detalle = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("sin memoria");
  sqlite3_close_v2(db);
  if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED || ocupado)
    Fallar(QStringLiteral("%1 está abierta en otro programa (tiene un registro de escritura pendiente)").arg(ruta));
  if (rc != SQLITE_OK)
    Fallar(QStringLiteral("no se pudo volcar en %1 su registro de escritura pendiente: %2").arg(ruta, detalle));
  if (QFileInfo(wal).size() > 0)
    Fallar(QStringLiteral("%1 tiene un registro de escritura pendiente que no se pudo volcar").arg(ruta));
  // The last connection to close removes the log: one still there, folded
  // and empty, is kept by another program that has the file open.
  if (QFileInfo::exists(wal))
    Fallar(QStringLiteral("%1 está abierta en otro programa (tiene un registro de escritura pendiente)").arg(ruta));
}

Copia::Copia(const QString& origen, const QString& destino) {
  Bloquear(origen, destino);
  QString causa;
  const bool copiada = Copiar(&causa);
  Soltar();
  if (!copiada) {
    Cerrar();
    ::unlink(QFile::encodeName(destino).constData());
    Fallar(QStringLiteral("no se pudo copiar %1 en %2: %3").arg(origen, destino, causa),
           sinLugar_ ? Clase::SinLugar : Clase::Otra);
  }
}

Copia::Copia(const QString& origen, const QString& destino, Retenida) { Bloquear(origen, destino); }

void Copia::Bloquear(const QString& origen, const QString& destino) {
  origen_ = origen;
  destino_ = destino;
  VolcarRegistroPendiente(origen);
  // The engine's read lock: a writer of another copy of the program waits
  // (or, with a write-ahead log, writes only to its log) until it is let go.
  lectura_ = std::make_unique<Conexion>(origen);
  lectura_->Filas(QStringLiteral("BEGIN"));
  lectura_->Filas(QStringLiteral("SELECT count(*) FROM sqlite_master"));
  // Pages committed to a log belong to the database but not to the file.
  if (QFileInfo(origen + QStringLiteral("-wal")).size() > 0) {
    lectura_.reset();
    Fallar(QStringLiteral("%1 está abierta en otro programa (tiene un registro de escritura pendiente)").arg(origen));
  }
  fo_ = ::open(QFile::encodeName(origen).constData(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fo_ >= 0 && ::fstat(fo_, &st) == 0) tam_ = st.st_size;
  // Read and written: the copy is read back against the file.
  if (tam_ >= 0) fd_ = ::open(QFile::encodeName(destino).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    const QString causa = ErrorDelSistema();
    const bool leida = tam_ >= 0;
    Soltar();
    Fallar(leida ? QStringLiteral("no se pudo copiar %1 en %2: %3").arg(origen, destino, causa)
                 : QStringLiteral("no se pudo leer %1: %2").arg(origen, causa));
  }
}

bool Copia::Copiar(QString* causa) {
  const int error = fo_ >= 0 && fd_ >= 0 ? CopiarBytes(fo_, fd_, tam_) : EBADF;
  sinLugar_ = respaldo::SinLugar(error);
  if (error && causa) *causa = ErrorDelSistema(error);
  return error == 0;
}

qint64 Copia::Diferencia() {
  if (fo_ < 0 || fd_ < 0) return 0;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return 0;
  if (st.st_size != tam_) return std::min<qint64>(st.st_size, tam_);
  constexpr size_t kTrozo = 1 << 20;
  std::vector<char> a(kTrozo), b(kTrozo);
  const auto leer = [](int fd, char* buf, size_t n, off_t desde) {
    size_t hecho = 0;
    while (hecho < n) {
      const ssize_t r = ::pread(fd, buf + hecho, n - hecho, desde + off_t(hecho));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) return false;
      hecho += size_t(r);
    }
    return true;
  };
  for (qint64 desde = 0; desde < tam_; desde += qint64(kTrozo)) {
    const size_t n = size_t(std::min<qint64>(qint64(kTrozo), tam_ - desde));
    if (!leer(fo_, a.data(), n, desde) || !leer(fd_, b.data(), n, desde)) return desde;
    if (std::memcmp(a.data(), b.data(), n) == 0) continue;
    return desde + (std::mismatch(a.begin(), a.begin() + qint64(n), b.begin()).first - a.begin());
  }
  return -1;
}

void Copia::Soltar() {
  // The engine's connection goes first (its read ends with it): closing
  // another descriptor of the file while the engine holds its lock would let
  // the lock go with it.
  lectura_.reset();
  if (fo_ >= 0) ::close(fo_);
  fo_ = -1;
}

Copia::~Copia() { Cerrar(); }

bool Copia::Asentar() { return fd_ >= 0 && ::fsync(fd_) == 0; }

void Copia::Cerrar() {
  Soltar();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool Asentar(const QString& ruta, bool carpeta) {
  const int fd = ::open(QFile::encodeName(ruta).constData(), carpeta ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// ---------------------------------------------------------------- checks

QStringList Seguimiento::Pasadas() const {
  std::lock_guard<std::mutex> g(m_);
  return pasadas_;
}

void Seguimiento::Pasada(const QString& parte) {
  {
    std::lock_guard<std::mutex> g(m_);
    pasadas_ << parte;
  }
  if (alPasar) alPasar(*this, parte);
}

QString ComprobacionRapida(const QString& ruta, Lectura lectura) {
  try {
    Conexion c(ruta, lectura);
    const QStringList r = c.Filas(QStringLiteral("PRAGMA quick_check"));
    if (r == QStringList{QStringLiteral("ok")}) return {};
    return r.isEmpty() ? QStringLiteral("PRAGMA quick_check") : r.join(QStringLiteral("; "));
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
}

QString ComprobacionCompleta(const QString& ruta, Seguimiento* seguimiento, Lectura lectura) {
  // The whole check of one file is the check of its pages (every page used
  // once, every tree sound) and, table by table, of its rows against their
  // indexes and constraints. The tables are independent, so they are checked
  // side by side: on a big file this takes a third of the time of one pass.
  QStringList trabajos{QStringLiteral("PRAGMA quick_check")}, partes{QString::fromLatin1(kPartePaginas)};
  try {
    Conexion c(ruta, lectura);
    for (const QString& t :
         c.Filas(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rootpage"))) {
      trabajos << QStringLiteral("PRAGMA integrity_check(%1)").arg(Identificador(t));
      partes << t;
    }
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
  const int todas = int(trabajos.size());
  int saltadas = 0;
  if (seguimiento) {
    for (int i = int(partes.size()) - 1; i >= 0; --i) {
      if (!seguimiento->saltar.contains(partes.at(i))) continue;
      trabajos.removeAt(i);
      partes.removeAt(i);
      ++saltadas;
    }
    seguimiento->total = todas;
    seguimiento->hechos = saltadas;
  }
  std::atomic<int> siguiente{0};
  std::mutex m;
  QString primero;
  const auto parar = [seguimiento] { return seguimiento && seguimiento->cancelar.load(); };
  // Each row is looked up in every index of its table, pages all over the
  // file: mapped into memory they are read without a copy through the
  // engine's cache (twice as fast on a big file).
  const QString mapa = QStringLiteral("PRAGMA mmap_size=%1").arg(QFileInfo(ruta).size());
  auto trabajar = [&] {
    try {
      Conexion c(ruta, lectura);
      if (seguimiento) c.Interrumpible(&seguimiento->cancelar);
      c.Filas(mapa);
      for (int i = siguiente++; i < trabajos.size() && !parar(); i = siguiente++) {
        const QStringList r = c.Filas(trabajos.at(i));
        if (seguimiento) ++seguimiento->hechos;
        if (r == QStringList{QStringLiteral("ok")}) {
          if (seguimiento) seguimiento->Pasada(partes.at(i));
          continue;
        }
        std::lock_guard<std::mutex> g(m);
        if (primero.isEmpty()) primero = r.isEmpty() ? trabajos.at(i) : r.join(QStringLiteral("; "));
      }
    } catch (const std::exception& e) {
      std::lock_guard<std::mutex> g(m);
      if (primero.isEmpty()) primero = QString::fromUtf8(e.what());
    }
  };
  const int tope = seguimiento ? std::max(1, seguimiento->hilos) : 6;
  const int hilos =
      std::clamp(int(std::thread::hardware_concurrency()), 1, std::max(1, std::min(int(trabajos.size()), tope)));
  std::vector<std::thread> grupo;
  for (int h = 1; h < hilos; ++h) grupo.emplace_back(trabajar);
  trabajar();
  for (std::thread& h : grupo) h.join();
  if (parar() && primero.isEmpty()) primero = QStringLiteral("comprobación interrumpida");
  return primero;
}

}  // namespace bd::respaldo
