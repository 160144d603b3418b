#include "core/compactacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "core/archivobd.h"
#include "core/comprobacion.h"
#include "platform/bd.h"
#include "platform/bd_respaldo.h"

namespace Compactacion {

namespace {

namespace fs = std::filesystem;
using namespace ArchivoBd;

std::function<void(PasoCompactar)> gFalla;

const QString kBackup = QStringLiteral("Backup.dat");
// The backup under a working name until it takes its name: the copy of the
// file, or with a compaction the previous file, linked or copied.
const QString kBackupNuevo = QStringLiteral("Backup.dat.nuevo");
// The backup a close replaced, by a second name until the next start frees
// it apart (BorrarRespaldoAnterior).
const QString kBackupAnterior = QStringLiteral("Backup.dat.anterior");

void Paso(PasoCompactar p) {
  if (gFalla) gFalla(p);
}

// One compaction: its files, and what of them was made so far (removed when
// a later step fails).
struct Obra {
  Obra(const QString& rutaBd, const QString& carpetaRespaldo, const QDateTime& ahora,
       bd::respaldo::Seguimiento* seguimiento)
      : rutaBd(rutaBd),
        info(rutaBd),
        carpeta(info.absolutePath()),
        carpetaRespaldo(carpetaRespaldo),
        temporal(QDir(carpeta).filePath(NombreTemporal(ahora))),
        backup(QDir(carpetaRespaldo).filePath(kBackup)),
        backupNuevo(QDir(carpetaRespaldo).filePath(kBackupNuevo)),
        backupAnterior(QDir(carpetaRespaldo).filePath(kBackupAnterior)),
        ahora(ahora),
        seguimiento(seguimiento ? seguimiento : &propio) {}

