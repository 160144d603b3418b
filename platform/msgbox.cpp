#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace plataforma {

namespace {

ManejadorMsgBox& Manejador() {
  static ManejadorMsgBox m;
  return m;
}

QMessageBox::Icon IconoQt(Icono i) {
  switch (i) {
    case Icono::Critico:
      return QMessageBox::Critical;
    case Icono::Pregunta:
      return QMessageBox::Question;
    case Icono::Exclamacion:
      return QMessageBox::Warning;
    case Icono::Informacion:
      return QMessageBox::Information;
    case Icono::Ninguno:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

const QString& TituloPrograma() {
  static const QString titulo = QStringLiteral("Tremalo");
  return titulo;
}

void FijarManejadorMsgBox(ManejadorMsgBox manejador) { Manejador() = std::move(manejador); }

void MsgBox(const QString& texto, Icono icono, const QString& titulo) {
  const Mensaje m{texto, icono, titulo.isEmpty() ? TituloPrograma() : titulo};
  if (Manejador()) {
    Manejador()(m);
    return;
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // No windows can be shown (no application object yet): the text must
    // still reach someone.
    std::fprintf(stderr, "%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    return;
  }
  QMessageBox caja(IconoQt(m.icono), m.titulo, m.texto, QMessageBox::Ok);
  caja.setDefaultButton(QMessageBox::Ok);
  caja.exec();
}

}  // namespace plataforma
