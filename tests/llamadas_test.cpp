// The caller-ID modem's conversation as data: the devices probed, the
// number of a report (with or without blanks, private, long, split over
// reads), the switch-on of the first family that answers, a report read
// twice, and the client found by any of his phones.
#include "records/llamadas.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "platform/bd.h"
#include "tests/support/basedatos.h"

namespace {

using llamadas::Conversacion;

TEST(Llamadas, PuertosDelAjusteODelSistema) {
  const QStringList sistema = {"/dev/ttyS0", "/dev/ttyUSB0"};
  EXPECT_EQ(llamadas::PuertosAProbar("", sistema), sistema);
  EXPECT_EQ(llamadas::PuertosAProbar(" COM1, com3,/dev/ttyACM0,,COM17 ", sistema),
            (QStringList{"/dev/ttyS0", "/dev/ttyS2", "/dev/ttyACM0", "COM17"}));
  QStringList muchos;
  for (int i = 0; i < 20; ++i) muchos << QStringLiteral("/dev/ttyUSB%1").arg(i);
  EXPECT_EQ(llamadas::PuertosAProbar("", muchos).size(), 16);
}

TEST(Llamadas, NumeroDelReporte) {
  const std::pair<const char*, const char*> casos[] = {
      {"NMBR = 5551234", "5551234"},
      {"NMBR=5551234", "5551234"},  // without the blanks: every digit kept
      {"NMBR =  0044 11 5551234", "44115551234"},
      {"NMBR = 12345678901234567890123", "12345678901234567890123"},
      {"NMBR = +541155512345", "541155512345"},
      {"NMBR = P", "0"},
      {"NMBR = O", "0"},
      {"NMBR = 000", "0"},
      {"NMBR = 555-1234", "555"},
      {"nmbr = 5551234", "0"},
  };
  for (const auto& [linea, numero] : casos) {
    SCOPED_TRACE(linea);
    EXPECT_EQ(llamadas::NumeroDeReporte(linea), numero);
  }
}

TEST(Llamadas, EnciendeLaPrimeraFamiliaQueContestaOK) {
  Conversacion c;
  EXPECT_EQ(c.Tick("").enviar, "AT#CID=?\r\n");
  EXPECT_EQ(c.Tick("\r\nERROR\r\n").enviar, "AT%CCID=?\r\n");
  EXPECT_EQ(c.Tick("").enviar, "AT+VCID=?\r\n");
  EXPECT_EQ(c.EstadoCID, 1);
  EXPECT_EQ(c.Tick("\r\n(0-2)\r\nOK\r\n").enviar, "AT+VCID=2\r\nAT+VCID=1\r\n");
  EXPECT_EQ(c.EstadoCID, 2);
  // Listening: nothing more is sent.
  EXPECT_EQ(c.Tick("\r\nOK\r\n").enviar, "");
}

TEST(Llamadas, SinFamiliaQueContesteLasConsultasVuelvenTrasDarLaVuelta) {
  Conversacion c;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(c.Tick("ERROR").enviar.isEmpty());
  int enviados = 0;
  // The 16-bit count wraps after 65,536 ticks and starts again at the first.
  for (int i = 5; i < 65536; ++i) enviados += c.Tick("").enviar.isEmpty() ? 0 : 1;
  EXPECT_EQ(enviados, 0);
  EXPECT_EQ(c.Tick("").enviar, "AT#CID=?\r\n");
}

Conversacion Escuchando() {
  Conversacion c;
  c.Tick("");
  c.Tick("OK\r\n");
  EXPECT_EQ(c.EstadoCID, 2);
  return c;
}

TEST(Llamadas, UnReporteEnDosLecturasSeArmaHastaElFinDeLinea) {
  Conversacion c = Escuchando();
  EXPECT_TRUE(c.Tick("\r\nRING\r\n\r\nDATE = 0321\r\nTIME = 1405\r\nNMBR = 555").numeros.isEmpty());
  EXPECT_EQ(c.Tick("1234\r\nNAME = ANA\r\n").numeros, QStringList{"5551234"});
  // A last line without its end is taken after a second of silence.
  c.Tick("NMBR=0991");
  QStringList numeros;
  for (int i = 0; i < Conversacion::kTicksLineaAbierta; ++i) numeros += c.Tick("").numeros;
  EXPECT_EQ(numeros, QStringList{"991"});
}

TEST(Llamadas, ElMismoReporteDosVecesSeguidasSeAtiendeUnaVez) {
  Conversacion c = Escuchando();
  const QByteArray reporte = "NMBR = 5551234\r\n";
  EXPECT_EQ(c.Tick(reporte).numeros.size(), 1);
  EXPECT_EQ(c.Tick(reporte).numeros.size(), 0);
  EXPECT_EQ(c.Tick("").numeros.size(), 0);
  EXPECT_EQ(c.Tick(reporte).numeros.size(), 1);
  EXPECT_EQ(c.Tick("NMBR = P\r\n").numeros, QStringList{"0"});
}

TEST(Llamadas, ElClienteSeHallaPorCualquieraDeSusTelefonos) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Apellido, tel1, tel2, tel3, Foto) VALUES "
      "('1', 'Ana', 'Paz', '4444', '', '', '\\fotos\\Clientes\\1\\1.jpg'),"
      "('2', 'Bea', 'Sol', '', '011 5551234', '', ''),"
      "('3', 'Cruz', 'Mar', '', '', '05551234', NULL),"
      "('4', 'Dora', 'Luz', '555-1234', '', '', '')");
  const llamadas::Llamador l = llamadas::BuscarLlamador("5551234");
  EXPECT_TRUE(l.hallado);
  EXPECT_EQ(l.id, "2");  // the first written among those that contain it
  EXPECT_EQ(l.nombre + " " + l.apellido, "Bea Sol");
  EXPECT_EQ(l.foto, "\\fotos\\Sistema\\NoPic.jpg");
  EXPECT_EQ(llamadas::BuscarLlamador("05551234").id, "3");
  EXPECT_EQ(llamadas::BuscarLlamador("4444").id, "1");
  EXPECT_FALSE(llamadas::BuscarLlamador("5551235").hallado);
  // Wildcards in the number are letters like any other.
  EXPECT_FALSE(llamadas::BuscarLlamador("%").hallado);
}

