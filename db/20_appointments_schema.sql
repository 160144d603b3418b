-- Tables of the appointment book: the appointments, the employees' working
-- hours and blocked periods, and the agenda frame.
--
-- Dates are ISO text "YYYY-MM-DD" and times "HH:MM:SS", so they sort and
-- compare as text. Number columns have numeric affinity: a number written as
-- quoted text ('9') is stored, sorted and compared as the number.

-- One row per appointment. posY is the start slot (5-minute steps since
-- midnight) for the states drawn on the grid, and the position in the bin or
-- saved list for states 2 and 3. lugar: 1 booked, 2 in the bin, 3 in the saved
-- list, 4 cancelled or no-show, 5 to 9 booked with their own colours.
-- idcliente is the client's id as a number, a walk-in number above 1000000000, or 0.
-- Numbers are 64-bit here: appointment numbers and walk-in numbers keep
-- growing for the life of the salon.
CREATE TABLE tblTurnos (
  posX       TEXT COLLATE UNOCASE,
  posY       INTEGER,
  idservicio INTEGER,
  ocup       INTEGER,
  idcliente  INTEGER,
  nombre     TEXT COLLATE UNOCASE,
  apellido   TEXT COLLATE UNOCASE,
  tel        TEXT COLLATE UNOCASE,
  color      TEXT COLLATE UNOCASE,
  id         INTEGER NOT NULL PRIMARY KEY,
  fecha      DATE,
  lugar      INTEGER,
  cambio     INTEGER
);
-- The no-show sweep runs every second and looks for booked appointments whose
-- start has passed; the feed of the main screen reads the booked ones in date
-- and start order. Both walk this index.
CREATE INDEX ixTurnosLugar ON tblTurnos (lugar, fecha, posY);
-- An employee's day: the free-slot search, and the grid's day.
CREATE INDEX ixTurnosDia ON tblTurnos (fecha, posX);
-- A client's appointments, and the highest walk-in number for a new one.
CREATE INDEX ixTurnosCliente ON tblTurnos (idcliente);

-- Working hours: the rows of an employee and a date. No row: the employee
-- does not work that date. One row: the working window of the day. Several
-- rows: a day of several ranges, stored as the gaps around them (from the
-- agenda's opening to the first range, between ranges, and from the last range
-- to the closing). The appointment book decodes them in one place.
CREATE TABLE tblFrancos (
  Dia       DATE,
  Horadesde TIME,
  Horahasta TIME,
  ProfID    TEXT COLLATE UNOCASE
);
CREATE INDEX ixFrancosEmpDia ON tblFrancos (ProfID, Dia);

-- Blocked periods: one employee, one date, one time range and a reason.
CREATE TABLE tblBloqueos (
  Dia       DATE,
  Horadesde TIME,
  Horahasta TIME,
  ProfID    TEXT COLLATE UNOCASE,
  Motivo    TEXT COLLATE UNOCASE,
  ID        INTEGER NOT NULL PRIMARY KEY
);
CREATE INDEX ixBloqueosEmpDia ON tblBloqueos (ProfID, Dia);

-- The agenda frame, one row: minutes per grid row (15, 30, 45 or 60), the
-- opening and the closing time of the appointment book.
CREATE TABLE tblFHt (
  intervalo INTEGER,
  HInicial  TIME,
  Hfinal    TIME
);
