-- The message for a value typed into a box that the box does not take.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2850, '%1', '%1');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2851, 'Escriba un valor en «%1».', 'Type a value in «%1».');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2852, '«%1» no es un número válido: escriba solo cifras, con una coma o un punto para los decimales y sin separador de miles.', '«%1» is not a valid number: type digits only, with a comma or a point for the decimals and no thousands separator.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2853, '«%1» admite hasta %2 decimales.', '«%1» takes up to %2 decimals.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2854, '«%1» debe ser un número entero.', '«%1» must be a whole number.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2855, '«%1» debe estar entre %2 y %3.', '«%1» must be between %2 and %3.');
