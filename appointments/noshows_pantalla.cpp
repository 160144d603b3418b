#include "appointments/noshows_pantalla.h"

#include <QTimer>

#include <optional>

#include "appointments/globales.h"
#include "appointments/noshows.h"
#include "core/globales.h"
#include "core/globales_pantalla.h"
#include "platform/aplicacion.h"
#include "platform/pelicula.h"

namespace FuncTurnera {

namespace {

// The tick's work is cut so that no turn of the event loop holds the screen
// for more than a frame: the sweep turns a batch of bookings a turn (a long
// absence can leave thousands overdue), and a long feed is shown on the turn
// after the one that read it. What a turn leaves is taken up on the next turn
// of the event loop, not a second later.
constexpr int kAusentesPorTramo = 16;
constexpr qsizetype kFeedEnUnTramo = 500;

GanchosGrilla& Ganchos() {
  static GanchosGrilla g;
  return g;
}

// A long feed read and not yet shown.
std::optional<ListaTurnos>& FeedLeido() {
  static std::optional<ListaTurnos> f;
  return f;
}

bool continuacionPendiente = false;

void Llamar(const std::function<void()>& f) {
  if (f) f();
}

void Continuar() {
  if (continuacionPendiente) return;
  continuacionPendiente = true;
  QTimer::singleShot(0, [] {
    continuacionPendiente = false;
    plataforma::Protegido("FuncTurnera / CheqNoShows", [] { CheqNoShows(); });
  });
}

void Publicar(const ListaTurnos& l) {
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

void FeedRehecho(const ListaTurnos& l) {
  Publicar(l);
  Llamar(Ganchos().feedRehecho);
  ListaTurnosAlDia = 1;
}

}  // namespace

void FijarGanchosGrilla(GanchosGrilla ganchos) { Ganchos() = std::move(ganchos); }

void CheqNoShows() {
  // A feed read on the last turn is shown, unless the appointments changed
  // since (it is read again below).
  if (FeedLeido()) {
    const ListaTurnos l = std::move(*FeedLeido());
    FeedLeido().reset();
    if (ListaTurnosAlDia == 1) {
      FeedRehecho(l);
      return;
    }
  }
  if (MarcarNoShows(kAusentesPorTramo) == kAusentesPorTramo) {
    Continuar();  // more may be overdue; the feed waits for the whole sweep
    return;
  }
  if (ListaTurnosAlDia != 0) {
    Llamar(Ganchos().feedAlDia);
    return;
  }
  ListaTurnos l = LeerListaTurnos(QString());
  if (l.cantidad > kFeedEnUnTramo) {
    // Current as read: a change before it is shown makes it 0 again.
    ListaTurnosAlDia = 1;
    FeedLeido() = std::move(l);
    Continuar();
    return;
  }
  FeedRehecho(l);
}

bool BarridoPendiente() { return continuacionPendiente; }

void ActListaTurnos(const QString& filtro) {
  FeedLeido().reset();  // what is shown now supersedes a feed read before
  const ListaTurnos l = LeerListaTurnos(filtro);
  if (!filtro.isEmpty()) ListaTurnosAlDia = 1;
  Publicar(l);
}

}  // namespace FuncTurnera
