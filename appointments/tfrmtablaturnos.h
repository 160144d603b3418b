// The appointment grid: the day view of the appointment book, full screen.
// One column per employee shown on the grid, one row per 5-minute slot of
// the agenda, one card per appointment of the day; around the sheet the
// header band, the hour column, the black panels, the calendar (its date is
// the day shown), the scroll pad, the scroll bars, the side lists of binned
// and parked appointments and the wait bar; the toolbar in the left column.
//
// It is loaded hidden by the start-up layout (the grid layout's last step
// loads the day shown, which loads the window) and shown by the booking
// wizard; its toolbar's Cerrar closes and unloads it. While it is on top the
// main window's one-second tick moves its "now" line.
//
// The appointment card opens from its toolbar and from the pointer and reads
// its selection (FuncTablaTurnos::FijarSeleccionGrilla); the block editor
// goes through the named places of Enlaces. What the finger or the mouse does
// on the sheet, its cards, the headers and the side lists is the pointer's
// (tfrmtablaturnos_puntero.h).
#pragma once

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <functional>

#include "appointments/hojagrilla.h"
#include "appointments/mousepad.h"
#include "core/botonera.h"
#include "core/frmprincipal.h"
#include "platform/calendario.h"
#include "platform/forma.h"

class PunteroGrilla;

class TfrmTablaTurnos : public plataforma::Forma, public RelojDeVentana {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kCerrar[] = "0";
    static constexpr char kNuevoTurno[] = "1";
    static constexpr char kAbrirTurno[] = "2";
    static constexpr char kAPapelera[] = "3";
    static constexpr char kAnchoMas[] = "4";
    static constexpr char kAnchoMenos[] = "5";
    static constexpr char kInicioJornada[] = "6";
    static constexpr char kFinJornada[] = "7";
    static constexpr char kBorrarJornada[] = "8";
    static constexpr char kBloquear[] = "9";
  };

  TfrmTablaTurnos();
  ~TfrmTablaTurnos() override;
  void Cargar() override;

  // ---- controls
  // Frame3(0) the corner left of the header, (1) the title band, (2) the bar
  // along the top of the sheet, (3) the left column under the toolbar, (4)
  // the bottom band with the wait bar and the horizontal scroll bar, (5) the
  // right-hand panel (vertical scroll bar, calendar, pad, side lists), (6)
  // the bar along the left of the sheet. All black.
  plataforma::Arreglo<QFrame>& Frame3 = Controles<QFrame>(QStringLiteral("Frame3"));
  HojaGrilla* Hoja = nullptr;  // Frame1, Frame2, Frame4 and what is drawn on them
  plataforma::Calendario* Calendario1 = nullptr;
  MousePad* MousePad1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QLabel* Image3 = nullptr;    // the wait bar's picture
  QLabel* Label16 = nullptr;   // "Aguarde unos instantes..."
  QLabel* LabelDia = nullptr;  // the day shown, in words, in the title band
  // The side lists: Frame6(0) the bin, Frame6(1) the saved list; their items
  // Label10 and Label11 (1 to 10, newest first), counters Label9(0) and
  // Label9(1), show-all labels Label12(0) and Label12(1) ("Mostrar Todos",
  // shown while a list holds more than ten).
  plataforma::Arreglo<QFrame>& Frame6 = Controles<QFrame>(QStringLiteral("Frame6"));
  plataforma::Arreglo<QLabel>& Label9 = Controles<QLabel>(QStringLiteral("Label9"));
  plataforma::Arreglo<QLabel>& Label10 = Controles<QLabel>(QStringLiteral("Label10"));
  plataforma::Arreglo<QLabel>& Label11 = Controles<QLabel>(QStringLiteral("Label11"));
  plataforma::Arreglo<QLabel>& Label12 = Controles<QLabel>(QStringLiteral("Label12"));

  // The day shown: the calendar's date.
  QDate DiaMostrado() const;
  // Shows another day (as the calendar's day change does).
  void MostrarDia(const QDate& dia);
  // Draws the day shown again (FuncTablaTurnos::CargarTurnosDia).
  void RedibujarDia();
  // The grid layout's last step: the day shown drawn on the new sheet. The
  // window is loaded (hidden) when it is not.
  static void CargarDiaMostrado();

  // ---- toolbar
  Botonera::Diseno Diseno() const;
  // The scroll bars' ranges for the sheet laid out now.
  void ConfigurarScroll();
  // One step of the scroll pad (also the automatic scrolling of a drag).
  void PasoPad(int dx, int dy);

  // ---- selection (Shape1, its Tag, ColSel, FilaSel): the toolbar acts on it
  // An empty cell selected: column and row (slots from PosYInicial); the
  // frame's Tag is left as it was (a click on the sheet clears it).
  void SeleccionarCelda(double columna, double fila);
  // A card selected (its index on the sheet, 1 to the count): the frame
  // takes its place and its Tag.
  void SeleccionarTarjeta(int indice);
  void FijarTagSeleccion(const QString& tag);
  void OcultarSeleccion();
  const HojaGrilla::Marco& Shape1() const;
  // The time of a slot as the time tip shows it, on the 24-hour clock ("14:05").
  static QString TextoTip(int slot);

  // ---- the main window's tick, while this window is on top
  void Segundo(const QDateTime& ahora) override;

  // ---- the pointer on the sheet, the headers and the side lists
  PunteroGrilla* Puntero = nullptr;

  // ---- named places
  struct Enlaces {
    // The block editor for a new block of the selected column on the day
    // shown, starting at that time.
    std::function<void(const QTime& desde)> abrirBloqueoNuevo;
    // The block editor on a stored block (a double click on its band).
    std::function<void(qint64 id)> abrirBloqueo;
  };
  // The block editor (frmBlock) fills them; a place left empty when they are
  // set keeps the editor's.
  static Enlaces& Enlace();
  static void FijarEnlaces(Enlaces e);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Accion(const QString& comando);
  void Ancho(int cambio);
  void Jornada(const QString& comando);
  // The employee id of the selected column; empty for a column without one.
  QString EmpleadoSeleccionado() const;
  QTime HoraSeleccionada() const;
  void DiaCambiado();
  void DiaCambiadoTexto();
  void ColocarPaneles();
  void CrearListas();
  bool TeclaZoom(QKeyEvent* k);
};
