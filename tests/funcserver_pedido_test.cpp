// The web mirror's request as bytes: the delete of appointment 25 of branch
// "B1" byte for byte, the three statements with one key, apostrophes doubled
// inside the values, the Windows-1252 percent-encoding, and where the request
// goes (the branch and the host from the settings, none by default, a host
// that could add a line to the request read as none).
#include "core/funcserver_pedido.h"

#include <gtest/gtest.h>

#include "tests/support/basedatos.h"

namespace {

using namespace FuncServer;

const QDate k1Marzo(2006, 3, 1);
const QTime k1430(14, 30, 0);

TEST(PedidoEspejo, BorradoDelTurno25DeLaSucursalB1ByteAByte) {
  const QByteArray esperado =
      "POST /dunmoor/db/set_info.asp HTTP/1.0\r\n"
      "User-Agent: InteligenciaSelvanePro\r\n"
      "Host: espejo.example.com\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 77\r\n"
      "\r\n"
      "STRSQL=delete%20%2A%20from%20turnos%20where%20COD%5FTURNO%3D%27B1%5F25%27%3B&";
  // The delete carries only the key, whatever else the caller passes.
  EXPECT_EQ(PedidoWeb("espejo.example.com", SentenciaTurno(kBorrar, "B1", "25", k1Marzo, k1430, "Ana", "Eva")),
            esperado);
  EXPECT_EQ(PedidoWeb("espejo.example.com", SentenciaTurno(kBorrar, "B1", "25", {}, {}, {}, {})), esperado);
}

TEST(PedidoEspejo, LasTresSentenciasConLaMismaClave) {
  EXPECT_EQ(ClaveTurno("B1", "25"), "B1_25");
  EXPECT_EQ(ClaveTurno("", "25"), "_25");
  EXPECT_EQ(SentenciaTurno(kInsertar, "B1", "25", k1Marzo, k1430, "Ana", "Eva"),
            "insert into turnos values('B1_25','B1','01/03/2006','14:30:00','Ana','Eva');");
  EXPECT_EQ(SentenciaTurno(kActualizar, "B1", "25", k1Marzo, k1430, "Ana", "Eva"),
            "update turnos set NOMBRE_SUCURSAL='B1', FECHA_TURNO='01/03/2006',HORA_TURNO='14:30:00', "
            "NOMBRE_EMPLEADO='Ana',NOMBRE_CLIENTE='Eva' where COD_TURNO='B1_25';");
  EXPECT_EQ(SentenciaTurno(kBorrar, "", "25", k1Marzo, k1430, "Ana", "Eva"),
            "delete * from turnos where COD_TURNO='_25';");
  // Any other action: an empty statement, still posted.
  EXPECT_EQ(SentenciaTurno(7, "B1", "25", k1Marzo, k1430, "Ana", "Eva"), "");
  EXPECT_EQ(CuerpoPedido(""), "STRSQL=&");
}

TEST(PedidoEspejo, LosApostrofosDeLosValoresVanDobladosYLaSentenciaQuedaBienFormada) {
  const QString s = SentenciaTurno(kInsertar, "San Jos'e", "7", k1Marzo, k1430, "O'Neil", "D'Angelo");
  EXPECT_EQ(s,
            "insert into turnos values('San Jos''e_7','San Jos''e','01/03/2006','14:30:00','O''Neil',"
            "'D''Angelo');");
  // Every literal closes where it should: an even number of apostrophes.
  EXPECT_EQ(s.count('\'') % 2, 0);
  const QString u = SentenciaTurno(kActualizar, "B1", "7", k1Marzo, k1430, "Ana", "x'; delete * from turnos; '");
  EXPECT_TRUE(u.contains("NOMBRE_CLIENTE='x''; delete * from turnos; '''"));
  EXPECT_TRUE(u.endsWith("where COD_TURNO='B1_7';"));
}

TEST(PedidoEspejo, CodificacionEnWindows1252) {
  struct Caso {
    QString texto;
    QByteArray codificado;
  };
  const Caso casos[] = {
      {"", ""},
      {"azAZ09", "azAZ09"},
      {"Nuñez", "Nu%F1ez"},
      {"a b\tc", "a%20b%09c"},
      {"D'Angelo", "D%27Angelo"},
      {"José-María_ü.", "Jos%E9%2DMar%EDa%5F%FC%2E"},
      {"\n", "%0A"},
      {"€", "%80"},
      // What the code page cannot hold goes as a question mark.
      {"Ωmega", "%3Fmega"},
  };
  for (const Caso& c : casos) EXPECT_EQ(modSS::CodificarURL(c.texto), c.codificado) << c.texto.toStdString();
}

TEST(PedidoEspejo, ElLargoDelCuerpoCuentaSusBytesCodificados) {
  const QByteArray p = PedidoWeb("h", SentenciaTurno(kInsertar, "B1", "1", k1Marzo, k1430, "Ñoño", "Eva"));
  const qsizetype i = p.indexOf("\r\n\r\n");
  ASSERT_GT(i, 0);
  const QByteArray cuerpo = p.mid(i + 4);
  EXPECT_TRUE(cuerpo.contains("%D1o%F1o"));
  EXPECT_TRUE(p.contains("Content-Length: " + QByteArray::number(cuerpo.size()) + "\r\n"));
  EXPECT_TRUE(cuerpo.endsWith('&'));
}

TEST(DestinoEspejo, SinServidorPorDefectoYLoQueDiceLaConfiguracion) {
  BaseDatosPrueba base;
  DestinoEspejo d = LeerDestinoEspejo();
  EXPECT_EQ(d.sucursal, "");
  EXPECT_EQ(d.servidor, "");

  base.Ejecutar("UPDATE tblConfig SET valorT = ' B1 ' WHERE Ref = 'sucursal'");
  base.Ejecutar("UPDATE tblConfig SET valorT = 'turnos.example.com ' WHERE Ref = 'servidorweb'");
  d = LeerDestinoEspejo();
  EXPECT_EQ(d.sucursal, "B1");
  EXPECT_EQ(d.servidor, "turnos.example.com");

  // A host that could end the Host line and add one of its own is no host.
  base.Ejecutar("UPDATE tblConfig SET valorT = 'a.com' || char(13) || char(10) || 'X: y' WHERE Ref = 'servidorweb'");
  EXPECT_EQ(LeerDestinoEspejo().servidor, "");
  for (const char* h : {"a b.com", "a.com/ruta", "ñandú.com"}) EXPECT_FALSE(EsNombreDeHost(h)) << h;
  for (const char* h : {"localhost", "127.0.0.1", "turnos-b1.example.com"}) EXPECT_TRUE(EsNombreDeHost(h)) << h;
}

}  // namespace
