#include "core/pilaforms.h"

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QPixmap>
#include <QWindow>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/cajastexto.h"
#include "core/frmteclado.h"
#include "core/globales.h"
#include "core/globales_pantalla.h"
#include "movies/botones.h"
#include "movies/pelifondo.h"
#include "platform/fin.h"
#include "platform/msgbox.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace PilaVentanas {

namespace {

// Outside the resets on purpose: the main window sets it when it loads.
std::function<void()> gCierre;

// The window being shown now, from its check until it is on the stack (the
// windows below are told and the active one photographed meanwhile, which
// lets events run), and the windows asked for in that time: each opens once,
// after it and above it, in the order asked.
QPointer<plataforma::Forma> gAbriendo;
std::vector<QPointer<plataforma::Forma>> gEnEspera;

// The control that held the focus in each covered window (by its name) when a
// window opened over it, and where the desk was in it when it is a box: the
// window takes it back when the one above closes.
struct FocoCubierto {
  QPointer<QWidget> control;
  CajasTexto::Edicion edicion;
};
std::map<QString, FocoCubierto> gFocoCubierto;

const QString kSinMemoria = QStringLiteral(
    "Memoria insuficiente, la aplicación se cerrará para evitar la pédida de información. Reinicie el "
    "sistema e inténtelo nuevamente.");

// Entries whose window is gone (unloaded another way) drop out of the stack.
void Depurar() {
  PilaForms.erase(std::remove_if(PilaForms.begin(), PilaForms.end(),
                                 [](const QPointer<plataforma::Forma>& p) { return p.isNull(); }),
                  PilaForms.end());
}

bool EnPila(const QString& nombre) {
  return std::any_of(PilaForms.begin(), PilaForms.end(),
                     [&](const QPointer<plataforma::Forma>& p) { return p && p->Name() == nombre; });
}

// The frozen picture lines up with the window's own corner, wherever the
// holder itself sits.
void MostrarCongelada(plataforma::Forma& f, const QPixmap& foto) {
  QLabel* pic = f.picFondo;
  pic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pic->setContentsMargins(-pic->x(), -pic->y(), 0, 0);
  pic->setPixmap(foto);
  // An opaque picture over all of the window it shows: the window's own
  // controls under it, repainted as they are disabled, are left undrawn
  // while it shows.
  const QRectF cubierto(pic->contentsRect().topLeft(), foto.deviceIndependentSize());
  const QRect aLaVista = pic->rect() & QRect(-pic->pos(), f.size());
  pic->setAttribute(Qt::WA_OpaquePaintEvent, !foto.hasAlphaChannel() && cubierto.contains(QRectF(aLaVista)));
  pic->show();
  pic->raise();
}

// A window that opens takes the focus into its first control that takes it,
// as the user expects to type there at once.
void DarFoco(plataforma::Forma& f) {
  for (QWidget* w = f.nextInFocusChain(); w && w != &f; w = w->nextInFocusChain()) {
    if (!f.isAncestorOf(w)) break;
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&f) && w->isEnabled()) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  f.setFocus(Qt::OtherFocusReason);
}

// What the active window was at when another covers it, or nothing.
void RecordarFocoCubierto(plataforma::Forma& f) {
  QWidget* foco = QApplication::focusWidget();
  if (!foco || (foco != &f && !f.isAncestorOf(foco))) foco = nullptr;
  gFocoCubierto[f.Name()] = {foco, CajasTexto::LeerEdicion(foco)};
}

// The window that is active again takes the focus back where it was when it
// was covered, before the closing window lets it go: Qt would hand it on to
// the next control of the whole screen's focus chain, in the order the
// controls were made, which is a box of the window below that the desk was
// not at (its first one, or one made after the closing window), and the next
// key typed would land there. A box comes back as the desk left it, its
// text, caret and selection, not selected whole as a box the desk goes to.
// A window that already put the focus somewhere of its own as it was enabled
// keeps it there.
void DevolverFoco(plataforma::Forma& arriba, plataforma::Forma& cerrada) {
  const auto it = gFocoCubierto.find(arriba.Name());
  if (it == gFocoCubierto.end()) return;
  const FocoCubierto foco = it->second;
  gFocoCubierto.erase(it);
  QWidget* ahora = QApplication::focusWidget();
  if (ahora && ahora != &cerrada && !cerrada.isAncestorOf(ahora)) return;
  QWidget* caja = foco.control;
  if (caja && (caja == &arriba || arriba.isAncestorOf(caja)) && caja->isVisible() && caja->isEnabled())
    CajasTexto::DevolverFoco(caja, foco.edicion);
}

