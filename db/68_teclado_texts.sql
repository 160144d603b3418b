-- What a date box or the administrator's password box says of a text it does not take.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (3141, '«%1» no es una fecha: escríbala como día/mes/año (01/06/2025) o elíjala en el calendario.', '«%1» is not a date: type it as day/month/year (01/06/2025) or pick it on the calendar.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (3142, '«%1» solo puede tener letras sin acento, la ñ y cifras: las que el teclado de la pantalla de ingreso escribe.', '«%1» may hold only letters without accents, ñ and digits: those the login keypad types.');
