-- What the data repair says when it ran to its end, and what it changed.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2920, 'Los datos se repararon correctamente. %1', 'The data were repaired. %1');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2921, 'Turnos sin ficha renumerados: %1. Clientes creados desde tickets: %2. Tickets renumerados: %3. Registros sin nombre borrados: %4.', 'Walk-in appointments renumbered: %1. Clients made from tickets: %2. Tickets renumbered: %3. Records without a name deleted: %4.');
