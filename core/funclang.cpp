#include "core/funclang.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTime>
#include <QTimer>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "core/bitacora.h"
#include "core/bitacora_pantalla.h"
#include "core/compactacion.h"
#include "core/frmaguarde.h"
#include "core/frmprincipal.h"
#include "core/funccarga.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/inicio.h"
#include "core/modss.h"
#include "core/modunzip.h"
#include "core/mudanza.h"
#include "core/pilaforms.h"
#include "core/puestaaldia.h"
#include "core/sesion.h"
#include "platform/aplicacion.h"
#include "platform/bd.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/msgbox.h"
#include "platform/rutas.h"
#include "platform/sistema.h"
#include "platform/trabajoaparte.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace FuncLang {

namespace {
std::function<void()> gCargarIdioma;
std::function<void()> gMostrarPrincipal;

void BorrarSiExiste(const QString& ruta) {
  if (!rutas::ExisteArchivo(ruta)) return;
  std::error_code e;
  std::filesystem::remove(QFile::encodeName(ruta).toStdString(), e);
  if (e) throw plataforma::ErrorDeArchivo(QStringLiteral("no se pudo borrar el archivo \"%1\"").arg(ruta), e);
}
}  // namespace

void FijarArranque(std::function<void()> cargarIdioma, std::function<void()> mostrarPrincipal) {
  gCargarIdioma = std::move(cargarIdioma);
  gMostrarPrincipal = std::move(mostrarPrincipal);
}

namespace {

// A step of the start once the lock is held: whatever fails ends the program
// with one message.
template <class F>
void PasoDelArranque(F&& paso) {
  try {
    paso();
  } catch (const plataforma::ErrorFatal& e) {
    plataforma::TerminarPorError(e);
  } catch (const std::exception& e) {
    plataforma::RegistrarError("FuncLang::Main", e.what());
    plataforma::MsgBox(MensajeDeArranqueFallido(e));
    plataforma::TerminarPrograma(1);
  }
}

// The language texts, the recovery's lines in the event log, the main window.
void Seguir(const QStringList& avisos) {
  PasoDelArranque([&] {
    if (gCargarIdioma) {
      gCargarIdioma();
    } else {
      bd::Uso u(FuncSql::BdIdioma);
    }
    for (const QString& a : avisos) {
      try {
        Bitacora::GuardarLog(a);
      } catch (const plataforma::ErrorFatal&) {
        throw;
      } catch (const std::exception& e) {
        plataforma::RegistrarError("FuncLang::Main", (a + QStringLiteral(" (") + e.what() + ')').toUtf8().constData());
      }
    }
    // What a move left aside, when the desk may not have read where: said
    // again, until it is answered.
    if (const QString aviso = Mudanza::AvisoPendiente(); !aviso.isEmpty()) {
      plataforma::MsgBox(aviso, plataforma::Icono::Informacion);
      Mudanza::AvisoLeido();
    }
    if (gMostrarPrincipal) gMostrarPrincipal();
    plataforma::EjecutarEventosPendientes();
  });
}

// A file made by an earlier version takes what db/ adds before the program
// uses it: on years of movements that takes seconds, so the file is looked at
// first; when it needs anything the work runs once, apart, on a connection of
// its own while a window says so, and `seguir` goes on from the event loop
// once it ended. A file the start could not look at (held by another program
// past the wait, missing, damaged) or the work could not bring up to date is
// not used (an older copy's triggers left in it would count every cash
// movement twice; a full disk would refuse every save; a missing key would
// fail the searches): the start ends saying what stopped it and what to do,
// and the next start tries again. The program's own open never runs these
// steps. False when the file needs nothing: the start goes on at once.
bool PonerAlDiaAparte(std::function<void()> seguir) {
  const QString ruta = bd::conexion::Archivo();
  const PuestaAlDia::Mirada m = PuestaAlDia::Mirar(ruta);
  if (!m.abierta) {
    PasoDelArranque([&] { throw bd::conexion::ErrorDeApertura(ruta, m.motivo, m.tropiezo); });
    return true;
  }
  if (m.pendientes.isEmpty()) return false;
  frmAguarde& aguarde = plataforma::Ventana<frmAguarde>();
  aguarde.SoloMensaje(m.aviso);
  PilaVentanas::MostrarForm(aguarde);
  const auto terminar = [ruta, seguir = std::move(seguir)](const PuestaAlDia::Resultado& r) {
    // The program's connection opens while the window still says why the
    // desk waits.
    bool sigue = false;
    PasoDelArranque([&] {
      if (!r.abierta) throw bd::conexion::ErrorDeApertura(ruta, r.motivo, r.tropiezo);
      if (r.fallo) {
        // What the work found is logged here, on the screen's thread.
        plataforma::RegistrarError("ActualizarBD", r.fallo->Texto().toUtf8().constData());
        throw bd::ErrorSinBase(bd::MensajeBaseSinActualizar(ruta, r.fallo->codigo, r.fallo->archivo));
      }
      bd::conexion::Asegurar();
      sigue = true;
    });
    PilaVentanas::CerrarForm(plataforma::Ventana<frmAguarde>());
    if (sigue) seguir();
  };
  plataforma::EjecutarAparte<PuestaAlDia::Resultado>(
      plataforma::Duracion::Larga, "FuncLang::Main / PuestaAlDia", QCoreApplication::instance(),
      [ruta] { return PuestaAlDia::Actualizar(ruta); }, terminar,
      [] {
        // The work, or what followed it, threw (logged as any failure): the
        // start ends.
        PasoDelArranque([] { throw std::runtime_error("la puesta al día de la Base de Datos no terminó"); });
      });
  return true;
}

}  // namespace

