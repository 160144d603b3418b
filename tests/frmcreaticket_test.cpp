// The ticket-opening window and the ticket's life on the ticket window: a
// walk-in, a client found by its id, a client registered on the spot; the
// ticket window opening on the new ticket; its save and close through the
// ticket engine, with the remainder question and its answer; a stored ticket
// loaded from the board, read-only once closed; and the question of a ticket
// for an appointment picked in the feed.
#define QTEST_QPA_MOUSE_HANDLING
#include "sales/frmcreaticket.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <atomic>

#include "appointments/globales.h"
#include "core/avisotecleo_pantalla.h"
#include "core/bitacora_pantalla.h"
#include "core/cajastexto.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/bd.h"
#include "platform/reloj.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/globales.h"
#include "sales/cierreticket_pantalla.h"
#include "sales/frmespera.h"
#include "sales/frmlectura.h"
#include "sales/frmticket.h"
#include "sales/vistaticket.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

using namespace FuncTicket;

QString Uno(const QString& sql) {
  const QStringList r = FilasDe(sql);
  return r.isEmpty() ? QString() : r.front();
}

// The disk syncs the program's connection asks for on the screen's thread:
// the system's file layer with a counter in front, the default for the
// connections opened while it lives (the program's connection is opened
// again through it).
class SyncsDeLaPantalla {
 public:
  SyncsDeLaPantalla() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "syncs-de-la-pantalla";
    vfs_.szOsFile = int(sizeof(Archivo)) + real_->szOsFile;
    vfs_.xOpen = &Abrir;
    Yo() = this;
    sqlite3_vfs_register(&vfs_, 1);
    bd::CerrarTodas();
  }
  ~SyncsDeLaPantalla() {
    bd::CerrarTodas();
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    Yo() = nullptr;
  }
  int Contados() const { return contados_; }

 private:
  struct Archivo {
    sqlite3_file base;
    sqlite3_file* real;
  };
  static SyncsDeLaPantalla*& Yo() {
    static SyncsDeLaPantalla* y = nullptr;
    return y;
  }
  static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<Archivo*>(f)->real; }
  static int Abrir(sqlite3_vfs*, const char* nombre, sqlite3_file* f, int flags, int* salida) {
    auto* a = reinterpret_cast<Archivo*>(f);
    a->real = reinterpret_cast<sqlite3_file*>(a + 1);
    const int rc = Yo()->real_->xOpen(Yo()->real_, nombre, a->real, flags, salida);
    f->pMethods = a->real->pMethods ? &kMetodos : nullptr;
    return rc;
  }
  static int Sync(sqlite3_file* f, int flags) {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) ++Yo()->contados_;
    return R(f)->pMethods->xSync(R(f), flags);
  }
  static constexpr sqlite3_io_methods kMetodos = {
      3,
      [](sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), b, n, o); },
      [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return R(f)->pMethods->xWrite(R(f), b, n, o); },
      [](sqlite3_file* f, sqlite3_int64 n) { return R(f)->pMethods->xTruncate(R(f), n); },
      &Sync,
      [](sqlite3_file* f, sqlite3_int64* n) { return R(f)->pMethods->xFileSize(R(f), n); },
      [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); },
      [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); },
      [](sqlite3_file* f, int* r) { return R(f)->pMethods->xCheckReservedLock(R(f), r); },
      [](sqlite3_file* f, int op, void* a) { return R(f)->pMethods->xFileControl(R(f), op, a); },
      [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); },
      [](sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); },
      [](sqlite3_file* f, int i, int n, int e, void volatile** p) { return R(f)->pMethods->xShmMap(R(f), i, n, e, p); },
      [](sqlite3_file* f, int o, int n, int fl) { return R(f)->pMethods->xShmLock(R(f), o, n, fl); },
      [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); },
      [](sqlite3_file* f, int b) { return R(f)->pMethods->xShmUnmap(R(f), b); },
      [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return R(f)->pMethods->xFetch(R(f), o, n, p); },
      [](sqlite3_file* f, sqlite3_int64 o, void* p) { return R(f)->pMethods->xUnfetch(R(f), o, p); },
  };
  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  std::atomic<int> contados_{0};
};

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
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    CajasTexto::FijarPitido([] {});
    CajasTexto::FijarEnviarTab([] {});
    frmTicket::FijarEnlaces({});
    FuncTicket::RegistrarMensajesCierre();
  }
  void TearDown() override {
    CajasTexto::FijarPitido(nullptr);
    CajasTexto::FijarEnviarTab(nullptr);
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
  static int FrameArriba() { return Arriba() == "frmMsgBox" ? plataforma::Ventana<frmMsgBox>().FrameAct : 0; }
  static QString TextoFrame() {
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    return m.TextoFrame(m.FrameAct) ? m.TextoFrame(m.FrameAct)->text() : QString();
  }
  // A new ticket for client 26 on the ticket window.
  static void NuevoTicket() {
    frmCreaTicket::Abrir();
    C().Text1(0)->setText("26");
    Enviar(frmCreaTicket::Orden::kAceptar);
    ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  }
  // Leaves the ticket window without saving, as the desk does.
  static void Salir() {
    T().SFBotonera->Enviar(frmTicket::Orden::kSalir);
    ASSERT_TRUE(EsperarHasta([] { return FrameArriba() == frmTicket::kFrameSalirSinGuardar; }));
    Responder(frmMsgBox::Orden::kAceptar);
    ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
  }
  // A toolbar button pressed on the screen, as a finger does; false when the
  // button is not shown.
  static bool Tocar(plataforma::Forma& f, const QString& boton) {
    auto* peli = static_cast<PeliBotonera*>(f.SFBotonera);
    const QRect r = peli->RectBoton(boton);
    if (r.isEmpty()) return false;
    const QPoint p = peli->mapTo(&plataforma::Pantalla::Instancia(), r.center());
    QTest::mousePress(&plataforma::Pantalla::Instancia(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(&plataforma::Pantalla::Instancia(), Qt::LeftButton, {}, p);
    Asentar();
    return true;
  }
  // The ticket toolbar's small buttons drawn on the screen, once it is laid
  // out: "1" for a button shown, "0" for one not (Cmb1, Cmb2, Flu3, Fld4).
  static QString Chicos() {
    auto* peli = static_cast<PeliBotonera*>(T().SFBotonera);
    EXPECT_TRUE(EsperarHasta([peli] { return !peli->GetVariable("Clabels").isEmpty(); }));
    QStringList r;
    for (const char* b : {"Cmb1", "Cmb2", "Flu3", "Fld4"}) r << (peli->RectBoton(b).isEmpty() ? "0" : "1");
    return r.join(',');
  }
  // Line n of the ticket window inside the band between the header and the
  // info bar, where the desk sees it.
  static bool Visible(int n) {
    const QRect banda(T().Frame2->geometry().bottomLeft(), T().Frame3->geometry().topRight());
    QLineEdit* c = T().Text1(frmTicket::Indice(n, kDescrip));
    return banda.contains(QRect(c->mapTo(&T(), QPoint(0, 0)), c->size()));
  }
  // The payment method picked on the wheel a small button opened, rows down
  // from the first method.
  static void ElegirFormaPago(int filas) {
    ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmCombo"; }));
    frmCombo& c = plataforma::Ventana<frmCombo>();
    for (int i = 0; i < filas; ++i) c.SFBotonera->Enviar(frmCombo::Orden::kFlechaAbajo);
    c.SFBotonera->Enviar(frmCombo::Orden::kAceptar);
    ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  }
  // An open ticket of client 26 with n lines, stored.
  qint64 TicketDeLineas(int n, int status = kAbierto) {
    TicketPantalla t;
    t.cabecera.fecha = QDate::currentDate();
    t.cabecera.clienteId = 26;
    t.cabecera.nombCli = "Luz";
    t.cabecera.horaAp = "09:00:00";
    t.cabecera.duracServ = "00:00:00";
    t.cabecera.fPago = "Efectivo";
    t.lineas.assign(size_t(n), Corte());
    const qint64 id = FuncTicket::GuardarTicket(t, Accion::Guardar).idTReal;
    if (status != kAbierto)
      base_.Ejecutar(QStringLiteral("UPDATE tblFact SET status = %1 WHERE IdTReal = %2").arg(status).arg(id));
    return id;
  }
  // An open ticket of client 26 stored `segundos` after it was opened.
  static qint64 TicketAbierto(qint64 segundos) {
    const QDateTime apertura = QDateTime::currentDateTime().addSecs(-segundos);
    TicketPantalla t;
    t.cabecera.fecha = apertura.date();
    t.cabecera.clienteId = 26;
    t.cabecera.nombCli = "Luz";
    t.cabecera.horaAp = vb::TextoHora(apertura.time());
    t.cabecera.duracServ = "00:00:00";
    t.lineas = {Corte(), Champu()};
    return FuncTicket::GuardarTicket(t, Accion::Guardar).idTReal;
  }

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
  Enviar(frmCreaTicket::Orden::kCrear);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  EXPECT_EQ(T().Label2(0)->text(), "1");
  EXPECT_EQ(T().Label2(1)->text(), "Abriendo");
  EXPECT_EQ(T().Label2(3)->text(), "1500000001");
  EXPECT_EQ(T().Label2(4)->text(), Idioma.value(560));
  EXPECT_EQ(T().Label2(9)->text(), "12");
  EXPECT_EQ(T().LineasTicket, 0);
  EXPECT_EQ(Mascara(T()), "1,1,1,1,1,1,1,1,1,0,1");
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
  EXPECT_TRUE(Uno("SELECT descrip FROM tblLogs ORDER BY orden DESC").startsWith("Ticket: 1 abierto - "));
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
  Enviar(frmCreaTicket::Orden::kAceptar);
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
  Enviar(frmCreaTicket::Orden::kRegistrar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameCompletarItems);
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblClientes"), "2");
  Responder(frmMsgBox::Orden::kAceptar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmCreaTicket"; }));
  // The empty box has the focus, to be typed into.
  EXPECT_TRUE(EsperarHasta([] { return C().Text1(3)->hasFocus(); }));
  EXPECT_EQ(C().focusWidget(), C().Text1(3));
  C().Text1(3)->setText("5559999");
  Enviar(frmCreaTicket::Orden::kRegistrar);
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
  Enviar(frmCreaTicket::Orden::kAceptar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  Linea(Corte());
  Linea(Champu());
  Pagar("30.00");
  T().SFBotonera->Enviar(frmTicket::Orden::kCobrar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }))
      << plataforma::Ventana<frmMsgBox>().TextoFrame(plataforma::Ventana<frmMsgBox>().FrameAct)->text().toStdString();
  EXPECT_EQ(Uno("SELECT COUNT(*), MIN(status), MAX(ClienteID) FROM tblFact WHERE IdTReal = 1"), "2|2|26");
  EXPECT_EQ(Uno("SELECT Tipo, importe, fpago, detalle, resp FROM tblCaja"), "F|28|Efectivo|T-1|1");
  EXPECT_EQ(Uno("SELECT cantactual FROM tblProductos WHERE id = 'P1'"), "8");
  EXPECT_EQ(Uno("SELECT gastototS, gastototP FROM tblClientes WHERE id = '26'"), "20|8");
  EXPECT_EQ(Uno("SELECT descrip FROM tblLogs ORDER BY orden DESC").left(19), "Ticket: 1 cerrado -");
}

// A close reads the clock once: its cash row's day and the time its log line
// gives are the same instant, so a close as midnight passes never takes the
// time of one day and the date of the next. Each reading of the clock here
// is a second later and a day later than the one before it.
TEST_F(CreaTicket, UnCierreLeeElRelojUnaVez) {
  NuevoTicket();
  Linea(Corte());
  Pagar("20.00");
  const QDateTime primera(QDate::currentDate(), QTime(23, 59, 58));
  auto lecturas = std::make_shared<QStringList>();
  reloj::Fijar([=] {
    const QDateTime t = primera.addDays(lecturas->size()).addSecs(lecturas->size());
    lecturas->append(t.toString("yyyy-MM-dd HH:mm:ss"));
    return t;
  });
  T().SFBotonera->Enviar(frmTicket::Orden::kCobrar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
  reloj::Fijar(nullptr);
  const QString log = Uno("SELECT descrip FROM tblLogs ORDER BY orden DESC");
  const QString kCerrado = QStringLiteral("Ticket: 1 cerrado - ");
  ASSERT_TRUE(log.startsWith(kCerrado)) << log.toStdString();
  const QString instante = Uno("SELECT fecha FROM tblCaja") + " " + log.mid(kCerrado.size());
  EXPECT_TRUE(lecturas->contains(instante)) << instante.toStdString() << " / " << lecturas->join(", ").toStdString();
}

// A new ticket takes its day and its opening time from the program's clock,
// as its close does: the stored header and the opening's log line agree with
// it, not with the system's.
TEST_F(CreaTicket, UnTicketNuevoTomaSuDiaYSuHoraDelRelojDelPrograma) {
  const QDateTime ahora(QDate::currentDate().addDays(-1), QTime(21, 7, 9));
  reloj::Fijar([=] { return ahora; });
  NuevoTicket();
  Linea(Corte());
  T().SFBotonera->Enviar(frmTicket::Orden::kGuardar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
  reloj::Fijar(nullptr);
  EXPECT_EQ(Uno("SELECT Fecha || ' ' || HoraAp FROM tblFact"), ahora.toString("yyyy-MM-dd HH:mm:ss"));
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblLogs WHERE descrip LIKE 'Ticket: 1 abierto - 21:07:09'"), "1");
}

// A ticket open for a day or more saves, closes and voids like any other:
// its service time is kept whatever its length, and the window goes.
TEST_F(CreaTicket, UnTicketDeCualquierEdadSeGuardaCierraYAnula) {
  NivelUsuario = 9;  // the administrator: the code passes at once
  struct Caso {
    qint64 segundos;
    const char* horas;
  } casos[] = {{23 * 3600 + 59 * 60, "23:59"}, {24 * 3600 + 60, "24:01"}, {400LL * 86400, "9600:00"}};
  for (const Caso& c : casos) {
    for (const char* cmd : {frmTicket::Orden::kGuardar, frmTicket::Orden::kCobrar, frmTicket::Orden::kAnular}) {
      SCOPED_TRACE(std::string(c.horas) + " " + cmd);
      const qint64 id = TicketAbierto(c.segundos);
      frmPrincipal::Enlace().cargarTicket(id);
      ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
      T().Segundo(QDateTime::currentDateTime());
      EXPECT_TRUE(T().Label3(1)->text().startsWith(c.horas)) << T().Label3(1)->text().toStdString();
      Pagar("28.00");
      T().SFBotonera->Enviar(cmd);
      if (QString(cmd) == frmTicket::Orden::kAnular) {
        ASSERT_TRUE(EsperarHasta([] { return FrameArriba() == frmTicket::kFramePreguntaAnular; }));
        Responder(frmMsgBox::Orden::kAceptar);
      }
      ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; })) << TextoFrame().toStdString();
      EXPECT_TRUE(PilaVentanas::VentanaActiva()->isEnabled());
      const QString fila = Uno(QStringLiteral("SELECT status, DuracServ FROM tblFact WHERE IdTReal = %1").arg(id));
      const char* status = QString(cmd) == "5" ? "1" : QString(cmd) == "6" ? "2" : "3";
      EXPECT_TRUE(fila.startsWith(QStringLiteral("%1|%2").arg(status, c.horas))) << fila.toStdString();
      // The money is taken today, whenever the ticket was opened; the lines
      // keep their own day.
      if (QString(cmd) == frmTicket::Orden::kCobrar) {
        EXPECT_EQ(Uno(QStringLiteral("SELECT DISTINCT fecha FROM tblCaja WHERE detalle = 'T-%1'").arg(id)),
                  QDate::currentDate().toString(Qt::ISODate));
        EXPECT_EQ(Uno(QStringLiteral("SELECT DISTINCT fecha FROM tblFact WHERE IdTReal = %1").arg(id)),
                  QDateTime::currentDateTime().addSecs(-c.segundos).date().toString(Qt::ISODate));
      }
    }
  }
}

// A close or a void the engine cannot keep (here the disk is full) leaves
// the window as it was: the program's own notice, the status and the prices
// on screen as they were; and the desk can always leave without saving.
TEST_F(CreaTicket, UnCierreRechazadoDejaLaVentanaComoEstabaYSePuedeSalir) {
  NivelUsuario = 9;
  NuevoTicket();
  LineaTicket largo = Corte();
  largo[kDescrip] = QString(20000, QChar('a'));
  Linea(largo);
  Pagar("20.00");
  {
    bd::Bd b("prueba");
    bd::Uso u(b);
    const qint64 paginas = b.Escalar("PRAGMA page_count").Entero();
    sqlite3_exec(bd::conexion::Crudo(), ("PRAGMA max_page_count = " + std::to_string(paginas)).c_str(), nullptr,
                 nullptr, nullptr);
  }
  for (const char* cmd : {frmTicket::Orden::kCobrar, frmTicket::Orden::kAnular}) {
    SCOPED_TRACE(cmd);
    T().SFBotonera->Enviar(cmd);
    if (QString(cmd) == frmTicket::Orden::kAnular) {
      ASSERT_TRUE(EsperarHasta([] { return FrameArriba() == frmTicket::kFramePreguntaAnular; }));
      Responder(frmMsgBox::Orden::kAceptar);
    }
    ASSERT_TRUE(EsperarHasta([] { return FrameArriba() == frmTicket::kFrameAvisoTicket; }));
    EXPECT_TRUE(TextoFrame().contains("el disco de la carpeta de datos está lleno")) << TextoFrame().toStdString();
    EXPECT_FALSE(TextoFrame().contains("disk")) << TextoFrame().toStdString();
    Responder(frmMsgBox::Orden::kAceptar);
    ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
    EXPECT_EQ(T().Label2(1)->text(), "Abriendo");
    EXPECT_EQ(VistaTicket(T()).Texto(1, kPrecio), "20.00");
    EXPECT_EQ(T().Label1(13)->text(), "20.00");
  }
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
  // Leaving is asked first; "no" stays.
  T().SFBotonera->Enviar(frmTicket::Orden::kSalir);
  ASSERT_TRUE(EsperarHasta([] { return FrameArriba() == frmTicket::kFrameSalirSinGuardar; }));
  Responder(frmMsgBox::Orden::kCancelar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  Salir();
  EXPECT_TRUE(PilaVentanas::VentanaActiva()->isEnabled());
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
}

// Every amount means what was typed: the same texts as a line's price and
// as the payment, each kept as the number typed, or named with the focus on
// its box and nothing written.
TEST_F(CreaTicket, CadaImporteEsLoQueSeTecleo) {
  struct Caso {
    const char* texto;
    const char* leido;  // the amount kept, or nullptr when refused
    const char* dice;   // what the refusal says of it
  } casos[] = {
      {"12,5", "12.5", ""},
      {"12.50", "12.5", ""},
      {"1.234,56", nullptr, "no es un número válido"},
      {"1e20", nullptr, "no es un número válido"},
      {"-5", nullptr, "debe estar entre 0.00 y"},
      {"abc", nullptr, "no es un número válido"},
      {"", nullptr, "Escriba un valor en"},
  };
  for (const Caso& c : casos) {
    for (const bool pago : {false, true}) {
      SCOPED_TRACE(std::string(c.texto) + (pago ? " pago" : " precio"));
      base_.Ejecutar("DELETE FROM tblFact; DELETE FROM tblCaja");
      NuevoTicket();
      Linea(Corte());
      QLineEdit* caja = pago ? T().Text2(1) : T().Text1(frmTicket::Indice(1, kPrecio));
      if (pago) {
        // Payment 1 and a second one of 7.50 make the 20.00 when the first
        // reads 12.50.
        T().Check1(0)->setChecked(true);
        T().Text3(0)->setText("Tarjeta");
        T().Text3(1)->setText("7.50");
        caja->setText(c.texto);
      } else {
        caja->setText(c.texto);
        Pagar("12.50");
      }
      T().SFBotonera->Enviar(frmTicket::Orden::kCobrar);
      if (c.leido) {
        ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; })) << TextoFrame().toStdString();
        EXPECT_EQ(Uno(pago ? "SELECT importe FROM tblCaja WHERE fpago = 'Efectivo'" : "SELECT Precio FROM tblFact"),
                  c.leido);
        continue;
      }
      // The empty payment pays nothing: the question of the remainder.
      if (pago && !*c.texto) {
        ASSERT_TRUE(EsperarHasta([] { return FrameArriba() == kFrameSaldoPendiente; }));
        EXPECT_TRUE(plataforma::Ventana<frmMsgBox>().Importe()->text().contains("12.50"));
      } else {
        ASSERT_TRUE(EsperarHasta([] { return FrameArriba() == AvisoTecleo::kFrameValorNoValido; }));
        const QString campo = pago ? "«Importe del pago»" : "«Precio de la línea 1»";
        EXPECT_TRUE(TextoFrame().contains(campo)) << TextoFrame().toStdString();
        EXPECT_TRUE(TextoFrame().contains(QString::fromUtf8(c.dice))) << TextoFrame().toStdString();
      }
      Responder(pago && !*c.texto ? frmMsgBox::Orden::kCancelar : frmMsgBox::Orden::kAceptar);
      ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
      if (!(pago && !*c.texto)) {
        EXPECT_EQ(T().focusWidget(), caja);
      }
      EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
      Salir();
    }
  }
  // Typed on the keyboard, the decimal comma is a key like the point.
  NuevoTicket();
  Linea(Corte());
  QLineEdit* precio = T().Text1(frmTicket::Indice(1, kPrecio));
  precio->setFocus();
  precio->selectAll();
  QTest::keyClicks(precio, "12,5");
  T().Text2(1)->setFocus();
  EXPECT_EQ(precio->text(), "12.50");
  T().Text2(1)->selectAll();
  QTest::keyClicks(T().Text2(1), "10,5");
  EXPECT_EQ(T().Label1(14)->text(), "10.50");
  EXPECT_EQ(T().Label1(15)->text(), "2.00");
  Salir();
}

