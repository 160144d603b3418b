// The appointment card's data: the boxes of a new, a stored and a moved
// appointment and of the booking wizard's choice, the lookups that complete
// them, and the save with its checks in order, the forced answers, the
// shortening at the closing slot, the refused zero length, the numbers taken
// in the saving transaction and the stored row that never collides with
// itself.
#include "appointments/functablaturnos_ficha.h"

#include <gtest/gtest.h>

#include "appointments/disponibilidad.h"
#include "appointments/globales.h"
#include "appointments/horarios.h"
#include "appointments/noshows.h"
#include "appointments/turnos.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/sinficha.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

using namespace FuncTablaTurnos;

const QDate kDia(2024, 3, 5);
// The day before at noon: kDia lies ahead.
const QDateTime kAhora(QDate(2024, 3, 4), QTime(12, 0, 30));

class FichaTurno : public ::testing::Test {
 protected:
  void SetUp() override {
    FuncSql::CargarIdioma();
    // The agenda frame of the shipped database: 09:00 (108) to 21:00 (252).
    // Anabel was registered before Ana: a lookup in table order finds her
    // first for "Ana".
    db_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick, posLT, ShowTurn) VALUES "
        "('2', 'Anabel', 'Anabel', 1, 1), ('1', 'Ana', 'Ana', 0, 1), ('007', 'Bruno', 'Bruno', 2, 1);"
        "INSERT INTO tblServicios (id, Descripcion, cat, Duracion) VALUES "
        "('3', 'Corte largo', 'Pelo', '00:45:00'), ('1', 'Corte', 'Pelo', '00:30:00'), "
        "('12', 'Color', 'Pelo', '01:00:00');"
        "INSERT INTO tblClientes (id, Nombre, Apellido) VALUES ('25', 'Flor', 'Gil');");
    for (const char* id : {"1", "2", "007"}) Horarios::GuardarDia(id, kDia, {{QTime(9, 0), QTime(21, 0)}});
    FuncTurnera::FijarReloj([] { return kAhora; });
  }
  void TearDown() override { FuncTurnera::FijarReloj({}); }

  // A card for Ana's "Corte" on kDia at the time given.
  static Cajas Tarjeta(const QString& hora = "10:00:00", const QString& duracion = "00:30:00") {
    Cajas c;
    c[kIdCliente] = "25";
    c[kNumero] = "1001";
    c[kNombre] = "Flor";
    c[kApellido] = "Gil";
    c[kTelefono] = "5551234";
    c[kEmpleado] = "Ana";
    c[kIdEmpleado] = "1";
    c[kServicio] = "Corte";
    c[kIdServicio] = "1";
    c[kDuracion] = duracion;
    c[kFecha] = "05/03/2024";
    c[kHora] = hora;
    return c;
  }

  void Reservar(qint64 id, const QString& nick, int posY, int ocup, qint64 idcliente = 0, int lugar = 1) {
    FuncTurnera::Turno t;
    t.id = id;
    t.posX = nick;
    t.posY = posY;
    t.ocup = ocup;
    t.idcliente = idcliente;
    t.idservicio = 1;
    t.nombre = "Otra";
    t.fecha = kDia;
    t.lugar = lugar;
    FuncTurnera::InsertarTurno(t);
  }

  // One stored row as text: the columns the save writes.
  QString Fila(qint64 id) {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    const bd::Recordset rs = b.OpenRecordset(
        "SELECT posX, posY, idservicio, ocup, idcliente, nombre, apellido, tel, color, fecha, lugar, cambio "
        "FROM tblTurnos WHERE id = ?",
        {static_cast<long long>(id)});
    if (rs.Vacio()) return "ninguna";
    QStringList r;
    for (int i = 0; i < rs.FieldCount(); ++i) r << rs.ValorEn(0, i).Texto();
    return r.join('|');
  }
  int Filas() {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    return static_cast<int>(b.Escalar("SELECT COUNT(*) FROM tblTurnos").Entero());
  }

  BaseDatosPrueba db_;
};

// ---------------------------------------------------------------- lookups

