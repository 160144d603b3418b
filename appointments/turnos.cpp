/*
 * Loads the agenda frame from tblFHt into Intervalo, PosYInicial and PosYFinal, with
 * AsegurarAgenda loading it on demand and throwing when no usable frame exists. It inserts
 * appointment rows and numbers new ones through the BdAgenda handle. It formats dates and slots
 * for the feed, with byte-level fast paths for the common shapes and fallbacks for the rest.
 */
#include "appointments/turnos.h"

#include "core/franjas.h"
#include "core/funcsql.h"
#include "platform/bd.h"
#include "platform/vb.h"

namespace FuncTurnera {

namespace {

// Handle for every query in this file; each query runs inside a bd::Uso scope on it.
bd::Bd BdAgenda("BdAgenda");

}  // namespace

bool CargarAgenda() {
  bd::Uso uso(BdAgenda);
  // Only the first row counts, whatever else the table holds.
  const bd::Recordset rs = BdAgenda.OpenRecordset(QStringLiteral("SELECT * FROM tblFHt LIMIT 1"));
  if (rs.Vacio()) return false;
  const QTime ini = rs(QStringLiteral("HInicial")).Hora();
  const QTime fin = rs(QStringLiteral("Hfinal")).Hora();
  // Returns before any assignment, so a failed load leaves the previous frame untouched.
  if (!ini.isValid() || !fin.isValid()) return false;
  // The interval is taken as stored, with no range check.
  Intervalo = static_cast<int>(rs(QStringLiteral("intervalo")).Entero());
  PosYInicial = Franjas::HoraASlot(ini);
  PosYFinal = Franjas::HoraASlot(fin);
  return true;
}

// "Loaded" means a final slot above 0, so a frame whose final time maps to slot 0 counts as not
// loaded.
bool AgendaCargada() { return PosYFinal > 0; }

void AsegurarAgenda() {
  if (AgendaCargada()) return;
  // Checked again after loading because CargarAgenda can succeed and still set a final slot of 0.
  if (!CargarAgenda() || !AgendaCargada())
    throw ErrorAgenda(
        QStringLiteral("No se puede consultar la agenda: su horario (hora inicial y hora final) "
                       "no está cargado o no es válido."));
}

QTime HoraInicialAgenda() { return Franjas::SlotAHora(PosYInicial); }
QTime HoraFinalAgenda() { return Franjas::SlotAHora(PosYFinal); }

void InsertarTurno(const Turno& t) {
  bd::Uso uso(BdAgenda);
  BdAgenda.Execute(QStringLiteral("INSERT INTO tblTurnos (posX, posY, idservicio, ocup, idcliente, nombre, apellido, "
                                  "tel, color, id, fecha, lugar, cambio) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {t.posX, t.posY, static_cast<long long>(t.idservicio), t.ocup, static_cast<long long>(t.idcliente),
                    t.nombre, t.apellido, t.tel, t.color, static_cast<long long>(t.id), t.fecha, t.lugar, t.cambio});
}

qint64 NuevoNroTurno() {
  bd::Uso uso(BdAgenda);
  const bd::Valor v = BdAgenda.Escalar(QStringLiteral("SELECT MAX(id) FROM tblTurnos"));
  // MAX over an empty table is NULL, which gives the first number.
  return v.EsNulo() ? 1001 : v.Entero() + 1;
}

QString TextoHora(const QTime& t) { return vb::TextoHora(t); }

void AgregarFecha(QString& destino, QByteArrayView t) {
  // The fast path needs exactly ten bytes with dashes at 4 and 7; the digits themselves are not
  // checked.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') {
    destino += QString::fromUtf8(t);
    return;
  }
  // Reorders the stored bytes into dd/mm/yyyy without parsing a QDate.
  const char r[10] = {t[8], t[9], '/', t[5], t[6], '/', t[0], t[1], t[2], t[3]};
  destino += QLatin1StringView(r, 10);
}

void AgregarHoraSlot(QString& destino, int slot) {
  // Slots outside one day's 288 take the general path through Franjas and vb.
  if (slot < 0 || slot >= 288) {
    destino += TextoHora(Franjas::SlotAHora(slot));
    return;
  }
  // Twelve five-minute slots per hour: slot 117 gives h = 9, m = 45, and so "09:45:00".
  const int h = slot / 12, m = (slot % 12) * 5;
  const char r[8] = {
      char('0' + h / 10), char('0' + h % 10), ':', char('0' + m / 10), char('0' + m % 10), ':', '0', '0'};
  destino += QLatin1StringView(r, 8);
}

}  // namespace FuncTurnera
