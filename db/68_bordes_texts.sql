-- What the start tells the event log of a move of the data folder or an
-- update that the last run did not live to end (and what a move given up
-- could not put back), the archive names an update may not bring, the
-- download that stops or that the server refuses, and the shutdown's backup
-- without room in the program folder.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4300, 'El cambio de carpeta de datos había quedado a medias: se terminó, los datos están en %1.', 'The change of data folder was left half done: it was finished, the data is in %1.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4301, 'El cambio de carpeta de datos a %1 había quedado a medias: se deshizo, los datos siguen en %2.', 'The change of data folder to %1 was left half done: it was undone, the data stays in %2.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4302, 'tiene caracteres de control en el nombre.', 'its name holds control characters.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4303, 'está dos veces en el archivo.', 'it is twice in the archive.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4304, 'Una actualización había quedado a medias: se volvieron a poner los archivos anteriores del programa.', 'An update was left half done: the previous files of the program were put back.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4305, 'Una actualización había quedado a medias y algunos archivos del programa no volvieron a su lugar: avise al servicio técnico.', 'An update was left half done and some files of the program did not go back to their place: call your technician.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4306, 'el servidor dejó de enviarla (la descarga no avanzaba).', 'the server stopped sending it (the download did not advance).');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4307, 'el servidor no tiene ninguna actualización (su respuesta no es un archivo de actualización).', 'the server has no update (its answer is not an update archive).');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4308, 'Compactación omitida: no hay lugar en la carpeta del programa para la copia de seguridad.', 'Compaction skipped: the program folder has no room for the backup.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4309, 'el servidor la enviaba tan despacio que no iba a terminar en 10 minutos.', 'the server sent it so slowly that it would not finish within 10 minutes.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4310, 'el servidor se negó a enviarla (%1).', 'the server refused to send it (%1).');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4311, 'Lo que esa carpeta ya tenía de una Base de Datos no pudo volver a su lugar, porque allí hay otra (o archivos de una): quedó aparte, en la carpeta "%1" dentro de %2.', 'What that folder already held of a database could not go back to its place, because another one (or files of one) is there: it stays set aside, in the folder "%1" inside %2.');
