#include "core/compactacion_pantalla.h"

#include <QDateTime>
#include <QLabel>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/bitacora_pantalla.h"
#include "core/compactacion.h"
#include "core/comprobacion.h"
#include "core/frmmsgbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "platform/bd.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"

namespace Compactacion {

namespace {

// The shutdown's frames: the answer finishes the shutdown, which the
// catalogue must not close first (as frame 43).
const frmMsgBox::Secuencias kDelCierre{frmMsgBox::Secuencia::ActuarSinCerrar, frmMsgBox::Secuencia::ActuarSinCerrar,
                                       frmMsgBox::Secuencia::ActuarSinCerrar};

const frmMsgBox::DisenoFrame& Diseno(int frame) {
  // Texts short enough for the catalogue's frame; the reasons go to the
  // error log.
  static const frmMsgBox::DisenoFrame sinLugar(
      kFrameSinLugarRespaldo, QStringLiteral("MsgRespaldoSinLugar"), 2960,
      QStringLiteral("No hay lugar en el disco para la copia de seguridad (Backup.dat): se conserva la anterior. "
                     "Libere al menos %1 en el disco del programa y vuelva a salir."),
      frmMsgBox::Botones::Uno, kDelCierre);
  static const frmMsgBox::DisenoFrame fallido(
      kFrameRespaldoNoRealizado, QStringLiteral("MsgRespaldoNoRealizado"), 2961,
      QStringLiteral("No se pudo hacer la copia de seguridad (Backup.dat): se conserva la anterior. Vuelva a salir; "
                     "si vuelve a pasar, avise al servicio técnico."),
      frmMsgBox::Botones::Uno, kDelCierre);
  static const frmMsgBox::DisenoFrame comprobando(
      kFrameComprobandoAlSalir, QStringLiteral("MsgComprobandoAlSalir"), 2971,
      QStringLiteral("Comprobación completa de la Base de Datos y copia de seguridad: %1"),
      frmMsgBox::Botones::Ninguno);
  static const frmMsgBox::DisenoFrame incompleta(
      kFrameBaseIncompletaAlSalir, QStringLiteral("MsgBaseIncompletaAlSalir"), 2982,
      QStringLiteral("A la Base de Datos le falta una tabla: no se hizo la copia de seguridad (Backup.dat) y se "
                     "conserva la anterior. Avise al servicio técnico."),
      frmMsgBox::Botones::Uno, kDelCierre);
  switch (frame) {
    case kFrameSinLugarRespaldo:
      return sinLugar;
    case kFrameBaseIncompletaAlSalir:
      return incompleta;
    case kFrameComprobandoAlSalir:
      return comprobando;
    default:
      return fallido;
  }
}

// Bytes as the desk reads them: whole megabytes, rounded up.
QString Megas(qint64 bytes) { return QStringLiteral("%1 MB").arg((std::max<qint64>(bytes, 1) + (1 << 20) - 1) >> 20); }

}  // namespace

int CompactarBD(const QString& ruta, QString* detalle) {
  const QString nativa = rutas::Nativa(ruta);
  const QDateTime ahora = QDateTime::currentDateTime();
  Informe c;
  if (!Comprobacion::ComprobacionCompletaEnCierre(nativa, ahora.date())) {
    frmMsgBox::MostrarFrame(kFrameCompactando);
    plataforma::EjecutarEventosPendientes();
    plataforma::EjecutarEventosPendientes();
    // From the copy to the last rename no event runs: nothing may open the
    // database in the middle of it (CompactarArchivo closes the connection
    // first).
    c = CompactarArchivo(nativa, rutas::Nativa(CarpetaApp), ahora);
  } else {
    // The whole check takes seconds on a big file: the desk sees what runs
    // and how far it got. The work runs beside the screen's thread, which
    // only repaints the message (no event runs meanwhile either).
    const frmMsgBox::DisenoFrame& d = Diseno(kFrameComprobandoAlSalir);
    frmMsgBox::MostrarConDetalle(d, QStringLiteral("0 %"));
    plataforma::EjecutarEventosPendientes();
    plataforma::EjecutarEventosPendientes();
    bd::respaldo::Seguimiento seguimiento;
    std::atomic<bool> hecho{false};
    std::thread trabajo([&] {
      c = CompactarArchivo(nativa, rutas::Nativa(CarpetaApp), ahora, &seguimiento);
      hecho = true;
    });
    const QString texto = Idioma.value(d.codigo).isEmpty() ? d.texto : Idioma.value(d.codigo);
    QLabel* etiqueta = plataforma::Ventana<frmMsgBox>().TextoFrame(kFrameComprobandoAlSalir);
    while (!hecho) {
      const int total = seguimiento.total, hechos = seguimiento.hechos;
      if (etiqueta) {
        etiqueta->setText(texto.arg(QStringLiteral("%1 %").arg(total > 0 ? hechos * 100 / total : 0)));
        etiqueta->repaint();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    trabajo.join();
  }
  PilaVentanas::CerrarForm(plataforma::Ventana<frmMsgBox>());
  plataforma::EjecutarEventosPendientes();
  if (c.resultado == ResultadoCompactar::Hecha) return 0;
  plataforma::RegistrarError("CompactarBD", c.motivo.toUtf8().constData());
  // The answer to each frame finishes the shutdown: their designs must be
  // known before the shutdown registers it.
  for (int f : {kFrameSinLugarRespaldo, kFrameRespaldoNoRealizado, kFrameBaseIncompletaAlSalir})
    frmMsgBox::RegistrarFrame(Diseno(f));
  switch (c.resultado) {
    case ResultadoCompactar::SinEspacio: {
      // The backup goes into the program folder: that is the one without room.
      Bitacora::AgregarLog(TextoIdioma(
          4308, "Compactación omitida: no hay lugar en la carpeta del programa para la copia de seguridad."));
      // The line went through the connection: closed again, so the file is
      // whole on the disk for whatever follows.
      bd::CerrarTodas();
      if (detalle) *detalle = Megas(c.faltan);
      return kFrameSinLugarRespaldo;
    }
    case ResultadoCompactar::Fallida:
      return kFrameRespaldoNoRealizado;
    case ResultadoCompactar::Danada:
      return 110;
    case ResultadoCompactar::Incompleta:
      return kFrameBaseIncompletaAlSalir;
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
  if (frame == kFrameSinLugarRespaldo)
    frmMsgBox::MostrarConDetalle(Diseno(frame), detalle);
  else
    frmMsgBox::MostrarFrame(frame, frmMsgBox::Botones::Uno);
}

}  // namespace Compactacion
