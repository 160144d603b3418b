// The lookup grid: the catalogue as the desk types (by id or description,
// letter case aside, wildcards and apostrophes taken literally), a search
// that finds nothing keeping the rows, header clicks sorting from the
// listing's fixed list, a row click taking the description for the item's
// sales, low stock, the cash register's listing, and the printout of the
// grid (a PDF here; no printer gives a message).
#include "staff/frmconsultas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTableView>
#include <QTest>

#include "core/frmmsgbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "movies/pelibotonera.h"
#include "platform/bd.h"
#include "platform/ventanas.h"
#include "staff/catalogo.h"
#include "staff/impresion.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

class Consultas : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    base_.Ejecutar(
        "INSERT INTO tblProductos (id, Descripcion, cat, Preciovta, cantactual, comisvend, proveed, stockmin) VALUES "
        "('12', 'Shampoo', 'Cabello', 15.5, 3, 10, 'Prov A', 5),"
        "('7', 'Acondicionador', 'Cabello', 12, 5, 10, 'Prov B', 5),"
        "('30', 'Laca 100%', 'Peinado', 9, 1, 5, 'Prov C', 2),"
        "('41', 'Gel d''or', 'Peinado', 7, 9, 5, 'Prov A', 2)");
    base_.Ejecutar(
        "INSERT INTO tblServicios (id, Descripcion, cat, Precio, Duracion, comisserv) VALUES "
        "('1', 'Corte', 'Cabello', 40, '00:30:00', 20), ('2', 'Brushing', 'Peinado', 25, '00:20:00', 15)");
    base_.Ejecutar(
        "INSERT INTO tblFact (IdTReal, Item, fecha, status, NombCli, ApeCli, Emp, TipoServ, Descrip, CantComp, Precio) "
        "VALUES (3, 1, '2026-03-01', 2, 'Ana', 'Ruiz', 'Lu', 'Productos', 'Shampoo', 1, 15.5),"
        "(5, 2, '2026-03-04', 2, 'Eva', 'Sol', 'Eva', 'Productos', 'Shampoo', 2, 14),"
        "(4, 1, '2026-03-02', 3, 'Luis', 'Paz', 'Lu', 'Productos', 'Shampoo grande', 1, 20),"
        "(6, 1, '2026-03-05', 2, 'Juan', 'Gil', 'Lu', 'Servicios', 'Corte', 1, 40)");
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    frmConsultas::Abrir();
    ASSERT_TRUE(EsperarHasta([] { return !Peli()->GetVariable("labels").isEmpty(); }));
  }
  void TearDown() override {
    LimpiarVentanas();
    impresion::FijarArchivoPdf({});
    frmMsgBox::OlvidarRegistros();
  }
  static frmConsultas& C() { return plataforma::Ventana<frmConsultas>(); }
  static PeliBotonera* Peli() { return static_cast<PeliBotonera*>(C().SFBotonera); }
  static QString Mascara() { return Peli()->GetVariable("enables1"); }
  static void Enviar(const char* c) { C().SFBotonera->Enviar(c); }
  static void Escribir(const QString& t) { C().Text1(0)->setText(t); }
  static QStringList Columna(int c) {
    QStringList r;
    for (int f = 1; f < C().MSFlexGrid1->Rows(); ++f) r << C().MSFlexGrid1->TextMatrix(f, c);
    return r;
  }
  static QStringList Encabezados() {
    QStringList r;
    for (int c = 0; c < 7; ++c) r << C().MSFlexGrid1->TextMatrix(0, c);
    return r;
  }
  BaseDatosPrueba base_;
};

