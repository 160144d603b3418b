#include "programa/componer.h"

#include <QCameraDevice>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPointer>
#include <optional>

#include "appointments/armargrilla_pantalla.h"
#include "appointments/frmhoraremp.h"
#include "appointments/functablaturnos_ficha_pantalla.h"
#include "appointments/globales.h"
#include "appointments/noshows_pantalla.h"
#include "appointments/tfrmtablaturnos.h"
#include "appointments/tfrmtomaturnos.h"
#include "appointments/turnos.h"
#include "core/actualizacion_pantalla.h"
#include "core/comprobacion_pantalla.h"
#include "core/frmcombo.h"
#include "core/frmprincipal.h"
#include "core/frmtextbox.h"
#include "core/funccam.h"
#include "core/funccam_pantalla.h"
#include "core/funccarga.h"
#include "core/funclang.h"
#include "core/funcserver.h"
#include "core/funcsql_pantalla.h"
#include "core/funcsql_reparar_pantalla.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "core/sesion.h"
#include "platform/aplicacion.h"
#include "platform/pelicula.h"
#include "platform/ventanas.h"
#include "records/frmantesdespues.h"
#include "records/frmcallid.h"
#include "records/frmcli.h"
#include "records/frmlistcli.h"
#include "records/frmpanel.h"
#include "records/frmrecomend.h"
#include "records/globales.h"
#include "records/globales_pantalla.h"
#include "records/llamadas.h"
#include "sales/cierreticket_pantalla.h"
#include "sales/frmcaja.h"
#include "sales/frmcreaticket.h"
#include "sales/frmespera.h"
#include "sales/frmlectura.h"
#include "sales/frmticket.h"
#include "sales/funccaja.h"
#include "sales/functicket_pantalla.h"
#include "sales/globales.h"
#include "staff/frmconsultas.h"
#include "staff/frmestad.h"
#include "staff/frmetiquetas.h"
#include "staff/frmpresent.h"
#include "staff/frmsueldos.h"

