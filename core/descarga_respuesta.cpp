#include "core/descarga_respuesta.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Descarga {

namespace {

// The number the text writes in that base (10 or 16), digits only: no sign,
// blank or prefix, and few enough to fit; -1 when it is anything else.
qint64 Numero(QByteArrayView texto, int base) {
  if (texto.isEmpty() || texto.size() > 15) return -1;
  qint64 n = 0;
  for (const char c : texto) {
    int d = -1;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    if (d < 0) return -1;
    n = n * base + d;
  }
  return n;
}

}  // namespace

qsizetype Respuesta::Tomar(QByteArrayView bytes, QByteArray& cuerpo) {
  qsizetype i = 0;
  while (i < bytes.size()) {
    switch (fase_) {
      case Fase::Terminada:
      case Fase::Fallida:
        return i;
      case Fase::Cuerpo:
      case Fase::DatosTrozo: {
        qsizetype n = bytes.size() - i;
        if (restante_ >= 0) n = qsizetype(std::min<qint64>(n, restante_));
        cuerpo.append(bytes.data() + i, n);
        i += n;
        if (restante_ < 0) break;
        restante_ -= n;
        if (restante_ > 0) break;
        if (fase_ == Fase::DatosTrozo) {
          fase_ = Fase::FinTrozo;
          break;
        }
        fase_ = Fase::Terminada;
        return i;
      }
      default: {  // a line: of the status, a header, a chunk's size or a trailer
        const char* desde = bytes.data() + i;
        const auto* nl = static_cast<const char*>(std::memchr(desde, '\n', size_t(bytes.size() - i)));
        const qsizetype fin = nl ? qsizetype(nl - bytes.data()) + 1 : bytes.size();
        linea_.append(desde, fin - i);
        leidoCabeceras_ += fin - i;
        i = fin;
        if (leidoCabeceras_ > kLargoCabeceras) {
          Fallar();
          return i;
        }
        if (!nl) break;
        QByteArray l = std::exchange(linea_, {});
        l.chop(l.endsWith("\r\n") ? 2 : 1);
        const bool antes = encabezada_;
        Linea(std::move(l));
        if (encabezada_ != antes || fase_ == Fase::Terminada) return i;
      }
    }
  }
  return i;
}

void Respuesta::Linea(QByteArray l) {
  switch (fase_) {
    case Fase::Estado: {
      // "HTTP/1.1 200 OK": the version, three digits, then the reason if any.
      if (!l.startsWith("HTTP/1.") || l.size() < 12 || l[8] != ' ' || (l.size() > 12 && l[12] != ' ')) return Fallar();
      const qint64 estado = Numero(QByteArrayView(l).sliced(9, 3), 10);
      if (estado < 100) return Fallar();
      estado_ = int(estado);
      cabeceras_.clear();
      fase_ = Fase::Cabeceras;
      return;
    }
    case Fase::Cabeceras: {
      if (l.isEmpty()) return FinCabeceras();
      // An old-style continuation line belongs to the header above it.
      if (l[0] == ' ' || l[0] == '\t') {
        if (cabeceras_.isEmpty()) return Fallar();
        cabeceras_.last().second += ' ' + l.trimmed();
        return;
      }
      const qsizetype dos = l.indexOf(':');
      if (dos <= 0) return Fallar();
      cabeceras_.append({l.first(dos).trimmed(), l.sliced(dos + 1).trimmed()});
      return;
    }
    case Fase::Trozo: {
      // A chunk's size in hexadecimal, maybe with extensions after a ";".
      leidoCabeceras_ = 0;
      const qsizetype pc = l.indexOf(';');
      const qint64 n = Numero(QByteArrayView(l).first(pc < 0 ? l.size() : pc).trimmed(), 16);
      if (n < 0) return Fallar();
      if (n == 0) {
        fase_ = Fase::Remolque;
        return;
      }
      restante_ = n;
      fase_ = Fase::DatosTrozo;
      return;
    }
    case Fase::FinTrozo:
      leidoCabeceras_ = 0;
      if (!l.isEmpty()) return Fallar();
      fase_ = Fase::Trozo;
      return;
    case Fase::Remolque:
      if (l.isEmpty()) fase_ = Fase::Terminada;
      return;
    default:
      return;
  }
}

void Respuesta::FinCabeceras() {
  // An interim answer ("100 Continue") is followed by the real one.
  if (estado_ < 200 && estado_ != 101) {
    fase_ = Fase::Estado;
    return;
  }
  if (estado_ < 200 || estado_ == 204 || estado_ == 304) {
    fase_ = Fase::Terminada;
  } else if (Cabecera("Transfer-Encoding").toLower().contains("chunked")) {
    fase_ = Fase::Trozo;
  } else {
    // Every Content-Length must give the same size.
    for (const auto& [nombre, valor] : cabeceras_) {
      if (nombre.compare("Content-Length", Qt::CaseInsensitive) != 0) continue;
      const qint64 n = Numero(valor, 10);
      if (n < 0 || (largo_ >= 0 && n != largo_)) return Fallar();
      largo_ = n;
    }
    restante_ = largo_;
    fase_ = largo_ == 0 ? Fase::Terminada : Fase::Cuerpo;
  }
  encabezada_ = true;
}

void Respuesta::Cerrada() {
  if (fase_ == Fase::Cuerpo && restante_ < 0)
    fase_ = Fase::Terminada;
  else if (fase_ != Fase::Terminada)
    Fallar();
}

QByteArray Respuesta::Cabecera(QByteArrayView nombre) const {
  for (const auto& [n, v] : cabeceras_)
    if (n.compare(nombre, Qt::CaseInsensitive) == 0) return v;
  return {};
}

}  // namespace Descarga
