// A fresh install books: from the shipped database, the desk defines a
// service category through the category lists, a service and an employee
// through the record form's writers, and the employee's working hours; at
// each step a picker with nothing to offer says what is missing (frame 37)
// instead of an empty wheel; at the end the wizard's pickers give a saved
// appointment.
#include <gtest/gtest.h>

#include <QTest>

#include "appointments/globales.h"
#include "appointments/horarios.h"
#include "appointments/tfrmfichaturno.h"
#include "appointments/tfrmtomaturnos.h"
#include "appointments/tomaturnos.h"
#include "appointments/turnos.h"
#include "core/frmcalend.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/funcsql_edicion.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "records/categorias.h"
#include "records/frmcli.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/registros_prueba.h"

namespace {

using namespace TomaTurnos;

const QDate kDia(2024, 3, 5);
const QDateTime kAhora(QDate(2024, 3, 4), QTime(12, 0, 30));

class InstalacionNueva : public VentanaDeRegistros {
 protected:
  void SetUp() override {
    VentanaDeRegistros::SetUp();
    ASSERT_TRUE(FuncTurnera::CargarAgenda());
    FuncTurnera::FijarReloj([] { return kAhora; });
    frmCli::RegistrarRespuestas();
  }
  void TearDown() override {
    FuncTurnera::FijarReloj({});
    VentanaDeRegistros::TearDown();
  }
  static TfrmTomaTurnos& W() { return plataforma::Ventana<TfrmTomaTurnos>(); }
  static void Cmd(const QString& c) { W().SFBotonera->Enviar(c); }
  static frmCombo& Combo() { return plataforma::Ventana<frmCombo>(); }
  static void Elegir(const QString& item) {
    ASSERT_EQ(Arriba(), "frmCombo");
    for (int i = 0; i < 200 && Combo().Label1(2)->text().trimmed() != item; ++i)
      Combo().Comando(frmCombo::Orden::kFlechaAbajo);
    ASSERT_EQ(Combo().Label1(2)->text().trimmed(), item);
    Combo().Comando(frmCombo::Orden::kAceptar);
  }
  // Frame 37 on top: what it lists, answered.
  static QString Falta() {
    if (Arriba() != "frmMsgBox") return QStringLiteral("<sin mensaje: %1>").arg(Arriba());
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    EXPECT_EQ(m.FrameAct, kFrameDefinirAgenda);
    const QString t = m.Faltantes->text();
    m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    return t;
  }
  static void HastaElTurno() {
    frmPrincipal::Enlace().abrirTomaTurnos();
    ASSERT_EQ(Arriba(), "TfrmTomaTurnos");
    W().Option1(kSinRegistrar)->setChecked(true);
    Cmd(TfrmTomaTurnos::Orden::kAceptarTipo);
    QTest::keyClicks(W().Text2(0), "flor");
    QTest::keyClicks(W().Text2(1), "gil");
    QTest::keyClicks(W().Text2(2), "5551");
    Cmd(TfrmTomaTurnos::Orden::kAceptarSinRegistro);
    ASSERT_EQ(W().PanelActual(), kTurno);
  }
  static void Fecha() {
    Cmd(TfrmTomaTurnos::Orden::kElegirFecha);
    ASSERT_EQ(Arriba(), "frmCalend");
    plataforma::Ventana<frmCalend>().Calendario1->setSelectedDate(kDia);
    plataforma::Ventana<frmCalend>().SFBotonera->Enviar(frmCalend::Orden::kAceptar);
  }
  static QString Turnos() {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar("SELECT group_concat(posX || '|' || idservicio || '|' || fecha, ',') FROM tblTurnos").Texto();
  }
};

TEST_F(InstalacionNueva, CadaPickerDiceQueFaltaHastaQueSeReserva) {
  HastaElTurno();
  // No service category yet.
  Cmd(TfrmTomaTurnos::Orden::kElegirServicio);
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "falta_categoria");
  EXPECT_EQ(Falta(), "• Categorías de servicios, en el Panel de Configuración");
  EXPECT_EQ(TablaComboPend, "");
  EXPECT_EQ(Arriba(), "TfrmTomaTurnos");

  // A category without services.
  Categorias::Guardar(Categorias::Clase::Servicios, {"Pelo"});
  Cmd(TfrmTomaTurnos::Orden::kElegirServicio);
  Elegir("Pelo");
  EXPECT_EQ(Falta(), "• Servicios de la categoría «Pelo», en Registros");

  // A service, and an employee who performs nothing.
  FuncSql::Edicion s;
  s.tabla = "tblServicios";
  s.cajas = {"1", "Corte", "Pelo", "20", "00:30:00", "", "", "", "", ""};
  ASSERT_TRUE(FuncSql::GuardarFila(s).Guardado());
  FuncSql::Edicion e;
  e.tabla = "tblEmpleados";
  e.cajas.assign(24, QString());
  e.cajas[0] = "1";
  e.cajas[1] = "Ana";
  e.cajas[20] = "Ani";
  e.showTurn = 1;
  ASSERT_TRUE(FuncSql::GuardarFila(e).Guardado());
  Cmd(TfrmTomaTurnos::Orden::kElegirServicio);
  Elegir("Pelo");
  Elegir("Corte");
  EXPECT_EQ(W().Text1(kIdServicio)->text(), "1");
  Cmd(TfrmTomaTurnos::Orden::kElegirProfesional);
  EXPECT_EQ(Falta(), "• Un empleado que realice la categoría «Pelo»: sus categorías, en su ficha de Registros");

  // The employee performs it, but the day is taken whole.
  FuncSql::GuardarListasEmpleado("1", {"Pelo"}, {});
  Horarios::GuardarDia("1", kDia, {{QTime(9, 0), QTime(21, 0)}});
  Cmd(TfrmTomaTurnos::Orden::kElegirProfesional);
  Elegir("Ani");
  Fecha();
  FuncTurnera::Turno lleno;
  lleno.id = 1;
  lleno.posX = "Ani";
  lleno.posY = PosYInicial;
  lleno.ocup = PosYFinal - PosYInicial;
  lleno.idservicio = 1;
  lleno.nombre = "Otra";
  lleno.fecha = kDia;
  FuncTurnera::InsertarTurno(lleno);
  Cmd(TfrmTomaTurnos::Orden::kElegirHora);
  EXPECT_EQ(Falta(),
            "• Un horario libre de «Ani» el 05/03/2024 en el que quepa el servicio: su horario de trabajo, "
            "en Registros, o sus turnos de ese día");
  EXPECT_EQ(W().Text1(kHora)->text(), "");

  // With the day free the wheel offers its starts, and the booking is saved.
  base_.Ejecutar("DELETE FROM tblTurnos");
  Cmd(TfrmTomaTurnos::Orden::kElegirHora);
  Elegir("10:00:00");
  Cmd(TfrmTomaTurnos::Orden::kAceptarTurno);
  ASSERT_EQ(Arriba(), "TfrmFichaTurno");
  plataforma::Ventana<TfrmFichaTurno>().SFBotonera->Enviar(TfrmFichaTurno::Orden::kAceptar);
  EXPECT_EQ(Turnos(), "Ani|1|2024-03-05");
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "instalacion_nueva_reservada");
}

}  // namespace
