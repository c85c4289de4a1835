// Messages the editor sends: edits, whole panels, requests, program writes.

#include <stdexcept>

#include "MidiFixture.h"
#include "model/banks/Rodo_Banks.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_UnPack_Module.h"

using namespace miditest;

namespace {

struct EditCase {
  int index;
  float value;
  int channel;
  int64_t stored;
  std::vector<std::string> wire;
};

class EditSends : public MidiTest, public ::testing::WithParamInterface<EditCase> {};

// The status byte is 0xB0 plus Midi_CH, so channel 5 gives B5 and channel 15 gives BF.
TEST_P(EditSends, StoresThenSendsTheParametersControllers) {
  const EditCase& c = GetParam();
  A_____A.Midi_CH = c.channel;
  RODO_Midi_Module::ChangeParam(c.index, c.value, false);
  EXPECT_EQ(par(c.index), c.stored);
  EXPECT_EQ(sentHex(), c.wire);
}

// Worked row: 40000 gives coarse 40000 / 512 = 78 (0x4E) and fine 10000 mod 128 = 16 (0x10). In
// every knob row the fine controller is the coarse one plus 0x20. A value of 40000.9 is stored and
// sent as 40000. Position 4 on index 46 and position 1 on index 48 are stored but send nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, EditSends,
    ::testing::Values(
        // knobs: coarse v \ 512, fine (v \ 4) mod 128
        EditCase{17, 40000, 0, 40000, {"B0 03 4E", "B0 23 10"}},
        EditCase{32, 65535, 0, 65535, {"B0 13 7F", "B0 33 7F"}},
        EditCase{32, 40000.9f, 0, 40000, {"B0 13 4E", "B0 33 10"}}, EditCase{18, 512, 0, 512, {"B0 05 01", "B0 25 00"}},
        EditCase{44, 1024, 5, 1024, {"B5 1F 02", "B5 3F 00"}}, EditCase{45, 3, 15, 3, {"BF 07 00", "BF 27 00"}},
        // switches: one controller, index + 21, data byte by position
        EditCase{46, 0, 0, 0, {"B0 43 60"}}, EditCase{46, 2, 0, 2, {"B0 43 20"}}, EditCase{46, 4, 0, 4, {}},
        EditCase{52, 3, 0, 3, {"B0 49 00"}}, EditCase{47, 2, 0, 2, {"B0 44 50"}}, EditCase{55, 7, 0, 7, {"B0 4C 00"}},
        EditCase{48, 1, 0, 1, {}}, EditCase{67, 0, 0, 0, {"B0 58 7F"}}, EditCase{61, 1, 0, 1, {"B0 52 00"}},
        EditCase{68, 0, 0, 0, {"B0 59 00"}}, EditCase{58, 1, 0, 1, {"B0 4F 7F"}},
        EditCase{46, 1.5f, 0, 1, {}}));  // a position with a fraction sends nothing

// Indexes without a controller send one 149-byte panel: five header bytes with device 0 and type
// 2, then 143 data bytes that must stay below 0x80 as sysex data requires, then F7.
TEST_F(MidiTest, ParametersWithoutControllerSendTheWholePanel) {
  for (int index : {0, 16, 36, 69, 111, 150}) {
    out.sent.clear();
    RODO_Midi_Module::ChangeParam(index, 1, false);
    ASSERT_EQ(out.sent.size(), 1u) << index;
    const std::string& m = out.sent[0];
    ASSERT_EQ(m.size(), 149u) << index;
    EXPECT_EQ(hex(m.substr(0, 5)), "F0 04 01 00 02");
    EXPECT_EQ(static_cast<unsigned char>(m.back()), 0xF7);
    for (size_t i = 5; i < 148; ++i) EXPECT_LT(static_cast<unsigned char>(m[i]), 0x80);
  }
}

// Both bounds throw std::out_of_range whatever the redraw flag is, and they throw before any byte
// is sent.
TEST_F(MidiTest, AnIndexOutsideTheTableFailsBeforeAnythingIsSent) {
  EXPECT_THROW(RODO_Midi_Module::ChangeParam(200, 1, false), std::out_of_range);
  EXPECT_THROW(RODO_Midi_Module::ChangeParam(-1, 1, true), std::out_of_range);
  EXPECT_TRUE(out.sent.empty());
}

