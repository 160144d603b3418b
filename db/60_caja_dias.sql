-- The money of the cash movements, counted once. Every movement of tblCaja
-- that is money has one row of tblCajaGrupos: its day, its type, the group it
-- counts in (0 the cash, 1 the card, 2 every other method, 3 a correction of
-- the initial balance, which is the drawer's by itself from the next day on)
-- and its cents, signed as it moves the money (an expense or a change handed
-- back takes out). The day's figures, the count of a day and the cash in the
-- drawer day by day (tblCajaDias, one row a day, so the cash a day starts
-- with is a sum over days instead of over every movement of the years) all
-- read these rows, kept by the writes of tblCaja themselves; an edit or a
-- delete of a movement takes off exactly what its row says it counted.
--
-- What a movement counts by its own method is the view vCajaGrupo: "F", "CC"
-- and "I" add, "E" takes out, "A" is the correction; the remainder of a
-- ticket put on an account ("E", method "A Cuenta", detail "T-" and the
-- ticket) is no money at all; the cash and the card are the rows 1 and 2 of
-- tblFPagos by any language's name, and every other text an other method.
-- The cents are those of the amount's decimal text to 15 significant digits,
-- half a cent away from zero, as the program reads every amount
-- (vb::Centavos): 1.005 is 1.01, never the 1.00 of its binary value.
--
-- Account payments carry the method of the payment they came with. Those
-- written before they did say cash whatever that payment was: a file that
-- takes this table gives each of them the method of the payment that follows
-- it in its close, and it counts by it, so what the income detail shows of a
-- movement is what the count does with it. Every change of a movement counts
-- it by the method it holds then, the one the desk picked.
--
-- A movement already counted keeps the group it was counted in, whatever its
-- method says: a day the drawer was counted with never changes when a file is
-- brought up to date. Its method is only renamed where a name of that group
-- can be given without claiming more than the row had.
--
-- A data.mdb made before takes this file at its first start. One made by the
-- version that kept the drawer's cash by the methods alone has that version's
-- triggers replaced and its day table worked out again from the movements;
-- so does a file of this version whose triggers an older copy of the program
-- put back beside these (every start takes them away again). The file may run
-- again on a file that has it: the rows of tblCajaGrupos already there stay,
-- and the day table is their sum again. A file that took it before the
-- account payments were given their method (they counted with the payment
-- after them while saying cash) takes it once more for vCajaCuentaConPago;
-- one that took it then, or with the change trigger that kept a movement's
-- group while its method's text stayed (so an account payment still saying
-- cash went on counting with a payment after it that the desk had moved to
-- another method since), takes it once more for vCajaCuentaContada and
-- trCajaGruposCambioPorForma. One that took it with vCajaCuentaContada (which
-- named such a payment by the first other method of the list, and counted it
-- as cash again where the list had none) takes it once more for
-- vCajaCuentaNombrada.
DROP TRIGGER IF EXISTS trCajaDiasAlta;
DROP TRIGGER IF EXISTS trCajaDiasBaja;
DROP TRIGGER IF EXISTS trCajaDiasCambio;
DROP TRIGGER IF EXISTS trCajaGruposCambio;
DROP VIEW IF EXISTS vCajaCuentaContada;

