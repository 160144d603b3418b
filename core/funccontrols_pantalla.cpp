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

namespace {

// The shutdown's frames: the answer finishes the shutdown, which the
// catalogue must not close first (as frame 43).
const frmMsgBox::Ordenes kDelCierre{frmMsgBox::Orden::ActuarSinCerrar, frmMsgBox::Orden::ActuarSinCerrar,
                                    frmMsgBox::Orden::ActuarSinCerrar};

const frmMsgBox::DisenoFrame& Diseno(int frame) {
  static const frmMsgBox::DisenoFrame sinLugar(
      kFrameSinLugarRespaldo, QStringLiteral("MsgRespaldoSinLugar"), 2960,
      QStringLiteral("No hay lugar en el disco para la copia de seguridad (Backup.dat): se conserva la anterior y la "
                     "Base de Datos quedó como estaba. Libere al menos %1 en el disco del programa y vuelva a salir "
                     "con «Salir»."),
      frmMsgBox::Botones::Uno, kDelCierre);
  static const frmMsgBox::DisenoFrame fallido(
      kFrameRespaldoFallido, QStringLiteral("MsgRespaldoNoRealizado"), 2961,
      QStringLiteral("No se pudo hacer la copia de seguridad (Backup.dat): se conserva la anterior y la Base de Datos "
                     "quedó como estaba. Vuelva a salir con «Salir»; si vuelve a pasar, avise al servicio técnico. "
                     "(%1)"),
      frmMsgBox::Botones::Uno, kDelCierre);
  return frame == kFrameSinLugarRespaldo ? sinLugar : fallido;
}

// Bytes as the desk reads them: whole megabytes, rounded up.
QString Megas(qint64 bytes) { return QStringLiteral("%1 MB").arg((std::max<qint64>(bytes, 1) + (1 << 20) - 1) >> 20); }

}  // namespace

int CompactarBD(const QString& ruta, QString* detalle) {
  frmMsgBox::MostrarFrame(42);
  plataforma::EjecutarEventosPendientes();
  plataforma::EjecutarEventosPendientes();
  // From the copy to the last rename no event runs: nothing may open the
  // database in the middle of it (CompactarArchivo closes the connection
  // first).
  const Compactacion c = CompactarArchivo(rutas::Nativa(ruta), rutas::Nativa(CarpetaApp), QDateTime::currentDateTime());
  FuncGrales::CerrarForm(plataforma::Ventana<frmMsgBox>());
  plataforma::EjecutarEventosPendientes();
  if (c.resultado == ResultadoCompactar::Hecha) return 0;
  plataforma::RegistrarError("CompactarBD", c.motivo.toUtf8().constData());
  // The answer to each frame finishes the shutdown: their designs must be
  // known before the shutdown registers it.
  for (int f : {kFrameSinLugarRespaldo, kFrameRespaldoFallido}) frmMsgBox::RegistrarFrame(Diseno(f));
  switch (c.resultado) {
    case ResultadoCompactar::SinEspacio: {
      const QString texto = Idioma.value(903);
      FuncGrales::AgregarLog(
          texto.isEmpty() ? QStringLiteral("Compactación omitida: no hay lugar en la carpeta de datos para la copia.")
                          : texto);
      // The line went through the connection: closed again, so the file is
      // whole on the disk for whatever follows.
      bd::CerrarTodas();
      if (detalle) *detalle = Megas(c.faltan);
      return kFrameSinLugarRespaldo;
    }
    case ResultadoCompactar::Fallida:
      if (detalle) *detalle = c.motivo;
      return kFrameRespaldoFallido;
    case ResultadoCompactar::Danada:
      return 110;
    case ResultadoCompactar::SinRespaldo:
      return 111;
    case ResultadoCompactar::SinCopia:
      return 112;
    case ResultadoCompactar::Hecha:
      break;
  }
  return 43;
}

void MostrarAvisoRespaldo(int frame, const QString& detalle) {
  if (frame == kFrameSinLugarRespaldo || frame == kFrameRespaldoFallido)
    frmMsgBox::MostrarConDetalle(Diseno(frame), detalle);
  else
    frmMsgBox::MostrarFrame(frame, frmMsgBox::Botones::Uno);
}

}  // namespace FuncControls
