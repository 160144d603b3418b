#include "appointments/noshows_pantalla.h"

#include <QTimer>
#include <optional>

#include "appointments/globales.h"
#include "appointments/noshows.h"
#include "core/globales.h"
#include "core/globales_pantalla.h"
#include "movies/pelimenu.h"
#include "platform/aplicacion.h"
#include "platform/listas.h"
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

// A long feed read and not yet shown, with the appointments' version it was
// read at.
struct FeedPendiente {
  ListaTurnos lista;
  quint64 version = 0;
  bool forzado = false;
};
std::optional<FeedPendiente>& FeedLeido() {
  static std::optional<FeedPendiente> f;
  return f;
}

// The appointments' version the feed on the screen and the grid's day were
// made at (0: not yet).
quint64 versionFeed = 0;
quint64 versionGrilla = 0;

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

// A list in the movie protocol: items joined by "::"; texts as typed are
// escaped, so a "::" inside a name stays in its row.
QString Unir(const QStringList& items, bool escapar) {
  QString r;
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (i > 0) r += QLatin1StringView("::");
    if (escapar)
      listas::AgregarItem(r, items.at(i));
    else
      r += items.at(i);
  }
  return r;
}

// The feed to the menu movie: the program's own movie takes the lists as
// they are; another movie is told them in the movie protocol, each list
// joined by "::". The grid draws its day again when the appointments changed
// since it last did (or a redraw was asked for), not for a search.
void Publicar(ListaTurnos l, quint64 version, bool redibujar) {
  if (auto* menu = qobject_cast<peli::PeliMenu*>(PeliMenu.data())) {
    menu->MostrarTurnos({std::move(l.ids), std::move(l.nombres), std::move(l.fechas), std::move(l.horas),
                         std::move(l.servicios), std::move(l.empleados)});
  } else if (plataforma::Pelicula* peli = PeliMenu) {
    peli->SetVariable(QStringLiteral("canttur"), QString::number(l.cantidad));
    if (l.cantidad > 0) {
      peli->SetVariable(QStringLiteral("Tid"), Unir(l.ids, false));
      peli->SetVariable(QStringLiteral("Tnombre"), Unir(l.nombres, true));
      peli->SetVariable(QStringLiteral("Tfecha"), Unir(l.fechas, false));
      peli->SetVariable(QStringLiteral("Thora"), Unir(l.horas, false));
      peli->SetVariable(QStringLiteral("Trest"), Unir(l.servicios, true));
      peli->SetVariable(QStringLiteral("Trecurso"), Unir(l.empleados, true));
    }
    peli->TPlay(QStringLiteral("_root.fifu3"));
  }
  if (redibujar || version != versionGrilla) {
    versionGrilla = version;
    Llamar(Ganchos().redibujarDia);
  }
}

void FeedRehecho(ListaTurnos l, quint64 version, bool forzado) {
  Publicar(std::move(l), version, forzado);
  Llamar(Ganchos().feedRehecho);
  versionFeed = version;
  ListaTurnosAlDia = 1;
}

}  // namespace

void FijarGanchosGrilla(GanchosGrilla ganchos) { Ganchos() = std::move(ganchos); }

void CheqNoShows() {
  // A feed read on the last turn is shown, unless the appointments changed
  // since (it is read again below).
  if (FeedLeido()) {
    FeedPendiente f = std::move(*FeedLeido());
    FeedLeido().reset();
    if (VersionTurnos() == f.version) {
      FeedRehecho(std::move(f.lista), f.version, f.forzado);
      return;
    }
  }
  if (MarcarNoShows(kAusentesPorTramo) == kAusentesPorTramo) {
    Continuar();  // more may be overdue; the feed waits for the whole sweep
    return;
  }
  // The sweep's own no-shows are among the changes seen here.
  const quint64 version = VersionTurnos();
  const bool forzado = ListaTurnosAlDia == 0;
  if (!forzado && version == versionFeed) {
    Llamar(Ganchos().feedAlDia);
    return;
  }
  ListaTurnos l = LeerListaTurnos(QString());
  if (l.cantidad > kFeedEnUnTramo) {
    // Shown on the next turn, if nothing changed before.
    ListaTurnosAlDia = 1;
    FeedLeido() = FeedPendiente{std::move(l), version, forzado};
    Continuar();
    return;
  }
  FeedRehecho(std::move(l), version, forzado);
}

bool BarridoPendiente() { return continuacionPendiente; }

void ActListaTurnos(const QString& filtro) {
  FeedLeido().reset();  // what is shown now supersedes a feed read before
  const quint64 version = VersionTurnos();
  ListaTurnos l = LeerListaTurnos(filtro);
  // A feed shown, filtered or not, counts as current until the appointments
  // change again.
  versionFeed = version;
  ListaTurnosAlDia = 1;
  Publicar(std::move(l), version, false);
}

void OlvidarFeed() {
  FeedLeido().reset();
  versionFeed = 0;
  versionGrilla = 0;
}

}  // namespace FuncTurnera
