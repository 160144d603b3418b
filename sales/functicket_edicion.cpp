#include "sales/functicket_edicion.h"

#include "core/funcgrales.h"
#include "core/funcsql_registros.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "platform/vb.h"
#include "sales/dinero.h"

namespace FuncTicket {

namespace {

bool EsCajaNumero(int k) { return k >= kPrecio && k <= kTotalComis; }

// The number of a box that must hold one whole: nothing for "", "1.2." or
// letters.
std::optional<double> Numero(const QString& texto) {
  if (!vb::IsNumeric(texto)) return std::nullopt;
  return vb::CDbl(texto);
}

// Cents of a box read as its leading number (what the totals and the paid
// amount read); past the exact range it throws vb::ErrorImporte.
qint64 CentavosInicio(const QString& texto) { return vb::Centavos(vb::Val(texto)); }

QString Fijo(double v) { return Dinero::Texto(vb::Centavos(v)); }

// Headings of the columns as the messages name them.
QString NombreColumna(int k) {
  static const int textos[kCajasLinea] = {230, 605, 607, 606, 608, 596, 612, 609, 610, 34, 658, 659};
  static const char* const espanol[kCajasLinea] = {"Profesional", "Inicio",    "Código",    "Fin",
                                                   "Tipo",        "Descripción", "Precio",  "Cant.",
                                                   "Uso",         "Descuento", "Impuestos", "Sub-Total"};
  const QString t = Idioma.value(textos[k]);
  return t.isEmpty() ? QString::fromUtf8(espanol[k]) : t;
}

RechazoLinea Rechazo(int linea, int caja, const QString& que) {
  return {linea, caja, QStringLiteral("Línea %1, «%2»: %3").arg(linea).arg(NombreColumna(caja), que)};
}

bd::Bd BdEdicionTicket("BdEdicionTicket");

// The client's discount on services or products, "0.00" without a row (a
// walk-in) or without a number.
QString DescuentoCliente(const QString& idCliente, bool servicio) {
  const bd::Valor v = BdEdicionTicket.Escalar(
      servicio ? QStringLiteral("SELECT DescServ FROM tblClientes WHERE id = ?")
               : QStringLiteral("SELECT Descprod FROM tblClientes WHERE id = ?"),
      {idCliente});
  return v.EsNumero() ? Fijo(v.Num()) : QStringLiteral("0.00");
}

QString NumeroGuardado(const bd::Fila& f, int i) { return f.EsNumero(i) ? Fijo(f.Num(i)) : QStringLiteral("0.00"); }

}  // namespace

// ---------------------------------------------------------------- one line

ReglaAplicada ReglaLinea(const QString& precio, const QString& descuento, const QString& cantUsada, double tasa) {
  ReglaAplicada r;
  const auto p = Numero(precio), d = Numero(descuento), q = Numero(cantUsada);
  PartesLinea partes;
  if (p && d && q) {
    try {
      partes = CalcularLinea(*p, *d, *q, tasa);
    } catch (const vb::ErrorImporte&) {
      r.fuera = true;
    }
  }
  r.impuesto = Dinero::Texto(r.fuera ? 0 : partes.impuesto);
  r.neto = Dinero::Texto(r.fuera ? 0 : partes.neto);
  return r;
}

QString TextoAlSalir(int columna, const QString& texto) {
  if (columna == kSTime || columna == kFTime) {
    const QTime t = vb::LeerHora(QStringView(texto));
    return t.isValid() ? vb::TextoHora(t) : texto;
  }
  if (!EsCajaNumero(columna)) return texto;
  try {
    return Dinero::Texto(CentavosInicio(texto));
  } catch (const vb::ErrorImporte&) {
    return texto;
  }
}

std::optional<ItemTicket> BuscarItem(const QString& descripcion, const QString& idCliente) {
  if (descripcion.isEmpty()) return std::nullopt;
  bd::Uso uso(BdEdicionTicket);
  std::optional<ItemTicket> item;
  // The text compares without regard to letter case; the row written as typed
  // goes first.
  BdEdicionTicket.RecorrerMientras(
      QStringLiteral("SELECT id, Precio, cantxcomp, Duracion FROM tblServicios WHERE Descripcion = ? "
                     "ORDER BY (Descripcion = ? COLLATE BINARY) DESC, rowid LIMIT 1"),
      {descripcion, descripcion}, [&](const bd::Fila& f) {
        ItemTicket i;
        i.servicio = true;
        i.id = f.Texto(0);
        i.precio = NumeroGuardado(f, 1);
        i.cantidad = NumeroGuardado(f, 2);
        const QTime d = vb::LeerHora(f.Utf8(3));
        i.duracion = d.isValid() ? d : QTime(0, 0);
        item = i;
        return false;
      });
  if (!item) {
    BdEdicionTicket.RecorrerMientras(
        QStringLiteral("SELECT id, Preciovta, dosis FROM tblProductos WHERE Descripcion = ? "
                       "ORDER BY (Descripcion = ? COLLATE BINARY) DESC, rowid LIMIT 1"),
        {descripcion, descripcion}, [&](const bd::Fila& f) {
          ItemTicket i;
          i.id = f.Texto(0);
          i.precio = NumeroGuardado(f, 1);
          i.cantidad = NumeroGuardado(f, 2);
          i.duracion = QTime(0, 0);
          item = i;
          return false;
        });
  }
  if (!item) return std::nullopt;
  item->sigla = item->servicio ? QStringLiteral("S") : QStringLiteral("P");
  item->tipo = FuncGrales::NombreTipoServ(item->sigla);
  item->descuento = DescuentoCliente(idCliente, item->servicio);
  return item;
}

QTime FinDeItem(const ItemTicket& item, const QTime& inicio) {
  if (!item.servicio) return inicio;
  return inicio.addSecs(QTime(0, 0).secsTo(item.duracion));
}

QString TablaDeTipo(const QString& sigla) {
  if (sigla.compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0) return QStringLiteral("tblServicios");
  if (sigla.compare(QStringLiteral("P"), Qt::CaseInsensitive) == 0) return QStringLiteral("tblProductos");
  return QString();
}

QString NickDeLinea(const QString& texto) {
  const QString sinAsignar = Idioma.value(604);
  if (texto.isEmpty() || texto == kTipoAnulacion || texto == Idioma.value(552) || texto == sinAsignar) return texto;
  bd::Uso uso(BdEdicionTicket);
  bd::Valor nick = BdEdicionTicket.Escalar(
      QStringLiteral("SELECT nick FROM tblEmpleados WHERE nick = ? ORDER BY (nick = ? COLLATE BINARY) DESC LIMIT 1"),
      {texto, texto});
  if (nick.EsNulo())
    nick = BdEdicionTicket.Escalar(
        QStringLiteral("SELECT nick FROM tblEmpleados WHERE Nombre = ? AND nick <> '' "
                       "ORDER BY (Nombre = ? COLLATE BINARY) DESC, CAST(id AS INTEGER) LIMIT 1"),
        {texto, texto});
  if (!nick.EsNulo() && !nick.Texto().isEmpty()) return nick.Texto();
  return sinAsignar.isEmpty() ? texto : sinAsignar;
}

// ---------------------------------------------------------------- cash block

Totales SumarTotales(const std::vector<LineaTicket>& lineas) {
  Totales t;
  for (const LineaTicket& l : lineas) {
    if (l[kTotal].isEmpty()) continue;
    t.impuesto += CentavosInicio(l[kTotal]);
    t.neto += CentavosInicio(l[kTotalComis]);
  }
  t.total = t.impuesto + t.neto;
  return t;
}

qint64 ImportePagado(const QString& importe1, const QString& importe2, bool mixto) {
  qint64 pagado = importe1.isEmpty() ? 0 : CentavosInicio(importe1);
  if (mixto && !importe2.isEmpty()) pagado += CentavosInicio(importe2);
  return pagado;
}

Saldo VueltoODeuda(qint64 total, qint64 pagado) {
  const qint64 d = pagado - total;
  return d >= 0 ? Saldo{true, d} : Saldo{false, -d};
}

// ---------------------------------------------------------------- header

int TextoHintStatus(const QString& nombreStatus) {
  if (nombreStatus.isEmpty()) return 0;
  if (nombreStatus == NombreStatus(kAgendado)) return 631;
  if (nombreStatus == NombreStatus(kAbierto)) return 632;
  return 0;
}

QString TiempoTranscurrido(const QString& fecha, const QString& horaAp, const QDateTime& ahora) {
  const QTime apertura = vb::LeerHora(QStringView(horaAp));
  if (!apertura.isValid()) return QString();
  QDate dia = QDate::fromString(fecha.trimmed(), Qt::ISODate);
  if (!dia.isValid() || dia > ahora.date()) dia = ahora.date();
  const qint64 s = std::max<qint64>(0, QDateTime(dia, apertura).secsTo(ahora));
  return QStringLiteral("%1:%2:%3")
      .arg(s / 3600, 2, 10, QChar('0'))
      .arg(s / 60 % 60, 2, 10, QChar('0'))
      .arg(s % 60, 2, 10, QChar('0'));
}

// ---------------------------------------------------------------- payment methods

QString NombreFormaPago(int id) {
  bd::Uso uso(BdEdicionTicket);
  const bd::Recordset rs =
      BdEdicionTicket.OpenRecordset(QStringLiteral("SELECT * FROM tblFPagos WHERE id = ?"), {id});
  if (rs.Vacio() || ColIdioma < 1 || ColIdioma >= rs.FieldCount()) return QString();
  return rs[ColIdioma].Texto();
}

int IdFormaPago(const QString& nombre) {
  if (nombre.isEmpty()) return 0;
  bd::Uso uso(BdEdicionTicket);
  const bd::Recordset rs = BdEdicionTicket.OpenRecordset(QStringLiteral("SELECT * FROM tblFPagos ORDER BY id"));
  if (ColIdioma < 1 || ColIdioma >= rs.FieldCount()) return 0;
  for (int f = 0; f < rs.RecordCount(); ++f)
    if (rs.ValorEn(f, ColIdioma).Texto() == nombre) return int(rs.ValorEn(f, 0).Entero());
  return 0;
}

// ---------------------------------------------------------------- before a save

std::optional<RechazoLinea> RevisarLineas(const std::vector<LineaTicket>& lineas, double tasa) {
  for (size_t i = 0; i < lineas.size(); ++i) {
    const LineaTicket& l = lineas[i];
    const int n = int(i) + 1;
    for (int k = kPrecio; k <= kTotalComis; ++k) {
      // An empty box is the save's own question, asked in its order.
      if (l[k].trimmed().isEmpty()) continue;
      const auto v = Numero(l[k]);
      if (!v) {
        return Rechazo(n, k,
                       QStringLiteral("dice \"%1\", que no es un número. Escríbalo con punto decimal, como 12.50.")
                           .arg(l[k]));
      }
      try {
        vb::Centavos(*v);
      } catch (const vb::ErrorImporte&) {
        return Rechazo(n, k, QStringLiteral("el importe \"%1\" es demasiado grande.").arg(l[k]));
      }
    }
    // A voided ticket's own line holds 0 in every number.
    if (l[kTipoServ] != kTipoAnulacion) {
      for (int k : {int(kCantComp), int(kCantUs)})
        if (!l[k].trimmed().isEmpty() && vb::CDbl(l[k]) <= 0) return Rechazo(n, k, QStringLiteral("la cantidad debe ser mayor que 0."));
    }
    if (!l[kDescuento].trimmed().isEmpty() && vb::CDbl(l[kDescuento]) > 100) return Rechazo(n, kDescuento, QStringLiteral("el descuento no puede pasar de 100."));
    if (ReglaLinea(l[kPrecio], l[kDescuento], l[kCantUs], tasa).fuera)
      return Rechazo(n, kPrecio, QStringLiteral("el importe de la línea es demasiado grande."));
  }
  return std::nullopt;
}

LineaTicket PagoCuentaCliente(const QString& idCliente, const QTime& hora) {
  const std::optional<double> saldo = FuncSql::SaldoCli(idCliente);
  if (!saldo)
    throw ErrorTicket(QStringLiteral("El cliente %1 no está registrado: no tiene cuenta a la que pagar.")
                          .arg(idCliente));
  return LineaPagoCuenta(*saldo, hora);
}

}  // namespace FuncTicket
