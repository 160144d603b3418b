// The background of a window that can be covered. It lies over the window's
// frozen picture and is transparent except for the frames it draws: "nuevaw"
// ("h,w,dx,dy,name") and TPlay "_root.fifu5" draw a dark rounded frame with a
// white halo where a window opened above; "sacaw" and "_root.fifu6" remove the
// frame of that window.
#pragma once

#include <vector>

#include "movies/marcosventanas.h"
#include "platform/pelicula.h"

class PeliFondo : public plataforma::Pelicula {
  Q_OBJECT
 public:
  explicit PeliFondo(QWidget* padre = nullptr);
  // The frames drawn now, oldest first (the last one lies on top).
  const std::vector<peli::MarcosVentanas::Marco>& Marcos() const { return marcos_.Marcos(); }

 protected:
  void Reproducir(const QString& destino) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  peli::MarcosVentanas marcos_;
};
