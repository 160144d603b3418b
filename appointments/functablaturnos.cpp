#include "appointments/functablaturnos.h"

#include <QHash>
#include <algorithm>

#include "appointments/globales.h"
#include "platform/bd.h"
#include "platform/vb.h"

namespace FuncTablaTurnos {

namespace {

bd::Bd BdTablaTurnos("BdTablaTurnos");
bd::Bd BdListas("BdListas");

// The system's colours as the front desk's system drew them.
quint32 ColorDeSistema(int indice) {
  switch (indice) {
    case 0x05:
      return 0xFFFFFF;  // window
    case 0x08:
      return 0x000000;  // window text
    case 0x0D:
      return 0xC56A31;  // highlight
    case 0x0E:
      return 0xFFFFFF;  // highlight text
    case 0x0F:
      return 0xD8E9EC;  // button face
    case 0x10:
      return 0x99A8AC;  // button shadow
    case 0x12:
      return 0x000000;  // button text
    default:
      return 0xD8E9EC;
  }
}

}  // namespace

quint32 ColorReal(quint32 color) {
  if (color & 0x80000000u) return ColorDeSistema(static_cast<int>(color & 0xFF));
  return color & 0xFFFFFF;
}

quint32 ColorDeTexto(const QString& texto) {
  if (!vb::IsNumeric(texto)) return kColorCaraBoton;
  const double v = vb::Val(texto);
  if (v < -2147483648.0 || v > 4294967295.0) return kColorCaraBoton;
  return static_cast<quint32>(static_cast<qint64>(v));
}

ColoresLugar ColoresDe(int lugar) {
  ColoresLugar c;
  switch (lugar) {
    case 1:
      c.dibuja = true;
      break;
    case 4:
      c.dibuja = true;
      c.fondo = kColorTextoBoton;
      c.texto = kColorTextoResaltado;
      c.sombra = kColorRojo;
      break;
    case 5:
      c = {true, 0x80FF80};
      break;
    case 6:
      c = {true, 0x80C0FF};
      break;
    case 7:
      c = {true, 0x0080FF};
      break;
    case 8:
      c = {true, 0x8080FF};
      break;
    case 9:
      c = {true, 0x0000FF};
      break;
    default:
      break;
  }
  return c;
}

QString Tarjeta::Caption() const { return nombre + QChar(' ') + apellido + QStringLiteral("\r\n") + servicio; }

void ColocarTarjeta(const FuncTurnera::GeometriaGrilla& g, double fila, double columna, int largo, Rectangulo& tarjeta,
                    Rectangulo& sombra) {
  const double s = g.AltoSlot();
  const double h = static_cast<double>(vb::CLng(std::max(largo, 1) * s - 10));
  const double cw = g.AnchoColumna();
  const double left = columna * cw + 10;
  const double top = g.YSlot(vb::CLng(fila));
  sombra = {left + 50, top + 50, cw - 50, h - 50};
  tarjeta = {left, top, cw - 50, h - 50};
}

std::vector<Tarjeta> TarjetasDelDia(const FuncTurnera::GeometriaGrilla& g, const QDate& dia) {
  std::vector<Tarjeta> r;
  if (!g.Completa()) return r;
  // The employee by nick (as the book names them), the service by the text
  // of its number; one statement for the day.
  bd::Uso uso(BdTablaTurnos);
  BdTablaTurnos.Recorrer(
      QStringLiteral("SELECT t.id, t.posY, t.ocup, t.lugar, t.nombre, t.apellido, s.Descripcion, e.id "
                     "FROM tblTurnos t JOIN tblEmpleados e ON e.nick = t.posX "
                     "LEFT JOIN tblServicios s ON s.id = CAST(t.idservicio AS TEXT) "
                     "WHERE t.fecha = ? AND t.posY >= ? AND t.posY <= ? ORDER BY t.id"),
      {dia, g.posYInicial, g.posYFinal}, [&](const bd::Fila& f) {
        Tarjeta t;
        t.lugar = static_cast<int>(f.Entero(3));
        t.colores = ColoresDe(t.lugar);
        if (!t.colores.dibuja) return;
        t.idEmp = f.Texto(7);
        t.columna = g.ColumnaDe(t.idEmp);
        if (t.columna < 0) return;
        t.id = f.Entero(0);
        t.fila = static_cast<double>(f.Entero(1) - g.posYInicial);
        t.largo = static_cast<int>(f.Entero(2));
        t.nombre = f.Texto(4);
        t.apellido = f.Texto(5);
        t.servicio = f.Texto(6);
        ColocarTarjeta(g, t.fila, t.columna, t.largo, t.rect, t.sombra);
        r.push_back(std::move(t));
      });
  return r;
}

QString SumarIntervalo(const QString& hora) {
  const QTime t = vb::LeerHora(hora);
  const int minutos = (t.isValid() ? t.hour() * 60 + t.minute() : 0) + Intervalo;
  const int m = ((minutos % 1440) + 1440) % 1440;
  return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QChar('0')).arg(m % 60, 2, 10, QChar('0'));
}

