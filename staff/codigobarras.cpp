/*
 * Turns a caption into Code 39 bars with Zint, then either paints them with a QPainter or writes
 * them as an SVG string. Code39 strips a surrounding pair of asterisks, encodes the rest as
 * Latin-1 and copies Zint's vector rectangles out before the symbol is freed. Pintar and Svg each
 * call it afresh and only rescale or shift those rectangles, so both outputs show the same bars.
 */
#include "staff/codigobarras.h"

#include <zint.h>

#include <QPainter>
#include <memory>

namespace CodigoBarras {

Simbolo Code39(const QString& leyenda) {
  QString codigo = leyenda;
  // Only a pair at both ends is removed: "*AB*" encodes "AB", while "*AB" is passed to Zint as it
  // stands.
  if (codigo.size() >= 2 && codigo.startsWith(QChar('*')) && codigo.endsWith(QChar('*')))
    codigo = codigo.mid(1, codigo.size() - 2);
  Simbolo s;
  if (codigo.isEmpty()) return s;
  const QByteArray datos = codigo.toLatin1();
  // The deleter frees the Zint symbol on every return below, the failure returns included.
  std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> z(ZBarcode_Create(), &ZBarcode_Delete);
  if (!z) return s;
  z->symbology = BARCODE_CODE39;
  // No readable text, margin or border from Zint, so the rectangles hold the bars alone; Svg adds
  // its own quiet zone and letters.
  z->show_hrt = 0;
  z->whitespace_width = 0;
  z->border_width = 0;
  // A result at or above ZINT_ERROR leaves the symbol with no bars, so Valido is false.
  if (ZBarcode_Encode(z.get(), reinterpret_cast<const unsigned char*>(datos.constData()),
                      static_cast<int>(datos.size())) >= ZINT_ERROR)
    return s;
  // The second argument is the rotation angle: the symbol is laid out unrotated as a chain of
  // rectangles.
  if (ZBarcode_Buffer_Vector(z.get(), 0) >= ZINT_ERROR || !z->vector) return s;
  s.ancho = z->vector->width;
  s.alto = z->vector->height;
  for (const zint_vector_rect* r = z->vector->rectangles; r; r = r->next)
    s.barras.emplace_back(r->x, r->y, r->width, r->height);
  return s;
}

bool Pintar(QPainter& p, const QRectF& destino, const QString& leyenda) {
  const Simbolo s = Code39(leyenda);
  if (!s.Valido() || s.ancho <= 0 || s.alto <= 0) return false;
  // Separate horizontal and vertical factors stretch the bars over the whole rectangle; a symbol
  // 100 wide drawn into a rectangle 300 wide makes each unit 3 wide.
  const double ex = destino.width() / s.ancho, ey = destino.height() / s.alto;
  for (const QRectF& b : s.barras)
    p.fillRect(QRectF(destino.left() + b.x() * ex, destino.top() + b.y() * ey, b.width() * ex, b.height() * ey),
               Qt::black);
  return true;
}

QString Svg(const QString& leyenda, double modulo) {
  const Simbolo s = Code39(leyenda);
  if (!s.Valido() || s.ancho <= 0) return {};
  // In modules: ten of quiet zone on each side, bars 24 high, the code's
  // letters 9 high under them.
  constexpr double kMargen = 10, kAltoBarras = 24, kAltoLetra = 9;
  // The symbol's own height is ignored: 24 plus 9 plus 2 gives 35 modules, and a symbol 130 wide
  // gives a viewBox of 150 by 35, shown at 225 by 52.5 pixels when modulo is 1.5.
  const double ancho = s.ancho + 2 * kMargen, alto = kAltoBarras + kAltoLetra + 2;
  const auto n = [](double v) { return QString::number(v, 'g', 6); };
  QString codigo = leyenda;
  if (codigo.size() >= 2 && codigo.startsWith(QChar('*')) && codigo.endsWith(QChar('*')))
    codigo = codigo.mid(1, codigo.size() - 2);
  // Escaped because the caption is placed inside the title and text elements.
  codigo = codigo.toHtmlEscaped();
  QString barras;
  for (const QRectF& b : s.barras)
    barras += QStringLiteral("M%1 0h%2v%3h-%2z").arg(n(b.x() + kMargen), n(b.width()), n(kAltoBarras));
  return QStringLiteral(
             "<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %3 %4'>"
             "<title>%5</title><rect width='%3' height='%4' fill='#fff'/><path d='%6' fill='#000'/>"
             "<text x='%7' y='%8' font-family='Arial' font-size='%9' text-anchor='middle'>%5</text></svg>")
      .arg(n(ancho * modulo), n(alto * modulo), n(ancho), n(alto), codigo, barras, n(ancho / 2),
           n(kAltoBarras + kAltoLetra), n(kAltoLetra));
}

}  // namespace CodigoBarras
