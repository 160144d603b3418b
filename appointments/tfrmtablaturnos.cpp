/*
 * The full-screen appointment grid: black panels framing a hosted sheet of appointment cards, a
 * right-hand panel with the calendar, a scroll pad and two side lists, scroll bars, a wait bar and
 * a toolbar. Cargar builds the parts, connects them and runs the first layout. A calendar change
 * flows through DiaCambiado and RedibujarDia to FuncTablaTurnos::CargarTurnosDia, while the scroll
 * bars and pad move the sheet. The window lends FuncTurnera hooks and FuncTablaTurnos a selection
 * reader; the destructor clears both. The sheet's Shape1 marks the selection (a non-empty Tag
 * means a card, an empty one a free cell), and Accion acts on it.
 */
#include "appointments/tfrmtablaturnos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextCharFormat>
#include <QToolButton>

#include "appointments/armargrilla.h"
#include "appointments/armargrilla_pantalla.h"
#include "appointments/bandas_pantalla.h"
#include "appointments/disponibilidad.h"
#include "appointments/frmblock.h"
#include "appointments/functablaturnos_arrastre.h"
#include "appointments/functablaturnos_ficha_pantalla.h"
#include "appointments/functablaturnos_pantalla.h"
#include "appointments/globales.h"
#include "appointments/jornada.h"
#include "appointments/noshows_pantalla.h"
#include "appointments/papelera_pantalla.h"
#include "appointments/tfrmtablaturnos_puntero.h"
#include "appointments/turnos.h"
#include "core/franjas.h"
#include "core/frmcalend.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace {

// Language texts of the toolbar's captions, button 0 first (522 is not used).
constexpr int kTitulos[] = {518, 519, 520, 521, 523, 524, 525, 526, 527, 528};
// Fallback texts for TextoIdioma, index-aligned with kTitulos and kYBotones; Diseno reads ten
// entries of each, so all three arrays must keep ten.
constexpr const char* kTitulosDiseno[] = {"Cerrar",  "Nuevo Turno",    "Abrir Turno", "A Papelera",     "Ancho +",
                                          "Ancho -", "Inicio Jornada", "Fin Jornada", "Borrar Jornada", "Bloquear"};
// The vertical place of each big button; button 0 (close) sits below the rest at 560.
constexpr double kYBotones[] = {560, 10, 60, 110, 190, 240, 320, 370, 420, 470};

// The right-hand panel's parts, twips from its corner.
constexpr double kIzqPanel = 360;
// Width shared by the calendar, the pad and their captions, all starting kIzqPanel from the
// panel's left.
constexpr double kAnchoPanelUtil = 3405;
constexpr double kArribaCalendario = 360, kAltoCalendario = 2700;
constexpr double kArribaPad = 3420, kAltoPad = 1560;
// The two side lists share top, width and height; the second starts at 300 + 1725 + 90 = 2115.
constexpr double kArribaListas = 5160, kAnchoLista = 1725, kAltoLista = 5400;
constexpr double kIzqListas = 300, kSepListas = 90;
// A side list's items: 1485 x 450 twips, item j at j * 470 - 40.
constexpr double kAnchoElemento = 1485, kAltoElemento = 450;
// The wait bar's picture.
constexpr double kAnchoAguarde = 480, kAltoAguarde = 240;

// The orange of the captions, the day line and the wait bar.
const QColor kNaranja(0xFF, 0x80, 0x00);

// Copies the widget's palette and changes one role; a Window colour only shows on widgets that
// fill their background, as Panel's do.
void Colorear(QWidget* w, QPalette::ColorRole rol, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(rol, c);
  w->setPalette(p);
}

// A borderless, black-filled frame; the seven Frame3 parts are made with it.
QFrame* Panel(QWidget* padre, const QString& nombre) {
  auto* f = new QFrame(padre);
  f->setObjectName(nombre);
  f->setFrameShape(QFrame::NoFrame);
  Colorear(f, QPalette::Window, Qt::black);
  f->setAutoFillBackground(true);
  return f;
}

