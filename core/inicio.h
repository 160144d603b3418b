// Values the start-up sequence settles before anyone logs in: the number and
// time formats the program relies on and the tax rate. Dates never need a
// format: every query binds them as ISO text.
//
// The program writes and reads its numbers ("." decimals, "," thousands) and
// times ("HH:mm:ss") by itself, so forcing them never touches the desktop's
// settings: it only notes what the desktop uses and makes the program's own
// default locale (the one Qt's widgets use) agree with those formats for the
// rest of the run. Restoring puts the program's default back.
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace FuncLang {

// The current user's settings as the desktop has them.
struct LocaleUsuario {
  QString decimal;  // decimal separator
  QString miles;    // thousands separator
  QString hora;     // time format, "HH:mm:ss" style
};
LocaleUsuario LeerLocaleUsuario();
// Tests put a desktop of their own; an empty function brings the real one back.
void FijarLocaleUsuario(std::function<LocaleUsuario()> lector);

// Notes each of the three values that differs from ".", "," and "HH:mm:ss"
// in LocaleDecimalPrevio, LocaleMilesPrevio and LocaleHoraPrevio, and makes
// the program's formats the default when any differed.
void ForzarLocale();
// Undoes what ForzarLocale changed, and only that (shutdown).
void RestaurarLocale();

// TasaImpuesto from tblConfig "impuesto" (percent / 100). A missing row gives
// 0 and false: prices are then taken as holding no tax, which the caller
// tells the front desk.
bool LeerImpuesto();

// Whether a failure says the file is one the program cannot use: damaged,
// or lacking a table the program needs (edited or restored by hand).
enum class BaseInservible { No, Danada, Incompleta };
BaseInservible InservibleSegun(const std::exception& e);

// What the login panel says of a start-up step that failed (its detail goes
// to the error log). A damaged database, or one that lacks a table the
// program needs (edited or restored by hand), is said in the desk's words
// with what to do, and the shutdown is told not to take it for the backup
// copy (the whole check of a damaged file, Comprobacion::RechazarCopias for
// the other), so that "Salir" keeps Backup.dat; any other failure the desk
// must know of is said by its notice.
QString AvisoDeInicio(const std::exception& e);

// What the desk is told of a start that failed before the main window (its
// detail goes to the error log): a damaged or incomplete database file as
// when it is opened (bd::MensajeBaseDanada, bd::MensajeBaseIncompleta); the
// need of administrator privileges only where a permission was refused (the
// system's EACCES, EPERM or a read-only file system, the engine's
// SQLITE_READONLY, SQLITE_PERM or SQLITE_AUTH); anything else as what failed,
// in Spanish, and that the detail is in Errores.log.
QString MensajeDeArranqueFallido(const std::exception& e);

}  // namespace FuncLang
