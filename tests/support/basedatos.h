// A fresh copy of the shipped database in a temporary program folder, opened
// as the program opens it. Each test gets its own.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class BaseDatosPrueba {
 public:
  // Copies the shipped data.mdb into a new folder that serves as both program
  // and data folder, and opens it. With copiar false the folder stays empty.
  explicit BaseDatosPrueba(bool copiar = true);
  ~BaseDatosPrueba();

  QString Carpeta() const;            // native path
  QString RutaBd() const;             // native path of data.mdb
  void Ejecutar(const QString& sql);  // raw SQL for fixtures (no values from outside)
  // Closes every connection and opens the file again as a start does (its
  // pending steps run); false when it does not open.
  bool Reabrir();

 private:
  QTemporaryDir dir_;
};

// The rows of a query on the open database, each as its columns' texts joined
// by "|" (NULL as ""), for comparing what was written.
QStringList FilasDe(const QString& sql);
// The same on a file, read on a connection of its own that writes nothing
// (with the program's text order and keys), the program's connection open or
// not; a failure gives the engine's message as the last row.
QStringList FilasDelArchivo(const QString& ruta, const QString& sql);
