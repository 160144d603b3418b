#include "appointments/disponibilidad.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "appointments/horarios.h"
#include "appointments/turnos.h"
#include "core/franjas.h"
#include "core/funcsql.h"
#include "core/maestros.h"
#include "platform/bd.h"
#include "platform/vb.h"

namespace FuncTurnera {

namespace {

bd::Bd BdDisponibilidad("BdDisponibilidad");

// The slots an appointment starting at `desde` of `ocup` slots takes, up to
// the last one kept.
void Marcar(std::vector<char>& ocupado, qint64 desde, qint64 ocup) {
  const qint64 ultimo = static_cast<qint64>(ocupado.size()) - 1;
  if (desde > ultimo) return;
  // A length of 0 or less still takes its start slot.
  const qint64 hasta = desde + std::max<qint64>(ocup, 1) - 1;
  for (qint64 s = std::max<qint64>(desde, 0); s <= std::min(hasta, ultimo); ++s) ocupado[static_cast<size_t>(s)] = 1;
}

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
    if (!f.EsNulo(0)) Marcar(ocupado, f.Entero(0), f.Entero(1));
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

// "0", "1" or "2" for the span, as CheqDisponibilidad answers: "1" when no
// working range holds it whole, "2" when it meets a block.
char Responder(const std::vector<std::pair<int, int>>& tramos, const std::vector<std::pair<int, int>>& bloqueos,
               double inicio, int largo) {
  const double fin = inicio + largo;
  const bool trabaja =
      std::any_of(tramos.begin(), tramos.end(), [&](const auto& t) { return t.first <= inicio && t.second >= fin; });
  if (!trabaja) return '1';
  for (const auto& [desde, hasta] : bloqueos)
    if (desde < fin && hasta > inicio) return '2';
  return '0';
}

void LeerDiaEmpleado(const QString& nick, const QDate& fecha, std::vector<std::pair<int, int>>& tramos,
                     std::vector<std::pair<int, int>>& bloqueos) {
  const QString idEmp = Maestros::IdEmpPorNick(nick);
  for (const Horarios::Tramo& t : Horarios::VentanaDelDia(idEmp, fecha))
    tramos.emplace_back(t.SlotDesde(), t.SlotHasta());
  if (tramos.empty()) return;  // the blocks cannot change the answer
  bd::Uso uso(BdDisponibilidad);
  const bd::Recordset rs = BdDisponibilidad.OpenRecordset(
      QStringLiteral("SELECT Horadesde, Horahasta FROM tblBloqueos WHERE ProfID = ? AND Dia = ?"), {idEmp, fecha});
  for (int i = 0; i < rs.RecordCount(); ++i) {
    const QTime desde = rs.ValorEn(i, 0).Hora();
    const QTime hasta = rs.ValorEn(i, 1).Hora();
    if (!desde.isValid() || !hasta.isValid()) continue;
    bloqueos.emplace_back(Franjas::HoraASlot(desde), Franjas::HoraASlot(hasta));
  }
}

}  // namespace

DiaReserva::DiaReserva(const QString& nick, const QDate& fecha, qint64 idExcluido) : nick_(nick), fecha_(fecha) {
  AsegurarAgenda();
  ocupado_ = Ocupacion(nick, fecha, idExcluido);
}

DiaReserva::DiaReserva(const QString& nick, const QDate& fecha, std::vector<char> ocupado)
    : nick_(nick), fecha_(fecha), ocupado_(std::move(ocupado)) {}

std::vector<DiaReserva> DiaReserva::DelDia(const QStringList& nicks, const QDate& fecha) {
  AsegurarAgenda();
  const qint64 ultimo = PosYFinal;
  const std::vector<char> libre(static_cast<size_t>(std::max<qint64>(ultimo + 1, 0)), 0);
  // Each employee's rows as the read of one employee finds them: the
  // column's own comparison matches the nick.
  QHash<QString, std::vector<char>> dias;
  {
    bd::Uso uso(BdDisponibilidad);
    static const QString sql = QStringLiteral(
                                   "SELECT e.nick, t.posY, t.ocup FROM tblEmpleados e JOIN tblTurnos t ON t.fecha = ? "
                                   "AND t.posX = e.nick AND ") +
                               kSqlLugarOcupa + QStringLiteral(" AND t.id <> 0 ORDER BY e.nick, t.posY");
    BdDisponibilidad.Recorrer(sql, {fecha}, [&](const bd::Fila& f) {
      if (f.EsNulo(1)) return;
      auto it = dias.find(f.Texto(0));
      if (it == dias.end()) it = dias.insert(f.Texto(0), libre);
      Marcar(*it, f.Entero(1), f.Entero(2));
    });
  }
  std::vector<DiaReserva> r;
  r.reserve(static_cast<size_t>(nicks.size()));
  for (const QString& nick : nicks) r.push_back(DiaReserva(nick, fecha, dias.value(nick, libre)));
  return r;
}

int DiaReserva::LargoGuardado(int inicio, int largo) {
  return inicio + largo > PosYFinal ? std::max(PosYFinal - inicio, 1) : largo;
}

Rechazo DiaReserva::Rechazar(int inicio, int largo, const QDateTime& ahora) const {
  if (inicio >= PosYFinal) return Rechazo::FueraDeAgenda;
  const int n = LargoGuardado(inicio, largo);
  if (PrimerChoque(ocupado_, inicio, inicio + n - 1) >= 0) return Rechazo::Ocupado;
  if (fecha_ < ahora.date() || (fecha_ == ahora.date() && Franjas::SlotAHora(inicio) < ahora.time()))
    return Rechazo::Pasado;
  if (!leido_) {
    LeerDiaEmpleado(nick_, fecha_, tramos_, bloqueos_);
    leido_ = true;
  }
  if (Responder(tramos_, bloqueos_, inicio, n) != '0') return Rechazo::NoDisponible;
  return Rechazo::Ninguno;
}

int DiaReserva::LargoMaximo(int inicio) const {
  if (inicio < 0 || inicio >= PosYFinal) return 0;
  if (!leido_) {
    LeerDiaEmpleado(nick_, fecha_, tramos_, bloqueos_);
    leido_ = true;
  }
  // A span that is refused stays refused as it grows: the first refusal ends it.
  int n = 0;
  for (int k = 1; inicio + k <= PosYFinal; ++k) {
    if (PrimerChoque(ocupado_, inicio + k - 1, inicio + k - 1) >= 0) break;
    if (Responder(tramos_, bloqueos_, inicio, k) != '0') break;
    n = k;
  }
  return n;
}

std::vector<int> DiaReserva::Inicios(int largo, const QDateTime& ahora) const {
  std::vector<int> r;
  for (int s = PosYInicial; s < PosYFinal; ++s)
    if (Rechazar(s, largo, ahora) == Rechazo::Ninguno) r.push_back(s);
  return r;
}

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
  const DiaReserva dia(nick, fecha, idExcluido);
  const std::vector<char> ocupado = Ocupacion(nick, fecha, idExcluido);
  const qint64 s = vb::CLng(inicio);
  const qint64 choque = PrimerChoque(ocupado, s, vb::CLng(inicio + largo - 1));
  if (choque < 0) return QStringLiteral("0");
  if (largo < 1) return QStringLiteral(";");
  const QDateTime ahora = Ahora();

  // A span of the whole length, free up to the closing slot, at a start the
  // card's save takes.
  auto acepta = [&](qint64 x) {
    if (x < PosYInicial || x + largo - 1 > PosYFinal) return false;
    for (qint64 k = x; k < x + largo; ++k)
      if (!Libre(ocupado, k)) return false;
    return dia.Rechazar(static_cast<int>(x), largo, ahora) == Rechazo::Ninguno;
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
  std::vector<std::pair<int, int>> tramos, bloqueos;
  LeerDiaEmpleado(nick, fecha, tramos, bloqueos);
  return QString(QChar(Responder(tramos, bloqueos, inicio, largo)));
}

qint64 ExtraerHora(double v) {
  const qint64 n = vb::CLng(v * 100);
  const QString cifras = QString::number(n);
  const double m = cifras.size() < 2 ? static_cast<double>(n) : vb::Val(cifras.right(2));
  return vb::CLng(v - m / 100);
}

}  // namespace FuncTurnera
