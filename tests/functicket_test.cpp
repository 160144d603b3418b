// The ticket store: line amounts and their tax split, the account-payment and
// void lines, status names both ways, ticket and walk-in numbering, and the
// writing and reading of a ticket's rows.
#include "sales/functicket.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/globales.h"
#include "platform/bd.h"
#include "platform/vb.h"
#include "sales/dinero.h"
#include "tests/support/basedatos.h"
#include "tests/support/ventas_prueba.h"

namespace {

using FuncTicket::LineaTicket;

// The active language's texts, as start-up loads them.
void CargarTextos() {
  bd::Bd b("textos");
  bd::Uso uso(b);
  const bd::Recordset rs = b.OpenRecordset(QStringLiteral("SELECT Codigo, Esp FROM tblIdioma"));
  Idioma.clear();
  for (int f = 0; f < rs.RecordCount(); ++f) {
    const int codigo = int(rs.ValorEn(f, 0).Entero());
    while (Idioma.size() <= codigo) Idioma << QString();
    Idioma[codigo] = rs.ValorEn(f, 1).Texto();
  }
}

class Tickets : public ::testing::Test {
 protected:
  void SetUp() override { CargarTextos(); }

  static LineaTicket Linea(const QString& emp, const QString& desc, const QString& precio, const QString& cant) {
    LineaTicket l{emp, "10:00:00", "7", "10:30:00", "Servicio", desc, precio, cant, cant, "0.00"};
    FuncTicket::CalcularLinea(l, 0.21);
    return l;
  }
  static FuncTicket::CabeceraTicket Cabecera(qint64 id) {
    FuncTicket::CabeceraTicket c;
    c.idTReal = id;
    c.fecha = QDate(2024, 3, 8);
    c.clienteId = 12;
    c.nombCli = "Ana";
    c.apeCli = "Pérez";
    c.telCli = "555-1234";
    c.guardarropa = "4";
    c.horaAp = "09:45:00";
    c.duracServ = "00:20:00";
    c.fPago = "Efectivo";
    return c;
  }
  // Item, description, done flag and colour of every stored line of a ticket.
  QStringList Filas(qint64 id) {
    bd::Bd b("filas");
    bd::Uso uso(b);
    const bd::Recordset rs = b.OpenRecordset(
        "SELECT Item, Descrip, Realizado, Color, status, idticket FROM tblFact WHERE IdTReal = ? ORDER BY Item", {id});
    QStringList r;
    for (int f = 0; f < rs.RecordCount(); ++f) {
      QStringList c;
      for (int k = 0; k < rs.FieldCount(); ++k) c << rs.ValorEn(f, k).Texto();
      r << c.join('|');
    }
    return r;
  }

