// The toolkit's own texts: the standard buttons of a message box ("OK"), the
// file dialog's labels and buttons ("Look in", "File name", "Save"). Qt
// writes them in English; for another language it reads its own translation
// file (qtbase_<code>.qm, Debian's qt6-translations-l10n) from its
// translations folder.
#pragma once

#include <QLocale>
#include <QString>

namespace plataforma {

// Makes the toolkit's texts speak `lengua` from now on (a dialog already
// made keeps its texts). English is the toolkit's own: no file is read. A
// translation file that is missing or unreadable is written to the error log
// and the texts stay in English; the program goes on. `carpeta` is the folder
// of the files, the toolkit's own when empty. Gives whether the texts speak
// `lengua`.
bool TraducirTextosDeQt(QLocale::Language lengua, const QString& carpeta = QString());

}  // namespace plataforma
