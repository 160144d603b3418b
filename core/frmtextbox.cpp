#include "core/frmtextbox.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QTextEdit>
#include <cmath>
#include <map>

#include "core/avisotecleo_pantalla.h"
#include "core/cajastexto.h"
#include "core/frmmsgbox.h"
#include "core/funcsql_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/rutas.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace {

constexpr double kAncho = 4995;  // twips
constexpr double kAlto = 2370;
// Amounts the register can hold: past this a typed number is not a balance.
// A balance correction, in cents: under a million million either way.
const Tecleo::Regla kReglaSaldo{2, -99999999999999, 99999999999999, false};
// The field's name in a refusal, as the cash register captions it.
constexpr int kTextoSaldoInicial = 184;

// Outside the resets on purpose: the windows that own modes 2 to 5 and the
// cash register register them when they load, and stay loaded after a test;
// a test that needs none calls OlvidarRegistros. (AjusteSaldo is the
// program's, filled by programa::Componer and emptied by the resets.)
std::map<int, std::function<void(const QString&)>>& Modos() {
  static std::map<int, std::function<void(const QString&)>> m;
  return m;
}
std::function<void()>& AlAjustarSaldo() {
  static std::function<void()> f;
  return f;
}
std::function<void(qint64, qint64)>& AjusteSaldo() {
  static std::function<void(qint64, qint64)> f;
  return f;
}

// The first apostrophe of a box of the dialogs goes when it is left; Enter
// accepts. (Its focus colours and the keyboard's target are
// CajasTexto::ColoresDeFoco.)
class FiltroCaja : public QObject {
 public:
  FiltroCaja(QLineEdit* caja, std::function<void()> aceptar) : QObject(caja), aceptar_(std::move(aceptar)) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    auto* caja = static_cast<QLineEdit*>(o);
    switch (e->type()) {
      case QEvent::FocusOut:
        FuncSql::QuitarApostrofo(caja);
        break;
      case QEvent::KeyPress: {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
          if (aceptar_) aceptar_();
          return true;
        }
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  std::function<void()> aceptar_;
};

// The text of whatever control receives it.
void PonerTexto(QWidget* w, const QString& t) {
  if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(t);
  else if (auto* e = qobject_cast<QLineEdit*>(w))
    e->setText(t);
  else if (auto* b = qobject_cast<QAbstractButton*>(w))
    b->setText(t);
  else if (auto* x = qobject_cast<QTextEdit*>(w))
    x->setPlainText(t);
}

}  // namespace

void frmTextBox::PrepararCaja(QLineEdit* caja, std::function<void()> aceptar) {
  caja->installEventFilter(new FiltroCaja(caja, std::move(aceptar)));
  CajasTexto::ColoresDeFoco(caja);
}

frmTextBox::frmTextBox() : Forma(QStringLiteral("frmTextBox")) {
  SetCaption(QStringLiteral("31"));
  SetTag(QStringLiteral("!72"));
  plataforma::FondoNegro(this);
}

Botonera::Diseno frmTextBox::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(43), 50, 104}, {Idioma.value(41), 199, 104}};
  d.chicos = {{QStringLiteral("Cmb1"), 192, 84, false}};
  return d;
}

void frmTextBox::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(QStringLiteral("Ingreso de Datos"), 12);

  QLabel* prompt = Label1.Agregar(0, new QLabel(QStringLiteral("Ingrese Valor:"), this));
  prompt->setProperty("Tag", QStringLiteral("!264"));
  prompt->setAlignment(Qt::AlignCenter);
  plataforma::Negrita(prompt, 11);
  Colocar(prompt, 1335, 600, 2310, 480);

  Text1 = Controles<QLineEdit>(QStringLiteral("Text1")).Agregar(0, new QLineEdit(this));
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setAlignment(Qt::AlignCenter);
  plataforma::Negrita(Text1, 12);
  QPalette pc = Text1->palette();
  pc.setColor(QPalette::Base, vb::ColorVB(0x404040));
  plataforma::LetraCaja(pc, QPalette::All, Qt::white, Text1);
  Text1->setPalette(pc);
  Colocar(Text1, 210, 1020, 4560, 405);
  PrepararCaja(Text1, [this] {
    Botonera::Atender(
        *this, Orden::kAceptar, [this] { return Diseno(); }, [this](const QString& c) { Responder(c); });
  });

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Responder(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  Text1->clear();
}

