// The grid window's day sheet, drawn from the layout and the day's values:
// the hour column with its labels and hour lines (Frame2), the column headers
// with their separators (Frame4) and the sheet (Frame1) with its 5-minute and
// column lines, the working-hours and block bands, the cards with their
// shadows, the selection frame and the "now" line. Each part is the whole of
// what it shows and sits in a viewport of its own at its place in the
// window's design (twips / 15): scrolling moves the parts inside their
// viewports, nothing is drawn again but what comes into view.
//
// The grid window hosts it (TfrmTablaTurnos); until the window exists it is
// loaded hidden on the screen, its viewports as large as its parts.
#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "appointments/armargrilla.h"
#include "appointments/bandas.h"
#include "appointments/functablaturnos.h"

class HojaGrilla : public QWidget {
  Q_OBJECT
 public:
  explicit HojaGrilla(QWidget* padre = nullptr);

  // How a card's caption (the client, a line break, the service) is set in
  // its box: wrapped at its spaces in the card's type when it has the room,
  // else one line each in smaller type (down to 8 pixels) as far as needed
  // for every line to show whole, so a short card still shows its service.
  // Either way no line is wider than the box: a word or line that is, is
  // shortened at its end with "…", never cut through a letter.
  struct Leyenda {
    bool envuelta = true;
    int pixeles = 0;     // the type's pixel size
    QStringList lineas;  // the lines as drawn, top to bottom
  };
  static Leyenda DisponerLeyenda(const QFont& fuente, const QRectF& caja, QString texto);
  // A card's caption as the sheet draws it: its box in Frame1's pixels, the
  // card's type and how the caption is set in it.
  struct LeyendaDibujada {
    QRectF caja;
    QFont fuente;
    Leyenda leyenda;
  };
  LeyendaDibujada LeyendaDeTarjeta(int indice) const;
  // How a block's reason is set in its band, each line centred: wrapped at
  // its spaces in the largest type from 16 pixels down to 8 in which every
  // word fits the width and every line the height, so a short band (15
  // minutes) still shows it whole. A reason that does not fit even in 8
  // pixels shows the lines that do, the last shortened with "…".
  static Leyenda DisponerMotivo(const QFont& fuente, const QRectF& caja, const QString& motivo);
  // The reason of a block band (0 to the count - 1) as the sheet draws it.
  LeyendaDibujada MotivoDeBloqueo(int indice) const;

  // The three parts, each as large as what it shows: Frame1 the sheet,
  // Frame2 the hour column, Frame4 the headers. A point of Frame1 in pixels
  // times 15 is a point of the sheet in twips.
  QWidget* Frame1 = nullptr;
  QWidget* Frame2 = nullptr;
  QWidget* Frame4 = nullptr;
  // Their viewports: Vista4 at (2670, 1440), Vista2 at (1860, 1995), Vista1
  // at (2670, 1995) in the window's design.
  QWidget* Vista1 = nullptr;
  QWidget* Vista2 = nullptr;
  QWidget* Vista4 = nullptr;

  // Draws the sheet of a layout and hides the selection; a layout without
  // rows or columns leaves those parts empty and takes the day's drawing
  // away.
  void Aplicar(const FuncTurnera::GeometriaGrilla& g);
  const FuncTurnera::GeometriaGrilla& Geometria() const { return g_; }

  // Shown in the grid window (the viewports are the layout's visible part of
  // the sheet) or loaded hidden (the viewports show everything).
  void FijarEnVentana(bool enVentana);
  bool EnVentana() const { return enVentana_; }
  // How far the sheet is moved left and up, in twips (the scroll bars' value
  // times 2): the headers follow left, the hour column up.
  void Desplazar(double dx, double dy);
  double DesplazamientoX() const { return dx_; }
  double DesplazamientoY() const { return dy_; }

  // ---- the day drawn on the sheet

  // Working-hours bands (Label50, Label51 and the breaks of a split day) and
  // block bands (Label52), behind the cards.
  void PonerHorarios(std::vector<FuncTurnera::Banda> bandas);
  void PonerBloqueos(std::vector<FuncTurnera::Banda> bandas);
  const std::vector<FuncTurnera::Banda>& Horarios() const { return horarios_; }
  const std::vector<FuncTurnera::Banda>& Bloqueos() const { return bloqueos_; }

