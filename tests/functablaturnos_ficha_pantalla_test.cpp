// The appointment card opened and saved as the desk meets it: a new card at
// the grid's cell, a stored one from the main screen's feed, a dragged one,
// the wizard's; the save's messages with their answers (the forced save, the
// chooser, the card closed without saving), the notice of a cut length, the
// web mirror's one request after the commit, the log line, and a database
// error that keeps the card open.
#include "appointments/functablaturnos_ficha_pantalla.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "appointments/frmsugerencia.h"
#include "appointments/globales.h"
#include "appointments/horarios.h"
#include "appointments/noshows.h"
#include "appointments/tfrmfichaturno.h"
#include "appointments/turnos.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/funcserver.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "platform/errores.h"
#include "platform/ventanas.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

using namespace FuncTablaTurnos;

const QDate kDia(2024, 3, 5);
const QDateTime kAhora(QDate(2024, 3, 4), QTime(12, 0, 30));

// The branch's web server on the loopback: what each connection sent.
class ServidorWeb {
 public:
  ServidorWeb() {
    QObject::connect(&servidor_, &QTcpServer::newConnection, &servidor_, [this] {
      while (QTcpSocket* s = servidor_.nextPendingConnection()) {
        const size_t i = recibido_.size();
        recibido_.emplace_back();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, i] {
          recibido_[i] += s->readAll();
          // The whole body came ("...&" ends it): the server answers and closes.
          if (recibido_[i].endsWith('&')) {
            s->write("STATUS=OK");
            s->disconnectFromHost();
          }
        });
      }
    });
  }
  bool Escuchar() { return servidor_.listen(QHostAddress::LocalHost, 0); }
  quint16 Puerto() const { return servidor_.serverPort(); }
  const std::vector<QByteArray>& Pedidos() const { return recibido_; }

 private:
  QTcpServer servidor_;
  std::vector<QByteArray> recibido_;
};

bool EnPila(const QString& nombre) {
  return std::any_of(PilaForms.begin(), PilaForms.end(), [&](const auto& p) { return p && p->Name() == nombre; });
}
class AbrirYGuardar : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    plataforma::FijarArchivoErrores(errores_.filePath("Errores.log"));
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick, posLT, ShowTurn) VALUES "
        "('2', 'Anabel', 'Anabel', 1, 1), ('1', 'Ana', 'Ana', 0, 1), ('3', 'Bruno', 'Bruno', 2, 1);"
        "INSERT INTO tblServicios (id, Descripcion, cat, Duracion) VALUES "
        "('1', 'Corte', 'Pelo', '00:30:00'), ('12', 'Color', 'Pelo', '01:00:00');"
        "INSERT INTO tblServDisp (idemp, catserv) VALUES ('1', 'Pelo'), ('2', 'Pelo'), ('3', 'Pelo');"
        "UPDATE tblConfig SET valorT = 'B1' WHERE Ref = 'sucursal';"
        "UPDATE tblConfig SET valorT = '127.0.0.1' WHERE Ref = 'servidorweb';");
    ASSERT_TRUE(FuncTurnera::CargarAgenda());
    for (const char* id : {"1", "2", "3"}) Horarios::GuardarDia(id, kDia, {{QTime(9, 0), QTime(21, 0)}});
    FuncTurnera::FijarReloj([] { return kAhora; });
    ASSERT_TRUE(web_.Escuchar());
    FuncServer::FijarPuertoEspejo(web_.Puerto());
    FuncServer::FijarPitidoEspejo([] {});
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    // The grid: Ana's column, 10:00 selected.
    FijarSeleccionGrilla([this] { return sel_; });
    sel_ = {true, QString(), kDia, 0, 12};
  }
  void TearDown() override {
    ASSERT_TRUE(EsperarHasta([] { return FuncServer::SocketOcupado() == 0; }));
    FuncServer::DetenerEscucha();
    FuncServer::FijarPitidoEspejo(nullptr);
    FuncServer::FijarPuertoEspejo(FuncServer::kPuertoEspejo);
    FijarSeleccionGrilla({});
    FijarGanchosFicha({});
    FuncTurnera::FijarReloj({});
    plataforma::FijarArchivoErrores(QString());
    LimpiarVentanas();
  }

  static TfrmFichaTurno& F() { return plataforma::Ventana<TfrmFichaTurno>(); }
  static QString Caja(int i) { return F().Text1(i)->text(); }
  static void Poner(int i, const QString& t) { F().Text1(i)->setText(t); }
  static void Ficha(const QString& c) { F().SFBotonera->Enviar(c); }
  static frmMsgBox& M() { return plataforma::Ventana<frmMsgBox>(); }
  static void Responder(const QString& c) { M().SFBotonera->Enviar(c); }
  // The service picked on the wheel (by its description).
  static void ElegirServicio(const QString& descripcion) {
    Ficha(TfrmFichaTurno::Orden::kElegirServicio);
    ASSERT_EQ(Arriba(), "frmCombo");
    // The services of the employee's categories.
    frmCombo& c = plataforma::Ventana<frmCombo>();
    for (int i = 0; i < 5 && c.Label1(2)->text() != descripcion; ++i)
      c.SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
    ASSERT_EQ(c.Label1(2)->text(), descripcion);
    c.SFBotonera->Enviar(frmCombo::Orden::kAceptar);
  }
  QString Fila(qint64 id) {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    const bd::Recordset rs = b.OpenRecordset(
        "SELECT posX, posY, idservicio, ocup, idcliente, nombre, fecha, lugar, cambio FROM tblTurnos "
        "WHERE id = ?",
        {static_cast<long long>(id)});
    if (rs.Vacio()) return "ninguna";
    QStringList r;
    for (int i = 0; i < rs.FieldCount(); ++i) r << rs.ValorEn(0, i).Texto();
    return r.join('|');
  }
  QString UltimoLog() {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    return b.Escalar("SELECT descrip FROM tblLogs ORDER BY orden DESC LIMIT 1").Texto();
  }
  // The mirror's requests once n have arrived whole.
  QStringList Espejados(size_t n) {
    EXPECT_TRUE(EsperarHasta([&] {
      return web_.Pedidos().size() >= n && std::all_of(web_.Pedidos().begin(), web_.Pedidos().end(),
                                                       [](const QByteArray& p) { return p.endsWith('&'); });
    }));
    EXPECT_TRUE(EsperarHasta([] { return FuncServer::SocketOcupado() == 0; }));
    QStringList r;
    for (const QByteArray& p : web_.Pedidos()) {
      const QByteArray cuerpo = p.mid(p.indexOf("STRSQL=") + 7);
      r << QString::fromLatin1(QByteArray::fromPercentEncoding(cuerpo.chopped(1)));
    }
    return r;
  }
  void Reservar(qint64 id, const QString& nick, int posY, int ocup) {
    FuncTurnera::Turno t;
    t.id = id;
    t.posX = nick;
    t.posY = posY;
    t.ocup = ocup;
    t.idservicio = 1;
    t.idcliente = 25;
    t.nombre = "Flor";
    t.fecha = kDia;
    FuncTurnera::InsertarTurno(t);
  }

  BaseDatosPrueba base_;
  QTemporaryDir errores_;
  ServidorWeb web_;
  SeleccionGrilla sel_;
};