void Main() {
  plataforma::Sistema& s = plataforma::Sis();
  CarpetaApp = rutas::DePrograma(s.CarpetaPrograma());
  // A running copy is the one that holds the lock beside data.mdb, so the
  // data folder is read first: reading QZ.ini changes nothing and its errors
  // are never reported. Then the second copy is refused before anything else
  // happens, as always. A data folder that does not exist holds no copy: the
  // database open ends the start with the recovery message.
  CarpetaDatos = FuncCarga::LeerCarpetaDatos();
  using Estado = plataforma::Candado::Estado;
  const auto tomarCandado = [&s] {
    const plataforma::Candado candado = s.TomarCandado(rutas::Nativa(CarpetaDatos));
    if (candado.estado == Estado::OtraCopia || candado.estado == Estado::Fallo) {
      // The second copy is refused with the error icon; a lock that could
      // not be taken is a failure of the start, said as the others are.
      if (candado.estado == Estado::OtraCopia)
        plataforma::MsgBox(QStringLiteral("Tremalo ya está en ejecución"), plataforma::Icono::Critico,
                           QStringLiteral("Tremalo"));
      else
        plataforma::MsgBox(candado.problema);
      plataforma::TerminarPrograma(1);
    }
  };
  tomarCandado();

  // With the lock held nobody else works on these files: a move of the data
  // folder or an update the last run did not live to end is finished or
  // undone before anything else reads them. The event log hears of it once
  // the database is open.
  QStringList avisos;
  const QString carpetaAntes = CarpetaDatos;
  avisos << Mudanza::TerminarMudanzaPendiente();
  if (CarpetaDatos != carpetaAntes) tomarCandado();
  avisos << ModUnZip::TerminarCambioPendiente(rutas::Nativa(CarpetaApp));
  avisos.removeAll(QString());
  // The data folder is settled: from here on every failure, the answers of
  // the works apart among them, is written where the technician looks.
  plataforma::FijarArchivoErrores(rutas::Nativa(CarpetaDatos + QStringLiteral("\\Errores.log")));
  // The backup the last "Salir" replaced is freed apart, while the desk
  // works: freeing a big file's blocks was most of a second of that wait.
  if (const QString respaldo = rutas::Nativa(CarpetaApp); Compactacion::HayRespaldoAnterior(respaldo))
    plataforma::EjecutarAparte<bool>(
        plataforma::Duracion::Larga, "FuncLang::Main / RespaldoAnterior", QCoreApplication::instance(),
        [respaldo] { return Compactacion::BorrarRespaldoAnterior(respaldo); },
        [](bool borrado) {
          // Left, it only holds disk room: the log says so, the next start tries again.
          if (!borrado)
            plataforma::RegistrarError("FuncLang::Main / RespaldoAnterior",
                                       "no se pudo borrar Backup.dat.anterior, la copia de seguridad reemplazada");
        });
  bool aparte = false;
  PasoDelArranque([&] {
    BorrarSiExiste(rutas::Nativa(CarpetaApp + QStringLiteral("\\install_flash_player.exe")));
    BorrarSiExiste(rutas::Nativa(CarpetaApp + QStringLiteral("\\Fendrix.exe")));
    plataforma::EjecutarEventosPendientes();
    modSS::CheqRequisitos();
    bd::conexion::FijarArchivo(FuncSql::RutaBD());
    // The business is the owner's alone from the first start: the data folder
    // and the program folder (pictures, item files). A folder that cannot be
    // made so is said in the error log; the program goes on.
    for (const QString& c : {CarpetaDatos, CarpetaApp})
      if (!rutas::Nativa(c).isEmpty() && !rutas::CarpetaPrivada(rutas::Nativa(c)))
        plataforma::RegistrarError(
            "FuncLang::Main",
            QStringLiteral("no se pudo dejar %1 solo para su dueño (0700)").arg(rutas::Nativa(c)).toUtf8().constData());
    PathCursorMano = CarpetaApp + QStringLiteral("\\fotos\\Sistema\\Hand.ico");
    aparte = PonerAlDiaAparte([avisos] { Seguir(avisos); });
  });
  if (!aparte) Seguir(avisos);
}

