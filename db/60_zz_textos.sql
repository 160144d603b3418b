-- Texts the desk reads, mended after files were made with them: Spanish
-- captions for those that were left in English, and the program's name in
-- the English notice of a missing internet connection. A data.mdb made before
-- takes this file once, at its first start (the view at its end says it was
-- taken); a text changes only while it is still the one shipped before, so a
-- text the salon wrote itself stays.
UPDATE tblIdioma SET Esp = 'Datos del servicio:' WHERE Codigo = 374 AND Esp = 'Data Servicio:';
UPDATE tblIdioma SET Esp = 'Datos principales:' WHERE Codigo = 399 AND Esp = 'Data Principal:';
UPDATE tblIdioma SET Esp = 'Código postal:' WHERE Codigo = 417 AND Esp = 'Zip:';
UPDATE tblIdioma SET Esp = 'Estado:' WHERE Codigo = 409 AND Esp = 'Status:';
UPDATE tblIdioma SET Esp = 'Contraseña:' WHERE Codigo = 429 AND Esp = 'Password:';
UPDATE tblIdioma SET Esp = 'Ruta de la base de datos:' WHERE Codigo = 648 AND Esp = 'BDD path:';
UPDATE tblIdioma SET Esp = 'Idioma de la interfaz:' WHERE Codigo = 530 AND Esp = 'Idioma de interface:';
UPDATE tblIdioma SET Esp = 'La contraseña elegida ya está en uso. Por favor elija una distinta.' WHERE Codigo = 567 AND Esp = 'El Password elegido ya está en uso. Por favor elija uno distinto.';
UPDATE tblIdioma SET Esp = 'Registro de visitas:' WHERE Codigo = 352 AND Esp = 'Log. Visitas:';
UPDATE tblIdioma SET Eng = 'You need an internet connection to use Tremalo.' WHERE Codigo = 647 AND Eng = 'You need an internet connection to use QZ';
-- The client's missed appointments, named as the rest of the program names
-- an appointment nobody came to.
UPDATE tblIdioma SET Esp = 'Ausencias:' WHERE Codigo = 345 AND Esp = 'No Shows:';
-- Mark the file as taken, so that an opening does not write again: one view
-- for each time texts were added here, so a file that took the earlier ones
-- takes the file again for the later.
CREATE VIEW IF NOT EXISTS vTextosMendados1 AS SELECT 1 AS tomado;
CREATE VIEW IF NOT EXISTS vTextosMendados2 AS SELECT 1 AS tomado;
