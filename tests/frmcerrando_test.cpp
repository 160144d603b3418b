// The shutdown on a temporary program folder: the working files gone and
// PHS.ini kept, the log line, every handle closed, Backup.dat equal to the
// database before compaction, no copy left, the bar growing per window and
// every window unloaded; frame 130 after a failed compaction and the end on
// its answer, 110 for a base that failed its own check, 111, 112 and 133 for
// a failed backup or copy, each saying a backup is kept only where there was
// one; no room for the backup, before the copy or while it is written, said
// (129) before the end; the data folder moved, what the move has to say in
// the catalogue over the closing screen (the plain box after the backup's
// notice) and the end on its answer; the weekly whole check during the day
// (stopped by a shutdown; what it finds said, and the next shutdown keeping
// the old backup), and at "Salir", named, only when the day's could not pass;
// a login answered while it runs on a one-processor machine; a check stopped
// by "Salir" taken up where it stopped, by the next check and by the
// shutdown's own (each table checked once); the window stack's failed freeze
// ending here once.
#include "core/frmcerrando.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "core/archivobd.h"
#include "core/bitacora_pantalla.h"
#include "core/compactacion.h"
#include "core/compactacion_pantalla.h"
#include "core/comprobacion_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/funccarga.h"
#include "core/funcserver.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/inicio.h"
#include "core/mudanza.h"
#include "core/sesion.h"
#include "core/sesion_pantalla.h"
#include "platform/ansi.h"
#include "platform/bd.h"
#include "platform/fin.h"
#include "platform/rutas.h"
#include "tests/support/archivos_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/compuerta.h"
#include "tests/support/espera.h"
#include "tests/support/limite_archivos.h"
#include "tests/support/recortes.h"
#include "tests/support/ventana_demo.h"

namespace {

// A message's text as the desk reads it: without the breaks of no width a
// long folder path was given to wrap.
QString TextoLeido(const QLabel* l) { return l ? l->text().remove(QChar(0x200B)) : QString(); }

// The engine's own whole check of a file, with the program's text order.
QString IntegrityCheck(const QString& ruta) { return FilasDelArchivo(ruta, "PRAGMA integrity_check").join(""); }

// The day's whole check held at a gate part-way: each part that passes is
// noted, and the thread that passed it waits there until the check is
// stopped (what "Salir" does first) or the test opens the gate. A check
// stopped there has passed exactly the parts noted.
class ComprobacionRetenida {
 public:
  ComprobacionRetenida() {
    Comprobacion::FijarAlPasarDePrueba([e = estado_](bd::respaldo::Seguimiento& s, const QString& parte) {
      std::unique_lock<std::mutex> l(e->m);
      e->pasadas << parte;
      // The stop is a flag, not a notice: the gate looks at it every moment.
      while (!e->abierta && !s.cancelar) e->cv.wait_for(l, std::chrono::milliseconds(1));
    });
  }
  ~ComprobacionRetenida() {
    Abrir();
    Comprobacion::FijarAlPasarDePrueba(nullptr);
  }
  ComprobacionRetenida(const ComprobacionRetenida&) = delete;
  ComprobacionRetenida& operator=(const ComprobacionRetenida&) = delete;
  void Abrir() {
    {
      std::lock_guard<std::mutex> l(estado_->m);
      estado_->abierta = true;
    }
    estado_->cv.notify_all();
  }
  QStringList Pasadas() const {
    std::lock_guard<std::mutex> l(estado_->m);
    return estado_->pasadas;
  }
  // Some table passed, not only the file's pages (which a copy's check
  // always reads again).
  bool PasoUnaTabla() const {
    const QStringList p = Pasadas();
    return p.size() > p.count(QString::fromLatin1(bd::respaldo::kPartePaginas));
  }

 private:
  struct Estado {
    mutable std::mutex m;
    std::condition_variable cv;
    bool abierta = false;
    QStringList pasadas;
  };
  std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
};

// A working window that takes a picture of the closing screen as it goes.
class Fotografiada : public VentanaDemo {
 public:
  Fotografiada() : VentanaDemo(QStringLiteral("frmCli"), QStringLiteral("8"), 6000, 4200, true) {}
  static inline QString nombreFoto;

