#include "appointments/tfrmtablaturnos_puntero.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>

#include "appointments/armargrilla_pantalla.h"
#include "appointments/functablaturnos_ficha_pantalla.h"
#include "appointments/functablaturnos_pantalla.h"
#include "appointments/globales.h"
#include "appointments/hojagrilla.h"
#include "appointments/tfrmtablaturnos.h"
#include "core/franjas.h"
#include "core/funcserver.h"
#include "core/funcserver_pedido.h"
#include "core/globales.h"
#include "platform/aplicacion.h"
#include "platform/rutas.h"
#include "platform/vb.h"

using FuncTablaTurnos::Zona;

namespace {

// Repeat of the drag-over report while the pointer rests on a border area:
// a finger held still at the edge keeps the sheet moving.
constexpr int kMsRepetirBorde = 60;
// Where the hand icon points: its fingertip.
constexpr int kPuntaManoX = 11, kPuntaManoY = 2;

QPointF Twips(const QPointF& pixeles) { return pixeles * vb::kTwipsPorPixel; }

bool EsRaton(QEvent::Type t) {
  return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove ||
         t == QEvent::MouseButtonDblClick;
}

bool DeUnDedo(const QMouseEvent* e) {
  return e->device() && e->device()->type() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

PunteroGrilla::PunteroGrilla(TfrmTablaTurnos& ventana) : QObject(&ventana), v_(ventana) {
  Timer1.setSingleShot(true);
  Timer1.setInterval(FuncTablaTurnos::kMsSostener);
  connect(&Timer1, &QTimer::timeout, this,
          [this] { plataforma::Protegido("TfrmTablaTurnos / Timer1 / Timer", [this] { FinSostener(); }); });
  relojBorde_.setInterval(kMsRepetirBorde);
  connect(&relojBorde_, &QTimer::timeout, this,
          [this] { plataforma::Protegido("TfrmTablaTurnos / DragOver", [this] { InformeBorde(); }); });
  v_.Hoja->Frame1->setMouseTracking(true);
}

PunteroGrilla::~PunteroGrilla() { SoltarAgarre(); }

QCursor PunteroGrilla::CursorMano() {
  static QString ruta;
  static QCursor c(Qt::PointingHandCursor);
  if (ruta != PathCursorMano || ruta.isEmpty()) {
    ruta = PathCursorMano;
    const QPixmap icono(rutas::Nativa(ruta));
    c = icono.isNull() ? QCursor(Qt::PointingHandCursor)
                       : QCursor(icono, kPuntaManoX * icono.width() / 32, kPuntaManoY * icono.height() / 32);
  }
  return c;
}

bool PunteroGrilla::IzquierdoAbajo() const {
  // A finger's press has no mouse button the toolkit could report: its own
  // events say whether it still touches.
  return izquierdo_ && (tactil_ || (QGuiApplication::mouseButtons() & Qt::LeftButton));
}

Zona PunteroGrilla::ZonaDe(const QWidget* w) const {
  const HojaGrilla& h = *v_.Hoja;
  for (const QWidget* x = w; x; x = x->parentWidget()) {
    if (x == h.Frame1) return Zona::Hoja;
    if (x == &v_) break;
  }
  if (!w) return Zona::Otra;
  if (w == h.Frame2 || w == h.Vista2) return Zona::Horas;
  if (w == h.Frame4 || w == h.Vista4) return Zona::Encabezado;
  for (int k = 0; k <= 6; ++k) {
    if (!v_.Frame3.Existe(k) || w != v_.Frame3(k)) continue;
    switch (k) {
      case 2:
        return Zona::BarraSuperior;
      case 4:
        return Zona::BandaInferior;
      case 5:
        return Zona::PanelDerecho;
      case 6:
        return Zona::BarraIzquierda;
      default:
        return Zona::OtroPanel;
    }
  }
  return Zona::Otra;
}

bool PunteroGrilla::Atender(QObject* o, QEvent* e) {
  if (!EsRaton(e->type())) return false;
  // A window on top disables the grid: what reaches its parts then is not
  // the user's work on them.
  auto* w = qobject_cast<QWidget*>(o);
  if (!w || !w->isEnabled()) return false;
  HojaGrilla& h = *v_.Hoja;
  auto* m = static_cast<QMouseEvent*>(e);
  bool tomado = false;
  const char* donde = "TfrmTablaTurnos / Frame1 / Mouse";
  if (o == h.Frame1) {
    tomado = true;
    plataforma::Protegido(donde, [&] {
      switch (e->type()) {
        case QEvent::MouseButtonPress:
          PresionHoja(m);
          break;
        case QEvent::MouseMove:
          MovimientoHoja(m);
          break;
        case QEvent::MouseButtonRelease:
          SoltarHoja(m);
          break;
        default:
          DobleClicHoja(m);
          break;
      }
    });
  } else if (o == h.Frame4) {
    tomado = true;
    plataforma::Protegido("TfrmTablaTurnos / Label6 / Mouse", [&] {
      switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
          PresionEncabezado(m);
          break;
        case QEvent::MouseMove:
          MovimientoEncabezado(m);
          break;
        default:
          SoltarEncabezado();
          break;
      }
    });
  } else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
    plataforma::Protegido("TfrmTablaTurnos / Label10 / MouseDown", [&] { tomado = PresionItem(o, m); });
  }
  return tomado;
}

