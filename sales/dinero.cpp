#include "sales/dinero.h"

#include "platform/vb.h"

namespace Dinero {

qint64 Centavos(double importe) { return vb::Centavos(importe); }

qint64 CentavosTexto(const QString& texto) {
  if (!vb::IsNumeric(texto)) return 0;
  return vb::Centavos(vb::CDbl(texto));
}

QString Texto(qint64 centavos) {
  const bool negativo = centavos < 0;
  const quint64 a = negativo ? quint64(0) - quint64(centavos) : quint64(centavos);
  QString t = QString::number(a / 100) + QLatin1Char('.') + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
  return negativo ? QLatin1Char('-') + t : t;
}

double Importe(qint64 centavos) { return double(centavos) / 100.0; }

}  // namespace Dinero
