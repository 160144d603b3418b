-- Keys that let the long lists read only the rows they show, whatever the
-- years of history. A data.mdb made before them takes this file at its first
-- start: every statement may run on a file that has it already.
--
-- clave_unocase(x) is a text's key in the order of the UNOCASE collation
-- (equal for the texts it holds equal); buscable(x) the text as the desk's
-- searches compare it (letters case-folded and without accents, ñ kept);
-- cifras(x) the digits of a phone. All are the program's own functions:
-- every connection that writes these tables registers them, as it registers
-- the collation.

-- The client list, ordered by first name: walked in that order; a surname's
-- clients (its form without accents), and those of the first three digits
-- of a home phone, each in that order too, so a search by them merges a few
-- runs instead of sorting every hit. The earlier keys of the surname and the
-- phone compared accents and dashes: replaced.
CREATE INDEX IF NOT EXISTS ixClientesOrden ON tblClientes (clave_unocase(Nombre));
DROP INDEX IF EXISTS ixClientesApellidoOrden;
DROP INDEX IF EXISTS ixClientesTelOrden;
CREATE INDEX IF NOT EXISTS ixClientesApellidoBuscable ON tblClientes (buscable(Apellido), clave_unocase(Nombre));
CREATE INDEX IF NOT EXISTS ixClientesTelCifras ON tblClientes (substr(cifras(tel1), 1, 3), clave_unocase(Nombre));

-- The grid's side lists (the bin and the saved list): their newest rows by
-- position, and how many each holds, kept by the writes themselves.
CREATE INDEX IF NOT EXISTS ixTurnosLista ON tblTurnos (lugar, posY);
CREATE TABLE IF NOT EXISTS tblListasCuenta (
  lugar    INTEGER NOT NULL PRIMARY KEY,
  cantidad INTEGER NOT NULL
);
INSERT OR IGNORE INTO tblListasCuenta (lugar, cantidad)
  SELECT lugar, COUNT(*) FROM tblTurnos WHERE lugar IN (2, 3) GROUP BY lugar;
CREATE TRIGGER IF NOT EXISTS trListasCuentaAlta AFTER INSERT ON tblTurnos WHEN NEW.lugar IN (2, 3)
BEGIN
  INSERT INTO tblListasCuenta (lugar, cantidad) VALUES (NEW.lugar, 1)
    ON CONFLICT (lugar) DO UPDATE SET cantidad = cantidad + 1;
END;
CREATE TRIGGER IF NOT EXISTS trListasCuentaBaja AFTER DELETE ON tblTurnos WHEN OLD.lugar IN (2, 3)
BEGIN
  UPDATE tblListasCuenta SET cantidad = cantidad - 1 WHERE lugar = OLD.lugar;
END;
CREATE TRIGGER IF NOT EXISTS trListasCuentaCambio AFTER UPDATE OF lugar ON tblTurnos
  WHEN OLD.lugar IS NOT NEW.lugar AND (OLD.lugar IN (2, 3) OR NEW.lugar IN (2, 3))
BEGIN
  UPDATE tblListasCuenta SET cantidad = cantidad - 1 WHERE lugar = OLD.lugar;
  INSERT INTO tblListasCuenta (lugar, cantidad) SELECT NEW.lugar, 1 WHERE NEW.lugar IN (2, 3)
    ON CONFLICT (lugar) DO UPDATE SET cantidad = cantidad + 1;
END;
