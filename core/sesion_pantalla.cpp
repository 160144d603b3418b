#include "core/sesion_pantalla.h"

#include <QTime>

#include "core/funcgrales_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/sesion.h"
#include "platform/pelicula.h"
#include "platform/vb.h"

namespace FuncSql {

namespace {
constexpr int kTextoApertura = 284;
}

void IniciarSesion(const QString& clave) {
  const ResultadoSesion r = ComprobarSesion(clave);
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

}  // namespace FuncSql
