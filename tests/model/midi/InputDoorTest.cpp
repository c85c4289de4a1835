// The doors of the MIDI path: what leaves (whole SysEx messages with 7-bit
// bodies, channel messages of their own length) and what comes in (events read
// as one byte stream: whole messages, masked data, SysEx over any split, real-
// time bytes skipped, a truncated SysEx never holding back what follows).

#include <limits>

#include "MidiFixture.h"
#include "model/midi/MidiInputFramer.h"
#include "model/midi/Rodo_Sysex.h"

using namespace miditest;

namespace {

class InputDoor : public MidiTest {
 protected:
  MidiInputFramer framer;
  std::vector<std::string> messages;  // what the framer gave out

  void SetUp() override {
    MidiTest::SetUp();
    A_____A.EDIT_EX_ON = true;
  }
  // Events as a port delivers them, through the framer into the input filter.
  void events(std::initializer_list<std::string> list) {
    for (const auto& e : list)
      framer.feed(e, [this](const std::string& m) {
        messages.push_back(m);
        Midi_Duvedid_Module::SysexFilter(m);
      });
  }
  size_t panelsShown() const { return callsOf("expertShow").size(); }
};

TEST_F(MidiTest, EverySysexLeavesWithNothingButDataBetweenItsEnds) {
  std::string dump = panelDump(3);
  dump[50] = '\xF7';
  dump[60] = '\xF0';
  dump[70] = '\x85';
  EXPECT_TRUE(Midi_Module::Send_sysex(true, dump));
  ASSERT_EQ(out.sent.size(), 1u);
  const std::string& m = out.sent[0];
  ASSERT_EQ(m.size(), dump.size());
  EXPECT_EQ(static_cast<unsigned char>(m.front()), 0xF0);
  EXPECT_EQ(static_cast<unsigned char>(m.back()), 0xF7);
  for (size_t i = 1; i + 1 < m.size(); ++i) EXPECT_LT(static_cast<unsigned char>(m[i]), 0x80) << i;
  EXPECT_EQ(static_cast<unsigned char>(m[50]), 0x77);
  EXPECT_EQ(static_cast<unsigned char>(m[60]), 0x70);

  // A slice of an update file may hold the ends of several messages: those stay.
  out.sent.clear();
  Midi_Module::Send_slice(bytes({0x01, 0xF7, 0xF0, 0x04, 0x99, 0xF7, 0xF0}));
  EXPECT_EQ(sentHex(), std::vector<std::string>{"01 F7 F0 04 19 F7 F0"});
}

TEST_F(MidiTest, ChannelMessagesLeaveWithTheLengthOfTheirStatus) {
  Midi_Module::Kbd_Thru(bytes({0x90, 0x40, 0x7F, 0x12, 0x34, 0x56, 0x78}));
  Midi_Module::Kbd_Thru(bytes({0xC2, 0x05, 0x06}));
  Midi_Module::Kbd_Thru(bytes({0xE0, 0x01, 0x02, 0x03}));
  EXPECT_EQ(sentHex(), (std::vector<std::string>{"90 40 7F", "C2 05", "E0 01 02"}));
}

TEST_F(MidiTest, AFailedSendIsNotSuccess) {
  struct FailingOut : MidiOut {
    bool failed = false;
    void Send(const std::string&) override { failed = true; }
    bool SendFailed() const override { return failed; }
    void ClearSendFailure() override { failed = false; }
  } failing;
  Midi_Module::SetOutput(&failing);
  EXPECT_FALSE(Midi_Module::Send_sysex(true, panelDump(1)));
  EXPECT_FALSE(Midi_Module::Send_CC(true, 0xB0, 1, 2));
  Midi_Module::Kbd_Thru(bytes({0x90, 60, 100}));
  EXPECT_TRUE(Midi_Module::SendFailed());
  EXPECT_TRUE(callsOf("out").empty()) << "the OUT lamp does not light for what could not be sent";
  EXPECT_TRUE(callsOf("kbd").empty());
  Midi_Module::ClearSendFailure();
  EXPECT_FALSE(Midi_Module::SendFailed());
  Midi_Module::SetOutput(nullptr);
  EXPECT_FALSE(Midi_Module::Send_CC(true, 0xB0, 1, 2));  // no output: nothing was sent
}

TEST_F(MidiTest, ChangeParamStoresLargeValuesAsGiven) {
  RODO_Midi_Module::ChangeParam(17, 3.0e9f, false);
  EXPECT_EQ(par(17), 3000000000LL);
  RODO_Midi_Module::ChangeParam(17, -5.0e12f, false);
  EXPECT_EQ(par(17), static_cast<int64_t>(-5.0e12f));
  RODO_Midi_Module::ChangeParam(17, 1e30f, false);
  EXPECT_EQ(par(17), INT64_MAX);
  RODO_Midi_Module::ChangeParam(17, std::numeric_limits<float>::quiet_NaN(), false);
  EXPECT_EQ(par(17), 0);
}

TEST_F(InputDoor, ChannelMessagesAreCutToTheirLengthAndTheirDataMasked) {
  Midi_Module::VFO_MidiINOn = Midi_Module::VFO_NoteOn = Midi_Module::VFO_CCOn = true;
  events({bytes({0x90, 0x40, 0x7F, 0x12, 0x34, 0x56, 0x78}), bytes({0xC1, 0xFF}), bytes({0xD0, 0x10, 0x20})});
  EXPECT_EQ(sentHex(), (std::vector<std::string>{"90 40 7F", "C1 7F"}));
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(hex(messages[2]), "D0 10");
  // A message its event cuts short is dropped, never completed by the next event.
  messages.clear();
  events({bytes({0xB0, 0x03}), bytes({0xB0, 0x23, 0x10})});
  EXPECT_EQ(messages, std::vector<std::string>{bytes({0xB0, 0x23, 0x10})});
}

TEST_F(InputDoor, ValuesFromThePeerStayInTheParametersRange) {
  events({bytes({0xB0, 0x03, 0xFF}), bytes({0xB0, 0x23, 0xFF})});
  EXPECT_GE(par(17), 0);
  EXPECT_LE(par(17), 65535);
  EXPECT_EQ(par(17), 65532);  // FF read as 7F: (127 + 127 * 128) * 4
  events({bytes({0xB0, 0x46, 0xA0})});
  EXPECT_GE(par(49), Module_New_Module::ParV[49]->Min);
  EXPECT_LE(par(49), Module_New_Module::ParV[49]->Max);
  events({bytes({0xB0, 0x00, 0x01}), bytes({0xB0, 0x20, 0xFE}), bytes({0xC0, 0xF3})});
  auto& q = *Rodo_Edit_Module::PRMCR;
  ASSERT_GE(q.Count, 2);
  for (int64_t i = 0; i < q.Count; ++i) {
    if (q.A[static_cast<size_t>(i)] < 0) {
      EXPECT_LE(q.B[static_cast<size_t>(i)], 127);
    }
  }
}

TEST_F(InputDoor, ActiveSensingStoresOnlyValuesInTheRange) {
  // Straight into the decoder: a coarse value the door would never let through.
  Rodo_Edit_Module::ActiveSensing(3, 300);
  Rodo_Edit_Module::ActiveSensing(35, 200);
  EXPECT_EQ(par(17), 65535);
  Rodo_Edit_Module::ActiveSensing(70, 4000);  // formula 3 - v / 32 would go negative
  EXPECT_EQ(par(49), 0);
  Rodo_Edit_Module::ActiveSensing(79, -50);  // formula v / 127
  EXPECT_EQ(par(58), 0);
}

TEST_F(InputDoor, EverySplitOfADumpIsHandedOverOnceAndWhole) {
  const std::string dump = panelDump(6);
  size_t expected = 0;
  for (size_t a = 1; a < dump.size(); ++a) {
    events({dump.substr(0, a), dump.substr(a)});
    EXPECT_EQ(panelsShown(), ++expected) << a;
  }
  for (size_t a = 1; a + 1 < dump.size(); a += 7) {
    for (size_t b = a + 1; b < dump.size(); b += 5) {
      events({dump.substr(0, a), dump.substr(a, b - a), dump.substr(b)});
      ++expected;
    }
  }
  EXPECT_EQ(panelsShown(), expected);
  for (const auto& m : messages) EXPECT_EQ(m, dump);
}

TEST_F(InputDoor, TheInputFilterWaitsForTheEndOfASplitDump) {
  // F0 | the next 147 bytes | F7, straight into the filter: the rule that mends
  // a short dump must not spoil a dump whose F7 is still to come.
  std::string dump = panelDump(2);
  dump[5] = 0x02;  // the first data byte: byte 4 of the 147-byte piece
  Midi_Duvedid_Module::SysexFilter(dump);
  ASSERT_EQ(panelsShown(), 1u);
  Midi_Duvedid_Module::SysexFilter(dump.substr(0, 1));
  Midi_Duvedid_Module::SysexFilter(dump.substr(1, 147));
  EXPECT_EQ(panelsShown(), 1u);
  Midi_Duvedid_Module::SysexFilter(dump.substr(148));
  EXPECT_EQ(panelsShown(), 2u);
}

TEST_F(InputDoor, RealTimeBytesInsideASysexAreSkipped) {
  const std::string dump = panelDump(5);
  std::string withClock = dump;
  withClock.insert(90, "\xF8");
  withClock.insert(30, "\xFE");
  events({withClock});
  EXPECT_EQ(panelsShown(), 1u);
  events({dump.substr(0, 40), bytes({0xF8}), dump.substr(40, 60), bytes({0xFE, 0xF8}), dump.substr(100)});
  EXPECT_EQ(panelsShown(), 2u);
  for (const auto& m : messages) EXPECT_EQ(m, dump);
}

TEST_F(InputDoor, ATruncatedSysexNeverHoldsBackWhatFollows) {
  const std::string dump = panelDump(7);
  // The cable was pulled mid-dump; knob moves follow, glued on as some drivers do.
  events({dump.substr(0, 60), bytes({0xB0, 0x03, 0x10, 0xB0, 0x23, 0x20}), bytes({0xB0, 0x04, 0x01})});
  EXPECT_EQ(panelsShown(), 0u);
  EXPECT_EQ(par(17), (0x20 + 0x10 * 128) * 4);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(hex(messages[0]), "B0 03 10");
  // The rest of the old dump is a stray, and a later dump loads.
  events({dump.substr(60), dump});
  EXPECT_EQ(panelsShown(), 1u);
}

TEST_F(InputDoor, ASysexWithoutEndIsGivenUpAtItsLimit) {
  events({bytes({0xF0, 0x04})});
  std::string chunk(4096, '\x11');
  for (size_t n = 0; n * chunk.size() < MidiInputFramer::kMaxSysex + 8192; ++n) events({chunk});
  EXPECT_FALSE(framer.inSysex());
  events({bytes({0xF7})});  // the end of the given-up message is a stray
  EXPECT_TRUE(messages.empty());
  events({panelDump(1)});
  EXPECT_EQ(panelsShown(), 1u);
}

}  // namespace
