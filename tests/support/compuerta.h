// A gate for the works the program runs apart (plataforma::EjecutarAparte:
// password checks, the update's unpacking, the weekly check): while the gate
// is closed every work waits on its thread before it starts, so a test sees
// what the screen does during a long work, and when, whatever the speed of the
// machine. Given a name, it holds only the works whose name starts with it and
// lets the rest through. Opening lets every work through, those waiting and
// those to come; the gate is taken away when it goes out of scope.
#pragma once

#include <QThreadPool>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/trabajoaparte.h"
#include "tests/support/espera.h"

class CompuertaPrueba {
 public:
  explicit CompuertaPrueba(const char* soloDe = "") {
    plataforma::CompuertaAparte() = [e = estado_, soloDe = std::string(soloDe)](const char* donde) {
      if (!std::string_view(donde).starts_with(soloDe)) return;
      std::unique_lock<std::mutex> l(e->m);
      ++e->llegadas;
      e->cv.wait(l, [&] { return e->abierta; });
    };
  }
  ~CompuertaPrueba() {
    Abrir();
    plataforma::CompuertaAparte() = nullptr;
  }
  CompuertaPrueba(const CompuertaPrueba&) = delete;
  CompuertaPrueba& operator=(const CompuertaPrueba&) = delete;

  void Abrir() {
    {
      std::lock_guard<std::mutex> l(estado_->m);
      estado_->abierta = true;
    }
    estado_->cv.notify_all();
  }
  // The works that reached the gate so far.
  int Llegadas() const {
    std::lock_guard<std::mutex> l(estado_->m);
    return estado_->llegadas;
  }
  // Waits, letting the screen's events run, until n works reached the gate.
  bool EsperarLlegadas(int n) const {
    return EsperarHasta([&] { return Llegadas() >= n; }, 60000);
  }

 private:
  struct Estado {
    mutable std::mutex m;
    std::condition_variable cv;
    bool abierta = false;
    int llegadas = 0;
  };
  std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
};

// The shared pool of a one-processor machine (one thread) while the object
// lives, whatever this machine has; the pool's own size after.
class PoolCompartidoDeUnHilo {
 public:
  PoolCompartidoDeUnHilo() : antes_(QThreadPool::globalInstance()->maxThreadCount()) {
    QThreadPool::globalInstance()->setMaxThreadCount(1);
  }
  ~PoolCompartidoDeUnHilo() { QThreadPool::globalInstance()->setMaxThreadCount(antes_); }
  PoolCompartidoDeUnHilo(const PoolCompartidoDeUnHilo&) = delete;
  PoolCompartidoDeUnHilo& operator=(const PoolCompartidoDeUnHilo&) = delete;

 private:
  int antes_;
};
