-- Texts of the reports, the invoicing listing and the label sheets that the
-- older texts have no wording for.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2600, 'No se pudo escribir el informe en la carpeta de datos. Compruebe que haya lugar en ella y que se pueda escribir, e inténtelo de nuevo.', 'The report could not be written in the data folder. Check that it has room and can be written to, and try again.');
