/*
 * Maps the drawn value controls' pointer positions to values by kind. Each kind's range is value
 * per pixel, except the knob, whose range is its whole span. A drag turns pixels into a value kept
 * within min and max, and the knob and vertical slider derive their picture frame and thumb top
 * from a value.
 */
#include "model/controls/ParameterRules.h"

#include <cmath>

#include "model/controls/uRodo_Module.h"

namespace ParameterRules {

bool IsSwitch(int64_t kind) { return kind == 1 || (kind >= 20 && kind <= 23); }
bool IsHorizontal(int64_t kind) { return kind == 2 || (kind >= 10 && kind <= 13); }
bool IsWheel(int64_t kind) { return kind == 30 || kind == 31; }
bool TakesKeys(int64_t kind) { return (kind >= 1 && kind <= 4) || (kind >= 10 && kind <= 13) || (kind >= 20 && kind <= 23); }
bool Draws(int64_t kind) { return TakesKeys(kind) || IsWheel(kind); }

float RangeFor(int64_t kind, int64_t min, int64_t max, int64_t travel) {
  const double span = static_cast<double>(max - min);
  if (kind == 3) return static_cast<float>(span);
  return static_cast<float>(span / static_cast<double>(travel));
}

namespace {
// Pixels before the control's start count as 0. A non-finite product, such as one that comes from
// a zero travel in RangeFor, gives 0.
int64_t floorTimes(int64_t pixels, float range) {
  if (pixels < 0) pixels = 0;
  const double v = std::floor(static_cast<double>(pixels) * static_cast<double>(range));
  if (!std::isfinite(v)) return 0;
  return static_cast<int64_t>(v);
}
}  // namespace

std::optional<int64_t> DragValue(int64_t kind, int64_t min, int64_t max, float range, int64_t x, int64_t y) {
  int64_t v = 0;
  if (IsHorizontal(kind)) {
    // Kind 2 with min 0, max 127 and travel 100 has range 1.27, so x = 60 gives floor(50 × 1.27) =
    // 63.
    v = min + floorTimes(x - 10, range);
  } else if (kind == 3) {
    auto turn = KnobImg_Turn(x, y - 17, 13, range);
    if (!turn) return std::nullopt;
    v = min + *turn;
  } else if (kind == 4) {
    // For the vertical slider, the top gives max, and each pixel further down takes range off.
    v = max - floorTimes(y - 15, range);
  } else if (IsWheel(kind)) {
    v = max - floorTimes(y - 10, range);
  } else {
    return std::nullopt;
  }
  if (v > max) v = max;
  if (v < min) v = min;
  return v;
}

std::optional<int64_t> KnobImg_Turn(int64_t x, int64_t y, int64_t c, float range) {
  // The same turn as the miniature panel's knobs, about (c, c), scaled to range.
  const int64_t X = x - c, Y = y - c;
  if (X == 0 && Y == 0) return std::nullopt;
  const float t = Y == 0 ? 0.0f
                         : static_cast<float>(std::atan(static_cast<double>(X) / static_cast<double>(Y)) * 57.295828);
  float a = 0.0f;
  if (X < 0) {
    // Angles run from 0 at the lower left, through 45 straight left and 135 straight up, to 270 at
    // the lower right. A range of 254 pointed straight up therefore gives 127.
    a = Y < 0 ? 135.0f - t : (Y > 0 ? -t - 45.0f : 45.0f);
  } else if (X > 0) {
    a = Y < 0 ? 135.0f - t : (Y > 0 ? 315.0f - t : 225.0f);
  } else {
    a = Y < 0 ? 135.0f : t;
  }
  if (a < 0.0f) a = 0.0f;
  if (a > 270.0f) a = 270.0f;
  const float factor = range / 270.0f;
  return static_cast<int64_t>(a * factor);
}

int64_t KnobFrame(int64_t value, int64_t min, int64_t max) {
  if (max <= min) return 1;
  int64_t v = value < min ? min : (value > max ? max : value);
  // Min 0, max 127 and value 64 give frame 1 + 3904 / 127 = 31; min gives frame 1 and max gives
  // frame 62.
  return 1 + (v - min) * 61 / (max - min);
}

int64_t VerticalThumbTop(int64_t value, int64_t max, float range) {
  if (range == 0.0f) return 3;
  const double t = static_cast<double>(max - value) / static_cast<double>(range) + 3.0;
  return std::isfinite(t) ? static_cast<int64_t>(t) : 3;
}

}  // namespace ParameterRules
