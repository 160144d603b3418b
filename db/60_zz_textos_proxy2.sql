-- Why the environment's proxy cannot be used, when nothing of its address
-- can be shown: no "@" ends its user part, and it has no scheme. A data.mdb
-- made before takes these at its first start (the view at the end says it
-- did); a row of that number already there stays.
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4343, '%1 indica un proxy cuya dirección no se puede leer', '%1 names a proxy whose address cannot be read');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (4344, '%1 indica un proxy cuya dirección no se puede leer; en el usuario y la contraseña, los caracteres especiales se escriben como %2 ("/" como %3, "@" como %4)', '%1 names a proxy whose address cannot be read; in the user name and the password, special characters are written as %2 ("/" as %3, "@" as %4)');
CREATE VIEW IF NOT EXISTS vTextosProxy2 AS SELECT 1 AS tomado;