// A label in the program font at a fixed pixel size, bold or not, in the given colour.
QLabel* Rotulo(QWidget* padre, const QString& texto, int pixeles, bool negrita, const QColor& color) {
  auto* l = new QLabel(texto, padre);
  QFont f(plataforma::FuentePrograma());
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  l->setFont(f);
  Colorear(l, QPalette::WindowText, color);
  return l;
}

// The wait bar's picture: a short orange bar of stripes.
QPixmap PinturaAguarde() {
  // 480 x 240 twips converted to pixels.
  const int w = vb::TwipsAPixeles(kAnchoAguarde), h = vb::TwipsAPixeles(kAltoAguarde);
  QPixmap px(w, h);
  px.fill(Qt::black);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  // The bar is inset 2 px from the sides and 3 px from top and bottom.
  const QRectF r(2, 3, w - 4, h - 6);
  p.setPen(QPen(kNaranja, 1));
  p.setBrush(QColor(0x40, 0x20, 0x00));
  p.drawRoundedRect(r, 3, 3);
  // Stripes are clipped to just inside the outline, so they never paint over its edge.
  p.setClipRect(r.adjusted(1, 1, -1, -1));
  p.setPen(Qt::NoPen);
  p.setBrush(kNaranja);
  // Each stripe is 4 px wide every 8 px and leans right by h over height h; starting at x = -h
  // lets the first stripe's top reach the left edge.
  for (int x = -h; x < w; x += 8) {
    QPolygonF franja;
    franja << QPointF(x, h) << QPointF(x + 4, h) << QPointF(x + 4 + h, 0) << QPointF(x + h, 0);
    p.drawPolygon(franja);
  }
  return px;
}

}  // namespace

// Full screen with a black background; the numeric caption and tag are handed to the platform as
// given.
TfrmTablaTurnos::TfrmTablaTurnos() : Forma(QStringLiteral("TfrmTablaTurnos")) {
  SetCaption(QStringLiteral("35"));
  SetTag(QStringLiteral("!550"));
  FijarOcupaPantalla(true);
  // The grid has no boxes for the keyboard; its help icon shows its page.
  FijarIconos(plataforma::ReglaIconos::Ignorar);
  FijarIconoAyuda(plataforma::ReglaIconos::Alternar);
  Colorear(this, QPalette::Window, Qt::black);
  setAutoFillBackground(true);
}

// The sheet goes with the window; the next layout makes another, hidden.
TfrmTablaTurnos::~TfrmTablaTurnos() {
  // The selection reader captures this, so it and the hooks must not outlive the window.
  FuncTurnera::FijarGanchosGrilla({});
  FuncTablaTurnos::FijarSeleccionGrilla({});
}

namespace {

TfrmTablaTurnos::Enlaces EnlacesDelEditor() {
  TfrmTablaTurnos::Enlaces e;
  // The default links open the block editor for a new block at a time or for an existing block.
  e.abrirBloqueoNuevo = [](const QTime& desde) { frmBlock::AbrirNuevo(desde); };
  e.abrirBloqueo = [](qint64 id) { frmBlock::AbrirExistente(id); };
  return e;
}

}  // namespace

TfrmTablaTurnos::Enlaces& TfrmTablaTurnos::Enlace() {
  // Built on first use and shared by every grid window.
  static Enlaces e = EnlacesDelEditor();
  return e;
}

void TfrmTablaTurnos::FijarEnlaces(Enlaces e) {
  // Any link left empty falls back to the editor's own, so a caller can replace just one.
  const Enlaces d = EnlacesDelEditor();
  if (!e.abrirBloqueoNuevo) e.abrirBloqueoNuevo = d.abrirBloqueoNuevo;
  if (!e.abrirBloqueo) e.abrirBloqueo = d.abrirBloqueo;
  Enlace() = std::move(e);
}

