#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/fin.h"

namespace {

using namespace plataforma;

class CuadroDeMensaje : public ::testing::Test {
 protected:
  void SetUp() override { MensajesMostrados().clear(); }
  void TearDown() override { InstalarModoPrueba(); }
};

TEST_F(CuadroDeMensaje, EnModoPruebaSeAnotanConElTitulo) {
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
  try {
    TerminarPrograma(3);
  } catch (const FinDelPrograma& fin) {
    EXPECT_EQ(fin.codigo, 3);
    return;
  }
  FAIL() << "TerminarPrograma volvió";
}

TEST_F(CuadroDeMensaje, CajaRealConSoloAceptar) {
  const std::pair<Icono, QMessageBox::Icon> casos[] = {
      {Icono::Ninguno, QMessageBox::NoIcon},          {Icono::Critico, QMessageBox::Critical},
      {Icono::Pregunta, QMessageBox::Question},       {Icono::Exclamacion, QMessageBox::Warning},
      {Icono::Informacion, QMessageBox::Information},
  };
  FijarManejadorMsgBox({});
  for (const auto& [icono, esperado] : casos) {
    QString titulo, texto;
    QMessageBox::Icon visto = QMessageBox::NoIcon;
    QMessageBox::StandardButtons botones;
    bool vista = false;
    // Looks at the box once it is up and closes it with its OK button.
    QTimer mirar;
    QObject::connect(&mirar, &QTimer::timeout, [&] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!caja) return;
      vista = true;
      titulo = caja->windowTitle();
      texto = caja->text();
      visto = caja->icon();
      botones = caja->standardButtons();
      caja->button(QMessageBox::Ok)->click();
    });
    mirar.start(10);
    QTimer::singleShot(5000, [] {
      if (auto* w = QApplication::activeModalWidget()) w->close();  // never hang the run
    });
    MsgBox("Texto de prueba", icono);
    mirar.stop();
    ASSERT_TRUE(vista);
    EXPECT_EQ(titulo, "Tremalo");
    EXPECT_EQ(texto, "Texto de prueba");
    EXPECT_EQ(visto, esperado);
    EXPECT_EQ(botones, QMessageBox::StandardButtons(QMessageBox::Ok));
  }
}

TEST_F(CuadroDeMensaje, EventosPendientesSeEjecutan) {
  bool corrio = false;
  QMetaObject::invokeMethod(
      qApp, [&] { corrio = true; }, Qt::QueuedConnection);
  EjecutarEventosPendientes();
  EXPECT_TRUE(corrio);
}

}  // namespace
