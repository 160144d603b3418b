// The database file at shutdown: the backup made every time, a checked copy
// that takes Backup.dat's name in one rename; the compaction only when free
// pages make it worth it, the compacted copy checked before it replaces
// anything and Backup.dat then the database before it; the whole check once
// a week or when the quick one finds something; the database said damaged
// only by its own check, a copy that fails as the copy's failure; a failure
// at each step leaving a database that opens, and a kill at any moment too;
// nothing tried without room, and a copy that finds none told so with what
// the backup lacks.
#include "core/compactacion.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <stdexcept>

#include "core/archivobd.h"
#include "core/comprobacion.h"
#include "core/funccarga.h"
#include "core/globales.h"
#include "platform/ansi.h"
#include "platform/bd.h"
#include "platform/rutas.h"
#include "tests/support/archivos_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/limite_archivos.h"

namespace {

using Compactacion::PasoCompactar;
using Compactacion::ResultadoCompactar;

const QDateTime kAhora(QDate(2024, 3, 5), QTime(9, 7, 3));

QStringList Sobrantes(const QString& carpeta) {
  return QDir(carpeta).entryList({"Temporal_*", "*.nuevo", "*-wal", "*-shm", "*-journal"}, QDir::Files | QDir::Hidden);
}

// Opens as the program does at its next start and counts the log rows.
qint64 FilasAlAbrir(const QString& ruta) {
  bd::CerrarTodas();
  if (!bd::conexion::Abrir(ruta)) return -1;
  bd::Bd b("prueba");
  bd::Uso uso(b);
  const qint64 n = b.Escalar("SELECT COUNT(*) FROM tblLogs").Entero();
  bd::CerrarTodas();
  return n;
}

// One value read from a file on a raw connection, as the program's next
// start would find it; "no abre" when it does not open.
QString Leer(const QString& ruta, const char* sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "no abre";
  }
  bd::conexion::RegistrarFunciones(db);
  sqlite3_stmt* st = nullptr;
  QString r = "falla";
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    r = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return r;
}

// Log rows long enough that deleting half of them frees whole pages: more
// than a megabyte and a tenth of the file, what makes a compaction worth it.
constexpr const char* kLineasLargas =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
    "INSERT INTO tblLogs (orden, fecha, hora, descrip) "
    "SELECT i, '2024-03-01', '10:00:00', printf('línea %d %.600c', i, 'x') FROM n";

// Bytes of a file overwritten from a fraction of its size on, as a bad disk
// would.
void Danar(const QString& ruta, double donde, int cuantos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(qint64(double(f.size()) * donde));
  f.write(QByteArray(cuantos, '\xA5'));
}

// Raw SQL on the program's connection, opened again when a step closed it.
void Ejecutar(BaseDatosPrueba& base, const QString& sql) {
  bd::conexion::Asegurar();
  base.Ejecutar(sql);
}

// Free pages enough for a compaction, with the same rows in the end.
void Huecos(BaseDatosPrueba& base) {
  Ejecutar(base, QString(kLineasLargas).replace("SELECT i,", "SELECT i + 10000,"));
  Ejecutar(base, "DELETE FROM tblLogs WHERE orden > 10000");
  bd::CerrarTodas();
}

class Compactada : public ::testing::Test {
 protected:
  void SetUp() override {
    Ejecutar(base_, kLineasLargas);
    Ejecutar(base_, "DELETE FROM tblLogs WHERE orden > 2000");
    Escribir(Backup(), "copia de la vez anterior");
  }
  void TearDown() override {
    Compactacion::FijarFallaDePrueba(nullptr);
    ArchivoBd::FijarEspacioLibreDePrueba(nullptr);
  }
  // The database as it is on the disk with every handle closed.
  QByteArray Antes() {
    bd::CerrarTodas();
    return Bytes(base_.RutaBd());
  }
  // The day of the last whole check (ISO, or as a test leaves it).
  void FijarUltimaComprobacion(const QString& dia) {
    Ejecutar(base_, QStringLiteral("UPDATE tblConfig SET valorT = '%1' WHERE Ref = 'comprobacion'").arg(dia));
  }
  QString UltimaComprobacion(const QString& ruta) {
    return Leer(ruta, "SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'");
  }
  QString Backup() const { return base_.Carpeta() + "/Backup.dat"; }
  Compactacion::Informe Compactar() { return Compactacion::CompactarArchivo(base_.RutaBd(), base_.Carpeta(), kAhora); }

  BaseDatosPrueba base_;
};

