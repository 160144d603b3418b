#include "staff/etiquetas.h"

#include <cmath>

#include "platform/vb.h"

namespace Etiquetas {

namespace {
float Vista(const QString& texto) { return static_cast<float>(vb::Val(texto)) * kTwipsPorCm * kEscalaVista; }
// A count, rounded half to even; what is not a usable count is none.
double Cuenta(const QString& texto) {
  const double v = std::nearbyint(vb::Val(texto));
  return std::isfinite(v) && v > 0 ? v : 0;
}
}  // namespace

Disposicion Disponer(const QStringList& cajas) {
  Disposicion d;
  for (int i = 0; i < 10; ++i)
    if (cajas.value(i).isEmpty()) {
      d.cajaRechazada = i;
      return d;
    }
  const double cols = Cuenta(cajas[0]), filas = Cuenta(cajas[1]);
  if (cols * filas > kMaxEtiquetas) {
    d.cajaRechazada = 0;
    return d;
  }
  const float t = Vista(cajas[2]), l = Vista(cajas[3]), w = Vista(cajas[4]), h = Vista(cajas[5]);
  const float gv = Vista(cajas[6]), gh = Vista(cajas[7]);
  Hoja& hoja = d.hoja;
  hoja.alto = Vista(cajas[8]);
  hoja.ancho = Vista(cajas[9]);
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
    p.codigoArriba = k <= porFila ? base + t + gv : base + gv;
    ++enFila;
    if (enFila > porFila) {
      // A new row: at the left margin, a gap below the row above.
      enFila = 1;
      p.codigoIzq = p.textoIzq = l;
      base = static_cast<float>(std::nearbyint(ant.codigoArriba + 2 * hoja.altoLinea));
      p.codigoArriba = base + gv;
    }
    p.textoArriba = p.codigoArriba + hoja.altoLinea;
    hoja.pares.push_back(p);
  }
  return d;
}

QPointF ImpresoCodigo(const Par& p) { return {p.codigoIzq / kEscalaVista, p.codigoArriba / kEscalaVista}; }
QPointF ImpresoTexto(const Par& p) { return {p.textoIzq / kEscalaVista, (p.textoArriba + 50) / kEscalaVista}; }

}  // namespace Etiquetas
