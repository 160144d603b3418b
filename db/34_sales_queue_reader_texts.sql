-- Captions of the bar-code capture's client boxes.
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (233, 'ID Cliente:', 'Client ID:');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (234, 'Nombre:', 'First name:');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (235, 'Apellido:', 'Surname:');
INSERT OR IGNORE INTO tblIdioma (Codigo, Esp, Eng) VALUES (236, 'Teléfono:', 'Phone:');
