// The appointment book's pickers: the free start times of an employee, every
// time of the day, the employees for a service, the services of an employee
// and the employees free at a time, as lists and as item files.
#include "appointments/funccombo_turnos.h"

#include <gtest/gtest.h>

#include <QFile>

#include "appointments/disponibilidad.h"
#include "appointments/functablaturnos_ficha.h"
#include "appointments/globales.h"
#include "appointments/horarios.h"
#include "appointments/turnos.h"
#include "core/funccombo.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "tests/support/basedatos.h"

namespace {

// "09:00-09:55, 10:30-19:55": runs of consecutive slots.
std::string Tramos(const std::vector<int>& lista) {
  auto hora = [](int s) { return QString::asprintf("%02d:%02d", s / 12, s % 12 * 5).toStdString(); };
  std::string r;
  for (size_t i = 0; i < lista.size();) {
    size_t j = i;
    while (j + 1 < lista.size() && lista[j + 1] == lista[j] + 1) ++j;
    if (!r.empty()) r += ", ";
    r += hora(lista[i]);
    if (j > i) {
      r += '-';
      r += hora(lista[j]);
    }
    i = j + 1;
  }
  return r;
}

std::string Tramos(const QStringList& horas) {
  std::vector<int> s;
  for (const QString& h : horas) s.push_back(h.left(2).toInt() * 12 + h.mid(3, 2).toInt() / 5);
  return Tramos(s);
}

class SelectoresDeTurnos : public ::testing::Test {
 protected:
  void SetUp() override {
    base_.Ejecutar(
        "DELETE FROM tblFHt; INSERT INTO tblFHt (intervalo, HInicial, Hfinal) VALUES (15, '09:00:00', '20:00:00');"
        "INSERT INTO tblEmpleados (id, Nombre, nick) VALUES ('1', 'Ana', 'Ana'), ('2', 'Bruno', 'Bruno'), "
        "  ('3', 'Carla', 'carla'), ('10', 'Dario', 'Dario');"
        "INSERT INTO tblServicios (id, Descripcion, cat, Duracion) VALUES "
        "  ('1', 'Corte', 'Peluquería', '00:30:00'), ('2', 'Brushing', 'Peluquería', '00:30:00'), "
        "  ('3', 'Manicura', 'Uñas', '00:45:00'), ('4', 'Tinte', 'Color', '01:00:00'), "
        "  ('5', 'Masaje', 'Spa', '01:00:00');"
        "INSERT INTO tblServDisp (idemp, catserv) VALUES ('3', 'Peluquería'), ('10', 'Peluquería'), "
        "  ('1', 'Peluquería'), ('1', 'Uñas'), ('3', 'Color'), ('1', 'Peluquería'), ('9', 'Color');");
    // Everyone works the whole agenda these days; "now" is the day before.
    for (const char* id : {"1", "2", "3", "10"})
      for (int d = 5; d <= 7; ++d) Horarios::GuardarDia(id, QDate(2024, 3, d), {{QTime(9, 0), QTime(20, 0)}});
    FuncTurnera::FijarReloj([this] { return ahora_; });
  }
  void TearDown() override { FuncTurnera::FijarReloj({}); }
  // One appointment row.
  void Turno(const char* nick, const char* fecha, int posY, int ocup, int lugar) {
    static int id = 1000;
    base_.Ejecutar(QString("INSERT INTO tblTurnos (id, posX, posY, ocup, fecha, lugar, cambio) VALUES "
                           "(%1, '%2', %3, %4, '%5', %6, 1)")
                       .arg(++id)
                       .arg(nick)
                       .arg(posY)
                       .arg(ocup)
                       .arg(fecha)
                       .arg(lugar));
  }
  static QByteArray Bytes(const QString& archivo) {
    QFile f(FuncCombo::RutaItems(archivo));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sin archivo)");
  }
  BaseDatosPrueba base_;
  QDateTime ahora_{QDate(2024, 3, 4), QTime(12, 0)};
};

