// The recommendations panel shown once after the first login of a run: a
// static movie of short advice for working at the front desk. It sends no
// command; its window closes it with a button of its own.
#pragma once

#include <QStringList>

#include "platform/pelicula.h"

class PeliRecomend : public plataforma::Pelicula {
  Q_OBJECT
 public:
  explicit PeliRecomend(QWidget* padre = nullptr);
  // The recommendations shown, in order.
  static const QStringList& Consejos();

 protected:
  void paintEvent(QPaintEvent* e) override;
};
