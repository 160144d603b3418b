// The grid's day as values: one card per appointment of the day drawn on
// the layout's sheet, with its shadow and colours, and the two side lists of
// binned and parked appointments (renumbered as they are read). Nothing here
// draws; the grid window draws from it (functablaturnos_pantalla.h).
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "appointments/armargrilla.h"
#include "appointments/bandas.h"

namespace FuncTablaTurnos {

using FuncTurnera::Rectangulo;

// Colours as the window designs keep them, &H00BBGGRR&; a value with the
// high bit set (&H800000nn) is the system's colour number nn.
inline constexpr quint32 kColorCaraBoton = 0x8000000F;
inline constexpr quint32 kColorTextoBoton = 0x80000012;
inline constexpr quint32 kColorTextoResaltado = 0x8000000E;
inline constexpr quint32 kColorTextoVentana = 0x80000008;
inline constexpr quint32 kColorSombra = 0x404040;
inline constexpr quint32 kColorRojo = 0x0000FF;
// The colour a value stands for: itself, or the system colour as the front
// desk's system showed it.
quint32 ColorReal(quint32 color);
// A colour kept as text in tblTurnos.color ("-2147483633"); the button face
// when the text is not a number.
quint32 ColorDeTexto(const QString& texto);

// How an appointment in a state is drawn; dibuja false: no card (the bin and
// saved states live in the side lists, an unknown state is not drawn).
struct ColoresLugar {
  bool dibuja = false;
  quint32 fondo = kColorCaraBoton;
  quint32 texto = kColorTextoVentana;
  quint32 sombra = kColorSombra;
};
ColoresLugar ColoresDe(int lugar);

// One card of the day: its appointment, where it is and how it looks.
struct Tarjeta {
  qint64 id = 0;
  int columna = 0;
  double fila = 0;  // slots from PosYInicial
  int largo = 0;    // slots (as stored; a card is drawn at least one slot long)
  int lugar = 1;
  QString nombre, apellido, servicio;
  QString idEmp;
  ColoresLugar colores;
  Rectangulo rect;    // the card
  Rectangulo sombra;  // its shadow, 50 twips lower and further right
  // The appointment number as the selection keeps it.
  QString Tag() const { return QString::number(id); }
  // First name, surname, a line break, the service.
  QString Caption() const;
};

// Where the card of an appointment goes: at the top of its first slot, 10
// twips right of its column's line, 50 twips narrower than the column and 60
// shorter than its slots; the shadow the same size 50 twips lower and further
// right. A length below one slot is drawn one slot long (a stored length of 0
// would give a card of no height).
void ColocarTarjeta(const FuncTurnera::GeometriaGrilla& g, double fila, double columna, int largo, Rectangulo& tarjeta,
                    Rectangulo& sombra);

// The day's cards, in booking order (a later card lies over an earlier one):
// every appointment of the day that starts inside the agenda, of an employee
// with a column (matched by nick), in a state that is drawn. Empty when the
// layout has no rows.
std::vector<Tarjeta> TarjetasDelDia(const FuncTurnera::GeometriaGrilla& g, const QDate& dia);

// The hour label after the given one: its time plus Intervalo minutes,
// "hh:mm" (past midnight it wraps round).
QString SumarIntervalo(const QString& hora);

// A side list: the appointments in one state (2 bin, 3 saved), numbered 1..n
// in their order (newest last, n at the top of the list), how many there are
// and the newest ten, newest first.
inline constexpr int kElementosLista = 10;
struct ElementoLista {
  qint64 id = 0;
  QString nombre;
  quint32 color = kColorCaraBoton;
};
struct ListaLateral {
  int cantidad = 0;
  std::vector<ElementoLista> elementos;
};
// Renumbers the list's positions in one transaction, writing only the rows
// whose position changes (the feed is then out of date), and reads it.
ListaLateral LeerListaLateral(int lugar);

}  // namespace FuncTablaTurnos
