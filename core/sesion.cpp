/*
 * Reads the start's configuration and the login's data, and works out whose password a typed text
 * is. The login runs in steps: LeerDatosSesion copies the administrator's stored form and every
 * employee row, BuscarCoincidencia compares hashes against those copies alone, ResultadoDe turns a
 * match into the card and level name, and AplicarSesion publishes it to the globals and rewrites
 * an outdated hash. ComprobarSesion chains the first three on one thread.
 */
#include "core/sesion.h"

#include <QStringList>
#include <vector>

#include "core/clave.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "platform/errores.h"
#include "platform/listas.h"

namespace FuncSql {

namespace {

// Codes of tblIdioma texts (71 fills TextoVacio, 561 names the administrator) and the access level
// the administrator's login gets.
constexpr int kTextoVacio = 71;
constexpr int kNombreAdministrador = 561;
constexpr int kNivelAdministrador = 2;

// Column names cannot be bound as parameters, so the column is spliced into the SQL; only the
// fixed names below are passed. Empty when no row has that Ref.
QString Config(bd::Bd& b, const char* ref, const char* columna) {
  const bd::Recordset rs =
      b.OpenRecordset(QStringLiteral("SELECT %1 FROM tblConfig WHERE Ref = ?").arg(QLatin1StringView(columna)),
                      {QString::fromLatin1(ref)});
  return rs.Vacio() ? QString() : rs[0].Texto();
}

// Empty when the row is missing or ColIdioma falls outside its columns; column 0 is never taken as
// a name.
QString NombreNivel(bd::Bd& b, int nivel) {
  const bd::Recordset rs = b.OpenRecordset(QStringLiteral("SELECT * FROM tblNivAcc WHERE nro = ?"), {nivel});
  if (rs.Vacio() || ColIdioma < 1 || ColIdioma >= rs.FieldCount()) return {};
  return rs[ColIdioma].Texto();
}

}  // namespace

void CargarConfigInicial() {
  bd::Bd& b = BdIdioma;
  bd::Uso u(b);
  const bd::Recordset rs = b.OpenRecordset(QStringLiteral("SELECT * FROM tblIdioma WHERE codigo = ?"), {kTextoVacio});
  // Same bounds on ColIdioma as NombreNivel: a missing text or an out-of-range column leaves
  // TextoVacio empty.
  TextoVacio = !rs.Vacio() && ColIdioma >= 1 && ColIdioma < rs.FieldCount() ? rs[ColIdioma].Texto() : QString();
  ClaveAdmin = Config(b, "padm", "valorT");
  // With no "update" row this is "v" alone, which TextoVersion returns unchanged.
  VersionActual = QStringLiteral("v") + Config(b, "update", "valorN");
}

DatosSesion LeerDatosSesion() {
  DatosSesion d;
  // Taken from the global that CargarConfigInicial fills, so that must have run first.
  d.claveAdmin = ClaveAdmin;
  bd::Bd& b = BdSesion;
  bd::Uso u(b);
  // The typed text is never put into SQL: it is checked against each stored
  // hash.
  const bd::Recordset rs = b.OpenRecordset(
      QStringLiteral("SELECT id, Nombre, Apellido, Foto, nivelacceso, pass FROM tblEmpleados ORDER BY rowid"));
  // nivelacceso is read twice: as the number kept in nivel and as the text the login card shows.
  d.empleados.reserve(size_t(rs.RecordCount()));
  for (int i = 0; i < rs.RecordCount(); ++i)
    d.empleados.push_back({rs.ValorEn(i, 0).Texto(), rs.ValorEn(i, 1).Texto(), rs.ValorEn(i, 2).Texto(),
                           rs.ValorEn(i, 3).Texto(), int(rs.ValorEn(i, 4).Entero()), rs.ValorEn(i, 4).Texto(),
                           rs.ValorEn(i, 5).Texto()});
  return d;
}

Coincidencia BuscarCoincidencia(const QString& clave, const DatosSesion& d) {
  Coincidencia c;
  // The administrator's password wins over an employee who shares it; an
  // empty stored form never matches, which switches that login off.
  if (Clave::VerificarAdministrador(clave, d.claveAdmin)) {
    c.administrador = true;
    if (Clave::NecesitaRehacer(d.claveAdmin)) c.claveNueva = Clave::HashAdministrador(clave);
    return c;
  }
  // The first employee in the order they were entered wins.
  QStringList hashes;
  hashes.reserve(qsizetype(d.empleados.size()));
  for (const DatosSesion::Empleado& e : d.empleados) hashes << e.clave;
  c.fila = Clave::PrimeraQueCoincide(clave, hashes);
  // Only an outdated stored form gets a claveNueva; a current hash leaves it empty.
  if (c.fila >= 0 && Clave::NecesitaRehacer(hashes[c.fila])) c.claveNueva = Clave::Hash(clave);
  return c;
}

ResultadoSesion ResultadoDe(const DatosSesion& d, const Coincidencia& c) {
  ResultadoSesion r;
  r.login = QStringLiteral("NL");
  // No administrator match and no row inside empleados (-1 when none matched) is a refusal: login
  // stays "NL" and nothing is read.
  if (!c.administrador && (c.fila < 0 || c.fila >= int(d.empleados.size()))) return r;
  bd::Bd& b = BdSesion;
  bd::Uso u(b);
  r.aceptada = true;
  if (c.administrador) {
    r.administrador = true;
    r.nivel = kNivelAdministrador;
    // Same four "::"-separated fields as an employee's card: a blank surname, the photo NoPic.jpg
    // and level 2.
    r.login = listas::Item(Idioma.value(kNombreAdministrador)) + QStringLiteral("::") + QStringLiteral(" ") +
              QStringLiteral("::") + QStringLiteral("NoPic.jpg") + QStringLiteral("::") +
              QString::number(kNivelAdministrador);
    r.claveGuardada = d.claveAdmin;
  } else {
    const DatosSesion::Empleado& e = d.empleados[size_t(c.fila)];
    r.idEmpleado = e.id;
    r.nivel = e.nivel;
    // The stored photo path is taken relative to CarpetaApp, and backslashes become slashes, so
    // "fotos\a.jpg" reads CarpetaApp + "fotos/a.jpg".
    QString foto = CarpetaApp + e.foto;
    foto.replace(QChar('\\'), QChar('/'));
    r.login = listas::Item(e.nombre) + QStringLiteral("::") + listas::Item(e.apellido) + QStringLiteral("::") +
              listas::Item(foto) + QStringLiteral("::") + e.nivelTexto;
    r.claveGuardada = e.clave;
  }
  // claveGuardada is kept only alongside a claveNueva: AplicarSesion's conditional write needs the
  // old form to match; with nothing to rewrite, both stay empty.
  if (!c.claveNueva.isEmpty()) {
    r.claveNueva = c.claveNueva;
  } else {
    r.claveGuardada.clear();
  }
  r.loginC = NombreNivel(b, r.nivel);
  return r;
}

ResultadoSesion ComprobarSesion(const QString& clave) {
  const DatosSesion d = LeerDatosSesion();
  return ResultadoDe(d, BuscarCoincidencia(clave, d));
}

QString UsuarioResponsable() {
  // Falls back to "Administrador" when language text 561 is missing.
  if (SesionAdministrador) return Idioma.value(kNombreAdministrador, QStringLiteral("Administrador"));
  return IdUsuario;
}

void AplicarSesion(const ResultadoSesion& r) {
  if (!r.aceptada) return;
  if (!r.administrador) IdUsuario = r.idEmpleado;
  SesionAdministrador = r.administrador ? 1 : 0;
  NivelUsuario = r.nivel;
  SesionIniciada = 1;
  if (r.claveNueva.isEmpty()) return;
  // A stored form of older costs is replaced now that the typed text is known
  // to be it; one edited meanwhile (another copy of the program, the record
  // editor) is left as it is.
  try {
    bd::Bd& b = BdSesion;
    bd::Uso u(b);
    bd::Transaccion t;
    int cambiadas = 0;
    // The WHERE on the old form makes each write a compare-and-swap: a form changed since it was
    // read matches no row.
    if (r.administrador) {
      cambiadas = b.Execute(QStringLiteral("UPDATE tblConfig SET valorT = ? WHERE Ref = 'padm' AND valorT = ?"),
                            {r.claveNueva, r.claveGuardada});
    } else {
      b.Execute(QStringLiteral("UPDATE tblEmpleados SET pass = ? WHERE id = ? AND pass = ?"),
                {r.claveNueva, r.idEmpleado, r.claveGuardada});
    }
    t.Confirmar();
    // The cached ClaveAdmin follows only an administrator write that changed a row, and only while
    // it still holds the replaced form.
    if (cambiadas > 0 && ClaveAdmin == r.claveGuardada) ClaveAdmin = r.claveNueva;
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    plataforma::RegistrarError("FuncSql::AplicarSesion", e.what());
  }
}

}  // namespace FuncSql
