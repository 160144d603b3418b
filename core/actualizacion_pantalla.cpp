#include "core/actualizacion_pantalla.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <memory>

#include "core/actualizacion.h"
#include "core/clave_pantalla.h"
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
#include "platform/ventanas.h"

namespace Actualizacion {

namespace {

// Outside the resets on purpose: the closing hook is set once by the shutdown
// window and the wait only by the update's own tests.
std::function<void()> gCerrar;
int gEsperaMs = 120000;
int gDescargas = 0;

QNetworkAccessManager& Red() {
  static QNetworkAccessManager* red = new QNetworkAccessManager;  // lives as long as the program
  return *red;
}

void MostrarFallo(const QString& motivo) {
  frmMsgBox::MostrarConDetalle(
      {kFrameActualizacionFallida, QStringLiteral("MsgActualizacionFallida"), 2701,
       QStringLiteral("No se pudo instalar la actualización: %1 El programa sigue funcionando."),
       frmMsgBox::Botones::Uno},
      motivo);
}

// One GET in the background; `hecho` gets the answer's bytes, or the reason
// it failed.
void Descargar(const QString& direccion, std::function<void(const QByteArray& datos, const QString& error)> hecho) {
  QNetworkRequest pedido{QUrl(direccion)};
  pedido.setTransferTimeout(gEsperaMs);
  // The announcement carries the sum the archive is trusted by: a redirect
  // is followed only within the server itself (the same scheme, host and
  // port), never to another host or down to http.
  pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
  QNetworkReply* r = Red().get(pedido);
  ++gDescargas;
  QObject::connect(r, &QNetworkReply::finished, r, [r, hecho = std::move(hecho)] {
    --gDescargas;
    r->deleteLater();
    const QByteArray datos = r->readAll();
    const int estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The server's own answer says more than the transfer's error.
    QString error;
    if (estado != 0 && estado != 200)
      error = QStringLiteral("HTTP %1").arg(estado);
    else if (r->error() != QNetworkReply::NoError)
      error = r->errorString();
    plataforma::Protegido("Actualizacion / Descargar", [&] { hecho(datos, error); });
  });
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
void Instalado(const QByteArray& datos, const Anuncio& a, const QString& archivo) {
  const QString carpeta = QFileInfo(archivo).absolutePath();
  ++gDescargas;
  frmAguarde& aguarde = plataforma::Ventana<frmAguarde>();
  aguarde.IniciarFase(100);
  PilaVentanas::MostrarForm(aguarde);
  auto avance = std::make_shared<std::atomic<int>>(0);
  auto* reloj = new QTimer(&Red());
  QObject::connect(reloj, &QTimer::timeout, reloj, [avance, mostrado = 0]() mutable {
    frmAguarde& a = plataforma::Ventana<frmAguarde>();
    for (; mostrado < avance->load(); ++mostrado) a.Avanzar();
  });
  reloj->start(100);
  Clave::Aparte<Instalacion>(
      "Actualizacion::UpdateQZ", &Red(),
      [datos, a, carpeta, avance] {
        Instalacion r;
        try {
          r.instalado = Instalar(datos, a, carpeta, [avance](int p) { avance->store(p); });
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
        if (!r.instalado) return;  // no archive: abandoned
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
void FijarEsperaDescarga(int ms) { gEsperaMs = ms; }
bool Descargando() { return gDescargas > 0; }

void ComprobarAnuncio() {
  const QString servidor = Servidor();
  if (servidor.isEmpty()) return;
  Descargar(DireccionAnuncio(servidor), [](const QByteArray& datos, const QString& error) {
    if (!error.isEmpty()) return;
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
  Descargar(direccion, [a = *a, archivo](const QByteArray& datos, const QString& error) {
    if (!error.isEmpty()) return MostrarFallo(TextoIdioma(2712, "no se pudo descargar el archivo (%1).").arg(error));
    Instalado(datos, a, archivo);
  });
}

}  // namespace Actualizacion
