/*
 * Reads the list window's pages from tblTurnos and writes deletions, cancellations and moves to
 * the bin. Lugares finds the states a list covers. Consulta builds one SELECT per state, joins
 * them with UNION ALL and sorts them in the list's order, bounded from a page's first row.
 * LeerPaginaLista asks for one row more than a page and keeps that extra row's key as the next
 * page's start. Writes run row by row inside one transaction. The rest formats a row's date, time,
 * time left and colour.
 */
#include "appointments/papelera.h"

#include <QStringList>
#include <cstdlib>

#include "appointments/turnos.h"
#include "core/franjas.h"

namespace FuncTurnera {

namespace {

bd::Bd BdPapelera("BdPapelera");

// The states a list shows, each read through the state index in the list's
// order: the bin's two, and every state but 4 that the book holds (found by
// seeking the index, a handful of steps however many rows there are).
std::vector<bd::Valor> Lugares(ModoLista modo) {
  if (modo == ModoLista::Papelera) return {2, 4};
  std::vector<bd::Valor> r;
  // Each query jumps to the next larger state, so the loop runs once per distinct state. An empty
  // table gives null at once, which leaves the result empty and the page empty.
  bd::Valor v = BdPapelera.Escalar(QStringLiteral("SELECT MIN(lugar) FROM tblTurnos"));
  while (!v.EsNulo()) {
    if (!(v.EsNumero() && v.Num() == 4)) r.push_back(v);
    v = BdPapelera.Escalar(QStringLiteral("SELECT MIN(lugar) FROM tblTurnos WHERE lugar > ?"), {v});
  }
  return r;
}

// Each state's rows in the list's order, merged; from a row on when one is
// given (a page's first row: that row and those after it).
QString Consulta(ModoLista modo, size_t lugares, bool desde, bd::Params& p, const std::vector<bd::Valor>& valores,
                 const FilaLista::Clave* clave) {
  const bool nuevos = modo == ModoLista::Papelera;
  QStringList brazos;
  for (size_t i = 0; i < lugares; ++i) {
    QString b = QStringLiteral(
        "SELECT id, nombre, fecha, posY, posX, lugar, IFNULL(nombre, '') COLLATE UNOCASE AS n FROM tblTurnos "
        "WHERE lugar = ?");
    // Parameters are pushed in placeholder order: the arm's state first, then its bounds.
    p.push_back(valores[i]);
    if (desde) {
      // On the key's own date and slot, only rows whose name and id come at or after the key's are
      // kept. Earlier (bin) or later (active) slots pass whole. The name always sorts ascending,
      // as in the ORDER BY.
      b += nuevos ? QStringLiteral(
                        " AND (fecha, posY) <= (?, ?) AND ((fecha, posY) < (?, ?) OR "
                        "(IFNULL(nombre, '') COLLATE UNOCASE, id) >= (?, ?))")
                  : QStringLiteral(
                        " AND (fecha, posY) >= (?, ?) AND ((fecha, posY) > (?, ?) OR "
                        "(IFNULL(nombre, '') COLLATE UNOCASE, id) >= (?, ?))");
      // The date and slot pair appears twice in the condition, so it is bound twice.
      for (int k = 0; k < 2; ++k) {
        p.push_back(clave->fecha);
        p.push_back(clave->posY);
      }
      p.push_back(clave->nombre);
      p.push_back(static_cast<long long>(clave->id));
    }
    brazos << b;
  }
  // The ORDER BY and LIMIT apply to the whole union. The LIMIT's value is pushed last by the
  // caller.
  return brazos.join(QStringLiteral(" UNION ALL ")) +
         (nuevos ? QStringLiteral(" ORDER BY fecha DESC, posY DESC, n, id LIMIT ?")
                 : QStringLiteral(" ORDER BY fecha, posY, n, id LIMIT ?"));
}

// 5 gives "05"; values of 100 or more are not cut.
QString DosCifras(qint64 n) { return QString::number(n).rightJustified(2, QChar('0')); }

}  // namespace

// A stored date that does not parse is shown as stored.
QString FilaLista::TextoFecha() const { return fecha.isValid() ? FuncTurnera::TextoFecha(fecha) : fechaGuardada; }

QString FilaLista::TextoHora() const {
  // In these states posY holds a list position, not a slot.
  if (lugar == kPapelera || lugar == kGuardado) return QStringLiteral("--:--:--");
  return FuncTurnera::TextoHora(Franjas::SlotAHora(posY));
}

PaginaLista LeerPaginaLista(ModoLista modo, const FilaLista::Clave* desde) {
  PaginaLista pag;
  bd::Uso uso(BdPapelera);
  const std::vector<bd::Valor> lugares = Lugares(modo);
  if (lugares.empty()) return pag;
  bd::Params p;
  const QString sql = Consulta(modo, lugares.size(), desde != nullptr, p, lugares, desde);
  // 37 rows are read: the 37th is not shown and only proves another page exists.
  p.push_back(kFilasPagina + 1);
  const bd::Recordset rs = BdPapelera.OpenRecordset(sql, p);
  for (int i = 0; i < rs.RecordCount(); ++i) {
    if (i == kFilasPagina) {
      pag.hayMas = true;
      // Column 6 is the collated name the query sorts by, so the next page's bound matches the
      // order.
      pag.siguiente = {rs.ValorEn(i, 2), rs.ValorEn(i, 3), rs.ValorEn(i, 6), rs.ValorEn(i, 0).Entero()};
      break;
    }
    FilaLista f;
    f.id = rs.ValorEn(i, 0).Entero();
    f.nombre = rs.ValorEn(i, 1).Texto();
    f.fecha = rs.ValorEn(i, 2).Fecha();
    f.fechaGuardada = rs.ValorEn(i, 2).Texto();
    f.posY = static_cast<int>(rs.ValorEn(i, 3).Entero());
    f.posX = rs.ValorEn(i, 4).Texto();
    f.lugar = static_cast<int>(rs.ValorEn(i, 5).Entero());
    pag.filas.push_back(std::move(f));
  }
  return pag;
}

QString TiempoRestante(const QDate& fecha, const QTime& hora, const QDateTime& ahora) {
  // Negative for dates already past.
  const qint64 dias = fecha.isValid() ? ahora.date().daysTo(fecha) : 0;
  const QString d = QString::number(dias) + QStringLiteral(" D ");
  if (!fecha.isValid() || !hora.isValid()) return d + QStringLiteral("--:--:--");
  // The time of day of the difference, as a date-time difference shows it
  // whichever its sign.
  const qint64 s = std::llabs(ahora.secsTo(QDateTime(fecha, hora))) % 86400;
  return d + DosCifras(s / 3600) + QChar(':') + DosCifras(s / 60 % 60) + QChar(':') + DosCifras(s % 60);
}

QString TiempoRestante(const FilaLista& f, const QDateTime& ahora) {
  const bool sinHora = f.lugar == kPapelera || f.lugar == kGuardado;
  return TiempoRestante(f.fecha, sinHora ? QTime() : Franjas::SlotAHora(f.posY), ahora);
}

// Even indices give 0xF00000, odd ones 0x400000.
quint32 ColorFilaLista(qint64 indice) { return indice % 2 == 0 ? 0xF00000 : 0x400000; }

namespace {

// An empty list opens nothing. Otherwise every row and every callback runs before the single
// commit.
void PorFila(const QString& sql, const std::vector<qint64>& ids, const std::function<void()>& alAvanzar) {
  if (ids.empty()) return;
  bd::Uso uso(BdPapelera);
  bd::Transaccion t;
  for (qint64 id : ids) {
    BdPapelera.Execute(sql, {static_cast<long long>(id)});
    if (alAvanzar) alAvanzar();
  }
  t.Confirmar();
}

}  // namespace

void BorrarTurnos(const std::vector<qint64>& ids, const std::function<void()>& alAvanzar) {
  PorFila(QStringLiteral("DELETE FROM tblTurnos WHERE id = ?"), ids, alAvanzar);
}

void AnularTurnos(const std::vector<qint64>& ids, const std::function<void()>& alAvanzar) {
  PorFila(QStringLiteral("UPDATE tblTurnos SET lugar = 4 WHERE id = ?"), ids, alAvanzar);
}

void PasarAPapelera(qint64 id, int posicion) {
  {
    bd::Uso uso(BdPapelera);
    // Setting the state, the change mark and the position in one statement means the row never
    // shows only part of the move.
    bd::Transaccion t;
    BdPapelera.Execute(QStringLiteral("UPDATE tblTurnos SET lugar = 2, cambio = 3, posY = ? WHERE id = ?"),
                       {posicion, static_cast<long long>(id)});
    t.Confirmar();
  }
}

}  // namespace FuncTurnera
