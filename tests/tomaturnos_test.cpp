// The booking wizard's decisions: each panel's toolbar mask, where a kind
// leads, the boxes that stop a confirmation, the lookups (the exact name
// before one that only starts with it; a client id of any size), the employee
// picker that fits, and the confirmation handed to the card saved as a new
// appointment whatever the card held before.
#include "appointments/tomaturnos.h"

#include <gtest/gtest.h>

#include "appointments/functablaturnos_ficha.h"
#include "appointments/globales.h"
#include "appointments/horarios.h"
#include "appointments/turnos.h"
#include "core/funcsql.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

using namespace TomaTurnos;

const QDate kDia(2024, 3, 5);
const QDateTime kAhora(QDate(2024, 3, 4), QTime(12, 0, 30));

class Asistente : public ::testing::Test {
 protected:
  void SetUp() override {
    FuncSql::CargarIdioma();
    // Anabel and "Corte largo" were stored first: a lookup in table order
    // would find them for "Ana" and "Corte".
    db_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick, posLT, ShowTurn, Foto) VALUES "
        "('2', 'Anabel', 'Anabel', 1, 1, '\\fotos\\Empleados\\2\\2.jpg'), "
        "('1', 'Ana María', 'Ana', 0, 1, '\\fotos\\Empleados\\1\\1.jpg');"
        "INSERT INTO tblServicios (id, Descripcion, cat, Duracion) VALUES "
        "('3', 'Corte largo', 'Pelo', '00:45:00'), ('1', 'Corte', 'Pelo', '00:30:00');"
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, Foto) VALUES "
        "('40000', 'Flor', 'Gil', '555-40', '\\fotos\\Clientes\\40000\\40000.jpg'), "
        "('7', 'Siete', 'Ruiz', '555-7', ''), ('007', 'Doble', 'Cero', '555-07', '');");
    for (const char* id : {"1", "2"}) Horarios::GuardarDia(id, kDia, {{QTime(9, 0), QTime(21, 0)}});
    FuncTurnera::FijarReloj([] { return kAhora; });
  }
  void TearDown() override { FuncTurnera::FijarReloj({}); }

  static CajasTurno Turno() {
    CajasTurno c;
    c[kServicio] = "Corte";
    c[kEmpleado] = "Ana";
    c[kFecha] = "05/03/2024";
    c[kHora] = "10:00:00";
    c[kIdServicio] = "1";
    c[kIdEmpleado] = "1";
    c[kDuracion] = "00:30:00";
    return c;
  }
  QString Fila(qint64 id) {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    const bd::Recordset rs = b.OpenRecordset(
        "SELECT posX, posY, idservicio, ocup, idcliente, nombre, apellido, tel, fecha, lugar, cambio FROM tblTurnos "
        "WHERE id = ?",
        {static_cast<long long>(id)});
    if (rs.Vacio()) return "ninguna";
    QStringList r;
    for (int i = 0; i < rs.FieldCount(); ++i) r << rs.ValorEn(0, i).Texto();
    return r.join('|');
  }

  BaseDatosPrueba db_;
};

TEST(PanelesAsistente, CadaPanelMuestraSuGrupoDeBotones) {
  const struct {
    Panel panel;
    const char* grandes;
    const char* chicos;
  } casos[] = {
      {kTipo, "1,1,1,1,0,0,0,0,0,0,0,0,0,0", "0,0,0,0"},
      {kSinRegistro, "1,0,0,0,1,1,1,0,0,0,0,0,0,0", "0,0,0,0"},
      {kRegistrado, "1,0,0,0,0,0,0,1,1,1,1,0,0,0", "0,0,0,0"},
      {kTurno, "1,0,0,0,0,0,0,0,0,0,0,1,1,1", "1,1,1,1"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Mascara(c.panel), c.grandes) << c.panel;
    EXPECT_EQ(MascaraChicos(c.panel), c.chicos) << c.panel;
    // The movie tells the buttons apart by caption: the enabled ones differ.
    QStringList vistos;
    const QStringList m = Mascara(c.panel).split(',');
    for (int i = 0; i < m.size(); ++i)
      if (m[i] == "1") vistos << QString::number(kGrandes[size_t(i)].texto);
    EXPECT_EQ(vistos.removeDuplicates(), 0) << c.panel;
  }
  EXPECT_EQ(PanelDeTipo(kSinRegistrar), kSinRegistro);
  EXPECT_EQ(PanelDeTipo(kRegistrarAhora), kSinRegistro);
  EXPECT_EQ(PanelDeTipo(kClienteRegistrado), kRegistrado);
  EXPECT_EQ(PrimeraVacia({"Ana", "", ""}), 1);
  EXPECT_EQ(PrimeraVacia({"Ana", "Gil", "555"}), -1);
}

TEST(PanelesAsistente, ElPickerDeEmpleadoEsElDeLosLibresSoloConFechaYHora) {
  EXPECT_EQ(PickerDeEmpleado("", ""), PickerEmpleado::Calificados);
  EXPECT_EQ(PickerDeEmpleado("05/03/2024", ""), PickerEmpleado::Calificados);
  EXPECT_EQ(PickerDeEmpleado("", "10:00:00"), PickerEmpleado::Calificados);
  EXPECT_EQ(PickerDeEmpleado("05/03/2024", "10:00:00"), PickerEmpleado::Libres);
  EXPECT_EQ(DuracionParaHora(""), "00:05:00");
  EXPECT_EQ(DuracionParaHora("00:45:00"), "00:45:00");
  EXPECT_EQ(SlotsDuracion("00:45:00"), 9);
  EXPECT_EQ(SlotsDuracion("00:05:00"), 1);
}

