// The windows as the desk waits for them: each one timed from the command
// that opens it until it is painted on the screen (the screen's pending
// paints done), the first time after the program started ("PrimeraVez", one
// round: run the program several times and take the median) and again
// (closed, unloaded as the program unloads it, and opened anew). The main
// window is the real one, started as at the desk; windows that open over
// another one (the pickers, the message frames) are opened over the window
// that asks for them. Last, a whole booking: the wizard, a walk-in typed, the
// service, employee, date and time pickers, the card and its save, and the
// grid, on a copy of the database. Goal: every window under 50 ms, the booking
// under 200 ms in all. The time is the program's own (manual time); the
// counter "mediana_cpu_ms" is the screen thread's processor time of an
// opening.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appointments/functablaturnos_ficha_pantalla.h"
#include "appointments/globales.h"
#include "appointments/horarios.h"
#include "appointments/tfrmfichaturno.h"
#include "appointments/tfrmtablaturnos.h"
#include "appointments/tfrmtomaturnos.h"
#include "appointments/tomaturnos.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "core/frmcalend.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/funclang.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "platform/bd.h"
#include "platform/memoria.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"
#include "records/frmbuscar.h"
#include "records/frmcli.h"
#include "records/frmlistcli.h"
#include "records/frmlists.h"
#include "records/frmpanel.h"
#include "records/frmstock.h"
#include "sales/cierreticket_pantalla.h"
#include "sales/creaticket.h"
#include "sales/frmcaja.h"
#include "sales/frmcomboloco.h"
#include "sales/frmcreaticket.h"
#include "sales/frmespera.h"
#include "sales/frmticket.h"
#include "sales/functicket.h"
#include "sales/functicket_pantalla.h"
#include "staff/frmconsultas.h"
#include "staff/frmestad.h"
#include "staff/frmetiquetas.h"
#include "staff/frmpresent.h"
#include "staff/frmsueldos.h"

namespace {

using benchdb::CopiarCarpeta;
using benchdb::Reloj;
using benchdb::Segundos;

// The moment the benchmarks take as now, and the day booked.
const QDateTime kAhora(QDate(2025, 6, 17), QTime(13, 0));
const QDate kDiaReserva(2025, 7, 15);
const QTime kHoraReserva(10, 0);

// The processor time of the screen's thread, in seconds: beside the time
// taken, what a shared machine's other work does not inflate.
double CpuDelHilo() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs what the event loop has pending, then the screen's paints, until
// nothing is left to paint; on an X server, until the server has drawn them:
// it answers a read of one of the screen's pixels only after every drawing
// sent before it.
void Pintar() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    QWidget& p = plataforma::Pantalla::Instancia();
    if (p.isVisible() && p.screen()) p.screen()->grabWindow(p.winId(), 0, 0, 1, 1);
  }
}

QString Arriba() {
  plataforma::Forma* f = PilaVentanas::VentanaActiva();
  return f ? f->Name() : QString();
}

// Closes the window on top, as the stack closes it (and unloads it, as the
// program unloads it), until the one on top is one of `quedan` or the stack
// is empty.
void CerrarHasta(const std::vector<QPointer<plataforma::Forma>>& quedan) {
  for (int i = 0; i < 20; ++i) {
    plataforma::Forma* arriba = PilaVentanas::VentanaActiva();
    if (!arriba || std::find(quedan.begin(), quedan.end(), arriba) != quedan.end()) return;
    PilaVentanas::CerrarForm(*arriba);
    Pintar();
  }
}

// The window stack as a benchmark found it, given back when it ends however
// its rounds ended: a way back that left a window up, or a round that
// stopped with the wrong window on top, leaves nothing to the next one. A
// window left on the stack stays asked for, and the stack does not open it
// again: a message frame left there kept every later message from showing.
class PilaComoEstaba {
 public:
  PilaComoEstaba() : estaban_(PilaForms) {}
  ~PilaComoEstaba() { CerrarHasta(estaban_); }
  PilaComoEstaba(const PilaComoEstaba&) = delete;
  PilaComoEstaba& operator=(const PilaComoEstaba&) = delete;

