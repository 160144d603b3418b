// The appointment book's pickers: the free start times of an employee, every
// time of the day, the employees for a service, the services of an employee
// and the employees free at a time, as lists and as item files.
#include <gtest/gtest.h>

#include <QFile>

#include "appointments/disponibilidad.h"
#include "appointments/funccombo_turnos.h"
#include "appointments/globales.h"
#include "appointments/turnos.h"
#include "core/funccombo.h"
#include "core/globales.h"
#include "tests/support/basedatos.h"

namespace {

using FuncCombo::Ocupacion;

// "09:00-09:55, 10:30-19:55": runs of consecutive slots.
std::string Tramos(const std::vector<int>& lista) {
  auto hora = [](int s) { return QString::asprintf("%02d:%02d", s / 12, s % 12 * 5).toStdString(); };
  std::string r;
  for (size_t i = 0; i < lista.size();) {
    size_t j = i;
    while (j + 1 < lista.size() && lista[j + 1] == lista[j] + 1) ++j;
    r += (r.empty() ? "" : ", ") + hora(lista[i]) + (j > i ? "-" + hora(lista[j]) : "");
    i = j + 1;
  }
  return r;
}

std::string Tramos(const QStringList& horas) {
  std::vector<int> s;
  for (const QString& h : horas) s.push_back(h.left(2).toInt() * 12 + h.mid(3, 2).toInt() / 5);
  return Tramos(s);
}

TEST(IniciosLibres, ElCursorRecorreElDiaSinVolverAtras) {
  struct Caso {
    const char* nombre;
    std::vector<Ocupacion> turnos;
    int duracion;
    int ultimo;
    const char* esperado;
  } casos[] = {
      {"un turno, una hora", {{120, 6}}, 12, 240, "09:00, 10:30-20:00"},
      {"un turno, cinco minutos", {{120, 6}}, 1, 240, "09:00-09:55, 10:30-20:00"},
      {"sin turnos", {}, 12, 240, "09:00-20:00"},
      {"uno tras otro", {{120, 6}, {126, 6}}, 1, 240, "09:00-09:55, 11:00-20:00"},
      {"en desorden", {{126, 6}, {120, 6}}, 1, 240, "09:00-09:55, 11:00-20:00"},
      // The second starts inside the first and ends before it: the slots the
      // first still takes (10:10 to 10:55) are never offered.
      {"solapados", {{120, 12}, {122, 2}}, 1, 240, "09:00-09:55, 11:00-20:00"},
      {"solapados y otro", {{120, 12}, {122, 2}, {140, 2}}, 1, 240, "09:00-09:55, 11:00-11:35, 11:50-20:00"},
      // A booking that began before the agenda opens does not move the start
      // back before the opening.
      {"antes de abrir", {{100, 4}}, 1, 240, "09:00-20:00"},
      // Before an appointment a start is offered only when it ends in time;
      // after the last one, every start whose appointment ends before midnight.
      {"largo antes del turno", {{132, 6}}, 24, 240, "09:00, 11:30-20:00"},
      {"hasta la medianoche", {{240, 24}}, 24, 287, "09:00-18:00, 22:00"},
      {"largo de cero", {{120, 0}}, 1, 240, "09:00-09:55, 10:05-20:00"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Tramos(FuncCombo::IniciosLibres(c.turnos, c.duracion, 108, c.ultimo)), c.esperado) << c.nombre;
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
  }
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

// Every start offered is one the card's save takes without asking: the
// column is free for the whole length, and the start is before closing.
TEST_F(SelectoresDeTurnos, NingunaHoraOfrecidaLaRechazaElGuardado) {
  Turno("Ana", "2024-03-05", 110, 30, 1);
  Turno("Ana", "2024-03-05", 115, 3, 1);
  Turno("Ana", "2024-03-05", 150, 6, 1);
  Turno("Ana", "2024-03-05", 152, 20, 1);
  Turno("Ana", "2024-03-05", 200, 1, 1);
  Turno("Ana", "2024-03-05", 230, 30, 1);
  FuncTurnera::CargarAgenda();
  for (int n : {1, 3, 6, 12, 24}) {
    const QStringList horas = FuncCombo::HorasLibres("Ana", "05/03/2024", n);
    ASSERT_FALSE(horas.isEmpty()) << n;
    for (const QString& h : horas) {
      const int s = h.left(2).toInt() * 12 + h.mid(3, 2).toInt() / 5;
      EXPECT_LT(s, PosYFinal) << h.toStdString();
      EXPECT_EQ(FuncTurnera::BuscarHueco("Ana", QDate(2024, 3, 5), s, n), "0") << h.toStdString() << " " << n;
    }
  }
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
      {"10:00:00", "", "", {"Bruno", "carla", "Dario"}},                  // no length: the start itself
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
  QStringList ocupados;
  EXPECT_EQ(FuncCombo::ProfLibres("05/03/2024", "11:40:00", "00:10:00", "", &ocupados),
            (QStringList{"Ana", "Bruno", "Dario"}));
  EXPECT_EQ(ocupados, QStringList{"CARLA"});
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
