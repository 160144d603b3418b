/*
 * Draws a month calendar by hand and maps touches and keys back onto it. The same geometry helpers
 * (the bar height, the cell grid, the arrow and title zones) serve both painting and hit-testing
 * in ZonaEn, so what is drawn and what a touch finds always agree. The state is the chosen day,
 * the first of the shown month and whether the twelve months are on show. A press only records the
 * zone under it, and the release acts on it. Every change of day goes through Elegir, which brings
 * that day's month into view and emits selectionChanged only when the day really changes.
 */
#include "platform/calendario.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace plataforma {

namespace {

// The program's dark windows: the bar a shade lighter than the days, the
// chosen day in the program's orange, the days of the months around dimmed.
const QColor kFondo(0x1A, 0x1A, 0x1A);
const QColor kBarra(0x30, 0x30, 0x30);
const QColor kNaranja(0xFF, 0x80, 0x00);
const QColor kTexto(Qt::white);
const QColor kAtenuado(0x80, 0x80, 0x80);
const QColor kApagado(0x60, 0x60, 0x60);

constexpr int kFilasDias = 7;  // the day names and six weeks
constexpr int kFilasMeses = 4;
constexpr int kColumnasMeses = 3;

// Built once, on first use; month and day names come out in Spanish whatever the system's
// language.
const QLocale& Espanol() {
  static const QLocale l(QLocale::Spanish, QLocale::Spain);
  return l;
}

}  // namespace