 protected:
  void AlDescargar() override {
    if (!nombreFoto.isEmpty()) GuardarCaptura(&plataforma::Pantalla::Instancia(), nombreFoto);
  }
};

class Cierre : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    plataforma::MensajesMostrados().clear();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    for (const QString& a : frmCerrando::ArchivosDeTrabajo()) Crear(a);
    Crear("\\PHS.ini");
    Crear("\\fondo.bmp");
    frmCerrando::FijarRestaurarLocale([this] { pasos_ << "locale"; });
    frmCerrando::FijarDetenerReloj([this] { pasos_ << "reloj"; });
    // What the database is when the compaction starts (every handle closed).
    Compactacion::FijarFallaDePrueba([this](Compactacion::PasoCompactar p) {
      if (p == Compactacion::PasoCompactar::Copia) antes_ = Bytes(base_.RutaBd());
    });
  }
  void TearDown() override {
    Compactacion::FijarFallaDePrueba(nullptr);
    ArchivoBd::FijarEspacioLibreDePrueba(nullptr);
    frmCerrando::FijarRestaurarLocale(nullptr);
    frmCerrando::FijarDetenerReloj(nullptr);
    Fotografiada::nombreFoto.clear();
    frmMsgBox::OlvidarRegistros();
    LimpiarVentanas();
  }
  void Crear(const QString& archivo) {
    QFile f(rutas::Nativa(CarpetaApp + archivo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  // Free pages enough for the shutdown to compact (most days it does not).
  void Huecos() {
    bd::conexion::Asegurar();
    base_.Ejecutar(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
        "INSERT INTO tblLogs (orden, fecha, hora, descrip) "
        "SELECT i + 10000, '2024-03-01', '10:00:00', printf('%.600c', 'x') FROM n");
    base_.Ejecutar("DELETE FROM tblLogs WHERE orden > 10000");
  }
  bool Existe(const QString& archivo) const { return QFile::exists(rutas::Nativa(CarpetaApp + archivo)); }
  // The event log as the next start reads it.
  QStringList Log(const QString& carpeta) {
    bd::CerrarTodas();
    EXPECT_TRUE(bd::conexion::Abrir(carpeta + "/data.mdb"));
    bd::Bd b("prueba");
    bd::Uso uso(b);
    const bd::Recordset rs = b.OpenRecordset("SELECT descrip FROM tblLogs ORDER BY orden");
    QStringList r;
    for (int f = 0; f < rs.RecordCount(); ++f) r << rs.ValorEn(f, 0).Texto();
    bd::CerrarTodas();
    return r;
  }
  QStringList Sobrantes(const QString& carpeta) const {
    return QDir(carpeta).entryList({"Temporal_*", "*.nuevo", "*-wal", "*-shm"}, QDir::Files | QDir::Hidden);
  }

  BaseDatosPrueba base_;
  QStringList pasos_;
  QByteArray antes_;
};

TEST_F(Cierre, CerrarAPDejaTodoEnOrdenYTerminaElPrograma) {
  frmCerrando& c = plataforma::Ventana<frmCerrando>();
  FuncServer::FijarPuerto(0);
  FuncServer::IniciarEscucha();
  // Three windows loaded when the end begins: the main window, the closing
  // window and the message catalogue (its compaction notice).
  EXPECT_THROW(c.CerrarAP(), plataforma::FinDelPrograma);

  for (const QString& a : frmCerrando::ArchivosDeTrabajo()) EXPECT_FALSE(Existe(a)) << a.toStdString();
  EXPECT_TRUE(Existe("\\PHS.ini"));
  EXPECT_FALSE(Existe("\\fondo.bmp"));
  ASSERT_FALSE(antes_.isEmpty());
  EXPECT_EQ(Bytes(base_.Carpeta() + "/Backup.dat"), antes_);
  EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
  EXPECT_FALSE(bd::conexion::Abierta());
  EXPECT_EQ(IntegrityCheck(base_.RutaBd()), "ok");
  EXPECT_EQ(IntegrityCheck(base_.Carpeta() + "/Backup.dat"), "ok");
  const QStringList log = Log(base_.Carpeta());
  ASSERT_FALSE(log.isEmpty());
  EXPECT_TRUE(QRegularExpression("^Cierre del sistema: \\d\\d:\\d\\d:\\d\\d$").match(log.last()).hasMatch())
      << log.last().toStdString();

  EXPECT_EQ(pasos_, (QStringList{"locale", "reloj"}));
  EXPECT_FALSE(FuncServer::Escuchando());
  EXPECT_EQ(NoDescargar, 0);
  // 8950 / 3 = 2983.33: three steps of 2983, the closing window's own turn
  // included, though it is never unloaded.
  EXPECT_DOUBLE_EQ(c.AnchoBarra(), 15 + 3 * 2983);
  const auto cargadas = plataforma::Cargadas();
  ASSERT_EQ(cargadas.size(), 1u);
  EXPECT_EQ(cargadas[0]->Name(), "frmCerrando");
  EXPECT_TRUE(c.isVisible());
}

TEST_F(Cierre, ConCuatroVentanasElPasoRedondeaAlPar) {
  frmCerrando& c = plataforma::Ventana<frmCerrando>();
  plataforma::Ventana<Fotografiada>();
  Fotografiada::nombreFoto = "cerrando_1024";
  // 8950 / 4 = 2237.5, taken as 2238.
  EXPECT_THROW(c.CerrarAP(), plataforma::FinDelPrograma);
  EXPECT_DOUBLE_EQ(c.AnchoBarra(), 15 + 4 * 2238);
  EXPECT_LE(c.Picture2->geometry().right(), c.Picture1->width());
}

// A compaction that fails before anything was checked: the desk is told the
// backup could not be made (no backup said kept: there was none), and its
// answer ends the program.
TEST_F(Cierre, UnaCompactacionFallidaLoDiceYSuRespuestaTermina) {
  frmCerrando& c = plataforma::Ventana<frmCerrando>();
  Huecos();
  Compactacion::FijarFallaDePrueba([](Compactacion::PasoCompactar p) {
    if (p == Compactacion::PasoCompactar::Copia) throw std::runtime_error("falla de prueba");
  });
  const QByteArray original = (bd::CerrarTodas(), Bytes(base_.RutaBd()));
  c.CerrarAP();  // returns: the shutdown waits for the answer

  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  EXPECT_EQ(PilaForms.back()->Name(), "frmMsgBox");
  EXPECT_EQ(m.FrameAct, Compactacion::kFrameRespaldoNoRealizado);
  EXPECT_EQ(m.TextoFrame(Compactacion::kFrameRespaldoNoRealizado)->text(),
            "No se pudo hacer la copia de seguridad (Backup.dat). Vuelva a salir; si vuelve a pasar, avise al servicio "
            "técnico.");
  EXPECT_TRUE(Existe("\\fondo.bmp"));  // kept after a failed compaction
  for (const QString& a : frmCerrando::ArchivosDeTrabajo()) EXPECT_FALSE(Existe(a));
  EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
  EXPECT_FALSE(QFile::exists(base_.Carpeta() + "/Backup.dat"));
  EXPECT_TRUE(pasos_.isEmpty());
  Asentar();
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "cierre_130_1024");
  EXPECT_THROW(m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar), plataforma::FinDelPrograma);
  EXPECT_EQ(pasos_, (QStringList{"locale", "reloj"}));
  EXPECT_EQ(plataforma::Cargadas().size(), 1u);
  // The database opens at the next start, with the log line.
  EXPECT_TRUE(Log(base_.Carpeta()).last().startsWith("Cierre del sistema: "));
}