TEST_F(Consultas, ElCatalogoMientrasSeEscribe) {
  EXPECT_EQ(C().Caption(), "39");
  EXPECT_EQ(C().lblTitulo->text(), "Consultas");
  EXPECT_EQ(Peli()->GetVariable("titulos"), "Productos,Servicios,Stock Bajo,Ventas Item,Cerrar,Imprimir");
  EXPECT_EQ(Peli()->GetVariable("x"), "280,380,480,580,780,680");
  EXPECT_EQ(Mascara(), "1,1,0,0,1,1");
  EXPECT_EQ(C().MSFlexGrid1->ColWidth(3), 1299);
  EXPECT_EQ(Encabezados(), QStringList({"", "", "", "", "", "", ""}));

  Enviar(frmConsultas::Orden::kProductos);
  EXPECT_EQ(Columna(0), QStringList({"12", "30", "41", "7"}));  // ids in text order
  EXPECT_EQ(Encabezados(), QStringList({"ID", "Descripción", "Categoría",
                                        "Precio:", "Cantidad Actual:", "Comis x Vend:", "Stock Mínimo:"}));
  EXPECT_EQ(Mascara(), "1,1,1,0,1,1");
  // By id and by description, letter case and accents aside; a wildcard or
  // an apostrophe after the first is taken as it is.
  const std::pair<const char*, QStringList> casos[] = {{"2", {"12"}},    {"SHAM", {"12"}},  {"shám", {"12"}},
                                                       {"100%", {"30"}}, {"d''or", {"41"}}, {"ac", {"30", "7"}}};
  for (const auto& [texto, ids] : casos) {
    Escribir(texto);
    EXPECT_EQ(Columna(0), ids) << texto;
  }
  EXPECT_EQ(C().UltimoTexto, "ac");
  // Nothing found: the rows stay.
  Escribir("zzz");
  EXPECT_EQ(Columna(0), QStringList({"30", "7"}));
  GuardarCaptura(&plataforma::Pantalla::Instancia(), "frmconsultas_catalogo");
  // A description stored with its accent, typed as the keyboard types it;
  // an accent stored as a combining mark after its letter too.
  base_.Ejecutar(
      "UPDATE tblProductos SET Descripcion = CASE id WHEN '12' THEN 'Champú' ELSE 'Champu\u0301 seco' END "
      "WHERE id IN ('12', '30')");
  Escribir("champu");
  EXPECT_EQ(Columna(1), QStringList({"Champú", "Champu\u0301 seco"}));
  Escribir("champu seco");
  EXPECT_EQ(Columna(1), QStringList({"Champu\u0301 seco"}));

  // Services, then typing searches services and enables low stock.
  Enviar(frmConsultas::Orden::kServicios);
  EXPECT_EQ(Columna(1), QStringList({"Corte", "Brushing"}));
  EXPECT_EQ(Encabezados().value(4), "Duración");
  EXPECT_EQ(Encabezados().value(6), "");
  Escribir("bru");
  EXPECT_EQ(Columna(1), QStringList({"Brushing"}));
  EXPECT_EQ(Mascara(), "1,1,1,0,1,1");
}

TEST_F(Consultas, EncabezadosOrdenanYUnaFilaLlevaALasVentas) {
  Enviar(frmConsultas::Orden::kProductos);
  // Products by description; services' column 6 sorts by description too.
  C().ClicGrilla(0, 1);
  EXPECT_EQ(Columna(1), QStringList({"Acondicionador", "Gel d'or", "Laca 100%", "Shampoo"}));
  C().ClicGrilla(0, 3);
  EXPECT_EQ(Columna(3), QStringList({"7", "9", "12", "15.5"}));
  Enviar(frmConsultas::Orden::kServicios);
  C().ClicGrilla(0, 6);
  EXPECT_EQ(Columna(1), QStringList({"Brushing", "Corte"}));

  // A row click takes its description; "3" lists its sales, newest first,
  // every status; a header click sorts them descending.
  Enviar(frmConsultas::Orden::kProductos);
  C().MSFlexGrid1->SetRow(1);
  C().ClicGrilla(1, 0);
  EXPECT_EQ(C().Text1(0)->text(), "Shampoo");
  EXPECT_EQ(Columna(0), QStringList({"12", "30", "41", "7"}));  // no search ran
  EXPECT_EQ(Mascara(), "1,1,0,1,1,1");
  Enviar(frmConsultas::Orden::kVentasItem);
  EXPECT_EQ(C().ModoGrilla, 1);
  EXPECT_EQ(Columna(0), QStringList({"04/03/2026", "02/03/2026", "01/03/2026"}));
  EXPECT_EQ(Encabezados(), QStringList({"Fecha", "Nro. Ticket", "Nombre Cliente", "Apellido Cliente", "Cantidad",
                                        "Precio:", "Profesional"}));
  C().ClicGrilla(0, 5);
  EXPECT_EQ(Columna(5), QStringList({"20", "15.5", "14"}));

  // Low stock: below the minimum only (5 of 5 is not); the box is emptied
  // and the list stays.
  Enviar(frmConsultas::Orden::kStockBajo);
  EXPECT_EQ(C().ModoGrilla, 2);
  EXPECT_EQ(Columna(0), QStringList({"12", "30"}));
  EXPECT_EQ(Columna(3), QStringList({"Prov A", "Prov C"}));
  EXPECT_EQ(C().Text1(0)->text(), "");
  C().ClicGrilla(0, 4);
  EXPECT_EQ(Columna(0), QStringList({"30", "12"}));
  // The empty box with "3": nothing changes but the mode.
  Enviar(frmConsultas::Orden::kVentasItem);
  EXPECT_EQ(C().ModoGrilla, 1);
  EXPECT_EQ(Columna(0), QStringList({"30", "12"}));
}

