#include "staff/modprint_pantalla.h"

#include <QCoreApplication>
#include <QTimer>

#include "core/frmmsgbox.h"
#include "core/frmtextbox.h"
#include "platform/errores.h"
#include "platform/grilla.h"

namespace modPrint {

Tabla TablaDeGrilla(const plataforma::Grilla& g) {
  Tabla t(static_cast<size_t>(g.Rows()));
  for (int f = 0; f < g.Rows(); ++f)
    for (int c = 0; c < g.Cols(); ++c) t[f] << g.TextMatrix(f, c);
  return t;
}

void RegistrarInforme(int modo, std::function<void(const QString& nombre)> escribir) {
  frmMsgBox::RegistrarFrame({kFrameNoEscrito, QStringLiteral("MsgInformeNoEscrito"), 2600,
                             QStringLiteral("No se pudo escribir el informe en la carpeta de datos. Compruebe que "
                                            "haya lugar en ella y que se pueda escribir, e inténtelo de nuevo."),
                             frmMsgBox::Botones::Uno});
  frmTextBox::RegistrarModo(modo, [escribir = std::move(escribir)](const QString& nombre) {
    try {
      escribir(nombre);
    } catch (const ErrorInforme& e) {
      plataforma::RegistrarError("modPrint", e.what());
      // The dialog closes after this returns; the notice comes over what
      // is left on screen.
      QTimer::singleShot(0, QCoreApplication::instance(), [] { frmMsgBox::MostrarFrame(kFrameNoEscrito); });
    }
  });
}

}  // namespace modPrint