// What the desk reads when the backup could not be made says what failed,
// and says a backup is kept only where there was one before. The database
// is said damaged only when its own check failed; a copy that failed its
// check or is not the file, or could not take the backup's place, the
// database having passed its own check, is said as the copy's failure, the
// database sound and as it was, and the error log names the copy and what its
// check found. Each text is read whole in its frame.
TEST_F(Cierre, UnaBaseDanadaOUnRespaldoQueFallaSeDicenComoSon) {
  using Compactacion::PasoCompactar;
  const QString carpeta = base_.Carpeta();
  const QString errores = carpeta + "/Errores.log";
  const QString archivoErrores = plataforma::ArchivoErrores();
  plataforma::FijarArchivoErrores(errores);
  const QString kDanada =
      "La Base de Datos está dañada: no se compactó ni se tocó la copia de seguridad (Backup.dat), que se conserva. "
      "Avise al servicio técnico.";
  const QString kDanadaPrimera =
      "La Base de Datos está dañada: no se compactó ni se hizo la copia de seguridad (Backup.dat). Avise al servicio "
      "técnico.";
  const QString kCopiaFallida =
      "No se pudo hacer la copia de seguridad (Backup.dat): se conserva la anterior. La Base de Datos está bien y "
      "quedó como estaba. Vuelva a salir; si vuelve a pasar, haga revisar el disco.";
  const QString kCopiaFallidaPrimera =
      "No se pudo hacer la copia de seguridad (Backup.dat), pero la Base de Datos está bien y quedó como estaba. "
      "Vuelva a salir; si vuelve a pasar, haga revisar el disco.";
  const QString kNoGuardada =
      "No se pudo guardar la copia de seguridad (Backup.dat): se conserva la anterior y la Base de Datos quedó como "
      "estaba. Avise al servicio técnico.";
  const QString kNoGuardadaPrimera =
      "No se pudo guardar la copia de seguridad (Backup.dat) y la Base de Datos quedó como estaba. Avise al servicio "
      "técnico.";
  const QString kNoHecha =
      "No se pudo hacer la copia de seguridad (Backup.dat): se conserva la anterior. Vuelva a salir; si vuelve a "
      "pasar, avise al servicio técnico.";
  const QString kNoHechaPrimera =
      "No se pudo hacer la copia de seguridad (Backup.dat). Vuelva a salir; si vuelve a pasar, avise al servicio "
      "técnico.";
  const QString kTrasCompactar =
      "Se compactó la Base de Datos, pero no se pudo guardar la copia de seguridad (Backup.dat). La base anterior "
      "quedó como Backup.dat.nuevo. Avise al servicio técnico.";
  enum class Falla {
    RespaldoImposible,  // a folder where the backup goes
    CopiaImposible,     // a folder where the copy is made
    AlCopiar,           // the compaction's first step, before anything is checked
    CopiaMalFormada,    // bytes of the copy changed while it is written, as a failing disk would
    BaseDanada,         // pages of data.mdb itself
  };
  struct Caso {
    const char* que;
    Falla falla;
    bool compactar;
    bool anterior;  // a Backup.dat from before
    int frame;
    QString texto;
  } casos[] = {
      // data.mdb was compacted: the backup is what failed.
      {"respaldo imposible tras compactar", Falla::RespaldoImposible, true, false, kFrameRespaldoFallido,
       kTrasCompactar},
      // Nothing to compact: the copy checked, but it cannot take its name.
      {"respaldo imposible", Falla::RespaldoImposible, false, false, Compactacion::kFrameCopiaFallida,
       kCopiaFallidaPrimera},
      {"copia imposible", Falla::CopiaImposible, false, true, kFrameRespaldoNoHecho, kNoGuardada},
      {"copia imposible", Falla::CopiaImposible, false, false, kFrameRespaldoNoHecho, kNoGuardadaPrimera},
      {"compactación fallida", Falla::AlCopiar, true, true, Compactacion::kFrameRespaldoNoRealizado, kNoHecha},
      {"compactación fallida", Falla::AlCopiar, true, false, Compactacion::kFrameRespaldoNoRealizado, kNoHechaPrimera},
      {"copia distinta y mal formada", Falla::CopiaMalFormada, false, true, Compactacion::kFrameCopiaFallida,
       kCopiaFallida},
      {"copia distinta y mal formada", Falla::CopiaMalFormada, false, false, Compactacion::kFrameCopiaFallida,
       kCopiaFallidaPrimera},
      {"copia compactada mal formada", Falla::CopiaMalFormada, true, true, Compactacion::kFrameCopiaFallida,
       kCopiaFallida},
      {"copia compactada mal formada", Falla::CopiaMalFormada, true, false, Compactacion::kFrameCopiaFallida,
       kCopiaFallidaPrimera},
      {"base dañada", Falla::BaseDanada, false, true, kFrameBaseDanada, kDanada},
      {"base dañada", Falla::BaseDanada, false, false, kFrameBaseDanada, kDanadaPrimera},
      {"base dañada al compactar", Falla::BaseDanada, true, true, kFrameBaseDanada, kDanada},
      {"base dañada al compactar", Falla::BaseDanada, true, false, kFrameBaseDanada, kDanadaPrimera},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.que) + (c.anterior ? ", con respaldo anterior" : ", sin respaldo anterior"));
    if (c.compactar) {
      Huecos();
    } else {
      // A compaction that failed before left its free pages.
      bd::conexion::Asegurar();
      base_.Ejecutar("VACUUM");
    }
    if (c.falla == Falla::RespaldoImposible) {
      ASSERT_TRUE(QDir(carpeta).mkdir("Backup.dat"));
    }
    if (c.falla == Falla::CopiaImposible) {
      ASSERT_TRUE(QDir(carpeta).mkpath("Backup.dat.nuevo/ocupado"));
    }
    if (c.anterior) Escribir(carpeta + "/Backup.dat", "copia de la vez anterior");
    QByteArray alFallar;  // data.mdb as the failure left it
    Compactacion::FijarFallaDePrueba([&](PasoCompactar p) {
      if (p == PasoCompactar::Copia) antes_ = alFallar = Bytes(base_.RutaBd());
      if (c.falla == Falla::AlCopiar && p == PasoCompactar::Copia) throw std::runtime_error("falla de prueba");
      if (p != (c.falla == Falla::BaseDanada && !c.compactar ? PasoCompactar::Copia : PasoCompactar::Comprobacion))
        return;
      if (c.falla == Falla::CopiaMalFormada) {
        // 4 KiB near its end, the last page but one.
        for (const QString& n : QDir(carpeta).entryList({"Temporal_*.mdb", "Backup.dat.nuevo"}, QDir::Files)) {
          QFile f(carpeta + "/" + n);
          ASSERT_TRUE(f.open(QIODevice::ReadWrite));
          f.seek(f.size() - 2 * 4096);
          f.write(QByteArray(4096, '\xA5'));
        }
      }
      if (c.falla == Falla::BaseDanada) {
        // The pages of a table and its key.
        QFile f(base_.RutaBd());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(4096);
        f.write(QByteArray(8192, '\xA5'));
        f.close();
        alFallar = Bytes(base_.RutaBd());
      }
    });
    plataforma::Ventana<frmCerrando>().CerrarAP();
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    EXPECT_EQ(m.FrameAct, c.frame);
    ASSERT_NE(m.TextoFrame(c.frame), nullptr);
    EXPECT_EQ(m.TextoFrame(c.frame)->text(), c.texto);
    Asentar();
    EXPECT_EQ(recortes::Recortados(&m), QStringList());
    const QString log = QString::fromUtf8(Bytes(errores));
    if (c.frame == kFrameRespaldoFallido) {
      EXPECT_EQ(Bytes(carpeta + "/Backup.dat.nuevo"), antes_);
      EXPECT_EQ(Sobrantes(carpeta), QStringList{"Backup.dat.nuevo"});
    } else {
      EXPECT_EQ(Bytes(base_.RutaBd()), alFallar);  // nothing touched
      EXPECT_FALSE(QFileInfo(carpeta + "/Backup.dat.nuevo").isFile());
      EXPECT_EQ(Sobrantes(carpeta), QStringList());
    }
    if (c.anterior) {
      EXPECT_EQ(Bytes(carpeta + "/Backup.dat"), "copia de la vez anterior");
    }
    if (c.falla == Falla::CopiaMalFormada) {
      // data.mdb sound; the log names the copy, and what its check found.
      EXPECT_EQ(IntegrityCheck(base_.RutaBd()), "ok");
      EXPECT_TRUE(log.contains("la copia " + carpeta +
                               (c.compactar ? "/Temporal_" : "/Backup.dat.nuevo no es igual a la base desde el byte ")))
          << log.toStdString();
      EXPECT_TRUE(QRegularExpression(" no pasó la comprobación completa: \\S").match(log).hasMatch())
          << log.toStdString();
    }
    if (c.falla == Falla::BaseDanada) {
      EXPECT_TRUE(log.contains("la base " + base_.RutaBd() + " no pasó la comprobación completa: "))
          << log.toStdString();
    }
    EXPECT_THROW(m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar), plataforma::FinDelPrograma);
    // Ready for the next case, with data.mdb whole again.
    CierreEnCurso = 0;
    Compactacion::FijarFallaDePrueba(nullptr);
    bd::CerrarTodas();
    if (c.falla == Falla::BaseDanada) Escribir(base_.RutaBd(), antes_);
    QDir(carpeta + "/Backup.dat").removeRecursively();
    QDir(carpeta + "/Backup.dat.nuevo").removeRecursively();
    QFile::remove(carpeta + "/Backup.dat");
    QFile::remove(carpeta + "/Backup.dat.nuevo");
    QFile::remove(errores);
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  }
  plataforma::FijarArchivoErrores(archivoErrores);
}