ListaLateral LeerListaLateral(int lugar) {
  ListaLateral l;
  bd::Uso uso(BdListas);
  // Positions already 1..n need no renumbering: the usual case, seen without
  // reading the list: how many it holds is kept by the writes themselves
  // (tblListasCuenta), the lowest and highest position are the ends of its
  // index.
  const QString enLugar = QStringLiteral(" FROM tblTurnos INDEXED BY ixTurnosLista WHERE lugar = ?");
  const auto cantidad = [&] {
    return BdListas.Escalar(QStringLiteral("SELECT cantidad FROM tblListasCuenta WHERE lugar = ?"), {lugar}).Entero();
  };
  qint64 n = cantidad();
  const bd::Valor minimo =
      n > 0 ? BdListas.Escalar(QStringLiteral("SELECT posY") + enLugar + QStringLiteral(" ORDER BY posY LIMIT 1"),
                               {lugar})
            : bd::Valor();
  const bd::Valor maximo =
      n > 0 ? BdListas.Escalar(QStringLiteral("SELECT posY") + enLugar + QStringLiteral(" ORDER BY posY DESC LIMIT 1"),
                               {lugar})
            : bd::Valor();
  const bool enOrden =
      n == 0 || (minimo.EsNumero() && minimo.Num() == 1 && maximo.EsNumero() && maximo.Num() == double(n));
  if (!enOrden) {
    // Positions 1..n in the list's order, ties by number; one statement for
    // the whole list, and a row already in its place is not written.
    bd::Transaccion t;
    BdListas.Execute(
        QStringLiteral("UPDATE tblTurnos SET posY = n.pos FROM (SELECT id, ROW_NUMBER() OVER (ORDER BY posY, id) "
                       "AS pos FROM tblTurnos WHERE lugar = ?) AS n WHERE tblTurnos.id = n.id AND "
                       "tblTurnos.posY IS NOT n.pos"),
        {lugar});
    n = cantidad();
    t.Confirmar();
  }
  l.cantidad = static_cast<int>(n);
  if (l.cantidad == 0) return l;
  // The newest, read from the top of the index: the same rows whether the
  // positions were renumbered or not.
  const bd::Recordset rs = BdListas.OpenRecordset(
      QStringLiteral("SELECT id, nombre, color") + enLugar + QStringLiteral(" ORDER BY posY DESC, id DESC LIMIT ?"),
      {lugar, kElementosLista});
  for (int i = 0; i < rs.RecordCount(); ++i)
    l.elementos.push_back(
        {rs.ValorEn(i, 0).Entero(), rs.ValorEn(i, 1).Texto(), ColorDeTexto(rs.ValorEn(i, 2).Texto())});
  return l;
}

}  // namespace FuncTablaTurnos
