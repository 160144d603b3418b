#include "core/funcgrales_pantalla.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "core/funcgrales.h"
#include "core/globales_pantalla.h"
#include "platform/controles.h"
#include "platform/pelicula.h"
#include "platform/rutas.h"

namespace FuncGrales {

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

void CargarFoto(QLabel* control, QString& ruta) {
  ruta = FotoOSinFoto(ruta);
  if (!control) return;
  QPixmap px(rutas::Nativa(CarpetaApp + ruta));
  if (!px.isNull() && control->width() > 0 && control->height() > 0)
    px = px.scaled(control->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  control->setPixmap(px);
  control->repaint();
  control->setProperty("Tag", ruta);
}

void AgregarLog(const QString& texto) {
  ++ContadorLog;
  const QString panel = QStringLiteral("_root.log.logt.text");
  if (texto.isEmpty()) {
    if (PeliMenu) PeliMenu->SetVariable(panel, QString());
    return;
  }
  GuardarLog(texto);
  if (ContadorLog <= kLineasPanelLog) {
    if (PeliMenu) PeliMenu->SetVariable(panel, texto + QChar('\n') + PeliMenu->GetVariable(panel));
    return;
  }
  QString lineas;
  for (const QString& l : UltimosLogs(kLineasPanelLog)) lineas += l + QChar('\n');
  if (PeliMenu) PeliMenu->SetVariable(panel, lineas);
}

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

}  // namespace FuncGrales
