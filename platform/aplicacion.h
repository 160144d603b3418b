// The application object: a failure inside an event handler, a timer or the
// one-second tick is written to the standard error and the program goes on.
#pragma once

#include <QApplication>

namespace plataforma {

class Aplicacion : public QApplication {
 public:
  Aplicacion(int& argc, char** argv);
  bool notify(QObject* receptor, QEvent* evento) override;
};

// Runs a piece of an event handler, catching what it throws the same way.
template <typename F>
void Protegido(const char* donde, F&& f);
void InformarError(const char* donde, const char* que);

template <typename F>
void Protegido(const char* donde, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    InformarError(donde, e.what());
  }
}

}  // namespace plataforma
