// The record form's steps on the database of a busy salon: a client shown by id,
// the first client of the table, the next one, the proposal of a new id and
// the save of an edited client, each beside the bare queries that do the
// same work; the save of an employee whose password was typed (its hash,
// and the check that no other employee has it) is measured alone.
#include <sqlite3.h>

#include <QStringList>

#include "bench/comun.h"
#include "bench/gen/parametros.h"
#include "core/fotos.h"
#include "core/funcsql_edicion.h"
#include "core/globales.h"
#include "core/idioma.h"

namespace {

using benchdb::ConsultaCruda;

bool Preparar(benchmark::State& state) {
  if (!benchdb::AbrirBd(state)) return false;
  FuncSql::CargarIdioma();
  TextoVacio = QStringLiteral("-");
  NivelUsuario = 2;
  return true;
}

// The client half-way through the table, one every database has.
QString ClienteDelMedio() {
  bd::Bd b("bench");
  bd::Uso uso(b);
  return b.Escalar("SELECT id FROM tblClientes ORDER BY rowid LIMIT 1 OFFSET (SELECT COUNT(*) / 2 FROM tblClientes)")
      .Texto();
}

void BM_MostrarCliente(benchmark::State& state) {
  if (!Preparar(state)) return;
  const QString kId = ClienteDelMedio();
  ConsultaCruda existe("SELECT id FROM tblClientes WHERE id = ?", {kId});
  ConsultaCruda fila("SELECT * FROM tblClientes WHERE id = ?", {kId});
  benchdb::Medir(state,
                 [&] {
                   IdMostrar = kId;
                   FuncSql::LeerTabla(QStringLiteral("tblClientes"));
                   benchmark::DoNotOptimize(FuncSql::LeerRegistro());
                 },
                 {&existe, &fila});
  IdMostrar.clear();
}
BENCHMARK(BM_MostrarCliente)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PrimerCliente(benchmark::State& state) {
  if (!Preparar(state)) return;
  ConsultaCruda primero("SELECT id FROM tblClientes ORDER BY id LIMIT 1", {});
  ConsultaCruda fila("SELECT * FROM tblClientes WHERE id = ?", {QStringLiteral("1")});
  benchdb::Medir(state,
                 [&] {
                   FuncSql::LeerTabla(QStringLiteral("tblClientes"));
                   benchmark::DoNotOptimize(FuncSql::LeerRegistro());
                 },
                 {&primero, &fila});
}
BENCHMARK(BM_PrimerCliente)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SiguienteCliente(benchmark::State& state) {
  if (!Preparar(state)) return;
  const QString kId = ClienteDelMedio();
  ConsultaCruda siguiente("SELECT id FROM tblClientes WHERE id > ? ORDER BY id LIMIT 1", {kId});
  ConsultaCruda fila("SELECT * FROM tblClientes WHERE id = ?", {kId});
  benchdb::Medir(state,
                 [&] {
                   TablaEdicion = QStringLiteral("tblClientes");
                   IdEdicion = kId;
                   FuncSql::MoverRegistro(1);
                   benchmark::DoNotOptimize(FuncSql::LeerRegistro());
                 },
                 {&siguiente, &fila});
}
BENCHMARK(BM_SiguienteCliente)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_IdPropuesto(benchmark::State& state) {
  if (!Preparar(state)) return;
  ConsultaCruda cruda("SELECT MAX(CAST(id AS INTEGER) COLLATE BINARY) FROM tblClientes", {});
  benchdb::Medir(state, [] { benchmark::DoNotOptimize(FuncSql::IdPropuesto(QStringLiteral("tblClientes"))); },
                 {&cruda});
}
BENCHMARK(BM_IdPropuesto)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The client as its boxes show it, saved again as it is: every bound column
// written in one transaction (and synced to the disk), as a save is; on a
// copy of the file, which the bare statements write too. The bare side does
// the same work as the save: in one immediate transaction (the write lock
// taken before the checks, so two copies of the program cannot both pass
// them), the check that the record is there, the update of every bound
// column and the default photo set where none is.
void BM_GuardarCliente(benchmark::State& state) {
  benchdb::Copia copia;
  if (!copia.Abrir(state) || !Preparar(state)) return;
  const QString kId = ClienteDelMedio();
  IdMostrar = kId;
  FuncSql::LeerTabla(QStringLiteral("tblClientes"));
  const FuncSql::Registro r = FuncSql::LeerRegistro();
  FuncSql::Edicion e;
  e.tabla = QStringLiteral("tblClientes");
  e.existente = true;
  for (int i = 0; i < 29; ++i) e.cajas.push_back(r.textos.value(i));
  QStringList asignaciones;
  std::vector<bd::Valor> valores;
  for (int i = 1; i < 29; ++i) {
    asignaciones << QStringLiteral("\"%1\" = ?").arg(r.columnas[i]);
    valores.push_back(r.textos.value(i));
  }
  valores.push_back(kId);
  const QByteArray sql = (QStringLiteral("UPDATE tblClientes SET ") + asignaciones.join(QStringLiteral(", ")) +
                          QStringLiteral(" WHERE id = ?"))
                             .toUtf8();
  ConsultaCruda comenzar("BEGIN IMMEDIATE", {});
  ConsultaCruda existe("SELECT 1 FROM tblClientes WHERE id = ?", {kId});
  ConsultaCruda cruda(sql.constData(), valores);
  ConsultaCruda foto("UPDATE tblClientes SET Foto = ? WHERE id = ? AND Foto IS NULL", {Fotos::kSinFoto, kId});
  ConsultaCruda confirmar("COMMIT", {});
  if (cruda.Ejecutar() != 0 || sqlite3_changes(benchdb::Cruda()) != 1) {
    state.SkipWithError("la actualización cruda no encuentra al cliente");
    return;
  }
  benchdb::Medir(state,
                 [&] {
                   const FuncSql::ResultadoGuardar g = FuncSql::GuardarFila(e);
                   if (!g.Guardado()) state.SkipWithError("el cliente no se guardó");
                 },
                 {&comenzar, &existe, &cruda, &foto, &confirmar});
  IdMostrar.clear();
}
BENCHMARK(BM_GuardarCliente)->UseManualTime()->Unit(benchmark::kMicrosecond);

// An employee saved with a new password: the hash of it and the check of
// every other employee's password (as slow on purpose as the login's).
void BM_GuardarEmpleadoConClave(benchmark::State& state) {
  benchdb::Copia copia;
  if (!copia.Abrir(state) || !Preparar(state)) return;
  TablaEdicion = QStringLiteral("tblEmpleados");
  IdEdicion = QStringLiteral("5");
  const FuncSql::Registro r = FuncSql::LeerRegistro();
  FuncSql::Edicion e;
  e.tabla = QStringLiteral("tblEmpleados");
  e.existente = true;
  for (int i = 0; i < 24; ++i) e.cajas.push_back(r.textos.value(i));
  e.cajas[19] = benchdb::ClaveEmpleado(5);
  e.showTurn = r.showTurn;
  e.showTicket = r.showTicket;
  e.showSched = r.showSched;
  e.allCheck = r.allCheck;
  e.servDisp = r.servDisp;
  e.certEmp = r.certEmp;
  benchdb::Rondas rondas(state);
  for (auto _ : state) {
    rondas.Nuestra([&] {
      const FuncSql::ResultadoGuardar g = FuncSql::GuardarFila(e);
      if (!g.Guardado()) state.SkipWithError("el empleado no se guardó");
    });
  }
  rondas.Contar();
}
BENCHMARK(BM_GuardarEmpleadoConClave)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