  BaseDatosPrueba base_;
};

TEST(LineaTicket, ImpuestoYNetoSiempreSumanElImporte) {
  struct Caso {
    double precio, descuento, cantidad, tasa;
    qint64 importe, impuesto, neto;
  } casos[] = {
      // Prices include tax: the tax part is amount x 0.21 / 1.21.
      {100.00, 0, 1, 0.21, 10000, 1736, 8264},
      {12.50, 0, 1, 0.21, 1250, 217, 1033},
      {1.50, 0, 1, 0.21, 150, 26, 124},
      {9.99, 10, 3, 0.21, 2697, 468, 2229},    // 26.973
      {12.50, 0, 2.5, 0.21, 3125, 542, 2583},  // fractional quantity
      {33.33, 12.5, 1.75, 0.21, 5104, 886, 4218},
      {40.00, 100, 2, 0.21, 0, 0, 0},   // full discount
      {40.00, 15, 0, 0.21, 0, 0, 0},    // nothing used
      {19.90, 0, 1, 0, 1990, 0, 1990},  // no tax
  };
  for (const Caso& c : casos) {
    const FuncTicket::PartesLinea p = FuncTicket::CalcularLinea(c.precio, c.descuento, c.cantidad, c.tasa);
    EXPECT_EQ(p.importe, c.importe) << c.precio << " " << c.descuento << " " << c.cantidad;
    EXPECT_EQ(p.impuesto, c.impuesto) << c.precio << " " << c.descuento << " " << c.cantidad;
    EXPECT_EQ(p.neto, c.neto) << c.precio << " " << c.descuento << " " << c.cantidad;
  }
  // Every price up to 50.00 with usual discounts and quantities: the tax
  // part is the rounded tax inside the amount and the net part makes up the
  // rounded amount.
  for (qint64 cent = 1; cent <= 5000; cent += 7)
    for (double d : {0.0, 5.0, 12.5, 33.0})
      for (double q : {1.0, 0.5, 1.25, 3.0}) {
        const double precio = cent / 100.0;
        const double importe = (precio - precio * d / 100) * q;
        const FuncTicket::PartesLinea p = FuncTicket::CalcularLinea(precio, d, q, 0.21);
        ASSERT_EQ(p.importe, vb::Centavos(importe)) << precio << " " << d << " " << q;
        ASSERT_EQ(p.impuesto, std::llround(double(p.importe) * 21.0 / 121.0)) << precio << " " << d << " " << q;
        ASSERT_EQ(p.impuesto + p.neto, p.importe) << precio << " " << d << " " << q;
      }
}

TEST(LineaTicket, LasCajasUsanLaCantidadUsadaYQuedanConTextoDeDinero) {
  // Three bought, one used: the amount is one unit's.
  LineaTicket l{"Sofi", "", "12", "", "Producto", "Champú", "1.50", "3.00", "1.00", "0.00"};
  FuncTicket::CalcularLinea(l, 0.21);
  EXPECT_EQ(l[FuncTicket::kTotal], "0.26");
  EXPECT_EQ(l[FuncTicket::kTotalComis], "1.24");
  l[FuncTicket::kCantUs] = "0.00";
  FuncTicket::CalcularLinea(l, 0.21);
  EXPECT_EQ(l[FuncTicket::kTotal], "0.00");
  EXPECT_EQ(l[FuncTicket::kTotalComis], "0.00");
}

TEST_F(Tickets, LineasEspeciales) {
  const LineaTicket cc = FuncTicket::LineaPagoCuenta(-45.5, QTime(15, 4, 9));
  const LineaTicket esperadoCC{
      "Pago a Cuenta", "15:04:09", "Pago a Cuenta", "15:04:09", "CC", "Pago a Cuenta", "45.50", "1", "1",
      "0.00",          "0.00",     "0.00"};
  EXPECT_EQ(cc, esperadoCC);
  const LineaTicket anulada = FuncTicket::LineaAnulacion(QTime(8, 0));
  const LineaTicket esperadoAnulada{"Cancel", "08:00:00", "0", "08:00:00", "Cancel", "Cancel",
                                    "0",      "0",        "0", "0",        "0",      "0"};
  EXPECT_EQ(anulada, esperadoAnulada);

  // A voided empty ticket is stored as its one "Cancel" line; a line without
  // employee is marked by its colour.
  FuncTicket::CabeceraTicket c = Cabecera(40);
  c.status = FuncTicket::kAnulado;
  ASSERT_TRUE(FuncTicket::EscribirTicket(c, {anulada}, true).Escrito());
  EXPECT_EQ(Filas(40), QStringList{"1|Cancel|0|0|3|"});
  ASSERT_TRUE(
      FuncTicket::EscribirTicket(Cabecera(41), {Linea("Sin asignar", "Corte", "20.00", "1.00"), cc}, false).Escrito());
  EXPECT_EQ(Filas(41), (QStringList{"1|Corte|0|1|1|", "2|Pago a Cuenta|0|0|1|"}));
}

TEST_F(Tickets, NombresDeEstadoEnAmbosSentidosEnCadaIdioma) {
  const QString esp[] = {"", "Abierto", "Cerrado", "Anulado", "", "Agendado"};
  for (const auto& [col, codLang] : {std::pair{1, "Esp"}, std::pair{2, "Eng"}}) {
    ColIdioma = col;
    CodLangActivo = codLang;
    for (int codigo : {1, 2, 3, 5}) {
      const QString nombre = FuncTicket::NombreStatus(codigo);
      if (col == 1) {
        EXPECT_EQ(nombre, esp[codigo]);
      }
      EXPECT_EQ(FuncTicket::NroStatus(nombre), codigo) << codLang << " " << codigo;
    }
  }
  ColIdioma = 1;
  CodLangActivo = "Esp";
  EXPECT_EQ(FuncTicket::NroStatus("CERRADO"), 2);  // text compares regardless of case
}

TEST_F(Tickets, UnEstadoDesconocidoSeRechazaConUnMensajeClaro) {
  for (int codigo : {0, 4, 7}) {
    try {
      FuncTicket::NombreStatus(codigo);
      ADD_FAILURE() << codigo;
    } catch (const FuncTicket::ErrorTicket& e) {
      EXPECT_STREQ(e.what(), QStringLiteral("No existe el estado de ticket %1.").arg(codigo).toUtf8().constData());
    }
  }
  for (const char* nombre : {"Abriendo", "", "1", "Cerrado' OR '1'='1"})
    EXPECT_THROW(FuncTicket::NroStatus(nombre), FuncTicket::ErrorTicket) << nombre;
  // A language without its column in the table.
  CodLangActivo = "Fra";
  EXPECT_THROW(FuncTicket::NroStatus("Cerrado"), FuncTicket::ErrorTicket);
  CodLangActivo = "Esp";
}

TEST_F(Tickets, NumeracionSinTicketsYConTicketsGuardados) {
  EXPECT_EQ(FuncTicket::NuevoNroTicket(), 1);
  EXPECT_EQ(FuncTicket::NuevoClienteSinFicha(), 1500000001);

  // Walk-ins 1,500,000,004 and (as text) 1,500,000,002; client 5; client
  // 30,004 of a big salon; an appointment's walk-in carried into a ticket.
  base_.Ejecutar(
      "INSERT INTO tblFact (IdTReal, Item, ClienteID) VALUES (7, 1, 1500000004), (7, 2, 1500000004), (12, 1, 5), "
      "(9, 1, '1500000002'), (35000, 1, 30004), (35000, 2, 1000000009)");
  EXPECT_EQ(FuncTicket::NuevoNroTicket(), 35001);
  EXPECT_EQ(FuncTicket::NuevoClienteSinFicha(), 1500000005);
  // Numbers beyond 16 bits go on counting.
  base_.Ejecutar("INSERT INTO tblFact (IdTReal, Item, ClienteID) VALUES ('99999', 1, 1500065000)");
  EXPECT_EQ(FuncTicket::NuevoNroTicket(), 100000);
  EXPECT_EQ(FuncTicket::NuevoClienteSinFicha(), 1500065001);
}

// The number a window shows is only what the ticket will likely get: a new
// ticket takes its number when it is written, so a ticket another copy saved
// meanwhile under the number shown keeps its lines.
TEST_F(Tickets, UnTicketNuevoTomaSuNumeroAlEscribirse) {
  base_.Ejecutar("INSERT INTO tblFact (IdTReal, Item, Descrip) VALUES (35000, 1, 'viejo')");
  const qint64 mostrado = FuncTicket::NuevoNroTicket();
  EXPECT_EQ(mostrado, 35001);
  base_.Ejecutar("INSERT INTO tblFact (IdTReal, Item, Descrip) VALUES (35001, 1, 'de la otra copia')");

  FuncTicket::CabeceraTicket c = Cabecera(0);
  const FuncTicket::ResultadoEscritura r = FuncTicket::EscribirTicket(c, {Linea("Sofi", "A", "10.00", "1.00")}, false);
  ASSERT_TRUE(r.Escrito());
  EXPECT_EQ(r.idTReal, 35002);
  EXPECT_EQ(r.guardadasAntes, 0);
  EXPECT_EQ(Filas(35001), QStringList{"1|de la otra copia||||"});
  EXPECT_EQ(Filas(35002), QStringList{"1|A|0|0|1|"});
  // Saved again under its number, it is rewritten, not numbered anew.
  c.idTReal = r.idTReal;
  EXPECT_EQ(FuncTicket::EscribirTicket(c, {Linea("Sofi", "A2", "10.00", "1.00")}, false).idTReal, 35002);
  EXPECT_EQ(Filas(35002), QStringList{"1|A2|0|0|1|35002"});
  EXPECT_EQ(FuncTicket::NuevoNroTicket(), 35003);
}

TEST_F(Tickets, GuardarReescribeLasLineasGuardadasYQuitaLasDemas) {
  const FuncTicket::CabeceraTicket c = Cabecera(3);
  std::vector<LineaTicket> lineas;
  for (const char* d : {"A", "B", "C", "D", "E"}) lineas.push_back(Linea("Sofi", d, "10.00", "1.00"));
  FuncTicket::ResultadoEscritura r = FuncTicket::EscribirTicket(c, lineas, false);
  ASSERT_TRUE(r.Escrito());
  EXPECT_EQ(r.guardadasAntes, 0);
  EXPECT_EQ(Filas(3), (QStringList{"1|A|0|0|1|", "2|B|0|0|1|", "3|C|0|0|1|", "4|D|0|0|1|", "5|E|0|0|1|"}));

  // Saved again with three lines, then closed with a fourth added.
  lineas.resize(3);
  lineas[1][FuncTicket::kDescrip] = "B2";
  r = FuncTicket::EscribirTicket(c, lineas, false);
  EXPECT_EQ(r.guardadasAntes, 5);
  EXPECT_EQ(Filas(3), (QStringList{"1|A|0|0|1|3", "2|B2|0|0|1|3", "3|C|0|0|1|3"}));
  FuncTicket::CabeceraTicket cerrada = c;
  cerrada.status = FuncTicket::kCerrado;
  lineas.push_back(Linea("Sofi", "F", "5.00", "2.00"));
  r = FuncTicket::EscribirTicket(cerrada, lineas, true);
  EXPECT_EQ(r.guardadasAntes, 3);
  EXPECT_EQ(Filas(3), (QStringList{"1|A|1|0|2|3", "2|B2|1|0|2|3", "3|C|1|0|2|3", "4|F|0|0|2|"}));
}

TEST_F(Tickets, UnaEscrituraRechazadaDejaElTicketComoEstaba) {
  const FuncTicket::CabeceraTicket c = Cabecera(5);
  std::vector<LineaTicket> lineas{Linea("Sofi", "A", "10.00", "1.00"), Linea("Sofi", "B", "10.00", "1.00")};
  ASSERT_TRUE(FuncTicket::EscribirTicket(c, lineas, false).Escrito());
  const QStringList antes = Filas(5);

  EXPECT_EQ(FuncTicket::EscribirTicket(c, {}, true).estado, FuncTicket::ResultadoEscritura::Estado::SinLineas);
  lineas[1][FuncTicket::kCantUs] = "";
  lineas.push_back(Linea("Sofi", "C", "10.00", "1.00"));
  lineas[0][FuncTicket::kDescrip] = "A2";
  const FuncTicket::ResultadoEscritura r = FuncTicket::EscribirTicket(c, lineas, true);
  EXPECT_EQ(r.estado, FuncTicket::ResultadoEscritura::Estado::CajaVacia);
  EXPECT_EQ(r.linea, 2);
  EXPECT_EQ(r.caja, FuncTicket::kCantUs);
  EXPECT_EQ(Filas(5), antes);
}

TEST_F(Tickets, SeLeeDeVueltaComoLoMuestraLaVentana) {
  FuncTicket::CabeceraTicket c = Cabecera(8);
  c.status = FuncTicket::kAgendado;
  c.clienteId = 30007;
  std::vector<LineaTicket> lineas{Linea("Sofi", "Corte", "9.5", "1"), Linea("Lu", "Tinte", "120", "1.5")};
  ASSERT_TRUE(FuncTicket::EscribirTicket(c, lineas, false).Escrito());

  // Money is stored as numbers, so it sorts as numbers.
  bd::Bd b("prueba");
  bd::Uso uso(b);
  EXPECT_EQ(b.Escalar("SELECT typeof(Precio) FROM tblFact WHERE IdTReal = 8 AND Item = 1").Texto(), "real");
  EXPECT_EQ(b.Escalar("SELECT Descrip FROM tblFact ORDER BY Precio DESC").Texto(), "Tinte");

  const FuncTicket::Ticket t = FuncTicket::LeerTicket(8);
  ASSERT_EQ(t.lineas.size(), 2u);
  EXPECT_EQ(t.lineas[0][FuncTicket::kPrecio], "9.50");
  // A quantity reads back as a count: a whole one without decimals.
  EXPECT_EQ(t.lineas[0][FuncTicket::kCantComp], "1");
  EXPECT_EQ(t.lineas[1][FuncTicket::kCantUs], "1.50");
  EXPECT_EQ(t.lineas[1][FuncTicket::kTotal], lineas[1][FuncTicket::kTotal]);
  EXPECT_EQ(t.lineas[1][FuncTicket::kEmp], "Lu");
  EXPECT_EQ(t.realizado, (std::vector<int>{0, 0}));
  EXPECT_EQ(t.cabecera.status, 5);
  EXPECT_TRUE(FuncTicket::EsAbierto(t.cabecera.status));
  EXPECT_EQ(t.cabecera.fecha, QDate(2024, 3, 8));
  EXPECT_EQ(t.cabecera.clienteId, 30007);
  EXPECT_EQ(t.cabecera.apeCli, "Pérez");
  EXPECT_EQ(t.cabecera.fotoAnt, "\\fotos\\Sistema\\NoPic.jpg");
  EXPECT_EQ(t.cabecera.horaAp, "09:45:00");
  EXPECT_FALSE(FuncTicket::LeerTicket(9).Existe());
}

TEST_F(Tickets, PagoACuentaPorLaDeudaYNingunoSinDeuda) {
  // The balance as stored: below 0 the client owes, and pays the debt.
  const LineaTicket cc = FuncTicket::LineaPagoCuenta(-45.5, QTime(14, 0));
  EXPECT_EQ(cc[FuncTicket::kPrecio], "45.50");
  EXPECT_EQ(cc[FuncTicket::kTotal], "0.00");
  EXPECT_EQ(cc[FuncTicket::kTotalComis], "0.00");
  EXPECT_EQ(FuncTicket::LineaPagoCuenta(-0.005, QTime(14, 0))[FuncTicket::kPrecio], "0.01");
  // A client in credit, or at 0, owes nothing: no payment line.
  for (double saldo : {45.5, 0.0, -0.004}) {
    try {
      FuncTicket::LineaPagoCuenta(saldo, QTime(14, 0));
      ADD_FAILURE() << saldo;
    } catch (const FuncTicket::ErrorTicket& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("El cliente no tiene deuda")) << e.what();
    }
  }
}