void IniciarSistema() {
  frmPrincipal& f = plataforma::Ventana<frmPrincipal>();
  const auto hora = [] { return vb::FormatHora(QTime::currentTime(), QStringLiteral("hh:mm:ss")); };
  f.MostrarProgreso(0);
  plataforma::EjecutarEventosPendientes();
  ForzarLocale();
  if (!LeerImpuesto())
    Bitacora::AgregarLog(hora() + QStringLiteral(": No se encontró la tasa de impuesto en la configuración; "
                                                 "los precios se toman sin impuesto."));
  FuncSql::CargarConfigInicial();
  f.PrecargarMensajes();
  f.MostrarProgreso(1);
  plataforma::EjecutarEventosPendientes();
  f.PrecargarCierre();
  // The caller-ID window looks for its modem off the screen's thread, opening
  // the serial ports, each with its lock file synced to the disk, and opens
  // the one a modem answered on for itself: it starts once the login panel is
  // on the screen, so none of it competes with drawing it.
  QTimer::singleShot(kDemoraLlamadasMs, &f, [p = QPointer<frmPrincipal>(&f)] {
    plataforma::Protegido("FuncLang::IniciarSistema / PrecargarLlamadas", [&] {
      if (p) p->PrecargarLlamadas();
    });
  });
  f.MostrarProgreso(2);
  plataforma::EjecutarEventosPendientes();
  NoDescargar = 1;
  // The subsystems' part: the agenda frame, the master counts and the grid
  // layout (installed by the program).
  const std::optional<QString> error =
      frmPrincipal::Servicio().iniciarSubsistemas ? frmPrincipal::Servicio().iniciarSubsistemas() : std::nullopt;
  if (error) {
    const QString& motivo = *error;
    Bitacora::AgregarLog(hora() + QStringLiteral(": No se pudo armar la grilla de turnos: ") + motivo);
    f.MostrarAviso(QStringLiteral("No se pudo armar la grilla de turnos: ") + motivo +
                       QStringLiteral(". Revise el horario de la agenda en Configuración."),
                   0);
    return;
  }
  f.MostrarProgreso(-1);
}

}  // namespace FuncLang