// No room for the backup, found before the copy, or while it is written (its
// writes refused past a bound, as a disk that fills refuses them): the desk
// is told so before the end, with how much to free, and a backup is said
// kept only where there was one; nothing is left beside it, data.mdb as it
// was, and the answer ends the program.
TEST_F(Cierre, SinLugarSeOmiteConUnaLineaYSeDiceAntesDeTerminar) {
  const QString backup = base_.Carpeta() + "/Backup.dat";
  struct Caso {
    bool alCopiar;
    bool anterior;
  } casos[] = {{false, true}, {false, false}, {true, true}, {true, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.alCopiar ? "al copiar" : "antes de copiar") +
                 (c.anterior ? ", con respaldo anterior" : ", sin respaldo anterior"));
    if (c.anterior) Escribir(backup, "copia de la vez anterior");
    std::unique_ptr<LimiteDeArchivos> lleno;
    qint64 limite = 0;
    Compactacion::FijarFallaDePrueba([&](Compactacion::PasoCompactar p) {
      if (p != Compactacion::PasoCompactar::Copia) return;
      antes_ = Bytes(base_.RutaBd());
      limite = antes_.size() / 2 / 4096 * 4096;
      lleno = std::make_unique<LimiteDeArchivos>(limite);
    });
    // The shutdown measures the room again once the copy failed: the bound
    // goes then, so its line in the event log is written.
    ArchivoBd::FijarEspacioLibreDePrueba([&](const QString&) {
      lleno.reset();
      return c.alCopiar ? qint64(1) << 40 : qint64(4096);
    });
    frmCerrando& cerrando = plataforma::Ventana<frmCerrando>();
    cerrando.CerrarAP();  // returns: the shutdown waits for the answer
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    EXPECT_EQ(PilaForms.back()->Name(), "frmMsgBox");
    ASSERT_EQ(m.FrameAct, Compactacion::kFrameSinLugarRespaldo);
    // The backup needs the file's size and a megabyte to spare; the copy had
    // the bound's bytes, or 4096 bytes are free.
    const qint64 tam = c.alCopiar ? antes_.size() : QFileInfo(base_.RutaBd()).size();
    const qint64 faltan = tam + (1 << 20) - (c.alCopiar ? limite : 4096);
    const QString megas = QString::number((faltan + (1 << 20) - 1) >> 20);
    EXPECT_EQ(
        m.TextoFrame(Compactacion::kFrameSinLugarRespaldo)->text(),
        (c.anterior ? "No hay lugar en el disco para la copia de seguridad (Backup.dat): se conserva la anterior. "
                    : "No hay lugar en el disco para la copia de seguridad (Backup.dat). ") +
            QString("Libere al menos %1 MB en el disco del programa y vuelva a salir.").arg(megas));
    Asentar();
    EXPECT_EQ(recortes::Recortados(&m), QStringList());
    EXPECT_TRUE(pasos_.isEmpty());
    EXPECT_THROW(m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar), plataforma::FinDelPrograma);
    EXPECT_EQ(pasos_, (QStringList{"locale", "reloj"}));
    EXPECT_EQ(antes_.isEmpty(), !c.alCopiar);  // no copy was started before the room was measured short
    if (c.alCopiar) {
      EXPECT_EQ(Bytes(base_.RutaBd()).size(), antes_.size());
    }
    EXPECT_EQ(Leer(backup), c.anterior ? QByteArray("copia de la vez anterior") : QByteArray("(no está)"));
    EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
    const QStringList log = Log(base_.Carpeta());
    ASSERT_GE(log.size(), 2);
    EXPECT_TRUE(log[log.size() - 2].startsWith("Cierre del sistema: "));
    // The backup goes into the program folder: that is the folder the line names.
    EXPECT_EQ(log.last(), "Compactación omitida: no hay lugar en la carpeta del programa para la copia de seguridad.");
    // Ready for the next case.
    CierreEnCurso = 0;
    antes_.clear();
    pasos_.clear();
    Compactacion::FijarFallaDePrueba(nullptr);
    ArchivoBd::FijarEspacioLibreDePrueba(nullptr);
    QFile::remove(backup);
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  }
}

