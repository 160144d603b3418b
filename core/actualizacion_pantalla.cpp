#include "core/actualizacion_pantalla.h"

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <memory>

#include "core/actualizacion.h"
#include "core/descarga.h"
#include "core/frmaguarde.h"
#include "core/frmcerrando.h"
#include "core/frmmsgbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/modunzip.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/rutas.h"
#include "platform/trabajoaparte.h"
#include "platform/ventanas.h"

namespace Actualizacion {

namespace {

// Outside the resets on purpose: the closing hook is set once by the shutdown
// window and the wait, the limit, the clock and the look only by the update's
// own tests.
std::function<void()> gCerrar;
int gEsperaMs = kSilencioDescargaMs;
qint64 gLimite = ModUnZip::kMaximoBytes;
std::function<qint64()> gReloj;
std::function<void(qint64)> gLlegada;
int gDescargas = 0;
// The bytes a download must bring within each wait for it to count as going
// on.
constexpr qint64 kAvanceMinimo = 4096;
// The announcement is a few lines of text.
constexpr qint64 kLargoAnuncio = 64 << 10;

// What the update's downloads and its unpacking hang from.
QObject& Raiz() {
  static QObject* raiz = new QObject;  // lives as long as the program
  return *raiz;
}

void MostrarFallo(const QString& motivo) {
  frmMsgBox::MostrarConDetalle(
      {kFrameActualizacionFallida, QStringLiteral("MsgActualizacionFallida"), 2701,
       QStringLiteral("No se pudo instalar la actualización: %1 El programa sigue funcionando."),
       frmMsgBox::Botones::Uno},
      motivo);
}

QString Grande() {
  return TextoIdioma(2964, "el archivo de la actualización es más grande de lo que puede ser una actualización.");
}

qint64 AhoraMs() {
  if (gReloj) return gReloj();
  static const QElapsedTimer desdeElInicio = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return desdeElInicio.elapsed();
}

// Whether a download that started at `inicio` and has brought `recibidos` of
// `total` bytes (0: not announced) cannot end within kPlazoDescargaMs: its
// time is up, or past the first wait the rest would come too late at the
// average rate so far.
bool DemasiadoLenta(qint64 inicio, qint64 recibidos, qint64 total) {
  const qint64 pasado = AhoraMs() - inicio;
  if (pasado >= kPlazoDescargaMs) return true;
  if (total <= 0 || pasado < kSilencioDescargaMs || recibidos >= total) return false;
  // At recibidos / pasado bytes a millisecond the whole comes at
  // pasado * total / recibidos (no overflow: ten minutes times the limit).
  return recibidos <= 0 || pasado * total > kPlazoDescargaMs * recibidos;
}

// What each download fetches, as its messages name it.
QString ElAnuncio() { return TextoIdioma(4338, "el aviso de una versión nueva"); }
QString ElArchivo() { return TextoIdioma(4339, "el archivo de la actualización"); }

// A proxy asked for credentials: the program never gives any.
QString PideContrasena(const QString& proxy, const QString& que, const QString& detalle) {
  return TextoIdioma(4325,
                     "%1 pidió una contraseña al pedir %2 (%3), y el programa no la da: use un proxy sin "
                     "contraseña, o ponga el servidor en no_proxy.")
      .arg(proxy, que, detalle);
}

// Why a download did not bring `que`, in the desk's words, from how it ended
// (`final`, on the connection `pedido` ended with): whose the failure was and
// what it was.
QString Fallo(const QString& que, const Descarga::Final& final, const Descarga::Pedido& pedido) {
  using Tipo = Descarga::Final::Tipo;
  const bool delProxy = final.de == Descarga::De::Proxy;
  const QString proxy = Descarga::NombreDelProxy(pedido.CaminoActual());
  switch (final.tipo) {
    case Tipo::Entera:
      return {};
    case Tipo::Abortada:
      return final.texto;
    case Tipo::SinCamino:
      return TextoIdioma(4332, "no se pudo pedir %1 porque %2.").arg(que, final.texto);
    case Tipo::NoEncontrado:
      if (delProxy) return TextoIdioma(4331, "no se encontró %1 al pedir %2.").arg(proxy, que);
      return TextoIdioma(4330, "no se encontró el servidor %1 al pedir %2.").arg(pedido.Direccion().host(), que);
    case Tipo::Contrasena:
      // Only a SOCKS proxy asks this way; the socket's words for it are the
      // toolkit's, in English.
      return PideContrasena(proxy, que, QStringLiteral("SOCKS5"));
    case Tipo::Conexion:
      break;
  }
  if (delProxy) return TextoIdioma(4329, "no se pudo usar %1 al pedir %2 (%3).").arg(proxy, que, final.texto);
  return TextoIdioma(4328, "no se pudo descargar %1 (%2).").arg(que, final.texto);
}

// One GET in the background (Descarga::Pedido) of `que` (its name in the
// messages). Its answer goes into `archivo` (owner-only from the first byte)
// when one is given, or into memory otherwise, never past `limite` bytes,
// announced or received (past it the failure is `grande`); any answer but the
// file itself (a redirect within the server is followed) ends as soon as its
// status is known, its body unread: an error page or an authentication
// challenge is not the file, and the server may send it without end. A
// server that brings less than kAvanceMinimo bytes in gEsperaMs since it last
// did (nothing at all, or a trickle), or so slowly that it cannot end within
// kPlazoDescargaMs, is dropped; so is a proxy that does not answer within
// gEsperaMs. At most kEsperaEnMemoria bytes wait to be read: the connection
// stops taking what the server sends until the program has read them. Each
// failure says whose it was, the proxy's or the server's.
// `hecho` gets the bytes kept in memory, or the reason it failed (empty when
// it did not); `cancelar`, when given, is set to the way to stop it.
void Descargar(const QString& direccion, const QString& que, qint64 limite, const QString& grande,
               const QString& archivo, std::function<void(const QByteArray& datos, const QString& error)> hecho,
               std::function<void()>* cancelar = nullptr,
               std::function<void(qint64 recibidos, qint64 total)> avance = {}) {
  struct Estado {
    QByteArray datos;
    std::unique_ptr<QFile> archivo;
    qint64 recibidos = 0, total = 0;
    qint64 inicio = AhoraMs();
    // The last progress: when, and the bytes received by then.
    qint64 avanceMs = inicio, alAvance = 0;
    QString motivo;  // why the program itself stopped it
    QPointer<Descarga::Pedido> pedido;
  };
  auto e = std::make_shared<Estado>();
  if (!archivo.isEmpty()) {
    e->archivo = std::make_unique<QFile>(archivo);
    if (!e->archivo->open(QIODevice::WriteOnly | QIODevice::Truncate,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !e->archivo->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
      e->archivo->remove();
      hecho({}, TextoIdioma(2710, "no se pudo escribir en la carpeta del programa."));
      return;
    }
  }
  const auto detener = [e](const QString& motivo) {
    if (e->motivo.isEmpty()) e->motivo = motivo;
    if (e->pedido) e->pedido->Abortar(motivo);
  };
  // Whether the rules of time end it: the wait since the last progress (a
  // proxy that has not answered yet is the one silent), then the time it
  // would need at its pace.
  const auto vencida = [e, detener, que] {
    if (AhoraMs() - e->avanceMs >= gEsperaMs) {
      if (e->pedido && e->pedido->Esperando() == Descarga::De::Proxy)
        detener(TextoIdioma(4322, "%1 no respondió al pedir %2 (la descarga no avanzaba).")
                    .arg(Descarga::NombreDelProxy(e->pedido->CaminoActual()), que));
      else
        detener(TextoIdioma(4321, "el servidor dejó de enviar %1 (la descarga no avanzaba).").arg(que));
    } else if (DemasiadoLenta(e->inicio, e->recibidos, e->total)) {
      detener(TextoIdioma(4323, "el servidor enviaba %1 tan despacio que no iba a terminar en 10 minutos.").arg(que));
    } else {
      return false;
    }
    return true;
  };
  Descarga::Pedido::Oyentes oyentes;
  oyentes.llegada = [](qint64 enEspera) {
    if (gLlegada) gLlegada(enEspera);
  };
  oyentes.encabezada = [e, que, limite, grande, detener](const Descarga::Respuesta& r, Descarga::De de) {
    const int estado = r.Estado();
    const QString http = QStringLiteral("HTTP %1").arg(estado);
    if (de == Descarga::De::Proxy) {
      // A 401 to the tunnel asks for credentials too.
      const QString proxy = Descarga::NombreDelProxy(e->pedido->CaminoActual());
      if (estado == 407 || estado == 401) return detener(PideContrasena(proxy, que, http));
      return detener(TextoIdioma(4326, "%1 respondió con un error al pedir %2 (%3).").arg(proxy, que, http));
    }
    // A redirect that is not followed (to another server) brings no file.
    if (estado >= 300 && estado < 400)
      return detener(
          TextoIdioma(4327, "el servidor no envió %1 sino una redirección que no se sigue (%2).").arg(que, http));
    if (estado != 200) return detener(TextoIdioma(4324, "el servidor se negó a enviar %1 (%2).").arg(que, http));
    // An announced size past the limit is refused by its own rule.
    if (r.Largo() > limite) return detener(grande);
    e->total = std::max<qint64>(r.Largo(), 0);
  };
  oyentes.datos = [e, limite, grande, detener, vencida, avance](const QByteArray& parte) {
    e->recibidos += parte.size();
    if (e->recibidos > limite) return detener(grande);
    if (e->recibidos - e->alAvance >= kAvanceMinimo) {
      e->alAvance = e->recibidos;
      e->avanceMs = AhoraMs();
    }
    if (vencida()) return;
    if (e->archivo) {
      if (e->archivo->write(parte) != parte.size())
        return detener(TextoIdioma(2710, "no se pudo escribir en la carpeta del programa."));
    } else {
      e->datos += parte;
    }
    if (avance) avance(e->recibidos, e->total);
  };
  oyentes.fin = [e, que, hecho = std::move(hecho)](const Descarga::Final& final) {
    --gDescargas;
    QString error = e->motivo;
    if (error.isEmpty() && e->pedido) error = Fallo(que, final, *e->pedido);
    if (e->archivo) {
      const bool asentado = e->archivo->flush() && ::fsync(e->archivo->handle()) == 0;
      e->archivo->close();
      if (error.isEmpty() && !asentado) error = TextoIdioma(2710, "no se pudo escribir en la carpeta del programa.");
      // Nothing of a download that failed stays in the program folder.
      if (!error.isEmpty()) e->archivo->remove();
    }
    plataforma::Protegido("Actualizacion / Descargar", [&] { hecho(e->datos, error); });
  };
  auto* pedido = new Descarga::Pedido(&Raiz(), std::move(oyentes));
  e->pedido = pedido;
  ++gDescargas;
  // A look every second (or every wait, when shorter) at the clock the
  // rules read: the stall counts from the last progress, not from the start.
  auto* vistazo = new QTimer(pedido);
  QObject::connect(vistazo, &QTimer::timeout, pedido, vencida);
  vistazo->start(std::min(gEsperaMs, 1000));
  if (cancelar) *cancelar = [detener] { detener(QStringLiteral("cancelada")); };
  pedido->Iniciar(QUrl(direccion), kEsperaEnMemoria);
}

void Cerrar() {
  if (gCerrar) {
    gCerrar();
    return;
  }
  plataforma::Ventana<frmCerrando>().CerrarAP();
}

// What the unpacking off the screen's thread hands back.
struct Instalacion {
  bool instalado = false;
  QString error;  // for the desk; empty when nothing failed
};

// The archive is checked and unpacked on the thread pool while the progress
// window shows how far it got; the screen keeps drawing. Until it ends the
// update counts as under way (Descargando).
void Instalado(const Anuncio& a, const QString& archivo) {
  const QString carpeta = QFileInfo(archivo).absolutePath();
  ++gDescargas;
  frmAguarde& aguarde = plataforma::Ventana<frmAguarde>();
  aguarde.PermitirCancelar({});
  aguarde.IniciarFase(100);
  PilaVentanas::MostrarForm(aguarde);
  auto avance = std::make_shared<std::atomic<int>>(0);
  auto* reloj = new QTimer(&Raiz());
  QObject::connect(reloj, &QTimer::timeout, reloj, [avance, mostrado = 0]() mutable {
    frmAguarde& a = plataforma::Ventana<frmAguarde>();
    for (; mostrado < avance->load(); ++mostrado) a.Avanzar();
  });
  reloj->start(100);
  plataforma::EjecutarAparte<Instalacion>(
      plataforma::Duracion::Larga, "Actualizacion::UpdateQZ", &Raiz(),
      [archivo, a, avance] {
        Instalacion r;
        try {
          r.instalado = InstalarArchivo(archivo, a, [avance](int p) { avance->store(p); });
        } catch (const std::exception& e) {
          r.error = QString::fromUtf8(e.what());
        }
        return r;
      },
      [a, carpeta, reloj](Instalacion r) {
        reloj->deleteLater();
        --gDescargas;
        PilaVentanas::CerrarForm(plataforma::Ventana<frmAguarde>());
        if (!r.error.isEmpty()) {
          plataforma::RegistrarError("Actualizacion::UpdateQZ", r.error.toUtf8().constData());
          return MostrarFallo(r.error);
        }
        if (!r.instalado)
          return MostrarFallo(
              TextoIdioma(4307,
                          "el servidor no tiene ninguna actualización (su respuesta no es un archivo de "
                          "actualización)."));
        MarcarInstalada(a);
        plataforma::EjecutarEventosPendientes();
        // The files are in place whether or not the updater starts.
        const QString actualizador = QDir(carpeta).filePath(QString::fromLatin1(kActualizador));
        if (!QProcess::startDetached(actualizador, {}, carpeta))
          plataforma::RegistrarError("Actualizacion::UpdateQZ",
                                     ("no se pudo iniciar " + actualizador).toUtf8().constData());
        Cerrar();
      },
      [reloj] {
        reloj->deleteLater();
        --gDescargas;
        PilaVentanas::CerrarForm(plataforma::Ventana<frmAguarde>());
      });
}

}  // namespace

void FijarCierre(std::function<void()> cerrar) { gCerrar = std::move(cerrar); }
void FijarEsperaDescarga(int ms) { gEsperaMs = ms > 0 ? ms : kSilencioDescargaMs; }
void FijarLimiteDescarga(qint64 bytes) { gLimite = bytes > 0 ? bytes : ModUnZip::kMaximoBytes; }
void FijarRelojDescarga(std::function<qint64()> ms) { gReloj = std::move(ms); }
void FijarLlegadaDePrueba(std::function<void(qint64)> llegada) { gLlegada = std::move(llegada); }
bool Descargando() { return gDescargas > 0; }

void ComprobarAnuncio() {
  const QString servidor = Servidor();
  if (servidor.isEmpty()) return;
  Descargar(DireccionAnuncio(servidor), ElAnuncio(), kLargoAnuncio,
            TextoIdioma(4342, "el aviso de una versión nueva es más largo de lo que puede ser un aviso."), {},
            [](const QByteArray& datos, const QString& error) {
              // The desk is not troubled at every login: the log says why.
              if (!error.isEmpty())
                return plataforma::RegistrarError("Actualizacion::ComprobarAnuncio", error.toUtf8().constData());
              if (const std::optional<Anuncio> a = LeerAnuncio(datos)) Anunciar(*a);
            });
}

void UpdateNow() {
  if (Descargando()) return;
  const QString servidor = Servidor();
  if (servidor.isEmpty()) return MostrarFallo(TextoIdioma(2713, "no hay un servidor de actualizaciones configurado."));
  if (!AnuncioGuardado()) return MostrarFallo(TextoIdioma(2714, "no hay ninguna actualización anunciada."));
  UpdateQZ(DireccionArchivo(servidor, AnuncioGuardado()->archivo),
           QDir(rutas::Nativa(CarpetaApp)).filePath(QString::fromLatin1(kArchivoDescarga)));
}

void UpdateQZ(const QString& direccion, const QString& archivo) {
  const std::optional<Anuncio> a = AnuncioGuardado();
  if (!a) return MostrarFallo(TextoIdioma(2714, "no hay ninguna actualización anunciada."));
  // The progress window is up for the whole download, and the desk may stop
  // it there at any time.
  auto cancelar = std::make_shared<std::function<void()>>();
  auto cancelada = std::make_shared<bool>(false);
  frmAguarde& aguarde = plataforma::Ventana<frmAguarde>();
  aguarde.IniciarFase(100);
  aguarde.PermitirCancelar([cancelar, cancelada] {
    *cancelada = true;
    if (*cancelar) (*cancelar)();
  });
  PilaVentanas::MostrarForm(aguarde);
  Descargar(
      direccion, ElArchivo(), gLimite, Grande(), archivo,
      [a = *a, archivo, cancelada](const QByteArray&, const QString& error) {
        frmAguarde& ag = plataforma::Ventana<frmAguarde>();
        ag.PermitirCancelar({});
        if (*cancelada || !error.isEmpty()) PilaVentanas::CerrarForm(ag);
        if (*cancelada) return;
        if (!error.isEmpty()) {
          plataforma::RegistrarError("Actualizacion::UpdateQZ", error.toUtf8().constData());
          return MostrarFallo(error);
        }
        Instalado(a, archivo);
      },
      cancelar.get(),
      [](qint64 recibidos, qint64 total) {
        if (total <= 0) return;
        frmAguarde& ag = plataforma::Ventana<frmAguarde>();
        ag.SetAnchoBarra(ag.AnchoPista() * double(std::min(recibidos, total)) / double(total));
      });
}

}  // namespace Actualizacion
