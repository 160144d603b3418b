#include "core/frmcerrando.h"

#include <QPointer>
#include <QTime>
#include <cmath>
#include <vector>

#include "core/bitacora_pantalla.h"
#include "core/compactacion_pantalla.h"
#include "core/comprobacion_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/funccombo.h"
#include "core/funccontrols_idioma.h"
#include "core/funcserver.h"
#include "core/globales.h"
#include "core/modinterface.h"
#include "core/mudanza.h"
#include "core/pilaforms.h"
#include "platform/bd.h"
#include "platform/controles.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/msgbox.h"
#include "platform/rutas.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace {

constexpr double kAnchoCaja = 9015;  // twips
constexpr double kAltoCaja = 495;
constexpr double kAltoBarra = 435;
constexpr double kRecorrido = 8950;  // what the bar grows over all the windows

// Outside the resets on purpose: the main window sets both as it preloads
// this window, which stays loaded.
std::function<void()>& RestaurarLocale() {
  static std::function<void()> f;
  return f;
}
std::function<void()>& DetenerReloj() {
  static std::function<void()> f;
  return f;
}

// One step of the shutdown whose failure must not stop the rest.
template <class F>
void SinDetenerse(const char* donde, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    plataforma::RegistrarError(donde, e.what());
  }
}

}  // namespace

frmCerrando::frmCerrando() : Forma(QStringLiteral("frmCerrando")) {
  SetCaption(QStringLiteral("7"));
  FijarOcupaPantalla(true);
  FijarSeAnuncia(false);
  plataforma::FondoNegro(this);
  // A window the stack cannot freeze ends the program the orderly way.
  PilaVentanas::FijarCierre([] { plataforma::Ventana<frmCerrando>().CerrarAP(); });
}