 private:
  std::vector<QPointer<plataforma::Forma>> estaban_;
};

// The program as the desk finds it after logging in: a program folder with
// the shipped pictures and help, the texts, the main window started on the
// database, on a 1024 x 768 screen in the program's type.
bool Preparar(benchmark::State& state) {
  static bool listo = false;
  if (listo && bd::conexion::Abierta()) return true;
  if (!benchdb::AbrirBd(state)) return false;
  if (listo) return true;
  static QTemporaryDir programa;
  const QString enviado = QFileInfo(QStringLiteral(TREMALO_SHIPPED_DB)).absolutePath();
  CopiarCarpeta(enviado + "/fotos", programa.path() + "/fotos");
  QFile::copy(enviado + "/help.xml", programa.path() + "/help.xml");
  CarpetaApp = rutas::DePrograma(programa.path());
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  // The book and the cash register on the generated day, not on the machine's.
  FuncTurnera::FijarReloj([] { return kAhora; });
  plataforma::Pantalla& p = plataforma::Pantalla::Instancia();
  p.FijarTamano(1024, 768);
  // As the program prepares it at its start, touched while the login
  // panel waits for the password.
  plataforma::PrepararMemoriaDeImagenes(p.size(), plataforma::kPantallasDeImagenes);
  while (!plataforma::MemoriaDeImagenesLista()) QThread::msleep(5);
  p.Asegurar();
  FuncSql::CargarIdioma();
  frmPrincipal& principal = plataforma::Ventana<frmPrincipal>();
  QCoreApplication::processEvents();
  FuncLang::IniciarSistema();
  FuncTicket::ActListaTickets(QString());
  // The main window alone: a window another benchmark left on the stack
  // would stay under it, where no way back to the menu reaches it.
  CerrarHasta({});
  PilaVentanas::MostrarForm(principal);
  NivelUsuario = 2;
  Pintar();
  listo = true;
  return true;
}

// Turns the wheel on show to the item and accepts it; false when it has none.
bool Elegir(const QString& item) {
  if (Arriba() != QStringLiteral("frmCombo")) return false;
  frmCombo& c = plataforma::Ventana<frmCombo>();
  for (int i = 0; i < 300 && c.Label1(2)->text().trimmed() != item; ++i) c.Comando(frmCombo::Orden::kFlechaAbajo);
  if (c.Label1(2)->text().trimmed() != item) return false;
  c.Comando(frmCombo::Orden::kAceptar);
  return true;
}

// Accepts what the wheel on show offers first.
void ElegirPrimero() {
  if (Arriba() == QStringLiteral("frmCombo")) plataforma::Ventana<frmCombo>().Comando(frmCombo::Orden::kAceptar);
}

TfrmTomaTurnos& Asistente() { return plataforma::Ventana<TfrmTomaTurnos>(); }
void Asistir(const char* c) { Asistente().SFBotonera->Enviar(QString::fromLatin1(c)); }

// On the wizard's first panel: a walk-in typed, on to the appointment panel.
void SinFicha() {
  Asistente().Option1(TomaTurnos::kSinRegistrar)->setChecked(true);
  Asistir("1");
  Pintar();
  Asistente().Text2(0)->setText(QStringLiteral("Flor"));
  Asistente().Text2(1)->setText(QStringLiteral("Gil"));
  Asistente().Text2(2)->setText(QStringLiteral("555-1"));
  Asistir("4");
  Pintar();
}

// The wizard on its appointment panel, a walk-in typed.
void AsistenteEnElTurno() {
  frmPrincipal::Enlace().abrirTomaTurnos();
  Pintar();
  SinFicha();
}