CREATE TABLE IF NOT EXISTS tblCajaDias (
  fecha    DATE NOT NULL PRIMARY KEY,
  efectivo INTEGER NOT NULL
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS tblCajaGrupos (
  MovNro   INTEGER NOT NULL PRIMARY KEY,
  fecha    DATE NOT NULL,
  tipo     TEXT NOT NULL,
  grupo    INTEGER NOT NULL,
  centavos INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS ixCajaGruposFecha ON tblCajaGrupos (fecha, grupo, tipo, centavos);

-- Each movement with the group its own method gives it (NULL: no money) and
-- its signed cents. The amount's text is "d.dddddddddddddde+XX": its fifteen
-- digits and the power of ten of the first; the cents keep the digits down to
-- the cent and add one when the next digit is 5 or more.
CREATE VIEW IF NOT EXISTS vCajaGrupo AS
SELECT MovNro, fecha, tipo, grupo,
       CASE
         WHEN grupo IS NULL THEN 0
         ELSE signo * CASE
                        WHEN e < -3 THEN 0
                        WHEN e <= 11 THEN CAST(substr(cifras, 1, e + 3) AS INTEGER) + (substr(cifras, e + 4, 1) >= '5')
                        WHEN e = 12 THEN CAST(cifras AS INTEGER)
                        ELSE CAST(abs(importe) * 100 AS INTEGER)
                      END
       END AS centavos
FROM (SELECT MovNro, fecha, tipo, grupo, importe,
             CASE WHEN tipo = 'E' THEN -1 ELSE 1 END * CASE WHEN importe < 0 THEN -1 ELSE 1 END AS signo,
             substr(texto, 1, 1) || substr(texto, 3, 14) AS cifras,
             CAST(substr(texto, 18) AS INTEGER) AS e
      FROM (SELECT c.MovNro, c.fecha, upper(COALESCE(c.Tipo, '')) AS tipo, COALESCE(c.importe, 0) AS importe,
                   printf('%.14e', abs(COALESCE(c.importe, 0))) AS texto,
                   CASE
                     WHEN upper(COALESCE(c.Tipo, '')) = 'A' THEN 3
                     WHEN upper(COALESCE(c.Tipo, '')) NOT IN ('F', 'I', 'CC', 'E') THEN NULL
                     WHEN upper(COALESCE(c.Tipo, '')) = 'E'
                          AND upper(trim(COALESCE(c.fpago, ''), char(32, 9, 10, 11, 12, 13))) = 'A CUENTA'
                          AND upper(substr(ltrim(COALESCE(c.detalle, ''), char(32, 9, 10, 11, 12, 13)), 1, 2)) = 'T-'
                       THEN NULL
                     WHEN EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = c.fpago OR p.Eng = c.fpago))
                       THEN 0
                     WHEN EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 2 AND (p.Esp = c.fpago OR p.Eng = c.fpago))
                       THEN 1
                     ELSE 2
                   END AS grupo
            FROM tblCaja c));

-- The account payments in cash, each with the payment after it in its
-- close when that is a ticket payment by another method: the first movement
-- of the same day after it that is no account payment nor the change of
-- their close.
CREATE VIEW IF NOT EXISTS vCajaCuentaConPago AS
SELECT v.MovNro, n.grupo, p.fpago
FROM vCajaGrupo v
JOIN tblCaja p ON p.MovNro = (SELECT MIN(m.MovNro) FROM tblCaja m
                              WHERE m.fecha = v.fecha AND m.MovNro > v.MovNro
                                AND upper(COALESCE(m.Tipo, '')) <> 'CC'
                                AND NOT (upper(COALESCE(m.Tipo, '')) = 'E' AND upper(substr(ltrim(
                                           COALESCE(m.detalle, ''), char(32, 9, 10, 11, 12, 13)), 1, 2)) = 'T-'))
JOIN vCajaGrupo n ON n.MovNro = p.MovNro
WHERE v.tipo = 'CC' AND v.grupo = 0 AND v.fecha IS NOT NULL AND n.tipo = 'F' AND n.grupo IN (1, 2);

-- Such a payment takes that payment's method: one not counted yet, and one
-- a file took this table with before and counts there still. One the desk
-- gave cash since stays cash.
UPDATE tblCaja SET fpago = (SELECT s.fpago FROM vCajaCuentaConPago s WHERE s.MovNro = tblCaja.MovNro)
WHERE MovNro IN (SELECT s.MovNro FROM vCajaCuentaConPago s LEFT JOIN tblCajaGrupos g ON g.MovNro = s.MovNro
                 WHERE g.grupo IS NULL OR g.grupo = s.grupo);

-- The account payments that still say cash while they count with the card or
-- another method (counted with the payment after them, which the desk has
-- moved to another method since), each with a name of the group it counts
-- in: that payment's method while it is still of its group; otherwise the
-- card, or for the other methods the one of tblFPagos that says only that
-- ("Otros", "Other"), in the language its cash was written in. A list without
-- such a name gives none: the payment keeps the word it has.
CREATE VIEW IF NOT EXISTS vCajaCuentaNombrada AS
SELECT g.MovNro,
       COALESCE((SELECT s.fpago FROM vCajaCuentaConPago s WHERE s.MovNro = g.MovNro AND s.grupo = g.grupo),
                CASE WHEN c.fpago = (SELECT p.Esp FROM tblFPagos p WHERE p.id = 1) THEN f.Esp ELSE f.Eng END) AS fpago
FROM tblCajaGrupos g
JOIN vCajaGrupo v ON v.MovNro = g.MovNro
JOIN tblCaja c ON c.MovNro = g.MovNro
LEFT JOIN tblFPagos f ON f.id = (SELECT MIN(o.id) FROM tblFPagos o
                                 WHERE CASE
                                         WHEN g.grupo = 1 THEN o.id = 2
                                         ELSE o.id > 2 AND (o.Esp = 'Otros' OR o.Eng = 'Other') AND NOT EXISTS (
                                                SELECT 1 FROM tblFPagos k
                                                WHERE k.id IN (1, 2) AND (k.Esp IN (o.Esp, o.Eng) OR k.Eng IN (o.Esp, o.Eng)))
                                       END)
