-- Texts of pay and attendance that the settlement window adds.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2500, 'El porcentaje ingresado no es un número. Corríjalo antes de guardar.', 'The percentage entered is not a number. Correct it before saving.');