// The weekly whole check runs during the day, beside the desk's work: the
// event log says it began and how it ended, and the day it passed is kept,
// so "Salir" does not run it. A shutdown in the middle of one stops it first.
TEST_F(Cierre, LaComprobacionSemanalCorreDuranteElDia) {
  Comprobacion::ProgramarComprobacionSemanal(0);
  ASSERT_TRUE(EsperarHasta([] { return Comprobacion::ComprobacionDeFondoEnCurso(); }));
  // The desk goes on writing meanwhile.
  Bitacora::AgregarLog("trabajo del día");
  ASSERT_TRUE(EsperarHasta([] { return !Comprobacion::ComprobacionDeFondoEnCurso(); }));
  const QString hoy = QDate::currentDate().toString(Qt::ISODate);
  EXPECT_EQ(FilasDe("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'"), QStringList{hoy});
  const QStringList log = FilasDe("SELECT descrip FROM tblLogs ORDER BY orden");
  ASSERT_GE(log.size(), 3);
  EXPECT_EQ(log.mid(log.size() - 3),
            (QStringList{"Comprobación semanal de la Base de Datos: en curso; puede seguir trabajando.",
                         "trabajo del día", "Comprobación semanal de la Base de Datos: sin problemas."}));
  // Not due again the same day.
  Comprobacion::ProgramarComprobacionSemanal(0);
  Asentar();
  EXPECT_FALSE(Comprobacion::ComprobacionDeFondoEnCurso());

  // Due again, and "Salir" while it runs: it stops, and the backup is made.
  base_.Ejecutar("UPDATE tblConfig SET valorT = '' WHERE Ref = 'comprobacion'");
  Comprobacion::ProgramarComprobacionSemanal(0);
  ASSERT_TRUE(EsperarHasta([] { return Comprobacion::ComprobacionDeFondoEnCurso(); }));
  EXPECT_THROW(plataforma::Ventana<frmCerrando>().CerrarAP(), plataforma::FinDelPrograma);
  EXPECT_FALSE(Comprobacion::ComprobacionDeFondoEnCurso());
  EXPECT_EQ(Bytes(base_.Carpeta() + "/Backup.dat"), antes_);
  EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
}

// One processor, so the shared pool has one thread: the day's check, held
// before it reads a page, keeps none of it from a password check.
TEST_F(Cierre, LaComprobacionDelDiaNoRetieneLaClave) {
  PoolCompartidoDeUnHilo unHilo;
  CompuertaPrueba compuerta("Comprobacion");
  Comprobacion::ProgramarComprobacionSemanal(0);
  ASSERT_TRUE(compuerta.EsperarLlegadas(1));
  FuncSql::CargarConfigInicial();  // the administrator's password
  FuncSql::IniciarSesion("1234");
  ASSERT_TRUE(EsperarHasta([] { return !FuncSql::ComprobandoSesion(); }));
  EXPECT_EQ(SesionIniciada, 1);
  EXPECT_TRUE(Comprobacion::ComprobacionDeFondoEnCurso());
  compuerta.Abrir();
  ASSERT_TRUE(EsperarHasta([] { return !Comprobacion::ComprobacionDeFondoEnCurso(); }));
}

// What the day's check finds is said at once, and the next "Salir" checks
// the whole file itself: the damage stops the backup, and the previous one is
// kept (said so only where there is one).
TEST_F(Cierre, LoQueEncuentraLaComprobacionDelDiaSeDiceYElCierreNoLoCopia) {
  base_.Ejecutar(
      "CREATE TABLE tPrueba (a INTEGER, b INTEGER); CREATE INDEX ixPrueba ON tPrueba (a);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
      "INSERT INTO tPrueba SELECT i, 200 - i FROM n");
  // The index now says it holds another column than it does: a file the
  // quick check passes and the whole one does not.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(base_.RutaBd().toUtf8().constData(), &db), SQLITE_OK);
  bd::conexion::RegistrarFunciones(db);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE INDEX ixPrueba ON "
                         "tPrueba (b)' WHERE name = 'ixPrueba'; PRAGMA writable_schema = OFF;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  for (const bool anterior : {false, true}) {
    SCOPED_TRACE(anterior ? "con respaldo anterior" : "sin respaldo anterior");
    if (anterior) Escribir(base_.Carpeta() + "/Backup.dat", "copia de la vez anterior");
    Comprobacion::ProgramarComprobacionSemanal(0);
    ASSERT_TRUE(EsperarHasta([] { return Comprobacion::ComprobacionDeFondoEnCurso(); }));
    ASSERT_TRUE(EsperarHasta([] { return !Comprobacion::ComprobacionDeFondoEnCurso(); }));
    EXPECT_EQ(m.FrameAct, Comprobacion::kFrameComprobacionFallida);
    EXPECT_EQ(m.TextoFrame(Comprobacion::kFrameComprobacionFallida)->text(),
              anterior ? "La comprobación semanal encontró un problema en la Base de Datos. Puede seguir trabajando; "
                         "al salir se conservará la copia de seguridad anterior. Avise al servicio técnico."
                       : "La comprobación semanal encontró un problema en la Base de Datos. Puede seguir trabajando; "
                         "al salir no se hará la copia de seguridad. Avise al servicio técnico.");
    Asentar();
    EXPECT_EQ(recortes::Recortados(&m), QStringList());
    EXPECT_EQ(FilasDe("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'"), QStringList{""});
    m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
  }

  plataforma::Ventana<frmCerrando>().CerrarAP();  // returns: the damage is said
  EXPECT_EQ(m.FrameAct, kFrameBaseDanada);
  EXPECT_TRUE(
      m.TextoFrame(kFrameBaseDanada)->text().endsWith("(Backup.dat), que se conserva. Avise al servicio técnico."));
  EXPECT_EQ(Bytes(base_.Carpeta() + "/Backup.dat"), "copia de la vez anterior");
  EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
}

