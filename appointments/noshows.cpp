#include "appointments/noshows.h"

#include <sqlite3.h>

#include <QHash>
#include <QStringList>

#include "appointments/turnos.h"
#include "core/franjas.h"
#include "core/funcsql.h"
#include "core/maestros.h"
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
                        TextoFechaHora(fecha, Franjas::SlotAHora(posY)) + QStringLiteral("\r\n");
  // Only the sweep that turns the booking writes its history line: another
  // copy (or a save) that got there first leaves nothing to add.
  if (BdNoShows.Execute(QStringLiteral("UPDATE tblTurnos SET lugar = 4 WHERE id = ? AND lugar = 1"), {id}) == 0) return;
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
  const bd::Recordset rs =
      BdNoShows.OpenRecordset(sql + QStringLiteral(" LIMIT ?"), {vigente.dia, vigente.slot, maximo > 0 ? maximo : -1});
  for (int i = 0; i < rs.RecordCount(); ++i)
    MarcarAusente(rs.ValorEn(i, 0).Entero(), rs.ValorEn(i, 1).Fecha(), static_cast<int>(rs.ValorEn(i, 2).Entero()),
                  rs.ValorEn(i, 3).Entero());
  t.Confirmar();
  return rs.RecordCount();
}

ListaTurnos LeerListaTurnos(const QString& filtro) {
  const QString campos = QStringLiteral("SELECT id, nombre, fecha, posY, idservicio, posX FROM tblTurnos WHERE ");
  // "+fecha" keeps the planner on the state index and sorts the few rows it
  // finds, instead of walking every appointment of ten years in date order.
  const QString orden = QStringLiteral(" ORDER BY +fecha, posY, id");
  // What is still to come: the booked appointments (the sweep turns the
  // overdue ones into no-shows), and from today on those of a state the desk
  // colours. An appointment made into a ticket (5) has come: its client is on
  // the ticket board.
  QString sql = campos + QStringLiteral("(lugar = 1 OR (lugar > 5 AND fecha >= ?))");
  bd::Params params{Ahora().date()};
  if (!filtro.isEmpty()) {
    sql += QStringLiteral(" AND posX LIKE ? ESCAPE '\\'");
    params.push_back(QStringLiteral("%") + bd::EscaparLike(filtro) + QStringLiteral("%"));
  }

  ListaTurnos l;
  QHash<qint64, QString> descripciones;
  QString hora;
  bd::Uso u(BdListaTurnos);
  BdListaTurnos.Recorrer(sql + orden, params, [&](const bd::Fila& f) {
    ++l.cantidad;
    l.ids << QString::fromUtf8(f.Utf8(0));
    l.nombres << f.Texto(1);
    QString fecha;
    AgregarFecha(fecha, f.Utf8(2));
    l.fechas << fecha;
    hora.clear();
    AgregarHoraSlot(hora, static_cast<int>(f.Entero(3)));
    l.horas << hora;
    // The appointment keeps the service's id as a number: its text is the key.
    const qint64 idServ = f.Entero(4);
    auto it = descripciones.find(idServ);
    if (it == descripciones.end()) it = descripciones.insert(idServ, Maestros::DescServ(QString::number(idServ)));
    l.servicios << *it;
    l.empleados << f.Texto(5);
  });
  return l;
}

namespace {

// What the connection has said of the appointments. The engine calls
// AlEscribir for every row this connection writes, whichever module writes
// it; another copy's commits move the file's data_version (which the
// connection's own writes never do).
struct Vigia {
  quint64 version = 0;
  bool escrito = true;
  qint64 versionArchivo = -1;
};
Vigia vigia;

void AlEscribir(void* v, int, const char*, const char* tabla, sqlite3_int64) {
  if (sqlite3_stricmp(tabla, "tblTurnos") == 0) static_cast<Vigia*>(v)->escrito = true;
}

}  // namespace

quint64 VersionTurnos() {
  bd::Uso u(BdListaTurnos);
  // A connection opened since the last look carries no hook yet: what was
  // written before is unknown.
  if (sqlite3_update_hook(bd::conexion::Crudo(), &AlEscribir, &vigia) != &vigia) vigia.escrito = true;
  const qint64 archivo = BdListaTurnos.Escalar(QStringLiteral("PRAGMA data_version")).Entero();
  if (archivo != vigia.versionArchivo) {
    vigia.versionArchivo = archivo;
    vigia.escrito = true;
  }
  if (vigia.escrito) {
    vigia.escrito = false;
    ++vigia.version;
  }
  return vigia.version;
}

}  // namespace FuncTurnera
