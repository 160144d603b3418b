// The one-second sweep as the main screen sees it: the feed published to the
// menu movie when the appointments changed, and the grid told around it.
#include "appointments/noshows_pantalla.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>

#include "appointments/globales.h"
#include "appointments/turnos.h"
#include "core/funcsql.h"
#include "core/globales_pantalla.h"
#include "movies/pelimenu.h"
#include "platform/bd.h"
#include "platform/pelicula.h"
#include "tests/support/basedatos.h"

namespace {

using FuncTurnera::Turno;

const QDate kHoy(2024, 3, 5);

class AusentesPantalla : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Ejecutar(
        "INSERT INTO tblClientes (id, Nombre, noshows) VALUES ('7', 'Eva', NULL), "
        "('8', 'Flor', 'vieja' || char(13, 10)), ('20001', 'Gus', NULL)");
    db_.Ejecutar("INSERT INTO tblServicios (id, Descripcion) VALUES ('3', 'Corte'), ('4', 'Color')");
    FuncTurnera::FijarReloj([this] { return ahora_; });
    PeliMenu = &peli_;
    ListaTurnosAlDia = 0;
  }
  void TearDown() override {
    FuncTurnera::FijarReloj({});
    FuncTurnera::FijarGanchosGrilla({});
    PeliMenu = nullptr;
    ListaTurnosAlDia = 0;
  }

  void Reservar(qint64 id, QDate fecha, QTime hora, qint64 cliente = 7, int lugar = FuncTurnera::kReservado,
                const QString& nick = "ana", const QString& nombre = "Eva", qint64 servicio = 3) {
    Turno t;
    t.id = id;
    t.fecha = fecha;
    t.posY = hora.hour() * 12 + hora.minute() / 5;
    t.ocup = 6;
    t.idcliente = cliente;
    t.lugar = lugar;
    t.posX = nick;
    t.nombre = nombre;
    t.idservicio = servicio;
    FuncTurnera::InsertarTurno(t);
  }

  int Lugar(qint64 id) {
    FuncSql::AbrirBD(b_);
    return static_cast<int>(b_.Escalar("SELECT lugar FROM tblTurnos WHERE id = ?", {id}).Entero());
  }
  bd::Valor NoShows(const QString& cliente) {
    FuncSql::AbrirBD(b_);
    return b_.Escalar("SELECT noshows FROM tblClientes WHERE id = ?", {cliente});
  }
  // The movie conversation as "name=value" and "play target".
  QStringList Conversacion() const {
    QStringList r;
    for (const auto& l : peli_.Llamadas())
      r << (l.tipo == plataforma::Pelicula::Llamada::Play ? "play " + l.nombre : l.nombre + "=" + l.valor);
    return r;
  }

  BaseDatosPrueba db_;
  bd::Bd b_{"prueba"};
  QDateTime ahora_{kHoy, QTime(12, 0)};
  plataforma::PeliculaGrabadora peli_;
};

TEST_F(AusentesPantalla, ListaDeLosTurnosReservadosPorFechaYHoraDeInicio) {
  int redibujos = 0, rehechos = 0, alDia = 0;
  FuncTurnera::FijarGanchosGrilla({[&] { ++redibujos; }, [&] { ++rehechos; }, [&] { ++alDia; }});
  const QDate manana = kHoy.addDays(1), pasado = kHoy.addDays(2);
  Reservar(1001, manana, QTime(10, 0), 7, 1, "ana", "Eva", 3);
  Reservar(1002, manana, QTime(9, 30), 8, 1, "bea", "Flor", 4);
  Reservar(1003, pasado, QTime(9, 0), 7, 6, "ana", "Gus", 3);
  Reservar(1004, manana, QTime(11, 0), 7, 2, "ana", "Bin", 3);
  Reservar(1005, manana, QTime(12, 0), 7, 4, "ana", "Anulado", 3);
  Reservar(1006, pasado, QTime(10, 0), 7, 1, "cris", "Hugo", 99);  // a service that is gone

  FuncTurnera::CheqNoShows();
  EXPECT_EQ(Conversacion(), (QStringList{"canttur=4", "Tid=1002::1001::1003::1006", "Tnombre=Flor::Eva::Gus::Hugo",
                                         "Tfecha=06/03/2024::06/03/2024::07/03/2024::07/03/2024",
                                         "Thora=09:30:00::10:00:00::09:00:00::10:00:00", "Trest=Color::Corte::Corte::",
                                         "Trecurso=bea::ana::ana::cris", "play _root.fifu3"}));
  EXPECT_EQ(ListaTurnosAlDia, 1);
  EXPECT_EQ((std::vector{redibujos, rehechos, alDia}), (std::vector{1, 1, 0}));

  // Nothing changed: the feed is left as it is.
  peli_.OlvidarLlamadas();
  FuncTurnera::CheqNoShows();
  EXPECT_TRUE(Conversacion().isEmpty());
  EXPECT_EQ((std::vector{redibujos, rehechos, alDia}), (std::vector{1, 1, 1}));

  // A no-show rebuilds it in the same tick.
  ahora_ = QDateTime(manana, QTime(9, 35, 1));
  FuncTurnera::CheqNoShows();
  EXPECT_EQ(Lugar(1002), 4);
  EXPECT_EQ(Conversacion().value(0), "canttur=3");
  EXPECT_EQ(Conversacion().value(1), "Tid=1001::1003::1006");
  EXPECT_EQ((std::vector{redibujos, rehechos, alDia}), (std::vector{2, 2, 1}));

  // Whoever writes the appointments tells no one: the next tick shows it.
  peli_.OlvidarLlamadas();
  Reservar(1007, pasado, QTime(11, 0), 7, 1, "ana", "Ivo", 3);
  db_.Ejecutar("UPDATE tblTurnos SET lugar = 5 WHERE id = 1001");  // made into a ticket
  FuncTurnera::CheqNoShows();
  EXPECT_EQ(Conversacion().value(1), "Tid=1003::1006::1007");
  EXPECT_EQ((std::vector{redibujos, rehechos, alDia}), (std::vector{3, 3, 1}));
  // A search changes nothing: the grid's day is not read again.
  FuncTurnera::ActListaTurnos("an");
  EXPECT_EQ(redibujos, 3);
}

