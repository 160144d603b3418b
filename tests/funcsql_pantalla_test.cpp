// What users see of apostrophes: the record editor drops them all from what it
// saves; a work-window box drops only the first one when it loses focus.
#include "core/funcsql_pantalla.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/funcsql.h"

TEST(Apostrofos, ElEditorLosQuitaTodosYLaCajaDeTrabajoSoloElPrimero) {
  QLineEdit apellido("O'Dono'ghue"), nombre("Ana"), vacio;
  FuncSql::QuitarApostrofos({&apellido, &nombre, &vacio, nullptr});
  EXPECT_EQ(apellido.text(), "ODonoghue");
  EXPECT_EQ(nombre.text(), "Ana");

  QLineEdit caja("O'Dono'ghue");
  FuncSql::QuitarApostrofo(&caja);
  EXPECT_EQ(caja.text(), "ODono'ghue");
  FuncSql::QuitarApostrofo(nullptr);

  QString texto = "''";
  FuncSql::QuitarApostrofoTexto(texto);
  EXPECT_EQ(texto, "'");
  texto = "sin";
  FuncSql::QuitarApostrofoTexto(texto);
  EXPECT_EQ(texto, "sin");
}
