#include "sales/tablero.h"

#include "core/globales.h"
#include "platform/bd.h"
#include "platform/listas.h"
#include "platform/vb.h"
#include "sales/functicket.h"

namespace FuncTicket {

namespace {

bd::Bd BdTablero("BdTablero");

const QLatin1StringView kSep("::");

QString Patron(const QString& filtro) { return QStringLiteral("%") + bd::EscaparLike(filtro) + QStringLiteral("%"); }

// A flag stored as a number; an empty one counts as 0.
int Bandera(const bd::Fila& f, int i) { return f.EsNulo(i) ? 0 : static_cast<int>(f.Entero(i)); }

}  // namespace

Tablero LeerTablero(const QString& filtro) {
  // The open tickets (with the filter, those of matching clients), then all
  // the lines of each, whatever their status, in line order: one walk.
  QString abiertos = QStringLiteral("SELECT IdTReal FROM tblFact WHERE (status = 1 OR status = 5)");
  bd::Params p;
  if (!filtro.isEmpty()) {
    abiertos += QStringLiteral(" AND (NombCli LIKE ? ESCAPE '\\' OR ApeCli LIKE ? ESCAPE '\\')");
    p = {Patron(filtro), Patron(filtro)};
  }
  const QString sql = QStringLiteral(
                          "SELECT IdTReal, Descrip, Realizado, Color, Total, TotalComis, NombCli, ApeCli, FotoAnt, "
                          "TipoServ, Precio "
                          "FROM tblFact WHERE IdTReal IN (%1) ORDER BY IdTReal, Item")
                          .arg(abiertos);
  Tablero t;
  qint64 actual = 0;
  bool primero = true;
  qint64 centavos = 0;
  int colorSuma = 0;
  auto cerrarTicket = [&] {
    if (primero) return;
    t.precios += vb::CStr(static_cast<double>(centavos) / 100.0);
    t.colores += QString::number(colorSuma < 1 ? colorSuma : 1);
  };
  bd::Uso u(BdTablero);
  BdTablero.Recorrer(sql, p, [&](const bd::Fila& f) {
    const qint64 id = f.Entero(0);
    const int color = Bandera(f, 3);
    // A line is its description (escaped: it is text as typed) and its two
    // flags; the movie splits the tickets, then each ticket's lines.
    const QString linea = listas::Item(f.Texto(1)) + QString::number(Bandera(f, 2)) + QString::number(color);
    if (primero || id != actual) {
      cerrarTicket();
      if (!primero) {
        for (QString* l : {&t.ids, &t.servicios, &t.nombres, &t.precios, &t.fotos, &t.colores}) l->append(kSep);
      }
      primero = false;
      actual = id;
      ++t.cantidad;
      centavos = 0;
      colorSuma = 0;
      t.ids += QString::number(id);
      t.servicios += linea;
      listas::AgregarItem(t.nombres, f.Texto(6) + QChar(' ') + f.Texto(7));
      QString foto = CarpetaApp + f.Texto(8);
      foto.replace(QChar('\\'), QChar('/'));
      listas::AgregarItem(t.fotos, foto);
    } else {
      t.servicios += QStringLiteral(";;") + linea;
    }
    // What the ticket charges: the parts of each line, the price of a debt
    // paid (which carries no parts).
    if (f.Texto(9) == FuncTicket::kTipoPagoCuenta)
      centavos += vb::Centavos(f.Num(10));
    else
      centavos += vb::Centavos(f.Num(4)) + vb::Centavos(f.Num(5));
    colorSuma += color;
  });
  cerrarTicket();
  return t;
}

TiraEmpleados LeerTiraEmpleados(const QString& filtro) {
  QString sql = QStringLiteral(
      "SELECT e.nick, e.Foto, (SELECT COUNT(*) FROM tblFact f WHERE f.Emp = e.nick AND (f.status = 1 OR f.status = 5) "
      "AND COALESCE(f.Realizado, 0) <> 1) FROM tblEmpleados e");
  bd::Params p;
  if (!filtro.isEmpty()) {
    sql += QStringLiteral(" WHERE e.nick LIKE ? ESCAPE '\\'");
    p.push_back(Patron(filtro));
  }
  sql += QStringLiteral(" ORDER BY e.nick ASC");
  TiraEmpleados t;
  bd::Uso u(BdTablero);
  BdTablero.Recorrer(sql, p, [&](const bd::Fila& f) {
    if (t.cantidad++ > 0) {
      for (QString* l : {&t.nicks, &t.fotos, &t.pendientes}) l->append(kSep);
    }
    listas::AgregarItem(t.nicks, f.Texto(0));
    listas::AgregarItem(t.fotos, f.Texto(1));
    t.pendientes += QString::number(f.Entero(2));
  });
  return t;
}

}  // namespace FuncTicket