// With the fixture's flags, bankSmall redraws and expert does not. Entries named "out" are dropped
// below so that only redraws are compared, and their order is part of what is checked.
TEST_F(MidiTest, OneParameterRedrawFollowsTheViewFlags) {
  RODO_Midi_Module::ChangeParam(17, 100, false);
  EXPECT_EQ(callsOf("bankSmall"), std::vector<std::string>{"bankSmall 17"});
  EXPECT_TRUE(callsOf("expert").empty());

  calls.clear();
  A_____A.EDIT_EX_ON = A_____A.EDIT_SW_ON = A_____A.EDIT_QW_ON = true;
  A_____A.EDIT_SM_ON = A_____A.EDIT_LG_ON = A_____A.EDIT_B_ON = false;
  RODO_Midi_Module::ChangeParam(17, 100, false);
  std::vector<std::string> redraws;
  for (auto& c : calls)
    if (c != "out") redraws.push_back(c);
  EXPECT_EQ(redraws, (std::vector<std::string>{"bankSmall 17", "expert 17", "small 17", "classic 17"}));
}

// An envelope graph needs EDIT_LG_ON and a true answer from the advanced-panel hook. Index 44
// draws the volume graph and index 37 the filter graph.
TEST_F(MidiTest, EnvelopeGraphsFollowWhenTheAdvancedPanelIsVisible) {
  bool visible = false;
  MidiHooks.classicAdvPanelVisible = [&] { return visible; };
  A_____A.EDIT_LG_ON = true;
  RODO_Midi_Module::ChangeParam(44, 1024, false);
  EXPECT_TRUE(callsOf("env").empty());
  visible = true;
  RODO_Midi_Module::ChangeParam(44, 1024, false);
  RODO_Midi_Module::ChangeParam(37, 1024, false);
  EXPECT_EQ(callsOf("env"), (std::vector<std::string>{"envV 44", "envF 37"}));
}

// Index 128 with redraw-all sends the panel once and shows each flagged view in a fixed order. The
// name decoded from the sent panel is split into two 12-character halves in MV_Name.
TEST_F(MidiTest, RedrawAllSendsOnePanelAndRedrawsEveryFlaggedViewInOrder) {
  A_____A.EDIT_EX_ON = A_____A.EDIT_B_ON = A_____A.EDIT_SM_ON = A_____A.EDIT_LG_ON = true;
  const std::string name = "Warm Brass Pad Number 12";
  for (int i = 0; i < 24; ++i) A_____A.PresetName[static_cast<size_t>(i)] = static_cast<unsigned char>(name[i]);
  RODO_Midi_Module::ChangeParam(128, 0, true);
  ASSERT_EQ(out.sent.size(), 1u);
  EXPECT_EQ(out.sent[0].size(), 149u);
  std::vector<std::string> redraws;
  for (auto& c : calls)
    if (c != "out") redraws.push_back(c);
  EXPECT_EQ(redraws, (std::vector<std::string>{"expertShow", "bankSmallShow", "smallShow", "classicShow"}));
  const std::string decoded = Rodo_UnPack_Module::NameOf(out.sent[0]);
  EXPECT_EQ(decoded, name);  // the whole-panel index is not stored as a name character
  EXPECT_EQ(A_____A.MV_Name[0], decoded.substr(0, 12));
  EXPECT_EQ(A_____A.MV_Name[1], decoded.substr(12, 12));
}

// A controller-mapped index sends only its two controllers, even when redraw-all is asked for.
TEST_F(MidiTest, RedrawAllAfterAControllerSendSendsNoPanel) {
  RODO_Midi_Module::ChangeParam(17, 40000, true);
  EXPECT_EQ(sentHex(), (std::vector<std::string>{"B0 03 4E", "B0 23 10"}));
}

