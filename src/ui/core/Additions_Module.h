#pragma once
// The colour scheme of the program lists. The path functions of the same
// module are in model/core, the quit confirmation in ui/app.

#include <cstdint>

#include "model/core/Additions_Module.h"

class QPainter;
class QRect;

namespace Additions_Module {

// True while the system shows its dark appearance (asked at every call).
bool isDarkAppearance();

// Paints a program-list cell's background: black in the light appearance,
// untouched in the dark one.
void Lib_CellBack(QPainter& g, const QRect& cell);

// Sets the pen colour for the text of a cell of the children list and of the
// top-offspring list.
void Kid_CellText(QPainter& g, int64_t row, int64_t selectedRow, int64_t column);
void Top_CellText(QPainter& g, int64_t row, int64_t selectedRow, int64_t column);

}  // namespace Additions_Module
