-- Why the environment's proxy cannot be used: what is wrong with an address
-- that cannot be read (each a piece that follows the reason), and a proxy of
-- a kind the program does not know, shown without what stands where its
-- scheme goes. A data.mdb made before takes these at its first start (the
-- view at the end says it did); a row of that number already there stays.
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4345, 'la dirección tiene espacios delante o detrás', 'the address has blanks before or after it');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4346, 'después de "%1" se escribe "://"', '"%1" is followed by "://"');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4347, 'el "@" antes del host del proxy se escribe tal cual, y como %1 solo los del usuario y la contraseña', 'the "@" before the proxy''s host is written as it is, and as %1 only those of the user name and the password');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4348, 'en el usuario y la contraseña, los caracteres especiales se escriben como %1 ("/" como %2, "@" como %3)', 'in the user name and the password, special characters are written as %1 ("/" as %2, "@" as %3)');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4349, '%1 indica un proxy de un tipo que el programa no conoce (%2); sirven los de http://, socks5:// o socks5h://', '%1 names a proxy of a kind the program does not know (%2); http://, socks5:// or socks5h:// ones will do');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4358, '%1 indica un proxy de un tipo que el programa no conoce; sirven los de http://, socks5:// o socks5h://', '%1 names a proxy of a kind the program does not know; http://, socks5:// or socks5h:// ones will do');
CREATE VIEW IF NOT EXISTS vTextosProxy3 AS SELECT 1 AS tomado;