void frmCerrando::Cargar() {
  modInterface::AplicarInterfaz(*this, nullptr);
  QLabel* texto = Label1.Agregar(0, new QLabel(QStringLiteral("Cerrando..."), this));
  texto->setProperty("Tag", QStringLiteral("!198"));
  texto->setAlignment(Qt::AlignCenter);
  plataforma::Negrita(texto, 20);
  FuncControls::TraducirEtiquetas(*this);
  QPalette blanco = texto->palette();
  blanco.setColor(QPalette::WindowText, vb::ColorVB(0xE0E0E0));
  texto->setPalette(blanco);

  const double izquierda = (Width() - kAnchoCaja) / 2;
  const double arriba = Height() / 2;
  Colocar(texto, 0, arriba - 1200, Width(), 900);

  Picture1 = new QFrame(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFrameShape(QFrame::Box);
  QPalette caja = Picture1->palette();
  caja.setColor(QPalette::Window, Qt::black);
  caja.setColor(QPalette::WindowText, vb::ColorVB(0x404040));
  Picture1->setPalette(caja);
  Picture1->setAutoFillBackground(true);
  Colocar(Picture1, izquierda, arriba, kAnchoCaja, kAltoCaja);

  Picture2 = new QFrame(Picture1);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  QPalette barra = Picture2->palette();
  barra.setColor(QPalette::Window, vb::ColorVB(0x80FF));
  Picture2->setPalette(barra);
  Picture2->setAutoFillBackground(true);
  SetAnchoBarra(15);
}

void frmCerrando::SetAnchoBarra(double twips) {
  anchoBarra_ = twips;
  Colocar(Picture2, 30, (kAltoCaja - kAltoBarra) / 2, twips, kAltoBarra);
}

const QStringList& frmCerrando::ArchivosDeTrabajo() {
  // The pickers' item files, the busy-employee work file and the product list.
  static const QStringList archivos = [] {
    using namespace FuncCombo;
    QStringList l;
    for (const QString& a :
         {kArchivoCertificados, kArchivoIdiomas, kArchivoCriterios, kArchivoNombresDia, kArchivoOrdenDia,
          kArchivoProfesionales, kArchivoProfLibres, QStringLiteral("ProfsOcup.ini"), kArchivoItems, kArchivoCategorias,
          kArchivoServiciosEmp, kArchivoHoras, kArchivoTiposServ, kArchivoFormasPago, QStringLiteral("Prod.ini"),
          kArchivoNivAcc})
      l << QStringLiteral("\\") + a;
    return l;
  }();
  return archivos;
}

void frmCerrando::FijarRestaurarLocale(std::function<void()> restaurar) { RestaurarLocale() = std::move(restaurar); }
void frmCerrando::FijarDetenerReloj(std::function<void()> detener) { DetenerReloj() = std::move(detener); }

void frmCerrando::CerrarAP() {
  if (CierreEnCurso == 1) return;
  CierreEnCurso = 1;
  // The check of the day reads the file on connections of its own: they go
  // before the program's closes, so its log folds back into data.mdb.
  SinDetenerse("CerrarAP", [] { Comprobacion::DetenerComprobacionDeFondo(); });
  // A file that exists and cannot be deleted stays; the shutdown goes on.
  for (const QString& a : ArchivosDeTrabajo()) {
    const QString ruta = CarpetaApp + a;
    if (rutas::ExisteArchivo(ruta) && !rutas::BorrarArchivo(ruta))
      plataforma::RegistrarError("CerrarAP", ("no se pudo borrar " + rutas::Nativa(ruta)).toUtf8().constData());
  }
  SinDetenerse("CerrarAP", [] {
    Bitacora::AgregarLog(Idioma.value(559) + QStringLiteral(": ") + QTime::currentTime().toString("HH:mm:ss"));
  });
  SinDetenerse("CerrarAP", [] { bd::CerrarTodas(); });
  int aviso = 43;
  QString detalle;
  SinDetenerse("CerrarAP",
               [&] { aviso = FuncControls::CompactarBD(CarpetaDatos + QStringLiteral("\\data.mdb"), &detalle); });
  if (aviso == 0) {
    // A frozen window's picture an earlier version left on disk can show
    // client data (pictures are kept in memory now).
    const QString fondo = CarpetaApp + QStringLiteral("\\fondo.bmp");
    if (rutas::ExisteArchivo(fondo)) rutas::BorrarArchivo(fondo);
    // Returns only while the move's message waits for its answer.
    TerminarDeCerrar();
    return;
  }
  plataforma::EjecutarEventosPendientes();
  // Whatever kept the backup from being made is said before the end, and
  // the answer ends the program.
  SinDetenerse("CerrarAP", [aviso, detalle] {
    frmMsgBox::Seguimiento terminar;
    terminar.antes = [] { plataforma::Ventana<frmCerrando>().TerminarDeCerrar(); };
    for (auto r : {frmMsgBox::Respuesta::Aceptar, frmMsgBox::Respuesta::Rechazar, frmMsgBox::Respuesta::Otra})
      frmMsgBox::Registrar(aviso, r, terminar);
    Compactacion::MostrarAvisoRespaldo(aviso, detalle);
  });
  plataforma::EjecutarEventosPendientes();
}

void frmCerrando::TerminarDeCerrar() {
  SinDetenerse("TerminarDeCerrar", [this] { PilaVentanas::MostrarForm(*this); });
  plataforma::EjecutarEventosPendientes();
  if (!CambioPathBD.isEmpty()) {
    bool esperando = false;
    SinDetenerse("TerminarDeCerrar", [this, &esperando] {
      QString motivo;
      const Mudanza::ResultadoMover r = Mudanza::MoverBaseDatos(CambioPathBD, &motivo);
      // A move refused or failed, or done with the new folder's own files set
      // aside: the desk reads where the data are.
      if (!motivo.isEmpty()) {
        plataforma::RegistrarError("TerminarDeCerrar", motivo.toUtf8().constData());
        esperando = DecirMudanza(motivo, r == Mudanza::ResultadoMover::Movida);
      }
    });
    if (esperando) return;
    plataforma::EjecutarEventosPendientes();
  }
  DescargarYTerminar();
}

bool frmCerrando::DecirMudanza(const QString& motivo, bool movida) {
  frmMsgBox& catalogo = plataforma::Ventana<frmMsgBox>();
  if (PilaVentanas::Pedida(catalogo)) {
    // Held under the closing screen, the catalogue cannot come above it.
    plataforma::MsgBox(motivo, movida ? plataforma::Icono::Informacion : plataforma::Icono::Exclamacion);
    // Answered: the next start does not tell it again.
    Mudanza::AvisoLeido();
    return false;
  }
  // The catalogue closes first, so the closing screen and its bar show while
  // the windows go.
  constexpr auto kCerrar = frmMsgBox::Secuencia::CerrarYActuar;
  frmMsgBox::DisenoFrame d(kFrameMudanzaDatos, QStringLiteral("MsgMudanzaDatos"), 2850, QStringLiteral("%1"),
                           frmMsgBox::Botones::Uno, {kCerrar, kCerrar, kCerrar});
  if (movida) d.Exito();
  frmMsgBox::RegistrarFrame(d);
  frmMsgBox::Seguimiento seguir;
  seguir.despues = [] {
    Mudanza::AvisoLeido();
    plataforma::Ventana<frmCerrando>().DescargarYTerminar();
  };
  for (auto r : {frmMsgBox::Respuesta::Aceptar, frmMsgBox::Respuesta::Rechazar, frmMsgBox::Respuesta::Otra})
    frmMsgBox::Registrar(kFrameMudanzaDatos, r, seguir);
  frmMsgBox::MostrarConDetalle(d, motivo);
  return true;
}

void frmCerrando::DescargarYTerminar() {
  // Counted before anything goes, the closing window included.
  std::vector<QPointer<plataforma::Forma>> cargadas;
  for (plataforma::Forma* f : plataforma::Cargadas()) cargadas.emplace_back(f);
  const double paso = cargadas.empty() ? 0 : std::nearbyint(kRecorrido / double(cargadas.size()));
  SinDetenerse("TerminarDeCerrar", [] {
    if (RestaurarLocale()) RestaurarLocale()();
  });
  SinDetenerse("TerminarDeCerrar", [] {
    if (DetenerReloj()) DetenerReloj()();
    FuncServer::DetenerEscucha();
  });
  plataforma::EjecutarEventosPendientes();
  NoDescargar = 0;
  for (auto it = cargadas.rbegin(); it != cargadas.rend(); ++it) {
    plataforma::Forma* f = *it;
    if (f && f != this) SinDetenerse("TerminarDeCerrar", [f] { f->Descargar(); });
    SetAnchoBarra(AnchoBarra() + paso);
    plataforma::EjecutarEventosPendientes();
  }
  // Whatever reopened the database meanwhile folds its log back into it.
  SinDetenerse("TerminarDeCerrar", [] { bd::CerrarTodas(); });
  plataforma::TerminarPrograma(0);
}
