-- What the update's downloads say when they fail: what was being fetched,
-- and whose the failure was, the proxy's (named by the variable that gave it
-- and where it is) or the server's; and why a proxy the environment names
-- cannot be used. A data.mdb made before takes these at its first start (the
-- view at the end says it did); a row of that number already there stays.
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4321, 'el servidor dejó de enviar %1 (la descarga no avanzaba).', 'the server stopped sending %1 (the download did not advance).');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4322, '%1 no respondió al pedir %2 (la descarga no avanzaba).', '%1 did not answer when asked for %2 (the download did not advance).');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4323, 'el servidor enviaba %1 tan despacio que no iba a terminar en 10 minutos.', 'the server sent %1 so slowly that it would not finish within 10 minutes.');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4324, 'el servidor se negó a enviar %1 (%2).', 'the server refused to send %1 (%2).');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4325, '%1 pidió una contraseña al pedir %2 (%3), y el programa no la da: use un proxy sin contraseña, o ponga el servidor en no_proxy.', '%1 asked for a password when asked for %2 (%3), and the program gives none: use a proxy without a password, or put the server in no_proxy.');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4326, '%1 respondió con un error al pedir %2 (%3).', '%1 answered with an error when asked for %2 (%3).');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4327, 'el servidor no envió %1 sino una redirección que no se sigue (%2).', 'the server sent not %1 but a redirect that is not followed (%2).');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4328, 'no se pudo descargar %1 (%2).', '%1 could not be downloaded (%2).');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4329, 'no se pudo usar %1 al pedir %2 (%3).', '%1 could not be used to ask for %2 (%3).');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4330, 'no se encontró el servidor %1 al pedir %2.', 'the server %1 was not found when asking for %2.');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4331, 'no se encontró %1 al pedir %2.', '%1 was not found when asking for %2.');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4332, 'no se pudo pedir %1 porque %2.', '%1 could not be asked for because %2.');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4333, '%1 indica un proxy que el programa no puede usar (%2); sirven los de http://, socks5:// o socks5h://', '%1 names a proxy the program cannot use (%2); http://, socks5:// or socks5h:// ones will do');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4334, '%1 indica un proxy sin su puerto (%2)', '%1 names a proxy without its port (%2)');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4335, '%1 indica un proxy cuya dirección no se puede leer (%2)', '%1 names a proxy whose address cannot be read (%2)');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4336, '%1 indica un proxy cuya dirección no se puede leer (%2); en el usuario y la contraseña, los caracteres especiales se escriben como %3 ("/" como %4, "@" como %5)', '%1 names a proxy whose address cannot be read (%2); in the user name and the password, special characters are written as %3 ("/" as %4, "@" as %5)');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4337, 'los ajustes del sistema no indican ningún proxy que el programa pueda usar', 'the system settings name no proxy the program can use');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4338, 'el aviso de una versión nueva', 'the notice of a new version');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4339, 'el archivo de la actualización', 'the update archive');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4340, 'el proxy de %1 (%2)', 'the proxy of %1 (%2)');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4341, 'el proxy de los ajustes del sistema (%1)', 'the proxy of the system settings (%1)');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4342, 'el aviso de una versión nueva es más largo de lo que puede ser un aviso.', 'the notice of a new version is longer than a notice can be.');
CREATE VIEW IF NOT EXISTS vTextosProxy1 AS SELECT 1 AS tomado;