TEST_F(Tickets, CadaCajaSeGuardaComoLaGuardaSuColumna) {
  FuncTicket::CabeceraTicket c = Cabecera(20);
  c.horaAp = "2:05:00 PM";  // an opening time on the 12-hour clock
  c.duracServ = "0:45";
  LineaTicket l{"Sofi", "02:00:00 p.m.", "7", "12:05:00 a.m.", "Servicio", "Corte", "12.5", "1", " 2 ", "10"};
  FuncTicket::CalcularLinea(l, 0.21);
  l[FuncTicket::kPrecio] = "1,01";  // the desk's decimal comma
  ASSERT_TRUE(FuncTicket::EscribirTicket(c, {l}, false).Escrito());

  bd::Bd b("prueba");
  bd::Uso uso(b);
  const bd::Recordset rs = b.OpenRecordset(
      "SELECT STime, FTime, HoraAp, DuracServ, typeof(Precio), Precio = 1.01, CantComp, typeof(CantUs), CantUs, "
      "Descuento, Total, TotalComis, typeof(TotalComis) FROM tblFact WHERE IdTReal = 20");
  QStringList fila;
  for (int k = 0; k < rs.FieldCount(); ++k) fila << rs[k].Texto();
  EXPECT_EQ(fila, (QStringList{"14:00:00", "00:05:00", "14:05:00", "00:45:00", "real", "1", "1", "real", "2", "10",
                               "3.9", "18.6", "real"}));

  // A row an older program wrote on the 12-hour clock reads in the one form.
  base_.Ejecutar("UPDATE tblFact SET STime = '2:30:00 PM', HoraAp = '09:15:00 a.m.' WHERE IdTReal = 20");
  const FuncTicket::Ticket t = FuncTicket::LeerTicket(20);
  ASSERT_TRUE(t.Existe());
  EXPECT_EQ(t.lineas[0][FuncTicket::kSTime], "14:30:00");
  EXPECT_EQ(t.lineas[0][FuncTicket::kPrecio], "1.01");
  EXPECT_EQ(t.cabecera.horaAp, "09:15:00");
  EXPECT_EQ(t.cabecera.duracServ, "00:45:00");

  // A service time of any length: a ticket open a day or more (hours past
  // 24) is stored and read back as it was; older rows read as they are.
  struct Caso {
    const char *escrito, *guardado;
  } casos[] = {
      {"23:59:00", "23:59:00"}, {"24:01:00", "24:01:00"}, {"13052:05:36", "13052:05:36"}, {"0:45", "00:45:00"}};
  for (const Caso& k : casos) {
    c.duracServ = k.escrito;
    ASSERT_TRUE(FuncTicket::EscribirTicket(c, {l}, false).Escrito()) << k.escrito;
    EXPECT_EQ(FuncTicket::LeerTicket(20).cabecera.duracServ, k.guardado);
  }
  base_.Ejecutar("UPDATE tblFact SET DuracServ = '12:40:00 a.m.' WHERE IdTReal = 20");
  EXPECT_EQ(FuncTicket::LeerTicket(20).cabecera.duracServ, "00:40:00");
  c.duracServ = "mucho";
  EXPECT_THROW(FuncTicket::EscribirTicket(c, {l}, false), FuncTicket::ErrorTicket);
}

