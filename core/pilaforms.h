// The window stack: every window but the keyboard and help overlay is opened
// with MostrarForm and closed with CerrarForm. Only the top window is usable;
// the windows below are disabled, and the one that was active when a new
// window opened is frozen under a picture of itself, over which its
// background movie draws a frame where the new window stands. The stack
// itself is the shared value PilaForms (globales_pantalla.h); this module,
// PilaVentanas, is what keeps it.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "core/globales_pantalla.h"  // PilaForms
#include "platform/forma.h"

namespace PilaVentanas {

// Pushes and shows a window (it is loaded already: the caller got it from
// the window registry). A window already on the stack, or asked for already,
// is left as it is. A window asked for while another is being shown (the
// windows below are photographed meanwhile, which lets events run) opens
// once that one is on the stack, above it.
void MostrarForm(plataforma::Forma& forma);
// True from the moment a window is asked for with MostrarForm until it
// closes: on the stack, being shown, or waiting to open after the window
// being shown.
bool Pedida(const plataforma::Forma& forma);
// Closes the window when it is the top of the stack, and unloads it. The
// window below takes the focus back on the control it had when this one
// opened (unless it put the focus somewhere itself as it was enabled), a box
// with its text, caret and selection as they were then
// (CajasTexto::DevolverFoco).
void CerrarForm(plataforma::Forma& forma);

// Tells one stacked window that a window opened above it (size and position
// of the new window in pixels, its name) and freezes it when it is the
// active one.
void AvisarVentanaNueva(plataforma::Forma& forma, double alto, double ancho, double izquierda, double arriba,
                        const QString& nombre);
// Tells one stacked window that the window of that name above it closed.
void AvisarVentanaCerrada(plataforma::Forma& forma, const QString& nombre);

// Takes a picture, kept in memory only (it can show client data): alcance 1
// the active window, 2 the whole screen, and lets pending events run after
// it unless told not to (the keyboard overlay lets them run once it shows).
// Throws when it cannot be taken.
QPixmap Fotografiar(int alcance, bool dejarCorrer = true);

// What starts the normal shutdown when a window cannot be frozen (the
// shutdown installs it; until then nothing happens after the message).
void FijarCierre(std::function<void()> cierre);

// Gives a window that can be covered its frozen-picture holder picFondo
// (hidden) with the background movie SFondo inside it.
void CrearFondo(plataforma::Forma& forma);

// The window on top of the stack, null when the stack is empty.
plataforma::Forma* VentanaActiva();

}  // namespace PilaVentanas