TEST_F(Asistente, LasBusquedasTomanPrimeroElNombreExacto) {
  const auto s = Servicio("Corte");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->id, "1");
  EXPECT_EQ(s->duracion, "00:30:00");
  EXPECT_EQ(Servicio("corte l")->descripcion, "Corte largo");
  EXPECT_FALSE(Servicio("Tinte"));

  const auto e = EmpleadoPorNick("Ana");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->id, "1");
  // The employee box carries the nick, the appointment book's key.
  EXPECT_EQ(e->nick, "Ana");
  EXPECT_EQ(e->foto, "\\fotos\\Empleados\\1\\1.jpg");
  EXPECT_EQ(EmpleadoPorNick("anab")->nick, "Anabel");
  EXPECT_FALSE(EmpleadoPorNick("Bruno"));
}

TEST_F(Asistente, UnClienteSeBuscaPorSuIdComoEstaGuardadoDeCualquierTamano) {
  // Above what a 16-bit number holds.
  const auto c = ClientePorId("40000");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->nombre, "Flor");
  EXPECT_EQ(c->apellido, "Gil");
  EXPECT_EQ(c->telefono, "555-40");
  EXPECT_EQ(c->foto, "\\fotos\\Clientes\\40000\\40000.jpg");
  // Ids are text: "007" is not "7".
  EXPECT_EQ(ClientePorId("007")->nombre, "Doble");
  EXPECT_EQ(ClientePorId("7")->nombre, "Siete");
  EXPECT_FALSE(ClientePorId("70000"));
  EXPECT_FALSE(ClientePorId(""));
}

TEST_F(Asistente, LaConfirmacionSeFrenaEnLaPrimeraCajaVaciaOIlegible) {
  const ClienteTurno cliente{"", "Flor", "Gil", "555"};
  EXPECT_FALSE(Confirmar(Turno(), cliente).Rechazada());
  const struct {
    int caja;
    const char* texto;
    int esperada;
  } casos[] = {
      {kServicio, "", kServicio}, {kEmpleado, "", kEmpleado},     {kFecha, "", kFecha},
      {kHora, "", kHora},         {kIdServicio, "", kIdServicio}, {kIdEmpleado, "", kIdEmpleado},
      {kDuracion, "", kDuracion}, {kFecha, "31/02/2024", kFecha}, {kHora, "diez", kHora},
  };
  for (const auto& c : casos) {
    CajasTurno t = Turno();
    t[size_t(c.caja)] = c.texto;
    EXPECT_EQ(Confirmar(t, cliente).caja, c.esperada) << c.caja << " " << c.texto;
  }
  // In box order: the service before the time.
  CajasTurno t = Turno();
  t[kHora].clear();
  t[kServicio].clear();
  EXPECT_EQ(Confirmar(t, cliente).caja, kServicio);
}

TEST_F(Asistente, LaConfirmacionLlegaALaFichaComoTurnoNuevoYSeInserta) {
  // A stored appointment: the card opened it last (FichaEdicion 1).
  FuncTurnera::Turno viejo;
  viejo.id = 1001;
  viejo.posX = "Anabel";
  viejo.posY = 108;
  viejo.ocup = 6;
  viejo.idcliente = 7;
  viejo.idservicio = 1;
  viejo.nombre = "Siete";
  viejo.fecha = kDia;
  FuncTurnera::InsertarTurno(viejo);
  FichaEdicion = 1;

  const Confirmacion c = Confirmar(Turno(), {"40000", "Flor", "Gil", "555-40"});
  ASSERT_FALSE(c.Rechazada());
  EXPECT_EQ(c.datos.fecha, kDia);
  EXPECT_EQ(c.datos.hora, QTime(10, 0));
  EXPECT_EQ(c.datos.idEmpleado, "1");
  EXPECT_EQ(c.datos.idServicio, "1");
  EXPECT_EQ(c.datos.idCliente, "40000");

  const FuncTablaTurnos::Cajas f = FuncTablaTurnos::FichaAsistente(c.datos);
  EXPECT_EQ(f[FuncTablaTurnos::kNumero], "1002");
  EXPECT_EQ(f[FuncTablaTurnos::kEmpleado], "Ana");
  EXPECT_EQ(f[FuncTablaTurnos::kServicio], "Corte");
  EXPECT_EQ(f[FuncTablaTurnos::kIdCliente], "40000");
  // The wizard's hand-over is always a new appointment (mode 0).
  const FuncTablaTurnos::Guardado g = FuncTablaTurnos::GuardarTurno(f, 0, 0);
  ASSERT_TRUE(g.guardado) << g.mensaje << " " << g.cajaInvalida;
  EXPECT_EQ(Fila(1002), "Ana|120|1|6|40000|Flor|Gil|555-40|2024-03-05|1|1");
  EXPECT_EQ(Fila(1001), "Anabel|108|1|6|7|Siete|||2024-03-05|1|1");

  // A walk-in: no client id.
  const Confirmacion w = Confirmar(Turno(), {"", "Luz", "Paz", "555-9"});
  EXPECT_EQ(w.datos.idCliente, "");
  EXPECT_EQ(w.datos.nombre, "Luz");
}

}  // namespace
