-- Rows the system ships with: settings, languages and the lookup names.
-- A new salon enters its own clients, products, services and employees.

-- Settings. The administrator password is stored hashed: the database
-- builder replaces a value written '@HASH:text' by the hash of the text.
-- "1234" is the documented first password, to be changed in the settings.
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('padm',       0,   '@HASH:1234');
-- Installed version (100 shows as v 1.00) and the announced update archive.
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('update',     100, '');
-- Tax percent included in the prices.
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('impuesto',   21,  '');
-- Counts of the master records, kept up to date by the program.
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('cantserv',   0,   '');
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('cantcertif', 0,   '');
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('cantemp',    0,   '');
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('cantprod',   0,   '');
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('cantcli',    0,   '');
-- Id bases of the category lists: their rows are numbered base + 1, + 2, ...
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('prcatsserv', 0,   '');
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('prcatsprod', 0,   '');
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('prcatsemp',  0,   '');
-- The web mirror of the appointment book: the branch id that keys this
-- salon's appointments on the web server, and the server's host name. No host:
-- nothing is mirrored.
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('sucursal',    0,  '');
INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('servidorweb', 0,  '');

-- Languages, in the order of the language columns of the per-language
-- tables. Spanish is the active one.
INSERT INTO tblLangs (CodLang, DispLang, ActiveLang) VALUES ('Esp', 'Español', 1);
INSERT INTO tblLangs (CodLang, DispLang, ActiveLang) VALUES ('Eng', 'English', 0);

-- Access levels: 2 is the administrator's.
INSERT INTO tblNivAcc (nro, Esp, Eng) VALUES (0, 'Empleado',      'Employee');
INSERT INTO tblNivAcc (nro, Esp, Eng) VALUES (1, 'Encargado',     'Manager');
INSERT INTO tblNivAcc (nro, Esp, Eng) VALUES (2, 'Administrador', 'Administrator');

-- Weekdays for the recurrence of working hours, numbered from Sunday.
INSERT INTO tblDiasName (Nro, Esp, Eng) VALUES (1, 'Domingo',   'Sunday');
INSERT INTO tblDiasName (Nro, Esp, Eng) VALUES (2, 'Lunes',     'Monday');
INSERT INTO tblDiasName (Nro, Esp, Eng) VALUES (3, 'Martes',    'Tuesday');
INSERT INTO tblDiasName (Nro, Esp, Eng) VALUES (4, 'Miércoles', 'Wednesday');
INSERT INTO tblDiasName (Nro, Esp, Eng) VALUES (5, 'Jueves',    'Thursday');
INSERT INTO tblDiasName (Nro, Esp, Eng) VALUES (6, 'Viernes',   'Friday');
INSERT INTO tblDiasName (Nro, Esp, Eng) VALUES (7, 'Sábado',    'Saturday');

-- Which occurrence of a weekday in the month: the first to the fourth, or
-- the last one.
INSERT INTO tblOrden (Nro, Esp, Eng) VALUES (1, 'Primer',  'First');
INSERT INTO tblOrden (Nro, Esp, Eng) VALUES (2, 'Segundo', 'Second');
INSERT INTO tblOrden (Nro, Esp, Eng) VALUES (3, 'Tercer',  'Third');
INSERT INTO tblOrden (Nro, Esp, Eng) VALUES (4, 'Cuarto',  'Fourth');
INSERT INTO tblOrden (Nro, Esp, Eng) VALUES (5, 'Último',  'Last');

-- Advanced search: the criteria offered for each kind of record, in the
-- order the picker shows them, with the column each one searches.
INSERT INTO tblCamposClientes (Nro, Esp, Eng, Libre) VALUES (1, 'Nombre',            'First name',   'Nombre');
INSERT INTO tblCamposClientes (Nro, Esp, Eng, Libre) VALUES (2, 'Apellido',          'Surname',      'Apellido');
INSERT INTO tblCamposClientes (Nro, Esp, Eng, Libre) VALUES (3, 'Teléfono Casa',     'Home phone',   'tel1');
INSERT INTO tblCamposClientes (Nro, Esp, Eng, Libre) VALUES (4, 'Teléfono Trabajo',  'Work phone',   'tel2');
INSERT INTO tblCamposClientes (Nro, Esp, Eng, Libre) VALUES (5, 'Teléfono Celular',  'Mobile phone', 'tel3');
INSERT INTO tblCamposClientes (Nro, Esp, Eng, Libre) VALUES (6, 'E-Mail',            'E-mail',       'email');
INSERT INTO tblCamposClientes (Nro, Esp, Eng, Libre) VALUES (7, 'Ciudad',            'City',         'ciudad');
INSERT INTO tblCamposClientes (Nro, Esp, Eng, Libre) VALUES (8, 'Código Postal',     'Postal code',  'codpostal');
INSERT INTO tblCamposClientes (Nro, Esp, Eng, Libre) VALUES (9, 'ID Cliente',        'Client ID',    'id');