WHERE g.tipo = 'CC' AND g.grupo IN (1, 2) AND v.grupo = 0;

-- Each that can be named says what it counts, as the drawer was counted; its
-- group stays as it is either way.
UPDATE tblCaja SET fpago = (SELECT n.fpago FROM vCajaCuentaNombrada n WHERE n.MovNro = tblCaja.MovNro)
WHERE MovNro IN (SELECT n.MovNro FROM vCajaCuentaNombrada n WHERE n.fpago <> '');

-- The movements of the file not counted yet, each by its own method (those
-- already counted are passed over before their group is worked out).
INSERT OR IGNORE INTO tblCajaGrupos (MovNro, fecha, tipo, grupo, centavos)
  SELECT MovNro, fecha, tipo, grupo, centavos FROM vCajaGrupo v
  WHERE NOT EXISTS (SELECT 1 FROM tblCajaGrupos g WHERE g.MovNro = v.MovNro) AND fecha IS NOT NULL
    AND grupo IS NOT NULL;

DELETE FROM tblCajaDias;
INSERT INTO tblCajaDias (fecha, efectivo)
  SELECT fecha, SUM(centavos) FROM tblCajaGrupos WHERE grupo IN (0, 3) GROUP BY fecha;

-- A new movement counts by its own method. A number still counted (a row
-- taken away while the file had no trigger) is taken off first.
CREATE TRIGGER IF NOT EXISTS trCajaGruposAlta AFTER INSERT ON tblCaja
BEGIN
  UPDATE tblCajaDias
    SET efectivo = efectivo - (SELECT g.centavos FROM tblCajaGrupos g WHERE g.MovNro = NEW.MovNro)
    WHERE fecha = (SELECT g.fecha FROM tblCajaGrupos g WHERE g.MovNro = NEW.MovNro AND g.grupo IN (0, 3));
  DELETE FROM tblCajaGrupos WHERE MovNro = NEW.MovNro;
  INSERT INTO tblCajaGrupos (MovNro, fecha, tipo, grupo, centavos)
    SELECT MovNro, fecha, tipo, grupo, centavos FROM vCajaGrupo
    WHERE MovNro = NEW.MovNro AND fecha IS NOT NULL AND grupo IS NOT NULL;
  INSERT INTO tblCajaDias (fecha, efectivo)
    SELECT fecha, centavos FROM tblCajaGrupos WHERE MovNro = NEW.MovNro AND grupo IN (0, 3)
    ON CONFLICT (fecha) DO UPDATE SET efectivo = efectivo + excluded.efectivo;
END;

-- What the movement counted is taken off, and what it counts now by the
-- method it holds is put on: a method saved again as it was counts by that
-- method too.
CREATE TRIGGER IF NOT EXISTS trCajaGruposCambioPorForma
AFTER UPDATE OF MovNro, fecha, importe, Tipo, fpago, detalle ON tblCaja
BEGIN
  UPDATE tblCajaDias
    SET efectivo = efectivo - (SELECT g.centavos FROM tblCajaGrupos g WHERE g.MovNro = OLD.MovNro)
    WHERE fecha = (SELECT g.fecha FROM tblCajaGrupos g WHERE g.MovNro = OLD.MovNro AND g.grupo IN (0, 3));
  DELETE FROM tblCajaGrupos WHERE MovNro = OLD.MovNro;
  INSERT OR REPLACE INTO tblCajaGrupos (MovNro, fecha, tipo, grupo, centavos)
    SELECT MovNro, fecha, tipo, grupo, centavos FROM vCajaGrupo
    WHERE MovNro = NEW.MovNro AND fecha IS NOT NULL AND grupo IS NOT NULL;
  INSERT INTO tblCajaDias (fecha, efectivo)
    SELECT fecha, centavos FROM tblCajaGrupos WHERE MovNro = NEW.MovNro AND grupo IN (0, 3)
    ON CONFLICT (fecha) DO UPDATE SET efectivo = efectivo + excluded.efectivo;
END;

CREATE TRIGGER IF NOT EXISTS trCajaGruposBaja AFTER DELETE ON tblCaja
BEGIN
  UPDATE tblCajaDias
    SET efectivo = efectivo - (SELECT g.centavos FROM tblCajaGrupos g WHERE g.MovNro = OLD.MovNro)
    WHERE fecha = (SELECT g.fecha FROM tblCajaGrupos g WHERE g.MovNro = OLD.MovNro AND g.grupo IN (0, 3));
  DELETE FROM tblCajaGrupos WHERE MovNro = OLD.MovNro;
END;
