-- Tables of the application core: master records, employee lists and
-- categories, settings, languages and their texts, lookup names and the
-- event log.
--
-- Column order matters: the record form binds text box i to column i of its
-- table, and the per-language tables hold the key first and then one column
-- per language, in the order of the rows of tblLangs.
--
-- Column types tell the program how to treat a column: INTEGER is a whole
-- number (saved as 0 when its box is empty), DOUBLE any other number, DATE
-- and TIME dates and times of day, TEXT everything else. Every text compares
-- without regard to case, accented letters and ñ included (collation UNOCASE,
-- which the program registers on each connection).

-- Clients. Box i of the client page is column i; Foto is not bound to a box.
CREATE TABLE tblClientes (
  id          TEXT COLLATE UNOCASE NOT NULL PRIMARY KEY,
  Nombre      TEXT COLLATE UNOCASE,
  Apellido    TEXT COLLATE UNOCASE,
  dircasa     TEXT COLLATE UNOCASE,
  dirtrabajo  TEXT COLLATE UNOCASE,
  tel1        TEXT COLLATE UNOCASE,
  tel2        TEXT COLLATE UNOCASE,
  tel3        TEXT COLLATE UNOCASE,
  email       TEXT COLLATE UNOCASE,
  codpostal   TEXT COLLATE UNOCASE,
  ocupacion   TEXT COLLATE UNOCASE,
  genero      TEXT COLLATE UNOCASE,
  titulo      TEXT COLLATE UNOCASE,
  aniversario TEXT COLLATE UNOCASE,
  fichacolor  TEXT COLLATE UNOCASE,
  recomienda  TEXT COLLATE UNOCASE,
  profpref    TEXT COLLATE UNOCASE,
  coment      TEXT COLLATE UNOCASE,
  logvisitas  TEXT COLLATE UNOCASE,
  noshows     TEXT COLLATE UNOCASE,
  gastototP   DOUBLE,
  gastototS   DOUBLE,
  Descprod    DOUBLE,
  DescServ    DOUBLE,
  credito     TEXT COLLATE UNOCASE,
  Balance     DOUBLE,
  alertas     TEXT COLLATE UNOCASE,
  ciudad      TEXT COLLATE UNOCASE,
  estado      TEXT COLLATE UNOCASE,
  Foto        TEXT COLLATE UNOCASE
);
-- The client list searches by first name, surname and phone; the caller-ID
-- lookup compares the three phones.
CREATE INDEX ixClientesNombre   ON tblClientes (Nombre);
CREATE INDEX ixClientesApellido ON tblClientes (Apellido);
CREATE INDEX ixClientesTel1     ON tblClientes (tel1);
CREATE INDEX ixClientesTel2     ON tblClientes (tel2);
CREATE INDEX ixClientesTel3     ON tblClientes (tel3);
-- A new id is one more than the largest numeric id (FuncSql.NuevoId): the
-- numeric value of the ids, so the largest is found without walking the
-- table. BINARY because the expression would otherwise take the id's text
-- collation, and the engine would no longer see the index as ordered by the
-- number.
CREATE INDEX ixClientesIdNum    ON tblClientes (CAST(id AS INTEGER) COLLATE BINARY);

-- Products and their stock.
CREATE TABLE tblProductos (
  id          TEXT COLLATE UNOCASE NOT NULL PRIMARY KEY,
  Descripcion TEXT COLLATE UNOCASE,
  cat         TEXT COLLATE UNOCASE,
  Preciovta   DOUBLE,
  cantactual  INTEGER,
  dosis       DOUBLE,
  comisvend   DOUBLE,
  proveed     TEXT COLLATE UNOCASE,
  preciocomp  TEXT COLLATE UNOCASE,
  stockmin    INTEGER,
  compramin   TEXT COLLATE UNOCASE,
  Foto        TEXT COLLATE UNOCASE
);
CREATE INDEX ixProductosDescripcion ON tblProductos (Descripcion);
CREATE INDEX ixProductosIdNum       ON tblProductos (CAST(id AS INTEGER) COLLATE BINARY);

