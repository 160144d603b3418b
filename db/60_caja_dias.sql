-- The cash in the drawer, day by day: what each day's movements put into it
-- or took out of it, in cents, kept by the writes themselves. The cash a day
-- starts with is the sum of the days before it, one row a day whatever the
-- years, instead of every movement of the years.
--
-- A movement counts when its method is the cash (the row 1 of tblFPagos, by
-- any language's name): a ticket payment, an account payment or an income
-- adds, an expense or a change handed back subtracts; a correction of the
-- initial balance ("A") is the drawer's by itself and adds. The remainder of
-- a ticket put on an account is method "A Cuenta": no money. Account payments
-- carry the method of the payment they came with; those written before they
-- did (method cash, whatever the payment) belong with the next payment of
-- their close, and are counted so here, once.
--
-- A data.mdb made before it takes this file when it is opened: every
-- statement may run on a file that has it already.
CREATE TABLE IF NOT EXISTS tblCajaDias (
  fecha    DATE NOT NULL PRIMARY KEY,
  efectivo INTEGER NOT NULL
) WITHOUT ROWID;

INSERT OR IGNORE INTO tblCajaDias (fecha, efectivo)
  SELECT c.fecha,
         SUM(CASE
               WHEN upper(c.Tipo) = 'A' THEN CAST(round(COALESCE(c.importe, 0) * 100) AS INTEGER)
               WHEN upper(c.Tipo) NOT IN ('F', 'I', 'CC', 'E') THEN 0
               WHEN NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = c.fpago OR p.Eng = c.fpago))
                 THEN 0
               WHEN upper(c.Tipo) = 'E' THEN -CAST(round(COALESCE(c.importe, 0) * 100) AS INTEGER)
               WHEN upper(c.Tipo) = 'CC' AND EXISTS (
                 SELECT 1 FROM tblCaja n
                 WHERE n.MovNro = (SELECT MIN(m.MovNro) FROM tblCaja m
                                   WHERE m.fecha = c.fecha AND m.MovNro > c.MovNro
                                     AND upper(m.Tipo) <> 'CC'
                                     AND NOT (upper(m.Tipo) = 'E' AND upper(substr(ltrim(m.detalle), 1, 2)) = 'T-'))
                   AND upper(n.Tipo) = 'F'
                   AND NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = n.fpago OR p.Eng = n.fpago)))
                 THEN 0
               ELSE CAST(round(COALESCE(c.importe, 0) * 100) AS INTEGER)
             END)
  FROM tblCaja c
  WHERE c.fecha IS NOT NULL
  GROUP BY c.fecha;

CREATE TRIGGER IF NOT EXISTS trCajaDiasAlta AFTER INSERT ON tblCaja WHEN NEW.fecha IS NOT NULL
BEGIN
  INSERT INTO tblCajaDias (fecha, efectivo)
    VALUES (NEW.fecha,
            CASE
              WHEN upper(NEW.Tipo) = 'A' THEN CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
              WHEN upper(NEW.Tipo) NOT IN ('F', 'I', 'CC', 'E') THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = NEW.fpago OR p.Eng = NEW.fpago))
                THEN 0
              WHEN upper(NEW.Tipo) = 'E' THEN -CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
              ELSE CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
            END)
    ON CONFLICT (fecha) DO UPDATE SET efectivo = efectivo + excluded.efectivo;
END;

CREATE TRIGGER IF NOT EXISTS trCajaDiasBaja AFTER DELETE ON tblCaja WHEN OLD.fecha IS NOT NULL
BEGIN
  UPDATE tblCajaDias
    SET efectivo = efectivo - CASE
          WHEN upper(OLD.Tipo) = 'A' THEN CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
          WHEN upper(OLD.Tipo) NOT IN ('F', 'I', 'CC', 'E') THEN 0
          WHEN NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = OLD.fpago OR p.Eng = OLD.fpago))
            THEN 0
          WHEN upper(OLD.Tipo) = 'E' THEN -CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
          ELSE CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
        END
    WHERE fecha = OLD.fecha;
END;

CREATE TRIGGER IF NOT EXISTS trCajaDiasCambio AFTER UPDATE OF fecha, importe, Tipo, fpago ON tblCaja
BEGIN
  UPDATE tblCajaDias
    SET efectivo = efectivo - CASE
          WHEN upper(OLD.Tipo) = 'A' THEN CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
          WHEN upper(OLD.Tipo) NOT IN ('F', 'I', 'CC', 'E') THEN 0
          WHEN NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = OLD.fpago OR p.Eng = OLD.fpago))
            THEN 0
          WHEN upper(OLD.Tipo) = 'E' THEN -CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
          ELSE CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
        END
    WHERE fecha = OLD.fecha;
  INSERT INTO tblCajaDias (fecha, efectivo)
    SELECT NEW.fecha,
           CASE
             WHEN upper(NEW.Tipo) = 'A' THEN CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
             WHEN upper(NEW.Tipo) NOT IN ('F', 'I', 'CC', 'E') THEN 0
             WHEN NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = NEW.fpago OR p.Eng = NEW.fpago))
               THEN 0
             WHEN upper(NEW.Tipo) = 'E' THEN -CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
             ELSE CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
           END
    WHERE NEW.fecha IS NOT NULL
    ON CONFLICT (fecha) DO UPDATE SET efectivo = efectivo + excluded.efectivo;
END;