frmTextBox& frmTextBox::Pedir(int modo, const QString& propuesta) {
  ModoTextBox = modo;
  frmTextBox& t = plataforma::Ventana<frmTextBox>();
  PilaVentanas::MostrarForm(t);
  // The initial balance is an amount, typed on the digits; the other modes
  // take words (a list's entry, a report's name, a control's text).
  CajasTexto::Numerica(t.Text1, modo == kSaldoInicial);
  t.Text1->setText(propuesta);
  t.Text1->setFocus(Qt::OtherFocusReason);
  t.Text1->selectAll();
  return t;
}

void frmTextBox::RegistrarModo(int modo, std::function<void(const QString&)> accion) {
  Modos()[modo] = std::move(accion);
}
void frmTextBox::FijarAlAjustarSaldo(std::function<void()> refrescar) { AlAjustarSaldo() = std::move(refrescar); }
void frmTextBox::FijarAjusteSaldo(std::function<void(qint64, qint64)> ajustar) { AjusteSaldo() = std::move(ajustar); }
void frmTextBox::OlvidarRegistros() {
  Modos().clear();
  AlAjustarSaldo() = nullptr;
}

bool frmTextBox::NombreArchivoValido(const QString& nombre) { return rutas::NombreArchivoValido(nombre); }

QString frmTextBox::RutaInforme(const QString& nombre) { return CarpetaDatos + QChar('\\') + nombre; }

void frmTextBox::AjustarSaldoInicial(qint64 centavos) {
  // The balance shown before: a label's text, read as far as it is a number
  // (an empty label counts as 0).
  const qint64 mostrados = vb::Centavos(vb::Val(TextoAnterior));
  if (AjusteSaldo()) AjusteSaldo()(centavos, mostrados);
  if (AlAjustarSaldo()) AlAjustarSaldo()();
}

void frmTextBox::Aceptar() {
  const QString texto = Text1->text();
  switch (ModoTextBox) {
    case kSaldoInicial: {
      // Read as every amount the desk types: a comma or a point is the
      // decimal mark, a thousands separator is refused.
      const Tecleo::Leido leido = Tecleo::Leer(texto, kReglaSaldo);
      if (!leido) {
        // Nothing is written and the dialog stays, with what was typed: the
        // message names the field and says why (not an amount, or past what
        // a balance holds), and the box has the focus back once it is read.
        AvisoTecleo::Avisar(leido, kReglaSaldo, TextoIdioma(kTextoSaldoInicial, "Saldo Inicial"), Text1, Name());
        AvisoTecleo::VolverALaCajaAlResponder(Text1, Name());
        return;
      }
      AjustarSaldoInicial(leido.valor);
      break;
    }
    case kEntradaLista:
      if (auto it = Modos().find(ModoTextBox); it != Modos().end() && it->second) it->second(texto);
      break;
    case kInformeEstad:
    case kInformeSueldos:
    case kInformeEtiquetas:
      if (!NombreArchivoValido(texto)) {
        frmMsgBox::MostrarFrame(kFrameSoloNombreArchivo, Name());
        return;
      }
      if (auto it = Modos().find(ModoTextBox); it != Modos().end() && it->second) it->second(texto);
      break;
    case kTextoControl:
      if (CtrlDestino) PonerTexto(CtrlDestino, texto);
      break;
    default:
      break;
  }
  TextoAnterior.clear();
  Text1->clear();
  PilaVentanas::CerrarForm(*this);
  ModoTextBox = 0;
}

void frmTextBox::Responder(const QString& comando) {
  if (comando == Orden::kAceptar) {
    Aceptar();
  } else if (comando == Orden::kCancelar) {
    if (ModoTextBox == kSaldoInicial) {
      if (CtrlDestino) PonerTexto(CtrlDestino, TextoAnterior);
      TextoAnterior.clear();
    }
    Text1->clear();
    PilaVentanas::CerrarForm(*this);
    ModoTextBox = 0;
  } else {
    ModoTextBox = 0;
  }
}
