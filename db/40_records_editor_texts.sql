-- Messages of the record form that the older texts have no wording for: a
-- record saved without an id, a box whose column keeps numbers holding
-- something else (the box's name goes where %1 stands), and a nick that
-- would break the main screen's lists, an id that cannot name a photo, and
-- a price below zero.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (1101, 'El dato ingresado no es válido.', 'The value entered is not valid.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (1102, 'Escriba el ID del registro antes de guardarlo.', 'Type the ID of the record before saving it.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (1103, 'Escriba solo números en %1, con coma o punto para los decimales.', 'Type only digits in %1, with a point for the decimals.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (1104, 'Escriba un número entero en %1.', 'Type a whole number in %1.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (1105, 'Escriba la duración en minutos en %1.', 'Type the length in minutes in %1.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (1106, 'El Nick no puede llevar los signos : ; , ni saltos de línea. Por favor elija uno distinto.', 'A nick cannot hold the signs : ; , or line breaks. Please choose another one.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (1107, 'El ID del registro no sirve como nombre de la foto: no puede estar vacío ni llevar los signos \ / : * ? < > | ni comillas.', 'The ID of the record cannot name the photo: it cannot be empty nor hold the signs \ / : * ? < > | or quotes.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (1108, 'Un precio no puede ser negativo: escriba en %1 un importe de 0 o más.', 'A price cannot be negative: type in %1 an amount of 0 or more.');