// The phones in the forms the desk writes them, and numbers found among
// their digits, at their start, at their end, across the spaces, dashes and
// brackets between them ("4426525" in "442-6525"): the client found is the
// one the plain search inside every phone's digits finds, also after the
// phones are changed, a client deleted and another written. A number the
// modem never gives (not digits alone) is looked for in the phones as they
// are written.
TEST(Llamadas, ElMismoClienteQueLaBusquedaEnLasCifrasDeCadaTelefono) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, tel1, tel2, tel3) VALUES "
      "('1', 'Ana', '442-6525', NULL, '678-3714'), ('2', 'Bea', '(011) 4426-5250', '', ''),"
      "('3', 'Cruz', NULL, '+54 9 11 5555-0101', 'ext 25'), ('4', 'Dora', '15 6525 44', 'casa', '99'),"
      "('5', 'Eva', '4426525', '', '6525'), ('6', 'Gala', '91 555 12 34', NULL, NULL),"
      "('7', 'Hugo', '535-2472', NULL, NULL);");
  const auto hallado = [](const QString& n) { return llamadas::BuscarLlamador(n).id; };
  const auto enLasCifras = [](const QString& n) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b
        .Escalar(QStringLiteral("SELECT id FROM tblClientes WHERE instr(cifras(tel1), ?1) OR instr(cifras(tel2), ?1) "
                                "OR instr(cifras(tel3), ?1) ORDER BY rowid LIMIT 1"),
                 {n})
        .Texto();
  };
  const struct {
    const char* numero;
    const char* id;
  } casos[] = {{"6525", "1"},    {"4426525", "1"}, {"4426", "1"},    {"5250", "2"},    {"011", "2"},
               {"5555", "3"},    {"01", "2"},      {"25", "1"},      {"99", "4"},      {"65254", "4"},
               {"9", "3"},       {"26525", "1"},   {"3714", "1"},    {"371", "1"},     {"44265250", "2"},
               {"4425", ""},     {"0", "2"},       {"54", "3"},      {"11", "2"},      {"915551234", "6"},
               {"5551234", "6"}, {"5352472", "7"}, {"53524720", ""}, {"15 6525", "4"}, {"442-6525", "1"},
               {"ext", "3"},     {"6525 44", "4"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    const QString n = QString::fromUtf8(c.numero);
    EXPECT_EQ(hallado(n), c.id);
    if (llamadas::SoloCifras(n)) {
      EXPECT_EQ(hallado(n), enLasCifras(n));
    }
  }
  // The key follows the phones as any connection writes them.
  base.Ejecutar(
      "UPDATE tblClientes SET tel1 = '777-0000', tel3 = NULL WHERE id = '1';"
      "UPDATE tblClientes SET tel3 = '6525' WHERE id = '5';"
      "UPDATE tblClientes SET tel1 = '535 24 72' WHERE id = '7';"
      "DELETE FROM tblClientes WHERE id = '2';"
      "INSERT INTO tblClientes (id, Nombre, tel1) VALUES ('8', 'Flor', '26-5250');");
  for (const char* n : {"6525", "3714", "7770000", "5250", "4426", "0", "26525", "000", "5352472", "2472"}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(hallado(QString::fromUtf8(n)), enLasCifras(QString::fromUtf8(n)));
  }
  EXPECT_EQ(hallado("6525"), "4");
  EXPECT_EQ(hallado("5250"), "8");
  EXPECT_EQ(hallado("5352472"), "7");
  EXPECT_FALSE(llamadas::BuscarLlamador("3714").hallado);
}

}  // namespace

