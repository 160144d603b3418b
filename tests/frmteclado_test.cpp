// The keyboard and help overlay: where it sits, its two toggles, the picture
// behind it, the help page of each window, and keys typed into the text box
// the user last left as real key presses.
#define QTEST_QPA_MOUSE_HANDLING
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "appointments/functablaturnos_ficha.h"
#include "appointments/tfrmfichaturno.h"
#include "appointments/tfrmtomaturnos.h"
#include "core/avisotecleo_pantalla.h"
#include "core/cajastexto.h"
#include "core/clave.h"
#include "core/frmcodsuperv.h"
#include "core/frmmsgbox.h"
#include "core/frmtextbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "core/sesion.h"
#include "core/sinficha.h"
#include "movies/peliayuda.h"
#include "movies/pelimenu.h"
#include "movies/peliteclado.h"
#include "platform/bd.h"
#include "platform/reloj.h"
#include "platform/rutas.h"
#include "programa/componer.h"
#include "records/frmbuscar.h"
#include "records/frmcli.h"
#include "records/frmlistcli.h"
#include "records/frmpanel.h"
#include "records/funccontrols_edicion_pantalla.h"
#include "records/funcsql_edicion_pantalla.h"
#include "records/globales.h"
#include "records/globales_pantalla.h"
#include "sales/frmcaja.h"
#include "sales/frmcomboloco.h"
#include "sales/frmcreaticket.h"
#include "sales/frmticket.h"
#include "sales/globales.h"
#include "sales/vistaticket.h"
#include "staff/frmestad.h"
#include "staff/frmetiquetas.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/ventana_demo.h"

namespace {

// Help pages 0 to 69, each titled by its number, written in the program's
// code page.
void EscribirAyuda(const QString& carpeta) {
  QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<ayuda>\n");
  for (int i = 0; i < 70; ++i)
    xml += QStringLiteral(
               "  <pagina fecha=\"01/01/2024\"><titulo>Página %1</titulo><cuerpo>Cómo se usa la "
               "ventana %1: cada botón y su acción.</cuerpo></pagina>\n")
               .arg(i);
  xml += QStringLiteral("</ayuda>\n");
  QFile f(carpeta + "/help.xml");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(xml.toLatin1());
}

class Teclado : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarVentanas();
    EscribirAyuda(base_.Carpeta());
    // The active one again after a test that showed a window of its own.
    PantallaDePrueba().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&PantallaDePrueba()));
    FuncSql::CargarIdioma();
    Demo<4>::nombre = "frmTicket";
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    ventana_ = &plataforma::Ventana<Demo<4>>();
    ventana_->SetCaption("32");
    PilaVentanas::MostrarForm(*ventana_);
    Asentar();
  }
  void TearDown() override { LimpiarVentanas(); }

  static plataforma::Pantalla& Pant() { return plataforma::Pantalla::Instancia(); }
  static frmTeclado& Overlay() { return plataforma::Ventana<frmTeclado>(); }
  static void Tocar(QWidget* w, QPoint p = {}) {
    const QPoint enPantalla = w->mapTo(&Pant(), p.isNull() ? w->rect().center() : p);
    QTest::mouseClick(&Pant(), Qt::LeftButton, {}, enPantalla);
  }
  // A press on a key of the on-screen keyboard, by its command ("" for the
  // key that switches between letters and digits).
  static void Pulsar(const QString& comando) {
    auto* peli = static_cast<PeliTeclado*>(Overlay().SFTeclado);
    for (const PeliTeclado::Tecla& t : peli->TeclasVisibles())
      if (t.comando == comando) {
        Tocar(peli, t.rect.center().toPoint());
        return;
      }
    ADD_FAILURE() << "no hay tecla " << comando.toStdString();
  }

  BaseDatosPrueba base_;
  Demo<4>* ventana_ = nullptr;
};

