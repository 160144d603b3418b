#include "appointments/noshows_pantalla.h"

#include "appointments/globales.h"
#include "appointments/noshows.h"
#include "core/globales_pantalla.h"
#include "platform/pelicula.h"

namespace FuncTurnera {

namespace {

GanchosGrilla& Ganchos() {
  static GanchosGrilla g;
  return g;
}

void Llamar(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

void FijarGanchosGrilla(GanchosGrilla ganchos) { Ganchos() = std::move(ganchos); }

void CheqNoShows() {
  MarcarNoShows();
  if (ListaTurnosAlDia == 0) {
    ActListaTurnos(QString());
    Llamar(Ganchos().feedRehecho);
    ListaTurnosAlDia = 1;
  } else {
    Llamar(Ganchos().feedAlDia);
  }
}

void ActListaTurnos(const QString& filtro) {
  const ListaTurnos l = LeerListaTurnos(filtro);
  if (!filtro.isEmpty()) ListaTurnosAlDia = 1;
  if (plataforma::Pelicula* peli = PeliMenu) {
    peli->SetVariable(QStringLiteral("canttur"), QString::number(l.cantidad));
    if (l.cantidad > 0) {
      peli->SetVariable(QStringLiteral("Tid"), l.ids);
      peli->SetVariable(QStringLiteral("Tnombre"), l.nombres);
      peli->SetVariable(QStringLiteral("Tfecha"), l.fechas);
      peli->SetVariable(QStringLiteral("Thora"), l.horas);
      peli->SetVariable(QStringLiteral("Trest"), l.servicios);
      peli->SetVariable(QStringLiteral("Trecurso"), l.empleados);
    }
    peli->TPlay(QStringLiteral("_root.fifu3"));
  }
  Llamar(Ganchos().redibujarDia);
}

}  // namespace FuncTurnera
