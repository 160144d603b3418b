// The main window: the bottom of the window stack for the whole run, its
// whole surface the main-menu movie. It runs the start-up when the movie is
// ready ("Valor"), the login ("L" + password), the first login's work
// ("Empezar": the one-second tick, the listener, the version, the
// recommendations), and every menu entry behind its checks; it keeps the
// search box with its timers. Before a password is accepted it carries out
// nothing but the start-up, the login and the exit entry.
//
// What other windows and modules do for it goes through the named places of
// Enlaces and Servicios, which the program fills as it is put together
// (programa/componer.cpp); a place not filled yet tells the front desk the
// function is not available.
#pragma once

#include <QDateTime>
#include <QFrame>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/principal.h"
#include "platform/forma.h"

namespace peli {
class PeliMenu;
}
class AvisoPrincipal;

// A window that shows the time while it is on top of the stack (the
// attendance clock, the ticket's elapsed service time, the grid's "now"
// line): the main window's tick tells it every second. An error it throws is
// ignored for that second.
class RelojDeVentana {
 public:
  virtual ~RelojDeVentana() = default;
  virtual void Segundo(const QDateTime& ahora) = 0;
};

class frmPrincipal : public plataforma::Forma {
  Q_OBJECT

 public:
  // What the menu movie sends: an entry of the menu, or a message of its
  // own; those that end in a value (the password, a number, a nick) are the
  // start of the command and the value follows.
  struct Orden {
    static constexpr char kClientes[] = "0";
    static constexpr char kProductos[] = "1";
    static constexpr char kServicios[] = "2";
    static constexpr char kEmpleados[] = "3";
    static constexpr char kCaja[] = "4";
    static constexpr char kFacturacion[] = "5";
    static constexpr char kLiquidacion[] = "6";
    static constexpr char kTurnos[] = "7";
    static constexpr char kVentas[] = "8";
    static constexpr char kAsistencia[] = "9";
    static constexpr char kConfiguracion[] = "10";
    static constexpr char kExtras[] = "11";
    static constexpr char kSalir[] = "12";
    static constexpr char kEmpezar[] = "Empezar";
    static constexpr char kBuscar[] = "busq";
    static constexpr char kActualizar[] = "UPD";
    static constexpr char kClave[] = "L";             // + the password typed
    static constexpr char kAbrirTurno[] = "A";        // + the appointment's number
    static constexpr char kCargarTicket[] = "T";      // + the ticket's number
    static constexpr char kEspera[] = "Esp";          // + the employee's nick
    static constexpr char kLlamada[] = "xtel";        // + the caller's number
    static constexpr char kVistaBusqueda[] = "Bvis";  // + what the search box finds
  };

  frmPrincipal();
  ~frmPrincipal() override;
  void Cargar() override;

  // The menu movie (SFBotonera) as its own type.
  peli::PeliMenu* Peli() const;
  QLineEdit* Text1 = nullptr;                                                             // the search box
  plataforma::Arreglo<QFrame>& Picture1 = Controles<QFrame>(QStringLiteral("Picture1"));  // progress boxes
  QTimer Timer1;                                                                          // the one-second tick
  QTimer Timer4;    // the search box's closing delay
  QTimer Timer5;    // the search delay
  QTimer TimerCam;  // the camera's frames

  // Window state of the search box.
  int ModoBusqueda = 0;       // 0 tickets, 1 appointments, 2 employees
  int CambioPorCodigo = 0;    // 1 while the program writes the box
  int BusquedaDesdePeli = 0;  // 1 from "busq" until the closing delay ran

  // The movie's command handler: lets events run, drops a command while one
  // is being handled, then dispatches.
  void FSCommand(const QString& comando);
  // 1 when master data is missing (frame 36 lists what), else 0.
  int CheqBDIncom();
  // The one-second tick.
  void Timer1_Timer();
  // Shows a progress box of the start-up (0 to 4); hides them all with -1.
  void MostrarProgreso(int caja);
  // Makes the search box visible and puts it in front (the recommendations
  // screen does it when it closes).
  void MostrarBusqueda();

  // A short notice over the main screen; it goes by itself after that many
  // milliseconds (0: when touched).
  void MostrarAviso(const QString& texto, int ms = 6000);
  QString AvisoMostrado() const;
  // Where the notice shown now stands; empty when none is shown.
  QRect RectAviso() const;

