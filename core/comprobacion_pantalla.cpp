#include "core/comprobacion_pantalla.h"

#include <QDate>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "core/bitacora_pantalla.h"
#include "core/compactacion.h"
#include "core/comprobacion.h"
#include "core/frmmsgbox.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "platform/bd.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/rutas.h"
#include "platform/trabajoaparte.h"

namespace Comprobacion {

namespace {

// Text short enough for the catalogue's frame; the reason goes to the
// error log. The shutdown will make no backup of the file: the one from
// before is kept, where there is one.
frmMsgBox::DisenoFrame DisenoFallida(bool hayRespaldo) {
  if (hayRespaldo)
    return {kFrameComprobacionFallida, QStringLiteral("MsgComprobacionFallida"), 2972,
            QStringLiteral("La comprobación semanal encontró un problema en la Base de Datos. Puede seguir "
                           "trabajando; al salir se conservará la copia de seguridad anterior. Avise al servicio "
                           "técnico."),
            frmMsgBox::Botones::Uno};
  return {kFrameComprobacionFallida, QStringLiteral("MsgComprobacionFallida"), 4357,
          QStringLiteral("La comprobación semanal encontró un problema en la Base de Datos. Puede seguir trabajando; "
                         "al salir no se hará la copia de seguridad. Avise al servicio técnico."),
          frmMsgBox::Botones::Uno};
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

std::function<void(bd::respaldo::Seguimiento&, const QString&)>& AlPasarDePrueba() {
  static std::function<void(bd::respaldo::Seguimiento&, const QString&)> f;
  return f;
}

// Through the program's connection: the day of the last whole check that
// passed (the day it began), and what a stopped one had passed forgotten.
void Registrar(const QDate* desde) {
  bd::Uso uso(FuncSql::BdGrales);
  bd::Transaccion t;
  if (desde) FuncSql::BdGrales.Execute(QString::fromLatin1(kSqlRegistrar), {desde->toString(Qt::ISODate)});
  FuncSql::BdGrales.Execute(QString::fromLatin1(kSqlOlvidarAvance));
  t.Confirmar();
}

// What the check found (empty: nothing) and the day it began.
struct Resultado {
  QString problema;
  QDate desde;
};

void Terminada(const std::shared_ptr<Fondo>& f, const Resultado& r) {
  if (FondoActual() == f) FondoActual().reset();
  if (f->seguimiento.cancelar) return;
  if (r.problema.isEmpty()) {
    Registrar(&r.desde);
    Bitacora::AgregarLog(TextoIdioma(2969, "Comprobación semanal de la Base de Datos: sin problemas."));
    return;
  }
  plataforma::RegistrarError("ComprobacionSemanal", r.problema.toUtf8().constData());
  ExigirComprobacionCompleta(true);
  // The shutdown checks the whole file again.
  Registrar(nullptr);
  Bitacora::AgregarLog(TextoIdioma(2970, "Comprobación semanal de la Base de Datos: encontró un problema."));
  frmMsgBox::RegistrarFrame(DisenoFallida(Compactacion::HayRespaldo(rutas::Nativa(CarpetaApp))));
  frmMsgBox::MostrarFrame(kFrameComprobacionFallida, frmMsgBox::Botones::Uno);
}

QString Ultima() {
  bd::Uso uso(FuncSql::BdGrales);
  return FuncSql::BdGrales.Escalar(QStringLiteral("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacion'")).Texto();
}

void Empezar() {
  if (CierreEnCurso == 1 || FondoActual()) return;
  const QDate hoy = QDate::currentDate();
  if (!ComprobacionCompletaDebida(Ultima(), hoy)) return;
  const QString ruta = rutas::Nativa(CarpetaDatos + QStringLiteral("\\data.mdb"));
  auto f = std::make_shared<Fondo>();
  // Two threads: the desk keeps the rest of the machine.
  f->seguimiento.hilos = 2;
  f->seguimiento.alPasar = AlPasarDePrueba();
  FondoActual() = f;
  Bitacora::AgregarLog(
      TextoIdioma(2968, "Comprobación semanal de la Base de Datos: en curso; puede seguir trabajando."));
  plataforma::EjecutarAparte<Resultado>(
      plataforma::Duracion::Larga, "Comprobacion::ComprobacionSemanal", &Contexto(),
      [ruta, f, hoy] {
        struct Fin {
          Fondo& f;
          ~Fin() { f.terminada = true; }
        } fin{*f};
        Resultado r;
        r.problema = ComprobarDeFondo(ruta, &f->seguimiento, &r.desde, hoy);
        return r;
      },
      [f](Resultado r) { Terminada(f, r); },
      [f] {
        if (FondoActual() == f) FondoActual().reset();
      });
}

}  // namespace

void ProgramarComprobacionSemanal(int demoraMs) {
  if (demoraMs == kDemoraSegunEstado) {
    demoraMs = kDemoraComprobacionMs;
    plataforma::Protegido("Comprobacion::ProgramarComprobacionSemanal", [&] {
      bool conAvance = false;
      {
        bd::Uso uso(FuncSql::BdGrales);
        conAvance = !AvanceDeTexto(
                         FuncSql::BdGrales
                             .Escalar(QStringLiteral("SELECT valorT FROM tblConfig WHERE Ref = 'comprobacionparcial'"))
                             .Texto(),
                         QDate::currentDate())
                         .Vacio();
      }
      demoraMs = DemoraComprobacion(Ultima(), conAvance, QDate::currentDate());
    });
  }
  const int turno = ++Turno();
  QTimer::singleShot(demoraMs, &Contexto(), [turno] {
    if (turno == Turno()) plataforma::Protegido("Comprobacion::ComprobacionSemanal", [] { Empezar(); });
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

void FijarAlPasarDePrueba(std::function<void(bd::respaldo::Seguimiento&, const QString&)> f) {
  AlPasarDePrueba() = std::move(f);
}

}  // namespace Comprobacion
