// The open-ticket board of the main-menu movie: twenty tickets a page.
#pragma once

#include "movies/pelimenu.h"
#include "movies/pelimenu_partes.h"

namespace menu {

// ---------------------------------------------------------------- the board

class AreaTablero : public AreaDeslizable {
 public:
  explicit AreaTablero(peli::PeliMenu* peli) : AreaDeslizable(peli), peli_(peli) {
    textoVacio_ = QStringLiteral("No hay tickets abiertos");
  }
  double s() const { return peli_->Escala(); }
  // As many cards as fit with gaps only between them: n cards need n·card + (n−1)·gap ≤ width,
  // hence (width + gap) / (card + gap); with a gap of 10 and a card of 206, a width of 1000 gives
  // 1010 / 216 = 4 columns, and never fewer than 1.
  int Columnas() const { return std::max(1, (width() + Px(10, s())) / (Px(206, s()) + Px(10, s()))); }
  // The cards share what the gaps leave: (1000 − 3·10) / 4 = 242.
  int AnchoTarjeta() const { return (width() - (Columnas() - 1) * Px(10, s())) / Columnas(); }
  int AltoTarjeta() const { return Px(150, s()); }
  // Index in tickets_ of the page's first ticket: page 2 starts at 40.
  int Desde() const { return peli_->pagina_ * peli::PeliMenu::kPorPagina; }
  // The tickets on this page, from 0 to 20: 45 tickets on page 2 leave 5, and a page past the end
  // leaves 0.
  int Cuantos() const {
    return std::clamp(static_cast<int>(peli_->tickets_.size()) - Desde(), 0, peli::PeliMenu::kPorPagina);
  }
  // Cards fill row by row: with 4 columns, card 5 goes to column 1 of row 1.
  QRect RectTarjeta(int k) const {
    const int c = k % Columnas(), f = k / Columnas();
    return QRect(c * (AnchoTarjeta() + Px(10, s())), f * (AltoTarjeta() + Px(10, s())), AnchoTarjeta(), AltoTarjeta());
  }
  // In the area's own coordinates.
  QRect RectTicket(const QString& id) const {
    // Only the current page is searched, so a ticket on another page gets an empty rectangle; the
    // scroll offset is taken off so the result matches what is seen.
    for (int k = 0; k < Cuantos(); ++k)
      if (peli_->tickets_[Desde() + k].id == id) return RectTarjeta(k).translated(0, -Desplazamiento());
    return {};
  }

 protected:
  // Rows round up and gaps sit only between rows: 5 cards in 4 columns make 2 rows, 2·150 + 10 =
  // 310.
  int LargoContenido() const override {
    const int n = Cuantos();
    if (n == 0) return 0;
    const int filas = (n + Columnas() - 1) / Columnas();
    return filas * AltoTarjeta() + (filas - 1) * Px(10, s());
  }
  void PintarContenido(QPainter& p, const QRect& visible) override {
    // Card rectangles are not shifted by the scroll here, so `visible` is compared in the
    // content's coordinates and cards outside it are skipped.
    for (int k = 0; k < Cuantos(); ++k) {
      const QRect r = RectTarjeta(k);
      if (r.intersects(visible)) Pintar(p, r, peli_->tickets_[Desde() + k]);
    }
  }
  void Tocado(const QPoint& q) override {
    // The first card holding the touch sends "T" plus its number; a touch in a gap sends nothing.
    for (int k = 0; k < Cuantos(); ++k)
      if (RectTarjeta(k).contains(q)) {
        peli_->Enviar(QStringLiteral("T") + peli_->tickets_[Desde() + k].id);
        return;
      }
  }

