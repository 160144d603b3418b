// Loading the texts of the active language, once, before the main window
// shows; from then on a text is asked for by its number (Idioma).
#pragma once

#include <QLocale>
#include <QString>

namespace FuncSql {

// Sets ColIdioma and CodLangActivo (CodigoDeIdioma) from the row of tblLangs
// marked active (the first row when none is) and fills Idioma with that language's column
// of tblIdioma: index 0 to the highest code, "" for codes without a row and
// for texts left empty. A missing table fails and ends the start-up. The
// toolkit's own texts (standard buttons, the file dialog) are then made to
// speak the same language (plataforma::TraducirTextosDeQt).
void CargarIdioma();

// A language code as tblLangs keeps it, read the one way the whole program
// reads it: without blanks around it ("Esp " is "Esp").
QString CodigoDeIdioma(const QString& guardado);

// The toolkit's language for a language code of tblLangs: "Esp" is Spanish;
// any other is English, the toolkit's own.
QLocale::Language LenguaDeIdioma(const QString& codLang);

}  // namespace FuncSql

// Language text n of the active language, or the window's design text when
// the table has none for it (a window stays readable with an incomplete
// language).
QString TextoIdioma(int codigo, const char* diseno);

namespace FuncSql {}  // namespace FuncSql