TEST_F(FichaTurno, LasBusquedasPrefierenElNombreExactoALosQueEmpiezanConEl) {
  EXPECT_EQ(EmpleadoPorNick("Ana")->nick, "Ana");
  EXPECT_EQ(EmpleadoPorNick("ana")->id, "1");
  EXPECT_EQ(EmpleadoPorNick("Anab")->nick, "Anabel");
  EXPECT_EQ(EmpleadoPorNick("Bru")->id, "007");
  EXPECT_FALSE(EmpleadoPorNick("Carla"));
  EXPECT_FALSE(EmpleadoPorNick("%"));  // taken literally
  EXPECT_FALSE(EmpleadoPorNickExacto("Anab"));

  // Ids as stored; a plain number only when no id is that text.
  EXPECT_EQ(EmpleadoPorId("007")->nick, "Bruno");
  EXPECT_FALSE(EmpleadoPorId("7"));
  EXPECT_EQ(EmpleadoPorId("1.0")->nick, "Ana");

  EXPECT_EQ(ServicioPorDescripcion("Corte")->id, "1");
  EXPECT_EQ(ServicioPorDescripcion("corte l")->id, "3");
  EXPECT_EQ(ServicioPorDescripcion("Col")->duracion, "01:00:00");
  // A scanned code: its kind letter reads as 0.
  EXPECT_EQ(ServicioPorId("S12")->descripcion, "Color");
  EXPECT_EQ(ServicioPorId("12")->descripcion, "Color");
  EXPECT_FALSE(ServicioPorId("S99"));

  EXPECT_TRUE(ClienteRegistrado("25"));
  EXPECT_FALSE(ClienteRegistrado("a"));
}

// ---------------------------------------------------------------- opening

TEST_F(FichaTurno, UnaFichaNuevaEnLaCeldaDeLaGrilla) {
  NombreCliTurno = "Flor";
  ApellidoCliTurno = "Gil";
  TelCliTurno = "5551234";
  // Column 0 is Ana's (the nick, never Anabel's), slot 114 is 09:30.
  Cajas c = FichaNueva({kDia, 114, 0}, "25");
  EXPECT_EQ(c[kNumero], "1001");
  EXPECT_EQ(c[kFecha], "05/03/2024");
  EXPECT_EQ(c[kHora], "09:30:00");
  EXPECT_EQ(c[kEmpleado], "Ana");
  EXPECT_EQ(c[kIdEmpleado], "1");
  EXPECT_EQ(c[kIdCliente], "25");
  EXPECT_EQ(c[kNombre], "Flor");
  EXPECT_EQ(c[kApellido], "Gil");
  EXPECT_EQ(c[kTelefono], "5551234");
  EXPECT_EQ(c[kServicio], "");
  // A column without an employee.
  c = FichaNueva({kDia, 114, 9}, "");
  EXPECT_EQ(c[kEmpleado], "");
  EXPECT_EQ(c[kIdEmpleado], "0");
  EXPECT_EQ(c[kIdCliente], "");
  Reservar(1500, "Bruno", 120, 6);
  EXPECT_EQ(FichaNueva({kDia, 114, 0}, "")[kNumero], "1501");
}

TEST_F(FichaTurno, UnTurnoGuardadoTalCualOMovidoAOtraCelda) {
  Reservar(1001, "Bruno", 130, 9, 25);
  Cajas c = FichaExistente(1001, std::nullopt);
  EXPECT_EQ(c[kNumero], "1001");
  EXPECT_EQ(c[kFecha], "05/03/2024");
  EXPECT_EQ(c[kHora], "10:50:00");
  EXPECT_EQ(c[kEmpleado], "Bruno");
  EXPECT_EQ(c[kIdEmpleado], "007");
  EXPECT_EQ(c[kIdCliente], "25");
  EXPECT_EQ(c[kNombre], "Otra");
  EXPECT_EQ(c[kServicio], "Corte");
  EXPECT_EQ(c[kIdServicio], "1");
  // The stored length, not the service's 30 minutes.
  EXPECT_EQ(c[kDuracion], "00:45:00");

  // Dragged to Anabel's column the next day at 12:00.
  c = FichaExistente(1001, Celda{kDia.addDays(1), 144, 1});
  EXPECT_EQ(c[kFecha], "06/03/2024");
  EXPECT_EQ(c[kHora], "12:00:00");
  EXPECT_EQ(c[kEmpleado], "Anabel");
  EXPECT_EQ(c[kIdEmpleado], "2");
  EXPECT_EQ(c[kNombre], "Otra");

  EXPECT_THROW(FichaExistente(999, std::nullopt), ErrorFicha);
}

// An appointment whose service or employee is gone still opens: the length
// it had, and its employee's nick as stored, never another employee's.
TEST_F(FichaTurno, UnTurnoCuyoServicioOEmpleadoYaNoEstaSeAbreIgual) {
  Reservar(1001, "Ana", 130, 7);
  db_.Ejecutar("DELETE FROM tblServicios WHERE id = '1'; DELETE FROM tblEmpleados WHERE id = '1'");
  const Cajas c = FichaExistente(1001, std::nullopt);
  EXPECT_EQ(c[kServicio], "");
  EXPECT_EQ(c[kIdServicio], "1");
  EXPECT_EQ(c[kDuracion], "00:35:00");
  EXPECT_EQ(c[kEmpleado], "Ana");
  EXPECT_EQ(c[kIdEmpleado], "0");
  EXPECT_EQ(CajaInvalida(c), kServicio);  // the desk picks a service again
}