// A long sales listing shows its first page; scrolled towards its end, the
// grid takes the next below it, until none is left.
TEST_F(Consultas, LasVentasLargasLleganPorPaginas) {
  QString valores;
  for (int i = 0; i < Catalogo::kPaginaVentas + 30; ++i)
    valores += QStringLiteral("%1(%2, 1, '2026-04-01', 2, 'Tinte')").arg(i ? "," : "").arg(1000 + i);
  base_.Ejecutar("INSERT INTO tblFact (IdTReal, Item, fecha, status, Descrip) VALUES " + valores);
  Escribir("Tinte");
  Enviar(frmConsultas::Orden::kVentasItem);
  ASSERT_EQ(C().MSFlexGrid1->Rows(), Catalogo::kPaginaVentas + 1);
  EXPECT_EQ(C().MSFlexGrid1->TextMatrix(1, 1), QString::number(1000 + Catalogo::kPaginaVentas + 29));
  Asentar();
  C().MSFlexGrid1->SetTopRow(C().MSFlexGrid1->Rows() - 1);
  EXPECT_TRUE(EsperarHasta([] { return C().MSFlexGrid1->Rows() == Catalogo::kPaginaVentas + 31; }));
  EXPECT_EQ(C().MSFlexGrid1->TextMatrix(Catalogo::kPaginaVentas + 30, 1), "1000");
  EXPECT_FALSE(C().MasVentas());
}