  // ---- named places, filled by the modules that do the work
  struct Enlaces {
    // Each place left empty is done by the program's own module: the message
    // catalogue, the supervisor code, the closing window, the listener. Tests
    // fill them to see what the main window asks for.
    // Message catalogue: shows frame `marco` (36 with the list of what is
    // missing, 37, 47); with mostrar false only prepares it.
    std::function<void(int marco, const QStringList& lista, bool mostrar)> mensaje;
    // Supervisor code: opens the (prepared) window once a code of the level
    // is given.
    std::function<void(plataforma::Forma* ventana, int nivel)> pedirCodigo;
    // The orderly end (frmCerrando.CerrarAP): the exit entry, a failed freeze.
    std::function<void()> cerrarAP;
    // The TCP listener, started at the first login.
    std::function<void()> iniciarEscucha;
    // Windows loaded hidden at start-up: the message catalogue, the closing
    // window, the caller-ID window (which looks for its modem).
    std::function<void()> precargarMensajes;
    std::function<void()> precargarCierre;
    std::function<void()> precargarLlamadas;
    // Menu entries whose windows come with other modules. The windows behind
    // a supervisor code are prepared (loaded, set up, not shown) and handed
    // to the code, which shows them once granted: the record form on a kind
    // (17 clients, 18 products, 19 services, 20 employees), the invoicing
    // listing, the settings panel. The others open at once: the cash
    // register, the booking wizard, a new ticket, the attendance clock.
    std::function<plataforma::Forma*(int tipo)> prepararFichas;
    std::function<plataforma::Forma*()> prepararFacturacion;
    std::function<plataforma::Forma*()> prepararPanel;
    std::function<void()> abrirCaja;
    std::function<void()> abrirTomaTurnos;
    std::function<void()> abrirNuevoTicket;
    std::function<void()> abrirAsistencia;
    // The main screen's own choices: an appointment of the feed (its card),
    // a ticket of the board, an employee's queue, a new appointment for a
    // caller (client id, or empty), the update download.
    std::function<void(qint64 id)> abrirTurno;
    std::function<void(qint64 nro)> cargarTicket;
    std::function<void(const QString& nick)> abrirEspera;
    std::function<void(const QString& idCliente)> abrirFichaNueva;
    std::function<void()> actualizar;
    // The bar-code reader's buffer emptied (the reader window shows it green),
    // and one frame of the camera.
    std::function<void()> lectorVaciado;
    std::function<void()> refrescarCam;
  };
  static Enlaces& Enlace();
  static void FijarEnlaces(Enlaces e);

  // ---- what the subsystems do for the main window itself, installed by the
  // program (programa/componer.cpp) like the places above; tests keep them
  // when they put their own windows in the places. One left empty does
  // nothing.
  struct Servicios {
    // The start-up's calls into the subsystems (the agenda frame, the master
    // counts and the grid layout, the appointment feed kept up to date): the
    // reason the grid could not be laid out, or nothing when it was.
    std::function<std::optional<QString>()> iniciarSubsistemas;
    // What joins the main window as it loads (the cash register's listing of
    // the day's sales in the lookup grid, the grid's day after a layout).
    std::function<void()> alCargar;
    // The ticket board, the appointment feed and the employee strip filtered
    // by the search box's text (the board also at start-up, unfiltered).
    std::function<void(const QString& texto)> listarTickets;
    std::function<void(const QString& texto)> listarTurnos;
    std::function<void(const QString& texto)> listarEmpleados;
    // The one-second tick's checks (the no-shows, the ticket of a session
    // left empty) and the time it tells the window on top.
    std::function<void()> cheqNoShows;
    std::function<void()> procVacio;
    std::function<QDateTime()> ahora;
    // The first login: before its first tick (the feed made again), and the
    // recommendations screen it ends with.
    std::function<void()> alPrimerIngreso;
    std::function<void()> abrirRecomendaciones;
    // Entry 7 is refused with frame 37 while no employee has a grid column.
    std::function<bool()> grillaSinEmpleados;
    // Entry 11: the commission settlement, prepared for the level-2 code.
    std::function<plataforma::Forma*()> prepararSueldos;
    // The client behind a caller's number, found as the caller's window
    // finds the one it names (none when it is not filled: the card opens with
    // the number alone).
    std::function<principal::ClienteLlamada(const QString& numero)> clienteDeLlamada;
    // A caller's name, surname and number handed to the appointment card
    // before it opens.
    std::function<void(const QString& nombre, const QString& apellido, const QString& telefono)> reservarLlamada;
    // What the record form answers to the catalogue's frames (the
    // missing-data list among them), registered as the catalogue is loaded.
    std::function<void()> registrarRespuestas;
  };
  static Servicios& Servicio();

  void MostrarMensaje(int marco, const QStringList& lista = {}, bool mostrar = true);
  void PedirCodigo(plataforma::Forma* ventana, int nivel);
  void CerrarAP();
  void IniciarEscucha();
  void PrecargarMensajes();
  void PrecargarCierre();
  void PrecargarLlamadas();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Despachar(const QString& c);
  void Valor();
  void PrimerIngreso();
  void Busq();
  void Buscar();
  void ReservarParaLlamada(const QString& numero);
  void EntradaMenu(const QString& c);
  // A window of another module, or the notice that it is not there yet.
  void Abrir(const std::function<void()>& f);
  void TextoCambiado();
  void FocoEntra();
  void FocoSale();
  void Colocar();
  void ColocarCajas();
  // The movie's texts; `rechazo`: what the login panel says under a refused
  // password.
  void DarDatosAPeli(const QString& rechazo);

  bool arrancado_ = false;
  // Set when the start found the file one the program cannot use: the
  // login panel then checks no password and says that instead.
  QString ingresoNegado_;
  AvisoPrincipal* aviso_ = nullptr;
};
