// Waits, letting events run, until a condition holds (queued commands, work
// handed back from other threads, fading highlights); false when it does not
// within the time. The time only ends a test that is failing anyway: a
// condition that holds returns at once, so a slow or loaded machine takes
// longer and still passes.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QTest>
#include <QTimer>
#include <functional>

inline bool EsperarHasta(const std::function<bool()>& cond, int ms = 60000) {
  QElapsedTimer t;
  t.start();
  while (!cond()) {
    if (t.elapsed() > ms) return false;
    QTest::qWait(5);
  }
  return true;
}

// Runs what the event loop already holds (posted events and queued calls,
// zero-time timers, deleteLater) and whatever those queue in turn, until a
// pass finds nothing to do. It never waits on the clock, so it does the same
// on a loaded machine: the step a test needs next is done, and what the test
// then checks did not come later. A timer still counting is left to count.
inline void Asentar() {
  auto* despachador = QAbstractEventDispatcher::instance();
  for (int i = 0; i < 1000; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!despachador->processEvents(QEventLoop::AllEvents)) break;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A program's timer comes due now, when the test chooses, not when the
// machine's clock says: a test of what a delay does fires the delay itself
// instead of waiting for it. A single-shot timer stops as it would on firing.
inline void Disparar(QTimer& t) {
  if (t.isSingleShot()) t.stop();
  QMetaObject::invokeMethod(&t, "timeout", Qt::DirectConnection);
}