  // The cards (Label3) with their shadows (Label2), 1 to the count in the
  // order they were loaded: a later card lies over an earlier one.
  void QuitarTarjetas();
  void AgregarTarjeta(FuncTablaTurnos::Tarjeta t);
  const std::vector<FuncTablaTurnos::Tarjeta>& Tarjetas() const { return tarjetas_; }
  // The card of that index (1 to the count), null when there is none.
  FuncTablaTurnos::Tarjeta* Tarjeta(int indice);
  // The card on top at a point of the sheet (twips): its index, 0 for none.
  int TarjetaEn(double x, double y) const;
  // A card's index by its appointment number, 0 for none.
  int IndiceDe(qint64 id) const;
  // Hides a card and its shadow, or shows them again (a card being dragged),
  // and repaints it.
  void OcultarTarjeta(int indice, bool oculta);
  bool TarjetaOculta(int indice) const;
  // A card's height (its shadow's too) while its bottom edge is dragged, and
  // its background (a right-button press turns it green), until the day is
  // drawn again.
  void FijarAltoTarjeta(int indice, double alto);
  void FijarFondoTarjeta(int indice, quint32 color);

  // The ghost of a dragged card or side-list item (Label5, with Label8's
  // caption over it): the object's caption where its top-left corner would
  // go, over everything on the sheet; hidden while nothing is dragged and
  // while the pointer is over a border area.
  struct Fantasma {
    bool visible = false;
    FuncTurnera::Rectangulo rect;
    QString caption;
  };
  void FijarFantasma(const Fantasma& f);
  const Fantasma& FantasmaActual() const { return fantasma_; }

  // The two blue markers of a dragged column header (Line4 across the sheet,
  // Line5 across the header band), at x of the sheet.
  void FijarMarcadores(bool visible, double x);
  bool MarcadoresVisibles() const { return marcadores_; }
  double XMarcadores() const { return xMarcadores_; }

  // The selection frame (Shape1): shown or not, where, and its Tag (the
  // selected card's appointment number, "" for a free cell). Its width is the
  // column width + 15 after a layout.
  struct Marco {
    bool visible = false;
    FuncTurnera::Rectangulo rect;
    QString Tag;
  };
  const Marco& Shape1() const { return shape1_; }
  void FijarShape1(const Marco& m);
  // The card the shown selection names (its Tag), drawn with the selection's
  // frame over it; 0 when the selection is a free cell or its card is hidden.
  int TarjetaSeleccionada() const;
  // The time tip beside the selection in the hour column (Label17), and the
  // selected column's header in light green (-1: none).
  void FijarTip(bool visible, double top, const QString& texto);
  bool TipVisible() const { return tipVisible_; }
  QString TipTexto() const { return tipTexto_; }
  void ResaltarColumna(int columna);
  int ColumnaResaltada() const { return resaltada_; }

  // The "now" line (Image1): shown only on today's sheet; its top in twips.
  void FijarAhora(bool visible, double top);
  bool AhoraVisible() const { return ahoraVisible_; }
  double AhoraTop() const { return ahoraTop_; }

  // Repaints a rectangle of the sheet (twips).
  void Repintar(const FuncTurnera::Rectangulo& r);

 private:
  void Colocar();
  // The caption of a card whose box is `tarjeta` (Frame1's pixels).
  static LeyendaDibujada LeyendaEn(const QRectF& tarjeta, const QFont& fuente, const QString& texto);
  // The reason of a block whose band is `banda` (Frame1's pixels).
  static LeyendaDibujada MotivoEn(const QRectF& banda, const QFont& fuente, const QString& motivo);

  FuncTurnera::GeometriaGrilla g_;
  bool enVentana_ = false;
  double dx_ = 0, dy_ = 0;
  std::vector<FuncTurnera::Banda> horarios_, bloqueos_;
  std::vector<FuncTablaTurnos::Tarjeta> tarjetas_;
  std::vector<bool> ocultas_;
  Marco shape1_;
  bool tipVisible_ = false;
  double tipTop_ = 0;
  QString tipTexto_;
  int resaltada_ = -1;
  bool ahoraVisible_ = false;
  double ahoraTop_ = 0;
  Fantasma fantasma_;
  bool marcadores_ = false;
  double xMarcadores_ = 0;

  friend class ParteHoja;
};

namespace FuncTurnera {
// The one sheet of the program, made hidden on first use.
HojaGrilla& Hoja();
}  // namespace FuncTurnera
