#pragma once
// Moving a window without a title bar by dragging its top strip. The window
// forwards its own mouse events here with their positions in the window; a
// press in the strip starts the drag and each drag step moves the window by
// how far the pointer left the press position (which, in window coordinates,
// stays the reference as the window follows the pointer).

class QWidget;

namespace Utility_Module {

extern bool MoveWindow;
extern int MoveWindowX;
extern int MoveWindowY;

// Records (x, y) as the reference and starts a drag when y lies above the
// strip height; answers whether it started. Where the platform does not let
// programs place windows, the window (when given) is handed to the system's
// own move.
bool MoveWindowDown(int x, int y, int stripHeight, QWidget* window = nullptr);
// One drag step: moves the window; false and nothing done when no drag runs.
bool MoveWindowDrag(QWidget* window, int x, int y);
void MoveWindowUp();
// The four-way move cursor over the top 15 pixels, the default cursor below.
void MoveWindowMove(QWidget* window, int x, int y);

}  // namespace Utility_Module