// A file the start found lacking a table it reads (edited or restored by
// hand) passes every check of the engine, yet is one the program cannot use:
// once the login panel said so, "Salir" neither compacts it nor makes it the
// backup copy, whether it would compact or not, also when the table is the
// settings the shutdown reads, and says why no copy was made (and that the
// one from before is kept, where there is one).
TEST_F(Cierre, UnaBaseSinUnaTablaDichaAlArrancarNoSeVuelveLaCopia) {
  struct Caso {
    const char* tabla;
    bool compactar;
    bool anterior;
  } casos[] = {{"tblEmpleados", false, true},
               {"tblEmpleados", true, true},
               {"tblConfig", false, true},
               {"tblEmpleados", false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tabla) + (c.compactar ? " compactando" : " sin compactar") +
                 (c.anterior ? ", con respaldo anterior" : ", sin respaldo anterior"));
    bd::conexion::Asegurar();  // the shutdown before closed it
    base_.Ejecutar(QStringLiteral("DROP TABLE IF EXISTS %1").arg(c.tabla));
    if (c.compactar) Huecos();
    QFile::remove(base_.Carpeta() + "/Backup.dat");
    if (c.anterior) Escribir(base_.Carpeta() + "/Backup.dat", "copia de la vez anterior");
    QString aviso;
    try {
      bd::Bd b("prueba");
      bd::Uso u(b);
      b.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(c.tabla));
    } catch (const std::exception& e) {
      aviso = FuncLang::AvisoDeInicio(e);  // what the login panel says
    }
    ASSERT_EQ(aviso, bd::MensajeBaseIncompleta(bd::conexion::Archivo(), true));

    // It returns, the shutdown stopped to say what happened.
    ASSERT_NO_THROW(plataforma::Ventana<frmCerrando>().CerrarAP());
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    ASSERT_EQ(m.FrameAct, Compactacion::kFrameBaseIncompletaAlSalir);
    EXPECT_EQ(m.TextoFrame(Compactacion::kFrameBaseIncompletaAlSalir)->text(),
              c.anterior ? "A la Base de Datos le falta una tabla: no se hizo la copia de seguridad (Backup.dat) y se "
                           "conserva la anterior. Avise al servicio técnico."
                         : "A la Base de Datos le falta una tabla: no se hizo la copia de seguridad (Backup.dat). "
                           "Avise al servicio técnico.");
    Asentar();
    EXPECT_EQ(recortes::Recortados(&m), QStringList());
    EXPECT_EQ(Leer(base_.Carpeta() + "/Backup.dat"),
              c.anterior ? QByteArray("copia de la vez anterior") : QByteArray("(no está)"));
    EXPECT_EQ(Sobrantes(base_.Carpeta()), QStringList());
    EXPECT_THROW(m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar), plataforma::FinDelPrograma);
    CierreEnCurso = 0;
  }
}

// A whole check the day could not finish for two weeks runs at "Salir",
// named and with how far it got.
TEST_F(Cierre, LaComprobacionQueNoPudoHacerseSeHaceAlSalirYSeNombra) {
  base_.Ejecutar(QStringLiteral("UPDATE tblConfig SET valorT = '%1' WHERE Ref = 'comprobacion'")
                     .arg(QDate::currentDate().addDays(-20).toString(Qt::ISODate)));
  EXPECT_THROW(plataforma::Ventana<frmCerrando>().CerrarAP(), plataforma::FinDelPrograma);
  const QString texto = plataforma::Ventana<frmMsgBox>().TextoFrame(Compactacion::kFrameComprobandoAlSalir)->text();
  EXPECT_TRUE(texto.startsWith("Comprobación completa de la Base de Datos y copia de seguridad: "))
      << texto.toStdString();
  EXPECT_EQ(Bytes(base_.Carpeta() + "/Backup.dat"), antes_);
  const QString hoy = QDate::currentDate().toString(Qt::ISODate);
  bd::CerrarTodas();
  ASSERT_TRUE(bd::conexion::Abrir(base_.RutaBd()));
  EXPECT_EQ(FilasDe("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'"), QStringList{hoy});
  bd::CerrarTodas();
}

