#include "appointments/disponibilidad.h"

#include <algorithm>
#include <vector>

#include "appointments/horarios.h"
#include "appointments/turnos.h"
#include "core/funcgrales.h"
#include "core/funcsql.h"
#include "platform/bd.h"
#include "platform/vb.h"

namespace FuncTurnera {

namespace {

bd::Bd BdDisponibilidad("BdDisponibilidad");

// One mark per slot of the day up to the agenda's last slot: 1 where an
// appointment of the employee that takes time lies (the one being moved left
// out). Marks past the last slot are not kept.
std::vector<char> Ocupacion(const QString& nick, const QDate& fecha, qint64 idExcluido) {
  const qint64 ultimo = PosYFinal;
  std::vector<char> ocupado(static_cast<size_t>(std::max<qint64>(ultimo + 1, 0)), 0);
  bd::Uso uso(BdDisponibilidad);
  static const QString sql = QStringLiteral("SELECT posY, ocup FROM tblTurnos WHERE fecha = ? AND posX = ? AND ") +
                             kSqlLugarOcupa + QStringLiteral(" AND id <> ? ORDER BY posY");
  BdDisponibilidad.Recorrer(sql, {fecha, nick, idExcluido}, [&](const bd::Fila& f) {
    if (f.EsNulo(0)) return;
    const qint64 desde = f.Entero(0);
    if (desde > ultimo) return;
    // A length of 0 or less still takes its start slot.
    const qint64 hasta = desde + std::max<qint64>(f.Entero(1), 1) - 1;
    for (qint64 s = std::max<qint64>(desde, 0); s <= std::min(hasta, ultimo); ++s) ocupado[static_cast<size_t>(s)] = 1;
  });
  return ocupado;
}

bool Libre(const std::vector<char>& ocupado, qint64 s) {
  return s >= 0 && s < static_cast<qint64>(ocupado.size()) && !ocupado[static_cast<size_t>(s)];
}

// The first taken slot of the span from s to e, slots past the agenda's end
// not looked at; -1 when there is none.
qint64 PrimerChoque(const std::vector<char>& ocupado, qint64 s, qint64 e) {
  const qint64 ultimo = static_cast<qint64>(ocupado.size()) - 1;
  for (qint64 x = std::max<qint64>(s, 0); x <= std::min(e, ultimo); ++x)
    if (ocupado[static_cast<size_t>(x)]) return x;
  return -1;
}

// An employee's day as the availability check reads it: the working ranges
// and the blocked periods, in slots.
struct DiaEmpleado {
  std::vector<std::pair<int, int>> tramos;
  std::vector<std::pair<int, int>> bloqueos;

  // "0", "1" or "2" for the span, as CheqDisponibilidad answers.
  char Responder(double inicio, int largo) const {
    const double fin = inicio + largo;
    const bool trabaja = std::any_of(tramos.begin(), tramos.end(),
                                     [&](const auto& t) { return t.first <= inicio && t.second >= fin; });
    if (!trabaja) return '1';
    for (const auto& [desde, hasta] : bloqueos)
      if (desde < fin && hasta > inicio) return '2';
    return '0';
  }
};

DiaEmpleado LeerDiaEmpleado(const QString& nick, const QDate& fecha) {
  DiaEmpleado d;
  const QString idEmp = FuncGrales::IdEmpPorNick(nick);
  for (const Horarios::Tramo& t : Horarios::VentanaDelDia(idEmp, fecha)) d.tramos.emplace_back(t.SlotDesde(), t.SlotHasta());
  if (d.tramos.empty()) return d;  // the blocks cannot change the answer
  bd::Uso uso(BdDisponibilidad);
  const bd::Recordset rs = BdDisponibilidad.OpenRecordset(
      QStringLiteral("SELECT Horadesde, Horahasta FROM tblBloqueos WHERE ProfID = ? AND Dia = ?"), {idEmp, fecha});
  for (int i = 0; i < rs.RecordCount(); ++i) {
    const QTime desde = rs.ValorEn(i, 0).Hora();
    const QTime hasta = rs.ValorEn(i, 1).Hora();
    if (!desde.isValid() || !hasta.isValid()) continue;
    d.bloqueos.emplace_back(FuncGrales::HoraASlot(desde), FuncGrales::HoraASlot(hasta));
  }
  return d;
}

}  // namespace

QString BuscarHueco(const QString& nick, const QDate& fecha, double inicio, int largo, qint64 idExcluido) {
  // Without the agenda's bounds every span would look free.
  AsegurarAgenda();
  const std::vector<char> ocupado = Ocupacion(nick, fecha, idExcluido);
  const qint64 ultimo = PosYFinal;
  const qint64 s = vb::CLng(inicio);
  const qint64 choque = PrimerChoque(ocupado, s, vb::CLng(inicio + largo - 1));
  if (choque < 0) return QStringLiteral("0");

  // Nearest span of the same length ending below the collision...
  QString antes;
  int libres = 0;
  for (qint64 i = choque; i >= PosYInicial; --i) {
    libres = Libre(ocupado, i) ? libres + 1 : 0;
    if (libres == largo) {
      antes = QString::number(i);
      break;
    }
  }
  // ...and starting after it, ending at the agenda's last slot at the latest.
  QString despues;
  libres = 0;
  for (qint64 k = s; k <= ultimo; ++k) {
    libres = Libre(ocupado, k) ? libres + 1 : 0;
    if (libres == largo) {
      despues = QString::number(k - largo + 1);
      break;
    }
  }
  return antes + QChar(';') + despues;
}

QString HorariosSugeridos(const QString& nick, const QDate& fecha, double inicio, int largo, qint64 idExcluido) {
  AsegurarAgenda();
  const std::vector<char> ocupado = Ocupacion(nick, fecha, idExcluido);
  const qint64 s = vb::CLng(inicio);
  const qint64 choque = PrimerChoque(ocupado, s, vb::CLng(inicio + largo - 1));
  if (choque < 0) return QStringLiteral("0");
  if (largo < 1) return QStringLiteral(";");
  const DiaEmpleado dia = LeerDiaEmpleado(nick, fecha);

  // Whether the whole length fits free from x, and the card's save takes x:
  // it starts before the closing slot, and the span as the save shortens it
  // is free and lies in the working hours, outside the blocks.
  auto acepta = [&](qint64 x) {
    if (x < PosYInicial || x + largo - 1 > PosYFinal || x >= PosYFinal) return false;
    for (qint64 k = x; k < x + largo; ++k)
      if (!Libre(ocupado, k)) return false;
    const int corto = x + largo > PosYFinal ? std::max<int>(static_cast<int>(PosYFinal - x), 1) : largo;
    return dia.Responder(static_cast<double>(x), corto) == '0';
  };

  QString antes, despues;
  for (qint64 i = choque - largo; i >= PosYInicial; --i)
    if (acepta(i)) {
      antes = QString::number(i);
      break;
    }
  for (qint64 k = s; k + largo - 1 <= PosYFinal; ++k)
    if (acepta(k)) {
      despues = QString::number(k);
      break;
    }
  return antes + QChar(';') + despues;
}

QString CheqDisponibilidad(const QString& nick, const QDate& fecha, double inicio, int largo) {
  return QString(QChar(LeerDiaEmpleado(nick, fecha).Responder(inicio, largo)));
}

qint64 ExtraerHora(double v) {
  const qint64 n = vb::CLng(v * 100);
  const QString cifras = QString::number(n);
  const double m = cifras.size() < 2 ? static_cast<double>(n) : vb::Val(cifras.right(2));
  return vb::CLng(v - m / 100);
}

}  // namespace FuncTurnera
