#include "core/frmcalend.h"

#include "core/funccombo_pantalla.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/controles.h"
#include "platform/vb.h"

plataforma::Calendario* frmCalend::NuevoCalendario(QWidget* padre, const QDate& hoy) {
  auto* c = new plataforma::Calendario(padre);
  c->setObjectName(QStringLiteral("Calendario1"));
  c->FijarHoy(hoy);
  return c;
}

frmCalend::frmCalend() : Forma(QStringLiteral("frmCalend")) {
  SetCaption(QStringLiteral("5"));
  SetTag(QStringLiteral("!196"));
  // The calendar takes no keys from the on-screen keyboard; its help icon
  // shows its page.
  FijarIconos(plataforma::ReglaIconos::Ignorar);
  FijarIconoAyuda(plataforma::ReglaIconos::Alternar);
  plataforma::FondoNegro(this);
}

void frmCalend::Cargar() {
  Move(0, 0, 3465, 4560);

  CrearTitulo(QStringLiteral("Calendario"), 14.25);

  QLabel* oculto = Label1.Agregar(0, new QLabel(QStringLiteral("Calendario"), this));
  oculto->setProperty("Tag", QStringLiteral("!196"));
  oculto->hide();

  Calendario1 = NuevoCalendario(this, QDate::currentDate());
  QFont f = Calendario1->font();
  f.setPointSize(9);
  Calendario1->setFont(f);
  Colocar(Calendario1, 180, 525, 3090, 3225);

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  // The title has little room beside the icons in so narrow a window: its
  // type shrinks until the whole title shows.
  QFont t = lblTitulo->font();
  while (lblTitulo->fontMetrics().horizontalAdvance(lblTitulo->text()) > lblTitulo->contentsRect().width() &&
         t.pointSizeF() > 8) {
    t.setPointSizeF(t.pointSizeF() - 0.5);
    lblTitulo->setFont(t);
  }
}

Botonera::Diseno frmCalend::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(41), 75, 254}};
  d.chicos = {{QStringLiteral("Cmb1"), 192, 84, false}};
  return d;
}

void frmCalend::showEvent(QShowEvent* e) {
  // The calendar opens on the date the box held, or on today.
  const QDate previa = vb::LeerFecha(TextoAnterior);
  Calendario1->setSelectedDate(previa.isValid() ? previa : QDate::currentDate());
  Forma::showEvent(e);
}

void frmCalend::Accion(const QString& comando) {
  if (comando != Orden::kAceptar) return;
  FuncCombo::EscribirDestino(vb::TextoFecha(Calendario1->selectedDate()));
  PilaVentanas::CerrarForm(*this);
}
