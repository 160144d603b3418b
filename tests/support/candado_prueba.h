// The program's connection waiting for the write lock another copy of the
// program holds, seen: a test of two copies writing at once holds the other
// copy's lock until it has seen ours wait for it, so that both did write at
// the same time whatever the load of the machine (a lock held for a fixed
// time may be gone before ours even asks for it).
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/bd.h"

class EsperaDelCandado {
 public:
  // While it lives the program's connection notes each wait for the lock, and
  // waits as its own busy timeout does; then the timeout is put back.
  EsperaDelCandado() {
    bd::conexion::Asegurar();
    db_ = bd::conexion::Crudo();
    sqlite3_busy_handler(db_, &Esperar, &vista_);
  }
  // A connection opened since has the program's own timeout already.
  ~EsperaDelCandado() {
    if (bd::conexion::Crudo() == db_) sqlite3_busy_timeout(db_, bd::conexion::kEsperaMs);
  }
  EsperaDelCandado(const EsperaDelCandado&) = delete;
  EsperaDelCandado& operator=(const EsperaDelCandado&) = delete;

  // Whether ours has waited for the lock.
  bool Vista() const { return vista_; }
  // Until ours waits for the lock; the minute only ends a run that is failing
  // anyway. True when it did.
  bool Aguardar() const {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!vista_ && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return vista_;
  }

 private:
  static int Esperar(void* vista, int veces) {
    static_cast<std::atomic<bool>*>(vista)->store(true);
    if (veces * 5 >= bd::conexion::kEsperaMs) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return 1;
  }

  sqlite3* db_ = nullptr;
  std::atomic<bool> vista_{false};
};