// The window as the screen shows it, copied from the screen's own pixels (the
// paints still pending done first): drawing it all again would cost as much
// as its first paint. Null when the screen cannot give them (not shown yet,
// a platform that keeps them elsewhere) or something lies over the window
// (the keyboard overlay): it is then drawn anew.
QPixmap ComoSeVe(QWidget& w) {
  QWidget* ventana = w.window();
  if (!w.isVisible() || !ventana->windowHandle() || !ventana->windowHandle()->isExposed()) return {};
  if (&w != ventana) {
    if (w.parentWidget() != ventana) return {};
    const QObjectList& hermanos = ventana->children();
    for (qsizetype i = hermanos.indexOf(&w) + 1; i < hermanos.size(); ++i) {
      const auto* h = qobject_cast<const QWidget*>(hermanos.at(i));
      if (h && h->isVisible() && h->geometry().intersects(w.geometry())) return {};
    }
  }
  QCoreApplication::sendPostedEvents(ventana, QEvent::UpdateRequest);
  QBackingStore* bs = ventana->backingStore();
  QPaintDevice* d = bs ? bs->paintDevice() : nullptr;
  if (!d || d->devType() != QInternal::Image) return {};
  const QImage& pantalla = *static_cast<const QImage*>(d);
  const qreal escala = pantalla.devicePixelRatio();
  const QRect logico(w.mapTo(ventana, QPoint(0, 0)), w.size());
  const QRect r(logico.topLeft() * escala, logico.size() * escala);
  if (r.isEmpty() || !pantalla.rect().contains(r) || bs->size() * escala != pantalla.size()) return {};
  QImage copia = pantalla.copy(r);
  copia.setDevicePixelRatio(escala);
  // The screen is opaque, though its store may carry an alpha channel: said
  // so, the picture is spared a search of its every pixel for transparency.
  if (copia.format() == QImage::Format_ARGB32_Premultiplied && !ventana->testAttribute(Qt::WA_TranslucentBackground))
    copia.reinterpretAsFormat(QImage::Format_RGB32);
  return QPixmap::fromImage(std::move(copia));
}

}  // namespace

void CrearFondo(plataforma::Forma& forma) {
  if (forma.picFondo) return;
  forma.picFondo = new plataforma::CuadroImagen(&forma);
  forma.picFondo->setObjectName(QStringLiteral("picFondo"));
  forma.picFondo->hide();
  forma.SFondo = new PeliFondo(forma.picFondo);
  forma.SFondo->setObjectName(QStringLiteral("SFondo"));
}

void FijarCierre(std::function<void()> cierre) { gCierre = std::move(cierre); }

plataforma::Forma* VentanaActiva() {
  Depurar();
  return PilaForms.empty() ? nullptr : PilaForms.back().data();
}

namespace {

// Only the top window is usable: whatever ran while a window was being shown
// (a window below closed, the new one unloaded), every window under the top
// ends disabled and the top itself usable, out of any frozen picture.
void Asentar() {
  Depurar();
  if (PilaForms.empty()) return;
  for (size_t i = 0; i + 1 < PilaForms.size(); ++i) PilaForms[i]->SetEnabled(false);
  plataforma::Forma* arriba = PilaForms.back();
  if (!arriba->Enabled()) {
    arriba->SetEnabled(true);
    if (arriba->picFondo) {
      arriba->picFondo->hide();
      arriba->picFondo->clear();
    }
  }
}

void Mostrar(plataforma::Forma& forma);

}  // namespace

bool Pedida(const plataforma::Forma& forma) {
  Depurar();
  const QString& nombre = forma.Name();
  return EnPila(nombre) || (gAbriendo && gAbriendo->Name() == nombre) ||
         std::any_of(gEnEspera.begin(), gEnEspera.end(),
                     [&](const QPointer<plataforma::Forma>& p) { return p && p->Name() == nombre; });
}

void MostrarForm(plataforma::Forma& forma) {
  // A window already open, or already asked for, is neither added nor shown
  // again. This is tested before any window below is told: telling them
  // first would leave them a frame for a window that never opens.
  if (Pedida(forma)) return;
  if (gAbriendo) {
    gEnEspera.emplace_back(&forma);
    return;
  }
  gAbriendo = &forma;
  try {
    Mostrar(forma);
  } catch (...) {
    gAbriendo = nullptr;
    gEnEspera.clear();
    Asentar();
    throw;
  }
  gAbriendo = nullptr;
  Asentar();
  while (!gEnEspera.empty()) {
    const QPointer<plataforma::Forma> siguiente = gEnEspera.front();
    gEnEspera.erase(gEnEspera.begin());
    if (siguiente) MostrarForm(*siguiente);
  }
}

