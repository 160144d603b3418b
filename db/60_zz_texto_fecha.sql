-- The date boxes' refusal named "01/06/2025", a form the on-screen keys
-- cannot type (they have no "/"): it names eight digits now, which the boxes
-- take. A data.mdb made before takes this file once, at its first start (the
-- view at its end says it was taken); the text changes only while it is
-- still the one shipped before, so a text the salon wrote itself stays.
UPDATE tblIdioma SET Esp = '«%1» no es una fecha: escriba el día, el mes y el año en ocho cifras (01062025) o elíjala en el calendario.' WHERE Codigo = 3141 AND Esp = '«%1» no es una fecha: escríbala como día/mes/año (01/06/2025) o elíjala en el calendario.';
UPDATE tblIdioma SET Eng = '«%1» is not a date: type the day, the month and the year in eight digits (01062025) or pick it on the calendar.' WHERE Codigo = 3141 AND Eng = '«%1» is not a date: type it as day/month/year (01/06/2025) or pick it on the calendar.';
-- Marks the file as taken, so that a start does not write again.
CREATE VIEW IF NOT EXISTS vTextoFechaTecleable AS SELECT 1 AS tomado;
