#include "sales/lectura.h"

#include "platform/bd.h"

namespace FuncTicket {

namespace {

bd::Bd BdLector("BdLector");

std::optional<CodigoLeido> Item(TipoCodigo tipo, const char* tabla, const QString& id) {
  const bd::Valor d = BdLector.Escalar(
      QStringLiteral("SELECT Descripcion FROM %1 WHERE id = ? LIMIT 1").arg(QLatin1String(tabla)), {id});
  if (d.EsNulo()) return std::nullopt;
  CodigoLeido c;
  c.tipo = tipo;
  c.id = id;
  c.texto = d.Texto();
  return c;
}

}  // namespace

std::optional<CodigoLeido> ReconocerCodigo(const QString& lectura) {
  if (lectura.isEmpty()) return std::nullopt;
  const QChar clase = lectura.at(0).toLower();
  bd::Uso u(BdLector);
  if (clase >= QChar('0') && clase <= QChar('9')) return Item(TipoCodigo::Producto, "tblProductos", lectura);
  const QString id = lectura.mid(1);
  if (id.isEmpty()) return std::nullopt;
  switch (clase.unicode()) {
    case 'p':
      return Item(TipoCodigo::Producto, "tblProductos", id);
    case 's':
      return Item(TipoCodigo::Servicio, "tblServicios", id);
    case 'e': {
      const bd::Recordset rs = BdLector.OpenRecordset(
          QStringLiteral("SELECT Nombre, nick FROM tblEmpleados WHERE id = ? LIMIT 1"), {id});
      if (rs.Vacio()) return std::nullopt;
      CodigoLeido c;
      c.tipo = TipoCodigo::Empleado;
      c.id = id;
      c.texto = rs[0].Texto();
      c.nick = rs[1].Texto();
      return c;
    }
    case 'c': {
      const bd::Recordset rs = BdLector.OpenRecordset(
          QStringLiteral("SELECT id, Nombre, Apellido, tel1, Foto, Balance, alertas, coment FROM tblClientes "
                         "WHERE id = ? LIMIT 1"),
          {id});
      if (rs.Vacio()) return std::nullopt;
      CodigoLeido c;
      c.tipo = TipoCodigo::Cliente;
      c.id = rs[0].Texto();
      c.nombre = rs[1].Texto();
      c.apellido = rs[2].Texto();
      c.telefono = rs[3].Texto();
      c.foto = rs[4].Texto();
      c.saldo = rs[5].EsNulo() ? 0 : rs[5].Num();
      c.alertas = rs[6].Texto();
      c.comentarios = rs[7].Texto();
      return c;
    }
    case 't': {
      // A ticket number is a whole number; anything else names no ticket.
      bool ok = false;
      const qint64 n = id.toLongLong(&ok);
      if (!ok || n <= 0 || QString::number(n) != id) return std::nullopt;
      if (BdLector.Escalar(QStringLiteral("SELECT COUNT(*) FROM tblFact WHERE IdTReal = ?"), {n}).Entero() == 0)
        return std::nullopt;
      CodigoLeido c;
      c.tipo = TipoCodigo::Ticket;
      c.id = id;
      c.texto = id;
      return c;
    }
    default:
      return std::nullopt;
  }
}

std::optional<CodigoLeido> LeerCaracter(QString& buffer, QChar c) {
  if (c == QChar(13)) return std::nullopt;
  buffer += c;
  std::optional<CodigoLeido> r = ReconocerCodigo(buffer);
  if (r) buffer.clear();
  return r;
}

bool LineaLeida::Tomar(const CodigoLeido& c, const QString& ahora) {
  switch (c.tipo) {
    case TipoCodigo::Empleado:
      empleado = c.texto.isEmpty() ? c.nick : c.texto;
      nick = c.nick;
      break;
    case TipoCodigo::Ticket:
      ticket = c.id;
      break;
    case TipoCodigo::Producto:
    case TipoCodigo::Servicio:
      descripcion = c.texto;
      break;
    case TipoCodigo::Cliente:
      return false;
  }
  hora = ahora;
  return true;
}

}  // namespace FuncTicket
