// The settings file "duvedid3.ini".

#include "FilesTestUtil.h"
#include "model/files/Plv_Initial_Module.h"

using namespace filestest;

namespace {

// Fixture for the 50-line settings file. SetUp restores the defaults the tests compare against,
// and ReadText writes a text to the settings path and reads it back with "R".
class Settings : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    // The start-up defaults.
    A_____A.Edit_Clasic = true;
    A_____A.BITRES = 1;
    A_____A.MidiVolume = 100;
  }
  // Splits only on '\n', so a 50-line file written with '\n' endings gives 50 entries.
  static std::vector<std::string> Lines(const std::string& text) { return SplitLines(text, '\n'); }
  void ReadText(const std::string& text) {
    WriteBytes(File_Module::IniPath(), text);
    ASSERT_TRUE(File_Module::ReadWriteIni("R"));
  }
  // A 50-line file whose line `at` holds `value` and all others are empty.
  static std::string WithLine(int at, const std::string& value, const std::string& eol = "\n") {
    std::string s;
    // For example, WithLine(8, "9") gives eight empty lines, then "9", then 41 more empty lines,
    // each followed by eol.
    for (int i = 0; i < 50; ++i) s += (i == at ? value : "") + eol;
    return s;
  }
};

TEST_F(Settings, FirstQuitWritesFiftyLinesOfDefaults) {
  // With no file, reading still succeeds and leaves the defaults unchanged.
  ASSERT_TRUE(File_Module::ReadWriteIni("R"));  // no file: nothing changes
  EXPECT_TRUE(A_____A.Edit_Clasic);
  Plv_Initial_Module::InitCat();  // the bank window fills the default names
  ASSERT_TRUE(File_Module::ReadWriteIni("W"));
  const auto lines = Lines(ReadBytes(File_Module::IniPath()));
  ASSERT_EQ(lines.size(), 50u);
  const std::vector<std::string> head = {"", "", "0", "0", "0", "100", "0", "0", "0", "1"};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10), head);
  EXPECT_EQ(lines[10], "- Not Assigned -");
  EXPECT_EQ(lines[41], "Sound FX");
  const std::vector<std::string> tail = {"0", "", "", "", "", "0", "0", "1"};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 42, lines.end()), tail);
}

TEST_F(Settings, RoundTripKeepsReservedLinesAndIgnoresVelocity) {
  std::string text;
  for (int i = 0; i < 50; ++i) {
    if (i == 0)
      text += "reserved zero";
    else if (i == 1)
      text += "reserved one";
    else if (i == 5)
      text += "64";
    else if (i == 8)
      text += "9";
    else if (i == 9)
      text += "256";
    else if (i >= 10 && i <= 41)
      text += "Cat " + std::to_string(i - 10);
    else if (i == 42)
      text += "17";
    else if (i == 43)
      text += "/tmp/cubase.txt";
    else if (i == 45)
      text += "lib text";
    else if (i == 47)
      text += "3";
    else if (i == 48)
      text += "1";
    else if (i == 49)
      text += "0";
    // CRLF line ends are read the same as plain '\n'.
    text += "\r\n";
  }
  ReadText(text);
  EXPECT_EQ(A_____A.MidiVolume, 100);
  EXPECT_EQ(A_____A.Midi_CH, 9);
  EXPECT_EQ(A_____A.BITRES, 256);
  EXPECT_EQ(A_____A.CatLabel[31], "Cat 31");
  EXPECT_EQ(A_____A.Dev_ID, 17);
  EXPECT_EQ(A_____A.CubasePatchFileName, "/tmp/cubase.txt");
  EXPECT_EQ(Rodo_Lib_Module::LibraryFileName, "lib text");
  EXPECT_EQ(File_Module::CategoryType, 3);
  EXPECT_TRUE(A_____A.PaintLabelON);
  EXPECT_FALSE(A_____A.Edit_Clasic);
  ASSERT_TRUE(File_Module::ReadWriteIni("W"));
  const auto lines = Lines(ReadBytes(File_Module::IniPath()));
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines[0], "reserved zero");
  EXPECT_EQ(lines[1], "reserved one");
  EXPECT_EQ(lines[5], "100");
  EXPECT_EQ(lines[48], "1");
  EXPECT_EQ(lines[49], "0");
}