// ---------------------------------------------------------------- the sheet

void PunteroGrilla::SeleccionarEn(double x, double y) {
  const FuncTablaTurnos::CeldaHoja c = FuncTablaTurnos::CeldaEn(v_.Hoja->Geometria(), x, y);
  ColSel = c.columna;
  FilaSel = c.fila;
  if (ModoArrastre == 1) return;
  v_.SeleccionarCelda(c.columna, c.fila);
}

void PunteroGrilla::PresionHoja(QMouseEvent* e) {
  if (FuncTablaTurnos::ArrastreActual().activo) return;
  HojaGrilla& h = *v_.Hoja;
  const QPointF p = Twips(e->position());
  if (e->button() == Qt::LeftButton) {
    izquierdo_ = true;
    tactil_ = DeUnDedo(e);
  }
  presionHoja_ = presionTarjeta_ = false;
  if (!h.Geometria().Completa()) return;
  const int i = h.TarjetaEn(p.x(), p.y());
  if (i > 0) {
    const FuncTablaTurnos::Tarjeta& t = *h.Tarjeta(i);
    const double x = p.x() - t.rect.left, y = p.y() - t.rect.top;
    if (FuncTablaTurnos::EnZonaEstirar(t.rect, y)) {
      EstirandoTarjeta = 1;
      tarjetaEstirada_ = i;
      // How far the booking rule lets it grow, read once for the stretch.
      altoOriginal_ = t.rect.height;
      largoMaximo_ = std::max(1, FuncTablaTurnos::LargoMaximoEstirado(t.id));
      FuncTurnera::Rectangulo tope, sombra;
      FuncTablaTurnos::ColocarTarjeta(h.Geometria(), t.fila, t.columna, largoMaximo_, tope, sombra);
      altoMaximo_ = tope.height;
      return;
    }
    // A new press: a double click left unanswered (its card gone) does not
    // keep every later hold from moving a card.
    DobleClicTarjeta = 0;
    presionTarjeta_ = true;
    PresionTarjeta(i, e->button(), x, y);
    return;
  }
  SeleccionarEn(p.x(), p.y());
  // A band's press is a free cell at once; the sheet's own becomes one when
  // it is released (its click).
  if (FuncTablaTurnos::BandaEn(h.Bloqueos(), p.x(), p.y()) >= 0 ||
      FuncTablaTurnos::BandaEn(h.Horarios(), p.x(), p.y()) >= 0)
    v_.FijarTagSeleccion(QString());
  else
    presionHoja_ = true;
}

void PunteroGrilla::PresionTarjeta(int indice, Qt::MouseButton boton, double x, double y) {
  HojaGrilla& h = *v_.Hoja;
  const FuncTablaTurnos::Tarjeta* t = h.Tarjeta(indice);
  if (!t) return;
  v_.SeleccionarTarjeta(indice);
  if (ModoArrastre == 0 && Moviendo != 1) Timer1.start();
  TarjetaPresionada = indice;
  idPresionado_ = t->id;
  PulsacionX = x;
  PulsacionY = y;
  if (TablaLista == 0) return;
  if (boton == Qt::LeftButton && ModoArrastre == 1) {
    v_.FijarTagSeleccion(t->Tag());
    Moviendo = 1;
    FuncTablaTurnos::IniciarArrastre(indice, 1, x, y);
    EmpezarArrastre();
    // The ghost where the card was, under the pointer from the start.
    HojaGrilla::Fantasma f = h.FantasmaActual();
    f.visible = true;
    h.FijarFantasma(f);
  } else if (boton == Qt::RightButton) {
    h.FijarFondoTarjeta(indice, 0x00FF00);
  }
}

