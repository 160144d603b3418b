// Texts and skin of a window as it loads: labels, check boxes and option
// buttons whose Tag is "!" followed by a number show that text of the active
// language, the window's own Tag "!n" gives its title, and the text boxes
// take the program's colours.
#pragma once

namespace plataforma {
class Forma;
}

namespace FuncControls {

// Each stops at its first error, without a message: an array the window does
// not have ends it there, and so do a missing index inside an array, a tag
// whose rest is not a number, or a number with no text.

// Label1 to Label4, in that order: text, colour &H80FF and the program's font.
void TraducirEtiquetas(plataforma::Forma& forma);
// Check1: text only.
void TraducirChecks(plataforma::Forma& forma);
// Option1, then Option2: text only.
void TraducirOpciones(plataforma::Forma& forma);
// lblTitulo: text from the window's Tag, then placed at 150, 45 twips, as
// wide as the window less 1800, white, in the program's font. A window
// without the label raises an error.
void PonerTitulo(plataforma::Forma& forma);
// Text1 to Text7: white text on &H606060, in the program's font.
void PintarTextos(plataforma::Forma& forma);

}  // namespace FuncControls
