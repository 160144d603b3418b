// A text longer than its box: shortened at its end with "…" while the box is
// only looked at, the text itself kept whole (what the window reads back, what
// it exports and prints); a box that takes the focus shows it whole, to be
// read and edited from its start.
#pragma once

#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QWidget;

namespace plataforma {

// The label or box draws its text shortened with "…" whenever it does not
// fit; a label keeps the whole text as its tip. Asked again, nothing changes.
void RecortarAlFinal(QLabel* l);
void RecortarAlFinal(QLineEdit* t);
// Whether the control draws its text shortened when it does not fit.
bool Recorta(const QWidget* w);

// The room a label or box has for its text, in its own pixels.
int AnchoParaTexto(const QLabel* l);
int AnchoParaTexto(const QLineEdit* t);

}  // namespace plataforma
