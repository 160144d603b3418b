#include "platform/msgbox.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>

#include "platform/recorte.h"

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

// The box with its text whole: a piece wider than the room the box gives
// its text (a folder path) breaks anywhere. The room is known once the box
// has laid itself out for the screen, and a text broken again can leave a
// narrower one: broken until it stays.
class CajaEntera : public QMessageBox {
 public:
  CajaEntera(Icon icono, const QString& titulo, const QString& texto)
      : QMessageBox(icono, titulo, texto, QMessageBox::Ok), texto_(texto) {}

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    auto* etiqueta = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!etiqueta) return;
    bool partida = false;
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
      if (QLayout* l = layout()) l->activate();
      const QString partido = PartirLargas(texto_, etiqueta->font(), AnchoParaTexto(etiqueta));
      if (partido == text()) break;
      setText(partido);
      partida = true;
    }
    // Placed for its first size: in the middle of the screen again.
    if (partida && screen()) {
      QRect r = frameGeometry();
      r.moveCenter(screen()->availableGeometry().center());
      move(r.topLeft());
    }
  }

 private:
  QString texto_;
};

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
  CajaEntera caja(IconoQt(m.icono), m.titulo, m.texto);
  caja.setDefaultButton(QMessageBox::Ok);
  caja.exec();
}

}  // namespace plataforma
