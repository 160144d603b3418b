-- What the login panel says in place of a password check when the start found
-- the file one the program cannot use (damaged, or lacking a table), and what
-- "Salir" says of the backup copy it kept for a file lacking a table. A
-- data.mdb made before takes these at its first start (the view at the end
-- says it did); a row of that number already there stays.
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (2980, 'La Base de Datos está dañada.', 'The database is damaged.');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (2981, 'La Base de Datos está incompleta.', 'The database is incomplete.');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (2982, 'A la Base de Datos le falta una tabla: no se hizo la copia de seguridad (Backup.dat) y se conserva la anterior. Avise al servicio técnico.', 'The database lacks a table: no backup copy (Backup.dat) was made and the previous one is kept. Call your technician.');
CREATE VIEW IF NOT EXISTS vTextosArranque1 AS SELECT 1 AS tomado;
