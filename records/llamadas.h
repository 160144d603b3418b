// The caller-ID modem's side of the conversation, as data: the commands
// that find the modem and switch its caller-ID report on, the reading of the
// reports it sends while the phone rings, and the client a number belongs
// to. The port itself and its timers are the hidden window frmCallID
// (records/frmcallid.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace llamadas {

// The probe: each command ends with a carriage return alone and must be
// answered "OK" within the wait.
inline const QByteArray kSondeo1 = QByteArrayLiteral("ATI1\r");
inline const QByteArray kSondeo2 = QByteArrayLiteral("ATI3\r");
// Ticks of 500 ms a probe command is waited for: the answer is given up at
// the tick after the last (about 1.5 s).
inline constexpr int kTicksEspera = 2;
inline constexpr int kTickEsperaMs = 500;
inline constexpr int kTickLecturaMs = 100;
inline constexpr int kMaxPuertos = 16;

// The five families of caller-ID commands, tried in this order: the query,
// then the two switch-on commands of the family that answered "OK"; each
// sent with CR LF.
struct Familia {
  const char* consulta;
  const char* primera;
  const char* segunda;
};
inline constexpr Familia kFamilias[5] = {{"AT#CID=?", "AT#CID=2", "AT#CID=1"},
                                         {"AT%CCID=?", "AT%CCID=2", "AT%CCID=1"},
                                         {"AT+VCID=?", "AT+VCID=2", "AT+VCID=1"},
                                         {"AT#CC?", "AT#CC2", "AT#CC1"},
                                         {"AT*ID?", "AT*ID2", "AT*ID1"}};

// The serial devices to look for the modem on, in order, at most 16. The
// setting (tblConfig "puertoscid", valorT) lists them separated by commas:
// a device ("/dev/ttyUSB0", "ttyACM0") or "COM1" to "COM16", the machine's
// first to sixteenth serial port (/dev/ttyS0 ...). An empty setting means
// the serial devices the machine has, as it lists them.
QStringList PuertosAProbar(const QString& ajuste, const QStringList& delSistema);
// The setting's text; empty when the row is missing.
QString LeerAjustePuertos();

// The number of a caller-ID report line: the digits after "NMBR", its
// equals sign and any blanks around it (letter case counts), blanks between
// digits skipped, reading stopped at any other character; the leading zeros
// dropped. A line without digits there (a private or unavailable number)
// gives "0". Long numbers stay whole: the digits are text.
QString NumeroDeReporte(const QString& linea);

// The modem's conversation after the probe, one tick of the 100 ms poll at a
// time: the input read at the tick in, what to send and the numbers to look
// up out.
class Conversacion {
 public:
  struct Paso {
    QByteArray enviar;
    QStringList numeros;
  };
  Paso Tick(const QByteArray& entrada);

  // Family last queried: 0 none yet, 1 to 5, above 5 none left. It counts
  // on as a 16-bit number that wraps, so after 65,536 ticks without an "OK"
  // the queries begin again.
  qint16 FamiliaCID = 0;
  // 0 or 1 while caller ID is being switched on, 2 listening.
  int EstadoCID = 0;

  // A line that never ends is taken as it is after this many ticks without
  // input, or once it is this long.
  static constexpr int kTicksLineaAbierta = 10;
  static constexpr int kLargoMaximoLinea = 512;

  // The start of a line read whose end has not come yet.
  const QString& LineaAbierta() const { return pendiente_; }

 private:
  QString pendiente_;  // the start of a line whose end has not come yet
  QString anterior_;   // the lines completed at the previous tick
  int ticksSinEntrada_ = 0;
};

// The caller behind a number: the first client (in the order the clients
// were written) whose home, work or mobile phone contains it, a number of
// digits among the phone's digits alone ("5352472" is in "535-2472").
struct Llamador {
  bool hallado = false;
  QString id, nombre, apellido;
  QString foto;  // as stored, relative to the program folder; the default picture when empty
};
Llamador BuscarLlamador(const QString& numero);

// The rows (column fila) of a table of the endings of phones' digits
// (columns final, fila, kept by the table's writes: db/60_zz_llamador.sql)
// whose phones' digits contain a number of digits, with the number and
// Tope(numero) as the statement's values ?1 and ?2: a phone's digits contain
// the number when one of their endings begins with it, and every ending is a
// key, so those rows are one range of it. The caller's lookup and the
// advanced search's phone criteria both read them so.
QString SqlFilasConCifras(const char* tablaDeFinales);
// The caller's statement for a number of digits, as the modem gives it: the
// first client written among those rows.
QString SqlLlamador();
// The end of the range of a number of digits: the first text in byte order
// after every text that begins with it.
QString Tope(const QString& numero);
// Whether a number takes the range above: digits alone. Anything else (a
// number the modem never gives) is looked for inside each phone, reading
// every client, with the statement below and the number as its one value.
bool SoloCifras(const QString& numero);
inline constexpr const char* kSqlLlamadorTexto =
    "SELECT id, Nombre, Apellido, Foto FROM tblClientes WHERE rowid = (SELECT min(r) FROM ("
    "SELECT rowid AS r FROM tblClientes INDEXED BY ixClientesTel1 WHERE instr(tel1, ?1) > 0 "
    "UNION ALL SELECT rowid FROM tblClientes INDEXED BY ixClientesTel2 WHERE instr(tel2, ?1) > 0 "
    "UNION ALL SELECT rowid FROM tblClientes INDEXED BY ixClientesTel3 WHERE instr(tel3, ?1) > 0))";

}  // namespace llamadas
