// The appointment lists and the bin: pages in the lists' order read one at a
// time, the time left until an appointment, deletes and cancels all or
// nothing, and the grid's bin.
#include "appointments/papelera.h"

#include <gtest/gtest.h>

#include "appointments/globales.h"
#include "appointments/noshows.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

using FuncTurnera::FilaLista;
using FuncTurnera::ModoLista;
using FuncTurnera::PaginaLista;

class ListasPapelera : public ::testing::Test {
 protected:
  void Turno(qint64 id, const char* fecha, int posY, int lugar, const QString& nombre) {
    base_.Ejecutar(QStringLiteral("INSERT INTO tblTurnos (id, fecha, posX, posY, lugar, nombre) VALUES "
                                  "(%1, '%2', 'ana', %3, %4, '%5')")
                       .arg(id)
                       .arg(fecha)
                       .arg(posY)
                       .arg(lugar)
                       .arg(nombre));
  }
  static std::vector<qint64> Ids(const PaginaLista& p) {
    std::vector<qint64> r;
    for (const FilaLista& f : p.filas) r.push_back(f.id);
    return r;
  }
  // Every page of a list, each from where the one before said the next
  // starts.
  static std::vector<qint64> Todas(ModoLista modo, int* paginas = nullptr) {
    std::vector<qint64> r;
    PaginaLista p = FuncTurnera::LeerPaginaLista(modo);
    int n = 1;
    while (true) {
      for (qint64 id : Ids(p)) r.push_back(id);
      if (!p.hayMas) break;
      const FilaLista::Clave k = p.siguiente;
      p = FuncTurnera::LeerPaginaLista(modo, &k);
      ++n;
    }
    if (paginas) *paginas = n;
    return r;
  }
  qint64 Cuenta(const char* sql) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar(sql).Entero();
  }
  BaseDatosPrueba base_;
};

TEST_F(ListasPapelera, TreintaYSeisFilasSonUnaPaginaYTreintaYSieteDos) {
  for (int i = 0; i < 36; ++i) Turno(1001 + i, "2025-06-10", 100 + i, 4, "x");
  PaginaLista p = FuncTurnera::LeerPaginaLista(ModoLista::Papelera);
  EXPECT_EQ(p.filas.size(), 36u);
  EXPECT_FALSE(p.hayMas);
  Turno(2000, "2025-06-09", 100, 2, "y");
  p = FuncTurnera::LeerPaginaLista(ModoLista::Papelera);
  EXPECT_EQ(p.filas.size(), 36u);
  EXPECT_TRUE(p.hayMas);
  const FilaLista::Clave k = p.siguiente;
  const PaginaLista segunda = FuncTurnera::LeerPaginaLista(ModoLista::Papelera, &k);
  EXPECT_EQ(Ids(segunda), std::vector<qint64>{2000});
  EXPECT_FALSE(segunda.hayMas);
}

TEST_F(ListasPapelera, LaPapeleraDeLaMasNuevaALaMasViejaYLosActivosAlReves) {
  Turno(1, "2025-06-10", 120, 4, "Bea");
  Turno(2, "2025-06-10", 120, 2, "ana");  // same time: by name, letter case aside
  Turno(3, "2025-06-11", 90, 4, "Zoe");
  Turno(4, "2025-06-10", 130, 1, "Carla");
  Turno(5, "2025-06-09", 150, 3, "Dora");
  Turno(6, "2025-06-12", 100, 5, "Eva");
  Turno(7, "2025-06-10", 140, 4, "Flor");
  EXPECT_EQ(Todas(ModoLista::Papelera), (std::vector<qint64>{3, 7, 2, 1}));
  EXPECT_EQ(Todas(ModoLista::Activos), (std::vector<qint64>{5, 2, 4, 6}));
}

// Pages are read from where the previous one ended, through the state index,
// so a page of an old list costs what the first does. The rows and their
// order are those of the whole list cut in pieces of 36, also where a run of
// equal dates and times crosses from one page to the next.
TEST_F(ListasPapelera, LasPaginasSonLaListaEnteraEnPedazos) {
  const char* nombres[] = {"ana", "Beto", "carla", "Dario", "", "Ñandu", "Oscar", "pia"};
  qint64 id = 5000;
  for (int d = 0; d < 4; ++d)
    for (int i = 0; i < 30; ++i) {
      const QString n = QString::fromUtf8(nombres[(i * 7 + d) % 8]);
      Turno(++id, QDate(2025, 6, 10 + d).toString(Qt::ISODate).toUtf8().constData(), 120 + (i % 3), 2 + 2 * (i % 2), n);
    }
  base_.Ejecutar("UPDATE tblTurnos SET nombre = NULL WHERE id % 11 = 0");
  int paginas = 0;
  const std::vector<qint64> enPaginas = Todas(ModoLista::Papelera, &paginas);
  EXPECT_EQ(paginas, 4);
  bd::Bd b("prueba");
  bd::Uso u(b);
  std::vector<qint64> entera;
  const bd::Recordset rs = b.OpenRecordset(
      "SELECT id FROM tblTurnos WHERE lugar = 4 OR lugar = 2 ORDER BY fecha DESC, posY DESC, "
      "IFNULL(nombre, '') COLLATE UNOCASE ASC, id ASC");
  for (int i = 0; i < rs.RecordCount(); ++i) entera.push_back(rs.ValorEn(i, 0).Entero());
  EXPECT_EQ(enPaginas, entera);
}

