-- Texts of the reports, the invoicing listing and the label sheets that the
-- older texts have no wording for.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2600, 'No se pudo escribir el informe en la carpeta de datos. Compruebe que haya lugar en ella y que se pueda escribir, e inténtelo de nuevo.', 'The report could not be written in the data folder. Check that it has room and can be written to, and try again.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2601, 'El descuento debe ser un número de 0 a 100. No se guardó ningún cambio.', 'The discount must be a number from 0 to 100. No change was saved.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2602, 'No hay una impresora instalada. Instale una impresora predeterminada e inténtelo de nuevo.', 'No printer is installed. Install a default printer and try again.');
