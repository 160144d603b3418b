-- The shutdown's backup: the day of the last whole check of the database
-- (ISO; empty, never: the next shutdown runs it), and the message when the
-- backup could not be made while the database was left as it was.
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('comprobacion', 0, '');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2810, 'No se pudo guardar la copia de seguridad (Backup.dat): se conserva la anterior y la Base de Datos quedó como estaba. Avise al servicio técnico.', 'The backup copy (Backup.dat) could not be saved: the previous one was kept and the database was left as it was. Call your technician.');