TEST_F(FichaTurno, LaFichaDelAsistenteEsSiempreUnTurnoNuevo) {
  Reservar(1001, "Bruno", 130, 9);
  DatosAsistente d;
  d.fecha = kDia;
  d.hora = QTime(15, 0);
  d.idEmpleado = "1";
  d.idServicio = "12";
  d.nombre = "Luz";
  d.telefono = "4441111";
  const Cajas c = FichaAsistente(d);
  EXPECT_EQ(c[kNumero], "1002");
  EXPECT_EQ(c[kEmpleado], "Ana");
  EXPECT_EQ(c[kServicio], "Color");
  EXPECT_EQ(c[kDuracion], "01:00:00");
  EXPECT_EQ(c[kHora], "15:00:00");
  const Guardado g = GuardarTurno(c, 0, 0);
  ASSERT_TRUE(g.guardado);
  EXPECT_EQ(Fila(1002), "Ana|180|12|12|1000000001|Luz||4441111|-2147483633|2024-03-05|1|1");
  EXPECT_EQ(Fila(1001).section('|', 0, 1), "Bruno|130");
}

// ---------------------------------------------------------------- saving

TEST_F(FichaTurno, UnTurnoNuevoSeInsertaConSuNumeroYSuLinea) {
  const quint64 version1 = FuncTurnera::VersionTurnos();
  const Guardado g = GuardarTurno(Tarjeta(), 0, 0);
  ASSERT_TRUE(g.guardado);
  EXPECT_EQ(g.mensaje, 0);
  EXPECT_FALSE(g.acortado);
  EXPECT_EQ(g.turno.id, 1001);
  EXPECT_EQ(g.accion, 0);
  EXPECT_EQ(g.log, "Turno Flor, 05/03/2024, 10:00:00");
  EXPECT_EQ(Fila(1001), "Ana|120|1|6|25|Flor|Gil|5551234|-2147483633|2024-03-05|1|1");
  EXPECT_NE(FuncTurnera::VersionTurnos(), version1);  // the feed sees the change
}

TEST_F(FichaTurno, UnTurnoGuardadoDeNuevoNoChocaConSuPropiaFila) {
  // Opened and put ten minutes later: the new span overlaps only its own
  // stored place.
  Reservar(1001, "Ana", 120, 6, 25);
  Cajas c = FichaExistente(1001, std::nullopt);
  c[kHora] = "10:10:00";
  c[kNombre] = "Flora";
  const quint64 version2 = FuncTurnera::VersionTurnos();
  Guardado g = GuardarTurno(c, 1, 0);
  ASSERT_TRUE(g.guardado) << g.mensaje;
  EXPECT_EQ(g.accion, 1);
  EXPECT_EQ(Fila(1001), "Ana|122|1|6|25|Flora|||-2147483633|2024-03-05|1|2");
  EXPECT_EQ(Filas(), 1);
  EXPECT_NE(FuncTurnera::VersionTurnos(), version2);  // the feed sees the change

  // Moved onto another appointment of Bruno's: that one does collide.
  Reservar(1002, "Bruno", 150, 6);
  c = FichaExistente(1001, Celda{kDia, 152, 2});
  g = GuardarTurno(c, 1, 0);
  EXPECT_FALSE(g.guardado);
  EXPECT_EQ(g.mensaje, Guardado::kPosicionOcupada);
  EXPECT_EQ(g.sugerencias, "144;156");
  EXPECT_EQ(Fila(1001).section('|', 0, 1), "Ana|122");

  // Sent to the bin, then dragged back onto the grid and saved: booked again.
  db_.Ejecutar("UPDATE tblTurnos SET lugar = 2, posY = 1 WHERE id = 1001");
  c = FichaExistente(1001, Celda{kDia, 160, 2});
  ASSERT_TRUE(GuardarTurno(c, 1, 0).guardado);
  EXPECT_EQ(Fila(1001), "Bruno|160|1|6|25|Flora|||-2147483633|2024-03-05|1|2");
}