// The day's check stopped by "Salir" keeps what passed; the next one checks
// only the rest, and the whole check counts from the day it began. The
// check is held here right after its first parts passed, and stopped there
// as "Salir" stops it.
TEST_F(Cierre, LaComprobacionParadaSigueDondeQuedo) {
  base_.Ejecutar("UPDATE tblConfig SET valorT = '' WHERE Ref = 'comprobacion'");
  const QString hoy = QDate::currentDate().toString(Qt::ISODate);
  QStringList primera, segunda;
  {
    ComprobacionRetenida retenida;
    Comprobacion::ProgramarComprobacionSemanal(0);
    ASSERT_TRUE(EsperarHasta([&] { return !retenida.Pasadas().isEmpty(); }));
    // Returns once the check has ended, what passed kept.
    Comprobacion::DetenerComprobacionDeFondo();
    EXPECT_FALSE(Comprobacion::ComprobacionDeFondoEnCurso());
    primera = retenida.Pasadas();
  }
  QStringList guardado = FilasDe("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacionparcial'").value(0).split('\n');
  ASSERT_FALSE(guardado.isEmpty());
  EXPECT_EQ(guardado.takeFirst(), hoy);
  guardado.sort();
  primera.sort();
  EXPECT_EQ(guardado, primera);
  // The day is not kept yet: the check is still due.
  EXPECT_EQ(FilasDe("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'"), QStringList{""});

  {
    ComprobacionRetenida libre;
    libre.Abrir();
    Comprobacion::ProgramarComprobacionSemanal(0);
    ASSERT_TRUE(EsperarHasta([] { return Comprobacion::ComprobacionDeFondoEnCurso(); }));
    ASSERT_TRUE(EsperarHasta([] { return !Comprobacion::ComprobacionDeFondoEnCurso(); }));
    segunda = libre.Pasadas();
  }
  QStringList tablas = FilasDe("SELECT name FROM sqlite_master WHERE type = 'table'");
  tablas << "*";
  QStringList todas = primera + segunda;
  tablas.sort();
  todas.sort();
  EXPECT_EQ(todas, tablas);  // each part once
  EXPECT_EQ(FilasDe("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'"), QStringList{hoy});
  EXPECT_TRUE(FilasDe("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacionparcial'").isEmpty());
}

// "Salir" in the middle of the day's check, on a day the shutdown must run
// the whole check itself (none passed for two weeks): the shutdown checks
// only the tables the day's had not passed, and counts the whole check from
// the day it began.
TEST_F(Cierre, SalirDuranteLaComprobacionDelDiaSoloComprobaraLoQueFalta) {
  const QDate hoy = QDate::currentDate();
  base_.Ejecutar(QStringLiteral("UPDATE tblConfig SET valorT = '%1' WHERE Ref = 'comprobacion'")
                     .arg(hoy.addDays(-20).toString(Qt::ISODate)));
  QStringList tablas = FilasDe("SELECT name FROM sqlite_master WHERE type = 'table'");
  ComprobacionesVistas vistas;
  ComprobacionRetenida retenida;
  Comprobacion::ProgramarComprobacionSemanal(0);
  ASSERT_TRUE(EsperarHasta([&] { return retenida.PasoUnaTabla(); }));
  EXPECT_THROW(plataforma::Ventana<frmCerrando>().CerrarAP(), plataforma::FinDelPrograma);

  QStringList delDia = retenida.Pasadas();
  delDia.removeAll(QString::fromLatin1(bd::respaldo::kPartePaginas));
  const QStringList alSalir = vistas.Tablas("data.mdb (solo el archivo)");
  ASSERT_FALSE(alSalir.isEmpty());  // the shutdown's whole check ran on the bytes it copied
  for (const QString& t : delDia) EXPECT_FALSE(alSalir.contains(t)) << t.toStdString() << " comprobada dos veces";
  QStringList todas = delDia + alSalir;
  tablas.sort();
  todas.sort();
  EXPECT_EQ(todas, tablas);  // each table once, the day's or the shutdown's
  EXPECT_EQ(Bytes(base_.Carpeta() + "/Backup.dat"), antes_);
  bd::CerrarTodas();
  ASSERT_TRUE(bd::conexion::Abrir(base_.RutaBd()));
  EXPECT_EQ(FilasDe("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'"), QStringList{hoy.toString(Qt::ISODate)});
  EXPECT_TRUE(FilasDe("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacionparcial'").isEmpty());
  bd::CerrarTodas();
}

// On the day "Salir" must run the whole check, it takes up what the day's
// checks passed before, and counts the whole check from the day it began.
TEST_F(Cierre, ElCierreSigueLaComprobacionDondeQuedo) {
  const QDate hoy = QDate::currentDate();
  base_.Ejecutar(QStringLiteral("UPDATE tblConfig SET valorT = '%1' WHERE Ref = 'comprobacion'")
                     .arg(hoy.addDays(-20).toString(Qt::ISODate)));
  QStringList pasadas = FilasDe("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  pasadas.removeAll("tblLogs");
  pasadas.prepend("*");
  base_.Ejecutar(QStringLiteral("INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('comprobacionparcial', 0, '%1')")
                     .arg((QStringList{hoy.addDays(-2).toString(Qt::ISODate)} + pasadas).join('\n')));
  EXPECT_THROW(plataforma::Ventana<frmCerrando>().CerrarAP(), plataforma::FinDelPrograma);
  EXPECT_EQ(Bytes(base_.Carpeta() + "/Backup.dat"), antes_);
  bd::CerrarTodas();
  ASSERT_TRUE(bd::conexion::Abrir(base_.RutaBd()));
  EXPECT_EQ(FilasDe("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'"),
            QStringList{hoy.addDays(-2).toString(Qt::ISODate)});
  EXPECT_TRUE(FilasDe("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacionparcial'").isEmpty());
  bd::CerrarTodas();
}

TEST_F(Cierre, LaCarpetaDeDatosSeMudaDespuesDeCompactar) {
  QTemporaryDir otra;
  frmCerrando& c = plataforma::Ventana<frmCerrando>();
  c.CambioPathBD = rutas::DePrograma(otra.path());
  EXPECT_THROW(c.CerrarAP(), plataforma::FinDelPrograma);
  EXPECT_FALSE(QFile::exists(base_.RutaBd()));
  EXPECT_EQ(ansi::LeerPrimeraLinea(base_.Carpeta() + "/QZ.ini"), c.CambioPathBD);
  EXPECT_EQ(CarpetaDatos, c.CambioPathBD);
  // The backup stays in the program folder.
  EXPECT_EQ(Bytes(base_.Carpeta() + "/Backup.dat"), antes_);
  EXPECT_TRUE(Log(otra.path()).last().startsWith("Cierre del sistema: "));
  EXPECT_TRUE(plataforma::MensajesMostrados().empty());
}

// A folder that held a database: the desk reads where it was set aside, in
// the catalogue over the closing screen, and until it has answered, the
// move's note says a start must tell it again; the answer ends the shutdown.
TEST_F(Cierre, LoQueLaMudanzaApartoSeDiceYSoloSuRespuestaLoDaPorLeido) {
  QTemporaryDir otra;
  Escribir(otra.path() + "/data.mdb", "otra base");
  frmCerrando& c = plataforma::Ventana<frmCerrando>();
  c.CambioPathBD = rutas::DePrograma(otra.path());
  c.CerrarAP();  // returns: the shutdown waits for the answer
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  EXPECT_EQ(PilaForms.back()->Name(), "frmMsgBox");
  ASSERT_EQ(m.FrameAct, kFrameMudanzaDatos);
  const QString texto = TextoLeido(m.TextoFrame(kFrameMudanzaDatos));
  EXPECT_TRUE(texto.contains("quedó aparte, en la carpeta \"Datos apartados ")) << texto.toStdString();
  EXPECT_EQ(Mudanza::AvisoPendiente(), texto);
  EXPECT_TRUE(plataforma::MensajesMostrados().empty());
  EXPECT_TRUE(pasos_.isEmpty());
  EXPECT_THROW(m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar), plataforma::FinDelPrograma);
  EXPECT_EQ(pasos_, (QStringList{"locale", "reloj"}));
  EXPECT_EQ(plataforma::Cargadas().size(), 1u);
  EXPECT_EQ(Mudanza::AvisoPendiente(), QString());
  EXPECT_FALSE(QFile::exists(base_.Carpeta() + "/" + Mudanza::kMarcaMudanza));
  EXPECT_EQ(CarpetaDatos, c.CambioPathBD);
}