TEST_F(AbrirYGuardar, UnTurnoNuevoDesdeLaGrillaSeGuardaEspejaYCierraLaFicha) {
  NombreCliTurno = "Flor";
  NuevoDesdeTabla = 1;
  // Without a selected cell nothing opens.
  sel_.visible = false;
  AbrirFichaNueva(0, "");
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));
  sel_.visible = true;
  AbrirFichaNueva(0, "25");
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(FichaEdicion, 0);
  EXPECT_EQ(Caja(kNumero), "1001");
  EXPECT_EQ(Caja(kEmpleado), "Ana");
  EXPECT_EQ(Caja(kIdEmpleado), "1");
  EXPECT_EQ(Caja(kFecha), "05/03/2024");
  EXPECT_EQ(Caja(kHora), "10:00:00");
  EXPECT_EQ(Caja(kNombre), "Flor");
  ElegirServicio("Corte");
  EXPECT_EQ(Caja(kIdServicio), "1");
  EXPECT_EQ(Caja(kDuracion), "00:30:00");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "ficha_turno_nueva");

  const quint64 version = FuncTurnera::VersionTurnos();
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  EXPECT_EQ(Fila(1001), "Ana|120|1|6|25|Flor|2024-03-05|1|1");
  EXPECT_EQ(UltimoLog(), "Turno Flor, 05/03/2024, 10:00:00");
  EXPECT_NE(FuncTurnera::VersionTurnos(), version);  // the feed sees the change
  EXPECT_EQ(NuevoDesdeTabla, 0);
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));
  EXPECT_FALSE(EnPila("frmMsgBox"));
  EXPECT_EQ(Espejados(1),
            QStringList{"insert into turnos values('B1_1001','B1','05/03/2024','10:00:00','Ana','Flor');"});
}

