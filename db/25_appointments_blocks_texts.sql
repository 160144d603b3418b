-- Refusals of the block editor that the older texts have no wording for: an
-- end that is not after the start, and a block asked for in a column of the
-- grid that belongs to no employee.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (950, 'La hora de fin del bloqueo debe ser posterior a la hora de inicio.', 'The end of the blocked period must be later than its start.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (951, 'Esa columna no tiene un profesional. Elija una celda de la columna de un profesional para bloquear su horario.', 'That column has no professional. Choose a cell in a professional''s column to block their time.');
