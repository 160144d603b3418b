// A fresh copy of the shipped database in a temporary program folder, opened
// as the program opens it. Each test gets its own.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <mutex>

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

// The checks the engine is asked for (a quick check, a whole one, one
// table's), on every connection opened while the object lives (the engine's
// own hook on each new connection and its trace of each statement),
// whichever thread runs them. One at a time.
class ComprobacionesVistas {
 public:
  ComprobacionesVistas();
  ~ComprobacionesVistas();
  ComprobacionesVistas(const ComprobacionesVistas&) = delete;
  ComprobacionesVistas& operator=(const ComprobacionesVistas&) = delete;
  // The names of the files checked in any way, each once, sorted.
  QStringList Archivos() const;
  // The tables checked one by one in the file of that name, in the order
  // asked; a file read only for its bytes (the shutdown's check of the file
  // it copies) is named with " (solo el archivo)" after it.
  QStringList Tablas(const QString& archivo) const;

 private:
  struct Vista {
    QString archivo;
    bool soloLectura;
    QString sql;
  };
  static std::mutex& Cerrojo();
  static QList<Vista>& Vistas();
  static int Instalar(struct sqlite3* db, const char**, const struct sqlite3_api_routines*);
  static int AlEjecutar(unsigned, void*, void* p, void*);
};
