-- The sales of an item in the lookup grid: the ticket lines of one
-- description, newest first (the listing's own order), so that the grid reads
-- a page of them without sorting every line of the years. The description is
-- kept as its key in the order of its collation (clave_unocase, as the
-- client list's keys in 60_list_keys.sql): equal for the texts the database
-- holds equal, compared byte by byte, so the index is made and sought without
-- the collation. The distinct descriptions are found on it too, one seek
-- each. A data.mdb made before it takes this file at its first start: every
-- statement may run on a file that has it already.
CREATE INDEX IF NOT EXISTS ixFactDescripClave ON tblFact (clave_unocase(Descrip), fecha DESC, IdTReal DESC, Item);
