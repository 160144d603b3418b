// An HTTP/1.1 answer read by the program itself as its bytes arrive, for the
// downloads of core/descarga.h: the status line and the headers, then the body
// by its framing (chunked, Content-Length, or up to the end of the
// connection), with the chunk framing taken out. The reading stops right
// after the headers, so the caller decides on the status before a byte of the
// body is read: an answer that is not the file (an error page, an
// authentication challenge) is never read at all. Nothing is kept but the
// headers, and those within a bound, whatever the server sends.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QtGlobal>

namespace Descarga {

// The most the status line and the headers may take together (and the
// trailers of a chunked body): past it the answer is malformed.
inline constexpr qsizetype kLargoCabeceras = 64 << 10;

class Respuesta {
 public:
  // Takes from `bytes` what it can use now and returns how many it took. It
  // stops right after the headers of the final answer (1xx interim answers
  // are passed over), when Encabezada() turns true, and again at the end of
  // the body; the body's bytes are appended to `cuerpo`. Once Terminada() or
  // Fallida() it takes nothing.
  qsizetype Tomar(QByteArrayView bytes, QByteArray& cuerpo);
  // The connection ended: that ends a body framed by the connection's end;
  // any other answer not yet whole was cut short (Fallida()).
  void Cerrada();

  // The status and the headers are known.
  bool Encabezada() const { return encabezada_; }
  // The whole body is in.
  bool Terminada() const { return fase_ == Fase::Terminada; }
  // Not an HTTP/1.x answer, malformed, past a bound, or cut short.
  bool Fallida() const { return fase_ == Fase::Fallida; }
  int Estado() const { return estado_; }
  // The first header of that name (any case), without blanks around; empty
  // when there is none.
  QByteArray Cabecera(QByteArrayView nombre) const;
  // The body's announced size; -1 when it is chunked or runs to the end of
  // the connection.
  qint64 Largo() const { return largo_; }

 private:
  enum class Fase { Estado, Cabeceras, Cuerpo, Trozo, DatosTrozo, FinTrozo, Remolque, Terminada, Fallida };
  void Linea(QByteArray linea);
  void FinCabeceras();
  void Fallar() { fase_ = Fase::Fallida; }

  Fase fase_ = Fase::Estado;
  bool encabezada_ = false;
  int estado_ = 0;
  QList<QPair<QByteArray, QByteArray>> cabeceras_;
  QByteArray linea_;
  qsizetype leidoCabeceras_ = 0;  // of the status line and headers (or trailers) so far
  qint64 largo_ = -1;
  qint64 restante_ = -1;  // of the body or of the chunk; -1: to the end of the connection
};

}  // namespace Descarga
