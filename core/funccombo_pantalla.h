// The wheel picker's openers and steppers, and the target of the picker
// protocol. The caller's side, in this order:
//   1. TextoAnterior := the box's text;
//   2. CtrlDestino := the box (a text box, a multi-line list box or a label);
//   3. empty the box to replace its value, or leave it filled to add a line;
//   4. call an opener. It returns at once with the wheel on top of the window
//      stack; the choice arrives later in the box's text.
// Each opener ignores a call that arrives while the same opener still runs.
// The appointment book's openers (free times, services of an employee,
// employees free at a time) are in appointments/funccombo_turnos_pantalla.h.
#pragma once

#include <QString>
#include <functional>

#include "core/funccombo.h"

namespace FuncCombo {

// An opener's busy flag: set while it runs, cleared on every way out.
class Ocupado {
 public:
  explicit Ocupado(bool& bandera) : bandera_(bandera) { bandera_ = true; }
  ~Ocupado() { bandera_ = false; }
  Ocupado(const Ocupado&) = delete;
  Ocupado& operator=(const Ocupado&) = delete;

 private:
  bool& bandera_;
};

// The text of the box named in CtrlDestino, the lines of a multi-line box
// joined by CR LF; "" when there is none.
QString TextoDestino();
// Writes the text into the box named in CtrlDestino (a multi-line box takes
// one line per CR LF). A box that is gone, whose window was unloaded, or that
// is not a text box, a multi-line box or a label is not written: false.
bool EscribirDestino(const QString& texto);
// Gives the box named in CtrlDestino back the text it had before the picker
// (a cancel, nothing to offer): while it is written RestaurandoDestino() is
// true, so the box's window can tell a text put back from a choice and run
// none of the rules a new choice runs.
bool RestaurarDestino(const QString& texto);
bool RestaurandoDestino();

// The opening every picker follows: write the list (escribir), put the
// wheel's first item in the middle with the list's stepper, show the prompt,
// show the wheel on the window stack and turn it to TextoAnterior.
void AbrirRueda(int prompt, const std::function<void()>& escribir);

// The same, but a list that comes out empty because the desk has not
// defined something yet opens no empty wheel: frame 37 lists what is
// missing (faltan, computed then) and the box gets its old text back.
void AbrirRuedaOAvisar(int prompt, const std::function<void()>& escribir, const std::function<QStringList()>& faltan);
// Frame 37 with the lines of what the desk must define first; the box named
// in CtrlDestino gets TextoAnterior back.
void AvisarFaltante(const QStringList& faltan);

// One turn of the wheel over the list of the prompt (the family of steppers);
// a code without a list does nothing.
void MoverPorPrompt(int prompt, int paso);

// The general pickers. Each takes the table it reads. (The pickers of the
// agenda's times are the appointment book's, appointments/funccombo_turnos_pantalla.h.)
void ElegirCriterio(const QString& tabla);     // tblCamposClientes / Empleados / Servicios / Productos
void ElegirCertificado(const QString& tabla);  // tblCatsEmp
// tblCatsServ or tblCatsProd; an empty list says where to define them.
void ElegirCategoria(const QString& tabla);
// Two wheels: the categories of the table's category list, then the items
// of the category accepted. Any table but tblServicios or tblProductos opens
// nothing.
void ElegirItemPorCat(const QString& tabla);
void ElegirIdioma(const QString& tabla);     // tblLangs
void ElegirNombreDia(const QString& tabla);  // tblDiasName
void ElegirOrdenDia(const QString& tabla);   // tblOrden
void ElegirTipoServ(const QString& tabla);   // tblTipoServ
void ElegirFormaPago(const QString& tabla);  // tblFPagos
void ElegirNivAcc(const QString& tabla);     // tblNivAcc: hands back the level's number and a blank
// The employees who perform the service (id as stored; empty or "0": every
// employee).
void ElegirProfesional(const QString& idServ);
// Every time of the day, 00:00 to 23:30.
void ElegirHoraDia();

// The steppers of the general lists (the appointment book's are with its
// openers); each turns the wheel by paso items.
void MoverCriterios(int paso);
void MoverCertificados(int paso);
void MoverItems(int paso);
void MoverCategorias(int paso);
void MoverIdiomas(int paso);
void MoverNombresDia(int paso);
void MoverOrdenDia(int paso);
void MoverTiposServ(int paso);
void MoverFormasPago(int paso);
void MoverNivAcc(int paso);
void MoverProfesionales(int paso);
// Turnos.ini: the times of the day, and the agenda's.
void MoverCombo(int paso);

}  // namespace FuncCombo
