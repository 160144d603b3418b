#include "core/lectorbarras.h"

#include <QCoreApplication>
#include <QTimer>

#include "core/funcsql.h"
#include "core/globales.h"

namespace LectorBarras {

namespace {

// Outside the resets on purpose: the main window sets it when it loads, and
// stays loaded after a test.
std::function<void()> gAlVaciarLector;

}  // namespace

QTimer& TimerLector() {
  static QTimer* t = [] {
    auto* tm = new QTimer(QCoreApplication::instance());
    tm->setSingleShot(true);
    tm->setInterval(kPausaMs);
    QObject::connect(tm, &QTimer::timeout, [] { VaciarLector(); });
    return tm;
  }();
  return *t;
}

void FijarAlVaciarLector(std::function<void()> f) { gAlVaciarLector = std::move(f); }

void VaciarLector() {
  BufferLector.clear();
  if (gAlVaciarLector) gAlVaciarLector();
}

void ProrrogarLector() { TimerLector().start(); }

void ProcesarTeclaLector(int tecla) {
  TimerLector().start();
  BufferLector += QChar(tecla);
  const QString cabeza = BufferLector.left(1).toLower();
  const QString cola = BufferLector.mid(1);
  if (cola.isEmpty()) return;
  if (cabeza != QStringLiteral("s")) return;
  // Keys typed into the form pass through here too: only a code of digits
  // can be a scanned service, anything else leaves the buffer as it is.
  for (QChar c : cola)
    if (c < '0' || c > '9') return;
  bd::Bd& b = FuncSql::BdGrales;
  bd::Uso u(b);
  const bool hay = !b.OpenRecordset(QStringLiteral("SELECT id FROM tblServicios WHERE id LIKE ? ESCAPE '\\'"),
                                    {bd::EscaparLike(cola)})
                        .Vacio();
  if (hay) BufferLector.clear();
}

}  // namespace LectorBarras
