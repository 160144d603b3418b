// A text longer than its box: shortened at its end with "…" while the box is
// only looked at, the text itself kept whole (what the window reads back, what
// it exports and prints). To read the rest the desk touches the box: with the
// focus it draws its text whole, as any box does, to be read and edited. A
// label takes no focus: the pointer resting on it (where the finger lifted)
// shows its whole text in a tip, as it does over a shortened box.
#pragma once

#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QWidget;

namespace plataforma {

// The label, or the box while it has not the focus, draws its text shortened
// with "…" whenever it does not fit, and shows it whole in its tip then.
// Asked again, nothing changes.
void RecortarAlFinal(QLabel* l);
void RecortarAlFinal(QLineEdit* t);
// Whether the control draws its text shortened when it does not fit.
bool Recorta(const QWidget* w);

// The room a label or box has for its text, in its own pixels.
int AnchoParaTexto(const QLabel* l);
int AnchoParaTexto(const QLineEdit* t);

// The widest line a wrapped label draws its text in, in its own pixels: more
// than its room when a word is longer than a whole line (a folder path),
// which runs past the label's edge.
int LineaMasAncha(const QLabel* l);
// The text with a break allowed between any two letters of each piece that
// cannot be broken and is wider than `ancho` pixels in `letra`: wrapped, a
// long folder path goes on to the next line instead of past the edge.
QString PartirLargas(const QString& texto, const QFont& letra, int ancho);

}  // namespace plataforma