TEST_F(FichaTurno, CadaControlConSuMensajeYSuRespuestaForzada) {
  // Ana from 10:00 to 10:30 on kDia and on the day before.
  Reservar(900, "Ana", 120, 6);
  db_.Ejecutar(
      "INSERT INTO tblTurnos (id, posX, posY, ocup, fecha, lugar, cambio) "
      "VALUES (899, 'Ana', 120, 6, '2024-03-04', 1, 1)");
  struct Caso {
    const char* que;
    QString fecha, hora, empleado;
    int mensaje;
    bool forzadoGuarda;
  } casos[] = {
      {"a la hora de cierre", "05/03/2024", "21:00:00", "Ana", Guardado::kFueraHorario, false},
      {"después del cierre", "05/03/2024", "22:00:00", "Ana", Guardado::kFueraHorario, false},
      {"la columna ocupada", "05/03/2024", "10:15:00", "Ana", Guardado::kPosicionOcupada, true},
      {"ocupada y pasada: primero la columna", "04/03/2024", "10:15:00", "Ana", Guardado::kPosicionOcupada, true},
      {"un día pasado", "01/03/2024", "10:15:00", "Ana", Guardado::kHoraPasada, true},
      {"hoy, unos segundos después de su minuto", "04/03/2024", "12:00:00", "Ana", Guardado::kHoraPasada, true},
      {"pasada y fuera de horario: primero la hora", "01/03/2024", "10:15:00", "Carla", Guardado::kHoraPasada, true},
      {"sin horario ese día", "06/03/2024", "10:15:00", "Ana", Guardado::kProfNoDisponible, true},
      {"antes de la apertura", "05/03/2024", "08:00:00", "Ana", Guardado::kProfNoDisponible, true},
      {"hoy, más tarde", "04/03/2024", "12:35:00", "Ana", Guardado::kProfNoDisponible, true},
  };
  qint64 numero = 900;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    Cajas c = Tarjeta(k.hora);
    c[kFecha] = k.fecha;
    c[kEmpleado] = k.empleado;
    const int antes = Filas();
    Guardado g = GuardarTurno(c, 0, 0);
    EXPECT_FALSE(g.guardado);
    EXPECT_EQ(g.mensaje, k.mensaje);
    EXPECT_EQ(Filas(), antes);
    g = GuardarTurno(c, 0, 1);
    EXPECT_EQ(g.guardado, k.forzadoGuarda);
    if (k.forzadoGuarda) {
      EXPECT_EQ(g.turno.id, ++numero);
      EXPECT_EQ(Fila(numero).section('|', 0, 0), k.empleado);
    } else {
      EXPECT_EQ(g.mensaje, Guardado::kFueraHorario);
      EXPECT_EQ(Filas(), antes);
    }
  }
}

TEST_F(FichaTurno, ElLargoSeCortaALaHoraDeCierre) {
  // One slot before the closing one, 45 minutes: saved with one slot.
  Guardado g = GuardarTurno(Tarjeta("20:55:00", "00:45:00"), 0, 0);
  ASSERT_TRUE(g.guardado) << g.mensaje;
  EXPECT_TRUE(g.acortado);
  EXPECT_EQ(g.turno.ocup, 1);
  EXPECT_EQ(Fila(1001).section('|', 3, 3), "1");
  // Ending exactly at the closing time: nothing to cut.
  g = GuardarTurno(Tarjeta("20:15:00", "00:45:00"), 0, 1);
  EXPECT_FALSE(g.acortado);
  EXPECT_EQ(Fila(1002).section('|', 3, 3), "9");
  // A forced save cuts it too; a start before the opening is no closing
  // matter.
  g = GuardarTurno(Tarjeta("20:30:00", "01:00:00"), 0, 1);
  EXPECT_TRUE(g.acortado);
  EXPECT_EQ(g.turno.ocup, 6);
  g = GuardarTurno(Tarjeta("07:00:00"), 0, 1);
  EXPECT_TRUE(g.guardado);
  EXPECT_FALSE(g.acortado);
}

TEST_F(FichaTurno, UnLargoMenorQueUnTurnoNoSeGuarda) {
  for (const char* largo : {"00:00:00", "00:02:00", "dos", ""}) {
    SCOPED_TRACE(largo);
    for (int forzar : {0, 1}) {
      const Guardado g = GuardarTurno(Tarjeta("10:00:00", largo), 0, forzar);
      EXPECT_FALSE(g.guardado);
      EXPECT_EQ(g.cajaInvalida, kDuracion);
    }
  }
  EXPECT_EQ(Filas(), 0);
  // Three minutes round to one slot.
  EXPECT_TRUE(GuardarTurno(Tarjeta("10:00:00", "00:03:00"), 0, 0).guardado);
}

