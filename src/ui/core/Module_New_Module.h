#pragma once
// Window and menu helpers shared by the windows. The parameter table of the
// same module is in model/core.

#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "model/core/Module_New_Module.h"

class QWidget;

namespace Module_New_Module {

// Shows the window, then centres it on the main screen's available area, its
// top and left clamped to 0 … the available height and width.
void CenterWithSize(QWidget* window);

// The position CenterWithSize gives a window of the given size.
int64_t CenteredOffset(int64_t available, int64_t size);

// A contextual menu of the texts at the mouse position moved by (dx, dy); the
// index chosen, or -1 when dismissed or when items is empty.
int64_t PopClickMenu(const std::vector<std::string>& items, int64_t dx, int64_t dy);

}  // namespace Module_New_Module
