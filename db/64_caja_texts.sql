-- The names the cash register says a refused amount or count by.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2880, 'Importe de la línea %1', 'Amount of line %1');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2881, 'Cantidad de %1', 'Count of %1');