TEST_F(Teclado, SeUbicaAbajoAlCentroYSusPeliculasEnSuEsquina) {
  struct Caso {
    int ancho, alto;
    QRect lugar;
  };
  const Caso casos[] = {{1024, 768, QRect(187, 548, 650, 220)}, {1920, 1080, QRect(635, 860, 650, 220)}};
  for (const Caso& c : casos) {
    LimpiarVentanas();
    PantallaDePrueba(c.ancho, c.alto);
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    auto& v = plataforma::Ventana<Demo<4>>();
    PilaVentanas::MostrarForm(v);
    Asentar();
    frmTeclado& t = Overlay();
    EXPECT_EQ(t.geometry(), c.lugar);
    EXPECT_EQ(t.picFondo->pos(), -c.lugar.topLeft());
    EXPECT_EQ(t.SFTeclado->mapTo(&t, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(t.SFAyuda->mapTo(&t, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(t.SFTeclado->size(), QSize(650, 220));
    EXPECT_FALSE(t.isVisible());
    // The window opened takes the focus into its first box.
    EXPECT_TRUE(v.Text1(0)->hasFocus());
    v.SFBotonera->Enviar("teclado");
    EXPECT_FALSE(t.geometry().intersects(v.geometry()));
    GuardarCaptura(&Pant(), QStringLiteral("teclado_%1x%2").arg(c.ancho).arg(c.alto));
  }
  PantallaDePrueba();
}

TEST_F(Teclado, LosIconosMuestranYOcultanCadaMitad) {
  const QString bmp = rutas::Nativa(CarpetaApp + "\\fondo.bmp");
  // Keyboard on a hidden overlay: a picture of the screen first, as the
  // screen was, kept in memory and written nowhere.
  const QImage pantalla = Pant().grab().toImage();
  ventana_->SFBotonera->Enviar("teclado");
  frmTeclado& t = Overlay();
  EXPECT_TRUE(t.isVisible());
  EXPECT_TRUE(t.SFTeclado->isVisibleTo(&t));
  EXPECT_FALSE(t.SFAyuda->isVisibleTo(&t));
  EXPECT_EQ(TecladoVisible, 1);
  EXPECT_EQ(AyudaVisible, 0);
  EXPECT_FALSE(QFileInfo::exists(bmp));
  EXPECT_EQ(t.picFondo->pixmap().toImage().convertToFormat(pantalla.format()), pantalla);
  EXPECT_EQ(t.picFondo->size(), QSize(1024, 768));
  GuardarCaptura(&Pant(), "teclado_sobre_ventana");

  // Help while the keyboard shows: same place, no new picture.
  const qint64 foto = t.picFondo->pixmap().cacheKey();
  t.SFAyuda->Grabar(true);
  const size_t llamadas = t.SFAyuda->Llamadas().size();
  ventana_->SFBotonera->Enviar("ayuda");
  EXPECT_TRUE(t.isVisible());
  EXPECT_TRUE(t.SFAyuda->isVisibleTo(&t));
  EXPECT_FALSE(t.SFTeclado->isVisibleTo(&t));
  EXPECT_EQ(AyudaVisible, 1);
  EXPECT_EQ(TecladoVisible, 0);
  EXPECT_EQ(t.picFondo->pixmap().cacheKey(), foto);
  EXPECT_EQ(t.SFAyuda->Llamadas().size(), llamadas);

  // Help again hides it; the keyboard twice shows and hides it.
  ventana_->SFBotonera->Enviar("ayuda");
  EXPECT_FALSE(t.isVisible());
  EXPECT_EQ(AyudaVisible, 0);
  ventana_->SFBotonera->Enviar("teclado");
  EXPECT_TRUE(t.isVisible());
  ventana_->SFBotonera->Enviar("teclado");
  EXPECT_FALSE(t.isVisible());
  EXPECT_EQ(TecladoVisible, 0);
  EXPECT_EQ(AyudaVisible, 0);
}

TEST_F(Teclado, LaAyudaMuestraLaPaginaDeLaVentana) {
  ventana_->SFBotonera->Enviar("ayuda");
  auto* ayuda = static_cast<PeliAyuda*>(Overlay().SFAyuda);
  EXPECT_EQ(ayuda->GetVariable("form").toInt(), 62);  // window 32
  EXPECT_EQ(ayuda->PaginaMostrada(), 62);
  EXPECT_EQ(ayuda->Titulo(), "Página 62");
  EXPECT_EQ(AyudaVisible, 1);
  GuardarCaptura(&Pant(), "ayuda_sobre_ventana");
}

TEST_F(Teclado, EscribeEnLaUltimaCajaQueSeDejo) {
  QLineEdit* nombre = ventana_->Text1(0);
  QLineEdit* apellido = ventana_->Text1(1);
  Tocar(nombre);
  ASSERT_TRUE(nombre->hasFocus());
  ventana_->SFBotonera->Enviar("teclado");
  for (const char* c : {"n", "u", "ñ", "e", "z", "sp"}) Pulsar(QString::fromUtf8(c));
  Pulsar("");  // the switch key: digits
  for (const char* c : {"1", "2"}) Pulsar(QString::fromUtf8(c));
  GuardarCaptura(&Pant(), "teclado_numeros");
  Pulsar("");
  EXPECT_EQ(nombre->text(), "nuñez 12");
  EXPECT_EQ(CtrlFoco, nombre);

  // Another box, caps lock on and off, backspace.
  Tocar(apellido);
  Pulsar("sh");
  for (const char* c : {"ñ", "a"}) Pulsar(QString::fromUtf8(c));
  Pulsar("sh");
  for (const char* c : {"a", "x", "bs"}) Pulsar(QString::fromUtf8(c));
  EXPECT_EQ(apellido->text(), "ÑAa");
  EXPECT_EQ(nombre->text(), "nuñez 12");
  EXPECT_FALSE(frmTeclado::BloqMayus());
  GuardarCaptura(&Pant(), "teclado_escribiendo");
}

// A box with the numeric key filter of the program's number boxes.
class FiltroNumerico : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->text().isEmpty()) return false;
    ++vistas;
    return CajasTexto::FiltrarNumerico(k->text().at(0).unicode()) == 0;
  }
  int vistas = 0;
};

TEST_F(Teclado, LaCajaVeTeclasDeVerdadConSusFiltrosYSuEnter) {
  QLineEdit* caja = ventana_->Text1(0);
  auto* filtro = new FiltroNumerico(caja);
  caja->installEventFilter(filtro);
  int pitidos = 0, tabs = 0;
  CajasTexto::FijarPitido([&] { ++pitidos; });
  CajasTexto::FijarEnviarTab([&] { ++tabs; });
  Tocar(caja);
  ventana_->SFBotonera->Enviar("teclado");
  Overlay().Teclear("7");
  Overlay().Teclear("a");  // refused by the box's filter
  Overlay().Teclear("punto");
  Overlay().Teclear("5");
  Overlay().Teclear("en");  // the filter turns Enter into a move to the next box
  EXPECT_EQ(caja->text(), "7.5");
  EXPECT_EQ(filtro->vistas, 5);
  EXPECT_EQ(pitidos, 1);
  EXPECT_EQ(tabs, 1);
  CajasTexto::FijarPitido(nullptr);
  CajasTexto::FijarEnviarTab(nullptr);

  // Without a filter, Enter reaches the box as Enter.
  QLineEdit* otra = ventana_->Text1(1);
  QSignalSpy enter(otra, &QLineEdit::returnPressed);
  Tocar(otra);
  Pulsar("en");
  EXPECT_EQ(enter.count(), 1);
}

TEST_F(Teclado, SinCajaDejadaLaTeclaVaAlFoco) {
  QLineEdit* caja = ventana_->Text1(1);
  caja->setFocus();
  CtrlFoco = nullptr;
  Overlay().Teclear("3");
  EXPECT_EQ(caja->text(), "3");
  // A box whose window is gone is passed over the same way.
  {
    QLineEdit efimera(ventana_);
    CtrlFoco = &efimera;
  }
  Overlay().Teclear("4");
  EXPECT_EQ(caja->text(), "34");
}

}  // namespace

