// Facts about the machine that the start-up checks read, behind one small
// interface so that tests can put their own machine in place of the real one.
#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QLockFile;

namespace plataforma {

struct VersionSO {
  int mayor = 5;
  int menor = 1;
  QString servicePack = QStringLiteral("Service Pack 3");
};

class Sistema {
 public:
  virtual ~Sistema() = default;
  // Another copy of the program is running.
  virtual bool OtraInstanciaEnEjecucion() = 0;
  // Folder of the program file, native form, no trailing slash.
  virtual QString CarpetaPrograma() = 0;
  // Size of the primary screen in pixels; QSize(0, 0) when there is none.
  virtual QSize PantallaRegistrada() = 0;
  // Total physical memory in bytes.
  virtual double MemoriaFisicaTotal() = 0;
  // The operating system's version record; false when it cannot be read.
  virtual bool Version(VersionSO* v) = 0;
};

// The machine in use: the real one unless a test put its own.
Sistema& Sis();
// Puts `s` in use (not owned); nullptr brings back the real machine.
void UsarSistema(Sistema* s);

class SistemaLinux : public Sistema {
 public:
  // The lock file that marks a running copy; by default "tremalo-<uid>.lock"
  // in $XDG_RUNTIME_DIR, or in the temporary folder when there is none.
  explicit SistemaLinux(const QString& rutaCandado = RutaCandadoPorDefecto());
  ~SistemaLinux() override;

  static QString RutaCandadoPorDefecto();

  // Tries once to take the lock and keeps it for the life of this object (the
  // life of the process for the real machine); later calls give the same answer.
  bool OtraInstanciaEnEjecucion() override;
  QString CarpetaPrograma() override;
  QSize PantallaRegistrada() override;
  double MemoriaFisicaTotal() override;
  // This system has no such record; it answers as the supported system does
  // (5.1, "Service Pack 3") so that the start-up checks pass.
  bool Version(VersionSO* v) override;

 private:
  QString rutaCandado_;
  std::unique_ptr<QLockFile> candado_;
  int respuesta_ = -1;  // -1 not asked yet, else 0 or 1
};

// A machine whose every fact a test sets. The defaults pass the start-up checks.
class SistemaPrueba : public Sistema {
 public:
  bool otraInstancia = false;
  QString carpeta;
  QSize pantalla{1024, 768};
  double memoria = 2.0 * 1024 * 1024 * 1024;
  VersionSO version;
  bool versionOk = true;

  bool OtraInstanciaEnEjecucion() override { return otraInstancia; }
  QString CarpetaPrograma() override { return carpeta; }
  QSize PantallaRegistrada() override { return pantalla; }
  double MemoriaFisicaTotal() override { return memoria; }
  bool Version(VersionSO* v) override {
    if (versionOk && v) *v = version;
    return versionOk;
  }
};

}  // namespace plataforma
