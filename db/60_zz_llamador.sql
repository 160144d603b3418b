-- The caller-ID lookup: the client whose home, work or mobile phone contains
-- the ringing number. A text contains the number exactly when one of its
-- endings begins with it, so every ending of each phone that starts with a
-- digit is kept here with the client's row number, and the lookup is one
-- range of this key however many clients there are. The writes of the client
-- table keep it, so any connection may write the clients. A data.mdb made
-- before it takes this file when it is opened: every statement may run on a
-- file that has it already.
--
-- Only built-in functions and byte order: nothing here needs the program's
-- own collation or functions.

CREATE TABLE IF NOT EXISTS tblClientesTelFinales (
  final TEXT COLLATE BINARY NOT NULL,  -- an ending of a phone, from a digit on
  fila  INTEGER NOT NULL,              -- the client's row number
  PRIMARY KEY (final, fila)
) WITHOUT ROWID;

-- A client's phones written afresh: the endings of the old ones go (looked
-- up by their keys) and those of the new ones come; an ending two phones
-- share is kept once.
CREATE TRIGGER IF NOT EXISTS trClientesTelAlta AFTER INSERT ON tblClientes
BEGIN
  INSERT OR IGNORE INTO tblClientesTelFinales (final, fila)
    SELECT substr(t, k), NEW.rowid FROM (
      WITH RECURSIVE p(t, k) AS (
        SELECT NEW.tel1 COLLATE BINARY, 1 UNION ALL SELECT NEW.tel2 COLLATE BINARY, 1 UNION ALL SELECT NEW.tel3 COLLATE BINARY, 1
        UNION ALL SELECT t, k + 1 FROM p WHERE k < length(t))
      SELECT t, k FROM p)
    WHERE unicode(substr(t, k, 1)) BETWEEN 48 AND 57;
END;

CREATE TRIGGER IF NOT EXISTS trClientesTelBaja AFTER DELETE ON tblClientes
BEGIN
  DELETE FROM tblClientesTelFinales WHERE fila = OLD.rowid AND final IN (
    SELECT substr(t, k) FROM (
      WITH RECURSIVE p(t, k) AS (
        SELECT OLD.tel1 COLLATE BINARY, 1 UNION ALL SELECT OLD.tel2 COLLATE BINARY, 1 UNION ALL SELECT OLD.tel3 COLLATE BINARY, 1
        UNION ALL SELECT t, k + 1 FROM p WHERE k < length(t))
      SELECT t, k FROM p)
    WHERE unicode(substr(t, k, 1)) BETWEEN 48 AND 57);
END;

CREATE TRIGGER IF NOT EXISTS trClientesTelCambio AFTER UPDATE OF tel1, tel2, tel3 ON tblClientes
  WHEN OLD.tel1 IS NOT NEW.tel1 COLLATE BINARY OR OLD.tel2 IS NOT NEW.tel2 COLLATE BINARY
    OR OLD.tel3 IS NOT NEW.tel3 COLLATE BINARY
BEGIN
  DELETE FROM tblClientesTelFinales WHERE fila = OLD.rowid AND final IN (
    SELECT substr(t, k) FROM (
      WITH RECURSIVE p(t, k) AS (
        SELECT OLD.tel1 COLLATE BINARY, 1 UNION ALL SELECT OLD.tel2 COLLATE BINARY, 1 UNION ALL SELECT OLD.tel3 COLLATE BINARY, 1
        UNION ALL SELECT t, k + 1 FROM p WHERE k < length(t))
      SELECT t, k FROM p)
    WHERE unicode(substr(t, k, 1)) BETWEEN 48 AND 57);
  INSERT OR IGNORE INTO tblClientesTelFinales (final, fila)
    SELECT substr(t, k), NEW.rowid FROM (
      WITH RECURSIVE p(t, k) AS (
        SELECT NEW.tel1 COLLATE BINARY, 1 UNION ALL SELECT NEW.tel2 COLLATE BINARY, 1 UNION ALL SELECT NEW.tel3 COLLATE BINARY, 1
        UNION ALL SELECT t, k + 1 FROM p WHERE k < length(t))
      SELECT t, k FROM p)
    WHERE unicode(substr(t, k, 1)) BETWEEN 48 AND 57;
END;

-- The clients already written.
INSERT OR IGNORE INTO tblClientesTelFinales (final, fila)
  WITH RECURSIVE p(fila, t, k) AS (
    SELECT rowid, tel1 COLLATE BINARY, 1 FROM tblClientes UNION ALL SELECT rowid, tel2 COLLATE BINARY, 1 FROM tblClientes
    UNION ALL SELECT rowid, tel3 COLLATE BINARY, 1 FROM tblClientes
    UNION ALL SELECT fila, t, k + 1 FROM p WHERE k < length(t))
  SELECT substr(t, k), fila FROM p WHERE unicode(substr(t, k, 1)) BETWEEN 48 AND 57;
