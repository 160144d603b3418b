#include <gtest/gtest.h>

#include <QFont>

#include "appointments/globales_pantalla.h"
#include "core/globales_pantalla.h"
#include "platform/aplicacion.h"
#include "platform/fin.h"
#include "programa/componer.h"
#include "records/globales_pantalla.h"
#include "sales/globales.h"

namespace {
// Every test starts from the program's starting state.
class Reinicio : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    ReiniciarGlobales();
    ReiniciarGlobalesPantalla();
    ReiniciarGlobalesTurnos();
    ReiniciarGlobalesTurnosPantalla();
    ReiniciarGlobalesRegistros();
    ReiniciarGlobalesRegistrosPantalla();
    ReiniciarGlobalesVentas();
    // The program's wiring, as the program puts it together.
    programa::Componer();
  }
};
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  plataforma::Aplicacion app(argc, argv);
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  plataforma::InstalarModoPrueba();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new Reinicio);
  return RUN_ALL_TESTS();
}
