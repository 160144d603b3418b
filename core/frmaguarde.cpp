/*
 * Builds the wait window's controls, laid out in twips, and drives its bar. IniciarFase divides
 * the track's width by the phase's steps into PasoAguarde; each Avanzar adds one step to
 * AvanceAguarde, redraws the bar and lets pending events run. PermitirCancelar resizes the window
 * around the cancel button, and SoloMensaje turns the window into a centred message with no bar.
 */
#include "core/frmaguarde.h"

#include <QTimer>

#include "core/idioma.h"
#include "core/modinterface.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/vb.h"

namespace {
constexpr double kAnchoPista = 3465;  // twips
constexpr double kAltoPista = 135;
constexpr double kAltoBarra = 100;
}  // namespace

frmAguarde::frmAguarde() : Forma(QStringLiteral("frmAguarde")) {
  SetCaption(QStringLiteral("0"));
  plataforma::FondoNegro(this);
}

void frmAguarde::Cargar() {
  Move(0, 0, 4590, 1215);
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Colocar(Frame1, 0, 0, 4590, 1215);

  QLabel* mensaje = Label1.Agregar(0, new QLabel(QStringLiteral("Por Favor Aguarde"), Frame1));
  mensaje->setProperty("Tag", QStringLiteral("!158"));
  mensaje->setAlignment(Qt::AlignCenter);
  plataforma::Negrita(mensaje, 12);
  QPalette gris = mensaje->palette();
  gris.setColor(QPalette::WindowText, vb::ColorVB(0xE0E0E0));
  mensaje->setPalette(gris);
  Colocar(mensaje, 120, 180, 4350, 420);

  Picture1 = new QFrame(Frame1);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  QPalette pista = Picture1->palette();
  pista.setColor(QPalette::Window, vb::ColorVB(0x808080));
  Picture1->setPalette(pista);
  Picture1->setAutoFillBackground(true);
  // The track is centred across the window: (4590 - 3465) / 2 = 562.5 twips from the left.
  Colocar(Picture1, (4590 - kAnchoPista) / 2, 765, kAnchoPista, kAltoPista);

  Picture2 = new QFrame(Picture1);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  QPalette barra = Picture2->palette();
  barra.setColor(QPalette::Window, vb::ColorVB(0xC0));
  Picture2->setPalette(barra);
  Picture2->setAutoFillBackground(true);
  // The bar starts empty and hidden, since SetAnchoBarra hides it at any width of 0 or less.
  SetAnchoBarra(0);

  BotonCancelar = new QPushButton(TextoIdioma(43, "Cancelar"), Frame1);
  BotonCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  BotonCancelar->setFocusPolicy(Qt::NoFocus);
  Colocar(BotonCancelar, (4590 - 1800) / 2, 1095, 1800, 480);
  BotonCancelar->hide();
  connect(BotonCancelar, &QPushButton::clicked, this, [this] {
    // The function is moved out and the button taken away before it runs, so a second press finds
    // nothing to run.
    std::function<void()> c = std::move(cancelar_);
    PermitirCancelar({});
    // From the event loop: stopping the job closes this window.
    if (c) QTimer::singleShot(0, [c] { plataforma::Protegido("frmAguarde / cmdCancelar", [&] { c(); }); });
  });

  modInterface::AplicarInterfaz(*this, nullptr);
}

void frmAguarde::PermitirCancelar(std::function<void()> cancelar) {
  cancelar_ = std::move(cancelar);
  const bool puede = static_cast<bool>(cancelar_);
  // The window grows to hold the button under the bar.
  Move(Left(), Top(), 4590, puede ? 1755 : 1215);
  // Frame1 and BotonCancelar stay null until Cargar runs, so an earlier call only keeps the
  // function and sizes the window.
  if (Frame1) Colocar(Frame1, 0, 0, 4590, puede ? 1755 : 1215);
  if (BotonCancelar) BotonCancelar->setVisible(puede);
}

void frmAguarde::SoloMensaje(const QString& texto) {
  QLabel* mensaje = Label1(0);
  mensaje->setText(texto);
  QPalette naranja = mensaje->palette();
  naranja.setColor(QPalette::WindowText, vb::ColorVB(0x80FF));
  mensaje->setPalette(naranja);
  QFont f = mensaje->font();
  f.setFamily(plataforma::FuentePrograma());
  mensaje->setFont(f);
  // In the middle of the window, where the bar would be below it.
  Colocar(mensaje, 120, (1215 - 420) / 2.0, 4350, 420);
  Picture1->hide();
}

double frmAguarde::AnchoPista() const { return kAnchoPista; }

void frmAguarde::SetAnchoBarra(double twips) {
  anchoBarra_ = twips;
  // The bar sits in the middle of its track's height.
  Colocar(Picture2, 0, (kAltoPista - kAltoBarra) / 2, twips, kAltoBarra);
  Picture2->setVisible(twips > 0);
}

void frmAguarde::IniciarFase(int pasos) {
  // Ten steps give 346.5 twips each, filling the track on the tenth Avanzar; zero or negative
  // steps give 0, so the bar never grows.
  PasoAguarde = pasos > 0 ? AnchoPista() / pasos : 0;
  SetAnchoBarra(0);
  AvanceAguarde = 0;
}

void frmAguarde::Avanzar() {
  AvanceAguarde = AvanceAguarde + PasoAguarde;
  SetAnchoBarra(AvanceAguarde);
  // Lets the window repaint and the cancel button's click through while the caller's job holds the
  // thread.
  plataforma::EjecutarEventosPendientes();
}
