-- The commission matrix: for every service and product of the catalogue and
-- every employee, the percentage of a sold line's commission base that the
-- employee earns (10 means 10 %).
--
-- Services and products are numbered independently, so a row is keyed by the
-- item's kind (Tipo: 'S' service, 'P' product) and its id as stored: service 3
-- and product 3 have a row each. One column per employee follows, named by
-- the employee's id; the settlement window's upkeep adds and drops them as
-- the staff changes and gives new cells the item's default percentage.
CREATE TABLE tblComisiones (
  ServicioID TEXT COLLATE UNOCASE NOT NULL,
  Tipo       TEXT NOT NULL CHECK (Tipo IN ('S', 'P')),
  PRIMARY KEY (Tipo, ServicioID)
);
