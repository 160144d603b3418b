// A registered place of a window: a function the window that serves it
// registers as it loads, called only while that window exists (the caller
// also checks that it is loaded). A subsystem declares its places with it
// (records/globales.h) and another subsystem's window registers there.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>

template <class F>
class Enchufe {
 public:
  void Registrar(QObject* ventana, std::function<F> f) {
    ventana_ = ventana;
    f_ = std::move(f);
  }
  void Olvidar() {
    ventana_.clear();
    f_ = nullptr;
  }
  bool Activo() const { return f_ && !ventana_.isNull(); }
  QObject* Ventana() const { return ventana_.data(); }
  template <class... A>
  auto operator()(A&&... a) const {
    return f_(std::forward<A>(a)...);
  }

 private:
  QPointer<QObject> ventana_;
  std::function<F> f_;
};
