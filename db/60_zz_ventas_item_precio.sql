-- The sales of an item in the lookup grid sorted by price: a description's
-- lines highest price first, so that the grid reads a page of them without
-- sorting every line of the years, as it does for the newest first
-- (60_zz_ventas_item.sql). A data.mdb made before it takes this file when it
-- is opened.
CREATE INDEX IF NOT EXISTS ixFactDescripPrecio ON tblFact (clave_unocase(Descrip), Precio DESC, IdTReal DESC, Item);
