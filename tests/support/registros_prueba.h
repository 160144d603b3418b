// The fixture of the records' window tests: a fresh database, the test
// screen, the language texts, a main window at the bottom of the stack, the
// toolbars' handshakes read back; and the two things every such test asks:
// which window is on top, and the message frame on show, answered.
#pragma once

#include <gtest/gtest.h>

#include "core/frmmsgbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/pelicula.h"
#include "platform/ventanas.h"
#include "tests/support/basedatos.h"
#include "tests/support/ventana_demo.h"

class VentanaDeRegistros : public ::testing::Test {
 protected:
  void SetUp() override {
    plataforma::Pelicula::GrabarNuevas(true);
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    PantallaDePrueba();
    FuncSql::CargarIdioma();
    TextoVacio = "-";
    NivelUsuario = 2;
    PilaVentanas::MostrarForm(plataforma::Ventana<Principal>());
  }
  void TearDown() override {
    plataforma::Pelicula::GrabarNuevas(false);
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
  }
  static QString Arriba() { return PilaVentanas::VentanaActiva() ? PilaVentanas::VentanaActiva()->Name() : QString(); }
  // The frame on show (0 when no message is on top), answered with `respuesta`.
  static int Mensaje(const char* respuesta = frmMsgBox::Orden::kAceptar) {
    if (Arriba() != "frmMsgBox") return 0;
    frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
    const int n = m.FrameAct;
    m.SFBotonera->Enviar(respuesta);
    return n;
  }
  static QString Uno(const QString& sql) {
    bd::Bd b("prueba");
    bd::Uso u(b);
    return b.Escalar(sql).Texto();
  }

  BaseDatosPrueba base_;
};