void PunteroGrilla::FinSostener() {
  Timer1.stop();
  HojaGrilla& h = *v_.Hoja;
  // The card pressed, if a redraw has not taken it off the sheet since.
  const int i = idPresionado_ ? h.IndiceDe(idPresionado_) : 0;
  if (DobleClicTarjeta != 1 && i > 0 && !h.TarjetaOculta(i) && IzquierdoAbajo()) {
    ModoArrastre = 1;
    PresionTarjeta(i, Qt::LeftButton, PulsacionX, PulsacionY);
  }
  ModoArrastre = 0;
}

void PunteroGrilla::MovimientoHoja(QMouseEvent* e) {
  if (FuncTablaTurnos::ArrastreActual().activo) {
    MoverArrastre(e->globalPosition());
    return;
  }
  HojaGrilla& h = *v_.Hoja;
  const QPointF p = Twips(e->position());
  if (EstirandoTarjeta == 1) {
    // The edge stops where the next appointment, the closing time, the end
    // of the working hours or a block would refuse the length.
    if (const FuncTablaTurnos::Tarjeta* t = h.Tarjeta(tarjetaEstirada_))
      h.FijarAltoTarjeta(tarjetaEstirada_,
                         std::min(altoMaximo_, FuncTablaTurnos::AltoEstirado(t->rect.height, p.y() - t->rect.top,
                                                                             h.Geometria().AltoSlot())));
    h.Frame1->setCursor(Qt::SizeVerCursor);
    return;
  }
  PonerCursor(p.x(), p.y());
  if ((e->buttons() & Qt::LeftButton) && (presionHoja_ || presionTarjeta_) && h.Geometria().Completa())
    SeguirPuntero(p.x(), p.y());
}

void PunteroGrilla::PonerCursor(double x, double y) {
  HojaGrilla& h = *v_.Hoja;
  const int i = h.TarjetaEn(x, y);
  if (i <= 0) {
    h.Frame1->unsetCursor();
    return;
  }
  const FuncTablaTurnos::Tarjeta& t = *h.Tarjeta(i);
  if (FuncTablaTurnos::EnZonaEstirar(t.rect, y - t.rect.top))
    h.Frame1->setCursor(Qt::SizeVerCursor);
  else
    h.Frame1->setCursor(CursorMano());
}

void PunteroGrilla::SeguirPuntero(double x, double y) {
  HojaGrilla& h = *v_.Hoja;
  const FuncTurnera::GeometriaGrilla& g = h.Geometria();
  // The sheet follows the selection frame: what is held past the edge of
  // the part shown comes into view.
  if (h.Shape1().visible) {
    const FuncTurnera::Rectangulo visible{h.DesplazamientoX(), h.DesplazamientoY(), g.anchoVista, g.altoVista};
    for (const FuncTablaTurnos::Paso& p : FuncTablaTurnos::PasosSeguirSeleccion(h.Shape1().rect, visible))
      v_.PasoPad(p.dx, p.dy);
  }
  // Leaving the pressed card before the hold ends keeps it where it is.
  const int i = idPresionado_ ? h.IndiceDe(idPresionado_) : 0;
  if (presionTarjeta_ && i > 0 && i == TarjetaPresionada && !h.Tarjeta(i)->rect.Contiene(x, y)) Timer1.stop();
  SeleccionarEn(x, y);
  if (presionTarjeta_ && i > 0) {
    PulsacionX = x - h.Tarjeta(i)->rect.left;
    PulsacionY = y - h.Tarjeta(i)->rect.top;
  }
}

void PunteroGrilla::SoltarHoja(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) izquierdo_ = false;
  if (FuncTablaTurnos::ArrastreActual().activo) {
    if (e->button() == Qt::LeftButton) Soltar(e->globalPosition());
    return;
  }
  HojaGrilla& h = *v_.Hoja;
  if (EstirandoTarjeta == 1) {
    EstirandoTarjeta = 0;
    const int i = tarjetaEstirada_;
    tarjetaEstirada_ = 0;
    if (const FuncTablaTurnos::Tarjeta* t = h.Tarjeta(i)) TerminarEstirado(i, *t);
    return;
  }
  // The sheet's click: the selection is a free cell.
  if (presionHoja_) v_.FijarTagSeleccion(QString());
  presionHoja_ = presionTarjeta_ = false;
}

