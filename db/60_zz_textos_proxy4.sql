-- What is wrong with a proxy's address that cannot be read, where the fault
-- is not in the user or the password: quotes around it, backslashes after
-- its scheme, more than one proxy, ":" typed for the "@" before the host, no
-- host or one that is not a host, a port that is not a number or out of its
-- range. A data.mdb made before takes these at its first start (the view at
-- the end says it did); a row of that number already there stays.
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4359, 'la dirección se escribe sin comillas', 'the address is written without quotes');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4360, 'después de "%1" se escribe "://", con barras "/" y no "\"', '"%1" is followed by "://", with "/" and not "\"');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4361, 'la dirección tiene espacios, comas o puntos y comas dentro; se escribe un solo proxy', 'the address has blanks, commas or semicolons in it; write a single proxy');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4362, 'el usuario y la contraseña se separan del host con "@", no con ":"', 'the user name and the password are separated from the host by "@", not by ":"');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4363, 'falta el host del proxy', 'the proxy''s host is missing');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4364, 'el host del proxy tiene caracteres que un nombre de host no lleva', 'the proxy''s host has characters no host name has');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4365, 'el puerto del proxy se escribe solo con cifras', 'the proxy''s port is written in digits only');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4366, 'el puerto del proxy va de 1 a 65535', 'the proxy''s port goes from 1 to 65535');
CREATE VIEW IF NOT EXISTS vTextosProxy4 AS SELECT 1 AS tomado;
