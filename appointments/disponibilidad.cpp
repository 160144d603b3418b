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

}  // namespace

QString BuscarHueco(const QString& nick, const QDate& fecha, double inicio, int largo, qint64 idExcluido) {
  // Without the agenda's bounds every span would look free.
  AsegurarAgenda();
  const qint64 ultimo = PosYFinal;
  // One mark per slot of the day up to the agenda's last slot.
  std::vector<char> ocupado(static_cast<size_t>(std::max<qint64>(ultimo + 1, 0)), 0);
  auto libre = [&](qint64 s) { return s >= 0 && s <= ultimo && !ocupado[static_cast<size_t>(s)]; };

  bd::Uso uso(BdDisponibilidad);
  const bd::Recordset rs = BdDisponibilidad.OpenRecordset(
      QStringLiteral("SELECT posY, ocup FROM tblTurnos WHERE fecha = ? AND posX = ? AND ") + kSqlLugarOcupa +
          QStringLiteral(" AND id <> ? ORDER BY posY"),
      {fecha, nick, idExcluido});
  if (rs.Vacio()) return QStringLiteral("0");

  for (int i = 0; i < rs.RecordCount(); ++i) {
    const bd::Valor& y = rs.ValorEn(i, 0);
    if (y.EsNulo()) continue;
    const qint64 desde = y.Entero();
    if (desde > ultimo) continue;
    // A length of 0 or less still takes its start slot.
    const qint64 hasta = desde + std::max<qint64>(rs.ValorEn(i, 1).Entero(), 1) - 1;
    for (qint64 s = std::max<qint64>(desde, 0); s <= std::min(hasta, ultimo); ++s) ocupado[static_cast<size_t>(s)] = 1;
  }

  // The first taken slot of the span, slots past the agenda's end not looked at.
  const qint64 s = vb::CLng(inicio);
  const qint64 e = vb::CLng(inicio + largo - 1);
  qint64 choque = -1;
  for (qint64 x = std::max<qint64>(s, 0); x <= std::min(e, ultimo); ++x) {
    if (ocupado[static_cast<size_t>(x)]) {
      choque = x;
      break;
    }
  }
  if (choque < 0) return QStringLiteral("0");

  // Nearest span of the same length ending below the collision...
  QString antes;
  int libres = 0;
  for (qint64 i = choque; i >= PosYInicial; --i) {
    libres = libre(i) ? libres + 1 : 0;
    if (libres == largo) {
      antes = QString::number(i);
      break;
    }
  }
  // ...and starting after it, ending at the agenda's last slot at the latest.
  QString despues;
  libres = 0;
  for (qint64 k = s; k <= ultimo; ++k) {
    libres = libre(k) ? libres + 1 : 0;
    if (libres == largo) {
      despues = QString::number(k - largo + 1);
      break;
    }
  }
  return antes + QChar(';') + despues;
}

QString CheqDisponibilidad(const QString& nick, const QDate& fecha, double inicio, int largo) {
  const QString idEmp = FuncGrales::IdEmpPorNick(nick);
  const double fin = inicio + largo;

  const std::vector<Horarios::Tramo> tramos = Horarios::VentanaDelDia(idEmp, fecha);
  const bool trabaja = std::any_of(tramos.begin(), tramos.end(), [&](const Horarios::Tramo& t) {
    return t.SlotDesde() <= inicio && t.SlotHasta() >= fin;
  });
  if (!trabaja) return QStringLiteral("1");

  bd::Uso uso(BdDisponibilidad);
  const bd::Recordset rs = BdDisponibilidad.OpenRecordset(
      QStringLiteral("SELECT Horadesde, Horahasta FROM tblBloqueos WHERE ProfID = ? AND Dia = ?"), {idEmp, fecha});
  for (int i = 0; i < rs.RecordCount(); ++i) {
    const QTime desde = rs.ValorEn(i, 0).Hora();
    const QTime hasta = rs.ValorEn(i, 1).Hora();
    if (!desde.isValid() || !hasta.isValid()) continue;
    if (FuncGrales::HoraASlot(desde) < fin && FuncGrales::HoraASlot(hasta) > inicio) return QStringLiteral("2");
  }
  return QStringLiteral("0");
}

qint64 ExtraerHora(double v) {
  const qint64 n = vb::CLng(v * 100);
  const QString cifras = QString::number(n);
  const double m = cifras.size() < 2 ? static_cast<double>(n) : vb::Val(cifras.right(2));
  return vb::CLng(v - m / 100);
}

}  // namespace FuncTurnera