TEST_F(FichaTurno, LasCajasQueFaltanOQueNoSeLeen) {
  EXPECT_EQ(CajaInvalida(Tarjeta()), -1);
  for (int i = 0; i < kCajas; ++i) {
    Cajas c = Tarjeta();
    c[i].clear();
    const bool opcional = i == kIdCliente || i == kApellido || i == kTelefono;
    EXPECT_EQ(CajaInvalida(c), opcional ? -1 : i) << i;
  }
  Cajas c = Tarjeta();
  c[kFecha] = "32/13/2024";
  EXPECT_EQ(CajaInvalida(c), kFecha);
  c[kHora] = "diez";
  c[kDuracion] = "mucho";
  EXPECT_EQ(CajaInvalida(c), kDuracion);  // the first one in box order
  c = Tarjeta();
  c[kIdCliente].clear();
  const Guardado g = GuardarTurno(c, 0, 0);
  ASSERT_TRUE(g.guardado);
  // Without a client it is a walk-in, numbered by the save.
  EXPECT_EQ(g.turno.idcliente, sinficha::kPrimeroTurnos);
}

// Walk-in numbers: the highest plus one, taken when the card is saved;
// nothing already numbered changes.
TEST_F(FichaTurno, UnClienteSinFichaTomaElMayorMasUnoAlGuardar) {
  EXPECT_EQ(ProximoSinFicha(), sinficha::kPrimeroTurnos);
  Reservar(900, "Bruno", 200, 2, sinficha::kBaseTurnos + 7);
  Reservar(901, "Bruno", 210, 2, sinficha::kBaseTurnos + 3);
  Reservar(902, "Bruno", 220, 2, 25);
  EXPECT_EQ(ProximoSinFicha(), sinficha::kBaseTurnos + 8);

  Cajas c = Tarjeta();
  c[kIdCliente] = QString::number(ProximoSinFicha());
  // Another copy of the program saves a walk-in meanwhile.
  Reservar(903, "Bruno", 230, 2, sinficha::kBaseTurnos + 8);
  const Guardado g = GuardarTurno(c, 0, 0, true);
  ASSERT_TRUE(g.guardado);
  EXPECT_EQ(g.turno.idcliente, sinficha::kBaseTurnos + 9);
  EXPECT_EQ(Fila(g.turno.id).section('|', 4, 4), QString::number(sinficha::kBaseTurnos + 9));
  for (auto [id, cliente] : std::vector<std::pair<qint64, qint64>>{{900, sinficha::kBaseTurnos + 7},
                                                                   {901, sinficha::kBaseTurnos + 3},
                                                                   {902, 25},
                                                                   {903, sinficha::kBaseTurnos + 8}})
    EXPECT_EQ(Fila(id).section('|', 4, 4), QString::number(cliente)) << id;
}

TEST_F(FichaTurno, ElNumeroDeUnTurnoNuevoSeTomaAlGuardar) {
  Cajas c = FichaNueva({kDia, 120, 0}, "25");
  c[kNombre] = "Flor";
  c[kIdServicio] = "1";
  c[kServicio] = "Corte";
  c[kDuracion] = "00:30:00";
  EXPECT_EQ(c[kNumero], "1001");
  // Another copy of the program saves an appointment meanwhile.
  Reservar(1001, "Bruno", 200, 6);
  const Guardado g = GuardarTurno(c, 0, 0);
  ASSERT_TRUE(g.guardado);
  EXPECT_EQ(g.turno.id, 1002);
  EXPECT_EQ(Fila(1001).section('|', 0, 1), "Bruno|200");
  EXPECT_EQ(Fila(1002).section('|', 0, 1), "Ana|120");
}

TEST_F(FichaTurno, ActualizarUnTurnoQueYaNoEstaNoEscribeNada) {
  Cajas c = Tarjeta();
  c[kNumero] = "1234";
  EXPECT_THROW(GuardarTurno(c, 1, 1), ErrorFicha);
  EXPECT_EQ(Filas(), 0);
}

TEST_F(FichaTurno, UnErrorDeLaBaseNoDejaNadaAMedias) {
  Reservar(900, "Bruno", 200, 2, sinficha::kBaseTurnos + 1);
  db_.Ejecutar("CREATE TRIGGER falla BEFORE INSERT ON tblTurnos BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
  EXPECT_THROW(GuardarTurno(Tarjeta(), 0, 0, true), bd::ErrorBD);
  EXPECT_EQ(Filas(), 1);
  EXPECT_EQ(ProximoSinFicha(), sinficha::kBaseTurnos + 2);
}

}  // namespace