namespace {

// The real windows' boxes typed into by touch alone: the box touched, the
// window's keyboard icon, the overlay's keys pressed where they are drawn
// (switching pads as a finger would), then what the box shows and what the
// window stores of it.
class TecladoEnVentanas : public ::testing::Test {
 protected:
  void SetUp() override { Preparar(); }
  void TearDown() override {
    frmMsgBox::OlvidarRegistros();
    frmCodSuperv::OlvidarRegistros();
    LimpiarVentanas();
  }
  void Preparar() {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    frmCodSuperv::OlvidarRegistros();
    ReiniciarGlobalesRegistros();
    ReiniciarGlobalesRegistrosPantalla();
    Editando = 0;  // a record left half made by the row before
    programa::Componer();
    PantallaDePrueba();
    // The active one again after a test that showed a window of its own.
    PantallaDePrueba().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&PantallaDePrueba()));
    FuncSql::CargarIdioma();
    TextoVacio = "-";
    IdUsuario = "4";
    NivelUsuario = 2;
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
    frmCli::RegistrarRespuestas();
  }

  static plataforma::Pantalla& Pant() { return plataforma::Pantalla::Instancia(); }
  static frmTeclado& Overlay() { return plataforma::Ventana<frmTeclado>(); }
  static void Descargas() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static QString Arriba() { return PilaVentanas::VentanaActiva() ? PilaVentanas::VentanaActiva()->Name() : QString(); }
  static void Tocar(QWidget* w) {
    QTest::mouseClick(&Pant(), Qt::LeftButton, {}, w->mapTo(&Pant(), w->rect().center()));
  }
  // A key of the overlay by its command, on whichever pad has it.
  static void Pulsar(const QString& comando) {
    auto* peli = static_cast<PeliTeclado*>(Overlay().SFTeclado);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
      QPointF cambio;
      for (const PeliTeclado::Tecla& t : peli->TeclasVisibles()) {
        if (t.clase == PeliTeclado::Clase::Cambio) cambio = t.rect.center();
        if (t.clase != PeliTeclado::Clase::Cambio && t.comando == comando) {
          QTest::mouseClick(&Pant(), Qt::LeftButton, {}, peli->mapTo(&Pant(), t.rect.center().toPoint()));
          return;
        }
      }
      QTest::mouseClick(&Pant(), Qt::LeftButton, {}, peli->mapTo(&Pant(), cambio.toPoint()));
    }
    ADD_FAILURE() << "no hay tecla " << comando.toStdString();
  }
  // A key of the overlay by its command ("" for the red key), on the pad it
  // shows now: a finger that taps where the key is, without looking for it
  // on the other pad.
  static bool PulsarAqui(const QString& comando) {
    auto* peli = static_cast<PeliTeclado*>(Overlay().SFTeclado);
    for (const PeliTeclado::Tecla& t : peli->TeclasVisibles())
      if ((t.clase == PeliTeclado::Clase::Cambio) == comando.isEmpty() && t.comando == comando) {
        QTest::mouseClick(&Pant(), Qt::LeftButton, {}, peli->mapTo(&Pant(), t.rect.center().toPoint()));
        return true;
      }
    return false;
  }
  static PeliTeclado& Teclas() { return *static_cast<PeliTeclado*>(Overlay().SFTeclado); }
  // An open ticket of 85.00 on the screen: one line, nothing paid.
  static frmTicket& UnTicket() {
    TasaImpuesto = 0.21;
    VistaTicket v = VistaTicket::Ventana();
    FuncTicket::CabeceraTicket c;
    c.idTReal = 41;
    c.status = FuncTicket::kAbierto;
    c.fecha = QDate::currentDate();
    c.clienteId = 25;
    c.nombCli = "Flor";
    c.horaAp = "09:00:00";
    v.PonerCabecera(c);
    frmTicket& f = v.Forma();
    f.CargandoTicket[0] = 1;
    const int n = v.NuevaLinea();
    v.EscribirLinea(n, {"Ana", "10:00:00", "3", "10:45:00", "Servicio", "Corte", "85.00", "1.00", "1.00", "0.00",
                        "14.75", "70.25"});
    f.CargandoTicket[0] = 0;
    PilaVentanas::MostrarForm(f);
    return f;
  }
  // The frame on top of the message catalogue, answered.
  static QString Responder() {
    if (Arriba() != "frmMsgBox") return {};
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    const QString texto = m.FrameAct == AvisoTecleo::kFrameValorNoValido
                              ? m.TextoFrame(AvisoTecleo::kFrameValorNoValido)->text()
                              : QString::number(m.FrameAct);
    m.SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    return texto;
  }
  static QString Uno(const QString& sql) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar(sql).Texto();
  }
  static frmCli& Ficha(const QString& tipo) {
    frmCli::AbrirDesdeMenu(tipo);
    EXPECT_TRUE(EsperarHasta([] { return Arriba() == "frmCli"; }));
    frmCli& f = plataforma::Ventana<frmCli>();
    f.SFBotonera->Enviar(frmCli::Orden::kNuevo);
    return f;
  }
  // Box i of a new record of a kind (its column i), on the page given.
  static QLineEdit* CajaDeFicha(const QString& tipo, int i, const char* pagina = nullptr) {
    frmCli& f = Ficha(tipo);
    if (pagina) f.SFBotonera->Enviar(pagina);
    return qobject_cast<QLineEdit*>(ColeccionEdicion.value(i).data());
  }
  // The record form's save, as its button does, and a column of the record
  // saved (or the message of a refused save).
  static std::function<QString()> GuardadoEn(const char* tabla, const char* columna) {
    return [tabla, columna] {
      const QString id = FuncControls::TextoCaja(ColeccionEdicion.first());
      plataforma::Ventana<frmCli>().SFBotonera->Enviar(frmCli::Orden::kGuardar);
      const QString r = Responder();
      if (r != QString::number(kFrameDatosGuardados)) return r;
      bd::Bd b("prueba");
      bd::Uso u(b);
      return b.Escalar(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(columna, tabla), {id}).Texto();
    };
  }
  // The new ticket opened: what its window took from the box.
  static QString TicketCreado(int etiqueta) {
    plataforma::Ventana<frmCreaTicket>().SFBotonera->Enviar(frmCreaTicket::Orden::kCrear);
    if (!EsperarHasta([] { return Arriba() == "frmTicket"; })) return Arriba();
    return plataforma::Ventana<frmTicket>().Label2(etiqueta)->text();
  }
  // The booking wizard on the client panel of a kind.
  static TfrmTomaTurnos& Asistente(TomaTurnos::Tipo tipo) {
    TfrmTomaTurnos::Abrir();
    TfrmTomaTurnos& w = plataforma::Ventana<TfrmTomaTurnos>();
    w.Option1(tipo)->setChecked(true);
    w.SFBotonera->Enviar(TfrmTomaTurnos::Orden::kAceptarTipo);
    return w;
  }
  static frmCaja& Contador() {
    frmCaja::Abrir();
    EXPECT_TRUE(
        EsperarHasta([] { return !plataforma::Ventana<frmCaja>().SFBotonera->GetVariable("titulos").isEmpty(); }));
    frmCaja& c = plataforma::Ventana<frmCaja>();
    c.SFBotonera->Enviar(frmCaja::Orden::kEfectivo);
    return c;
  }

  BaseDatosPrueba base_;
};