// The same file without free pages, its whole check done yesterday: the
// shutdown of most days, a backup and a quick check.
class Respaldo : public Compactada {
 protected:
  void SetUp() override {
    Compactada::SetUp();
    Ejecutar(base_, "VACUUM");
    FijarUltimaComprobacion(kAhora.date().addDays(-1).toString(Qt::ISODate));
  }
};

TEST(NombreTemporal, NumerosSinCerosALaIzquierda) {
  EXPECT_EQ(Compactacion::NombreTemporal(kAhora), "Temporal_597_3.mdb");
  EXPECT_EQ(Compactacion::NombreTemporal(QDateTime(QDate(2024, 12, 25), QTime(23, 59, 59))), "Temporal_252359_59.mdb");
  EXPECT_EQ(Compactacion::NombreTemporal(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0))), "Temporal_100_0.mdb");
}

TEST(CuandoCompactar, UnDecimoLibreYUnMegaAlMenos) {
  struct Caso {
    qint64 paginas, libres, tam;
    bool conviene;
  } casos[] = {{3000, 299, 4096, false},  // under a tenth
               {3000, 300, 4096, true},   // a tenth, 1.2 MB
               {1000, 200, 4096, false},  // a fifth, but 800 kB
               {1000, 256, 4096, true},   // exactly a megabyte
               {100000, 9999, 4096, false}, {0, 0, 4096, false}};
  for (const Caso& c : casos)
    EXPECT_EQ(Compactacion::ConvieneCompactar(c.paginas, c.libres, c.tam), c.conviene) << c.paginas << " " << c.libres;
}

TEST(CuandoCompactar, ElCierreSoloCompruebaEnteroTrasDosSemanasSinComprobar) {
  const QDate hoy(2024, 3, 5);
  EXPECT_FALSE(Comprobacion::ComprobacionEnCierreDebida("", hoy));            // never: the day's check does it
  EXPECT_FALSE(Comprobacion::ComprobacionEnCierreDebida("2024-02-27", hoy));  // a week
  EXPECT_FALSE(Comprobacion::ComprobacionEnCierreDebida("2024-02-21", hoy));  // thirteen days
  EXPECT_TRUE(Comprobacion::ComprobacionEnCierreDebida("2024-02-20", hoy));   // two weeks
  Comprobacion::ExigirComprobacionCompleta(true);
  EXPECT_TRUE(Comprobacion::ComprobacionEnCierreDebida("2024-03-05", hoy));
  Comprobacion::ExigirComprobacionCompleta(false);
}

TEST(CuandoCompactar, ComprobacionCompletaUnaVezPorSemana) {
  const QDate hoy(2024, 3, 5);
  EXPECT_TRUE(Comprobacion::ComprobacionCompletaDebida("", hoy));  // never ran
  EXPECT_TRUE(Comprobacion::ComprobacionCompletaDebida("basura", hoy));
  EXPECT_FALSE(Comprobacion::ComprobacionCompletaDebida("2024-03-05", hoy));
  EXPECT_FALSE(Comprobacion::ComprobacionCompletaDebida("2024-02-28", hoy));  // six days
  EXPECT_TRUE(Comprobacion::ComprobacionCompletaDebida("2024-02-27", hoy));   // seven
  EXPECT_TRUE(Comprobacion::ComprobacionCompletaDebida("2024-03-06", hoy));   // the clock went back
}

// The day's check starts a minute after the login on the day it falls due,
// and at once when it was due before and did not pass, or a stopped one left
// its rest; what a stopped one passed counts for a week's check.
TEST(CuandoCompactar, LaComprobacionAtrasadaEmpiezaEnseguidaYElAvanceValeUnaSemana) {
  const QDate hoy(2024, 3, 5);
  using Comprobacion::DemoraComprobacion;
  EXPECT_EQ(DemoraComprobacion("", false, hoy), Comprobacion::kDemoraComprobacionMs);
  EXPECT_EQ(DemoraComprobacion("2024-02-27", false, hoy), Comprobacion::kDemoraComprobacionMs);  // due today
  EXPECT_EQ(DemoraComprobacion("2024-02-26", false, hoy), Comprobacion::kDemoraAtrasadaMs);      // due yesterday
  EXPECT_EQ(DemoraComprobacion("2024-02-27", true, hoy), Comprobacion::kDemoraAtrasadaMs);
  struct Caso {
    const char* texto;
    const char* desde;  // "" none
    int partes;
  } casos[] = {{"2024-03-05\n*\ntblLogs", "2024-03-05", 2},
               {"2024-02-28\ntblLogs", "2024-02-28", 1},
               {"2024-02-27\ntblLogs", "", 0},  // a week ago
               {"2024-03-06\ntblLogs", "", 0},  // the clock went back
               {"2024-03-05", "", 0},
               {"basura\ntblLogs", "", 0},
               {"", "", 0}};
  for (const Caso& c : casos) {
    const Comprobacion::Avance a = Comprobacion::AvanceDeTexto(c.texto, hoy);
    EXPECT_EQ(a.desde.toString(Qt::ISODate), c.desde) << c.texto;
    EXPECT_EQ(a.partes.size(), c.partes) << c.texto;
    if (!a.Vacio()) {
      EXPECT_EQ(Comprobacion::TextoAvance(a), c.texto);
    }
  }
}

