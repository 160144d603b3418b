-- The attendance clock without a camera, and a label sheet that holds too many labels.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2900, 'No hay cámara: las marcas se registran sin foto.', 'No camera: marks are recorded without a photo.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2901, 'Una hoja admite hasta %1 etiquetas: corrija «%2» o «%3».', 'A sheet holds up to %1 labels: correct «%2» or «%3».');
