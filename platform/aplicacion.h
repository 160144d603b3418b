// The application object: a failure inside an event handler, a timer or the
// one-second tick is written to the error log and the program goes on; a
// fatal failure (the database gone) shows its message and ends the program.
#pragma once

#include <QApplication>
#include <QLocale>

#include "platform/errores.h"

namespace plataforma {

// The language of the toolkit's own texts (standard buttons, the file
// dialog) until the database says the program's: the program's texts before
// it (a second copy, a missing or damaged file) are Spanish.
inline constexpr QLocale::Language kLenguaAntesDeLaBase = QLocale::Spanish;

class Aplicacion : public QApplication {
 public:
  // Makes the toolkit's texts speak kLenguaAntesDeLaBase.
  Aplicacion(int& argc, char** argv);
  bool notify(QObject* receptor, QEvent* evento) override;
};

// Runs a piece of an event handler, catching what it throws the same way.
template <typename F>
void Protegido(const char* donde, F&& f);
void InformarError(const char* donde, const char* que);
// The same for a failure the desk must be told of (ErrorConAviso): it is
// logged and its notice shown (see AvisoAMostrar).
void InformarError(const char* donde, const std::exception& e);
// Shows the message of a fatal failure and ends the program.
[[noreturn]] void TerminarPorError(const ErrorFatal& e);

template <typename F>
void Protegido(const char* donde, F&& f) {
  try {
    f();
  } catch (const ErrorFatal& e) {
    TerminarPorError(e);
  } catch (const std::exception& e) {
    InformarError(donde, e);
  }
}

}  // namespace plataforma
