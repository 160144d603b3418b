// The lists behind the wheel picker. Each list lives in an item file in the
// program folder: two lines holding one blank, one line per item, two lines
// holding one blank, every line ending CR LF, in the ANSI code page. A writer
// builds the file from the database every time its picker opens; the wheel
// reads it again at every turn, so the file is the only copy of the list.
//
// Lines are plain (what the row shows is what the picker hands back) or keyed:
// "key - text", where the row shows the text and the middle row keeps the key.
// The screen half (the openers, and the steppers that draw the rows of
// frmCombo) is funccombo_pantalla.h; the appointment book's lists (free
// times, services of an employee, employees free at a time) are in
// appointments/funccombo_turnos.h.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "platform/bd.h"

namespace FuncCombo {

// The database handle of the writers and fillers.
inline bd::Bd BdCombo("BdCombo");

// The item files, by the names shutdown deletes them by.
inline const QString kArchivoCriterios = QStringLiteral("Criterio.ini");
inline const QString kArchivoCertificados = QStringLiteral("Certif.ini");
inline const QString kArchivoCategorias = QStringLiteral("CatServ.ini");
inline const QString kArchivoItems = QStringLiteral("Serv.ini");
inline const QString kArchivoIdiomas = QStringLiteral("Idiomas.ini");
inline const QString kArchivoNombresDia = QStringLiteral("NomDias.ini");
inline const QString kArchivoOrdenDia = QStringLiteral("PosDias.ini");
inline const QString kArchivoTiposServ = QStringLiteral("TipoServ.ini");
inline const QString kArchivoFormasPago = QStringLiteral("FormasPago.ini");
inline const QString kArchivoNivAcc = QStringLiteral("NivAcc.ini");
inline const QString kArchivoHoras = QStringLiteral("Turnos.ini");
inline const QString kArchivoProfesionales = QStringLiteral("Profs.ini");
inline const QString kArchivoProfLibres = QStringLiteral("ProfsHora.ini");
inline const QString kArchivoServiciosEmp = QStringLiteral("Srvs.ini");

// The prompt of each picker, a code of the language table. The wheel knows
// which list it shows by this code, never by the prompt's text (two prompts
// may read alike in some language).
enum Prompt : int {
  kPromptCriterios = 311,
  kPromptCertificados = 312,
  kPromptItems = 313,
  kPromptCategorias = 314,
  kPromptHoras = 316,
  kPromptNombresDia = 317,
  kPromptOrdenDia = 318,
  kPromptIdiomas = 319,
  kPromptProfesionales = 320,
  kPromptServiciosEmp = 321,
  kPromptProfLibres = 322,
  kPromptTiposServ = 323,
  kPromptFormasPago = 324,
  kPromptNivAcc = 657,
};

// What a picker with nothing to offer tells the desk to define first.
enum TextoFaltante {
  kTextoFaltanCatsServ = 2001,
  kTextoFaltanCatsProd = 2002,
  kTextoFaltanServicios = 2003,
  kTextoFaltanProductos = 2004,
  kTextoFaltanProfesional = 2005,
  kTextoFaltanServiciosEmp = 2006,
  kTextoFaltanHoraLibre = 2007,
  kTextoFaltanProfLibre = 2008,
  kTextoFaltanEmpleadosAgenda = 2009,
  kTextoFaltanGrilla = 2010,
};

enum class FormaLinea { Simple, ConClave };

// What the wheel needs to know of the list a prompt shows: its file, the
// shape of its lines, whether a forward step first looks for the end of the
// list under the middle row, and how far the double arrows move.
struct Lista {
  int prompt;
  const QString* archivo;
  FormaLinea forma;
  bool pruebaFin;
  int pasoLargo;
};
// The list of a prompt code; null for a code that names none.
const Lista* ListaDePrompt(int codigo);

// How many items the list's file holds now (0 when it cannot be read).
int CuantosItems(const Lista& lista);

// The native path of an item file in the program folder.
QString RutaItems(const QString& archivo);

// Writes an item file: its two opening lines, the items, its two closing
// lines. The old file is replaced only once the new one is whole; false, with
// the old file as it was, when it cannot be written.
bool EscribirItems(const QString& archivo, const QStringList& items);

// A writer's items. A query that cannot run gives no items (the picker then
// shows an empty list, as it must open whatever happens); the failure goes to
// the error log. A database that is gone ends the program at the handler's
// boundary.
QStringList ItemsOVacio(const char* donde, const std::function<QStringList()>& leer);
// Writes an item file; a file that cannot be written is noted in the error
// log (the picker then shows what the file held).
void EscribirONotar(const char* donde, const QString& archivo, const QStringList& items);

// Keyed lines: the key, " - ", the text. A row shows what follows the first
// "-" and the blank after it; the key is what comes before that "-", the blank
// in front of it included ("2 - Administrador" gives "2 " and "Administrador").
QString LineaConClave(const QString& clave, const QString& texto);
QString TextoDeLinea(const QString& linea);
// The key of a keyed line; false for a line without "-" (a blank line).
bool ClaveDeLinea(const QString& linea, QString* clave);

// The writers of the general lists. Each takes the table its picker reads
// (only its own tables are accepted: any other name gives an empty list, as
// a query that cannot run does) and writes its item file.
void LlenarCriterios(const QString& tabla);     // Criterio.ini, the labels of the active language
void LlenarCertificados(const QString& tabla);  // Certif.ini, "id - Descripcion" by id
// Serv.ini: "id - Descripcion" of the services or products of one category
// (the category's text, compared as the database compares text), or of all
// of them when the category is empty; ids sort as text.
void LlenarItems(const QString& tabla, const QString& categoria);
void LlenarCategorias(const QString& tabla);  // CatServ.ini, "id - Descripcion" by id
void LlenarIdiomas(const QString& tabla);     // Idiomas.ini, display names alphabetically
void LlenarNombresDia(const QString& tabla);  // NomDias.ini
void LlenarOrdenDia(const QString& tabla);    // PosDias.ini
void LlenarTiposServ(const QString& tabla);   // TipoServ.ini
void LlenarFormasPago(const QString& tabla);  // FormasPago.ini
void LlenarNivAcc(const QString& tabla);      // NivAcc.ini, "nro - name"

// No id: the caller had none to give (empty, or a number that is 0).
bool SinId(const QString& id);

// The nicks of the employees who perform the service's category (given it,
// or ticked to do every service), in the order of their ids (an employee
// that is gone leaves an empty line); with an
// empty id or "0", every nick in nick order. A service that does not exist
// gives none.
QStringList Profesionales(const QString& idServ);
void LlenarProfesionales(const QString& idServ);  // Profs.ini
// The category of a service ("" when there is no such service).
QString CategoriaServicio(const QString& idServ);

// Turnos.ini with every time from 00:00 to 23:30 (283 times), whatever the
// agenda's hours are.
void LlenarHorasDia();

// The five rows of the wheel, top to bottom, and the key of the middle row.
struct Rueda {
  std::array<QString, 5> filas;
  QString clave;
};

// One turn of the wheel over the list's file by paso items (0 only redraws).
// A forward step of a list with the end test does nothing while the row
// under the middle row shows exactly one blank (the last item is in the
// middle). Otherwise the file is read: TopeCombo := its lines - 5; PosCombo
// moves by paso, first raised to 0, then lowered to TopeCombo; the rows show
// lines PosCombo to PosCombo + 4, a keyed list showing their text and putting
// the middle line's key into the wheel (a middle line without one leaves the
// key as it was). False, with nothing changed, when the end test stopped the
// step or the file could not be read.
bool MoverRueda(const Lista& lista, int paso, Rueda& rueda);

// Where the wheel stands when the middle row shows the text (blanks around
// the row's text ignored, letter case counting): the position of the first
// item that shows it, or the last position when none does. -1 when the file
// cannot be read. Turning the wheel forward item by item from the first one
// until the middle row shows the text ends at the same place.
int PosicionDe(const Lista& lista, const QString& texto);

}  // namespace FuncCombo
