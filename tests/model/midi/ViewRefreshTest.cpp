// Which views each cause redraws, under which flags and in which order, as
// the windows hear it: every cause is driven through the model's own entry
// (an edit, a panel dump, a program shown, a switch and a spooled knob from
// the instrument) under every combination of the seven EDIT_*_ON flags, with
// the Classic view's advanced panel shown and hidden.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MidiFixture.h"
#include "model/bankwindow/BankWindowModel.h"
#include "model/midi/ColClass.h"

namespace {

using namespace miditest;

using Flag = bool A_____A_Globals::*;
constexpr Flag EX = &A_____A_Globals::EDIT_EX_ON, MW = &A_____A_Globals::EDIT_MW_ON, LG = &A_____A_Globals::EDIT_LG_ON,
               QW = &A_____A_Globals::EDIT_QW_ON, B = &A_____A_Globals::EDIT_B_ON, SM = &A_____A_Globals::EDIT_SM_ON,
               SW = &A_____A_Globals::EDIT_SW_ON;
constexpr Flag kFlags[] = {EX, MW, LG, QW, B, SM, SW};
constexpr const char* kFlagNames[] = {"EX", "MW", "LG", "QW", "B", "SM", "SW"};

// One redraw the windows hear when its flag is set (nullptr: always) and, for
// an envelope graph, while the advanced panel is shown.
struct Redraw {
  Flag flag;
  std::string call;
  bool advancedPanel = false;
};

struct Cause {
  std::string what;
  std::function<void()> run;
  std::vector<Redraw> redraws;  // in the order the windows hear them
};

class RefreshTable : public MidiTest {
 protected:
  BankWindowModel bank;
  bool advancedPanel = false;

  void SetUp() override {
    MidiTest::SetUp();
    MidiHooks.classicAdvPanelVisible = [this] { return advancedPanel; };
  }

  // The view redraws among the recorded calls.
  std::vector<std::string> redrawn() const {
    std::vector<std::string> r;
    for (const auto& c : calls)
      for (const char* view : {"bankSmall", "expert", "small", "classic", "env"})
        if (c.rfind(view, 0) == 0) {
          r.push_back(c);
          break;
        }
    return r;
  }

  static int64_t switchIndex(int64_t controller) {
    int64_t index = -1, value = 0;
    Module_New_Module::FromSwitchController(controller, 127, index, value);
    return index;
  }
};

TEST_F(RefreshTable, EachCauseRedrawsItsViewsUnderTheirFlagsInItsOrder) {
  const int64_t sw = switchIndex(79);
  ASSERT_GE(sw, 0);
  const std::string s = std::to_string(sw);
  auto whole = [](std::vector<Redraw> before) {
    for (Redraw r :
         std::vector<Redraw>{{EX, "expertShow"}, {B, "bankSmallShow"}, {SM, "smallShow"}, {LG, "classicShow"}})
      before.push_back(r);
    return before;
  };
  const std::vector<Cause> causes = {
      {"an edit of one knob",
       [] { RODO_Midi_Module::ChangeParam(17, 1000, false); },
       {{nullptr, "bankSmall 17"}, {EX, "expert 17"}, {SW, "small 17"}, {QW, "classic 17"}}},
      {"an edit of a filter envelope knob",
       [] { RODO_Midi_Module::ChangeParam(37, 1000, false); },
       {{LG, "envF 37", true}, {nullptr, "bankSmall 37"}, {EX, "expert 37"}, {SW, "small 37"}, {QW, "classic 37"}}},
      {"an edit of a volume envelope knob",
       [] { RODO_Midi_Module::ChangeParam(44, 1000, false); },
       {{LG, "envV 44", true}, {nullptr, "bankSmall 44"}, {EX, "expert 44"}, {SW, "small 44"}, {QW, "classic 44"}}},
      {"the whole panel sent", [] { RODO_Midi_Module::ChangeParam(128, 0, true); }, whole({})},
      {"an envelope edit sent with the whole panel", [] { RODO_Midi_Module::ChangeParam(41, 3000, true); },
       whole({{LG, "envV 41", true}})},
      {"a panel dump from the instrument", [] { RODO_Midi_Module::MidiExclRec(programData(3)); }, whole({})},
      {"a program shown", [] { RODO_Midi_Module::Panel_Dump(programData(4)); }, whole({})},
      {"a switch from the instrument",
       [] { Rodo_Edit_Module::ActiveSensing(79, 127); },
       {{B, "bankSmall " + s}, {SM, "small " + s}, {LG, "classic " + s}, {EX, "expert " + s}}},
      {"a knob from the instrument, spooled",
       [this] {
         ColClass queue;
         queue.Add(30, 4000);
         bank.Spool(queue);
       },
       {{nullptr, "bankSmall 30"}, {LG, "classic 30"}, {SM, "small 30"}, {EX, "expert 30"}}},
  };

  for (const Cause& cause : causes) {
    SCOPED_TRACE(cause.what);
    for (unsigned set = 0; set < (1u << std::size(kFlags)); ++set) {
      for (bool shown : {false, true}) {
        std::string flags;
        for (size_t f = 0; f < std::size(kFlags); ++f) {
          A_____A.*kFlags[f] = (set >> f) & 1u;
          if (A_____A.*kFlags[f]) flags += std::string(kFlagNames[f]) + " ";
        }
        advancedPanel = shown;
        std::vector<std::string> expected;
        for (const Redraw& r : cause.redraws)
          if ((r.flag == nullptr || A_____A.*r.flag) && (!r.advancedPanel || shown)) expected.push_back(r.call);
        calls.clear();
        cause.run();
        ASSERT_EQ(redrawn(), expected) << "flags set: " << flags << (shown ? "(advanced panel shown)" : "");
      }
    }
  }
}

}  // namespace