TEST_F(TecladoEnVentanas, CadaCajaRecibeLoQueSePulsoYLaVentanaGuardaEso) {
  reloj::Fijar([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 30)); });
  struct Fila {
    const char* que;
    std::function<QLineEdit*()> abrir;  // the window opened as the desk does, and its box
    QStringList teclas;
    QString visto;                     // the box's text after the keys
    std::function<QString()> guardar;  // the window's own command, and what it kept
    QString guardado;
  };
  const QString piezas = frmCaja::CampoPiezas(11);  // the 0.05 coins
  const Fila filas[] = {
      {"ficha: el nombre de un cliente",
       [] { return qobject_cast<QLineEdit*>(Ficha("c").Text1(1)); },
       {"1", "2", "3"},
       "123",
       {},
       {}},
      {"ficha: la contraseña de una empleada",
       [] {
         frmCli& f = Ficha("e");
         FuncControls::PonerTextoCaja(f.Text4(0), "1");
         FuncControls::PonerTextoCaja(f.Text4(1), "Lucía");
         FuncControls::PonerTextoCaja(f.Text4(2), "Gómez");
         FuncControls::PonerTextoCaja(f.Text4(18), "2");
         FuncControls::PonerTextoCaja(f.Text4(20), "Lu");
         f.SFBotonera->Enviar(frmCli::Orden::kOpciones);  // the page with the password
         return qobject_cast<QLineEdit*>(f.Text4(19));
       },
       {"4", "3", "2", "1"},
       "4321",
       [] {
         plataforma::Ventana<frmCli>().SFBotonera->Enviar(frmCli::Orden::kGuardar);
         Responder();
         const QString h = Uno("SELECT pass FROM tblEmpleados WHERE id = '1'");
         return Clave::Verificar("4321", h)   ? QStringLiteral("4321")
                : Clave::Verificar("1234", h) ? QStringLiteral("1234")
                                              : h;
       },
       "4321"},
      {"panel: el intervalo de la agenda",
       [] {
         frmPanel* p = frmPanel::CargarData();
         PilaVentanas::MostrarForm(*p);
         return p->Text1(3);
       },
       {"bs", "bs", "3", "0"},
       "30",
       [] {
         plataforma::Ventana<frmPanel>().SFBotonera->Enviar(frmPanel::Orden::kAceptar);
         Responder();
         return Uno("SELECT intervalo FROM tblFHt");
       },
       "30"},
      {"caja: una cantidad corregida",
       [] { return Contador().Text1(11); },
       {"1", "2", "bs", "5"},
       "15",
       [] {
         plataforma::Ventana<frmCaja>().SFBotonera->Enviar(frmCaja::Orden::kAceptar);
         return plataforma::Ventana<frmCaja>().Label1(11)->text();
       },
       "0.75"},
      {"caja: una cantidad con decimales",
       [] { return Contador().Text1(11); },
       {"0", "punto", "6"},
       "0.6",
       [] {
         plataforma::Ventana<frmCaja>().SFBotonera->Enviar(frmCaja::Orden::kAceptar);
         return Responder();
       },
       QStringLiteral("«%1» debe ser un número entero.").arg(piezas)},
      {"código de supervisor de una empleada de nivel 0",
       [] {
         IdUsuario = "9";
         NivelUsuario = 0;
         ClaveAdmin = Clave::HashAdministrador("jefe2024");
         frmCodSuperv::PedirCodigo(&plataforma::Ventana<Demo<1>>(), 2, 0);
         return plataforma::Ventana<frmCodSuperv>().Text1;
       },
       {"j", "e", "f", "e", "2", "0", "2", "4"},
       "jefe2024",
       [] {
         EsperarHasta([] { return Arriba() == "frmDemo1"; });
         return Arriba();
       },
       "frmDemo1"},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.que);
    Preparar();
    const QPointer<QLineEdit> caja = f.abrir();
    ASSERT_TRUE(caja);
    const QString ventana = Arriba();
    // The keyboard from the window's own icon; the window stays.
    PilaVentanas::VentanaActiva()->SFBotonera->Enviar("teclado");
    Descargas();
    EXPECT_EQ(TecladoVisible, 1);
    EXPECT_EQ(Arriba(), ventana);
    if (!caja || Arriba() != ventana) continue;
    Tocar(caja);
    for (const QString& t : f.teclas) Pulsar(t);
    EXPECT_EQ(caja->text(), f.visto);
    EXPECT_EQ(caja->displayText().size(), f.visto.size());
    if (f.guardar) {
      EXPECT_EQ(f.guardar(), f.guardado);
    }
  }
}

// The login's own keypad types every character a password may hold, so the
// administrator's password set on the panel can always be typed there.
TEST_F(TecladoEnVentanas, ElTecladoDeIngresoEscribeLaClaveQueElPanelAcepta) {
  QWidget host;
  host.resize(1024, 768);
  auto* peli = new peli::PeliMenu(&host);
  peli->setGeometry(0, 0, 1024, 768);
  QSignalSpy enviados(peli, &peli::PeliMenu::FSCommand);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  ASSERT_TRUE(EsperarHasta([&] { return enviados.count() > 0; }));
  QStringList t;
  for (int i = 0; i < 13; ++i) t << QStringLiteral("Entrada %1").arg(i);
  peli->SetVariable("titulos", t.join(","));
  peli->TPlay("_root.ff.fifu");
  ASSERT_TRUE(EsperarHasta([&] { return peli->EscenaActual() == peli::PeliMenu::Escena::Ingreso; }));
  const QString clave = QStringLiteral("Ñu4321zQ");
  ASSERT_TRUE(Clave::SeTecleaEnIngreso(clave));
  for (const char* tecla : {"ABC", "mayus", "ñ", "mayus", "u", "4", "3", "2", "1", "z", "mayus", "q", "mayus"}) {
    const QRect r = peli->RectDe(QStringLiteral("tecla:") + QString::fromUtf8(tecla));
    ASSERT_FALSE(r.isEmpty()) << tecla;
    QTest::mouseClick(peli, Qt::LeftButton, {}, r.center());
  }
  EXPECT_EQ(peli->CampoClave()->text(), clave);
  enviados.clear();
  QTest::mouseClick(peli, Qt::LeftButton, {}, peli->RectDe("entrar").center());
  ASSERT_EQ(enviados.count(), 1);
  const QString texto = enviados.at(0).at(0).toString().mid(1);
  ClaveAdmin = Clave::HashAdministrador(clave);
  EXPECT_TRUE(FuncSql::ComprobarSesion(texto).administrador);
  // What the keypad cannot type the panel does not take.
  for (const char* otra : {"José1", "ana 1", "a.b", "ǅ"})
    EXPECT_FALSE(Clave::SeTecleaEnIngreso(QString::fromUtf8(otra)));
}

