// The appointment lists and the grid's bin, as the engine keeps them: the
// pages of the list window (the bin: cancelled, no-show and binned
// appointments, newest first; the active ones: every appointment not
// cancelled, oldest first), the time left until an appointment, deleting and
// cancelling the ticked rows, and sending one appointment to the bin.
//
// A page is read by itself: the rows of the list from a given one on, 36 and
// one more to know whether another page follows, through the state index in
// the list's order. However long the history, a page costs the same.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>
#include <vector>

#include "platform/bd.h"

namespace FuncTurnera {

enum class ModoLista {
  Papelera,  // lugar 2 or 4: fecha, posY newest first, then nombre
  Activos,   // lugar other than 4: fecha, posY oldest first, then nombre
};

inline constexpr int kFilasPagina = 36;

struct FilaLista {
  qint64 id = 0;
  QString nombre;
  QDate fecha;
  QString fechaGuardada;  // as stored (a date that does not read as one is shown so)
  int posY = 0;
  QString posX;
  int lugar = 0;
  // The date and the start time as the list shows them ("dd/mm/yyyy",
  // "HH:mm:ss"); an appointment in the bin or the saved list keeps its place
  // in that list in posY, not a time: "--:--:--".
  QString TextoFecha() const;
  QString TextoHora() const;
  // Where a row stands in the list's order (a page starts at one).
  struct Clave {
    bd::Valor fecha, posY, nombre;
    qint64 id = 0;
  };
};

// A page: up to 36 rows from the one given on (the start of the list when
// none), and whether more follow.
struct PaginaLista {
  std::vector<FilaLista> filas;
  bool hayMas = false;
  // Where the next page starts (valid when hayMas).
  FilaLista::Clave siguiente;
};
PaginaLista LeerPaginaLista(ModoLista modo, const FilaLista::Clave* desde = nullptr);

// The time left until an appointment, as the list shows it: the days from
// today to its date, " D ", and the time of day of the difference between its
// start and now ("3 D 00:00:00" three days ahead at this time of day; a past
// appointment gives 0 or fewer days). Without a start time (bin and saved
// list): days, " D --:--:--".
QString TiempoRestante(const QDate& fecha, const QTime& hora, const QDateTime& ahora);
QString TiempoRestante(const FilaLista& f, const QDateTime& ahora);

// Row colours of the list, alternating over the whole list from its first row
// (indice 0): &H00F00000 and &H00400000.
quint32 ColorFilaLista(qint64 indice);

// Deletes for good, respectively cancels (lugar 4), the appointments of
// those numbers, all of them or none; the feed is then out of date. Neither
// marks the rows changed for the web mirror. alAvanzar runs after each row
// (inside the transaction: it must not let events run).
void BorrarTurnos(const std::vector<qint64>& ids, const std::function<void()>& alAvanzar = {});
void AnularTurnos(const std::vector<qint64>& ids, const std::function<void()>& alAvanzar = {});

// Sends one appointment to the grid's bin: lugar 2, cambio 3 and the bin
// position given, all in one statement; the feed is then out of date.
void PasarAPapelera(qint64 id, int posicion);

}  // namespace FuncTurnera
