/*
 * Converts between a scroll position and its pixel along a bar. The track left for thumb travel is
 * length - 74, which is both 16-pixel arrows plus the 42-pixel thumb.
 */
#include "model/controls/LscrollRules.h"

#include <cmath>

namespace LscrollRules {

namespace {
int64_t safeMax(int64_t max) { return max < 1 ? 1 : max; }
}  // namespace

float PixelsPerStep(int64_t length, int64_t max) {
  return static_cast<float>(static_cast<double>(length - 74) / static_cast<double>(safeMax(max)));
}

int64_t ThumbOffset(int64_t value, int64_t length, int64_t max) {
  const float r = PixelsPerStep(length, max);
  return static_cast<int64_t>(static_cast<double>(value) * static_cast<double>(r));
}

int64_t DragValue(int64_t p, int64_t length, int64_t max) {
  const float r = PixelsPerStep(length, max);
  if (r == 0.0f) return 0;
  // 37 is one arrow plus half the thumb, so the pointer counts at the thumb's middle. For example,
  // length 274 and max 100 give 2 pixels a step, and p = 137 then gives position 50, whose thumb
  // top is 16 + 100 = 116.
  const float q = static_cast<float>(p - 37) / r;
  if (!std::isfinite(q)) return 0;
  return Clamp(static_cast<int64_t>(q), max);
}

Zone PressZone(int64_t p, int64_t thickness, int64_t length, int64_t thumbTop) {
  if (p < thickness) return Zone::FirstArrow;
  if (p > length - thickness) return Zone::LastArrow;
  if (p < thumbTop) return Zone::BeforeThumb;
  if (p > thumbTop + kThumb) return Zone::AfterThumb;
  return Zone::Thumb;
}

int64_t Clamp(int64_t position, int64_t max) {
  if (position < 0) return 0;
  if (position > max) return max;
  return position;
}

}  // namespace LscrollRules
