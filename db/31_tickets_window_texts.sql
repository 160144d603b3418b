-- Texts of the ticket window's own messages: a line the save cannot keep
-- (the frame then names the line and the box) and a notice.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2100, 'Una línea del ticket no se puede guardar.', 'A line of the ticket cannot be saved.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2101, 'Esta función no se encuentra disponible en esta versión.', 'This function is not available in this version.');