// Statuses 0xC3 and 0xD0 send one data byte and drop the second. Other data is masked to seven
// bits, so 200 becomes 0x48 and 300 becomes 0x2C. Sysex inner bytes are masked the same way, so
// 0x85 becomes 0x05 and 0xFF becomes 0x7F. Each message sent logs one "out" call.
TEST_F(MidiTest, TheDoorMasksDataBytesAndNeverSendsEmptyOrMalformedMessages) {
  Midi_Module::Send_CC(true, 0xC3, 5, 9);      // program change: two bytes
  Midi_Module::Send_CC(true, 0xD0, 0x40, 0);   // channel pressure: two bytes
  Midi_Module::Send_CC(true, 0xB0, 200, 300);  // data masked to 7 bits
  Midi_Module::Send_CC(true, 0x40, 1, 2);      // no status byte: not sent
  Midi_Module::Send_CC(true, 0xF8, 0, 0);      // not a channel message: not sent
  Midi_Module::Send_sysex(true, "");           // empty: not sent
  Midi_Module::Send_sysex(true, bytes({0xF0, 0x04, 0x85, 0xFF, 0xF7}));
  EXPECT_EQ(sentHex(), (std::vector<std::string>{"C3 05", "D0 40", "B0 48 2C", "F0 04 05 7F F7"}));
  EXPECT_EQ(callsOf("out").size(), 4u);
}

// With no output set, nothing is sent and no "out" call is logged.
TEST_F(MidiTest, WithoutAnOutputNothingIsSentAndNoLampFlashes) {
  Midi_Module::SetOutput(nullptr);
  Midi_Module::Send_CC(true, 0x90, 60, 100);
  Midi_Module::Send_sysex(true, bytes({0xF0, 0xF7}));
  EXPECT_TRUE(calls.empty());
}

// Controller 0x7B with value 0 is All Notes Off, sent once for each channel from B0 to BF.
TEST_F(MidiTest, SilenceIsAllNotesOffOnSixteenChannels) {
  Midi_Module::Set_Silence();
  ASSERT_EQ(out.sent.size(), 16u);
  for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(out.sent[ch], bytes({0xB0 + ch, 0x7B, 0x00}));
}

// Dev_ID is the fourth byte. Type 5 carries no program number, type 6 appends n, and type 0 sends
// nothing.
TEST_F(MidiTest, DumpRequests) {
  struct Case {
    int64_t dev, type, n;
    std::string wire;
  };
  for (const Case& c : {Case{0x10, 5, 17, "F0 04 01 10 05 F7"}, Case{0, 6, 0, "F0 04 01 00 06 00 F7"},
                        Case{3, 6, 127, "F0 04 01 03 06 7F F7"}, Case{0, 0, 0, ""}}) {
    out.sent.clear();
    A_____A.Dev_ID = c.dev;
    Midi_Duvedid_Module::Dump_Reqest(c.type, c.n);
    if (c.wire.empty())
      EXPECT_TRUE(out.sent.empty());
    else
      EXPECT_EQ(sentHex(), std::vector<std::string>{c.wire});
  }
}

// The bank form has its own five header bytes and a zero in place of F7. Both forms get a header
// rebuilt from Dev_ID 7 and type 2, and the 143 data bytes pass through unchanged. Lengths of 148
// and 150 bytes are refused.
TEST_F(MidiTest, SendPresetSendsTheSamePanelFromEitherStoredForm) {
  A_____A.Dev_ID = 7;
  const std::string panel = programData(3);
  std::string bankForm = panel;
  bankForm.replace(0, 5, bytes({0x04, 0x01, 0x09, 0x03, 0x21}));
  bankForm[148] = '\0';
  RODO_Midi_Module::Send_Preset(panel);
  RODO_Midi_Module::Send_Preset(bankForm);
  ASSERT_EQ(out.sent.size(), 2u);
  EXPECT_EQ(out.sent[0], out.sent[1]);
  EXPECT_EQ(hex(out.sent[0].substr(0, 5)), "F0 04 01 07 02");
  EXPECT_EQ(out.sent[0].substr(5, 143), panel.substr(5, 143));

  out.sent.clear();
  RODO_Midi_Module::Send_Preset(panel.substr(0, 148));  // refused
  RODO_Midi_Module::Send_Preset(panel + '\0');
  EXPECT_TRUE(out.sent.empty());
}