TEST_F(SelectoresDeTurnos, HorasLibresDeUnEmpleado) {
  Turno("Ana", "2024-03-05", 120, 6, 1);
  Turno("Ana", "2024-03-05", 150, 6, 2);  // in the bin
  Turno("Ana", "2024-03-05", 160, 6, 3);  // parked
  Turno("Ana", "2024-03-05", 170, 6, 4);  // cancelled or no-show
  Turno("Ana", "2024-03-05", 200, 6, 5);  // a ticket was made from it: still booked
  Turno("Bruno", "2024-03-05", 130, 6, 1);
  Turno("Ana", "2024-03-06", 130, 6, 1);
  struct Caso {
    const char* clave;
    const char* fecha;
    int duracion;
    const char* esperado;
  } casos[] = {
      {"Ana", "05/03/2024", 12, "09:00, 10:30-15:40, 17:10-19:55"},
      {"Ana", "05/03/2024", 1, "09:00-09:55, 10:30-16:35, 17:10-19:55"},
      {"Ana", "2024-03-05", 1, "09:00-09:55, 10:30-16:35, 17:10-19:55"},
      {"ana", "5/3/2024", 1, "09:00-09:55, 10:30-16:35, 17:10-19:55"},
      // A day without bookings: every start but the closing slot.
      {"Ana", "07/03/2024", 6, "09:00-19:55"},
      // No employee or no length: every time of the agenda, the closing one too.
      {"", "05/03/2024", 6, "09:00-20:00"},
      {"Ana", "05/03/2024", 0, "09:00-20:00"},
      {"", "", 0, "09:00-20:00"},
      // No date chosen yet: nothing can be offered.
      {"Ana", "", 6, ""},
      {"Ana", "31/02/2024", 6, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Tramos(FuncCombo::HorasLibres(c.clave, c.fecha, c.duracion)), c.esperado)
        << c.clave << " " << c.fecha << " " << c.duracion;
  EXPECT_EQ(PosYInicial, 108);  // read from the agenda frame on first use
  EXPECT_EQ(PosYFinal, 240);
}

// The wheel offers exactly the starts the card's save takes: over a day with
// a break in the working hours, a block, a booking, one in the bin, and
// "now" part way through the morning, every slot of the agenda is offered
// when, and only when, a card saved there is stored.
TEST_F(SelectoresDeTurnos, LaRuedaOfreceExactamenteLoQueElGuardadoAcepta) {
  FuncSql::CargarIdioma();
  Horarios::GuardarDia("1", QDate(2024, 3, 5), {{QTime(9, 0), QTime(12, 0)}, {QTime(13, 0), QTime(20, 0)}});
  base_.Ejecutar(
      "INSERT INTO tblBloqueos (Dia, Horadesde, Horahasta, ProfID, Motivo, ID) "
      "VALUES ('2024-03-05', '15:00:00', '15:30:00', '1', 'Curso', 1)");
  Turno("Ana", "2024-03-05", 132, 6, 1);  // 11:00-11:30
  Turno("Ana", "2024-03-05", 168, 6, 2);  // in the bin: takes no time
  ahora_ = QDateTime(QDate(2024, 3, 5), QTime(10, 2));
  struct Caso {
    int duracion;
    const char* esperado;
  } casos[] = {
      {1, "10:05-10:55, 11:30-11:55, 13:00-14:55, 15:30-19:55"},
      {6, "10:05-10:30, 11:30, 13:00-14:30, 15:30-19:55"},
      {12, "13:00-14:00, 15:30-19:55"},
  };
  for (const Caso& c : casos) {
    const QStringList horas = FuncCombo::HorasLibres("Ana", "05/03/2024", c.duracion);
    EXPECT_EQ(Tramos(horas), c.esperado) << c.duracion;
    for (int s = PosYInicial; s <= PosYFinal; ++s) {
      FuncTablaTurnos::Cajas t;
      t[FuncTablaTurnos::kIdCliente] = "7";
      t[FuncTablaTurnos::kNumero] = "1";
      t[FuncTablaTurnos::kNombre] = "Flor";
      t[FuncTablaTurnos::kEmpleado] = "Ana";
      t[FuncTablaTurnos::kIdEmpleado] = "1";
      t[FuncTablaTurnos::kServicio] = "Corte";
      t[FuncTablaTurnos::kIdServicio] = "1";
      t[FuncTablaTurnos::kFecha] = "05/03/2024";
      t[FuncTablaTurnos::kHora] = QString::asprintf("%02d:%02d:00", s / 12, s % 12 * 5);
      t[FuncTablaTurnos::kDuracion] = QString::asprintf("%02d:%02d:00", c.duracion * 5 / 60, c.duracion * 5 % 60);
      const FuncTablaTurnos::Guardado g = FuncTablaTurnos::GuardarTurno(t, 0, 0);
      EXPECT_EQ(g.guardado, horas.contains(t[FuncTablaTurnos::kHora]))
          << t[FuncTablaTurnos::kHora].toStdString() << " " << c.duracion << " mensaje " << g.mensaje;
      if (g.guardado) base_.Ejecutar(QStringLiteral("DELETE FROM tblTurnos WHERE id = %1").arg(g.turno.id));
    }
  }
  // The employees free at a start follow the same rule: past, in the break,
  // on the block, on the booking.
  for (const char* hora : {"09:30:00", "12:15:00", "15:10:00", "11:10:00"})
    EXPECT_FALSE(FuncCombo::ProfLibres("05/03/2024", hora, "00:10:00", "").contains("Ana")) << hora;
  EXPECT_TRUE(FuncCombo::ProfLibres("05/03/2024", "13:00:00", "00:10:00", "").contains("Ana"));
}

TEST_F(SelectoresDeTurnos, ElArchivoDeHorasYTodasLasHorasDelDia) {
  Turno("Ana", "2024-03-05", 110, 129, 1);
  FuncCombo::LlenarHorasLibres("Ana", "05/03/2024", 2);
  EXPECT_EQ(Bytes(FuncCombo::kArchivoHoras), QByteArray(" \r\n \r\n09:00:00\r\n19:55:00\r\n \r\n \r\n"));

  FuncCombo::LlenarHorasDia();
  const QByteArray todo = Bytes(FuncCombo::kArchivoHoras);
  const QList<QByteArray> lineas = todo.split('\n');
  EXPECT_EQ(lineas.size(), 283 + 4 + 1);
  EXPECT_TRUE(todo.startsWith(" \r\n \r\n00:00:00\r\n00:05:00\r\n"));
  EXPECT_TRUE(todo.endsWith("23:25:00\r\n23:30:00\r\n \r\n \r\n"));
}

TEST_F(SelectoresDeTurnos, EmpleadosParaUnServicio) {
  base_.Ejecutar("INSERT INTO tblServDisp (idemp, catserv) VALUES ('99', 'Spa')");
  struct Caso {
    const char* servicio;
    QStringList nicks;
  } casos[] = {
      // By employee id as text ("10" before "3"); an employee listed twice
      // appears twice.
      {"1", {"Ana", "Ana", "Dario", "carla"}},
      {"4", {"carla", ""}},  // id 9 is gone: an empty line
      {"3", {"Ana"}},
      {"5", {""}},
      {"77", {}},  // no such service
      // No service: every nick, in nick order.
      {"", {"Ana", "Bruno", "carla", "Dario"}},
      {"0", {"Ana", "Bruno", "carla", "Dario"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncCombo::Profesionales(c.servicio), c.nicks) << c.servicio;
  FuncCombo::LlenarProfesionales("3");
  EXPECT_EQ(Bytes(FuncCombo::kArchivoProfesionales), QByteArray(" \r\n \r\nAna\r\n \r\n \r\n"));
}

// Ticked "Realiza todos los Servicios": every category, those added after
// the tick too, once each, whatever categories were given to her.
TEST_F(SelectoresDeTurnos, QuienRealizaTodosLosServiciosHaceCadaCategoria) {
  base_.Ejecutar(
      "UPDATE tblEmpleados SET allcheck = 1 WHERE id IN ('1', '2');"
      "INSERT INTO tblServicios (id, Descripcion, cat, Duracion) VALUES ('6', 'Afeitado', 'Barbería', '00:30:00')");
  struct Caso {
    const char* servicio;
    QStringList nicks;
  } casos[] = {
      {"1", {"Ana", "Dario", "Bruno", "carla"}},
      {"5", {"Ana", "Bruno"}},
      {"6", {"Ana", "Bruno"}},  // a category nobody was given
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncCombo::Profesionales(c.servicio), c.nicks) << c.servicio;
  EXPECT_EQ(FuncCombo::ServiciosEmp("2"),
            (QStringList{"Corte", "Brushing", "Manicura", "Tinte", "Masaje", "Afeitado"}));
  // The booking wizard's free employees for the new service.
  ahora_ = QDateTime(QDate(2024, 3, 4), QTime(12, 0));
  EXPECT_EQ(FuncCombo::ProfLibres("05/03/2024", "10:00:00", "00:30:00", "6"), (QStringList{"Ana", "Bruno"}));
}

TEST_F(SelectoresDeTurnos, ServiciosDeUnEmpleado) {
  // Category by category as given to the employee; a category given twice
  // lists its services twice.
  EXPECT_EQ(FuncCombo::ServiciosEmp("1"), (QStringList{"Corte", "Brushing", "Manicura", "Corte", "Brushing"}));
  EXPECT_EQ(FuncCombo::ServiciosEmp("3"), (QStringList{"Corte", "Brushing", "Tinte"}));
  EXPECT_EQ(FuncCombo::ServiciosEmp("2"), QStringList());
  FuncCombo::LlenarServiciosEmp("10");
  EXPECT_EQ(Bytes(FuncCombo::kArchivoServiciosEmp), QByteArray(" \r\n \r\nCorte\r\nBrushing\r\n \r\n \r\n"));
}

TEST_F(SelectoresDeTurnos, EmpleadosLibresAUnaHora) {
  Turno("Ana", "2024-03-05", 120, 6, 1);
  Turno("Bruno", "2024-03-05", 120, 6, 2);  // in the bin: free
  Turno("carla", "2024-03-05", 120, 6, 4);  // no-show: free
  Turno("Dario", "2024-03-06", 120, 6, 1);  // another day
  struct Caso {
    const char* hora;
    const char* duracion;
    const char* servicio;
    QStringList libres;
  } casos[] = {
      {"09:30:00", "00:30:00", "", {"Ana", "Bruno", "carla", "Dario"}},  // 114 for 6, ends at 119
      {"09:35:00", "00:30:00", "", {"Bruno", "carla", "Dario"}},         // 115 for 6, ends at 120
      {"10:25", "00:30:00", "", {"Bruno", "carla", "Dario"}},            // 125: inside it
      {"10:30:00", "00:30:00", "", {"Ana", "Bruno", "carla", "Dario"}},  // 126
      {"10:00:00", "", "", {"Bruno", "carla", "Dario"}},                 // no length: the start itself
      {"09:55:00", "", "", {"Ana", "Bruno", "carla", "Dario"}},
      // Only the qualified, in nick order.
      {"10:00:00", "00:30:00", "1", {"carla", "Dario"}},
      {"11:00:00", "00:30:00", "1", {"Ana", "carla", "Dario"}},
      {"11:00:00", "00:30:00", "5", {}},  // nobody performs it
      {"", "00:30:00", "", {}},           // no time chosen yet
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncCombo::ProfLibres("05/03/2024", c.hora, c.duracion, c.servicio), c.libres)
        << c.hora << " " << c.duracion << " " << c.servicio;
  // A date without bookings: everyone.
  EXPECT_EQ(FuncCombo::ProfLibres("07/03/2024", "10:00:00", "01:00:00", ""),
            (QStringList{"Ana", "Bruno", "carla", "Dario"}));
  EXPECT_EQ(FuncCombo::ProfLibres("", "10:00:00", "01:00:00", ""), QStringList());

  // The key an appointment carries matches a nick as the database compares.
  Turno("CARLA", "2024-03-05", 140, 6, 1);
  EXPECT_EQ(FuncCombo::ProfLibres("05/03/2024", "11:40:00", "00:10:00", ""), (QStringList{"Ana", "Bruno", "Dario"}));
  FuncCombo::LlenarProfLibres("05/03/2024", "11:40:00", "00:10:00", "1");
  EXPECT_EQ(Bytes(FuncCombo::kArchivoProfLibres), QByteArray(" \r\n \r\nAna\r\nDario\r\n \r\n \r\n"));
}

TEST(LeerFecha, LaFechaCortaDelProgramaYLaGuardada) {
  EXPECT_EQ(FuncCombo::LeerFecha("05/03/2024"), QDate(2024, 3, 5));
  EXPECT_EQ(FuncCombo::LeerFecha(" 5/3/2024 "), QDate(2024, 3, 5));
  EXPECT_EQ(FuncCombo::LeerFecha("2024-03-05"), QDate(2024, 3, 5));
  EXPECT_FALSE(FuncCombo::LeerFecha("").isValid());
  EXPECT_FALSE(FuncCombo::LeerFecha("martes, 5 mar 2024").isValid());
  EXPECT_FALSE(FuncCombo::LeerFecha("30/02/2024").isValid());
}

}  // namespace