namespace {

void Mostrar(plataforma::Forma& forma) {
  QPointer<plataforma::Forma> nueva(&forma);
  const QString nombre = forma.Name();
  // Unloading takes a window out of the registry at once and destroys it
  // later: one that left the registry meanwhile is gone too.
  const bool registrada = plataforma::CargadaPorNombre(nombre) == &forma;
  const double h = forma.Height() / vb::kTwipsPorPixel;
  const double w = forma.Width() / vb::kTwipsPorPixel;
  const double x = forma.Left() / vb::kTwipsPorPixel;
  const double y = forma.Top() / vb::kTwipsPorPixel;
  // Copy: a freeze lets events run, and the stack may be read meanwhile.
  const std::vector<QPointer<plataforma::Forma>> debajo = PilaForms;
  for (const auto& p : debajo) {
    if (!p) continue;
    AvisarVentanaNueva(*p, h, w, x, y, nombre);
    if (!p) continue;
    if (p->Enabled()) RecordarFocoCubierto(*p);
    p->SetEnabled(false);
    p->update();
  }
  if (!nueva || (registrada && plataforma::CargadaPorNombre(nombre) != nueva.data())) {
    // Unloaded while the windows below were told: they learn it is gone.
    for (const auto& p : debajo)
      if (p) AvisarVentanaCerrada(*p, nombre);
    return;
  }
  PilaForms.push_back(nueva);
  if (forma.SFBotonera) forma.SFBotonera->raise();
  plataforma::Pantalla::Instancia().Asegurar();
  forma.show();
  forma.raise();
  DarFoco(forma);
  // The overlay floats above every stacked window.
  if (plataforma::EstaCargada<frmTeclado>()) {
    frmTeclado& t = plataforma::Ventana<frmTeclado>();
    if (t.isVisible()) t.raise();
  }
}

}  // namespace

void AvisarVentanaNueva(plataforma::Forma& forma, double alto, double ancho, double izquierda, double arriba,
                        const QString& nombre) {
  // The main window and the closing window open over nothing to be told of.
  if (const plataforma::Forma* nueva = plataforma::CargadaPorNombre(nombre); nueva && !nueva->SeAnuncia()) return;
  // A window without a background movie and its picture holder (the message
  // box, the pickers, the dialogs...) can be neither told nor frozen: it is
  // only disabled by the caller.
  if (!forma.SFondo || !forma.picFondo) return;
  const double dx = izquierda - forma.Left() / vb::kTwipsPorPixel;
  const double dy = arriba - forma.Top() / vb::kTwipsPorPixel;
  forma.SFondo->SetVariable(QStringLiteral("nuevaw"), vb::CStr(alto) + ',' + vb::CStr(ancho) + ',' + vb::CStr(dx) +
                                                          ',' + vb::CStr(dy) + ',' + nombre);
  forma.SFondo->TPlay(QStringLiteral("_root.fifu5"));
  // Only the active window is frozen; the ones deeper down keep theirs.
  if (!forma.Enabled()) return;
  try {
    MostrarCongelada(forma, Fotografiar(1));
  } catch (const std::exception&) {
    plataforma::MsgBox(kSinMemoria);
    if (gCierre) gCierre();
  }
}

void CerrarForm(plataforma::Forma& forma) {
  Depurar();
  if (PilaForms.empty() || PilaForms.back()->Name() != forma.Name()) return;
  if (PilaForms.size() > 1) PilaForms[PilaForms.size() - 2]->SetEnabled(true);
  PilaForms.pop_back();
  const QString nombre = forma.Name();
  for (size_t i = 0; i < PilaForms.size(); ++i) {
    plataforma::Forma* p = PilaForms[i];
    if (!p) continue;
    AvisarVentanaCerrada(*p, nombre);
    if (i + 1 == PilaForms.size() && p->picFondo) {
      p->picFondo->hide();
      p->picFondo->clear();
    }
  }
  if (!PilaForms.empty() && PilaForms.back()) DevolverFoco(*PilaForms.back(), forma);
  forma.hide();
  if (TecladoVisible == 1 || AyudaVisible == 1) {
    if (plataforma::EstaCargada<frmTeclado>()) plataforma::Ventana<frmTeclado>().hide();
    TecladoVisible = 0;
    AyudaVisible = 0;
  }
  forma.Descargar();
}

void AvisarVentanaCerrada(plataforma::Forma& forma, const QString& nombre) {
  if (const plataforma::Forma* cerrada = plataforma::CargadaPorNombre(nombre); cerrada && !cerrada->SeAnuncia()) return;
  if (!forma.SFondo) return;  // nothing was drawn on a window without one
  forma.SFondo->SetVariable(QStringLiteral("sacaw"), nombre);
  forma.SFondo->TPlay(QStringLiteral("_root.fifu6"));
}

QPixmap Fotografiar(int alcance, bool dejarCorrer) {
  QWidget* origen = nullptr;
  if (alcance == 1) origen = VentanaActiva();
  if (!origen) origen = &plataforma::Pantalla::Instancia();
  // What the window's movies are moving (the menu's board sliding in) is
  // shown where it comes to rest: the picture stands for the window until the
  // one above closes.
  for (plataforma::Pelicula* p : origen->findChildren<plataforma::Pelicula*>()) p->Reposar();
  // The button that opened the new window is still lit by the press: the
  // picture shows it at rest, as it is once the window above closes.
  for (peli::Boton* b : origen->findChildren<peli::Boton*>()) {
    const bool encendido = b->Luz().Visible();
    b->Apagar();
    if (encendido) b->repaint();  // on the screen at once, where the picture is copied from
  }
  QPixmap foto = ComoSeVe(*origen);
  if (foto.isNull()) foto = origen->grab();
  if (foto.isNull()) throw std::runtime_error("no se pudo tomar la imagen de la pantalla");
  if (dejarCorrer) plataforma::EjecutarEventosPendientes();
  return foto;
}

}  // namespace PilaVentanas
