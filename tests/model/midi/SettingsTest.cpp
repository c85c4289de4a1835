// The MIDI settings file "quenmid.ini".

#include <filesystem>
#include <fstream>

#include "MidiFixture.h"
#include "model/core/FileIO.h"

using namespace miditest;

namespace {

// Each test starts and ends with no settings file, so a read sees only what the test wrote and
// nothing leaks into the next test.
class Settings : public MidiTest {
 protected:
  void SetUp() override {
    MidiTest::SetUp();
    std::filesystem::remove(Midi_Module::SettingsPath());
  }
  void TearDown() override {
    std::filesystem::remove(Midi_Module::SettingsPath());
    MidiTest::TearDown();
  }
  static void writeFile(const std::string& text) {
    std::ofstream f(Midi_Module::SettingsPath(), std::ios::binary);
    f << text;
  }
  static std::string readFile() { return FileIO::readFile(Midi_Module::SettingsPath()).value_or("<none>"); }
};

TEST_F(Settings, DefaultsAreWrittenAsTwentyFiveLines) {
  ASSERT_FALSE(Midi_Module::SettingsPath().empty());
  Midi_Module::MIDI_IN_NUMBER = Midi_Module::MIDI_OUT_NUMBER = Midi_Module::MIDI_KBD_NUMBER = -1;
  Midi_Module::ReadWriteMidi("w");
  std::string expected = "-1\n-1\n-1\n\n\n\noff\non\noff\n";
  for (int i = 0; i < 15; ++i) expected += "off\n";
  expected += "on\n";
  EXPECT_EQ(readFile(), expected);
}

// Device names keep their surrounding spaces. Switches that were not set before writing read back
// off after reset.
TEST_F(Settings, WhatIsWrittenIsReadBack) {
  Midi_Module::MIDI_IN_NUMBER = 2;
  Midi_Module::MIDI_OUT_NUMBER = -1;
  Midi_Module::MIDI_KBD_NUMBER = 7;
  Midi_Module::MIDI_IN_STRING = "  Synth:out 1  ";
  Midi_Module::MIDI_KBD_STRING = "Keys:midi";
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  Midi_Module::VFO_SysexOn = Midi_Module::VFO_MidiINOn = Midi_Module::VF_Update = Midi_Module::MC_NoteOn = true;
  Midi_Module::MI_ClockOn = true;
  Midi_Module::ReadWriteMidi("W");
  Midi_Module::reset();
  Midi_Module::MI_ClockOn = true;  // reading never turns it off
  Midi_Module::ReadWriteMidi("r");
  EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 2);
  EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, -1);
  EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 7);
  EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "  Synth:out 1  ");
  EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "Keys:midi");
  EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Synth:in");
  EXPECT_TRUE(Midi_Module::VFO_SysexOn && Midi_Module::VFO_MidiINOn && Midi_Module::VF_Update &&
              Midi_Module::MC_NoteOn);
  EXPECT_FALSE(Midi_Module::VFO_NoteOn || Midi_Module::VFO_CCOn || Midi_Module::MC_SysexOn);
  EXPECT_TRUE(Midi_Module::MI_ClockOn);
}

TEST_F(Settings, DamagedAndShortFilesReadSafely) {
  struct Case {
    std::string text;
    int64_t in, out, kbd;
    std::string inName;
    bool sysex, master, clock;
  };
  std::string line16On = "1\n2\n3\nA\nB\nC\noff\non\noff\n";
  for (int i = 9; i < 16; ++i) line16On += "off\n";
  for (const Case& c : {
           Case{"", 0, 0, 0, "", false, false, false},                                   // empty file
           Case{"abc\n 12x\n3.9\r\nSynth\r\n", 0, 12, 3, "Synth", false, false, false},  // not numbers, CR LF
           Case{"-1\n99999999999999999999\n-7.5\n", -1, 2147483647, -7, "", false, false, false},
           Case{line16On + "ON\n", 1, 2, 3, "A", true, false, false},  // capitals count
           Case{line16On + "yes\n", 1, 2, 3, "A", false, false, false},
           Case{line16On + "1\n", 1, 2, 3, "A", false, false, false},
           Case{"0\n0\n0\n\n\n\nOn\n" + std::string(100, '\n') + "junk", 0, 0, 0, "", false, false, true},
       }) {
    Midi_Module::reset();
    writeFile(c.text);
    Midi_Module::ReadWriteMidi("R");
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, c.in) << c.text;
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, c.out) << c.text;
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, c.kbd) << c.text;
    EXPECT_EQ(Midi_Module::MIDI_IN_STRING, c.inName) << c.text;
    EXPECT_EQ(Midi_Module::VFO_SysexOn, c.sysex) << c.text;
    EXPECT_EQ(Midi_Module::VFO_MidiINOn, c.master) << c.text;
    EXPECT_EQ(Midi_Module::MI_ClockOn, c.clock) << c.text;
  }
}

// Reading with no file leaves the settings as they were. A mode other than r or w, in either case,
// writes nothing.
TEST_F(Settings, AMissingFileChangesNothingAndOtherModesDoNothing) {
  Midi_Module::VFO_CCOn = true;
  Midi_Module::ReadWriteMidi("R");
  EXPECT_TRUE(Midi_Module::VFO_CCOn);
  Midi_Module::ReadWriteMidi("X");
  EXPECT_EQ(readFile(), "<none>");
}

// A line break inside a name must not split it across lines of the file, or every later line would
// be read as the wrong setting. Writing again after the read must give a byte-identical file. The
// literal "100% %0A" must also come back unchanged.
TEST_F(Settings, ANameWithALineBreakCannotShiftTheLinesAndReadsBackTheSame) {
  Midi_Module::MIDI_IN_STRING = "Bad\nName";
  Midi_Module::MIDI_KBD_STRING = "CR\rLF\r\n100% %0A";
  Midi_Module::MIDI_OUT_STRING = "Plain:out";
  Midi_Module::VFO_SysexOn = true;
  Midi_Module::ReadWriteMidi("W");
  const std::string first = readFile();
  Midi_Module::reset();
  Midi_Module::ReadWriteMidi("R");
  EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Bad\nName");
  EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "CR\rLF\r\n100% %0A");
  EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Plain:out");
  EXPECT_TRUE(Midi_Module::VFO_SysexOn);
  Midi_Module::ReadWriteMidi("W");
  EXPECT_EQ(readFile(), first);
}

TEST_F(Settings, EveryLineEndReadsAlike) {
  for (const std::string eol : {"\r", "\n", "\r\n"}) {
    SCOPED_TRACE(static_cast<int>(eol[0]));
    Midi_Module::reset();
    std::string text = "2" + eol + "1" + eol + "3" + eol + "In:a" + eol + "Kbd:b" + eol + "Out:c" + eol + "on" + eol;
    text += "on" + eol + "off" + eol;
    for (int i = 0; i < 15; ++i) text += std::string(i == 7 ? "on" : "off") + eol;
    writeFile(text);
    ASSERT_TRUE(Midi_Module::ReadWriteMidi("R"));
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 2);
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 3);
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Out:c");
    EXPECT_TRUE(Midi_Module::MI_ClockOn);
    EXPECT_TRUE(Midi_Module::VFO_SysexOn);
    EXPECT_FALSE(Midi_Module::VFO_NoteOn);
  }
}

}  // namespace
