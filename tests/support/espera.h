// Waits, letting events run, until a condition holds (timers, queued
// commands, fading highlights); false when it does not within the time.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <functional>

inline bool EsperarHasta(const std::function<bool()>& cond, int ms = 3000) {
  QElapsedTimer t;
  t.start();
  while (!cond()) {
    if (t.elapsed() > ms) return false;
    QTest::qWait(5);
  }
  return true;
}
