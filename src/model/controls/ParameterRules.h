#pragma once
// The rules of the drawn value controls (Parameter, SliderN) without pixels:
// the value per pixel of each kind, the value a drag gives, the step and the
// knob frame.

#include <cstdint>
#include <optional>

namespace ParameterRules {

// Kinds of CntType.
bool IsSwitch(int64_t kind);      // 1, 20-23
bool IsHorizontal(int64_t kind);  // 2, 10-13
bool IsWheel(int64_t kind);       // 30, 31
bool Draws(int64_t kind);         // every kind with a painter: 1-4, 10-13, 20-23, 30, 31
bool TakesKeys(int64_t kind);     // 1-4, 10-13, 20-23

// Range for the kind: travel is the pixels of thumb travel (slider, wheel);
// the knob's range is the span. Taken in double precision, kept as single.
float RangeFor(int64_t kind, int64_t min, int64_t max, int64_t travel);

// The new value of a drag to (x, y), limited to max and then raised to min;
// nothing for a kind that does not drag or a knob pointed at its middle.
std::optional<int64_t> DragValue(int64_t kind, int64_t min, int64_t max, float range, int64_t x, int64_t y);

// The knob's offset from min for the point (x, y) around (c, c), over 270
// degrees: 0 at the lower left, 135 straight up; nothing at the centre.
std::optional<int64_t> KnobImg_Turn(int64_t x, int64_t y, int64_t c, float range);

// The knob picture's frame (1-62) for a value.
int64_t KnobFrame(int64_t value, int64_t min, int64_t max);

// The vertical slider's thumb top for a value.
int64_t VerticalThumbTop(int64_t value, int64_t max, float range);

}  // namespace ParameterRules
