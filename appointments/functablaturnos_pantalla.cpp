/*
 * Draws the grid window's day, side lists and wait bar, and keeps the single drag of a card or
 * side-list item. CargarTurnosDia runs each step of a day load through Paso. Paso writes a
 * std::exception to the error log and lets the load go on, while plataforma::ErrorFatal passes
 * through. The code reads and writes the shared globals TablaLista, Moviendo, CantTarjetas,
 * ArrastreX and ArrastreY. One Arrastre record, a function-local static, holds the drag. The
 * IniciarArrastre overloads fill it. FinArrastreLista, TerminarArrastre and CancelarMovimiento
 * reset it, and TerminarArrastre also shows the object again and hides the ghost.
 */
#include "appointments/functablaturnos_pantalla.h"

#include "appointments/bandas_pantalla.h"
#include "appointments/globales.h"
#include "appointments/hojagrilla.h"
#include "appointments/tfrmtablaturnos.h"
#include "appointments/turnos.h"
#include "core/frmmsgbox.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace FuncTablaTurnos {

namespace {

// Runs a step of the day load; a failure is logged and the load goes on (the
// database gone still ends the program at its boundary).
template <class F>
void Paso(const char* donde, F&& f) {
  try {
    f();
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    plataforma::RegistrarError(donde, e.what());
  }
}

// A side-list item's size in twips. Rows are placed 470 twips apart, so a 450-high item leaves 20
// twips between items.
constexpr double kAnchoElemento = 1485, kAltoElemento = 450;

Arrastre& ElArrastre() {
  // Created on first use and shared by every call, so only one drag exists at a time.
  static Arrastre a;
  return a;
}

}  // namespace

void CargarTurnosDia(const QDate& dia) {
  Paso("FuncTablaTurnos::CargarTurnosDia / bloqueos", [&] { FuncTurnera::DibujarBloqueos(dia); });
  Paso("FuncTablaTurnos::CargarTurnosDia / horarios", [&] { FuncTurnera::DibujarHorarios(dia); });
  // A nonzero TablaLista means the wait bar is down. MostrarAguarde(-1) puts it back and sets
  // TablaLista to 0.
  if (TablaLista != 0) MostrarAguarde(-1);
  // While a card is dragged, the bands are redrawn but the cards stay. Rebuilding them would make
  // the index held in the drag record name a different card.
  if (Moviendo == 1) return;
  HojaGrilla& h = FuncTurnera::Hoja();
  const QDateTime ahora = FuncTurnera::Ahora();
  // Starts at the current position, so a failed TopLineaAhora step or a day other than today
  // leaves the line where it was.
  double top = h.AhoraTop();
  if (dia == ahora.date())
    Paso("FuncTablaTurnos::CargarTurnosDia / ahora",
         [&] { top = static_cast<double>(FuncTurnera::TopLineaAhora(ahora.time())); });
  h.FijarAhora(dia == ahora.date(), top);
  // The old cards and the count are cleared before the read. A failing read then leaves an empty
  // sheet, and CantTarjetas counts only the cards added before the failure.
  h.QuitarTarjetas();
  CantTarjetas = 0;
  Paso("FuncTablaTurnos::CargarTurnosDia / tarjetas", [&] {
    for (const Tarjeta& t : TarjetasDelDia(h.Geometria(), dia)) CrearTarjeta(t);
  });
}

void CrearTarjeta(const Tarjeta& t) {
  // The sheet was emptied first, so after the add CantTarjetas equals the new card's 1-based index
  // on the sheet.
  ++CantTarjetas;
  FuncTurnera::Hoja().AgregarTarjeta(t);
}

void CargarListasLaterales() {
  if (!plataforma::EstaCargada<TfrmTablaTurnos>()) return;
  TfrmTablaTurnos& w = plataforma::Ventana<TfrmTablaTurnos>();
  // k 0 pairs lugares[0] with Label10, Frame6(0), Label9(0) and Label12(0); k 1 pairs lugares[1]
  // with the ...11 and (1) members.
  const int lugares[] = {FuncTurnera::kPapelera, FuncTurnera::kGuardado};
  for (int k = 0; k < 2; ++k) {
    plataforma::Arreglo<QLabel>& items = k == 0 ? w.Label10 : w.Label11;
    // Index 0 is kept and every item above it is removed, so a refill never stacks on the last
    // one. New items are numbered from 1.
    for (int i : items.Indices())
      if (i > 0) items.Quitar(i);
    const ListaLateral l = LeerListaLateral(lugares[k]);
    int j = 0;
    for (const ElementoLista& e : l.elementos) {
      ++j;
      auto* item = items.Agregar(j, new QLabel(w.Frame6(k)));
      item->setObjectName(QStringLiteral("%1_%2").arg(items.Nombre()).arg(j));
      item->setText(e.nombre);
      // The appointment's id is kept as text. IniciarArrastre reads it back with Val and CLng.
      item->setProperty("Tag", QString::number(e.id));
      const QColor fondo = vb::ColorVB(ColorReal(e.color));
      item->setStyleSheet(QStringLiteral("QLabel { background: %1; color: black; border: 1px solid black; "
                                         "padding-left: 3px; }")
                              .arg(fondo.name()));
      QFont f = item->font();
      f.setPixelSize(11);
      item->setFont(f);
      // Centres the item: the frame width in twips minus the item width, halved. A frame 2000
      // twips wide gives (2000 − 1485) / 2 = 257.5.
      const double izq = (w.Frame6(k)->width() * vb::kTwipsPorPixel - kAnchoElemento) / 2;
      // The first item's top is at 430 twips, the second at 900, and so on.
      plataforma::Forma::Colocar(item, izq, j * 470 - 40, kAnchoElemento, kAltoElemento);
      item->show();
    }
    w.Label9(k)->setText(QString::number(l.cantidad));
    w.Label12(k)->setVisible(l.cantidad > kElementosLista);
  }
}

