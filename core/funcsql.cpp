#include "core/funcsql.h"

#include <QLineEdit>

#include "core/globales.h"
#include "platform/fin.h"
#include "platform/msgbox.h"
#include "platform/rutas.h"

namespace FuncSql {

void AbrirBD(bd::Bd& handle) {
  if (!bd::conexion::Abierta()) {
    const QString ruta = rutas::Nativa(CarpetaDatos + QStringLiteral("\\data.mdb"));
    if (!bd::conexion::Abrir(ruta)) {
      plataforma::MsgBox(QStringLiteral("No se encuentra la Base de Datos. Ejecute el asistente de Recuperacion"));
      plataforma::TerminarPrograma(1);
    }
  }
  handle.MarcarAbierta();
}

QString SinApostrofos(const QString& texto) {
  QString r = texto;
  r.remove(QChar('\''));
  return r;
}

void QuitarApostrofoTexto(QString& texto) {
  const qsizetype i = texto.indexOf(QChar('\''));
  if (i >= 0) texto.remove(i, 1);
}

void QuitarApostrofos(const QList<QLineEdit*>& cajas) {
  for (QLineEdit* c : cajas)
    if (c && c->text().contains(QChar('\''))) c->setText(SinApostrofos(c->text()));
}

void QuitarApostrofo(QLineEdit* caja) {
  if (!caja) return;
  QString t = caja->text();
  const qsizetype n = t.size();
  QuitarApostrofoTexto(t);
  if (t.size() != n) caja->setText(t);
}

QString NuevoId(const QString& tabla) {
  bd::Bd& b = BdEdicion;
  AbrirBD(b);
  const QString t = bd::NombreTabla(tabla);
  // CAST takes the number a text id begins with (0 when none), as the ids'
  // numeric value is read everywhere else.
  const bd::Valor v = b.Escalar(QStringLiteral("SELECT MAX(CAST(id AS INTEGER)) FROM ") + t);
  const qint64 mayor = v.EsNulo() ? 0 : v.Entero();
  return QString::number(mayor + 1);
}

}  // namespace FuncSql