TEST_F(Tickets, UnaCajaQueNoDiceLoQueSuColumnaGuardaSeRechazaSinEscribirNada) {
  const FuncTicket::CabeceraTicket c = Cabecera(6);
  ASSERT_TRUE(FuncTicket::EscribirTicket(c, {Linea("Sofi", "A", "10.00", "1.00")}, false).Escrito());
  const QStringList antes = Filas(6);

  struct Caso {
    int linea, caja;
    const char* valor;
    const char* mensaje;
  } casos[] = {
      {1, FuncTicket::kPrecio, "1.234,56",
       "«Precio de la línea 1» no es un número válido: escriba solo cifras, con una coma o un punto para los "
       "decimales y sin separador de miles."},
      {2, FuncTicket::kCantUs, "", "Escriba un valor en «Uso de la línea 2»."},
      {2, FuncTicket::kPrecio, "1e20", nullptr},
      {2, FuncTicket::kDescuento, "diez", nullptr},
      {2, FuncTicket::kTotal, "1.2.3", nullptr},
      {2, FuncTicket::kSTime, "14:00:00 p.m.",
       "«Inicio de la línea 2» dice \"14:00:00 p.m.\", que no es una hora. Escríbala como 14:30:00."},
      {2, FuncTicket::kFTime, " ", "Escriba una hora en «Fin de la línea 2»."},
  };
  for (const Caso& k : casos) {
    // Line 1 is stored, line 2 is new: neither takes a box that is no number.
    std::vector<LineaTicket> lineas{Linea("Sofi", "A2", "10.00", "1.00"), Linea("Lu", "B", "5.00", "1.00")};
    lineas[k.linea - 1][k.caja] = QString::fromUtf8(k.valor);
    const FuncTicket::ResultadoEscritura r = FuncTicket::EscribirTicket(c, lineas, true);
    EXPECT_EQ(r.estado, FuncTicket::ResultadoEscritura::Estado::CajaInvalida) << k.valor;
    EXPECT_EQ(r.linea, k.linea) << k.valor;
    EXPECT_EQ(r.caja, k.caja) << k.valor;
    if (k.mensaje) {
      EXPECT_EQ(r.Mensaje().toStdString(), k.mensaje);
    }
    EXPECT_FALSE(r.Mensaje().isEmpty()) << k.valor;
    EXPECT_EQ(Filas(6), antes) << k.valor;
  }

  // A header time that is none.
  FuncTicket::CabeceraTicket sinHora = c;
  sinHora.horaAp = "las dos";
  EXPECT_THROW(FuncTicket::EscribirTicket(sinHora, {Linea("Sofi", "A2", "10.00", "1.00")}, true),
               FuncTicket::ErrorTicket);
  EXPECT_EQ(Filas(6), antes);
}

