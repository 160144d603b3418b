#include "core/cajastexto.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/globales_pantalla.h"
#include "platform/controles.h"

namespace CajasTexto {

namespace {

void PitidoSistema() { QApplication::beep(); }

void TabAlFoco() {
  if (QWidget* w = QApplication::focusWidget()) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

std::function<void()> gPitido = PitidoSistema;
std::function<void()> gEnviarTab = TabAlFoco;

}  // namespace

void FijarPitido(std::function<void()> p) { gPitido = p ? std::move(p) : PitidoSistema; }
void FijarEnviarTab(std::function<void()> t) { gEnviarTab = t ? std::move(t) : TabAlFoco; }

int FiltrarNumerico(int tecla) {
  if (tecla == 13) {
    gEnviarTab();
    return 0;
  }
  if ((tecla >= '0' && tecla <= '9') || tecla == '.' || tecla == 8) return tecla;
  gPitido();
  return 0;
}

void ColoresDeFoco(QLineEdit* caja) {
  plataforma::ColoresDeFoco(caja, [](QWidget* c) { CtrlFoco = c; });
}

}  // namespace CajasTexto
