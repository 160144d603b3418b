#include "appointments/papelera_pantalla.h"

#include "appointments/papelera.h"
#include "appointments/tfrmpapelim.h"
#include "appointments/tfrmtablaturnos.h"
#include "core/funcserver.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace FuncTurnera {

void CargarPapelera() { plataforma::Ventana<TfrmPapElim>().Llenar(ModoLista::Papelera); }

void CargarTurnosActivos() { plataforma::Ventana<TfrmPapElim>().Llenar(ModoLista::Activos); }

void AbrirPapelera(int modo) {
  if (modo == 0)
    CargarPapelera();
  else
    CargarTurnosActivos();
  TfrmPapElim& w = plataforma::Ventana<TfrmPapElim>();
  w.raise();
  PilaVentanas::MostrarForm(w);
}

void BorrarTurnosMarcados() { plataforma::Ventana<TfrmPapElim>().ProcesarMarcados(true); }

void AnularTurnosMarcados() { plataforma::Ventana<TfrmPapElim>().ProcesarMarcados(false); }

void EnviarAPapelera(qint64 id) {
  // The bin counter as the grid loaded it: two appointments binned while the
  // window stays open share a position until the next load renumbers them.
  int posicion = 1;
  if (plataforma::EstaCargada<TfrmTablaTurnos>())
    posicion = vb::CInt(vb::Val(plataforma::Ventana<TfrmTablaTurnos>().Label9(0)->text())) + 1;
  PasarAPapelera(id, posicion);
  // The bin's change is committed; the mirror only reports it.
  plataforma::Protegido("FuncServer.EnviarTurnoWeb", [&] {
    FuncServer::EnviarTurnoWeb(FuncServer::kBorrar, QString::number(id), QDate(), QTime(), QString(), QString());
  });
}

}  // namespace FuncTurnera