void PunteroGrilla::TerminarEstirado(int indice, const FuncTablaTurnos::Tarjeta& t) {
  HojaGrilla& h = *v_.Hoja;
  // Drawn as long as it may be, it is that long (whatever the rounding).
  const int largo = t.rect.height >= altoMaximo_
                        ? largoMaximo_
                        : FuncTablaTurnos::LargoEstirado(t.rect.height, h.Geometria().AltoSlot());
  const qint64 id = t.id;
  const FuncTablaTurnos::Estirado r = FuncTablaTurnos::GuardarLargo(id, largo);
  if (!r.guardado) {
    // Nothing written (the same length, or the booking changed meanwhile):
    // the card as stored.
    h.FijarAltoTarjeta(indice, altoOriginal_);
    ListaTurnosAlDia = 0;
    return;
  }
  // Written: mirrored as any save of an appointment; the tick sees the change.
  const FuncTurnera::Turno& g = r.turno;
  plataforma::Protegido("FuncServer.EnviarTurnoWeb", [&] {
    FuncServer::EnviarTurnoWeb(FuncServer::kActualizar, QString::number(g.id), g.fecha, Franjas::SlotAHora(g.posY),
                               g.posX, g.nombre);
  });
}

void PunteroGrilla::DobleClicHoja(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    izquierdo_ = true;
    tactil_ = DeUnDedo(e);
  }
  if (e->button() != Qt::LeftButton || FuncTablaTurnos::ArrastreActual().activo || EstirandoTarjeta == 1) return;
  HojaGrilla& h = *v_.Hoja;
  if (!h.Geometria().Completa()) return;
  const QPointF p = Twips(e->position());
  presionHoja_ = presionTarjeta_ = false;
  if (h.TarjetaEn(p.x(), p.y()) > 0) {
    DobleClicTarjeta = 1;
    qint64 numero = 0;
    FuncTablaTurnos::AbrirFichaExistente(0, numero, 0);
    return;
  }
  const int b = FuncTablaTurnos::BandaEn(h.Bloqueos(), p.x(), p.y());
  if (b >= 0) {
    const qint64 id = h.Bloqueos()[static_cast<size_t>(b)].id;
    if (TfrmTablaTurnos::Enlace().abrirBloqueo) TfrmTablaTurnos::Enlace().abrirBloqueo(id);
    return;
  }
  NuevoDesdeTabla = 1;
  FuncTablaTurnos::AbrirFichaNueva(0, QString());
}

// ---------------------------------------------------------------- dragging

void PunteroGrilla::EmpezarArrastre() {
  // The pointer is held by the sheet until the drop, whatever lies under it
  // and even when the dragged item hides.
  agarre_ = v_.Hoja->Frame1;
  agarre_->grabMouse(CursorMano());
  ContadorArrastre = 0;
}

void PunteroGrilla::SoltarAgarre() {
  relojBorde_.stop();
  if (agarre_) agarre_->releaseMouse();
  agarre_.clear();
}

QWidget* PunteroGrilla::BajoPuntero(const QPointF& global) const {
  return v_.childAt(v_.mapFromGlobal(global.toPoint()));
}

void PunteroGrilla::MoverArrastre(const QPointF& global) {
  ultimoGlobal_ = global;
  HojaGrilla& h = *v_.Hoja;
  const Zona z = ZonaDe(BajoPuntero(global));
  if (z == Zona::Hoja) {
    relojBorde_.stop();
    const QPointF p = Twips(h.Frame1->mapFromGlobal(global));
    HojaGrilla::Fantasma f = h.FantasmaActual();
    f.rect = FuncTablaTurnos::LugarFantasma(f.rect.width, f.rect.height, p.x(), p.y(), ArrastreX, ArrastreY);
    f.visible = true;
    h.FijarFantasma(f);
    return;
  }
  if (!FuncTablaTurnos::PasoDeZona(z)) {
    relojBorde_.stop();
    return;
  }
  InformeBorde();
  if (!relojBorde_.isActive()) relojBorde_.start();
}

// One drag-over report on the area under the pointer: over a border area the
// ghost hides and every second report scrolls the sheet toward it.
void PunteroGrilla::InformeBorde() {
  if (!FuncTablaTurnos::ArrastreActual().activo) {
    relojBorde_.stop();
    return;
  }
  const Zona z = ZonaDe(BajoPuntero(ultimoGlobal_));
  if (!FuncTablaTurnos::PasoDeZona(z)) {
    relojBorde_.stop();
    return;
  }
  HojaGrilla& h = *v_.Hoja;
  HojaGrilla::Fantasma f = h.FantasmaActual();
  f.visible = false;
  h.FijarFantasma(f);
  FuncTablaTurnos::Paso paso;
  if (FuncTablaTurnos::InformeArrastre(ContadorArrastre, z, paso)) v_.PasoPad(paso.dx, paso.dy);
}

