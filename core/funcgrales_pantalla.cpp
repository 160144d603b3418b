/*
 * Screen-side helpers: loading a fitted, cached picture into a label, keeping the menu movie's log
 * panel in step with the saved log, filtering keys for numeric boxes, and tracking the focused
 * box. The beep and the Enter-as-Tab actions are swappable hooks used by the key filter.
 */
#include "core/funcgrales_pantalla.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPixmapCache>

#include "core/funcgrales.h"
#include "core/globales_pantalla.h"
#include "platform/controles.h"
#include "platform/pelicula.h"
#include "platform/rutas.h"

namespace FuncGrales {

namespace {

void PitidoSistema() { QApplication::beep(); }

// Sends a synthetic Tab press to the focused widget; with no focus it does nothing.
void TabAlFoco() {
  if (QWidget* w = QApplication::focusWidget()) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

// Defaults until FijarPitido or FijarEnviarTab replace them.
std::function<void()> gPitido = PitidoSistema;
std::function<void()> gEnviarTab = TabAlFoco;

// The picture of a file (native path), fitted inside `caja`; null when the
// file cannot be read. Read once per file, date, length and size asked: the
// default picture is not read again at every window that shows it, and a
// photo taken again under the same name is read again.
QPixmap FotoDeArchivo(const QString& nativa, const QSize& caja) {
  const QFileInfo archivo(nativa);
  if (!archivo.isFile()) return {};
  // A box such as 0x50 means no scaling, and its key ends in "0x0"; a 120x90 box ends in "120x90".
  const bool escalar = caja.width() > 0 && caja.height() > 0;
  const QString clave = QStringLiteral("tremalo/foto|%1|%2|%3|%4x%5")
                            .arg(archivo.absoluteFilePath())
                            .arg(archivo.lastModified().toMSecsSinceEpoch())
                            .arg(archivo.size())
                            .arg(escalar ? caja.width() : 0)
                            .arg(escalar ? caja.height() : 0);
  QPixmap px;
  if (QPixmapCache::find(clave, &px)) return px;
  px = QPixmap(nativa);
  // A null picture is not cached, so an unreadable file is read again next time.
  if (px.isNull()) return px;
  if (escalar) px = px.scaled(caja, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPixmapCache::insert(clave, px);
  return px;
}

}  // namespace

void CargarFoto(QLabel* control, QString& ruta) {
  ruta = FotoOSinFoto(ruta);
  if (!control) return;
  // The path is relative to CarpetaApp, and the picture fits the label's current size.
  control->setPixmap(FotoDeArchivo(rutas::Nativa(CarpetaApp + ruta), control->size()));
  control->repaint();
  control->setProperty("Tag", ruta);
}

void AgregarLog(const QString& texto) {
  // The counter advances even on the clearing call below.
  ++ContadorLog;
  const QString panel = QStringLiteral("_root.log.logt.text");
  if (texto.isEmpty()) {
    if (PeliMenu) PeliMenu->SetVariable(panel, QString());
    return;
  }
  GuardarLog(texto);
  // The first kLineasPanelLog messages are put above what the panel already shows.
  if (ContadorLog <= kLineasPanelLog) {
    if (PeliMenu) PeliMenu->SetVariable(panel, texto + QChar('\n') + PeliMenu->GetVariable(panel));
    return;
  }
  // Past that bound the panel is rebuilt from the saved log's last kLineasPanelLog lines.
  QString lineas;
  for (const QString& l : UltimosLogs(kLineasPanelLog)) lineas += l + QChar('\n');
  if (PeliMenu) PeliMenu->SetVariable(panel, lineas);
}

// A null hook restores the default.
void FijarPitido(std::function<void()> p) { gPitido = p ? std::move(p) : PitidoSistema; }
void FijarEnviarTab(std::function<void()> t) { gEnviarTab = t ? std::move(t) : TabAlFoco; }

int FiltrarNumerico(int tecla) {
  // Enter (13) moves focus on and the key is swallowed; 8 (backspace) passes below.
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
