#include <QFont>
#include <QWidget>

#include "core/funclang.h"
#include "core/idioma.h"
#include "platform/aplicacion.h"
#include "platform/bd.h"

int main(int argc, char** argv) {
  plataforma::Aplicacion app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tremalo"));
  // The screens were drawn for Tahoma, which Debian does not have.
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  FuncLang::FijarArranque(FuncSql::CargarIdioma, nullptr);
  FuncLang::Main();
  // With no window up there is nothing to wait for.
  bool hayVentana = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) hayVentana = true;
  const int codigo = hayVentana ? app.exec() : 0;
  // Closing the connection folds the write-ahead log back into data.mdb.
  bd::CerrarTodas();
  return codigo;
}
