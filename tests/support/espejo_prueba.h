// The branch's web mirror pointed at a server the test listens with on this
// machine, so a test sees what the program sends it.
#pragma once

#include <QHostAddress>
#include <QTcpServer>

#include "core/funcserver.h"
#include "tests/support/basedatos.h"

inline bool EspejoEnEstaMaquina(BaseDatosPrueba& base, QTcpServer& web) {
  if (!web.listen(QHostAddress::LocalHost)) return false;
  FuncServer::FijarPuertoEspejo(web.serverPort());
  FuncServer::FijarPitidoEspejo([] {});
  base.Ejecutar("UPDATE tblConfig SET valorT = 'B1' WHERE Ref = 'sucursal'");
  base.Ejecutar("UPDATE tblConfig SET valorT = '127.0.0.1' WHERE Ref = 'servidorweb'");
  return true;
}
