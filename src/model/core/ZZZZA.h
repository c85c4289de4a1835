#pragma once
// The second shared-state module. Its operations are declared here and defined
// in the area that owns them.

#include <array>
#include <cstdint>

struct ZZZZA_Globals {
  bool MacX = false;                // true only in a macOS build
  std::array<int64_t, 51> KnobMapR{};  // parameter index -> coarse controller number

  // Fills A_____A.KnobMap and KnobMapR (defined with the controller maps).
  void KnobMapping();

  void reset();
};

extern ZZZZA_Globals ZZZZA;
