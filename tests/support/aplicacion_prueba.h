// What every test program of the windows sets once its application exists.
#pragma once

#include <QApplication>
#include <QFont>
#include <QStyleHints>

#include "platform/fin.h"

inline void PrepararAplicacionDePrueba() {
  // The pictures the tests keep and compare are drawn in one font.
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  // The caret drawn steadily: a picture of a box with the focus is the same
  // whenever it is taken, however long a loaded machine took to get there.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  plataforma::InstalarModoPrueba();
}