// The ticket toolbar's small buttons: the scroll arrows on a new ticket and
// with the mixed payment ticked or not; fifteen lines scrolled by the arrow
// to the last one.
TEST_F(CreaTicket, LasFlechasDelTicketSiempreEstan) {
  NuevoTicket();
  auto* peli = static_cast<PeliBotonera*>(T().SFBotonera);
  Asentar();
  for (const char* b : {"Cmb1", "Flu3", "Fld4"}) EXPECT_FALSE(peli->RectBoton(b).isEmpty()) << b;
  EXPECT_TRUE(peli->RectBoton("Cmb2").isEmpty());
  T().Check1(0)->setChecked(true);
  T().Check1(0)->setChecked(false);
  Asentar();
  for (const char* b : {"Cmb1", "Flu3", "Fld4"}) EXPECT_FALSE(peli->RectBoton(b).isEmpty()) << b;
  for (int i = 0; i < 15; ++i) Linea(Corte());
  // The band the lines show in, between the header and the info bar.
  const auto visible = [](int linea) {
    const QRect banda(T().Frame2->geometry().bottomLeft(), T().Frame3->geometry().topRight());
    QLineEdit* c = T().Text1(frmTicket::Indice(linea, kDescrip));
    return banda.contains(QRect(c->mapTo(&T(), QPoint(0, 0)), c->size()));
  };
  EXPECT_TRUE(visible(1));
  EXPECT_FALSE(visible(15));
  // ▼ brings the later lines into view, ▲ the earlier ones.
  for (int i = 0; i < 40 && !visible(15); ++i) {
    ASSERT_TRUE(Tocar(T(), "Fld4"));
  }
  EXPECT_TRUE(visible(15));
  for (int i = 0; i < 40 && !visible(1); ++i) {
    ASSERT_TRUE(Tocar(T(), "Flu3"));
  }
  EXPECT_TRUE(visible(1));
  Salir();
}

