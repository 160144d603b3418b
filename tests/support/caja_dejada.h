// How the desk may leave a box as a window opens over its own, one list for
// every window that gives a box the focus back: "rita" typed ("Rita", the
// first letter a capital), its caret at the end, or with "ta" then selected
// by Shift and the left arrow twice, the caret before it; and what the box
// holds once "s" is typed after the window above closed: the key at the
// caret, or in place of what was selected, nothing typed lost.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <utility>
#include <vector>

struct CajaDejada {
  const char* como;
  bool eligeParte;
  QString seleccionada;
  int caret;
  QString queda;
};

inline constexpr char kTecleadoEnLaCaja[] = "rita";
inline constexpr char kEscritoEnLaCaja[] = "Rita";
inline constexpr char kTeclaAlVolver[] = "s";

inline const std::vector<CajaDejada>& CajasDejadas() {
  static const std::vector<CajaDejada> c = {{"el caret al final", false, "", 4, "Ritas"},
                                            {"parte elegida", true, "ta", 2, "Ris"}};
  return c;
}

// What a line or multi-line box shows selected, and where its caret is.
inline std::pair<QString, int> SeleccionDeCaja(QWidget* caja) {
  if (auto* l = qobject_cast<QLineEdit*>(caja)) return {l->selectedText(), l->cursorPosition()};
  const QTextCursor c = static_cast<QPlainTextEdit*>(caja)->textCursor();
  return {c.selectedText(), c.position()};
}

// Leaves the box, "Rita" typed into it, as the case says.
inline void DejarCaja(QWidget* caja, const CajaDejada& c) {
  if (c.eligeParte)
    for (int i = 0; i < 2; ++i) QTest::keyClick(caja, Qt::Key_Left, Qt::ShiftModifier);
}
