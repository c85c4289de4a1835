#pragma once
// The tools' windows are single instances destroyed on close. A closed window
// lives on until its deferred deletion runs; the next use in between must make
// a fresh window instead of showing the one about to vanish.

#include <QPointer>

namespace ToolsWindow {

template <class W>
void DropClosed(QPointer<W>& instance) {
  if (instance && instance->isHidden()) {
    instance->deleteLater();
    instance = nullptr;
  }
}

}  // namespace ToolsWindow
