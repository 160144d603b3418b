// The caller-ID window against a modem played by the test on a
// pseudo-terminal: the search off the screen's thread, the probe's bytes, the
// switch-on of the family that answers "OK", a report split over two reads
// raising the main screen's pop-up with the client found by phone and its log
// line, a private number; a silent device and a missing one given up without
// holding the start-up, nor a password check on a one-processor machine, and
// a search whose window goes stopped before it touches the device.
#include "records/frmcallid.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/sesion.h"
#include "core/sesion_pantalla.h"
#include "platform/bd.h"
#include "platform/pelicula.h"
#include "platform/ventanas.h"
#include "tests/support/basedatos.h"
#include "tests/support/compuerta.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

class ModemPrueba {
 public:
  ModemPrueba() {
    char nombre[256] = {};
    if (openpty(&maestro_, &esclavo_, nombre, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
    fcntl(maestro_, F_SETFL, fcntl(maestro_, F_GETFL) | O_NONBLOCK);
    nombre_ = QString::fromLocal8Bit(nombre);
  }
  ~ModemPrueba() {
    close(maestro_);
    close(esclavo_);
  }
  const QString& Nombre() const { return nombre_; }
  // Everything the program sent so far, once it ends with `fin`.
  bool EsperarEnvio(const QByteArray& fin, int ms = 3000) {
    return EsperarHasta(
        [&] {
          Leer();
          return recibido_.endsWith(fin);
        },
        ms);
  }
  const QByteArray& Recibido() {
    Leer();
    return recibido_;
  }
  void Escribir(const QByteArray& b) { ASSERT_EQ(write(maestro_, b.constData(), b.size()), b.size()); }

 private:
  void Leer() {
    char buf[512];
    ssize_t n;
    while ((n = read(maestro_, buf, sizeof buf)) > 0) recibido_.append(buf, n);
  }
  int maestro_ = -1, esclavo_ = -1;
  QString nombre_;
  QByteArray recibido_;
};

class CallID : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    menu_ = new plataforma::PeliculaGrabadora;
    PeliMenu = menu_;
    base_.Ejecutar(
        "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, tel2, Foto) VALUES "
        "('3', 'Ana', 'Paz', '', '011 5551234', '\\fotos\\Clientes\\3\\3.jpg')");
  }
  void TearDown() override {
    LimpiarVentanas();
    delete menu_;
  }
  void Puertos(const QString& lista) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    b.Execute("UPDATE tblConfig SET valorT = ? WHERE Ref = 'puertoscid'", {lista});
  }
  // The pop-ups raised, each as its movie variables in order.
  std::string EmergentesTexto() const { return Emergentes().join("\n").toStdString(); }
  QStringList Emergentes() const {
    QStringList r;
    QStringList vars;
    for (const auto& l : menu_->Llamadas()) {
      if (l.tipo == plataforma::Pelicula::Llamada::Variable && l.nombre.startsWith("CID"))
        vars << l.nombre + "=" + l.valor;
      if (l.tipo == plataforma::Pelicula::Llamada::Play && l.nombre == "_root.fifu9") {
        r << vars.join("|");
        vars.clear();
      }
    }
    return r;
  }
  static QStringList Log() {
    bd::Bd b("prueba");
    bd::Uso u(b);
    const bd::Recordset rs = b.OpenRecordset("SELECT descrip FROM tblLogs ORDER BY orden");
    QStringList r;
    for (int i = 0; i < rs.RecordCount(); ++i) r << rs.ValorEn(i, 0).Texto();
    return r;
  }
  BaseDatosPrueba base_;
  plataforma::PeliculaGrabadora* menu_ = nullptr;
};

