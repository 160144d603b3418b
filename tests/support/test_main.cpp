/*
 * Runs the window tests in the program's application, prepared for testing, with a listener
 * resetting the program's state before each test.
 */
#include <gtest/gtest.h>

#include "platform/aplicacion.h"
#include "tests/support/aplicacion_prueba.h"
#include "tests/support/reinicio.h"

int main(int argc, char** argv) {
  // Offscreen only when no platform is already chosen; set before the application exists.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  plataforma::Aplicacion app(argc, argv);
  PrepararAplicacionDePrueba();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new Reinicio);
  return RUN_ALL_TESTS();
}
