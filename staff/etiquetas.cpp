/*
 * Reads the ten label-sheet boxes under their rules and places every label's code and text lines
 * on the preview, then maps those places to the printer. Disponer converts lengths to preview
 * twips and walks the labels in reading order, each placed from the one before it. ImpresoCodigo
 * and ImpresoTexto only undo the preview scale.
 */
#include "staff/etiquetas.h"

#include <cmath>

namespace Etiquetas {

namespace {
// A length read by its rule (hundredths of a centimetre) on the preview.
float Vista(qint64 centesimas) { return static_cast<float>(centesimas) / 100.0f * kTwipsPorCm * kEscalaVista; }
}  // namespace

Tecleo::Regla ReglaDeCaja(int caja) {
  if (caja < 2) return Tecleo::ReglaEntero(0, kMaxEtiquetas);
  return {2, 0, 10000, false};
}

Disposicion Disponer(const QStringList& cajas) {
  Disposicion d;
  qint64 v[10] = {};
  for (int i = 0; i < 10; ++i) {
    const Tecleo::Leido l = Tecleo::Leer(cajas.value(i), ReglaDeCaja(i));
    if (!l) {
      d.cajaRechazada = i;
      d.leido = l;
      return d;
    }
    v[i] = l.valor;
  }
  const qint64 cols = v[0], filas = v[1];
  // The counts are at most kMaxEtiquetas each, so their 64-bit product cannot overflow; 40 by 30
  // gives 1200 and is refused.
  if (cols * filas > kMaxEtiquetas) {
    d.cajaRechazada = 0;
    d.demasiadas = true;
    return d;
  }
  // Vista turns hundredths into preview twips: 250 (2.5 cm) becomes 2.5 × 566 × 0.5 = 707.5.
  const float t = Vista(v[2]), l = Vista(v[3]), w = Vista(v[4]), h = Vista(v[5]);
  const float gv = Vista(v[6]), gh = Vista(v[7]);
  Hoja& hoja = d.hoja;
  hoja.alto = Vista(v[8]);
  hoja.ancho = Vista(v[9]);
  hoja.anchoEtiqueta = w;
  hoja.altoLinea = h / 2;

  Par p0;
  p0.codigoIzq = p0.textoIzq = l;
  p0.codigoArriba = t + gv;
  p0.textoArriba = p0.codigoArriba + hoja.altoLinea;
  hoja.pares.push_back(p0);

  const int total = static_cast<int>(cols * filas);
  const int porFila = static_cast<int>(cols);
  int enFila = 1;
  float base = 0;
  for (int k = 1; k < total; ++k) {
    const Par& ant = hoja.pares.back();
    Par p;
    p.codigoIzq = ant.codigoIzq + w + gh;
    p.textoIzq = ant.textoIzq + w + gh;
    // Labels of the first row sit below the top margin; later labels sit on the current row's
    // base.
    p.codigoArriba = k <= porFila ? base + t + gv : base + gv;
    ++enFila;
    if (enFila > porFila) {
      // A new row: at the left margin, a gap below the row above.
      enFila = 1;
      p.codigoIzq = p.textoIzq = l;
      // The new row's base is one label height (two line heights) below the previous label's code
      // line, rounded to a whole twip.
      base = static_cast<float>(std::nearbyint(ant.codigoArriba + 2 * hoja.altoLinea));
      p.codigoArriba = base + gv;
    }
    p.textoArriba = p.codigoArriba + hoja.altoLinea;
    hoja.pares.push_back(p);
  }
  return d;
}

QPointF ImpresoCodigo(const Par& p) { return {p.codigoIzq / kEscalaVista, p.codigoArriba / kEscalaVista}; }
// 50 preview twips become the 100 printed twips that lower the text line.
QPointF ImpresoTexto(const Par& p) { return {p.textoIzq / kEscalaVista, (p.textoArriba + 50) / kEscalaVista}; }

}  // namespace Etiquetas
