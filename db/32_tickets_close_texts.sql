-- The notice a ticket's save or close gives when a box or a payment cannot
-- be kept, or the ticket is closed already (the reason replaces it on show).
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2200, 'El ticket no se puede guardar.', 'The ticket cannot be saved.');
