/*
 * Tests the program's message box. In test mode, MsgBox only records each message (text, icon,
 * title) in MensajesMostrados, and TerminarPrograma throws FinDelPrograma instead of ending the
 * process. The real QMessageBox is checked through pruebas::MirarCajaReal, including how
 * TraducirTextosDeQt changes its OK label. SetUp empties the record and TearDown calls
 * InstalarModoPrueba, so tests share no messages.
 */
#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/aplicacion.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/traduccion.h"
#include "tests/support/caja_real.h"

namespace {

using namespace plataforma;

class CuadroDeMensaje : public ::testing::Test {
 protected:
  void SetUp() override { MensajesMostrados().clear(); }
  void TearDown() override { InstalarModoPrueba(); }
};

TEST_F(CuadroDeMensaje, EnModoPruebaSeAnotanConElTitulo) {
  // With no icon or title given, the record holds Icono::Ninguno and the program title, "Tremalo",
  // as the checks below show.
  MsgBox("Se necesita Service Pack 2 o superior");
  MsgBox("ya está en ejecución", Icono::Critico, "Otro título");
  ASSERT_EQ(MensajesMostrados().size(), 2u);
  EXPECT_EQ(MensajesMostrados()[0].texto, "Se necesita Service Pack 2 o superior");
  EXPECT_EQ(MensajesMostrados()[0].icono, Icono::Ninguno);
  EXPECT_EQ(MensajesMostrados()[0].titulo, "Tremalo");
  EXPECT_EQ(MensajesMostrados()[1].icono, Icono::Critico);
  EXPECT_EQ(MensajesMostrados()[1].titulo, "Otro título");
  EXPECT_EQ(TituloPrograma(), "Tremalo");
}

TEST_F(CuadroDeMensaje, TerminarEnModoPruebaLanza) {
  // Catching FinDelPrograma and returning is the only way to pass, so if TerminarPrograma ever
  // returns, the test falls through to FAIL.
  try {
    TerminarPrograma(3);
  } catch (const FinDelPrograma& fin) {
    EXPECT_EQ(fin.codigo, 3);
    return;
  }
  FAIL() << "TerminarPrograma volvió";
}

// What the real box showed, looked at once it is up and closed with its OK
// button.
struct CajaVista {
  // This stays false unless the inspecting lambda ran, so ASSERT_TRUE on it keeps the other checks
  // from reading default values.
  bool vista = false;
  QString titulo, texto, aceptar;
  QMessageBox::Icon icono = QMessageBox::NoIcon;
  QMessageBox::StandardButtons botones;
};

CajaVista MostrarCajaReal(const QString& texto, Icono icono = Icono::Ninguno) {
  CajaVista v;
  pruebas::MirarCajaReal([&] { MsgBox(texto, icono); },
                         [&](QMessageBox* caja) {
                           v.vista = true;
                           v.titulo = caja->windowTitle();
                           v.texto = caja->text();
                           v.icono = caja->icon();
                           v.botones = caja->standardButtons();
                           // Ampersands that mark a keyboard shortcut are stripped, so the label
                           // compares to plain words such as "OK".
                           v.aceptar = caja->button(QMessageBox::Ok)->text().remove(QChar('&'));
                         });
  return v;
}

TEST_F(CuadroDeMensaje, CajaRealConSoloAceptar) {
  // Each Icono maps to exactly one QMessageBox icon; Exclamacion shows as Warning.
  const std::pair<Icono, QMessageBox::Icon> casos[] = {
      {Icono::Ninguno, QMessageBox::NoIcon},          {Icono::Critico, QMessageBox::Critical},
      {Icono::Pregunta, QMessageBox::Question},       {Icono::Exclamacion, QMessageBox::Warning},
      {Icono::Informacion, QMessageBox::Information},
  };
  for (const auto& [icono, esperado] : casos) {
    const CajaVista v = MostrarCajaReal("Texto de prueba", icono);
    ASSERT_TRUE(v.vista);
    EXPECT_EQ(v.titulo, "Tremalo");
    EXPECT_EQ(v.texto, "Texto de prueba");
    EXPECT_EQ(v.icono, esperado);
    EXPECT_EQ(v.botones, QMessageBox::StandardButtons(QMessageBox::Ok));
  }
}

// The box's own button speaks the program's language: Spanish from the
// application object's start (before the database says the language, the
// program's texts are Spanish), English when the program speaks English.
// A translation file that cannot be read leaves English and is logged; the
// program goes on.
TEST_F(CuadroDeMensaje, ElBotonDeLaCajaHablaElIdiomaDelPrograma) {
  QTemporaryDir dir;
  // Errors go to a log in the temporary folder, which is read at the end for the name of the
  // translation file that failed to load.
  FijarArchivoErrores(dir.filePath("Errores.log"));
  CajaVista v = MostrarCajaReal("Tremalo ya está en ejecución", Icono::Critico);
  ASSERT_TRUE(v.vista);
  EXPECT_EQ(v.aceptar, "Aceptar");
  const struct {
    QLocale::Language lengua;
    QString carpeta;
    bool traducida;
    const char* aceptar;
  } casos[] = {
      {QLocale::English, QString(), true, "OK"},
      {QLocale::Spanish, QString(), true, "Aceptar"},
      {QLocale::Spanish, dir.path(), false, "OK"},  // no qtbase_es.qm there
  };
  // Each translation call replaces the one before it. The third case shows that a failed load
  // drops the earlier Spanish and leaves English, not the last language that worked.
  for (const auto& c : casos) {
    EXPECT_EQ(TraducirTextosDeQt(c.lengua, c.carpeta), c.traducida) << c.aceptar;
    v = MostrarCajaReal("Texto de prueba");
    ASSERT_TRUE(v.vista);
    EXPECT_EQ(v.aceptar, c.aceptar);
  }
  QFile log(dir.filePath("Errores.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("qtbase_es.qm"));
  // Clearing the log path and going back to kLenguaAntesDeLaBase keep later tests from writing
  // into this folder or seeing this test's language.
  FijarArchivoErrores(QString());
  TraducirTextosDeQt(kLenguaAntesDeLaBase);
}

TEST_F(CuadroDeMensaje, EventosPendientesSeEjecutan) {
  bool corrio = false;
  // A queued connection posts the lambda instead of running it, so corrio becomes true only if
  // EjecutarEventosPendientes processes the queue.
  QMetaObject::invokeMethod(
      qApp, [&] { corrio = true; }, Qt::QueuedConnection);
  EjecutarEventosPendientes();
  EXPECT_TRUE(corrio);
}

}  // namespace
