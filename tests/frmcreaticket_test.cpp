// The ticket-opening window and the ticket's life on the ticket window: a
// walk-in, a client found by its id, a client registered on the spot; the
// ticket window opening on the new ticket; its save and close through the
// ticket engine, with the remainder question and its answer; a stored ticket
// loaded from the board, read-only once closed; and the question of a ticket
// for an appointment picked in the feed.
#include <QTest>
#include <gtest/gtest.h>

#include "appointments/globales.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/funcgrales_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/globales.h"
#include "sales/cierreticket_pantalla.h"
#include "sales/frmcreaticket.h"
#include "sales/frmticket.h"
#include "sales/vistaticket.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace FuncTicket;

QString Uno(const QString& sql) {
  const QStringList r = FilasDe(sql);
  return r.isEmpty() ? QString() : r.front();
}

class CreaTicket : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    base_.Ejecutar(
        "INSERT INTO tblEmpleados (id, Nombre, nick, nivelacceso) VALUES ('1', 'Ana María', 'Ana', 0);"
        "INSERT INTO tblServicios (id, Descripcion, cat, Precio, Duracion, cantxcomp) VALUES "
        "('3', 'Corte', 'Pelo', 20, '00:45:00', 1);"
        "INSERT INTO tblProductos (id, Descripcion, cat, Preciovta, dosis, cantactual) VALUES "
        "('P1', 'Champú', 'Lavado', 8, 2, 10);"
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, Balance, gastototS, gastototP) VALUES "
        "('25', 'Flor', 'Gil', '5551234', -30, 0, 0), ('26', 'Luz', 'Paz', '5550000', 0, 0, 0);");
    FuncSql::CargarIdioma();
    TasaImpuesto = 0.21;
    IdUsuario = "1";
    FuncGrales::MostrarForm(plataforma::Ventana<Principal>());
    FuncGrales::FijarPitido([] {});
    FuncGrales::FijarEnviarTab([] {});
    frmTicket::FijarEnlaces({});
    FuncTicket::RegistrarMensajesCierre();
  }
  void TearDown() override {
    FuncGrales::FijarPitido(nullptr);
    FuncGrales::FijarEnviarTab(nullptr);
    LimpiarVentanas();
  }
  static frmCreaTicket& C() { return plataforma::Ventana<frmCreaTicket>(); }
  static frmTicket& T() { return plataforma::Ventana<frmTicket>(); }
  static void Enviar(const QString& c) { C().SFBotonera->Enviar(c); }
  static QString Mascara(plataforma::Forma& f) {
    return static_cast<PeliBotonera*>(f.SFBotonera)->GetVariable("enables1");
  }
  // A line of the ticket on screen, written as the pickers would.
  static void Linea(const LineaTicket& l) {
    VistaTicket v(T());
    T().CargandoTicket[0] = 1;
    v.EscribirLinea(v.NuevaLinea(), l);
    T().CargandoTicket[0] = 0;
  }
  static LineaTicket Corte() {
    LineaTicket l{"Ana", "10:00:00", "3", "10:45:00", "Servicio", "Corte", "20.00", "1.00", "1.00", "0.00"};
    CalcularLinea(l, 0.21);
    return l;
  }
  static LineaTicket Champu() {
    LineaTicket l{"Ana", "10:00:00", "P1", "10:00:00", "Producto", "Champú", "8.00", "2.00", "1.00", "0.00"};
    CalcularLinea(l, 0.21);
    return l;
  }
  static void Pagar(const QString& importe) { T().Text2(1)->setText(importe); }
  static void Responder(const QString& r) { plataforma::Ventana<frmMsgBox>().Responder(r); }

  BaseDatosPrueba base_;
};

// A walk-in: the id box left empty gets the first ticket walk-in number, far
// above any client id; "create" gives the empty first name its text and opens
// the ticket window on the next ticket number, stored nowhere yet.
TEST_F(CreaTicket, OcasionalConNumeroDeSinFicha) {
  frmCreaTicket::Abrir();
  EXPECT_EQ(Arriba(), "frmCreaTicket");
  EXPECT_EQ(Mascara(C()), "1,1,1,1,0");
  C().Text1(0)->setFocus();
  C().Text1(4)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(C().Text1(0)->text(), "1500000001");
  C().Text1(4)->setText("12");
  Enviar("0");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  EXPECT_EQ(T().Label2(0)->text(), "1");
  EXPECT_EQ(T().Label2(1)->text(), "Abriendo");
  EXPECT_EQ(T().Label2(3)->text(), "1500000001");
  EXPECT_EQ(T().Label2(4)->text(), Idioma.value(560));
  EXPECT_EQ(T().Label2(9)->text(), "12");
  EXPECT_EQ(T().LineasTicket, 0);
  EXPECT_EQ(Mascara(T()), "1,1,1,1,1,1,1,1,1,0,1");
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
  EXPECT_TRUE(Uno("SELECT descrip FROM tblLogs ORDER BY orden DESC").startsWith("Ticket: 1 abierto- "));
}

