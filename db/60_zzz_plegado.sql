-- The keys the program folds a text into (platform/bd_claves.cpp: the
-- UNOCASE order, clave_unocase(x), buscable(x)) are kept in the indexes as
-- they were folded when each row was written. When the folding changes
-- (bd::kVersionPlegado), a file made before takes this file once when it is
-- opened: every index the folding orders or keys is made again from its
-- rows, and the view at the end, named after the version, says it was.
-- Version 2 composes a letter stored as its base letter and a combining mark
-- (as some keyboards and imported lists leave it) before folding it.
--
-- On the next change of the folding the view below takes that version's
-- number and the one it replaces is dropped here: a file that an older copy
-- of the program opened meanwhile (its keys folded its own way, its view
-- put back) takes this file again.
--
-- The indexes on a column of the UNOCASE order, then the ones on the keys.
REINDEX UNOCASE;
REINDEX ixClientesOrden;
REINDEX ixClientesApellidoBuscable;
REINDEX ixClientesTelCifras;
REINDEX ixFactDescripClave;
REINDEX ixFactDescripPrecio;
CREATE VIEW IF NOT EXISTS vPlegado2 AS SELECT 2 AS version;
