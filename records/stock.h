// The product stock's data: a product looked up by its id exactly as stored,
// and a movement of its stock, in or out, written as one addition to what is
// stored (so two desks booking the same product at once both count). There
// is no movement log; stock may go below zero.
#pragma once

#include <QString>

#include "platform/bd.h"

// The stock window's connection.
inline bd::Bd BdStock("BdStock");

namespace Stock {

struct Producto {
  bool existe = false;
  QString descripcion;
  qint64 cantidad = 0;  // cantactual; an empty one counts as 0
  // Another product's id begins with this one ("1" begins "12"): the id may
  // be the beginning of a code still being typed.
  bool empiezaOtro = false;
};

// The product of that id; an empty id is none.
Producto Buscar(const QString& id);

// Adds `cantidad` (negative for out) to the product's stock and returns the
// stored result; false when no product has that id (nothing written).
bool Mover(const QString& id, qint64 cantidad, qint64* queda = nullptr);

}  // namespace Stock
