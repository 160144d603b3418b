-- The caller-ID lookup: the client whose home, work or mobile phone holds the
-- ringing number among its digits (a phone kept as "535-2472" or
-- "91 555 12 34" is found by the digits the modem gives). A text of digits
-- contains the number exactly when one of its endings begins with it, so
-- every ending of the digits of each phone is kept here with the client's
-- row number, and the lookup is one range of this key however many clients
-- there are. The writes of the client table keep it, so any connection that
-- registers the program's keys (cifras(x), the digits of a text) may write
-- the clients. A data.mdb made before it takes this file at its first start:
-- every statement may run on a file that has it already.
--
-- The key of the version before held the endings of the phones as written,
-- separators and all: it goes, with the triggers that kept it.

DROP TRIGGER IF EXISTS trClientesTelAlta;
DROP TRIGGER IF EXISTS trClientesTelBaja;
DROP TRIGGER IF EXISTS trClientesTelCambio;
DROP TABLE IF EXISTS tblClientesTelFinales;

CREATE TABLE IF NOT EXISTS tblClientesTelCifras (
  final TEXT COLLATE BINARY NOT NULL,  -- an ending of a phone's digits
  fila  INTEGER NOT NULL,              -- the client's row number
  PRIMARY KEY (final, fila)
) WITHOUT ROWID;

-- A client's phones written afresh: the endings of the old ones go (looked
-- up by their keys) and those of the new ones come; an ending two phones
-- share is kept once.
CREATE TRIGGER IF NOT EXISTS trClientesCifrasAlta AFTER INSERT ON tblClientes
BEGIN
  INSERT OR IGNORE INTO tblClientesTelCifras (final, fila)
    SELECT substr(t, k), NEW.rowid FROM (
      WITH RECURSIVE p(t, k) AS (
        SELECT CAST(cifras(NEW.tel1) AS TEXT), 1 UNION ALL SELECT CAST(cifras(NEW.tel2) AS TEXT), 1
        UNION ALL SELECT CAST(cifras(NEW.tel3) AS TEXT), 1
        UNION ALL SELECT t, k + 1 FROM p WHERE k < length(t))
      SELECT t, k FROM p)
    WHERE k <= length(t);
END;

CREATE TRIGGER IF NOT EXISTS trClientesCifrasBaja AFTER DELETE ON tblClientes
BEGIN
  DELETE FROM tblClientesTelCifras WHERE fila = OLD.rowid AND final IN (
    SELECT substr(t, k) FROM (
      WITH RECURSIVE p(t, k) AS (
        SELECT CAST(cifras(OLD.tel1) AS TEXT), 1 UNION ALL SELECT CAST(cifras(OLD.tel2) AS TEXT), 1
        UNION ALL SELECT CAST(cifras(OLD.tel3) AS TEXT), 1
        UNION ALL SELECT t, k + 1 FROM p WHERE k < length(t))
      SELECT t, k FROM p)
    WHERE k <= length(t));
END;

CREATE TRIGGER IF NOT EXISTS trClientesCifrasCambio AFTER UPDATE OF tel1, tel2, tel3 ON tblClientes
  WHEN OLD.tel1 IS NOT NEW.tel1 COLLATE BINARY OR OLD.tel2 IS NOT NEW.tel2 COLLATE BINARY
    OR OLD.tel3 IS NOT NEW.tel3 COLLATE BINARY
BEGIN
  DELETE FROM tblClientesTelCifras WHERE fila = OLD.rowid AND final IN (
    SELECT substr(t, k) FROM (
      WITH RECURSIVE p(t, k) AS (
        SELECT CAST(cifras(OLD.tel1) AS TEXT), 1 UNION ALL SELECT CAST(cifras(OLD.tel2) AS TEXT), 1
        UNION ALL SELECT CAST(cifras(OLD.tel3) AS TEXT), 1
        UNION ALL SELECT t, k + 1 FROM p WHERE k < length(t))
      SELECT t, k FROM p)
    WHERE k <= length(t));
  INSERT OR IGNORE INTO tblClientesTelCifras (final, fila)
    SELECT substr(t, k), NEW.rowid FROM (
      WITH RECURSIVE p(t, k) AS (
        SELECT CAST(cifras(NEW.tel1) AS TEXT), 1 UNION ALL SELECT CAST(cifras(NEW.tel2) AS TEXT), 1
        UNION ALL SELECT CAST(cifras(NEW.tel3) AS TEXT), 1
        UNION ALL SELECT t, k + 1 FROM p WHERE k < length(t))
      SELECT t, k FROM p)
    WHERE k <= length(t);
END;

-- The clients already written.
INSERT OR IGNORE INTO tblClientesTelCifras (final, fila)
  WITH RECURSIVE p(fila, t, k) AS (
    SELECT rowid, CAST(cifras(tel1) AS TEXT), 1 FROM tblClientes
    UNION ALL SELECT rowid, CAST(cifras(tel2) AS TEXT), 1 FROM tblClientes
    UNION ALL SELECT rowid, CAST(cifras(tel3) AS TEXT), 1 FROM tblClientes
    UNION ALL SELECT fila, t, k + 1 FROM p WHERE k < length(t))
  SELECT substr(t, k), fila FROM p WHERE k <= length(t);