namespace {

// A data.mdb made before the phones' key takes it when it is opened, with the
// clients written before, and the key of the version before (the endings of
// the phones as written) goes with its triggers; opened again, nothing is
// left to do.
TEST(Llamadas, UnaBaseAnteriorRecibeLaClaveDeLosTelefonosAlAbrirse) {
  BaseDatosPrueba base;
  base.Ejecutar(
      "DROP TRIGGER trClientesCifrasAlta; DROP TRIGGER trClientesCifrasBaja; DROP TRIGGER trClientesCifrasCambio;"
      "DROP TABLE tblClientesTelCifras;"
      "CREATE TABLE tblClientesTelFinales (final TEXT COLLATE BINARY NOT NULL, fila INTEGER NOT NULL, "
      "PRIMARY KEY (final, fila)) WITHOUT ROWID;"
      "CREATE TRIGGER trClientesTelAlta AFTER INSERT ON tblClientes BEGIN "
      "INSERT OR IGNORE INTO tblClientesTelFinales (final, fila) VALUES (NEW.tel1, NEW.rowid); END;"
      "INSERT INTO tblClientes (id, Nombre, tel1, tel3) VALUES ('1', 'Ana', '442-6525', '25'), ('2', 'Bea', '6525', "
      "'')");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    ASSERT_TRUE(base.Reabrir());
    EXPECT_TRUE(bd::conexion::Pendientes(bd::conexion::Crudo()).isEmpty());
    EXPECT_EQ(llamadas::BuscarLlamador("6525").id, "1");
    EXPECT_EQ(llamadas::BuscarLlamador("4426525").id, "1");
    // Seven endings of the first client (the second phone's two are shared), four of the second.
    EXPECT_EQ(FilasDe("SELECT count(*) FROM tblClientesTelCifras"), QStringList{"11"});
    EXPECT_TRUE(FilasDe("SELECT name FROM sqlite_master WHERE name IN ('tblClientesTelFinales', 'trClientesTelAlta')")
                    .isEmpty());
  }
}

}  // namespace