  const QString rutaBd;
  const QFileInfo info;
  const QString carpeta, carpetaRespaldo, temporal, backup, backupNuevo, backupAnterior;
  const QDateTime ahora;
  bd::respaldo::Seguimiento propio;
  bd::respaldo::Seguimiento* const seguimiento;
  bool debida = false;    // the whole check is due at this shutdown
  bool baseSana = false;  // the file passed its own check at this shutdown
  QDate desde;            // the day the whole check began (a stopped one's, taken up)
  qint64 tam = 0;
  Informe r;
  bool temporalHecho = false, backupNuevoHecho = false, reemplazada = false, copiando = false;
};

// The program's connection closed, the file alone the database, and the
// copies left by a compaction that never ended (the program or the machine
// stopped in the middle) gone: they are only copies.
void Preparar(Obra& o) {
  // The program's connection would keep pages of the old file in its log.
  bd::CerrarTodas();
  if (!o.info.isFile()) Fallar(QStringLiteral("no existe %1").arg(o.rutaBd));
  ExigirSinRegistroPendiente(o.rutaBd);
  static const QRegularExpression kViejo(QStringLiteral("^Temporal_\\d+_\\d+\\.mdb(-wal|-shm|-journal)?$"));
  for (const QString& n : QDir(o.carpeta).entryList(QDir::Files | QDir::Hidden))
    if (kViejo.match(n).hasMatch()) Borrar(QDir(o.carpeta).filePath(n));
  BorrarConLaterales(o.temporal);
  BorrarConLaterales(o.backupNuevo);
  // The backup before the last one, when no start freed it since (the
  // second name is wanted at the end, and its room for the copy).
  Borrar(o.backupAnterior);
}

// What the file holds: its free pages, and the day of its last whole check
// (which says whether the whole check is due now).
bd::respaldo::Paginas LeerEstado(Obra& o) {
  bd::respaldo::Paginas paginas;
  QString ultima;
  Comprobacion::Avance avance;
  {
    bd::respaldo::Conexion c(o.rutaBd);
    paginas = bd::respaldo::LeerPaginas(c);
    ultima = Comprobacion::UltimaComprobacion(c);
    avance = Comprobacion::LeerAvance(c, o.ahora.date());
  }
  o.debida = Comprobacion::ComprobacionEnCierreDebida(ultima, o.ahora.date());
  o.desde = o.ahora.date();
  // The whole check the day stopped is taken up where it stopped; one that
  // found something runs whole.
  if (o.debida && !avance.Vacio() && !Comprobacion::ComprobacionExigida()) {
    o.desde = avance.desde;
    o.seguimiento->saltar = avance.partes;
  }
  o.tam = o.info.size();
  return paginas;
}

// The room the backup needs beside it: the file's whole size, and a
// megabyte to spare.
qint64 LugarParaRespaldo(const Obra& o) { return o.tam + (1 << 20); }

QString LibresParaLaCopia(const Obra& o, qint64 libres) {
  return QStringLiteral("%1 bytes libres en %2; la copia necesita %3").arg(libres).arg(o.carpetaRespaldo).arg(o.tam);
}

// The backup's whole size must fit beside the backup; without that room
// nothing is tried (a half-written copy could fill the disk).
bool SinLugarParaRespaldo(Obra& o) {
  const qint64 libreRespaldo = Libre(o.carpetaRespaldo);
  if (libreRespaldo < 0 || libreRespaldo >= LugarParaRespaldo(o)) return false;
  o.r.resultado = ResultadoCompactar::SinEspacio;
  o.r.faltan = LugarParaRespaldo(o) - libreRespaldo;
  o.r.motivo = LibresParaLaCopia(o, libreRespaldo);
  return true;
}

// The file's bytes into the backup's working name; a copy that found no room
// says so.
void Copiar(const Obra& o, bd::respaldo::Copia& copia) {
  QString causa;
  if (copia.Copiar(&causa)) return;
  const QString que = QStringLiteral("no se pudo copiar %1 en %2: %3").arg(o.rutaBd, o.backupNuevo, causa);
  if (copia.SinLugar()) FallarSinLugar(que);
  Fallar(que);
}

// The last step of both ways: the checked backup under its working name
// takes the backup's name in one rename.
void Rotar(Obra& o) {
  Paso(PasoCompactar::Rotacion);
  std::error_code ec;
  // The backup replaced keeps a second name: the rename then frees none of
  // its blocks, which on a big file took the system most of a second of the
  // desk's wait; the next start frees them apart. Where a second name cannot
  // be made, the rename frees them.
  if (QFileInfo::exists(o.backup)) fs::create_hard_link(Ruta(o.backup), Ruta(o.backupAnterior), ec);
  fs::rename(Ruta(o.backupNuevo), Ruta(o.backup), ec);
  if (ec)
    Fallar(QStringLiteral("no se pudo renombrar la copia de seguridad: %1").arg(QString::fromStdString(ec.message())));
  o.backupNuevoHecho = false;
  bd::respaldo::Asentar(o.carpetaRespaldo, true);
  o.r.resultado = ResultadoCompactar::Hecha;
}

// A step that fails while the check of the file runs beside it stops that
// check (the whole one can take seconds) instead of waiting for its end.
struct PararSiFalla {
  explicit PararSiFalla(bd::respaldo::Seguimiento* s) : s(s) {}
  ~PararSiFalla() {
    if (!hecho) s->cancelar = true;
  }
  bd::respaldo::Seguimiento* s;
  bool hecho = false;
};

// Nothing to gain by a rewrite: the backup is a copy of the file as it
// stands, checked and forced to the disk before it takes the backup's name;
// data.mdb is only read. The file is checked while it is copied: the copy's
// read lock holds from before the first byte copied to the end of both, so
// the bytes checked are the bytes copied, and the copy, once written, is read
// back against the file byte for byte. A check of the copy could only start
// once the copy was written, and read the whole file a second time in the
// desk's wait. A copy that is not the file is checked itself, to say what is
// wrong in it; it never takes the backup's name.
void RespaldarSinCompactar(Obra& o) {
  o.copiando = o.backupNuevoHecho = true;
  Paso(PasoCompactar::Copia);
  bd::respaldo::Copia copia(o.rutaBd, o.backupNuevo, bd::respaldo::Copia::Retenida{});
  QString problema;
  bool asentada = false;
  qint64 diferencia = -1;
  {
    std::jthread comprobar([&] {
      problema = Comprobacion::ComprobarCopia(o.rutaBd, o.debida, &o.r.completa, o.seguimiento,
                                              bd::respaldo::Lectura::SoloElArchivo);
    });
    PararSiFalla parar(o.seguimiento);
    Copiar(o, copia);
    Paso(PasoCompactar::Comprobacion);
    {
      // The disk writes the copy while it is read back.
      std::jthread asentar([&] { asentada = copia.Asentar(); });
      diferencia = copia.Diferencia();
    }
    parar.hecho = true;
  }
  copia.Soltar();
  if (!problema.isEmpty())
    FallarDanada(QStringLiteral("la base %1 no pasó la comprobación completa: %2").arg(o.rutaBd, problema));
  o.baseSana = true;
  if (diferencia >= 0) {
    // The file passed: what went wrong is the copy's, and its check says
    // what (a disk that fails writes pages the engine cannot read).
    QString que =
        QStringLiteral("la copia %1 no es igual a la base desde el byte %2").arg(o.backupNuevo).arg(diferencia);
    const QString enLaCopia = Comprobacion::ComprobarCopia(o.backupNuevo, false, &o.r.completa);
    if (!enLaCopia.isEmpty()) que += QStringLiteral(" y no pasó la comprobación completa: %1").arg(enLaCopia);
    Fallar(que);
  }
  copia.Cerrar();
  BorrarLaterales(o.backupNuevo);
  if (!asentada) Fallar(QStringLiteral("no se pudo asentar %1 en el disco").arg(o.backupNuevo));
  if (o.r.completa) Comprobacion::RegistrarComprobacion(o.rutaBd, o.desde);
  Rotar(o);
}

// The database's own compacted copy, beside it under the temporary name.
void CopiarCompactada(Obra& o) {
  Paso(PasoCompactar::Copia);
  {
    bd::respaldo::Conexion origen(o.rutaBd);
    o.temporalHecho = true;
    origen.Filas(QStringLiteral("VACUUM INTO ?"), o.temporal);
  }
  ExigirSinRegistroPendiente(o.rutaBd);
  // The copy holds the same client data: it gets the file's own permissions,
  // not the engine's default for a new file.
  if (!QFile::setPermissions(o.temporal, o.info.permissions()))
    Fallar(QStringLiteral("no se pudieron dar a %1 los permisos de la base").arg(o.temporal));
}

// The copy holds what the file holds, and the file as it is becomes the
// backup: both are checked, side by side. The file failing says the database
// is damaged; the copy failing while the file passes is the copy's failure.
// Either way neither data.mdb nor the backup is touched.
void ComprobarCopiaYBase(Obra& o) {
  Paso(PasoCompactar::Comprobacion);
  QString problema, problemaBase;
  {
    bool completaBase = false;
    // The file's bytes alone, as the backup without compaction reads them:
    // nothing writes it now (the program's connection is closed and its log
    // empty), and readers of their own would leave a log and its index
    // beside it when their closes cross.
    std::jthread base([&] {
      problemaBase =
          Comprobacion::ComprobarCopia(o.rutaBd, false, &completaBase, nullptr, bd::respaldo::Lectura::SoloElArchivo);
    });
    problema = Comprobacion::ComprobarCopia(o.temporal, o.debida, &o.r.completa, o.seguimiento);
  }
  if (!problemaBase.isEmpty())
    FallarDanada(QStringLiteral("la base %1 no pasó la comprobación completa: %2").arg(o.rutaBd, problemaBase));
  o.baseSana = true;
  if (!problema.isEmpty())
    Fallar(QStringLiteral("la copia %1 no pasó la comprobación completa: %2").arg(o.temporal, problema));
  ExigirSinRegistroPendiente(o.rutaBd);
  if (o.r.completa) Comprobacion::RegistrarComprobacion(o.temporal, o.desde);
  BorrarLaterales(o.temporal);
  if (!bd::respaldo::Asentar(o.temporal, false))
    Fallar(QStringLiteral("no se pudo asentar %1 en el disco").arg(o.temporal));
}

// The file as it is now, under a working name beside the backup: the same
// file by a second name when both folders are on one disk, a copy otherwise.
void GuardarLaAnterior(Obra& o) {
  Paso(PasoCompactar::Respaldo);
  o.backupNuevoHecho = true;
  std::error_code ec;
  fs::create_hard_link(Ruta(o.rutaBd), Ruta(o.backupNuevo), ec);
  if (!ec) return;
  Borrar(o.backupNuevo);
  const qint64 libreRespaldo = Libre(o.carpetaRespaldo);
  if (libreRespaldo >= 0 && libreRespaldo < LugarParaRespaldo(o))
    FallarSinLugar(QStringLiteral("no hay lugar para la copia de seguridad en %1").arg(o.carpetaRespaldo));
  // Held until measured: a copy that found no room tells how much it had.
  bd::respaldo::Copia copia(o.rutaBd, o.backupNuevo, bd::respaldo::Copia::Retenida{});
  Copiar(o, copia);
  copia.Soltar();
  if (!copia.Asentar()) Fallar(QStringLiteral("no se pudo asentar %1 en el disco").arg(o.backupNuevo));
}

// From here the data folder holds the checked copy as data.mdb: one rename
// replaces the old name, so there is never a moment without it.
void Reemplazar(Obra& o) {
  Paso(PasoCompactar::Reemplazo);
  std::error_code ec;
  fs::rename(Ruta(o.temporal), Ruta(o.rutaBd), ec);
  if (ec) Fallar(QStringLiteral("no se pudo reemplazar %1: %2").arg(o.rutaBd, QString::fromStdString(ec.message())));
  o.temporalHecho = false;
  o.reemplazada = true;
  bd::respaldo::Asentar(o.carpeta, true);
}

// A copy that found no room: the room it lacks, counted as
// SinLugarParaRespaldo counts it, from the disk's free room once the partial
// copy is gone, or from the bytes the copy could write (`escrita`, -1 when
// none was begun) when they are less: a quota or a bound on a file's size
// stops a copy the disk's room does not.
void ContarFaltante(Obra& o, qint64 escrita) {
  const qint64 libre = Libre(o.carpetaRespaldo);
  if (escrita >= 0 && (libre < 0 || escrita < libre)) {
    o.r.faltan = LugarParaRespaldo(o) - escrita;
    o.r.motivo +=
        QStringLiteral(" (la copia llegó a %1 de sus %2 bytes en %3)").arg(escrita).arg(o.tam).arg(o.carpetaRespaldo);
  } else {
    o.r.faltan = LugarParaRespaldo(o) - std::max<qint64>(libre, 0);
    o.r.motivo += QStringLiteral(" (%1)").arg(LibresParaLaCopia(o, libre));
  }
}

// A step failed: what it says of the files, and the files made so far
// removed.
void Deshacer(Obra& o, const std::exception& e) {
  o.r.motivo = QString::fromUtf8(e.what());
  const auto* f = dynamic_cast<const Fallo*>(&e);
  const qint64 escrita = o.backupNuevoHecho ? Tamano(o.backupNuevo) : -1;
  if (f && f->Danada()) {
    o.r.resultado = ResultadoCompactar::Danada;
  } else if (o.reemplazada) {
    // data.mdb is the checked copy; what failed is the backup. The file as
    // it was stays under its working name, the only copy of it.
    o.r.resultado = ResultadoCompactar::SinRespaldo;
    o.r.motivo += QStringLiteral(" (la base ya estaba compactada; la anterior quedó como %1)").arg(o.backupNuevo);
    o.backupNuevoHecho = false;
  } else if (f && f->SinLugar()) {
    o.r.resultado = ResultadoCompactar::SinEspacio;
  } else if (o.baseSana) {
    o.r.resultado = ResultadoCompactar::CopiaFallida;
  } else {
    o.r.resultado = o.copiando ? ResultadoCompactar::SinCopia : ResultadoCompactar::Fallida;
  }
  if (o.temporalHecho) BorrarConLaterales(o.temporal);
  if (o.backupNuevoHecho) BorrarConLaterales(o.backupNuevo);
  if (o.r.resultado == ResultadoCompactar::SinEspacio) ContarFaltante(o, escrita);
}

}  // namespace

QString NombreTemporal(const QDateTime& ahora) {
  const QTime h = ahora.time();
  return QStringLiteral("Temporal_%1%2%3_%4.mdb").arg(ahora.date().day()).arg(h.hour()).arg(h.minute()).arg(h.second());
}

void FijarFallaDePrueba(std::function<void(PasoCompactar)> falla) { gFalla = std::move(falla); }

bool BorrarRespaldoAnterior(const QString& carpetaRespaldo) {
  return Borrar(QDir(carpetaRespaldo).filePath(kBackupAnterior));
}

bool HayRespaldoAnterior(const QString& carpetaRespaldo) {
  return QFileInfo::exists(QDir(carpetaRespaldo).filePath(kBackupAnterior));
}

bool HayRespaldo(const QString& carpetaRespaldo) { return QFileInfo(QDir(carpetaRespaldo).filePath(kBackup)).isFile(); }

bool ConvieneCompactar(qint64 paginas, qint64 libres, qint64 tamPagina) {
  return libres * 10 >= paginas && libres * tamPagina >= kMinimoCompactar;
}

Informe CompactarArchivo(const QString& rutaBd, const QString& carpetaRespaldo, const QDateTime& ahora,
                         bd::respaldo::Seguimiento* seguimiento) {
  Obra o(rutaBd, carpetaRespaldo, ahora, seguimiento);
  o.r.habiaRespaldo = HayRespaldo(carpetaRespaldo);
  try {
    Preparar(o);
    // A file the start found lacking a table is neither read for its state
    // (the table may be the settings) nor copied.
    if (const QString rechazo = Comprobacion::CopiasRechazadas(); !rechazo.isEmpty()) {
      o.r.resultado = ResultadoCompactar::Incompleta;
      o.r.motivo = rechazo;
      return o.r;
    }
    const bd::respaldo::Paginas paginas = LeerEstado(o);
    // The compacted copy needs about the file's size beside it, the backup
    // its whole size beside the backup.
    const qint64 libre = Libre(o.carpeta);
    const bool caben = libre < 0 || libre >= o.tam + o.tam / 50 + (1 << 20);
    o.r.compactada = caben && ConvieneCompactar(paginas.total, paginas.libres, paginas.tamano);
    if (!o.r.compactada) {
      if (!SinLugarParaRespaldo(o)) RespaldarSinCompactar(o);
      return o.r;
    }
    try {
      CopiarCompactada(o);
    } catch (const Fallo& f) {
      if (!f.SinLugar()) throw;
      // The room measured beside data.mdb was not there (taken meanwhile, or
      // bound in a way the measure does not show): as when it measured short,
      // the backup is made without compacting.
      BorrarConLaterales(o.temporal);
      o.temporalHecho = false;
      o.r.compactada = false;
      if (!SinLugarParaRespaldo(o)) RespaldarSinCompactar(o);
      return o.r;
    }
    ComprobarCopiaYBase(o);
    GuardarLaAnterior(o);
    Reemplazar(o);
    Rotar(o);
    return o.r;
  } catch (const std::exception& e) {
    Deshacer(o, e);
  }
  return o.r;
}

}  // namespace Compactacion
