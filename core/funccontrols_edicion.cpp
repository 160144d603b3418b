/*
 * Turns a typed duration in minutes, or a typed time, into the "HH:mm:ss" text the record form
 * keeps; the text overloads read the number and pass it to the double one.
 */
#include "core/funccontrols_edicion.h"

#include <QTime>
#include <cmath>

#include "platform/vb.h"

namespace FuncControls {

QString MinutosAHora(double& minutos) {
  // NaN or an infinity counts as 0 minutes, which gives "00:00:00".
  if (!std::isfinite(minutos)) minutos = 0;
  const double q = minutos / 5.0;
  // Only a non-multiple of 5 is rounded: 93 gives q 18.6, which rounds to 19, so 95 minutes.
  if (q != std::floor(q)) minutos = vb::Round(q, 0) * 5.0;
  // Whole seconds of the day; a negative duration counts as its size.
  const long long segundos = std::llround(std::fabs(minutos) * 60.0) % (24LL * 3600);
  // The seconds are already below 86400, so the int cast cannot overflow and the time never passes
  // midnight.
  return vb::TextoHora(QTime(0, 0).addSecs(int(segundos)));
}

QString MinutosAHora(const QString& texto) {
  double m = vb::Val(texto);
  return MinutosAHora(m);
}

QString DuracionDeCaja(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return {};
  if (vb::IsNumeric(t)) return MinutosAHora(t);
  const QTime h = vb::LeerHora(QStringView(t));
  return h.isValid() ? vb::TextoHora(h) : QString();
}

QString DuracionAlSalir(const QString& texto) {
  if (texto.trimmed().isEmpty()) return QString();
  const QString d = DuracionDeCaja(texto);
  // Text that is neither minutes nor a time comes back unchanged, so the save can refuse it.
  return d.isEmpty() ? texto : d;
}

}  // namespace FuncControls
