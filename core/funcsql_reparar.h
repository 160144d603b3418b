// The data repair of the settings panel: walk-in numbers put back in order,
// walk-in tickets that carry a whole client turned into client records, and
// master rows left without a name deleted. The screen half
// (funcsql_reparar_pantalla.h) shows the progress window around it.
#pragma once

#include <QtGlobal>
#include <functional>

namespace FuncSql {

// What the repair tells its progress bar: a phase of n steps begins, one
// step is done. Either may be empty.
struct ProgresoReparacion {
  std::function<void(int pasos)> fase;
  std::function<void()> paso;
};

// What the repair did.
struct ResultadoReparacion {
  int turnosRenumerados = 0;   // walk-in appointments given their new number
  int clientesCreados = 0;     // tickets that became a client's
  int ticketsRenumerados = 0;  // walk-in tickets given a new walk-in number
  int registrosBorrados = 0;   // clients, employees, products, services without a name
};

// The repair, in one transaction: any failure leaves the database as it was
// and is thrown on.
//
// 1. Walk-in appointments (core/sinficha.h) get the numbers from the first
//    walk-in number up, one each, in the order of their old numbers (two
//    appointments that shared a number get two). One step per appointment.
// 2. Walk-in tickets, read in the order of their client number, each ticket
//    once however its lines lie: a ticket whose first line met carries a
//    first name (not the walk-in text 560), a surname and a phone becomes the
//    ticket of a new client made from them (FuncSql::CrearClienteRapido); one
//    made from an appointment of a walk-in follows that walk-in's new number
//    while an appointment still carries it; any other gets the next ticket
//    walk-in number, from the first.
//    All lines of a ticket take the same number. One step per line.
// 3. Clients and employees without Nombre, products and services without
//    Descripcion (NULL: an empty text is a name) are deleted.
ResultadoReparacion Reparar(const ProgresoReparacion& progreso = {});

}  // namespace FuncSql