void CerrarAsistente() {
  if (plataforma::EstaCargada<TfrmTomaTurnos>() && Arriba() == QStringLiteral("TfrmTomaTurnos")) Asistir("0");
  Pintar();
}

// Back to the main screen: every window over it closed as the stack closes
// it (and unloaded, as the program unloads it).
void AlMenu() { CerrarHasta({&plataforma::Ventana<frmPrincipal>()}); }

// A new ticket for a walk-in, as the ticket-opening window hands it over.
void TicketNuevo() {
  FuncTicket::AbrirTicketNuevo(
      FuncTicket::PrepararTicketNuevo(QString(), QStringLiteral("Ocasional"), QString(), QString(), QString(), kAhora));
}

// A ticket of ten lines, still open, on the board. The salon's tickets hold
// up to six: this one is written through the ticket store on the copy of
// the file that stands for the database while it is measured.
qint64 gTicketDiez = 0;
bool TicketDeDiezLineas(benchmark::State& state) {
  gTicketDiez = benchdb::EscribirTicketDeDiezLineas(false, kAhora.date(), TasaImpuesto);
  if (gTicketDiez > 0) return true;
  state.SkipWithError("no se pudo escribir el ticket de diez líneas");
  return false;
}

// The employee with the most open lines, whose queue is the longest.
QString EmpleadoMasOcupado() {
  bd::Bd b("bench");
  bd::Uso uso(b);
  const QString nick = b.Escalar(
                            "SELECT Emp FROM tblFact WHERE status = 1 OR status = 5 GROUP BY Emp "
                            "ORDER BY COUNT(*) DESC, Emp LIMIT 1")
                           .Texto();
  return nick.isEmpty() ? QStringLiteral("Sofi") : nick;
}

// The record form on a kind (frmCli::Orden::kClientes, kProductos), as the
// menu opens it, and a button of it pressed.
void Fichas(const char* tipo) {
  PilaVentanas::MostrarForm(*frmCli::PrepararDesdeMenu(QString::fromLatin1(tipo).toInt()));
}
void EnFichas(const char* c) { plataforma::Ventana<frmCli>().SFBotonera->Enviar(QString::fromLatin1(c)); }

// A window: what brings the desk to where it opens it (not timed), the
// command that opens it, and the way back (not timed).
struct Ventana {
  const char* nombre;
  std::function<void()> antes;
  std::function<void()> abrir;
  std::function<void()> despues;
  const char* esperada;  // the window on top once it opened
  // Rows the window needs, written before the rounds (not timed) on a copy
  // of the file that stands for the database while it is measured.
  std::function<bool(benchmark::State&)> escribir = {};
};

