// Small shared routines: files and photos, the numeric key filter, the
// bar-code reader's keystroke buffer, slots of the appointment book and the
// one-row lookups by name, id or position.
#pragma once

#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

namespace FuncGrales {

// Files and photos (paths in the program's own form).
bool ExisteArchivo(const QString& ruta);
void CrearCarpetaDe(const QString& rutaArchivo);
// The photo a record shows: the path itself, or the default picture when the
// path is empty or its file is missing. (Loading it into a picture box is on
// the screen side, funcgrales_pantalla.h.)
QString FotoOSinFoto(const QString& ruta);
inline const QString kSinFoto = QStringLiteral("\\fotos\\Sistema\\NoPic.jpg");

// One keystroke of the bar-code reader (a scanner that types like a
// keyboard). The buffer empties two seconds after the last key.
void ProcesarTeclaLector(int tecla);
// Called whenever the reader's two-second timer empties the buffer.
void FijarAlVaciarLector(std::function<void()> alVaciar);
void VaciarLector();
// Another character was read elsewhere (the capture window): the two seconds
// start again.
void ProrrogarLector();

// Slots: 5-minute steps since midnight.
QTime SlotAHora(int slot);
int HoraASlot(const QTime& hora);

// One-row lookups; the empty value when no row matches. Ids of employees and
// services are text keys and travel as the stored text: "007" is not "7".
int NroDia(const QString& nombre);
int NroOrden(const QString& nombre);
QString SiglaTipoServ(const QString& nombre);
QString NombreTipoServ(const QString& sigla);
QString CodigoIdioma(const QString& texto);
QString NickPorPosLT(double posicion);
QString NickEmp(const QString& idEmp);
QString IdEmpPorNick(const QString& nick);
QString FichaEmp(const QString& idEmp);
QString IdServPorDesc(const QString& descripcion);
QString DescServ(const QString& idServ);

// The event log's table: a new row numbered one more than the highest, with
// today's date and the time, holding the text exactly as given; gives its
// number. The number is taken in the transaction that writes the row.
qint64 GuardarLog(const QString& texto);
// The texts of the newest rows of the event log, newest first.
QStringList UltimosLogs(int cuantos);

// A number as the ids are written: whole numbers without decimals. For ids
// that a table keeps as numbers (tblTurnos.idcliente, idservicio).
QString TextoId(double id);

}  // namespace FuncGrales
