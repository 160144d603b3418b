#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "core/funclang.h"
#include "platform/aplicacion.h"
#include "platform/bd.h"
#include "platform/memoria.h"
#include "platform/pantalla.h"
#include "platform/sistema.h"
#include "platform/ventanas.h"
#include "programa/componer.h"

int main(int argc, char** argv) {
  plataforma::PrepararEscala(argc, argv);
  plataforma::Aplicacion app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tremalo"));
  // The screens were drawn for Tahoma, which Debian does not have.
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  // The one window of the program covers the whole screen by its own size and
  // place, so it does so under a bare X server as well; with a window manager
  // it also asks to be full screen.
  if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
    plataforma::Pantalla& p = plataforma::Pantalla::Instancia();
    p.FijarTamano(pantalla->geometry().width(), pantalla->geometry().height());
    p.move(pantalla->geometry().topLeft());
    p.setWindowState(Qt::WindowFullScreen);
    plataforma::PrepararMemoriaDeImagenes(pantalla->geometry().size() * pantalla->devicePixelRatio(),
                                          plataforma::kPantallasDeImagenes);
  }
  programa::Componer();
  FuncLang::Main();
  // With no window up there is nothing to wait for.
  bool hayVentana = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) hayVentana = true;
  const int codigo = hayVentana ? app.exec() : 0;
  // Closing the connection folds the write-ahead log back into data.mdb.
  bd::CerrarTodas();
  plataforma::Sis().SoltarCandado();
  return codigo;
}
