// A new ticket opened as the desk opens it, while the disk is busy: the
// screen's longest stop from the ticket-opening window's "create" to the
// ticket window drawn (goal: under a frame, 16 ms). The desk's road: the
// main menu's new-ticket entry, the id box left empty (a walk-in's number),
// "create"; then the ticket window is left without saving (not timed).
// `/1`: another program writes to the same disk meanwhile, a few megabytes
// at a time, each forced to the disk (the disk busy, every sync waits in its
// queue); `/0`: the disk quiet. On a copy of the file.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "bench/comun.h"
#include "core/bitacora_pantalla.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "core/sesion.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"
#include "sales/frmcreaticket.h"
#include "sales/frmticket.h"

namespace {

constexpr int kTickets = 25;

void Pintar() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Arriba() {
  plataforma::Forma* f = PilaVentanas::VentanaActiva();
  return f ? f->Name() : QString();
}

// Runs the event loop until `listo` or `ms` milliseconds.
bool Hasta(const std::function<bool()>& listo, int ms) {
  const auto limite = benchdb::Reloj::now() + std::chrono::milliseconds(ms);
  while (!listo() && benchdb::Reloj::now() < limite) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  return listo();
}

// Another program writing to the disk: chunks of 4 MB into a file beside
// the database, each forced to the disk, until told to stop.
class DiscoOcupado {
 public:
  explicit DiscoOcupado(const QString& carpeta) : ruta_(QFile::encodeName(carpeta + QStringLiteral("/ocupado.bin"))) {
    hilo_ = std::thread([this] {
      const int fd = ::open(ruta_.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fd < 0) return;
      std::vector<char> trozo(4 << 20, 'x');
      off_t donde = 0;
      while (!parar_) {
        if (::pwrite(fd, trozo.data(), trozo.size(), donde) < 0) break;
        ::fsync(fd);
        ++syncs_;
        // Round and round over 64 MB.
        donde = (donde + off_t(trozo.size())) % (off_t(64) << 20);
      }
      ::close(fd);
      ::unlink(ruta_.constData());
    });
  }
  ~DiscoOcupado() {
    parar_ = true;
    hilo_.join();
  }
  int Syncs() const { return syncs_; }

 private:
  QByteArray ruta_;
  std::atomic<bool> parar_{false};
  std::atomic<int> syncs_{0};
  std::thread hilo_;
};

void BM_AbrirTicketParadaMasLarga(benchmark::State& state) {
  benchdb::Copia copia;
  if (!copia.Abrir(state)) return;
  const QString carpeta = QFileInfo(copia.Ruta()).absolutePath();
  // The program folder is the copy's, with the shipped pictures; as it was
  // for the benchmarks that follow.
  const QString carpetaApp = CarpetaApp;
  const QString enviado = QFileInfo(QStringLiteral(TREMALO_SHIPPED_DB)).absolutePath();
  benchdb::CopiarCarpeta(enviado + QStringLiteral("/fotos"), carpeta + QStringLiteral("/fotos"));
  CarpetaApp = rutas::DePrograma(carpeta);
  plataforma::Pantalla& pantalla = plataforma::Pantalla::Instancia();
  pantalla.FijarTamano(1024, 768);
  pantalla.Asegurar();
  FuncSql::CargarIdioma();
  FuncSql::CargarConfigInicial();
  frmPrincipal& principal = plataforma::Ventana<frmPrincipal>();
  PilaVentanas::MostrarForm(principal);
  NivelUsuario = 2;
  IdUsuario = QStringLiteral("1");
  // The desk's first write of the day (the login's line): the file's log is
  // there before the first ticket.
  Bitacora::AgregarLog(QStringLiteral("bench"));
  Pintar();

  const auto abrir = [&] {
    frmPrincipal::Enlace().abrirNuevoTicket();
    Pintar();
    frmCreaTicket& c = plataforma::Ventana<frmCreaTicket>();
    // The id box left empty: a walk-in's number.
    c.Text1(0)->setFocus();
    c.Text1(4)->setFocus();
    Pintar();
    c.SFBotonera->Enviar(frmCreaTicket::Orden::kCrear);
  };
  const auto salir = [&] {
    plataforma::Ventana<frmTicket>().SFBotonera->Enviar(frmTicket::Orden::kSalir);
    Pintar();
    if (Arriba() == QStringLiteral("frmMsgBox"))
      plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    Pintar();
  };
  // Once before the rounds: the windows built and drawn the first time.
  abrir();
  Pintar();
  if (Arriba() != QStringLiteral("frmTicket")) {
    state.SkipWithError("no se abrió el ticket");
    CarpetaApp = carpetaApp;
    return;
  }
  salir();

  std::unique_ptr<DiscoOcupado> disco;
  if (state.range(0) == 1) {
    disco = std::make_unique<DiscoOcupado>(carpeta);
    // Its first chunks on their way.
    Hasta([] { return false; }, 300);
  }
  std::vector<double> paradas, crear;
  int64_t largas = 0;
  for (auto _ : state) {
    double mayor = 0;
    auto ultimo = benchdb::Reloj::now();
    QTimer latido;
    latido.setTimerType(Qt::PreciseTimer);
    latido.setInterval(1);
    QObject::connect(&latido, &QTimer::timeout, [&] {
      const auto ahora = benchdb::Reloj::now();
      const double s = std::chrono::duration<double>(ahora - ultimo).count();
      mayor = std::max(mayor, s);
      ultimo = ahora;
    });
    latido.start();
    ultimo = benchdb::Reloj::now();
    // Each step on a turn of its own, as the desk's touches come: the
    // window, the id box left, "create".
    QTimer::singleShot(0, [&] {
      frmPrincipal::Enlace().abrirNuevoTicket();
      QTimer::singleShot(0, [&] {
        frmCreaTicket& c = plataforma::Ventana<frmCreaTicket>();
        c.Text1(0)->setFocus();
        c.Text1(4)->setFocus();
        QTimer::singleShot(0, [&] {
          const auto t = benchdb::Reloj::now();
          plataforma::Ventana<frmCreaTicket>().SFBotonera->Enviar(frmCreaTicket::Orden::kCrear);
          crear.push_back(benchdb::Segundos(t));
        });
      });
    });
    const bool abierto = Hasta([] { return Arriba() == QStringLiteral("frmTicket"); }, 10000);
    // Its paint.
    Hasta([] { return false; }, 30);
    latido.stop();
    state.SetIterationTime(mayor);
    paradas.push_back(mayor);
    if (mayor > 0.016) ++largas;
    if (!abierto) {
      state.SkipWithError("no se abrió el ticket");
      break;
    }
    salir();
  }
  const int syncs = disco ? disco->Syncs() : 0;
  disco.reset();
  PilaVentanas::CerrarForm(principal);
  Pintar();
  CarpetaApp = carpetaApp;
  if (paradas.empty()) return;
  state.counters["longest_ms"] = *std::max_element(paradas.begin(), paradas.end()) * 1e3;
  state.counters["longest_ms_median"] = benchdb::Mediana(paradas) * 1e3;
  state.counters["over_16ms"] = double(largas);
  // "create" alone: the walk-in's ticket prepared, the opening's log line
  // written, the ticket window opened on it.
  if (!crear.empty()) {
    state.counters["create_ms_median"] = benchdb::Mediana(crear) * 1e3;
    state.counters["create_ms_longest"] = *std::max_element(crear.begin(), crear.end()) * 1e3;
  }
  state.counters["disk_syncs"] = syncs;
}
BENCHMARK(BM_AbrirTicketParadaMasLarga)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(kTickets)
    ->Unit(benchmark::kMillisecond);

}  // namespace
