#include "core/modinterface.h"

#include <QLabel>
#include <algorithm>

#include "core/funccontrols_idioma.h"
#include "platform/forma.h"
#include "platform/grilla.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"

namespace modInterface {

namespace {

template <class F>
void SinDetenerse(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

void AplicarInterfaz(plataforma::Forma& forma, plataforma::Pelicula* peli) {
  const plataforma::Pantalla& pant = plataforma::Pantalla::Instancia();
  const double altoPant = pant.AltoTwips();
  const double anchoPant = pant.AnchoTwips();
  if (forma.OcupaPantalla()) {
    forma.Move(0, 0, anchoPant, altoPant);
  } else {
    double arriba = (altoPant - forma.Height()) / 2;
    const double izquierda = (anchoPant - forma.Width()) / 2;
    // The window's bottom edge stays above the keyboard band.
    if (altoPant - kBandaTeclado < arriba + forma.Height()) arriba = altoPant - forma.Height() - kBandaTeclado;
    // A window taller than the room above the band keeps its top edge, its
    // icons and the rounded frame drawn around it on the screen, reaching
    // into the top of the band instead.
    arriba = std::max(arriba, std::min(kMargenMarco, altoPant - forma.Height()));
    arriba = std::max(arriba, 0.0);
    forma.Move(izquierda, arriba, forma.Width(), forma.Height());
    SinDetenerse([&] { FuncControls::TraducirEtiquetas(forma); });
    SinDetenerse([&] { FuncControls::TraducirChecks(forma); });
    SinDetenerse([&] { FuncControls::TraducirOpciones(forma); });
    SinDetenerse([&] { FuncControls::PonerTitulo(forma); });
    SinDetenerse([&] { FuncControls::PintarTextos(forma); });
    if (peli) plataforma::Forma::Colocar(peli, 0, 0, forma.Width(), forma.Height());
    forma.update();
  }
  if (forma.picFondo) plataforma::Forma::Colocar(forma.picFondo, -10, -10, forma.Width(), forma.Height() + 25);
  if (forma.SFondo) {
    // The background movie covers the window from the window's own corner,
    // so its frames land where the windows above stand.
    QWidget* padre = forma.SFondo->parentWidget();
    const QPoint origen = padre && padre != &forma ? -padre->pos() : QPoint(0, 0);
    forma.SFondo->setGeometry(QRect(origen, forma.size()));
  }
}

void RayarFilas(plataforma::Grilla& g, int desde) {
  const bool redibujar = g.Redraw();
  g.SetRedraw(false);
  for (int f = desde + (desde % 2 == 0 ? 1 : 0); f < g.Rows(); f += 2)
    for (int c = 0; c < g.Cols(); ++c) g.SetCellBackColorEn(f, c, 0x808080);
  g.SetRedraw(redibujar);
}

void AplicarEstiloGrilla(plataforma::Grilla& g) {
  const int filaSel = g.RowSel();
  g.SetFixedCols(0);
  g.SetRedraw(false);
  g.SetBackColor(0xC0C0C0);
  g.SetBackColorFixed(0x80FF);
  g.SetFontName(plataforma::FuentePrograma());
  RayarFilas(g);
  g.SetRedraw(true);
  const int fila = filaSel != 0 ? filaSel : 1;
  // A grid with only its header row has no row 1 to make current.
  if (fila < g.Rows()) g.SetRow(fila);
  if (g.Cols() > 0) g.SetColSel(0);
}

}  // namespace modInterface
