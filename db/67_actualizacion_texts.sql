-- The online update's refusals: what no update is, and a program folder the
-- update could not leave as it was.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2962, 'ocuparía el lugar de una carpeta del programa.', 'it would take the place of a folder of the program.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2963, 'el archivo de la actualización no trae el actualizador (QZUpdater).', 'the update archive does not hold the updater (QZUpdater).');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2964, 'el archivo de la actualización es más grande de lo que puede ser una actualización.', 'the update archive is larger than an update can be.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2965, 'no hay lugar en el disco del programa para la actualización (hacen falta %1 MB).', 'there is no room on the program''s disk for the update (%1 MB more are needed).');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2966, 'no es un archivo.', 'it is not a file.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2967, 'no se pudo escribir en la carpeta del programa, y algunos archivos no volvieron a su lugar: avise al servicio técnico.', 'the program folder could not be written, and some files did not go back to their place: call your technician.');
