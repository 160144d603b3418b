/*
 * Runs the data tests with only a QCoreApplication and no screen, resetting the core, appointment,
 * record and sales globals before each test; unlike the window tests, it resets no screen globals
 * and composes no wiring.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "appointments/globales.h"
#include "core/globales.h"
#include "records/globales.h"
#include "sales/globales.h"

namespace {
// Every test starts from the program's starting state.
class Reinicio : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    ReiniciarGlobales();
    ReiniciarGlobalesTurnos();
    ReiniciarGlobalesRegistros();
    ReiniciarGlobalesVentas();
  }
};
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new Reinicio);
  return RUN_ALL_TESTS();
}
