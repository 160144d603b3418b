// How every test of the windows begins: from the program's starting state,
// with the program's wiring as the program puts it together.
#pragma once

#include <gtest/gtest.h>

#include "appointments/globales_pantalla.h"
#include "core/globales_pantalla.h"
#include "programa/componer.h"
#include "records/globales_pantalla.h"
#include "sales/globales.h"

class Reinicio : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    ReiniciarGlobales();
    ReiniciarGlobalesPantalla();
    ReiniciarGlobalesTurnos();
    ReiniciarGlobalesTurnosPantalla();
    ReiniciarGlobalesRegistros();
    ReiniciarGlobalesRegistrosPantalla();
    ReiniciarGlobalesVentas();
    programa::Componer();
  }
};