TEST_F(ListasPapelera, TextosDeLaFila) {
  Turno(1, "2025-06-10", 120, 1, "Ana");
  Turno(2, "2025-06-10", 17, 2, "Bea");
  const PaginaLista p = FuncTurnera::LeerPaginaLista(ModoLista::Activos);
  ASSERT_EQ(p.filas.size(), 2u);
  EXPECT_EQ(p.filas[1].id, 1);
  EXPECT_EQ(p.filas[1].TextoFecha(), "10/06/2025");
  EXPECT_EQ(p.filas[1].TextoHora(), "10:00:00");
  // In the bin, posY is a place in the bin's list, not a time.
  EXPECT_EQ(p.filas[0].TextoHora(), "--:--:--");
}

TEST(TiempoRestante, DiasYHoraDeLaDiferencia) {
  const QDateTime ahora(QDate(2025, 6, 17), QTime(10, 30, 0));
  EXPECT_EQ(FuncTurnera::TiempoRestante(QDate(2025, 6, 20), QTime(10, 30), ahora), "3 D 00:00:00");
  EXPECT_EQ(FuncTurnera::TiempoRestante(QDate(2025, 6, 17), QTime(12, 30), ahora), "0 D 02:00:00");
  EXPECT_EQ(FuncTurnera::TiempoRestante(QDate(2025, 6, 18), QTime(9, 0), ahora), "1 D 22:30:00");
  // Past: no more days, and the time of day of the difference.
  EXPECT_EQ(FuncTurnera::TiempoRestante(QDate(2025, 6, 16), QTime(10, 0), ahora), "-1 D 00:30:00");
  EXPECT_EQ(FuncTurnera::TiempoRestante(QDate(2025, 6, 17), QTime(8, 30), ahora), "0 D 02:00:00");
  EXPECT_EQ(FuncTurnera::TiempoRestante(QDate(2025, 6, 19), QTime(), ahora), "2 D --:--:--");
}

TEST(ColorFila, AlternanDesdeLaPrimeraDeLaLista) {
  EXPECT_EQ(FuncTurnera::ColorFilaLista(0), 0xF00000u);
  EXPECT_EQ(FuncTurnera::ColorFilaLista(1), 0x400000u);
  EXPECT_EQ(FuncTurnera::ColorFilaLista(36), 0xF00000u);
  EXPECT_EQ(FuncTurnera::ColorFilaLista(37), 0x400000u);
}

TEST_F(ListasPapelera, BorrarYAnularSonTodoONada) {
  for (int i = 1; i <= 4; ++i) Turno(i, "2025-06-10", 100 + i, 1, "x");
  const quint64 version1 = FuncTurnera::VersionTurnos();
  int pasos = 0;
  FuncTurnera::AnularTurnos({1, 2}, [&] { ++pasos; });
  EXPECT_EQ(pasos, 2);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM tblTurnos WHERE lugar = 4"), 2);
  EXPECT_NE(FuncTurnera::VersionTurnos(), version1);  // the feed sees the change
  FuncTurnera::BorrarTurnos({1});
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM tblTurnos"), 3);
  // A row that cannot be written undoes the whole batch.
  base_.Ejecutar("CREATE TRIGGER no4 BEFORE DELETE ON tblTurnos WHEN OLD.id = 4 BEGIN SELECT RAISE(ABORT, 'no'); END");
  EXPECT_ANY_THROW(FuncTurnera::BorrarTurnos({2, 3, 4}));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM tblTurnos"), 3);
}

TEST_F(ListasPapelera, ALaPapeleraDelaGrilla) {
  Turno(1001, "2025-06-17", 120, 1, "Ana");
  base_.Ejecutar("UPDATE tblTurnos SET cambio = 1 WHERE id = 1001");
  const quint64 version2 = FuncTurnera::VersionTurnos();
  FuncTurnera::PasarAPapelera(1001, 13);
  EXPECT_EQ(Cuenta("SELECT lugar FROM tblTurnos WHERE id = 1001"), 2);
  EXPECT_EQ(Cuenta("SELECT cambio FROM tblTurnos WHERE id = 1001"), 3);
  EXPECT_EQ(Cuenta("SELECT posY FROM tblTurnos WHERE id = 1001"), 13);
  EXPECT_NE(FuncTurnera::VersionTurnos(), version2);  // the feed sees the change
}

}  // namespace
