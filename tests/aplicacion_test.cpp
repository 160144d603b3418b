// The application object as the program makes it, before anything else has
// run: the toolkit's texts of the start's first message are Spanish. This
// program has a main of its own, with no reset before each test (the reset
// loads the same translation, which would hide the application's own).
#include "platform/aplicacion.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "core/funclang.h"
#include "platform/fin.h"
#include "platform/msgbox.h"
#include "platform/sistema.h"

namespace {

// A second copy refused, the first thing a start can say: its real box,
// looked at once it is up and closed with its own button.
TEST(Aplicacion, ElPrimerMensajeDeUnArranqueHablaCastellano) {
  QTemporaryDir dir;
  plataforma::SistemaPrueba sis;
  sis.carpeta = dir.path();
  sis.otraInstancia = true;
  plataforma::UsarSistema(&sis);
  plataforma::FijarManejadorMsgBox({});
  QString texto, aceptar;
  QTimer mirar;
  QObject::connect(&mirar, &QTimer::timeout, [&] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caja) return;
    mirar.stop();
    texto = caja->text();
    aceptar = caja->button(QMessageBox::Ok)->text().remove(QChar('&'));
    caja->button(QMessageBox::Ok)->click();
  });
  mirar.start(0);
  try {
    FuncLang::Main();
  } catch (const plataforma::FinDelPrograma&) {
  }
  plataforma::UsarSistema(nullptr);
  EXPECT_EQ(texto, "Tremalo ya está en ejecución");
  EXPECT_EQ(aceptar, "Aceptar");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  plataforma::Aplicacion app(argc, argv);
  // Test mode ends the program by throwing; the test shows the real box.
  plataforma::InstalarModoPrueba();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
