// The small things every window does to its boxes and panels: colours given
// as the program writes them (blue-green-red numbers), and which keys type.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

class QKeyEvent;
class QWidget;

namespace plataforma {

// The boxes' background with and without the focus.
inline constexpr std::uint32_t kCajaConFoco = 0x40F0;
inline constexpr std::uint32_t kCajaSinFoco = 0x606060;

// A box's background, in every state (enabled, inactive, disabled); with it
// the letters LetraSegunFondo set for that background, if any.
void PintarFondo(QWidget* w, std::uint32_t bgr);
// A box whose letters follow its background: each time PintarFondo paints
// one of the listed backgrounds, the box takes the letters set for it (and a
// hint as LetraCaja gives it), so letters chosen to read on one background (a
// design's own) are not left on another (the focus colours) where they
// hardly show. A background not on the list leaves the letters as they are.
// The box's present background gives its letters at once.
void LetraSegunFondo(QWidget* caja, std::initializer_list<std::pair<std::uint32_t, QColor>> letras);
// The letters LetraSegunFondo set for the box's present background; the
// letters it has when it set none.
QColor LetraDelFondo(const QWidget* caja);
// A box's letters in one state of a palette, the palette of `caja`: the text
// typed (a password's dots too), and the hint it shows while it is empty in
// the same colour a little softer. A password box's hint is the dots that say
// a password is kept, read as its letters are: it takes their colour. A hint
// left in the palette's own colour would be dark on the program's dark boxes.
void LetraCaja(QPalette& p, QPalette::ColorGroup g, const QColor& c, const QWidget* caja);
// A box's letters (and hint, as LetraCaja gives them), in every state.
void PintarLetraCaja(QWidget* w, const QColor& c);
// Both at once, for a box being made.
void PintarCaja(QWidget* w, const QColor& letra, std::uint32_t fondo);
// A label's or panel's letters, in every state.
void PintarLetra(QWidget* w, const QColor& c);
// A box that shows a value it cannot read (a count that is no count) is
// marked so by its window, which draws it in colours of its own that say
// so; whoever looks at the box asks NoLee. Such a value is read as any value
// is, with the focus too: it is what the desk has to find and mend.
void MarcarNoLee(QWidget* caja, bool noLee);
bool NoLee(const QWidget* caja);
// A panel painted black behind its controls.
void FondoNegro(QWidget* w);
// A control's letters in bold, at `puntos` points (0: the size it has).
void Negrita(QWidget* w, double puntos = 0);
// A box made at least as tall as its letters need (the designs were drawn
// for a smaller font).
void AltoParaLaLetra(QWidget* caja);
// The boxes' focus colours (kCajaConFoco while it has the focus,
// kCajaSinFoco once it is left); `alSalir` learns each time it is left (the
// program keeps it as the box the on-screen keyboard types into).
void ColoresDeFoco(QWidget* caja, std::function<void(QWidget*)> alSalir = {});

// A key that types in a box: one that writes a character, and Backspace,
// Enter and Escape; not Tab, the arrows or the function keys.
bool EsTeclaDeCaracter(const QKeyEvent* k);
// The key as the boxes' key filters take it: 13 for Enter, 8 for Backspace,
// 27 for Escape, the character's code for one that types, 0 for any other.
int CodigoTecla(const QKeyEvent* k);

}  // namespace plataforma