TEST_F(Consultas, ElListadoDeLaCajaYLaImpresion) {
  frmConsultas::MostrarListado({"Fecha", "NombCli", "ApeCli", "TipoServ", "Descrip", "Precio", "Vendedor"},
                               {1500, 1500, 1500, 1500, 3000, 800, 1000},
                               {{"13/03/2026", "Ana", "Ruiz", "Productos", "Shampoo", "15.5", "Lu"}});
  EXPECT_EQ(PilaVentanas::VentanaActiva()->Name(), "frmConsultas");
  EXPECT_EQ(Encabezados().value(6), "Vendedor");
  EXPECT_EQ(C().MSFlexGrid1->ColWidth(4), 3000);
  EXPECT_EQ(Columna(4), QStringList({"Shampoo"}));
  EXPECT_EQ(C().MSFlexGrid1->Row(), 0);
  EXPECT_EQ(C().ModoGrilla, 0);
  EXPECT_EQ(C().UltimoTipo, "");
  // A header click lists nothing new.
  C().ClicGrilla(0, 2);
  EXPECT_EQ(Columna(4), QStringList({"Shampoo"}));

  // The printout: the grid's picture on one page.
  const QString pdf = base_.Carpeta() + "/grilla.pdf";
  impresion::FijarArchivoPdf(pdf);
  Enviar(frmConsultas::Orden::kImprimir);
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  EXPECT_TRUE(b.startsWith("%PDF"));
  EXPECT_EQ(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page "), 1);
}

// The sales of an item a page at a time: the pages together are every line
// whose description contains the text (letters in any case and without
// accents, ñ a letter of its own, wildcards as letters), in the listing's
// order for each column, with ties broken by ticket and line; a description
// that only differs in case is the same. The last few lines hold an accent
// stored as a combining mark after its letter.
TEST(VentasDeUnItem, LasPaginasJuntasSonTodasLasLineasEnSuOrden) {
  BaseDatosPrueba base;
  FuncSql::CargarIdioma();
  QString valores;
  const char* descripciones[] = {"Corte dama", "CORTE DAMA", "Corte niño", "Recorte",
                                 "Brushing",   "Corte 100%", "córte"};
  for (int i = 0; i < 75; ++i) {
    // A ticket's lines share its date; a few tickets have none.
    const QString fecha =
        i / 3 % 5 == 0 ? QStringLiteral("NULL") : QStringLiteral("'2026-03-%1'").arg(1 + i / 3 % 4, 2, 10, QChar('0'));
    valores += QStringLiteral("%1(%2, %3, %4, 2, 'N%5', 'A%6', 'E%7', '%8', %9, %10)")
                   .arg(i ? "," : "")
                   .arg(100 + i / 3)
                   .arg(1 + i % 3)
                   .arg(fecha)
                   .arg(i % 5)
                   .arg(i % 4)
                   .arg(i % 6)
                   .arg(QString::fromUtf8(i < 70 ? descripciones[i % 7] : "Co\u0301rte"))
                   .arg(1 + i % 2)
                   .arg(10 + i % 8);
  }
  base.Ejecutar(QStringLiteral("INSERT INTO tblFact (IdTReal, Item, fecha, status, NombCli, ApeCli, Emp, Descrip, "
                               "CantComp, Precio) VALUES ") +
                valores);
  const char* campos[] = {"fecha", "IdTReal", "NombCli", "ApeCli", "CantComp", "Precio", "Emp"};
  for (const char* texto : {"corte", "CORTE D", "niño", "nino", "100%", "x"}) {
    for (int columna = 0; columna < 7; ++columna) {
      SCOPED_TRACE(std::string(texto) + " / " + campos[columna]);
      // Every line at once, as one sorted query over every line.
      QStringList todas;
      for (const QString& f :
           FilasDe(QStringLiteral("SELECT IdTReal, CAST(CantComp AS INTEGER), CAST(Precio AS INTEGER) "
                                  "FROM tblFact WHERE buscable(Descrip) LIKE "
                                  "'%%1%' ESCAPE '\\' ORDER BY %2 DESC, IdTReal DESC, Item ASC")
                       .arg(bd::EscaparLike(bd::Buscable(QString::fromUtf8(texto))), campos[columna])))
        todas << f;
      QStringList paginadas;
      for (int desde = 0;; desde += 8) {
        const Catalogo::Listado l = Catalogo::BuscarVentas(QString::fromUtf8(texto), columna, desde, 8);
        ASSERT_LE(l.filas.size(), 8u);
        for (const QStringList& f : l.filas) paginadas << f.value(1) + '|' + f.value(4) + '|' + f.value(5);
        if (!l.hayMas) break;
      }
      // Each line by its ticket, quantity and price (the lines of a ticket
      // differ in both).
      EXPECT_EQ(paginadas, todas);
      if (columna == 0) {
        QStringList enteras, unaVez;
        for (const QStringList& f : Catalogo::BuscarVentas(QString::fromUtf8(texto), 0, 0, 1000).filas)
          enteras << f.join('|');
        for (const QStringList& f : Catalogo::BuscarVentas(QString::fromUtf8(texto), 0, 0, 5).filas)
          unaVez << f.join('|');
        EXPECT_EQ(unaVez, enteras.mid(0, 5));
      }
    }
  }
  EXPECT_EQ(Catalogo::BuscarVentas("corte", 0).filas.size(), 65u);
}

}  // namespace
