#include "core/funccontrols_pantalla.h"

#include <QDateTime>

#include "core/frmmsgbox.h"
#include "core/funccontrols.h"
#include "core/funcgrales_pantalla.h"
#include "core/globales.h"
#include "core/pilaforms.h"
#include "platform/bd.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"

namespace FuncControls {

int CompactarBD(const QString& ruta) {
  frmMsgBox::MostrarFrame(42);
  plataforma::EjecutarEventosPendientes();
  plataforma::EjecutarEventosPendientes();
  // From the copy to the last rename no event runs: nothing may open the
  // database in the middle of it (CompactarArchivo closes the connection
  // first).
  const Compactacion c =
      CompactarArchivo(rutas::Nativa(ruta), rutas::Nativa(CarpetaApp), QDateTime::currentDateTime());
  FuncGrales::CerrarForm(plataforma::Ventana<frmMsgBox>());
  plataforma::EjecutarEventosPendientes();
  switch (c.resultado) {
    case ResultadoCompactar::Hecha:
      return 0;
    case ResultadoCompactar::SinEspacio: {
      plataforma::RegistrarError("CompactarBD", c.motivo.toUtf8().constData());
      const QString texto = Idioma.value(903);
      FuncGrales::AgregarLog(texto.isEmpty()
                                 ? QStringLiteral("Compactación omitida: no hay lugar en la carpeta de datos para la copia.")
                                 : texto);
      // The line went through the connection: closed again, so the file is
      // whole on the disk for whatever follows.
      bd::CerrarTodas();
      return 0;
    }
    case ResultadoCompactar::Fallida:
    case ResultadoCompactar::Danada:
    case ResultadoCompactar::SinRespaldo:
    case ResultadoCompactar::SinCopia:
      break;
  }
  plataforma::RegistrarError("CompactarBD", c.motivo.toUtf8().constData());
  if (c.resultado == ResultadoCompactar::Danada) return 110;
  if (c.resultado == ResultadoCompactar::SinRespaldo) return 111;
  if (c.resultado == ResultadoCompactar::SinCopia) return 112;
  return 43;
}

}  // namespace FuncControls
