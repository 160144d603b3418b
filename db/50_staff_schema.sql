-- Pay, attendance and reports.

-- tblPresent: the attendance clock's marks, one row per employee and day.
-- IDEmp is the employee's id as stored (text: "007" is not "7"), Nick the
-- employee's nick when the day's row was made; hora1..hora4 the times of the
-- four marks (arrival, break, return, leaving) and Foto1..Foto4 the paths of
-- their photos.
CREATE TABLE tblPresent (
  IDEmp TEXT COLLATE UNOCASE,
  Nick  TEXT COLLATE UNOCASE,
  fecha DATE,
  hora1 TEXT,
  hora2 TEXT,
  hora3 TEXT,
  hora4 TEXT,
  Foto1 TEXT,
  Foto2 TEXT,
  Foto3 TEXT,
  Foto4 TEXT
);
CREATE UNIQUE INDEX tblPresent_dia ON tblPresent (IDEmp, fecha);
CREATE INDEX tblPresent_nick ON tblPresent (Nick, fecha);
