// The appointment book's pickers on the wheel: free start times with their
// hour steps, the employees for a service, an employee's services (or the
// item picker without an employee) and the employees free at a time.
#include "appointments/funccombo_turnos_pantalla.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "appointments/turnos.h"
#include "core/frmcombo.h"
#include "core/funccombo_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "platform/ventanas.h"
#include "tests/support/basedatos.h"
#include "tests/support/ventana_demo.h"

namespace {

// Each test opens a demo window and seeds the database with an agenda from 09:00 to 20:00, three
// employees, two categories with one service each, the categories each employee performs (Ana:
// Peluquería; Carla: Peluquería and Uñas; Bruno: none), bookings for Ana at posY 120 and Carla at
// posY 132 on 2024-03-05, and tblFrancos rows for all three over that whole day.
class SelectoresDeLaAgenda : public ::testing::Test {
 protected:
  void SetUp() override {
    // Windows are cleared first, so the screen, the language and the seeded rows start from
    // nothing left by an earlier test.
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    base_.Ejecutar(
        "DELETE FROM tblFHt; INSERT INTO tblFHt (intervalo, HInicial, Hfinal) VALUES (15, '09:00:00', '20:00:00');"
        "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Ana', 'Ana'), ('2', 'Bruno', 'Bruno'), "
        "  ('3', 'Carla', 'Carla');"
        "INSERT INTO tblCatsServ (id, Descripcion) VALUES (1, 'Peluquería'), (2, 'Uñas');"
        "INSERT INTO tblServicios (id, Descripcion, cat) VALUES ('1', 'Corte', 'Peluquería'), "
        "  ('2', 'Manicura', 'Uñas');"
        "INSERT INTO tblServDisp (idemp, catserv) VALUES ('1', 'Peluquería'), ('3', 'Peluquería'), ('3', 'Uñas');"
        "INSERT INTO tblTurnos (id, posX, posY, ocup, fecha, lugar, cambio) VALUES "
        "  (1001, 'Ana', 120, 6, '2024-03-05', 1, 1), (1002, 'Carla', 132, 6, '2024-03-05', 1, 1);"
        "INSERT INTO tblFrancos (Dia, Horadesde, Horahasta, ProfID) VALUES ('2024-03-05', '09:00:00', '20:00:00', "
        "  '1'), ('2024-03-05', '09:00:00', '20:00:00', '2'), ('2024-03-05', '09:00:00', '20:00:00', '3');");
    // The day before: every start of the day is still to come.
    FuncTurnera::FijarReloj([] { return QDateTime(QDate(2024, 3, 4), QTime(12, 0)); });
    // The main window goes up first. The demo window gets its name "TfrmTomaTurnos" before it is
    // shown.
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    Demo<36>::nombre = "TfrmTomaTurnos";
    PilaVentanas::MostrarForm(plataforma::Ventana<Demo<36>>());
  }
  // An empty clock function puts the real clock back for the next test.
  void TearDown() override {
    LimpiarVentanas();
    FuncTurnera::FijarReloj({});
  }

  // The first text box of the demo window is the box each picker writes its choice into.
  static QLineEdit* Caja() { return plataforma::Ventana<Demo<36>>().Text1(0); }
  static frmCombo& Combo() { return plataforma::Ventana<frmCombo>(); }
  static void Enviar(const QString& c) { Combo().SFBotonera->Enviar(c); }
  // Label1(2) is the centre of the wheel, the item that Aceptar would pick.
  static QString Medio() { return Combo().Label1(2)->text(); }
  static QString Prompt() { return Combo().Label2(0)->text(); }
  static void Pedir(const QString& previo, const std::function<void()>& abrir) {
    Caja()->setText(previo);
    TextoAnterior = previo;
    CtrlDestino = Caja();
    Caja()->clear();
    abrir();
  }