// mes_ and hoy_ are made from elegida_, which works only because elegida_ is declared before them
// in the class.
Calendario::Calendario(QWidget* padre)
    : QWidget(padre), elegida_(QDate::currentDate()), mes_(elegida_.year(), elegida_.month(), 1), hoy_(elegida_) {
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the whole rectangle first, so Qt need not clear the background before each
  // paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Calendario::setSelectedDate(const QDate& d) { Elegir(d); }

void Calendario::FijarHoy(const QDate& hoy) {
  hoy_ = hoy;
  update();
}

// Invalid dates are ignored. A day of a neighbouring month, drawn dimmed, moves the page to its
// own month; for example, touching 2 May while April shows makes mes_ 1 May. Choosing the same day
// again only returns to the days, without a signal.
void Calendario::Elegir(const QDate& d) {
  if (!d.isValid()) return;
  const QDate mes(d.year(), d.month(), 1);
  const bool cambia = d != elegida_;
  if (mes != mes_ || enMeses_ || cambia) update();
  mes_ = mes;
  enMeses_ = false;
  if (!cambia) return;
  elegida_ = d;
  emit selectionChanged();
}

// Day 1 of mes_ plus whole months or years always stays on day 1; a date past QDate's range leaves
// the page as it was.
void Calendario::Pasar(int sentido) {
  const QDate otra = enMeses_ ? mes_.addYears(sentido) : mes_.addMonths(sentido);
  if (!otra.isValid()) return;
  mes_ = otra;
  update();
}

QSize Calendario::sizeHint() const {
  const QFontMetrics fm = fontMetrics();
  // Each of the seven columns is as wide as two digits plus 14 px, and each of the seven rows is a
  // line of text plus 6 px.
  return {7 * (fm.horizontalAdvance(QStringLiteral("00")) + 14), AltoBarra() + kFilasDias * (fm.height() + 6)};
}

// The bar is a line of text plus 10 px, but never more than a fifth of the height: with a 16 px
// font it is 26 px at 200 px high, and 20 px at 100 px.
int Calendario::AltoBarra() const { return std::min(fontMetrics().height() + 10, std::max(height() / 5, 1)); }

// Cells are fractional, so rounding never leaves a gap at the right or bottom edge.
QRectF Calendario::Celda(int fila, int col, int filas, int cols, int arriba) const {
  const double ancho = double(width()) / cols;
  const double alto = double(height() - arriba) / filas;
  return {col * ancho, arriba + fila * alto, ancho, alto};
}

// dayOfWeek runs from Monday 1 to Sunday 7: if the first is a Wednesday (3), the page starts two
// days earlier. The 42 cells always hold the month, since at most 6 leading days plus 31 is 37.
QDate Calendario::PrimeroDeLaPagina() const { return mes_.addDays(1 - mes_.dayOfWeek()); }

QRect Calendario::ZonaFlecha(int sentido) const {
  const int b = AltoBarra();
  const int ancho = b * 3 / 2;
  return sentido < 0 ? QRect(0, 0, ancho, b) : QRect(width() - ancho, 0, ancho, b);
}

QRect Calendario::ZonaTitulo() const {
  const QRect izq = ZonaFlecha(-1);
  return {izq.right() + 1, 0, width() - 2 * izq.width(), AltoBarra()};
}

QRect Calendario::ZonaDia(const QDate& d) const {
  if (enMeses_) return {};
  const qint64 n = PrimeroDeLaPagina().daysTo(d);
  if (n < 0 || n >= 42) return {};
  // Day n of the page sits in row 1 + n/7 (row 0 holds the day names) and column n%7.
  return Celda(1 + int(n / 7), int(n % 7), kFilasDias, 7, AltoBarra()).toAlignedRect();
}

QRect Calendario::ZonaMes(int mes) const {
  if (!enMeses_ || mes < 1 || mes > 12) return {};
  return Celda((mes - 1) / kColumnasMeses, (mes - 1) % kColumnasMeses, kFilasMeses, kColumnasMeses, AltoBarra())
      .toAlignedRect();
}

Calendario::Zona Calendario::ZonaEn(const QPoint& p) const {
  Zona z;
  if (!rect().contains(p)) return z;
  const int b = AltoBarra();
  if (p.y() < b) {
    if (ZonaFlecha(-1).contains(p)) return {Zona::kFlecha, -1, {}};
    if (ZonaFlecha(1).contains(p)) return {Zona::kFlecha, 1, {}};
    return {Zona::kTitulo, 0, {}};
  }
  // Rows are found with the same division Celda uses; the clamps keep a point on the last pixel
  // inside the grid.
  const double alto = enMeses_ ? double(height() - b) / kFilasMeses : double(height() - b) / kFilasDias;
  const int cols = enMeses_ ? kColumnasMeses : 7;
  const int fila = std::clamp(int((p.y() - b) / alto), 0, (enMeses_ ? kFilasMeses : kFilasDias) - 1);
  const int col = std::clamp(int(p.x() * cols / std::max(width(), 1)), 0, cols - 1);
  // Months run three to a row: row 1, column 2 gives month 6.
  if (enMeses_) return {Zona::kMes, fila * kColumnasMeses + col + 1, {}};
  if (fila == 0) return z;  // the day names
  return {Zona::kDia, 0, PrimeroDeLaPagina().addDays((fila - 1) * 7 + col)};
}

void Calendario::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int b = AltoBarra();
  p.fillRect(rect(), kFondo);
  p.fillRect(QRect(0, 0, width(), b), kBarra);

  QFont normal = font();
  QFont negrita = normal;
  negrita.setBold(true);
  const bool activo = isEnabled();
  const QColor texto = activo ? kTexto : kApagado;

  // The bar: an arrow each side, the month and year (the year alone over
  // the months) between.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(activo ? kNaranja : kApagado);
  // The tip lies on the outer side: for -1 it points left, and the base stands on the inner side.
  for (int sentido : {-1, 1}) {
    const QRectF r = ZonaFlecha(sentido);
    const double lado = b * 0.36;
    const QPointF c = r.center();
    QPainterPath flecha;
    flecha.moveTo(c.x() + sentido * lado / 2, c.y());
    flecha.lineTo(c.x() - sentido * lado / 2, c.y() - lado / 2);
    flecha.lineTo(c.x() - sentido * lado / 2, c.y() + lado / 2);
    flecha.closeSubpath();
    p.drawPath(flecha);
  }
  // Antialiasing is only for the arrows; text and cell fills are drawn without it.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setFont(negrita);
  p.setPen(texto);
  const QString titulo =
      enMeses_ ? QString::number(mes_.year())
               : Espanol().standaloneMonthName(mes_.month()) + QStringLiteral("  ") + QString::number(mes_.year());
  p.drawText(ZonaTitulo(), Qt::AlignCenter, titulo);

  if (enMeses_) {
    for (int m = 1; m <= 12; ++m) {
      const QRect r = ZonaMes(m);
      const bool elegido = m == mes_.month();
      if (elegido) p.fillRect(r.adjusted(2, 2, -2, -2), activo ? kNaranja : kApagado);
      p.setFont(elegido ? negrita : normal);
      p.setPen(elegido ? QColor(Qt::black) : texto);
      p.drawText(r, Qt::AlignCenter, Espanol().standaloneMonthName(m, QLocale::ShortFormat));
    }
    return;
  }

  // The day names, one letter each, in orange.
  p.setFont(negrita);
  p.setPen(activo ? kNaranja : kApagado);
  for (int c = 0; c < 7; ++c)
    p.drawText(Celda(0, c, kFilasDias, 7, b), Qt::AlignCenter, Espanol().dayName(c + 1, QLocale::NarrowFormat));

  QFont marcaHoy = negrita;
  marcaHoy.setUnderline(true);
  QDate d = PrimeroDeLaPagina();
  for (int i = 0; i < 42; ++i, d = d.addDays(1)) {
    const QRectF r = Celda(1 + i / 7, i % 7, kFilasDias, 7, b);
    const bool elegido = d == elegida_;
    if (elegido) p.fillRect(r.adjusted(1, 1, -1, -1), activo ? kNaranja : kApagado);
    // Today is underlined whether or not it is also the chosen day.
    p.setFont(d == hoy_ ? marcaHoy : normal);
    if (elegido)
      p.setPen(Qt::black);
    else if (!activo)
      p.setPen(kApagado);
    else
      p.setPen(d.month() == mes_.month() ? kTexto : kAtenuado);
    p.drawText(r, Qt::AlignCenter, QString::number(d.day()));
  }
}