INSERT INTO tblCamposProductos (Nro, Esp, Eng, Libre) VALUES (1, 'Descripción', 'Description', 'Descripcion');
INSERT INTO tblCamposProductos (Nro, Esp, Eng, Libre) VALUES (2, 'Categoría',   'Category',    'cat');
INSERT INTO tblCamposProductos (Nro, Esp, Eng, Libre) VALUES (3, 'Proveedor',   'Supplier',    'proveed');
INSERT INTO tblCamposProductos (Nro, Esp, Eng, Libre) VALUES (4, 'ID Producto', 'Product ID',  'id');

INSERT INTO tblCamposServicios (Nro, Esp, Eng, Libre) VALUES (1, 'Descripción', 'Description', 'Descripcion');
INSERT INTO tblCamposServicios (Nro, Esp, Eng, Libre) VALUES (2, 'Categoría',   'Category',    'cat');
INSERT INTO tblCamposServicios (Nro, Esp, Eng, Libre) VALUES (3, 'ID Servicio', 'Service ID',  'id');

INSERT INTO tblCamposEmpleados (Nro, Esp, Eng, Libre) VALUES (1, 'Nombre',          'First name',   'Nombre');
INSERT INTO tblCamposEmpleados (Nro, Esp, Eng, Libre) VALUES (2, 'Apellido',        'Surname',      'Apellido');
INSERT INTO tblCamposEmpleados (Nro, Esp, Eng, Libre) VALUES (3, 'Nick',            'Nick',         'nick');
INSERT INTO tblCamposEmpleados (Nro, Esp, Eng, Libre) VALUES (4, 'Teléfono Móvil',  'Mobile phone', 'telmovil');
INSERT INTO tblCamposEmpleados (Nro, Esp, Eng, Libre) VALUES (5, 'E-Mail',          'E-mail',       'email');
INSERT INTO tblCamposEmpleados (Nro, Esp, Eng, Libre) VALUES (6, 'Categoría',       'Category',     'categoria');
INSERT INTO tblCamposEmpleados (Nro, Esp, Eng, Libre) VALUES (7, 'ID Empleado',     'Employee ID',  'id');

-- Ticket states. Each name differs from the others, because a ticket's
-- state is found again from the name its window shows.
INSERT INTO tblStatus (nro, Esp, Eng) VALUES ('1', 'Abierto',  'Open');
INSERT INTO tblStatus (nro, Esp, Eng) VALUES ('2', 'Cerrado',  'Closed');
INSERT INTO tblStatus (nro, Esp, Eng) VALUES ('3', 'Anulado',  'Voided');
INSERT INTO tblStatus (nro, Esp, Eng) VALUES ('5', 'Agendado', 'Booked');

-- Ticket line types.
INSERT INTO tblTipoServ (Sigla, Esp, Eng) VALUES ('S', 'Servicio', 'Service');
INSERT INTO tblTipoServ (Sigla, Esp, Eng) VALUES ('P', 'Producto', 'Product');

-- Payment methods. The cash register counts "Efectivo" as cash and
-- "Tarjeta" as card; every other method is counted under "Otros".
INSERT INTO tblFPagos (id, Esp, Eng) VALUES (1, 'Efectivo',      'Cash');
INSERT INTO tblFPagos (id, Esp, Eng) VALUES (2, 'Tarjeta',       'Card');
INSERT INTO tblFPagos (id, Esp, Eng) VALUES (3, 'Cheque',        'Cheque');
INSERT INTO tblFPagos (id, Esp, Eng) VALUES (4, 'Transferencia', 'Bank transfer');
INSERT INTO tblFPagos (id, Esp, Eng) VALUES (5, 'Otros',         'Other');