// A saved ticket of sixteen lines opened again from the board, as the desk
// opens it: the small buttons are the ones a new ticket has; ▼ brings line
// 16 into view, where a touch reaches it, and the payment's ▼ picks the card
// the ticket is closed with.
TEST_F(CreaTicket, UnTicketReabiertoTieneSusBotonesChicos) {
  const qint64 id = TicketDeLineas(16);
  frmPrincipal::Enlace().cargarTicket(id);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  ASSERT_EQ(T().LineasTicket, 16);
  EXPECT_EQ(Chicos(), "1,0,1,1");
  EXPECT_FALSE(Visible(16));
  for (int i = 0; i < 40 && !Visible(16); ++i) ASSERT_TRUE(Tocar(T(), "Fld4"));
  ASSERT_TRUE(Visible(16));
  QLineEdit* descuento = T().Text1(frmTicket::Indice(16, kDescuento));
  const QPoint p = descuento->mapTo(&plataforma::Pantalla::Instancia(), descuento->rect().center());
  QTest::mouseClick(&plataforma::Pantalla::Instancia(), Qt::LeftButton, {}, p);
  ASSERT_TRUE(EsperarHasta([descuento] { return descuento->hasFocus(); }));
  descuento->selectAll();
  QTest::keyClicks(descuento, "50");
  EXPECT_EQ(T().Label1(13)->text(), "310.00");
  ASSERT_TRUE(Tocar(T(), "Cmb1"));
  ElegirFormaPago(1);
  EXPECT_EQ(T().Text2(0)->text(), "Tarjeta");
  Pagar("310.00");
  T().SFBotonera->Enviar(frmTicket::Orden::kCobrar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; })) << TextoFrame().toStdString();
  EXPECT_EQ(Uno(QStringLiteral("SELECT DISTINCT status FROM tblFact WHERE IdTReal = %1").arg(id)), "2");
  EXPECT_EQ(Uno("SELECT Tipo, importe, fpago FROM tblCaja"), "F|310|Tarjeta");
}

