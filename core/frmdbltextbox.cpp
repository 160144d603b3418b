/*
 * Builds the label sheet's two-box dialog: a code row and a name row, each a bold label over an
 * edit box, with accept and cancel buttons. Accepting, by the button or through the callback each
 * box gets from PrepararCaja, hands Indice and both texts to the function the sheet registered and
 * then closes; cancelling only closes. The registered function sits in a static outside the form,
 * so it is the same for every load of the window.
 */
#include "core/frmdbltextbox.h"

#include "core/frmtextbox.h"
#include "core/globales.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/controles.h"
#include "platform/vb.h"

namespace {

constexpr double kAncho = 3960;  // twips
constexpr double kAlto = 2700;

// Outside the resets on purpose: the label sheets register it when they load
// (OlvidarRegistros empties it).
std::function<void(int, const QString&, const QString&)>& AlAceptar() {
  static std::function<void(int, const QString&, const QString&)> f;
  return f;
}

}  // namespace

frmDblTextBox::frmDblTextBox() : Forma(QStringLiteral("frmDblTextBox")) {
  SetCaption(QStringLiteral("13"));
  SetTag(QStringLiteral("!72"));
  plataforma::FondoNegro(this);
}

Botonera::Diseno frmDblTextBox::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(43), 43, 129}, {Idioma.value(41), 141, 129}};
  d.chicos = {{QStringLiteral("Cmb1"), 517, 40, false}};
  return d;
}

void frmDblTextBox::Cargar() {
  Move(0, 0, kAncho, kAlto);
  // The narrow window leaves its title little room beside the icons.
  CrearTitulo(QStringLiteral("Ingreso de Datos"), 10);

  struct Fila {
    const char* tag;
    const char* texto;
    double arribaEtiqueta, arribaCaja;
  };
  // Per row: the label's language tag, its fallback text, and the label and box tops in twips;
  // each box sits 270 below its label (435 to 705, 1140 to 1410).
  const Fila filas[] = {{"!629", "Codigo:", 435, 705}, {"!291", "Nombre:", 1140, 1410}};
  for (int i = 0; i < 2; ++i) {
    QLabel* l = Label1.Agregar(i, new QLabel(QString::fromUtf8(filas[i].texto), this));
    l->setProperty("Tag", QString::fromLatin1(filas[i].tag));
    plataforma::Negrita(l, 10);
    Colocar(l, 360, filas[i].arribaEtiqueta, 3270, 270);

    QLineEdit* c = Text1.Agregar(i, new QLineEdit(this));
    c->setObjectName(QStringLiteral("Text1_%1").arg(i));
    plataforma::Negrita(c, 12);
    Colocar(c, 345, filas[i].arribaCaja, 3270, 390);
    // Sends the accept command through the toolbar's handler, the same path as the button.
    frmTextBox::PrepararCaja(c, [this] {
      Botonera::Atender(
          *this, Orden::kAceptar, [this] { return Diseno(); }, [this](const QString& cmd) { Responder(cmd); });
    });
  }

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Responder(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
}

void frmDblTextBox::RegistrarAceptar(std::function<void(int, const QString&, const QString&)> f) {
  AlAceptar() = std::move(f);
}
void frmDblTextBox::OlvidarRegistros() { AlAceptar() = nullptr; }

void frmDblTextBox::Responder(const QString& comando) {
  // Any other command leaves the dialog open.
  if (comando == Orden::kCancelar) {
    PilaVentanas::CerrarForm(*this);
  } else if (comando == Orden::kAceptar) {
    // The texts are read before the close; with nothing registered, accept just closes.
    if (AlAceptar()) AlAceptar()(Indice, Text1(0)->text(), Text1(1)->text());
    PilaVentanas::CerrarForm(*this);
  }
}
