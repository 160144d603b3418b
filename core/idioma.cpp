#include "core/idioma.h"

#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "platform/traduccion.h"

namespace FuncSql {

void CargarIdioma() {
  bd::Bd& b = BdIdioma;
  bd::Uso uso(b);
  bd::Recordset rs = b.OpenRecordset(QStringLiteral("SELECT * FROM tblLangs"));
  if (rs.Vacio()) throw bd::ErrorBD("tblLangs no tiene idiomas");
  rs.MoveFirst();
  rs.FindFirst(QStringLiteral("ActiveLang"), 1);
  // The languages' columns follow the key column in the order of these rows.
  ColIdioma = rs.AbsolutePosition() + 1;
  CodLangActivo = CodigoDeIdioma(rs(QStringLiteral("CodLang")).Texto());

  rs = b.OpenRecordset(QStringLiteral("SELECT * FROM tblIdioma ORDER BY Codigo ASC;"));
  if (rs.Vacio()) throw bd::ErrorBD("tblIdioma no tiene textos");
  if (ColIdioma >= rs.FieldCount()) throw bd::ErrorBD("tblIdioma no tiene la columna del idioma activo");
  rs.MoveLast();
  const qint64 ultimo = rs(QStringLiteral("Codigo")).Entero();
  QStringList textos;
  textos.reserve(ultimo + 1);
  for (qint64 i = 0; i <= ultimo; ++i) textos << QString();
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    const qint64 codigo = rs(QStringLiteral("Codigo")).Entero();
    if (codigo < 0) continue;
    // An empty text (NULL) shows as empty rather than stopping the start.
    textos[codigo] = rs[ColIdioma].Texto();
  }
  Idioma = textos;
  // The toolkit's own buttons and dialogs speak the same language.
  plataforma::TraducirTextosDeQt(LenguaDeIdioma(CodLangActivo));
}

QString CodigoDeIdioma(const QString& guardado) { return guardado.trimmed(); }

QLocale::Language LenguaDeIdioma(const QString& codLang) {
  if (CodigoDeIdioma(codLang).compare(QStringLiteral("Esp"), Qt::CaseInsensitive) == 0) return QLocale::Spanish;
  return QLocale::English;
}

}  // namespace FuncSql

QString TextoIdioma(int codigo, const char* diseno) {
  const QString t = Idioma.value(codigo);
  return t.isEmpty() ? QString::fromUtf8(diseno) : t;
}
