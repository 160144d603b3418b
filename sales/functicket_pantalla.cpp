#include "sales/functicket_pantalla.h"

#include <algorithm>

#include "core/globales_pantalla.h"
#include "platform/pelicula.h"
#include "sales/tablero.h"

namespace FuncTicket {

namespace {
// The movie draws the board twenty tickets at a time.
constexpr int kPorPagina = 20;
}  // namespace

void ActListaTickets(const QString& filtro) {
  const Tablero t = LeerTablero(filtro);
  if (plataforma::Pelicula* peli = PeliMenu) {
    peli->SetVariable(QStringLiteral("canttkT"), QString::number(t.cantidad));
    peli->SetVariable(QStringLiteral("canttk"), QString::number(std::min(t.cantidad, kPorPagina)));
    if (t.cantidad > 0) {
      peli->SetVariable(QStringLiteral("id"), t.ids);
      peli->SetVariable(QStringLiteral("servicios"), t.servicios);
      peli->SetVariable(QStringLiteral("nombre"), t.nombres);
      peli->SetVariable(QStringLiteral("precios"), t.precios);
      peli->SetVariable(QStringLiteral("foto"), t.fotos);
      peli->SetVariable(QStringLiteral("tckcolor"), t.colores);
    }
    peli->TPlay(QStringLiteral("_root.fifu2"));
  }
  ActListaEmp(QString());
}

void ActListaEmp(const QString& filtro) {
  // No one (a search that matches nobody, the last employee deleted) is
  // shown as no one, not as the strip shown before.
  const TiraEmpleados t = LeerTiraEmpleados(filtro);
  plataforma::Pelicula* peli = PeliMenu;
  if (!peli) return;
  peli->SetVariable(QStringLiteral("Eids"), t.nicks);
  peli->SetVariable(QStringLiteral("efoto"), t.fotos);
  peli->SetVariable(QStringLiteral("Ecanservs"), t.pendientes);
  peli->TPlay(QStringLiteral("_root.fifu12"));
}

void ProcVacio() {}

}  // namespace FuncTicket
