#include "records/llamadas.h"

#include "core/fotos.h"
#include "platform/bd.h"

namespace llamadas {

namespace {

bd::Bd BdLlamada("BdLlamada");

QByteArray ConFin(const char* comando) { return QByteArray(comando) + "\r\n"; }

}  // namespace

QStringList PuertosAProbar(const QString& ajuste, const QStringList& delSistema) {
  QStringList r;
  if (ajuste.trimmed().isEmpty()) {
    r = delSistema;
  } else {
    for (QString p : ajuste.split(QChar(','))) {
      p = p.trimmed();
      if (p.isEmpty()) continue;
      bool ok = false;
      const int n = p.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) ? p.mid(3).toInt(&ok) : 0;
      if (ok && n >= 1 && n <= kMaxPuertos) p = QStringLiteral("/dev/ttyS%1").arg(n - 1);
      r << p;
    }
  }
  return r.mid(0, kMaxPuertos);
}

QString LeerAjustePuertos() {
  bd::Uso u(BdLlamada);
  return BdLlamada.Escalar(QStringLiteral("SELECT valorT FROM tblConfig WHERE Ref = 'puertoscid'")).Texto();
}

QString NumeroDeReporte(const QString& linea) {
  qsizetype i = linea.indexOf(QLatin1String("NMBR"));
  if (i < 0) return QStringLiteral("0");
  i += 4;
  const auto blancos = [&] {
    while (i < linea.size() && (linea[i] == QChar(' ') || linea[i] == QChar('\t'))) ++i;
  };
  blancos();
  if (i < linea.size() && linea[i] == QChar('=')) ++i;
  blancos();
  if (i < linea.size() && linea[i] == QChar('+')) ++i;
  QString cifras;
  for (; i < linea.size(); ++i) {
    const QChar c = linea[i];
    if (c >= QChar('0') && c <= QChar('9'))
      cifras += c;
    else if (c != QChar(' ') && c != QChar('\t'))
      break;
  }
  qsizetype ceros = 0;
  while (ceros < cifras.size() && cifras[ceros] == QChar('0')) ++ceros;
  cifras = cifras.mid(ceros);
  return cifras.isEmpty() ? QStringLiteral("0") : cifras;
}

Conversacion::Paso Conversacion::Tick(const QByteArray& entrada) {
  Paso paso;
  const QString texto = QString::fromLatin1(entrada);
  if (EstadoCID != 2) {
    // Switching caller ID on: one query per tick until a tick reads "OK",
    // the answer to the family queried last.
    if (!texto.contains(QLatin1String("OK"))) {
      FamiliaCID = static_cast<qint16>(FamiliaCID + 1);
      EstadoCID = 1;
      if (FamiliaCID >= 1 && FamiliaCID <= 5) paso.enviar = ConFin(kFamilias[FamiliaCID - 1].consulta);
    } else {
      if (FamiliaCID >= 1 && FamiliaCID <= 5)
        paso.enviar = ConFin(kFamilias[FamiliaCID - 1].primera) + ConFin(kFamilias[FamiliaCID - 1].segunda);
      EstadoCID = 2;
    }
    return paso;
  }

  // Listening. A report may come in pieces over several reads: lines are
  // assembled to their end first.
  pendiente_ += texto;
  ticksSinEntrada_ = entrada.isEmpty() ? ticksSinEntrada_ + 1 : 0;
  QStringList completas;
  qsizetype inicio = 0;
  for (qsizetype k = 0; k < pendiente_.size(); ++k) {
    if (pendiente_[k] != QChar('\r') && pendiente_[k] != QChar('\n')) continue;
    if (k > inicio) completas << pendiente_.mid(inicio, k - inicio);
    inicio = k + 1;
  }
  pendiente_ = pendiente_.mid(inicio);
  if (!pendiente_.isEmpty() && (ticksSinEntrada_ >= kTicksLineaAbierta || pendiente_.size() >= kLargoMaximoLinea)) {
    completas << pendiente_;
    pendiente_.clear();
  }
  // The same lines completed at two ticks in a row are one report read
  // twice: handled once. After a tick with other lines or none, the same
  // report counts again.
  const QString estas = completas.join(QChar('\n'));
  if (estas == anterior_) return paso;
  anterior_ = estas;
  for (const QString& l : completas)
    if (l.contains(QLatin1String("NMBR"))) {
      paso.numeros << NumeroDeReporte(l);
      break;
    }
  return paso;
}

bool SoloCifras(const QString& numero) {
  if (numero.isEmpty()) return false;
  for (QChar c : numero)
    if (c < QChar('0') || c > QChar('9')) return false;
  return true;
}

QString SqlFilasConCifras(const char* tablaDeFinales) {
  return QStringLiteral("SELECT fila FROM %1 WHERE final >= ?1 AND final < ?2").arg(QLatin1String(tablaDeFinales));
}

QString SqlLlamador() {
  static const QString sql =
      QStringLiteral("SELECT id, Nombre, Apellido, Foto FROM tblClientes WHERE rowid = (SELECT min(fila) FROM (%1))")
          .arg(SqlFilasConCifras("tblClientesTelCifras"));
  return sql;
}

QString Tope(const QString& numero) {
  // Digits only: the last one plus one is still one byte (':' follows '9').
  QString t = numero;
  if (!t.isEmpty()) t.back() = QChar(t.back().unicode() + 1);
  return t;
}

Llamador BuscarLlamador(const QString& numero) {
  Llamador r;
  if (numero.isEmpty()) return r;
  bd::Uso u(BdLlamada);
  // The number is a bound value: no pattern to escape.
  const bd::Recordset rs = SoloCifras(numero)
                               ? BdLlamada.OpenRecordset(SqlLlamador(), {numero, Tope(numero)})
                               : BdLlamada.OpenRecordset(QString::fromLatin1(kSqlLlamadorTexto), {numero});
  if (rs.Vacio()) return r;
  r.hallado = true;
  r.id = rs[0].Texto();
  r.nombre = rs[1].Texto();
  r.apellido = rs[2].Texto();
  r.foto = rs[3].Texto().isEmpty() ? Fotos::kSinFoto : rs[3].Texto();
  return r;
}

}  // namespace llamadas
