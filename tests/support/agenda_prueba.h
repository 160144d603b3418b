// A day of the appointment book for the tests of the grid: the agenda from
// 09:00 to 20:00 in rows of 15 minutes, three employees with a column and one
// without, their working hours, a block and the appointments of Tuesday 17
// June 2025 in every state the grid treats differently.
#pragma once

#include <QDate>
#include <QDateTime>

#include "tests/support/basedatos.h"

namespace agendaprueba {

inline const QDate kDia(2025, 6, 17);
inline const QDateTime kAhora(kDia, QTime(10, 30));

// Columns: ana 0, bea 1, caro 2; dani has none.
//  - ana works 10:00 to 18:00 (one row) and is blocked 12:00 to 13:00;
//  - bea works 10:00 to 12:00 and 14:00 to 18:00 (a split day: its gaps);
//  - caro has no working hours that day.
// Appointments: 1001 bea 10:00 for 9 slots (booked), 1002 ana 12:00 of no
// length (cancelled), 1003 "CARO" 14:00 for 6 slots (state 5), 1004 dani
// (no column), 1005 bea in the bin, 1006 ana at 08:20 (before the agenda),
// 1007 the day after.
inline void Cargar(BaseDatosPrueba& b) {
  b.Ejecutar("UPDATE tblFHt SET intervalo = 15, HInicial = '09:00:00', Hfinal = '20:00:00'");
  b.Ejecutar(
      "INSERT INTO tblEmpleados (id, nick, Nombre, ShowTurn, posLT) VALUES ('1', 'ana', 'Ana', 1, 0), "
      "('2', 'bea', 'Beatriz', 1, 1), ('3', 'caro', 'Carolina', 1, 2), ('4', 'dani', 'Daniela', 0, 3)");
  b.Ejecutar("INSERT INTO tblServicios (id, Descripcion) VALUES ('1', 'Corte'), ('2', 'Color'), ('007', 'Peinado')");
  b.Ejecutar(
      "INSERT INTO tblFrancos (Dia, Horadesde, Horahasta, ProfID) VALUES "
      "('2025-06-17', '10:00:00', '18:00:00', '1'), "
      "('2025-06-17', '09:00:00', '10:00:00', '2'), ('2025-06-17', '12:00:00', '14:00:00', '2'), "
      "('2025-06-17', '18:00:00', '20:00:00', '2'), ('2025-06-18', '09:00:00', '20:00:00', '3')");
  b.Ejecutar(
      "INSERT INTO tblBloqueos (Dia, Horadesde, Horahasta, ProfID, Motivo, ID) VALUES "
      "('2025-06-17', '12:00:00', '13:00:00', '1', 'Almuerzo', 1)");
  b.Ejecutar(
      "INSERT INTO tblTurnos (id, fecha, posX, posY, ocup, lugar, cambio, nombre, apellido, idservicio, color) VALUES "
      "(1001, '2025-06-17', 'bea', 120, 9, 1, 1, 'Laura', 'Pérez', 1, '-2147483633'), "
      "(1002, '2025-06-17', 'ana', 144, 0, 4, 1, 'Marta', 'Gómez', 2, '-2147483633'), "
      "(1003, '2025-06-17', 'CARO', 168, 6, 5, 1, 'Nora', 'Díaz', 7, '-2147483633'), "
      "(1004, '2025-06-17', 'dani', 120, 3, 1, 1, 'Olga', 'Ruiz', 1, '-2147483633'), "
      "(1005, '2025-06-17', 'bea', 1, 3, 2, 3, 'Pía', 'Sosa', 1, '-2147483633'), "
      "(1006, '2025-06-17', 'ana', 100, 3, 1, 1, 'Rita', 'Vera', 1, '-2147483633'), "
      "(1007, '2025-06-18', 'ana', 120, 3, 1, 1, 'Sara', 'Luna', 1, '-2147483633')");
}

}  // namespace agendaprueba