-- Services. Duracion is a time of day, "hh:mm:ss".
CREATE TABLE tblServicios (
  id          TEXT COLLATE UNOCASE NOT NULL PRIMARY KEY,
  Descripcion TEXT COLLATE UNOCASE,
  cat         TEXT COLLATE UNOCASE,
  Precio      DOUBLE,
  Duracion    TIME,
  comisserv   DOUBLE,
  comisvta    TEXT COLLATE UNOCASE,
  prodnec     TEXT COLLATE UNOCASE,
  cantxuso    TEXT COLLATE UNOCASE,
  cantxcomp   DOUBLE,
  Foto        TEXT COLLATE UNOCASE
);
CREATE INDEX ixServiciosDescripcion ON tblServicios (Descripcion);
CREATE INDEX ixServiciosIdNum       ON tblServicios (CAST(id AS INTEGER) COLLATE BINARY);

-- Employees, who are also the users of the system. The nick is their key in
-- appointments, ticket lines and attendance rows, so two employees never share
-- one. Passwords are stored hashed; the program checks that no two employees
-- use the same one.
CREATE TABLE tblEmpleados (
  id          TEXT COLLATE UNOCASE NOT NULL PRIMARY KEY,
  Nombre      TEXT COLLATE UNOCASE,
  Apellido    TEXT COLLATE UNOCASE,
  fechanac    TEXT COLLATE UNOCASE,
  fechaini    TEXT COLLATE UNOCASE,
  fechault    TEXT COLLATE UNOCASE,
  direccion   TEXT COLLATE UNOCASE,
  ciudad      TEXT COLLATE UNOCASE,
  estado      TEXT COLLATE UNOCASE,
  codpostal   TEXT COLLATE UNOCASE,
  email       TEXT COLLATE UNOCASE,
  telcasa     TEXT COLLATE UNOCASE,
  telmovil    TEXT COLLATE UNOCASE,
  categoria   TEXT COLLATE UNOCASE,
  genero      TEXT COLLATE UNOCASE,
  numdoc      TEXT COLLATE UNOCASE,
  coment      TEXT COLLATE UNOCASE,
  statusemp   TEXT COLLATE UNOCASE,
  nivelacceso INTEGER,
  pass        TEXT COLLATE UNOCASE,
  nick        TEXT COLLATE UNOCASE UNIQUE,
  extracomis  TEXT COLLATE UNOCASE,
  certif      TEXT COLLATE UNOCASE,
  servdisp    TEXT COLLATE UNOCASE,
  ShowTurn    INTEGER,
  showticket  INTEGER,
  showsched   INTEGER,
  allcheck    INTEGER,
  posLT       INTEGER,
  Foto        TEXT COLLATE UNOCASE
);
CREATE INDEX ixEmpleadosIdNum ON tblEmpleados (CAST(id AS INTEGER) COLLATE BINARY);

-- The service categories an employee performs and the employee's
-- certificates, one row per line; rewritten whole at every save of the
-- employee.
CREATE TABLE tblServDisp (
  idemp   TEXT COLLATE UNOCASE,
  catserv TEXT COLLATE UNOCASE
);
CREATE INDEX ixServDispEmp ON tblServDisp (idemp);
CREATE INDEX ixServDispCat ON tblServDisp (catserv);

CREATE TABLE tblCertEmp (
  idemp   TEXT COLLATE UNOCASE,
  certemp TEXT COLLATE UNOCASE
);
CREATE INDEX ixCertEmpEmp ON tblCertEmp (idemp);

-- Categories of services, products and employees (certificates). Records
-- keep the category by its description.
CREATE TABLE tblCatsServ (
  id          INTEGER PRIMARY KEY,
  Descripcion TEXT COLLATE UNOCASE
);
CREATE TABLE tblCatsProd (
  id          INTEGER PRIMARY KEY,
  Descripcion TEXT COLLATE UNOCASE
);
CREATE TABLE tblCatsEmp (
  id          INTEGER PRIMARY KEY,
  Descripcion TEXT COLLATE UNOCASE
);