void TfrmTablaTurnos::Cargar() {
  modInterface::AplicarInterfaz(*this, nullptr);
  PilaVentanas::CrearFondo(*this);

  // Seven panels, 0 to 6; later code reaches them by index, so all must exist before anything is
  // placed on them.
  for (int i = 0; i <= 6; ++i) Frame3.Agregar(i, Panel(this, QStringLiteral("Frame3_%1").arg(i)));

  lblTitulo = Rotulo(Frame3(1), TextoIdioma(550, "Agenda de Turnos"), 22, true, Qt::white);
  lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
  LabelDia = Rotulo(Frame3(1), QString(), 16, true, kNaranja);
  LabelDia->setObjectName(QStringLiteral("LabelDia"));
  LabelDia->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // The right-hand panel: calendar, scroll pad, side lists, and along its
  // left edge the vertical scroll bar.
  QLabel* cal = Rotulo(Frame3(5), QStringLiteral("Calendario"), 13, true, kNaranja);
  cal->setObjectName(QStringLiteral("CaptionCalendario"));
  // The calendar starts on FuncTurnera's today; its selection is set before the signal is
  // connected, so this does not trigger a redraw.
  Calendario1 = frmCalend::NuevoCalendario(Frame3(5), FuncTurnera::Ahora().date());
  Calendario1->setSelectedDate(FuncTurnera::Ahora().date());
  QLabel* pad = Rotulo(Frame3(5), QStringLiteral("Desplazamiento"), 13, true, kNaranja);
  pad->setObjectName(QStringLiteral("CaptionPad"));
  MousePad1 = new MousePad(Frame3(5));
  VScroll1 = new QScrollBar(Qt::Vertical, Frame3(5));
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  // The side lists live in Frame3(5), which must already exist.
  CrearListas();

  // The bottom band: the horizontal scroll bar along its top, the wait bar
  // at its bottom edge (out of sight until a day loads).
  HScroll1 = new QScrollBar(Qt::Horizontal, Frame3(4));
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  Image3 = new QLabel(Frame3(4));
  Image3->setObjectName(QStringLiteral("Image3"));
  Image3->setPixmap(PinturaAguarde());
  Label16 = Rotulo(Frame3(4), QStringLiteral("Aguarde unos instantes..."), 13, true, Qt::white);
  Label16->setObjectName(QStringLiteral("Label16"));
  Label16->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // The sheet, hosted: it was laid out hidden at start-up, or is made now.
  Hoja = &FuncTurnera::Hoja();
  Hoja->setParent(this);
  Hoja->FijarEnVentana(true);
  Hoja->show();

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });

  connect(Calendario1, &plataforma::Calendario::selectionChanged, this,
          [this] { plataforma::Protegido("TfrmTablaTurnos / Calendario1 / Change", [this] { DiaCambiado(); }); });
  connect(MousePad1, &MousePad::Movimiento, this, [this](int dx, int dy) {
    plataforma::Protegido("TfrmTablaTurnos / MousePad1 / Movimiento", [&] { PasoPad(dx, dy); });
  });
  // A bar value v scrolls the sheet by kTwipsPorUnidadScroll * v twips on its own axis and keeps
  // the other axis's offset.
  connect(VScroll1, &QScrollBar::valueChanged, this,
          [this](int v) { Hoja->Desplazar(Hoja->DesplazamientoX(), FuncTurnera::kTwipsPorUnidadScroll * v); });
  connect(HScroll1, &QScrollBar::valueChanged, this,
          [this](int v) { Hoja->Desplazar(FuncTurnera::kTwipsPorUnidadScroll * v, Hoja->DesplazamientoY()); });

  // The appointment book tells the grid when its day must be drawn again.
  FuncTurnera::GanchosGrilla ganchos;
  // The hook is static, so it reaches the window through the platform, and only while one is
  // loaded.
  ganchos.redibujarDia = [] {
    if (plataforma::EstaCargada<TfrmTablaTurnos>()) plataforma::Ventana<TfrmTablaTurnos>().RedibujarDia();
  };
  ganchos.feedRehecho = [] { TarjetaPresionada = 0; };
  ganchos.feedAlDia = [] {
    // Acts only when TablaLista is 0.
    if (TablaLista == 0) FuncTablaTurnos::MostrarAguarde(0);
  };
  FuncTurnera::FijarGanchosGrilla(std::move(ganchos));
  // A static entry point, so FuncTurnera can ask for the day to be loaded without holding the
  // window.
  FuncTurnera::FijarCargarDiaGrilla(&TfrmTablaTurnos::CargarDiaMostrado);
  // The appointment card's openers read the selection and the day shown.
  FuncTablaTurnos::FijarSeleccionGrilla([this] {
    FuncTablaTurnos::SeleccionGrilla s;
    s.visible = Hoja->Shape1().visible;
    s.tag = Hoja->Shape1().Tag;
    s.dia = DiaMostrado();
    s.colSel = ColSel;
    s.filaSel = FilaSel;
    return s;
  });
  Puntero = new PunteroGrilla(*this);
  // From here on, every event in the application passes through eventFilter, with the pointer
  // handler first.
  qApp->installEventFilter(this);

  // The load sequence: panels fitted to the screen, the sheet laid out for
  // columns of 1500 twips (which draws the day shown), the black panels in
  // front of the sheet's parts out of view, the sheet unscrolled, the scroll
  // bars, the side lists; the toolbar and the frozen picture in front.
  ColocarPaneles();
  // The same 1500-twip width that ColocarPaneles gave Disponer, so the panels fit the sheet's
  // layout.
  AnchoCol = 1500;
  FuncTurnera::ArmarGrilla(AnchoCol);
  // Raised after the sheet is laid out, so the panels cover the sheet's parts that lie outside the
  // view.
  for (int i = 0; i <= 6; ++i) Frame3(i)->raise();
  Hoja->Desplazar(0, 0);
  ConfigurarScroll();
  Calendario1->raise();
  FuncTablaTurnos::MostrarAguarde(TablaLista == 0 ? -1 : 0);
  FuncTablaTurnos::CargarListasLaterales();
  SFBotonera->raise();
  if (picFondo) picFondo->raise();
  // The calendar's signal was not connected when its date was set, so the day line is written
  // here.
  DiaCambiadoTexto();
}

