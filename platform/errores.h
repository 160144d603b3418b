// Failures as the front desk meets them. A fatal one ends the program with
// its own message at the boundary that catches it; any other failure caught
// at a handler boundary is written, with date and time, to the standard error
// and to the error log in the data folder, where a technician can read it.
#pragma once

#include <QString>
#include <stdexcept>
#include <string>
#include <system_error>

namespace plataforma {

// The program cannot go on: the boundary shows what() and ends the program.
class ErrorFatal : public std::runtime_error {
 public:
  explicit ErrorFatal(const QString& mensaje) : std::runtime_error(mensaje.toStdString()) {}
};

// A failure the front desk must be told of, not only the error log: a save
// that did not reach the disk (full, read-only, held by another program) or a
// damaged database. `Aviso` is what the desk reads; what() stays the
// technician's detail.
class ErrorConAviso : public std::runtime_error {
 public:
  ErrorConAviso(const std::string& detalle, const QString& aviso) : std::runtime_error(detalle), aviso_(aviso) {}
  const QString& Aviso() const { return aviso_; }

 private:
  QString aviso_;
};

// Whether the system refused for lack of permission: not allowed (EACCES,
// EPERM) or a read-only file system, not any other cause.
bool EsFaltaDePermiso(const std::error_code& codigo);

// The system refused a file or a folder: `aviso` says what could not be done
// in the desk's words; what() adds the system's reason. SinPermiso tells a
// refusal for lack of permission (EsFaltaDePermiso) from any other cause.
class ErrorDeArchivo : public ErrorConAviso {
 public:
  ErrorDeArchivo(const QString& aviso, std::error_code codigo);
  const std::error_code& Codigo() const { return codigo_; }
  bool SinPermiso() const;

 private:
  std::error_code codigo_;
};

// Whether a notice is to be shown now: not the one shown last, when that was
// less than half a minute ago (the one-second tick meets a full disk every
// second). OlvidarAvisos forgets it (tests, through the globals' reset).
bool AvisoAMostrar(const QString& aviso);
void OlvidarAvisos();

// The error log file (native path); empty for none (standard error only).
// The file is the owner's only, and it keeps its last part when it grows past
// its bound.
void FijarArchivoErrores(const QString& rutaNativa);
QString ArchivoErrores();
inline constexpr qint64 kLimiteArchivoErrores = 512 * 1024;

// Writes one line "yyyy-MM-dd HH:mm:ss  where: what" to the standard error and
// appends it to the error log. Never throws.
void RegistrarError(const char* donde, const char* que);

}  // namespace plataforma