-- Settings and counters, one row per key.
CREATE TABLE tblConfig (
  Ref    TEXT COLLATE UNOCASE NOT NULL PRIMARY KEY,
  valorN DOUBLE,
  valorT TEXT COLLATE UNOCASE
);

-- Languages. Their row order is the order of the language columns of every
-- per-language table, so rows are read in the order they were written.
CREATE TABLE tblLangs (
  CodLang    TEXT COLLATE UNOCASE NOT NULL,
  DispLang   TEXT COLLATE UNOCASE NOT NULL,
  ActiveLang INTEGER NOT NULL DEFAULT 0
);

-- Per-language tables: the key, then one column per language.

-- Every visible text of the program, by number.
CREATE TABLE tblIdioma (
  Codigo INTEGER PRIMARY KEY,
  Esp    TEXT COLLATE UNOCASE,
  Eng    TEXT COLLATE UNOCASE
);

-- Names of the access levels.
CREATE TABLE tblNivAcc (
  nro INTEGER PRIMARY KEY,
  Esp TEXT COLLATE UNOCASE,
  Eng TEXT COLLATE UNOCASE
);

-- Weekday names, 1 Sunday to 7 Saturday.
CREATE TABLE tblDiasName (
  Nro INTEGER PRIMARY KEY,
  Esp TEXT COLLATE UNOCASE,
  Eng TEXT COLLATE UNOCASE
);

-- Position of a weekday in its month: 1 to 4 the first to fourth, 5 the last.
CREATE TABLE tblOrden (
  Nro INTEGER PRIMARY KEY,
  Esp TEXT COLLATE UNOCASE,
  Eng TEXT COLLATE UNOCASE
);

-- Criteria of the advanced search, one table per master table: the label in
-- each language and, in Libre, the column of the master table it searches.
CREATE TABLE tblCamposClientes (
  Nro   INTEGER PRIMARY KEY,
  Esp   TEXT COLLATE UNOCASE,
  Eng   TEXT COLLATE UNOCASE,
  Libre TEXT COLLATE UNOCASE
);
CREATE TABLE tblCamposProductos (
  Nro   INTEGER PRIMARY KEY,
  Esp   TEXT COLLATE UNOCASE,
  Eng   TEXT COLLATE UNOCASE,
  Libre TEXT COLLATE UNOCASE
);
CREATE TABLE tblCamposServicios (
  Nro   INTEGER PRIMARY KEY,
  Esp   TEXT COLLATE UNOCASE,
  Eng   TEXT COLLATE UNOCASE,
  Libre TEXT COLLATE UNOCASE
);
CREATE TABLE tblCamposEmpleados (
  Nro   INTEGER PRIMARY KEY,
  Esp   TEXT COLLATE UNOCASE,
  Eng   TEXT COLLATE UNOCASE,
  Libre TEXT COLLATE UNOCASE
);

-- Names of the ticket states ("1" open, "2" closed, "3" voided, "5" open and
-- made from an appointment).
CREATE TABLE tblStatus (
  nro TEXT COLLATE UNOCASE NOT NULL PRIMARY KEY,
  Esp TEXT COLLATE UNOCASE,
  Eng TEXT COLLATE UNOCASE
);

-- Names of the ticket line types: "S" service, "P" product.
CREATE TABLE tblTipoServ (
  Sigla TEXT COLLATE UNOCASE NOT NULL PRIMARY KEY,
  Esp   TEXT COLLATE UNOCASE,
  Eng   TEXT COLLATE UNOCASE
);

-- Payment methods offered by the payment picker.
CREATE TABLE tblFPagos (
  id  INTEGER PRIMARY KEY,
  Esp TEXT COLLATE UNOCASE,
  Eng TEXT COLLATE UNOCASE
);

-- The event log: one numbered row per entry.
CREATE TABLE tblLogs (
  orden   INTEGER PRIMARY KEY,
  fecha   DATE,
  hora    TIME,
  descrip TEXT COLLATE UNOCASE
);