// The program's own menu movie takes the feed as values: nothing is joined
// or split, and a text with the lists' separator stays in its row.
TEST_F(AusentesPantalla, ElMenuRecibeElFeedComoValores) {
  peli::PeliMenu menu;
  PeliMenu = &menu;
  Reservar(1001, kHoy.addDays(1), QTime(10, 0), 7, 1, "ana", "Eva::Paz", 3);
  Reservar(1002, kHoy.addDays(1), QTime(9, 0), 8, 1, "bea", "Flor", 4);
  FuncTurnera::CheqNoShows();
  ASSERT_EQ(menu.TurnosMostrados(), 2);
  EXPECT_EQ(menu.GetVariable("canttur"), "2");
  EXPECT_EQ(menu.FilaTurno(0), (QStringList{"Flor", "06/03/2024", "09:00:00", "Color", "bea"}));
  EXPECT_EQ(menu.FilaTurno(1), (QStringList{"Eva::Paz", "06/03/2024", "10:00:00", "Corte", "ana"}));
  db_.Ejecutar("UPDATE tblTurnos SET lugar = 4 WHERE id = 1002");
  FuncTurnera::CheqNoShows();
  EXPECT_EQ(menu.TurnosMostrados(), 1);
  PeliMenu = nullptr;
}

// After a long absence the sweep goes a batch a turn of the event loop, and
// the feed waits for the whole of it; a long feed is shown on the turn after
// the one that read it, read again if the appointments changed in between.
int ContarAusentes(bd::Bd& b) {
  FuncSql::AbrirBD(b);
  return static_cast<int>(b.Escalar("SELECT COUNT(*) FROM tblTurnos WHERE lugar = 4").Entero());
}

void TurnosSiguientes() {
  for (int i = 0; i < 1000 && FuncTurnera::BarridoPendiente(); ++i) QCoreApplication::processEvents();
}

TEST_F(AusentesPantalla, UnaAusenciaLargaSeBarreUnaTandaPorTurno) {
  int rehechos = 0;
  FuncTurnera::FijarGanchosGrilla({{}, [&] { ++rehechos; }, {}});
  {
    bd::Transaccion t;
    for (int d = 1; d <= 40; ++d) Reservar(2000 + d, kHoy.addDays(-d), QTime(10, 0));
    Reservar(3000, kHoy.addDays(1), QTime(10, 0));
    t.Confirmar();
  }
  FuncTurnera::CheqNoShows();
  EXPECT_EQ(ContarAusentes(b_), 16);
  EXPECT_TRUE(FuncTurnera::BarridoPendiente());
  EXPECT_TRUE(Conversacion().isEmpty());  // the feed waits for the whole sweep
  TurnosSiguientes();
  EXPECT_FALSE(FuncTurnera::BarridoPendiente());
  EXPECT_EQ(ContarAusentes(b_), 40);
  EXPECT_EQ(NoShows("7").Texto().count("\r\n"), 40);
  EXPECT_EQ(Conversacion().value(0), "canttur=1");
  EXPECT_EQ(rehechos, 1);
  EXPECT_EQ(ListaTurnosAlDia, 1);
}

TEST_F(AusentesPantalla, UnFeedLargoSeMuestraEnElTurnoSiguienteYLeidoDeNuevoSiCambio) {
  {
    bd::Transaccion t;
    for (int i = 0; i < 501; ++i) Reservar(4000 + i, kHoy.addDays(1 + i / 100), QTime(9, 0).addSecs(300 * (i % 100)));
    t.Confirmar();
  }
  FuncTurnera::CheqNoShows();
  EXPECT_TRUE(Conversacion().isEmpty());
  EXPECT_TRUE(FuncTurnera::BarridoPendiente());
  // A booking saved before it is shown: the feed read is out of date, and
  // the sweep sees it without being told.
  Reservar(5000, kHoy.addDays(9), QTime(9, 0));
  TurnosSiguientes();
  EXPECT_EQ(Conversacion().value(0), "canttur=502");
  EXPECT_EQ(Conversacion().count("play _root.fifu3"), 1);
  EXPECT_EQ(ListaTurnosAlDia, 1);
}

TEST_F(AusentesPantalla, UnaListaFiltradaCuentaComoAlDia) {
  Reservar(1001, kHoy.addDays(1), QTime(10, 0), 7, 1, "ana");
  for (const char* filtro : {"an", "zz"}) {
    peli_.OlvidarLlamadas();
    ListaTurnosAlDia = 0;
    FuncTurnera::ActListaTurnos(filtro);
    EXPECT_EQ(ListaTurnosAlDia, 1) << filtro;
    EXPECT_EQ(Conversacion().last(), "play _root.fifu3") << filtro;
  }
  EXPECT_EQ(Conversacion(), (QStringList{"canttur=0", "play _root.fifu3"}));
}

TEST_F(AusentesPantalla, SinPeliculaElBarridoFuncionaIgual) {
  PeliMenu = nullptr;
  Reservar(1001, kHoy, QTime(9, 0));
  FuncTurnera::CheqNoShows();
  EXPECT_EQ(Lugar(1001), 4);
  EXPECT_EQ(ListaTurnosAlDia, 1);
}

}  // namespace
