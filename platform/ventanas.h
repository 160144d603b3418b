// The loaded windows of the program. A window is loaded the first time it is
// used (made and its load handler run), stays loaded until its Descargar, and
// the program knows the loaded ones in load order, so shutdown can unload them
// last to first.
#pragma once

#include <QString>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/forma.h"

namespace plataforma {

namespace ventanas {
Forma* Buscar(std::type_index tipo);
void Registrar(std::type_index tipo, Forma* f);
// Takes the window out of the registry (unload or destruction).
void Olvidar(Forma* f);
}  // namespace ventanas

// The window of that class, loaded on first use: made, registered, then its
// load handler runs. A load handler that fails leaves nothing loaded.
template <class T>
T& Ventana() {
  if (Forma* f = ventanas::Buscar(typeid(T))) return static_cast<T&>(*f);
  T* nueva = new T();
  ventanas::Registrar(typeid(T), nueva);
  try {
    nueva->Cargar();
  } catch (...) {
    ventanas::Olvidar(nueva);
    delete nueva;
    throw;
  }
  return *nueva;
}

template <class T>
bool EstaCargada() {
  return ventanas::Buscar(typeid(T)) != nullptr;
}

// The loaded windows in load order.
std::vector<Forma*> Cargadas();
// The loaded window of that name, null when none.
Forma* CargadaPorNombre(const QString& nombre);

}  // namespace plataforma
