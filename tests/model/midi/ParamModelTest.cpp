// The one parameter model: every row's kind against the bytes on the wire,
// one writer telling its listener, GONOT and the program name's one home.

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "MidiFixture.h"
#include "model/core/GonotGuard.h"
#include "model/core/Param_Hooks.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace miditest {
namespace {

using Module_New_Module::ParamKind;

class ParamModel : public MidiTest {
 protected:
  std::vector<std::pair<int64_t, ParamOrigin>> heard;

  void SetUp() override {
    MidiTest::SetUp();
    A_____A.SetSliderZone();
    ParamHooks.changed = [this](int64_t index, ParamOrigin origin) { heard.emplace_back(index, origin); };
  }
  void TearDown() override {
    ParamHooks.reset();
    MidiTest::TearDown();
  }

  // Sends value as parameter index and echoes every controller sent back as
  // the instrument would; returns the number of messages sent.
  size_t sendAndEcho(int64_t index, int64_t value) {
    out.sent.clear();
    RODO_Midi_Module::ChangeParam(index, static_cast<float>(value), false);
    const auto sent = out.sent;
    Module_New_Module::StoreParam(index, -12345, ParamOrigin::Program, false);  // the echo must restore it
    for (const auto& m : sent) {
      if (m.size() == 3 && (static_cast<unsigned char>(m[0]) & 0xF0) == 0xB0)
        Rodo_Edit_Module::ActiveSensing(static_cast<unsigned char>(m[1]), static_cast<unsigned char>(m[2]));
      else
        RODO_Midi_Module::MidiExclRec(m);
    }
    return sent.size();
  }
};

TEST_F(ParamModel, EveryRowsValuesComeBackFromTheInstrumentsEcho) {
  for (int64_t i = 0; i <= Module_New_Module::Param::kLast; ++i) {
    const auto d = Module_New_Module::ParamDefinition(i);
    switch (d.Kind) {
      case ParamKind::KnobPair:
        for (int64_t v : {0, 1, 4, 32767, 65535}) {
          ASSERT_EQ(sendAndEcho(i, v), 2u) << i;
          EXPECT_EQ(par(static_cast<int>(i)), v / 4 * 4) << i << " at " << v;  // the wire carries 14 bits
        }
        break;
      case ParamKind::Switch:
      case ParamKind::InvertedSwitch:
      case ParamKind::Selector4:
      case ParamKind::Selector6:
        for (int64_t v = d.Min; v <= d.Max; ++v) {
          ASSERT_EQ(sendAndEcho(i, v), 1u) << i;
          EXPECT_EQ(static_cast<unsigned char>(out.sent[0][1]), d.Controller) << i;
          EXPECT_EQ(par(static_cast<int>(i)), v) << i << " at " << v;
        }
        if (d.AlsoReceivedOn != 0) {  // the second controller reads as an inverted switch
          Rodo_Edit_Module::ActiveSensing(d.AlsoReceivedOn, 127);
          EXPECT_EQ(par(static_cast<int>(i)), 0) << i;
          Rodo_Edit_Module::ActiveSensing(d.AlsoReceivedOn, 0);
          EXPECT_EQ(par(static_cast<int>(i)), 1) << i;
        }
        break;
      case ParamKind::Value:
        if (i == Module_New_Module::Param::kNoField) break;
        for (int64_t v : {d.Min, d.Max}) {
          ASSERT_EQ(sendAndEcho(i, v), 1u) << i;
          EXPECT_EQ(out.sent[0].size(), Rodo_Sysex::kProgramSize) << i;
          EXPECT_EQ(par(static_cast<int>(i)), v) << i << " at " << v;
        }
        break;
      case ParamKind::NameChar: {
        const int64_t k = i - Module_New_Module::Param::kNameFirst;
        ASSERT_EQ(sendAndEcho(i, 'A' + k), 1u) << i;
        EXPECT_EQ(A_____A.PresetName[static_cast<size_t>(k)], 'A' + k) << i;
        break;
      }
      case ParamKind::Unused:
        EXPECT_EQ(d.Min, 0) << i;
        EXPECT_EQ(d.Max, 0) << i;
        break;
    }
  }
}

TEST_F(ParamModel, EachKindOfChangeReachesTheListenerOnceWithItsOrigin) {
  const std::string dump = Rodo_Sysex::PanelDump(0, Rodo_Program::DefaultData().substr(5, 143));
  Rodo_Program chosen;
  chosen.setDataStr(Rodo_Program::DefaultData());

  struct Case {
    const char* what;
    std::function<void()> act;
    int64_t index;
    ParamOrigin origin;
  };
  const std::vector<Case> cases = {
      {"a control", [] { Module_New_Module::ParV[17]->ValueChanged(1000); }, 17, ParamOrigin::Editor},
      {"a six-position selector set by value", [] { Module_New_Module::ParV[47]->setValue(3, true); }, 47,
       ParamOrigin::Editor},
      {"an incoming controller pair",
       [] {
         Rodo_Edit_Module::ActiveSensing(3, 10);
         Rodo_Edit_Module::ActiveSensing(35, 5);
       },
       17, ParamOrigin::Instrument},
      {"an incoming switch", [] { Rodo_Edit_Module::ActiveSensing(77, 0); }, 56, ParamOrigin::Instrument},
      {"a panel dump", [&] { RODO_Midi_Module::MidiExclRec(dump); }, kWholeProgram, ParamOrigin::Instrument},
      {"a program chosen in a bank", [&] { chosen.SendEdit(); }, kWholeProgram, ParamOrigin::Program},
      {"a category chosen", [] { Module_New_Module::StoreCategory(5, ParamOrigin::Editor); }, kProgramCategory,
       ParamOrigin::Editor},
      {"a name typed whole",
       [] {
         std::array<int64_t, 24> name{};
         name.fill('n');
         Module_New_Module::StoreName(name, ParamOrigin::Editor);
       },
       kWholeProgram, ParamOrigin::Editor},
      {"values and the name loaded at once",
       [] {
         std::array<int64_t, 144> row{};
         row.fill('v');
         Module_New_Module::StoreValues(0, row, ParamOrigin::Program);
       },
       kWholeProgram, ParamOrigin::Program},
  };
  for (const auto& c : cases) {
    heard.clear();
    c.act();
    EXPECT_EQ(heard, (std::vector<std::pair<int64_t, ParamOrigin>>{{c.index, c.origin}})) << c.what;
  }
}

// A load of many values keeps the name's homes as one store a character does.
TEST_F(ParamModel, ValuesStoredAtOnceKeepTheNamesHomes) {
  std::array<int64_t, 30> row{};
  for (size_t i = 0; i < row.size(); ++i) row[i] = 65 + static_cast<int64_t>(i);
  Module_New_Module::StoreValues(110, row, ParamOrigin::Editor, false);  // 110-139: values, gap, name 0-19
  EXPECT_EQ(Module_New_Module::ParV[110]->xValue(), 65);
  EXPECT_EQ(Module_New_Module::ParV[111]->xValue(), 66);
  EXPECT_EQ(Module_New_Module::ParV[120]->xValue(), 75);
  EXPECT_EQ(A_____A.PresetName[0], 75);
  EXPECT_EQ(A_____A.PresetName[19], 94);
  EXPECT_EQ(A_____A.MV_Name[0], std::string("KLMNOPQRSTUV"));
  EXPECT_EQ(A_____A.MV_Name[1].substr(0, 8), std::string("WXYZ[\\]^"));
  EXPECT_TRUE(heard.empty());
}

// A run of values stored at once leaves the edit buffer as storing each one
// by StoreParam does, wherever the run starts and ends: partly below 0 or past
// 199, inside the name, across the gap before it or beyond it.
TEST_F(ParamModel, ValuesStoredAtOnceStoreWhatEachStoredAloneDoes) {
  using Module_New_Module::ParV;
  auto snapshot = [] {
    std::vector<int64_t> v;
    for (const auto& p : ParV)
      if (p) v.push_back(p->xValue());
    v.insert(v.end(), A_____A.PresetName.begin(), A_____A.PresetName.end());
    return std::make_pair(v, A_____A.MV_Name[0] + "|" + A_____A.MV_Name[1]);
  };
  const struct {
    int64_t first;
    size_t count;
  } runs[] = {{-5, 10}, {0, 144}, {100, 30}, {112, 8}, {121, 5}, {130, 80}, {195, 20}, {-3, 2}, {200, 4}};
  for (const auto& r : runs) {
    SCOPED_TRACE(testing::Message() << "from " << r.first << ", " << r.count << " values");
    std::vector<int64_t> row(r.count);
    for (size_t i = 0; i < row.size(); ++i)
      row[i] = 48 + static_cast<int64_t>((i * 7 + static_cast<size_t>(r.first + 5)) % 70);
    Module_New_Module::ConstructParams();
    A_____A.PresetName.fill(' ');
    Module_New_Module::StoreName(A_____A.PresetName, ParamOrigin::Program, false);
    for (size_t i = 0; i < row.size(); ++i)
      Module_New_Module::StoreParam(r.first + static_cast<int64_t>(i), row[i], ParamOrigin::Editor, false);
    const auto each = snapshot();
    Module_New_Module::ConstructParams();
    A_____A.PresetName.fill(' ');
    Module_New_Module::StoreName(A_____A.PresetName, ParamOrigin::Program, false);
    Module_New_Module::StoreValues(r.first, row, ParamOrigin::Editor, false);
    EXPECT_EQ(snapshot(), each);
  }
  EXPECT_TRUE(heard.empty());
}

TEST_F(ParamModel, AChangeMadeWhileGonotIsSetIsStoredAndNotSentBack) {
  // A view redrawn from an incoming dump moves its controls, which report changes.
  A_____A.EDIT_EX_ON = true;
  MidiHooks.expertDisplayRodo = [] {
    RODO_Midi_Module::ChangeParam(17, 2000.0f, false);
    RODO_Midi_Module::ChangeParam(56, 1.0f, false);
    RODO_Midi_Module::ChangeParam(95, 50.0f, false);
  };
  RODO_Midi_Module::MidiExclRec(Rodo_Sysex::PanelDump(0, Rodo_Program::DefaultData().substr(5, 143)));
  EXPECT_TRUE(out.sent.empty());
  EXPECT_EQ(par(17), 2000);
  EXPECT_FALSE(A_____A.GONOT);

  // Outside the handling of a message, the same edit is sent.
  RODO_Midi_Module::ChangeParam(17, 2000.0f, false);
  EXPECT_EQ(sentHex(), (std::vector<std::string>{"B0 03 03", "B0 23 74"}));
}

// The bank window's spool holds the flag while it redraws the views, and each
// view's refresh holds it as well: a refresh that ends in the middle of the
// spool leaves it set, so what the next redraw changes is not sent back.
TEST_F(ParamModel, GuardsNestAndTheFlagStaysUpUntilTheOuterOneEnds) {
  const std::string dump = Rodo_Sysex::PanelDump(0, Rodo_Program::DefaultData().substr(5, 143));
  A_____A.EDIT_EX_ON = true;
  MidiHooks.expertDisplayControl = [](int64_t) { GonotGuard refresh; };
  MidiHooks.expertDisplayRodo = [] { GonotGuard refresh; };
  {
    GonotGuard spool;
    {
      GonotGuard inner;
      EXPECT_TRUE(A_____A.GONOT);
    }
    EXPECT_TRUE(A_____A.GONOT) << "an inner guard leaves the flag to the outer one";
    Rodo_Edit_Module::ActiveSensing(77, 0);  // a switch, redrawn at once
    EXPECT_TRUE(A_____A.GONOT);
    RODO_Midi_Module::MidiExclRec(dump);  // a panel dump, handled under its own guard
    EXPECT_TRUE(A_____A.GONOT);
    RODO_Midi_Module::ChangeParam(17, 2000.0f, false);  // a control moved by the next redraw
    EXPECT_TRUE(out.sent.empty());
  }
  EXPECT_FALSE(A_____A.GONOT);

  // However a guarded scope ends, the flag is what the guard found.
  for (bool outer : {false, true}) {
    std::optional<GonotGuard> held;
    if (outer) held.emplace();
    try {
      GonotGuard g;
      throw std::runtime_error("a refresh that fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(A_____A.GONOT, outer);
  }
  EXPECT_FALSE(A_____A.GONOT);
  RODO_Midi_Module::ChangeParam(17, 2000.0f, false);
  EXPECT_EQ(sentHex(), (std::vector<std::string>{"B0 03 03", "B0 23 74"}));
}

TEST_F(ParamModel, ANameEditIsInTheNextWholePanelDump) {
  RODO_Midi_Module::ChangeParam(16, 0.0f, false);  // a dump with the old name
  ASSERT_EQ(out.sent.size(), 1u);
  const std::string oldName = Rodo_UnPack_Module::NameOf(out.sent[0]);

  RODO_Midi_Module::ChangeParam(120, 'A', false);
  ASSERT_EQ(out.sent.size(), 2u);
  EXPECT_EQ(Rodo_UnPack_Module::NameOf(out.sent[1])[0], 'A') << "the edit's own dump carries it";
  RODO_Midi_Module::ChangeParam(143, 'z', false);
  RODO_Midi_Module::ChangeParam(16, 7.0f, false);
  const std::string name = Rodo_UnPack_Module::NameOf(out.sent.back());
  EXPECT_EQ(name, "A" + oldName.substr(1, 22) + "z");
  EXPECT_EQ(A_____A.MV_Name[0] + A_____A.MV_Name[1], name);
  EXPECT_EQ(A_____A.PresetName[0], 'A');
}

}  // namespace
}  // namespace miditest
