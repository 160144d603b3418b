#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>
#include <unordered_map>

#include "platform/bd.h"
#include "platform/bd_interno.h"
#include "platform/errores.h"
#include "platform/vb.h"

namespace bd {

// ---------------------------------------------------------------- connection

namespace conexion {

void RegistrarFunciones(sqlite3* db) {
  sqlite3_create_collation_v2(db, "UNOCASE", SQLITE_UTF8, nullptr, &Colacion, nullptr);
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(db, "like", 2, flags, nullptr, &FuncionLike, nullptr, nullptr);
  sqlite3_create_function(db, "like", 3, flags, nullptr, &FuncionLike, nullptr, nullptr);
  RegistrarClaves(db);
}

namespace {
// A database file is at least one page of the smallest size, and begins with
// this text.
constexpr qint64 kMenorBase = 512;
const QByteArray kCabecera("SQLite format 3", 16);
// How long the check waits for another program that holds the file before
// the file counts as locked.
constexpr int kEsperaAlAbrirMs = 2000;

// The file holds the whole business (clients, takings, the staff's codes):
// it and its side files are its owner's alone. The engine makes the side
// files with the file's own permissions, so later ones follow.
void SoloDelDueno(const QString& ruta) {
  for (const char* lado : {"", "-wal", "-shm"}) {
    const QString f = ruta + QLatin1String(lado);
    if (QFileInfo::exists(f)) QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}
}  // namespace

sqlite3* AbrirPropia(const QString& ruta, QString* error, Tropiezo* tropiezo) {
  if (tropiezo) *tropiezo = Tropiezo::Otro;
  // What went wrong, in the desk's words: the missing or damaged file is the
  // recovery's; the others are said as they are.
  auto falla = [&](sqlite3* db, const QString& m, Tropiezo t) -> sqlite3* {
    if (error) *error = m;
    if (tropiezo) *tropiezo = t;
    if (db) sqlite3_close_v2(db);
    return nullptr;
  };
  const Tropiezo paraRecuperar = Tropiezo::Recuperable, otro = Tropiezo::Otro;
  auto fallaMotor = [&](sqlite3* db) {
    const int rc = db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN;
    const QString detalle = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("no se puede abrir");
    switch (rc & 0xff) {
      case SQLITE_NOTADB:
      case SQLITE_CORRUPT:
        return falla(db, QStringLiteral("el archivo está dañado (%1)").arg(detalle), paraRecuperar);
      case SQLITE_READONLY:
        return falla(db, QStringLiteral("el archivo o su carpeta son de solo lectura"), otro);
      case SQLITE_FULL:
        return falla(db, QStringLiteral("el disco de la carpeta de datos está lleno"), otro);
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        return falla(db, QStringLiteral("otro programa lo tiene en uso"), Tropiezo::EnUso);
      case SQLITE_PERM:
      case SQLITE_AUTH:
        return falla(db, QStringLiteral("no hay permiso para usarlo"), otro);
      default:
        break;
    }
    if (rc == SQLITE_IOERR_WRITE || rc == SQLITE_IOERR_FSYNC || rc == SQLITE_IOERR_TRUNCATE ||
        rc == SQLITE_IOERR_SHMSIZE) {
      // A write that failed while making the side files: most often no room.
      return falla(db, QStringLiteral("no se pudo escribir junto a él (%1); el disco puede estar lleno").arg(detalle),
                   otro);
    }
    return falla(db, detalle, otro);
  };
  // Nothing is written, and no file made beside it, until the file has shown
  // it is a database of the program: the one that comes to recovery is the
  // file as it was. Opening never creates the file.
  const QFileInfo info(ruta);
  if (info.isDir()) return falla(nullptr, QStringLiteral("hay una carpeta con ese nombre"), otro);
  if (!info.exists()) return falla(nullptr, QStringLiteral("no existe el archivo"), paraRecuperar);
  if (!info.isFile()) return falla(nullptr, QStringLiteral("no es un archivo común"), otro);
  {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return falla(nullptr, QStringLiteral("no hay permiso para leerlo"), otro);
    if (f.size() < kMenorBase)
      return falla(nullptr, QStringLiteral("el archivo es demasiado corto para ser una base de datos"), paraRecuperar);
    if (f.read(kCabecera.size()) != kCabecera)
      return falla(nullptr, QStringLiteral("el archivo no es una base de datos"), paraRecuperar);
  }
  if (!info.isWritable()) return falla(nullptr, QStringLiteral("el archivo es de solo lectura"), otro);
  sqlite3* db = nullptr;
  const std::string r = ruta.toStdString();
  if (sqlite3_open_v2(r.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    return fallaMotor(db);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kEsperaAlAbrirMs);
  // Reading the schema proves it is a readable database not held by another
  // program; the language tables, which the start reads first, that it is
  // the program's.
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db,
                         "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('tblIdioma', "
                         "'tblLangs') COLLATE NOCASE",
                         -1, &st, nullptr) != SQLITE_OK)
    return fallaMotor(db);
  const int rc = sqlite3_step(st);
  const int tablas = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
  sqlite3_finalize(st);
  if (rc != SQLITE_ROW) return fallaMotor(db);
  if (tablas == 0)
    return falla(db, QStringLiteral("es la base de datos de otro programa: no tiene las tablas del idioma"), otro);
  // One of the two gone is the program's file changed or restored by hand,
  // said as any other table it lacks.
  if (tablas != 2) return falla(db, QStringLiteral("le falta una tabla del idioma"), Tropiezo::Incompleta);
  SoloDelDueno(ruta);
  // Write-ahead log with full sync: a power cut neither corrupts the file nor
  // loses a committed transaction. Taking the write lock once proves the file
  // is not held by another program.
  if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF;", nullptr, nullptr,
                   nullptr) != SQLITE_OK ||
      sqlite3_exec(db, "BEGIN IMMEDIATE; ROLLBACK;", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fallaMotor(db);
  sqlite3_busy_timeout(db, kEsperaMs);
  sqlite3_exec(db, kAjustesLectura, nullptr, nullptr, nullptr);
  RegistrarFunciones(db);
  return db;
}

bool Abrir(const QString& ruta, QString* error, Tropiezo* tropiezo) {
  Cerrar();
  sqlite3* db = AbrirPropia(ruta, error, tropiezo);
  if (!db) return false;
  E().db = db;
  return true;
}

ErrorSinBase ErrorDeApertura(const QString& ruta, const QString& motivo, Tropiezo tropiezo) {
  // The reason is kept for the technician whatever the desk is told.
  plataforma::RegistrarError("AbrirBD", QStringLiteral("%1: %2").arg(ruta, motivo).toUtf8().constData());
  switch (tropiezo) {
    case Tropiezo::Recuperable:
      return ErrorSinBase(QFileInfo::exists(ruta) ? MensajeBaseDanada(ruta) : MensajeSinBase(ruta));
    case Tropiezo::Incompleta:
      return ErrorSinBase(MensajeBaseIncompleta(ruta));
    case Tropiezo::EnUso:
      return ErrorSinBase(QStringLiteral("Otro programa tiene en uso la Base de Datos \"%1\" y Tremalo no puede "
                                         "usarla. Cierre ese programa y vuelva a abrir Tremalo.")
                              .arg(ruta));
    case Tropiezo::Otro:
      break;
  }
  return ErrorSinBase(
      QStringLiteral("No se puede usar la Base de Datos \"%1\": %2. Avise al servicio técnico.").arg(ruta, motivo));
}

bool Abierta() { return E().db != nullptr; }

void FijarArchivo(const QString& ruta) { E().archivo = ruta; }
QString Archivo() { return E().archivo; }

void Asegurar() {
  if (E().db) return;
  if (E().archivo.isEmpty()) throw ErrorSinBase(MensajeSinBase(QStringLiteral("data.mdb")));
  QString motivo;
  Tropiezo tropiezo = Tropiezo::Otro;
  if (Abrir(E().archivo, &motivo, &tropiezo)) return;
  throw ErrorDeApertura(E().archivo, motivo, tropiezo);
}

sqlite3* Crudo() { return E().db; }

void Cerrar() {
  Estado& e = E();
  for (Preparada& p : e.usadas) sqlite3_finalize(p.st);
  e.cache.clear();
  e.usadas.clear();
  if (e.db) sqlite3_close_v2(e.db);
  e.db = nullptr;
  e.savepoints = 0;
  e.sinIndice.clear();
}

}  // namespace conexion

}  // namespace bd
