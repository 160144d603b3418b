// The queue window: for one employee, every line of an open ticket assigned
// to them, in ticket order, with the time each line takes and the running
// total of the work still to do, so the desk can tell a waiting client how
// long the wait is. The toolbar closes it (the main screen's board is sent
// again), marks the selected line done or not done (so does a double click),
// or opens the selected line's ticket in its place. Opened from the main
// screen's employee strip; an employee with nothing open gets frame 40
// instead.
#pragma once

#include <QFrame>
#include <vector>

#include "core/botonera.h"
#include "platform/forma.h"
#include "platform/grilla.h"
#include "sales/espera.h"

class frmEspera : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kAceptar[] = "0";
    static constexpr char kMarcar[] = "1";
    // The button captioned "Guardar": opens the saved ticket of the line
    // chosen.
    static constexpr char kAbrirTicket[] = "2";
  };

  frmEspera();
  void Cargar() override;

  plataforma::Grilla* MSFlexGrid1 = nullptr;
  plataforma::Arreglo<QFrame>& Line1 = Controles<QFrame>(QStringLiteral("Line1"));

  // Fills the queue of the nick. refrescar false: shows the window and keeps
  // the nick; true: refills it in place. No open line: frame 40, the grid
  // untouched and the window not shown.
  static void AbrirEsp(const QString& nick, bool refrescar);

  // The toolbar: "0" close, "1" mark the selected line, "2" its ticket.
  void Responder(const QString& comando);
  Botonera::Diseno Diseno() const;
  // Marks the selected line done, or not done when it was, then refills.
  void Marcar();

  const QString& Nick() const { return nick_; }
  // The line of each grid row (row 1 is element 0).
  const std::vector<FuncTicket::LineaEspera>& Lineas() const { return lineas_; }

  // A list grid of the sales windows at x, y (twips), one header row, no
  // fixed column, whole rows selected, the columns' widths (twips, left
  // aligned, empty headers; the last one stretches), framed left, right and
  // below by orange lines.
  static plataforma::Grilla* CrearGrilla(plataforma::Forma& f, plataforma::Arreglo<QFrame>& lineas, double x, double y,
                                         double w, double h, const std::vector<double>& anchos);

 private:
  void Llenar(std::vector<FuncTicket::LineaEspera> lineas);
  const FuncTicket::LineaEspera* Seleccionada() const;

  QString nick_;
  std::vector<FuncTicket::LineaEspera> lineas_;
};
