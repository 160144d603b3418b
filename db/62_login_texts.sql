-- The notice of the supervisor-code dialog while a typed code is being
-- checked, which the older texts have no wording for.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2830, 'Comprobando el código...', 'Checking the code...');