// The first few of what is missing, as text.
std::string Faltan(const QSet<QString>& esperados, const QSet<QString>& vistos) {
  QStringList faltan = (esperados - vistos).values();
  faltan.sort();
  return faltan.mid(0, 10).join(", ").toStdString();
}

// Two copies of the program on one data.mdb, saving, closing and charging
// tickets at the same time: every ticket keeps its own lines under its own
// number, and every payment is booked once, under its own number. Both have
// the file open before either writes (opening beside a copy that writes
// without pause is another matter), and they meet before each ticket, so
// that both save their ticket i at the same moment on any machine.
TEST(DosCopias, NingunTicketReemplazadoNiMovimientoPerdido) {
  BaseDatosPrueba base;
  constexpr int n = 100;
  bd::conexion::Asegurar();
  QProcess otra;
  otra.start(QStringLiteral(TREMALO_OTRA_COPIA), {base.Carpeta(), "B", QString::number(n)});
  ASSERT_TRUE(otra.waitForStarted());
  // The other copy's next line, however long the machine takes to give it.
  const auto linea = [&otra] {
    while (!otra.canReadLine() && otra.state() == QProcess::Running) otra.waitForReadyRead(1000);
    return otra.readLine();
  };
  ASSERT_EQ(linea(), "abierta\n") << otra.readAllStandardError().toStdString();
  try {
    VentasDePrueba("A", n, [&](int i) {
      // The other copy is at its ticket i too: it goes on as soon as its
      // line is in its input, not when this copy next lets events run.
      const QByteArray lista = linea();
      if (lista != "lista " + QByteArray::number(i) + "\n")
        throw std::runtime_error("la otra copia dijo \"" + lista.trimmed().toStdString() + "\" en el ticket " +
                                 std::to_string(i));
      if (otra.write("\n") != 1 || !otra.waitForBytesWritten(60000))
        throw std::runtime_error("la otra copia no recibió el paso");
    });
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  // Past its last ticket the other copy reads no more; short of it, it stops.
  otra.closeWriteChannel();
  ASSERT_TRUE(otra.state() == QProcess::NotRunning || otra.waitForFinished(120000));
  EXPECT_EQ(otra.exitCode(), 0) << otra.readAllStandardError().toStdString();

  QSet<QString> esperados;
  for (const char* copia : {"A", "B"})
    for (int i = 1; i <= n; ++i) esperados << QStringLiteral("%1 %2").arg(copia).arg(i);
  bd::Bd b("prueba");
  bd::Uso uso(b);
  const bd::Recordset tickets = b.OpenRecordset(
      "SELECT IdTReal, COUNT(*), MIN(NombCli), MAX(NombCli), group_concat(Item), SUM(Descrip LIKE NombCli || ' _'), "
      "MIN(status), MIN(Realizado) FROM tblFact GROUP BY IdTReal ORDER BY IdTReal");
  QSet<QString> clientes;
  for (int f = 0; f < tickets.RecordCount(); ++f) {
    const QString id = tickets.ValorEn(f, 0).Texto();
    EXPECT_EQ(tickets.ValorEn(f, 1).Entero(), 3) << "ticket " << id.toStdString();
    EXPECT_EQ(tickets.ValorEn(f, 2).Texto(), tickets.ValorEn(f, 3).Texto()) << "ticket " << id.toStdString();
    EXPECT_EQ(tickets.ValorEn(f, 4).Texto(), "1,2,3") << "ticket " << id.toStdString();
    EXPECT_EQ(tickets.ValorEn(f, 5).Entero(), 3) << "ticket " << id.toStdString();
    EXPECT_EQ(tickets.ValorEn(f, 6).Entero(), FuncTicket::kCerrado) << "ticket " << id.toStdString();
    EXPECT_EQ(tickets.ValorEn(f, 7).Entero(), 1) << "ticket " << id.toStdString();
    clientes << tickets.ValorEn(f, 2).Texto();
    // The copies met before each ticket: tickets 2i - 1 and 2i are both
    // copies' ticket i, saved in the same moment.
    EXPECT_EQ(tickets.ValorEn(f, 0).Entero(), f + 1);
    EXPECT_EQ(tickets.ValorEn(f, 2).Texto().section(' ', 1), QString::number(f / 2 + 1))
        << "ticket " << id.toStdString();
  }
  EXPECT_EQ(tickets.RecordCount(), 2 * n);
  EXPECT_EQ(Faltan(esperados, clientes), "") << "tickets";

  // Each ticket's payment is booked once, under the ticket's number.
  const bd::Recordset caja = b.OpenRecordset("SELECT MovNro, detalle FROM tblCaja ORDER BY MovNro");
  QSet<QString> pagos, tiquetes;
  for (int f = 0; f < caja.RecordCount(); ++f) {
    EXPECT_EQ(caja.ValorEn(f, 0).Entero(), f + 1);
    pagos << caja.ValorEn(f, 1).Texto();
  }
  for (int f = 0; f < tickets.RecordCount(); ++f) tiquetes << "T-" + tickets.ValorEn(f, 0).Texto();
  EXPECT_EQ(caja.RecordCount(), 2 * n);
  EXPECT_EQ(Faltan(tiquetes, pagos), "") << "pagos";
}

}  // namespace