namespace programa {

namespace {

// The master counts and the missing-data flags, then the appointment grid
// laid out again with a column width of 1500 (which sets GrillaSinEmpleados
// or ErrorGrilla when it cannot): at start-up.
void ContarMaestros() {
  FuncCarga::ContarYGuardarMaestros();
  GrillaSinEmpleados = 0;
  int ancho = 1500;
  FuncTurnera::ArmarGrilla(ancho);
}

// After the record form saved or deleted a record: the menu's entries follow
// the counts at once, the grid's columns (and whether the booking wizard
// opens) follow the employees, and so does the main screen's strip.
void MaestrosCambiados() {
  FuncCarga::ContarYGuardarMaestros();
  if (TablaReg.compare(QStringLiteral("tblEmpleados"), Qt::CaseInsensitive) == 0 || GrillaSinEmpleados == 1) {
    GrillaSinEmpleados = 0;
    int ancho = 1500;
    FuncTurnera::ArmarGrilla(ancho);
  }
  FuncTicket::ActListaEmp(QString());
}

// The client list shown for four boxes: its accept writes the chosen
// client's id, name, surname and phone into them. The caller then puts the
// texts it searches with.
frmListCli& MostrarListaClientes(QLineEdit* id, QLineEdit* nom, QLineEdit* ape, QLineEdit* tel) {
  frmListCli& l = plataforma::Ventana<frmListCli>();
  l.ctrlId = id;
  l.ctrlNom = nom;
  l.ctrlApe = ape;
  l.ctrlTel = tel;
  PilaVentanas::MostrarForm(l);
  return l;
}

// The client list searching with what the name, surname and phone boxes
// hold.
void ListaClientesDeCajas(QLineEdit* id, QLineEdit* nom, QLineEdit* ape, QLineEdit* tel) {
  frmListCli& l = MostrarListaClientes(id, nom, ape, tel);
  l.Text1(1)->setText(nom->text());
  l.Text1(2)->setText(ape->text());
  l.Text1(3)->setText(tel->text());
}

// The windows behind the main window's entries and choices.
void ComponerEnlaces() {
  frmPrincipal::Enlaces x;
  // An appointment chosen in the feed: the desk picks it when its client
  // arrives, so a booked appointment of today first asks whether to make
  // its ticket (frame 30); "no", and any other appointment, opens its card.
  x.abrirTurno = [](qint64 id) {
    const auto ficha = [id] {
      qint64 n = id;
      FuncTablaTurnos::AbrirFichaExistente(1, n, 0);
    };
    if (!FuncTicket::PreguntarTicketDeTurno(id, ficha)) ficha();
  };
  // A caller's new appointment: the card for the client the number belongs
  // to (or none), with the caller's names and number handed over.
  x.abrirFichaNueva = [](const QString& idCliente) { FuncTablaTurnos::AbrirFichaNueva(1, idCliente); };
  // Entries 0 to 3: the record form on its kind, behind the level-0 code.
  x.prepararFichas = [](int tipo) -> plataforma::Forma* { return frmCli::PrepararDesdeMenu(tipo); };
  // The booking entry: the wizard on its first panel.
  x.abrirTomaTurnos = [] { TfrmTomaTurnos::Abrir(); };
  // The cash entry: the cash register on the day's state.
  x.abrirCaja = [] { frmCaja::Abrir(); };
  // Entry 5: the invoicing listing, behind the level-2 code.
  x.prepararFacturacion = []() -> plataforma::Forma* { return &plataforma::Ventana<frmEstad>(); };
  // A new ticket: the ticket-opening window; a ticket of the board: the
  // ticket window on it (only to be looked at once closed).
  x.abrirNuevoTicket = [] { frmCreaTicket::Abrir(); };
  x.cargarTicket = [](qint64 nro) { FuncTicket::AbrirTicketGuardado(nro); };
  // An employee of the strip: their queue of open lines.
  x.abrirEspera = [](const QString& nick) { frmEspera::AbrirEsp(nick, false); };
  // The reader's buffer emptied: the capture window shows it idle.
  x.lectorVaciado = [] { frmLectura::LectorVaciado(); };
  // Entry 9: the attendance clock.
  x.abrirAsistencia = [] { frmPresent::Abrir(); };
  // The caller-ID window, loaded hidden: it looks for its modem.
  x.precargarLlamadas = [] { plataforma::Ventana<frmCallID>(); };
  // One frame of the camera on TimerCam.
  x.refrescarCam = [] { FuncCam::RefrescarCam(); };
  // The first login starts the program's network: the listener, and the
  // question to the update server (when one is set) whether a newer
  // version is out, which the tick then offers. When it is due, the weekly
  // whole check of the database runs in the background a minute later (5 s
  // later when it was due on an earlier day or a stopped check left a rest).
  x.iniciarEscucha = [] {
    FuncServer::IniciarEscucha();
    Actualizacion::ComprobarAnuncio();
    Comprobacion::ProgramarComprobacionSemanal();
  };
  // The update prompt accepted: the announced archive is downloaded.
  x.actualizar = [] { Actualizacion::UpdateNow(); };
  // Entry 10: the settings panel filled, behind the level-2 code. Its
  // repair button runs the data repair.
  x.prepararPanel = []() -> plataforma::Forma* {
    if (!registros::RepararDatos) registros::RepararDatos = [] { FuncSql::RepararDatos(); };
    return frmPanel::CargarData();
  };
  frmPrincipal::FijarEnlaces(std::move(x));
}

// What the subsystems do for the main window itself.
void ComponerServicios() {
  frmPrincipal::Servicios& s = frmPrincipal::Servicio();
  s.iniciarSubsistemas = []() -> std::optional<QString> {
    // The free-slot search needs the agenda frame whether or not the grid
    // can be laid out.
    FuncTurnera::CargarAgenda();
    ContarMaestros();
    ListaTurnosAlDia = 1;
    if (ErrorGrilla == 1) return FuncTurnera::MotivoErrorGrilla();
    return std::nullopt;
  };
  s.alCargar = [] {
    // The cash register's list of the day's product sales is shown by the
    // lookup grid.
    if (!ventas::MostrarConsulta)
      ventas::MostrarConsulta = [](const ventas::ListadoGrilla& l) {
        frmConsultas::MostrarListado(l.titulos, l.anchos, l.filas);
      };
    // The grid layout ends by drawing the grid's day: the start-up's layout
    // loads the grid window hidden, ready for the booking wizard.
    FuncTurnera::FijarCargarDiaGrilla(&TfrmTablaTurnos::CargarDiaMostrado);
  };
  s.listarTickets = [](const QString& texto) { FuncTicket::ActListaTickets(texto); };
  s.listarTurnos = [](const QString& texto) { FuncTurnera::ActListaTurnos(texto); };
  s.listarEmpleados = [](const QString& texto) { FuncTicket::ActListaEmp(texto); };
  s.cheqNoShows = [] { FuncTurnera::CheqNoShows(); };
  s.procVacio = [] { FuncTicket::ProcVacio(); };
  s.ahora = [] { return FuncTurnera::Ahora(); };
  s.alPrimerIngreso = [] { ListaTurnosAlDia = 0; };
  s.abrirRecomendaciones = [] { PilaVentanas::MostrarForm(plataforma::Ventana<frmRecomend>()); };
  s.grillaSinEmpleados = [] { return GrillaSinEmpleados == 1; };
  // The commission settlement, behind the level-2 code like the other
  // windows of money and settings.
  s.prepararSueldos = []() -> plataforma::Forma* { return frmSueldos::Preparar(); };
  s.clienteDeLlamada = [](const QString& numero) {
    const llamadas::Llamador l = llamadas::BuscarLlamador(numero);
    return principal::ClienteLlamada{l.id, l.nombre, l.apellido};
  };
  s.reservarLlamada = [](const QString& nombre, const QString& apellido, const QString& telefono) {
    NombreCliTurno = nombre;
    ApellidoCliTurno = apellido;
    TelCliTurno = telefono;
  };
  s.registrarRespuestas = [] { frmCli::RegistrarRespuestas(); };
}

// The ticket window's places into the records, and the wheel's cancel into
// the ticket window.
void ComponerTicket() {
  // The ticket window's client buttons: the record form on its client. Its
  // photo button: the before-and-after photos, handed back into the
  // ticket's FotA and FotD.
  frmTicket::Enlaces ticket;
  ticket.abrirCliente = [](const QString& id, bool color) { frmCli::AbrirDesdeTicket(id, color); };
  ticket.abrirFotos = [](const QString& idTicket, const QString& idCliente) {
    frmTicket& t = plataforma::Ventana<frmTicket>();
    frmAntesDespues::AbrirParaTicket(&t, idTicket, idCliente, t.FotA, t.FotD,
                                     [](const QString& fotA, const QString& fotD) {
                                       frmTicket& f = plataforma::Ventana<frmTicket>();
                                       f.FotA = fotA;
                                       f.FotD = fotD;
                                     });
  };
  // While the ticket window is loaded the record form hands its client back
  // to it, reads the client to register from it, and gives it the id of a
  // client saved for it.
  ticket.alCargar = [](frmTicket& t) {
    registros::EntregaTicket.Registrar(&t, [&t](const ClienteEntregado& c) { t.PonerCliente(c); });
    registros::ClienteDeTicket.Registrar(&t, [&t] {
      const ClienteEntregado c = t.ClienteMostrado();
      return registros::DatosCliente{c.nombre, c.apellido, c.telefono};
    });
    registros::ClienteNuevoTicket.Registrar(&t, [&t](const QString& id) {
      ClienteEntregado c = t.ClienteMostrado();
      c.id = id;
      t.PonerCliente(c);
    });
  };
  ticket.alDescargar = [] {
    registros::EntregaTicket.Olvidar();
    registros::ClienteDeTicket.Olvidar();
    registros::ClienteNuevoTicket.Olvidar();
  };
  frmTicket::FijarEnlacesDelPrograma(std::move(ticket));
  // A wheel cancelled while the ticket waits on it: the ticket drops the line
  // that was added for this choice.
  frmCombo::FijarCancelarDesdeTicket([] {
    if (!plataforma::EstaCargada<frmTicket>()) return;
    frmTicket& t = plataforma::Ventana<frmTicket>();
    if (t.SFBotonera) t.SFBotonera->Enviar(frmTicket::Orden::kQuitarItem, QStringLiteral("0"));
  });
}

// The program's camera in the attendance clock's mode: the preview in the
// clock's picture, the photo the newest frame when the delay runs out.
frmPresent::Enlaces CamaraDeAsistencia() {
  frmPresent::Enlaces presente;
  presente.encenderCam = [](QLabel* vista, const QString& ruta) {
    FuncCam::Enlace().imagenPres = [v = QPointer<QLabel>(vista)] { return v.data(); };
    TipoReg = QStringLiteral("Pres");
    RutaFoto = ruta;
    ImgFoto = vista;
    return FuncCam::EncenderCam();
  };
  presente.guardarFoto = [] {
    QImage cuadro;
    if (!FuncCam::CapturarCuadro(&cuadro)) cuadro = FuncCam::UltimoCuadro();
    const bool escrita = !cuadro.isNull() && FuncCam::EscribirFoto(cuadro, RutaFoto);
    FuncCam::CerrarCam();
    return escrita;
  };
  presente.cerrarCam = [] { FuncCam::CerrarCam(); };
  presente.hayCamara = [] {
    // The drawn pattern stands for a camera where the program is told so.
    return qgetenv("TREMALO_CAMARA") == "patron" || !QMediaDevices::videoInputs().isEmpty();
  };
  return presente;
}

// The places where one subsystem reaches another.
void ComponerSubsistemas() {
  // The ticket-opening window reads client cards with the reader window.
  frmCreaTicket::AbrirLector() = [] { frmLectura::AbrirClientes(); };
  // Its list button: the client list on its client boxes. While it is
  // loaded the record form and the client list hand their client back to it.
  frmCreaTicket::AbrirListaClientes() = ListaClientesDeCajas;
  frmCreaTicket::AlCargar() = [](frmCreaTicket& v) {
    registros::EntregaCreaTicket.Registrar(&v, [&v](const ClienteEntregado& c) { v.RecibirCliente(c); });
    registros::ListaCliCompleta.Registrar(&v, [&v] { v.ListaCompleta(); });
  };
  // What the catalogue's frames of a ticket's close answer.
  FuncTicket::RegistrarMensajesCierre();
  ComponerTicket();
  // The booking wizard's client: registered now through the record form,
  // which hands the new client back while the wizard is loaded, or chosen
  // in the client list.
  TfrmTomaTurnos::AbrirAltaCliente() = frmCli::RegistrarDesdeTomaTurnos;
  TfrmTomaTurnos::AbrirListaDeClientes() = ListaClientesDeCajas;
  TfrmTomaTurnos::AlCargar() = [](TfrmTomaTurnos& v) {
    registros::EntregaTomaTurnos.Registrar(&v, [&v](const ClienteEntregado& c) {
      plataforma::Protegido("TfrmTomaTurnos / EntregaTomaTurnos", [&] { v.RecibirCliente(c); });
    });
  };
  // The appointment card's client: its record shown, or (just registered
  // from the card) shown for editing; the client list searching with the
  // card's texts, whose accept writes the chosen client into the card's four
  // boxes.
  FuncTablaTurnos::GanchosFicha ficha;
  ficha.abrirFichaCliente = [](const QString& id, bool editar) {
    if (editar)
      frmCli::MostrarClienteCreado(id);
    else
      frmCli::AbrirDesdeFichaTurno(id);
  };
  ficha.abrirListaClientes = [](const QString& nombre, const QString& apellido, const QString& telefono, QLineEdit* id,
                                QLineEdit* nom, QLineEdit* ape, QLineEdit* tel) {
    frmListCli& l = MostrarListaClientes(id, nom, ape, tel);
    l.Text1(1)->setText(nombre);
    l.Text1(2)->setText(apellido);
    l.Text1(3)->setText(telefono);
  };
  FuncTablaTurnos::FijarGanchosDelPrograma(std::move(ficha));
  // The record form's buttons into the other subsystems: the employee's
  // working hours, the lookup grid and the label sheets.
  registros::AbrirHorarios = frmHorarEmp::Abrir;
  registros::AbrirConsultas = frmConsultas::Abrir;
  registros::AbrirEtiquetas = frmEtiquetas::Abrir;
  // The attendance clock's camera is the program's camera.
  frmPresent::FijarEnlacesDelPrograma(CamaraDeAsistencia());
  // The correction of the cash register's initial balance, typed in the
  // value dialog, is written by the register's engine for the day the
  // register shows.
  frmTextBox::FijarAjusteSaldo([](qint64 centavos, qint64 mostrados) {
    FuncCaja::AjustarSaldoInicial(centavos, mostrados, FuncSql::UsuarioResponsable(), frmCaja::DiaCaja());
  });
  // Every save and delete of the record form counts the masters again.
  registros::ContarMaestros = MaestrosCambiados;
  // After the data folder is known: the language texts, then the main window.
  FuncLang::FijarArranque(FuncSql::CargarIdioma,
                          [] { PilaVentanas::MostrarForm(plataforma::Ventana<frmPrincipal>()); });
}

}  // namespace

void Componer() {
  ComponerEnlaces();
  ComponerServicios();
  ComponerSubsistemas();
}

}  // namespace programa