void TfrmTablaTurnos::CrearListas() {
  const char* titulos[] = {"Papelera", "Guardados"};
  for (int k = 0; k < 2; ++k) {
    QFrame* f = Frame6.Agregar(k, new QFrame(Frame3(5)));
    f->setObjectName(QStringLiteral("Frame6_%1").arg(k));
    f->setFrameShape(QFrame::NoFrame);
    f->setStyleSheet(QStringLiteral("QFrame#Frame6_%1 { background: #1C1C20; border: 1px solid #505058; "
                                    "border-radius: 4px; }")
                         .arg(k));
    QLabel* t = Rotulo(f, QString::fromUtf8(titulos[k]), 10, true, kNaranja);
    t->setObjectName(QStringLiteral("CaptionLista%1").arg(k));
    plataforma::Forma::Colocar(t, 75, 60, 1005, 300);
    // The counter has room for five digits.
    QLabel* n = Label9.Agregar(k, Rotulo(f, QStringLiteral("0"), 11, true, Qt::white));
    n->setObjectName(QStringLiteral("Label9_%1").arg(k));
    n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The counter starts at 1080 and is 1725 - 1080 - 75 = 570 twips wide, right-aligned.
    plataforma::Forma::Colocar(n, 1080, 60, kAnchoLista - 1080 - 75, 300);
    QLabel* todos = Label12.Agregar(k, Rotulo(f, QStringLiteral("Mostrar Todos"), 11, true, QColor(0x80, 0xC0, 0xFF)));
    todos->setObjectName(QStringLiteral("Label12_%1").arg(k));
    QFont u = todos->font();
    u.setUnderline(true);
    todos->setFont(u);
    todos->setAlignment(Qt::AlignCenter);
    todos->setCursor(Qt::PointingHandCursor);
    // Placed at 10 * 470 + 480 = 5180, below the tenth item, which ends at 10 * 470 - 40 + 450 =
    // 5110.
    plataforma::Forma::Colocar(todos, 0, 10 * 470 + 480, kAnchoLista, 255);
    todos->hide();
    // Clicks on the link are caught by this window's eventFilter, not by a signal.
    todos->installEventFilter(this);
  }
}

