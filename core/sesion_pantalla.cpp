#include "core/sesion_pantalla.h"

#include <QCoreApplication>
#include <QTime>
#include <QTimer>

#include "core/bitacora_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/sesion.h"
#include "platform/aplicacion.h"
#include "platform/pelicula.h"
#include "platform/trabajoaparte.h"
#include "platform/vb.h"

namespace FuncSql {

namespace {

constexpr int kTextoApertura = 284;

bool& Comprobando() {
  static bool b = false;
  return b;
}

// The opening written to the event log: a disk sync, so it waits for the
// turn after the answer, once the menu has been drawn.
void RegistrarApertura(const QTime& hora) {
  plataforma::Protegido("FuncSql::IniciarSesion / AgregarLog", [&] {
    Bitacora::AgregarLog(QString());
    Bitacora::AgregarLog(Idioma.value(kTextoApertura) + QStringLiteral(": ") +
                         vb::FormatHora(hora, QStringLiteral("hh:mm:ss")));
  });
}

// Hands the answer to the movie; an accepted one is logged on the next turn,
// and the check ends then.
void Publicar(const ResultadoSesion& r) {
  // Unless the log's turn is on its way, the check ends here, also when
  // publishing fails: the panel must take a password again.
  struct Fin {
    bool alRegistro = false;
    ~Fin() {
      if (!alRegistro) Comprobando() = false;
    }
  } fin;
  if (PeliMenu) PeliMenu->SetVariable(QStringLiteral("Login"), r.login);
  if (r.aceptada) {
    AplicarSesion(r);
    if (PeliMenu) PeliMenu->SetVariable(QStringLiteral("LoginC"), r.loginC);
  }
  if (PeliMenu) PeliMenu->TPlay(QStringLiteral("_root.fifu8"));
  if (!r.aceptada) return;
  fin.alRegistro = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [hora = QTime::currentTime()] {
    RegistrarApertura(hora);
    Comprobando() = false;
  });
}

}  // namespace

bool ComprobandoSesion() { return Comprobando(); }

void IniciarSesion(const QString& clave) {
  if (Comprobando()) return;
  // The rows are read here, quickly; only the hashes leave the screen's
  // thread, with copies of what they need.
  auto datos = std::make_shared<const DatosSesion>(LeerDatosSesion());
  Comprobando() = true;
  plataforma::EjecutarAparte<Coincidencia>(
      plataforma::Duracion::Breve, "FuncSql::IniciarSesion", QCoreApplication::instance(),
      [clave, datos] { return BuscarCoincidencia(clave, *datos); },
      [datos](Coincidencia c) { Publicar(ResultadoDe(*datos, c)); },
      // A check that failed (reported as any failure is) refuses, so the
      // panel takes a password again.
      [] { Publicar(ResultadoSesion{}); });
}

}  // namespace FuncSql
