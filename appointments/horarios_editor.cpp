#include "appointments/horarios_editor.h"

#include "appointments/funccombo_turnos.h"
#include "appointments/recurrencia.h"
#include "appointments/turnos.h"
#include "platform/bd.h"

#include <algorithm>

namespace Horarios {

namespace {

bd::Bd BdHorarios("BdHorarios");

}  // namespace

HorarioEmpleado LeerEmpleado(const QString& idEmp) {
  HorarioEmpleado h;
  {
    bd::Uso uso(BdHorarios);
    BdHorarios.Recorrer(QStringLiteral("SELECT DISTINCT Dia FROM tblFrancos WHERE ProfID = ? ORDER BY Dia"), {idEmp},
                        [&](const bd::Fila& f) {
                          const QDate d = f.Fecha(0);
                          if (d.isValid()) h.dias.push_back(d);
                        });
  }
  if (!h.dias.empty()) h.tramos = VentanaDelDia(idEmp, h.dias.back());
  return h;
}

QStringList TextosFechaLista(const std::vector<QDate>& dias) {
  // The names of the days of the week and of the months, as the list's own
  // text form writes them: "lunes, 1 ene 2024".
  QString semana[8], meses[13];
  for (int i = 1; i <= 7; ++i) {
    const QString t = Recurrencia::TextoFechaLista(QDate(2024, 1, i));  // 1 January 2024 was a Monday
    semana[QDate(2024, 1, i).dayOfWeek()] = t.left(t.indexOf(QStringLiteral(", ")));
  }
  for (int m = 1; m <= 12; ++m) {
    const QString t = Recurrencia::TextoFechaLista(QDate(2000, m, 1));
    meses[m] = t.section(QChar(' '), 2, 2);
  }
  QStringList r;
  r.reserve(static_cast<qsizetype>(dias.size()));
  for (const QDate& d : dias) {
    if (!d.isValid()) {
      r << QString();
      continue;
    }
    // Built in place: one string per date, no number formatted apart.
    const QString& nombre = semana[d.dayOfWeek()];
    const QString& mes = meses[d.month()];
    QString t(nombre.size() + mes.size() + 12, Qt::Uninitialized);
    QChar* p = t.data();
    auto poner = [&p](const QString& x) {
      std::copy(x.cbegin(), x.cend(), p);
      p += x.size();
    };
    auto cifras = [&p](int n) {
      QChar buf[8];
      int k = 0;
      do {
        buf[k++] = QChar(u'0' + n % 10);
        n /= 10;
      } while (n > 0 && k < 8);
      while (k > 0) *p++ = buf[--k];
    };
    poner(nombre);
    *p++ = u',';
    *p++ = u' ';
    cifras(d.day());
    *p++ = u' ';
    poner(mes);
    *p++ = u' ';
    cifras(d.year());
    t.truncate(p - t.constData());
    r << t;
  }
  return r;
}

void GuardarDias(const QString& idEmp, const std::vector<QDate>& dias, const std::vector<Tramo>& tramos) {
  std::vector<QDate> unicos = dias;
  std::sort(unicos.begin(), unicos.end());
  unicos.erase(std::unique(unicos.begin(), unicos.end()), unicos.end());
  bd::Uso uso(BdHorarios);
  bd::Transaccion t;
  for (const QDate& d : unicos) GuardarDia(idEmp, d, tramos);
  t.Confirmar();
}

void BorrarEmpleado(const QString& idEmp) {
  bd::Uso uso(BdHorarios);
  BdHorarios.Execute(QStringLiteral("DELETE FROM tblFrancos WHERE ProfID = ?"), {idEmp});
}

Listas ListasDeEmpleado(const QString& idEmp) {
  Listas l;
  const HorarioEmpleado h = LeerEmpleado(idEmp);
  l.fechas = TextosFechaLista(h.dias);
  for (const Tramo& t : h.tramos) {
    l.desde << FuncTurnera::TextoHora(t.desde);
    l.hasta << FuncTurnera::TextoHora(t.hasta);
  }
  return l;
}

bool TramoValido(const QString& desde, const QString& hasta) {
  const QTime a = FuncCombo::LeerHora(desde.trimmed());
  const QTime b = FuncCombo::LeerHora(hasta.trimmed());
  return a.isValid() && b.isValid() && a < b;
}

PlanGuardar LeerListas(const QString& idEmp, const Listas& listas) {
  PlanGuardar p;
  if (idEmp.trimmed().isEmpty()) {
    p.rechazo = RechazoGuardar::SinEmpleado;
    return p;
  }
  if (listas.desde.isEmpty() || listas.desde.size() != listas.hasta.size()) {
    p.rechazo = RechazoGuardar::SinTramos;
    return p;
  }
  for (qsizetype i = 0; i < listas.desde.size(); ++i) {
    if (!TramoValido(listas.desde[i], listas.hasta[i])) {
      p.rechazo = RechazoGuardar::Tramo;
      p.tramos.clear();
      return p;
    }
    p.tramos.push_back(
        {FuncCombo::LeerHora(listas.desde[i].trimmed()), FuncCombo::LeerHora(listas.hasta[i].trimmed())});
  }
  for (const QString& f : listas.fechas) {
    const QDate d = Recurrencia::LeerFechaLista(f);
    if (!d.isValid()) {
      p.rechazo = RechazoGuardar::Fecha;
      p.tramos.clear();
      p.dias.clear();
      return p;
    }
    p.dias.push_back(d);
  }
  return p;
}

PlanGuardar GuardarListas(const QString& idEmp, const Listas& listas) {
  PlanGuardar p = LeerListas(idEmp, listas);
  if (p.Rechazado() || p.dias.empty()) return p;
  // A day of several ranges is stored as its gaps up to the agenda's bounds.
  FuncTurnera::AsegurarAgenda();
  GuardarDias(idEmp, p.dias, p.tramos);
  return p;
}

}  // namespace Horarios
