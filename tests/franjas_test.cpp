// The five-minute slots of the day and the times they stand for.
#include "core/franjas.h"

#include <gtest/gtest.h>

#include <QTime>

namespace {

// Each slot is five minutes counted from midnight, so slot 17 is 85 minutes, 1:25, and slot 287 is
// 23:55.
TEST(SlotYHora, SeConviertenEnAmbosSentidos) {
  struct Caso {
    int slot;
    QTime hora;
  } casos[] = {{0, {0, 0}}, {1, {0, 5}}, {17, {1, 25}}, {144, {12, 0}}, {287, {23, 55}}};
  for (const Caso& c : casos) {
    EXPECT_EQ(Franjas::SlotAHora(c.slot), c.hora) << c.slot;
    EXPECT_EQ(Franjas::HoraASlot(c.hora), c.slot) << c.slot;
  }
  // A time between slots goes to the nearest one: 10:12 is 612/5 = 122.4, so slot 122, and 10:13
  // is 122.6, so slot 123. 23:58 gives 288, one past the day's last slot.
  struct Redondeo {
    QTime hora;
    int slot;
  } redondeos[] = {{{10, 12}, 122}, {{10, 13}, 123}, {{12, 2}, 144},
                   {{12, 3}, 145},  {{23, 58}, 288}, {{23, 59, 59}, 288}};
  for (const Redondeo& r : redondeos) EXPECT_EQ(Franjas::HoraASlot(r.hora), r.slot) << r.hora.toString().toStdString();
}

}  // namespace
