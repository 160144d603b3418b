#include "sales/functicket.h"

#include <QRegularExpression>

#include "core/avisotecleo.h"
#include "core/fotos.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/impuesto.h"
#include "platform/vb.h"
#include "platform/vb_cifras.h"
#include "sales/dinero.h"
#include "sales/espera.h"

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

// A box as the window shows it: the quantities as counts ("1", "2.50"), the
// money columns as "###0.00" when they hold a number, times as "HH:mm:ss",
// everything else as stored.
QString TextoCaja(const bd::Fila& f, int k) {
  if (EsCajaCantidad(k) && f.EsNumero(k)) return vb::TextoCantidad(f.Num(k));
  if (EsCajaDinero(k) && f.EsNumero(k)) return Dinero::Texto(vb::Centavos(f.Num(k)));
  if (EsCajaHora(k)) return TextoHoraGuardada(f, k);
  return f.Texto(k);
}

// The headings of the ticket window's columns, for the messages.
QString NombreCaja(int k) {
  static const int textos[kCajasLinea] = {230, 605, 607, 606, 608, 596, 612, 609, 610, 34, 658, 659};
  static const char* const espanol[kCajasLinea] = {"Profesional", "Inicio",      "Código",    "Fin",
                                                   "Tipo",        "Descripción", "Precio",    "Cant.",
                                                   "Uso",         "Descuento",   "Impuestos", "Sub-Total"};
  const QString t = Idioma.value(textos[k]);
  return t.isEmpty() ? QString::fromUtf8(espanol[k]) : t;
}

// A header time as stored; ErrorTicket when it is no time.
QString HoraCabecera(const QString& texto, const char* que) {
  const QTime t = vb::LeerHora(QStringView(texto));
  if (!t.isValid())
    throw ErrorTicket(QStringLiteral("La %1 del ticket no es una hora: \"%2\".").arg(QString::fromUtf8(que), texto));
  return vb::TextoHora(t);
}

// The service time as stored: any length; ErrorTicket when it is none.
QString DuracionCabecera(const QString& texto) {
  const std::optional<qint64> s = LeerDuracion(QStringView(texto));
  if (!s) throw ErrorTicket(QStringLiteral("La duración del servicio del ticket no es un tiempo: \"%1\".").arg(texto));
  return TextoDuracion(*s);
}

QString Foto(const QString& ruta) { return ruta.isEmpty() ? Fotos::kSinFoto : ruta; }

// Columns of a line, positions 0 to 11, then the header's.
const QString kColumnasLinea =
    QStringLiteral("Emp,STime,IdServ,FTime,TipoServ,Descrip,Precio,CantComp,CantUs,Descuento,Total,TotalComis");

// A line's values as their columns keep them: the times as read, the
// numbers as the amounts and quantities they stand for.
bd::Params ValoresDeLinea(const LineaTicket& l, const ValoresLinea& v) {
  bd::Params p;
  p.reserve(kCajasLinea);
  p.emplace_back(l[kEmp]);
  p.emplace_back(v.inicio);
  p.emplace_back(l[kIdServ]);
  p.emplace_back(v.fin);
  p.emplace_back(l[kTipoServ]);
  p.emplace_back(l[kDescrip]);
  p.emplace_back(Dinero::Importe(v.precio));
  p.emplace_back(double(v.cantComp) / 100.0);
  p.emplace_back(double(v.cantUs) / 100.0);
  p.emplace_back(double(v.descuento) / 100.0);
  p.emplace_back(Dinero::Importe(v.impuesto));
  p.emplace_back(Dinero::Importe(v.neto));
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
  PartesLinea r;
  r.importe = vb::Centavos((precio - precio * (descuento / 100.0)) * cantUsada);
  const Impuesto::Partes p = Impuesto::Partir(r.importe, tasa);
  r.impuesto = p.impuesto;
  r.neto = p.neto;
  return r;
}

Tecleo::Regla ReglaCaja(int caja, bool lineaAnulada) {
  switch (caja) {
    case kPrecio:
      return Tecleo::ReglaImporte();
    case kCantComp:
    case kCantUs: {
      // The void's own line holds 0; every other line sells at least some.
      Tecleo::Regla r = Tecleo::ReglaCantidad();
      if (lineaAnulada) r.minimo = 0;
      return r;
    }
    case kDescuento:
      return Tecleo::ReglaPorcentaje();
    default:
      // The parts: a line's amount split, negative only as older rows hold it.
      return Tecleo::ReglaImporte(true);
  }
}

