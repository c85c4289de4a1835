#include "model/core/A_____A.h"

#include "model/core/ZZZZA.h"

#include <initializer_list>
#include <memory>

A_____A_Globals A_____A;
ZZZZA_Globals ZZZZA;

// The struct is large (the program stores hold 40,000 references), so the
// fresh copy is built on the heap.
void A_____A_Globals::reset() {
  *this = std::move(*std::make_unique<A_____A_Globals>());
}

void ZZZZA_Globals::reset() {
  *this = ZZZZA_Globals{};
}

namespace {

void setZone(int64_t x, std::initializer_list<int> params) {
  for (int p : params) A_____A.SuvLeft[static_cast<size_t>(p)] = x;
}

}  // namespace

// x of each value label in the Expert view, where the parameter's value list
// opens (4 pixels to the left of it). Parameters without a value list keep 0.
void A_____A_Globals::SetSliderZone() {
  // 102 and 103 stand in the same column as 104 and open their lists there too.
  setZone(15, {73, 76, 77, 95, 102, 103, 104});
  setZone(159, {47, 48, 69, 70});
  setZone(302, {50, 51, 71, 72});
  setZone(447, {96});
  setZone(448, {98, 100});
  setZone(591, {97});
  setZone(736, {0, 1, 4, 6, 8, 10, 12, 14});
  SetSliderZone1();
}

// The touch-surface destinations and controller numbers.
void A_____A_Globals::SetSliderZone1() {
  setZone(878, {80, 83, 84, 87, 88, 91, 92, 94});
}
