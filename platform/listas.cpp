/*
 * Writes items into one text with ":", ";" and "\" escaped by a "\" before each, and splits such a
 * text at separators that are not escaped.
 */
#include "platform/listas.h"

namespace listas {

namespace {

bool Especial(QChar c) { return c == QChar('\\') || c == QChar(':') || c == QChar(';'); }

}  // namespace

void AgregarItem(QString& lista, const QString& texto) {
  // Most texts hold nothing to escape: appended as they are.
  bool limpio = true;
  for (QChar c : texto)
    if (Especial(c)) {
      limpio = false;
      break;
    }
  if (limpio) {
    lista += texto;
    return;
  }
  lista.reserve(lista.size() + texto.size() * 2);
  for (QChar c : texto) {
    if (Especial(c)) lista += QChar('\\');
    lista += c;
  }
}

QString Item(const QString& texto) {
  QString r;
  AgregarItem(r, texto);
  return r;
}

// "a\:b::c" split at "::" gives "a:b" and "c". An empty list gives no items; "a::" gives "a" and
// an empty item; an empty separator gives the whole text as one item; a "\" as the last character
// stays as it is.
QStringList Partir(const QString& lista, const QString& separador, bool quitarEscapes) {
  QStringList r;
  if (lista.isEmpty()) return r;
  QString actual;
  const qsizetype n = lista.size();
  for (qsizetype i = 0; i < n;) {
    const QChar c = lista[i];
    if (c == QChar('\\') && i + 1 < n) {
      if (!quitarEscapes) actual += c;
      actual += lista[i + 1];
      i += 2;
    } else if (!separador.isEmpty() && QStringView(lista).mid(i).startsWith(separador)) {
      r.push_back(actual);
      actual.clear();
      i += separador.size();
    } else {
      actual += c;
      ++i;
    }
  }
  r.push_back(actual);
  return r;
}

}  // namespace listas
