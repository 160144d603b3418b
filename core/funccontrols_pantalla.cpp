#include "core/funccontrols_pantalla.h"

#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "core/clave_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/funccontrols.h"
#include "core/funcgrales_pantalla.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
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
  static const frmMsgBox::DisenoFrame comprobacion(
      kFrameComprobacionFallida, QStringLiteral("MsgComprobacionFallida"), 2972,
      QStringLiteral("La comprobación semanal encontró un problema en la Base de Datos. Puede seguir trabajando; al "
                     "salir se conservará la copia de seguridad anterior. Avise al servicio técnico."),
      frmMsgBox::Botones::Uno);
  static const frmMsgBox::DisenoFrame comprobando(
      kFrameComprobandoAlSalir, QStringLiteral("MsgComprobandoAlSalir"), 2971,
      QStringLiteral("Comprobación completa de la Base de Datos y copia de seguridad: %1"),
      frmMsgBox::Botones::Ninguno);
  switch (frame) {
    case kFrameSinLugarRespaldo:
      return sinLugar;
    case kFrameComprobacionFallida:
      return comprobacion;
    case kFrameComprobandoAlSalir:
      return comprobando;
    default:
      return fallido;
  }
}

// The check of the day: its state is shared with the thread that runs it.
struct Fondo {
  bd::respaldo::Seguimiento seguimiento;
  std::atomic<bool> terminada{false};
};
std::shared_ptr<Fondo>& FondoActual() {
  static std::shared_ptr<Fondo> f;
  return f;
}
// Each schedule has its number: one stopped (or replaced) never starts.
int& Turno() {
  static int t = 0;
  return t;
}
QObject& Contexto() {
  static QObject* o = new QObject;  // lives as long as the program
  return *o;
}

void Terminada(const std::shared_ptr<Fondo>& f, const QString& problema) {
  if (FondoActual() == f) FondoActual().reset();
  if (f->seguimiento.cancelar) return;
  if (problema.isEmpty()) {
    // Through the program's connection: the day of the last whole check
    // that passed.
    {
      bd::Uso uso(FuncSql::BdGrales);
      FuncSql::BdGrales.Execute(
          QStringLiteral("INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('comprobacion', 0, ?) "
                         "ON CONFLICT (Ref) DO UPDATE SET valorT = excluded.valorT"),
          {QDate::currentDate().toString(Qt::ISODate)});
    }
    FuncGrales::AgregarLog(TextoIdioma(2969, "Comprobación semanal de la Base de Datos: sin problemas."));
    return;
  }
  plataforma::RegistrarError("ComprobacionSemanal", problema.toUtf8().constData());
  ExigirComprobacionCompleta(true);
  FuncGrales::AgregarLog(TextoIdioma(2970, "Comprobación semanal de la Base de Datos: encontró un problema."));
  frmMsgBox::RegistrarFrame(Diseno(kFrameComprobacionFallida));
  frmMsgBox::MostrarFrame(kFrameComprobacionFallida, frmMsgBox::Botones::Uno);
}

void Empezar() {
  if (CierreEnCurso == 1 || FondoActual()) return;
  QString ultima;
  {
    bd::Uso uso(FuncSql::BdGrales);
    ultima =
        FuncSql::BdGrales.Escalar(QStringLiteral("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'")).Texto();
  }
  if (!ComprobacionCompletaDebida(ultima, QDate::currentDate())) return;
  const QString ruta = rutas::Nativa(CarpetaDatos + QStringLiteral("\\data.mdb"));
  auto f = std::make_shared<Fondo>();
  // Two threads: the desk keeps the rest of the machine.
  f->seguimiento.hilos = 2;
  FondoActual() = f;
  FuncGrales::AgregarLog(
      TextoIdioma(2968, "Comprobación semanal de la Base de Datos: en curso; puede seguir trabajando."));
  Clave::Aparte<QString>(
      "FuncControls::ComprobacionSemanal", &Contexto(),
      [ruta, f] {
        struct Fin {
          Fondo& f;
          ~Fin() { f.terminada = true; }
        } fin{*f};
        return ComprobarDeFondo(ruta, &f->seguimiento);
      },
      [f](QString problema) { Terminada(f, problema); },
      [f] {
        if (FondoActual() == f) FondoActual().reset();
      });
}

// Bytes as the desk reads them: whole megabytes, rounded up.
QString Megas(qint64 bytes) { return QStringLiteral("%1 MB").arg((std::max<qint64>(bytes, 1) + (1 << 20) - 1) >> 20); }

}  // namespace

int CompactarBD(const QString& ruta, QString* detalle) {
  const QString nativa = rutas::Nativa(ruta);
  const QDateTime ahora = QDateTime::currentDateTime();
  Compactacion c;
  if (!ComprobacionCompletaEnCierre(nativa, ahora.date())) {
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
  FuncGrales::CerrarForm(plataforma::Ventana<frmMsgBox>());
  plataforma::EjecutarEventosPendientes();
  if (c.resultado == ResultadoCompactar::Hecha) return 0;
  plataforma::RegistrarError("CompactarBD", c.motivo.toUtf8().constData());
  // The answer to each frame finishes the shutdown: their designs must be
  // known before the shutdown registers it.
  for (int f : {kFrameSinLugarRespaldo, kFrameRespaldoNoRealizado}) frmMsgBox::RegistrarFrame(Diseno(f));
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
      return kFrameRespaldoNoRealizado;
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
  if (frame == kFrameSinLugarRespaldo)
    frmMsgBox::MostrarConDetalle(Diseno(frame), detalle);
  else
    frmMsgBox::MostrarFrame(frame, frmMsgBox::Botones::Uno);
}

void ProgramarComprobacionSemanal(int demoraMs) {
  const int turno = ++Turno();
  QTimer::singleShot(demoraMs, &Contexto(), [turno] {
    if (turno == Turno()) plataforma::Protegido("FuncControls::ComprobacionSemanal", [] { Empezar(); });
  });
}

void DetenerComprobacionDeFondo() {
  ++Turno();
  const std::shared_ptr<Fondo> f = FondoActual();
  if (!f) return;
  f->seguimiento.cancelar = true;
  // Each statement stops within a thousand steps of the engine: moments.
  for (int i = 0; i < 500 && !f->terminada; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  FondoActual().reset();
}

bool ComprobacionDeFondoEnCurso() { return FondoActual() != nullptr; }

}  // namespace FuncControls
