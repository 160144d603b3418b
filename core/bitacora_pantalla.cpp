/*
 * Writes an event to the log table and refreshes the main screen's log panel variable whenever the
 * menu movie exists.
 */
#include "core/bitacora_pantalla.h"

#include "core/bitacora.h"
#include "core/globales_pantalla.h"
#include "platform/pelicula.h"

namespace Bitacora {

void AgregarLog(const QString& texto) {
  // Counted even for the empty text, so clearing the panel uses up one of the first
  // kLineasPanelLog calls.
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
  // From call 19 on, the panel is rebuilt from the 18 newest rows in the table.
  for (const QString& l : UltimosLogs(kLineasPanelLog)) lineas += l + QChar('\n');
  if (PeliMenu) PeliMenu->SetVariable(panel, lineas);
}

}  // namespace Bitacora
