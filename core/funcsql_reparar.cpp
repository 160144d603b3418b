#include "core/funcsql_reparar.h"

#include <QString>
#include <map>
#include <set>

#include "core/funcsql.h"
#include "core/funcsql_registros.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/sinficha.h"
#include "platform/bd.h"

namespace FuncSql {

namespace {

constexpr int kTextoOcasional = 560;  // the first name a walk-in ticket carries

void Fase(const ProgresoReparacion& p, int pasos) {
  if (p.fase) p.fase(pasos);
}
void Paso(const ProgresoReparacion& p) {
  if (p.paso) p.paso();
}

// A name, surname or phone the ticket really holds: not NULL, not blank.
bool Lleno(const bd::Valor& v) { return !v.EsNulo() && !v.Texto().trimmed().isEmpty(); }

bool ClienteCompleto(const bd::Valor& nombre, const bd::Valor& apellido, const bd::Valor& telefono) {
  if (!Lleno(nombre) || !Lleno(apellido) || !Lleno(telefono)) return false;
  return !bd::IgualTexto(nombre.Texto().trimmed(), TextoIdioma(kTextoOcasional, "Ocasional"));
}

}  // namespace

ResultadoReparacion Reparar(const ProgresoReparacion& progreso) {
  ResultadoReparacion r;
  bd::Uso lectura(BdReparar);
  bd::Uso escritura(BdReparar2);
  bd::Transaccion t;

  // 1. Walk-in appointments, renumbered within their own numbers. The old
  // number of each walk-in keeps the first new number it got, so the tickets
  // made from its appointments can follow it.
  const bd::Recordset turnos = BdReparar.OpenRecordset(
      QStringLiteral("SELECT id, idcliente FROM tblTurnos WHERE idcliente > ? ORDER BY idcliente, id"),
      {static_cast<long long>(sinficha::kBaseTurnos)});
  std::map<qint64, qint64> nuevoDeTurno;
  Fase(progreso, turnos.RecordCount());
  for (int i = 0; i < turnos.RecordCount(); ++i) {
    const qint64 nuevo = sinficha::kPrimeroTurnos + i;
    const qint64 viejo = turnos.ValorEn(i, 1).Entero();
    nuevoDeTurno.emplace(viejo, nuevo);
    if (viejo != nuevo)
      BdReparar2.Execute(QStringLiteral("UPDATE tblTurnos SET idcliente = ? WHERE id = ?"),
                         {static_cast<long long>(nuevo), static_cast<long long>(turnos.ValorEn(i, 0).Entero())});
    ++r.turnosRenumerados;
    Paso(progreso);
  }

  // 2. Walk-in tickets. The rows were read whole before the first change, and
  // a ticket is decided by the first of its lines met, once: the lines of
  // two tickets that interleave in this order do not decide a ticket twice.
  const bd::Recordset lineas = BdReparar.OpenRecordset(
      QStringLiteral("SELECT IdTReal, ClienteID, NombCli, ApeCli, TelCli FROM tblFact WHERE ClienteID > ? "
                     "ORDER BY ClienteID, IdTReal, Item"),
      {static_cast<long long>(sinficha::kMayorIdCliente)});
  std::set<qint64> vistos;
  qint64 siguiente = sinficha::kPrimeroTickets;
  Fase(progreso, lineas.RecordCount());
  const QString sqlTicket = QStringLiteral("UPDATE tblFact SET ClienteID = ? WHERE IdTReal = ?");
  for (int i = 0; i < lineas.RecordCount(); ++i) {
    const qint64 ticket = lineas.ValorEn(i, 0).Entero();
    if (vistos.insert(ticket).second) {
      const qint64 viejo = lineas.ValorEn(i, 1).Entero();
      if (ClienteCompleto(lineas.ValorEn(i, 2), lineas.ValorEn(i, 3), lineas.ValorEn(i, 4))) {
        QString nombre = lineas.ValorEn(i, 2).Texto().trimmed();
        QString apellido = lineas.ValorEn(i, 3).Texto().trimmed();
        QString telefono = lineas.ValorEn(i, 4).Texto().trimmed();
        const QString id = CrearClienteRapido(nombre, apellido, telefono);
        BdReparar2.Execute(sqlTicket, {id.toLongLong(), static_cast<long long>(ticket)});
        ++r.clientesCreados;
      } else if (const auto turno = nuevoDeTurno.find(viejo);
                 !sinficha::EsDeTicket(viejo) && turno != nuevoDeTurno.end()) {
        BdReparar2.Execute(sqlTicket, {static_cast<long long>(turno->second), static_cast<long long>(ticket)});
      } else {
        BdReparar2.Execute(sqlTicket, {static_cast<long long>(siguiente++), static_cast<long long>(ticket)});
        ++r.ticketsRenumerados;
      }
    }
    Paso(progreso);
  }

  // 3. Rows an interrupted save left without a name.
  for (const char* sql :
       {"DELETE FROM tblClientes WHERE Nombre IS NULL", "DELETE FROM tblEmpleados WHERE Nombre IS NULL",
        "DELETE FROM tblProductos WHERE Descripcion IS NULL", "DELETE FROM tblServicios WHERE Descripcion IS NULL"})
    r.registrosBorrados += BdReparar.Execute(QString::fromLatin1(sql));

  t.Confirmar();
  return r;
}

}  // namespace FuncSql
