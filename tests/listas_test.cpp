// Lists the movies split: any text as typed comes back whole, in its place.
#include "platform/listas.h"

#include <gtest/gtest.h>

namespace {

TEST(Listas, CadaTextoVuelveEnteroEnSuLugar) {
  const QStringList textos[] = {
      {"Ana::B", "Berta"}, {"Brushing::largo", "Corte"},
      {"x:", "y"},  // an item ending in ":" beside the separator
      {":", "::", ":::"},  {"\\fotos\\Empleados\\7.jpg", "C:\\fotos"},
      {"a;;b", ";"},       {"", "", "c"},
      {"fin\\"},           {"Ñandú Álvarez", "O'Neil"},
  };
  for (const QStringList& items : textos) {
    QString lista;
    for (int i = 0; i < items.size(); ++i) {
      if (i > 0) lista += QStringLiteral("::");
      listas::AgregarItem(lista, items[i]);
    }
    EXPECT_EQ(listas::Partir(lista, QStringLiteral("::")), items) << lista.toStdString();
  }
  EXPECT_TRUE(listas::Partir(QString(), QStringLiteral("::")).isEmpty());
  // Plain texts are written as they are.
  EXPECT_EQ(listas::Item(QStringLiteral("Eva Pérez")), "Eva Pérez");
}

TEST(Listas, UnaListaDeListasSeParteEnDosPasos) {
  // Tickets joined by "::", each ticket's lines by ";;".
  const QList<QStringList> tickets = {{"Corte;;largo", "a::b"}, {"Color"}};
  QString lista;
  for (int t = 0; t < tickets.size(); ++t) {
    if (t > 0) lista += QStringLiteral("::");
    QString lineas;
    for (int i = 0; i < tickets[t].size(); ++i) {
      if (i > 0) lineas += QStringLiteral(";;");
      listas::AgregarItem(lineas, tickets[t][i]);
    }
    lista += lineas;  // already escaped: the ticket's item is its list
  }
  const QStringList partes = listas::Partir(lista, QStringLiteral("::"), false);
  ASSERT_EQ(partes.size(), 2);
  for (int t = 0; t < 2; ++t) EXPECT_EQ(listas::Partir(partes[t], QStringLiteral(";;")), tickets[t]);
}

}  // namespace