void TfrmTablaTurnos::ColocarPaneles() {
  const plataforma::Pantalla& pant = plataforma::Pantalla::Instancia();
  FuncTurnera::MarcoGrilla m;
  m.anchoPantalla = pant.AnchoTwips();
  m.altoPantalla = pant.AltoTwips();
  // The panels' places depend on the screen only.
  const FuncTurnera::GeometriaGrilla g = FuncTurnera::Disponer(m, {}, 1500, std::nullopt, QString());
  // P is the right panel's left edge, B the bottom band's top.
  const double P = g.izquierdaPanel, B = g.arribaInferior, W = m.anchoPantalla, H = m.altoPantalla;
  const double visW = g.anchoVista, visH = g.altoVista;
  Colocar(Frame3(1), 0, 0, P, m.arribaEncabezado);
  // The -15 and +15 offsets make neighbouring panels overlap by 15 twips.
  Colocar(Frame3(3), 0, m.arribaEncabezado, m.izquierdaBordes - 15, B - m.arribaEncabezado);
  Colocar(Frame3(0), m.izquierdaBordes - 15, m.arribaEncabezado, m.izquierdaHoja - m.izquierdaBordes + 15,
          m.arribaHoja - m.arribaEncabezado);
  Colocar(Frame3(2), m.izquierdaHoja, m.arribaEncabezado + m.altoEncabezado, visW,
          m.arribaHoja - m.arribaEncabezado - m.altoEncabezado);
  Colocar(Frame3(6), m.izquierdaBordes + m.anchoHoras, m.arribaHoja, m.izquierdaHoja - m.izquierdaBordes - m.anchoHoras,
          visH);
  Colocar(Frame3(4), 0, B - 15, P, H - B + 15);
  Colocar(Frame3(5), P, 0, W - P, H);

  // The title, and under it the day shown in words; both end before the
  // toolbar's icons at the band's right end.
  const double anchoTitulo = std::max(0.0, P - m.izquierdaBordes - 1300);
  Colocar(lblTitulo, m.izquierdaBordes, 120, anchoTitulo, 540);
  Colocar(LabelDia, m.izquierdaBordes, 690, anchoTitulo, 420);

  // The vertical bar runs down the right panel's left edge, as tall as the view.
  Colocar(VScroll1, 0, m.arribaHoja, FuncTurnera::kGrosorBarra, visH);
  Colocar(Frame3(5)->findChild<QLabel*>(QStringLiteral("CaptionCalendario")), kIzqPanel, 90, kAnchoPanelUtil, 270);
  Colocar(Calendario1, kIzqPanel, kArribaCalendario, kAnchoPanelUtil, kAltoCalendario);
  Colocar(Frame3(5)->findChild<QLabel*>(QStringLiteral("CaptionPad")), kIzqPanel, kArribaPad - 285, kAnchoPanelUtil,
          270);
  Colocar(MousePad1, kIzqPanel, kArribaPad, kAnchoPanelUtil, kAltoPad);
  Colocar(Frame6(0), kIzqListas, kArribaListas, kAnchoLista, kAltoLista);
  Colocar(Frame6(1), kIzqListas + kAnchoLista + kSepListas, kArribaListas, kAnchoLista, kAltoLista);

  // The bottom band starts at B - 15, so the bar's top at 15 lands on B.
  Colocar(HScroll1, m.izquierdaHoja, 15, visW, FuncTurnera::kGrosorBarra);
  // The text starts 120 twips right of the picture.
  Colocar(Label16, kAnchoAguarde + 120, 0, 6000, kAltoAguarde);
  Colocar(Image3, 0, 0, kAnchoAguarde, kAltoAguarde);

  // The toolbar covers the left column and the title band: its buttons in
  // the column, its two icons at the band's right end, clear of them.
  if (SFBotonera) Colocar(SFBotonera, 0, 0, P, B - 15);
}

