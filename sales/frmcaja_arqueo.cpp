// The cash register's money counter: twelve count boxes by denomination and
// their total, the counted values of the state panel, the difference against
// the day's balance and the ticks of the check against the movements.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "core/avisotecleo_pantalla.h"
#include "core/cajastexto.h"
#include "core/frmteclado.h"
#include "core/funcsql_pantalla.h"
#include "core/idioma.h"
#include "platform/controles.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "sales/dinero.h"
#include "sales/frmcaja.h"
#include "sales/funccaja_arqueo.h"

namespace {

constexpr int kContador = 3;
// The system's window colours, which a count starts the boxes with.
constexpr quint32 kFondoVentana = 0xFFFFFF;

const QString kQuien = QStringLiteral("frmCaja");

// A count box's letters: black on the window colour a count starts with and
// on the orange of the focus, white on the grey of a box left (black there is
// 3.3:1).
//
// A count the box cannot read (`lee`, as the total read it) is marked in red
// in every state, in colours that read: white on dark red once its box is
// left (7.4:1, where red letters on the grey are 1.6:1), black on light red
// while it has the focus (8.6:1, where red letters on the orange are 1.0:1),
// and its selection white on the dark red (7.4:1; the system's white on blue
// is 3.7:1 and hides that the count is wrong). The box is marked so
// (plataforma::MarcarNoLee) for whoever looks at it.
constexpr quint32 kNoLeeSinFoco = vb::RGB(176, 0, 0);
constexpr quint32 kNoLeeConFoco = vb::RGB(255, 128, 128);

// The selection's colours: the window's own, or the marking's.
void SeleccionDeConteo(QLineEdit* t, bool lee) {
  const QPalette& propia = t->parentWidget()->palette();
  QPalette p = t->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::Highlight, lee ? propia.color(g, QPalette::Highlight) : vb::ColorVB(kNoLeeSinFoco));
    p.setColor(g, QPalette::HighlightedText, lee ? propia.color(g, QPalette::HighlightedText) : QColor(Qt::white));
  }
  if (p != t->palette()) t->setPalette(p);
}

void LetraDeConteo(QLineEdit* t, bool lee) {
  const quint32 fondo = vb::DesdeQColor(t->palette().color(QPalette::Base));
  const bool foco = fondo == plataforma::kCajaConFoco || fondo == kNoLeeConFoco;
  if (!lee)
    plataforma::PintarCaja(t, foco ? QColor(Qt::black) : QColor(Qt::white), foco ? kNoLeeConFoco : kNoLeeSinFoco);
  else if (fondo == kNoLeeConFoco || fondo == kNoLeeSinFoco)
    plataforma::PintarFondo(t, foco ? plataforma::kCajaConFoco : plataforma::kCajaSinFoco);
  else
    plataforma::PintarLetraCaja(t, plataforma::LetraDelFondo(t));
  SeleccionDeConteo(t, lee);
  plataforma::MarcarNoLee(t, !lee);
}
void LetraDeConteo(QLineEdit* t) { LetraDeConteo(t, bool(Tecleo::Leer(t->text(), FuncCaja::ReglaPiezas()))); }

}  // namespace

