// The folders stand in floors, and a folder includes only from its own floor
// and the floors under it; the four subsystems do not include each other
// except for the includes still listed in inclusiones_permitidas.txt.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

const QString kRaiz = QStringLiteral(TREMALO_SOURCE_DIR);

// The floor of each folder of the program; the subsystems share floor 3.
const QMap<QString, int> kPisos = {
    {"platform", 0}, {"movies", 1},  {"core", 2},  {"appointments", 3},
    {"sales", 3},    {"records", 3}, {"staff", 3}, {"programa", 4},
};

struct Inclusion {
  QString archivo;   // "staff/frmsueldos.cpp"
  QString incluido;  // "appointments/turnos.h"
  QString Linea() const { return archivo + QStringLiteral(" -> ") + incluido; }
};

std::vector<Inclusion> InclusionesEntreCarpetas() {
  static const QRegularExpression re(QStringLiteral(R"re(^\s*#\s*include\s+"([a-z_]+)/([^"]+)")re"));
  std::vector<Inclusion> r;
  for (auto it = kPisos.cbegin(); it != kPisos.cend(); ++it) {
    QDirIterator d(kRaiz + u'/' + it.key(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                   QDirIterator::Subdirectories);
    while (d.hasNext()) {
      const QString ruta = d.next();
      QFile f(ruta);
      if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
      QTextStream in(&f);
      const QString archivo = QDir(kRaiz).relativeFilePath(ruta);
      while (!in.atEnd()) {
        const auto m = re.match(in.readLine());
        if (m.hasMatch() && m.captured(1) != it.key() && kPisos.contains(m.captured(1)))
          r.push_back({archivo, m.captured(1) + u'/' + m.captured(2)});
      }
    }
  }
  return r;
}

QSet<QString> Permitidas() {
  QSet<QString> r;
  QFile f(kRaiz + QStringLiteral("/tests/inclusiones_permitidas.txt"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream in(&f);
  while (!in.atEnd()) {
    const QString l = in.readLine().trimmed();
    if (!l.isEmpty() && !l.startsWith(u'#')) r.insert(l);
  }
  return r;
}

TEST(Inclusiones, NingunaSubeDePisoNiVaDeLadoFueraDeLaLista) {
  const QSet<QString> permitidas = Permitidas();
  QSet<QString> usadas;
  for (const Inclusion& i : InclusionesEntreCarpetas()) {
    const int desde = kPisos.value(i.archivo.section(u'/', 0, 0));
    const int hacia = kPisos.value(i.incluido.section(u'/', 0, 0));
    EXPECT_LE(hacia, desde) << "sube de piso: " << i.Linea().toStdString();
    if (hacia == desde) {
      EXPECT_TRUE(permitidas.contains(i.Linea())) << "entre subsistemas: " << i.Linea().toStdString();
      usadas.insert(i.Linea());
    }
  }
  // The list only shrinks: an include that is gone leaves the list too.
  for (const QString& p : permitidas)
    EXPECT_TRUE(usadas.contains(p)) << "ya no existe, quítela de la lista: " << p.toStdString();
}

}  // namespace