// Every way a ticket reaches the ticket window shows the small buttons it
// should, and each one shown acts: the payment's ▼ opens the methods' wheel,
// ▼ and ▲ scroll the lines to the last and back to the first.
TEST_F(CreaTicket, CadaCaminoAlTicketMuestraSusBotonesChicos) {
  base_.Ejecutar(QStringLiteral("INSERT INTO tblTurnos (posX, posY, idservicio, ocup, idcliente, nombre, apellido, "
                                "tel, id, fecha, lugar) VALUES ('Ana', 120, 3, 9, 26, 'Luz', 'Paz', '555', 7, "
                                "'%1', 1)")
                     .arg(QDate::currentDate().toString(Qt::ISODate)));
  const auto tablero = [this](int status) { frmPrincipal::Enlace().cargarTicket(TicketDeLineas(16, status)); };
  struct Camino {
    const char* nombre;
    std::function<void()> abrir;
    const char* chicos;
  };
  const Camino caminos[] = {
      {"nuevo", [] { NuevoTicket(); }, "1,0,1,1"},
      {"nuevo de un turno",
       [] {
         ASSERT_TRUE(PreguntarTicketDeTurno(7, [] {}));
         ASSERT_TRUE(EsperarHasta([] { return FrameArriba() == kFrameTicketDeTurno; }));
         Responder(frmMsgBox::Orden::kAceptar);
         ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
         frmPrincipal::Enlace().cargarTicket(Uno("SELECT IdTReal FROM tblFact WHERE status = 5").toLongLong());
       },
       "1,0,1,1"},
      {"del tablero", [&] { tablero(kAbierto); }, "1,0,1,1"},
      {"de la cola",
       [&] {
         TicketDeLineas(16);
         frmEspera::AbrirEsp("Ana", false);
         ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmEspera"; }));
         plataforma::Ventana<frmEspera>().MSFlexGrid1->SetRow(1);
         plataforma::Ventana<frmEspera>().SFBotonera->Enviar(frmEspera::Orden::kAbrirTicket);
       },
       "1,0,1,1"},
      {"tras una lectura de barras",
       [&] {
         tablero(kAbierto);
         ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
         frmTicket::Enlace().abrirLectura = [](const QString& t) { frmLectura::AbrirLineas(t); };
         QTest::keyClick(&T(), Qt::Key_F2);
         ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmLectura"; }));
         // An employee's card and a service's code, as the scanner types them.
         for (QChar c : QStringLiteral("e1s3")) {
           QTest::keyClick(plataforma::Ventana<frmLectura>().Picture1, c.toLatin1());
           if (Arriba() != "frmLectura") break;
         }
       },
       "1,0,1,1"},
      {"con el pago mixto",
       [&] {
         tablero(kAbierto);
         ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
         T().Check1(0)->click();
       },
       "1,1,1,1"},
      // The store keeps the first payment's method, not a second payment:
      // saved with the mixed payment ticked, it comes back with one payment.
      {"guardado con el pago mixto",
       [] {
         NuevoTicket();
         Linea(Corte());
         T().Check1(0)->click();
         T().SFBotonera->Enviar(frmTicket::Orden::kGuardar);
         ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
         frmPrincipal::Enlace().cargarTicket(Uno("SELECT MAX(IdTReal) FROM tblFact").toLongLong());
         ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
         EXPECT_FALSE(T().Check1(0)->isChecked());
         EXPECT_FALSE(T().Text3(0)->isVisibleTo(&T()));
       },
       "1,0,1,1"},
      {"cerrado, para leer", [&] { tablero(kCerrado); }, "0,0,1,1"},
  };
  for (const Camino& c : caminos) {
    SCOPED_TRACE(c.nombre);
    base_.Ejecutar("DELETE FROM tblFact; UPDATE tblTurnos SET lugar = 1");
    c.abrir();
    ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
    EXPECT_EQ(Chicos(), c.chicos);
    const bool editable = !T().SoloLectura();
    while (editable && T().LineasTicket < 16) Linea(Corte());
    const int ultima = T().LineasTicket;
    ASSERT_GE(ultima, 16);
    for (int i = 0; i < 40 && !Visible(ultima); ++i) ASSERT_TRUE(Tocar(T(), "Fld4"));
    EXPECT_TRUE(Visible(ultima));
    for (int i = 0; i < 40 && !Visible(1); ++i) ASSERT_TRUE(Tocar(T(), "Flu3"));
    EXPECT_TRUE(Visible(1));
    // The first payment's ▼ picks the card, the second's the cheque.
    if (Tocar(T(), "Cmb1")) {
      ElegirFormaPago(1);
      EXPECT_EQ(T().Text2(0)->text(), "Tarjeta");
    }
    if (Tocar(T(), "Cmb2")) {
      ElegirFormaPago(2);
      EXPECT_EQ(T().Text3(0)->text(), "Cheque");
    }
    if (editable)
      Salir();
    else
      T().SFBotonera->Enviar(frmTicket::Orden::kSalir);
    ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
  }
}

