-- The agenda a new salon starts with: rows of 15 minutes from 09:00 to 21:00.
-- The settings panel changes it.
INSERT INTO tblFHt (intervalo, HInicial, Hfinal) VALUES (15, '09:00:00', '21:00:00');
