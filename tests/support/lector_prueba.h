// A page read the way the desk's own tools read it: a browser, headless,
// prints an HTML page to PDF; the PDF is drawn as a picture and a bar-code
// reader lists the codes it finds. The tests that use it skip themselves
// when a tool is missing (scripts/deps.sh installs them).
#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

// The first of `programas` that is not on the PATH; empty when all are.
inline QString FaltaHerramienta(const QStringList& programas) {
  for (const QString& p : programas)
    if (QStandardPaths::findExecutable(p).isEmpty()) return p;
  return {};
}

// The page printed to `pdf` by headless Chromium, its profile kept in
// `perfil`. False when no PDF came out.
inline bool ImprimirConNavegador(const QString& html, const QString& pdf, const QString& perfil) {
  QProcess p;
  p.start(QStandardPaths::findExecutable("chromium"),
          {"--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer", "--user-data-dir=" + perfil,
           "--print-to-pdf=" + pdf, "file://" + html});
  return p.waitForFinished(90000) && QFile::exists(pdf);
}

// What a bar-code reader finds on the PDF's first page drawn at `ppp` dots
// per inch, one "TYPE:data" a line, sorted.
inline QStringList LeerCodigos(const QString& pdf, int ppp = 150) {
  const QString png = pdf + "-pagina";
  QProcess::execute("pdftoppm", {"-r", QString::number(ppp), "-png", "-singlefile", pdf, png});
  QProcess zbar;
  zbar.start("zbarimg", {"--quiet", png + ".png"});
  zbar.waitForFinished(30000);
  QStringList r = QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  r.sort();
  return r;
}

// The bar codes drawn on the PDF's first page at `ppp` dots per inch, each
// the box around its bars, in pixels, ordered top to bottom and left to
// right. A bar is a dark vertical run taller than `altoMinimo` pixels (no
// letter is); bars whose tops line up and stand close together are one code.
inline std::vector<QRect> CodigosEnPagina(const QString& pdf, int ppp, int altoMinimo) {
  const QString png = pdf + "-codigos";
  QProcess::execute("pdftoppm", {"-r", QString::number(ppp), "-png", "-gray", "-singlefile", pdf, png});
  const QImage img = QImage(png + ".png").convertToFormat(QImage::Format_Grayscale8);
  struct Barra {
    int x, arriba, abajo;
  };
  std::vector<Barra> barras;
  for (int x = 0; x < img.width(); ++x) {
    int desde = -1;
    for (int y = 0; y <= img.height(); ++y) {
      const bool oscuro = y < img.height() && qGray(img.pixel(x, y)) < 128;
      if (oscuro && desde < 0) desde = y;
      if (!oscuro && desde >= 0) {
        if (y - desde >= altoMinimo) barras.push_back({x, desde, y - 1});
        desde = -1;
      }
    }
  }
  std::vector<QRect> codigos;
  const int hueco = std::max(4, ppp / 10);  // a code's bars are never this far apart
  for (const Barra& b : barras) {
    auto it = std::find_if(codigos.begin(), codigos.end(), [&](const QRect& c) {
      return std::abs(c.top() - b.arriba) <= 2 && b.x - c.right() <= hueco && b.x >= c.left();
    });
    if (it == codigos.end())
      codigos.emplace_back(QPoint(b.x, b.arriba), QPoint(b.x, b.abajo));
    else
      *it = it->united(QRect(QPoint(b.x, b.arriba), QPoint(b.x, b.abajo)));
  }
  std::sort(codigos.begin(), codigos.end(),
            [](const QRect& a, const QRect& b) { return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left()); });
  return codigos;
}
