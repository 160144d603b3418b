// The program itself (build/app/tremalo) started apart, in a program folder of
// its own with a copy of the database beside it, for the benchmarks that time
// it from outside: the start to its login panel, the screen after it, and
// "Salir" touched on the panel to the program's end.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "bench/comun.h"

namespace benchdb {

// The program in a program folder of its own, the copy of the database
// beside it, started with the environment it is given plus
// TREMALO_AVISAR_INGRESO, which has it say "ingreso" on its standard output
// once the login panel is drawn. Off screen, on a screen of 1024 x 768, unless
// QT_QPA_PLATFORM names another platform.
class ProgramaAparte {
 public:
  bool Preparar(benchmark::State& state);
  void Fijar(const QString& variable, const QString& valor) { entorno_.insert(variable, valor); }
  // The program folder, where the copy (data.mdb) and the backups are.
  QString Carpeta() const { return carpeta_; }
  // The copy the program starts on.
  QString Ruta() const { return copia_.Ruta(); }
  // Starts the program in its folder, with its environment.
  void Lanzar(QProcess& p) const;
  // Starts the program and reads its standard output until it holds `hasta`
  // (or the program ends or goes quiet for 20 s); gives the seconds from the
  // start to "ingreso" (negative when it never came) and the output. Whatever
  // follows is left to the program, which ends by itself.
  double Arrancar(const QByteArray& hasta, QByteArray* salida, QByteArray* error);

 private:
  Copia copia_;
  QString carpeta_, programa_;
  QProcessEnvironment entorno_;
};

// The started programs' own processor time (what they used of the machine,
// beside what they waited for), from the children the system reaped.
double CpuHijos();

// The benchmark skipped: the program did not reach its login panel.
void NoLlego(benchmark::State& state, const QByteArray& error);

}  // namespace benchdb
