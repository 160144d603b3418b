/*
 * Paints a fixed panel of advice: a title with an accent bar under it, then the tips from Consejos
 * as numbered cards in a two-column grid that fills the rest of the height. Everything is sized by
 * one factor taken from the widget's width, so the panel keeps its proportions at any width. The
 * widget lets the pointer through and sends nothing.
 */
#include "movies/pelirecomend.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "movies/menupiezas.h"

PeliRecomend::PeliRecomend(QWidget* padre) : Pelicula(padre) {
  setObjectName(QStringLiteral("PeliRecomend"));
  // Presses and moves fall through to whatever lies under the panel, so nothing here needs mouse
  // handlers.
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

// The list is a function-local static, built on the first call; the returned reference stays valid
// for the whole run.
const QStringList& PeliRecomend::Consejos() {
  static const QStringList c = {
      QStringLiteral("Cada persona entra con su propia contraseña: así el registro de actividad muestra quién hizo "
                     "cada cosa."),
      QStringLiteral("Abra el ticket cuando llega el cliente y cargue cada servicio a nombre de quien lo realiza."),
      QStringLiteral("Un ticket marcado «Sin asignar» tiene una línea sin profesional: complétela antes de cobrar."),
      QStringLiteral("Cinco minutos después de su hora, un turno que sigue reservado pasa a ausente: genere el ticket "
                     "del turno cuando llega el cliente."),
      QStringLiteral("La búsqueda de arriba encuentra tickets por cliente, turnos por profesional y empleados por su "
                     "apodo."),
      QStringLiteral("Al terminar el día cierre el programa con «Salir»: así se hace la copia de seguridad de los "
                     "datos."),
  };
  return c;
}

void PeliRecomend::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // The panel is drawn for a width of 744 and scaled from it, with a floor of one half: a width of
  // 1116 gives 1.5, 372 gives 0.5, and 300 is also held at 0.5.
  const double s = std::max(0.5, width() / 744.0);
  p.fillRect(rect(), Qt::black);
  const QRectF marco = QRectF(rect()).adjusted(12 * s, 10 * s, -12 * s, -4 * s);
  p.setFont(menu::Fuente(24 * s, true));
  p.setPen(menu::color::kTexto);
  p.drawText(QRectF(marco.left() + 6 * s, marco.top(), marco.width(), 40 * s), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Recomendaciones para el mostrador"));
  p.setPen(Qt::NoPen);
  p.setBrush(menu::color::kAcento);
  p.drawRoundedRect(QRectF(marco.left() + 6 * s, marco.top() + 42 * s, 56 * s, 4 * s), 2 * s, 2 * s);

  const QStringList& c = Consejos();
  const int columnas = 2;
  // Rows are rounded up, so an odd tip gets a row of its own: 6 tips in 2 columns give 3 rows, 7
  // would give 4.
  const int filas = static_cast<int>((c.size() + columnas - 1) / columnas);
  const double top = marco.top() + 58 * s;
  const double gap = 10 * s;
  const double w = (marco.width() - gap) / columnas;
  // The height left under the title, less one gap between each pair of rows, is shared evenly
  // among the rows.
  const double h = (marco.bottom() - top - (filas - 1) * gap) / filas;
  for (int i = 0; i < c.size(); ++i) {
    // Tips fill the grid row by row: index i goes to column i % 2 and row i / 2, so the third tip
    // (i = 2) opens the second row on the left.
    const QRectF r(marco.left() + (i % columnas) * (w + gap), top + (i / columnas) * (h + gap), w, h);
    QPainterPath forma;
    // The path is drawn half a pixel inside the card so its 1-pixel border stays within r.
    forma.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 10 * s, 10 * s);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x22, 0x22, 0x28));
    g.setColorAt(1, QColor(0x16, 0x16, 0x1a));
    p.fillPath(forma, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(menu::color::kBorde, 1));
    p.drawPath(forma);
    const QRectF num(r.left() + 12 * s, r.top() + 12 * s, 30 * s, 30 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(menu::color::kAcento);
    p.drawEllipse(num);
    p.setFont(menu::Fuente(15 * s, true));
    p.setPen(Qt::black);
    // Numbers shown start at 1, not at the list index.
    p.drawText(num, Qt::AlignCenter, QString::number(i + 1));
    p.setFont(menu::Fuente(13.5 * s));
    p.setPen(menu::color::kTexto);
    // The text starts 12 past the number badge, keeps 12 from the card's right edge, wraps, and is
    // centred vertically in the card.
    p.drawText(QRectF(num.right() + 12 * s, r.top() + 10 * s, r.right() - num.right() - 24 * s, r.height() - 20 * s),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, c.at(i));
  }
}
