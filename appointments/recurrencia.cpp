/*
 * Turns a recurrence rule and a start and end date into the dates the working-hours editor
 * appends, and converts between a date and its text in the editor's date list. Generar(Creador)
 * reads the typed boxes into a Regla, rounding the numbers and looking the names up, then calls
 * Generar(Regla, ...). That overload checks the dates and the rule's values and hands the range to
 * one of four walkers, which push dates into the result in the order they are found.
 */
#include "appointments/recurrencia.h"

#include <stdexcept>

#include "appointments/funccombo_turnos.h"
#include "core/maestros.h"
#include "platform/vb.h"

namespace Recurrencia {

namespace {

// Month abbreviations indexed by month number minus one; both the writer and the reader use this
// table, so a written date reads back to the same date.
const char* const kMesesCortos[] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};

// The date is advanced before it is pushed, so the start is never added and the loop stops after
// the first date on or past the end: start 1 March, end 5 March, step 2 gives 3 and 5 March.
void Diaria(const Regla& r, const QDate& desde, const QDate& hasta, std::vector<QDate>& out) {
  for (QDate d = desde; d < hasta;) {
    d = d.addDays(r.pasoDias);
    out.push_back(d);
  }
}

// Each block looks at seven days from its first whatever the end: start on a Wednesday, end the
// next day, still adds every ticked weekday from that Wednesday to the following Tuesday.
void Semanal(const Regla& r, const QDate& desde, const QDate& hasta, std::vector<QDate>& out) {
  for (QDate bloque = desde; bloque < hasta; bloque = bloque.addDays(r.pasoDias))
    for (int i = 0; i < 7; ++i) {
      const QDate d = bloque.addDays(i);
      if (r.dias[NroDiaSemana(d) - 1]) out.push_back(d);
    }
}

void PorNumeroDia(const Regla& r, const QDate& desde, const QDate& hasta, std::vector<QDate>& out) {
  for (QDate d = desde; d < hasta; d = d.addDays(1))
    if (d.day() == r.numeroDia) out.push_back(d);
}

// Whole months: the end is looked at only when the walk is about to enter a
// new month (the date entered on or after the end stops it).
void PorPosicion(const Regla& r, const QDate& desde, const QDate& hasta, std::vector<QDate>& out) {
  if (!(desde < hasta)) return;
  // The first day of the month's window for positions 1 to 4: position 3 gives 15, so days 15 to
  // 21 hold the third such weekday.
  const int primero = 7 * (r.posicion - 1) + 1;
  QDate ultimo;  // the latest such weekday walked in the month
  for (QDate d = desde;;) {
    if (NroDiaSemana(d) == r.diaSemana) {
      if (r.posicion == 5)
        ultimo = d;
      else if (d.day() >= primero && d.day() < primero + 7)
        out.push_back(d);
    }
    const QDate siguiente = d.addDays(1);
    // At each month's last day the last matching weekday found is pushed and cleared; the end is
    // checked only here, so the month holding the day before the end is always walked to its
    // close.
    if (siguiente.month() != d.month()) {
      if (ultimo.isValid()) out.push_back(ultimo);
      ultimo = QDate();
      if (siguiente >= hasta) break;
    }
    d = siguiente;
  }
}

// The number of a typed interval, rounded half to even; 0 when it is none or
// does not fit.
int Redondear(double v) {
  // An overflow becomes 0, which Generar then refuses as an interval or day number below one.
  try {
    return vb::CInt(v);
  } catch (const std::overflow_error&) {
    return 0;
  }
}

}  // namespace

