-- What the login panel says in place of a password check when the start found
-- the file one the program cannot use (damaged, or lacking a table), and what
-- "Salir" says of the backup copy it kept for a file lacking a table. A
-- data.mdb made before takes these when it is opened (the view at the end
-- says it did); a row of that number already there stays.
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (2980, 'No se puede ingresar: la Base de Datos está dañada.', 'You cannot log in: the database is damaged.');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (2981, 'No se puede ingresar: a la Base de Datos le falta una tabla.', 'You cannot log in: the database lacks a table.');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (2982, 'A la Base de Datos le falta una tabla que el programa necesita: no se compactó ni se reemplazó la copia de seguridad (Backup.dat) por una copia incompleta; se conserva la anterior. Avise al servicio técnico.', 'The database lacks a table the program needs: it was not compacted and the backup copy (Backup.dat) was not replaced by an incomplete copy; the previous one is kept. Call your technician.');
CREATE VIEW IF NOT EXISTS vTextosArranque1 AS SELECT 1 AS tomado;
