-- Messages of the settings panel, the category lists, the stock window and
-- the pickers that have nothing to offer, which the older texts have no
-- wording for.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2000, 'La carpeta elegida para los datos tiene caracteres que no se pueden guardar. Elija una carpeta cuyo nombre no los tenga.', 'The folder chosen for the data has characters that cannot be stored. Choose a folder whose name does not have them.');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2001, 'Categorías de servicios, en el Panel de Configuración', 'Service categories, in the Settings Panel');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2002, 'Categorías de productos, en el Panel de Configuración', 'Product categories, in the Settings Panel');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2003, 'Servicios de la categoría «%1», en Registros', 'Services of the category «%1», in Records');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2004, 'Productos de la categoría «%1», en Registros', 'Products of the category «%1», in Records');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2005, 'Un empleado que realice la categoría «%1»: sus categorías, en su ficha de Registros', 'An employee who performs the category «%1»: their categories, in their record');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2006, 'Servicios de las categorías que realiza «%1»: sus categorías, en su ficha de Registros, y servicios de esas categorías', 'Services of the categories «%1» performs: their categories, in their record, and services of those categories');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2007, 'Un horario libre de «%1» el %2 en el que quepa el servicio: su horario de trabajo, en Registros, o sus turnos de ese día', 'A free time of «%1» on %2 that fits the service: their working hours, in Records, or their appointments of that day');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2008, 'Un empleado libre el %1 a las %2 que realice el servicio', 'An employee free on %1 at %2 who performs the service');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2009, 'Empleados, en Registros', 'Employees, in Records');
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (2010, 'Un empleado con la casilla «Turnos» marcada, en su ficha de Registros', 'An employee with the «Bookings» box ticked, in their record');
