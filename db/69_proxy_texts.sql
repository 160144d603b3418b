-- The download's reason when the environment names a proxy the program
-- cannot use.
INSERT INTO tblIdioma (Codigo, Esp, Eng) VALUES (4320, '%1 indica un proxy que el programa no puede usar, %2; sirven los de http:// o socks5://, con su puerto', '%1 names a proxy the program cannot use, %2; http:// or socks5:// ones, with their port, will do');