// A client found by the number in the id box fills the boxes and locks the
// box; a client who owes gets the account payment on the ticket window.
TEST_F(CreaTicket, ClientePorSuNumero) {
  frmCreaTicket::Abrir();
  C().Text1(0)->setText("25");
  EXPECT_EQ(C().Text1(1)->text(), "Flor");
  EXPECT_EQ(C().Text1(2)->text(), "Gil");
  EXPECT_EQ(C().Text1(3)->text(), "5551234");
  EXPECT_FALSE(C().Text1(0)->isEnabled());
  EXPECT_EQ(DesdeCreaTicket, 1);
  Enviar("4");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  EXPECT_EQ(DesdeCreaTicket, 0);
  EXPECT_EQ(T().Label2(3)->text(), "25");
  EXPECT_EQ(Mascara(T()), "1,1,1,1,1,1,1,1,1,1,1");
}

// Register and create: the three boxes are needed (frame 8, nothing written);
// with them one new client, whose id the ticket window shows.
TEST_F(CreaTicket, RegistrarYCrear) {
  frmCreaTicket::Abrir();
  C().Text1(1)->setText("Sol");
  C().Text1(2)->setText("Rey");
  Enviar("1");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, 8);
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblClientes"), "2");
  Responder("0");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmCreaTicket"; }));
  C().Text1(3)->setText("5559999");
  Enviar("1");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  const QString id = Uno("SELECT id FROM tblClientes WHERE Nombre = 'Sol'");
  ASSERT_FALSE(id.isEmpty());
  EXPECT_EQ(T().Label2(3)->text(), id);
}

// From the opening to a closed ticket: the lines, the stock, the spend and
// the cash row, the window closed and the log line written.
TEST_F(CreaTicket, DeLaAperturaAlTicketCerrado) {
  frmCreaTicket::Abrir();
  C().Text1(0)->setText("26");
  Enviar("4");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  Linea(Corte());
  Linea(Champu());
  Pagar("30.00");
  T().SFBotonera->Enviar("6");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }))
      << plataforma::Ventana<frmMsgBox>().TextoFrame(plataforma::Ventana<frmMsgBox>().FrameAct)->text().toStdString();
  EXPECT_EQ(Uno("SELECT COUNT(*), MIN(status), MAX(ClienteID) FROM tblFact WHERE IdTReal = 1"), "2|2|26");
  EXPECT_EQ(Uno("SELECT Tipo, importe, fpago, detalle, resp FROM tblCaja"), "F|28|Efectivo|T-1|1");
  EXPECT_EQ(Uno("SELECT cantactual FROM tblProductos WHERE id = 'P1'"), "8");
  EXPECT_EQ(Uno("SELECT gastototS, gastototP FROM tblClientes WHERE id = '26'"), "20|8");
  EXPECT_EQ(Uno("SELECT descrip FROM tblLogs ORDER BY orden DESC").left(19), "Ticket: 1 cerrado -");
}

// A close that falls short asks first and writes nothing; "no" leaves the
// ticket as it was, "yes" closes it with the remainder on the account.
TEST_F(CreaTicket, RestoPreguntadoAntesDeEscribir) {
  frmCreaTicket::Abrir();
  C().Text1(0)->setText("25");
  Enviar("4");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  Linea(Corte());
  Pagar("5.00");
  T().SFBotonera->Enviar("6");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, 10);
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().Importe()->text().contains("15.00"), true);
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
  Responder("1");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
  T().SFBotonera->Enviar("6");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
  Responder("0");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
  EXPECT_EQ(Uno("SELECT DISTINCT status FROM tblFact"), "2");
  EXPECT_EQ(Uno("SELECT group_concat(Tipo || ' ' || importe || ' ' || fpago, ', ') FROM tblCaja"),
            "F 5.0 Efectivo, E 15.0 A Cuenta");
  EXPECT_EQ(Uno("SELECT Balance FROM tblClientes WHERE id = '25'"), "-45");
}

