// The ticket on screen as the other modules read and write it: line n,
// column k of the window's line matrix (the columns of functicket.h, kEmp to
// kTotalComis), the header, the payments and the cash block. Writing a box
// runs its column's rule, as typing into it would (the item lookup, the line
// rule, the totals); set CargandoTicket(0) on the window first to write a
// stored line without lookups or pickers.
//
//   VistaTicket v = VistaTicket::Ventana();
//   const int n = v.NuevaLinea();
//   v.Escribir(n, FuncTicket::kEmp, nick);
//   v.Escribir(n, FuncTicket::kDescrip, descripcion);  // fills the rest
#pragma once

#include <QString>
#include <vector>

#include "sales/functicket.h"

class frmTicket;
class QLineEdit;

class VistaTicket {
 public:
  explicit VistaTicket(frmTicket& f) : f_(f) {}
  // The window, loaded when it was not.
  static VistaTicket Ventana();
  static bool Cargada();
  frmTicket& Forma() const { return f_; }

  // ---- lines
  int Lineas() const;
  QLineEdit* Caja(int linea, int columna) const;
  QString Texto(int linea, int columna) const;
  void Escribir(int linea, int columna, const QString& texto) const;
  FuncTicket::LineaTicket Linea(int linea) const;
  std::vector<FuncTicket::LineaTicket> TodasLasLineas() const;
  // A new empty last line (the count and its label follow); gives its number.
  int NuevaLinea() const;
  // Writes a whole line in the order a new line fills: professional, start,
  // item id, end, description, type, price, quantities, discount, then the
  // two parts as given.
  void EscribirLinea(int linea, const FuncTicket::LineaTicket& l) const;
  // Removes the last line (nothing without lines); the totals follow.
  void QuitarUltimaLinea() const;
  // Removes every line and shrinks the lines' frame to its design height
  // (the loader's start).
  void QuitarLineas() const;
  // A stored ticket into the window, as the loader shows it: every line
  // removed, the header, then its lines written with CargandoTicket(0) held
  // at 1 (no lookup, no picker; the stored parts are what stays), the window
  // drawn once at the end.
  void Cargar(const FuncTicket::Ticket& t) const;

  // ---- header, as the store keeps it: number, status name, date (kept on
  // the window, its label dd/mm/yyyy), opening time, elapsed time, client,
  // wardrobe, photos, payment 1's type.
  // The status code is read from the status name (FuncTicket::NroStatus).
  FuncTicket::CabeceraTicket Cabecera() const;
  void PonerCabecera(const FuncTicket::CabeceraTicket& c) const;
  // The info bar: balance, alerts and comments lines.
  void PonerInfo(const QString& saldo, const QString& alertas, const QString& comentarios) const;

  // ---- payments and the cash block (cents)
  QString FormaPago1() const;
  QString FormaPago2() const;
  qint64 Importe1() const;
  qint64 Importe2() const;
  bool Mixto() const;
  void PonerPago(int pago, const QString& forma, const QString& importe) const;
  void PonerMixto(bool mixto) const;
  qint64 Total() const;
  qint64 Pagado() const;

 private:
  frmTicket& f_;
};
