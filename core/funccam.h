// The photo store: where the photos of records, tickets and attendance marks
// live under the program folder, and how a taken photo is written and
// recorded. Every path is kept relative to the program folder
// ("\fotos\Clientes\007\007.jpg") and stored in that form.
//
// The camera itself (the frames, the preview, the answers of the photo
// question) is the screen half, core/funccam_pantalla.h.
#pragma once

#include <QDate>
#include <QImage>
#include <QString>

namespace FuncCam {

// Whether an id names a photo's folder and file as it is: not empty, not "."
// or "..", no path separator, no character a file name cannot hold. The id
// is used exactly as shown ("007" stays "007").
bool NombreParaFoto(const QString& id);

// The photo of a record of kind "c", "p", "s" or "e":
// "\fotos\Clientes\" id "\" id ".jpg" (Productos, Servicios, Empleados).
// Empty for another kind or an id that cannot name a file.
QString RutaFotoRegistro(const QString& tipo, const QString& id);
// The table whose Foto column keeps it ("tblClientes" ...), empty for
// another kind.
QString TablaDeTipo(const QString& tipo);
// A ticket's before (T0-) or after (T1-) photo in its client's folder.
QString RutaFotoTicket(const QString& idCliente, const QString& idTicket, bool despues);
// An attendance mark's photo in the employee's folder: the day "dd-mm-yyyy",
// "p", the kind of mark 1 to 4.
QString RutaFotoPresente(const QString& idEmp, const QDate& dia, int tipoMarca);

// Whether a relative path stays inside the photo store: it starts with
// "\fotos\", ends with ".jpg" and each of its parts is a plain name.
bool RutaEnAlmacen(const QString& ruta);

// Writes the frame as a JPEG at quality 100 at CarpetaApp & ruta, creating
// every missing folder of the path. The file is replaced whole or not at
// all. False, with nothing written, for a path outside the photo store, an
// empty frame or a write that failed.
bool EscribirFoto(const QImage& cuadro, const QString& ruta);

// The photo path a client's record keeps; empty for no client of that id.
QString FotoDeCliente(const QString& id);

// Records a record's photo path in its row (Foto of the kind's table, the
// row whose id is the text given). Another kind writes nothing.
void GuardarRutaRegistro(const QString& tipo, const QString& ruta, const QString& id);

}  // namespace FuncCam
