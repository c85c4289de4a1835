/*
 * Window moving shares one drag state, held in three globals, across every window. The expected
 * order is MoveWindowDown, then MoveWindowDrag per step, then MoveWindowUp. Under Wayland the drag
 * is handed to the compositor and the flag is cleared, so MoveWindowDrag then does nothing.
 */
#include "ui/controls/Utility_Module.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace Utility_Module {

bool MoveWindow = false;
int MoveWindowX = 0;
int MoveWindowY = 0;

namespace {
bool systemMovesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
}  // namespace

// The answer is y < stripHeight even when the system took over the move.
bool MoveWindowDown(int x, int y, int stripHeight, QWidget* window) {
  MoveWindow = y < stripHeight;
  MoveWindowX = x;
  MoveWindowY = y;
  if (MoveWindow && window && systemMovesWindows()) {
    QWidget* top = window->window();
    if (top->windowHandle() && top->windowHandle()->startSystemMove()) MoveWindow = false;  // the system drags it
  }
  return y < stripHeight;
}

bool MoveWindowDrag(QWidget* window, int x, int y) {
  if (!MoveWindow || !window) return false;
  QWidget* top = window->window();
  // For a press at (40, 5) and a pointer at (46, 8), the window moves by (6, 3).
  top->move(top->x() + (x - MoveWindowX), top->y() + (y - MoveWindowY));
  return true;
}

void MoveWindowUp() { MoveWindow = false; }

void MoveWindowMove(QWidget* window, int, int y) {
  if (!window) return;
  if (y < 15) window->setCursor(Qt::SizeAllCursor);
  else window->unsetCursor();
}

}  // namespace Utility_Module