// After the answer to the backup's notice the catalogue stays under the
// closing screen: the move's message is the plain box's, and the shutdown
// goes on once it is answered.
TEST_F(Cierre, TrasElAvisoDelRespaldoLaMudanzaSeDiceEnLaCajaSimple) {
  QTemporaryDir otra;
  Escribir(otra.path() + "/data.mdb", "otra base");
  frmCerrando& c = plataforma::Ventana<frmCerrando>();
  c.CambioPathBD = rutas::DePrograma(otra.path());
  Huecos();
  Compactacion::FijarFallaDePrueba([](Compactacion::PasoCompactar p) {
    if (p == Compactacion::PasoCompactar::Copia) throw std::runtime_error("falla de prueba");
  });
  c.CerrarAP();
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  ASSERT_EQ(m.FrameAct, Compactacion::kFrameRespaldoNoRealizado);
  QStringList mostrados, pendientes;
  plataforma::FijarManejadorMsgBox([&](const plataforma::Mensaje& msj) {
    mostrados << msj.texto;
    pendientes << Mudanza::AvisoPendiente();
  });
  EXPECT_THROW(m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar), plataforma::FinDelPrograma);
  plataforma::InstalarModoPrueba();
  ASSERT_EQ(mostrados.size(), 1);
  EXPECT_TRUE(mostrados[0].contains("quedó aparte, en la carpeta \"Datos apartados ")) << mostrados[0].toStdString();
  EXPECT_EQ(pendientes, mostrados);
  EXPECT_EQ(Mudanza::AvisoPendiente(), QString());
  EXPECT_EQ(pasos_, (QStringList{"locale", "reloj"}));
  EXPECT_FALSE(QFile::exists(base_.Carpeta() + "/" + Mudanza::kMarcaMudanza));
  EXPECT_EQ(CarpetaDatos, c.CambioPathBD);
}

TEST_F(Cierre, UnaCarpetaQueQzIniNoGuardaSeRechazaConUnMensaje) {
  frmCerrando& c = plataforma::Ventana<frmCerrando>();
  c.CambioPathBD = CarpetaApp + "\\Ελένη";
  c.CerrarAP();
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  ASSERT_EQ(m.FrameAct, kFrameMudanzaDatos);
  EXPECT_TRUE(TextoLeido(m.TextoFrame(kFrameMudanzaDatos)).contains("Los datos no se movieron"));
  EXPECT_TRUE(plataforma::MensajesMostrados().empty());
  EXPECT_THROW(m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar), plataforma::FinDelPrograma);
  EXPECT_TRUE(QFile::exists(base_.RutaBd()));
  EXPECT_FALSE(QFile::exists(base_.Carpeta() + "/QZ.ini"));
}

TEST_F(Cierre, UnCongeladoFallidoTerminaAquiUnaSolaVez) {
  // Loading the closing window gives the window stack its way out.
  plataforma::Ventana<frmCerrando>();
  auto& a = plataforma::Ventana<Demo<1>>();
  PilaVentanas::MostrarForm(a);
  // A window of no size gives no picture; no folder for the backup.
  a.resize(0, 0);
  CarpetaApp = rutas::DePrograma(base_.Carpeta() + "/no-existe");
  PilaVentanas::MostrarForm(plataforma::Ventana<Demo<2>>());
  ASSERT_FALSE(plataforma::MensajesMostrados().empty());
  EXPECT_TRUE(plataforma::MensajesMostrados()[0].texto.startsWith("Memoria insuficiente"));
  EXPECT_EQ(CierreEnCurso, 1);
  // The shutdown found no folder for its backup: frame 112 waits, once.
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameRespaldoNoHecho);
  EXPECT_EQ(std::count_if(PilaForms.begin(), PilaForms.end(), [](const auto& p) { return p->Name() == "frmMsgBox"; }),
            1);
  EXPECT_TRUE(QFile::exists(base_.RutaBd()));
}

TEST_F(Cierre, CapturaEnPantallaGrande) {
  LimpiarVentanas();
  PantallaDePrueba(1920, 1080);
  PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  frmCerrando& c = plataforma::Ventana<frmCerrando>();
  plataforma::Ventana<Fotografiada>();
  Fotografiada::nombreFoto = "cerrando_1920";
  EXPECT_THROW(c.CerrarAP(), plataforma::FinDelPrograma);
  EXPECT_EQ(c.Picture1->geometry().center().x(), 960);
}

}  // namespace
