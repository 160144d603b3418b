-- What the desk is told at "Salir" when the backup could not be made.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2960, 'No hay lugar en el disco para la copia de seguridad (Backup.dat): se conserva la anterior. Libere al menos %1 en el disco del programa y vuelva a salir.', 'There is no room on the disk for the backup copy (Backup.dat): the previous one was kept. Free at least %1 on the program''s disk and exit again.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2961, 'No se pudo hacer la copia de seguridad (Backup.dat): se conserva la anterior. Vuelva a salir; si vuelve a pasar, avise al servicio técnico.', 'The backup copy (Backup.dat) could not be made: the previous one was kept. Exit again; if it happens again, call your technician.');
-- The weekly whole check of the database, during the day and, when it could
-- not pass then, at "Salir".
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2968, 'Comprobación semanal de la Base de Datos: en curso; puede seguir trabajando.', 'Weekly check of the database: under way; you can go on working.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2969, 'Comprobación semanal de la Base de Datos: sin problemas.', 'Weekly check of the database: no problems.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2970, 'Comprobación semanal de la Base de Datos: encontró un problema.', 'Weekly check of the database: it found a problem.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2971, 'Comprobación completa de la Base de Datos y copia de seguridad: %1', 'Full check of the database and backup copy: %1');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2972, 'La comprobación semanal encontró un problema en la Base de Datos. Puede seguir trabajando; al salir se conservará la copia de seguridad anterior. Avise al servicio técnico.', 'The weekly check found a problem in the database. You can go on working; at exit the previous backup copy is kept. Call your technician.');
