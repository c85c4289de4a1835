#pragma once
// One painted box of a canvas: caption, rectangle, colours, kind, value and
// range. The Classic view's bars and the Expert view hold them by box number; the
// canvas that owns a box decides how each kind is drawn and what a press does.

#include <cstdint>
#include <string>

struct LabelObject {
  std::string Caption;
  int64_t Top = 0, Left = 0, Width = 0, Height = 0;
  uint32_t TextColor = 0, BackColor = 0;
  int64_t Type = 0;
  int64_t Value = 0, mValue = 0;
  int64_t Min = 0, Max = 0;

  void SetLabel() {}

  // Left < x < Left + Width and Top < y < Top + Height.
  bool holds(int64_t x, int64_t y) const { return Left < x && x < Left + Width && Top < y && y < Top + Height; }
};
