// The service duration: minutes rounded to five and written as a time of
// day, and what the duration box keeps when it is left.
#include "core/funccontrols_edicion.h"

#include <gtest/gtest.h>

namespace {

TEST(MinutosAHora, RedondeaACincoYDaLaHora) {
  const std::pair<double, const char*> casos[] = {
      {45, "00:45:00"},   {92, "01:30:00"}, {93, "01:35:00"},   {7, "00:05:00"},    {8, "00:10:00"},
      {12.5, "00:10:00"}, {50, "00:50:00"}, {1440, "00:00:00"}, {1445, "00:05:00"}, {0, "00:00:00"}};
  for (const auto& [minutos, hora] : casos) {
    double m = minutos;
    EXPECT_EQ(FuncControls::MinutosAHora(m), hora) << minutos;
  }
  // The minutes themselves become the rounded ones, unless already a multiple of 5.
  double m = 92;
  FuncControls::MinutosAHora(m);
  EXPECT_EQ(m, 90);
  m = 45;
  FuncControls::MinutosAHora(m);
  EXPECT_EQ(m, 45);
  EXPECT_EQ(FuncControls::MinutosAHora(QStringLiteral("abc")), "00:00:00");
  EXPECT_EQ(FuncControls::MinutosAHora(QStringLiteral("92")), "01:30:00");
}

TEST(DuracionAlSalir, SoloLosMinutosSeConviertenYUnaHoraSeQueda) {
  const std::pair<const char*, const char*> casos[] = {
      {"90", "01:30:00"}, {"01:30:00", "01:30:00"}, {"1:30", "01:30:00"}, {" 45 ", "00:45:00"},
      {"", ""},           {"abc", "abc"},           {"1h", "1h"}};
  for (const auto& [texto, queda] : casos) EXPECT_EQ(FuncControls::DuracionAlSalir(texto), queda) << texto;
  EXPECT_EQ(FuncControls::DuracionDeCaja("abc"), "");
  // Leaving the box again keeps what it holds.
  EXPECT_EQ(FuncControls::DuracionAlSalir(FuncControls::DuracionAlSalir("92")), "01:30:00");
}

}  // namespace