// The main screen's feed ("A" + number) opens the stored card; saved again
// it is an update, which never collides with its own stored place.
TEST_F(AbrirYGuardar, UnTurnoDelFeedSeActualizaSinChocarConsigoMismo) {
  Reservar(1001, "Ana", 120, 6);
  frmPrincipal::Enlace().abrirTurno(1001);
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(FichaEdicion, 1);
  EXPECT_EQ(Caja(kHora), "10:00:00");
  EXPECT_EQ(Caja(kServicio), "Corte");
  Poner(kHora, "10:10:00");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  EXPECT_EQ(Fila(1001), "Ana|122|1|6|25|Flor|2024-03-05|1|2");
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));
  EXPECT_EQ(Espejados(1), QStringList{"update turnos set NOMBRE_SUCURSAL='B1', FECHA_TURNO='05/03/2024',"
                                      "HORA_TURNO='10:10:00', NOMBRE_EMPLEADO='Ana',NOMBRE_CLIENTE='Flor' "
                                      "where COD_TURNO='B1_1001';"});
}

TEST_F(AbrirYGuardar, UnaTarjetaArrastradaAbreConLaCeldaNueva) {
  Reservar(1001, "Ana", 120, 6);
  sel_ = {true, "1001", kDia.addDays(1), 2, 150};  // Bruno, 12:30, after a drop
  qint64 numero = 0;
  AbrirFichaExistente(1, numero, 1);
  EXPECT_EQ(numero, 1001);
  EXPECT_EQ(Caja(kFecha), "06/03/2024");
  EXPECT_EQ(Caja(kHora), "12:30:00");
  EXPECT_EQ(Caja(kEmpleado), "Bruno");
  EXPECT_EQ(Caja(kIdEmpleado), "3");
  // Nothing is written until the card is saved; cancelling redraws the day.
  ListaTurnosAlDia = 1;
  Ficha(TfrmFichaTurno::Orden::kCancelar);
  EXPECT_EQ(Fila(1001).section('|', 0, 1), "Ana|120");
  EXPECT_EQ(ListaTurnosAlDia, 0);
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));

  // A number whose appointment is gone: the support message, no card.
  numero = 999;
  AbrirFichaExistente(1, numero, 0);
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));
  EXPECT_EQ(M().FrameAct, kFrameErrorSoporte);
}

TEST_F(AbrirYGuardar, LaFichaDelAsistenteSiempreInsertaUnTurnoNuevo) {
  Reservar(1001, "Ana", 120, 6);
  frmPrincipal::Enlace().abrirTurno(1001);  // FichaEdicion 1 from this opening
  Ficha(TfrmFichaTurno::Orden::kCancelar);
  DatosAsistente d;
  d.fecha = kDia;
  d.hora = QTime(15, 0);
  d.idEmpleado = "3";
  d.idServicio = "12";
  d.nombre = "Luz";
  AbrirFichaAsistente(d, QString());
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(FichaEdicion, 0);
  EXPECT_EQ(Caja(kEmpleado), "Bruno");
  EXPECT_EQ(Caja(kServicio), "Color");
  EXPECT_EQ(Caja(kNumero), "1002");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  EXPECT_EQ(Fila(1002), "Bruno|180|12|12|1000000001|Luz|2024-03-05|1|1");
  EXPECT_EQ(Fila(1001), "Ana|120|1|6|25|Flor|2024-03-05|1|1");
  Espejados(1);
}

// A taken column: frame 3. Its second answer opens the chooser, whose
// choice goes into the card for another save; its first saves anyway.
TEST_F(AbrirYGuardar, LaColumnaOcupadaOfreceElElegidorOGuardaDeTodasFormas) {
  Reservar(900, "Ana", 120, 6);
  AbrirFichaNueva(0, "");
  Poner(kNombre, "Flor");
  ElegirServicio("Corte");
  Poner(kHora, "10:15:00");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(M().FrameAct, kFramePosicionOcupada);
  EXPECT_EQ(M().QuienPregunta, "TfrmFichaTurno");
  Responder(frmMsgBox::Orden::kCancelar);
  ASSERT_EQ(Arriba(), "frmSugerencia");
  frmSugerencia& s = plataforma::Ventana<frmSugerencia>();
  EXPECT_EQ(s.Option1(0)->text(), "09:30:00");
  EXPECT_EQ(s.Option1(1)->text(), "10:30:00");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "ficha_turno_sugerencias");
  s.Option1(1)->setChecked(true);
  s.SFBotonera->Enviar(frmSugerencia::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(Caja(kHora), "10:30:00");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  EXPECT_EQ(Fila(901).section('|', 0, 1), "Ana|126");
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));
  Espejados(1);

  // Booked anyway: saved over the other one, the question and the card gone.
  AbrirFichaNueva(0, "");
  Poner(kNombre, "Gala");
  ElegirServicio("Corte");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  ASSERT_EQ(M().FrameAct, kFramePosicionOcupada);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Fila(902).section('|', 0, 1), "Ana|120");
  EXPECT_FALSE(EnPila("frmMsgBox"));
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));
  EXPECT_EQ(Espejados(2).size(), 2);
}