// The opening window's card reader button is there from its first opening.
TEST_F(CreaTicket, ElLectorDeTarjetaEstaDesdeLaPrimeraApertura) {
  int lector = 0;
  const std::function<void()> antes = frmCreaTicket::AbrirLector();
  frmCreaTicket::AbrirLector() = [&] { ++lector; };
  frmCreaTicket::Abrir();
  Asentar();
  EXPECT_TRUE(Tocar(C(), "Cmb1"));
  EXPECT_EQ(lector, 1);
  frmCreaTicket::AbrirLector() = antes;
}

// A close that falls short asks first and writes nothing; "no" leaves the
// ticket as it was, "yes" closes it with the remainder on the account.
TEST_F(CreaTicket, RestoPreguntadoAntesDeEscribir) {
  frmCreaTicket::Abrir();
  C().Text1(0)->setText("25");
  Enviar(frmCreaTicket::Orden::kAceptar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  Linea(Corte());
  Pagar("5.00");
  T().SFBotonera->Enviar(frmTicket::Orden::kCobrar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, kFrameSaldoPendiente);
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().Importe()->text().contains("15.00"), true);
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
  Responder(frmMsgBox::Orden::kCancelar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
  T().SFBotonera->Enviar(frmTicket::Orden::kCobrar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
  Responder(frmMsgBox::Orden::kAceptar);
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
  T().SFBotonera->Enviar(frmTicket::Orden::kGuardar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
  EXPECT_EQ(Uno("SELECT COUNT(*), MIN(IdTReal) FROM tblFact"), QStringLiteral("2|%1").arg(id));

  base_.Ejecutar("UPDATE tblFact SET status = 2");
  frmPrincipal::Enlace().cargarTicket(id);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  // Only the client, the photos and leaving: no save, close, void or line.
  EXPECT_EQ(Mascara(T()), "0,1,1,0,0,0,1,0,1,0,1");
  EXPECT_TRUE(T().SoloLectura());
  EXPECT_TRUE(T().Text1(frmTicket::Indice(1, kPrecio))->isReadOnly());
  T().SFBotonera->Enviar(frmTicket::Orden::kAnular);
  T().SFBotonera->Enviar(frmTicket::Orden::kGuardar);
  Asentar();
  EXPECT_EQ(Uno("SELECT COUNT(*), MIN(status), MAX(status) FROM tblFact"), "2|2|2");
  PilaVentanas::CerrarForm(T());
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
  EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, FuncTicket::kFrameTicketDeTurno);
  EXPECT_EQ(IdTurnoTicket, 7);
  Responder(frmMsgBox::Orden::kAceptar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
  EXPECT_EQ(Uno("SELECT TipoServ, Descrip, status, ClienteID FROM tblFact"), "T|Corte|5|25");
  EXPECT_EQ(Uno("SELECT lugar FROM tblTurnos WHERE id = 7"), "5");
  EXPECT_EQ(IdTurnoTicket, 0);
  EXPECT_EQ(siNo, 0);

  ASSERT_TRUE(PreguntarTicketDeTurno(8, [&] { ++siNo; }));
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmMsgBox"; }));
  Responder(frmMsgBox::Orden::kCancelar);
  ASSERT_TRUE(EsperarHasta([&] { return siNo == 1; }));
  EXPECT_EQ(Uno("SELECT lugar FROM tblTurnos WHERE id = 8"), "1");
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "1");
}

// Opening a ticket stores only its note in the event log, and the screen
// does not stop to wait for the disk for it: no sync on the screen's thread.
// The next write that must last syncs as before (and carries the note to the
// disk with it).
TEST_F(CreaTicket, AbrirUnTicketNoEsperaAlDisco) {
  SyncsDeLaPantalla syncs;
  // The desk's first write of the day (the login's line) made the file's
  // log; the opening writes into it.
  Bitacora::AgregarLog("Ingreso");
  ASSERT_GT(syncs.Contados(), 0);
  frmCreaTicket::Abrir();
  C().Text1(0)->setText("26");
  const int antes = syncs.Contados();
  Enviar(frmCreaTicket::Orden::kAceptar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  EXPECT_EQ(syncs.Contados(), antes);
  EXPECT_TRUE(Uno("SELECT descrip FROM tblLogs ORDER BY orden DESC").startsWith("Ticket: 1 abierto - "));
  EXPECT_EQ(Uno("PRAGMA synchronous"), "2");
  // Nor does leaving it without saving, whose note follows.
  Salir();
  EXPECT_EQ(syncs.Contados(), antes);
  EXPECT_TRUE(Uno("SELECT descrip FROM tblLogs ORDER BY orden DESC").startsWith("Ticket: 1 descartado sin guardar"));
  Bitacora::AgregarLog("Otra cosa");
  EXPECT_GT(syncs.Contados(), antes);
}

// The event log tells what became of a new ticket: one left without saving
// is told after its opening, under the number the opening named, which no
// row holds (the next ticket takes it); a stored ticket opened again and
// left, or a new one saved, adds no such line.
TEST_F(CreaTicket, ElRegistroDiceQueUnTicketNuevoSeDescarto) {
  const auto log = [] {
    return FilasDe("SELECT descrip FROM tblLogs WHERE descrip LIKE 'Ticket:%' ORDER BY orden").join('\n');
  };
  const auto sinHora = [](QString l) { return l.replace(QRegularExpression(" - [0-9:]{8}"), ""); };
  // A walk-in: the id box left empty gets its number.
  frmCreaTicket::Abrir();
  C().Text1(0)->setFocus();
  C().Text1(1)->setFocus();
  Enviar(frmCreaTicket::Orden::kCrear);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  Linea(Corte());
  Salir();
  EXPECT_EQ(Uno("SELECT COUNT(*) FROM tblFact"), "0");
  EXPECT_EQ(sinHora(log()), "Ticket: 1 abierto\nTicket: 1 descartado sin guardar");

  // The next one takes the number, is saved, opened again and left.
  NuevoTicket();
  Linea(Corte());
  T().SFBotonera->Enviar(frmTicket::Orden::kGuardar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmPrincipal"; }));
  frmPrincipal::Enlace().cargarTicket(1);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmTicket"; }));
  Salir();
  EXPECT_EQ(Uno("SELECT COUNT(*), MIN(IdTReal) FROM tblFact"), "1|1");
  EXPECT_EQ(sinHora(log()), "Ticket: 1 abierto\nTicket: 1 descartado sin guardar\nTicket: 1 abierto");
}

}  // namespace
