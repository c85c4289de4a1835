// The computer-keyboard note player.

#include <set>

#include "MidiFixture.h"

using namespace miditest;

namespace {

// Starts at octave 60 and velocity 100, labels every note "N" plus its number for the status text,
// and replaces the key-state and note-timer hooks with the down set and two counters.
class NotePlayer : public MidiTest {
 protected:
  std::set<int64_t> down;
  int timerStarts = 0, timerStops = 0;
  void SetUp() override {
    MidiTest::SetUp();
    A_____A.octave = 60;
    A_____A.MidiVolume = 100;
    for (int n = 0; n < 132; ++n) A_____A.KeyListCol[static_cast<size_t>(n)] = "N" + std::to_string(n);
    // TimerNote_Action sees a key as released only once release() has erased it from down.
    MidiHooks.isKeyDown = [this](int64_t k) { return down.count(k) > 0; };
    MidiHooks.startNoteTimer = [this] { ++timerStarts; };
    MidiHooks.stopNoteTimer = [this] { ++timerStops; };
  }
  void press(char c) {
    // The character's position in "zsxdcvgbhnjm" is its semitone ('z' 0, 'm' 11). The key is
    // marked down before PlayNoteON, so the player finds it held.
    down.insert(Midi_Duvedid_Module::getKeyCode(static_cast<int64_t>(std::string("zsxdcvgbhnjm").find(c))));
    Midi_Duvedid_Module::PlayNoteON(std::string(1, c));
  }
  void release(char c) {
    down.erase(Midi_Duvedid_Module::getKeyCode(static_cast<int64_t>(std::string("zsxdcvgbhnjm").find(c))));
    // The key is erased before the timer action runs, because that action is where the player
    // sends the note off.
    Midi_Duvedid_Module::TimerNote_Action();
  }
};

TEST_F(NotePlayer, AKeyPlaysOnceAndItsReleaseEndsTheNote) {
  press('z');
  EXPECT_EQ(A_____A.StatusStr, "Play Chn: 1 Key: N60 Vel: 100");
  Midi_Duvedid_Module::PlayNoteON("z");  // auto-repeat
  EXPECT_TRUE(Midi_Duvedid_Module::TimerNote_Action());
  release('z');
  // 60 + 0 = 60 = 0x3C, and velocity 100 = 0x64.
  EXPECT_EQ(sentHex(), (std::vector<std::string>{"90 3C 64", "80 3C 64"}));
  EXPECT_EQ(timerStarts, 1);
  EXPECT_EQ(timerStops, 1);
}

TEST_F(NotePlayer, TheNoteSentIsTheNoteEndedEvenAfterAnOctaveOrChannelChange) {
  A_____A.Midi_CH = 2;
  // 'm' gives 60 + 11 = 71 = 0x47. 'p' raises the octave by 12, so 'z' then gives 72 = 0x48. The
  // note off keeps the channel the note started on.
  press('m');
  Midi_Duvedid_Module::PlayNoteON("p");
  release('m');
  press('z');
  A_____A.Midi_CH = 5;
  release('z');
  EXPECT_EQ(sentHex(), (std::vector<std::string>{"92 47 64", "82 47 64", "92 48 64", "82 48 64"}));
}

TEST_F(NotePlayer, NotesAboveTheMidiRangeAreNotSent) {
  A_____A.octave = 120;
  // 'g' is semitone 6, so 120 + 6 = 126 = 0x7E. 'h' is semitone 8, giving 128.
  press('g');  // 126
  press('h');  // 128: nothing
  EXPECT_EQ(A_____A.StatusStr, "Play Chn: 1 Key: N128 Vel: 100");
  release('h');
  release('g');
  EXPECT_EQ(sentHex(), (std::vector<std::string>{"90 7E 64", "80 7E 64"}));
}

TEST_F(NotePlayer, OctaveAndVelocityKeysStayWithinTheirLimits) {
  A_____A.octave = 108;
  Midi_Duvedid_Module::PlayNoteON("p");
  Midi_Duvedid_Module::PlayNoteON("p");
  EXPECT_EQ(A_____A.octave, 120);
  A_____A.octave = 0;
  Midi_Duvedid_Module::PlayNoteON("o");
  EXPECT_EQ(A_____A.octave, 0);
  for (int i = 0; i < 20; ++i) Midi_Duvedid_Module::PlayNoteON("u");
  EXPECT_EQ(A_____A.MidiVolume, 0);
  A_____A.MidiVolume = 100;
  for (int i = 0; i < 20; ++i) Midi_Duvedid_Module::PlayNoteON("i");
  EXPECT_EQ(A_____A.MidiVolume, 125);
  auto st = callsOf("status");
  EXPECT_EQ(st[0], "status Octave 8");
  EXPECT_EQ(st[1], "status Octave 8");
  EXPECT_EQ(st[2], "status Octave -2");
  EXPECT_EQ(st.back(), "status Note Velocity: 125");
  EXPECT_TRUE(out.sent.empty());
}

TEST_F(NotePlayer, OtherKeysDoNothingAndSpaceSilencesEveryChannel) {
  for (const char* k : {"Z", "1", "t", "y", ""}) Midi_Duvedid_Module::PlayNoteON(k);
  EXPECT_TRUE(out.sent.empty());
  EXPECT_TRUE(calls.empty());
  Midi_Duvedid_Module::PlayNoteON(" ");
  // The last of the 16 messages is controller 0x7B with status 0xBF.
  ASSERT_EQ(out.sent.size(), 16u);
  EXPECT_EQ(hex(out.sent[15]), "BF 7B 00");
}

TEST_F(NotePlayer, KeyTablesConvertBothWays) {
  for (int s = 0; s < 12; ++s) EXPECT_EQ(Midi_Duvedid_Module::getKeyNumb(Midi_Duvedid_Module::getKeyCode(s)), s);
  EXPECT_EQ(Midi_Duvedid_Module::getKeyCode(12), 100);
  EXPECT_EQ(Midi_Duvedid_Module::getKeyCode(-1), 100);
  EXPECT_EQ(Midi_Duvedid_Module::getKeyNumb(0), 100);
  EXPECT_EQ(Midi_Duvedid_Module::getKeyCode(9), 45);
}

}  // namespace
