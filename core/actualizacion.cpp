/*
 * Stores the update server's announcement in tblConfig and installs a downloaded archive.
 * LeerAnuncio parses the server's key=value text, and Anunciar keeps it only when it is newer than
 * the installed version: the archive name goes in the "update" row and the version and sum in
 * "updatesha". AnuncioGuardado reads those rows back and checks them again. Instalar writes the
 * bytes to a file, and InstalarArchivo checks the size and SHA-256 and then unpacks it.
 * MarcarInstalada then records the version and deletes the stored announcement.
 */
#include "core/actualizacion.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/modunzip.h"
#include "platform/bd.h"

namespace Actualizacion {

namespace {

QString ValorT(const char* ref) {
  bd::Uso uso(FuncSql::BdGrales);
  return FuncSql::BdGrales
      .Escalar(QStringLiteral("SELECT valorT FROM tblConfig WHERE Ref = ?"), {QString::fromLatin1(ref)})
      .Texto();
}

// Inserts the row or replaces both values when Ref exists; it takes no bd::Uso itself, and
// Anunciar calls it inside its own Uso and transaction.
void Guardar(const char* ref, const bd::Valor& valorN, const QString& valorT) {
  FuncSql::BdGrales.Execute(QStringLiteral("INSERT INTO tblConfig (Ref, valorN, valorT) VALUES (?, ?, ?) "
                                           "ON CONFLICT (Ref) DO UPDATE SET valorN = excluded.valorN, "
                                           "valorT = excluded.valorT"),
                            {QString::fromLatin1(ref), valorN, valorT});
}

bool NombreValido(const QString& n) {
  // A first letter or digit, then up to 99 of letters, digits, '.', '_' or '-', so no slashes;
  // ".." is refused separately because the pattern allows it ("a..b" fails).
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,99}$"));
  return re.match(n).hasMatch() && !n.contains(QStringLiteral(".."));
}

bool SumaValida(const QString& s) {
  // Lower-case only, so LeerAnuncio lowers the sum before this check.
  static const QRegularExpression re(QStringLiteral("^[0-9a-f]{64}$"));
  return re.match(s).hasMatch();
}

}  // namespace

std::optional<Anuncio> LeerAnuncio(const QByteArray& texto) {
  Anuncio a;
  bool hayVersion = false;
  // Lines without '=' are skipped, the split is at the first '=', and a repeated key overwrites
  // the earlier one.
  for (const QByteArray& linea : texto.split('\n')) {
    const int igual = linea.indexOf('=');
    if (igual < 0) continue;
    const QString clave = QString::fromUtf8(linea.left(igual)).trimmed().toLower();
    const QString valor = QString::fromUtf8(linea.mid(igual + 1)).trimmed();
    // A later non-numeric version line resets hayVersion to false.
    if (clave == QLatin1String("version"))
      a.version = valor.toInt(&hayVersion);
    else if (clave == QLatin1String("archivo"))
      a.archivo = valor;
    else if (clave == QLatin1String("sha256"))
      a.sha256 = valor.toLower();
  }
  if (!hayVersion || a.version <= 0 || !NombreValido(a.archivo) || !SumaValida(a.sha256)) return std::nullopt;
  return a;
}

QString Servidor() {
  QString s = ValorT("servidorupd").trimmed();
  while (s.endsWith(QLatin1Char('/'))) s.chop(1);
  const QUrl url(s, QUrl::StrictMode);
  if (s.isEmpty() || !url.isValid() || url.host().isEmpty()) return {};
  // The announcement names the sum the archive is checked against, so it
  // must come from the server itself: over https, or from this machine.
  if (url.scheme() == QLatin1String("https")) return s;
  const QString h = url.host().toLower();
  const bool local = h == QLatin1String("localhost") || h == QLatin1String("::1") ||
                     QRegularExpression(QStringLiteral("^127(\\.\\d{1,3}){3}$")).match(h).hasMatch();
  if (url.scheme() == QLatin1String("http") && local) return s;
  return {};
}

QString DireccionAnuncio(const QString& servidor) { return servidor + QStringLiteral("/00Full/anuncio.txt"); }

QString DireccionArchivo(const QString& servidor, const QString& archivo) {
  return servidor + QStringLiteral("/00Full/") + archivo;
}