Botonera::Diseno TfrmTablaTurnos::Diseno() const {
  Botonera::Diseno d;
  // Ten big buttons at font size 18, each with its language text and its place from kYBotones.
  for (int i = 0; i < 10; ++i) d.grandes.push_back({TextoIdioma(kTitulos[i], kTitulosDiseno[i]), 18, kYBotones[i]});
  d.chicos = {{QStringLiteral("Cmb1"), 215, 253, false}};
  return d;
}

QDate TfrmTablaTurnos::DiaMostrado() const { return Calendario1->selectedDate(); }

void TfrmTablaTurnos::MostrarDia(const QDate& dia) {
  // The redraw otherwise goes through the calendar's change signal, so for the day already shown
  // DiaCambiado is called directly.
  if (dia == Calendario1->selectedDate())
    DiaCambiado();
  else
    Calendario1->setSelectedDate(dia);
}

void TfrmTablaTurnos::DiaCambiado() {
  // A new day: its working hours and blocks are drawn anew, and what was
  // selected on the previous day is not selected on this one.
  FrancosDibujados = 0;
  BloqueosDibujados = 0;
  OcultarSeleccion();
  DiaCambiadoTexto();
  RedibujarDia();
}

void TfrmTablaTurnos::DiaCambiadoTexto() {
  QString t =
      QLocale(QLocale::Spanish, QLocale::Spain).toString(DiaMostrado(), QStringLiteral("dddd d 'de' MMMM 'de' yyyy"));
  if (!t.isEmpty()) t[0] = t[0].toUpper();
  LabelDia->setText(t);
}

void TfrmTablaTurnos::RedibujarDia() { FuncTablaTurnos::CargarTurnosDia(DiaMostrado()); }

// Assumes a loaded grid window; it is reached through the pointer set in Cargar.
void TfrmTablaTurnos::CargarDiaMostrado() { plataforma::Ventana<TfrmTablaTurnos>().RedibujarDia(); }

void TfrmTablaTurnos::ConfigurarScroll() {
  const FuncTurnera::GeometriaGrilla& g = Hoja->Geometria();
  for (QScrollBar* b : {VScroll1, HScroll1}) {
    b->setMinimum(FuncTurnera::kScrollMinimo);
    // The vertical maximum comes from the sheet's maxScrollV and the horizontal one from
    // maxScrollH.
    b->setMaximum(b == VScroll1 ? g.maxScrollV : g.maxScrollH);
    // Steps are in scroll units, like the bars' values.
    b->setSingleStep(225);
    b->setPageStep(2250);
  }
}

void TfrmTablaTurnos::PasoPad(int dx, int dy) {
  const FuncTurnera::GeometriaGrilla& g = Hoja->Geometria();
  // Each axis's new pad position comes from the old one, the movement, the sheet's size and the
  // view's size.
  PadX = FuncTurnera::PasoPad(PadX, dx, g.anchoHoja, g.anchoVista);
  PadY = FuncTurnera::PasoPad(PadY, dy, g.altoHoja, g.altoVista);
  // Setting the bars fires valueChanged, which moves the sheet; the pad never scrolls the sheet
  // itself.
  HScroll1->setValue(vb::CInt(PadX));
  VScroll1->setValue(vb::CInt(PadY));
}

// ---------------------------------------------------------------- selection

QString TfrmTablaTurnos::TextoTip(int slot) { return Franjas::SlotAHora(slot).toString(QStringLiteral("HH:mm")); }

const HojaGrilla::Marco& TfrmTablaTurnos::Shape1() const { return Hoja->Shape1(); }

// ColSel and FilaSel keep the cell for EmpleadoSeleccionado and HoraSeleccionada; the Shape1 copy
// keeps its current Tag.
void TfrmTablaTurnos::SeleccionarCelda(double columna, double fila) {
  ColSel = columna;
  FilaSel = fila;
  const FuncTurnera::GeometriaGrilla& g = Hoja->Geometria();
  HojaGrilla::Marco m = Hoja->Shape1();
  m.rect = FuncTablaTurnos::MarcoCelda(g, columna, fila);
  m.visible = true;
  Hoja->FijarShape1(m);
  if (FuncTablaTurnos::CeldaConEncabezado(g, columna, fila)) {
    // The tip goes 40 twips above the cell with slot PosYInicial + CLng(fila) as HH:mm; for
    // example, fila 3.4 with PosYInicial 20 shows slot 23.
    Hoja->FijarTip(true, m.rect.top - 40, TextoTip(PosYInicial + static_cast<int>(vb::CLng(fila))));
    Hoja->ResaltarColumna(static_cast<int>(columna));
  }
}

