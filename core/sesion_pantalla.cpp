#include "core/sesion_pantalla.h"

#include <QCoreApplication>
#include <QTime>

#include "core/clave_pantalla.h"
#include "core/funcgrales_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/sesion.h"
#include "platform/pelicula.h"
#include "platform/vb.h"

namespace FuncSql {

namespace {

constexpr int kTextoApertura = 284;

bool& Comprobando() {
  static bool b = false;
  return b;
}

void Publicar(const ResultadoSesion& r) {
  if (PeliMenu) PeliMenu->SetVariable(QStringLiteral("Login"), r.login);
  if (r.aceptada) {
    AplicarSesion(r);
    FuncGrales::AgregarLog(QString());
    FuncGrales::AgregarLog(Idioma.value(kTextoApertura) + QStringLiteral(": ") +
                           vb::FormatHora(QTime::currentTime(), QStringLiteral("hh:mm:ss")));
    if (PeliMenu) PeliMenu->SetVariable(QStringLiteral("LoginC"), r.loginC);
  }
  if (PeliMenu) PeliMenu->TPlay(QStringLiteral("_root.fifu8"));
}

}  // namespace

bool ComprobandoSesion() { return Comprobando(); }

void IniciarSesion(const QString& clave) {
  if (Comprobando()) return;
  // The rows are read here, quickly; only the hashes leave the screen's
  // thread, with copies of what they need.
  auto datos = std::make_shared<const DatosSesion>(LeerDatosSesion());
  Comprobando() = true;
  Clave::Aparte<Coincidencia>(
      "FuncSql::IniciarSesion", QCoreApplication::instance(),
      [clave, datos] { return BuscarCoincidencia(clave, *datos); },
      [datos](Coincidencia c) {
        Comprobando() = false;
        Publicar(ResultadoDe(*datos, c));
      },
      // A check that failed (reported as any failure is) refuses, so the
      // panel takes a password again.
      [] {
        Comprobando() = false;
        Publicar(ResultadoSesion{});
      });
}

}  // namespace FuncSql
