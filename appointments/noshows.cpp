#include "appointments/noshows.h"

#include <QHash>
#include <QStringList>

#include "appointments/turnos.h"
#include "core/funcgrales.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "platform/pelicula.h"

namespace FuncTurnera {

namespace {

bd::Bd BdNoShows("BdNoShows");
bd::Bd BdListaTurnos("BdListaTurnos");

// An appointment still booked this long after its start is a no-show.
constexpr int kGraciaSegundos = 5 * 60;
constexpr int kSegundosPorSlot = 5 * 60;

GanchosGrilla& Ganchos() {
  static GanchosGrilla g;
  return g;
}

void Llamar(const std::function<void()>& f) {
  if (f) f();
}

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
  bd::Transaccion t;
  BdNoShows.Execute(QStringLiteral("UPDATE tblTurnos SET lugar = 4 WHERE id = ? AND lugar = 1"), {id});
  // A walk-in's number belongs to no client record.
  if (idCliente > 0 && idCliente <= kPrimerIdPasante)
    BdNoShows.Execute(QStringLiteral("UPDATE tblClientes SET noshows = ? || COALESCE(noshows, '') WHERE id = ?"),
                      {linea, FuncGrales::TextoId(static_cast<double>(idCliente))});
  t.Confirmar();
}

}  // namespace

void FijarGanchosGrilla(GanchosGrilla ganchos) { Ganchos() = std::move(ganchos); }

void CheqNoShows() {
  const Vigente vigente = PrimerVigente(Ahora());

  FuncSql::AbrirBD(BdNoShows);
  // Every booking before the first one still within its grace; one range of
  // the (lugar, fecha, posY) index that is empty while nothing is overdue.
  const bd::Recordset rs = BdNoShows.OpenRecordset(
      QStringLiteral("SELECT id, fecha, posY, idcliente FROM tblTurnos WHERE lugar = 1 AND (fecha, posY) < (?, ?) "
                     "ORDER BY fecha, posY, id"),
      {vigente.dia, vigente.slot});
  for (int i = 0; i < rs.RecordCount(); ++i) {
    MarcarAusente(rs.ValorEn(i, 0).Entero(), rs.ValorEn(i, 1).Fecha(), static_cast<int>(rs.ValorEn(i, 2).Entero()),
                  rs.ValorEn(i, 3).Entero());
    ListaTurnosAlDia = 0;
  }
  BdNoShows.Close();

  if (ListaTurnosAlDia == 0) {
    ActListaTurnos(QString());
    Llamar(Ganchos().feedRehecho);
    ListaTurnosAlDia = 1;
  } else {
    Llamar(Ganchos().feedAlDia);
  }
}

void ActListaTurnos(const QString& filtro) {
  const QString campos = QStringLiteral("SELECT id, nombre, fecha, posY, idservicio, posX FROM tblTurnos WHERE ");
  // "+fecha" keeps the planner on the state index and sorts the few rows it
  // finds, instead of walking every appointment of ten years in date order.
  const QString orden = QStringLiteral(" ORDER BY +fecha, posY, id");
  QString sql = campos + kSqlLugarOcupa;
  bd::Params params;
  if (!filtro.isEmpty()) {
    sql += QStringLiteral(" AND posX LIKE ? ESCAPE '\\'");
    params.push_back(QStringLiteral("%") + bd::EscaparLike(filtro) + QStringLiteral("%"));
    ListaTurnosAlDia = 1;
  }

  // The lists go to the movie joined by "::"; they are written joined while
  // the rows are walked, since a busy book has thousands of entries.
  const QLatin1StringView sep("::");
  QString ids, nombres, fechas, horas, servicios, empleados;
  QHash<qint64, QString> descripciones;
  qsizetype n = 0;
  FuncSql::AbrirBD(BdListaTurnos);
  BdListaTurnos.Recorrer(sql + orden, params, [&](const bd::Fila& f) {
    if (n++ > 0) {
      for (QString* l : {&ids, &nombres, &fechas, &horas, &servicios, &empleados}) l->append(sep);
    }
    ids += QLatin1StringView(f.Utf8(0));
    nombres += f.Texto(1);
    AgregarFecha(fechas, f.Utf8(2));
    AgregarHoraSlot(horas, static_cast<int>(f.Entero(3)));
    const qint64 idServ = f.Entero(4);
    auto it = descripciones.find(idServ);
    if (it == descripciones.end()) it = descripciones.insert(idServ, FuncGrales::DescServ(static_cast<double>(idServ)));
    servicios += *it;
    empleados += f.Texto(5);
  });
  BdListaTurnos.Close();

  plataforma::Pelicula* peli = PeliMenu;
  if (peli) {
    peli->SetVariable(QStringLiteral("canttur"), QString::number(n));
    if (n > 0) {
      peli->SetVariable(QStringLiteral("Tid"), ids);
      peli->SetVariable(QStringLiteral("Tnombre"), nombres);
      peli->SetVariable(QStringLiteral("Tfecha"), fechas);
      peli->SetVariable(QStringLiteral("Thora"), horas);
      peli->SetVariable(QStringLiteral("Trest"), servicios);
      peli->SetVariable(QStringLiteral("Trecurso"), empleados);
    }
  }
  if (peli) peli->TPlay(QStringLiteral("_root.fifu3"));
  Llamar(Ganchos().redibujarDia);
}

}  // namespace FuncTurnera
