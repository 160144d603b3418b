#include "sales/functicket.h"

#include "core/funcgrales.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/vb.h"
#include "sales/dinero.h"

namespace FuncTicket {

namespace {

// Language texts of the special lines.
constexpr int kTextoPagoCuenta = 552;
constexpr int kTextoSinAsignar = 604;

bool EsCajaDinero(int k) { return k >= kPrecio && k <= kTotalComis; }
bool EsCajaHora(int k) { return k == kSTime || k == kFTime; }

// A stored time as the window shows it: the one stored form, also for a row
// an older program wrote on the 12-hour clock; text that is no time as it is.
QString TextoHoraGuardada(const bd::Fila& f, int k) {
  const QTime t = vb::LeerHora(f.Utf8(k));
  return t.isValid() ? vb::TextoHora(t) : f.Texto(k);
}

// A box as the window shows it: money columns as "###0.00" when they hold a
// number, times as "HH:mm:ss", everything else as stored.
QString TextoCaja(const bd::Fila& f, int k) {
  if (EsCajaDinero(k) && f.EsNumero(k)) return Dinero::Texto(vb::Centavos(f.Num(k)));
  if (EsCajaHora(k)) return TextoHoraGuardada(f, k);
  return f.Texto(k);
}

// The headings of the ticket window's columns, for the messages.
QString NombreCaja(int k) {
  static const int textos[kCajasLinea] = {230, 605, 607, 606, 608, 596, 612, 609, 610, 34, 658, 659};
  static const char* const espanol[kCajasLinea] = {"Profesional", "Inicio", "Código",    "Fin",       "Tipo",
                                                   "Descripción", "Precio", "Cant.",     "Uso",       "Descuento",
                                                   "Impuestos",   "Sub-Total"};
  const QString t = Idioma.value(textos[k]);
  return t.isEmpty() ? QString::fromUtf8(espanol[k]) : t;
}

// Whether a box holds what its column keeps: a time, a number, or any text.
bool CajaValida(const LineaTicket& l, int k) {
  if (EsCajaHora(k)) return vb::LeerHora(QStringView(l[k])).isValid();
  if (EsCajaDinero(k)) return vb::IsNumeric(l[k]);
  return true;
}

// A number box's value as stored: rounded to the cent, so that what is
// stored is exactly what is summed. Throws vb::ErrorImporte past the range.
double NumeroCaja(const QString& texto) { return Dinero::Importe(vb::Centavos(vb::CDbl(texto))); }

// A header time as stored; ErrorTicket when it is no time.
QString HoraCabecera(const QString& texto, const char* que) {
  const QTime t = vb::LeerHora(QStringView(texto));
  if (!t.isValid())
    throw ErrorTicket(QStringLiteral("La %1 del ticket no es una hora: \"%2\".").arg(QString::fromUtf8(que), texto));
  return vb::TextoHora(t);
}

QString Foto(const QString& ruta) { return ruta.isEmpty() ? FuncGrales::kSinFoto : ruta; }

// Columns of a line, positions 0 to 11, then the header's.
const QString kColumnasLinea = QStringLiteral(
    "Emp,STime,IdServ,FTime,TipoServ,Descrip,Precio,CantComp,CantUs,Descuento,Total,TotalComis");

// A line's values as their columns keep them; the boxes were checked.
bd::Params ValoresLinea(const LineaTicket& l) {
  bd::Params p;
  p.reserve(kCajasLinea);
  for (int k = 0; k < kCajasLinea; ++k) {
    if (EsCajaHora(k)) p.emplace_back(vb::LeerHora(QStringView(l[k])));
    else if (EsCajaDinero(k)) p.emplace_back(NumeroCaja(l[k]));
    else p.emplace_back(l[k]);
  }
  return p;
}

// The header as stored: its times in the stored form (checked before the
// write: EscribirTicket passes them already converted).
void AgregarCabecera(bd::Params& p, const CabeceraTicket& c) {
  p.emplace_back(c.status);
  p.emplace_back(c.fecha);
  p.emplace_back(c.clienteId);
  p.emplace_back(c.nombCli);
  p.emplace_back(c.apeCli);
  p.emplace_back(c.telCli);
  p.emplace_back(c.guardarropa);
  p.emplace_back(Foto(c.fotoAnt));
  p.emplace_back(Foto(c.fotoDes));
  p.emplace_back(c.horaAp);
  p.emplace_back(c.duracServ);
  p.emplace_back(c.fPago);
}

}  // namespace

// ---------------------------------------------------------------- lines

PartesLinea CalcularLinea(double precio, double descuento, double cantUsada, double tasa) {
  const double importe = (precio - precio * (descuento / 100.0)) * cantUsada;
  PartesLinea r;
  r.importe = vb::Centavos(importe);
  r.impuesto = vb::Centavos(importe * tasa);
  // Rounding the two parts separately can leave them a cent off the amount
  // (1.50 at 21 % would give 0.32 + 1.19); the net part takes the difference.
  r.neto = r.importe - r.impuesto;
  return r;
}

PartesLinea CalcularLinea(LineaTicket& linea, double tasa) {
  const PartesLinea r =
      CalcularLinea(vb::Val(linea[kPrecio]), vb::Val(linea[kDescuento]), vb::Val(linea[kCantUs]), tasa);
  linea[kTotal] = Dinero::Texto(r.impuesto);
  linea[kTotalComis] = Dinero::Texto(r.neto);
  return r;
}

LineaTicket LineaPagoCuenta(double saldo, const QTime& hora) {
  // Below 0 the client owes, and the payment is the debt as a positive
  // amount. A client in credit, or at 0, owes nothing: a payment would only
  // add to the balance.
  const qint64 deuda = -vb::Centavos(saldo);
  if (deuda <= 0)
    throw ErrorTicket(QStringLiteral("El cliente no tiene deuda en su cuenta (saldo %1): no hay nada que pagar a "
                                     "cuenta.")
                          .arg(Dinero::Texto(-deuda)));
  const QString texto = Idioma.value(kTextoPagoCuenta);
  const QString precio = Dinero::Texto(deuda);
  LineaTicket l;
  l[kEmp] = l[kIdServ] = l[kDescrip] = texto;
  l[kSTime] = l[kFTime] = vb::TextoHora(hora);
  l[kTipoServ] = kTipoPagoCuenta;
  l[kPrecio] = precio;
  l[kCantComp] = l[kCantUs] = QStringLiteral("1.00");
  l[kDescuento] = QStringLiteral("0.00");
  l[kTotal] = precio;
  l[kTotalComis] = QStringLiteral("0.00");
  return l;
}

LineaTicket LineaAnulacion(const QTime& hora) {
  LineaTicket l;
  l[kEmp] = l[kTipoServ] = l[kDescrip] = kTipoAnulacion;
  l[kSTime] = l[kFTime] = vb::TextoHora(hora);
  for (int k : {int(kIdServ), int(kPrecio), int(kCantComp), int(kCantUs), int(kDescuento), int(kTotal),
                int(kTotalComis)})
    l[k] = QStringLiteral("0");
  return l;
}

int ColorLinea(const LineaTicket& linea) {
  const QString sinAsignar = Idioma.value(kTextoSinAsignar);
  return !sinAsignar.isEmpty() && linea[kEmp] == sinAsignar ? 1 : 0;
}

// ---------------------------------------------------------------- status

QString NombreStatus(int codigo) {
  bd::Uso uso(BdTicket);
  const bd::Recordset rs =
      BdTicket.OpenRecordset(QStringLiteral("SELECT * FROM tblStatus WHERE nro = ? ORDER BY nro ASC"),
                             {QString::number(codigo)});
  if (rs.Vacio()) throw ErrorTicket(QStringLiteral("No existe el estado de ticket %1.").arg(codigo));
  if (ColIdioma < 1 || ColIdioma >= rs.FieldCount())
    throw ErrorTicket(QStringLiteral("Los estados de ticket no están en el idioma elegido."));
  return rs[ColIdioma].Texto();
}

int NroStatus(const QString& nombre) {
  bd::Uso uso(BdTicket);
  if (!bd::ExisteColumna(QStringLiteral("tblStatus"), CodLangActivo) ||
      CodLangActivo.compare(QStringLiteral("nro"), Qt::CaseInsensitive) == 0) {
    throw ErrorTicket(QStringLiteral("Los estados de ticket no están en el idioma elegido."));
  }
  const QString col = bd::NombreColumna(QStringLiteral("tblStatus"), CodLangActivo);
  const bd::Recordset rs = BdTicket.OpenRecordset(
      QStringLiteral("SELECT nro FROM tblStatus WHERE %1 = ? ORDER BY nro ASC").arg(col), {nombre});
  if (rs.Vacio()) throw ErrorTicket(QStringLiteral("No existe el estado de ticket \"%1\".").arg(nombre));
  return int(rs[0].Entero());
}

// ---------------------------------------------------------------- numbering

qint64 NuevoNroTicket() {
  bd::Uso uso(BdTicket);
  const bd::Valor v = BdTicket.Escalar(QStringLiteral("SELECT MAX(IdTReal) FROM tblFact"));
  return v.EsNulo() ? 1 : v.Entero() + 1;
}

qint64 NuevoClienteSinFicha() {
  bd::Uso uso(BdTicket);
  const bd::Valor v =
      BdTicket.Escalar(QStringLiteral("SELECT MAX(ClienteID) FROM tblFact WHERE ClienteID >= ?"),
                       {kPrimerClienteSinFicha});
  return v.EsNulo() ? kPrimerClienteSinFicha : v.Entero() + 1;
}

// ---------------------------------------------------------------- rows

int LineasGuardadas(qint64 idTReal) {
  bd::Uso uso(BdTicket);
  const bd::Valor v = BdTicket.Escalar(QStringLiteral("SELECT COUNT(*) FROM tblFact WHERE IdTReal = ?"), {idTReal});
  return int(v.Entero());
}

Ticket LeerTicket(qint64 idTReal) {
  bd::Uso uso(BdTicket);
  static const QString sql =
      QStringLiteral("SELECT %1,IdTReal,status,fecha,ClienteID,NombCli,ApeCli,TelCli,Guardarropa,FotoAnt,FotoDes,"
                     "HoraAp,DuracServ,FPago,Realizado FROM tblFact WHERE IdTReal = ? ORDER BY Item")
          .arg(kColumnasLinea);
  Ticket t;
  BdTicket.Recorrer(sql, {idTReal}, [&](const bd::Fila& f) {
    LineaTicket& linea = t.lineas.emplace_back();
    for (int k = 0; k < kCajasLinea; ++k) linea[k] = TextoCaja(f, k);
    t.realizado.push_back(int(f.Entero(kCajasLinea + 13)));
    if (t.lineas.size() > 1) return;
    CabeceraTicket& c = t.cabecera;
    int k = kCajasLinea;
    c.idTReal = f.Entero(k++);
    c.status = int(f.Entero(k++));
    c.fecha = f.Fecha(k++);
    c.clienteId = f.Entero(k++);
    c.nombCli = f.Texto(k++);
    c.apeCli = f.Texto(k++);
    c.telCli = f.Texto(k++);
    c.guardarropa = f.Texto(k++);
    c.fotoAnt = f.Texto(k++);
    c.fotoDes = f.Texto(k++);
    c.horaAp = TextoHoraGuardada(f, k++);
    c.duracServ = TextoHoraGuardada(f, k++);
    c.fPago = f.Texto(k++);
  });
  return t;
}

QString ResultadoEscritura::Mensaje() const {
  if (estado != Estado::CajaInvalida || caja < 0 || caja >= kCajasLinea) return QString();
  const QString inicio = QStringLiteral("La línea %1 no se puede guardar: ").arg(linea);
  const bool hora = EsCajaHora(caja);
  if (valor.trimmed().isEmpty())
    return inicio + QStringLiteral("«%1» está vacío y debe llevar %2.")
                        .arg(NombreCaja(caja), hora ? QStringLiteral("una hora") : QStringLiteral("un número"));
  if (hora)
    return inicio + QStringLiteral("en «%1» dice \"%2\", que no es una hora. Escríbala como 14:30:00.")
                        .arg(NombreCaja(caja), valor);
  return inicio + QStringLiteral("en «%1» dice \"%2\", que no es un número. Escríbalo con punto decimal, como "
                                 "12.50.")
                      .arg(NombreCaja(caja), valor);
}

ResultadoEscritura EscribirTicket(const CabeceraTicket& cabecera, const std::vector<LineaTicket>& lineas,
                                  bool cerrar) {
  using Estado = ResultadoEscritura::Estado;
  ResultadoEscritura r;
  if (lineas.empty()) {
    r.estado = Estado::SinLineas;
    return r;
  }
  bd::Uso uso(BdTicket);
  // The number of a new ticket and the count of stored lines are read inside
  // the transaction that writes them: it holds the write lock from its start,
  // so another copy of the program saving at the same time waits, and can
  // neither take the same number nor change the lines counted.
  bd::Transaccion tr;
  CabeceraTicket cab = cabecera;
  if (cab.idTReal <= 0) cab.idTReal = NuevoNroTicket();
  r.idTReal = cab.idTReal;
  r.guardadasAntes = LineasGuardadas(cab.idTReal);
  const int n = int(lineas.size());
  const int m = r.guardadasAntes;
  // Everything is checked before anything is written, so a refused save
  // leaves the ticket as it was. First a stored line with an empty box...
  for (int i = 1; i <= std::min(n, m); ++i) {
    for (int k = 0; k < kCajasLinea; ++k) {
      if (lineas[i - 1][k].isEmpty()) {
        r.estado = Estado::CajaVacia;
        r.linea = i;
        r.caja = k;
        return r;
      }
    }
  }
  // ...then any line whose time or number box holds no time or number: its
  // column would keep the text, and read it back as some other value.
  for (int i = 1; i <= n; ++i) {
    for (int k = 0; k < kCajasLinea; ++k) {
      if (!CajaValida(lineas[i - 1], k)) {
        r.estado = Estado::CajaInvalida;
        r.linea = i;
        r.caja = k;
        r.valor = lineas[i - 1][k];
        return r;
      }
    }
  }
  cab.horaAp = HoraCabecera(cabecera.horaAp, "hora de apertura");
  cab.duracServ = HoraCabecera(cabecera.duracServ, "duración del servicio");
  std::vector<bd::Params> valores;
  valores.reserve(lineas.size());
  for (const LineaTicket& l : lineas) valores.push_back(ValoresLinea(l));  // amounts past the range throw here

  const QString insertar = QStringLiteral(
                               "INSERT INTO tblFact (%1,status,fecha,ClienteID,NombCli,ApeCli,TelCli,Guardarropa,"
                               "FotoAnt,FotoDes,HoraAp,DuracServ,FPago,IdTReal,Item,Realizado,Color) "
                               "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                               .arg(kColumnasLinea);
  QString sets;
  for (const QString& c : kColumnasLinea.split(QLatin1Char(','))) sets += c + QStringLiteral(" = ?,");
  const QString actualizar =
      QStringLiteral("UPDATE tblFact SET %1status = ?,fecha = ?,ClienteID = ?,NombCli = ?,ApeCli = ?,TelCli = ?,"
                     "Guardarropa = ?,FotoAnt = ?,FotoDes = ?,HoraAp = ?,DuracServ = ?,FPago = ?,idticket = ?,"
                     "Color = ?,Realizado = CASE WHEN ? THEN 1 ELSE Realizado END "
                     "WHERE IdTReal = ? AND Item = ?")
          .arg(sets);
  for (int i = 1; i <= n; ++i) {
    const LineaTicket& l = lineas[i - 1];
    bd::Params p = std::move(valores[size_t(i - 1)]);
    AgregarCabecera(p, cab);
    if (i <= m) {
      bd::Params u = p;
      u.insert(u.end(), {bd::Valor(cab.idTReal), bd::Valor(ColorLinea(l)), bd::Valor(cerrar),
                         bd::Valor(cab.idTReal), bd::Valor(i)});
      if (BdTicket.Execute(actualizar, u) > 0) continue;
    }
    p.insert(p.end(), {bd::Valor(cab.idTReal), bd::Valor(i), bd::Valor(0), bd::Valor(ColorLinea(l))});
    BdTicket.Execute(insertar, p);
  }
  BdTicket.Execute(QStringLiteral("DELETE FROM tblFact WHERE IdTReal = ? AND Item > ?"), {cab.idTReal, n});
  tr.Confirmar();
  return r;
}

}  // namespace FuncTicket
