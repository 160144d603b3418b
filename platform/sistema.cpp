#include "platform/sistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>

#include <sys/sysinfo.h>
#include <unistd.h>

namespace plataforma {

namespace {
Sistema* enUso = nullptr;
}

Sistema& Sis() {
  if (enUso) return *enUso;
  static SistemaLinux real;
  return real;
}

void UsarSistema(Sistema* s) { enUso = s; }

SistemaLinux::SistemaLinux(const QString& rutaCandado) : rutaCandado_(rutaCandado) {}

SistemaLinux::~SistemaLinux() = default;

QString SistemaLinux::RutaCandadoPorDefecto() {
  QString carpeta = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) carpeta = QDir::tempPath();
  return carpeta + QStringLiteral("/tremalo-%1.lock").arg(::getuid());
}

bool SistemaLinux::OtraInstanciaEnEjecucion() {
  if (respuesta_ < 0) {
    candado_ = std::make_unique<QLockFile>(rutaCandado_);
    // Held for the whole run, so age says nothing: the lock counts as stale
    // only when the copy that took it is gone.
    candado_->setStaleLockTime(0);
    const bool tomado = candado_->tryLock(0);
    if (!tomado) candado_.reset();
    respuesta_ = tomado ? 0 : 1;
  }
  return respuesta_ == 1;
}

QString SistemaLinux::CarpetaPrograma() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QSize SistemaLinux::PantallaRegistrada() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QSize(0, 0);
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  return pantalla ? pantalla->size() : QSize(0, 0);
}

double SistemaLinux::MemoriaFisicaTotal() {
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) return 0;
  return double(info.totalram) * double(info.mem_unit);
}

bool SistemaLinux::Version(VersionSO* v) {
  if (v) *v = VersionSO{};
  return true;
}

}  // namespace plataforma
