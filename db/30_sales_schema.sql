-- Tables of sales and cash: the ticket lines and the cash movements.
--
-- Types follow the rest of the database: INTEGER whole numbers, DOUBLE other
-- numbers (money, quantities and percents, which the ticket window hands over
-- as "###0.00" text: the column's numeric affinity stores them as numbers, so
-- they sort and compare as numbers), DATE "YYYY-MM-DD", TIME "HH:MM:SS", TEXT
-- compared without regard to case.

-- One row per ticket line; the ticket's header is repeated on each of its
-- rows. The column order is a contract: saving a stored line writes value j
-- of the line into the column at position j, for j = 0 to 27, so nothing may
-- be inserted before Color.
CREATE TABLE tblFact (
  Emp         TEXT COLLATE UNOCASE,  -- employee nick, or the "unassigned" text
  STime       TIME,
  IdServ      TEXT COLLATE UNOCASE,
  FTime       TIME,
  TipoServ    TEXT COLLATE UNOCASE,  -- type name, "CC", "Cancel" or "T"
  Descrip     TEXT COLLATE UNOCASE,
  Precio      DOUBLE,                -- unit price, tax included
  CantComp    DOUBLE,                -- quantity bought (stock drops by it)
  CantUs      DOUBLE,                -- quantity used (the amount uses it)
  Descuento   DOUBLE,                -- percent
  Total       DOUBLE,                -- tax part of the line amount
  TotalComis  DOUBLE,                -- net part, base of the commissions
  IdTReal     INTEGER NOT NULL,      -- ticket number
  status      INTEGER,               -- 1 open, 2 closed, 3 voided, 5 open from an appointment
  fecha       DATE,                  -- the day the ticket was opened
  idticket    INTEGER,
  Item        INTEGER NOT NULL,      -- line number 1..n within the ticket
  ClienteID   INTEGER,               -- client id, or a walk-in number above 1500000000
  NombCli     TEXT COLLATE UNOCASE,
  ApeCli      TEXT COLLATE UNOCASE,
  TelCli      TEXT COLLATE UNOCASE,
  Guardarropa TEXT COLLATE UNOCASE,
  FotoAnt     TEXT COLLATE UNOCASE,
  FotoDes     TEXT COLLATE UNOCASE,
  HoraAp      TIME,
  DuracServ   TIME,
  FPago       TEXT COLLATE UNOCASE,
  Realizado   INTEGER,
  Color       INTEGER                -- 1 when Emp is the "unassigned" text
);
-- A line is identified by its ticket and item; this also serves the ticket
-- reads and the next ticket number.
CREATE UNIQUE INDEX ixFactTicket ON tblFact (IdTReal, Item);
-- The next walk-in number and the data repair look at ClienteID > 1500000000.
CREATE INDEX ixFactCliente ON tblFact (ClienteID);
-- The open-ticket board: status 1 or 5, in ticket order.
CREATE INDEX ixFactStatus ON tblFact (status, IdTReal);
-- An employee's pending lines.
CREATE INDEX ixFactEmp ON tblFact (Emp, status);
-- Listings and settlements by period.
CREATE INDEX ixFactFecha ON tblFact (fecha);

-- One row per movement of money. Rows are never deleted; MovNro is one more
-- than the largest one written, and the cash window updates rows by it.
CREATE TABLE tblCaja (
  detalle TEXT COLLATE UNOCASE,
  importe DOUBLE,
  fecha   DATE,
  MovNro  INTEGER NOT NULL,
  Tipo    TEXT COLLATE UNOCASE,  -- I income, E expense, F ticket payment, CC account payment, A adjustment
  fpago   TEXT COLLATE UNOCASE,
  resp    TEXT COLLATE UNOCASE
);
CREATE UNIQUE INDEX ixCajaMovNro ON tblCaja (MovNro);
-- The day's figures read a day's rows by type; importe rides along so the
-- sums need not visit the table.
CREATE INDEX ixCajaFecha ON tblCaja (fecha, Tipo, importe);
