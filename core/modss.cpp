/*
 * Tests the machine before the program runs. It reads the system version, the registered screen
 * size and the total physical memory, then checks them in a fixed order: minor version, service
 * pack, screen, memory. The first test that fails shows its message and ends the program through
 * Fallo, while a version or service-pack text that cannot be read throws instead.
 */
#include "core/modss.h"

#include <stdexcept>

#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/msgbox.h"
#include "platform/sistema.h"

namespace modSS {

// Example: "Service Pack 3" followed by NULs gives "Service Pack 3"; only spaces are trimmed, not
// tabs.
QString CortarEnNulo(const QString& texto) {
  const qsizetype i = texto.indexOf(QChar(0));
  QString r = i >= 0 ? texto.left(i) : texto;
  while (r.startsWith(' ')) r.remove(0, 1);
  while (r.endsWith(' ')) r.chop(1);
  return r;
}

namespace {
// Because it never returns, each check goes on only when its test passed.
[[noreturn]] void Fallo(const char* texto) {
  plataforma::MsgBox(QString::fromUtf8(texto));
  plataforma::TerminarPrograma(1);
}
}  // namespace

void CheqRequisitos() {
  plataforma::Sistema& s = plataforma::Sis();
  plataforma::VersionSO v;
  if (!s.Version(&v))
    throw plataforma::ErrorConAviso("no se pudo leer la versión del sistema",
                                    QStringLiteral("no se pudo leer la versión del sistema"));
  const QSize pantalla = s.PantallaRegistrada();
  const double memoriaKB = s.MemoriaFisicaTotal() / 1024.0;

  if (v.menor != 1) Fallo("Esta versión de Tremalo es solo para Windows XP");

  // The last character of the service-pack text is its number; an empty text
  // means none installed.
  const QString sp = CortarEnNulo(v.servicePack);
  if (sp.isEmpty()) Fallo("Se necesita Service Pack 2 o superior");
  const QChar ultimo = sp.back();
  // isDigit also accepts non-ASCII digits; the '9' bound keeps only 0–9, so the subtraction below
  // gives 0..9. Example: "Service Pack 1" gives 1, which fails.
  if (!ultimo.isDigit() || ultimo.unicode() > '9')
    throw plataforma::ErrorConAviso("el service pack no termina en un número: " + sp.toStdString(),
                                    QStringLiteral("no se pudo leer el Service Pack del sistema"));
  if (ultimo.unicode() - '0' < 2) Fallo("Se necesita Service Pack 2 o superior");

  if (pantalla.width() < 1024 || pantalla.height() < 768) Fallo("La resolución de pantalla mínima es de 1024 x 768");

  // Skipped when the major version is 6.
  if (v.mayor != 6 && memoriaKB < 400000.0) Fallo("Se necesitan como mínimo 512MB de memoria fisica");
}

}  // namespace modSS
