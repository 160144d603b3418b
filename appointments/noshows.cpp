#include "appointments/noshows.h"

#include <QHash>
#include <QStringList>

#include "appointments/globales.h"
#include "appointments/turnos.h"
#include "core/funcgrales.h"
#include "core/funcsql.h"
#include "core/sinficha.h"
#include "platform/bd.h"
#include "platform/listas.h"

namespace FuncTurnera {

namespace {

bd::Bd BdNoShows("BdNoShows");
bd::Bd BdListaTurnos("BdListaTurnos");

// An appointment still booked this long after its start is a no-show.
constexpr int kGraciaSegundos = 5 * 60;
constexpr int kSegundosPorSlot = 5 * 60;

constexpr qint64 kSegundosPorDia = 24 * 3600;

// The first (day, start slot) that is not yet a no-show at `ahora`: slot p of
// a day is one when its start plus the grace lies strictly before now. In the
// first five minutes after midnight that is still a slot of yesterday, whose
// last bookings are not due before the new day has begun.
struct Vigente {
  QDate dia;
  qint64 slot;
};
Vigente PrimerVigente(const QDateTime& ahora) {
  const QTime h = ahora.time();
  qint64 x = h.hour() * 3600 + h.minute() * 60 + h.second() - kGraciaSegundos;
  QDate dia = ahora.date();
  if (x < 0) {
    dia = dia.addDays(-1);
    x += kSegundosPorDia;
  }
  return {dia, (x + kSegundosPorSlot - 1) / kSegundosPorSlot};
}

void MarcarAusente(qint64 id, const QDate& fecha, int posY, qint64 idCliente) {
  const QString linea = QStringLiteral("(") + QString::number(id) + QStringLiteral(") ") +
                        TextoFechaHora(fecha, FuncGrales::SlotAHora(posY)) + QStringLiteral("\r\n");
  // Only the sweep that turns the booking writes its history line: another
  // copy (or a save) that got there first leaves nothing to add.
  if (BdNoShows.Execute(QStringLiteral("UPDATE tblTurnos SET lugar = 4 WHERE id = ? AND lugar = 1"), {id}) == 0)
    return;
  // A walk-in's number belongs to no client record.
  if (idCliente > 0 && !sinficha::Es(idCliente))
    BdNoShows.Execute(QStringLiteral("UPDATE tblClientes SET noshows = ? || COALESCE(noshows, '') WHERE id = ?"),
                      {linea, QString::number(idCliente)});
}

}  // namespace

int MarcarNoShows(int maximo) {
  const Vigente vigente = PrimerVigente(Ahora());
  bd::Uso u(BdNoShows);
  // Every booking before the first one still within its grace; one range of
  // the (lugar, fecha, posY) index that is empty while nothing is overdue.
  const QString sql = QStringLiteral(
      "SELECT id, fecha, posY, idcliente FROM tblTurnos WHERE lugar = 1 AND (fecha, posY) < (?, ?) "
      "ORDER BY fecha, posY, id");
  const bd::Params params{vigente.dia, vigente.slot};
  // The idle tick reads without taking the write lock, and no more than
  // whether anything is overdue; only then is the list read, under the lock,
  // so that what is marked is what is still booked when the batch commits.
  if (BdNoShows.OpenRecordset(sql + QStringLiteral(" LIMIT 1"), params).Vacio()) return 0;
  // The first tick of a morning finds every booking of the night: one commit
  // for the batch, not one disk sync per booking.
  bd::Transaccion t;
  const bd::Recordset rs = BdNoShows.OpenRecordset(sql + QStringLiteral(" LIMIT ?"),
                                                   {vigente.dia, vigente.slot, maximo > 0 ? maximo : -1});
  for (int i = 0; i < rs.RecordCount(); ++i)
    MarcarAusente(rs.ValorEn(i, 0).Entero(), rs.ValorEn(i, 1).Fecha(), static_cast<int>(rs.ValorEn(i, 2).Entero()),
                  rs.ValorEn(i, 3).Entero());
  t.Confirmar();
  ListaTurnosAlDia = 0;
  return rs.RecordCount();
}

ListaTurnos LeerListaTurnos(const QString& filtro) {
  const QString campos = QStringLiteral("SELECT id, nombre, fecha, posY, idservicio, posX FROM tblTurnos WHERE ");
  // "+fecha" keeps the planner on the state index and sorts the few rows it
  // finds, instead of walking every appointment of ten years in date order.
  const QString orden = QStringLiteral(" ORDER BY +fecha, posY, id");
  // Booked appointments, and those of today on made into a ticket or the
  // like: a ticket made from an appointment of an earlier day is history, and
  // the feed would grow with every day the desk works.
  QString sql = campos + QStringLiteral("(lugar = 1 OR (lugar > 4 AND fecha >= ?))");
  bd::Params params{Ahora().date()};
  if (!filtro.isEmpty()) {
    sql += QStringLiteral(" AND posX LIKE ? ESCAPE '\\'");
    params.push_back(QStringLiteral("%") + bd::EscaparLike(filtro) + QStringLiteral("%"));
  }

  // The lists go to the movie joined by "::"; they are written joined while
  // the rows are walked, since a busy book has thousands of entries. Texts
  // as typed go in escaped, so a "::" inside a name stays in its row.
  const QLatin1StringView sep("::");
  ListaTurnos l;
  QHash<qint64, QString> descripciones;
  bd::Uso u(BdListaTurnos);
  BdListaTurnos.Recorrer(sql + orden, params, [&](const bd::Fila& f) {
    if (l.cantidad++ > 0) {
      for (QString* lista : {&l.ids, &l.nombres, &l.fechas, &l.horas, &l.servicios, &l.empleados})
        lista->append(sep);
    }
    l.ids += QLatin1StringView(f.Utf8(0));
    listas::AgregarItem(l.nombres, f.Texto(1));
    AgregarFecha(l.fechas, f.Utf8(2));
    AgregarHoraSlot(l.horas, static_cast<int>(f.Entero(3)));
    // The appointment keeps the service's id as a number: its text is the key.
    const qint64 idServ = f.Entero(4);
    auto it = descripciones.find(idServ);
    if (it == descripciones.end())
      it = descripciones.insert(idServ, FuncGrales::DescServ(QString::number(idServ)));
    listas::AgregarItem(l.servicios, *it);
    listas::AgregarItem(l.empleados, f.Texto(5));
  });
  return l;
}

}  // namespace FuncTurnera