std::vector<Ventana> Ventanas() {
  const auto nada = [] {};
  return {
      {"Asistente", nada, [] { frmPrincipal::Enlace().abrirTomaTurnos(); }, CerrarAsistente, "TfrmTomaTurnos"},
      {"Grilla", nada, [] { PilaVentanas::MostrarForm(plataforma::Ventana<TfrmTablaTurnos>()); },
       [] { plataforma::Ventana<TfrmTablaTurnos>().SFBotonera->Enviar(TfrmTablaTurnos::Orden::kCerrar); },
       "TfrmTablaTurnos"},
      {"FichaRegistros", nada,
       [] {
         frmCli* f = frmCli::PrepararDesdeMenu(17);
         PilaVentanas::MostrarForm(*f);
       },
       [] { plataforma::Ventana<frmCli>().SFBotonera->Enviar(frmCli::Orden::kSalir); }, "frmCli"},
      {"ListaClientes", nada, [] { PilaVentanas::MostrarForm(plataforma::Ventana<frmListCli>()); },
       [] { plataforma::Ventana<frmListCli>().SFBotonera->Enviar(frmListCli::Orden::kCancelar); }, "frmListCli"},
      {"FichaTurno", nada, [] { FuncTablaTurnos::AbrirFichaNueva(1, QString()); },
       [] { plataforma::Ventana<TfrmFichaTurno>().SFBotonera->Enviar(TfrmFichaTurno::Orden::kCancelar); },
       "TfrmFichaTurno"},
      {"Mensaje", AsistenteEnElTurno, [] { Asistir("11"); },
       [] {
         plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
         Pintar();
         CerrarAsistente();
       },
       "frmMsgBox"},
      {"PickerServicio", AsistenteEnElTurno, [] { Asistir("C0"); },
       [] {
         plataforma::Ventana<frmCombo>().Comando(frmCombo::Orden::kCancelar);
         Pintar();
         CerrarAsistente();
       },
       "frmCombo"},
      {"PickerEmpleado", AsistenteEnElTurno, [] { Asistir("C1"); },
       [] {
         plataforma::Ventana<frmCombo>().Comando(frmCombo::Orden::kCancelar);
         Pintar();
         CerrarAsistente();
       },
       "frmCombo"},
      {"PickerFecha", AsistenteEnElTurno, [] { Asistir("C2"); },
       [] {
         plataforma::Ventana<frmCalend>().SFBotonera->Enviar(frmCalend::Orden::kAceptar);
         Pintar();
         CerrarAsistente();
       },
       "frmCalend"},
      // The windows of sales, records and staff, each from where the desk
      // opens it.
      {"Ticket", nada, TicketNuevo, AlMenu, "frmTicket"},
      {"TicketDiezLineas", nada, [] { frmPrincipal::Enlace().cargarTicket(gTicketDiez); }, AlMenu, "frmTicket",
       TicketDeDiezLineas},
      {"CreaTicket", nada, [] { frmPrincipal::Enlace().abrirNuevoTicket(); }, AlMenu, "frmCreaTicket"},
      {"Caja", nada, [] { frmPrincipal::Enlace().abrirCaja(); }, AlMenu, "frmCaja"},
      {"ContadorCaja", [] { frmPrincipal::Enlace().abrirCaja(); },
       [] { plataforma::Ventana<frmCaja>().SFBotonera->Enviar(frmCaja::Orden::kEfectivo); }, AlMenu, "frmCaja"},
      {"Stock", [] { Fichas(frmCli::Orden::kProductos); }, [] { EnFichas(frmCli::Orden::kStock); }, AlMenu, "frmStock"},
      {"Panel", nada, [] { PilaVentanas::MostrarForm(*frmPrincipal::Enlace().prepararPanel()); }, AlMenu, "frmPanel"},
      // The settings panel's folder chooser, painted (its listing of the
      // folder fills in afterwards, apart, as the toolkit reads it).
      {"CarpetaPanel", [] { PilaVentanas::MostrarForm(*frmPrincipal::Enlace().prepararPanel()); },
       [] { plataforma::Ventana<frmPanel>().SFBotonera->Enviar(frmPanel::Orden::kCarpeta); },
       [] {
         if (QFileDialog* d = plataforma::Ventana<frmPanel>().CommonDialog1) d->reject();
         Pintar();
         AlMenu();
       },
       "frmPanel"},
      {"Listas", [] { PilaVentanas::MostrarForm(*frmPrincipal::Enlace().prepararPanel()); },
       [] { plataforma::Ventana<frmPanel>().SFBotonera->Enviar(frmPanel::Orden::kServicios); }, AlMenu, "frmLists"},
      {"Buscar", [] { Fichas(frmCli::Orden::kClientes); }, [] { frmBuscar::Abrir(); }, AlMenu, "frmBuscar"},
      {"Espera", nada, [] { frmPrincipal::Enlace().abrirEspera(EmpleadoMasOcupado()); }, AlMenu, "frmEspera"},
      {"ComboLoco", TicketNuevo,
       [] { plataforma::Ventana<frmTicket>().SFBotonera->Enviar(frmTicket::Orden::kAgregarItem); }, AlMenu,
       "frmComboLoco"},
      {"Sueldos", nada, [] { PilaVentanas::MostrarForm(*frmPrincipal::Servicio().prepararSueldos()); }, AlMenu,
       "frmSueldos"},
      {"Estad", nada, [] { PilaVentanas::MostrarForm(*frmPrincipal::Enlace().prepararFacturacion()); }, AlMenu,
       "frmEstad"},
      {"Consultas", [] { Fichas(frmCli::Orden::kProductos); }, [] { EnFichas(frmCli::Orden::kConsultasProducto); },
       AlMenu, "frmConsultas"},
      {"Etiquetas", [] { Fichas(frmCli::Orden::kClientes); }, [] { EnFichas(frmCli::Orden::kEtiquetas); }, AlMenu,
       "frmEtiquetas"},
      {"Present", nada, [] { frmPrincipal::Enlace().abrirAsistencia(); }, AlMenu, "frmPresent"},
  };
}

