#include "appointments/turnos.h"

#include "core/funcgrales.h"
#include "core/funcsql.h"
#include "platform/bd.h"
#include "platform/vb.h"

namespace FuncTurnera {

namespace {

bd::Bd BdAgenda("BdAgenda");

std::function<QDateTime()>& Reloj() {
  static std::function<QDateTime()> r;
  return r;
}

}  // namespace

bool CargarAgenda() {
  FuncSql::AbrirBD(BdAgenda);
  const bd::Recordset rs = BdAgenda.OpenRecordset(QStringLiteral("SELECT * FROM tblFHt LIMIT 1"));
  BdAgenda.Close();
  if (rs.Vacio()) return false;
  const QTime ini = rs(QStringLiteral("HInicial")).Hora();
  const QTime fin = rs(QStringLiteral("Hfinal")).Hora();
  if (!ini.isValid() || !fin.isValid()) return false;
  Intervalo = static_cast<int>(rs(QStringLiteral("intervalo")).Entero());
  PosYInicial = FuncGrales::HoraASlot(ini);
  PosYFinal = FuncGrales::HoraASlot(fin);
  return true;
}

QTime HoraInicialAgenda() { return FuncGrales::SlotAHora(PosYInicial); }
QTime HoraFinalAgenda() { return FuncGrales::SlotAHora(PosYFinal); }

void InsertarTurno(const Turno& t) {
  FuncSql::AbrirBD(BdAgenda);
  BdAgenda.Execute(QStringLiteral("INSERT INTO tblTurnos (posX, posY, idservicio, ocup, idcliente, nombre, apellido, "
                                  "tel, color, id, fecha, lugar, cambio) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {t.posX, t.posY, static_cast<long long>(t.idservicio), t.ocup, static_cast<long long>(t.idcliente),
                    t.nombre, t.apellido, t.tel, t.color, static_cast<long long>(t.id), t.fecha, t.lugar, t.cambio});
  BdAgenda.Close();
  ListaTurnosAlDia = 0;
}

qint64 NuevoNroTurno() {
  FuncSql::AbrirBD(BdAgenda);
  const bd::Valor v = BdAgenda.Escalar(QStringLiteral("SELECT MAX(id) FROM tblTurnos"));
  BdAgenda.Close();
  return v.EsNulo() ? 1001 : v.Entero() + 1;
}

QString TextoFecha(const QDate& d) { return vb::FormatFecha(d, QStringLiteral("dd/mm/yyyy")); }
QString TextoHora(const QTime& t) { return vb::FormatHora(t, QStringLiteral("hh:mm:ss")); }
QString TextoFechaHora(const QDate& d, const QTime& t) { return TextoFecha(d) + QChar(' ') + TextoHora(t); }

QDateTime Ahora() {
  const auto& r = Reloj();
  return r ? r() : QDateTime::currentDateTime();
}

void FijarReloj(std::function<QDateTime()> reloj) { Reloj() = std::move(reloj); }

}  // namespace FuncTurnera