void TfrmTablaTurnos::SeleccionarTarjeta(int indice) {
  const FuncTablaTurnos::Tarjeta* t = Hoja->Tarjeta(indice);
  // An index with no card leaves the selection as it was.
  if (!t) return;
  HojaGrilla::Marco m;
  m.rect = t->rect;
  // The card's Tag marks the selection as a card; Accion treats an empty Tag as a free cell.
  m.Tag = t->Tag();
  m.visible = true;
  Hoja->FijarShape1(m);
  const double h = Hoja->Geometria().AltoSlot();
  // The slot is the card's top divided by the slot height, rounded; a zero height gives slot
  // PosYInicial.
  const int slot = PosYInicial + static_cast<int>(h > 0 ? vb::CLng(t->rect.top / h) : 0);
  Hoja->FijarTip(true, m.rect.top - 40, TextoTip(slot));
  Hoja->ResaltarColumna(t->columna);
}

void TfrmTablaTurnos::FijarTagSeleccion(const QString& tag) {
  HojaGrilla::Marco m = Hoja->Shape1();
  m.Tag = tag;
  Hoja->FijarShape1(m);
}

void TfrmTablaTurnos::OcultarSeleccion() {
  HojaGrilla::Marco m = Hoja->Shape1();
  m.visible = false;
  Hoja->FijarShape1(m);
  Hoja->FijarTip(false, 0, QString());
  // -1 clears the column highlight.
  Hoja->ResaltarColumna(-1);
}

QString TfrmTablaTurnos::EmpleadoSeleccionado() const {
  return FuncTablaTurnos::EmpleadoDeColumna(Hoja->Geometria(), ColSel);
}

QTime TfrmTablaTurnos::HoraSeleccionada() const {
  return Franjas::SlotAHora(PosYInicial + static_cast<int>(vb::CLng(FilaSel)));
}

// ---------------------------------------------------------------- toolbar

void TfrmTablaTurnos::Accion(const QString& c) {
  const HojaGrilla::Marco& sel = Hoja->Shape1();
  // A free cell is a visible selection without a Tag; the working-hour and block buttons need one.
  const bool celdaLibre = sel.visible && sel.Tag.isEmpty();
  const Enlaces& e = Enlace();
  if (c == Orden::kCerrar) {
    PilaVentanas::CerrarForm(*this);
  } else if (c == Orden::kNuevoTurno) {
    // Refused while a card is marked; a hidden selection without a Tag still passes.
    if (!sel.Tag.isEmpty()) return;
    NuevoDesdeTabla = 1;
    FuncTablaTurnos::AbrirFichaNueva(0, QString());
  } else if (c == Orden::kAbrirTurno) {
    if (sel.Tag.isEmpty()) return;
    qint64 numero = 0;
    FuncTablaTurnos::AbrirFichaExistente(0, numero, 0);
  } else if (c == Orden::kAPapelera) {
    if (!sel.visible || sel.Tag.isEmpty()) return;
    // The Tag is read as a number; a non-numeric Tag gives 0 and the id > 0 check skips it.
    const qint64 id = vb::CLng(vb::Val(sel.Tag));
    if (id > 0) FuncTurnera::EnviarAPapelera(id);
  } else if (c == Orden::kAnchoMas) {
    // The columns widen or narrow 100 twips per press.
    Ancho(100);
  } else if (c == Orden::kAnchoMenos) {
    Ancho(-100);
  } else if (c == Orden::kInicioJornada || c == Orden::kFinJornada || c == Orden::kBorrarJornada) {
    if (celdaLibre) Jornada(c);
  } else if (c == Orden::kBloquear) {
    if (!celdaLibre) return;
    if (e.abrirBloqueoNuevo) e.abrirBloqueoNuevo(HoraSeleccionada());
    // Once the opener returns, the working hours are drawn again.
    FrancosDibujados = 0;
    FuncTurnera::DibujarHorarios(DiaMostrado());
  }
}