void Medir(benchmark::State& state, const Ventana& v) {
  if (!Preparar(state)) return;
  std::unique_ptr<benchdb::Copia> copia;
  if (v.escribir) {
    copia = std::make_unique<benchdb::Copia>();
    if (!copia->Abrir(state) || !v.escribir(state)) return;
  }
  // Given back before the copy of the file goes.
  const PilaComoEstaba pila;
  std::vector<double> tiempos, cpu;
  for (auto _ : state) {
    v.antes();
    Pintar();
    const double c = CpuDelHilo();
    const auto t = Reloj::now();
    v.abrir();
    Pintar();
    const double s = Segundos(t);
    cpu.push_back(CpuDelHilo() - c);
    state.SetIterationTime(s);
    tiempos.push_back(s);
    if (Arriba() != QString::fromLatin1(v.esperada)) {
      static std::string m;
      m = "se abrió " + Arriba().toStdString() + " en lugar de " + v.esperada;
      if (Arriba() == QStringLiteral("frmMsgBox"))
        m += " (marco " + std::to_string(plataforma::Ventana<frmMsgBox>().FrameAct) + ")";
      state.SkipWithError(m.c_str());
      break;
    }
    v.despues();
    Pintar();
  }
  if (!tiempos.empty()) {
    std::sort(tiempos.begin(), tiempos.end());
    state.counters["mediana_ms"] = tiempos[tiempos.size() / 2] * 1e3;
    state.counters["mediana_cpu_ms"] = benchdb::Mediana(cpu) * 1e3;
  }
}

// ------------------------------------------------------------------ booking

// The employee the wheel offers first for the service offered first, ready
// for the booking: the day booked holds nothing of theirs, and they work it
// whole.
QString gNick;

bool PrepararReserva(benchmark::State& state) {
  AsistenteEnElTurno();
  Asistir("C0");
  ElegirPrimero();  // the category
  ElegirPrimero();  // the service
  Asistir("C1");
  ElegirPrimero();
  gNick = Asistente().Text1(TomaTurnos::kEmpleado)->text();
  const QString idEmp = Asistente().Text1(TomaTurnos::kIdEmpleado)->text();
  CerrarAsistente();
  if (gNick.isEmpty() || idEmp.isEmpty()) {
    state.SkipWithError("el asistente no ofreció servicio o empleado");
    return false;
  }
  Horarios::GuardarDia(idEmp, kDiaReserva, {{QTime(9, 0), QTime(21, 0)}});
  bd::Bd b("bench");
  bd::Uso uso(b);
  b.Execute("DELETE FROM tblTurnos WHERE fecha = ? AND posX = ?", {kDiaReserva.toString(Qt::ISODate), gNick});
  b.Execute("DELETE FROM tblBloqueos WHERE Dia = ? AND ProfID = ?", {kDiaReserva.toString(Qt::ISODate), idEmp});
  return true;
}

