/*
 * Looks up master data in the general database, turning a display name into its number or code and
 * back, and an employee id into a nick or a card. Each lookup holds a Uso on BdGrales while it
 * runs one parameterized query and reads the first row. Per-language tables are matched on the
 * active language's column, whose name ColLang gets from bd::NombreColumna for CodLangActivo and
 * which is then joined into the SQL text.
 */
#include "core/maestros.h"

#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "platform/vb.h"

namespace Maestros {

namespace {

// The first row's field of a one-row lookup, or a NULL value.
bd::Valor Buscar(const QString& sql, const bd::Params& p, const QString& campo) {
  // The Uso stays held until the field is taken from the recordset, so the read happens while the
  // database is in use.
  bd::Uso u(FuncSql::BdGrales);
  bd::Recordset rs = FuncSql::BdGrales.OpenRecordset(sql, p);
  // With no row, a default bd::Valor comes back, and each caller reads it with Entero or Texto.
  if (rs.Vacio()) return {};
  return rs(campo);
}

// The active language's column of a per-language table, checked first since
// it is a name that goes into the SQL text.
QString ColLang(const QString& tabla) {
  bd::Uso u(FuncSql::BdGrales);
  return bd::NombreColumna(tabla, CodLangActivo);
}

}  // namespace

QString TextoId(double id) { return vb::CStr(id); }

int NroDia(const QString& nombre) {
  const QString c = ColLang(QStringLiteral("tblDiasName"));
  // The day's name is matched in the active language's column, so a name from another language
  // finds no row.
  const bd::Valor v = Buscar(QStringLiteral("SELECT * FROM tblDiasName WHERE ") + c + QStringLiteral(" = ?"), {nombre},
                             QStringLiteral("Nro"));
  return static_cast<int>(v.Entero());
}

int NroOrden(const QString& nombre) {
  const QString c = ColLang(QStringLiteral("tblOrden"));
  const bd::Valor v = Buscar(QStringLiteral("SELECT * FROM tblOrden WHERE ") + c + QStringLiteral(" = ?"), {nombre},
                             QStringLiteral("Nro"));
  return static_cast<int>(v.Entero());
}

QString SiglaTipoServ(const QString& nombre) {
  const QString c = ColLang(QStringLiteral("tblTipoServ"));
  return Buscar(QStringLiteral("SELECT * FROM tblTipoServ WHERE ") + c + QStringLiteral(" = ?"), {nombre},
                QStringLiteral("Sigla"))
      .Texto();
}

QString NombreTipoServ(const QString& sigla) {
  const QString c = ColLang(QStringLiteral("tblTipoServ"));
  // The column is renamed "nombre" so the field can be read by one name whichever language is
  // active.
  return Buscar(QStringLiteral("SELECT ") + c + QStringLiteral(" AS nombre FROM tblTipoServ WHERE sigla = ?"), {sigla},
                QStringLiteral("nombre"))
      .Texto();
}

QString CodigoIdioma(const QString& texto) {
  const QString c = ColLang(QStringLiteral("tblIdioma"));
  return Buscar(QStringLiteral("SELECT * FROM tblIdioma WHERE ") + c + QStringLiteral(" = ?"), {texto},
                QStringLiteral("Codigo"))
      .Texto();
}

QString NickPorPosLT(double posicion) {
  // When several employees share a posLT, the nick of the first row returned is used.
  return Buscar(QStringLiteral("SELECT * FROM tblEmpleados WHERE posLT = ?"), {posicion}, QStringLiteral("nick"))
      .Texto();
}

QString NickEmp(const QString& idEmp) {
  return Buscar(QStringLiteral("SELECT * FROM tblEmpleados WHERE id = ?"), {idEmp}, QStringLiteral("nick")).Texto();
}

QString IdEmpPorNick(const QString& nick) {
  return Buscar(QStringLiteral("SELECT id FROM tblEmpleados WHERE nick = ?"), {nick}, QStringLiteral("id")).Texto();
}

QString FichaEmp(const QString& idEmp) {
  bd::Bd& b = FuncSql::BdGrales;
  bd::Uso u(b);
  bd::Recordset rs = b.OpenRecordset(QStringLiteral("SELECT * FROM tblEmpleados WHERE id = ?"), {idEmp});
  if (rs.Vacio()) return {};
  // Foto is kept relative to the program folder; it is joined to CarpetaApp and every "\" becomes
  // "/".
  QString foto = CarpetaApp + rs(QStringLiteral("Foto")).Texto();
  foto.replace('\\', '/');
  // The fields are joined with "::" in the order name, surname, photo path, access level.
  return rs(QStringLiteral("Nombre")).Texto() + QStringLiteral("::") + rs(QStringLiteral("Apellido")).Texto() +
         QStringLiteral("::") + foto + QStringLiteral("::") + rs(QStringLiteral("nivelacceso")).Texto();
}

QString IdServPorDesc(const QString& descripcion) {
  return Buscar(QStringLiteral("SELECT * FROM tblServicios WHERE descripcion = ?"), {descripcion}, QStringLiteral("id"))
      .Texto();
}

QString DescServ(const QString& idServ) {
  return Buscar(QStringLiteral("SELECT * FROM tblServicios WHERE id = ?"), {idServ}, QStringLiteral("Descripcion"))
      .Texto();
}

}  // namespace Maestros