void TfrmTablaTurnos::Ancho(int cambio) {
  // The columns widen up to the grid's limit, so the sheet stays drawable.
  if (cambio > 0 && AnchoCol >= FuncTurnera::kAnchoColMaximo) return;
  AnchoCol = FuncTurnera::LimitarAnchoCol(AnchoCol + cambio);
  FrancosDibujados = 0;
  BloqueosDibujados = 0;
  // The sheet is rebuilt at the new width, and the bar ranges are reset because its size changed.
  FuncTurnera::ArmarGrilla(AnchoCol);
  ConfigurarScroll();
}

void TfrmTablaTurnos::Jornada(const QString& c) {
  const QString idEmp = EmpleadoSeleccionado();
  // A column past the employees belongs to nobody.
  if (idEmp.isEmpty()) return;
  const QDate dia = DiaMostrado();
  if (c == Orden::kInicioJornada)
    FuncTurnera::FijarInicioJornada(idEmp, dia, HoraSeleccionada());
  else if (c == Orden::kFinJornada)
    FuncTurnera::FijarFinJornada(idEmp, dia, HoraSeleccionada());
  else
    FuncTurnera::BorrarJornada(idEmp, dia);
  // Only the working hours are redrawn; the appointments stay as drawn.
  FrancosDibujados = 0;
  FuncTurnera::DibujarHorarios(dia);
}

// ---------------------------------------------------------------- clock, keys, clicks

void TfrmTablaTurnos::Segundo(const QDateTime& ahora) {
  // A sheet without rows has no place for the time.
  if (!Hoja->Geometria().Completa()) return;
  // The marker's visibility stays as it is; only its height follows the time.
  Hoja->FijarAhora(Hoja->AhoraVisible(), static_cast<double>(FuncTurnera::TopLineaAhora(ahora.time())));
}

bool TfrmTablaTurnos::TeclaZoom(QKeyEvent* k) {
  // Only the keypad's + and - zoom; the same keys on the main keyboard pass on.
  if (!(k->modifiers() & Qt::KeypadModifier)) return false;
  QString comando;
  if (k->key() == Qt::Key_Plus) comando = Orden::kAnchoMas;
  if (k->key() == Qt::Key_Minus) comando = Orden::kAnchoMenos;
  if (comando.isEmpty()) return false;
  // Running pending events can close the window, so the QPointer shows whether it still exists.
  QPointer<TfrmTablaTurnos> viva(this);
  plataforma::EjecutarEventosPendientes();
  // A redraw of the previous zoom still pending: a held key waits for it.
  if (!viva || FrancosDibujados == 0) return true;
  // The command goes through the toolbar as a button press would and reaches Accion.
  if (SFBotonera) SFBotonera->Enviar(comando, QStringLiteral("0"));
  return true;
}

bool TfrmTablaTurnos::eventFilter(QObject* o, QEvent* e) {
  // The pointer handler sees every event first and can consume it.
  if (Puntero && Puntero->Atender(o, e)) return true;
  // Keys count only while this window is shown and on top of the window stack, and only when they
  // come to it or one of its children.
  if (e->type() == QEvent::KeyPress && isVisible() && PilaVentanas::VentanaActiva() == this) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && (w == this || isAncestorOf(w)) && TeclaZoom(static_cast<QKeyEvent*>(e))) return true;
  }
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    for (int k = 0; k < 2; ++k) {
      if (Label12.Existe(k) && o == Label12(k)) {
        // The bin's whole list; the saved list's side shows every active one.
        plataforma::Protegido("TfrmTablaTurnos / Label12 / Click", [k] { FuncTurnera::AbrirPapelera(k); });
        return true;
      }
    }
  }
  return Forma::eventFilter(o, e);
}
