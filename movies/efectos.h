// Soft effects shared by the movies: glows, halos and text shadows are a shape
// drawn into its own picture, blurred, tinted and laid behind the shape.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace peli {

// Blurs the picture in place (premultiplied ARGB): three box passes of half the
// radius in each direction, a soft spread that fades out at about the radius.
void Desenfocar(QImage& imagen, int radio);

// Picture of the shape's outline spread by `radio` pixels, filled with `color`
// and blurred; `fuerza` multiplies its opacity (clamped) like a glow's strength.
// `origen` receives where the picture's top-left lies in the shape's coordinates.
// A glow is made once per shape, colour, radius and strength and kept: the same
// shape anywhere else (a window's frame, a button of the same size) takes it.
QImage Resplandor(const QPainterPath& forma, const QColor& color, int radio, double fuerza, QPointF* origen);
// The same, made afresh and not kept.
QImage ResplandorSinCache(const QPainterPath& forma, const QColor& color, int radio, double fuerza, QPointF* origen);
// The glow of a rectangle with rounded corners (`esquina` their radius), the
// same picture Resplandor gives for its outline, made from the glow of a
// rectangle as small as the corners allow: a window's frame costs no more
// than a button's.
QImage ResplandorRectangulo(const QRectF& rect, double esquina, const QColor& color, int radio, double fuerza,
                            QPointF* origen);
// Forgets the glows kept.
void OlvidarResplandores();

// Draws the glow of the shape behind whatever is painted next.
void PintarResplandor(QPainter& p, const QPainterPath& forma, const QColor& color, int radio, double fuerza);

}  // namespace peli