void PunteroGrilla::Soltar(const QPointF& global) {
  SoltarAgarre();
  HojaGrilla& h = *v_.Hoja;
  const FuncTablaTurnos::Arrastre a = FuncTablaTurnos::ArrastreActual();
  // A side-list item let go where it was: only its press ends.
  if (a.item && QRect(a.item->mapToGlobal(QPoint(0, 0)), a.item->size()).contains(global.toPoint())) {
    FuncTablaTurnos::FinArrastreLista(a.item, 1, 0, 0);
    return;
  }
  if (ZonaDe(BajoPuntero(global)) != Zona::Hoja) {
    FuncTablaTurnos::CancelarMovimiento();
    return;
  }
  const HojaGrilla::Fantasma& f = h.FantasmaActual();
  if (f.visible) {
    SoltarEnHoja(f.rect.left, f.rect.top);
    return;
  }
  const QPointF p = Twips(h.Frame1->mapFromGlobal(global));
  if (h.TarjetaEn(p.x(), p.y()) > 0) {
    FuncTablaTurnos::CancelarMovimiento();
    return;
  }
  SoltarEnHoja(p.x(), p.y());
}

void PunteroGrilla::SoltarEnHoja(double x, double y) {
  const qint64 id = FuncTablaTurnos::ArrastreActual().id;
  FuncTablaTurnos::TerminarArrastre();
  const FuncTablaTurnos::Caida c = FuncTablaTurnos::CaidaEn(v_.Hoja->Geometria(), x, y);
  ColSel = c.columna;
  FilaSel = c.fila;
  if (!c.valida) {
    FuncTablaTurnos::CancelarMovimiento();
    return;
  }
  Moviendo = 0;
  // The selection shows where the appointment was dropped and names it (for
  // a side-list item too: the card opened is the item's, not the last card
  // selected); the opener reads the drop's absolute slot, and the row counts
  // from the agenda's start again afterwards, as after any selection.
  v_.SeleccionarCelda(c.columna, c.fila - PosYInicial);
  v_.FijarTagSeleccion(QString::number(id));
  FilaSel = c.fila;
  qint64 numero = id;
  FuncTablaTurnos::AbrirFichaExistente(1, numero, 1);
  FilaSel = c.fila - PosYInicial;
}

// ---------------------------------------------------------------- side lists

bool PunteroGrilla::PresionItem(QObject* o, QMouseEvent* e) {
  QLabel* item = nullptr;
  for (auto* lista : {&v_.Label10, &v_.Label11})
    for (int j : lista->Indices())
      if (j > 0 && (*lista)(j) == o) item = (*lista)(j);
  if (!item) return false;
  if (e->button() != Qt::LeftButton || FuncTablaTurnos::ArrastreActual().activo) return true;
  izquierdo_ = true;
  tactil_ = DeUnDedo(e);
  const QPointF p = Twips(e->position());
  FuncTablaTurnos::IniciarArrastre(item, 1, p.x(), p.y());
  EmpezarArrastre();
  ultimoGlobal_ = e->globalPosition();
  return true;
}

// ---------------------------------------------------------------- column order

void PunteroGrilla::PresionEncabezado(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || TablaLista == 0) return;
  const int k = FuncTablaTurnos::ColumnaEn(v_.Hoja->Geometria(), Twips(e->position()).x());
  if (k < 0) return;
  ArrastrandoColumna = 1;
  columnaOrigen_ = k;
  ColumnaDestino = k;
  MovimientoEncabezado(e);
}

void PunteroGrilla::MovimientoEncabezado(QMouseEvent* e) {
  if (ArrastrandoColumna != 1) return;
  HojaGrilla& h = *v_.Hoja;
  const int d = FuncTablaTurnos::ColumnaDestino(h.Geometria(), Twips(e->position()).x());
  if (d < 0) {
    ArrastrandoColumna = 0;
    h.FijarMarcadores(false, 0);
    return;
  }
  ColumnaDestino = d;
  h.FijarMarcadores(true, FuncTablaTurnos::XMarcador(h.Geometria(), d));
}

void PunteroGrilla::SoltarEncabezado() {
  HojaGrilla& h = *v_.Hoja;
  h.FijarMarcadores(false, 0);
  const int src = columnaOrigen_, dst = ColumnaDestino;
  const bool mover = ArrastrandoColumna == 1 && dst != src && src >= 0;
  ArrastrandoColumna = 0;
  columnaOrigen_ = -1;
  if (!mover) return;
  const auto& columnas = h.Geometria().columnasHoja;
  if (src >= static_cast<int>(columnas.size())) return;
  // A filler column has no employee to move.
  const QString idEmp = columnas[static_cast<size_t>(src)].idEmp;
  if (idEmp.isEmpty()) return;
  FuncTablaTurnos::MoverColumna(idEmp, src, dst);
  FuncTurnera::ArmarGrilla(AnchoCol);
  v_.ConfigurarScroll();
}