// The counter: the twelve denominations in two columns of six, the largest
// first, each count box big enough for a finger (about 96 x 36 pixels at the
// design's size, larger than the toolbar's small buttons) and in letters
// that read at arm's length, six digits whole (the first count past the
// largest, which the desk must see to mend); the total below them.
void frmCaja::CrearContador() {
  QFrame* f = Frame1(kContador);
  auto* titulo = new QLabel(QStringLiteral("Contador de Dinero"), f);
  Label1.Agregar(26, titulo);
  titulo->setProperty("Tag", QStringLiteral("!194"));
  titulo->setAlignment(Qt::AlignCenter);
  Colocar(titulo, 900, 45, 3600, 420);
  constexpr double kFilas = 6, kColumna = 2760, kY0 = 700, kPaso = 760, kAlto = 540;
  for (int k = 0; k < FuncCaja::kDenominaciones; ++k) {
    const double x = kColumna * (k / int(kFilas));
    const double y = kY0 + kPaso * (k % int(kFilas));
    auto* l = Label5.Agregar(k, new QLabel(FuncCaja::kTextosDenominacion[size_t(k)], f));
    plataforma::PintarLetra(l, Qt::white);
    Letra(l, 15.75);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Colocar(l, 150 + x, y, 1050, kAlto);
    auto* t = Text1.Agregar(k, new QLineEdit(QStringLiteral("0"), f));
    t->setObjectName(QStringLiteral("Text1_%1").arg(k));
    t->setFrame(false);
    t->setAlignment(Qt::AlignCenter);
    Letra(t, 15.75, true);
    Colocar(t, 1290 + x, y, 1440, kAlto);
    plataforma::LetraSegunFondo(
        t, {{kFondoVentana, Qt::black}, {plataforma::kCajaConFoco, Qt::black}, {plataforma::kCajaSinFoco, Qt::white}});
    t->installEventFilter(this);
    CajasTexto::Numerica(t);  // a count of pieces: the digits pad
    connect(t, &QLineEdit::textChanged, this, [this] { TotalContador(); });
  }
  auto* total = new QLabel(QStringLiteral("Total"), f);
  Label1.Agregar(27, total);
  total->setProperty("Tag", QStringLiteral("!195"));
  total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Colocar(total, 150, 5550, 2000, 480);
  auto* valor = Label5.Agregar(13, new QLabel(QStringLiteral("0.00"), f));
  valor->setObjectName(QStringLiteral("Label5_13"));
  plataforma::PintarLetra(valor, vb::ColorVB(0x00FF00));
  Letra(valor, 15.75, true);
  valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Colocar(valor, 2250, 5550, 3090, 480);
}

void frmCaja::EmpezarConteo(QLabel* destino) {
  Mascara(kMascaraContador, QStringLiteral("1,1"));
  for (int k = 0; k < FuncCaja::kDenominaciones; ++k) {
    Text1(k)->setText(QStringLiteral("0"));
    plataforma::PintarFondo(Text1(k), kFondoVentana);
  }
  AlFrente(kContador);
  LblArqueo = destino;
}

QString frmCaja::CampoPiezas(int denominacion) {
  return TextoIdioma(2881, "Cantidad de %1").arg(FuncCaja::kTextosDenominacion[size_t(denominacion)]);
}

void frmCaja::TotalContador() {
  if (!Label5.Existe(13)) return;
  // The total of the boxes that read; a box that does not is shown in red,
  // and accepting the count says what it takes.
  FuncCaja::Piezas piezas{};
  for (int k = 0; k < FuncCaja::kDenominaciones && Text1.Existe(k); ++k) {
    const Tecleo::Leido l = Tecleo::Leer(Text1(k)->text(), FuncCaja::ReglaPiezas());
    piezas[size_t(k)] = l ? l.valor : 0;
    LetraDeConteo(Text1(k), bool(l));
  }
  Label5(13)->setText(Dinero::Texto(FuncCaja::TotalContador(piezas)));
}

bool frmCaja::LeerPiezas(FuncCaja::Piezas& piezas) {
  for (int k = 0; k < FuncCaja::kDenominaciones; ++k) {
    const std::optional<qint64> n = AvisoTecleo::LeerCaja(Text1(k), FuncCaja::ReglaPiezas(), CampoPiezas(k), kQuien);
    if (!n) {
      Avisado(Text1(k));
      return false;
    }
    piezas[size_t(k)] = *n;
  }
  return true;
}

