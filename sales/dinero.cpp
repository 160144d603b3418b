#include "sales/dinero.h"

#include <cmath>

#include "platform/vb.h"

namespace Dinero {

qint64 Centavos(double importe) {
  // Away from a half cent, rounding the binary value gives what rounding its
  // decimal text gives, and is much cheaper; amounts below a million keep
  // their error far under that margin. The rest goes the decimal way.
  const double c = importe * 100.0;
  if (std::fabs(c) < 1e8) {
    const double fraccion = std::fabs(c - std::trunc(c));
    if (std::fabs(fraccion - 0.5) > 1e-6) return qint64(std::round(c));
  }
  return vb::Centavos(importe);
}

qint64 CentavosTexto(const QString& texto) {
  if (!vb::IsNumeric(texto)) return 0;
  return Centavos(vb::CDbl(texto));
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
