// A page read the way the desk's own tools read it: a browser, headless,
// prints an HTML page to PDF; the PDF is drawn as a picture and a bar-code
// reader lists the codes it finds. The tests that use it skip themselves
// when a tool is missing (scripts/deps.sh installs them).
#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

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