 private:
  void Pintar(QPainter& p, const QRect& r, const peli::PeliMenu::TicketTablero& t) {
    const double e = s();
    // The half-pixel inset puts the 1-pixel border on pixel centres so it stays sharp.
    const QPainterPath forma = Redondeado(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), Px(8, e));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x26, 0x26, 0x2c));
    g.setColorAt(1, QColor(0x1b, 0x1b, 0x20));
    p.fillPath(forma, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t.sinEmpleado ? QColor(0xe5, 0x48, 0x3a, 160) : QColor(255, 255, 255, 28), 1));
    p.drawPath(forma);
    // A bar of colour on the left: orange, red when a line has no employee.
    p.save();
    // Clipping to the card's shape rounds the bar's corners with the card.
    p.setClipPath(forma);
    p.fillRect(QRectF(r.left(), r.top(), Px(4, e), r.height()), t.sinEmpleado ? color::kSinAsignar : color::kAcento);
    p.restore();

    const double pad = Px(10, e);
    // The extra 3 on the left keeps the text clear of the 4-pixel bar.
    const QRectF in = QRectF(r).adjusted(pad + Px(3, e), pad, -pad, -pad);
    // Number and amount.
    const QFont fNro = Fuente(13 * e, true);
    p.setFont(fNro);
    p.setPen(color::kAcento);
    p.drawText(QRectF(in.left(), in.top(), in.width() / 2, Px(20, e)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("N° ") + t.id);
    p.setFont(Fuente(16 * e, true));
    p.setPen(color::kTexto);
    // The amount's box starts at a third of the width and is right-aligned, so it overlaps the
    // number's half only when the amount is long.
    p.drawText(QRectF(in.left() + in.width() / 3, in.top(), in.width() * 2 / 3, Px(20, e)),
               Qt::AlignRight | Qt::AlignVCenter, Importe(t.precio));
    // The client.
    const int d = Px(34, e);
    const QRectF foto(in.left(), in.top() + Px(26, e), d, d);
    p.drawPixmap(foto.topLeft(), menu::FotoRedonda(peli_->RutaFoto(t.foto), d));
    const QFont fNom = Fuente(14 * e, true);
    p.setFont(fNom);
    const QRectF nom(foto.right() + Px(8, e), foto.top(), in.right() - foto.right() - Px(8, e), d);
    p.drawText(nom, Qt::AlignLeft | Qt::AlignVCenter, Elidir(t.nombre.trimmed(), fNom, nom.width()));
    // The lines.
    const QFont fLin = Fuente(12.5 * e);
    p.setFont(fLin);
    double y = foto.bottom() + Px(6, e);
    const double alto = Px(18, e);
    // How many line rows fit below the photo, at least 1.
    const int caben = std::max(1, static_cast<int>((in.bottom() - y) / alto));
    const int n = static_cast<int>(t.lineas.size());
    // When the lines overflow, one row is kept for the "+ n más" note: 4 rows and 6 lines show 3
    // and "+ 3 más"; a single row shows only the note.
    const int mostrar = n > caben ? caben - 1 : n;
    for (int i = 0; i < mostrar; ++i) {
      const peli::PeliMenu::LineaTicket& l = t.lineas[i];
      const QRectF marca(in.left(), y + alto / 2 - Px(6, e), Px(12, e), Px(12, e));
      if (l.hecha) {
        PintarHecho(p, marca, color::kHecho);
      } else {
        p.setPen(Qt::NoPen);
        p.setBrush(l.sinAsignar ? color::kSinAsignar : QColor(0x70, 0x70, 0x78));
        p.drawEllipse(marca.center(), Px(3.5, e), Px(3.5, e));
      }
      p.setPen(l.sinAsignar ? QColor(0xff, 0x8a, 0x7e) : (l.hecha ? color::kTextoSuave : color::kTexto));
      const QRectF tx(marca.right() + Px(6, e), y, in.right() - marca.right() - Px(6, e), alto);
      p.drawText(tx, Qt::AlignLeft | Qt::AlignVCenter, Elidir(l.descripcion, fLin, tx.width()));
      y += alto;
    }
    if (mostrar < n) {
      p.setPen(color::kTextoSuave);
      p.drawText(QRectF(in.left() + Px(18, e), y, in.width(), alto), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("+ %1 más").arg(n - mostrar));
    }
    // The badge's width is its text plus 12 of padding, set at the bottom right of the card.
    if (t.sinEmpleado) {
      const QFont fb = Fuente(10.5 * e, true);
      const QString txt = QStringLiteral("SIN ASIGNAR");
      const double w = QFontMetricsF(fb).horizontalAdvance(txt) + Px(12, e);
      const QRectF b(in.right() - w, in.bottom() - Px(18, e), w, Px(18, e));
      p.setPen(Qt::NoPen);
      p.setBrush(color::kSinAsignar);
      p.drawRoundedRect(b, b.height() / 2, b.height() / 2);
      p.setFont(fb);
      p.setPen(Qt::white);
      p.drawText(b, Qt::AlignCenter, txt);
    }
  }
  peli::PeliMenu* peli_;
};

}  // namespace menu