void MostrarAguarde(int modo) {
  // TablaLista is set even when the window is not loaded.
  TablaLista = modo == -1 ? 0 : 1;
  if (!plataforma::EstaCargada<TfrmTablaTurnos>()) return;
  TfrmTablaTurnos& w = plataforma::Ventana<TfrmTablaTurnos>();
  const int banda = w.Frame3(4)->height();
  // With -1 the bar's bottom meets the height of Frame3(4). Any other value moves it 2 pixels
  // below that height. Label16 follows it vertically only.
  const int arriba = modo == -1 ? banda - w.Image3->height() : banda + 2;
  w.Image3->move(0, arriba);
  w.Label16->move(w.Label16->x(), arriba);
}

const Arrastre& ArrastreActual() { return ElArrastre(); }

void IniciarArrastre(int tarjeta, int boton, double x, double y) {
  // Only the left button starts a drag, and an index with no card is ignored.
  if (boton != 1) return;
  HojaGrilla& h = FuncTurnera::Hoja();
  const Tarjeta* t = h.Tarjeta(tarjeta);
  if (!t) return;
  ArrastreX = x;
  ArrastreY = y;
  // The ghost starts hidden, with the card's rectangle and caption.
  h.FijarFantasma({false, t->rect, t->Caption()});
  Arrastre& a = ElArrastre();
  // Clears the whole record, so an item left from an earlier drag cannot remain beside the new
  // card.
  a = Arrastre{};
  a.activo = true;
  a.tarjeta = tarjeta;
  a.id = t->id;
  // A hidden card is skipped by TarjetaEn and by painting.
  h.OcultarTarjeta(tarjeta, true);
}

void IniciarArrastre(QLabel* item, int boton, double x, double y) {
  if (boton != 1 || !item) return;
  ArrastreX = x;
  ArrastreY = y;
  // The item's pixel size is turned into twips. The origin stays at 0,0 until the pointer moves
  // the ghost.
  const Rectangulo r{0, 0, double(item->width() * vb::kTwipsPorPixel), double(item->height() * vb::kTwipsPorPixel)};
  FuncTurnera::Hoja().FijarFantasma({false, r, item->text()});
  Arrastre& a = ElArrastre();
  a = Arrastre{};
  a.activo = true;
  a.item = item;
  a.id = vb::CLng(vb::Val(item->property("Tag").toString()));
  item->hide();
}

void FinArrastreLista(QLabel* item, int boton, double, double) {
  if (boton != 1 || !item) return;
  item->show();
  item->raise();
  // The record is cleared only when this item is the one being dragged. The ghost is not touched.
  if (ElArrastre().item == item) ElArrastre() = Arrastre{};
}

void TerminarArrastre() {
  Arrastre& a = ElArrastre();
  HojaGrilla& h = FuncTurnera::Hoja();
  // tarjeta is 0 for a side-list item, so only a card drag unhides a card.
  if (a.tarjeta > 0) h.OcultarTarjeta(a.tarjeta, false);
  if (a.item) {
    a.item->show();
    a.item->raise();
  }
  // The ghost keeps its rectangle, so FijarFantasma repaints the area where it last showed.
  HojaGrilla::Fantasma f = h.FantasmaActual();
  f.visible = false;
  h.FijarFantasma(f);
  a = Arrastre{};
}

void CancelarMovimiento() {
  // The grid is put back before the message freezes it under its picture.
  TerminarArrastre();
  Moviendo = 0;
  if (plataforma::EstaCargada<TfrmTablaTurnos>()) plataforma::Ventana<TfrmTablaTurnos>().RedibujarDia();
  frmMsgBox::MostrarFrame(kFrameFueraPlanilla);
  // Pending events run after the frame is shown.
  plataforma::EjecutarEventosPendientes();
}

}  // namespace FuncTablaTurnos
