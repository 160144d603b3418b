// A download's answer read as its bytes arrive: the same status, body and end
// whether the bytes come all at once or one at a time; the reading stops
// right after the headers and at the end of the body; chunks, interim
// answers, bare line feeds and a body to the connection's end; malformed
// answers, one cut short, and headers without end refused.
#include "core/descarga_respuesta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Descarga::Respuesta;

struct Lectura {
  Respuesta r;
  QByteArray cuerpo;
  qsizetype tomados = 0;
  qsizetype finCabeceras = -1;  // bytes taken when the headers were known
};

// Hands the bytes over `paso` at a time, as the connection would; then, if
// told, the connection ends.
Lectura Leer(const QByteArray& bytes, qsizetype paso, bool cerrar) {
  Lectura l;
  while (l.tomados < bytes.size()) {
    const QByteArrayView trozo = QByteArrayView(bytes).sliced(l.tomados, std::min(paso, bytes.size() - l.tomados));
    qsizetype usados = 0;
    for (qsizetype t = 1; usados < trozo.size() && t > 0;) {
      const bool antes = l.r.Encabezada();
      t = l.r.Tomar(trozo.sliced(usados), l.cuerpo);
      usados += t;
      if (!antes && l.r.Encabezada()) l.finCabeceras = l.tomados + usados;
    }
    l.tomados += usados;
    if (usados < trozo.size()) break;
  }
  if (cerrar) l.r.Cerrada();
  return l;
}

TEST(RespuestaDescarga, SeLeeIgualEnUnTrozoQueByteAByte) {
  enum Fin { kTerminada, kFallida, kAbierta };
  struct Caso {
    QByteArray bytes;
    bool cerrar;
    Fin fin;
    int estado;
    QByteArray cuerpo;
    qsizetype finCabeceras;  // -1: never known
    qsizetype tomados = -1;  // -1: all of them
  } casos[] = {
      // A size: the reading stops at the end of the body, what follows untaken.
      {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nholaX", false, kTerminada, 200, "hola", 38, 42},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\ncontent-length: 5\r\n\r\n12345tail", false, kTerminada, 200, "12345",
       57, 62},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;ext=1\r\nhola \r\n5\r\nmundo\r\n0\r\nX-Fin: 1\r\n\r\nZ",
       false, kTerminada, 200, "hola mundo", 47, 88},
      // Interim answers and bare line feeds; the headers of the real answer.
      {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\nContent-Length: 3\n\nnop", false, kTerminada, 404, "nop",
       67},
      {"HTTP/1.1 204 No Content\r\n\r\nZ", false, kTerminada, 204, "", 27, 27},
      // To the connection's end: whole only when it ends.
      {"HTTP/1.0 200\r\n\r\nabc", true, kTerminada, 200, "abc", 16},
      {"HTTP/1.0 200\r\n\r\nabc", false, kAbierta, 200, "abc", 16},
      // A challenge: its headers are known before a byte of its page.
      {"HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic\r\nConnection: close\r\n\r\n", false, kAbierta, 401, "",
       73},
      // Cut short, or malformed.
      {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true, kFallida, 200, "abc", 39},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab", true, kFallida, 200, "ab", 47},
      {"HTTP/1.1 200 OK\r\nContent-Length", true, kFallida, 0, "", -1},
      {"", true, kFallida, 0, "", -1},
      {"HTTP/2 200\r\n\r\n", false, kFallida, 0, "", -1},
      {"HTTP/1.1 2x0 OK\r\n\r\n", false, kFallida, 0, "", -1},
      {"HTTP/1.1 200 OK\r\nsin dos puntos\r\n\r\n", false, kFallida, 200, "", -1},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", false, kFallida, 200, "", -1},
      {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false, kFallida, 200, "", -1},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0x5\r\nhola \r\n0\r\n\r\n", false, kFallida, 200, "", 47},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n", false, kFallida, 200, "ab", 47},
  };
  for (const Caso& c : casos) {
    for (const qsizetype paso : {qsizetype(1), std::max<qsizetype>(c.bytes.size(), 1)}) {
      SCOPED_TRACE(c.bytes.toStdString() + " / paso " + std::to_string(paso));
      const Lectura l = Leer(c.bytes, paso, c.cerrar);
      EXPECT_EQ(l.r.Terminada(), c.fin == kTerminada);
      EXPECT_EQ(l.r.Fallida(), c.fin == kFallida);
      if (c.finCabeceras >= 0) {
        EXPECT_EQ(l.r.Estado(), c.estado);
      }
      EXPECT_EQ(l.finCabeceras, c.finCabeceras);
      EXPECT_EQ(l.cuerpo, c.cuerpo);
      if (c.fin != kFallida) {
        EXPECT_EQ(l.tomados, c.tomados < 0 ? c.bytes.size() : c.tomados);
      }
    }
  }
}

// Headers without end are refused once past their bound: nothing of them is
// kept beyond it, whatever the server sends.
TEST(RespuestaDescarga, UnasCabecerasSinFinSeRechazanAlPasarSuLimite) {
  Respuesta r;
  QByteArray cuerpo;
  const QByteArray linea = "X-Relleno: " + QByteArray(1000, 'r') + "\r\n";
  qsizetype tomados = r.Tomar("HTTP/1.1 200 OK\r\n", cuerpo);
  for (int i = 0; i < 1000 && !r.Fallida(); ++i) tomados += r.Tomar(linea, cuerpo);
  EXPECT_TRUE(r.Fallida());
  EXPECT_FALSE(r.Encabezada());
  EXPECT_LE(tomados, Descarga::kLargoCabeceras + linea.size());
  EXPECT_EQ(r.Tomar(linea, cuerpo), 0);
}

}  // namespace
