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

// The frame of the shutdown's own whole check, with its progress.
const frmMsgBox::DisenoFrame& DisenoComprobando() {
  static const frmMsgBox::DisenoFrame comprobando(
      kFrameComprobandoAlSalir, QStringLiteral("MsgComprobandoAlSalir"), 2971,
      QStringLiteral("Comprobación completa de la Base de Datos y copia de seguridad: %1"),
      frmMsgBox::Botones::Ninguno);
  return comprobando;
}

// A frame the shutdown ends with, as the desk reads it: the backup kept from
// before, or (hayAnterior false) the words for a shutdown that found none
// (the first one, or one removed by hand), which say no backup is kept.
// Texts short enough for the catalogue's frame; the reasons go to the error
// log.
frmMsgBox::DisenoFrame Diseno(int frame, bool hayAnterior) {
  const auto del = [hayAnterior](int numero, const QString& nombre, int codigo, const QString& texto,
                                 int codigoSinAnterior, const QString& textoSinAnterior) {
    return hayAnterior ? frmMsgBox::DisenoFrame(numero, nombre, codigo, texto, frmMsgBox::Botones::Uno, kDelCierre)
                       : frmMsgBox::DisenoFrame(numero, nombre, codigoSinAnterior, textoSinAnterior,
                                                frmMsgBox::Botones::Uno, kDelCierre);
  };
  switch (frame) {
    case kFrameSinLugarRespaldo:
      return del(kFrameSinLugarRespaldo, QStringLiteral("MsgRespaldoSinLugar"), 2960,
                 QStringLiteral("No hay lugar en el disco para la copia de seguridad (Backup.dat): se conserva la "
                                "anterior. Libere al menos %1 en el disco del programa y vuelva a salir."),
                 4350,
                 QStringLiteral("No hay lugar en el disco para la copia de seguridad (Backup.dat). Libere al menos %1 "
                                "en el disco del programa y vuelva a salir."));
    case kFrameBaseIncompletaAlSalir:
      return del(kFrameBaseIncompletaAlSalir, QStringLiteral("MsgBaseIncompletaAlSalir"), 2982,
                 QStringLiteral("A la Base de Datos le falta una tabla: no se hizo la copia de seguridad (Backup.dat) "
                                "y se conserva la anterior. Avise al servicio técnico."),
                 4352,
                 QStringLiteral("A la Base de Datos le falta una tabla: no se hizo la copia de seguridad "
                                "(Backup.dat). Avise al servicio técnico."));
    case kFrameCopiaFallida:
      return del(kFrameCopiaFallida, QStringLiteral("MsgRespaldoCopiaFallida"), 4355,
                 QStringLiteral("No se pudo hacer la copia de seguridad (Backup.dat): se conserva la anterior. La Base "
                                "de Datos está bien y quedó como estaba. Vuelva a salir; si vuelve a pasar, haga "
                                "revisar el disco."),
                 4356,
                 QStringLiteral("No se pudo hacer la copia de seguridad (Backup.dat), pero la Base de Datos está bien "
                                "y quedó como estaba. Vuelva a salir; si vuelve a pasar, haga revisar el disco."));
    case kFrameBaseDanada:
    case kFrameRespaldoNoHecho:
      // The catalogue's own, and its words without a backup from before.
      for (frmMsgBox::DisenoFrame d : frmMsgBox::Catalogo()) {
        if (d.numero != frame) continue;
        if (hayAnterior) return d;
        d.codigo = frame == kFrameBaseDanada ? 4353 : 4354;
        d.texto = frame == kFrameBaseDanada
                      ? QStringLiteral(
                            "La Base de Datos está dañada: no se compactó ni se hizo la copia de seguridad "
                            "(Backup.dat). Avise al servicio técnico.")
                      : QStringLiteral(
                            "No se pudo guardar la copia de seguridad (Backup.dat) y la Base de Datos "
                            "quedó como estaba. Avise al servicio técnico.");
        return d;
      }
      break;
    default:
      break;
  }
  return del(kFrameRespaldoNoRealizado, QStringLiteral("MsgRespaldoNoRealizado"), 2961,
             QStringLiteral("No se pudo hacer la copia de seguridad (Backup.dat): se conserva la anterior. Vuelva a "
                            "salir; si vuelve a pasar, avise al servicio técnico."),
             4351,
             QStringLiteral("No se pudo hacer la copia de seguridad (Backup.dat). Vuelva a salir; si vuelve a pasar, "
                            "avise al servicio técnico."));
}

// Whether the last shutdown found a backup from before: its frames say so.
bool& HabiaRespaldo() {
  static bool habia = true;
  return habia;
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
    const frmMsgBox::DisenoFrame& d = DisenoComprobando();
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
  HabiaRespaldo() = c.habiaRespaldo;
  for (int f : {kFrameSinLugarRespaldo, kFrameRespaldoNoRealizado, kFrameBaseIncompletaAlSalir, kFrameCopiaFallida,
                kFrameBaseDanada, kFrameRespaldoNoHecho})
    frmMsgBox::RegistrarFrame(Diseno(f, c.habiaRespaldo));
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
      return kFrameBaseDanada;
    case ResultadoCompactar::Incompleta:
      return kFrameBaseIncompletaAlSalir;
    case ResultadoCompactar::SinRespaldo:
      return kFrameRespaldoFallido;
    case ResultadoCompactar::SinCopia:
      return kFrameRespaldoNoHecho;
    case ResultadoCompactar::CopiaFallida:
      return kFrameCopiaFallida;
    case ResultadoCompactar::Hecha:
      break;
  }
  return 43;
}

void MostrarAvisoRespaldo(int frame, const QString& detalle) {
  if (frame == kFrameSinLugarRespaldo)
    frmMsgBox::MostrarConDetalle(Diseno(frame, HabiaRespaldo()), detalle);
  else
    frmMsgBox::MostrarFrame(frame, frmMsgBox::Botones::Uno);
}

}  // namespace Compactacion
