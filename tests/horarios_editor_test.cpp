// The working-hours editor's lists: what a save writes for one range and for
// several, that a save replaces the listed dates instead of adding rows beside
// them, all or nothing; the refusals that write nothing; and the lists an
// employee's stored hours open with.
#include "appointments/horarios_editor.h"

#include <gtest/gtest.h>

#include "appointments/recurrencia.h"
#include "appointments/turnos.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

using Horarios::Listas;
using Horarios::RechazoGuardar;

const QDate kLunes(2024, 3, 4), kMartes(2024, 3, 5), kMiercoles(2024, 3, 6);

QString F(const QDate& d) { return Recurrencia::TextoFechaLista(d); }

class EditorHorarios : public ::testing::Test {
 protected:
  // The shipped agenda: 09:00 to 21:00.
  void SetUp() override { ASSERT_TRUE(FuncTurnera::CargarAgenda()); }

  // The employee's rows, "date start-end" in date and start order.
  QStringList Filas(const QString& id = "1") {
    bd::Bd b("prueba");
    bd::Uso uso(b);
    const bd::Recordset rs = b.OpenRecordset(
        "SELECT Dia, Horadesde, Horahasta FROM tblFrancos WHERE ProfID = ? ORDER BY Dia, Horadesde, Horahasta", {id});
    QStringList r;
    for (int i = 0; i < rs.RecordCount(); ++i)
      r << rs.ValorEn(i, 0).Texto() + " " + rs.ValorEn(i, 1).Texto().left(5) + "-" + rs.ValorEn(i, 2).Texto().left(5);
    return r;
  }

  BaseDatosPrueba db_;
};

TEST_F(EditorHorarios, UnTramoParaDosFechasEsUnaFilaPorFechaYSeVuelveALeer) {
  const Listas l{{F(kLunes), F(kMartes)}, {"10:00:00"}, {"14:00:00"}};
  const Horarios::PlanGuardar p = Horarios::GuardarListas("1", l);
  EXPECT_FALSE(p.Rechazado());
  EXPECT_EQ(Filas(), (QStringList{"2024-03-04 10:00-14:00", "2024-03-05 10:00-14:00"}));

  const Listas leidas = Horarios::ListasDeEmpleado("1");
  EXPECT_EQ(leidas.fechas, (QStringList{"lunes, 4 mar 2024", "martes, 5 mar 2024"}));
  EXPECT_EQ(leidas.desde, QStringList{"10:00:00"});
  EXPECT_EQ(leidas.hasta, QStringList{"14:00:00"});
}

TEST_F(EditorHorarios, DosTramosSonSusHuecosYAlReabrirSeVenLosDosTramos) {
  Horarios::GuardarListas("1", {{F(kMartes)}, {"09:30:00", "15:00:00"}, {"13:00:00", "19:00:00"}});
  // The agenda runs 09:00 to 21:00: the gaps before, between and after.
  EXPECT_EQ(Filas(), (QStringList{"2024-03-05 09:00-09:30", "2024-03-05 13:00-15:00", "2024-03-05 19:00-21:00"}));
  const Listas leidas = Horarios::ListasDeEmpleado("1");
  EXPECT_EQ(leidas.fechas, QStringList{"martes, 5 mar 2024"});
  EXPECT_EQ(leidas.desde, (QStringList{"09:30:00", "15:00:00"}));
  EXPECT_EQ(leidas.hasta, (QStringList{"13:00:00", "19:00:00"}));
  // The other readers see the same day.
  EXPECT_EQ(Horarios::VentanaDelDia("1", kMartes).size(), 2u);
}

TEST_F(EditorHorarios, GuardarOtraVezReemplazaLasFechasListadasSinDuplicar) {
  Horarios::GuardarListas("1", {{F(kLunes), F(kMartes)}, {"10:00:00"}, {"14:00:00"}});
  Horarios::GuardarListas("2", {{F(kLunes)}, {"11:00:00"}, {"19:00:00"}});
  // The same schedule saved again, and Tuesday saved with new hours (listed
  // twice): each date keeps only what this save gave it.
  Horarios::GuardarListas("1", {{F(kLunes), F(kMartes), F(kMartes)}, {"10:00:00"}, {"14:00:00"}});
  EXPECT_EQ(Filas(), (QStringList{"2024-03-04 10:00-14:00", "2024-03-05 10:00-14:00"}));
  Horarios::GuardarListas("1", {{F(kMartes)}, {"12:00:00", "16:00:00"}, {"14:00:00", "20:00:00"}});
  EXPECT_EQ(Filas(), (QStringList{"2024-03-04 10:00-14:00", "2024-03-05 09:00-12:00", "2024-03-05 14:00-16:00",
                                  "2024-03-05 20:00-21:00"}));
  // Nobody else's hours are touched.
  EXPECT_EQ(Filas("2"), QStringList{"2024-03-04 11:00-19:00"});
}

