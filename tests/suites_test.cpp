// Each test program gives its suites names of its own, so `ctest -R Name` runs
// one subject and a failing name says which program to open.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QString kPruebas = QStringLiteral(TREMALO_SOURCE_DIR "/tests");

// Suite name -> the test files (one file, one program) that use it.
QMap<QString, QSet<QString>> SuitesPorPrograma() {
  // The macro may be wrapped, so the name can stand on the next line.
  static const QRegularExpression re(
      QStringLiteral(R"re(^\s*(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\(\s*(\w+)\s*,)re"),
      QRegularExpression::MultilineOption);
  QMap<QString, QSet<QString>> r;
  const QStringList archivos = QDir(kPruebas).entryList({QStringLiteral("*.cpp")}, QDir::Files, QDir::Name);
  for (const QString& archivo : archivos) {
    QFile f(kPruebas + u'/' + archivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << archivo.toStdString();
    const QString texto = QString::fromUtf8(f.readAll());
    for (auto it = re.globalMatch(texto); it.hasNext();) r[it.next().captured(1)].insert(archivo);
  }
  return r;
}

TEST(NombresDeSuites, CadaNombreEsDeUnSoloPrograma) {
  const auto suites = SuitesPorPrograma();
  // The check reads what it should: this very file and a few known suites.
  ASSERT_TRUE(suites.value(QStringLiteral("NombresDeSuites")).contains(QStringLiteral("suites_test.cpp")));
  ASSERT_GT(suites.size(), 100);
  for (auto it = suites.cbegin(); it != suites.cend(); ++it) {
    QStringList programas(it.value().cbegin(), it.value().cend());
    programas.sort();
    EXPECT_EQ(programas.size(), 1) << "la suite " << it.key().toStdString()
                                   << " está en más de un programa: " << programas.join(u", ").toStdString();
  }
}

}  // namespace