TEST_F(Settings, ValuesAreBoundedBeforeUse) {
  struct Case {
    int line;
    const char* text;
    // A pointer to the int64_t member each case checks, so one loop can test several fields.
    int64_t A_____A_Globals::*field;
    int64_t expected;
  };
  // BITRES accepts only 1 or 256, and any other value gives 1. Midi_CH is held to 0..15 and Dev_ID
  // to 0..127. The timing lines keep their leading integer, negative or not, and text with no
  // leading integer reads as 0.
  const Case cases[] = {
      {9, "0", &A_____A_Globals::BITRES, 1},          {9, "256", &A_____A_Globals::BITRES, 256},
      {9, "7", &A_____A_Globals::BITRES, 1},          {8, "15", &A_____A_Globals::Midi_CH, 15},
      {8, "16", &A_____A_Globals::Midi_CH, 15},       {8, "-3", &A_____A_Globals::Midi_CH, 0},
      {42, "127", &A_____A_Globals::Dev_ID, 127},     {42, "300", &A_____A_Globals::Dev_ID, 127},
      {42, "-1", &A_____A_Globals::Dev_ID, 0},        {6, "3.9", &A_____A_Globals::TimeIntRP, 3},
      {6, "-2", &A_____A_Globals::TimeIntRP, -2},     {6, "word", &A_____A_Globals::TimeIntRP, 0},
      {7, " 12abc", &A_____A_Globals::TimeIntTP, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
    ReadText(WithLine(c.line, c.text));
    EXPECT_EQ(A_____A.*c.field, c.expected);
  }
  // Numbers too long for 64 bits stay large and keep their sign.
  for (const char* digits : {"9999999999999999999", "99999999999999999999", "9223372036854775808"}) {
    SCOPED_TRACE(digits);
    // A parse that wrapped around would flip the sign; these values stay beyond ±10^17.
    EXPECT_GT(File_Module::LineNumber(digits), 100'000'000'000'000'000LL);
    EXPECT_LT(File_Module::LineNumber(std::string("-") + digits), -100'000'000'000'000'000LL);
  }
  ReadText(WithLine(8, "9999999999999999999"));
  // A huge channel number is first held at the top of the 64-bit range, then clamped to 15.
  EXPECT_EQ(A_____A.Midi_CH, 15);
}

TEST_F(Settings, ViewAndKnobLabelFlags) {
  ReadText(WithLine(49, "1"));
  EXPECT_TRUE(A_____A.Edit_Clasic);
  ReadText(WithLine(49, "0"));
  EXPECT_FALSE(A_____A.Edit_Clasic);
  A_____A.Edit_Clasic = true;
  ReadText(WithLine(48, "0"));
  EXPECT_FALSE(A_____A.PaintLabelON);
  EXPECT_FALSE(A_____A.Edit_Clasic);  // an empty line 49 chooses the Expert view
  ReadText(WithLine(48, "1"));
  EXPECT_TRUE(A_____A.PaintLabelON);
  ReadText(WithLine(48, ""));
  EXPECT_TRUE(A_____A.PaintLabelON);  // left as it was
}

TEST_F(Settings, LineEndsReadAlike) {
  for (const char* eol : {"\r", "\n", "\r\n"}) {
    // Traces the first character of the line end, 13 or 10.
    SCOPED_TRACE(static_cast<int>(eol[0]));
    A_____A.Dev_ID = 0;
    ReadText(WithLine(42, "33", eol));
    EXPECT_EQ(A_____A.Dev_ID, 33);
  }
}

TEST_F(Settings, NumbersTooLongForTheReaderAreHeldAtTheEndOfTheRange) {
  struct Case {
    const char* text;
    int64_t value;
  };
  // LineNumber saturates: numbers beyond the 64-bit range read as INT64_MAX or INT64_MIN. It stops
  // at the first character after the leading integer, so " -12.9x" gives -12.
  for (const Case& c : {Case{"6505139438828854384", 6505139438828854384LL},
                        Case{"65051394388288543840", INT64_MAX},
                        Case{"9223372036854775807", INT64_MAX},
                        Case{"9223372036854775808", INT64_MAX},
                        Case{"-9223372036854775808", INT64_MIN},
                        Case{"-99999999999999999999", INT64_MIN},
                        Case{" -12.9x", -12}}) {
    EXPECT_EQ(File_Module::LineNumber(c.text), c.value) << c.text;
  }
}

TEST_F(Settings, ReadWriteReadGivesTheSameState) {
  const std::string bom = "\xEF\xBB\xBF";
  std::string text = WithLine(2, "6505139438828854384");
  text = bom + bom + "Version line" + text.substr(0);
  ReadText(text);
  const std::string line0 = File_Module::IniLines[0];
  const int64_t in = A_____A.MDinVal;
  EXPECT_EQ(in, 6505139438828854384LL);
  ASSERT_TRUE(File_Module::ReadWriteIni("W"));
  const std::string written = ReadBytes(File_Module::IniPath());
  ASSERT_TRUE(File_Module::ReadWriteIni("R"));
  EXPECT_EQ(File_Module::IniLines[0], line0);
  EXPECT_EQ(A_____A.MDinVal, in);
  ASSERT_TRUE(File_Module::ReadWriteIni("W"));
  EXPECT_EQ(ReadBytes(File_Module::IniPath()), written);
}

TEST_F(Settings, ShortFileLeavesMissingLinesEmpty) {
  ReadText("a\nb\n4\n");
  EXPECT_EQ(A_____A.MDinVal, 4);
  EXPECT_EQ(A_____A.BITRES, 1);
  EXPECT_EQ(A_____A.CatLabel[0], "");
  EXPECT_FALSE(A_____A.Edit_Clasic);
  ReadText("");
  EXPECT_EQ(File_Module::IniLines[0], "");
}

TEST_F(Settings, TextsWithLineEndsDoNotShiftTheLayout) {
  A_____A.CatLabel[3] = "two\nlines";
  ASSERT_TRUE(File_Module::ReadWriteIni("W"));
  // A label with a line end inside it still yields exactly 50 lines, so the later lines stay in
  // their places.
  EXPECT_EQ(Lines(ReadBytes(File_Module::IniPath())).size(), 50u);
}

}  // namespace
