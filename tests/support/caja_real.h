// The program's real plain message box, looked at in a test: `mostrar` shows
// it (modal), `mirar` gets the box once it is up, and its OK button answers
// it. A guard closes whatever box is still up after a minute, so a run that
// never sees it does not hang.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/msgbox.h"

namespace pruebas {

inline void MirarCajaReal(const std::function<void()>& mostrar, const std::function<void(QMessageBox*)>& mirar) {
  plataforma::FijarManejadorMsgBox({});
  QTimer vistazo;
  QObject::connect(&vistazo, &QTimer::timeout, [&] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caja) return;
    vistazo.stop();
    mirar(caja);
    caja->button(QMessageBox::Ok)->click();
  });
  vistazo.start(10);
  // The guard goes with this box, so it never closes a later one.
  QTimer guardia;
  guardia.setSingleShot(true);
  QObject::connect(&guardia, &QTimer::timeout, [] {
    if (auto* w = QApplication::activeModalWidget()) w->close();
  });
  guardia.start(60000);
  mostrar();
}

}  // namespace pruebas