// A ticket of the board opens on the ticket window with its lines in order;
// a closed one cannot be changed; a number without rows opens nothing.
TEST_F(CreaTicket, CargarDelTablero) {
  TicketPantalla t;
  t.cabecera.fecha = QDate::currentDate();
  t.cabecera.clienteId = 26;
  t.cabecera.nombCli = "Luz";
  t.cabecera.horaAp = "09:00:00";
  t.cabecera.duracServ = "00:00:00";
  t.lineas = {Corte(), Champu()};
  const qint64 id = FuncTicket::GuardarTicket(t, Accion::Guardar).idTReal;
  frmPrincipal::Enlace().cargarTicket(id);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  ASSERT_EQ(T().LineasTicket, 2);
  EXPECT_EQ(VistaTicket(T()).Texto(1, kDescrip), "Corte");
  EXPECT_EQ(VistaTicket(T()).Texto(2, kDescrip), "Champú");
  EXPECT_EQ(T().Label2(4)->text(), "Luz");
  EXPECT_EQ(Mascara(T()), "1,1,1,1,1,1,1,1,1,0,1");
  // Saving it again rewrites its rows under its own number.
  T().SFBotonera->Enviar("5");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
  EXPECT_EQ(Uno("SELECT COUNT(*), MIN(IdTReal) FROM tblFact"), QStringLiteral("2|%1").arg(id));

  base_.Ejecutar("UPDATE tblFact SET status = 2");
  frmPrincipal::Enlace().cargarTicket(id);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  // Only the client, the photos and leaving: no save, close, void or line.
  EXPECT_EQ(Mascara(T()), "0,1,1,0,0,0,1,0,1,0,1");
  EXPECT_TRUE(T().SoloLectura());
  EXPECT_TRUE(T().Text1(frmTicket::Indice(1, kPrecio))->isReadOnly());
  T().SFBotonera->Enviar("7");
  T().SFBotonera->Enviar("5");
  QTest::qWait(50);
  EXPECT_EQ(Uno("SELECT COUNT(*), MIN(status), MAX(status) FROM tblFact"), "2|2|2");
  FuncGrales::CerrarForm(T());
  frmPrincipal::Enlace().cargarTicket(99);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
}

// An appointment of the feed picked when its client arrives: frame 30; "yes"
// makes its ticket line, "no" goes on to what the feed would have done.
TEST_F(CreaTicket, TicketDeUnTurnoDelDia) {
  base_.Ejecutar(QStringLiteral("INSERT INTO tblTurnos (posX, posY, idservicio, ocup, idcliente, nombre, apellido, "
                                "tel, id, fecha, lugar) VALUES ('Ana', 120, 3, 9, 25, 'Flor', 'Gil', '555', 7, "
                                "'%1', 1), ('Ana', 130, 3, 9, 25, 'Flor', 'Gil', '555', 8, '%1', 1),"
                                "('Ana', 130, 3, 9, 25, 'Flor', 'Gil', '555', 9, '2001-01-01', 1)")
                     .arg(QDate::currentDate().toString(Qt::ISODate)));
  int siNo = 0;
  EXPECT_FALSE(PreguntarTicketDeTurno(9, [&] { ++siNo; }));  // not today's
  ASSERT_TRUE(PreguntarTicketDeTurno(7, [&] { ++siNo; }));
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, 30);
  EXPECT_EQ(IdTurnoTicket, 7);
  Responder("0");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
  EXPECT_EQ(Uno("SELECT TipoServ, Descrip, status, ClienteID FROM tblFact"), "T|Corte|5|25");
  EXPECT_EQ(Uno("SELECT lugar FROM tblTurnos WHERE id = 7"), "5");
  EXPECT_EQ(IdTurnoTicket, 0);
  EXPECT_EQ(siNo, 0);

  ASSERT_TRUE(PreguntarTicketDeTurno(8, [&] { ++siNo; }));
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
  Responder("1");
  ASSERT_TRUE(EsperarHasta([&] { return siNo == 1; }));
  EXPECT_EQ(Uno("SELECT lugar FROM tblTurnos WHERE id = 8"), "1");
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "1");
}

}  // namespace
