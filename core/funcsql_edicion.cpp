/*
 * Holds the data side of the master-record editor, for clients, products, services and employees.
 * LeerTabla chooses the record into the globals TablaEdicion and IdEdicion, and MoverRegistro
 * walks from there in id order. LeerRegistro turns that row into box texts. GuardarFila converts
 * the boxes back, checks them and writes them in one transaction. Column classes come from the
 * schema's declared types, and boxes are paired with columns by position, box 0 being the id.
 * BorrarFila and GuardarFoto work by id on any of these tables.
 */
#include "core/funcsql_edicion.h"

#include <QTime>
#include <array>
#include <cmath>

#include "core/clave.h"
#include "core/fotos.h"
#include "core/funccontrols_edicion.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "platform/vb_cifras.h"

namespace FuncSql {

namespace {

// LineaLog takes each entry's log text number from the fifth field, and the 288 it tests for is
// the services entry's.
constexpr std::array<TablaMaestra, 4> kMaestras = {{
    {"tblClientes", "c", 1, 29, 100, "tblClientesTelCifras"},
    {"tblProductos", "p", 2, 11, 557, nullptr},
    {"tblServicios", "s", 3, 10, 288, nullptr},
    {"tblEmpleados", "e", 4, 24, 230, nullptr},
}};

// A table's name for the SQL text: the four master tables are the editor's
// own names; any other (the advanced search's copy) is checked against the
// schema first.
QString NombreSql(const QString& tabla) {
  // For a master table the name spliced into the SQL comes from this fixed list in its own
  // spelling, so "TBLCLIENTES" becomes "tblClientes".
  for (const TablaMaestra& m : kMaestras)
    if (tabla.compare(QLatin1String(m.tabla), Qt::CaseInsensitive) == 0) return QLatin1String(m.tabla);
  return bd::NombreTabla(tabla);
}

// The empty-text placeholder (language text 71, read with the login values).
QString Vacio() { return TextoVacio.isEmpty() ? Idioma.value(71) : TextoVacio; }

// Money columns: kept to the cent when written.
bool EsImporte(const QString& columna) {
  // Case-insensitive match, so "PRECIO" counts too.
  for (const char* c : {"gastototP", "gastototS", "Balance", "Preciovta", "Precio"})
    if (columna.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Prices of what the desk sells: a ticket line refuses a price below zero,
// so the record never holds one.
bool EsPrecio(const QString& columna) {
  // Only these two of the money columns refuse a negative value; a negative Balance or gastototP
  // is kept.
  for (const char* c : {"Preciovta", "Precio"})
    if (columna.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool EsNivel(const QString& columna) {
  return columna.compare(QStringLiteral("nivelacceso"), Qt::CaseInsensitive) == 0;
}

bool EsEmpleados(const QString& tabla) {
  return tabla.compare(QStringLiteral("tblEmpleados"), Qt::CaseInsensitive) == 0;
}

// Text columns that keep a number as it was typed (a purchase price, a
// minimum order, a commission, a quantity per use): the save reads them as
// numbers and writes the text.
bool EsNumeroComoTexto(const QString& columna) {
  for (const char* c : {"preciocomp", "compramin", "comisvta", "cantxuso", "extracomis"})
    if (columna.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// What the editor knows of a column: its name and how its boxes are read.
enum class Clase { Texto, Entero, Numero, Hora, NumeroComoTexto, Telefono };
// A column that matches no rule in ColumnasDe stays Texto.
struct Columna {
  QString nombre;
  Clase clase = Clase::Texto;
};

// Rows come in the table's column order, and GuardarFila pairs box i with column i on that order.
std::vector<Columna> ColumnasDe(const QString& tabla) {
  bd::Uso u(BdEdicion);
  const bd::Recordset rs =
      BdEdicion.OpenRecordset(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {tabla});
  std::vector<Columna> r;
  for (int i = 0; i < rs.RecordCount(); ++i) {
    Columna c;
    c.nombre = rs.ValorEn(i, 0).Texto();
    const QString tipo = rs.ValorEn(i, 1).Texto().toUpper();
    // The declared type is tested first, so an "INTEGER" column is Entero whatever its name. Only
    // a column whose type matched nothing falls to the name tests: a TEXT column named tel1
    // becomes Telefono.
    if (tipo.contains(QStringLiteral("INT")))
      c.clase = Clase::Entero;
    else if (tipo.contains(QStringLiteral("DOUBLE")) || tipo.contains(QStringLiteral("REAL")) ||
             tipo.contains(QStringLiteral("NUM")) || tipo.contains(QStringLiteral("FLOA")))
      c.clase = Clase::Numero;
    else if (tipo == QStringLiteral("TIME"))
      c.clase = Clase::Hora;
    else if (EsNumeroComoTexto(c.nombre))
      c.clase = Clase::NumeroComoTexto;
    else if (EsTelefono(c.nombre))
      c.clase = Clase::Telefono;
    r.push_back(c);
  }
  return r;
}

// Returns -1 when the column is absent, so the index can never equal a box position k in
// GuardarFila.
int IndiceDe(const std::vector<Columna>& cols, const char* nombre) {
  for (size_t i = 0; i < cols.size(); ++i)
    if (cols[i].nombre.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

// The first id of a table in id order, after or before another one.
QString Vecino(const QString& t, const QString& id, int paso) {
  bd::Uso u(BdEdicion);
  const QString sql =
      paso > 0 ? QStringLiteral("SELECT id FROM ") + t + QStringLiteral(" WHERE id > ? ORDER BY id LIMIT 1")
               : QStringLiteral("SELECT id FROM ") + t + QStringLiteral(" WHERE id < ? ORDER BY id DESC LIMIT 1");
  const bd::Valor v = BdEdicion.Escalar(sql, {id});
  // Empty when nothing lies in that direction, that is at either end of the table.
  return v.EsNulo() ? QString() : v.Texto();
}

// Empty for an empty table.
QString Primero(const QString& t) {
  bd::Uso u(BdEdicion);
  const bd::Valor v = BdEdicion.Escalar(QStringLiteral("SELECT id FROM ") + t + QStringLiteral(" ORDER BY id LIMIT 1"));
  return v.EsNulo() ? QString() : v.Texto();
}

// The lines of an employee's list.
QStringList Lista(const QString& tabla, const QString& columna, const QString& id) {
  // tabla and columna are spliced into the SQL text, and the callers in this file pass fixed
  // names.
  bd::Uso u(BdListasEmp);
  // Rows come in the order they were written, as the list was.
  const bd::Recordset rs = BdListasEmp.OpenRecordset(QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") +
                                                         tabla + QStringLiteral(" WHERE idemp = ? ORDER BY rowid"),
                                                     {id});
  QStringList r;
  for (int i = 0; i < rs.RecordCount(); ++i) r << rs.ValorEn(i, 0).Texto();
  return r;
}

// The value a box gives its column, or the refusal.
struct Convertido {
  bd::Valor valor;
  Rechazo rechazo = Rechazo::Ninguno;
  QString mensaje;
};

// A whole number may be typed with two zero decimals; other numbers keep up to four.
const Tecleo::Regla kEnteroEnCaja{2, -900000000000000, 900000000000000, false};
const Tecleo::Regla kNumeroEnCaja{4, -99999999999999, 99999999999999, false};

// Text and phone boxes use the untyped text as it stands, with its blanks; every other class reads
// the trimmed copy t.
Convertido Convertir(const Columna& c, const QString& texto) {
  Convertido r;
  const QString t = texto.trimmed();
  switch (c.clase) {
    case Clase::Texto:
    case Clase::Telefono:
      // Only a truly empty box gets the placeholder; a box holding only blanks is saved as blanks.
      r.valor = texto.isEmpty() ? bd::Valor(Vacio()) : bd::Valor(texto);
      return r;
    case Clase::NumeroComoTexto:
      // Kept as typed; an empty box, or one still showing the placeholder an
      // empty box was saved as, keeps the placeholder.
      if (t.isEmpty() || t == Vacio()) {
        r.valor = Vacio();
      } else if (!Tecleo::Leer(t, kNumeroEnCaja)) {
        r.rechazo = Rechazo::NoEsNumero;
      } else {
        r.valor = t;
      }
      return r;
    case Clase::Entero: {
      if (t.isEmpty()) {
        r.valor = 0;
        return r;
      }
      // A count: "3", and also "3.00" (or "3,00"), is 3.
      const Tecleo::Leido l = Tecleo::Leer(t, kEnteroEnCaja);
      // "3.5" reads as 350, and 350 % 100 is not 0, so it is refused; "3,00" reads as 300 and is
      // written as 3.
      if (!l || l.valor % 100 != 0) {
        r.rechazo = Rechazo::NoEsEntero;
        return r;
      }
      r.valor = static_cast<long long>(l.valor / 100);
      return r;
    }
    case Clase::Numero: {
      if (t.isEmpty()) {
        r.valor = 0;
        return r;
      }
      // The desk's decimal comma or point, as every box reads it.
      if (EsImporte(c.nombre)) {
        const Tecleo::Leido l = Tecleo::Leer(t, Tecleo::ReglaImporte(true));
        // Out of range is tested before the general failure, so an amount that is too large gets
        // the message naming the limit instead of NoEsNumero.
        if (l.falla == Tecleo::Falla::FueraDeRango) {
          r.rechazo = Rechazo::ImporteFuera;
          r.mensaje = QStringLiteral("El importe %1 es demasiado grande: el sistema lleva importes exactos hasta %2.")
                          .arg(t, Tecleo::Texto(Tecleo::kMayorCentavos, 2));
        } else if (!l) {
          r.rechazo = Rechazo::NoEsNumero;
        } else if (l.valor < 0 && EsPrecio(c.nombre)) {
          r.rechazo = Rechazo::PrecioNegativo;
        } else {
          // The reading is in cents: "89.5" reads as 8950 and is written as 89.5.
          r.valor = double(l.valor) / 100.0;
        }
        return r;
      }
      const Tecleo::Leido l = Tecleo::Leer(t, kNumeroEnCaja);
      if (!l) {
        r.rechazo = Rechazo::NoEsNumero;
        return r;
      }
      // Four decimals: "1.25" reads as 12500, and 12500 / 10000 is 1.25.
      r.valor = double(l.valor) / 10000.0;
      return r;
    }
    case Clase::Hora: {
      if (t.isEmpty()) {
        r.valor = QStringLiteral("00:00:00");
        return r;
      }
      // An empty result means the text is not a duration the box accepts.
      const QString h = FuncControls::DuracionDeCaja(t);
      if (h.isEmpty()) {
        r.rechazo = Rechazo::NoEsDuracion;
        return r;
      }
      r.valor = h;
      return r;
    }
  }
  return r;
}

// The write lock is taken before the checks, so two copies of the program
// cannot both pass them and then write the same record.
void TomarEscritura(const QString& t) {
  // WHERE 0 matches no row, so nothing changes, but the statement makes the engine take its write
  // lock inside the caller's open transaction. GuardarFila calls it right after opening the
  // Transaccion.
  BdEdicion.Execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET id = id WHERE 0"));
}

}  // namespace

bool EsTelefono(const QString& columna) {
  for (const char* c : {"tel1", "tel2", "tel3", "telcasa", "telmovil"})
    if (columna.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Points into the static table, so the pointer stays valid for the whole run; it is nullptr for
// any table outside the four.
const TablaMaestra* Maestra(const QString& tabla) {
  for (const TablaMaestra& m : kMaestras)
    if (tabla.compare(QLatin1String(m.tabla), Qt::CaseInsensitive) == 0) return &m;
  return nullptr;
}

// Gives one entry per box, taken from the first m->cajas columns in schema order. Texto gives
// Texto, Telefono gives Digitos, and every other class gives Numero.
std::vector<Toma> TomaDeCajas(const QString& tabla) {
  const TablaMaestra* m = Maestra(tabla);
  if (!m) return {};
  std::vector<Toma> r;
  for (const Columna& c : ColumnasDe(QLatin1String(m->tabla))) {
    if (int(r.size()) == m->cajas) break;
    r.push_back(c.clase == Clase::Texto ? Toma::Texto : c.clase == Clase::Telefono ? Toma::Digitos : Toma::Numero);
  }
  return r;
}

// An exact, case-sensitive match on the type letter.
const TablaMaestra* MaestraDeTipo(const QString& tipo) {
  for (const TablaMaestra& m : kMaestras)
    if (tipo == QLatin1String(m.tipo)) return &m;
  return nullptr;
}

// For tblProductos, id "7" and code 558 the line is Idioma(557) + ": 7 " + Idioma(558). Services
// use a single blank after their text instead of ": ".
QString LineaLog(const QString& tabla, const QString& id, int codigo) {
  const TablaMaestra* m = Maestra(tabla);
  if (!m) return {};
  const QString sep = m->codigoLog == 288 ? QStringLiteral(" ") : QStringLiteral(": ");
  return Idioma.value(m->codigoLog) + sep + id + QChar(' ') + Idioma.value(codigo);
}

// ---------------------------------------------------------------- the record shown

void LeerTabla(const QString& tabla) {
  const QString t = NombreSql(tabla);
  // The caller's spelling is kept as the walked table; only the SQL text uses NombreSql's.
  TablaEdicion = tabla;
  IdEdicion.clear();
  if (!IdMostrar.isEmpty()) {
    bd::Uso u(BdEdicion);
    const bd::Valor v =
        BdEdicion.Escalar(QStringLiteral("SELECT id FROM ") + t + QStringLiteral(" WHERE id = ?"), {IdMostrar});
    if (!v.EsNulo()) {
      IdEdicion = v.Texto();
      return;
    }
    // The asked-for id is missing: NoEncontrado is raised and the first record is shown in its
    // place. An empty IdMostrar goes straight to the first record without raising it.
    NoEncontrado = 1;
  }
  IdEdicion = Primero(t);
}

void MoverRegistro(int paso) {
  if (TablaEdicion.isEmpty() || paso == 0) return;
  const QString t = NombreSql(TablaEdicion);
  // When no record is shown (an empty table at LeerTabla), each move retries the first record.
  if (IdEdicion.isEmpty()) {
    IdEdicion = Primero(t);
    return;
  }
  const QString v = Vecino(t, IdEdicion, paso);
  // At either end the record stays where it is.
  if (!v.isEmpty()) IdEdicion = v;
}

// Scans only as far as the shorter of the two lists and returns the first case-insensitive match,
// or "" when there is none.
QString Registro::Valor(const QString& columna) const {
  for (qsizetype i = 0; i < columnas.size() && i < textos.size(); ++i)
    if (columnas[i].compare(columna, Qt::CaseInsensitive) == 0) return textos[i];
  return {};
}

Registro LeerRegistro() {
  Registro r;
  if (TablaEdicion.isEmpty()) return r;
  const QString t = NombreSql(TablaEdicion);
  bd::Uso u(BdEdicion);
  const bd::Recordset rs =
      BdEdicion.OpenRecordset(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE id = ?"), {IdEdicion});
  for (int i = 0; i < rs.FieldCount(); ++i) r.columnas << rs.Campo(i).nombre;
  // A missing record still lists its columns, with an empty text for each, and existe stays false.
  if (rs.Vacio()) {
    for (int i = 0; i < rs.FieldCount(); ++i) r.textos << QString();
    return r;
  }
  r.existe = true;
  for (int i = 0; i < rs.FieldCount(); ++i) {
    const bd::Valor& v = rs[i];
    if (v.EsNulo())
      r.textos << QString();
    else if (rs.Campo(i).esLong && EsNivel(rs.Campo(i).nombre))
      // A level is a whole number (0, 1, 2), as its picker writes it.
      r.textos << QString::number(v.Entero());
    else if (rs.Campo(i).esLong)
      // A whole-number column is a count (stock, minimum stock): "5".
      r.textos << vb::TextoCantidad(v.Num());
    else if (EsImporte(rs.Campo(i).nombre) && (v.EsNumero() || vb::IsNumeric(v.Texto())))
      // Money as the desk reads it everywhere: "89.50", "-19.50".
      r.textos << vb::TextoImporte(v.Num());
    else
      r.textos << v.Texto();
  }
  r.foto = r.Valor(QStringLiteral("Foto"));
  // Employees, also when an advanced search walks a copy of their table.
  const bool empleado = r.columnas.contains(QStringLiteral("nick"), Qt::CaseInsensitive) &&
                        r.columnas.contains(QStringLiteral("pass"), Qt::CaseInsensitive);
  if (!empleado) return r;
  // indexOf matches the exact spelling "pass"; when it finds none, the password part is skipped.
  const int iClave = int(r.columnas.indexOf(QStringLiteral("pass")));
  if (iClave >= 0) {
    // conClave is taken from the stored text before the box text is cleared, so the stored hash
    // never reaches a box.
    r.conClave = Clave::EsHash(rs[iClave].Texto());
    r.textos[iClave].clear();
  }
  // Any nonzero stored value reads as 1.
  auto flag = [&](const char* c) { return int(rs(QString::fromLatin1(c)).Num() != 0); };
  r.showTurn = flag("ShowTurn");
  r.showTicket = flag("showticket");
  r.showSched = flag("showsched");
  r.allCheck = flag("allcheck");
  // Both lists are keyed by the record's own id, read in the order GuardarListasEmpleado inserted
  // them.
  const QString id = rs(QStringLiteral("id")).Texto();
  r.servDisp = Lista(QStringLiteral("tblServDisp"), QStringLiteral("catserv"), id);
  r.certEmp = Lista(QStringLiteral("tblCertEmp"), QStringLiteral("certemp"), id);
  return r;
}

QString NombreParaBorrar(const QString& tabla, const Registro& r) {
  const bool persona = tabla.compare(QStringLiteral("tblClientes"), Qt::CaseInsensitive) == 0 || EsEmpleados(tabla);
  // A client or an employee reads as "Apellido, Nombre"; any other table as "cat, Descripcion".
  if (persona) return r.Valor(QStringLiteral("Apellido")) + QStringLiteral(", ") + r.Valor(QStringLiteral("Nombre"));
  return r.Valor(QStringLiteral("cat")) + QStringLiteral(", ") + r.Valor(QStringLiteral("Descripcion"));
}

// ---------------------------------------------------------------- new record

QString IdPropuesto(const QString& tabla) { return NuevoId(tabla); }

bool ExisteId(const QString& tabla, const QString& id) {
  const QString t = NombreSql(tabla);
  bd::Uso u(BdEdicion);
  return !BdEdicion.Escalar(QStringLiteral("SELECT 1 FROM ") + t + QStringLiteral(" WHERE id = ?"), {id}).EsNulo();
}

// ---------------------------------------------------------------- save

bool NickValido(const QString& nick) {
  // An empty nick passes here; GuardarFila refuses it on its own.
  for (QChar c : nick)
    if (c == QChar(':') || c == QChar(';') || c == QChar(',') || c.category() == QChar::Other_Control ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return false;
  return true;
}

// Refusals with no message frame of their own return 0.
int FrameDe(Rechazo r) {
  switch (r) {
    case Rechazo::NickEnUso:
      return 19;
    case Rechazo::ClaveEnUso:
      return 38;
    case Rechazo::IdEnUso:
      return 46;
    default:
      return 0;
  }
}

// Each list is deleted and then inserted again line by line, so Lista's rowid order gives the
// lines back in the order passed here.
void GuardarListasEmpleado(const QString& id, const QStringList& servDisp, const QStringList& certEmp) {
  bd::Uso u(BdEdicion);
  bd::Transaccion t;
  BdEdicion.Execute(QStringLiteral("DELETE FROM tblServDisp WHERE idemp = ?"), {id});
  for (const QString& l : servDisp)
    BdEdicion.Execute(QStringLiteral("INSERT INTO tblServDisp (idemp, catserv) VALUES (?, ?)"), {id, l});
  BdEdicion.Execute(QStringLiteral("DELETE FROM tblCertEmp WHERE idemp = ?"), {id});
  for (const QString& l : certEmp)
    BdEdicion.Execute(QStringLiteral("INSERT INTO tblCertEmp (idemp, certemp) VALUES (?, ?)"), {id, l});
  t.Confirmar();
}

// The steps: lock, then the employee's nick and password checks, then the id checks, then the
// conversion of every box, and only after all of them the writes. Each refusal returns before
// tr.Confirmar, with the refused box's position in res.caja.
ResultadoGuardar GuardarFila(const Edicion& e) {
  ResultadoGuardar res;
  const QString t = NombreSql(e.tabla);
  const std::vector<Columna> cols = ColumnasDe(e.tabla);
  const size_t n = std::min(e.cajas.size(), cols.size());
  const bool empleados = EsEmpleados(e.tabla);
  const int iClave = empleados ? IndiceDe(cols, "pass") : -1;
  const int iNick = empleados ? IndiceDe(cols, "nick") : -1;
  const int iNivel = empleados ? IndiceDe(cols, "nivelacceso") : -1;
  // Only a user of level 2 or more sets an employee's level and password.
  const bool puedeNivel = NivelUsuario > 1;
  // A box index past the boxes or columns reads as "", so an employee with no nick box is refused.
  auto caja = [&](int i) { return i >= 0 && size_t(i) < n ? e.cajas[size_t(i)] : QString(); };

  const QString id = e.cajas.empty() ? QString() : e.cajas[0];
  res.id = id;

  bd::Uso u(BdEdicion);
  bd::Transaccion tr;
  TomarEscritura(t);
  auto rechazar = [&](Rechazo r, int i = -1) {
    res.rechazo = r;
    res.caja = i;
    return res;
  };

  if (empleados) {
    const QString nick = caja(iNick);
    // An empty nick, or one still showing the placeholder, is reported as NickEnUso.
    if (nick.trimmed().isEmpty() || nick == Vacio()) return rechazar(Rechazo::NickEnUso, iNick);
    if (!NickValido(nick)) return rechazar(Rechazo::NickInvalido, iNick);
    const bd::Valor otro = BdEdicion.Escalar(
        QStringLiteral("SELECT id FROM ") + t + QStringLiteral(" WHERE nick = ? AND id <> ?"), {nick, id});
    if (!otro.EsNulo()) return rechazar(Rechazo::NickEnUso, iNick);
    const QString clave = caja(iClave);
    // Only when the user may set passwords and typed one: the plain text is matched against every
    // other employee's stored hash.
    if (puedeNivel && !clave.isEmpty()) {
      // The login finds the employee by password: two employees never share one.
      const bd::Recordset rs = BdEdicion.OpenRecordset(
          QStringLiteral("SELECT pass FROM ") + t + QStringLiteral(" WHERE id <> ? AND pass IS NOT NULL"), {id});
      QStringList hashes;
      for (int i = 0; i < rs.RecordCount(); ++i) hashes << rs.ValorEn(i, 0).Texto();
      if (Clave::PrimeraQueCoincide(clave, hashes) >= 0) return rechazar(Rechazo::ClaveEnUso, iClave);
    }
  }

  if (id.trimmed().isEmpty()) return rechazar(Rechazo::IdVacio, 0);
  const bool existe =
      !BdEdicion.Escalar(QStringLiteral("SELECT 1 FROM ") + t + QStringLiteral(" WHERE id = ?"), {id}).EsNulo();
  // A new record whose id exists is refused. An edited record whose id has vanished is inserted
  // again further down.
  if (!e.existente && existe) return rechazar(Rechazo::IdEnUso, 0);

  // Every box against its column before anything is written.
  std::vector<bd::Valor> valores(n);
  std::vector<bool> escribir(n, true);
  for (size_t i = 0; i < n; ++i) {
    const int k = int(i);
    // An empty or unauthorised password box writes nothing on an existing employee; on a new one
    // it writes "".
    if (k == iClave) {
      const QString clave = e.cajas[i];
      if (!puedeNivel || clave.isEmpty()) {
        // The stored password stays; a new employee has none.
        escribir[i] = !existe;
        valores[i] = QString();
      } else {
        valores[i] = Clave::Hash(clave);
      }
      continue;
    }
    // A user below level 2 keeps an existing employee's level; a new employee gets level 0.
    if (k == iNivel && !puedeNivel) {
      escribir[i] = !existe;
      valores[i] = 0;
      continue;
    }
    if (k == 0) {
      valores[i] = id;
      continue;
    }
    Convertido c = Convertir(cols[i], e.cajas[i]);
    // A box the desk did not type into holds what the record held: the
    // words of an earlier version stay, and the desk is not sent to fix a
    // box it never touched.
    const bool sinTocar = e.existente && i < e.cargadas.size() && e.cajas[i] == e.cargadas[i];
    if (c.rechazo != Rechazo::Ninguno && sinTocar) {
      valores[i] = e.cajas[i];
      continue;
    }
    if (c.rechazo != Rechazo::Ninguno) {
      res.mensaje = c.mensaje;
      return rechazar(c.rechazo, k);
    }
    valores[i] = c.valor;
  }

  // A new record first gets its bare row, so that the single UPDATE below serves new and existing
  // records alike.
  if (!existe) BdEdicion.Execute(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (id) VALUES (?)"), {id});
  QStringList asignaciones;
  bd::Params params;
  for (size_t i = 0; i < n; ++i) {
    // Box 0 is the id: it is in the inserted row and in the WHERE clause, never in the SET list.
    if (!escribir[i] || i == 0) continue;
    // Column names are quoted as the schema returned them.
    asignaciones << QChar('"') + cols[i].nombre + QStringLiteral("\" = ?");
    params.push_back(valores[i]);
  }
  if (!asignaciones.isEmpty()) {
    params.push_back(id);
    BdEdicion.Execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") +
                          asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE id = ?"),
                      params);
  }

  if (empleados) {
    GuardarListasEmpleado(id, e.servDisp, e.certEmp);
    BdEdicion.Execute(QStringLiteral("UPDATE ") + t +
                          QStringLiteral(" SET showturn = ?, showticket = ?, showsched = ?, allcheck = ? WHERE id = ?"),
                      {e.showTurn ? 1 : 0, e.showTicket ? 1 : 0, e.showSched ? 1 : 0, e.allCheck ? 1 : 0, id});
    // Turning ShowTurn off also clears posLT.
    if (!e.showTurn)
      BdEdicion.Execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET posLT = NULL WHERE id = ?"), {id});
  }

  // A record without a photo gets Fotos::kSinFoto; a stored photo is never overwritten here.
  if (IndiceDe(cols, "Foto") >= 0)
    BdEdicion.Execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Foto = ? WHERE id = ? AND Foto IS NULL"),
                      {Fotos::kSinFoto, id});
  tr.Confirmar();
  res.lineaLog = LineaLog(e.tabla, id, 558);
  return res;
}

// ---------------------------------------------------------------- delete

QString BorrarFila(const QString& tabla, const QString& id) {
  const QString t = NombreSql(tabla);
  // The neighbour is looked up in the table being walked, which can be a copy from the advanced
  // search, while the row is deleted from tabla.
  const QString recorrida = TablaEdicion.isEmpty() ? tabla : TablaEdicion;
  const QString r = NombreSql(recorrida);
  // Found before the delete: the next id, else the previous one, else "" when the row was the only
  // one.
  QString siguiente = Vecino(r, id, 1);
  if (siguiente.isEmpty()) siguiente = Vecino(r, id, -1);
  bd::Uso u(BdEdicion);
  BdEdicion.Execute(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE id = ?"), {id});
  return siguiente;
}

// ---------------------------------------------------------------- photo

void GuardarFoto(const QString& ruta, const QString& tabla, const QString& id) {
  const QString t = NombreSql(tabla);
  bd::Uso u(BdEdicion);
  // The path is stored as given, with no check that the file exists.
  BdEdicion.Execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Foto = ? WHERE id = ?"), {ruta, id});
}

}  // namespace FuncSql
