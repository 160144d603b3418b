-- The before-and-after photos refuse a ticket whose number or client cannot
-- name the photo's file.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2400, 'El ticket no tiene un cliente o un número que sirvan como nombre de la foto.', 'The ticket has no client or number that can name the photo.');

-- The serial devices the caller-ID modem is looked for on, separated by
-- commas ("COM1" is the first serial port); empty: every serial device of
-- the machine.
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('puertoscid', 0, '');