// One booking as the desk makes it; the time of each window on the way, as
// counters, and false with the window on top when the road went astray.
bool Reservar(std::string* donde) {
  const auto paso = [&](const char* nombre, const QString& esperada) {
    Pintar();
    if (Arriba() == esperada) return true;
    *donde = std::string(nombre) + ": " + Arriba().toStdString();
    return false;
  };
  frmPrincipal::Enlace().abrirTomaTurnos();
  if (!paso("asistente", "TfrmTomaTurnos")) return false;
  SinFicha();
  Asistir("C0");
  if (!paso("categoría", "frmCombo")) return false;
  ElegirPrimero();
  if (!paso("servicio", "frmCombo")) return false;
  ElegirPrimero();
  Asistir("C1");
  if (!paso("empleado", "frmCombo")) return false;
  if (!Elegir(gNick)) return (*donde = "empleado " + gNick.toStdString()), false;
  Asistir("C2");
  if (!paso("fecha", "frmCalend")) return false;
  plataforma::Ventana<frmCalend>().Calendario1->setSelectedDate(kDiaReserva);
  plataforma::Ventana<frmCalend>().SFBotonera->Enviar(frmCalend::Orden::kAceptar);
  Pintar();
  Asistir("C3");
  if (!paso("hora", "frmCombo")) return false;
  if (!Elegir(kHoraReserva.toString(QStringLiteral("HH:mm:ss")))) return (*donde = "hora"), false;
  Pintar();
  Asistir("11");
  if (!paso("ficha", "TfrmFichaTurno")) return false;
  plataforma::Ventana<TfrmFichaTurno>().SFBotonera->Enviar(TfrmFichaTurno::Orden::kAceptar);
  if (!paso("guardado", "frmPrincipal")) return false;
  PilaVentanas::MostrarForm(plataforma::Ventana<TfrmTablaTurnos>());
  return paso("grilla", "TfrmTablaTurnos");
}

void BM_Reserva(benchmark::State& state) {
  if (!Preparar(state)) return;
  benchdb::Copia copia;
  if (!copia.Abrir(state)) return;
  const PilaComoEstaba pila;
  FuncTurnera::CargarAgenda();
  if (!PrepararReserva(state)) return;
  std::vector<double> tiempos;
  for (auto _ : state) {
    std::string donde;
    const auto t = Reloj::now();
    const bool ok = Reservar(&donde);
    const double s = Segundos(t);
    state.SetIterationTime(s);
    tiempos.push_back(s);
    if (!ok) {
      static std::string m;
      m = "la reserva no llegó: " + donde;
      state.SkipWithError(m.c_str());
      break;
    }
    // The grid closed and the appointment booked taken away again.
    plataforma::Ventana<TfrmTablaTurnos>().SFBotonera->Enviar(TfrmTablaTurnos::Orden::kCerrar);
    Pintar();
    bd::Bd b("bench");
    bd::Uso uso(b);
    b.Execute("DELETE FROM tblTurnos WHERE fecha = ? AND posX = ?", {kDiaReserva.toString(Qt::ISODate), gNick});
  }
  if (!tiempos.empty()) {
    std::sort(tiempos.begin(), tiempos.end());
    state.counters["mediana_ms"] = tiempos[tiempos.size() / 2] * 1e3;
  }
}

const bool registrados = [] {
  // First after start: each window once, before any is opened again.
  for (const Ventana& v : Ventanas())
    benchmark::RegisterBenchmark((std::string("BM_Ventana_") + v.nombre + "_PrimeraVez").c_str(),
                                 [v](benchmark::State& s) { Medir(s, v); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  for (const Ventana& v : Ventanas())
    benchmark::RegisterBenchmark((std::string("BM_Ventana_") + v.nombre).c_str(),
                                 [v](benchmark::State& s) { Medir(s, v); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
  benchmark::RegisterBenchmark("BM_Reserva", BM_Reserva)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10);
  return true;
}();

}  // namespace
