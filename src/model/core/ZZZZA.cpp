#include "model/core/ZZZZA.h"

#include <array>
#include <cstddef>

#include "model/core/A_____A.h"

namespace {

// Coarse controller number and the parameter it carries; the fine part travels
// on the controller 32 above. The pairs follow no formula.
struct KnobPair {
  int64_t Controller;
  int64_t Param;
};

constexpr std::array<KnobPair, 28> kKnobPairs{{
    {3, 17},  {5, 18},  {6, 19},  {7, 45},  {8, 20},  {9, 23},  {10, 21}, {11, 24}, {12, 22}, {13, 25},
    {14, 27}, {15, 28}, {16, 29}, {17, 30}, {18, 31}, {19, 32}, {20, 26}, {21, 33}, {22, 35}, {23, 37},
    {24, 38}, {25, 39}, {26, 40}, {27, 34}, {28, 41}, {29, 42}, {30, 43}, {31, 44},
}};

}  // namespace

void ZZZZA_Globals::KnobMapping() {
  for (const KnobPair& p : kKnobPairs) A_____A.KnobMap[static_cast<std::size_t>(p.Controller)] = p.Param;
  for (const KnobPair& p : kKnobPairs) KnobMapR[static_cast<std::size_t>(p.Param)] = p.Controller;
}
