-- Texts of the reports, the invoicing listing and the label sheets that the
-- older texts have no wording for.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2600, 'No se pudo escribir el informe en la carpeta de datos. Compruebe que haya lugar en ella y que se pueda escribir, e inténtelo de nuevo.', 'The report could not be written in the data folder. Check that it has room and can be written to, and try again.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2601, 'El descuento debe ser un número de 0 a 100. No se guardó ningún cambio.', 'The discount must be a number from 0 to 100. No change was saved.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2602, 'No hay una impresora instalada. Instale una impresora predeterminada e inténtelo de nuevo.', 'No printer is installed. Install a default printer and try again.');
-- The label sheets: "Imprimir" with no label marked, an export with no label written, and where the export went.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2610, 'No hay etiquetas marcadas para imprimir. Toque en la hoja las etiquetas a imprimir (se marcan en rojo) y pulse Imprimir.', 'No labels are marked for printing. Touch the labels to print on the sheet (they turn red) and press Print.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2611, 'La hoja de etiquetas se guardó en %1', 'The label sheet was saved in %1');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2612, 'No hay etiquetas escritas para exportar. Toque dos veces el código de una etiqueta para escribir su código y su texto.', 'No labels are written to export. Touch the code of a label twice to write its code and its text.');
