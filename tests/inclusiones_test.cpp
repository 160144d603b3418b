// The folders stand in floors, and a folder includes only from its own floor
// and the floors under it; the four subsystems do not include each other
// except for the includes still listed in inclusiones_permitidas.txt.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

// The file an include line names, relative to the source root, as the
// compiler finds it: a quoted name first beside the including file (so
// "../sales/x.h" and "x.h" are read against its folder), then, like a name in
// angle brackets, from the source root, the one include folder of the
// program. Empty for a line that includes nothing or a file of no folder of
// the program (Qt, the standard library).
QString Incluido(const QString& raiz, const QString& archivo, const QString& linea) {
  static const QRegularExpression re(QStringLiteral(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re"));
  const auto m = re.match(linea);
  if (!m.hasMatch()) return {};
  const QString nombre = m.captured(2).trimmed();
  const QDir dirRaiz(raiz);
  QStringList candidatos;
  if (m.captured(1) == QStringLiteral("\"")) {
    const QString junto = QDir::cleanPath(QFileInfo(archivo).path() + u'/' + nombre);
    // A name that climbs out of its folder is read there even when the file
    // is missing, so a wrong path is caught rather than passed over.
    if (nombre.startsWith(QStringLiteral("../")) || nombre.startsWith(QStringLiteral("./")) ||
        QFileInfo::exists(dirRaiz.filePath(junto)))
      candidatos << junto;
  }
  candidatos << QDir::cleanPath(nombre);
  for (const QString& c : candidatos) {
    if (c.startsWith(QStringLiteral("../"))) continue;  // outside the program
    if (kPisos.contains(c.section(u'/', 0, 0)) && c.contains(u'/')) return c;
  }
  return {};
}

std::vector<Inclusion> InclusionesEntreCarpetas() {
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
        const QString incluido = Incluido(kRaiz, archivo, in.readLine());
        if (!incluido.isEmpty() && incluido.section(u'/', 0, 0) != it.key()) r.push_back({archivo, incluido});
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

// Every way of writing an include reaches the same file: quotes, angle
// brackets, and a path relative to the including file's folder.
TEST(Inclusiones, CadaFormaDeEscribirlaSeLeeComoElCompilador) {
  const std::pair<const char*, const char*> casos[] = {
      {"#include \"sales/frmcaja.h\"", "sales/frmcaja.h"},
      {"#include <sales/frmcaja.h>", "sales/frmcaja.h"},
      {"#include \"../sales/frmcaja.h\"", "sales/frmcaja.h"},
      {"  #  include \"../sales/../sales/frmcaja.h\"  // a comment", "sales/frmcaja.h"},
      {"#include \"frmcli.h\"", "records/frmcli.h"},  // beside the including file
      {"#include <QString>", ""},
      {"#include <gtest/gtest.h>", ""},
      {"// #include \"sales/frmcaja.h\"", ""},
  };
  for (const auto& [linea, esperado] : casos)
    EXPECT_EQ(Incluido(kRaiz, QStringLiteral("records/frmbuscar.cpp"), QString::fromUtf8(linea)),
              QString::fromUtf8(esperado))
        << linea;
}

}  // namespace