LecturaLinea LeerLinea(const LineaTicket& l) {
  LecturaLinea r;
  ValoresLinea& v = r.valores;
  v.inicio = vb::LeerHora(QStringView(l[kSTime]));
  v.fin = vb::LeerHora(QStringView(l[kFTime]));
  for (int k : {int(kSTime), int(kFTime)}) {
    if (!(k == kSTime ? v.inicio : v.fin).isValid()) {
      r.caja = k;
      r.leido.falla = l[k].trimmed().isEmpty() ? Tecleo::Falla::Vacio : Tecleo::Falla::NoEsNumero;
      return r;
    }
  }
  const bool anulada = l[kTipoServ] == kTipoAnulacion;
  qint64* destino[kCajasLinea] = {};
  destino[kPrecio] = &v.precio;
  destino[kCantComp] = &v.cantComp;
  destino[kCantUs] = &v.cantUs;
  destino[kDescuento] = &v.descuento;
  destino[kTotal] = &v.impuesto;
  destino[kTotalComis] = &v.neto;
  for (int k = kPrecio; k <= kTotalComis; ++k) {
    const Tecleo::Leido leido = Tecleo::Leer(l[k], ReglaCaja(k, anulada));
    if (!leido) {
      r.caja = k;
      r.leido = leido;
      return r;
    }
    *destino[k] = leido.valor;
  }
  return r;
}

PartesLinea CalcularLinea(const ValoresLinea& v, double tasa) {
  // price (cents) x (100 % - discount) x quantity, the two scales (10000 and
  // 100) taken off at once and rounded half away from zero.
  const __int128 num = static_cast<__int128>(v.precio) * (10000 - v.descuento) * v.cantUs;
  constexpr __int128 den = 1000000;
  const __int128 a = num < 0 ? -num : num;
  __int128 cent = (a * 2 + den) / (den * 2);
  if (num < 0) cent = -cent;
  if (cent > Tecleo::kMayorCentavos || cent < -Tecleo::kMayorCentavos)
    throw vb::ErrorImporte(QStringLiteral("El importe de la línea es demasiado grande."));
  PartesLinea r;
  r.importe = qint64(cent);
  const Impuesto::Partes p = Impuesto::Partir(r.importe, tasa);
  r.impuesto = p.impuesto;
  r.neto = p.neto;
  return r;
}

PartesLinea CalcularLinea(LineaTicket& linea, double tasa) {
  PartesLinea r;
  if (!EsPagoCuenta(linea)) {
    ValoresLinea v;
    Tecleo::Regla cantidad = Tecleo::ReglaCantidad();
    cantidad.minimo = 0;  // nothing used yet: an amount of 0
    const Tecleo::Leido p = Tecleo::Leer(linea[kPrecio], ReglaCaja(kPrecio));
    const Tecleo::Leido d = Tecleo::Leer(linea[kDescuento], ReglaCaja(kDescuento));
    const Tecleo::Leido q = Tecleo::Leer(linea[kCantUs], cantidad);
    if (p && d && q) {
      v.precio = p.valor;
      v.descuento = d.valor;
      v.cantUs = q.valor;
      try {
        r = CalcularLinea(v, tasa);
      } catch (const vb::ErrorImporte&) {
        r = PartesLinea();
      }
    }
  }
  linea[kTotal] = Dinero::Texto(r.impuesto);
  linea[kTotalComis] = Dinero::Texto(r.neto);
  return r;
}

bool EsPagoCuenta(const LineaTicket& linea) { return linea[kTipoServ] == kTipoPagoCuenta; }

qint64 ImporteCobrado(const LineaTicket& linea, const ValoresLinea& v) {
  return EsPagoCuenta(linea) ? v.precio : v.impuesto + v.neto;
}

// ---------------------------------------------------------------- lengths of time

std::optional<qint64> LeerDuracion(QStringView texto) {
  static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,9}):([0-5]\\d)(?::([0-5]\\d))?\\s*$"));
  const QRegularExpressionMatch m = forma.match(texto.toString());
  if (m.hasMatch()) {
    return m.capturedView(1).toLongLong() * 3600 + m.capturedView(2).toLongLong() * 60 +
           (m.hasCaptured(3) ? m.capturedView(3).toLongLong() : 0);
  }
  // Older copies wrote the service time as a time of day, on either clock.
  const QTime t = vb::LeerHora(texto);
  if (t.isValid()) return QTime(0, 0).secsTo(t);
  return std::nullopt;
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
  l[kCantComp] = l[kCantUs] = QStringLiteral("1");
  l[kDescuento] = QStringLiteral("0.00");
  // A debt paid is neither a sale nor tax: the line carries no parts, and the
  // ticket's total counts its price.
  l[kTotal] = QStringLiteral("0.00");
  l[kTotalComis] = QStringLiteral("0.00");
  return l;
}

LineaTicket LineaAnulacion(const QTime& hora) {
  LineaTicket l;
  l[kEmp] = l[kTipoServ] = l[kDescrip] = kTipoAnulacion;
  l[kSTime] = l[kFTime] = vb::TextoHora(hora);
  for (int k :
       {int(kIdServ), int(kPrecio), int(kCantComp), int(kCantUs), int(kDescuento), int(kTotal), int(kTotalComis)})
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
  const bd::Recordset rs = BdTicket.OpenRecordset(
      QStringLiteral("SELECT * FROM tblStatus WHERE nro = ? ORDER BY nro ASC"), {QString::number(codigo)});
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
  const bd::Valor v = BdTicket.Escalar(QStringLiteral("SELECT MAX(ClienteID) FROM tblFact WHERE ClienteID >= ?"),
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
      QStringLiteral(
          "SELECT %1,IdTReal,status,fecha,ClienteID,NombCli,ApeCli,TelCli,Guardarropa,FotoAnt,FotoDes,"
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
    {
      const std::optional<qint64> d = LeerDuracion(QStringView(f.Texto(k)));
      c.duracServ = d ? TextoDuracion(*d) : f.Texto(k);
      ++k;
    }
    c.fPago = f.Texto(k++);
  });
  return t;
}