void Calendario::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  apretada_ = ZonaEn(e->position().toPoint());
  e->accept();
}

void Calendario::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
  // What was pressed acts when the finger lifts on it; lifted elsewhere,
  // nothing happens.
  const Zona z = ZonaEn(e->position().toPoint());
  const Zona apretada = apretada_;
  apretada_ = {};
  e->accept();
  // Zones compare type, value and date, so pressing one day and lifting on another does nothing.
  if (z.tipo == Zona::kNada || !(z == apretada)) return;
  switch (z.tipo) {
    case Zona::kFlecha:
      Pasar(z.valor);
      break;
    case Zona::kTitulo:
      enMeses_ = !enMeses_;
      update();
      break;
    case Zona::kMes:
      // A month picked keeps the year on show and returns to the days without changing the chosen
      // day.
      mes_ = QDate(mes_.year(), z.valor, 1);
      enMeses_ = false;
      update();
      break;
    case Zona::kDia:
      Elegir(z.dia);
      break;
    case Zona::kNada:
      break;
  }
}

void Calendario::keyPressEvent(QKeyEvent* e) {
  // Any modifier other than keypad or Shift (Ctrl+arrow, for example) is passed on untouched.
  if (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return QWidget::keyPressEvent(e);
  QDate d;
  switch (e->key()) {
    case Qt::Key_Left:
      d = elegida_.addDays(-1);
      break;
    case Qt::Key_Right:
      d = elegida_.addDays(1);
      break;
    case Qt::Key_Up:
      d = elegida_.addDays(-7);
      break;
    case Qt::Key_Down:
      d = elegida_.addDays(7);
      break;
    case Qt::Key_PageUp:
      // addMonths keeps the day where it can, else takes the month's last: 31 March goes to the
      // last day of February.
      d = elegida_.addMonths(-1);
      break;
    case Qt::Key_PageDown:
      d = elegida_.addMonths(1);
      break;
    case Qt::Key_Home:
      d = QDate(elegida_.year(), elegida_.month(), 1);
      break;
    case Qt::Key_End:
      d = QDate(elegida_.year(), elegida_.month(), elegida_.daysInMonth());
      break;
    case Qt::Key_Escape:
      // Escape only leaves the months; while the days show, it goes on to the parent.
      if (!enMeses_) return QWidget::keyPressEvent(e);
      enMeses_ = false;
      update();
      return;
    default:
      // Digits and the rest go to the window, which decides (the grid's
      // zoom keys); none moves the day unseen.
      return QWidget::keyPressEvent(e);
  }
  e->accept();
  Elegir(d);
}

}  // namespace plataforma
