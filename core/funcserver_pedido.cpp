/*
 * Builds the web mirror's request text. LeerDestinoEspejo reads the branch and host from
 * tblConfig; SentenciaTurno writes one SQL statement with every value passed through Literal;
 * CuerpoPedido wraps it as the percent-encoded STRSQL field; PedidoWeb puts the headers in front
 * of it. Nothing here touches a socket, and only LeerDestinoEspejo reads the database.
 */
#include "core/funcserver_pedido.h"

#include "core/funcsql.h"
#include "platform/ansi.h"
#include "platform/bd.h"
#include "platform/vb.h"

namespace FuncServer {

namespace {

QString Config(bd::Bd& b, const char* ref) {
  return b.Escalar(QStringLiteral("SELECT valorT FROM tblConfig WHERE Ref = ?"), {QString::fromLatin1(ref)})
      .Texto()
      .trimmed();
}

// A value inside one of the server's string literals.
QString Literal(const QString& valor) {
  // Doubles each apostrophe, so "O'Neil" goes as "O''Neil"; nothing else in the value changes.
  QString r = valor;
  r.replace(QLatin1Char('\''), QStringLiteral("''"));
  return r;
}

}  // namespace

DestinoEspejo LeerDestinoEspejo() {
  bd::Bd& b = FuncSql::BdGrales;
  bd::Uso uso(b);
  DestinoEspejo d;
  d.sucursal = Config(b, "sucursal");
  d.servidor = Config(b, "servidorweb");
  // A host that fails the check is blanked here, so callers see the same empty string as when no
  // host is configured.
  if (!EsNombreDeHost(d.servidor)) d.servidor.clear();
  return d;
}

bool EsNombreDeHost(const QString& servidor) {
  // Codes at or below 0x20 (controls and the blank), codes from 0x7F up, and both slashes all
  // fail.
  if (servidor.isEmpty()) return false;
  for (const QChar c : servidor)
    if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || c == u'/' || c == u'\\') return false;
  return true;
}

QString ClaveTurno(const QString& sucursal, const QString& id) { return sucursal + QLatin1Char('_') + id; }

QString SentenciaTurno(int accion, const QString& sucursal, const QString& id, const QDate& fecha, const QTime& hora,
                       const QString& empleado, const QString& cliente) {
  // The whole key is escaped as well, so an apostrophe in the branch id or in the number stays
  // inside its literal.
  const QString k = Literal(ClaveTurno(sucursal, id));
  const QString s = Literal(sucursal);
  const QString f = Literal(vb::FormatFecha(fecha, QStringLiteral("dd/mm/yyyy")));
  const QString h = Literal(vb::TextoHora(hora));
  const QString e = Literal(empleado);
  const QString c = Literal(cliente);
  switch (accion) {
    case kInsertar:
      return QStringLiteral("insert into turnos values('") + k + QStringLiteral("','") + s + QStringLiteral("','") + f +
             QStringLiteral("','") + h + QStringLiteral("','") + e + QStringLiteral("','") + c + QStringLiteral("');");
    case kActualizar:
      return QStringLiteral("update turnos set NOMBRE_SUCURSAL='") + s + QStringLiteral("', FECHA_TURNO='") + f +
             QStringLiteral("',HORA_TURNO='") + h + QStringLiteral("', NOMBRE_EMPLEADO='") + e +
             QStringLiteral("',NOMBRE_CLIENTE='") + c + QStringLiteral("' where COD_TURNO='") + k +
             QStringLiteral("';");
    case kBorrar:
      return QStringLiteral("delete * from turnos where COD_TURNO='") + k + QStringLiteral("';");
    default:
      return QString();
  }
}

QByteArray CuerpoPedido(const QString& sentencia) {
  return modSS::CodificarURL(QStringLiteral("STRSQL")) + '=' + modSS::CodificarURL(sentencia) + '&';
}

QByteArray PedidoWeb(const QString& servidor, const QString& sentencia) {
  // Content-Length counts the body's bytes, and after encoding the body is plain ASCII: a
  // statement "x" gives "STRSQL=x&" and a length of 9.
  const QByteArray cuerpo = CuerpoPedido(sentencia);
  QByteArray r;
  r += "POST " + kRutaPedido.toLatin1() + " HTTP/1.0\r\n";
  r += "User-Agent: InteligenciaSelvanePro\r\n";
  r += "Host: " + servidor.toLatin1() + "\r\n";
  r += "Content-Type: application/x-www-form-urlencoded\r\n";
  r += "Content-Length: " + QByteArray::number(cuerpo.size()) + "\r\n";
  r += "\r\n";
  r += cuerpo;
  return r;
}

}  // namespace FuncServer

namespace modSS {

QByteArray CodificarURL(const QString& texto) {
  static const char kHex[] = "0123456789ABCDEF";
  const QByteArray bytes = ansi::Codificar(texto);
  QByteArray r;
  // Each byte grows to at most three characters ("%" and two digits), so this is the largest the
  // result can reach; a blank goes as "%20".
  r.reserve(bytes.size() * 3);
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) {
      r += ch;
    } else {
      r += '%';
      r += kHex[b >> 4];
      r += kHex[b & 0x0F];
    }
  }
  return r;
}

}  // namespace modSS
