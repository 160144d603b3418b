-- Texts of the appointment list window that the older texts have no wording
-- for: its paging buttons, the headings of the start time and of the time
-- left until an appointment, and the page shown.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (930, 'Anterior', 'Previous');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (931, 'Siguiente', 'Next');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (932, 'Hora', 'Time');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (933, 'Falta', 'Time left');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (934, 'Página', 'Page');

-- The delete and cancel questions of the list window say how many appointments the ticks cover, on this page
-- and on the others.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2800, 'Turnos seleccionados:', 'Selected appointments:');
