/*
 * Builds and runs the alternative-time chooser. Cargar lays out a title, a hidden label and two
 * radio options, then wires the toolbar to Diseno and Accion. Ofrecer fills the options from an
 * answer and sets the enable mask, which Diseno reads when the toolbar is drawn. Accion and the
 * double-click filter both go through the accept command, which writes Elegida into the loaded
 * card.
 */
#include "appointments/frmsugerencia.h"

#include <QEvent>

#include "appointments/functablaturnos_ficha.h"
#include "appointments/tfrmfichaturno.h"
#include "core/globales.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

frmSugerencia::frmSugerencia() : Forma(QStringLiteral("frmSugerencia")) {
  SetCaption(QStringLiteral("29"));
  SetTag(QStringLiteral("!263"));
  // The chooser has no boxes for the keyboard; its help icon shows its page.
  FijarIconos(plataforma::ReglaIconos::Ignorar);
  FijarIconoAyuda(plataforma::ReglaIconos::Alternar);
  plataforma::FondoNegro(this);
}

void frmSugerencia::Cargar() {
  Move(0, 0, 6030, 2700);
  lblTitulo = new QLabel(QStringLiteral("Sugerencias:"), this);
  lblTitulo->setObjectName(QStringLiteral("lblTitulo"));

  // A hidden entry in the Label1 array, carrying the same tag the constructor gives the window.
  QLabel* oculto = Label1.Agregar(0, new QLabel(QStringLiteral("Sugerencias:"), this));
  oculto->setProperty("Tag", QStringLiteral("!263"));
  oculto->hide();

  for (int i = 0; i < 2; ++i) {
    QRadioButton* o = Option1.Agregar(i, new QRadioButton(this));
    o->setObjectName(QStringLiteral("Option1_%1").arg(i));
    QFont f = o->font();
    f.setPointSize(12);
    o->setFont(f);
    o->setStyleSheet(QStringLiteral(
        "QRadioButton { background: black; color: #C0C0C0; spacing: 10px; }"
        "QRadioButton:checked { color: white; }"
        "QRadioButton::indicator { width: 14px; height: 14px; border-radius: 9px; border: 2px solid #C0C0C0;"
        "  background: black; }"
        "QRadioButton::indicator:checked { border-color: #FF8000; background: qradialgradient(cx:0.5, cy:0.5,"
        "  radius:0.5, fx:0.5, fy:0.5, stop:0 #FF8000, stop:0.55 #FF8000, stop:0.6 black, stop:1 black); }"));
    // Double clicks on either option go through eventFilter, which accepts.
    o->installEventFilter(this);
    // Both options share x, width and height; only y differs (885 for the earlier start, 1710 for
    // the later).
    Colocar(o, 555, i == 0 ? 885 : 1710, 3375, 495);
  }
  // A default until Ofrecer checks the first option it shows.
  Option1(0)->setChecked(true);

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  plataforma::Negrita(lblTitulo, 14.25);
  QPalette pt = lblTitulo->palette();
  pt.setColor(QPalette::WindowText, vb::ColorVB(0xFFFF80));
  lblTitulo->setPalette(pt);
}

Botonera::Diseno frmSugerencia::Diseno() const {
  Botonera::Diseno d;
  // The accept button is enabled only while enables_ starts with '1'; the keep button has no flag
  // and so stays usable.
  d.grandes = {{Idioma.value(41), 302, 50, enables_.startsWith(QChar('1'))}, {Idioma.value(93), 302, 110}};
  d.chicos = {{QStringLiteral("Cmb1"), 192, 84, false}};
  return d;
}

void frmSugerencia::Ofrecer(const FuncSugerencia::Opciones& o) {
  const QString partes[2] = {o.antes, o.despues};
  for (int i = 0; i < 2; ++i) {
    Option1(i)->setVisible(!partes[i].isEmpty());
    if (!partes[i].isEmpty()) Option1(i)->setText(partes[i]);
  }
  // The first option shown is the selected one.
  for (int i = 0; i < 2; ++i)
    if (!partes[i].isEmpty()) {
      Option1(i)->setChecked(true);
      break;
    }
  // With both starts empty the mask is "0,1": accept is disabled and only "Mantener" can close the
  // window.
  enables_ = o.antes.isEmpty() && o.despues.isEmpty() ? QStringLiteral("0,1") : QStringLiteral("1,1");
  // Before Cargar has built the toolbar nothing is pushed here, but Diseno still reads enables_
  // when the toolbar is drawn.
  if (SFBotonera) Botonera::CambiarMascaras(*SFBotonera, enables_);
}

QString frmSugerencia::Elegida() const {
  for (int i = 0; i < 2; ++i)
    if (Option1(i)->isChecked() && !Option1(i)->isHidden()) return Option1(i)->text();
  return {};
}

void frmSugerencia::Accion(const QString& comando) {
  if (comando == Orden::kAceptar) {
    const QString hora = Elegida();
    // With no start chosen, or no card window loaded, nothing is written, but the window still
    // closes.
    if (!hora.isEmpty() && plataforma::EstaCargada<TfrmFichaTurno>())
      plataforma::Ventana<TfrmFichaTurno>().Text1(FuncTablaTurnos::kHora)->setText(hora);
    PilaVentanas::CerrarForm(*this);
  } else if (comando == Orden::kMantener) {
    PilaVentanas::CerrarForm(*this);
  }
}

bool frmSugerencia::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    // The click before it has selected the option.
    Botonera::Atender(
        *this, Orden::kAceptar, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
    // Returning true keeps the double click from reaching the option itself.
    return true;
  }
  return Forma::eventFilter(o, e);
}