// Qt numbers Monday 1 to Sunday 7; the modulo turns Sunday into 0, so Sunday becomes 1 and
// Saturday 7.
int NroDiaSemana(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

QStringList Resultado::Textos() const {
  QStringList r;
  r.reserve(static_cast<qsizetype>(fechas.size()));
  for (const QDate& d : fechas) r << TextoFechaLista(d);
  return r;
}

Resultado Generar(const Regla& regla, const QDate& desde, const QDate& hasta) {
  Resultado r;
  if (!desde.isValid() || !hasta.isValid()) {
    r.rechazo = Rechazo::Fechas;
    return r;
  }
  switch (regla.variacion) {
    case Variacion::Diaria:
    case Variacion::Semanal:
      // A step of no days would never reach the end.
      if (regla.pasoDias < 1) {
        r.rechazo = Rechazo::Intervalo;
        return r;
      }
      if (regla.variacion == Variacion::Diaria)
        Diaria(regla, desde, hasta, r.fechas);
      else
        Semanal(regla, desde, hasta, r.fechas);
      break;
    case Variacion::Mensual:
      if (regla.mensual == Mensual::NumeroDia) {
        if (regla.numeroDia < 1 || regla.numeroDia > 31) {
          r.rechazo = Rechazo::NumeroDia;
          return r;
        }
        PorNumeroDia(regla, desde, hasta, r.fechas);
      } else {
        if (regla.posicion < 1 || regla.posicion > 5 || regla.diaSemana < 1 || regla.diaSemana > 7) {
          r.rechazo = Rechazo::Posicion;
          return r;
        }
        PorPosicion(regla, desde, hasta, r.fechas);
      }
      break;
  }
  return r;
}

Resultado Generar(const Creador& c) {
  Regla regla;
  regla.variacion = c.variacion;
  regla.dias = c.dias;
  regla.mensual = c.mensual;
  switch (c.variacion) {
    case Variacion::Diaria:
      regla.pasoDias = Redondear(vb::Val(c.intervaloDias));
      break;
    case Variacion::Semanal:
      // Weeks become days before rounding: 1.5 weeks is 10.5 days, which rounds to 10.
      regla.pasoDias = Redondear(vb::Val(c.intervaloSemanas) * 7);
      break;
    case Variacion::Mensual:
      if (c.mensual == Mensual::NumeroDia) {
        regla.numeroDia = vb::IsNumeric(c.numeroDia) ? Redondear(vb::CDbl(c.numeroDia)) : 0;
      } else {
        // An empty name gives 0, which the range checks in Generar refuse.
        regla.posicion = c.posicion.trimmed().isEmpty() ? 0 : Maestros::NroOrden(c.posicion.trimmed());
        regla.diaSemana = c.diaSemana.trimmed().isEmpty() ? 0 : Maestros::NroDia(c.diaSemana.trimmed());
      }
      break;
  }
  return Generar(regla, FuncCombo::LeerFecha(c.empezando), FuncCombo::LeerFecha(c.terminar));
}

QString TextoFechaLista(const QDate& d) {
  if (!d.isValid()) return QString();
  return vb::FormatFecha(d, QStringLiteral("dddd, d ")) + QString::fromLatin1(kMesesCortos[d.month() - 1]) +
         QLatin1Char(' ') + QString::number(d.year());
}

QDate LeerFechaLista(const QString& texto) {
  // Only the text after the first comma is read, so the weekday name is ignored and need not match
  // the date.
  const qsizetype coma = texto.indexOf(QStringLiteral(", "));
  if (coma < 0) return FuncCombo::LeerFecha(texto);
  const QStringList partes = texto.mid(coma + 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (partes.size() != 3) return {};
  bool okDia = false, okAnio = false;
  const int dia = partes[0].toInt(&okDia);
  const int anio = partes[2].toInt(&okAnio);
  if (!okDia || !okAnio) return {};
  const QString mes = partes[1].toLower();
  for (int m = 1; m <= 12; ++m) {
    // Full month names come from the same date formatter; a day outside the month gives an invalid
    // date.
    const QString nombre = vb::FormatFecha(QDate(2000, m, 1), QStringLiteral("mmmm"));
    if (mes == QLatin1String(kMesesCortos[m - 1]) || mes == nombre) return QDate(anio, m, dia);
  }
  return {};
}

}  // namespace Recurrencia
