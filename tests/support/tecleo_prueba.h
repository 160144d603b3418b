// The texts the desk might type into any box that takes a number, one list
// for every window that reads one: twelve and a half written both ways, and
// what no number box takes (a thousands separator, an exponent, a negative,
// letters, nothing).
#pragma once

#include <QString>
#include <vector>

struct TextoTecleado {
  QString texto;
  QString leido;  // what the box shows once read; empty when refused
};

inline const std::vector<TextoTecleado>& TextosTecleados() {
  static const std::vector<TextoTecleado> t = {{"12,5", "12.50"}, {"12.50", "12.50"}, {"1.234,56", ""}, {"1e20", ""},
                                               {"-5", ""},        {"abc", ""},        {"", ""}};
  return t;
}