void frmCaja::AceptarConteo() {
  // A box that does not read keeps the count open, nothing taken.
  FuncCaja::Piezas piezas{};
  if (!LeerPiezas(piezas)) return;
  Mascara(kMascaraEstado, QStringLiteral("0,0"));
  if (LblArqueo) {
    LblArqueo->setText(Dinero::Texto(FuncCaja::TotalContador(piezas)));
    // The group's tick spoke of the value counted before.
    for (int i = 0; i < 3; ++i)
      if (LblArqueo == Label1(11 + i)) Image1(i)->hide();
  }
  Label1(15)->setText(Dinero::Texto(CentavosDe(Label1(11)) + CentavosDe(Label1(12)) + CentavosDe(Label1(13))));
  Descuadre();
  CerrarTeclado();
  AlFrente(0);
}

void frmCaja::CancelarConteo() {
  Mascara(kMascaraEstado, QStringLiteral("0,0"));
  CerrarTeclado();
  AlFrente(0);
}

void frmCaja::CerrarTeclado() {
  if (TecladoVisible != 0) frmTeclado::AlternarTeclado(*this);
}

void frmCaja::PasoContador(const QString& comando) {
  // Before any count box had the focus the buttons step the first one.
  QLineEdit* caja = CtrlContador ? CtrlContador.data() : Text1(0);
  if (comando == Orden::kSumar || comando == Orden::kRestar) {
    const Tecleo::Leido l = Tecleo::Leer(caja->text(), FuncCaja::ReglaPiezas());
    if (!l) {
      int k = 0;
      while (k < FuncCaja::kDenominaciones - 1 && Text1(k) != caja) ++k;
      AvisoTecleo::Avisar(l, FuncCaja::ReglaPiezas(), CampoPiezas(k), caja, kQuien);
      Avisado(caja);
      return;
    }
    caja->setText(QString::number(FuncCaja::PasoContador(l.valor, comando == Orden::kSumar)));
  }
  caja->setFocus(Qt::OtherFocusReason);
}

void frmCaja::Descuadre() {
  // Against what each group should hold, which adds up to the Saldo shown.
  const FuncCaja::Descuadre d = FuncCaja::CalcDescuadre(
      {CentavosDe(Label1(11)), CentavosDe(Label1(12)), CentavosDe(Label1(13))}, FuncCaja::CalcArqueo(dia_));
  Label1(19)->setText(d.Importe());
  Label1(18)->setText(d.Texto());
  const QColor c = vb::ColorVB(d.veredicto == FuncCaja::Veredicto::Exacta ? 0x00FF00 : 0x0000FF);
  plataforma::PintarLetra(Label1(18), c);
  plataforma::PintarLetra(Label1(19), c);
}

void frmCaja::CheqArqueo() {
  const std::array<bool, 3> iguales =
      FuncCaja::CheqArqueo({CentavosDe(Label1(11)), CentavosDe(Label1(12)), CentavosDe(Label1(13))}, dia_);
  // Each tick says whether its group holds what the day says, now.
  for (int i = 0; i < 3; ++i) Image1(i)->setVisible(iguales[size_t(i)]);
}

bool frmCaja::EventoContador(QLineEdit* t, QEvent* e) {
  switch (e->type()) {
    case QEvent::FocusIn:
      plataforma::PintarFondo(t, plataforma::kCajaConFoco);
      LetraDeConteo(t);
      CajasTexto::SeleccionarAlEntrar(t);
      CtrlContador = t;
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (!plataforma::EsTeclaDeCaracter(k)) break;
      const int tecla = plataforma::CodigoTecla(k);
      // Digits and backspace type; Enter moves on. A decimal mark is kept as
      // typed: "0.6" dropped to "06" would count six pieces unseen, while kept
      // it shows in red and accepting the count names the box. The rest
      // beeps and is dropped.
      if (tecla == '.' || tecla == ',') return false;
      return tecla == 13 ? (CajasTexto::FiltrarNumerico(tecla), true) : CajasTexto::FiltrarNumerico(tecla) == 0;
    }
    case QEvent::FocusOut:
      RecordarFoco(t);
      FuncSql::QuitarApostrofo(t);
      plataforma::PintarFondo(t, plataforma::kCajaSinFoco);
      LetraDeConteo(t);
      break;
    default:
      break;
  }
  return false;
}