TEST_F(CallID, ElModemSeEnciendeYUnaLlamadaMuestraAlCliente) {
  ModemPrueba modem;
  Puertos("/dev/tremalo-sin-puerto, " + modem.Nombre());
  // The search runs apart: held there, the load has returned and nothing was
  // opened or sent from the screen's thread.
  CompuertaPrueba compuerta;
  frmCallID& w = plataforma::Ventana<frmCallID>();
  EXPECT_FALSE(w.isVisible());
  ASSERT_TRUE(compuerta.EsperarLlegadas(1));
  EXPECT_TRUE(w.Sondeando());
  EXPECT_FALSE(w.MSComm1.isOpen());
  EXPECT_EQ(modem.Recibido(), "");
  compuerta.Abrir();
  ASSERT_TRUE(modem.EsperarEnvio("ATI1\r"));
  modem.Escribir("\r\nOK\r\n");
  ASSERT_TRUE(modem.EsperarEnvio("ATI3\r"));
  modem.Escribir("ATI3\r\nModem 56k\r\nOK\r\n");
  ASSERT_TRUE(EsperarHasta([&] { return w.ModemHallado == 1; }));
  EXPECT_FALSE(w.Sondeando());
  EXPECT_EQ(w.Puertos(), (QStringList{"/dev/tremalo-sin-puerto", modem.Nombre()}));
  EXPECT_EQ(w.PuertoDelModem(), modem.Nombre());
  EXPECT_TRUE(w.MSComm1.isOpen());
  EXPECT_EQ(modem.Recibido(), "ATI1\rATI3\r");

  // The first family refuses, the second accepts: its two switch-on
  // commands follow. (A tick that reads nothing moves on to the next family
  // as well, so the one switched on is the one queried last.)
  ASSERT_TRUE(modem.EsperarEnvio("AT#CID=?\r\n"));
  const qsizetype primera = modem.Recibido().size();
  modem.Escribir("\r\nERROR\r\n");
  ASSERT_TRUE(EsperarHasta([&] { return modem.Recibido().size() > primera && modem.Recibido().endsWith("=?\r\n"); }));
  const QByteArray consultas = modem.Recibido();
  modem.Escribir("\r\nOK\r\n");
  ASSERT_TRUE(EsperarHasta([&] { return w.Conversacion().EstadoCID == 2; }));
  ASSERT_TRUE(modem.EsperarEnvio("1\r\n"));
  const int familia = w.Conversacion().FamiliaCID;
  ASSERT_GE(familia, 2);
  const llamadas::Familia& f = llamadas::kFamilias[familia - 1];
  EXPECT_TRUE(consultas.endsWith(QByteArray(f.consulta) + "\r\n"));
  EXPECT_EQ(modem.Recibido().mid(consultas.size()), QByteArray(f.primera) + "\r\n" + f.segunda + "\r\n");
  EXPECT_TRUE(modem.Recibido().startsWith("ATI1\rATI3\rAT#CID=?\r\nAT%CCID=?\r\n"));

  // A report in two pieces, a tick apart; the modem repeats it at once.
  modem.Escribir("\r\nRING\r\n\r\nDATE = 1213\r\nTIME = 0930\r\nNMBR = 555");
  ASSERT_TRUE(EsperarHasta([&] { return w.Conversacion().LineaAbierta() == "NMBR = 555"; }));
  EXPECT_TRUE(Emergentes().isEmpty());
  modem.Escribir("1234\r\nNAME = ANA PAZ\r\nNMBR = 5551234\r\n");
  ASSERT_TRUE(EsperarHasta([&] { return !Emergentes().isEmpty(); }));
  const QString foto = QString(CarpetaApp + "\\fotos\\Clientes\\3\\3.jpg").replace('\\', '/');
  EXPECT_EQ(EmergentesTexto(), ("CIDnom=Ana Paz|CIDtel=5551234|CIDtit=Llamada Entrante|CIDfot=" + foto).toStdString());
  EXPECT_EQ(Log(), QStringList{"Llamada de: Ana Paz"});
  EXPECT_EQ(w.Label1->text(), "Ana Paz");

  // A private number: no lookup, no log line.
  modem.Escribir("RING\r\nNMBR = P\r\n");
  ASSERT_TRUE(EsperarHasta([&] { return Emergentes().size() == 2; }));
  const QString sinFoto = QString(CarpetaApp + "\\fotos\\Sistema\\NoPic.jpg").replace('\\', '/');
  EXPECT_EQ(Emergentes()[1].toStdString(),
            ("CIDnom=- |CIDtel=Número Privado|CIDtit=Llamada Entrante|CIDfot=" + sinFoto).toStdString());
  EXPECT_EQ(Log().size(), 1);
}

TEST_F(CallID, UnPuertoMudoOAusenteNoDetieneElArranque) {
  // A missing device: nothing to wait for.
  Puertos("/dev/tremalo-sin-puerto");
  ASSERT_TRUE(EsperarHasta([] { return !plataforma::Ventana<frmCallID>().Sondeando(); }));
  EXPECT_EQ(plataforma::Ventana<frmCallID>().ModemHallado, 0);
  LimpiarVentanas();

  // A silent one: the load returns while the probe waits; the device is
  // given up after the wait, with nothing sent but the first command.
  ModemPrueba mudo;
  Puertos(mudo.Nombre());
  frmCallID& w = plataforma::Ventana<frmCallID>();
  EXPECT_TRUE(w.Sondeando());
  ASSERT_TRUE(EsperarHasta([&] { return !w.Sondeando(); }));
  EXPECT_EQ(w.ModemHallado, 0);
  EXPECT_FALSE(w.MSComm1.isOpen());
  EXPECT_EQ(mudo.Recibido(), "ATI1\r");
  EXPECT_TRUE(Emergentes().isEmpty());
}

// One processor, so the shared pool has one thread: the search, held on its
// silent device, keeps none of it from a password check. Then the window
// goes while the search is held: nothing reaches the device, nothing crashes.
TEST_F(CallID, LaBusquedaNoRetieneLaComprobacionDeUnaClave) {
  PoolCompartidoDeUnHilo unHilo;
  ModemPrueba mudo;
  Puertos(mudo.Nombre());
  CompuertaPrueba compuerta("frmCallID");
  frmCallID& w = plataforma::Ventana<frmCallID>();
  ASSERT_TRUE(compuerta.EsperarLlegadas(1));
  FuncSql::CargarConfigInicial();  // the administrator's password
  FuncSql::IniciarSesion("1234");
  ASSERT_TRUE(EsperarHasta([] { return !FuncSql::ComprobandoSesion(); }));
  EXPECT_EQ(SesionIniciada, 1);
  EXPECT_TRUE(w.Sondeando());
  EXPECT_EQ(compuerta.Llegadas(), 1);

  LimpiarVentanas();
  compuerta.Abrir();
  plataforma::PoolDeEsperas().waitForDone();
  EXPECT_EQ(mudo.Recibido(), "");
}

}  // namespace
