#pragma once
// The scroll bar geometry of the drawn list scroll bar, shared by the program
// grid's scroll strip: 16-pixel arrows at both ends, a 42-pixel thumb, and the
// rule between a position and its pixel. A Max below 1 counts as 1, so the
// geometry never divides by zero.

#include <cstdint>

namespace LscrollRules {

constexpr int64_t kArrow = 16;
constexpr int64_t kThumb = 42;

// Pixels of thumb travel per position: (length - 74) / Max, in single precision.
float PixelsPerStep(int64_t length, int64_t max);

// How far into the track the thumb begins for a position.
int64_t ThumbOffset(int64_t value, int64_t length, int64_t max);

// CalculateTop: where the thumb begins along the bar.
inline int64_t ThumbTop(int64_t value, int64_t length, int64_t max) { return ThumbOffset(value, length, max) + kArrow; }

// The position for a thumb dragged with the pointer at p along the bar,
// clamped to 0 ... max.
int64_t DragValue(int64_t p, int64_t length, int64_t max);

// Where a press lands.
enum class Zone { FirstArrow, LastArrow, BeforeThumb, AfterThumb, Thumb };
Zone PressZone(int64_t p, int64_t thickness, int64_t length, int64_t thumbTop);

// Value + step, clamped to 0 ... max.
int64_t Clamp(int64_t position, int64_t max);

}  // namespace LscrollRules
