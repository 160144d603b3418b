-- The online update's settings: the update server's base address (http or
-- https; empty, the program never asks for updates) and the SHA-256 sum of
-- the announced archive, kept beside its name in "update".
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('servidorupd', 0, '');
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('updatesha',   0, '');

-- Messages of the data repair and of the online update.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2700, 'No se pudieron reparar los datos: %1 No se cambió nada.', 'The data could not be repaired: %1 Nothing was changed.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2701, 'No se pudo instalar la actualización: %1 El programa sigue funcionando.', 'The update could not be installed: %1 The program goes on working.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2702, 'el archivo descargado no es el anunciado (su suma de control no coincide).', 'the file downloaded is not the one announced (its checksum does not match).');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2703, 'el archivo de la actualización trae "%1", que no se puede instalar: %2', 'the update archive holds "%1", which cannot be installed: %2');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2704, 'el archivo de la actualización está dañado.', 'the update archive is damaged.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2705, 'tiene una ruta absoluta.', 'it has an absolute path.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2706, 'sale de la carpeta del programa.', 'it leaves the program folder.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2707, 'es un enlace.', 'it is a link.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2708, 'está protegido con contraseña.', 'it is protected by a password.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2709, 'reemplazaría los datos del salón.', 'it would replace the salon''s data.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2710, 'no se pudo escribir en la carpeta del programa.', 'the program folder could not be written.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2711, 'no se encontró el programa unzip: instálelo para actualizar.', 'the unzip program was not found: install it to update.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2712, 'no se pudo descargar el archivo (%1).', 'the file could not be downloaded (%1).');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2713, 'no hay un servidor de actualizaciones configurado.', 'no update server is set.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2714, 'no hay ninguna actualización anunciada.', 'no update has been announced.');
