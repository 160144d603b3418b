/*
 * Routes every event the application delivers through notify, so that an exception thrown by a
 * handler ends there. A fatal error logs its message, shows it and ends the program with code 1;
 * any other std::exception is logged under the receiver's class name, and its notice may be shown.
 */
#include "platform/aplicacion.h"

#include <exception>

#include "platform/fin.h"
#include "platform/msgbox.h"
#include "platform/traduccion.h"

namespace plataforma {

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) { TraducirTextosDeQt(kLenguaAntesDeLaBase); }

void InformarError(const char* donde, const char* que) { RegistrarError(donde, que); }

void InformarError(const char* donde, const std::exception& e) {
  RegistrarError(donde, e.what());
  const auto* conAviso = dynamic_cast<const ErrorConAviso*>(&e);
  if (!conAviso || conAviso->Aviso().isEmpty()) return;
  if (AvisoAMostrar(conAviso->Aviso())) MsgBox(conAviso->Aviso(), Icono::Exclamacion);
}

void TerminarPorError(const ErrorFatal& e) {
  RegistrarError("fin", e.what());
  MsgBox(QString::fromStdString(e.what()));
  TerminarPrograma(1);
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (const ErrorFatal& e) {
    TerminarPorError(e);
  } catch (const std::exception& e) {
    InformarError(receptor ? receptor->metaObject()->className() : "evento", e);
  }
  // Reached only after a non-fatal exception: the event then counts as not handled.
  return false;
}

}  // namespace plataforma