TEST_F(EditorHorarios, UnaFallaAMitadDeGuardarNoDejaNingunaFechaCambiada) {
  Horarios::GuardarListas("1", {{F(kLunes), F(kMiercoles)}, {"10:00:00"}, {"14:00:00"}});
  db_.Ejecutar(
      "CREATE TRIGGER falla BEFORE INSERT ON tblFrancos WHEN NEW.Dia = '2024-03-06' "
      "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
  EXPECT_ANY_THROW(Horarios::GuardarListas("1", {{F(kLunes), F(kMiercoles)}, {"11:00:00"}, {"18:00:00"}}));
  EXPECT_EQ(Filas(), (QStringList{"2024-03-04 10:00-14:00", "2024-03-06 10:00-14:00"}));
}

TEST_F(EditorHorarios, LoQueNoSePuedeGuardarSeRechazaSinEscribirNada) {
  Horarios::GuardarListas("1", {{F(kLunes)}, {"10:00:00"}, {"14:00:00"}});
  const struct {
    const char* nombre;
    QString id;
    Listas listas;
    RechazoGuardar rechazo;
  } casos[] = {
      // Without a range the dates would lose their hours.
      {"sin tramos", "1", {{F(kLunes), F(kMartes)}, {}, {}}, RechazoGuardar::SinTramos},
      {"tramo al revés", "1", {{F(kLunes)}, {"14:00:00"}, {"10:00:00"}}, RechazoGuardar::Tramo},
      {"tramo sin largo", "1", {{F(kLunes)}, {"10:00:00"}, {"10:00:00"}}, RechazoGuardar::Tramo},
      {"hora ilegible", "1", {{F(kLunes)}, {"10:00:00", "diez"}, {"12:00:00", "13:00:00"}}, RechazoGuardar::Tramo},
      {"fecha ilegible", "1", {{F(kLunes), "el lunes"}, {"10:00:00"}, {"12:00:00"}}, RechazoGuardar::Fecha},
      {"sin empleado", "", {{F(kMartes)}, {"10:00:00"}, {"12:00:00"}}, RechazoGuardar::SinEmpleado},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Horarios::GuardarListas(c.id, c.listas).rechazo, c.rechazo) << c.nombre;
    EXPECT_EQ(Filas(), QStringList{"2024-03-04 10:00-14:00"}) << c.nombre;
    EXPECT_EQ(Filas(""), QStringList{}) << c.nombre;
  }
  // No date listed: nothing to write, and nothing refused.
  const Horarios::PlanGuardar p = Horarios::GuardarListas("1", {{}, {"10:00:00"}, {"12:00:00"}});
  EXPECT_FALSE(p.Rechazado());
  EXPECT_EQ(Filas(), QStringList{"2024-03-04 10:00-14:00"});
}

TEST_F(EditorHorarios, UnEmpleadoSinFilasAbreVacioYUnDiaDeUnaFilaMuestraSuTramo) {
  EXPECT_TRUE(Horarios::ListasDeEmpleado("1").Vacias());
  // A day the grid's toolbar wrote: one row, the working window.
  db_.Ejecutar(
      "INSERT INTO tblFrancos (Dia, Horadesde, Horahasta, ProfID) VALUES ('2024-03-05', '10:00:00', "
      "'18:00:00', '1'), ('2024-03-04', '09:00:00', '12:00:00', '1')");
  const Listas l = Horarios::ListasDeEmpleado("1");
  EXPECT_EQ(l.fechas, (QStringList{"lunes, 4 mar 2024", "martes, 5 mar 2024"}));
  EXPECT_EQ(l.desde, QStringList{"10:00:00"});
  EXPECT_EQ(l.hasta, QStringList{"18:00:00"});
  Horarios::BorrarEmpleado("1");
  EXPECT_TRUE(Filas().isEmpty());
}

TEST(TextosEditor, LaListaDeFechasEsElTextoDeCadaFecha) {
  std::vector<QDate> dias;
  for (QDate d(2023, 12, 25); d < QDate(2026, 1, 10); d = d.addDays(1)) dias.push_back(d);
  const QStringList textos = Horarios::TextosFechaLista(dias);
  ASSERT_EQ(textos.size(), qsizetype(dias.size()));
  for (size_t i = 0; i < dias.size(); ++i) ASSERT_EQ(textos[qsizetype(i)], F(dias[i])) << i;
  EXPECT_EQ(textos.first(), "lunes, 25 dic 2023");
}

TEST(TramoEditor, UnTramoSePuedeListarSoloSiTerminaDespuesDeEmpezar) {
  EXPECT_TRUE(Horarios::TramoValido("09:00:00", "09:05:00"));
  EXPECT_TRUE(Horarios::TramoValido("09:00", "13:00"));
  EXPECT_FALSE(Horarios::TramoValido("13:00:00", "09:00:00"));
  EXPECT_FALSE(Horarios::TramoValido("09:00:00", "09:00:00"));
  EXPECT_FALSE(Horarios::TramoValido("", "09:00:00"));
  EXPECT_FALSE(Horarios::TramoValido("nueve", "10:00:00"));
}

}  // namespace