int VersionInstalada() {
  bd::Uso uso(FuncSql::BdGrales);
  return int(FuncSql::BdGrales.Escalar(QStringLiteral("SELECT valorN FROM tblConfig WHERE Ref = 'update'")).Entero());
}

bool Anunciar(const Anuncio& a) {
  // An equal version is not announced again.
  if (a.version <= VersionInstalada()) return false;
  {
    bd::Uso uso(FuncSql::BdGrales);
    // One transaction, so the archive name and its sum are stored together.
    bd::Transaccion t;
    FuncSql::BdGrales.Execute(QStringLiteral("UPDATE tblConfig SET valorT = ? WHERE Ref = 'update'"), {a.archivo});
    Guardar("updatesha", a.version, a.sha256);
    t.Confirmar();
  }
  VersionNueva = QStringLiteral("v") + QString::number(a.version);
  ActualizacionAnunciada = 1;
  return true;
}

std::optional<Anuncio> AnuncioGuardado() {
  bd::Uso uso(FuncSql::BdGrales);
  Anuncio a;
  a.archivo = ValorT("update");
  const bd::Recordset rs =
      FuncSql::BdGrales.OpenRecordset(QStringLiteral("SELECT valorN, valorT FROM tblConfig WHERE Ref = 'updatesha'"));
  // No "updatesha" row means nothing is announced; MarcarInstalada deletes that row.
  if (rs.Vacio()) return std::nullopt;
  a.version = int(rs[0].Entero());
  a.sha256 = rs[1].Texto();
  if (!NombreValido(a.archivo) || !SumaValida(a.sha256)) return std::nullopt;
  return a;
}

bool Instalar(const QByteArray& datos, const Anuncio& a, const QString& carpeta,
              const std::function<void(int)>& progreso) {
  const QString ruta = QDir(carpeta).filePath(QString::fromLatin1(kArchivoDescarga));
  {
    QFile f(ruta);
    // Created owner-only and truncated, so no older bytes remain; a short write counts as failure
    // and removes the file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || f.write(datos) != datos.size()) {
      f.remove();
      throw ErrorActualizacion(TextoIdioma(2710, "no se pudo escribir en la carpeta del programa."));
    }
  }
  return InstalarArchivo(ruta, a, progreso);
}

bool InstalarArchivo(const QString& ruta, const Anuncio& a, const std::function<void(int)>& progreso) {
  // Whatever happens, the download does not stay behind.
  struct Borrado {
    QString ruta;
    ~Borrado() { QFile::remove(ruta); }
  } borrado{ruta};
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly))
    throw ErrorActualizacion(TextoIdioma(2710, "no se pudo escribir en la carpeta del programa."));
  // A 1000-byte answer, such as an error page, returns false, and the file is still deleted.
  if (f.size() <= kLargoMinimo) return false;
  if (f.size() > ModUnZip::kMaximoBytes)
    throw ErrorActualizacion(
        TextoIdioma(2964, "el archivo de la actualización es más grande de lo que puede ser una actualización."));
  QCryptographicHash h(QCryptographicHash::Sha256);
  if (!h.addData(&f)) throw ErrorActualizacion(TextoIdioma(2710, "no se pudo escribir en la carpeta del programa."));
  f.close();
  // toHex gives lower-case digits, which are compared with the lower-case stored sum.
  if (QString::fromLatin1(h.result().toHex()) != a.sha256)
    throw ErrorActualizacion(
        TextoIdioma(2702, "el archivo descargado no es el anunciado (su suma de control no coincide)."));
  // Unpacks into the folder that holds the archive.
  ModUnZip::DescomprimirZip(ruta, QFileInfo(ruta).absolutePath(), progreso);
  return true;
}

void MarcarInstalada(const Anuncio& a) {
  bd::Uso uso(FuncSql::BdGrales);
  bd::Transaccion t;
  // After this commits, AnuncioGuardado returns nullopt until a newer announcement arrives.
  FuncSql::BdGrales.Execute(QStringLiteral("UPDATE tblConfig SET valorN = ?, valorT = '' WHERE Ref = 'update'"),
                            {a.version});
  FuncSql::BdGrales.Execute(QStringLiteral("DELETE FROM tblConfig WHERE Ref = 'updatesha'"));
  t.Confirmar();
}

}  // namespace Actualizacion