QString NombreCajaLinea(int linea, int caja) {
  return TextoIdioma(2860, "%1 de la línea %2").arg(NombreCaja(caja)).arg(linea);
}

QString ResultadoEscritura::Mensaje() const {
  if (estado != Estado::CajaInvalida || caja < 0 || caja >= kCajasLinea) return QString();
  const QString campo = NombreCajaLinea(linea, caja);
  if (EsCajaHora(caja)) {
    if (valor.trimmed().isEmpty()) return TextoIdioma(2861, "Escriba una hora en «%1».").arg(campo);
    return TextoIdioma(2862, "«%1» dice \"%2\", que no es una hora. Escríbala como 14:30:00.").arg(campo, valor);
  }
  return AvisoTecleo::Texto(leido, ReglaCaja(caja), campo);
}

namespace {

ResultadoEscritura Escribir(const CabeceraTicket& cabecera, const std::vector<LineaTicket>& lineas,
                            const std::vector<ValoresLinea>* leidos, bool cerrar) {
  using Estado = ResultadoEscritura::Estado;
  ResultadoEscritura r;
  if (lineas.empty()) {
    r.estado = Estado::SinLineas;
    return r;
  }
  if (leidos && leidos->size() != lineas.size()) throw std::logic_error("una lectura por línea");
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
  // ...then any line whose time or number box does not read by its rule: its
  // column would keep the text, and read it back as some other value.
  std::vector<ValoresLinea> valores;
  if (leidos) {
    valores = *leidos;
  } else {
    valores.reserve(lineas.size());
    for (int i = 1; i <= n; ++i) {
      const LecturaLinea l = LeerLinea(lineas[i - 1]);
      if (!l.Leida()) {
        r.estado = Estado::CajaInvalida;
        r.linea = i;
        r.caja = l.caja;
        r.valor = lineas[i - 1][l.caja];
        r.leido = l.leido;
        return r;
      }
      valores.push_back(l.valores);
    }
  }
  cab.horaAp = HoraCabecera(cabecera.horaAp, "hora de apertura");
  cab.duracServ = DuracionCabecera(cabecera.duracServ);

  const QString insertar = QStringLiteral(
                               "INSERT INTO tblFact (%1,status,fecha,ClienteID,NombCli,ApeCli,TelCli,Guardarropa,"
                               "FotoAnt,FotoDes,HoraAp,DuracServ,FPago,IdTReal,Item,Realizado,Color) "
                               "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                               .arg(kColumnasLinea);
  QString sets;
  for (const QString& c : kColumnasLinea.split(QLatin1Char(','))) sets += c + QStringLiteral(" = ?,");
  const QString actualizar =
      QStringLiteral(
          "UPDATE tblFact SET %1status = ?,fecha = ?,ClienteID = ?,NombCli = ?,ApeCli = ?,TelCli = ?,"
          "Guardarropa = ?,FotoAnt = ?,FotoDes = ?,HoraAp = ?,DuracServ = ?,FPago = ?,idticket = ?,"
          "Color = ?,Realizado = CASE WHEN ? THEN 1 ELSE Realizado END "
          "WHERE IdTReal = ? AND Item = ?")
          .arg(sets);
  for (int i = 1; i <= n; ++i) {
    const LineaTicket& l = lineas[i - 1];
    bd::Params p = ValoresDeLinea(l, valores[size_t(i - 1)]);
    AgregarCabecera(p, cab);
    if (i <= m) {
      bd::Params u = p;
      u.insert(u.end(), {bd::Valor(cab.idTReal), bd::Valor(ColorLinea(l)), bd::Valor(cerrar), bd::Valor(cab.idTReal),
                         bd::Valor(i)});
      if (BdTicket.Execute(actualizar, u) > 0) continue;
    }
    p.insert(p.end(), {bd::Valor(cab.idTReal), bd::Valor(i), bd::Valor(0), bd::Valor(ColorLinea(l))});
    BdTicket.Execute(insertar, p);
  }
  BdTicket.Execute(QStringLiteral("DELETE FROM tblFact WHERE IdTReal = ? AND Item > ?"), {cab.idTReal, n});
  tr.Confirmar();
  return r;
}

}  // namespace

ResultadoEscritura EscribirTicket(const CabeceraTicket& cabecera, const std::vector<LineaTicket>& lineas, bool cerrar) {
  return Escribir(cabecera, lineas, nullptr, cerrar);
}

ResultadoEscritura EscribirTicket(const CabeceraTicket& cabecera, const std::vector<LineaTicket>& lineas,
                                  const std::vector<ValoresLinea>& valores, bool cerrar) {
  return Escribir(cabecera, lineas, &valores, cerrar);
}

}  // namespace FuncTicket