TEST_F(AbrirYGuardar, LaHoraPasadaYElProfesionalNoDisponible) {
  AbrirFichaNueva(0, "");
  Poner(kNombre, "Flor");
  ElegirServicio("Corte");
  // In the past: the first answer leaves the card for correction...
  Poner(kFecha, "01/03/2024");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  ASSERT_EQ(M().FrameAct, kFrameHoraPasada);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(Fila(1001), "ninguna");
  // ...the second saves it anyway.
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  Responder(frmMsgBox::Orden::kCancelar);
  EXPECT_EQ(Fila(1001).section('|', 6, 6), "2024-03-01");
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));
  Espejados(1);

  // A day Ana does not work: the second answer closes the card unsaved.
  AbrirFichaNueva(0, "");
  Poner(kNombre, "Flor");
  ElegirServicio("Corte");
  Poner(kFecha, "07/03/2024");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  ASSERT_EQ(M().FrameAct, kFrameProfNoDisponible);
  ListaTurnosAlDia = 1;
  Responder(frmMsgBox::Orden::kCancelar);
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));
  EXPECT_FALSE(EnPila("frmMsgBox"));
  EXPECT_EQ(Fila(1002), "ninguna");
  EXPECT_EQ(ListaTurnosAlDia, 0);
  // The first answer saves it anyway.
  AbrirFichaNueva(0, "");
  Poner(kNombre, "Flor");
  ElegirServicio("Corte");
  Poner(kFecha, "07/03/2024");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Fila(1002).section('|', 6, 6), "2024-03-07");
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));
  Espejados(2);
}

TEST_F(AbrirYGuardar, ElCierreDeLaAgendaRechazaOCortaElTurno) {
  AbrirFichaNueva(0, "");
  Poner(kNombre, "Flor");
  ElegirServicio("Corte");
  Poner(kHora, "21:00:00");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  ASSERT_EQ(M().FrameAct, kFrameFueraHorario);
  EXPECT_EQ(M().BotonesDe(34), frmMsgBox::Botones::Uno);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(Fila(1001), "ninguna");

  // 20:55 for half an hour: saved with one slot, then the notice.
  Poner(kHora, "20:55:00");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  EXPECT_EQ(Fila(1001).section('|', 1, 3), "251|1|1");
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(M().FrameAct, kFrameDuracionCorregida);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_FALSE(EnPila("frmMsgBox"));
  Espejados(1);
}

TEST_F(AbrirYGuardar, UnLargoCeroNoSeGuardaYLaFichaSenalaLaCaja) {
  AbrirFichaNueva(0, "");
  Poner(kNombre, "Flor");
  ElegirServicio("Corte");
  F().activateWindow();
  Poner(kDuracion, "00:00:00");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_FALSE(EnPila("frmMsgBox"));
  EXPECT_EQ(Fila(1001), "ninguna");
  EXPECT_TRUE(EsperarHasta([] { return F().Text1(kDuracion)->hasFocus(); }));
}

TEST_F(AbrirYGuardar, UnErrorDeLaBaseDejaLaFichaAbiertaConUnMensaje) {
  base_.Ejecutar("CREATE TRIGGER falla BEFORE INSERT ON tblTurnos BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
  AbrirFichaNueva(0, "");
  Poner(kNombre, "Flor");
  ElegirServicio("Corte");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(M().FrameAct, kFrameErrorSoporte);
  EXPECT_TRUE(EnPila("TfrmFichaTurno"));
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "TfrmFichaTurno");
  EXPECT_EQ(Caja(kNombre), "Flor");
  QFile log(errores_.filePath("Errores.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("disco lleno"));
  EXPECT_TRUE(web_.Pedidos().empty());

  // The same failure in a save forced from a question: shown once the
  // question is gone, over the card still open.
  Poner(kFecha, "01/03/2024");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  ASSERT_EQ(M().FrameAct, kFrameHoraPasada);
  Responder(frmMsgBox::Orden::kCancelar);
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_EQ(M().FrameAct, kFrameErrorSoporte);
  Responder(frmMsgBox::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "TfrmFichaTurno");

  // Once the database takes it again, the same card saves.
  base_.Ejecutar("DROP TRIGGER falla");
  Poner(kFecha, "05/03/2024");
  Ficha(TfrmFichaTurno::Orden::kAceptar);
  EXPECT_EQ(Fila(1001).section('|', 0, 1), "Ana|120");
  EXPECT_FALSE(EnPila("TfrmFichaTurno"));
  Espejados(1);
}

}  // namespace