TEST_F(Compactada, LaCopiaComprobadaReemplazaYBackupEsLaBaseDeAntes) {
  const QByteArray antes = Antes();
  // A copy left by a compaction that never ended goes too.
  Escribir(base_.Carpeta() + "/Temporal_31815_2.mdb", "a medias");
  const Compactacion::Informe c = Compactar();
  ASSERT_EQ(c.resultado, ResultadoCompactar::Hecha) << c.motivo.toStdString();
  EXPECT_TRUE(c.compactada);
  EXPECT_EQ(Bytes(Backup()), antes);
  EXPECT_LT(QFileInfo(base_.RutaBd()).size(), antes.size() * 3 / 4);
  EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
  // Client data: the compacted file stays the owner's only, as it was.
  EXPECT_EQ(QFileInfo(base_.RutaBd()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  QString problema;
  EXPECT_TRUE(Comprobacion::ComprobarArchivo(base_.RutaBd(), &problema)) << problema.toStdString();
  // The shipped database was never checked whole: that is the check of the
  // day's, not the shutdown's, which only read it quickly.
  EXPECT_FALSE(c.completa);
  EXPECT_EQ(UltimaComprobacion(base_.RutaBd()), "");
  EXPECT_EQ(FilasAlAbrir(base_.RutaBd()), 2000);
  // One generation: the next shutdown keeps only the file before it; with
  // nothing left to gain it does not compact.
  const QByteArray segunda = Antes();
  const Compactacion::Informe otra = Compactar();
  ASSERT_EQ(otra.resultado, ResultadoCompactar::Hecha) << otra.motivo.toStdString();
  EXPECT_FALSE(otra.compactada);
  EXPECT_FALSE(otra.completa);
  EXPECT_EQ(Bytes(Backup()), segunda);
  EXPECT_EQ(Bytes(base_.RutaBd()), segunda);
}

TEST_F(Respaldo, SinNadaQueGanarNoSeCompactaYElRespaldoEsUnaCopiaEntera) {
  QTemporaryDir otra;  // the backup in a folder of its own, as the program folder can be
  struct Caso {
    const char* que;
    std::function<void()> preparar;
    QString carpetaRespaldo;
  } casos[] = {
      {"sin páginas libres", [] {}, base_.Carpeta()},
      // Free pages, but no room beside data.mdb for the compacted copy: the
      // backup is made all the same.
      {"sin lugar para compactar",
       [&] {
         Huecos(base_);
         ArchivoBd::FijarEspacioLibreDePrueba(
             [&](const QString& carpeta) { return carpeta == otra.path() ? qint64(1) << 40 : qint64(4096); });
       },
       otra.path()},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    caso.preparar();
    const QByteArray antes = Antes();
    const Compactacion::Informe c = Compactacion::CompactarArchivo(base_.RutaBd(), caso.carpetaRespaldo, kAhora);
    ASSERT_EQ(c.resultado, ResultadoCompactar::Hecha) << c.motivo.toStdString();
    EXPECT_FALSE(c.compactada);
    EXPECT_FALSE(c.completa);
    // data.mdb only read; the backup the whole file, a database that passes
    // the whole check and holds every row.
    EXPECT_EQ(Bytes(base_.RutaBd()), antes);
    const QString backup = caso.carpetaRespaldo + "/Backup.dat";
    EXPECT_EQ(Sobrantes(caso.carpetaRespaldo), QStringList());
    EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
    EXPECT_EQ(Bytes(backup), antes);
    QString problema;
    EXPECT_TRUE(Comprobacion::ComprobarArchivo(backup, &problema)) << problema.toStdString();
    EXPECT_EQ(Leer(backup, "SELECT COUNT(*) FROM tblLogs"), "2000");
    EXPECT_EQ(QFileInfo(backup).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  }
}

// The shutdown leaves the weekly check to the day's, and runs it itself only
// when that one has not passed for two weeks, or found something.
TEST_F(Respaldo, ElCierreCompruebaEnteroSoloSiLaDelDiaNoPasoEnDosSemanas) {
  struct Caso {
    int dias;
    bool exigida;
    bool completa;
  } casos[] = {{7, false, false}, {13, false, false}, {14, false, true}, {1, true, true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dias);
    const QString ultima = kAhora.date().addDays(-caso.dias).toString(Qt::ISODate);
    FijarUltimaComprobacion(ultima);
    Comprobacion::ExigirComprobacionCompleta(caso.exigida);
    EXPECT_EQ(Comprobacion::ComprobacionCompletaEnCierre(base_.RutaBd(), kAhora.date()), caso.completa);
    const QByteArray antes = Antes();
    const Compactacion::Informe c = Compactar();
    ASSERT_EQ(c.resultado, ResultadoCompactar::Hecha) << c.motivo.toStdString();
    EXPECT_EQ(c.completa, caso.completa);
    // The day is kept in data.mdb only once the whole check passed.
    EXPECT_EQ(UltimaComprobacion(base_.RutaBd()), caso.completa ? "2024-03-05" : ultima);
    EXPECT_EQ(Bytes(Backup()), antes);
  }
  Comprobacion::ExigirComprobacionCompleta(false);
}

// The backup a shutdown replaces is not freed in the desk's wait: it keeps a
// second name (the same file, not a copy) until the next start frees it; a
// shutdown that finds one no start freed removes it first. Where the second
// name cannot be made, the rename replaces the backup all the same.
TEST_F(Respaldo, ElRespaldoReemplazadoQuedaConOtroNombreHastaElArranque) {
  const QString anterior = base_.Carpeta() + "/Backup.dat.anterior";
  const auto inodo = [](const QString& ruta) {
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_ino : ino_t(0);
  };
  const ino_t viejo = inodo(Backup());
  const QByteArray primera = Antes();
  ASSERT_EQ(Compactar().resultado, ResultadoCompactar::Hecha);
  EXPECT_EQ(Bytes(Backup()), primera);
  EXPECT_EQ(Bytes(anterior), QByteArray("copia de la vez anterior"));
  EXPECT_EQ(inodo(anterior), viejo);
  EXPECT_TRUE(Compactacion::HayRespaldoAnterior(base_.Carpeta()));

  Ejecutar(base_, "INSERT INTO tblLogs (orden, fecha, hora, descrip) VALUES (99999, '2024-03-05', '10:00:00', 'x')");
  const QByteArray segunda = Antes();
  ASSERT_EQ(Compactar().resultado, ResultadoCompactar::Hecha);
  EXPECT_EQ(Bytes(Backup()), segunda);
  EXPECT_EQ(Bytes(anterior), primera);

  EXPECT_TRUE(Compactacion::BorrarRespaldoAnterior(base_.Carpeta()));
  EXPECT_FALSE(QFile::exists(anterior));
  EXPECT_EQ(Bytes(Backup()), segunda);

  ASSERT_TRUE(QDir(base_.Carpeta()).mkpath("Backup.dat.anterior/ocupado"));
  Ejecutar(base_, "INSERT INTO tblLogs (orden, fecha, hora, descrip) VALUES (99998, '2024-03-05', '10:00:00', 'x')");
  const Compactacion::Informe c = Compactar();
  ASSERT_EQ(c.resultado, ResultadoCompactar::Hecha) << c.motivo.toStdString();
  EXPECT_EQ(Bytes(Backup()), Antes());
  EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
}

// The check of the day reads the live file beside the program's connection,
// which goes on writing; it can be stopped at once, and says how far it got.
TEST_F(Respaldo, LaComprobacionDeFondoLeeLaBaseViva) {
  bd::respaldo::Seguimiento s;
  s.hilos = 2;
  Ejecutar(base_, "INSERT INTO tblLogs (orden, fecha, hora, descrip) VALUES (99999, '2024-03-05', '10:00:00', 'x')");
  EXPECT_EQ(Comprobacion::ComprobarDeFondo(base_.RutaBd(), &s), "");
  EXPECT_GT(s.total, 1);
  EXPECT_EQ(s.hechos, s.total);
  bd::respaldo::Seguimiento parada;
  parada.cancelar = true;
  EXPECT_NE(Comprobacion::ComprobarDeFondo(base_.RutaBd(), &parada), "");
  EXPECT_LT(parada.hechos, parada.total);
}

// Only the file's own check says the database is damaged. A copy that is
// not the file, and malformed too (pages changed while it was written, in its
// middle or near its end), is checked whole to say what is wrong in it, and
// fails as the copy: the file passed, and stays as it was.
TEST_F(Respaldo, SoloLaComprobacionDeLaBaseLaDiceDanada) {
  const QString nuevo = base_.Carpeta() + "/Backup.dat.nuevo";
  struct Caso {
    const char* que;
    PasoCompactar paso;
    QString ruta;
    double donde;
    int cuantos;
    ResultadoCompactar resultado;
    QString motivo;
  } casos[] = {
      {"la copia, en su mitad", PasoCompactar::Comprobacion, nuevo, 0.5, 8192, ResultadoCompactar::CopiaFallida,
       "la copia " + nuevo + " no es igual a la base desde el byte "},
      {"la copia, 4 KiB cerca del final", PasoCompactar::Comprobacion, nuevo, 0.97, 4096,
       ResultadoCompactar::CopiaFallida, "la copia " + nuevo + " no es igual a la base desde el byte "},
      {"la base", PasoCompactar::Copia, base_.RutaBd(), 0.5, 8192, ResultadoCompactar::Danada,
       "la base " + base_.RutaBd() + " no pasó la comprobación completa: "},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    const QByteArray antes = Antes();
    QByteArray alCopiar;
    Compactacion::FijarFallaDePrueba([&](PasoCompactar p) {
      if (p != caso.paso) return;
      Danar(caso.ruta, caso.donde, caso.cuantos);
      alCopiar = Bytes(base_.RutaBd());
    });
    const Compactacion::Informe c = Compactar();
    Compactacion::FijarFallaDePrueba(nullptr);
    EXPECT_EQ(c.resultado, caso.resultado) << c.motivo.toStdString();
    EXPECT_TRUE(c.motivo.startsWith(caso.motivo)) << c.motivo.toStdString();
    // What the check found, from the whole check the quick one led to.
    EXPECT_TRUE(c.motivo.contains("comprobación completa: ")) << c.motivo.toStdString();
    EXPECT_TRUE(c.completa);
    EXPECT_EQ(Bytes(base_.RutaBd()), alCopiar);
    if (caso.resultado == ResultadoCompactar::CopiaFallida) {
      EXPECT_EQ(alCopiar, antes);
      EXPECT_EQ(Leer(base_.RutaBd(), "PRAGMA integrity_check"), "ok");
    }
    EXPECT_EQ(Bytes(Backup()), QByteArray("copia de la vez anterior"));
    EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
    EXPECT_EQ(UltimaComprobacion(base_.RutaBd()), kAhora.date().addDays(-1).toString(Qt::ISODate));
  }
}

// The backup is the file the check passed, byte for byte. The file is checked
// once in the desk's wait, while it is copied (the copy itself is not read
// through the engine again), and the copy is then read back against it: a
// copy that is not the file, even where no check looks (a letter inside a
// row's text), never takes the backup's name and the desk is told the backup
// could not be made.
TEST_F(Respaldo, ElRespaldoEsLaBaseComprobadaByteAByte) {
  Ejecutar(base_,
           "INSERT INTO tblLogs (orden, fecha, hora, descrip) VALUES (99999, '2024-03-05', '10:00:00', "
           "'marca del respaldo')");
  const QString nuevo = base_.Carpeta() + "/Backup.dat.nuevo";
  struct Caso {
    const char* que;
    bool alterar;
    ResultadoCompactar resultado;
  } casos[] = {{"la copia igual", false, ResultadoCompactar::Hecha},
               {"una letra de la copia cambiada", true, ResultadoCompactar::CopiaFallida}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    Escribir(Backup(), "copia de la vez anterior");
    const QByteArray antes = Antes();
    Compactacion::FijarFallaDePrueba([&](PasoCompactar p) {
      if (p != PasoCompactar::Comprobacion || !caso.alterar) return;
      QFile f(nuevo);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      const qint64 donde = f.readAll().indexOf("marca del respaldo");
      ASSERT_GE(donde, 0);
      f.seek(donde);
      f.write("M");
    });
    ComprobacionesVistas vistas;
    const Compactacion::Informe c = Compactar();
    Compactacion::FijarFallaDePrueba(nullptr);
    EXPECT_EQ(c.resultado, caso.resultado) << c.motivo.toStdString();
    EXPECT_EQ(Bytes(base_.RutaBd()), antes);
    EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
    if (!caso.alterar) {
      EXPECT_EQ(vistas.Archivos(), QStringList{"data.mdb"});
      EXPECT_EQ(Bytes(Backup()), antes);
      EXPECT_EQ(Leer(Backup(), "SELECT descrip FROM tblLogs WHERE orden = 99999"), "marca del respaldo");
    } else {
      EXPECT_TRUE(c.motivo.contains("no es igual")) << c.motivo.toStdString();
      EXPECT_EQ(Bytes(Backup()), QByteArray("copia de la vez anterior"));
    }
  }
}

// A failure before the file's own check passed says nothing of the file;
// one after it is the copy's.
TEST_F(Respaldo, UnaFallaEnCadaPasoDejaTodoComoEstaba) {
  const QByteArray antes = Antes();
  struct Caso {
    PasoCompactar paso;
    ResultadoCompactar resultado;
  } casos[] = {{PasoCompactar::Copia, ResultadoCompactar::SinCopia},
               {PasoCompactar::Comprobacion, ResultadoCompactar::SinCopia},
               {PasoCompactar::Rotacion, ResultadoCompactar::CopiaFallida}};
  for (const auto& [paso, resultado] : casos) {
    SCOPED_TRACE(int(paso));
    Compactacion::FijarFallaDePrueba([&](PasoCompactar p) {
      if (p == paso) throw std::runtime_error("falla de prueba");
    });
    const Compactacion::Informe c = Compactar();
    EXPECT_EQ(c.resultado, resultado);
    EXPECT_TRUE(c.motivo.contains("falla de prueba"));
    EXPECT_EQ(Bytes(base_.RutaBd()), antes);
    EXPECT_EQ(Bytes(Backup()), QByteArray("copia de la vez anterior"));
    EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
  }
}

TEST_F(Compactada, UnaFallaEnCadaPasoDejaUnaBaseQueAbre) {
  struct Caso {
    PasoCompactar paso;
    ResultadoCompactar resultado;
    bool yaCompactada;
  } casos[] = {{PasoCompactar::Copia, ResultadoCompactar::Fallida, false},
               {PasoCompactar::Comprobacion, ResultadoCompactar::Fallida, false},
               // The copy and the file passed their check: what fails is the
               // backup's.
               {PasoCompactar::Respaldo, ResultadoCompactar::CopiaFallida, false},
               {PasoCompactar::Reemplazo, ResultadoCompactar::CopiaFallida, false},
               {PasoCompactar::Rotacion, ResultadoCompactar::SinRespaldo, true}};
  const QString backupNuevo = base_.Carpeta() + "/Backup.dat.nuevo";
  for (const Caso& caso : casos) {
    SCOPED_TRACE(int(caso.paso));
    const QByteArray antes = Antes();
    const QByteArray backupAntes = Bytes(Backup());
    Compactacion::FijarFallaDePrueba([&](PasoCompactar p) {
      if (p == caso.paso) throw std::runtime_error("falla de prueba");
    });
    const Compactacion::Informe c = Compactar();
    // Once the compacted copy took data.mdb's place, what failed is the
    // backup, and the file as it was is kept under its working name.
    EXPECT_EQ(c.resultado, caso.resultado);
    EXPECT_TRUE(c.motivo.contains("falla de prueba"));
    // The backup is never touched by a compaction that did not end.
    EXPECT_EQ(Bytes(Backup()), backupAntes);
    if (caso.yaCompactada) {
      EXPECT_LT(QFileInfo(base_.RutaBd()).size(), antes.size());
      EXPECT_EQ(Bytes(backupNuevo), antes);
      QFile::remove(backupNuevo);
    } else {
      EXPECT_EQ(Bytes(base_.RutaBd()), antes);
    }
    EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
    EXPECT_EQ(FilasAlAbrir(base_.RutaBd()), 2000);
    Compactacion::FijarFallaDePrueba(nullptr);
    bd::conexion::Abrir(base_.RutaBd());
  }
}

// The compacted copy and the file are checked side by side: the copy failing
// while the file passes is the copy's failure, the file failing says the
// database is damaged. Neither replaces anything.
TEST_F(Compactada, UnaCopiaDanadaNoReemplazaNada) {
  const QString temporal = base_.Carpeta() + "/" + Compactacion::NombreTemporal(kAhora);
  struct Caso {
    QString danada;
    ResultadoCompactar resultado;
    QString motivo;
  } casos[] = {
      {temporal, ResultadoCompactar::CopiaFallida, "la copia " + temporal + " no pasó la comprobación completa: "},
      // Its rows, in the first half of the file (the second holds
      // the pages the deleted rows freed).
      {base_.RutaBd(), ResultadoCompactar::Danada,
       "la base " + base_.RutaBd() + " no pasó la comprobación completa: "}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.danada.toStdString());
    const QByteArray antes = Antes();
    QByteArray alComprobar;
    Compactacion::FijarFallaDePrueba([&](PasoCompactar p) {
      if (p != PasoCompactar::Comprobacion) return;
      Danar(caso.danada, caso.danada == temporal ? 0.5 : 0.25, 8192);
      alComprobar = Bytes(base_.RutaBd());
    });
    const Compactacion::Informe c = Compactar();
    Compactacion::FijarFallaDePrueba(nullptr);
    EXPECT_EQ(c.resultado, caso.resultado) << c.motivo.toStdString();
    EXPECT_TRUE(c.motivo.startsWith(caso.motivo)) << c.motivo.toStdString();
    EXPECT_EQ(Bytes(base_.RutaBd()), alComprobar);
    if (caso.resultado == ResultadoCompactar::CopiaFallida) {
      EXPECT_EQ(alComprobar, antes);
      EXPECT_EQ(Leer(base_.RutaBd(), "PRAGMA integrity_check"), "ok");
    }
    EXPECT_EQ(Bytes(Backup()), QByteArray("copia de la vez anterior"));
    EXPECT_FALSE(QFile::exists(temporal));
    EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
  }
}

// A disk that fills while the backup is copied (its writes refused past a
// bound, as a full disk refuses them) is told as the room measured before the
// copy: what the backup lacks, counted from the room the copy had, the
// disk's own room being more. A compacted copy that finds no room gives way
// to the backup alone, which finds none either; a compacted copy that fits,
// where the file as it was must be copied beside the backup (no second name
// of it can be made there, as on another disk), fails as that copy. Nothing
// is left beside the backup; data.mdb and the backup, or its absence, as they
// were.
TEST_F(Compactada, UnDiscoQueSeLlenaDuranteLaCopiaSeDiceSinLugar) {
  Ejecutar(base_, "VACUUM");
  const qint64 compactada = Antes().size();
  struct Caso {
    bool compactar;
    bool anterior;
    bool otroNombre;  // the file as it was cannot take a second name beside the backup
  } casos[] = {
      {false, true, false}, {false, false, false}, {true, true, false}, {true, false, false}, {true, false, true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.compactar ? "compactando" : "sin compactar") +
                 (caso.anterior ? ", con respaldo anterior" : ", sin respaldo anterior") +
                 (caso.otroNombre ? ", copiando la base de antes" : ""));
    if (caso.compactar) Huecos(base_);
    QFile::remove(Backup());
    if (caso.anterior) Escribir(Backup(), "copia de la vez anterior");
    const QByteArray antes = Antes();
    // Half of what any copy of the file needs, or room for the compacted copy
    // and not for the file as it was.
    const qint64 limite = caso.otroNombre ? compactada + (1 << 20) : compactada / 2 / 4096 * 4096;
    ASSERT_LT(limite, antes.size());
    Compactacion::FijarFallaDePrueba([&](PasoCompactar p) {
      if (caso.otroNombre && p == PasoCompactar::Respaldo) Escribir(Backup() + ".nuevo", "ocupa su nombre");
    });
    Compactacion::Informe c;
    {
      LimiteDeArchivos lleno(limite);
      c = Compactar();
    }
    Compactacion::FijarFallaDePrueba(nullptr);
    EXPECT_EQ(c.resultado, ResultadoCompactar::SinEspacio) << c.motivo.toStdString();
    EXPECT_EQ(c.compactada, caso.otroNombre);
    EXPECT_EQ(c.habiaRespaldo, caso.anterior);
    EXPECT_TRUE(c.motivo.startsWith("no se pudo copiar " + base_.RutaBd() + " en " + Backup() + ".nuevo: "))
        << c.motivo.toStdString();
    EXPECT_TRUE(c.motivo.endsWith(
        QString(" (la copia llegó a %1 de sus %2 bytes en %3)").arg(limite).arg(antes.size()).arg(base_.Carpeta())))
        << c.motivo.toStdString();
    const qint64 falta = antes.size() + (1 << 20) - limite;
    EXPECT_EQ(c.faltan, falta);
    EXPECT_EQ(Bytes(base_.RutaBd()), antes);
    EXPECT_EQ(Leer(Backup()), caso.anterior ? QByteArray("copia de la vez anterior") : QByteArray("(no está)"));
    EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
  }
}

TEST_F(Compactada, SinLugarNoSeIntentaNada) {
  const QByteArray antes = Antes();
  const qint64 tam = antes.size();
  ArchivoBd::FijarEspacioLibreDePrueba([&](const QString&) { return tam; });
  const Compactacion::Informe c = Compactar();
  EXPECT_EQ(c.resultado, ResultadoCompactar::SinEspacio);
  EXPECT_EQ(Bytes(base_.RutaBd()), antes);
  EXPECT_EQ(Bytes(Backup()), QByteArray("copia de la vez anterior"));
  EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
}

TEST_F(Compactada, OtroProgramaConLaBaseAbiertaLaDejaComoEsta) {
  // Another program keeps pages it wrote in the database's log.
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open_v2(base_.RutaBd().toUtf8().constData(), &otro, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  bd::conexion::RegistrarFunciones(otro);
  ASSERT_EQ(sqlite3_exec(otro, "PRAGMA journal_mode=WAL; INSERT INTO tblLogs (orden, descrip) VALUES (99999, 'otro')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const Compactacion::Informe c = Compactar();
  EXPECT_EQ(c.resultado, ResultadoCompactar::Fallida);
  EXPECT_EQ(Bytes(Backup()), QByteArray("copia de la vez anterior"));
  sqlite3_close(otro);
  EXPECT_EQ(FilasAlAbrir(base_.RutaBd()), 2001);
}

// The shutdown's file work killed at random moments, a compaction every other
// time: after each kill data.mdb opens sound with every row, and Backup.dat,
// when there is one, is a whole sound database with every row too.
TEST(CompactacionMatada, NiLaBaseNiElRespaldoQuedanAMedias) {
  BaseDatosPrueba base;
  Ejecutar(base, kLineasLargas);
  bd::CerrarTodas();
  const QString carpeta = base.Carpeta();
  const QString rutaBd = base.RutaBd(), backup = carpeta + "/Backup.dat";
  const auto correr = [&](int matarTrasUs) {
    QProcess hijo;
    hijo.start(QStringLiteral(TREMALO_COMPACTAR_HIJO), {carpeta});
    EXPECT_TRUE(hijo.waitForReadyRead(20000));
    QElapsedTimer reloj;
    reloj.start();
    if (matarTrasUs >= 0) {
      QThread::usleep(matarTrasUs);
      hijo.kill();
    }
    hijo.waitForFinished(60000);
    return std::make_pair(hijo.exitStatus() == QProcess::NormalExit ? hijo.exitCode() : -1,
                          reloj.nsecsElapsed() / 1000);
  };
  // How long the work takes, compacting and not, to spread the kills over it.
  Huecos(base);
  const auto [r1, conCompactar] = correr(-1);
  ASSERT_EQ(r1, 0);
  const auto [r2, sinCompactar] = correr(-1);
  ASSERT_EQ(r2, 0);

  QRandomGenerator azar(20261213);
  int cortados = 0;
  for (int vuelta = 0; vuelta < 40 && !::testing::Test::HasFailure(); ++vuelta) {
    const bool compactar = vuelta % 2 == 0;
    if (compactar) Huecos(base);
    const qint64 duracion = compactar ? conCompactar : sinCompactar;
    correr(int(azar.bounded(duracion + 1)));
    if (!QDir(carpeta).entryList({"Temporal_*", "*.nuevo"}, QDir::Files).isEmpty()) ++cortados;
    EXPECT_EQ(Leer(rutaBd, "PRAGMA integrity_check"), "ok") << vuelta;
    EXPECT_EQ(Leer(rutaBd, "SELECT COUNT(*) FROM tblLogs"), "4000") << vuelta;
    EXPECT_EQ(Leer(backup, "PRAGMA integrity_check"), "ok") << vuelta;
    EXPECT_EQ(Leer(backup, "SELECT COUNT(*) FROM tblLogs"), "4000") << vuelta;
  }
  // The kills fell in the middle of the work, not only before or after it.
  EXPECT_GE(cortados, 8);
  // The next shutdown clears what a kill left.
  EXPECT_EQ(correr(-1).first, 0);
  EXPECT_EQ(Sobrantes(carpeta), QStringList());
}

}  // namespace
