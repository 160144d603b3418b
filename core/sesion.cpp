#include "core/sesion.h"

#include <QStringList>

#include <vector>

#include "core/clave.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "platform/listas.h"

namespace FuncSql {

namespace {

constexpr int kTextoVacio = 71;
constexpr int kNombreAdministrador = 561;
constexpr int kNivelAdministrador = 2;

QString Config(bd::Bd& b, const char* ref, const char* columna) {
  const bd::Recordset rs = b.OpenRecordset(
      QStringLiteral("SELECT %1 FROM tblConfig WHERE Ref = ?").arg(QLatin1StringView(columna)),
      {QString::fromLatin1(ref)});
  return rs.Vacio() ? QString() : rs[0].Texto();
}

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
  TextoVacio = !rs.Vacio() && ColIdioma >= 1 && ColIdioma < rs.FieldCount() ? rs[ColIdioma].Texto() : QString();
  ClaveAdmin = Config(b, "padm", "valorT");
  VersionActual = QStringLiteral("v") + Config(b, "update", "valorN");
}

ResultadoSesion ComprobarSesion(const QString& clave) {
  ResultadoSesion r;
  r.login = QStringLiteral("NL");
  bd::Bd& b = BdSesion;
  bd::Uso u(b);
  // The administrator's password wins over an employee who shares it; an
  // empty stored form never matches, which switches that login off.
  if (Clave::VerificarAdministrador(clave, ClaveAdmin)) {
    r.aceptada = true;
    r.administrador = true;
    r.nivel = kNivelAdministrador;
    r.login = listas::Item(Idioma.value(kNombreAdministrador)) + QStringLiteral("::") + QStringLiteral(" ") +
              QStringLiteral("::") + QStringLiteral("NoPic.jpg") + QStringLiteral("::") +
              QString::number(kNivelAdministrador);
    r.loginC = NombreNivel(b, r.nivel);
    return r;
  }
  // The typed text is never put into SQL: it is checked against each stored
  // hash, the first employee in the order they were entered winning.
  const bd::Recordset rs = b.OpenRecordset(
      QStringLiteral("SELECT id, Nombre, Apellido, Foto, nivelacceso, pass FROM tblEmpleados ORDER BY rowid"));
  QStringList hashes;
  hashes.reserve(rs.RecordCount());
  for (int i = 0; i < rs.RecordCount(); ++i) hashes << rs.ValorEn(i, 5).Texto();
  const int fila = Clave::PrimeraQueCoincide(clave, hashes);
  if (fila < 0) return r;
  r.aceptada = true;
  r.idEmpleado = rs.ValorEn(fila, 0).Texto();
  r.nivel = static_cast<int>(rs.ValorEn(fila, 4).Entero());
  QString foto = CarpetaApp + rs.ValorEn(fila, 3).Texto();
  foto.replace(QChar('\\'), QChar('/'));
  r.login = listas::Item(rs.ValorEn(fila, 1).Texto()) + QStringLiteral("::") + listas::Item(rs.ValorEn(fila, 2).Texto()) +
            QStringLiteral("::") + listas::Item(foto) + QStringLiteral("::") + rs.ValorEn(fila, 4).Texto();
  r.loginC = NombreNivel(b, r.nivel);
  return r;
}

void AplicarSesion(const ResultadoSesion& r) {
  if (!r.aceptada) return;
  if (!r.administrador) IdUsuario = r.idEmpleado;
  NivelUsuario = r.nivel;
  SesionIniciada = 1;
}

}  // namespace FuncSql