// A box that takes a number, a phone's digits or a date opens the digits,
// whatever its column's type, from the keyboard's first opening in the
// program on (a fresh overlay each row); any other box opens the letters. A
// phone's box drops the pad's point. The keys are tapped where the pad shown
// has them, as the desk taps without looking: on the letters, the taps meant
// for 8 and 5 land on letters the amount's box drops, and the ticket keeps
// nothing paid. Where the window keeps what the box holds, its own command
// keeps what was typed (a phone with its leading zero, a service's minutes as
// its time).
TEST_F(TecladoEnVentanas, CadaCajaAbreElTecladoQueLeSirveDesdeLaPrimeraVez) {
  struct Fila {
    const char* que;
    std::function<QLineEdit*()> abrir;
    bool cifras;
    QStringList teclas;
    QString visto;
    std::function<QString()> guardar = {};
    QString guardado = {};
  };
  const Fila filas[] = {
      {"ticket: el importe del pago", [] { return UnTicket().Text2(1); }, true, {"8", "5"}, "85"},
      {"ticket: la cantidad de una línea",
       [] { return UnTicket().Text1(frmTicket::Indice(1, FuncTicket::kCantComp)); },
       true,
       {"2"},
       "2"},
      {"ticket: el descuento de una línea",
       [] { return UnTicket().Text1(frmTicket::Indice(1, FuncTicket::kDescuento)); },
       true,
       {"1", "0"},
       "10"},
      {"panel: el intervalo de la agenda",
       [] {
         frmPanel* p = frmPanel::CargarData();
         PilaVentanas::MostrarForm(*p);
         return p->Text1(3);
       },
       true,
       {"3", "0"},
       "30"},
      {"panel: el impuesto",
       [] {
         frmPanel* p = frmPanel::CargarData();
         PilaVentanas::MostrarForm(*p);
         return p->Text1(7);
       },
       true,
       {"2", "1"},
       "21"},
      {"etiquetas: las columnas de la hoja",
       [] {
         frmEtiquetas::Abrir();
         return plataforma::Ventana<frmEtiquetas>().Text1(0);
       },
       true,
       {"4"},
       "4"},
      {"facturación: una fecha en ocho cifras",
       [] {
         PilaVentanas::MostrarForm(plataforma::Ventana<frmEstad>());
         return plataforma::Ventana<frmEstad>().Text2(0);
       },
       true,
       {"0", "1", "0", "6", "2", "0", "2", "5", "en"},
       "01/06/2025"},
      {"caja: las piezas del contador", [] { return Contador().Text1(7); }, true, {"3"}, "3"},
      {"caja: el importe de un egreso",
       [] {
         frmCaja& c = Contador();
         c.SFBotonera->Enviar(frmCaja::Orden::kEgresos);
         c.SFBotonera->Enviar(frmCaja::Orden::kAgregar);
         return (*c.Cajas(FuncCaja::Detalle::Egresos).importe)(c.Lineas(FuncCaja::Detalle::Egresos));
       },
       true,
       {"1", "2"},
       "12"},
      {"caja: el saldo inicial",
       [] {
         frmCaja& c = Contador();
         c.SFBotonera->Enviar(frmCaja::Orden::kCancelar);
         c.SFBotonera->Enviar(frmCaja::Orden::kSaldoInicial);
         return plataforma::Ventana<frmTextBox>().Text1;
       },
       true,
       {"2", "0"},
       "20"},
      {"ficha: el precio de un producto",
       [] { return qobject_cast<QLineEdit*>(Ficha("p").Text2(3)); },
       true,
       {"9"},
       "9"},
      {"ficha: las existencias de un producto",
       [] { return qobject_cast<QLineEdit*>(Ficha("p").Text2(4)); },
       true,
       {"5"},
       "5"},
      {"ficha: el teléfono de casa de un cliente",
       [] { return CajaDeFicha("c", 5); },
       true,
       {"0", "1", "punto", "1", "4"},
       "0114",
       GuardadoEn("tblClientes", "tel1"),
       "0114"},
      {"ficha: el celular de una empleada",
       [] {
         frmCli& f = Ficha("e");
         FuncControls::PonerTextoCaja(f.Text4(20), "Lu");
         return qobject_cast<QLineEdit*>(f.Text4(12));
       },
       true,
       {"0", "9", "punto", "8"},
       "098",
       GuardadoEn("tblEmpleados", "telmovil"),
       "098"},
      {"ficha: el precio de compra de un producto",
       [] { return CajaDeFicha("p", 8, frmCli::Orden::kPedido); },
       true,
       {"1", "2", "punto", "5"},
       "12.5",
       GuardadoEn("tblProductos", "preciocomp"),
       "12.5"},
      {"ficha: la compra mínima de un producto",
       [] { return CajaDeFicha("p", 10, frmCli::Orden::kPedido); },
       true,
       {"6"},
       "6",
       GuardadoEn("tblProductos", "compramin"),
       "6"},
      {"ficha: el tiempo de un servicio, en minutos",
       [] { return CajaDeFicha("s", 4); },
       true,
       {"3", "0"},
       "30",
       GuardadoEn("tblServicios", "Duracion"),
       "00:30:00"},
      {"ficha: la cantidad por uso de un servicio",
       [] { return CajaDeFicha("s", 8, frmCli::Orden::kComisiones); },
       true,
       {"2"},
       "2",
       GuardadoEn("tblServicios", "cantxuso"),
       "2"},
      {"nuevo ticket: el teléfono",
       [] {
         frmCreaTicket::Abrir();
         return plataforma::Ventana<frmCreaTicket>().Text1(3);
       },
       true,
       {"5", "punto", "5", "5"},
       "555",
       [] { return TicketCreado(8); },
       "555"},
      {"lista de clientes: el teléfono buscado",
       [] {
         frmCreaTicket::Abrir();
         plataforma::Ventana<frmCreaTicket>().SFBotonera->Enviar(frmCreaTicket::Orden::kBuscar);
         EXPECT_TRUE(EsperarHasta([] { return Arriba() == "frmListCli"; }));
         return plataforma::Ventana<frmListCli>().Text1(3);
       },
       true,
       {"5", "punto", "5"},
       "55"},
      {"ficha de turno: el teléfono",
       [] {
         TfrmFichaTurno& f = plataforma::Ventana<TfrmFichaTurno>();
         f.Vaciar();
         PilaVentanas::MostrarForm(f);
         return f.Text1(FuncTablaTurnos::kTelefono);
       },
       true,
       {"4", "punto", "2"},
       "42"},
      {"asistente: el teléfono de un cliente sin registrar",
       [] { return Asistente(TomaTurnos::kSinRegistrar).Text2(2); },
       true,
       {"1", "punto", "5"},
       "15"},
      {"asistente: el teléfono de un cliente registrado",
       [] { return Asistente(TomaTurnos::kClienteRegistrado).Text3(3); },
       true,
       {"3", "punto", "3"},
       "33"},
      {"ficha: la descripción de un producto",
       [] { return qobject_cast<QLineEdit*>(Ficha("p").Text2(1)); },
       false,
       {"l", "u", "z"},
       "Luz"},
      {"ficha: el nombre de un cliente",
       [] { return qobject_cast<QLineEdit*>(Ficha("c").Text1(1)); },
       false,
       {"a", "n", "a"},
       "Ana"},  // a name's first letter is made a capital
      {"panel: la contraseña",
       [] {
         frmPanel* p = frmPanel::CargarData();
         PilaVentanas::MostrarForm(*p);
         return p->Text1(4);
       },
       false,
       {"p", "e", "i", "n", "e"},
       "peine"},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.que);
    Preparar();
    ASSERT_FALSE(plataforma::EstaCargada<frmTeclado>());
    const QPointer<QLineEdit> caja = f.abrir();
    ASSERT_TRUE(caja);
    ASSERT_TRUE(EsperarHasta([] { return PilaVentanas::VentanaActiva()->SFBotonera; }));
    Tocar(caja);
    ASSERT_TRUE(caja->hasFocus());
    PilaVentanas::VentanaActiva()->SFBotonera->Enviar("teclado");
    Descargas();
    ASSERT_EQ(TecladoVisible, 1);
    EXPECT_EQ(Teclas().NumerosVisibles(), f.cifras);
    GuardarCaptura(&Pant(), QStringLiteral("teclado_primera_vez_%1").arg(f.cifras ? "cifras" : "letras"));
    for (const QString& t : f.teclas) EXPECT_TRUE(PulsarAqui(t)) << t.toStdString();
    if (caja) {
      EXPECT_EQ(caja->text(), f.visto);
    }
    if (f.guardar) {
      EXPECT_EQ(f.guardar(), f.guardado);
    }
  }
  // The ticket keeps what was typed: 85.00 paid, nothing left for an account.
  Preparar();
  frmTicket& t = UnTicket();
  Tocar(t.Text2(1));
  t.SFBotonera->Enviar("teclado");
  for (const char* k : {"8", "5"}) EXPECT_TRUE(PulsarAqui(k));
  Tocar(t.Text2(0));  // the amount is left
  EXPECT_EQ(VistaTicket(t).Importe1(), 8500);
  EXPECT_EQ(VistaTicket(t).Total(), 8500);
}

