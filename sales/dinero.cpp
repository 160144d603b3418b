#include "sales/dinero.h"

#include "platform/vb.h"

namespace Dinero {

qint64 CentavosTexto(const QString& texto) {
  if (!vb::IsNumeric(texto)) return 0;
  return vb::Centavos(vb::CDbl(texto));
}

QString Texto(qint64 centavos) {
  const bool negativo = centavos < 0;
  quint64 a = negativo ? quint64(0) - quint64(centavos) : quint64(centavos);
  char buf[32];
  char* p = buf + sizeof buf;
  *--p = char('0' + a % 10);
  a /= 10;
  *--p = char('0' + a % 10);
  a /= 10;
  *--p = '.';
  do {
    *--p = char('0' + a % 10);
    a /= 10;
  } while (a);
  if (negativo) *--p = '-';
  return QString::fromLatin1(p, buf + sizeof buf - p);
}

double Importe(qint64 centavos) { return double(centavos) / 100.0; }

}  // namespace Dinero
