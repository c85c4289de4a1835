/*
 * Models an envelope editor whose points are laid out from their values: ValueX holds the gaps
 * between points and ValueY their levels. XX and YY, the pixel positions, are recomputed from
 * these on every set. TakeParam and ReadParams turn four instrument parameters, 37-40 or 41-44 by
 * TypeX, into point values in units of 512. MouseDown picks a point, MouseDrag moves it and
 * reports the change through SendParam, and MouseUp ends the drag.
 */
#include "model/controls/EnvModel.h"

#include "model/controls/ControlMath.h"
#include "model/core/Module_New_Module.h"
#include "model/core/VdrVirClass.h"

using ControlMath::truncToInt;

void EnvModel::Initialize(int left, int top, int width, int height, int /*lines*/, bool hasBk, bool hasGrid) {
  Eleft = left;
  ETop = top;
  // Both sizes grow by 1.3 and are truncated, so a width of 100 becomes 130.
  EWidth = truncToInt(static_cast<double>(width) * 1.3);
  EHeight = truncToInt(static_cast<double>(height) * 1.3);
  HasGrid = hasGrid;
  // The lines argument is ignored; the editor always has 3 lines.
  NumberOfLines = 3;
  HasBk = hasBk;
  SkipY[1] = SkipY[3] = SkipY[4] = true;
  Box[1] = Box[2] = Box[4] = true;
  MaxX = 127;
  MinY = 0;
  MaxY = 127;
  // Scale maps 0-127 onto the height less 6 pixels: an EHeight of 130 gives 124/127, about 0.976.
  Scale = static_cast<float>((static_cast<double>(EHeight) - 6.0) / 127.0);
  SetValueY(1, 127);
  SetValueX(3, 80);
}

void EnvModel::SetValueX(int index, int value) {
  if (index <= 0 || index >= static_cast<int>(ValueX.size())) return;
  ValueX[static_cast<size_t>(index)] = value;
  // XX is cumulative: each point's x is the one before it plus its own value times Scale, so
  // changing one gap shifts every later point.
  for (size_t i = 1; i <= 10; ++i)
    XX[i] = truncToInt(static_cast<double>(XX[i - 1]) + static_cast<double>(ValueX[i]) * static_cast<double>(Scale));
}

void EnvModel::SetValueY(int index, int value) {
  if (value > MaxY || value < MinY) return;
  if (index < 0 || index >= static_cast<int>(ValueY.size())) return;
  // The level is stored less offset, and point 3 always takes point 2's level.
  ValueY[static_cast<size_t>(index)] = value - offset;
  ValueY[3] = ValueY[2];
  // YY counts up from the bottom with a 3-pixel margin: with EHeight 130 and a value of 127, 127 -
  // 124 puts the point at 3.
  for (size_t i = 0; i <= 10; ++i)
    YY[i] = truncToInt(static_cast<double>(EHeight - 3) - static_cast<double>(ValueY[i]) * static_cast<double>(Scale));
}

bool EnvModel::TakeParam(int param, int64_t xValue) {
  // Parameter values are divided by 512 and truncated, so 40960 becomes 80.
  const int v = static_cast<int>(static_cast<double>(xValue) / 512.0);
  switch (param) {
    case 37:
    case 41: SetValueX(1, v); return true;
    case 38:
    case 42: SetValueX(2, v); return true;
    case 39:
    case 43: SetValueY(2, v); return true;
    case 40:
    case 44: SetValueX(4, v); return true;
    default: return false;
  }
}

void EnvModel::ReadParams() {
  int first;
  if (TypeX == 0) first = 37;
  else if (TypeX == 1) first = 41;
  else return;
  // The four parameters of the current TypeX are read in order and rows that are absent are
  // skipped; any other TypeX reads nothing.
  for (int p = first; p < first + 4; ++p) {
    const VdrVirClass* row = Module_New_Module::ParV[static_cast<size_t>(p)].get();
    if (row != nullptr) TakeParam(p, row->xValue());
  }
}

bool EnvModel::MouseDown(int x, int y) {
  DragOn = false;
  for (int i = 0; i <= NumberOfLines + 1 && i < static_cast<int>(Box.size()); ++i) {
    const size_t k = static_cast<size_t>(i);
    // A point is hit inside a 12-pixel square around it, edges excluded, and only where its Box is
    // set; the first hit among points 0 to NumberOfLines+1 wins.
    if (XX[k] + Eleft - 6 < x && x < XX[k] + Eleft + 6 && YY[k] + ETop - 6 < y && y < YY[k] + ETop + 6 && Box[k]) {
      DownIndex = i;
      Down = true;
      CurrentY = y;
      CurrentX = x;
      DragOn = true;
      // The values at the press are kept, so a drag is measured from where it started.
      DValX = ValueX[k];
      DvalY = ValueY[k];
      return true;
    }
  }
  return false;
}

void EnvModel::MouseDrag(int x, int y) {
  if (!DragOn) return;
  const size_t d = static_cast<size_t>(DownIndex);
  if (x != xxx) {
    xxx = x;
    // The new value is the value at the press plus the mouse's x motion, clamped to 0-MaxX.
    int v = DValX + x - CurrentX;
    if (v > MaxX) v = MaxX;
    if (v < 0) v = 0;
    if (v == ValueX[d]) return;
    SetValueX(DownIndex, v);
    ValueChangedX(DownIndex, ValueX[d]);
  }
  if (y != yyy && !SkipY[d]) {
    yyy = y;
    // Screen y grows downward, so moving the mouse up raises the level.
    int v = CurrentY - y + DvalY + offset;
    if (v > MaxY) v = MaxY;
    if (v < MinY) v = MinY;
    if (v == ValueY[d]) return;
    SetValueY(DownIndex, v);
    // The reported level adds offset back to the stored value.
    ValueChangedY(DownIndex, ValueY[d] + offset);
  }
}

void EnvModel::MouseUp() {
  DragOn = false;
  Down = false;
}

// Indices 1, 2 and 4 map to base, base+1 and base+3; any other index has no parameter.
int EnvModel::ParamForX(int typeX, int index) {
  if (typeX != 0 && typeX != 1) return -1;
  const int base = typeX == 0 ? 37 : 41;
  switch (index) {
    case 1: return base;
    case 2: return base + 1;
    case 4: return base + 3;
    default: return -1;
  }
}

int EnvModel::ParamForY(int typeX, int index) {
  if ((typeX != 0 && typeX != 1) || index != 2) return -1;
  return typeX == 0 ? 39 : 43;
}

void EnvModel::ValueChangedX(int index, int value) {
  const int p = ParamForX(TypeX, index);
  // Multiplying by 512 undoes TakeParam's division.
  if (p >= 0) SendParam(p, value * 512);
}

void EnvModel::ValueChangedY(int index, int value) {
  const int p = ParamForY(TypeX, index);
  if (p >= 0) SendParam(p, value * 512);
}

std::string EnvModel::Readout() const {
  const size_t d = static_cast<size_t>(DownIndex);
  // The readout shows both values doubled: a ValueX of 40 shows as 80.
  return std::to_string(2 * ValueX[d]) + " , " + std::to_string(2 * (ValueY[d] + offset));
}