  BaseDatosPrueba base_;
};

TEST_F(SelectoresDeLaAgenda, HoraLibreConPasosDeUnaHora) {
  // A length of 12 slots is 60 minutes. Ana's booking at posY 120 for 6 slots covers 10:00 to
  // 10:30. So 09:00 fits, but 09:05 to 09:55 would run into the booking.
  Pedir("", [] { FuncCombo::ElegirHoraLibre("Ana", "05/03/2024", 12); });
  EXPECT_EQ(Prompt(), "Elija un horario");
  EXPECT_EQ(Medio(), "09:00:00");
  Enviar(frmCombo::Orden::kFlechaAbajo);
  EXPECT_EQ(Medio(), "10:30:00");  // the first start after the booking
  // A long step moves one hour through the free starts: 10:30 to 11:30.
  Enviar(frmCombo::Orden::kPasoLargoAbajo);
  EXPECT_EQ(Medio(), "11:30:00");
  // Twenty more hours would pass the end of the day, so the wheel stops on its last item.
  for (int i = 0; i < 20; ++i) Enviar(frmCombo::Orden::kPasoLargoAbajo);
  EXPECT_EQ(Medio(), "19:55:00");  // the last start the card saves
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "19:55:00");
  // It opens on the time the box held.
  Pedir("14:15:00", [] { FuncCombo::ElegirHoraLibre("Ana", "05/03/2024", 12); });
  EXPECT_EQ(Medio(), "14:15:00");
  Enviar(frmCombo::Orden::kCancelar);
  EXPECT_EQ(Caja()->text(), "14:15:00");
}

TEST_F(SelectoresDeLaAgenda, ProfesionalesParaUnServicio) {
  // Service 2, Manicura, is in Uñas, and only Carla (id 3) performs Uñas. The list holds her
  // alone, so the arrow has nowhere to go.
  Pedir("", [] { FuncCombo::ElegirProfesional("2"); });
  EXPECT_EQ(Prompt(), "Elija un profesional");
  EXPECT_EQ(Medio(), "Carla");
  Enviar(frmCombo::Orden::kFlechaAbajo);
  EXPECT_EQ(Medio(), "Carla");
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "Carla");
  // With no service every employee is offered. The wheel opens on the Bruno that the box held, and
  // the long step moves on to Carla.
  Pedir("Bruno", [] { FuncCombo::ElegirProfesional(""); });
  EXPECT_EQ(Medio(), "Bruno");
  Enviar(frmCombo::Orden::kPasoLargoAbajo);
  EXPECT_EQ(Medio(), "Carla");
}

TEST_F(SelectoresDeLaAgenda, ServiciosDelEmpleadoOTodosPorCategoria) {
  // Employee 3 performs both categories: Corte, then Manicura.
  Pedir("", [] { FuncCombo::ElegirServicioEmp("3"); });
  EXPECT_EQ(Prompt(), "Elija un servicio");
  EXPECT_EQ(Medio(), "Corte");
  Enviar(frmCombo::Orden::kFlechaAbajo);
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "Manicura");
  // No employee yet: the categories, then their services.
  Pedir("", [] { FuncCombo::ElegirServicioEmp("0"); });
  EXPECT_EQ(Prompt(), "Elija una categoría");
  Enviar(frmCombo::Orden::kFlechaAbajo);
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Prompt(), "Elija un ítem");
  EXPECT_EQ(Medio(), "Manicura");
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "Manicura");
}

TEST_F(SelectoresDeLaAgenda, ProfesionalesLibresAUnaHora) {
  // At 10:00 for 30 minutes Ana is booked, so the list starts with Bruno and the arrow stops at
  // Carla, the last.
  Pedir("", [] { FuncCombo::ElegirProfLibre("05/03/2024", "10:00:00", "00:30:00", ""); });
  EXPECT_EQ(Prompt(), "Elija un profesional libre");
  EXPECT_EQ(Medio(), "Bruno");
  Enviar(frmCombo::Orden::kFlechaAbajo);
  EXPECT_EQ(Medio(), "Carla");
  Enviar(frmCombo::Orden::kFlechaAbajo);
  EXPECT_EQ(Medio(), "Carla");
  Enviar(frmCombo::Orden::kAceptar);
  EXPECT_EQ(Caja()->text(), "Carla");
  // With the service: only who performs it; Carla is busy at 11:00.
  Pedir("", [] { FuncCombo::ElegirProfLibre("05/03/2024", "11:00:00", "00:30:00", "1"); });
  EXPECT_EQ(Medio(), "Ana");
  Enviar(frmCombo::Orden::kFlechaAbajo);
  EXPECT_EQ(Medio(), "Ana");
}

}  // namespace
