// The shared state of the records: who opened the record form and what it
// hands back when it closes, and the places where the windows of the other
// subsystems plug into the record form and the client list (they register
// there when they load; until then the record form does without them). Everything here goes back to its starting value
// with ReiniciarGlobalesRegistros (the test fixtures call it between tests).
#pragma once

#include <QString>
#include <functional>

#include "core/clienteentregado.h"
#include "core/enchufe.h"
#include "core/globales.h"

// The window that opened the record form to pick or register a client; the
// record form hands the client shown back to it when it closes.
inline int DesdeTicket = 0;  // the ticket window shows its client; cleared on close
// (DesdeCreaTicket, DesdeTomaTurnos and CliDesdeFichaTurno, set by windows of
// other subsystems, live in core/globales.h.)
// "color" opens the record form on the colour chart, "gral" on the data
// page (the ticket window sets it).
inline QString PaginaCli;
// The settings panel's mark: 1 once a category list was saved since the
// panel opened (its save button then shows); Cancelar still saves nothing.
inline int PanelHuboCambios = 0;

namespace registros {

// Hand-backs of the record form's close (in this order, for each opener
// flag that is set) and of the client list's accept.
inline Enchufe<void(const ClienteEntregado&)> EntregaCreaTicket;  // frmCreaTicket, DesdeCreaTicket
inline Enchufe<void(const ClienteEntregado&)> EntregaTomaTurnos;  // TfrmTomaTurnos, DesdeTomaTurnos
inline Enchufe<void(const ClienteEntregado&)> EntregaTicket;      // frmTicket, DesdeTicket
// The id of a client saved for the ticket on screen (NuevoCliDesdeTicket).
inline Enchufe<void(const QString& id)> ClienteNuevoTicket;
// The client list accepted with all four boxes filled: the ticket-opening
// window keeps only its cancel and accept buttons.
inline Enchufe<void()> ListaCliCompleta;

// The client that message frame 11 registers at once, read from the ticket
// (DesdeTicket) while it is still loaded: name, surname and phone. (The
// appointment card registers its client from its own boxes.)
struct DatosCliente {
  QString nombre, apellido, telefono;
};
inline Enchufe<DatosCliente()> ClienteDeTicket;

// The program's services that other subsystems provide, installed when the
// program starts (or by their tests):
// the quick registration of a client from name, surname and phone; gives the
// new id.
inline std::function<QString(const QString& nombre, const QString& apellido, const QString& telefono)>
    CrearClienteRapido;
// The master-data counts and the missing-data flags, refreshed.
inline std::function<void()> ContarMaestros;
// Starts the camera for RutaFoto and ImgFoto; false when there is no usable
// camera (the record form then shows the no-camera message).
inline std::function<bool()> EncenderCam;
// Closes the camera's capture (the record form closing).
inline std::function<void()> CerrarCam;
// The windows the record form opens: the employee's working hours (with its
// id), the product stock, the lookup grid, the label sheets and the advanced
// search. A window not installed has no button.
inline std::function<void(const QString& idEmp)> AbrirHorarios;
inline std::function<void()> AbrirStock;
inline std::function<void()> AbrirConsultas;
inline std::function<void()> AbrirEtiquetas;
inline std::function<void()> AbrirBusqueda;
// The data repair the settings panel runs (its own progress window, no
// message); the repair module installs it. Until then the panel has no
// repair button.
inline std::function<void()> RepararDatos;

}  // namespace registros

// Puts every value above back to its starting value.
void ReiniciarGlobalesRegistros();
