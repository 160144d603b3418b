#include "appointments/horarios_editor.h"

#include <algorithm>

#include "appointments/funccombo_turnos.h"
#include "appointments/recurrencia.h"
#include "appointments/turnos.h"
#include "platform/bd.h"

namespace Horarios {

namespace {

bd::Bd BdHorarios("BdHorarios");

}  // namespace

PaginaDias LeerDias(const QString& idEmp, int n, const PaginaDias& anterior) {
  // By the employee's (ProfID, Dia) index: each page is a seek and as many
  // rows as it lists, however many years are stored after it.
  PaginaDias p;
  p.leida = true;
  p.hasta = anterior.hasta;
  QString sql = QStringLiteral("SELECT DISTINCT Dia FROM tblFrancos WHERE ProfID = ?");
  bd::Params params{idEmp};
  if (anterior.leida) {
    sql += QStringLiteral(" AND Dia > ?");
    params.push_back(anterior.hasta);
  }
  sql += QStringLiteral(" ORDER BY Dia");
  if (n >= 0) {
    // One row more than the page tells whether any remain.
    sql += QStringLiteral(" LIMIT ?");
    params.push_back(n + 1);
  }
  int filas = 0;
  // The stored text of the row last read, kept in one buffer: only the last
  // one's becomes `hasta`.
  QByteArray ultimo;
  bool nulo = false;
  bd::Uso uso(BdHorarios);
  BdHorarios.RecorrerMientras(sql, params, [&](const bd::Fila& f) {
    if (n >= 0 && filas == n) {
      p.quedan = true;
      return false;
    }
    ++filas;
    const QByteArrayView dia = f.Utf8(0);
    nulo = dia.data() == nullptr;
    ultimo.resize(dia.size());
    std::copy(dia.begin(), dia.end(), ultimo.begin());
    const QDate d = f.Fecha(0);
    if (d.isValid()) p.dias.push_back(d);
    return true;
  });
  if (filas > 0) p.hasta = nulo ? QString() : QString::fromUtf8(ultimo.constData(), ultimo.size());
  return p;
}

Apertura AbrirEmpleado(const QString& idEmp, int n) {
  Apertura a;
  a.pagina = LeerDias(idEmp, n);
  a.listas.fechas = TextosFechaLista(a.pagina.dias);
  // The latest date that reads as one, from the index's end.
  QDate ultimo;
  {
    bd::Uso uso(BdHorarios);
    BdHorarios.RecorrerMientras(
        QStringLiteral("SELECT DISTINCT Dia FROM tblFrancos WHERE ProfID = ? ORDER BY Dia DESC"), {idEmp},
        [&](const bd::Fila& f) {
          ultimo = f.Fecha(0);
          return !ultimo.isValid();
        });
  }
  if (ultimo.isValid())
    for (const Tramo& t : VentanaDelDia(idEmp, ultimo)) {
      a.listas.desde << FuncTurnera::TextoHora(t.desde);
      a.listas.hasta << FuncTurnera::TextoHora(t.hasta);
    }
  return a;
}

Listas ListasDeEmpleado(const QString& idEmp) { return AbrirEmpleado(idEmp, -1).listas; }

QStringList TextosFechaLista(const std::vector<QDate>& dias) {
  // The names of the days of the week and of the months, as the list's own
  // text form writes them: "lunes, 1 ene 2024". Fixed texts, worked out once.
  struct Nombres {
    QString semana[8], meses[13];
  };
  static const Nombres nombres = [] {
    Nombres n;
    for (int i = 1; i <= 7; ++i) {
      const QString t = Recurrencia::TextoFechaLista(QDate(2024, 1, i));  // 1 January 2024 was a Monday
      n.semana[QDate(2024, 1, i).dayOfWeek()] = t.left(t.indexOf(QStringLiteral(", ")));
    }
    for (int m = 1; m <= 12; ++m) {
      const QString t = Recurrencia::TextoFechaLista(QDate(2000, m, 1));
      n.meses[m] = t.section(QChar(' '), 2, 2);
    }
    return n;
  }();
  QStringList r;
  r.reserve(static_cast<qsizetype>(dias.size()));
  for (const QDate& d : dias) {
    if (!d.isValid()) {
      r << QString();
      continue;
    }
    // Built in place: one string per date, no number formatted apart, the
    // date's parts worked out of its day number once.
    int anio = 0, mes = 0, dia = 0;
    d.getDate(&anio, &mes, &dia);
    const QString& nombre = nombres.semana[d.dayOfWeek()];
    const QString& nombreMes = nombres.meses[mes];
    QString t(nombre.size() + nombreMes.size() + 12, Qt::Uninitialized);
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
    cifras(dia);
    *p++ = u' ';
    poner(nombreMes);
    *p++ = u' ';
    cifras(anio);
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