// A ticket's payment typed on the keyboard: the pad it opens on (the digits
// on the amount's box touched first, the letters on the payment's type, the
// box a ticket opens on) and the red key switching it at the first touch,
// twice, and typing the amount. The desk taps the red key as soon as the
// keyboard comes up: the touch reaches the program the first time it lets
// events run once the icon's command is under way (while the picture behind
// the keyboard is taken), or when the keyboard already shows.
TEST_F(TecladoEnVentanas, ElPrimerToqueEnLaTeclaRojaCambiaElTeclado) {
  struct Caso {
    const char* que;
    bool tocarImporte;
    bool alAparecer;  // the touch made as the keyboard comes up
  };
  const Caso casos[] = {{"importe tocado, toque al aparecer", true, true},
                        {"importe tocado, toque ya visible", true, false},
                        {"sin tocar el importe, toque al aparecer", false, true},
                        {"sin tocar el importe, toque ya visible", false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Preparar();
    frmTicket& t = UnTicket();
    if (c.tocarImporte) Tocar(t.Text2(1));
    bool tocada = false;
    if (c.alAparecer) QTimer::singleShot(0, [&] { QTimer::singleShot(0, [&] { tocada = PulsarAqui(""); }); });
    t.SFBotonera->Enviar("teclado");
    Asentar();
    ASSERT_EQ(TecladoVisible, 1);
    if (!c.alAparecer) tocada = PulsarAqui("");
    EXPECT_TRUE(tocada);
    // One touch switched the pad the box opened it on.
    EXPECT_EQ(Teclas().NumerosVisibles(), !c.tocarImporte);
    GuardarCaptura(&Pant(), QStringLiteral("teclado_pago_%1").arg(c.tocarImporte ? "importe" : "tipo"));
    EXPECT_TRUE(PulsarAqui(""));
    EXPECT_EQ(Teclas().NumerosVisibles(), c.tocarImporte);
    if (!c.tocarImporte) continue;
    for (const char* k : {"4", "0"}) EXPECT_TRUE(PulsarAqui(k));
    EXPECT_EQ(t.Text2(1)->text(), "40");
  }
}

// The desk's keyboard has ñ but no accents and no dash: the names typed on it
// find the ones stored with accents (a letter stored as its base and a
// combining mark too), and the digits the phones stored with separators, in
// the client list opened from "Nuevo Ticket", in the advanced search and in
// the quick line picker; n does not find ñ, however it is stored.
TEST_F(TecladoEnVentanas, SinAcentosNiGuionHallaLoGuardadoConEllos) {
  base_.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1) VALUES ('1', 'Iván', 'Castro', '535-2472'),"
      "('2', 'Sofía', 'Martínez', '91 555 12 34'), ('3', 'Ñusta', 'Gómez', '(11) 4444'), ('4', 'Nora', 'Ruiz', '600'),"
      "('5', 'Iva\u0301n', 'Marti\u0301nez', '601'), ('6', 'N\u0303usta', 'Paz', '602');"
      "INSERT INTO tblProductos (id, Descripcion, Preciovta, cantactual) VALUES ('P2', 'Champú', 6, 10)");
  const auto teclear = [](QLineEdit* caja, const char* teclas) {
    caja->clear();
    Tocar(caja);
    for (const QString& k : QString::fromUtf8(teclas).split(QString(), Qt::SkipEmptyParts)) Pulsar(k);
    EXPECT_EQ(caja->text().toLower(), QString::fromUtf8(teclas));
  };
  frmCreaTicket::Abrir();
  plataforma::Ventana<frmCreaTicket>().SFBotonera->Enviar(frmCreaTicket::Orden::kBuscar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmListCli"; }));
  frmListCli& l = plataforma::Ventana<frmListCli>();
  const auto grilla = [&l] {
    QStringList ids;
    for (int f = 1; f < l.MSFlexGrid1->Rows(); ++f) ids << l.MSFlexGrid1->TextMatrix(f, 0);
    return ids;
  };
  Tocar(l.Text1(1));
  l.SFBotonera->Enviar("teclado");
  Descargas();
  const struct {
    int caja;
    const char* teclas;
    QStringList ids;
  } casos[] = {{1, "ivan", {"5", "1"}}, {2, "martinez", {"5", "2"}}, {1, "ñ", {"6", "3"}}, {1, "n", {"4"}},
               {3, "5352472", {"1"}},   {3, "915551234", {"2"}},     {3, "114444", {"3"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.teclas);
    for (int i = 1; i <= 3; ++i) l.Text1(i)->clear();
    teclear(l.Text1(c.caja), c.teclas);
    EXPECT_EQ(grilla(), c.ids);
  }
  PilaVentanas::CerrarForm(l);

  // The advanced search of the clients, by first name and by surname.
  frmCli::AbrirDesdeMenu("c");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmCli"; }));
  plataforma::Ventana<frmCli>().SFBotonera->Enviar(frmCli::Orden::kBuscar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmBuscar"; }));
  frmBuscar& b = plataforma::Ventana<frmBuscar>();
  Tocar(b.Text1(1));
  b.SFBotonera->Enviar("teclado");  // closing the list hid the keys
  Descargas();
  for (const auto& [criterio, teclas, hallados] :
       {std::tuple{"Nombre", "sofia", "1"}, std::tuple{"Nombre", "n", "1"}, std::tuple{"Nombre", "ñ", "2"},
        std::tuple{"Nombre", "ivan", "2"}, std::tuple{"Apellido", "gomez", "1"},
        std::tuple{"Apellido", "martinez", "2"}}) {
    SCOPED_TRACE(teclas);
    b.Text1(0)->setText(QString::fromUtf8(criterio));  // as its picker writes it
    teclear(b.Text1(1), teclas);
    b.SFBotonera->Enviar(frmBuscar::Orden::kBuscar);
    EXPECT_EQ(b.Label1(3)->text(), hallados);
  }
  PilaVentanas::CerrarForm(b);

  // The quick line picker of a ticket.
  frmTicket& t = UnTicket();
  t.SFBotonera->Enviar(frmTicket::Orden::kAgregarItem);
  ASSERT_EQ(Arriba(), "frmComboLoco");
  frmComboLoco& p = plataforma::Ventana<frmComboLoco>();
  Tocar(p.Text1(0));
  p.SFBotonera->Enviar("teclado");
  Descargas();
  teclear(p.Text1(0), "champu");
  ASSERT_GE(p.MSFlexGrid1->Rows(), 2);
  EXPECT_EQ(p.MSFlexGrid1->TextMatrix(1, 1), "Champú");
}

// A product and a service an earlier version left with words in the boxes
// that take a number, shown as the record form loads them and edited on the
// keys in their price alone: saved, the words kept. A word typed into the
// purchase price is refused, naming that box, which has the focus back.
TEST_F(TecladoEnVentanas, LasPalabrasQueGuardoUnaVersionAnteriorSeConservanAlCambiarElPrecio) {
  base_.Ejecutar(
      "INSERT INTO tblProductos (id, Descripcion, Preciovta, cantactual, preciocomp, compramin) VALUES "
      "('1', 'Laca', 6.5, 5, '$ 7.50', '2 cajas')");
  base_.Ejecutar(
      "INSERT INTO tblServicios (id, Descripcion, Precio, Duracion, comisvta, cantxuso) VALUES "
      "('1', 'Color', 35, '01:00:00', '10%', '1/2 frasco')");
  frmCli::AbrirDesdeMenu("p");
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmCli"; }));
  frmCli& f = plataforma::Ventana<frmCli>();
  // A tap on the box, and the keyboard from the window's icon (a message
  // answered leaves it closed).
  auto tocar = [&f](QWidget* caja) {
    Tocar(caja);
    if (TecladoVisible != 1) f.SFBotonera->Enviar("teclado");
  };
  const struct {
    const char* clase;
    QWidget* precio;
    QStringList teclas;
    const char* sql;
    const char* guardado;
  } casos[] = {
      {frmCli::Orden::kProductos,
       f.Text2(3),
       {"9"},
       "SELECT Preciovta || '|' || preciocomp || '|' || compramin FROM tblProductos",
       "9.0|$ 7.50|2 cajas"},
      {frmCli::Orden::kServicios,
       f.Text3(3),
       {"4", "0"},
       "SELECT Precio || '|' || comisvta || '|' || cantxuso FROM tblServicios",
       "40.0|10%|1/2 frasco"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clase);
    f.SFBotonera->Enviar(c.clase);
    f.SFBotonera->Enviar(frmCli::Orden::kEditar);
    tocar(c.precio);
    for (const QString& t : c.teclas) EXPECT_TRUE(PulsarAqui(t)) << t.toStdString();
    f.SFBotonera->Enviar(frmCli::Orden::kGuardar);
    EXPECT_EQ(Responder(), QString::number(kFrameDatosGuardados));
    EXPECT_EQ(Uno(c.sql), c.guardado);
  }

  f.SFBotonera->Enviar(frmCli::Orden::kProductos);
  f.SFBotonera->Enviar(frmCli::Orden::kEditar);
  f.SFBotonera->Enviar(frmCli::Orden::kPedido);
  QWidget* compra = f.Text2(8);
  tocar(compra);
  EXPECT_TRUE(Teclas().NumerosVisibles());
  for (const char* k : {"c", "a", "r", "o"}) Pulsar(k);
  EXPECT_EQ(FuncControls::TextoCaja(compra), "Caro");
  f.SFBotonera->Enviar(frmCli::Orden::kGuardar);
  ASSERT_EQ(Arriba(), "frmMsgBox");
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  EXPECT_EQ(m.FrameAct, FuncSql::kFrameDatoInvalido);
  EXPECT_EQ(m.TextoFrame(FuncSql::kFrameDatoInvalido)->text(),
            "Escriba solo números en Precio de Compra, con coma o punto para los decimales.");
  GuardarCaptura(&Pant(), "ficha_palabra_en_precio_de_compra");
  Responder();
  EXPECT_EQ(Uno("SELECT preciocomp FROM tblProductos"), "$ 7.50");
  EXPECT_TRUE(EsperarHasta([compra] { return compra->hasFocus(); }));
}

// The new ticket's client id is filled by the program and the client
// pickers only: a tap gives it no focus and no caret, and the keyboard opened
// after it types into the box that takes its keys (the first name, which the
// window opened into). A ticket without a chosen client is a walk-in's, with
// the first walk-in number.
TEST_F(TecladoEnVentanas, ElIdDelNuevoTicketNoTomaElTecladoQueEscribeEnElNombre) {
  frmCreaTicket::Abrir();
  frmCreaTicket& c = plataforma::Ventana<frmCreaTicket>();
  QLineEdit* id = c.Text1(0);
  Tocar(id);
  EXPECT_FALSE(id->hasFocus());
  EXPECT_TRUE(id->isReadOnly());  // a read-only box draws no caret
  EXPECT_TRUE(c.Text1(1)->hasFocus());
  c.SFBotonera->Enviar("teclado");
  Descargas();
  EXPECT_FALSE(Teclas().NumerosVisibles());
  for (const char* k : {"l", "u", "z"}) EXPECT_TRUE(PulsarAqui(k)) << k;
  EXPECT_EQ(c.Text1(1)->text(), "Luz");
  EXPECT_EQ(id->text(), "");
  GuardarCaptura(&Pant(), "teclado_nuevo_ticket");
  EXPECT_EQ(TicketCreado(3), QString::number(sinficha::kPrimeroTickets));
  EXPECT_EQ(plataforma::Ventana<frmTicket>().Label2(4)->text(), "Luz");
}

// A line's times and its tax and net parts are worked out, never typed: a tap
// on them shows no caret and leaves the keys to the box the desk was typing in.
TEST_F(TecladoEnVentanas, LasColumnasQueElTicketCalculaNoTomanElTeclado) {
  frmTicket& t = UnTicket();
  QLineEdit* descuento = t.Text1(frmTicket::Indice(1, FuncTicket::kDescuento));
  Tocar(descuento);
  t.SFBotonera->Enviar("teclado");
  Descargas();
  for (FuncTicket::Caja k : {FuncTicket::kSTime, FuncTicket::kFTime, FuncTicket::kTotal, FuncTicket::kTotalComis}) {
    QLineEdit* c = t.Text1(frmTicket::Indice(1, k));
    const QString antes = c->text();
    Tocar(c);
    EXPECT_FALSE(c->hasFocus()) << k;
    EXPECT_TRUE(c->isReadOnly()) << k;  // a read-only box draws no caret
    EXPECT_TRUE(descuento->hasFocus()) << k;
    EXPECT_TRUE(Teclas().NumerosVisibles()) << k;
    EXPECT_EQ(c->text(), antes) << k;
  }
  EXPECT_TRUE(PulsarAqui("5"));
  EXPECT_EQ(descuento->text(), "5");
}

// With the keys showing, the pad follows the box that takes the focus; the
// desk's own swap holds while it types in the same box.
TEST_F(TecladoEnVentanas, ElTecladoSigueALaCajaQueTomaElFoco) {
  frmPanel* p = frmPanel::CargarData();
  PilaVentanas::MostrarForm(*p);
  Tocar(p->Text1(4));
  p->SFBotonera->Enviar("teclado");
  EXPECT_FALSE(Teclas().NumerosVisibles());
  Tocar(p->Text1(3));
  EXPECT_TRUE(Teclas().NumerosVisibles());
  Tocar(p->Text1(5));
  EXPECT_FALSE(Teclas().NumerosVisibles());
  // Swapped by hand to the digits in a password box: they stay from key to key.
  EXPECT_TRUE(PulsarAqui(""));
  ASSERT_TRUE(Teclas().NumerosVisibles());
  for (const char* k : {"2", "5"}) EXPECT_TRUE(PulsarAqui(k));
  EXPECT_TRUE(Teclas().NumerosVisibles());
  EXPECT_EQ(p->Text1(5)->text(), "25");
}

// A second tap on a number box that has the focus selects the number again,
// as the first tap did: the digits typed next replace it.
TEST_F(TecladoEnVentanas, OtroToqueEnUnaCajaDeNumerosLaSeleccionaDeNuevo) {
  frmTicket& t = UnTicket();
  QLineEdit* cantidad = t.Text1(frmTicket::Indice(1, FuncTicket::kCantComp));
  QLineEdit* importe = t.Text2(1);
  Tocar(cantidad);
  t.SFBotonera->Enviar("teclado");
  for (QLineEdit* caja : {cantidad, importe}) {
    SCOPED_TRACE(caja->objectName().toStdString());
    Tocar(caja);
    EXPECT_TRUE(PulsarAqui("1"));
    EXPECT_EQ(caja->text(), "1");
    Tocar(caja);
    EXPECT_TRUE(PulsarAqui("2"));
    EXPECT_EQ(caja->text(), "2");
    Tocar(caja);
    EXPECT_TRUE(PulsarAqui("0"));
    EXPECT_EQ(caja->text(), "0");
  }
}

// The caps lock is the keyboard's own and goes on from box to box; the keys
// show it (Shift lit, each letter in the case it types), so what a key shows
// is what it types. Typed as the desk typed it into the panel's two password
// boxes: Shift, p, e, i, n, e, 2, 5 in each.
TEST_F(TecladoEnVentanas, CadaTeclaEscribeLoQueMuestra) {
  frmPanel* p = frmPanel::CargarData();
  PilaVentanas::MostrarForm(*p);
  Tocar(p->Text1(4));
  p->SFBotonera->Enviar("teclado");
  auto rotulo = [](const QString& comando) {
    for (const PeliTeclado::Tecla& t : Teclas().TeclasVisibles())
      if (t.comando == comando) return t.rotulo;
    return QString();
  };
  for (int i : {4, 5}) {
    SCOPED_TRACE(i);
    QLineEdit* caja = p->Text1(i);
    Tocar(caja);
    // What the Shift key shows on reaching the box is the state the keys type in.
    EXPECT_EQ(Teclas().Mayusculas(), frmTeclado::BloqMayus());
    QString mostrado;
    for (const char* k : {"sh", "p", "e", "i", "n", "e", "2", "5"}) {
      const QString c = QString::fromUtf8(k);
      if (c != "sh") mostrado += c.at(0).isDigit() ? c : rotulo(c);
      Pulsar(c);
      EXPECT_EQ(Teclas().Mayusculas(), frmTeclado::BloqMayus());
    }
    EXPECT_EQ(caja->text(), mostrado);
    GuardarCaptura(&Pant(), QStringLiteral("teclado_mayusculas_%1").arg(i));
  }
}

}  // namespace
