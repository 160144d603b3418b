// Work run apart from the screen: a piece that computes for long or waits on
// a device, the disk or the network runs on a thread pool while the screen
// keeps drawing and taking touches, and its answer (or its failure) comes
// back to the screen's thread as a queued signal, to the object that asked
// for it while that object lives.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/aplicacion.h"

namespace plataforma {

// How long a work apart may hold its thread. A short one (a password's
// hashes) runs on the shared pool, which has as many threads as processors. A
// long one, which may wait seconds or minutes on a device, the disk or the
// network, runs on a pool of its own: on a one-processor machine a login
// would otherwise queue behind a silent serial port or the weekly check.
enum class Duracion { Breve, Larga };

// The long works' pool: room for every long work the program ever runs at
// once, so none waits for another either; a thread left idle ends after a
// while. A return from main waits for its works, as for the shared pool's.
inline QThreadPool& PoolDeEsperas() {
  struct Pool : QThreadPool {
    Pool() { setMaxThreadCount(16); }
  };
  static Pool p;
  return p;
}

// What every work run apart passes first, on its thread, with the name it was
// given: nothing in the program; a test sets a gate here to hold the works
// (or some of them) until it has seen what the screen does meanwhile, whatever
// the speed of the machine. Taken when the work is handed over, so changing it
// never touches a work already running.
inline std::function<void(const char* donde)>& CompuertaAparte() {
  static std::function<void(const char*)> c;
  return c;
}

// Runs `trabajo` on the pool its duration asks for and hands its result to
// `listo` on the thread of `receptor` (the screen's). What `trabajo` throws is
// reported there the way a failing event handler is (under `donde`), and
// `fallo` runs instead of `listo`. Nothing is handed once the receptor is gone. `trabajo`
// must only use what it holds (copies), what is set once at start (the
// passwords' empty-text placeholder) and connections of its own, never the
// program's other globals or its database connection.
template <class R>
void EjecutarAparte(Duracion duracion, const char* donde, QObject* receptor, std::function<R()> trabajo,
                    std::function<void(R)> listo, std::function<void()> fallo = {}) {
  struct Entrega {
    R valor{};
    std::exception_ptr error;
  };
  auto promesa = std::make_shared<QPromise<Entrega>>();
  auto* vigia = new QFutureWatcher<Entrega>(receptor);
  QObject::connect(vigia, &QFutureWatcherBase::finished, vigia,
                   [vigia, donde, listo = std::move(listo), fallo = std::move(fallo)] {
                     vigia->deleteLater();
                     Entrega e = vigia->future().resultCount() > 0 ? vigia->result() : Entrega{};
                     bool hecho = false;
                     Protegido(donde, [&] {
                       if (e.error) std::rethrow_exception(e.error);
                       hecho = true;
                       listo(std::move(e.valor));
                     });
                     if (!hecho && fallo) Protegido(donde, fallo);
                   });
  vigia->setFuture(promesa->future());
  promesa->start();
  QThreadPool& pool = duracion == Duracion::Larga ? PoolDeEsperas() : *QThreadPool::globalInstance();
  pool.start([promesa, donde, trabajo = std::move(trabajo), compuerta = CompuertaAparte()] {
    if (compuerta) compuerta(donde);
    Entrega e;
    try {
      e.valor = trabajo();
    } catch (...) {
      e.error = std::current_exception();
    }
    promesa->addResult(std::move(e));
    promesa->finish();
  });
}

}  // namespace plataforma