// The 154-byte write is the type-3 header plus the slot, 143 data bytes, four zeros and F7. Bank 2
// files it without the leading F0 and cut to 149 bytes, so the filed copy ends in a zero. A
// 148-byte program, slot 128 and a null program send nothing.
TEST_F(MidiTest, TransmitPresetWritesTheSlotAndFilesTheSameMessage) {
  Rodo_Banks::SetCurrentBank(2);
  auto prg = std::make_shared<Rodo_Program>();
  prg->setDataStr(programData(5));
  ZZZZA.Transmit_Preset(prg, 127);
  ASSERT_EQ(out.sent.size(), 1u);
  const std::string& m = out.sent[0];
  ASSERT_EQ(m.size(), 154u);
  EXPECT_EQ(hex(m.substr(0, 6)), "F0 04 01 00 03 7F");
  EXPECT_EQ(hex(m.substr(149)), "00 00 00 00 F7");
  EXPECT_EQ(m.substr(6, 143), programData(5).substr(5, 143));
  auto filed = Rodo_Banks::Slot(2, 127);
  ASSERT_TRUE(filed);
  EXPECT_EQ(filed->getDataStr(), m.substr(1, 149));

  out.sent.clear();
  auto shortPrg = std::make_shared<Rodo_Program>();
  shortPrg->setDataStr(programData(5).substr(0, 148));
  ZZZZA.Transmit_Preset(shortPrg, 3);
  ZZZZA.Transmit_Preset(prg, 128);
  ZZZZA.Transmit_Preset(nullptr, 3);
  EXPECT_TRUE(out.sent.empty());
}

// Showing a panel redraws views and sends nothing.
TEST_F(MidiTest, DisplayPanelShowsWithoutSending) {
  A_____A.EDIT_EX_ON = true;
  ZZZZA.Display_Panel(programData(9));
  EXPECT_TRUE(out.sent.empty());
  EXPECT_EQ(callsOf("expertShow").size(), 1u);
}

// InstallSeams routes a parameter's setValue to ChangeParam, so index 17 sends the same controller
// pair as in the edit table.
TEST_F(MidiTest, TheParameterSeamReachesChangeParam) {
  RODO_Midi_Module::InstallSeams();
  Module_New_Module::ParV[17]->setValue(40000, true);
  EXPECT_EQ(sentHex(), (std::vector<std::string>{"B0 03 4E", "B0 23 10"}));
}

}  // namespace

namespace {

// Both 1 and -1 switch the lamp on. 0 switches it off and leaves AutoPanel at 0.
TEST_F(MidiTest, AutoPanelPollingFollowsTheSwitch) {
  std::vector<bool> lamp;
  MidiHooks.expertAutoPanel = [&](bool on) { lamp.push_back(on); };
  RODO_Midi_Module::TurnAutoPanel(1);
  RODO_Midi_Module::TurnAutoPanel(-1);
  RODO_Midi_Module::TurnAutoPanel(0);
  EXPECT_EQ(lamp, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(A_____A.AutoPanel, 0);
}

// ConstructParams resets the parameters between the two displays, so matching values show that
// both header forms decode to the same 112 parameters.
TEST_F(MidiTest, DisplayPanelGivesTheSameValuesFromEitherStoredForm) {
  const std::string panel = programData(12);
  std::string bankForm = panel;
  bankForm.replace(0, 5, bytes({0x04, 0x01, 0x00, 0x03, 0x05}));
  ZZZZA.Display_Panel(panel);
  std::vector<int64_t> first;
  for (int i = 0; i < 112; ++i) first.push_back(par(i));
  Module_New_Module::ConstructParams();
  ZZZZA.Display_Panel(bankForm);
  for (int i = 0; i < 112; ++i) EXPECT_EQ(par(i), first[static_cast<size_t>(i)]) << i;
}

}  // namespace
