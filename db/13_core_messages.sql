-- Messages of the value-entry dialog and of the shutdown that the older
-- texts have no wording for: refusals of what was typed, the compaction
-- skipped for lack of room, and a data folder that cannot be moved.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (901, 'El valor ingresado no es un importe válido. Escriba solo números, con coma o punto para los decimales.', 'The value entered is not a valid amount. Type digits only, with a point for the decimals.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (902, 'Escriba solo el nombre del archivo, sin carpetas: se guardará en la carpeta de datos.', 'Type the file name only, without folders: it is saved in the data folder.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (903, 'Compactación omitida: no hay lugar en la carpeta de datos para la copia.', 'Compaction skipped: the data folder has no room for the copy.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (904, 'La carpeta elegida para los datos tiene caracteres que no se pueden guardar. Elija una carpeta cuyo nombre no los tenga. Los datos no se movieron.', 'The folder chosen for the data has characters that cannot be stored. Choose a folder whose name does not have them. The data were not moved.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (905, 'No se pudo mover la base de datos a la carpeta elegida. Los datos siguen en la carpeta anterior.', 'The database could not be moved to the chosen folder. The data stay in the previous folder.');
